#include <gtest/gtest.h>

#include "platform/scene/ScenePicking.h"
#include "scene3d/BracketScene.h"
#include "scene3d/SceneGeometry.h"

namespace scene3d::test {
namespace {

using scene::test::worldBox;

// A bracket position: L `length`, bolts at the given distances from the C2,1 end (before a
// calculation) or, with `scan`, at those the calculation last evaluated; t 10, no stand-off.
void setBracket(Built& b, int variant, float length, std::vector<float> boltsFromEnd,
                std::vector<float> scan = {}) {
    Document& m = *b.model;
    m.input.bracketVariant = variant;
    m.input.channelLength = length;
    m.input.loadArrangement = 3;
    m.input.loadCount = int(boltsFromEnd.size());
    m.input.bracketBoltCount = int(boltsFromEnd.size());
    for (std::size_t j = 0; j < boltsFromEnd.size(); ++j)
        m.input.loadX[j + 1] = boltsFromEnd[j];
    m.design.results.hasValidResults = scan.empty() ? 0 : 1;
    for (std::size_t j = 0; j < scan.size(); ++j)
        m.design.results.scanLoadX[j + 1] = scan[j];
    m.input.fixtureThickness = 10;
    m.input.standoffDistance = 0;
}

// Bracket on the slab top: b 200, a_r1 80, a_r2 60, h 150, a_x 50, a_z 100, two bolts 100 apart.
void bracket1(Built& b, std::vector<float> scan = {}) {
    setBracket(b, 1, 300, {100, 200}, std::move(scan));
    Document& m = *b.model;
    m.input.bracketB = 200;
    m.input.bracketAr1 = 80;
    m.input.bracketAr2 = 60;
    m.input.bracketH = 150;
    m.input.bracketBoltSpacing = 100;
    m.input.bracketAx = 50;
    m.input.bracketAz = 100;
    m.input.bracketNd = 1.5f;
}

struct Extent {
    float x0, x1, y0, y1, z0, z1;
};

void expectExtent(Built& b, NodeRef id, const Extent& e) {
    const scene::test::Box box = worldBox(b.scene, b.node(id));
    EXPECT_NEAR(box.lo.x, e.x0, 1e-3);
    EXPECT_NEAR(box.hi.x, e.x1, 1e-3);
    EXPECT_NEAR(box.lo.y, e.y0, 1e-3);
    EXPECT_NEAR(box.hi.y, e.y1, 1e-3);
    EXPECT_NEAR(box.lo.z, e.z0, 1e-3);
    EXPECT_NEAR(box.hi.z, e.z1, 1e-3);
}

// The bracket stands at its bolts: about the bolt group's centre X_b = -q1 - (n - 1) d_s / 2. Before a
// calculation the bolts at 100 and 200 from the C2,1 end give q1 = 100 - 150 = -50, X_b = 50 - 50 = 0;
// after one that moved them to 60 and 160, q1 = -90 and X_b = 90 - 50 = 40. Plates b x a_r1 and
// b x a_r2 at Z -10..0, the arm on the a_r2 edge from the slab surface to Z = -h.
TEST(SceneBracket1, BodyStandsAtTheBoltGroup) {
    for (const float xb : {0.0f, 40.0f}) {
        SCOPED_TRACE(xb);
        Built b;
        bracket1(b, xb == 0 ? std::vector<float>{} : std::vector<float>{60, 160});
        ASSERT_FALSE(b.rebuild());
        EXPECT_TRUE(b.state.bracket1Built3D);
        EXPECT_FALSE(b.state.fixtureBuilt3D);
        EXPECT_EQ(b.state.fixtureGroup3D, 0u);
        EXPECT_EQ(b.state.loadMarkerGroup3D, 0u);
        EXPECT_NE(b.state.boltGroup3D, 0u); // the bolts stay
        const auto& body = b.state.bracket1Body3D;
        expectExtent(b, body[1], {xb - 100, xb + 100, 0, 80, -10, 0});
        expectExtent(b, body[2], {xb - 100, xb + 100, -60, 0, -10, 0});
        expectExtent(b, body[3], {xb - 100, xb + 100, -60, -50, -150, 0});
        EXPECT_EQ(b.node(body[3]).material.emission, (scene::Color{0.184314f, 0.309804f, 0.184314f, 1}));
        EXPECT_EQ(b.node(body[3]).material.blending, scene::Blending::Transparency);
    }
}

// A stand-off sd moves the two plates sd out; the arm stays on the slab surface.
TEST(SceneBracket1, StandoffMovesOnlyThePlates) {
    Built b;
    bracket1(b);
    b.model->input.standoffDistance = 5;
    ASSERT_FALSE(b.rebuild());
    expectExtent(b, b.state.bracket1Body3D[1], {-100, 100, 0, 80, -15, -5});
    expectExtent(b, b.state.bracket1Body3D[3], {-100, 100, -60, -50, -150, 0});
}

struct DimensionCase {
    const char* name;
    NodeRef arrow;
    Vec3 from, to;
    NodeRef label;
    const char* text;
    Vec3 labelAt;
};

void expectDimensions(Built& b, const std::vector<DimensionCase>& cases) {
    for (const DimensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.arrow, 0u);
        expectSpan(arrowTips(b, c.arrow), c.from, c.to);
        EXPECT_EQ(b.node(c.label).text.text, c.text);
        EXPECT_EQ(b.node(c.label).text.modulateColor, (scene::Color{0, 0, 1, 1}));
        EXPECT_EQ(b.node(c.arrow).material.emission, (scene::Color{0, 0, 1, 1}));
        expectPoint(pointOf(b, c.label), c.labelAt);
    }
}

// After a calculation (X_b 40, bolt 1 at X 90, bolt 2 at -10), t 10:
// - b: P (40, a_r1 + 60 = 140, -10), tips 40 -/+ 100, label 10 beyond in Y;
// - d_s: P X = -(q1 + d_s/2) = 40, Y a_r1 + 40 = 120: from bolt 2 (-10) to bolt 1 (90);
// - end distance: e = (200 - 100)/2 = 50 from X_b + 50 to X_b + 100 at Y a_r1 + 20 = 100, label at
//   the arrow's middle X 40 + 75;
// - cross group at (X_b + b/2 + 10 = 150, a_r1/2 = 40, -10): a_r1 along Y 0..80 and a_r2 -60..0 at
//   X 150; labels at group (10, 0, z) -> X 160; h along Z 0..-150 at X 160, Y -a_r2; t_fix along Z
//   0..-10 at X 160, Y a_r1 (shaft t - 20 = -10 kept, tips still at 0 and -10); their labels at
//   group (15, y, z + 15): X 165, Y 40 + z + 15, Z -10 - y.
TEST(SceneBracket1, DimensionsInWorldTerms) {
    Built b;
    bracket1(b, {60, 160});
    ASSERT_FALSE(b.rebuild());
    const auto& s = b.state;
    const auto& cross = s.bracket1CrossDimensions3D;
    // clang-format off
    expectDimensions(b, {
        {"b", s.bracket1BDimension3D.arrow, {-60, 140, -10}, {140, 140, -10}, s.bracket1BLabel3D(), "200", {40, 150, -10}},
        {"ds", s.bracket1DsDimension3D.arrow, {-10, 120, -10}, {90, 120, -10}, s.bracket1DsLabel3D(), "100", {40, 130, -10}},
        {"end", s.bracket1EndDistanceDimension3D.arrow, {90, 100, -10}, {140, 100, -10},
         s.bracket1EndDistanceDimension3D.label, "50", {115, 110, -10}},
        {"ar1", cross.ar1.arrow, {150, 0, -10}, {150, 80, -10}, s.bracket1Ar1Label3D(), "80", {160, 40, -10}},
        {"ar2", cross.ar2.arrow, {150, -60, -10}, {150, 0, -10}, s.bracket1Ar2Label3D(), "60", {160, -30, -10}},
        {"h", cross.h.arrow, {160, -60, 0}, {160, -60, -150}, s.bracket1HLabel3D(), "150", {165, -45, -75}},
        {"tfix", cross.tfix.arrow, {160, 80, 0}, {160, 80, -10}, s.bracket1TfixLabel3D(), "10", {165, 95, -5}},
    });
    // clang-format on
    EXPECT_FLOAT_EQ(b.node(cross.tfix.arrow).arrow.height, -10);

    // Extension lines: b's from Y 10 to 140 at X -60 and (copy) 140; a_r1's along X from b/2 to b/2 + 10
    // (140..150) at Y 0 and (copy) 80; h's along X 140..160 at Z 0 and (copy) -150.
    auto copyEnds = [&](const DimensionParts3D& d) {
        const Mat4 m = b.node(d.extensionLineCopy).worldMatrix() * b.node(d.extensionLine).localMatrix();
        const float half = b.node(d.extensionLine).cylinder.height / 2;
        return std::pair{m.transformPoint({0, -half, 0}), m.transformPoint({0, half, 0})};
    };
    const DimensionGroup3D& bd = s.bracket1BDimension3D;
    expectSpan(cylinderEnds(b, bd.extensionLine), {140, 10, -10}, {140, 140, -10});
    expectSpan(copyEnds({bd.arrow, bd.label, bd.extensionLine, bd.extensionLineCopy}), {-60, 10, -10},
               {-60, 140, -10});
    expectSpan(cylinderEnds(b, cross.ar1.extensionLine), {140, 0, -10}, {150, 0, -10});
    expectSpan(copyEnds(cross.ar1), {140, 80, -10}, {150, 80, -10});
    expectSpan(copyEnds(cross.ar2), {140, -60, -10}, {150, -60, -10});
    expectSpan(cylinderEnds(b, cross.h.extensionLine), {140, -60, 0}, {160, -60, 0});
    expectSpan(copyEnds(cross.h), {140, -60, -150}, {160, -60, -150});
    expectSpan(copyEnds(cross.tfix), {140, 80, -10}, {160, 80, -10});
}

// Bolt-spacing copies step by d_s towards -X: with n 2 one copy, on the dimension itself; with n 10
// nine, at -800, -700, .., 0.
TEST(SceneBracket1, BoltSpacingCopiesPerGap) {
    struct Case {
        int n;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{2, {0}}, Case{10, {-800, -700, -600, -500, -400, -300, -200, -100, 0}}}) {
        SCOPED_TRACE(c.n);
        Built b;
        bracket1(b);
        std::vector<float> bolts;
        for (int j = 0; j < c.n; ++j)
            bolts.push_back(100 + 100 * float(j));
        setBracket(b, 1, 100 * float(c.n + 1), bolts);
        ASSERT_FALSE(b.rebuild());
        const auto copies = copiesOf(b, b.state.bracket1DsDimension3D.group);
        ASSERT_EQ(copies.size(), c.offsets.size());
        for (std::size_t i = 0; i < copies.size(); ++i)
            EXPECT_FLOAT_EQ(b.node(copies[i]).position.x, c.offsets[i]);
        EXPECT_EQ(b.state.bracket1DsCopy3D, copies.back());
    }
}

// (n - 1) d_s = b leaves the end-distance group empty; any larger b fills it: b 100.5 gives e 0.25.
TEST(SceneBracket1, EndDistanceOnlyBeyondTheBoltRow) {
    for (const float width : {100.0f, 100.5f}) {
        SCOPED_TRACE(width);
        Built b;
        bracket1(b);
        b.model->input.bracketB = width;
        ASSERT_FALSE(b.rebuild());
        const DimensionGroup3D& d = b.state.bracket1EndDistanceDimension3D;
        EXPECT_NE(d.group, 0u);
        EXPECT_EQ(d.arrow != 0, width > 100);
        EXPECT_EQ(d.label != 0, width > 100);
        if (d.label) {
            EXPECT_EQ(b.node(d.label).text.text, "0");
        }
    }
}

// Load point at (X_b + b/2 - a_x, -a_r2, -a_z) = (50, -60, -100) before a calculation:
// - X arrow (b - a_x) + 30 = 180 along -X: shaft 50 - 180 = -130 .. 50, tips -140 .. 60;
// - Y arrow 30: shaft -90..-60, tips -100..-50; Z arrow a_z + 30 = 130 from the load point into the
//   slab: shaft -100..30, one head (line and top) to 40;
// - a_z along Z from 0 to -100 at X 50 - 165 = -115; a_x along X from 50 to the +X edge 100 at
//   Y -80.
// Labels: group at (50, -64, -100); " Nd= 1.50 kN" has 12 characters: Y = -(30 + 10 + 8 + 60) = -108,
// so world Y -172; X 64, 57, 50 for N_d, V_yd, V_xd.
TEST(SceneBracket1, LoadPointAndLabels) {
    Built b;
    bracket1(b);
    ASSERT_FALSE(b.rebuild());
    const BracketLoadPoint3D& p = b.state.bracket1LoadPoint3D;
    expectPoint(pointOf(b, p.sphere), {50, -60, -100});
    expectSpan(arrowTips(b, p.arrowX), {-140, -60, -100}, {60, -60, -100});
    expectSpan(arrowTips(b, p.arrowY), {50, -100, -100}, {50, -50, -100});
    expectSpan(arrowTips(b, p.arrowZ), {50, -60, -110}, {50, -60, 40});
    EXPECT_EQ(b.node(p.arrowZ).arrow.parts, unsigned(scene::ArrowPart::Line | scene::ArrowPart::TopArrow));
    expectPoint(pointOf(b, p.arrowZ, {0, 0, 65 + 10}), {50, -60, 40}); // the head at the inner end
    EXPECT_EQ(b.node(p.arrowX).material.emission, (scene::Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(b.node(p.arrowY).material.emission, (scene::Color{0, 0, 1, 1}));
    EXPECT_EQ(b.node(p.arrowZ).material.emission, (scene::Color{1, 0, 0, 1}));
    EXPECT_EQ(b.node(p.sphere).material.emission, (scene::Color{1, 1, 0, 1}));
    expectSpan(arrowTips(b, p.az.arrow), {-115, -60, 0}, {-115, -60, -100});
    EXPECT_EQ(b.node(p.az.label).text.text, "100");
    expectSpan(arrowTips(b, p.ax.arrow), {50, -80, -100}, {100, -80, -100});
    EXPECT_EQ(b.node(p.ax.label).text.text, "50");

    const BracketLoadLabels3D& l = b.state.bracket1LoadLabels3D;
    struct Row {
        NodeRef id;
        const char* text;
        scene::Color colour;
        float x;
    };
    for (const Row& r :
         {Row{l.nd, " Nd= 1.50 kN", {1, 0, 0, 1}, 64}, Row{l.vyd, "Vyd= 0.00 kN", {0, 0, 1, 1}, 57},
          Row{l.vxd, "Vxd= 0.00 kN", {0, 0.5f, 0, 1}, 50}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(b.node(r.id).text.text, r.text);
        EXPECT_EQ(b.node(r.id).text.modulateColor, r.colour);
        expectPoint(pointOf(b, r.id), {r.x, -172, -100});
    }

    // 1234.5 kN: " Nd= 1234.50 kN" has 15 characters, 3 more: the label stands 15 further out.
    b.model->input.bracketNd = 1234.5f;
    ASSERT_FALSE(b.rebuild());
    expectPoint(pointOf(b, b.state.bracket1NdLabel3D()), {64, -187, -100});
    EXPECT_EQ(b.node(b.state.bracket1VydLabel3D()).text.text, "Vyd= 0.00 kN");
}

// Bracket at the front face: b 300, a 100, h 150, a_r1 80, a_r2 60, a_y 30, a_z 100, three bolts 100
// apart about the middle (X 100, 0, -100: q1 = -100, X_b = 100 - 100 = 0); a_x still holds 100 from
// a reset, which the variant does not use.
void bracket2(Built& b) {
    setBracket(b, 2, 400, {100, 200, 300});
    Document& m = *b.model;
    m.input.bracketB = 300;
    m.input.bracketA = 100;
    m.input.bracketH = 150;
    m.input.bracketAr1 = 80;
    m.input.bracketAr2 = 60;
    m.input.bracketBoltSpacing = 100;
    m.input.bracketAx = 100;
    m.input.bracketAy = 30;
    m.input.bracketAz = 100;
}

// Webs t thick about X = +-a/2 over Y -a_r2..a_r1 from the slab surface to -h.
TEST(SceneBracket2, BodyWithTwoWebs) {
    Built b;
    bracket2(b);
    ASSERT_FALSE(b.rebuild());
    const auto& body = b.state.bracket2Body3D;
    expectExtent(b, body[1], {-150, 150, 0, 80, -10, 0});
    expectExtent(b, body[2], {-150, 150, -60, 0, -10, 0});
    expectExtent(b, body[3], {45, 55, 0, 80, -150, 0});
    expectExtent(b, body[4], {45, 55, -60, 0, -150, 0});
    expectExtent(b, body[5], {-55, -45, 0, 80, -150, 0});
    expectExtent(b, body[6], {-55, -45, -60, 0, -150, 0});
}

// The spacing group at (-(q1 + d_s/2), a_r1 + 30, -10) = (50, 110, -10) holds d_s (0..100), h (along Z
// 0..-150 at X 50 + a/2 = 100, Y a_r1 + 10) and a (X 0..100 at Y 90, Z -150); n 3 gives two copies at
// -100 and 0, so h stands at X 100 and 0.
TEST(SceneBracket2, SpacingGroupWithHAndARepeatsPerGap) {
    Built b;
    bracket2(b);
    ASSERT_FALSE(b.rebuild());
    const auto& s = b.state.bracket2SpacingDimensions3D;
    // clang-format off
    expectDimensions(b, {
        {"ds", s.ds.arrow, {0, 110, -10}, {100, 110, -10}, b.state.bracket2DsLabel3D(), "100", {50, 120, -10}},
        {"h", s.h.arrow, {100, 90, 0}, {100, 90, -150}, b.state.bracket2HLabel3D(), "150", {105, 100, -75}},
        {"a", s.a.arrow, {0, 90, -150}, {100, 90, -150}, b.state.bracket2ALabel3D(), "100", {55, 100, -150}},
        {"b", b.state.bracket2BDimension3D.arrow, {-150, 130, -10}, {150, 130, -10}, b.state.bracket2BLabel3D(),
         "300", {0, 140, -10}},
    });
    // clang-format on
    // The h/a extension line at Z -h, and the h line at the slab surface, both Y 80..90 at X 100.
    expectSpan(cylinderEnds(b, s.h.extensionLine), {100, 80, -150}, {100, 90, -150});
    expectSpan(cylinderEnds(b, s.h.extensionLineCopy), {100, 80, 0}, {100, 90, 0});
    expectSpan(cylinderEnds(b, s.a.extensionLine), {0, 80, -150}, {0, 90, -150});
    const auto copies = copiesOf(b, s.ds.group);
    ASSERT_EQ(copies.size(), 2u);
    expectSpan(arrowTips(b, s.h.arrow, {copies[0]}), {0, 90, 0}, {0, 90, -150});
    EXPECT_FLOAT_EQ(b.node(copies[1]).position.x, 0);
    EXPECT_EQ(b.state.bracket2CrossDimensions3D.h.arrow, 0u); // no h beside the edge
}

// Load point at (X_b, a_r1 - a_y, -a_z) = (0, 50, -100); a_x taken as b/2 = 150 (not the stale 100):
// X arrow (300 - 150) + 30 = 180, shaft -180..0; Y arrow a_r2 + 30 = 90 along -Y, shaft -40..50; Z
// arrow outward, shaft -100..-230 with its head beyond. a_z at X -(150 + 25) from Z 0 to -100; a_y at
// the same X along Y from 50 to the a_r1 edge 80. Pins t + 4 = 14 long through the webs at X +-50.
// Labels: group at (0, a_r1 - a_y - 4 = 46, 0), labels at Z -a_z; " Nd= 0.00 kN" (12 characters):
// Y = -(90 + 10 + 8 + 60) = -168, world -122.
TEST(SceneBracket2, LoadPointBesideItsLabels) {
    Built b;
    bracket2(b);
    ASSERT_FALSE(b.rebuild());
    const BracketLoadPoint3D& p = b.state.bracket2LoadPoint3D;
    expectPoint(pointOf(b, p.sphere), {0, 50, -100});
    expectSpan(arrowTips(b, p.arrowX), {-190, 50, -100}, {10, 50, -100});
    expectSpan(arrowTips(b, p.arrowY), {0, -50, -100}, {0, 60, -100});
    expectPoint(pointOf(b, p.arrowZ, {0, 0, 65 + 10}), {0, 50, -240}); // the head outward
    expectSpan(cylinderEnds(b, p.pinPlus), {43, 50, -100}, {57, 50, -100});
    expectSpan(cylinderEnds(b, p.pinMinus), {-57, 50, -100}, {-43, 50, -100});
    expectSpan(arrowTips(b, p.az.arrow), {-175, 50, 0}, {-175, 50, -100});
    expectSpan(arrowTips(b, p.ay.arrow), {-175, 50, -100}, {-175, 80, -100});
    EXPECT_EQ(b.node(p.ay.label).text.text, "30");
    for (const NodeRef id :
         {b.state.bracket2NdLabel3D(), b.state.bracket2VydLabel3D(), b.state.bracket2VxdLabel3D()})
        EXPECT_NEAR(pointOf(b, id).y, -122, 1e-3);
    expectPoint(pointOf(b, b.state.bracket2NdLabel3D()), {14, -122, -100});
}

// General bracket: L 600, b 200, x 100 (plate over X 0..200), bolts at grid distances 50 and 150 from
// the plate's +X edge (from the C2,1 end 150 and 250: X 150 and 50), a_r1 80, a_r2 70, a_x 60, a_y 40,
// a_z 20.
void bracket3(Built& b, std::vector<float> scan = {}) {
    setBracket(b, 3, 600, {150, 250}, std::move(scan));
    Document& m = *b.model;
    m.input.bracketB = 200;
    m.input.bracketX = 100;
    m.input.bracketBoltX[1] = 50;
    m.input.bracketBoltX[2] = 150;
    m.input.bracketAr1 = 80;
    m.input.bracketAr2 = 70;
    m.input.bracketAx = 60;
    m.input.bracketAy = 40;
    m.input.bracketAz = 20;
    m.input.bracketMyd = 2.25f;
}

// Before a calculation the plate's +X edge -q1 + u1 = 150 + 50 = 200 = L/2 - x. After one that moved
// the bolts by 50 towards C2,2 (q1 = 200 - 300 = -100) the plate follows: edge 150, X -50..150, and
// the x dimension (valid for the entered position only) is gone.
TEST(SceneBracket3, PlateFollowsTheBoltsAndXOnlyBeforeACalculation) {
    struct Case {
        std::vector<float> scan;
        float edge;
    };
    for (const Case& c : {Case{{}, 200}, Case{{200, 300}, 150}}) {
        SCOPED_TRACE(c.edge);
        Built b;
        bracket3(b, c.scan);
        ASSERT_FALSE(b.rebuild());
        expectExtent(b, b.state.bracket3Plate3D[1], {c.edge - 200, c.edge, 0, 80, -10, 0});
        expectExtent(b, b.state.bracket3Plate3D[2], {c.edge - 200, c.edge, -70, 0, -10, 0});
        expectSpan(arrowTips(b, b.state.bracket3Dimensions3D.b.arrow), {c.edge - 200, 140, -10},
                   {c.edge, 140, -10});
        EXPECT_EQ(b.state.bracket3XLabel3D() != 0, c.scan.empty());
        // Cross dimensions 10 beyond the plate's +X edge.
        expectSpan(arrowTips(b, b.state.bracket3CrossDimensions3D.ar2.arrow), {c.edge + 10, -70, -10},
                   {c.edge + 10, 0, -10});
        // First bolt: from the plate's edge to bolt 1 (u1 = 50), centred on that span, at Y a_r1 + 20.
        expectSpan(arrowTips(b, b.state.bracket3FirstBoltDimension3D.arrow), {c.edge - 50, 100, -10},
                   {c.edge, 100, -10});
        EXPECT_EQ(b.node(b.state.bracket3BoltBLabel3D()).text.text, "50");
    }
}

// x: along X from the plate's edge 200 to the channel end 300 on the slab surface at Y a_r1 + 60 =
// 140, label 1 outside the surface; extension lines from Y 10 to 140 at X 300 and 200.
TEST(SceneBracket3, DistanceFromTheChannelEnd) {
    Built b;
    bracket3(b);
    ASSERT_FALSE(b.rebuild());
    const DimensionParts3D& x = b.state.bracket3Dimensions3D.x;
    expectSpan(arrowTips(b, x.arrow), {200, 140, 0}, {300, 140, 0});
    EXPECT_EQ(b.node(x.label).text.text, "100");
    EXPECT_NEAR(pointOf(b, x.label).z, -1, 1e-3);
    expectSpan(cylinderEnds(b, x.extensionLine), {300, 10, 0}, {300, 140, 0});
    const Mat4 copy = b.node(x.extensionLineCopy).worldMatrix() * b.node(x.extensionLine).localMatrix();
    expectPoint(copy.transformPoint({}), {200, 75, 0});
}

// Unequal gaps: bolts at grid 20, 70, 190 (gaps 50 and 120) at X 180, 130, 10 (from the C2,1 end 120,
// 170, 290). Gap i runs from bolt i + 1 to bolt i; the reference keeps the last gap's label.
TEST(SceneBracket3, BoltGridGapsEachAtTheirPlace) {
    Built b;
    bracket3(b);
    setBracket(b, 3, 600, {120, 170, 290});
    b.model->input.bracketBoltX[1] = 20;
    b.model->input.bracketBoltX[2] = 70;
    b.model->input.bracketBoltX[3] = 190;
    ASSERT_FALSE(b.rebuild());
    const NodeRef g = b.state.bracket3BoltGridDimensions3D.group;
    std::vector<std::pair<Vec3, Vec3>> gaps;
    std::vector<std::string> texts;
    for (const auto& child : b.node(g).children())
        if (child->kind() == scene::NodeKind::ArrowLine) {
            gaps.push_back(arrowTips(b, child->id()));
        } else if (child->kind() == scene::NodeKind::FlatText) {
            texts.push_back(child->text.text);
        }
    ASSERT_EQ(gaps.size(), 2u);
    expectSpan(gaps[0], {130, 110, -10}, {180, 110, -10});
    expectSpan(gaps[1], {10, 110, -10}, {130, 110, -10});
    EXPECT_EQ(texts, (std::vector<std::string>{"50", "120"}));
    EXPECT_EQ(b.node(b.state.bracket3BoltALabel3D()).text.text, "120");
}

// Load point at the plate's +X edge less a_x: (200 - 60, a_y - a_r2, -t) = (140, -30, -10). X arrow
// (200 - 60) + 30 = 170 along -X: shaft -30..140 (30 beyond the plate's -X edge 0); the X arc 10
// before its far end at X 140 - 160 = -20; a_x from the load point to the plate edge 140..200 at Y
// -30 - 70 + 20 = -80 (label "60"); a_y along Y from the a_r2 edge -70 to -30, 10 beyond the -X edge.
// Labels at the load point's X, Y -30 + 4 = -26: every row at Y -26 - (70 + 10 + 8 + 5 x 13) = -179
// (" Nd= 0.00  kN" has 13 characters); X 140 + 28 .. 140 - 7.
TEST(SceneBracket3, LoadPointArcsAndLabels) {
    Built b;
    bracket3(b);
    ASSERT_FALSE(b.rebuild());
    const BracketLoadPoint3D& p = b.state.bracket3LoadPoint3D;
    expectPoint(pointOf(b, p.sphere), {140, -30, -10});
    expectSpan(arrowTips(b, p.arrowX), {-40, -30, -10}, {150, -30, -10});
    expectSpan(arrowTips(b, p.ax.arrow), {140, -80, -10}, {200, -80, -10});
    EXPECT_EQ(b.node(p.ax.label).text.text, "60");
    expectSpan(arrowTips(b, p.ay.arrow), {-10, -70, -10}, {-10, -30, -10});
    struct Arc {
        NodeRef id;
        Vec3 centre, axis;
        unsigned parts;
    };
    const unsigned all = scene::ArrowPart::Line | scene::ArrowPart::TopArrow | scene::ArrowPart::BottomArrow;
    // Y arc at Y -30 - (70 - 10); Z arc at Z -10 + (50 - 10), its axis the scene's -Z.
    for (const Arc& a :
         {Arc{p.arcX, {-20, -30, -10}, {1, 0, 0}, scene::ArrowPart::Line | scene::ArrowPart::TopArrow},
          Arc{p.arcY, {140, -90, -10}, {0, 1, 0}, all}, Arc{p.arcZ, {140, -30, 30}, {0, 0, -1}, all}}) {
        const scene::Node& n = b.node(a.id);
        EXPECT_EQ(n.kind(), scene::NodeKind::ArrowArc);
        EXPECT_EQ(n.arrow.parts, a.parts);
        EXPECT_FLOAT_EQ(n.arrow.arcRadius, 8);
        EXPECT_FLOAT_EQ(n.arrow.startAngle, 0);
        EXPECT_FLOAT_EQ(n.arrow.stopAngle, 270);
        EXPECT_FLOAT_EQ(n.arrow.bottomArrowHeadHeight, 10);
        expectPoint(pointOf(b, a.id), a.centre);
        expectPoint(n.worldMatrix().transformVector({0, 0, 1}), a.axis);
    }
    const BracketLoadLabels3D& l = b.state.bracket3LoadLabels3D;
    struct Row {
        NodeRef id;
        const char* text;
        float x;
    };
    for (const Row& r : {Row{l.nd, " Nd= 0.00  kN", 168}, Row{l.mzd, "Mzd= 0.00 kNm", 161},
                         Row{l.vyd, "Vyd= 0.00  kN", 154}, Row{l.myd, "Myd= 2.25 kNm", 147},
                         Row{l.vxd, "Vxd= 0.00  kN", 140}, Row{l.mxd, "Mxd= 0.00 kNm", 133}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(b.node(r.id).text.text, r.text);
        expectPoint(pointOf(b, r.id), {r.x, -179, -10});
    }
}

// Every bracket label is the object a click on it reaches: the camera 60 in front of the label
// looks at its middle, and the pick there returns the referenced node. With two bolts the d_s
// dimension's one copy lies on it: the original wins.
TEST(SceneBracketPick, EveryLabelIsItsOwnPickTarget) {
    struct Variant {
        int variant;
        std::vector<std::pair<const char*, NodeRef (BracketSceneState::*)() const>> labels;
    };
    using S = BracketSceneState;
    // clang-format off
    const std::vector<Variant> variants = {
        {1,
         {{"b", &S::bracket1BLabel3D}, {"ds", &S::bracket1DsLabel3D}, {"ar1", &S::bracket1Ar1Label3D},
          {"ar2", &S::bracket1Ar2Label3D}, {"h", &S::bracket1HLabel3D}, {"tfix", &S::bracket1TfixLabel3D},
          {"az", &S::bracket1AzLabel3D}, {"ax", &S::bracket1AxLabel3D}, {"Nd", &S::bracket1NdLabel3D},
          {"Vyd", &S::bracket1VydLabel3D}, {"Vxd", &S::bracket1VxdLabel3D}}},
        {2,
         {{"b", &S::bracket2BLabel3D}, {"ds", &S::bracket2DsLabel3D}, {"h", &S::bracket2HLabel3D},
          {"a", &S::bracket2ALabel3D}, {"ar1", &S::bracket2Ar1Label3D}, {"ar2", &S::bracket2Ar2Label3D},
          {"tfix", &S::bracket2TfixLabel3D}, {"az", &S::bracket2AzLabel3D}, {"ay", &S::bracket2AyLabel3D},
          {"Nd", &S::bracket2NdLabel3D}, {"Vyd", &S::bracket2VydLabel3D}, {"Vxd", &S::bracket2VxdLabel3D}}},
        {3,
         {{"b", &S::bracket3BLabel3D}, {"x", &S::bracket3XLabel3D}, {"boltA", &S::bracket3BoltALabel3D},
          {"boltB", &S::bracket3BoltBLabel3D}, {"ar1", &S::bracket3Ar1Label3D}, {"ar2", &S::bracket3Ar2Label3D},
          {"tfix", &S::bracket3TfixLabel3D}, {"ax", &S::bracket3AxLabel3D}, {"ay", &S::bracket3AyLabel3D},
          {"Nd", &S::bracket3NdLabel3D}, {"Vyd", &S::bracket3VydLabel3D}, {"Vxd", &S::bracket3VxdLabel3D},
          {"Mzd", &S::bracket3MzdLabel3D}, {"Myd", &S::bracket3MydLabel3D}, {"Mxd", &S::bracket3MxdLabel3D}}},
    };
    // clang-format on
    std::size_t total = 0;
    for (const Variant& v : variants) {
        Built b;
        if (v.variant == 1) bracket1(b);
        if (v.variant == 2) bracket2(b);
        if (v.variant == 3) bracket3(b);
        b.model->input.bracketNd = 12.5f;
        ASSERT_FALSE(b.rebuild());
        scene::GeometryCache cache;
        for (const auto& [name, label] : v.labels) {
            SCOPED_TRACE(std::to_string(v.variant) + " " + name);
            const NodeRef id = (b.state.*label)();
            ASSERT_NE(id, 0u);
            const scene::Node& n = b.node(id);
            const float width = b.scene.font.cellWidth * float(scene::characterCount(n.text.text));
            const Vec3 middle = pointOf(b, id, {width / 2, -b.scene.font.cellHeight / 2, 0});
            const Vec3 facing = scene::normalized(n.worldMatrix().transformVector({0, 0, 1}));
            b.scene.camera.position = middle + facing * 60; // on the side the text reads from
            b.scene.camera.target = middle;
            b.scene.camera.up = std::abs(facing.y) > 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
            const scene::Node* hit = scene::pick(b.scene, cache, 200, 200, 100, 100);
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->id(), id) << "hit " << hit->text.text << " kind " << int(hit->kind());
            ++total;
        }
    }
    EXPECT_EQ(total, 38u);
}

// Flags: a second build without a clear adds nothing; the clear empties the scene and every flag.
TEST(SceneBracketLifecycle, OwnedAndClearedForEveryVariant) {
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        Built b;
        if (variant == 1) bracket1(b);
        if (variant == 2) bracket2(b);
        if (variant == 3) bracket3(b);
        ASSERT_FALSE(b.rebuild());
        expectAllOwned(b);
        const std::size_t size = b.scene.size();
        BuildScene(*b.model, b.panels, *b.pack, b.state, b.scene); // flags set: no bracket part again
        std::size_t bracketGroups = 0;
        for (const auto& child : b.scene.root().children())
            bracketGroups += child->name == "bracket";
        EXPECT_GT(b.scene.size(), size); // the channel parts have no flags
        EXPECT_EQ(bracketGroups, 6u);    // still one set of bracket groups
        ClearScene(b.state, b.scene);
        EXPECT_EQ(b.scene.size(), 0u);
        EXPECT_TRUE(b.state.owned.empty());
        EXPECT_FALSE(BracketBodyBuilt(b.state, variant));
        EXPECT_EQ(b.state.bracket1BLabel3D() + b.state.bracket2BLabel3D() + b.state.bracket3BLabel3D(), 0u);
        ASSERT_FALSE(b.rebuild());
        EXPECT_EQ(b.scene.size(), size);
    }
}

} // namespace
} // namespace scene3d::test
