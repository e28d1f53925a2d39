#include <cmath>

#include <gtest/gtest.h>

#include "platform_scene/SceneTestUtil.h"
#include "scene3d/SceneFixture.h"

namespace scene3d::test {
namespace {

using scene::test::worldBox;

float midX(const scene::test::Box& b) {
    return (b.lo.x + b.hi.x) / 2;
}

// The fixture plate of load j (1 = the master, j > 1 its copy), as the scene shows it.
scene::test::Box plateOfLoad(Built& b, int j) {
    std::vector<const scene::Node*> copies;
    for (NodeRef id : b.state.owned) {
        const scene::Node* n = b.scene.find(id);
        if (n->kind() == scene::NodeKind::Proxy && n->master && n->master->id() == b.state.fixtureGroup3D)
            copies.push_back(n);
    }
    return worldBox(b.scene, b.node(b.state.fixturePlate3D),
                    j == 1 ? nullptr : copies.at(std::size_t(j - 2)));
}

// A load at distance x from the C2,1 end lies at X = L/2 - x, whatever the arrangement, with the
// positions before a calculation from loadX and after it from scanLoadX.
TEST(SceneLoads, LoadsLieAtHalfLengthMinusTheirDistance) {
    struct Case {
        int arrangement, count, valid;
        std::vector<float> x;        // the positions the build should read (1..count)
        std::vector<float> expected; // scene X of each load = L/2 - x, L = 300
    };
    const Case cases[] = {
        {1, 1, 0, {150}, {0}},
        {1, 1, 1, {100}, {50}},
        {2, 2, 0, {100, 200}, {50, -50}},
        {3, 3, 1, {50, 150, 250}, {100, 0, -100}},
        {4, 3, 0, {20, 70, 290}, {130, 80, -140}},
        {4, 2, 1, {280, 10}, {-130, 140}},
    };
    for (const Case& c : cases) {
        Built b;
        b.model->input.channelLength = 300;
        b.model->input.loadArrangement = c.arrangement;
        b.model->input.loadCount = c.count;
        b.model->design.results.hasValidResults = c.valid;
        for (int j = 1; j <= c.count; ++j) {
            (c.valid ? b.model->design.results.scanLoadX : b.model->input.loadX)[j] = c.x[std::size_t(j - 1)];
            (c.valid ? b.model->input.loadX : b.model->design.results.scanLoadX)[j] =
                999; // the positions not to read
        }
        ASSERT_FALSE(b.rebuild());
        for (int j = 1; j <= c.count; ++j)
            EXPECT_NEAR(midX(plateOfLoad(b, j)), c.expected[std::size_t(j - 1)], 1e-3)
                << "arrangement " << c.arrangement << " load " << j;
    }
}

TEST(SceneLoads, OneLoadHasNoCopiesAndAPairIsCopiedAtMinusSpacing) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    for (NodeRef id : b.state.owned) {
        const scene::Node* n = b.scene.find(id);
        if (n->kind() == scene::NodeKind::Proxy) {
            EXPECT_EQ(n->master->id(), b.state.anchorMesh3D);
        }
    }
    EXPECT_EQ(b.state.fixtureCopy3D, 0u);
    EXPECT_EQ(b.state.boltCopy3D, 0u);

    // Pair at spacing 100 with load 1 at 25: copies of plate and bolt shifted by -100.
    b.model->input.loadArrangement = 2;
    b.model->input.loadCount = 2;
    b.model->input.loadSpacing = 100;
    b.model->input.loadX[1] = 25;
    b.model->input.loadX[2] = 125;
    ASSERT_FALSE(b.rebuild());
    EXPECT_FLOAT_EQ(b.node(b.state.fixtureCopy3D).position.x, -100);
    EXPECT_FLOAT_EQ(b.node(b.state.boltCopy3D).position.x, -100);
    const auto shaft = worldBox(b.scene, b.node(b.state.boltShaft3D), &b.node(b.state.boltCopy3D));
    EXPECT_NEAR(midX(shaft), 50 - 100, 1e-3); // load 1 at 75 - 25 = 50
}

// Names and geometry per profile; t2 is the constant minus t1 in float (profiles 1, 2: t2 = t1).
TEST(SceneProfiles, NamesAndGeometryFollowTheProfile) {
    struct Case {
        int profile;
        const char *rail, *anchor, *bolt;
        float b, h, t1, t2, headOffset;
    };
    const Case cases[] = {
        {1, "28_15_Schiene", "28_15_Anker", "28_15_Kopf_Bolt", 28, 15, 2.3f, 2.3f, 32 - 15},
        {3, "40_25_Schiene", "40_25_Anker", "40_25_Kopf_Bolt", 40, 25, 2.75f, 5.6f - 2.75f, 51 - 25},
        {5, "54_33_Schiene", "54_33_Anker", "49_30_Kopf_Bolt", 54, 33, 5.0f, 10.02f - 5.0f, 119 - 33},
        {7, "40_22_Schiene", "40_25_Anker", "40_25_Kopf_Bolt", 40, 22, 2.75f, 6.0f - 2.75f, 51 - 22},
        {9, "52_34_Schiene", "54_33_Anker", "49_30_Kopf_Bolt", 52, 34, 4.0f, 7.52f - 4.0f, 119 - 34},
    };
    for (const Case& c : cases) {
        Built b;
        b.model->input.profileIndex = c.profile;
        b.model->input.channelLength = 300;
        b.model->input.loadX[1] = 150;
        ASSERT_FALSE(b.rebuild()) << c.profile;
        EXPECT_EQ(b.state.railMeshName, c.rail);
        EXPECT_EQ(b.state.anchorMeshName, c.anchor);
        EXPECT_EQ(b.state.boltMeshName, c.bolt);
        EXPECT_EQ(b.node(b.state.railMesh3D).name, c.rail);
        EXPECT_EQ(b.node(b.state.boltHeadMesh3D).name, c.bolt);
        EXPECT_EQ(b.state.channelWidth3D, c.b);
        EXPECT_EQ(b.state.channelHeight3D, c.h);
        EXPECT_EQ(b.state.channelWallThickness3D, c.t1);
        EXPECT_EQ(b.state.boltHeadDepth3D, c.t2) << c.profile;
        EXPECT_EQ(b.state.anchorHeadOffset3D, c.headOffset);
    }
    EXPECT_EQ(5.6f - 2.75f, 2.85f); // the nearest float, as the table says
}

TEST(SceneProfiles, ProfileOutsideTheTableBuildsNothingAndSaysNothing) {
    for (int p : {0, 10}) {
        Built b;
        b.model->input.profileIndex = p;
        EXPECT_FALSE(b.rebuild());
        EXPECT_EQ(b.scene.size(), 0u);
    }
}

// Bolt size 4 loads "Mutter_M16" and twice "Mutter0_M16"; outside 1..7 it is drawn as M10.
TEST(SceneProfiles, NutNamesAndShaftFollowTheBoltSize) {
    struct Case {
        int size;
        const char *nut, *standoff;
        float diameter;
    };
    for (const Case& c :
         {Case{4, "Mutter_M16", "Mutter0_M16", 16}, Case{1, "Mutter_M08", "Mutter0_M08", 8},
          Case{0, "Mutter_M10", "Mutter0_M10", 10}, Case{8, "Mutter_M10", "Mutter0_M10", 10}}) {
        Built b;
        b.model->input.boltSizePerProfile[1] = c.size;
        ASSERT_FALSE(b.rebuild()) << c.size;
        EXPECT_EQ(b.state.nutMeshNames[0], c.nut);
        EXPECT_EQ(b.state.nutMeshNames[1], c.standoff);
        EXPECT_EQ(b.state.nutMeshNames[2], c.standoff);
        EXPECT_EQ(b.node(b.state.lowerNut3D).name, c.standoff);
        EXPECT_EQ(b.state.boltDiameter3D, c.diameter);
    }
}

// 28/15, L 150, two anchors at 25: spacing (150 - 2*25)/1 = 100, outer offset 75 - 25 = 50, so the
// master at X -50, copies at +100 (shows +50) and 0 (shows -50).
TEST(SceneAnchors, TwoAnchorsStandAtPlusMinusFifty) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    EXPECT_FLOAT_EQ(b.state.anchorSpacing3D, 100);
    EXPECT_FLOAT_EQ(b.state.anchorMasterX3D, -50);
    EXPECT_EQ(b.state.anchorCopyX3D, (std::vector<float>{100, 0}));
    std::vector<float> shown;
    for (NodeRef id : b.state.owned) {
        const scene::Node* n = b.scene.find(id);
        if (n->kind() == scene::NodeKind::Proxy && n->master->id() == b.state.anchorMesh3D)
            shown.push_back(midX(worldBox(b.scene, b.node(b.state.anchorMesh3D), n)));
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NEAR(shown[0], 50, 1e-3);
    EXPECT_NEAR(shown[1], -50, 1e-3);

    // Three anchors: spacing (150 - 50)/2 = 50; one anchor (stored data): spacing 0, no division.
    b.model->input.anchorCountPerProfile[1] = 3;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.state.anchorCopyX3D, (std::vector<float>{100, 50, 0}));
    b.model->input.anchorCountPerProfile[1] = 1;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.state.anchorSpacing3D, 0);
    EXPECT_EQ(b.state.anchorCopyX3D, (std::vector<float>{0}));
    // A damaged file's count: the first kMostAnchorsDrawn anchors are built, at the count's spacing
    // (150 - 50)/328959.
    b.model->input.anchorCountPerProfile[1] = 328960;
    ASSERT_FALSE(b.rebuild());
    ASSERT_EQ(b.state.anchorCopyX3D.size(), std::size_t(kMostAnchorsDrawn));
    EXPECT_FLOAT_EQ(b.state.anchorSpacing3D, 100.0f / 328959);
}

// 40/25: anchor master at Z = h - t1 + t2 = 25 - 2.75 + 2.85 = 25.1; its head then ends at
// 25.1 + (51 - 25) = 51.1. The bolt group at Z = t2 = 2.85.
TEST(SceneAnchors, ProfileThreeAnchorAndBoltDepth) {
    Built b;
    b.model->input.profileIndex = 3;
    b.model->input.channelLength = 300;
    b.model->input.loadX[1] = 150;
    ASSERT_FALSE(b.rebuild());
    EXPECT_NEAR(b.node(b.state.anchorMesh3D).position.z, 25.1f, 1e-5);
    EXPECT_NEAR(worldBox(b.scene, b.node(b.state.anchorMesh3D)).hi.z, 51.1f, 1e-3);
    EXPECT_NEAR(b.node(b.state.boltGroup3D).position.z, 2.85f, 1e-6);
}

// M20, bolt 60, profile 1 (t2 = 2.3), load at X 0: the group sits at Z 2.3; in it the shaft runs from
// t2 - 60 to t2, in the scene from 4.6 - 60 = -55.4 to 4.6, radius 10. The tip spans 2 mm beyond:
// scene Z -57.4 .. -55.4, radius 10 at the shaft, 20/3 at the outer end.
TEST(SceneBolts, M20ShaftAndTipPlacements) {
    Built b;
    b.model->input.boltSizePerProfile[1] = 5;
    ASSERT_FALSE(b.rebuild());
    const auto shaft = worldBox(b.scene, b.node(b.state.boltShaft3D));
    EXPECT_NEAR(shaft.lo.z, -55.4f, 1e-3);
    EXPECT_NEAR(shaft.hi.z, 4.6f, 1e-3);
    EXPECT_NEAR(shaft.hi.x, 10, 1e-3);
    EXPECT_NEAR(shaft.lo.y, -10, 1e-3);
    const auto tip = worldBox(b.scene, b.node(b.state.boltTip3D));
    EXPECT_NEAR(tip.lo.z, -57.4f, 1e-3);
    EXPECT_NEAR(tip.hi.z, -55.4f, 1e-3);
    EXPECT_NEAR(tip.hi.x, 10, 1e-3);
    const scene::Node& t = b.node(b.state.boltTip3D);
    EXPECT_FLOAT_EQ(t.cylinder.bottomRadius, 20.0f / 3);
    // The narrow end (own -Y) lies outwards, at the far (-Z) end.
    const scene::Vec3 narrow = t.worldMatrix().transformPoint({0, -1, 0});
    EXPECT_NEAR(narrow.z, -57.4f, 1e-3);
}

// M8 (h_n 7.9), plate 10, profile 1 (t1 = t2 = 2.3). Positions in the bolt group; 0 = hidden.
TEST(SceneBolts, NutArrangementByStandoff) {
    struct Case {
        float sd;
        bool nutShown, lowerShown, upperShown;
        float nutZ, lowerZ, upperZ; // only for the shown ones
    };
    const Case cases[] = {
        {0, true, false, false, -(10 + 2.3f), 0, 0},                   // on the plate's outer face
        {7, false, false, true, 0, 0, -7 - 2.3f - 10},                 // just below h_n: on the plate only
        {7.9f, false, true, true, 0, -7.9f - 2.3f, -7.9f - 2.3f - 10}, // under and on the plate
        {25.8f, true, true, true, -2.3f, -25.8f - 2.3f, -25.8f - 2.3f - 10}, // 2 h_n + tf: one at the channel
    };
    for (const Case& c : cases) {
        Built b;
        b.model->input.boltSizePerProfile[1] = 1;
        b.model->input.standoffDistance = c.sd;
        ASSERT_FALSE(b.rebuild());
        const scene::Node &nut = b.node(b.state.boltNut3D), &lower = b.node(b.state.lowerNut3D),
                          &upper = b.node(b.state.upperNut3D);
        EXPECT_EQ(nut.visible, c.nutShown) << c.sd;
        EXPECT_EQ(lower.visible, c.lowerShown) << c.sd;
        EXPECT_EQ(upper.visible, c.upperShown) << c.sd;
        if (c.nutShown) {
            EXPECT_NEAR(nut.position.z, c.nutZ, 1e-4) << c.sd;
        }
        if (c.lowerShown) {
            EXPECT_NEAR(lower.position.z, c.lowerZ, 1e-4) << c.sd;
        }
        if (c.upperShown) {
            EXPECT_NEAR(upper.position.z, c.upperZ, 1e-4) << c.sd;
        }
        // The stand-off nut under the plate is turned over: its body points towards +Z.
        EXPECT_NEAR(lower.worldMatrix().transformPoint({0, 0, -1}).z -
                        lower.worldMatrix().transformPoint({}).z,
                    1, 1e-5);
    }
}

} // namespace
} // namespace scene3d::test
