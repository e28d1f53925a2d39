#include "drawing/DrawingFixture.h"

#include "model/ReinforcementGeometry.h"

namespace {

// Top view at scale 1, origin (300, 150): member 240 thick, so the face with the channel is at
// yf = 390 and the channel back at 390 - 15 = 375; load 1 at xj = 550.
TEST_F(DrawingTest, OneAnchorHasNoSpacingDimension) {
    m.input.anchorCountPerProfile[1] = 1;
    view.channelLabelHotSpots[9] = TLabelHotSpot{1, 2, 3, 4, 0, 0};
    view.channelLabelTexts[9] = "old";
    Top();
    EXPECT_EQ(view.channelLabelHotSpots[9], (TLabelHotSpot{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(view.channelLabelTexts[9], "old");

    m.input.anchorCountPerProfile[1] = 2;
    Top();
    EXPECT_EQ(view.channelLabelTexts[9], "100");
}

// Tension arrows are (25 + bolt length 60) = 85 long: a negative N starts 85 below the face and
// points up to it, a positive one starts at the face.
TEST_F(DrawingTest, TensionArrowDirection) {
    const struct {
        float n;
        int from, to;
    } cases[] = {{-4, 475, 390}, {4, 390, 475}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        views.canvas.clear();
        m.input.loadNEdPerProfile[1][1] = c.n;
        Top();
        const auto lines = Named("line");
        bool found = false;
        for (const auto& line : lines)
            if (line.pen.color == 0xFF0000u && line.a == 550 && line.c == 550 && line.b == c.from &&
                line.d == c.to)
                found = true;
        EXPECT_TRUE(found);
    }
}

// Fatigue with design loads: the first label stands 1 height left of the load (not 0.5); the
// range label follows right of it: left = 550 + 0.1 x 19 = 551.9, top = y + (60 + 60) + W + 10 with
// y = 390 - 0.75 x 15 = 378.75 and W the width of record 10.
TEST_F(DrawingTest, FatigueLabelFollowsTheTensionLabel) {
    m.input.fatigueEnabled = 1;
    m.input.fatigueLoadRange = 2.5f;
    Top();
    const auto& nd = view.channelLabelHotSpots[10];
    EXPECT_EQ(view.channelLabelTexts[10], "Nd1=4.00kN");
    EXPECT_FLOAT_EQ(nd.left, 550 - 19);
    const auto* range = Text("ΔNEk=2.50kN");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->a, 551);
    EXPECT_EQ(range->b, static_cast<int>(378.75f + 120 + nd.textWidth + 10));
    EXPECT_EQ(range->font.escapement, 899);
}

// M12 nut: 12.2 high, 18 across flats, corner cut 20.8 / 2 - 9 = 1.4; drawn with its right flat at
// 550 + 9, so its middle edge is at 550 and one V line runs up from (550, y + 1.4) to (548.6, y).
TEST_F(DrawingTest, NutsBetweenFixtureAndFace) {
    const struct {
        float standoff, installation;
        int nuts;
    } cases[] = {{60, 2.5f, 3}, {10, 10, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standoff);
        views.canvas.clear();
        m.input.standoffDistance = c.standoff;
        m.geometry.drawnInstallationDistance = c.installation;
        Top();
        int nuts = 0;
        for (const auto& line : Named("line"))
            if (line.a == 550 && line.c == 548 && line.b > line.d && line.b - line.d <= 2) ++nuts;
        EXPECT_EQ(nuts, c.nuts);
    }
}

// Edge reinforcement kind 1 in draw mode 1: one closed stirrup per position, counted; the count
// and the reinforcement values equal those of the routine run on a copy without drawing.
TEST_F(DrawingTest, TopViewLeavesTheRoutinesValues) {
    m.input.edgeReinforcementKind = 1;
    m.input.edgeStirrupSpacings[1] = 150; // 25, 186 (moved off the anchor at 175), 336
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupForms[1] = 1;
    m.input.tensionStirrupDiameters[1] = 12;
    m.input.edgeC11Present = 1;
    Document copy = m;
    ComputeReinforcementGeometry(copy);
    m.geometry.edgeBarDrawCount = -1;
    Top();
    EXPECT_EQ(m.geometry.edgeBarDrawCount, 3);
    EXPECT_EQ(m.geometry.edgeBarDrawCount, copy.geometry.edgeBarDrawCount);
    EXPECT_EQ(m.geometry.reinforcementBeyondEdge, copy.geometry.reinforcementBeyondEdge);
    EXPECT_EQ(m.geometry.reinforcementBeyondEdge, 1);
    EXPECT_FLOAT_EQ(m.geometry.reinforcementDrawOffset, copy.geometry.reinforcementDrawOffset);
}

// Whole drawings through the refresh, compared as recordings.
TEST_F(DrawingTest, GoldenDefaultPositionInEachMode) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        view.viewMode = mode;
        Refresh();
        ExpectGolden(views.canvas.dump(), "default_mode" + std::to_string(mode) + ".txt");
    }
}

TEST_F(DrawingTest, GoldenCharacteristicLoadsFatigueHangersEdgeBars) {
    view.viewMode = 0;
    m.input.designLoadsEntered = 0;
    m.input.loadNg[1] = 3;
    m.input.loadNq[1] = 2;
    m.input.loadVyg[1] = 1;
    m.input.loadVyq[1] = 1.5f;
    m.input.loadVxg[1] = 0.5f;
    m.input.fatigueEnabled = 1;
    m.input.fatigueLoadRange = 2;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 1;
    m.input.edgeStirrupSpacings[1] = 175;
    m.input.edgeC11Present = 1;
    m.input.edgeC21Present = 1;
    Refresh();
    ExpectGolden(views.canvas.dump(), "characteristic_fatigue_hangers_edge_bars.txt");
}

TEST_F(DrawingTest, GoldenWeldedBars) {
    view.viewMode = 1;
    m.input.edgeReinforcementKind = 4;
    m.input.shearStirrupCounts[1] = 2;
    m.input.shearStirrupForms[1] = 1;
    m.input.shearBarDiameters[1] = 8;
    m.input.edgeC11Present = 1;
    Refresh();
    ExpectGolden(views.canvas.dump(), "welded_bars.txt");
}

} // namespace

namespace {

// Boxes of the recorded texts: upright text from (a, b) to the right and down; text turned by
// 899 reads upwards from (a, b): across from a to a + height, along from b - width up to b.
struct Box {
    float left, top, right, bottom;
    bool meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Box BoxOf(const canvas::RecordingCanvas&, const canvas::RecordingCanvas::Call& call) {
    const auto h = static_cast<float>(call.font.height);
    const auto w = static_cast<float>(canvas::RecordingCanvas::formulaWidth(call.text, call.font.height));
    const auto x = static_cast<float>(call.a), y = static_cast<float>(call.b);
    if (call.font.escapement == 899) return {x, y - w, x + h, y};
    return {x, y, x + w, y + h};
}

} // namespace

// A 1000 mm member draws the three views small while labels keep their size: the front view's
// V_y label then runs down to where the top view's caption stands, and the caption steps aside
// (by the least that clears it); with the default 240 mm member it stays at the top view's origin.
TEST_F(DrawingTest, TopViewCaptionClearsTheFrontViewsShearLabel) {
    m.geometry.captionTopView = "Draufsicht";
    for (float thickness : {240.0f, 1000.0f}) {
        SCOPED_TRACE(thickness);
        view.viewMode = 0;
        m.input.memberThickness = lengths.savedMemberThickness = thickness;
        Refresh();
        const auto* caption = Text("Draufsicht");
        ASSERT_NE(caption, nullptr);
        const Box captionBox = BoxOf(views.canvas, *caption);
        int labels = 0;
        for (const auto& call : calls()) {
            if (call.op != "text" || call.text.rfind("Vyd1", 0) != 0) continue;
            ++labels;
            EXPECT_FALSE(BoxOf(views.canvas, call).meets(captionBox)) << call.text;
        }
        EXPECT_EQ(labels, 1);
        if (thickness == 240.0f) {
            EXPECT_EQ(caption->a, static_cast<int>(view.viewMarginLeft));
        }
    }
}
