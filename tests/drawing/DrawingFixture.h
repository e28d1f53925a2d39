#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/CanvasChannelViews.h"
#include "drawing/ChannelViews.h"
#include "model/Document.h"
#include "model/ViewInput.h"
#include "platform/canvas/RecordingCanvas.h"
#include "rules/RulesFixture.h"

// The channel canvas records.
struct RecordingChannelViews : CanvasChannelViews {
    RecordingChannelViews() : CanvasChannelViews(canvas) {}
    canvas::RecordingCanvas canvas;
};

// A new project (28/15 channel 150 long, two anchors 100 apart, edges 150 but absent, member 240,
// cover 25, M12, one load at 100) with captions, drawn on a recording canvas.
class DrawingTest : public RulesTest {
protected:
    DrawingTest() {
        m.geometry.captionFrontView = " Front ";
        m.geometry.captionTopView = " Top ";
        m.derived.anchorSpacingPerProfile[1] = 100;
        PrepareDirect(1);
    }
    void Refresh() {
        views.canvas.clear();
        views.Refresh(m, view, progress);
    }
    // The layout a refresh would give, for calling a view directly at scale 1.
    void PrepareDirect(int viewMode) {
        view.viewMode = viewMode;
        view.viewScale = 1;
        view.viewMarginLeft = 300;
        lengths.savedEdgeDistanceC11 = m.input.edgeDistanceC11;
        lengths.savedEdgeDistanceC12 = m.input.edgeDistanceC12;
        lengths.savedEdgeDistanceC21 = m.input.edgeDistanceC21;
        lengths.savedEdgeDistanceC22 = m.input.edgeDistanceC22;
        lengths.savedMemberThickness = m.input.memberThickness;
        m.input.boltLength = 60;
        m.derived.anchorLengthBelowChannelPerProfile[1] = 60;
        view.topViewOriginY = 150;
    }
    const std::vector<canvas::RecordingCanvas::Call>& calls() const { return views.canvas.calls(); }
    std::vector<canvas::RecordingCanvas::Call> Named(const std::string& op) const {
        std::vector<canvas::RecordingCanvas::Call> found;
        for (const auto& call : calls())
            if (call.op == op) found.push_back(call);
        return found;
    }
    const canvas::RecordingCanvas::Call* Text(const std::string& text) const {
        for (const auto& call : calls())
            if (call.op == "text" && call.text == text) return &call;
        return nullptr;
    }
    // A view drawn directly: from a view input of the model and the drawing state with `lengths`;
    // the model's drawing geometry and the drawing state then take what the view left.
    template <class DrawView> void DrawDirect(DrawView draw) {
        ViewInput drawn(m, view, lengths);
        draw(drawn);
        m.geometry = drawn.geometry;
        view = drawn;
    }
    void Front() {
        DrawDirect(
            [&](ViewInput& d) { drawing::DrawChannelFrontView(views.canvas, d, views.settings, 300, 150); });
    }
    void Top() {
        DrawDirect(
            [&](ViewInput& d) { drawing::DrawChannelTopView(views.canvas, d, views.settings, 300, 150); });
    }
    // What a view drawn directly draws from.
    ViewInput Drawn() const { return ViewInput(m, view, lengths); }
    DrawnLengths lengths; // the real lengths of a direct drawing

    RecordingChannelViews views;
};

// Compares a dump with a golden file below tests/drawing/golden; QORVANE_UPDATE_GOLDEN=1 rewrites
// the file instead. On a difference the first differing lines are printed.
inline void ExpectGolden(const std::string& dump, const std::string& name) {
    const std::string path = std::string(QORVANE_TEST_SOURCE) + "/drawing/golden/" + name;
    if (std::getenv("QORVANE_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << dump;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    if (golden.str() == dump) return;
    std::istringstream want(golden.str()), got(dump);
    std::string a, b, diff;
    int line = 0, shown = 0;
    while (shown < 8) {
        const bool moreA = static_cast<bool>(std::getline(want, a));
        const bool moreB = static_cast<bool>(std::getline(got, b));
        if (!moreA && !moreB) break;
        ++line;
        if (moreA && moreB && a == b) continue;
        diff += "line " + std::to_string(line) + ":\n  - " + (moreA ? a : "<end>") + "\n  + " +
                (moreB ? b : "<end>") + "\n";
        ++shown;
    }
    ADD_FAILURE() << name << " differs from its golden file:\n" << diff;
}
