#include <functional>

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

    // Alone, a small part is the whole scene and keeps every side.
    Scene alone;
    Node& only = alone.add(NodeKind::Sphere);
    only.sphere = {5, 8};
    chooseLevelOfDetail(alone);
    EXPECT_EQ(only.sphere.segments, 0);
    EXPECT_EQ(sceneExtent(Scene{}), 0);
}

} // namespace
