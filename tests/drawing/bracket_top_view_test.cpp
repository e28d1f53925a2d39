#include "drawing/BracketFixture.h"

namespace {

using canvas::PenStyle;

// Which records the top view writes: always 4, 5, 7, 9, 13; 3 and 23 with their edges; 8 with
// two bolts or more; 14 in variants 1 and 3, 24 in variant 2; 19 in variant 3 before a
// calculation; 22 in variant 3.
TEST_F(BracketTest, TopViewRecordsPerVariant) {
    struct Case {
        int variant, validResults, edges, bolts;
        std::set<int> records;
    };
    const Case cases[] = {
        {1, 0, 1, 2, {3, 4, 5, 7, 8, 9, 13, 14, 23}},
        {2, 0, 1, 2, {3, 4, 5, 7, 8, 9, 13, 23, 24}},
        {3, 0, 1, 2, {3, 4, 5, 7, 8, 9, 13, 14, 19, 22, 23}},
        {3, 1, 1, 2, {3, 4, 5, 7, 8, 9, 13, 14, 22, 23}},
        {1, 0, 0, 1, {4, 5, 7, 9, 13, 14}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant * 10 + k.validResults);
        m.input.bracketVariant = k.variant;
        m.design.results.hasValidResults = k.validResults;
        m.input.edgeC11Present = m.input.edgeC12Present = k.edges;
        m.input.bracketBoltCount = k.bolts;
        view.bracketLabelHotSpots[19] = TLabelHotSpot{1, 2, 3, 4, 0, 0};
        Top();
        EXPECT_EQ(Marked(), k.records);
        // a record the view does not draw keeps its earlier box
        if (!k.records.count(19)) {
            EXPECT_EQ(view.bracketLabelHotSpots[19], (TLabelHotSpot{1, 2, 3, 4, 0, 0}));
        }
    }
}

// Variant 1: P on the plate's lower edge, xP = 350 + 120 = 470, yP = 350 + 80 = 430. V_x >= 0 runs
// N = 200 - 120 + 23 + 50 = 153 to the right; V_x < 0 starts N = 120 + 73 = 193 right of P and
// points left to it. The label stands 5 px beyond, centred on the line: top 430 - 24/2 = 418.
// V_y = 0 points down from P over 50 + 23 = 73.
TEST_F(BracketTest, ShearArrowsAndTheVxLabel) {
    struct Case {
        float vx;
        int fromX, toX;
        float left;
        const char* text;
    };
    for (const Case& k : {Case{5, 470, 623, 628, "Vxd = 5.00kN"}, Case{0, 470, 623, 628, "Vxd = 0.00kN"},
                          Case{-5, 663, 470, 668, "Vxd = -5.00kN"}}) {
        SCOPED_TRACE(k.text);
        m.input.bracketVxd = k.vx;
        m.input.bracketVyd = 0;
        Top();
        bool arrow = false;
        for (const auto& l : Named("line"))
            arrow = arrow || (l.a == k.fromX && l.b == 430 && l.c == k.toX && l.d == 430 &&
                              l.pen.color == canvas::ToUiColor(drawing::kShearXGreen));
        EXPECT_TRUE(arrow);
        EXPECT_EQ(view.bracketLabelTexts[7], k.text);
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[7].left, k.left);
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[7].top, 418);
        bool down = false;
        for (const auto& l : Named("line"))
            down = down || (l.a == 470 && l.b == 430 && l.c == 470 && l.d == 503 &&
                            l.pen.color == canvas::ToUiColor(canvas::clBlue));
        EXPECT_TRUE(down);
    }
}

// Variant 3: P = (470, 350 + 80 - 40 = 390); with V_x = 5 the moment symbol's centre lies at
// 470 + 153 - 26 = 597, radius 13, its arrow at 597 - 13 = 584 over 1.7 x 13 = 22.1.
// M_x < 0: 177..335 in 15 whole 10° steps ends at 327°: (597 + 13 cos 327°, 390 - 13 sin 327°) =
// (607.9, 397.08); the 335° point (608.78, 395.49) is not reached; the arrow points up to 367.9.
// M_x >= 0: 45..185 ends at (584.05, 391.13), the arrow points down to 412.1.
// The label: left 628, top 390 + 0.8 x 24 = 409.2.
TEST_F(BracketTest, MomentSymbolOfVariant3) {
    m.input.bracketVariant = 3;
    m.input.bracketMxd = -2;
    Top();
    EXPECT_NE(LineTo(607, 397), nullptr);
    EXPECT_EQ(LineTo(608, 395), nullptr);
    EXPECT_TRUE(HasLine(584, 390, 584, 367));
    EXPECT_EQ(view.bracketLabelTexts[22], "Mxd = -2.00kNm");
    EXPECT_EQ(view.bracketLabelHotSpots[22], (TLabelHotSpot{628, 409.2f, 24, 202, 0, 0}));

    m.input.bracketMxd = 0;
    Top();
    EXPECT_NE(LineTo(584, 391), nullptr);
    EXPECT_TRUE(HasLine(584, 390, 584, 412));
}

// The load point: radius 4 in the top view alone, 5 in the three-view layout, about P (470, 430).
TEST_F(BracketTest, LoadPointRadiusByViewMode) {
    for (const auto& [mode, r] : {std::pair{1, 4}, {0, 5}}) {
        view.viewMode = mode;
        Top();
        bool found = false;
        for (const auto& e : Named("ellipse"))
            found = found || (e.a == 470 - r && e.b == 430 - r && e.c == 470 + r && e.d == 430 + r &&
                              e.brush == canvas::ToUiColor(canvas::clRed));
        EXPECT_TRUE(found) << mode;
    }
}

// Three bolts at 100, 200, 350: the chain at ys = 350 - (60 + 35) = 255 runs 400..500 ("100",
// record 8, left 400 + 50 - 43/2 = 428.5) and 500..650 ("150", no record, at 500 + 75 - 21.5);
// bolt 1 lies 50 from the plate's left end: "50" (29 wide) over 350..400 at 350 + 25 - 14.5.
// All stand 24 + 3 above ys: top 228. Bolt 1 at the plate's end draws no such dimension.
TEST_F(BracketTest, SpacingChainAndBoltOneDistance) {
    m.input.bracketBoltCount = 3;
    m.input.loadCount = 3;
    m.input.loadX[3] = 350;
    Top();
    EXPECT_EQ(view.bracketLabelTexts[8], "100");
    EXPECT_EQ(view.bracketLabelHotSpots[8], (TLabelHotSpot{428.5f, 228, 24, 43, 0, 0}));
    bool second = false; // the C1,2 edge reads "150" too, turned
    for (const auto& t : Named("text"))
        second = second || (t.text == "150" && t.font.escapement == 0 && t.a == 553 && t.b == 228);
    EXPECT_TRUE(second);
    ASSERT_NE(Text("50"), nullptr);
    EXPECT_EQ(Text("50")->a, 360);
    EXPECT_EQ(Text("50")->b, 228);

    m.input.bracketBoltX[1] = 0;
    Top();
    EXPECT_EQ(Text("50"), nullptr);
}

// The plate reach a_r1 ("60", 29 wide) reads upwards beside the line at x1 = 450 - (100 + 50) =
// 300, centred on 290..350: left 300 - 24 - 3 = 273, top 290 + 30 + 14.5 = 334.5. The edge C1,1
// label carries the real distance and "*" when drawn shortened.
TEST_F(BracketTest, RotatedReachAndEdgeLabels) {
    lengths.edgeC11DrawnShortened = 1;
    lengths.savedEdgeDistanceC11 = 1200;
    Top();
    EXPECT_EQ(view.bracketLabelHotSpots[4], (TLabelHotSpot{273, 334.5f, 24, 29, 899, 0}));
    EXPECT_EQ(view.bracketLabelTexts[3], "1200*");
    EXPECT_EQ(view.bracketLabelTexts[23], "150");
}

// Without a displacement range the range runs from the outer anchor (25) to 300 - 25: ticks at
// xs + 25 = 325 and 575, at ym = 350 + 180/2 = 440 down to 450. With one (start 10, end 60) it runs
// from 310 to (60 - 10)/2 + 200 = 225 -> 525.
TEST_F(BracketTest, SlidingRangeBothForms) {
    for (const auto& [enabled, from, to] : {std::tuple{0, 325, 575}, {1, 310, 525}}) {
        m.input.displacementRangeEnabled = enabled;
        m.derived.slidingRangeStart[1] = 10;
        m.derived.slidingRangeEnd[1] = 60;
        Top();
        EXPECT_TRUE(HasLine(from, 440, from, 450)) << enabled;
        EXPECT_TRUE(HasLine(to, 440, to, 450)) << enabled;
    }
}

// The outline in the contact plate's frame: bolt 1 lies 30 from its start end and the bolt line 70
// above its C1,1 edge, so its corner lies at (200 + (100 + 100 - 30), 200 + (150 + 70)) =
// (370, 420) and y points up. The outline is the view's last stroke, red, dotted, 1 px.
TEST_F(BracketTest, CompressionZoneOutlineLast) {
    drawing::BracketOutline outline{30, 70, {{0, 0}, {0, 50}, {100, 50}, {0, 0}}};
    Top(outline);
    const auto& all = calls();
    ASSERT_GE(all.size(), 3u);
    const canvas::Pen red{canvas::ToUiColor(canvas::clRed), 1, PenStyle::Dot};
    const auto* last = &all[all.size() - 3];
    EXPECT_EQ((std::vector<int>{last[0].a, last[0].b, last[0].c, last[0].d}),
              (std::vector<int>{370, 420, 370, 370}));
    EXPECT_EQ((std::vector<int>{last[1].c, last[1].d, last[2].c, last[2].d}),
              (std::vector<int>{470, 370, 370, 420}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(last[i].pen, red);

    Top();
    for (const auto& l : Named("line"))
        EXPECT_FALSE(l.pen == red);
}

} // namespace
