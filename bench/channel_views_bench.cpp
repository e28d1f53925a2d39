// A full redraw of the three channel views through the Qt canvas at 1920 x 1080 (budget: 50 ms),
// and the same recorded, for the share of the drawing code itself; the views are drawn as the
// program draws them, their texts placed clear of each other and of the drawing once it is known.
// The longest channel with the most anchors, recorded, for a drawing crowded with texts.
#include <benchmark/benchmark.h>

#include "OffscreenGui.h"
#include "drawing/ChannelViews.h"
#include "drawing/TextPlacement.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ViewInput.h"
#include "platform/canvas/RecordingCanvas.h"
#include "qt/QtCanvas.h"

namespace {

// A busy position: ten anchors, ten loads, hangers and an edge stirrup row, laid out as the
// refresh would at 1920 x 1080.
// A position with the drawing state and the real lengths the views draw it with.
struct Position : Document, DrawingState, DrawnLengths {};

Position BusyPosition() {
    Position m;
    InitialiseProjectData(m, nullptr);
    m.input.channelLength = 2000;
    m.input.anchorCountPerProfile[1] = 10;
    m.derived.anchorSpacingPerProfile[1] = (2000 - 50) / 9.0f;
    m.input.loadCount = 10;
    m.input.loadArrangement = 4;
    for (int j = 1; j <= 10; ++j) {
        m.input.loadX[j] = 100.0f + 180.0f * static_cast<float>(j - 1);
        m.input.loadVyEd[j] = 2;
        m.input.loadVxEd[j] = 1;
        m.input.loadNEdPerProfile[1][j] = 3;
    }
    m.input.edgeC11Present = m.input.edgeC21Present = m.input.edgeC22Present = 1;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 2;
    m.input.boltLength = 60;
    m.derived.anchorLengthBelowChannelPerProfile[1] = 60;
    m.viewMode = 0;
    m.viewScale = 0.55f;
    m.viewMarginLeft = m.viewMarginTop = 100;
    m.savedEdgeDistanceC11 = m.savedEdgeDistanceC12 = m.savedEdgeDistanceC21 = m.savedEdgeDistanceC22 = 150;
    m.savedMemberThickness = m.input.memberThickness;
    m.geometry.captionFrontView = " Front ";
    m.geometry.captionTopView = " Top ";
    return m;
}

void Redraw(canvas::Canvas& c, ViewInput& m) {
    drawing::ClearChannelCanvas(c, 1920, 1080);
    m.viewCaptionBoxes.clear();
    m.viewLabelBoxes.clear();
    drawing::DrawPlaced(c, m, [&](canvas::Canvas& on) {
        drawing::DrawChannelFrontView(on, m, {}, 100, 100);
        m.topViewOriginY = 100 + (300 + 200) * m.viewScale;
        drawing::DrawChannelTopView(on, m, {}, 100, m.topViewOriginY);
    });
}

// The longest channel the edits take (19670 mm) with the most anchors of profile 1 (393), fitted
// into 1920 px: its spacing labels stand on each other.
Position LongestChannel() {
    Position m = BusyPosition();
    m.input.channelLength = 19670;
    m.input.anchorCountPerProfile[1] = 393;
    m.derived.anchorSpacingPerProfile[1] = 50;
    m.viewScale = 1720 / (150 + 19670 + 150.0f);
    return m;
}

void BM_RedrawQtCanvas(benchmark::State& state) {
    OffscreenGuiApp();
    QtCanvas c;
    c.resize(1920, 1080);
    const Position position = BusyPosition();
    ViewInput m(position, position, position);
    for (auto _ : state) {
        Redraw(c, m);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_RedrawQtCanvas)->Unit(benchmark::kMillisecond);

// A redraw of the position's views onto a fresh recording canvas each time.
void RedrawRecorded(benchmark::State& state, const Position& position) {
    ViewInput m(position, position, position);
    for (auto _ : state) {
        canvas::RecordingCanvas c;
        c.resize(1920, 1080);
        Redraw(c, m);
        benchmark::DoNotOptimize(c.calls().size());
    }
}

void BM_RedrawRecorded(benchmark::State& state) {
    RedrawRecorded(state, BusyPosition());
}
BENCHMARK(BM_RedrawRecorded)->Unit(benchmark::kMillisecond);

void BM_RedrawLongestChannelRecorded(benchmark::State& state) {
    RedrawRecorded(state, LongestChannel());
}
BENCHMARK(BM_RedrawLongestChannelRecorded)->Unit(benchmark::kMillisecond);

} // namespace
