#include <cmath>
#include <limits>

#include "drawing/BracketFixture.h"

namespace {

// The bracket of BracketTest refreshed on a 1258 x 800 area with margins 100 (left, right, top),
// bottom 130, gaps 200, member 240 (limit 15 + 400 + 25 = 440), bolt 60; u = max(150, 60) = 150.
class BracketRefreshTest : public BracketTest {
protected:
    BracketRefreshTest() {
        view.viewMarginLeft = view.viewMarginRight = view.viewMarginTop = 100;
        view.viewMarginBottom = 130;
        view.viewGapFrontToTop = view.viewGapFrontToSection = 200;
        m.input.memberThickness = 240;
        m.geometry.captionTopView = " Top ";
    }
    void Refresh(const drawing::BracketOutline& outline = {}) {
        target.canvas.clear();
        drawing::RefreshBracketViews(m, view, target, views.settings, outline);
    }
    const canvas::RecordingCanvas::Call* Drawn(const std::string& text) const {
        for (const auto& call : target.canvas.calls())
            if (call.op == "text" && call.text == text) return &call;
        return nullptr;
    }
    RecordingBracketTarget target;
};

// Not zoomed, the panel takes the area and the scale the smaller fit; width fit (1258 - 200 -
// 100) / 500 = 1.916 (modes 0, 1) or 958 / (80 + 150) = 4.165 (mode 2); height fit 470 over
// mode 0: 300 + 150 + 80 + 150 + 240 = 920 -> 0.51087; mode 1: 150 + 80 + 200 = 430 -> 1.09302;
// mode 2: 240 + 60 + 150 = 450 -> 1.04444. The section of variant 1 stands at
// x0 = (150 + 100 + 80 - 180) s + 2 mL (mode 2: + mL), y0 = (250 + 150 + 80 + 150) s + 2 mT
// (mode 2: 2 mT + 150 s); its caption at x0 + 330 s. A mode above 2 is drawn and kept as 0.
TEST_F(BracketRefreshTest, FitTable) {
    struct Case {
        int mode;
        float scale;
        bool top, section;
        float sectionX;
        int keptMode;
    };
    const Case cases[] = {
        {0, 470.0f / 920, true, true, 150 * 470.0f / 920 + 200, 0},
        {1, 470.0f / 430, true, false, 0, 1},
        {2, 470.0f / 450, false, true, 150 * 470.0f / 450 + 100, 2},
        {3, 470.0f / 920, true, true, 150 * 470.0f / 920 + 200, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        view.viewMode = k.mode;
        view.isZoomed = 0;
        Refresh();
        EXPECT_EQ(target.panelWidth, 1258);
        EXPECT_EQ(target.panelHeight, 800);
        EXPECT_NEAR(view.viewScale, k.scale, 1e-5);
        EXPECT_EQ(view.viewMode, k.keptMode);
        const auto* top = Drawn(" Top ");
        EXPECT_EQ(top != nullptr, k.top);
        if (top) {
            EXPECT_EQ(top->a, 200);
        }
        const auto* section = Drawn(" Section ");
        ASSERT_EQ(section != nullptr, k.section);
        if (section) {
            EXPECT_EQ(section->a, static_cast<int>(k.sectionX + 330 * k.scale));
        }
    }
}

// Zoomed at scale 2 the panel is 2 mL + (extent + mR) s + 150 wide and 2 mT + (extent + mB) s +
// 150 high: mode 0 (500 + 200 + 60 + 240 + 100) x 2 -> 2550, (60 + 240 + 150 + 80 + 200 + 130) x
// 2 -> 2070; mode 1 600 x 2 -> 1550, (150 + 80 + 130) x 2 -> 1070; mode 2 1550, (240 + 60 + 130)
// x 2 -> 1210. At 0.1 the panel keeps the area 1258 x 800. At 20 it stops at 8192 a side and
// 16777216 pixels: 8192 x 2048.
TEST_F(BracketRefreshTest, ZoomedTable) {
    struct Case {
        int mode;
        float scale;
        int width, height;
    };
    for (const Case& k : {Case{0, 2, 2550, 2070}, Case{1, 2, 1550, 1070}, Case{2, 2, 1550, 1210},
                          Case{1, 0.1f, 1258, 800}, Case{0, 20, 8192, 2048}}) {
        SCOPED_TRACE(k.mode * 100 + k.scale);
        view.viewMode = k.mode;
        view.isZoomed = 1;
        view.viewScale = k.scale;
        Refresh();
        EXPECT_EQ(target.panelWidth, k.width);
        EXPECT_EQ(target.panelHeight, k.height);
        EXPECT_FLOAT_EQ(view.viewScale, k.scale);
    }
}

// Zoomed sections: mode 0 at (L/2 s + 2 mL, 2 mT + (u + a_r2 + gT) s) = (500, 1060), the caption
// at 500 + 330 x 2; mode 2 at (L/2 s + mL, 2 mT + H_b s) = (400, 500), as fitted (below the room
// of the absent top view, at (u + a_r2 + 2 gT) s + 2 mT = 1460, it would lie below the 1210 px
// panel).
TEST_F(BracketRefreshTest, ZoomedSectionOrigins) {
    view.isZoomed = 1;
    view.viewScale = 2;
    for (const auto& [mode, x] : {std::pair{0, 500}, {2, 400}}) {
        view.viewMode = mode;
        Refresh();
        ASSERT_NE(Drawn(" Section "), nullptr);
        EXPECT_EQ(Drawn(" Section ")->a, x + 660) << mode;
    }
    // the member's top face of mode 2 at y0 = 500, 2 px wide
    bool face = false;
    for (const auto& c : target.canvas.calls())
        face = face || (c.op == "line" && c.b == 500 && c.d == 500 && c.pen.width == 2);
    EXPECT_TRUE(face);
}

// A window smaller than its margins gives a negative fit: the least zoom 0.02 instead. So does a
// fit that is not a number.
TEST_F(BracketRefreshTest, UnusableFitTakesTheLeastZoom) {
    target.groupHeight = 100;
    view.viewMode = 1;
    Refresh();
    EXPECT_FLOAT_EQ(view.viewScale, 0.02f);
    m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = m.input.edgeDistanceC21 = m.input.edgeDistanceC22 = 0;
    m.input.channelLength = 0;
    m.input.bracketAr1 = m.input.bracketAr2 = 0;
    view.viewGapFrontToTop = 0;
    target.groupHeight = 804;
    view.viewMarginBottom = 800 - 200; // height fit 0 / 0
    Refresh();
    EXPECT_FLOAT_EQ(view.viewScale, 0.02f);
}

// C1,1 of 1200 is drawn 400 long and labelled "1200*"; the model keeps 1200. C1,1 of 300 reads
// "300" (the channel refresh's limit is 250, the bracket's 400). Profile 28/15 with cover 25 and a
// member of 600: limit 15 + 400 + 25 = 440, the member still 600.
TEST_F(BracketRefreshTest, LimitsForDrawing) {
    view.viewMode = 1;
    m.input.edgeDistanceC11 = 1200;
    m.input.memberThickness = 600;
    m.input.concreteCover = 25;
    Refresh();
    EXPECT_EQ(view.bracketLabelTexts[3], "1200*");
    // the C1,1 dimension: from ya over 400 s, at x2 = 450 s ... drawn as the label's span
    const TLabelHotSpot& c11 = view.bracketLabelHotSpots[3];
    const float s = view.viewScale;
    EXPECT_NEAR(c11.top - c11.textWidth / 2, 2 * 100 + 150 * s + 200 * s, 1.0f);
    EXPECT_EQ(m.input.edgeDistanceC11, 1200);
    EXPECT_EQ(m.geometry.drawingMemberThicknessLimit, 440);
    EXPECT_EQ(m.input.memberThickness, 600);

    m.input.edgeDistanceC11 = 300;
    Refresh();
    EXPECT_EQ(view.bracketLabelTexts[3], "300");
}

// The refresh changes nothing of the model but the thickness limit; the scale, the font heights
// and the bracket records, texts and marks go to the drawing state.
TEST_F(BracketRefreshTest, ModelUnchangedButTheKeptMembers) {
    m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = m.input.edgeDistanceC21 = 900;
    m.input.memberThickness = 900;
    m.geometry.drawingEdgeDistanceLimit = 250;
    view.viewMode = 0;
    Document expected = m;
    DrawingState expectedView = view;
    Refresh();
    expected.geometry.drawingMemberThicknessLimit = 440;
    EXPECT_TRUE(m == expected);
    expectedView.viewScale = view.viewScale;
    expectedView.viewFontHeight = view.viewFontHeight;
    expectedView.loadLabelFontHeight = view.loadLabelFontHeight;
    expectedView.bracketLabelHotSpots = view.bracketLabelHotSpots;
    expectedView.bracketLabelTexts = view.bracketLabelTexts;
    expectedView.bracketLabelMarks = view.bracketLabelMarks;
    expectedView.viewCaptionBoxes = view.viewCaptionBoxes;
    expectedView.viewLabelBoxes = view.viewLabelBoxes;
    EXPECT_TRUE(view == expectedView);
    EXPECT_GT(view.viewScale, 0);
    EXPECT_EQ(view.bracketLabelTexts[11], "900*");
}

// The outline is drawn only with the top view: in mode 2 no red dotted line appears.
TEST_F(BracketRefreshTest, OutlineOnlyWithTheTopView) {
    const drawing::BracketOutline outline{30, 70, {{0, 0}, {0, 50}, {100, 50}, {0, 0}}};
    const canvas::Pen red{canvas::ToUiColor(canvas::clRed), 1, canvas::PenStyle::Dot};
    for (const auto& [mode, shown] : {std::pair{0, true}, {1, true}, {2, false}}) {
        view.viewMode = mode;
        Refresh(outline);
        bool found = false;
        for (const auto& c : target.canvas.calls())
            found = found || (c.op == "line" && c.pen == red);
        EXPECT_EQ(found, shown) << mode;
    }
}

// Clearing the canvas forgets the marks of the last drawing: records of the three-view layout do
// not answer in a single view. The C1,1 label of an edge just switched off stays marked while
// the view mode is unchanged, and is forgotten once it changes.
TEST_F(BracketRefreshTest, MarksFollowTheLastDrawing) {
    view.viewMode = 0;
    Refresh();
    EXPECT_NE(view.bracketLabelMarks[11], 0); // section label in the three-view layout
    view.viewMode = 1;
    Refresh();
    EXPECT_EQ(view.bracketLabelMarks[11], 0);
    EXPECT_NE(view.bracketLabelMarks[3], 0);
    m.input.edgeC11Present = 0;
    Refresh();
    EXPECT_NE(view.bracketLabelMarks[3], 0);
    view.viewMode = 0;
    Refresh();
    EXPECT_EQ(view.bracketLabelMarks[3], 0);
}

} // namespace
