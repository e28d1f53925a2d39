#include <gtest/gtest.h>

#include <cmath>

#include "SketchTestSupport.h"
#include "model/ViewInput.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"

using namespace printdoc;
using sketchtest::ReportFixture;

namespace {

// Scale 0.5: the arrow head is h = 20·0.5 = 10 units, a dimension's extension length 40·0.5 = 20.
struct DrawingTest : ::testing::Test {
    ReportFixture f;
    std::unique_ptr<Document> position = sketchtest::DefaultPosition();
    std::unique_ptr<ViewInput> m = MakeDrawn(*position);
    ReportDrawing d{f.engine, *m, 0.5f, '.'};
    static std::unique_ptr<ViewInput> MakeDrawn(const Document& position) {
        auto drawn = std::make_unique<ViewInput>(position);
        drawn->viewMarginLeft = sketchtest::kScreenMarginLeft;
        return drawn;
    }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.left, expected.left, 1e-3);
    EXPECT_NEAR(actual.top, expected.top, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

void ExpectLines(const std::vector<LineObject>& lines, const std::vector<Rect>& expected, Color colour) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        ExpectRect(lines[i].bounds, expected[i]);
        EXPECT_EQ(lines[i].color, colour);
    }
}

} // namespace

// Shaft, two barbs back by h and ±0.3h sideways, two inner lines from 0.6h behind the tip; flag 1 turns
// h and the length, so the tip lies at x − L instead of x + L. From (100, 200), L = 40, h = 10.
TEST_F(DrawingTest, ArrowsHaveFiveLinesAndTheirTipAtTheFarEnd) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        const char* page;
        Color colour;
        std::vector<Rect> lines;
    };
    const std::vector<Rect> rightward = {
        {100, 200, 40, 0}, {140, 200, -10, -3}, {134, 200, -4, -3}, {134, 200, -4, 3}, {140, 200, -10, 3}};
    const std::vector<Rect> leftward = {
        {100, 200, -40, 0}, {60, 200, 10, 3}, {66, 200, 4, 3}, {66, 200, 4, -3}, {60, 200, 10, -3}};
    const std::vector<Rect> downward = {
        {100, 200, 0, 40}, {100, 240, 3, -10}, {100, 234, 3, -4}, {100, 234, -3, -4}, {100, 240, -3, -10}};
    const std::vector<Rect> upward = {
        {100, 200, 0, -40}, {100, 160, -3, 10}, {100, 166, -3, 4}, {100, 166, 3, 4}, {100, 160, 3, 10}};
    f.engine.NewReportPage(); // "Page2"
    const std::vector<Case> cases = {
        {"page 1 right, load green", [&] { d.DrawHorizontalArrow(Page1, 0, 100, 200, 40); }, "Page1",
         kLoadGreen, rightward},
        {"page 1 left", [&] { d.DrawHorizontalArrow(Page1, 1, 100, 200, 40); }, "Page1", kLoadGreen,
         leftward},
        {"page 1 down, flag 0 blue", [&] { d.DrawVerticalArrow(Page1, 0, 0, 100, 200, 40); }, "Page1", kBlue,
         downward},
        {"page 1 up, flag 7 red", [&] { d.DrawVerticalArrow(Page1, 1, 7, 100, 200, 40); }, "Page1", kRed,
         upward},
        {"page 2 right, code 2 red", [&] { d.DrawHorizontalArrow(Page2, 0, 2, 100, 200, 40); }, "Page2", kRed,
         rightward},
        {"page 2 up, code 1 blue", [&] { d.DrawVerticalArrow(Page2, 1, 1, 100, 200, 40); }, "Page2", kBlue,
         upward},
        {"page 2 down, code 0 green", [&] { d.DrawVerticalArrow(Page2, 0, 0, 100, 200, 40); }, "Page2",
         kLoadGreen, downward},
        {"page 2, code 5 stays black", [&] { d.DrawHorizontalArrow(Page2, 2, 5, 100, 200, 40); }, "Page2",
         kBlack, rightward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.page("Page1").objects.clear();
        f.page("Page2").objects.clear();
        c.draw();
        ExpectLines(f.lines(c.page), c.lines, c.colour);
    }
}

// Points at (cx + r cos a, cy − r sin a). 180° to 360° in steps of 5 is 36 lines from (cx − r, cy)
// through the bottom (270° lies at cy + r) back to the starting height at (cx + r, cy).
TEST_F(DrawingTest, ArcOfShortLines) {
    d.DrawArc(Page1, 300, 400, 20, 180, 360, 5);
    const auto lines = f.lines();
    ASSERT_EQ(lines.size(), 36u);
    ExpectRect({lines.front().bounds.left, lines.front().bounds.top, 0, 0}, {280, 400, 0, 0});
    const Rect& last = lines.back().bounds;
    EXPECT_NEAR(last.left + last.width, 320, 1e-3);
    EXPECT_NEAR(last.top + last.height, 400, 1e-3);
    // Line 18 ends at 270°, the lowest point.
    EXPECT_NEAR(lines[17].bounds.top + lines[17].bounds.height, 420, 1e-3);
}

// n = |(end − start)/step|, whole steps only. Step 0 or a non-finite value draws nothing (otherwise the
// segment count would be infinite and the loop would never end).
TEST_F(DrawingTest, ArcPieceCounts) {
    struct Case {
        float start, end, step;
        size_t lines;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {0, 90, 5, 18}, {0, 4, 5, 0},    {10, 10, 5, 0},      {0, 92, 5, 18},  {90, 0, 5, 18},
        {0, 90, 0, 0},  {0, 90, nan, 0}, {0, INFINITY, 5, 0}, {nan, 90, 5, 0}, {0, 90, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " step " << c.step);
        f.page().objects.clear();
        d.DrawArc(Page1, 0, 0, 10, c.start, c.end, c.step);
        EXPECT_EQ(f.lines().size(), c.lines);
    }
}

// The appendix spelling (step, end, start, r, cy, cx) on the current page: from 270 "to" 90 sweeps 36 steps
// counter-clockwise from the bottom through 0°, the right half circle. Page 2 arcs take a colour code.
TEST_F(DrawingTest, ArcSpellings) {
    f.engine.NewReportPage(); // current page "Page2"
    d.DrawArc(5, 90, 270, 10, 50, 100);
    auto lines = f.lines("Page2");
    ASSERT_EQ(lines.size(), 36u);
    for (const auto& l : lines)
        EXPECT_GE(l.bounds.left + 1e-3, 100);
    EXPECT_NEAR(lines.front().bounds.top, 60, 1e-3); // 270° is below the centre

    d.DrawFirstPageArc(5, 90, 0, 10, 50, 100);
    EXPECT_EQ(f.lines("Page1").size(), 18u);

    f.page("Page2").objects.clear();
    d.DrawArc(Page2, 2, 100, 50, 10, 0, 90, 5);
    lines = f.lines("Page2");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines.front().color, kRed);
}

// Extension lines: a = 0.4·40·s = 16 mm scaled (8 units) before the line and b = 24 mm (12) after it for
// side 0, the other way round for side 1; overshoot e = 0.3·40·s = 6; grey dots of radius 4·s = 2.
TEST_F(DrawingTest, DimensionLines) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<Rect> lines;
        Rect dot1, dot2;
    };
    const std::vector<Case> cases = {
        {"horizontal, side 0",
         [&] { d.DrawHorizontalDimension(Page1, 0, 100, 200, 60); },
         {{100, 192, 0, 20}, {160, 192, 0, 20}, {94, 200, 72, 0}},
         {98, 198, 4, 4},
         {158, 198, 4, 4}},
        {"horizontal, side 1",
         [&] { d.DrawHorizontalDimension(Page1, 1, 100, 200, 60); },
         {{100, 188, 0, 20}, {160, 188, 0, 20}, {94, 200, 72, 0}},
         {98, 198, 4, 4},
         {158, 198, 4, 4}},
        {"vertical, side 0",
         [&] { d.DrawVerticalDimension(Page1, 0, 100, 200, 60); },
         {{92, 200, 20, 0}, {92, 260, 20, 0}, {100, 194, 0, 72}},
         {98, 198, 4, 4},
         {98, 258, 4, 4}},
        {"vertical, side 3",
         [&] { d.DrawVerticalDimension(Page1, 3, 100, 200, 60); },
         {{88, 200, 20, 0}, {88, 260, 20, 0}, {100, 194, 0, 72}},
         {98, 198, 4, 4},
         {98, 258, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.page().objects.clear();
        c.draw();
        const auto& objects = f.page().objects;
        ASSERT_EQ(objects.size(), 5u);
        ExpectLines(f.lines(), c.lines, kBlack);
        for (size_t i = 3; i < 5; ++i) {
            const auto& dot = std::get<ShapeObject>(objects[i]);
            EXPECT_EQ(dot.kind, ShapeKind::Ellipse);
            EXPECT_EQ(dot.fill, kMedGray);
            ExpectRect(dot.bounds, i == 3 ? c.dot1 : c.dot2);
        }
    }
}

// Colour −1 is white; style 1 solid, 2 dotted, 3 dash-dot, anything else (0 included) solid.
TEST_F(DrawingTest, StyledLine) {
    d.AddStyledLine(2, 0, -1, 1, 2, 3, 4);
    d.AddStyledLine(1, 2, 0x0000FF, 1, 2, 3, 4);
    d.AddStyledLine(1, 3, 0, 1, 2, 3, 4);
    d.AddStyledLine(1, 9, 0, 1, 2, 3, 4);
    EXPECT_EQ(f.objectLines(),
              (std::vector<std::string>{"line 1,2 3x4 w2 solid #FFFFFF", "line 1,2 3x4 w1 dot #0000FF",
                                        "line 1,2 3x4 w1 dashdot", "line 1,2 3x4 w1 solid"}));
}

// M12 (row 3): height B1 = 12.2, across corners B3 = 20.8, half across flats B7 = 9, so the chamfer is
// k = 10.4 − 9 = 1.4; at scale 1 the nut fills x..x + 20.8 and y − 12.2..y, its top line runs from
// x + 1.4 over 18.
TEST_F(DrawingTest, NutSideViewIsEighteenLinesInsideItsBox) {
    d.sketchScale = 1;
    d.DrawNutSideView(3, 100, 300);
    const auto lines = f.lines();
    ASSERT_EQ(lines.size(), 18u);
    for (const auto& l : lines) {
        for (double x : {l.bounds.left, l.bounds.left + l.bounds.width}) {
            EXPECT_GE(x, 100 - 1e-3);
            EXPECT_LE(x, 120.8 + 1e-3);
        }
        for (double y : {l.bounds.top, l.bounds.top + l.bounds.height}) {
            EXPECT_GE(y, 287.8 - 1e-3);
            EXPECT_LE(y, 300 + 1e-3);
        }
    }
    ExpectRect(lines[3].bounds, {101.4, 287.8, 18, 0});
}

// Labels with the fixed-pitch measurer at size 8: a character is 8·4/3/2 = 5.33 units wide, the height
// 10.67 → 11. Scale 0.5, A = 50. Shear across: w = width + 10, h = 11 + 5 = 16, Left = x − f·h/2 + 2,
// Top = y + (50 − 15)·0.5 − 10·0.5 = y + 12.5 (y + 17.5 in table mode). "Vyd3=12.50kN" is 12 characters
// (64 units): box 16 × 74.
TEST_F(DrawingTest, ShearAcrossLabels) {
    struct Case {
        const char* what;
        int32_t design, table;
        std::vector<std::string> texts;
        std::vector<Rect> boxes;
    };
    m->input.loadVyEd[3] = 12.5f;
    m->input.loadVyg[3] = 2;
    m->input.loadVyq[3] = 4;
    const std::vector<Case> cases = {
        {"design", 1, 0, {"Vyd3=12.50kN"}, {{94, 212.5, 16, 74}}},
        // "Vyd" alone: 16 wide.
        {"design, table mode", 1, 1, {"Vyd"}, {{94, 217.5, 16, 26}}},
        // f = 1.5: Left = 100 − 12 + 2; the "Vyq" label at x − 2. 11 characters: round(58.67) + 10 = 69.
        {"characteristic", 0, 0, {"Vyg3=2.00kN", "Vyq3=4.00kN"}, {{90, 212.5, 16, 69}, {98, 212.5, 16, 69}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.page().objects.clear();
        m->input.designLoadsEntered = c.design;
        f.engine.frame.reportTableMode = c.table;
        d.AddShearYLabels(3, 8, 100, 200);
        const auto texts = f.texts();
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i]);
            ExpectRect(texts[i].bounds, c.boxes[i]);
            EXPECT_EQ(texts[i].rotation, 90);
            EXPECT_EQ(texts[i].font.color, kBlue);
            EXPECT_EQ(texts[i].font.size, 6);
            EXPECT_TRUE(texts[i].font.bold);
        }
    }
}

// Shear along: never turned, number and value also in table mode. Top = y − (28/2)·0.5 − f·h with
// h = 16: design f = 1 gives y − 23; characteristic "Vxg" f = 1.7 gives y − 34.2, "Vxq" f = 1 y − 23.
TEST_F(DrawingTest, ShearAlongLabels) {
    m->input.loadVxEd[2] = -1.25f;
    m->input.loadVxg[2] = 1;
    m->input.loadVxq[2] = 0.5f;
    f.engine.frame.reportTableMode = 1;
    d.AddShearXLabels(2, 8, 100, 200);
    m->input.designLoadsEntered = 0;
    d.AddShearXLabels(2, 8, 100, 200);
    const auto texts = f.texts();
    ASSERT_EQ(texts.size(), 3u);
    // "Vxd2=-1.25kN": 12 characters, w = 74.
    EXPECT_EQ(texts[0].text, "Vxd2=-1.25kN");
    ExpectRect(texts[0].bounds, {63, 177, 74, 16});
    EXPECT_EQ(texts[1].text, "Vxg2=1.00kN");
    ExpectRect(texts[1].bounds, {65.5, 165.8, 69, 16});
    EXPECT_EQ(texts[2].text, "Vxq2=0.50kN");
    ExpectRect(texts[2].bounds, {65.5, 177, 69, 16});
    for (const auto& t : texts) {
        EXPECT_EQ(t.rotation, 0);
        EXPECT_EQ(t.font.color, kLoadGreen);
    }
}

// Tension labels: h = 11 + 3 = 14. Characteristic loads with fatigue: f = 1.5, "Ng" at x − 10.5 + 2, "Nq"
// at x − 2, and the range label right of x at x + 0.8·14/2 = x + 5.6, top y + (50 − 20)·0.5 = y + 15.
// In table mode with design loads only "Nd", 20·0.5 = 10 lower.
TEST_F(DrawingTest, TensionLabels) {
    m->input.loadNg[1] = 3;
    m->input.loadNq[1] = 4;
    m->input.fatigueLoadRange = 2.5f;
    m->input.designLoadsEntered = 0;
    m->input.fatigueEnabled = 1;
    d.DrawTensionLabelsAndBolt(1, 8, 100, 200);
    auto texts = f.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Ng1=3.00kN");
    ExpectRect(texts[0].bounds, {91.5, 217.5, 14, 63});
    EXPECT_EQ(texts[1].text, "Nq1=4.00kN");
    ExpectRect(texts[1].bounds, {98, 217.5, 14, 63});
    EXPECT_EQ(texts[2].text, "\u0394NEk=2.50kN");
    ExpectRect(texts[2].bounds, {105.6, 215, 14, 69});
    EXPECT_GT(texts[2].bounds.left, 100);
    for (const auto& t : texts) {
        EXPECT_EQ(t.font.color, kRed);
        EXPECT_EQ(t.rotation, 90);
    }

    f.page().objects.clear();
    m->input.designLoadsEntered = 1;
    m->input.fatigueEnabled = 0;
    f.engine.frame.reportTableMode = 1;
    d.DrawTensionLabelsAndBolt(1, 8, 100, 200);
    texts = f.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Nd");
    // f = 1: Left = 100 − 7 + 2; "Nd" is round(10.67) + 10 = 21 high.
    ExpectRect(texts[0].bounds, {95, 227.5, 14, 21});
}

// Bolt M12: nut height B1 = 12.2. Lines: fixture 4, outer nut 18, spacer with dotted bolt 6 when the drawn
// installation distance D > 0, nut under the spacer 18 when B1 + D ≤ stand-off, inner nut 18 when
// 2·B1 + D ≤ stand-off, free bolt 2 when stand-off − 2·B1 − D > 0, bolt in the fixture 2, bolt end 6.
TEST_F(DrawingTest, BoltAssemblyParts) {
    struct Case {
        float standoff, installation;
        size_t lines;
    };
    const Case cases[] = {
        {0, 0, 4 + 18 + 2 + 6},                     // no stand-off
        {10, 5, 4 + 18 + 6 + 2 + 6},                // 10 < 12.2 + 5: no spacer nut, no free bolt
        {25, 10, 4 + 18 + 6 + 18 + 2 + 6},          // 22.2 ≤ 25 < 34.4: spacer nut only
        {40, 10, 4 + 18 + 6 + 18 + 18 + 2 + 2 + 6}, // both nuts and 40 − 34.4 = 5.6 of free bolt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stand-off " << c.standoff << ", installation " << c.installation);
        f.page().objects.clear();
        m->input.standoffDistance = c.standoff;
        m->geometry.drawnInstallationDistance = c.installation;
        m->input.boltLength = 100;
        d.DrawTensionLabelsAndBolt(1, 8, 100, 200);
        EXPECT_EQ(f.lines().size(), c.lines);
    }
}

// d = 6, leg 100, welded length 60 at scale 1, c1,2 = 150 (no excess): straight part 60 + 100 − 18 = 142
// high; bend radii 18 and 12 about (x − 12, y − 142); tail 80 − 18 = 62 (leg length of a 6 mm bar).
// Objects: 3 straight, 18 + 1 outer, 18 + 1 inner, 1 end line. The tail ends at x − 12 − 62 (toward −x)
// or, for the last anchor, at x + 18 + 62.
TEST_F(DrawingTest, WeldedBarWithBend) {
    d.sketchScale = 1;
    d.DrawWeldedBarWithBend(1, 1, 200, 500, 6, 100, 60, 0);
    auto lines = f.lines();
    ASSERT_EQ(lines.size(), 42u);
    ExpectRect(lines[0].bounds, {200, 358, 0, 142});
    ExpectRect(lines[1].bounds, {200, 500, 6, 0});
    // The outer arc starts on the bar's outer side at 0°.
    ExpectRect({lines[3].bounds.left, lines[3].bounds.top, 0, 0}, {206, 358, 0, 0});
    ExpectRect(lines.back().bounds, {126, 346, 0, -6});

    f.page().objects.clear();
    d.DrawWeldedBarWithBend(-1, -1, 200, 500, 6, 100, 60, 0);
    lines = f.lines();
    ASSERT_EQ(lines.size(), 42u);
    // Side −1: the bar hangs down to y + 142; the tail's end line at 200 + 18 + 62.
    ExpectRect(lines[0].bounds, {200, 642, 0, -142});
    ExpectRect(lines.back().bounds, {280, 654, 0, 6});

    // A leg of 200 beyond c1,2 = 150 shortens the straight part by 50 + cover 25: 60 + 200 − 18 − 75 = 167,
    // and a reduction of 6 (second bar) by 6 more.
    f.page().objects.clear();
    d.DrawWeldedBarWithBend(1, 1, 200, 500, 6, 200, 60, 6);
    ExpectRect(f.lines()[0].bounds, {200, 339, 0, 161});
}

// Every part lands on "Page1", also when a later page is current (the outer arc must not go to the
// newest page).
TEST_F(DrawingTest, WeldedBarWithBendDrawsOnTheFirstPage) {
    f.engine.NewReportPage();
    d.DrawWeldedBarWithBend(-1, 1, 200, 500, 8, 120, 70, 8);
    EXPECT_EQ(f.objectLines().size(), 42u);
    EXPECT_TRUE(f.page("Page2").objects.empty());
}

// F is fixed notation (significant digits, then decimals); G the widened float with 15 significant digits
// and no trailing zeros. Both with the interface's separator.
TEST(ReportNumberFormat, FixedAndGeneral) {
    EXPECT_EQ(reportF(12.5, 6, 2, ','), "12,50");
    EXPECT_EQ(reportF(399.6, 6, 0, '.'), "400");
    EXPECT_EQ(reportG(150.0f, ','), "150");
    EXPECT_EQ(reportG(2.5f, ','), "2,5");
    // 0.1f widened is 0.100000001490116...
    EXPECT_EQ(reportG(0.1f, '.'), "0.100000001490116");
    EXPECT_EQ(reportG(-0.0f, '.'), "0");
}
