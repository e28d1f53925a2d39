// The top view of the bracket page, at scale 1 from x0 = 100, y0 = 90 (see BracketPageSupport.h).
//
// Common derivation for the reset bracket on the default position (c12 = c11 = c21 = c22 = 150,
// L = 150, a_r1 = 35, a_r2 = 140, b = 200, bolts at 50 and 150 from the plate's left edge):
//   origin     Y0 = 90 + 8 + 10 + (90 - 150 + 35) = 83, channel axis y_ax = 83 + 150 = 233
//   plate      variants 1, 2: bolts centred, x_1 = (150 - 100) / 2 = 25, u = 150 + 25 - 50 = 125,
//              x_pl = 225, x_c = 325; variant 3: x_1 = bracketX + 50 = 50, u = 150, x_pl = 250,
//              x_c = 350; y_pl = 83 + 115 = 198
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "BracketPageSupport.h"

using namespace printdoc;
using brackettest::BracketPageFixture;

namespace {

constexpr Color kTeal = 0x808000;
constexpr Color kLime = 0x00FF00;

struct BracketTopView : BracketPageFixture {
    // The red dotted lines: the compression-zone outline (the section's tension arrow is solid).
    std::vector<LineObject> outline() {
        std::vector<LineObject> out;
        for (const auto& l : lines(kRed))
            if (l.style == LineStyle::Dot) out.push_back(l);
        return out;
    }
    void Position(int32_t variant) {
        m = brackettest::BracketPosition(variant);
        brackettest::Calculate(*m);
    }
};

void ExpectRect(const Rect& r, double left, double top, double width, double height) {
    EXPECT_NEAR(r.left, left, 1e-3);
    EXPECT_NEAR(r.top, top, 1e-3);
    EXPECT_NEAR(r.width, width, 1e-3);
    EXPECT_NEAR(r.height, height, 1e-3);
}

} // namespace

// The plate's top edge stays at 108 + 90 s whatever c12; the title ends at X0; the load point from
// the offsets of each variant: x_L = x_c + (offsetX - b/2), y_L = y_ax + (a_r2 - offsetY).
TEST_F(BracketTopView, PlateTitleAndLoadPointPerVariant) {
    struct Case {
        int32_t variant;
        float s, c12;
        double plateLeft, plateTop, plateHeight, loadX, loadY;
    };
    const Case cases[] = {
        // offsets x = a_x = 100, y = 0: x_L = 325, y_L = 233 + 140 = 373
        {1, 1, 150, 225, 198, 175, 325, 373},
        // offsets x = b/2 = 100, y = a_r1 + a_r2 - a_y = 65: y_L = 233 + 75 = 308
        {2, 1, 150, 225, 198, 175, 325, 308},
        // offsets x = a_x = 100, y = a_y = 110: x_L = 350, y_L = 233 + 30 = 263
        {3, 1, 150, 250, 198, 175, 350, 263},
        // c12 = 100 present: Y0 = 108 + 25 = 133, y_ax = 233: the plate stays at 198
        {1, 1, 100, 225, 198, 175, 325, 373},
        // s = 0.5: Y0 = 108 - 12.5 = 95.5, y_pl = 95.5 + 57.5 = 153 = 108 + 45; x_pl = 100 + 62.5;
        // y_ax = 170.5, y_L = 170.5 + 70 = 240.5, x_L = x_c = 100 + (125 + 100) 0.5
        {1, 0.5f, 150, 162.5, 153, 87.5, 212.5, 240.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " s " << c.s << " c12 " << c.c12);
        Position(c.variant);
        m->input.edgeDistanceC12 = c.c12;
        m->input.edgeC12Present = c.c12 != 150 ? 1 : 0;
        f.page("Page2").objects.clear();
        Write(c.s);
        const auto plates = shapes(kTeal);
        ASSERT_EQ(plates.size(), 1u);
        ExpectRect(plates[0].bounds, c.plateLeft, c.plateTop, 200 * c.s, c.plateHeight);
        const auto points = shapes(kLime);
        ASSERT_GE(points.size(), 1u);
        ExpectRect(points[0].bounds, c.loadX - 5 * c.s, c.loadY - 5 * c.s, 10 * c.s, 10 * c.s);
        // " Draufsicht ": 12 characters at size 11 measure 88 x 15; box (w + 10) x (h + 5).
        const TextObject* title = text(" Draufsicht ");
        ASSERT_NE(title, nullptr);
        ExpectRect(title->bounds, 2, 90, 98, 20);
        EXPECT_EQ(title->font.size, 11);
        EXPECT_TRUE(title->font.bold);
        // Anchors: radius trunc(d_a / 4) = trunc(12 / 4) = 3 report units at any scale, on the axis
        // y_ax = y_pl + a_r1 s; the first 25 mm from the channel's start X0 + 150 s.
        const double yAx = c.plateTop + 35 * c.s;
        std::vector<Rect> anchors;
        for (const auto& g : shapes(kMedGray))
            if (g.bounds.width == 6 && std::fabs(g.bounds.top - (yAx - 3)) < 1e-3)
                anchors.push_back(g.bounds);
        ASSERT_EQ(anchors.size(), 2u);
        EXPECT_NEAR(anchors[0].left, 100 + 175 * c.s - 3, 1e-3);
        EXPECT_NEAR(anchors[1].left - anchors[0].left, 100 * c.s, 1e-3);
    }
}

// bx_1 <= 0 draws no dimension from the plate edge, the spacing between the bolts still is drawn.
// Both values stand on y_dim = y_ax - (a_r1 + 40) = 158, their boxes 11 + 2 high: top 145.
TEST_F(BracketTopView, FirstBoltDimensionOnlyForPositiveDistance) {
    const std::pair<float, std::vector<std::string>> cases[] = {
        {50, {"50", "100"}}, {0, {"100"}}, {-10, {"100"}}};
    for (const auto& [bx1, expected] : cases) {
        SCOPED_TRACE(bx1);
        Position(1);
        m->input.bracketBoltX[1] = bx1;
        m->input.bracketBoltX[2] = bx1 + 100;
        f.page("Page2").objects.clear();
        Write();
        std::vector<std::string> found;
        for (const auto& t : textsAt(145))
            found.push_back(t.text);
        EXPECT_EQ(found, expected);
    }
}

// The compression-zone outline: only points whose value is not 0, joined in order and closed back to
// the first; nothing when the concrete stress is 0. Origin (x_pl, y_b), y_b = Y0 + (c12 + a_r2 -
// overhang) = 83 + 290 = 373, v upwards; bearing width D = 100.
TEST_F(BracketTopView, CompressionZoneOutline) {
    Position(1);
    const size_t k = static_cast<size_t>(m->input.boltSizePerProfile[1]);
    m->design.results.bracketOverhangC11 = 0;
    m->design.results.bracketBearingWidth = 100;
    m->design.results.bracketCornerValues[k] = {0, 0, 30, 0, 50, 0, 20, 0, 0};
    m->design.results.bracketConcreteStress[k] = 5;
    Write();
    // P2 (0, 30) -> (225, 343); P4 (50, 100) -> (275, 273); P6 (200, 20) -> (425, 353).
    const auto red = outline();
    ASSERT_EQ(red.size(), 3u);
    for (const auto& l : red)
        EXPECT_EQ(l.style, LineStyle::Dot);
    ExpectRect(red[0].bounds, 225, 343, 50, -70);
    ExpectRect(red[1].bounds, 275, 273, 150, 80);
    ExpectRect(red[2].bounds, 425, 353, -200, -10);

    f.page("Page2").objects.clear();
    m->design.results.bracketConcreteStress[k] = 0;
    Write();
    EXPECT_TRUE(outline().empty());

    f.page("Page2").objects.clear();
    m->design.results.bracketConcreteStress[k] = 5;
    m->design.results.bracketCornerValues[k] = {};
    Write();
    EXPECT_TRUE(outline().empty());
}

// Variant 3 with the plate beyond a channel-end edge: the outline is cut there. All four corners
// take part (V1, V3, V5, V7 = 1).
TEST_F(BracketTopView, CompressionZoneClippedAtChannelEnds) {
    struct Case {
        float bracketX;
        double left, right; // page x of the cut outline
    };
    const Case cases[] = {
        // x = -200 beyond c21 = 150: c_L = 50; u = 150 - 200 = -50, x_pl = 50: from 100 to 250
        {-200, 100, 250},
        // x = 150: c_R = 200 - (150 + 150 - 150) = 50; u = 300, x_pl = 400: from 400 to 550
        {150, 400, 550},
        // x = 0: no cut, u = 150, x_pl = 250: from 250 to 450
        {0, 250, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bracketX);
        Position(3);
        const size_t k = static_cast<size_t>(m->input.boltSizePerProfile[1]);
        m->input.bracketX = c.bracketX;
        m->input.loadX[1] =
            c.bracketX + m->input.bracketBoltX[1]; // the bolts as the input refresh places them
        m->input.loadX[2] = c.bracketX + m->input.bracketBoltX[2];
        m->design.results.bracketOverhangC11 = 0;
        m->design.results.bracketBearingWidth = 100;
        m->design.results.bracketCornerValues[k] = {0, 1, 0, 1, 0, 1, 0, 1, 0};
        m->design.results.bracketConcreteStress[k] = 5;
        f.page("Page2").objects.clear();
        Write();
        // y_b = 373, top 273.
        EXPECT_TRUE(hasLine(c.left, 373, c.left, 273));
        EXPECT_TRUE(hasLine(c.left, 273, c.right, 273));
        EXPECT_TRUE(hasLine(c.right, 273, c.right, 373));
        EXPECT_TRUE(hasLine(c.right, 373, c.left, 373));
        EXPECT_EQ(outline().size(), 4u);
    }
}

// A missing edge is dashed and has no dimension; an existing one solid 2 wide with its value turned
// beside the dimension 100 left of the plate: "150" measures 16 x 11, box left 225 - 100 - 13,
// top y + len/2 - w/2.
TEST_F(BracketTopView, EdgesAcrossTheChannel) {
    Position(1);
    Write();
    // C1,1 at Y0 + H = 83 + 300 = 383, C1,2 at 83, both across W = 450.
    auto edgeAt = [&](double y) -> std::optional<LineObject> {
        for (const auto& l : f.lines("Page2"))
            if (std::fabs(l.bounds.top - y) < 1e-3 && std::fabs(l.bounds.width - 450) < 1e-3 &&
                l.bounds.left == 100)
                return l;
        return std::nullopt;
    };
    auto c11 = edgeAt(383), c12 = edgeAt(83);
    ASSERT_TRUE(c11 && c12);
    EXPECT_EQ(c11->style, LineStyle::Dash);
    EXPECT_EQ(c12->style, LineStyle::Dash);
    EXPECT_EQ(text("150"), nullptr);

    f.page("Page2").objects.clear();
    m->input.edgeC11Present = m->input.edgeC12Present = 1;
    Write();
    c11 = edgeAt(383);
    c12 = edgeAt(83);
    ASSERT_TRUE(c11 && c12);
    EXPECT_EQ(c11->style, LineStyle::Solid);
    EXPECT_EQ(c11->lineWidth, 2);
    EXPECT_EQ(c12->lineWidth, 2);
    int found = 0;
    for (const auto& t : f.texts("Page2")) {
        if (t.text != "150" || t.rotation != 90) continue;
        ++found;
        EXPECT_NEAR(t.bounds.left, 112, 1e-3);
        EXPECT_NEAR(t.bounds.width, 13, 1e-3);
        EXPECT_NEAR(t.bounds.height, 18, 1e-3);
        // c12 from Y0 = 83 over 150: top 83 + 75 - 8; c11 from y_ax = 233: top 233 + 75 - 8.
        EXPECT_TRUE(std::fabs(t.bounds.top - 150) < 1e-3 || std::fabs(t.bounds.top - 300) < 1e-3)
            << t.bounds.top;
    }
    EXPECT_EQ(found, 2);
}

// Negative loads reverse their arrows so the tip stays at the load point; zero counts as positive.
// Shafts (the first line of an arrow): V_yd blue of length 1.3 * 50 + offsetY, V_xd green of length
// b - a_x + 25 + 50 = 175.
TEST_F(BracketTopView, LoadArrowsReverseForNegativeLoads) {
    struct Case {
        int32_t variant;
        float vy, vx;
        Rect vyShaft, vxShaft;
    };
    const Case cases[] = {
        // variant 1: load point (325, 373), length 65
        {1, 5, 5, {325, 373, 0, 65}, {325, 373, 175, 0}},
        {1, 0, 0, {325, 373, 0, 65}, {325, 373, 175, 0}},
        {1, -5, -5, {325, 438, 0, -65}, {500, 373, -175, 0}},
        // variant 3: load point (350, 263), length 65 + 110 = 175
        {3, -5, 5, {350, 438, 0, -175}, {350, 263, 175, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.vy << " " << c.vx);
        Position(c.variant);
        m->input.bracketVyd = c.vy;
        m->input.bracketVxd = c.vx;
        f.page("Page2").objects.clear();
        Write();
        const auto blue = lines(kBlue);
        ASSERT_FALSE(blue.empty());
        EXPECT_EQ(blue[0].bounds, c.vyShaft);
        const auto green = lines(kLoadGreen);
        ASSERT_FALSE(green.empty());
        EXPECT_EQ(green[0].bounds, c.vxShaft);
    }
}

// Variant 3's moment M_xd: arc of radius 13 about x_m = x_L + 175 - 26 = 499, y_L = 263, 10-degree
// steps, from 45 to 185 degrees (14 lines) for M >= 0 and from 177 to 335 (15 lines) for M < 0; its
// arrow at x_m - r = 486 from y_L over 26, reversed for M < 0. The label "Mxd = " stands below the
// "Vxd = " label: top of the first (263 - 11) + 11 + 2.
TEST_F(BracketTopView, MomentArcsAndLabel) {
    struct Case {
        float mx;
        double startX, startY;
        size_t arcLines;
        double arrowHeight;
    };
    const Case cases[] = {
        {2, 499 + 13 * std::cos(M_PI / 4), 263 - 13 * std::sin(M_PI / 4), 14, 26},
        {0, 499 + 13 * std::cos(M_PI / 4), 263 - 13 * std::sin(M_PI / 4), 14, 26},
        {-2, 499 + 13 * std::cos(177 * M_PI / 180), 263 - 13 * std::sin(177 * M_PI / 180), 15, -26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mx);
        Position(3);
        m->input.bracketMxd = c.mx;
        f.page("Page2").objects.clear();
        Write();
        const auto green = lines(kLoadGreen);
        // The V_xd arrow's five lines, then the arc, then the moment arrow's five.
        ASSERT_EQ(green.size(), 5 + c.arcLines + 5);
        EXPECT_NEAR(green[5].bounds.left, c.startX, 1e-3);
        EXPECT_NEAR(green[5].bounds.top, c.startY, 1e-3);
        const auto& shaft = green[5 + c.arcLines].bounds;
        EXPECT_NEAR(shaft.left, 486, 1e-3);
        EXPECT_NEAR(shaft.top, 263, 1e-3);
        EXPECT_NEAR(shaft.height, c.arrowHeight, 1e-3);
    }
    const TextObject* vx = text("Vxd = 0.00kN");
    const TextObject* mx = text("Mxd = -2.00kNm");
    ASSERT_TRUE(vx && mx);
    EXPECT_NEAR(vx->bounds.top, 252, 1e-3);
    EXPECT_NEAR(mx->bounds.top, 265, 1e-3);
    EXPECT_EQ(mx->font.color, kLoadGreen);
}

// The sliding range: blue ticks 15 high from y_s = Y0 + (w_ch/2 + c12 + 4) = 83 + 14 + 150 + 4 = 251.
// Without the displacement range it runs from e_a = 25 to L - e_a = 125, with it from the range start
// to the last load (x_N = 125) plus half the range width.
TEST_F(BracketTopView, SlidingRange) {
    struct Case {
        int32_t enabled;
        std::vector<double> ticks; // page x: r_0, x_1, r_1, x_N
    };
    const Case cases[] = {
        // ticks at 100 + 150 + {25, 25, 125, 125}
        {0, {275, 275, 375, 375}},
        // start 10, end 60: r_0 = 10, r_1 = (60 - 10) / 2 + 125 = 150
        {1, {260, 275, 400, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        Position(1);
        m->input.displacementRangeEnabled = c.enabled;
        m->derived.slidingRangeStart[1] = 10;
        m->derived.slidingRangeEnd[1] = 60;
        f.page("Page2").objects.clear();
        Write();
        std::vector<double> ticks;
        for (const auto& l : lines(kBlue))
            if (l.bounds.width == 0 && std::fabs(l.bounds.height - 15) < 1e-4 &&
                std::fabs(l.bounds.top - 251) < 1e-4)
                ticks.push_back(l.bounds.left);
        EXPECT_EQ(ticks, c.ticks);
    }
}

// A bolt's number stands clear above its nut and washer: no line or circle of the drawing reaches into
// the printed number (the nut's top corner lies half its width across corners above the axis, higher
// than its flats).
TEST_F(BracketTopView, BoltNumbersClearOfTheNuts) {
    for (int32_t variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        Position(variant);
        f.page("Page2").objects.clear();
        Write();
        size_t numbers = 0;
        for (const auto& t : f.texts("Page2")) {
            if (t.text != "1" && t.text != "2") continue;
            ++numbers;
            const TextExtent e = f.measurer.measure(t.font.name, t.font.size, t.font.bold, t.text);
            const Rect ink{t.bounds.left + 2, t.bounds.top + 1, e.width, e.height};
            for (const auto& o : f.page("Page2").objects) {
                if (std::holds_alternative<TextObject>(o)) continue;
                Rect r = std::visit([](const auto& x) { return x.bounds; }, o);
                if (r.width < 0) r.left += r.width, r.width = -r.width;
                if (r.height < 0) r.top += r.height, r.height = -r.height;
                // The nut's lines and the washer circles: the small objects around the number.
                if (r.left < ink.left - 20 || r.left + r.width > ink.left + ink.width + 20) continue;
                if (const auto* shape = std::get_if<ShapeObject>(&o);
                    shape && shape->kind == ShapeKind::Rectangle)
                    continue; // plate and channel underneath
                EXPECT_FALSE(ink.left < r.left + r.width && r.left < ink.left + ink.width &&
                             ink.top < r.top + r.height && r.top < ink.top + ink.height)
                    << "bolt " << t.text << " " << dumpObject(o);
            }
        }
        EXPECT_GE(numbers, 2u);
    }
}
