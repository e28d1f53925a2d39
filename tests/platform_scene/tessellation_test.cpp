#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "platform/scene/Tessellation.h"

using namespace scene;

namespace {

struct BoundsCase {
    const char* what;
    std::function<void(Node&)> setUp;
    NodeKind kind;
    Vec3 lo, hi;
};

void expectFinite(const TriangleMesh& m) {
    for (const Vec3& p : m.positions)
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    for (const Vec3& n : m.normals)
        ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
    for (auto i : m.indices)
        ASSERT_LT(i, m.positions.size());
}

TEST(Tessellation, PrimitiveBounds) {
    const float tol = 1e-3f;
    const std::vector<BoundsCase> cases = {
        {"cube 30 x 40 x 8",
         [](Node& n) {
             n.cube = {30, 40, 8, CubeFace::All};
         },
         NodeKind::Cube,
         {-15, -20, -4},
         {15, 20, 4}},
        {"cube, top face only",
         [](Node& n) {
             n.cube = {30, 40, 8, CubeFace::Top};
         },
         NodeKind::Cube,
         {-15, 20, -4},
         {15, 20, 4}},
        // cylinder along Y, the larger radius decides the width
        {"cylinder r 10 / 20/3, height 2",
         [](Node& n) {
             n.cylinder = {10, 20.0f / 3, 2, CylinderPart::All};
         },
         NodeKind::Cylinder,
         {-10, -1, -10},
         {10, 1, 10}},
        {"sphere r 5", [](Node& n) { n.sphere.radius = 5; }, NodeKind::Sphere, {-5, -5, -5}, {5, 5, 5}},
        // full ring: R + r around, r thick
        {"torus 8 / 1",
         [](Node& n) {
             n.torus = {8, 1, 0, 360, TorusPart::Sides};
         },
         NodeKind::Torus,
         {-9, -9, -1},
         {9, 9, 1}},
        // 90..270 runs from own -Y through -X to +Y: the half at negative X
        {"half torus",
         [](Node& n) {
             n.torus = {8, 1, 90, 270, TorusPart::All};
         },
         NodeKind::Torus,
         {-9, -9, -1},
         {0, 9, 1}},
        // the channel-length arrow for L = 150: line 130, heads 10 beyond both ends -> 150 tip to tip
        {"dimension arrow L = 150",
         [](Node& n) {
             n.arrow.height = 130;
             n.arrow.bottomArrowHeadHeight = n.arrow.topArrowHeadHeight = 10;
             n.arrow.bottomArrowHeadRadius = n.arrow.topArrowHeadRadius = 3;
             n.arrow.bottomRadius = n.arrow.topRadius = 0.3f;
             n.arrow.parts = ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
         },
         NodeKind::ArrowLine,
         {-3, -3, -75},
         {3, 3, 75}},
        // marker arrow: line 60 and one head at the -Z end
        {"marker arrow",
         [](Node& n) {
             n.arrow.height = 60;
             n.arrow.bottomArrowHeadHeight = 10;
             n.arrow.bottomArrowHeadRadius = 3;
             n.arrow.bottomRadius = n.arrow.topRadius = 1;
             n.arrow.parts = ArrowPart::Line | ArrowPart::BottomArrow;
         },
         NodeKind::ArrowLine,
         {-3, -3, -40},
         {3, 3, 30}},
        // moment arc radius 8 from 0 to 270 degrees, tube radius 1, no heads: three quarters of a ring
        {"arc without heads",
         [](Node& n) {
             n.arrow.arcRadius = 8;
             n.arrow.startAngle = 0;
             n.arrow.stopAngle = 270;
             n.arrow.topRadius = n.arrow.bottomRadius = 1;
             n.arrow.parts = ArrowPart::Line;
         },
         NodeKind::ArrowArc,
         {-9, -9, -1},
         {9, 9, 1}},
        // three characters of 10 x 16 cells, hanging below the position
        {"flat text", [](Node& n) { n.text.text = "150"; }, NodeKind::FlatText, {0, -16, 0}, {30, 0, 0}},
        {"flat text, umlaut counts once",
         [](Node& n) { n.text.text = "B\xC3\xBC"; },
         NodeKind::FlatText,
         {0, -16, 0},
         {20, 0, 0}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        Node& n = s.add(c.kind);
        c.setUp(n);
        const TriangleMesh m = tessellate(n, s.font);
        ASSERT_FALSE(m.empty());
        expectFinite(m);
        Vec3 lo, hi;
        m.bounds(lo, hi);
        EXPECT_NEAR(lo.x, c.lo.x, tol);
        EXPECT_NEAR(lo.y, c.lo.y, tol);
        EXPECT_NEAR(lo.z, c.lo.z, tol);
        EXPECT_NEAR(hi.x, c.hi.x, tol);
        EXPECT_NEAR(hi.y, c.hi.y, tol);
        EXPECT_NEAR(hi.z, c.hi.z, tol);
    }
}

// Zero and negative sizes (an arrow for a distance under 20 gets a negative height) stay finite.
TEST(Tessellation, ZeroAndNegativeSizesAreTolerated) {
    Scene s;
    std::vector<Node*> nodes;
    Node& cube = s.add(NodeKind::Cube);
    cube.cube = {0, 0, 0, CubeFace::All};
    Node& cyl = s.add(NodeKind::Cylinder);
    cyl.cylinder = {0, -2, -5, CylinderPart::All};
    Node& torus = s.add(NodeKind::Torus);
    torus.torus = {0, 0, 90, 90, TorusPart::All};
    Node& sphere = s.add(NodeKind::Sphere);
    sphere.sphere.radius = -3;
    Node& arrow = s.add(NodeKind::ArrowLine);
    arrow.arrow.height = -5; // a 15 mm distance: 15 - 20
    arrow.arrow.parts = ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
    Node& arc = s.add(NodeKind::ArrowArc);
    arc.arrow.arcRadius = 0;
    arc.arrow.stopAngle = -90;
    arc.arrow.parts = ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
    Node& text = s.add(NodeKind::FlatText);
    for (Node* n : {&cube, &cyl, &torus, &sphere, &arrow, &arc, &text}) {
        SCOPED_TRACE(static_cast<int>(n->kind()));
        expectFinite(tessellate(*n, s.font));
    }
    // The negative arrow keeps its heads beyond the (swapped) line ends: tips at -2.5 + 0.5 and 2.5 - 0.5.
    Vec3 lo, hi;
    tessellate(arrow, s.font).bounds(lo, hi);
    EXPECT_NEAR(lo.z, -2.5f, 1e-4);
    EXPECT_NEAR(hi.z, 2.5f, 1e-4);
    EXPECT_TRUE(tessellate(text, s.font).empty()); // no characters, nothing to draw
}

// An arrow is one solid on its shaft's rim points: a head's base meets the shaft's end in a ring
// (none where the two rims are one), an end without a head keeps its disk. 16 sides, the triangles
// without area at the tips counted: shaft 32, a disk 16, a ring 32, a head's mantle 32.
TEST(Tessellation, ArrowEndsCloseOnTheShaftsRim) {
    struct Case {
        const char* what;
        unsigned parts;
        float headRadius;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"no head", ArrowPart::Line, 3, 32 + 16 + 16},
        {"wider top head", ArrowPart::Line | ArrowPart::TopArrow, 3, 32 + 16 + 32 + 32},
        {"head as wide as the shaft", ArrowPart::Line | ArrowPart::TopArrow, 1, 32 + 16 + 32},
        {"narrower top head", ArrowPart::Line | ArrowPart::TopArrow, 0.5f, 32 + 16 + 32 + 32},
        {"two wider heads", ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow, 3,
         32 + 2 * (32 + 32)},
        {"two heads without a shaft", ArrowPart::TopArrow | ArrowPart::BottomArrow, 3, 2 * (16 + 32)},
    };
    for (const Case& c : cases) {
        Scene s;
        Node& arrow = s.add(NodeKind::ArrowLine);
        arrow.arrow.height = 40;
        arrow.arrow.topRadius = arrow.arrow.bottomRadius = 1;
        arrow.arrow.topArrowHeadRadius = arrow.arrow.bottomArrowHeadRadius = c.headRadius;
        arrow.arrow.parts = c.parts;
        const TriangleMesh mesh = tessellate(arrow, s.font);
        EXPECT_EQ(mesh.indices.size() / 3, c.triangles) << c.what;
        EXPECT_TRUE(closesOutward(mesh)) << c.what;
    }
}

// Which meshes close round solids facing out of them (so that a renderer may leave out their back
// faces): every closed primitive at its full count of sides and at the reduced counts, and meshes of
// separate outward pieces. Open shapes do not, nor a mesh turned inside out, one of two pieces turned
// inside out, a mesh with a crack (a face whose corner lies off its neighbours' corner), an empty one,
// one with a corner at no number or one naming a corner it does not have.
TEST(Tessellation, ClosedOutwardFacingSolids) {
    Scene s;
    auto shape = [&](NodeKind kind, const std::function<void(Node&)>& setUp) {
        Node& n = s.add(kind);
        setUp(n);
        return tessellate(n, s.font);
    };
    auto joined = [](TriangleMesh a, const TriangleMesh& b, const Vec3& offset) {
        const auto base = static_cast<std::uint32_t>(a.positions.size());
        for (std::size_t v = 0; v < b.positions.size(); ++v) {
            a.positions.push_back(b.positions[v] + offset);
            a.normals.push_back(b.normals[v]);
            a.uvs.push_back(b.uvs[v]);
        }
        for (std::uint32_t i : b.indices)
            a.indices.push_back(base + i);
        return a;
    };
    auto insideOut = [](TriangleMesh m) {
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
            std::swap(m.indices[t + 1], m.indices[t + 2]);
        return m;
    };
    const TriangleMesh cube = shape(NodeKind::Cube, [](Node& n) { n.cube = {30, 40, 8, CubeFace::All}; });
    TriangleMesh cracked = cube;
    cracked.positions[cracked.indices[0]].x += 1e-3f;
    TriangleMesh unnumbered = cube;
    unnumbered.positions[0].y = std::nanf("");
    TriangleMesh pastItsCorners = cube;
    pastItsCorners.indices.back() = static_cast<std::uint32_t>(cube.positions.size());

    struct Case {
        const char* what;
        TriangleMesh mesh;
        bool closed;
    };
    std::vector<Case> cases = {
        {"cube", cube, true},
        {"cube without its front",
         shape(NodeKind::Cube,
               [](Node& n) {
                   n.cube = {30, 40, 8, 63 & ~CubeFace::Front};
               }),
         false},
        {"two cubes apart", joined(cube, cube, {100, 0, 0}), true},
        {"cube turned inside out", insideOut(cube), false},
        {"a cube and one turned inside out", joined(cube, insideOut(cube), {100, 0, 0}), false},
        {"cube with a crack", cracked, false},
        {"cube with a corner at no number", unnumbered, false},
        {"cube naming a corner it does not have", pastItsCorners, false},
        {"nothing", TriangleMesh{}, false},
        {"cylinder without its disks",
         shape(NodeKind::Cylinder,
               [](Node& n) {
                   n.cylinder = {3, 3, 10, CylinderPart::Sides};
               }),
         false},
        {"cylinder without its top",
         shape(NodeKind::Cylinder,
               [](Node& n) {
                   n.cylinder = {3, 3, 10, CylinderPart::Sides | CylinderPart::Bottom};
               }),
         false},
        {"cone",
         shape(NodeKind::Cylinder,
               [](Node& n) {
                   n.cylinder = {0, 3, 10, CylinderPart::All};
               }),
         true},
    };
    for (int segments : {0, 4, 6, 8, 12}) {
        cases.push_back({"cylinder",
                         shape(NodeKind::Cylinder,
                               [&](Node& n) {
                                   n.cylinder = {2.5f, 4, 10, CylinderPart::All};
                                   n.cylinder.segments = segments;
                               }),
                         true});
        cases.push_back({"sphere",
                         shape(NodeKind::Sphere,
                               [&](Node& n) {
                                   n.sphere.radius = 7;
                                   n.sphere.segments = segments;
                               }),
                         true});
        cases.push_back({"arrow with two heads",
                         shape(NodeKind::ArrowLine,
                               [&](Node& n) {
                                   n.arrow.parts =
                                       ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
                                   n.arrow.segments = segments;
                               }),
                         true});
    }
    for (const Case& c : cases)
        EXPECT_EQ(closesOutward(c.mesh), c.closed) << c.what;
}

TEST(Tessellation, CacheSharesEqualPrimitives) {
    Scene s;
    Node& a = s.add(NodeKind::Cylinder);
    Node& b = s.add(NodeKind::Cylinder);
    Node& c = s.add(NodeKind::Cylinder);
    a.cylinder = b.cylinder = {1, 1, 50, CylinderPart::All};
    c.cylinder = {1, 1, 51, CylinderPart::All};
    b.position = {100, 0, 0}; // placement is not part of the shape
    GeometryCache cache;
    EXPECT_EQ(cache.get(a, s.font), cache.get(b, s.font));
    EXPECT_NE(cache.get(a, s.font), cache.get(c, s.font));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(s.add(NodeKind::Group), s.font), nullptr);
}

} // namespace
