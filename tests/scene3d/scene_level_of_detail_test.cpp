#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/ScenePicking.h"
#include "platform/scene/Tessellation.h"
#include "scene3d/SceneFixture.h"

namespace scene3d::test {
namespace {

struct RoundPart {
    float radius;
    int segments;
};

// Every shown round part: its largest radius and its chosen sides.
std::vector<RoundPart> roundParts(const scene::Scene& s) {
    std::vector<RoundPart> out;
    for (const scene::DrawItem& item : scene::collectDrawItems(s)) {
        const scene::Node& n = *item.node;
        switch (n.kind()) {
        case scene::NodeKind::Cylinder:
            out.push_back({std::max(n.cylinder.topRadius, n.cylinder.bottomRadius), n.cylinder.segments});
            break;
        case scene::NodeKind::Sphere:
            out.push_back({n.sphere.radius, n.sphere.segments});
            break;
        case scene::NodeKind::Torus:
            out.push_back({n.torus.minorRadius, n.torus.segments});
            break;
        case scene::NodeKind::ArrowLine:
        case scene::NodeKind::ArrowArc:
            out.push_back({std::max({n.arrow.topRadius, n.arrow.bottomRadius, n.arrow.topArrowHeadRadius,
                                     n.arrow.bottomArrowHeadRadius}),
                           n.arrow.segments});
            break;
        default:
            break;
        }
    }
    return out;
}

// The start position (about 500 across) keeps every side of its bolt, load marker and arrows; only
// the dimensions' extension lines (0.3 thick, about a pixel with the whole position across 2048 pixels)
// are drawn with 6. In the largest position (6 m channel, 50 loads, about 6300 across) the same parts
// are a few pixels wide: the extension lines (a tenth of a pixel) take 4 sides, the load markers'
// spheres (radius 5) and the arrows (heads of radius 3) 6.
TEST(SceneLevelOfDetail, SmallPartsOfALargePositionTakeFewerSides) {
    Built start;
    ASSERT_FALSE(start.rebuild());
    const auto startParts = roundParts(start.scene);
    ASSERT_FALSE(startParts.empty());
    for (const RoundPart& p : startParts)
        EXPECT_EQ(p.segments, p.radius < 1 ? 6 : 0) << "radius " << p.radius;

    Built largest;
    Document& m = *largest.model;
    largestPosition(m);
    ASSERT_FALSE(largest.rebuild());
    const auto largestParts = roundParts(largest.scene);
    EXPECT_GT(largestParts.size(), 500u);
    // About 6275 across: p = r / 6275 * 2048 is 0.098 for the extension lines (4 sides up to 0.854),
    // 0.98 for the arrows' heads and 1.63 for the load markers' spheres (6 sides up to 1.866).
    EXPECT_NEAR(sceneExtent(largest.scene), 6275, 25);
    for (const RoundPart& p : largestParts)
        EXPECT_EQ(p.segments, p.radius < 1 ? 4 : 6) << "radius " << p.radius;

    // Built again smaller, the scene takes its counts afresh.
    m.input.channelLength = 150;
    m.input.anchorCountPerProfile[1] = 2;
    m.input.loadArrangement = 1;
    m.input.loadCount = 1;
    m.input.loadX[1] = 75;
    m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 0;
    m.input.standoffDistance = 0;
    ASSERT_FALSE(largest.rebuild());
    for (const RoundPart& p : roundParts(largest.scene))
        EXPECT_EQ(p.segments, p.radius < 1 ? 6 : 0) << "radius " << p.radius;
}

// The level each mesh with stand-ins draws at, by the mesh's name.
std::map<std::string, int> meshLevels(const scene::Scene& s) {
    std::map<std::string, int> out;
    for (const scene::DrawItem& item : scene::collectDrawItems(s))
        if (item.node->kind() == scene::NodeKind::Mesh && !item.node->coarserMeshes.empty())
            out[item.node->name] = item.node->meshLevel;
    return out;
}

// The anchors (28/15: shaft 6, head 12) and the stand-off nuts (M10: 18.5 across corners, a washer face
// of radius 0.45 * 18.5 = 8.325 and 0.8 thick) draw the coarsest stand-in within a quarter pixel: a
// stand-off d is allowed up to 6274.7 / 8192 = 0.7660 in the largest position, up to 500.1 / 8192 =
// 0.0611 in the start position.
//  - anchor: the head's 24-gon against 12, 8 and 6 sides stands off 6 (1 - cos 15) = 0.2044,
//    6 (cos 7.5 - cos 22.5) = 0.4054 and 6 (1 - cos 30) = 0.8038 (the shaft's 16-gon less): level 2;
//  - stand-off nut: the washer face's 24-gon, 8.325 (1 - cos 15) = 0.2837 and 8.325 (cos 7.5 -
//    cos 22.5) = 0.5625; with 6 sides its rim lies 0.315 outside the hexagon's flat side and 0.8 below
//    it: sqrt(0.315^2 + 0.8^2) = 0.860: level 2.
// At the start position both draw their own meshes. A pack without stand-ins draws the meshes; a
// stand-in that cannot be read ends the list.
TEST(SceneLevelOfDetail, RoundMeshesOfALargePositionDrawCoarserStandIns) {
    Built largest;
    largestPosition(*largest.model);
    ASSERT_FALSE(largest.rebuild());
    const std::string anchor = profileGeometry(1)->anchorMesh, nut = standoffNutMeshName(2);
    EXPECT_EQ(meshLevels(largest.scene), (std::map<std::string, int>{{anchor, 2}, {nut, 2}}));
    for (const scene::DrawItem& item : scene::collectDrawItems(largest.scene)) {
        const scene::Node& n = *item.node;
        if (n.name != anchor && n.name != nut) continue;
        ASSERT_EQ(n.coarserMeshes.size(), 3u);
        const float expected[2][3] = {{0.2044f, 0.4054f, 0.8038f}, {0.2837f, 0.5625f, 0.860f}};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(n.coarserMeshes[k].deviation, expected[n.name == nut][k], 2e-3) << n.name << k;
        EXPECT_EQ(n.drawnMesh()->indices.size() / 3, n.name == anchor ? 56u : 48u);
    }

    Built start;
    ASSERT_FALSE(start.rebuild());
    EXPECT_EQ(meshLevels(start.scene), (std::map<std::string, int>{{anchor, 0}}));

    // The pack without the stand-off nut's first stand-in, and with the anchor's second one unreadable.
    Built bare;
    largestPosition(*bare.model);
    scene::MemoryResourceSource without;
    for (const auto& [name, text] : GenerateMeshes())
        if (name != meshLevelName(nut, 1))
            without.put(name, scene::ResourceKind::Mesh,
                        name == meshLevelName(anchor, 2) ? "v 0 0 0\n" : text);
    for (const auto& [name, bytes] : GeneratePictures())
        without.put(name, scene::ResourceKind::Bitmap, bytes);
    ASSERT_FALSE(RebuildScene(*bare.model, bare.panels, without, bare.state, bare.scene));
    EXPECT_EQ(meshLevels(bare.scene), (std::map<std::string, int>{{anchor, 1}}));
}

} // namespace
} // namespace scene3d::test
