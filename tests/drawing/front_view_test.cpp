#include "drawing/DrawingFixture.h"

namespace {

using Call = canvas::RecordingCanvas::Call;

// A call's kind and coordinates.
struct Shape {
    std::string op;
    int a, b, c, d;
};

bool Has(const std::vector<Call>& calls, const Shape& want) {
    for (const auto& c : calls)
        if (c.op == want.op && c.a == want.a && c.b == want.b && c.c == want.c && c.d == want.d) return true;
    return false;
}

// Scale 1, single view, origin (300, 150): the member spans 300..750 x 150..450; the channel starts
// at xs = 450, its axis at ya = 300; anchors (head 12, radius 6) at 450 + 25 = 475 and 575.
// The length dimension lies at y = 150 - 40 = 110 from 450 over 150: extension lines 0.4 x 40 = 16
// up and 24 down, the dimension line 12 past both ends, dots of radius 4. The view font is
// 20 x 1 = 20, so dimension labels are 24 high; "150" is (3 x 24 x 6 + 5) / 10 = 43 wide, centred:
// left 450 + 75 - 21.5 = 503.5, top 110 - 24 - 5 = 81.
TEST_F(DrawingTest, DefaultFrontViewWorkedByHand) {
    Front();
    const auto rects = Named("rect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].a, 300);
    EXPECT_EQ(rects[0].b, 150);
    EXPECT_EQ(rects[0].c, 750);
    EXPECT_EQ(rects[0].d, 450);
    EXPECT_EQ(rects[0].brush, 0xA8A9ABu);
    EXPECT_EQ(rects[0].pen.color, 0xFFFFFFu);
    const auto ellipses = Named("ellipse");
    EXPECT_TRUE(Has(ellipses, {"ellipse", 469, 294, 481, 306}));
    EXPECT_TRUE(Has(ellipses, {"ellipse", 569, 294, 581, 306}));
    const auto lines = Named("line");
    EXPECT_TRUE(Has(lines, {"line", 450, 94, 450, 134}));
    EXPECT_TRUE(Has(lines, {"line", 600, 94, 600, 134}));
    EXPECT_TRUE(Has(lines, {"line", 438, 110, 612, 110}));
    EXPECT_TRUE(Has(ellipses, {"ellipse", 446, 106, 454, 114}));
    EXPECT_TRUE(Has(ellipses, {"ellipse", 596, 106, 604, 114}));

    EXPECT_EQ(view.channelLabelHotSpots[4], (TLabelHotSpot{503.5f, 81, 24, 43, 0, 0}));
    EXPECT_EQ(view.channelLabelTexts[4], "150");
    const Call* label = Text("150");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->a, 503);
    EXPECT_EQ(label->b, 81);
    EXPECT_EQ(label->font.height, 24);
    EXPECT_EQ(label->font.weight, 1000);
    EXPECT_EQ(label->brush, 0xFFFFFFu); // opaque on white
}

// Without edges the four member sides are 1 px dotted, only the length dimension is drawn, and
// the records of the edge labels keep what they held.
TEST_F(DrawingTest, NoEdgesDrawDottedSidesAndKeepTheirRecords) {
    const TLabelHotSpot old{1, 2, 3, 4, 0, 0};
    for (int r : {1, 2, 3, 4, 5}) {
        view.channelLabelHotSpots[r] = old;
        view.channelLabelTexts[r] = "old";
    }
    Front();
    const std::vector<Shape> sides = {{"line", 300, 450, 750, 450},
                                      {"line", 300, 150, 750, 150},
                                      {"line", 300, 150, 300, 450},
                                      {"line", 750, 150, 750, 450}};
    for (const auto& side : sides) {
        SCOPED_TRACE(testing::Message() << side.a << "," << side.b << " " << side.c << "," << side.d);
        bool found = false;
        for (const auto& c : Named("line"))
            if (c.a == side.a && c.b == side.b && c.c == side.c && c.d == side.d) {
                found = true;
                EXPECT_EQ(c.pen.style, canvas::PenStyle::Dot);
                EXPECT_EQ(c.pen.width, 1);
            }
        EXPECT_TRUE(found);
    }
    for (int r : {1, 2, 3, 5}) {
        EXPECT_EQ(view.channelLabelHotSpots[r], old) << r;
        EXPECT_EQ(view.channelLabelTexts[r], "old") << r;
    }
    EXPECT_EQ(view.channelLabelTexts[4], "150");
}

// An existing edge farther than the 250 limit is drawn at 250 and labelled with its real value.
TEST_F(DrawingTest, ShortenedEdgeReadsItsRealValueWithAStar) {
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = 1200;
    m.input.edgeC21Present = 1;
    Refresh();
    EXPECT_EQ(view.channelLabelTexts[3], "1200*");
    EXPECT_EQ(view.channelLabelTexts[1], "150");
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, 1200);
    EXPECT_NE(Text("1200*"), nullptr);
}

TEST_F(DrawingTest, ShearLabelsOfDesignLoads) {
    const struct {
        float vy;
        const char* text;
        int tipY; // arrow from the axis (300) down to 350, or from 350 up to the axis
    } cases[] = {{12.5f, "Vyd1=12.50kN", 350}, {0, "Vyd1", 350}, {-2, "Vyd1=-2.00kN", 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        views.canvas.clear();
        m.input.loadVyEd[1] = c.vy;
        Front();
        EXPECT_EQ(view.channelLabelTexts[6], c.text);
        EXPECT_EQ(view.channelLabelHotSpots[6].rotation, 899);
        bool arrow = false;
        for (const auto& line : Named("line"))
            if (line.pen.color == 0x0000FFu && line.a == 550 && line.c == 550 && line.d == c.tipY)
                arrow = true;
        EXPECT_TRUE(arrow);
    }
}

// Characteristic loads: "Vyg" left of the arrow (1.3 heights) with record 6, "Vyq" right of it
// (0.3 heights), both starting at the same height; "Vxg" with record 7 above "Vxq".
// Load labels are 19 high at font 20: Vyg left = 550 - 1.3 x 19 = 525.3, Vyq left = 550 + 5.7.
TEST_F(DrawingTest, CharacteristicLabelsAndTheirRecords) {
    m.input.designLoadsEntered = 0;
    m.input.loadVyg[1] = 2;
    m.input.loadVyq[1] = 3;
    m.input.loadVxg[1] = 1;
    m.input.loadVxq[1] = 0;
    Front();
    EXPECT_EQ(view.channelLabelTexts[6], "Vyg1=2.00kN");
    EXPECT_EQ(view.channelLabelTexts[7], "Vxg1=1.00kN");
    const Call* vyg = Text("Vyg1=2.00kN");
    const Call* vyq = Text("Vyq1=3.00kN");
    const Call* vxg = Text("Vxg1=1.00kN");
    const Call* vxq = Text("Vxq1");
    ASSERT_TRUE(vyg && vyq && vxg && vxq);
    EXPECT_EQ(vyg->a, 525);
    EXPECT_EQ(vyq->a, 555);
    EXPECT_EQ(vyg->b, vyq->b);
    EXPECT_EQ(vxq->a, vxg->a);
    EXPECT_EQ(vxq->b, vxg->b + 19 + 4);
    EXPECT_EQ(vyq->font.color, 0x0000FFu);
    EXPECT_EQ(vxq->font.color, 0x22DC1Du);
}

// The upper end of a V_y label lies (50 + G) mm below the axis: G = 20 for load 1, for further
// loads 0 in the three-view mode unless the loads are arbitrary. Upper end = top - text width.
TEST_F(DrawingTest, ShearLabelHeightsBelowTheAxis) {
    m.input.loadCount = 2;
    m.input.loadX[2] = 120;
    m.input.loadVyEd[2] = 1;
    const struct {
        int mode, arrangement;
        float second;
    } cases[] = {{0, 1, 50}, {1, 1, 70}, {0, 4, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " arrangement " << c.arrangement);
        views.canvas.clear();
        view.viewMode = c.mode;
        m.input.loadArrangement = c.arrangement;
        Front();
        const auto& first = view.channelLabelHotSpots[6];
        EXPECT_FLOAT_EQ(first.top - first.textWidth - 300, 70);
        const Call* second = Text("Vyd2=1.00kN");
        ASSERT_NE(second, nullptr);
        const int width = canvas::RecordingCanvas::formulaWidth("Vyd2=1.00kN", second->font.height);
        EXPECT_EQ(second->b - width - 300, c.second);
    }
}

// Welded bars (offset 12.5, bar 8: 8.5 from the anchor): right of anchors 475 and the left of the
// last anchor 575; with two bars per anchor on both sides. Straight bars are closed outlines
// starting at their edge end (ya + 100 = 400).
TEST_F(DrawingTest, WeldedBarsBesideTheAnchors) {
    m.input.edgeReinforcementKind = 4;
    m.derived.weldedRebarLengthPerProfile[1] = 100;
    m.input.shearLegLengths[1] = 50;
    m.input.shearBarDiameters[1] = 8;
    m.input.shearStirrupForms[1] = 0;
    const struct {
        float count;
        std::vector<int> starts;
    } cases[] = {{1, {483, 566}}, {2, {483, 466, 566, 583}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        views.canvas.clear();
        m.input.shearStirrupCounts[1] = c.count;
        Front();
        std::vector<int> starts;
        for (const auto& line : Named("line"))
            if (line.b == 400 && line.d == 250 && line.a == line.c) starts.push_back(line.a);
        EXPECT_EQ(starts, c.starts);
    }
}

} // namespace
