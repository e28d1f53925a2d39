#pragma once

#include <algorithm>
#include <set>

#include "drawing/BracketViews.h"
#include "drawing/DrawingFixture.h"

// The bracket canvas of a 1600-wide window as the bracket refresh sees it: an available area of
// 1600 - 300 - 40 - 2 = 1258 by 804 - 4 = 800 px.
struct RecordingBracketTarget : drawing::BracketViewsTarget {
    canvas::RecordingCanvas canvas;
    int panelWidth = 0, panelHeight = 0;
    int groupHeight = 804;
    int Panel_SpBtnWidth() const override { return 1600; }
    int Panel_SpBtnHeight() const override { return 40; }
    int Panel_GroupWidth() const override { return 300; }
    int Panel_GroupHeight() const override { return groupHeight; }
    void SetPanel_Image2Size(int w, int h) override {
        panelWidth = w;
        panelHeight = h;
        canvas.resize(w, h);
    }
    int Panel_Image2Width() const override { return panelWidth; }
    int Panel_Image2Height() const override { return panelHeight; }
    canvas::Canvas& bracketCanvas() override { return canvas; }
};

// A variant-1 bracket on the default 28/15 channel, drawn at scale 1 in the top view alone:
// channel 300 long, edges C2,1 = C2,2 = 100, C1,2 = 150, C1,1 = 180, all present; plate b 200,
// a_r1 60, a_r2 80, H_b 150, t_fix 10, A_x 120, a 100; two bolts at loadX 100 and 200, bolt 1
// 50 from the plate's left end; V_yd 10, V_xd 5, N_d 20 kN. The top view's origin (200, 200)
// puts the channel start at xs = 300, the axis at ya = 350, the plate from x 350 to 550
// (centre 450) and y 290 to 430. Labels of the top view are 24 high (view font 20 at scale 1),
// a text of n characters (n x 144 + 5) / 10 wide.
class BracketTest : public DrawingTest {
protected:
    BracketTest() {
        m.input.bracketVariant = 1;
        view.viewMode = 1;
        view.viewScale = 1;
        m.input.channelLength = 300;
        m.input.edgeDistanceC21 = m.input.edgeDistanceC22 = 100;
        m.input.edgeDistanceC12 = 150;
        m.input.edgeDistanceC11 = 180;
        m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 1;
        m.input.bracketB = 200;
        m.input.bracketAr1 = 60;
        m.input.bracketAr2 = 80;
        m.input.bracketH = 150;
        m.input.bracketA = 100;
        m.input.bracketAx = 120;
        m.input.bracketAy = 40;
        m.input.bracketAz = 90;
        m.input.fixtureThickness = 10;
        m.input.bracketBoltCount = 2;
        m.input.loadCount = 2;
        m.input.loadX[1] = 100;
        m.input.loadX[2] = 200;
        m.input.bracketBoltX[1] = 50;
        m.input.bracketBoltX[2] = 150;
        m.input.bracketVyd = 10;
        m.input.bracketVxd = 5;
        m.input.bracketNd = 20;
        m.geometry.captionSectionView = " Section ";
        PrepareSaved();
    }
    void PrepareSaved() {
        lengths.savedEdgeDistanceC11 = m.input.edgeDistanceC11;
        lengths.savedEdgeDistanceC12 = m.input.edgeDistanceC12;
        lengths.savedEdgeDistanceC21 = m.input.edgeDistanceC21;
        lengths.savedEdgeDistanceC22 = m.input.edgeDistanceC22;
        lengths.savedMemberThickness = m.input.memberThickness;
    }
    void Top(const drawing::BracketOutline& outline = {}) {
        views.canvas.clear();
        view.bracketLabelMarks = {};
        DrawDirect([&](ViewInput& d) {
            drawing::DrawBracketTopView(views.canvas, d, views.settings, 200, 200, outline);
        });
    }
    std::set<int> Marked() const {
        std::set<int> records;
        for (int i = 1; i <= 25; ++i)
            if (view.bracketLabelMarks[static_cast<size_t>(i)] != 0) records.insert(i);
        return records;
    }
    bool HasLine(int x1, int y1, int x2, int y2) const {
        for (const auto& l : Named("line"))
            if ((l.a == x1 && l.b == y1 && l.c == x2 && l.d == y2) ||
                (l.a == x2 && l.b == y2 && l.c == x1 && l.d == y1))
                return true;
        return false;
    }
    const canvas::RecordingCanvas::Call* LineTo(int x, int y) const {
        for (const auto& l : calls())
            if (l.op == "line" && l.c == x && l.d == y) return &l;
        return nullptr;
    }
};
