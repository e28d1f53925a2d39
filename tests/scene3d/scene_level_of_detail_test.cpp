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
    ProjectModel& m = *largest.model;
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
    m.channelLength = 150;
    m.anchorCountPerProfile[1] = 2;
    m.loadArrangement = 1;
    m.loadCount = 1;
    m.loadX[1] = 75;
    m.edgeC11Present = m.edgeC12Present = m.edgeC21Present = m.edgeC22Present = 0;
    m.standoffDistance = 0;
    ASSERT_FALSE(largest.rebuild());
    for (const RoundPart& p : roundParts(largest.scene))
        EXPECT_EQ(p.segments, p.radius < 1 ? 6 : 0) << "radius " << p.radius;
}

} // namespace
} // namespace scene3d::test
