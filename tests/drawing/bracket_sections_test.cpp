#include "drawing/BracketFixture.h"

namespace {

using canvas::PenStyle;

// The sections of BracketTest's bracket alone (view mode 2): labels 24 high, load labels 19.
// Variant 2 lies with its front face at x0 = 400 and the C1,2 side at y0 = 100 (axis ya = 250,
// plate face xf = 390, P at (400 - 90, 100 + 150 - 60 + 40) = (310, 230)); variants 1 and 3
// stand with the C1,1 face at X0 = 300 and the top face at Y0 = 500 (axis cx = 480, plate
// 400..540, top yt = 490).
class BracketSectionTest : public BracketTest {
protected:
    BracketSectionTest() {
        view.viewMode = 2;
        m.input.slottedHoleLength = 70;
        m.input.serratedWasherThickness = 4;
        m.input.bracketBp = 60;
        m.input.bracketCp = 40;
        m.input.memberThickness = 240;
        PrepareSaved();
    }
    void Section() {
        views.canvas.clear();
        view.bracketLabelMarks = {};
        DrawDirect([&](ViewInput& d) {
            if (d.input.bracketVariant == 2)
                drawing::DrawBracketSectionFrontFace(views.canvas, d, views.settings, 400, 100);
            else
                drawing::DrawBracketSection(views.canvas, d, views.settings, 300, 500);
        });
    }
    bool HasPenLine(int x1, int y1, int x2, int y2, canvas::TColor colour) const {
        for (const auto& l : Named("line"))
            if (l.a == x1 && l.b == y1 && l.c == x2 && l.d == y2 && l.pen.color == canvas::ToUiColor(colour))
                return true;
        return false;
    }
    int LinesEndingAt(int x, int y, bool byX) const {
        int n = 0;
        for (const auto& l : Named("line"))
            n += byX ? l.c == x : l.d == y;
        return n;
    }
};

// Records per variant: 1, 6, 10, 11 always; 2 and 15 in variants 1 and 2; 18 in variants 2 and
// 3; 20 and 21 in variant 3; 12 with a slotted hole (upright sections); 16 and 17 with a
// compression point (upright sections).
TEST_F(BracketSectionTest, RecordsPerVariant) {
    struct Case {
        int variant, slot, cp;
        std::set<int> records;
    };
    const Case cases[] = {
        {1, 0, 0, {1, 2, 6, 10, 11, 15}},      {1, 1, 1, {1, 2, 6, 10, 11, 12, 15, 16, 17}},
        {2, 0, 0, {1, 2, 6, 10, 11, 15, 18}},  {2, 1, 1, {1, 2, 6, 10, 11, 15, 18}},
        {3, 0, 0, {1, 6, 10, 11, 18, 20, 21}}, {3, 1, 1, {1, 6, 10, 11, 12, 16, 17, 18, 20, 21}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant * 100 + k.slot * 10 + k.cp);
        m.input.bracketVariant = k.variant;
        m.input.slottedHoleEnabled = k.slot;
        m.input.compressionPointGiven = k.cp;
        Section();
        EXPECT_EQ(Marked(), k.records);
    }
}

// L_s = 70 makes 18 zigzag passes (i = 1, 3, .., 35). Lying: at 1 mm either side of xf = 390
// from yz = 250 - 35 = 215, the last ending at (391, 215 + 70); upright: 1 mm above yt = 490 from
// x 480 - 35 = 445, the last ending at (445 + 70, 490) after (445 + 68, 489).
TEST_F(BracketSectionTest, EighteenSerrationPasses) {
    m.input.slottedHoleEnabled = 1;
    m.input.bracketVariant = 2;
    Section();
    EXPECT_EQ(LinesEndingAt(391, 0, true), 18);
    EXPECT_EQ(LinesEndingAt(389, 0, true), 18);
    EXPECT_TRUE(HasLine(389, 283, 391, 285));
    // the hole at +-20 whatever L_s
    EXPECT_TRUE(HasLine(390, 270, 400, 270));
    EXPECT_TRUE(HasLine(390, 230, 400, 230));

    m.input.bracketVariant = 1;
    Section();
    EXPECT_EQ(LinesEndingAt(0, 489, false), 18);
    EXPECT_TRUE(HasLine(513, 489, 515, 490));
}

// Label fallbacks of the lying section: H_b = 150 ("150", 43 wide) centres over the dimension at
// 400 - 75 - 21.5, H_b = 20 ("20", 29 wide > 20) moves left: 400 - 20 - 29 - 5. a_z = 90 centres
// at 400 - 45 - 14.5, a_z = 20 moves to 400 - 20 - 29 - 3. a_y = 40 (29 < 40) reads upwards
// centred at 250 - 60 + 20 + 14.5, a_y = 20 stands above the bracket's upper end: 250 - 60 - 5;
// its left xd - 24 - 3 with xd = 400 - (H_b + 50).
TEST_F(BracketSectionTest, FrontFaceLabelFallbacks) {
    m.input.bracketVariant = 2;
    struct Case {
        float hb, az, ay;
        float left2, left15, top18, left18;
    };
    for (const Case& k :
         {Case{150, 90, 40, 303.5f, 340.5f, 224.5f, 173}, Case{20, 20, 20, 346, 348, 185, 303}}) {
        SCOPED_TRACE(k.hb);
        m.input.bracketH = k.hb;
        m.input.bracketAz = k.az;
        m.input.bracketAy = k.ay;
        Section();
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[2].left, k.left2);
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[2].top, 100 - 80 - 24 - 5);
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[15].left, k.left15);
        EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[15].top, 100 - 35 - 24 - 3);
        EXPECT_EQ(view.bracketLabelHotSpots[18], (TLabelHotSpot{k.left18, k.top18, 24, 29, 899, 0}));
    }
}

// Zero loads count as non-negative. Lying: V_y points down from P (310, 230) over 73; N starts
// 5 left of P and points left over 100 (tip 205); a negative N starts at 205 and points right to
// 305, behind a dotted leader from P. Upright (variant 1, P (400, 410)): N points down from P over
// 90 + 100 = 190; V_y starts 5 left and points left to 295.
TEST_F(BracketSectionTest, ZeroLoadsDrawAsNonNegative) {
    m.input.bracketVyd = 0;
    m.input.bracketNd = 0;
    m.input.bracketVariant = 2;
    Section();
    EXPECT_TRUE(HasPenLine(310, 230, 310, 303, canvas::clBlue));
    EXPECT_TRUE(HasPenLine(305, 230, 205, 230, canvas::clRed));
    m.input.bracketNd = -1;
    Section();
    EXPECT_TRUE(HasPenLine(205, 230, 305, 230, canvas::clRed));
    bool leader = false;
    for (const auto& l : Named("line"))
        leader = leader || (l.a == 310 && l.b == 230 && l.c == 205 && l.pen.style == PenStyle::Dot);
    EXPECT_TRUE(leader);

    m.input.bracketNd = 0;
    m.input.bracketVariant = 1;
    Section();
    EXPECT_TRUE(HasPenLine(400, 410, 400, 600, canvas::clRed));
    EXPECT_TRUE(HasPenLine(395, 410, 295, 410, canvas::clBlue));
}

// The V_y label of the lying section stands 40.25 s below its arrow's reach: at scale 2
// (labels stay 24 high: the view font is capped at 24) y0 = 100, ya = 400, P = (400 - 180,
// 100 + 130 x 2) = (220, 360); "Vyd = 10.00kN" is 13 x 144 / 10 wide (187): top 360 + 100 + 187 +
// 80.5, left 220 - 12.
TEST_F(BracketSectionTest, FrontFaceVyLabelScalesItsOffset) {
    m.input.bracketVariant = 2;
    view.viewScale = 2;
    Section();
    EXPECT_EQ(view.bracketLabelHotSpots[6], (TLabelHotSpot{208, 727.5f, 24, 187, 899, 0}));
}

// M_y of variant 3 at scale 2: x_L = 300 + (180 - 80 + 40) x 2 = 580, y_L = 500 - 10 x 2 = 480,
// x_a = 580 - (100 - 39) x 2 = 458; radius 13 s = 26 about (484, 480): the 45° point (502.38,
// 461.62); the arrow 22.1 s = 44.2 down from (458, 480). Labels 6 and 21 stand 22.1 s above the
// point: tops 480 - 24 - 44.2 and 480 - 48 - 44.2, left 580 - 200.
TEST_F(BracketSectionTest, MomentMySymbolScalesOnce) {
    m.input.bracketVariant = 3;
    view.viewScale = 2;
    m.input.bracketMyd = 0;
    Section();
    bool start = false;
    for (const auto& l : Named("line"))
        start = start || (l.a == 502 && l.b == 461 && l.pen.color == canvas::ToUiColor(canvas::clBlue));
    EXPECT_TRUE(start);
    EXPECT_TRUE(HasPenLine(458, 480, 458, 524, canvas::clBlue));
    EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[6].top, 480 - 24 - 44.2f);
    EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[21].top, 480 - 48 - 44.2f);
    EXPECT_FLOAT_EQ(view.bracketLabelHotSpots[21].left, 380);
}

// The member thickness label carries the real thickness and "*" when drawn shortened.
TEST_F(BracketSectionTest, ThicknessLabelShowsTheRealValue) {
    for (int v : {1, 2}) {
        m.input.bracketVariant = v;
        lengths.savedMemberThickness = 900;
        lengths.memberThicknessDrawnShortened = 1;
        Section();
        EXPECT_EQ(view.bracketLabelTexts[11], "900*") << v;
    }
}

// Whole recordings of the three variants with and without slotted hole and compression point,
// and the lying section's profile groups (flat lips 1-2, inclined 3-6, rectangular 7+).
TEST_F(BracketSectionTest, GoldenRecordings) {
    struct Case {
        int variant, slot, cp, profile, group;
        const char* name;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 1, "bracket_section_v1.txt"},
        {1, 1, 1, 1, 1, "bracket_section_v1_slot_cp.txt"},
        {2, 0, 0, 1, 1, "bracket_section_v2.txt"},
        {2, 1, 0, 1, 1, "bracket_section_v2_slot.txt"},
        {3, 0, 0, 1, 1, "bracket_section_v3.txt"},
        {3, 1, 1, 1, 1, "bracket_section_v3_slot_cp.txt"},
        {2, 0, 0, 4, 4, "bracket_section_v2_profile4.txt"},
        {2, 0, 0, 8, 4, "bracket_section_v2_profile8.txt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.bracketVariant = k.variant;
        m.input.slottedHoleEnabled = k.slot;
        m.input.compressionPointGiven = k.cp;
        m.input.profileIndex = k.profile;
        m.derived.profileGroup = k.group;
        m.input.bracketMzd = 3;
        m.input.bracketMyd = -4;
        Section();
        ExpectGolden(views.canvas.dump(), k.name);
    }
}

} // namespace

namespace {

// The section of variant 2 at scale 2 (see FrontFaceVyLabelScalesItsOffset: P = (220, 360), the
// arrow's shaft along x = 220 down to 360 + (L_a + 23) x 2, the label 187 long, its lower end at
// 727.5) on canvases of three heights: the label stays on the canvas; when it has to rise past the
// arrow's reach it stands beside the shaft rather than across it.
TEST_F(BracketSectionTest, FrontFaceVyLabelStaysOnTheCanvas) {
    m.input.bracketVariant = 2;
    view.viewScale = 2;
    const float arrowEnd = 360 + (m.geometry.loadArrowLength + 23) * 2;
    for (int height : {900, 720, 560}) {
        SCOPED_TRACE(height);
        views.canvas.resize(1258, height);
        Section();
        const TLabelHotSpot& spot = view.bracketLabelHotSpots[6];
        // rotated upwards: x from left to left + height, y from top - width up to top
        EXPECT_LE(spot.top, static_cast<float>(height));
        EXPECT_GE(spot.top - spot.textWidth, 0.0f);
        if (height == 900) {
            EXPECT_FLOAT_EQ(spot.top, 727.5f) << "room enough: where it always stood";
        }
        const bool besideTheArrowsReach = spot.top - spot.textWidth >= arrowEnd;
        const bool besideTheShaft = spot.left + spot.textHeight <= 220 || spot.left >= 220;
        EXPECT_TRUE(besideTheArrowsReach || besideTheShaft) << spot.left << " " << spot.top;
    }
}

} // namespace
