// The sections of the bracket page, at scale 1 from x0 = 100, y0 = 90 (see BracketPageSupport.h).
//
// Variants 1 and 3 (reset bracket, c11 = c12 = 150, a_r2 = 140, h = 40, t_fix = 10): the top view
// leaves Y0 = 83; Y_C = 83 + (150 + 140 + 50) + 30 = 453, Y_S = 453 + 8 + 50 + 40 = 551; X_S = 100
// while a_r2 <= c11. A section point (x, y) lies at (100 + x, 551 + y); x_L = 150 - 140 = 10.
//
// Variant 2: x_F = 100 + h = 140, y_C = 453, y_S = 453 + 8 + 30 + 40 = 531, channel axis
// y_A = 681, plate top y_B = 531 + 150 - 35 = 646.
#include <gtest/gtest.h>

#include <cmath>

#include "BracketPageSupport.h"

using namespace printdoc;
using brackettest::BracketPageFixture;

namespace {

constexpr Color kLime = 0x00FF00;

struct BracketSection : BracketPageFixture {
    void Position(int32_t variant) {
        m = brackettest::BracketPosition(variant);
        brackettest::Calculate(*m);
        f.page("Page2").objects.clear();
    }
    // Lines of 2 wide and 1 high (or the reverse), the teeth of a serrated face.
    size_t teeth(bool across) {
        size_t n = 0;
        for (const auto& l : f.lines("Page2")) {
            const double w = std::fabs(l.bounds.width), h = std::fabs(l.bounds.height);
            if (across ? (std::fabs(w - 2) < 1e-4 && std::fabs(h - 1) < 1e-4)
                       : (std::fabs(w - 1) < 1e-4 && std::fabs(h - 2) < 1e-4))
                ++n;
        }
        return n;
    }
    // The section's grey member: the second grey rectangle of the page.
    Rect sectionMember() {
        const auto grey = shapes(kConcreteGrey);
        EXPECT_EQ(grey.size(), 2u);
        return grey.size() == 2 ? grey[1].bounds : Rect{};
    }
};

} // namespace

// a_r2 > c11 shifts the whole section right by (a_r2 - c11) s, so the bracket's left end lies at x0.
TEST_F(BracketSection, ShiftWhenTheBracketOverhangsC11) {
    const std::pair<float, double> cases[] = {{140, 100}, {150, 100}, {200, 150}};
    for (const auto& [ar2, left] : cases) {
        SCOPED_TRACE(ar2);
        Position(1);
        m->input.bracketAr2 = ar2;
        Write();
        EXPECT_NEAR(sectionMember().left, left, 1e-3);
    }
}

// What differs between variant 1 and variant 3: the leg (line from (x_L, -h_v) to (x_L, 0)), the a_z
// or a_y dimension, the load point and the moment symbols.
TEST_F(BracketSection, VariantDifferences) {
    Position(1);
    Write();
    EXPECT_TRUE(hasLine(110, 551 - 40, 110, 551)); // leg of h = 40
    // a_z = 35 turned, centred on its dimension at x_L - 50 = -40: left 60 - 13.
    const TextObject* az = lastText("35"); // the top view's a_r1 reads 35 as well
    ASSERT_NE(az, nullptr);
    EXPECT_EQ(az->rotation, 90);
    EXPECT_NEAR(az->bounds.left, 47, 1e-3);
    // load point (x_L, -a_z) = (110, 516)
    EXPECT_EQ(shapes(kLime).at(1).bounds, (Rect{105, 511, 10, 10}));
    EXPECT_EQ(text("Mzd = 0.00kNm"), nullptr);
    EXPECT_EQ(text("Myd = 0.00kNm"), nullptr);

    Position(3);
    Write();
    EXPECT_TRUE(hasLine(110, 551 - 10, 110, 551)); // no leg: h_v = t_fix
    EXPECT_FALSE(hasLine(110, 551 - 40, 110, 551));
    // a_y = 110 flat above the slab: "110" 16 x 11, left X(10 + 55) - 11, top Y(-50) - 13
    const TextObject* ay = text("110");
    ASSERT_NE(ay, nullptr);
    EXPECT_EQ(ay->rotation, 0);
    EXPECT_EQ(ay->bounds, (Rect{154, 488, 22, 13}));
    // load point (x_L + a_y, -t_fix) = (220, 541)
    EXPECT_EQ(shapes(kLime).at(1).bounds, (Rect{215, 536, 10, 10}));
    EXPECT_NE(text("Mzd = 0.00kNm"), nullptr);
    EXPECT_NE(text("Myd = 0.00kNm"), nullptr);
}

// A slotted hole of 70 gives 35 teeth (18 rising, 17 falling) ending at the washer's right end
// c11 + 35; without the slot no washer, teeth, slot lines or washer dimension.
TEST_F(BracketSection, SlottedHole) {
    Position(1);
    m->input.slottedHoleEnabled = 1;
    m->input.slottedHoleLength = 70;
    m->input.serratedWasherThickness = 5;
    Write();
    EXPECT_EQ(teeth(true), 35u);
    // the last (rising) tooth: from x_w + 68 to x_w + 70 = 185 -> page 285, from Y(-10) to Y(-11)
    EXPECT_TRUE(hasLine(283, 541, 285, 540));
    EXPECT_TRUE(hasLine(230, 541, 230, 551)); // slot end c11 - 20
    EXPECT_TRUE(hasLine(270, 541, 270, 551)); // slot end c11 + 20
    EXPECT_TRUE(hasLine(215, 536, 285, 536)); // washer top at -(10 + 5)
    EXPECT_NE(text("5"), nullptr);            // washer dimension

    Position(1);
    m->input.slottedHoleEnabled = 0;
    Write();
    EXPECT_EQ(teeth(true), 0u);
    EXPECT_FALSE(hasLine(230, 541, 230, 551));
    EXPECT_FALSE(hasLine(215, 536, 285, 536));
    EXPECT_EQ(text("5"), nullptr);
    EXPECT_TRUE(hasLine(120, 541, 285, 541)); // the plate's top in one line from x_L + t to x_R = 185
}

// With a compression point the underside has seven lines lifted 4 mm beside the pad, and the pad
// dimensions stand 5 mm below the anchor; without it, one line on the slab top.
TEST_F(BracketSection, CompressionPad) {
    Position(1);
    m->input.compressionPointGiven = 1; // b_p = 20, c_p = 10, x_k = c11 - P1 = 122, x_R = 185
    Write();
    EXPECT_TRUE(hasLine(222, 551, 285, 551)); // (x_k, 0) to x_R
    EXPECT_TRUE(hasLine(222, 547, 222, 551));
    EXPECT_TRUE(hasLine(110, 547, 110, 547)); // (x_L, -4) to (c_p, -4): both at x = 10
    EXPECT_TRUE(hasLine(110, 547, 110, 551));
    EXPECT_TRUE(hasLine(110, 551, 130, 551)); // the pad
    EXPECT_TRUE(hasLine(130, 547, 130, 551));
    EXPECT_TRUE(hasLine(130, 547, 222, 547));
    EXPECT_FALSE(hasLine(110, 551, 285, 551));
    // y_d = P2 + l_a + 5; labels 11 + 2 high above it: "20" right of the pad, "10" left of the face
    const double yd = 551 + 15 + m->derived.anchorLengthBelowChannelPerProfile[1] + 5;
    const TextObject* bp = text("20");
    const TextObject* cp = lastText("10"); // after the plate thickness
    ASSERT_TRUE(bp && cp);
    EXPECT_EQ(bp->bounds, (Rect{133, yd - 13, 13, 13}));
    EXPECT_EQ(cp->bounds, (Rect{100 - 13, yd - 13, 13, 13}));

    Position(1);
    Write();
    EXPECT_TRUE(hasLine(110, 551, 285, 551));
    EXPECT_FALSE(hasLine(130, 547, 222, 547));
}

// Profile families draw their lips differently and hammer-head groups 1-2 and 3-5 differ; here on
// the channel at c11 = 150 (page x 250) from the slab top (page y 551).
TEST_F(BracketSection, ProfileFamiliesAndHammerHeads) {
    struct Case {
        int32_t profile, group;
        std::array<double, 4> lip;  // a line only this family draws
        std::array<double, 4> head; // a line of the hammer head
    };
    const Case cases[] = {
        // profile 1: flat lip, (c11 + 6, 0) to (c11 + 6, P10 = 2.5); head K0 23: a_k 10.5, y_k 2.5, K2 4
        {1, 1, {256, 551, 256, 553.5}, {239.5, 553.5, 239.5, 557.5}},
        // profile 3: sloped lip, (c11 + 9, 2.8) to (c11 + 9 + 11 - 2.8, 0); group 3: K0 34.5,
        // a_k 16.25, K3 5.7, K2 7.5: chamfer from (c11 - a_k, y_k + K3) to (+K2, +K2), y_k = 2.8
        {3, 3, {259, 553.8, 267.2, 551}, {233.75, 551 + 2.8 + 5.7, 241.25, 551 + 2.8 + 5.7 + 7.5}},
        // profile 6: lip 53 from (c11 + 16.5, 6) to (c11 + 16.5, 12); group 5: K0 59.5, a_k 28.75,
        // K3 11, K2 12, y_k 6
        {6, 5, {266.5, 557, 266.5, 563}, {221.25, 551 + 6 + 11, 233.25, 551 + 6 + 11 + 12}},
        // profile 7: lip 45 from (c11 + 9, 0) to (c11 + 9, P14 = 6); group 3, y_k = P13 = 2.9
        {7, 3, {259, 551, 259, 557}, {233.75, 551 + 2.9 + 5.7, 241.25, 551 + 2.9 + 5.7 + 7.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        Position(1);
        m->input.profileIndex = c.profile;
        m->derived.profileGroup = c.group;
        m->input.boltSizePerProfile[static_cast<size_t>(c.profile)] = 3;
        Write();
        EXPECT_TRUE(hasLine(c.lip[0], c.lip[1], c.lip[2], c.lip[3]));
        EXPECT_TRUE(hasLine(c.head[0], c.head[1], c.head[2], c.head[3], 1e-2));
    }
    // Groups 1 and 2 draw no chamfer: the line of the group-3 case is absent with group 1.
    Position(1);
    m->input.profileIndex = 3;
    m->derived.profileGroup = 1;
    m->input.boltSizePerProfile[3] = 3;
    Write();
    EXPECT_FALSE(hasLine(233.75, 551 + 2.8 + 5.7, 241.25, 551 + 2.8 + 5.7 + 7.5, 1e-2));
}

// Negative N, V_y, M_z and M_y (variant 3, load point (220, 541)): the arrows end at the load point,
// the arcs run on their other side. Shafts: N red of 2 * 50 + t_fix = 110, V_y blue of 100 + a_y = 210.
// Arcs of radius 13: M_z about (220, Y(100 - 39) = 612) from 135 or 265 degrees, M_y about
// (X(10 - 100 + 39) = 49, 541) from 177 or 45 degrees.
TEST_F(BracketSection, NegativeLoads) {
    const double d = M_PI / 180;
    struct Case {
        float load;
        Rect nShaft, vShaft;
        double mzX, mzY, myX, myY;
    };
    const Case cases[] = {
        {3,
         {220, 541, 0, 110},
         {220, 541, -210, 0},
         220 + 13 * std::cos(135 * d),
         612 - 13 * std::sin(135 * d),
         49 + 13 * std::cos(177 * d),
         541 - 13 * std::sin(177 * d)},
        {-3,
         {220, 651, 0, -110},
         {10, 541, 210, 0},
         220 + 13 * std::cos(265 * d),
         612 - 13 * std::sin(265 * d),
         49 + 13 * std::cos(45 * d),
         541 - 13 * std::sin(45 * d)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        Position(3);
        m->design.results.bracketConcreteStress[static_cast<size_t>(m->input.boltSizePerProfile[1])] =
            0; // no red outline
        m->input.bracketNd = m->input.bracketVyd = m->input.bracketMzd = m->input.bracketMyd = c.load;
        Write();
        // After the top view's lines: the section's red lines start with the N arrow.
        std::vector<LineObject> red, blue;
        bool inSection = false;
        for (const auto& l : f.lines("Page2")) {
            if (l.color == kRed && !inSection) inSection = true;
            if (!inSection) continue;
            if (l.color == kRed) red.push_back(l);
            if (l.color == kBlue) blue.push_back(l);
        }
        ASSERT_GE(red.size(), 6u);
        ASSERT_GE(blue.size(), 6u);
        EXPECT_EQ(red[0].bounds, c.nShaft);
        EXPECT_NEAR(red[5].bounds.left, c.mzX, 1e-3);
        EXPECT_NEAR(red[5].bounds.top, c.mzY, 1e-3);
        EXPECT_EQ(blue[0].bounds, c.vShaft);
        EXPECT_NEAR(blue[5].bounds.left, c.myX, 1e-3);
        EXPECT_NEAR(blue[5].bounds.top, c.myY, 1e-3);
    }
}

// Variant 2: serrations along the plate's outer face x_0 = x_F - t_fix = 130, from y_A - L_sl/2.
TEST_F(BracketSection, FrontFaceSerrations) {
    struct Case {
        float length;
        size_t lines;
        double lastEndY; // page y of the last line's lower end
    };
    const Case cases[] = {
        // 70: i = 1, 3, .., 35: 18 rising, 17 falling; the last ends at y0 + 70 = 681 + 35
        {70, 35, 716},
        // 75: i up to 37, each with its pair: 38 lines, the last ends at y0 + 76, 1 below the slot
        {75, 38, 681 - 37.5 + 76},
        // below 2: none
        {1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Position(2);
        m->input.slottedHoleEnabled = 1;
        m->input.slottedHoleLength = c.length;
        Write();
        EXPECT_EQ(teeth(false), c.lines);
        if (c.lines == 0) continue;
        Rect last;
        for (const auto& l : f.lines("Page2"))
            if (std::fabs(std::fabs(l.bounds.width) - 1) < 1e-4 &&
                std::fabs(std::fabs(l.bounds.height) - 2) < 1e-4)
                last = l.bounds;
        EXPECT_NEAR(last.top + last.height, c.lastEndY, 1e-3);
    }
}

// Variant 2's value labels: width = text + 5; horizontal values centred unless W - 2 exceeds the
// dimension (then ending one unit right of its start, 2 higher), the member thickness always centred; the
// a_y value beside its dimension unless its memo is as long as a_y s. "Vyd = 12.50kN".
TEST_F(BracketSection, FrontFaceLabels) {
    Position(2);
    m->input.bracketVyd = 12.5f;
    Write();
    // h = 40: "40" W 16 <= 42: centred, x_F - 40 + 20 - 8 = 112; line at y_S - 60 = 471, top 471 - 13
    const TextObject* h = text("40");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->bounds, (Rect{112, 458, 16, 13}));
    // t_fix = 10: W 16 - 2 > 10: left x_F - 10 - 16 + 1 = 115, line at y_S - 100 = 431, top 431 - 13
    // - 2 (clear of the line's end dot)
    const TextObject* t = text("10");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->bounds, (Rect{115, 416, 16, 13}));
    // a_y = 110 at x_F - 90 = 50: memo 16 wide, 21 high: left 34, top y_B + 55 - 10.5
    const TextObject* ay = text("110");
    ASSERT_NE(ay, nullptr);
    EXPECT_EQ(ay->rotation, 90);
    EXPECT_EQ(ay->bounds, (Rect{34, 690.5, 16, 21}));
    // "Vyd = 12.50kN": 13 characters, 69 x 11; memo (x_P - 16 - 3, y_P + a_y' - 2), 16 x 74 with
    // x_P = x_F - a_z = 105, y_P = 646 + 110 = 756, a_y' = 65
    const TextObject* v = text("Vyd = 12.50kN");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->bounds, (Rect{86, 819, 16, 74}));
    EXPECT_EQ(v->font.color, kBlue);

    Position(2);
    m->input.memberThickness = 10; // "10" W 16 over a dimension of 10: still centred, 140 + 5 - 8
    m->input.bracketAy = 15;       // "15" memo 16 >= 15: above the dimension's start, 646 - 16 - 2
    Write();
    bool centred = false;
    for (const auto& x : f.texts("Page2"))
        if (x.text == "10" && x.bounds.left == 137) centred = true;
    EXPECT_TRUE(centred);
    const TextObject* ay2 = text("15");
    ASSERT_NE(ay2, nullptr);
    EXPECT_EQ(ay2->bounds.top, 628);
}

// The load labels of the top view and the section never print over each other in any variant (in
// variant 3 the section stacks M_yd above V_yd and sets M_zd beside N_d).
TEST_F(BracketSection, LoadLabelsDoNotOverprint) {
    auto box = [&](const TextObject& t) {
        const TextExtent e = f.measurer.measure(t.font.name, t.font.size, t.font.bold, t.text);
        const Rect& b = t.bounds;
        return t.rotation == 90 ? Rect{b.left + 1, b.top + b.height - 2 - e.width, e.height, e.width}
                                : Rect{b.left + 2, b.top + 1, e.width, e.height};
    };
    for (int32_t variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        Position(variant);
        Write();
        std::vector<TextObject> loads;
        for (const auto& t : f.texts("Page2"))
            if (t.text.find("kN") != std::string::npos) loads.push_back(t);
        ASSERT_GE(loads.size(), 3u);
        for (size_t i = 0; i < loads.size(); ++i)
            for (size_t k = i + 1; k < loads.size(); ++k) {
                const Rect a = box(loads[i]), b = box(loads[k]);
                EXPECT_FALSE(a.left < b.left + b.width && b.left < a.left + a.width &&
                             a.top < b.top + b.height && b.top < a.top + a.height)
                    << loads[i].text << " on " << loads[k].text;
            }
    }
}
