#include <gtest/gtest.h>

#include "platform/scene/ScenePicking.h"
#include "platform_scene/SceneTestUtil.h"
#include "scene3d/SceneFixture.h"

namespace scene3d::test {
namespace {

using scene::test::Box;
using scene::test::worldBox;

Box boxOf(Built& b, NodeRef id, NodeRef shownBy = 0) {
    return worldBox(b.scene, b.node(id), shownBy ? &b.node(shownBy) : nullptr);
}

// L 150, c1,2 100: the arrow lies at Y 120 (20 beyond the side face); its shaft is 150 - 20 = 130 long
// with 10 mm heads, so tip to tip X -75..75. Extension lines from Y 10 to 120 at X +75 and -75.
TEST(SceneDimensions, ChannelLengthInWorldTerms) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    const DimensionGroup3D& d = b.state.railLengthDimension3D;
    EXPECT_EQ(b.node(d.label).text.text, "150");
    EXPECT_FLOAT_EQ(b.node(d.arrow).arrow.height, 130);
    const Box arrow = boxOf(b, d.arrow);
    EXPECT_NEAR(arrow.lo.x, -75, 1e-3);
    EXPECT_NEAR(arrow.hi.x, 75, 1e-3);
    EXPECT_NEAR((arrow.lo.y + arrow.hi.y) / 2, 120, 1e-3);
    const Box ext = boxOf(b, d.extensionLine);
    EXPECT_NEAR(ext.lo.y, 10, 1e-3);
    EXPECT_NEAR(ext.hi.y, 120, 1e-3);
    EXPECT_NEAR((ext.lo.x + ext.hi.x) / 2, 75, 1e-3);
    const Box other = boxOf(b, d.extensionLine, d.extensionLineCopy);
    EXPECT_NEAR((other.lo.x + other.hi.x) / 2, -75, 1e-3);
    EXPECT_NEAR(other.lo.y, 10, 1e-3);
}

// Three anchors, L 250, end distance 25: spacing (250 - 50)/2 = 100, anchors at -100, 0, 100. The group
// spans the gap at the C2,1 end (0..100) at the depth of the anchor length (profile 1: 32); one copy
// shifted by -100 spans -100..0. Two anchors: no copy.
TEST(SceneDimensions, AnchorSpacingCopiesPerFurtherGap) {
    Built b;
    b.model->input.channelLength = 250;
    b.model->input.loadX[1] = 125;
    b.model->input.anchorCountPerProfile[1] = 3;
    ASSERT_FALSE(b.rebuild());
    const DimensionGroup3D& d = b.state.anchorSpacingDimension3D;
    const Box arrow = boxOf(b, d.arrow);
    EXPECT_NEAR(arrow.lo.x, 0, 1e-3);
    EXPECT_NEAR(arrow.hi.x, 100, 1e-3);
    EXPECT_NEAR((arrow.lo.z + arrow.hi.z) / 2, 32, 1e-3);
    ASSERT_NE(b.state.anchorSpacingCopy3D, 0u);
    const Box copied = boxOf(b, d.arrow, b.state.anchorSpacingCopy3D);
    EXPECT_NEAR(copied.lo.x, -100, 1e-3);
    EXPECT_NEAR(copied.hi.x, 0, 1e-3);

    b.model->input.anchorCountPerProfile[1] = 2;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.state.anchorSpacingCopy3D, 0u);
    b.model->input.anchorCountPerProfile[1] = 1; // stored data: no spacing to show
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.state.anchorSpacingDimension3D.group, 0u);
}

// Edges: present ones get a dimension and a label; an absent one has no node and its flag stays 0.
// c1,2 = 100 at X = -(75 + 100) - 10 = -185 runs along Y from 0 to 100; c2,1 = 60 along X from 75 to 135.
TEST(SceneDimensions, EdgeDimensionsOnlyForPresentEdges) {
    Built b;
    b.model->input.edgeC12Present = 1;
    b.model->input.edgeC21Present = 1;
    b.model->input.edgeDistanceC21 = 60;
    ASSERT_FALSE(b.rebuild());
    EXPECT_TRUE(b.state.edgeC12DimensionBuilt3D);
    EXPECT_FALSE(b.state.edgeC11DimensionBuilt3D);
    EXPECT_EQ(b.state.edgeC11Dimension3D.group, 0u);
    EXPECT_EQ(b.state.edgeC11Label3D(), 0u);
    EXPECT_EQ(b.state.edgeC22Label3D(), 0u);
    const Box c12 = boxOf(b, b.state.edgeC12Dimension3D.arrow);
    EXPECT_NEAR(c12.lo.y, 0, 1e-3);
    EXPECT_NEAR(c12.hi.y, 100, 1e-3);
    EXPECT_NEAR((c12.lo.x + c12.hi.x) / 2, -185, 1e-3);
    const Box c21 = boxOf(b, b.state.edgeC21Dimension3D.arrow);
    EXPECT_NEAR(c21.lo.x, 75, 1e-3);
    EXPECT_NEAR(c21.hi.x, 135, 1e-3);
    EXPECT_EQ(b.node(b.state.edgeC21Label3D()).text.text, "60");
    // Extension lines at both ends of c1,2: at Y 0 and Y 100 (10 long along X).
    const Box e1 = boxOf(b, b.state.edgeC12Dimension3D.extensionLine);
    const Box e2 =
        boxOf(b, b.state.edgeC12Dimension3D.extensionLine, b.state.edgeC12Dimension3D.extensionLineCopy);
    EXPECT_NEAR((e1.lo.y + e1.hi.y) / 2, 100, 1e-3);
    EXPECT_NEAR((e2.lo.y + e2.hi.y) / 2, 0, 1e-3);
    EXPECT_NEAR(e1.hi.x - e1.lo.x, 10, 1e-3);
}

// Stand-off: up to 24 a plain line, from 25 an arrow whose shaft is sd - 20 long; 0 builds nothing.
TEST(SceneDimensions, StandoffLineOrArrow) {
    struct Case {
        float sd;
        bool built, arrow;
        float shaft;
    };
    for (const Case& c : {Case{24, true, false, 0}, Case{25, true, true, 5}, Case{0, false, false, 0}}) {
        Built b;
        b.model->input.standoffDistance = c.sd;
        ASSERT_FALSE(b.rebuild());
        EXPECT_EQ(b.state.standoffDimensionBuilt3D, c.built) << c.sd;
        EXPECT_EQ(b.state.standoffDimension3D.arrow != 0, c.arrow) << c.sd;
        if (c.arrow) {
            EXPECT_FLOAT_EQ(b.node(b.state.standoffDimension3D.arrow).arrow.height, c.shaft);
        }
        if (c.built) {
            // The line or arrow spans the gap between the surface and the plate: Z -sd .. 0.
            const scene::Node& group = b.node(b.state.standoffDimension3D.group);
            const Box line = worldBox(b.scene, *group.children().front());
            EXPECT_NEAR(line.lo.z, -c.sd, 1e-3) << c.sd;
            EXPECT_NEAR(line.hi.z, 0, 1e-3) << c.sd;
        }
    }
}

// The marker of load 1 sits at the plate's middle, Z -(10/2 + 0) = -5; each arrow 60 long with a 10 mm
// head pointing away: X -70..0, Y -70..0, Z -75..-5.
TEST(SceneLoads, MarkerArrowsPointAlongTheLoads) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    const Box x = boxOf(b, b.state.loadMarkerArrowX3D), y = boxOf(b, b.state.loadMarkerArrowY3D),
              z = boxOf(b, b.state.loadMarkerArrowZ3D);
    EXPECT_NEAR(x.lo.x, -70, 1e-3);
    EXPECT_NEAR(x.hi.x, 0, 1e-3);
    EXPECT_NEAR(y.lo.y, -70, 1e-3);
    EXPECT_NEAR(y.hi.y, 0, 1e-3);
    EXPECT_NEAR(z.lo.z, -75, 1e-3);
    EXPECT_NEAR(z.hi.z, -5, 1e-3);
    EXPECT_EQ(b.node(b.state.loadMarkerArrowZ3D).material.emission, (scene::Color{1, 0, 0, 1}));
    EXPECT_EQ(b.node(b.state.loadMarkerSphere3D).material.emission, (scene::Color{1, 1, 0, 1}));
}

// Label texts and places: Y = -(60 + 10 + 8 + 5 x characters); " Nd= 3.50 kN" has 12 characters, so
// Y -138, at X offset 14 from the load.
TEST(SceneLoads, LabelTextsAndPlaces) {
    struct Case {
        bool design;
        int arrangement;
        char separator;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {true, 1, '.', {" Nd= 3.50 kN", "Vyd= 1.25 kN", "Vxd= 0.00 kN"}},
        {true, 1, ',', {" Nd= 3,50 kN", "Vyd= 1,25 kN", "Vxd= 0,00 kN"}},
        {false,
         1,
         '.',
         {" Ng= 3.00 kN      Nq= 4.00 kN", "Vyg= 0.50 kN     Vyq= 0.75 kN", "Vxg= 0.00 kN     Vxq= 0.00 kN"}},
        {false,
         4,
         '.',
         {" Ng= 3.00 kN   Nq= 4.00 kN", "Vyg= 0.50 kN  Vyq= 0.75 kN", "Vxg= 0.00 kN  Vxq= 0.00 kN",
          "X= 75 mm"}},
        {true, 4, '.', {" Nd= 3.50 kN", "Vyd= 1.25 kN", "Vxd= 0.00 kN", "X= 75 mm   "}},
    };
    for (const Case& c : cases) {
        Built b;
        b.panels.designValues = c.design;
        b.panels.decimalSeparator = c.separator;
        b.model->input.loadArrangement = c.arrangement;
        b.model->input.loadNEdPerProfile[1][1] = 3.5f;
        b.model->input.loadVyEd[1] = 1.25f;
        b.model->input.loadNg[1] = 3;
        b.model->input.loadNq[1] = 4;
        b.model->input.loadVyg[1] = 0.5f;
        b.model->input.loadVyq[1] = 0.75f;
        ASSERT_FALSE(b.rebuild());
        const auto& labels = b.node(b.state.loadLabelGroup3D).children();
        ASSERT_EQ(labels.size(), c.texts.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->text.text, c.texts[i]);
        if (c.design) {
            EXPECT_FLOAT_EQ(labels[0]->position.x, 14);
            EXPECT_FLOAT_EQ(labels[0]->position.y, -138);
        }
        if (c.arrangement == 4 && c.design) { // 10 x 11 characters: -(78 + 110)
            EXPECT_FLOAT_EQ(labels[3]->position.y, -188);
        }
        if (c.arrangement == 4 && !c.design) { // 7 x the 26 characters of the shear-across text: -(78 + 182)
            EXPECT_FLOAT_EQ(labels[3]->position.y, -260);
        }
    }
}

TEST(SceneLoads, CollapsedLoadsPanelShowsMarkersWithoutLabels) {
    Built b;
    b.panels.loadsPanelCollapsed = true;
    ASSERT_FALSE(b.rebuild());
    EXPECT_TRUE(b.state.loadArrowsBuilt3D);
    EXPECT_TRUE(b.node(b.state.loadLabelGroup3D).children().empty());
    EXPECT_NE(b.state.loadMarkerSphere3D, 0u);
}

TEST(SceneLoads, WithABracketThereAreNoMarkersButLabelsStay) {
    Built b;
    b.model->input.bracketVariant = 2;
    b.model->input.standoffDistance = 30;
    ASSERT_FALSE(b.rebuild());
    EXPECT_FALSE(b.state.loadMarkersBuilt3D);
    EXPECT_EQ(b.state.loadMarkerGroup3D, 0u);
    EXPECT_FALSE(b.node(b.state.loadLabelGroup3D).children().empty());
    EXPECT_TRUE(b.state.standoffDimensionBuilt3D);
}

// A click on each of the seven targets picks the node its reference holds; the camera looks straight
// at each target's middle. Load labels and spacing labels are no targets of the view's table, but the
// view still reports them as what was hit, so they are left out here.
TEST(ScenePicking, EachTargetIsPickedThroughItsReference) {
    Built b;
    b.model->input.channelLength = 300;
    b.model->input.loadX[1] = 30; // bolt and marker off the slot's middle (X 50..135)
    b.model->input.edgeC12Present = b.model->input.edgeC11Present = b.model->input.edgeC21Present =
        b.model->input.edgeC22Present = 1;
    b.model->input.edgeDistanceC21 = 60;
    ASSERT_FALSE(b.rebuild());
    const std::pair<NodeRef, const char*> targets[] = {
        {b.state.railMesh3D, nullptr},
        {b.state.railLengthLabel3D(), "300"},
        {b.state.memberThicknessLabel3D(), "200"},
        {b.state.edgeC12Label3D(), "100"},
        {b.state.edgeC11Label3D(), "100"},
        {b.state.edgeC22Label3D(), "100"},
        {b.state.edgeC21Label3D(), "60"},
    };
    for (const auto& [id, text] : targets) {
        ASSERT_NE(id, 0u);
        const Box box = boxOf(b, id);
        const scene::Vec3 mid = (box.lo + box.hi) * 0.5f;
        // Look along the label's own Z (square onto its text plane), and down the slot for the channel.
        const scene::Mat4 w = b.node(id).worldMatrix();
        scene::Vec3 normal = text ? scene::normalized(w.transformPoint({0, 0, 1}) - w.transformPoint({}))
                                  : scene::Vec3{0, 0, 1};
        if (normal.z < 0) normal = -normal; // from the viewer's side, in front of the concrete surface
        b.scene.camera.target = mid;
        b.scene.camera.position = mid - normal * 300.0f;
        b.scene.camera.up = std::abs(normal.y) > 0.9f ? scene::Vec3{0, 0, 1} : scene::Vec3{0, 1, 0};
        scene::GeometryCache cache;
        const scene::Node* hit = scene::pick(b.scene, cache, 201, 201, 100.5f, 100.5f);
        ASSERT_NE(hit, nullptr) << id;
        EXPECT_EQ(hit->id(), id) << hit->name << " kind " << int(hit->kind()) << " parent "
                                 << (hit->parent() ? hit->parent()->name : "");
        if (text) {
            EXPECT_EQ(hit->text.text, text);
        }
    }
    const NodeRef oldLabel = b.state.railLengthLabel3D();
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.scene.find(oldLabel), nullptr);
}

} // namespace
} // namespace scene3d::test
