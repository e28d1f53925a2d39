#include <gtest/gtest.h>

#include "platform/scene/ScenePicking.h"
#include "platform_scene/SceneTestUtil.h"
#include "scene3d/SceneFixture.h"

namespace scene3d::test {
namespace {

using namespace scene::CubeFace;
using scene::test::worldBox;

// L 150, b 28, h 15, H 200, every edge 100 except c2,1 = 60 and c1,1 = 80, so unequal edges show.
TEST(SceneMember, ElevenBlocksCoverTheMemberAroundTheSlot) {
    Built b;
    b.model->input.edgeDistanceC21 = 60;
    b.model->input.edgeDistanceC11 = 80;
    ASSERT_FALSE(b.rebuild());
    struct Expect {
        float x0, x1, y0, y1, z0, z1;
        unsigned faces;
    };
    // X: L/2 = 75, L/2 + c2,1 = 135, L/2 + c2,2 = 175; Y: b/2 = 14, c1,2 = 100, c1,1 = 80, 3b/2 = 42.
    const Expect expected[11] = {
        {0, 135, 14, 100, 0, 200, Top | Front | Back | Right},
        {-175, 0, 14, 100, 0, 200, Top | Front | Back | Left},
        {0, 135, -80, -14, 0, 200, Bottom | Front | Back | Right},
        {-175, 0, -80, -14, 0, 200, Bottom | Front | Back | Left},
        {75, 135, -14, 14, 0, 200, Front | Back | Right},
        {75, 135, -14, 14, 0, 15, Left},
        {-175, -75, -14, 14, 0, 200, Front | Back | Left},
        {-175, -75, -14, 14, 0, 15, Right},
        {-75, 75, 14, 42, 0, 15, Bottom},
        {-75, 75, -42, -14, 0, 15, Top},
        {-75, 75, -14, 14, 0, 200, Front},
    };
    for (std::size_t i = 0; i < 11; ++i) {
        const scene::Node& cube = b.node(b.state.memberBlocks3D[i]);
        EXPECT_EQ(cube.cube.faces, expected[i].faces) << i;
        EXPECT_TRUE(cube.material.texture && cube.material.texture->name == "Beton2");
        EXPECT_EQ(cube.material.diffuse.a, 0.5f);
        // The extents from the cube's size about its world centre (all faces count for the size).
        const scene::Vec3 c = cube.worldMatrix().transformPoint({});
        EXPECT_NEAR(c.x - cube.cube.width / 2, expected[i].x0, 1e-3) << i;
        EXPECT_NEAR(c.x + cube.cube.width / 2, expected[i].x1, 1e-3) << i;
        EXPECT_NEAR(c.y - cube.cube.height / 2, expected[i].y0, 1e-3) << i;
        EXPECT_NEAR(c.y + cube.cube.height / 2, expected[i].y1, 1e-3) << i;
        EXPECT_NEAR(c.z - cube.cube.depth / 2, expected[i].z0, 1e-3) << i;
        EXPECT_NEAR(c.z + cube.cube.depth / 2, expected[i].z1, 1e-3) << i;
    }
}

// The start camera looks from (0, 0, -500) at the origin. With L 300 and the load moved off the middle
// (load at 30: X = 120, its plate over 105..135, its marker's X arrow with head over 50..120) the ray
// down the slot's middle meets the channel first.
TEST(SceneMember, RayDownTheSlotHitsTheChannel) {
    Built b;
    b.model->input.channelLength = 300;
    b.model->input.loadX[1] = 30;
    ASSERT_FALSE(b.rebuild());
    scene::GeometryCache cache;
    const scene::Node* hit = scene::pick(b.scene, cache, 200, 200, 100, 100);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->id(), b.state.railMesh3D) << hit->name << " kind " << int(hit->kind()) << " parent "
                                             << (hit->parent() ? hit->parent()->name : "");
}

std::vector<std::string> shape(const scene::Scene& s) {
    std::vector<std::string> out;
    for (const scene::test::Box& box : [&] {
             std::vector<scene::test::Box> boxes;
             for (const scene::DrawItem& item : scene::collectDrawItems(s))
                 boxes.push_back(
                     worldBox(s, *item.node, item.pickTarget == item.node ? nullptr : item.pickTarget));
             return boxes;
         }())
        out.push_back(std::to_string(box.lo.x) + " " + std::to_string(box.hi.z));
    return out;
}

TEST(SceneLifecycle, RebuildsGiveTheSameSceneAndClearEmptiesIt) {
    Built b;
    b.model->input.loadArrangement = 3;
    b.model->input.loadCount = 3;
    b.model->input.loadX[2] = 50;
    b.model->input.loadX[3] = 25;
    ASSERT_FALSE(b.rebuild());
    const std::size_t size = b.scene.size();
    const auto first = shape(b.scene);
    const NodeRef oldRail = b.state.railMesh3D;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.scene.size(), size); // copies do not pile up
    EXPECT_EQ(shape(b.scene), first);
    EXPECT_EQ(b.scene.find(oldRail), nullptr); // an old reference matches nothing
    EXPECT_NE(b.state.railMesh3D, oldRail);

    ClearScene(b.state, b.scene);
    EXPECT_EQ(b.scene.size(), 0u);
    EXPECT_EQ(b.state.railMesh3D, 0u);
    EXPECT_EQ(b.state.memberGroup3D, 0u);
    ClearScene(b.state, b.scene); // twice, and on an empty scene
    EXPECT_EQ(b.scene.size(), 0u);
}

// A missing mesh stops the build with one message; the parts before it stay; once the pack has the
// mesh again the next rebuild is complete.
TEST(SceneLifecycle, MissingMeshKeepsThePartialSceneUntilThePackHasIt) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    const std::size_t full = b.scene.size();

    auto partial = std::make_unique<scene::MemoryResourceSource>();
    for (const auto& [name, text] : GenerateMeshes())
        if (name != "Mutter_M10") partial->put(name, scene::ResourceKind::Mesh, text);
    for (const auto& [name, bytes] : GeneratePictures())
        partial->put(name, scene::ResourceKind::Bitmap, bytes);
    std::swap(b.pack, partial);
    EXPECT_EQ(b.rebuild(), std::optional<std::string>("Ressource Mutter_M10 nicht gefunden"));
    EXPECT_NE(b.state.railMesh3D, 0u);
    EXPECT_NE(b.state.anchorMesh3D, 0u);
    EXPECT_EQ(b.state.memberGroup3D, 0u);
    EXPECT_LT(b.scene.size(), full);
    EXPECT_EQ(b.state.meshCache.count("Mutter_M10"), 0u); // a missing mesh is never kept

    std::swap(b.pack, partial);
    EXPECT_FALSE(b.rebuild());
    EXPECT_EQ(b.scene.size(), full);
}

TEST(SceneLifecycle, MeshesAreKeptAcrossRebuilds) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    const auto rail = b.node(b.state.railMesh3D).mesh;
    const auto concrete = b.node(b.state.memberBlocks3D[0]).material.texture;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.node(b.state.railMesh3D).mesh, rail);
    EXPECT_EQ(b.node(b.state.memberBlocks3D[0]).material.texture, concrete);
}

TEST(SceneLifecycle, WithABracketThereAreNoFixturePlates) {
    Built b;
    b.model->input.bracketVariant = 1;
    b.model->input.loadCount = 2;
    b.model->input.loadX[2] = 25;
    ASSERT_FALSE(b.rebuild());
    EXPECT_FALSE(b.state.fixtureBuilt3D);
    EXPECT_EQ(b.state.fixturePlate3D, 0u);
    for (NodeRef id : b.state.owned) {
        const scene::Node* n = b.scene.find(id);
        ASSERT_NE(n, nullptr);
        if (n->kind() == scene::NodeKind::Proxy) {
            EXPECT_NE(n->master, nullptr);
        }
    }
    EXPECT_NE(b.state.boltCopy3D, 0u); // the bolts stay
}

// Far plane: at least 1100, and deep enough for a long channel seen side-on (L 6050: 3025 + 100).
TEST(SceneLifecycle, FarPlaneCoversTheMember) {
    Built b;
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.scene.camera.depthOfView, 1100);
    b.model->input.channelLength = 6050;
    b.model->input.loadX[1] = 3025;
    ASSERT_FALSE(b.rebuild());
    EXPECT_GE(b.scene.camera.depthOfView, 500 + 2 * 3125);
}

} // namespace
} // namespace scene3d::test
