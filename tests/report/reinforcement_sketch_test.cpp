// The reinforcement drawings: primitives, section and front view, from calculated positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ReinforcementTestPage.h"
#include "model/RulesMember.h"

using namespace printdoc;
using sketchtest::ReinforcementPage;
using sketchtest::ReportFixture;

namespace {

constexpr float kSqrt2 = 1.41421356f;
constexpr float kSin60 = 0.8660254f;

void ExpectRect(const Rect& actual, const Rect& expected, double tolerance = 1e-3) {
    EXPECT_NEAR(actual.left, expected.left, tolerance);
    EXPECT_NEAR(actual.top, expected.top, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// A new project (profile 28/15, L = 150 with anchors at 25 and 125, member 240 thick, cover 25, all
// edges 150 and missing, one load N = 4, V_y = 3) with the changes `setup` makes, calculated.
std::unique_ptr<Document> Calculated(const std::function<void(Document&)>& setup) {
    auto m = NewModel();
    setup(*m);
    // As the input checks before every calculation.
    m->derived.anchorLengthBelowChannelPerProfile[1] = AnchorLengthBelowChannel(*m, 1);
    FakeDesignEnvironment env(*m);
    CalculateOn(*m, env);
    return m;
}

// Hanger stirrups of 8 mm (the diameter chosen, so the drawing's numbers stay round).
void Hangers(Document& m, float count, float form) {
    m.input.tensionReinforcementEnabled = 1;
    m.input.hangerDiameterAutomatic = 0;
    m.input.tensionStirrupDiameters[1] = 8;
    m.input.tensionStirrupCounts[1] = count;
    m.input.tensionStirrupForms[1] = form;
}

// Calculated edge reinforcement of 10 mm bars toward a present edge C1,1.
void ShearBars(Document& m, float count, int32_t closed) {
    m.input.edgeReinforcementKind = 3;
    m.input.edgeBarDiameterAutomatic = 0;
    m.input.shearBarDiameters[1] = 10;
    m.input.shearBarDiameters2[1] = 10;
    m.input.shearStirrupCounts[1] = count;
    m.input.closedEdgeStirrups = closed;
    m.input.edgeC11Present = 1;
}

// The six positions the drawings are held to.
struct Position {
    const char* name;
    std::function<void(Document&)> setup;
    bool openBars;
    int32_t endForm;
};

const std::vector<Position>& Positions() {
    static const std::vector<Position> positions = {
        // 1. Two hooked hangers; edge C1,2 100 away: the hook would leave the member, so the bars stand
        // beside the anchor.
        {"hangers_beside",
         [](Document& m) {
             Hangers(m, 2, 1);
             m.input.edgeC12Present = 1;
             m.input.edgeDistanceC12 = 100;
         },
         false, 0},
        // 2. One hooked hanger bent around the anchor (no edge present).
        {"hangers_around", [](Document& m) { Hangers(m, 1, 1); }, false, 0},
        // 3. Two open U-bars with hooked ends.
        {"open_hooked", [](Document& m) { ShearBars(m, 2, 0); }, true, 1},
        // 4. One closed stirrup.
        {"closed", [](Document& m) { ShearBars(m, 1, 1); }, false, 0},
        // 5. A 1200 mm channel in a 600 mm member with both end edges present, straight hangers.
        {"long_channel",
         [](Document& m) {
             Hangers(m, 1, 0);
             m.input.channelLength = 1200;
             m.input.anchorCountPerProfile[1] = 5;
             m.input.memberThickness = 600;
             m.input.edgeC21Present = m.input.edgeC22Present = 1;
             m.input.edgeDistanceC21 = 100;
             m.input.edgeDistanceC22 = 150;
         },
         false, 0},
        // 6. A narrow member: c1,1 = c1,2 = 60, edge bars with stirrups and a hooked hanger.
        {"narrow_member",
         [](Document& m) {
             Hangers(m, 1, 1);
             m.input.edgeReinforcementKind = 2;
             m.input.edgeC11Present = m.input.edgeC12Present = 1;
             m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = 60;
         },
         false, 0},
    };
    return positions;
}

struct ReinforcementSketchTest : ::testing::Test {
    ReinforcementPage page;
    std::unique_ptr<Document> m;

    void Calculate(const std::function<void(Document&)>& setup) { m = Calculated(setup); }
    void Draw() { page.draw(*m); }
    ReportFixture& f() { return page.f; }

    // A sketch over a copy of the calculated model, for one routine at a time.
    struct Direct {
        std::unique_ptr<ViewInput> copy;
        std::unique_ptr<ReportDrawing> drawing;
        std::unique_ptr<ReinforcementSketch> sketch;
    };
    Direct Sketch() {
        page.pageLayout();
        Direct d;
        d.copy = std::make_unique<ViewInput>(*m);
        ComputeReinforcementGeometry(*d.copy);
        d.drawing = std::make_unique<ReportDrawing>(f().engine, *d.copy, 1, '.');
        d.sketch = std::make_unique<ReinforcementSketch>(*d.drawing, f().panel);
        return d;
    }

    std::vector<ShapeObject> shapes() {
        std::vector<ShapeObject> out;
        for (const auto& o : f().page().objects)
            if (const auto* s = std::get_if<ShapeObject>(&o)) out.push_back(*s);
        return out;
    }
    std::vector<TextObject> labels() {
        std::vector<TextObject> out;
        for (const auto& o : f().engine.contentBand->objects)
            if (const auto* t = std::get_if<TextObject>(&o)) out.push_back(*t);
        return out;
    }
    const TextObject* labelWith(const std::string& text) {
        static TextObject found;
        for (const auto& t : labels())
            if (t.text == text) return &(found = t);
        return nullptr;
    }
    std::vector<ShapeObject> mandrels() {
        std::vector<ShapeObject> out;
        for (const auto& s : shapes())
            if (s.frameStyle == LineStyle::DashDotDot) out.push_back(s);
        return out;
    }
    std::vector<ShapeObject> greyDots() {
        std::vector<ShapeObject> out;
        for (const auto& s : shapes())
            if (s.kind == ShapeKind::Ellipse && s.fill == kMedGray && s.frameColor == kBlack)
                out.push_back(s);
        return out;
    }
    void clear() {
        f().page().objects.clear();
        f().engine.contentBand->objects.clear();
    }
};

// Extent of a line in x or y.
double maxX(const LineObject& l) {
    return std::max(l.bounds.left, l.bounds.left + l.bounds.width);
}
double minX(const LineObject& l) {
    return std::min(l.bounds.left, l.bounds.left + l.bounds.width);
}

} // namespace

// ---- Primitives -------------------------------------------------------------------------------------

// L = 40, R = 4, S = 1: horizontal, flag 0: 0.3 L = 12 above, 0.5 L = 20 below, overshoot 0.2 L = 8,
// dots 0.7 R = 2.8; flag 1 swaps 12 and 20. Vertical: 0.4 L = 16 left, 0.6 L = 24 right, overshoot
// 0.3 L = 12. At S = 0.5 every part is halved. Lines blue, dots grey with a blue frame.
TEST_F(ReinforcementSketchTest, DimensionLines) {
    m = NewModel();
    auto d = Sketch();
    struct Case {
        const char* what;
        float scale;
        std::function<void(ReinforcementSketch&)> draw;
        std::vector<Rect> lines;
        std::vector<Rect> dots;
    };
    const std::vector<Case> cases = {
        {"x, flag 0",
         1,
         [](ReinforcementSketch& s) { s.DrawDimensionX(0, 50, 200, 100); },
         {{100, 188, 0, 32}, {150, 188, 0, 32}, {92, 200, 66, 0}},
         {{97.2, 197.2, 5.6, 5.6}, {147.2, 197.2, 5.6, 5.6}}},
        {"x, flag 1",
         1,
         [](ReinforcementSketch& s) { s.DrawDimensionX(1, 50, 200, 100); },
         {{100, 180, 0, 32}, {150, 180, 0, 32}, {92, 200, 66, 0}},
         {{97.2, 197.2, 5.6, 5.6}, {147.2, 197.2, 5.6, 5.6}}},
        {"x, scale 0.5",
         0.5f,
         [](ReinforcementSketch& s) { s.DrawDimensionX(0, 50, 200, 100); },
         {{100, 194, 0, 16}, {150, 194, 0, 16}, {96, 200, 58, 0}},
         {{98.6, 198.6, 2.8, 2.8}, {148.6, 198.6, 2.8, 2.8}}},
        {"y, flag 0",
         1,
         [](ReinforcementSketch& s) { s.DrawDimensionY(0, 50, 200, 100); },
         {{84, 200, 40, 0}, {84, 250, 40, 0}, {100, 188, 0, 74}},
         {{97.2, 197.2, 5.6, 5.6}, {97.2, 247.2, 5.6, 5.6}}},
        {"y, flag 1",
         1,
         [](ReinforcementSketch& s) { s.DrawDimensionY(1, 50, 200, 100); },
         {{76, 200, 40, 0}, {76, 250, 40, 0}, {100, 188, 0, 74}},
         {{97.2, 197.2, 5.6, 5.6}, {97.2, 247.2, 5.6, 5.6}}},
        // Length 0: both extension lines and both dots on top of each other.
        {"x, length 0",
         1,
         [](ReinforcementSketch& s) { s.DrawDimensionX(0, 0, 200, 100); },
         {{100, 188, 0, 32}, {100, 188, 0, 32}, {92, 200, 16, 0}},
         {{97.2, 197.2, 5.6, 5.6}, {97.2, 197.2, 5.6, 5.6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        f().engine.layout.reinforcementSketchScale = c.scale;
        c.draw(*d.sketch);
        const auto lines = f().lines();
        ASSERT_EQ(lines.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            ExpectRect(lines[i].bounds, c.lines[i]);
            EXPECT_EQ(lines[i].color, kBlue);
        }
        const auto dots = shapes();
        ASSERT_EQ(dots.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            ExpectRect(dots[i].bounds, c.dots[i]);
            EXPECT_EQ(dots[i].kind, ShapeKind::Ellipse);
            EXPECT_EQ(dots[i].fill, kMedGray);
            EXPECT_EQ(dots[i].frameColor, kBlue);
        }
    }
}

// (step, end, start, r, cy, cx): from 270 "to" 90 runs counter-clockwise through 0, the right half
// circle in 180/5 = 36 lines; end = start draws nothing; 92 degrees in steps of 5 stop after 18.
// The first-page spelling draws on "Page1" while a later page is current.
TEST_F(ReinforcementSketchTest, ArcsOfTheDrawings) {
    m = NewModel();
    auto d = Sketch();
    f().engine.NewReportPage();
    struct Case {
        float end, start;
        size_t lines;
    };
    for (const Case& c : {Case{90, 270, 36}, Case{45, 45, 0}, Case{92, 0, 18}}) {
        SCOPED_TRACE(c.start);
        f().page("Page2").objects.clear();
        d.sketch->DrawArc(5, c.end, c.start, 10, 50, 100);
        const auto lines = f().lines("Page2");
        EXPECT_EQ(lines.size(), c.lines);
        if (c.lines == 36) {
            for (const auto& l : lines)
                EXPECT_GE(minX(l) + 1e-3, 100);
        }
    }
    d.sketch->DrawFirstPageArc(5, 360, 180, 10, 50, 100);
    EXPECT_EQ(f().lines("Page1").size(), 36u);
}

// At sketch scale 1, d = 6, leg 100, welded 60, c1,2 = 150, no reduction: the straight part is
// 60 + 100 - 18 = 142 long, up for side 1, down for -1; the bend's centre lies 2d = 12 before the
// bar (direction 1, the tail toward -x) or 3d = 18 after it (direction -1, the last anchor);
// the tail is 80 - 18 = 62 long and ends in a line of d from the inner radius 12 outward. A leg of 200
// beyond c1,2 shortens the part by 50 + cover 25: 167.
TEST_F(ReinforcementSketchTest, WeldedRebarHookForms) {
    m = NewModel();
    auto d = Sketch();
    d.drawing->sketchScale = 1;
    struct Case {
        int32_t side, direction;
        float leg;
        Rect bar, firstArcPoint, end;
    };
    const Case cases[] = {
        {1, 1, 100, {200, 358, 0, 142}, {206, 358, 0, 0}, {126, 346, 0, -6}},
        {-1, 1, 100, {200, 642, 0, -142}, {188, 660, 0, 0}, {126, 654, 0, 6}},
        {1, -1, 100, {200, 358, 0, 142}, {218, 340, 0, 0}, {280, 346, 0, -6}},
        {-1, -1, 100, {200, 642, 0, -142}, {200, 642, 0, 0}, {280, 654, 0, 6}},
        {1, 1, 200, {200, 333, 0, 167}, {206, 333, 0, 0}, {126, 321, 0, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.direction << " " << c.leg);
        f().page().objects.clear();
        d.drawing->DrawWeldedBarWithBend(c.side, c.direction, 200, 500, 6, c.leg, 60, 0);
        const auto lines = f().lines();
        ASSERT_EQ(lines.size(), 42u);
        ExpectRect(lines[0].bounds, c.bar);
        ExpectRect({lines[3].bounds.left, lines[3].bounds.top, 0, 0}, c.firstArcPoint);
        ExpectRect(lines.back().bounds, c.end);
    }
}

// ---- Section: member, profile, anchor ---------------------------------------------------------------

// Section at (300, 120), profile 28/15, c1,2 = c1,1 = 150, h = 240: channel axis yA = 270, back xB =
// 315. Faces at x 300 and 540 (width 2); thickness dimension at y 160 with its label "d" at x 300 +
// 120 - 8 = 412, memo top 160 - 70 = 90 (the content band's origin: the label stands at its line), moved
// down 1.5 so that its glyphs keep a unit clear of the line (beyond half the line's width);
// missing edges dotted and thin, a present one solid and width 2. The anchor (T6 6, T7 12, T8 3.5,
// T9 4) is 12 lines from the back 315 to 315 + 32 (h_ef 45 + head 2 - channel 15), not 315 + h_ef.
TEST_F(ReinforcementSketchTest, SectionMemberAndAnchor) {
    Calculate([](Document& m) { m.input.edgeC12Present = 1; });
    auto d = Sketch();
    d.sketch->DrawReinforcementSection(120, 300);
    const auto lines = f().lines();
    ExpectRect(lines[0].bounds, {300, 120, 0, 300});
    EXPECT_EQ(lines[0].lineWidth, 2);
    ExpectRect(lines[1].bounds, {540, 120, 0, 300});
    ExpectRect(lines[4].bounds, {292, 160, 256, 0}); // dimension line
    ExpectRect(lines[5].bounds, {300, 420, 240, 0}); // c1,1, missing
    EXPECT_EQ(lines[5].style, LineStyle::Dot);
    EXPECT_EQ(lines[5].lineWidth, 1);
    ExpectRect(lines[6].bounds, {300, 120, 240, 0}); // c1,2, present
    EXPECT_EQ(lines[6].style, LineStyle::Solid);
    EXPECT_EQ(lines[6].lineWidth, 2);
    const TextObject* thickness = labelWith("d");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->bounds.left, 412);
    EXPECT_EQ(thickness->bounds.top, 91.5);
    EXPECT_EQ(thickness->font.size, 10);

    // The anchor: the last twelve lines.
    ASSERT_EQ(m->derived.anchorLengthBelowChannelPerProfile[1], 32);
    const std::vector<Rect> anchor = {
        {315, 263, 2, 4},     {317, 267, 0, 6},     {317, 273, -2, 4},      {317, 267, 26.5f, 0},
        {317, 273, 26.5f, 0}, {343.5, 267, 0, 6},   {343.5, 273, 1.75, 3},  {345.25, 276, 1.75, 0},
        {347, 264, 0, 12},    {347, 264, -1.75, 0}, {343.5, 267, 1.75, -3}, {345.25, 264, 0, 12},
    };
    ASSERT_GE(lines.size(), anchor.size());
    for (size_t i = 0; i < anchor.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectRect(lines[lines.size() - anchor.size() + i].bounds, anchor[i]);
    }
}

// The three lip families at (300, yA 270):
// - 28/15 (b 28, t 2.5, w 12, r 1.25): straight lip from the slot yA + 6 to the corner centre
//   270 + 14 - 2.5 - 1.25 = 280.25; quarter corners: 18 lines per arc, 8 arcs; 3 + 3 lip lines, 2 + 2
//   wall lines, 2 back lines: 156.
// - 40/25 (b 40, t 2.8, k 5.3, r 1.5): inclined lip from the point at 150 degrees on the outer circle
//   (radius 4.3 about (304.3, 285.7)): (300.576, 283.55), along (5.3 cos 60, -5.3 sin 60) = (2.65,
//   -4.590); lower front arcs 150..270 (24 lines), upper 90..225 (27): 2 (24 + 18 + 27 + 18) + 12 = 186.
// - 40/22 (b 40, t 2.2, w 18, r 1): straight lip from 279 to 270 + 20 - 2.2 - 1 = 286.8, with the
//   longer corner arcs: 186.
TEST_F(ReinforcementSketchTest, ProfileLipFamilies) {
    struct Case {
        int32_t profile;
        size_t lines;
        Rect firstLip;
        float upperFrontEnd; // angle at which the upper front inner arc ends
    };
    const Case cases[] = {
        {1, 156, {300, 276, 0, 4.25}, 180},
        {3, 186, {300.5762, 283.55, 2.65, -4.5899}, 225},
        {7, 186, {300, 279, 0, 7.8}, 225},
    };
    m = NewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        clear();
        m->input.profileIndex = c.profile;
        auto d = Sketch();
        d.sketch->DrawChannelProfileSection(270, 300);
        const auto lines = f().lines();
        ASSERT_EQ(lines.size(), c.lines);
        ExpectRect(lines[0].bounds, c.firstLip);
        // The upper front inner arc (radius r about (X0 + t + r, yA - b/2 + t + r)) ends at its angle.
        const auto& row = m->catalog.profileTable[static_cast<size_t>(c.profile)];
        const float b = row[1], t = row[10], r = row[16];
        const double a = c.upperFrontEnd * kPi / 180;
        const double endX = 300 + t + r + r * std::cos(a), endY = 270 - (b / 2 - t - r) - r * std::sin(a);
        bool found = false;
        for (const auto& l : lines)
            if (std::fabs(l.bounds.left + l.bounds.width - endX) < 1e-3 &&
                std::fabs(l.bounds.top + l.bounds.height - endY) < 1e-3)
                found = true;
        EXPECT_TRUE(found);
    }
}

// ---- Section: hanger stirrups -----------------------------------------------------------------------

// Bars beside the anchor (position 1: d_s 8, two hooked bars): o = cover 25 - channel 15 = 10, gap 5,
// e = 6/2 + 5 + 4 = 12 (below 0.75 h_ef = 33.75); the upper bar's axis at yA - e = 258, its rounded end
// about xS = 315 + 4 + 10 = 329, the bar Lt - 8 long ending in a grey dot; dimensions e1 (flag 1)
// at x = 329 + 45 - 5 = 369 and b = 24 at 399, labels at 371 and 401, memo top 258 - 5 - 70 = 183;
// the second bar at 282.
TEST_F(ReinforcementSketchTest, HangersBesideTheAnchor) {
    Calculate(Positions()[0].setup);
    ASSERT_EQ(m->input.tensionStirrupDiameters[1], 8);
    auto d = Sketch();
    ASSERT_EQ(d.copy->geometry.reinforcementBeyondEdge, 1);
    d.sketch->DrawTensionReinforcementSection(270, 315);
    const float Lt = m->input.tensionLegLengths[1];
    const auto lines = f().lines();
    // 36 arc lines, two sides; the dimension's three; the second dimension's three; 36 + 2.
    ASSERT_EQ(lines.size(), 36u + 2 + 3 + 3 + 36 + 2);
    ExpectRect(lines[36].bounds, {329, 262, Lt - 8, 0});
    ExpectRect(lines[37].bounds, {329, 254, Lt - 8, 0});
    ExpectRect(lines[40].bounds, {369, 246, 0, 36}); // e1: 12 long, overshoot 12
    ExpectRect(lines[43].bounds, {399, 246, 0, 48}); // b = 2e
    ExpectRect(lines[80].bounds, {329, 286, Lt - 8, 0});
    const auto dots = greyDots();
    ASSERT_EQ(dots.size(), 2u);
    ExpectRect(dots[0].bounds, {329 + Lt - 8 - 4, 254, 8, 8});
    const TextObject* e1 = labelWith("e<sub>1</sub>");
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e1->bounds.left, 371);
    EXPECT_EQ(e1->bounds.top, 183);
    ASSERT_NE(labelWith("b"), nullptr);
    EXPECT_EQ(labelWith("b")->bounds.left, 401);

    // One bar: no b dimension, no second bar. A short anchorage depth limits e to 0.75 h_ef: 9.
    clear();
    d.copy->input.tensionStirrupCounts[1] = 1;
    m->design.calc.hefPerProfile[1] = 12; // the sketch reads the design where the model holds it
    d.sketch->DrawTensionReinforcementSection(270, 315);
    EXPECT_EQ(f().lines().size(), 36u + 2 + 3);
    EXPECT_EQ(labelWith("b"), nullptr);
    ExpectRect(f().lines()[36].bounds, {329, 265, Lt - 8, 0}); // yA - 9 + 4
}

// Bent around the anchor (position 2: one hooked 8 mm stirrup): bend centre xC = 315 + 24 + 10 = 349,
// radii 24 and 16, legs Lt - 48, a mandrel at the bend (333, 254, 32 x 32) and one in the lower hook
// only; bar dots in the bend at (349 - 6, 270 -+ 12 sin 60). The hooks at xE = 349 + Lt - 48 end
// 110 - 24 = 86 beyond their centres 270 -+ 40. No dimensions.
// With the legs too long for the member the loop closes at xF = 349 + 240 - (15 + 10 + 24) - 25 - 24 =
// 491: its outer arc reaches 515 = the far face 540 less the cover, and there are no hooks.
TEST_F(ReinforcementSketchTest, HangerBentAroundTheAnchor) {
    Calculate(Positions()[1].setup);
    auto d = Sketch();
    ASSERT_EQ(d.copy->geometry.reinforcementBeyondEdge, 0);
    d.sketch->DrawTensionReinforcementSection(270, 315);
    const float Lt = m->input.tensionLegLengths[1];
    const float xE = 349 + Lt - 48;
    const auto lines = f().lines();
    ExpectRect(lines[36].bounds, {349, 294, Lt - 48, 0});
    const auto ms = mandrels();
    ASSERT_EQ(ms.size(), 2u);
    ExpectRect(ms[0].bounds, {333, 254, 32, 32});
    ExpectRect(ms[1].bounds, {xE - 16, 294, 32, 32});
    EXPECT_EQ(ms[0].frameColor, kBlue);
    EXPECT_FALSE(ms[0].fill.has_value());
    const auto dots = greyDots();
    ASSERT_EQ(dots.size(), 2u);
    ExpectRect(dots[0].bounds, {343 - 4, 270 + 12 * kSin60 - 4, 8, 8});
    // The upper hook's outer line (x = xE + 24) runs from 230 - 86 to 230.
    bool upperHook = false;
    for (const auto& l : lines)
        if (std::fabs(l.bounds.left - (xE + 24)) < 1e-3 && std::fabs(l.bounds.top - 144) < 1e-3 &&
            std::fabs(l.bounds.height - 86) < 1e-3)
            upperHook = true;
    EXPECT_TRUE(upperHook);
    EXPECT_TRUE(labels().empty());

    clear();
    m->derived.tensionLegTooLong = 1;
    d.sketch->DrawTensionReinforcementSection(270, 315);
    double right = 0;
    for (const auto& l : f().lines())
        right = std::max(right, maxX(l));
    EXPECT_NEAR(right, 515, 1e-3);
    EXPECT_EQ(mandrels().size(), 1u);
    EXPECT_EQ(greyDots().size(), 4u);
}

// ---- Section: edge reinforcement --------------------------------------------------------------------

// Which labels each form draws: open U-bars e_s, z, l1 and l0; closed stirrups of kind 3 l1 only; the
// other kinds none. Mandrels: the U-bar's lower bend and, hooked, its hook; the closed stirrup's
// upper-left corner. In draw mode 0 only the bar dots remain.
TEST_F(ReinforcementSketchTest, EdgeReinforcementForms) {
    struct Case {
        const char* what;
        std::function<void(Document&)> setup;
        bool openBars;
        int32_t endForm;
        std::vector<std::string> labels;
        size_t mandrels, dots;
    };
    // Edge reinforcement of another kind beside a present edge C1,1.
    auto otherKind = [](int32_t kind) {
        return [kind](Document& m) {
            m.input.edgeReinforcementKind = kind;
            m.input.edgeC11Present = 1;
        };
    };
    const std::vector<Case> cases = {
        {"open, hooked",
         [](Document& m) { ShearBars(m, 2, 0); },
         true,
         1,
         {"e<sub>s</sub>", "z", "l<sub>1</sub>", "l<sub>0</sub>"},
         2,
         3},
        {"open, straight",
         [](Document& m) { ShearBars(m, 2, 0); },
         true,
         0,
         {"e<sub>s</sub>", "z", "l<sub>1</sub>", "l<sub>0</sub>"},
         1,
         2},
        {"closed", [](Document& m) { ShearBars(m, 1, 1); }, false, 0, {"l<sub>1</sub>"}, 1, 4},
        {"kind 2", otherKind(2), false, 0, {}, 1, 4},
        {"kind 1", otherKind(1), false, 0, {}, 1, 4},
        {"kind 4", otherKind(4), false, 0, {}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        Calculate(c.setup);
        f().panel.steckerBu = c.openBars;
        f().panel.bugelform2Index = c.endForm;
        auto d = Sketch();
        d.sketch->DrawEdgeReinforcementSection(270, 315);
        std::vector<std::string> texts;
        for (const auto& t : labels())
            texts.push_back(t.text);
        EXPECT_EQ(texts, c.labels);
        EXPECT_EQ(mandrels().size(), c.mandrels);
        EXPECT_EQ(greyDots().size(), c.dots);

        clear();
        d.copy->geometry.edgeReinforcementDrawMode = 0;
        d.sketch->DrawEdgeReinforcementSection(270, 315);
        EXPECT_TRUE(f().lines().empty());
        EXPECT_TRUE(labels().empty());
        EXPECT_EQ(greyDots().size(), c.dots);
    }
}

// Kind 2 in draw mode 0 (stirrup 8, bar 12, o = 10): g = 24, the near bend x 315 + 10 + 24 = 349, the
// lower bend y yA + l1 - g; a = (16 - 6)/sqrt 2 = 7.0711. The dots lie inside the bends of the stirrup
// that mode 1 draws, also when only the dots are drawn.
TEST_F(ReinforcementSketchTest, EdgeBarDotsWithoutTheStirrup) {
    Calculate([](Document& m) {
        m.input.edgeReinforcementKind = 2;
        m.input.edgeC11Present = 1;
    });
    auto d = Sketch();
    ASSERT_EQ(d.copy->input.edgeStirrupDiameters[1], 8);
    ASSERT_EQ(d.copy->input.edgeBarDiameters[1], 12);
    d.copy->geometry.edgeReinforcementDrawMode = 0;
    d.sketch->DrawEdgeReinforcementSection(270, 315);
    const float a = 10 / kSqrt2;
    const float yL = 270 + m->design.results.overlapStartPerProfile[1] - 24;
    const auto dots = greyDots();
    ASSERT_EQ(dots.size(), 4u);
    ExpectRect(dots[0].bounds, {349 - a - 6, yL + a - 6, 12, 12});
    // The upper near corner: yA - (c1,2 150 - 25 - 24 + a).
    ExpectRect(dots[2].bounds, {349 - a - 6, 270 - (101 + a) - 6, 12, 12});
}

// Open hooked U-bars (position 3; d 10, o = 10, g = 30): the lever line stands at the load, x = xB -
// (15 + 0 + 10/2) = 295, from yM - 75 to yM + 75 with yM = yA - l_used/2; e_s = 20 + 10 + 5 = 35 and z
// follow it; l1 is dimensioned from the axis down at x = xB - 70, l0 = Lq - l1 above it.
TEST_F(ReinforcementSketchTest, OpenUBarDimensions) {
    Calculate(Positions()[2].setup);
    f().panel.steckerBu = true;
    f().panel.bugelform2Index = 1;
    auto d = Sketch();
    d.sketch->DrawEdgeReinforcementSection(270, 315);
    const float yM = 270 - 0.5f * m->derived.shearLegLengthsUsed[1];
    const float lo = m->design.results.overlapStartPerProfile[1], Lq = m->input.shearLegLengths[1];
    bool lever = false;
    for (const auto& l : f().lines())
        if (l.style == LineStyle::DashDot && std::fabs(l.bounds.left - 295) < 1e-3 &&
            std::fabs(l.bounds.top - (yM - 75)) < 1e-3 && l.bounds.height == 150)
            lever = true;
    EXPECT_TRUE(lever);
    const TextObject* es = labelWith("e<sub>s</sub>");
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->bounds.left, std::trunc(295 + 17.5f - 8));
    const TextObject* l1 = labelWith("l<sub>1</sub>");
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->rotation, 90);
    EXPECT_EQ(l1->bounds.left, 225);
    EXPECT_EQ(l1->bounds.top, std::trunc(270 + lo / 2 + 10 - 70));
    const TextObject* l0 = labelWith("l<sub>0</sub>");
    ASSERT_NE(l0, nullptr);
    EXPECT_EQ(l0->bounds.top, std::trunc(270 - (Lq - lo) / 2 + 15 - 70));
}

// ---- Front view -------------------------------------------------------------------------------------

// A 1200 mm channel (position 5: c2,1 100, c2,2 150) is drawn 500 long from X0 13 + 100: the member
// ends at 13 + 100 + 500 = 613, its right end dotted (c2,2 is left off), anchors only up to 500 - 25/2;
// the thickness 600 no longer fits below the section (890 - (120 + 300 + 60) = 410): the far face is
// thin and dashed. The hanger's longitudinal bar runs from the cover at C2,1 to the drawn end: 13 + 25
// to 613 (not on by c2,2 beyond it).
TEST_F(ReinforcementSketchTest, LongChannelFrontView) {
    Calculate(Positions()[4].setup);
    Draw();
    ASSERT_EQ(page.frontShortened, 1);
    const float top = 480, F = top + 410;
    const float len = 600;
    std::vector<LineObject> front;
    const auto& objects = f().page().objects;
    for (size_t i = page.sectionObjects; i < objects.size(); ++i)
        if (const auto* l = std::get_if<LineObject>(&objects[i])) front.push_back(*l);
    ASSERT_FALSE(front.empty());
    ExpectRect(front[0].bounds, {13, top, len, 0}, 1e-2);
    EXPECT_EQ(front[0].style, LineStyle::Dash);
    EXPECT_EQ(front[0].lineWidth, 1);
    ExpectRect(front[1].bounds, {13, F, len, 0}, 1e-2);
    EXPECT_EQ(front[2].lineWidth, 2); // C2,1 present
    ExpectRect(front[3].bounds, {13 + len, top - 1, 0, 412}, 1e-2);
    EXPECT_EQ(front[3].style, LineStyle::Dot);
    // Five anchors 287.5 apart ((1200 - 2 * 25) / 4): those at 25 and 312.5 lie within 500 - 25/2, the
    // ones at 600, 887.5 and 1175 are left off. Each drawn anchor's head ends in a line (x - 6, yB - 32)
    // 12 wide.
    ASSERT_EQ(m->input.anchorCountPerProfile[1], 5);
    ASSERT_EQ(m->derived.anchorSpacingPerProfile[1], 287.5f);
    const int32_t expected = 2;
    int32_t heads = 0;
    for (const auto& l : front)
        if (std::fabs(l.bounds.top - (F - 15 - 32)) < 1e-3 && std::fabs(l.bounds.width - 12) < 1e-3) ++heads;
    EXPECT_EQ(heads, expected);
    // The longitudinal bar's lower line ends at the drawn member end.
    double barEnd = 0;
    for (const auto& l : front)
        if (l.bounds.height == 0 && std::fabs(l.bounds.left - 38) < 1e-3 && l.bounds.width > 100)
            barEnd = std::max(barEnd, l.bounds.left + l.bounds.width);
    EXPECT_NEAR(barEnd, 13 + len, 1e-2);
}

// A view wider than the page right of X0 is drawn at the scale that fits: c2,1 = 250 and a 900 mm
// channel give 250 + 500 = 750 mm against 190 mm printable (718.11) - the reserve 94.49 - 13 = 610.62,
// so every object stays left of 623.62.
TEST_F(ReinforcementSketchTest, WideFrontViewFitsThePage) {
    Calculate([](Document& m) {
        Hangers(m, 1, 0);
        m.input.channelLength = 900;
        m.input.edgeC21Present = 1;
        m.input.edgeDistanceC21 = 250;
        m.input.edgeDistanceC22 = 0;
    });
    auto d = Sketch();
    d.sketch->DrawReinforcementFrontView(0, 480, 13);
    const double limit = f().page().printableWidth() - f().engine.layout.rightReserve;
    double right = 0;
    for (const auto& l : f().lines())
        right = std::max(right, maxX(l));
    for (const auto& s : shapes())
        right = std::max(right, s.bounds.left + s.bounds.width);
    EXPECT_LE(right, limit + 1e-3);
    EXPECT_NEAR(f().lines()[0].bounds.width, limit - 13, 1e-2);
}

// Hanger bars beside the anchor (no edge present, so the front view's form with bars beside the
// anchor: reinforcementBeyondEdge 0), one 8 mm bar: q = 3 + 5 + 4 = 12; with one 10 mm shear bar of
// kind 3 the shear bar stands at x + 12, opposite the hanger at x - 12.
TEST_F(ReinforcementSketchTest, OneHangerAndOneShearBarOnOppositeSides) {
    Calculate([](Document& m) {
        Hangers(m, 1, 0);
        ShearBars(m, 1, 0);
    });
    f().panel.steckerBu = true;
    auto d = Sketch();
    ASSERT_EQ(d.copy->geometry.reinforcementBeyondEdge, 0);
    d.sketch->DrawTensionReinforcementFront(400, 200);
    d.sketch->DrawEdgeReinforcementFront(400, 200);
    // The hanger (yE = 400 - 4 - 10 = 386, m = Lt - 4) has its sides at 200 - 12 -+ 4; the shear bar
    // (yE = 400 - 5 - 10 = 385, m = 240 - 15 - 15 - 5 - 25 = 180) at 200 + 12 -+ 5.
    const float Lt = m->input.tensionLegLengths[1];
    auto hasSide = [&](float x, float top, float height) {
        for (const auto& l : f().lines())
            if (std::fabs(l.bounds.left - x) < 1e-3 && std::fabs(l.bounds.top - top) < 1e-3 &&
                std::fabs(l.bounds.height - height) < 1e-3 && l.bounds.width == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(hasSide(192, 386 - (Lt - 4), Lt - 4));
    EXPECT_TRUE(hasSide(184, 386 - (Lt - 4), Lt - 4));
    EXPECT_TRUE(hasSide(217, 205, 180));
    EXPECT_TRUE(hasSide(207, 204, 181));
    EXPECT_FALSE(hasSide(183, 205, 180));
}

// The dimensions of the hanger bars count the shear bars of kind 3 only, and with the diameter of
// those bars from the start of the view. Front view at (13, 300) of the new project: anchor 1 at x =
// 13 + 150 + 25 = 188, channel back yB = 300 + 240 - 15 = 525, bar ends yE = 525 - 4 - 10 = 511, e1 at
// yE - (45 - 5) = 471, b at yE - (0.33 Lt + 40). Two hangers (q = 12) and two shear bars of 10 mm: off
// = 10/2 + 5 = 10, e1 from 188 - 22 over 22, b over 2q + 10 + 10 = 44. Without kind 3 a stale count and
// diameter change nothing: e1 12 from 176, b 24. Dimension lines overshoot by 8 at each end.
TEST_F(ReinforcementSketchTest, HangerDimensionsCountShearBarsOfKind3Only) {
    struct Case {
        const char* what;
        int32_t kind;
        float left, e1, b;
    };
    for (const Case& c : {Case{"kind 3", 3, 166, 22, 44}, Case{"no edge reinforcement", 0, 176, 12, 24}}) {
        SCOPED_TRACE(c.what);
        clear();
        Calculate([&](Document& m) {
            Hangers(m, 2, 0);
            if (c.kind == 3) ShearBars(m, 2, 0);
        });
        auto d = Sketch();
        ASSERT_EQ(d.copy->geometry.reinforcementBeyondEdge, 0);
        d.copy->input.shearStirrupCounts[1] = 2;
        d.copy->input.shearBarDiameters[1] = 10;
        f().engine.layout.sketchStirrupDiameter = c.kind == 3 ? 0 : 99; // unset, or stale
        d.sketch->DrawReinforcementFrontView(0, 300, 13);
        const float hb = 0.33f * m->input.tensionLegLengths[1] + 40;
        auto has = [&](const Rect& r) {
            for (const auto& l : f().lines())
                if (l.color == kBlue && std::fabs(l.bounds.left - r.left) < 1e-3 &&
                    std::fabs(l.bounds.top - r.top) < 1e-3 && std::fabs(l.bounds.width - r.width) < 1e-3 &&
                    l.bounds.height == 0)
                    return true;
            return false;
        };
        EXPECT_TRUE(has({c.left - 8, 471, c.e1 + 16, 0}));
        EXPECT_TRUE(has({c.left - 8, 511 - hb, c.b + 16, 0}));
    }
}

// Longitudinal hanger bars: only without edge reinforcement, and the second (near the far face) only
// with legs too long for the member. Each bar is four lines of length Lb or d_s.
TEST_F(ReinforcementSketchTest, LongitudinalHangerBars) {
    struct Case {
        int32_t kind, tooLong;
        size_t bars;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 2}, Case{1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.tooLong);
        clear();
        Calculate([&](Document& m) {
            Hangers(m, 1, 0);
            m.input.edgeReinforcementKind = c.kind;
        });
        auto d = Sketch();
        m->derived.tensionLegTooLong = c.tooLong;
        d.sketch->DrawReinforcementFrontView(0, 300, 13);
        // Bars run the whole member: c2,1 150 + 150 + c2,2 150, no cover at missing ends: 450 long.
        size_t long_ = 0;
        for (const auto& l : f().lines())
            if (l.color == kBlack && std::fabs(l.bounds.width - 450) < 1e-3 && l.bounds.left == 13 &&
                l.lineWidth == 1)
                ++long_;
        EXPECT_EQ(long_, 2 * c.bars);
    }
}

// ---- Whole drawings ---------------------------------------------------------------------------------

// The six positions drawn on the stand-in page: every object within the printable area (memos by
// their anchor point), and the whole drawing as a golden dump.
TEST_F(ReinforcementSketchTest, GoldenDrawings) {
    for (const Position& pos : Positions()) {
        SCOPED_TRACE(pos.name);
        ReinforcementPage fresh;
        fresh.f.panel.steckerBu = pos.openBars;
        fresh.f.panel.bugelform2Index = pos.endForm;
        auto model = Calculated(pos.setup);
        fresh.draw(*model);
        Page& pg = fresh.f.page();
        const double W = pg.printableWidth(), H = pg.printableHeight();
        std::string dump;
        for (const auto& o : pg.objects) {
            dump += dumpObject(o) + "\n";
            Rect r{};
            if (const auto* l = std::get_if<LineObject>(&o)) r = l->bounds;
            if (const auto* s = std::get_if<ShapeObject>(&o)) r = s->bounds;
            const double x1 = std::min(r.left, r.left + r.width), x2 = std::max(r.left, r.left + r.width);
            const double y1 = std::min(r.top, r.top + r.height), y2 = std::max(r.top, r.top + r.height);
            EXPECT_TRUE(x1 >= 0 && x2 <= W && y1 >= 0 && y2 <= H) << dumpObject(o);
        }
        for (const auto& o : fresh.f.engine.contentBand->objects) {
            dump += "band " + dumpObject(o) + "\n";
            if (const auto* t = std::get_if<TextObject>(&o)) {
                EXPECT_TRUE(t->bounds.left >= 0 && t->bounds.left <= W &&
                            t->bounds.top + kContentBandTop >= 0 && t->bounds.top + kContentBandTop <= H)
                    << dumpObject(o);
            }
        }
        sketchtest::ExpectGolden(dump, std::string("reinforcement_") + pos.name + ".txt");
    }
}
