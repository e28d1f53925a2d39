#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "platform/scene/Tessellation.h"

using namespace scene;

namespace {

// The rule: a part of radius r in a scene of extent E spans p = r / E * 2048 pixels; n sides stand off
// the circle by p * (1 - cos(pi / n)), which must stay within 0.25 pixels. 1 - cos(pi/4) = 0.29289,
// 1 - cos(pi/6) = 0.13397, 1 - cos(pi/8) = 0.07612 and 1 - cos(pi/12) = 0.03407, so 4 sides up to
// p = 0.8536, 6 up to p = 1.8660, 8 up to p = 3.284 and 12 up to p = 7.337; beyond that the full
// count (0).
TEST(LevelOfDetail, SidesFollowThePartsSizeInItsScene) {
    struct Case {
        float radius, extent;
        int segments;
    };
    const Case cases[] = {
        {0.3f, 6000, 4},   // p = 0.102: a dimension's extension line beside a 6 m channel
        {2.49f, 6000, 4},  // p = 0.8499, just within 4
        {2.51f, 6000, 6},  // p = 0.8567, just beyond
        {5, 6000, 6},      // p = 1.71: a load marker's sphere beside a 6 m channel
        {5.46f, 6000, 6},  // p = 1.8637, just within 6
        {5.48f, 6000, 8},  // p = 1.8705, just beyond
        {9.6f, 6000, 8},   // p = 3.277, just within 8
        {9.7f, 6000, 12},  // p = 3.311, just beyond
        {21.4f, 6000, 12}, // p = 7.30
        {21.6f, 6000, 0},  // p = 7.37
        {5, 500, 0},       // p = 20.5: the same sphere in a small position keeps every side
        {0.3f, 500, 6},    // p = 1.23: the extension line in a small position, thinner than a pixel
        {0, 500, 4},       {5, 0, 0}, // an empty scene coarsens nothing
        {1e6f, 10, 0},                // a part larger than the scene
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundSegments(c.radius, c.extent), c.segments) << c.radius << " in " << c.extent;
}

// Each round shape draws the asked number of sides (never more than its full count), with the
// corners still on the true circle. With 4, 8 or 12 sides a corner stands on each axis, so the part
// keeps its box; with 6 the box narrows across by the corners' distance from the circle, which the rule
// keeps within a quarter pixel.
TEST(LevelOfDetail, ShapesDrawTheirSegments) {
    struct Case {
        const char* what;
        NodeKind kind;
        std::function<void(Node&, int)> setUp;
        int fullTriangles, trianglesAt8, trianglesAt12;
    };
    const Case cases[] = {
        // 16 around x 12 pole to pole, two triangles a quad; 8 x 6; 12 x 10 (an even number, so that
        // the equator is a ring of corners).
        {"sphere", NodeKind::Sphere,
         [](Node& n, int s) {
             n.sphere = {2, s};
         },
         384, 96, 240},
        // Mantle 2n and two disks of n.
        {"cylinder", NodeKind::Cylinder,
         [](Node& n, int s) {
             n.cylinder = {1, 3, 10, CylinderPart::All, s};
         },
         64, 32, 48},
        // Shaft 2n, its bottom disk n, the ring from the shaft's rim to the wider head's 2n and the head's
        // mantle 2n: 7n.
        {"arrow", NodeKind::ArrowLine,
         [](Node& n, int s) {
             n.arrow.height = 40;
             n.arrow.topRadius = n.arrow.bottomRadius = 1;
             n.arrow.topArrowHeadRadius = 3;
             n.arrow.segments = s;
         },
         112, 56, 84},
        // 27 rings (270 degrees at 10 a ring) of 12 tube sides (full) twice, plus the head's 3 x 16;
        // at 8: 27 x 8 x 2 + 3 x 8; at 12: 27 x 12 x 2 + 3 x 12.
        {"arc", NodeKind::ArrowArc,
         [](Node& n, int s) {
             n.arrow.arcRadius = 20;
             n.arrow.segments = s;
         },
         696, 456, 684},
        // 36 rings of 12 tube sides twice, two end disks of 16; at 8: 36 x 8 x 2 + 2 x 8.
        {"torus", NodeKind::Torus, [](Node& n, int s) { n.torus = {20, 2, 0, 360, TorusPart::All, s}; }, 896,
         592, 888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        Node& n = s.add(c.kind);
        auto triangles = [&](int segments) {
            c.setUp(n, segments);
            return tessellate(n, s.font).indices.size() / 3;
        };
        EXPECT_EQ(triangles(0), std::size_t(c.fullTriangles));
        EXPECT_EQ(triangles(8), std::size_t(c.trianglesAt8));
        EXPECT_EQ(triangles(12), std::size_t(c.trianglesAt12));
        EXPECT_EQ(triangles(40), std::size_t(c.fullTriangles)); // no finer than the full count

        c.setUp(n, 0);
        Vec3 fullLo, fullHi;
        tessellate(n, s.font).bounds(fullLo, fullHi);
        for (int segments : {4, 8, 12}) {
            c.setUp(n, segments);
            Vec3 lo, hi;
            tessellate(n, s.font).bounds(lo, hi);
            test::expectVec(lo, fullLo, 1e-3f);
            test::expectVec(hi, fullHi, 1e-3f);
        }
    }
}

// Parts equal but for their sides are tessellated apart: sharing one would draw a part coarser or
// finer than chosen.
TEST(LevelOfDetail, CacheKeepsCountsApart) {
    Scene s;
    Node& fine = s.add(NodeKind::Sphere);
    Node& coarse = s.add(NodeKind::Sphere);
    coarse.sphere.segments = 8;
    GeometryCache cache;
    const auto a = cache.get(fine, s.font), b = cache.get(coarse, s.font);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->indices.size() / 3, 384u);
    EXPECT_EQ(b->indices.size() / 3, 96u);
}

// A prism about Z of radius r from z0 to z1 with `sides` corners (the first on +X), closed by two
// flat caps: the shape of the pack's round parts.
TriangleMesh prism(float r, float z0, float z1, int sides) {
    TriangleMesh m;
    auto corner = [&](int i, float z) {
        const float a = 2 * std::numbers::pi_v<float> * float(i % sides) / float(sides);
        m.positions.push_back({r * std::cos(a), r * std::sin(a), z});
        m.normals.push_back({0, 0, 1});
        m.uvs.push_back({0, 0});
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    };
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = corner(i, z0), b = corner(i + 1, z0), c = corner(i + 1, z1),
                            d = corner(i, z1);
        m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
    for (int i = 1; i + 1 < sides; ++i) {
        m.indices.insert(m.indices.end(), {corner(0, z1), corner(i, z1), corner(i + 1, z1)});
        m.indices.insert(m.indices.end(), {corner(0, z0), corner(i + 1, z0), corner(i, z0)});
    }
    return m;
}

TriangleMesh box(float half) {
    TriangleMesh m = prism(half * std::sqrt(2.0f), -half, half, 4);
    // turned by 45 degrees, so that the sides stand on the axes
    for (Vec3& p : m.positions)
        p = {(p.x - p.y) / std::sqrt(2.0f), (p.x + p.y) / std::sqrt(2.0f), p.z};
    return m;
}

// How far two meshes stand apart, derived by hand:
//  - a cube of half side 0.5 and the same cube shrunk to 0.45 about its centre: a corner of either
//    stands off the other's nearest corner by sqrt(3) * 0.05 = 0.08660;
//  - a 24-sided prism of radius 10 and the 8-sided one on every third of its corners: the 24-gon's
//    corner 15 degrees from an 8-gon corner lies r cos 7.5 from the axis towards the 8-gon side's
//    middle, which lies r cos 22.5 from it: 10 * (0.991445 - 0.923880) = 0.67565. The 8-gon's own
//    points all lie within the 24-gon;
//  - 24 and 12 sides: 10 * (1 - cos 15) = 0.34074;
//  - a prism against itself: 0; against one twice as tall (2 instead of 1): 1, the far cap.
TEST(LevelOfDetail, MeshDeviationMeasuresHowFarMeshesStandApart) {
    struct Case {
        const char* what;
        TriangleMesh a, b;
        float deviation;
    };
    TriangleMesh shrunk = box(0.5f);
    for (Vec3& p : shrunk.positions)
        p = p * 0.9f;
    const Case cases[] = {
        {"cube, shrunk", box(0.5f), shrunk, 0.08660f},
        {"24 and 8 sides", prism(10, 0, 1, 24), prism(10, 0, 1, 8), 0.67565f},
        {"8 and 24 sides", prism(10, 0, 1, 8), prism(10, 0, 1, 24), 0.67565f},
        {"24 and 12 sides", prism(10, 0, 1, 24), prism(10, 0, 1, 12), 0.34074f},
        {"itself", prism(10, 0, 1, 24), prism(10, 0, 1, 24), 0},
        {"taller", prism(10, 0, 1, 24), prism(10, 0, 2, 24), 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(meshDeviation(c.a, c.b), c.deviation, 2e-4f) << c.what;

    // Meshes that cannot be measured: no triangles, a corner it does not have, a corner not a number.
    TriangleMesh past = box(1);
    past.indices.back() = static_cast<std::uint32_t>(past.positions.size());
    TriangleMesh notANumber = box(1);
    notANumber.positions[3].y = std::numeric_limits<float>::quiet_NaN();
    for (const TriangleMesh* bad : {&past, &notANumber}) {
        EXPECT_EQ(meshDeviation(*bad, box(1)), -1);
        EXPECT_EQ(meshDeviation(box(1), *bad), -1);
    }
    EXPECT_EQ(meshDeviation(TriangleMesh{}, box(1)), -1);
}

// A mesh's stand-ins follow the rule of the round parts: a stand-off d shown at scale s in a scene of
// extent E spans d * s / E * 2048 pixels, which must stay within 0.25: d * s <= E / 8192. In a scene
// of 6274.7 (the largest position) that is 0.7660, in one of 500 (the start position) 0.0610.
TEST(LevelOfDetail, MeshLevelIsTheCoarsestWithinAQuarterPixel) {
    auto mesh = std::make_shared<const TriangleMesh>(box(1));
    const std::vector<MeshLevel> levels = {{mesh, 0.2045f}, {mesh, 0.4055f}, {mesh, 0.8039f}};
    struct Case {
        std::vector<MeshLevel> levels;
        float scale, extent;
        int level;
    };
    const Case cases[] = {
        {levels, 1, 6274.7f, 2},    // 0.4055 within 0.7660, 0.8039 beyond
        {levels, 2, 6274.7f, 1},    // 0.811 beyond, 0.409 within
        {levels, 0.5f, 6274.7f, 3}, // 0.402 within
        {levels, 1, 500, 0},        // none within 0.0610
        {levels, 1, 3000, 1},       // 0.3662: 0.2045 within, 0.4055 beyond
        {levels, 1, 3400, 2},       // 0.4150: 0.4055 just within
        {levels, 1, 0, 0},          // an empty scene
        {{}, 1, 6274.7f, 0},        // no stand-ins
        {{{mesh, 0.2f}, {nullptr, 0.3f}, {mesh, 0.4f}}, 1, 6274.7f, 3}, // a missing one passed over
        {{{mesh, 0.2f}, {mesh, -1}}, 1, 6274.7f, 1},                    // so is one not measured
    };
    for (const Case& c : cases)
        EXPECT_EQ(meshLevelFor(c.levels, c.scale, c.extent), c.level) << c.scale << " in " << c.extent;
}

// The counts come from the whole scene as it is shown: hidden objects take no part in its extent, a
// part takes the size its frame (and any copy's) gives it, and the largest showing decides.
TEST(LevelOfDetail, ChosenFromTheShownScene) {
    Scene s;
    Node& beam = s.add(NodeKind::Cube);
    beam.cube = {6000, 0, 0};
    Node& hidden = s.add(NodeKind::Cube);
    hidden.cube = {60000, 0, 0};
    hidden.visible = false;

    Node& small = s.add(NodeKind::Sphere); // 6 sides
    small.sphere.radius = 5;
    Node& middle = s.add(NodeKind::Cylinder); // 12
    middle.cylinder = {20, 20, 100};
    Node& large = s.add(NodeKind::ArrowLine); // head radius 50: full
    large.arrow.topArrowHeadRadius = 50;
    Node& group = s.add(NodeKind::Group);
    group.scale = {10, 10, 10};
    Node& scaled = s.add(NodeKind::Sphere, group); // 5 x 10 = 50: full
    scaled.sphere.radius = 5;
    Node& copied = s.add(NodeKind::Torus); // tube 5, shown again 10 times larger by a copy: full
    copied.torus = {100, 5, 0, 90};
    Node& copy = s.addProxy(s.root(), copied);
    copy.scale = {10, 10, 10};
    // Meshes with stand-ins standing off by 0.5 and 1, within the box: the limit below is
    // 6357.7 / 8192 = 0.7761, so one shown once takes level 1; one shown again 10 times larger by a
    // copy keeps its mesh.
    const auto cube = std::make_shared<const TriangleMesh>(box(1));
    const auto level1 = std::make_shared<const TriangleMesh>(box(1));
    const auto level2 = std::make_shared<const TriangleMesh>(box(1));
    Node& nut = s.add(NodeKind::Mesh);
    Node& anchor = s.add(NodeKind::Mesh);
    for (Node* n : {&nut, &anchor}) {
        n->mesh = cube;
        n->coarserMeshes = {{level1, 0.5f}, {level2, 1}};
    }
    s.addProxy(s.root(), anchor).scale = {10, 10, 10};

    // Box: the beam's 6000 along X, the copy's ring (100 + 5) x 10 either side along Y, its tube 5 x 10
    // either side along Z: sqrt(6000^2 + 2100^2 + 100^2) = 6357.7. Then p = 1.61 for the small sphere,
    // 6.44 for the cylinder and 16.1 for the arrow's head.
    EXPECT_NEAR(sceneExtent(s), 6357.7f, 0.5f);
    chooseLevelOfDetail(s);
    EXPECT_EQ(small.sphere.segments, 6);
    EXPECT_EQ(middle.cylinder.segments, 12);
    EXPECT_EQ(large.arrow.segments, 0);
    EXPECT_EQ(scaled.sphere.segments, 0);
    EXPECT_EQ(copied.torus.segments, 0);
    EXPECT_EQ(nut.meshLevel, 1);
    EXPECT_EQ(anchor.meshLevel, 0);
    // What is drawn: the chosen stand-in, or the mesh itself.
    GeometryCache cache;
    EXPECT_EQ(cache.get(nut, s.font), level1);
    EXPECT_EQ(cache.get(anchor, s.font), cube);
    // Chosen again, the choice stands.
    chooseLevelOfDetail(s);
    EXPECT_EQ(nut.meshLevel, 1);

    // Alone, a small part is the whole scene and keeps every side.
    Scene alone;
    Node& only = alone.add(NodeKind::Sphere);
    only.sphere = {5, 8};
    chooseLevelOfDetail(alone);
    EXPECT_EQ(only.sphere.segments, 0);
    EXPECT_EQ(sceneExtent(Scene{}), 0);
}

} // namespace
