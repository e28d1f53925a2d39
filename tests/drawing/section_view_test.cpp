#include <algorithm>
#include <cmath>

#include "drawing/DrawingFixture.h"
#include "drawing/SectionParts.h"

namespace {

using canvas::PenStyle;
using Call = canvas::RecordingCanvas::Call;

// The default position (28/15, M12: m_n 12.2, e 20.8, chamfer 10.4 - 9 = 1.4, d_n 6, d_c 5.05,
// washer 2.5 thick and 24 wide; member 240 thick, edges 150 absent; t_fix 10) drawn alone at
// scale 1 with x0 = 400 and y0 = 150.25, so the axis lies at yA = 300.25 and no coordinate sits on
// a whole pixel. The view font is 20, dimension labels 24 high; a text of n characters is
// (n x 144 + 5) / 10 wide.
class SectionTest : public DrawingTest {
protected:
    SectionTest() { PrepareDirect(3); }
    void Section() {
        views.canvas.clear();
        DrawDirect([&](ViewInput& d) {
            drawing::DrawChannelSection(views.canvas, d, views.settings, 400, 150.25f);
        });
    }
    bool HasLine(int x1, int y1, int x2, int y2, PenStyle style = PenStyle::Solid, int width = 0) const {
        for (const auto& l : Named("line"))
            if (l.pen.style == style && (width == 0 || l.pen.width == width) &&
                ((l.a == x1 && l.b == y1 && l.c == x2 && l.d == y2) ||
                 (l.a == x2 && l.b == y2 && l.c == x1 && l.d == y1)))
                return true;
        return false;
    }
    // A directed line, for arrows.
    bool HasDirected(int x1, int y1, int x2, int y2) const {
        for (const auto& l : Named("line"))
            if (l.a == x1 && l.b == y1 && l.c == x2 && l.d == y2) return true;
        return false;
    }
    // The bearing face of a nut whose corner lies at u: x0 + u, from yA - 10.4 + 1.4 = 291.25 to
    // yA + 10.4 - 1.4 = 309.25.
    bool HasNutAt(int x) const { return HasLine(x, 291, x, 309); }
};

// A member thicker than the drawing limit is drawn at its shortened thickness (450 here) and
// labelled with the real one and "*": "1500*" is 72 wide, centred over 450: 400 + 225 - 36 = 589,
// top 150.25 - 40 - 24 - 5 = 81.25. Unshortened, "240" (43 wide) centres at 400 + 120 - 21.5.
TEST_F(SectionTest, MemberThicknessLabelShowsTheRealValue) {
    struct Case {
        float drawn, saved;
        int shortened;
        const char* text;
        float left, width;
    };
    for (const Case& k : {Case{450, 1500, 1, "1500*", 589, 72}, Case{240, 240, 0, "240", 498.5f, 43}}) {
        m.input.memberThickness = k.drawn;
        lengths.savedMemberThickness = k.saved;
        lengths.memberThicknessDrawnShortened = k.shortened;
        Section();
        EXPECT_EQ(view.channelLabelTexts[11], k.text);
        EXPECT_EQ(view.channelLabelHotSpots[11], (TLabelHotSpot{k.left, 81.25f, 24, k.width, 0, 0}));
        EXPECT_NE(Text(k.text), nullptr);
    }
}

// An existing edge is a 2 px solid line, a missing one 1 px dotted: C1,2 at y0 (150), C1,1 at
// y0 + 300 (450), both from 400 to 640.
TEST_F(SectionTest, EdgesSolidWhenPresentDottedWhenNot) {
    for (const auto& [c11, c12] : {std::pair{1, 0}, {0, 1}, {1, 1}, {0, 0}}) {
        m.input.edgeC11Present = c11;
        m.input.edgeC12Present = c12;
        Section();
        EXPECT_TRUE(HasLine(400, 450, 640, 450, c11 ? PenStyle::Solid : PenStyle::Dot, c11 ? 2 : 1));
        EXPECT_TRUE(HasLine(400, 150, 640, 150, c12 ? PenStyle::Solid : PenStyle::Dot, c12 ? 2 : 1));
    }
}

// Stand-off C with washer E: the outer nut at -(C + 10), a nut on the washer at -E when
// 12.2 + E <= C, a nut under the fixture at -(C - 12.2) when 24.4 + E <= C; the bolt between the
// inner nuts (v = -6, y 294.25) from -(12.2 + 2.5) to -(C - 12.2) when 26.9 < C.
// The label goes left of the dimension ("Vyd" is 43 wide: 47 is not below t_fix = 10):
// left = 400 - C - width - 4, top = 300.25 - 100 - 24 - 5 = 171.25.
TEST_F(SectionTest, StandoffWasherNutsAndLabel) {
    const TLabelHotSpot old{1, 2, 3, 4, 0, 0};
    struct Case {
        float C, E;
        const char* text;
        std::vector<int> nuts, noNuts;
        bool between;
        float left, width;
    };
    const Case cases[] = {
        {0, 0, "", {390}, {400}, false, 0, 0},
        {12.5f, 0, "12.5", {377, 400}, {}, false, 400 - 12.5f - 58 - 4, 58}, // on the surface: 12.2 <= 12.5
        {20, 2.5f, "20", {370, 397}, {392}, false, 400 - 20 - 29 - 4, 29},   // on the washer: 14.7 <= 20
        {40, 2.5f, "40", {350, 397, 372}, {}, true, 400 - 40 - 29 - 4, 29},  // under the fixture: 372.2
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.C);
        view.channelLabelHotSpots[12] = old;
        view.channelLabelTexts[12] = "old";
        m.input.standoffDistance = k.C;
        m.geometry.drawnInstallationDistance = k.E;
        Section();
        EXPECT_EQ(view.channelLabelTexts[12], k.text);
        if (k.C == 0)
            EXPECT_EQ(view.channelLabelHotSpots[12], old);
        else
            EXPECT_EQ(view.channelLabelHotSpots[12], (TLabelHotSpot{k.left, 171.25f, 24, k.width, 0, 0}));
        for (int x : k.nuts)
            EXPECT_TRUE(HasNutAt(x)) << x;
        for (int x : k.noNuts)
            EXPECT_FALSE(HasNutAt(x)) << x;
        // The washer's outer face at -E from +12 to -12 about the axis.
        EXPECT_EQ(HasLine(397, 312, 397, 288), k.E > 0);
        EXPECT_EQ(HasLine(385, 294, 372, 294), k.between);
    }
}

// With a fixture wider than the shear name plus 4 (60 > 47) the stand-off label is centred over
// its dimension: 400 - 20 + 10 - 14.5.
TEST_F(SectionTest, StandoffLabelCentredOverAWideFixture) {
    m.input.standoffDistance = 20;
    m.input.fixtureThickness = 60;
    Section();
    EXPECT_EQ(view.channelLabelHotSpots[12].left, 375.5f);
}

// N along the axis over (10 + 0 + 50) = 60 from the surface; V_y on x = 400 - 5 over 1.7 x 28 =
// 47.6. A negative N points at the surface, a negative V_y up at the axis.
TEST_F(SectionTest, LoadArrowsFollowTheirSigns) {
    for (const auto& [n, vy] : {std::pair{5.0f, 3.0f}, {-5.0f, -3.0f}}) {
        m.input.loadNEdPerProfile[1][1] = n;
        m.input.loadVyEd[1] = vy;
        Section();
        EXPECT_TRUE(n < 0 ? HasDirected(340, 300, 400, 300) : HasDirected(400, 300, 340, 300)) << n;
        EXPECT_TRUE(vy < 0 ? HasDirected(395, 347, 395, 300) : HasDirected(395, 300, 395, 347)) << vy;
    }
}

TEST_F(SectionTest, LoadNamesByKindOfLoads) {
    m.input.designLoadsEntered = 1;
    Section();
    for (const char* t : {"Vyd", "Nd"})
        EXPECT_NE(Text(t), nullptr) << t;
    for (const char* t : {"Vyq", "Nq", "Vyg", "Ng"})
        EXPECT_EQ(Text(t), nullptr) << t;
    m.input.designLoadsEntered = 0;
    Section();
    for (const char* t : {"Vyg", "Vyq", "Ng", "Nq"})
        EXPECT_NE(Text(t), nullptr) << t;
    // "Vyg" above the arrow's end at yA + 47.6 - 24, "Vyq" below it (47.6 = 1.7 b, b = 28). Left
    // of the arrow they would stand at 395 - 43 - 10 = 342, over the fixture, which reaches
    // b + 10 = 38 below the axis, past the names' top at 23.6: they stand left of the bolt's end
    // (x 339, the farthest part out) instead, less 2 and their width 43.
    EXPECT_EQ(Text("Vyg")->b, 323);
    EXPECT_EQ(Text("Vyq")->b, 347);
    EXPECT_EQ(Text("Vyg")->a, 294);
    EXPECT_EQ(Text("Vyq")->a, 294);
}

// A welded bar (w 100, l 50, straight) lies at the channel back u = 15 (x 415): towards C1,2 from
// v = -100 to 50 only when C1,2 alone exists, otherwise from 100 to -50.
TEST_F(SectionTest, WeldedBarPointsTowardsTheEdgeItServes) {
    m.input.edgeReinforcementKind = 4;
    m.input.shearBarDiameters[1] = 8;
    m.derived.weldedRebarLengthPerProfile[1] = 100;
    m.input.shearLegLengths[1] = 50;
    m.input.shearStirrupForms[1] = 0;
    for (const auto& [c11, c12, up] : {std::tuple{0, 1, true}, {1, 0, false}, {1, 1, false}, {0, 0, false}}) {
        m.input.edgeC11Present = c11;
        m.input.edgeC12Present = c12;
        Section();
        EXPECT_TRUE(up ? HasLine(415, 200, 415, 350) : HasLine(415, 400, 415, 250)) << c11 << c12;
    }
}

// ---- Anchor and reinforcement behind the channel back (xB = 415, yA = 300.25) ----

class SectionReinforcementTest : public SectionTest {
protected:
    SectionReinforcementTest() {
        EXPECT_EQ(m.catalog.hChPerProfile[1], 15); // 28/15
        m.input.concreteCover = 25; // near face U0 = 25 - 15 = 10, far face 240 - 15 - 25 = 200
    }
    void Reinforcement() {
        views.canvas.clear();
        DrawDirect([&](ViewInput& d) {
            drawing::DrawSectionReinforcement(views.canvas, d, views.settings, 415, 300.25f);
        });
    }
    std::vector<std::pair<float, float>> Centres() const {
        std::vector<std::pair<float, float>> out;
        for (const auto& e : Named("ellipse"))
            out.emplace_back((static_cast<float>(e.a) + static_cast<float>(e.c)) / 2,
                             (static_cast<float>(e.b) + static_cast<float>(e.d)) / 2);
        return out;
    }
    void ExpectCentres(const std::vector<std::pair<float, float>>& want) const {
        const auto got = Centres();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1) << i;
        }
    }
};

TEST_F(SectionReinforcementTest, WithoutReinforcementOnlyTheAnchor) {
    canvas::RecordingCanvas anchor;
    drawing::DrawSectionAnchorPiece(drawing::PieceFrame(anchor, 415, 300.25f, 1, true), Drawn());
    for (int kind : {0, 4}) {
        m.input.tensionReinforcementEnabled = 0;
        m.input.edgeReinforcementKind = kind;
        Reinforcement();
        EXPECT_EQ(views.canvas.dump(), anchor.dump()) << kind;
    }
}

// A leg too long for the member closes the stirrup: d 8, the near bend about u = 10 + 24, the far
// one about 200 - 24 = 176 (x 591); the outer face v = -24 (y 276.25) runs from x 449 to 591, and
// two bars lie in each bend. The hook form is ignored.
TEST_F(SectionReinforcementTest, TensionLegTooLongClosesTheLoop) {
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[1] = 8;
    m.input.tensionLegLengths[1] = 500;
    m.input.tensionStirrupForms[1] = 1;
    m.derived.tensionLegTooLong = 1;
    Reinforcement();
    ASSERT_EQ(m.geometry.reinforcementBeyondEdge, 0);
    EXPECT_TRUE(HasLine(449, 276, 591, 276));
    EXPECT_EQ(Named("ellipse").size(), 4u);
}

// Hooked stirrups reaching past the existing C1,1 edge (100) are drawn as bars beside the anchor:
// l = 6/2 + 5 + 4 = 12, e = 8, at x 415 + 4 + 10 = 429, faces y 300.25 - 8 -/+ 4 and, with two
// stirrups, 300.25 + 8 -/+ 4, each to 429 + 100 - 8. With h_ef 12: l = 9, e = 5, x 427.5, the
// first bar's outer face at 291.25, to 519.5.
TEST_F(SectionReinforcementTest, HookedStirrupsBesideTheAnchor) {
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[1] = 8;
    m.input.tensionLegLengths[1] = 100;
    m.input.tensionStirrupForms[1] = 1;
    m.input.tensionStirrupCounts[1] = 2;
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = 100;
    m.design.calc.hefPerProfile[1] = 100;
    Reinforcement();
    ASSERT_EQ(m.geometry.reinforcementBeyondEdge, 1);
    for (int y : {288, 296, 304, 312})
        EXPECT_TRUE(HasLine(429, y, 521, y)) << y;
    m.design.calc.hefPerProfile[1] = 12;
    Reinforcement();
    EXPECT_TRUE(HasLine(427, 291, 519, 291));
}

// Edge stirrup d_e 8 with bars d_b 10: each bar's centre lies (16 - 10)/sqrt 2 = 4.24 from the
// bend centre towards the corner. Corners: U0 10, Uf 200, V2 = 150 - 25 = 125, V1 = -125; bend
// centres 24 inside both faces, so the bars sit at u 29.76 / 180.24 (x 444.76 / 595.24) and
// v 105.24 / -105.24 (y 405.49 / 195.01). A hooked pin leg (l_e 100) holds its bar at
// v = 125 - 100 + 24 - 4.24 (y 345.01).
TEST_F(SectionReinforcementTest, EdgeStirrupBarsInTheBends) {
    m.input.edgeStirrupDiameters[1] = m.input.shearBarDiameters[1] = 8;
    m.input.edgeBarDiameters[1] = m.input.shearBarDiameters2[1] = 10;
    m.input.shearLegLengths[1] = 100;
    const std::pair<float, float> nearC11{444.76f, 405.49f}, farC11{595.24f, 405.49f};
    const std::pair<float, float> nearC12{444.76f, 195.01f}, farC12{595.24f, 195.01f};
    const std::pair<float, float> hook{444.76f, 345.01f};
    struct Case {
        int kind;
        bool pin;
        int shape;
        std::vector<std::pair<float, float>> bars;
    };
    const Case cases[] = {
        {1, false, 0, {nearC11, farC11, nearC12, farC12}},
        {3, false, 0, {nearC11, farC11, nearC12, farC12}},
        {3, true, 0, {nearC11, farC11, farC11}},
        {3, true, 1, {nearC11, farC11, hook}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.kind) + (k.pin ? " pin " : " closed ") + std::to_string(k.shape));
        m.input.edgeReinforcementKind = k.kind;
        views.settings.stirrupsAtBar = k.pin;
        views.settings.stirrupShape = k.shape;
        Reinforcement();
        ExpectCentres(k.bars);
    }
}

// The three views of profiles 1 (flat lips), 3 (inclined), 7 (rectangular) and of the Z41/22
// channel (curled lips, serrated head) as the refresh draws them.
TEST_F(DrawingTest, ThreeViewGoldens) {
    struct Case {
        int profile, group, z;
        const char* file;
    };
    for (const Case& k : {Case{1, 1, 0, "three_view_profile1.txt"}, Case{3, 3, 0, "three_view_profile3.txt"},
                          Case{7, 3, 0, "three_view_profile7.txt"}, Case{3, 3, 1, "three_view_z4122.txt"}}) {
        m.input.profileIndex = k.profile;
        m.derived.profileGroup = k.group;
        m.input.z4122ChannelEnabled = k.z;
        view.viewMode = 0;
        m.input.standoffDistance = 30;
        m.geometry.drawnInstallationDistance = 2.5f;
        Refresh();
        ExpectGolden(views.canvas.dump(), k.file);
    }
}

} // namespace

// The shear name "Vyd" stands left of its arrow. Drawn small (a 1000 mm member in the three
// views) its text, whose size stays, came level with the fixture and covered the fixture, the nut
// and the bolt's end; it now stands clear to their left. The box of those parts: from the bolt's
// end (or the nut's outer face, whichever lies further out) to the fixture's inner face, from
// b above the axis to b + 10 below it.
TEST_F(DrawingTest, SectionShearNameStandsClearOfTheFixture) {
    for (float thickness : {240.0f, 1000.0f}) {
        SCOPED_TRACE(thickness);
        view.viewMode = 0;
        m.input.memberThickness = lengths.savedMemberThickness = thickness;
        Refresh();
        const auto* name = Text("Vyd");
        ASSERT_NE(name, nullptr);
        const float s = view.viewScale, x0 = view.sectionViewOriginX;
        const float yA = view.viewMarginTop + m.input.edgeDistanceC12 * s;
        const auto& row = m.catalog.profileTable[1];
        const auto& bolt = m.catalog.boltDimensionTable[static_cast<size_t>(m.input.boltSizePerProfile[1])];
        const float C = m.input.standoffDistance, tfix = m.input.fixtureThickness, b = row[1];
        const float outer = std::min(-(m.input.boltLength + row[10] - row[14]), -(C + tfix + bolt[1]));
        const float partsLeft = x0 + outer * s, partsRight = x0 - C * s;
        const float partsTop = yA - b * s, partsBottom = yA + (b + 10) * s;
        const auto h = static_cast<float>(name->font.height);
        const auto w = static_cast<float>(canvas::RecordingCanvas::formulaWidth("Vyd", name->font.height));
        const float left = static_cast<float>(name->a), top = static_cast<float>(name->b);
        const bool apart =
            left + w <= partsLeft || left >= partsRight || top + h <= partsTop || top >= partsBottom;
        EXPECT_TRUE(apart) << "Vyd at " << left << "," << top << " parts " << partsLeft << ".." << partsRight
                           << " x " << partsTop << ".." << partsBottom;
    }
}
