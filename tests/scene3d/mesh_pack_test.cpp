#include <cstring>

#include <gtest/gtest.h>

#include "platform/scene/Tessellation.h"
#include "scene3d/SceneFixture.h"

namespace scene3d::test {
namespace {

struct Bounds {
    scene::Vec3 lo, hi;
};
Bounds meshBounds(const scene::MemoryResourceSource& pack, const std::string& name) {
    Bounds b;
    scene::loadMesh(pack, name)->bounds(b.lo, b.hi);
    return b;
}

// Every name a build can ask for is in the pack, parses, and keeps its axis convention with the
// sizes of the product tables.
TEST(MeshPack, EveryMeshResolvesAndMeetsItsConvention) {
    const auto pack = fullPack();
    auto model = defaultModel();
    // 9 channels, 6 anchors and 5 T-bolt heads (the other profiles borrow them), 7 nuts and 7 stand-off
    // nuts: 34; with three stand-ins for each anchor and stand-off nut: 73.
    EXPECT_EQ(GenerateMeshes().size(), 73u);
    for (int p = 1; p <= 9; ++p) {
        const ProfileGeometry& g = *profileGeometry(p);
        const Bounds rail = meshBounds(*pack, g.railMesh);
        EXPECT_NEAR(rail.lo.x, -0.5f, 1e-4) << p;
        EXPECT_NEAR(rail.hi.x, 0.5f, 1e-4) << p;
        EXPECT_NEAR(rail.lo.y, -g.width / 2, 1e-3) << p;
        EXPECT_NEAR(rail.hi.y, g.width / 2, 1e-3) << p;
        EXPECT_NEAR(rail.lo.z, 0, 1e-4) << p;
        EXPECT_NEAR(rail.hi.z, g.height, 1e-3) << p;

        const Bounds anchor = meshBounds(*pack, g.anchorMesh);
        EXPECT_NEAR(anchor.lo.z, 0, 1e-4) << p;
        // The mesh's own profile sets the head end: anchor length - h of that profile.
        if (std::string(g.anchorMesh).substr(0, 5) == std::string(g.railMesh).substr(0, 5)) {
            EXPECT_NEAR(anchor.hi.z, g.anchorLength - g.height, 1e-3) << p;
        }

        const Bounds head = meshBounds(*pack, g.boltMesh);
        EXPECT_NEAR(head.lo.z, 0, 1e-4) << p;
        EXPECT_GT(head.hi.y - head.lo.y, head.hi.x - head.lo.x) << p; // across the channel
    }
    for (int m = 1; m <= 7; ++m) {
        for (const char* name : {nutMeshName(m), standoffNutMeshName(m)}) {
            const Bounds nut = meshBounds(*pack, name);
            EXPECT_NEAR(nut.hi.z, 0, 1e-4) << name; // bearing face at the origin, body towards -Z
            EXPECT_NEAR(nut.lo.z, -model->catalog.boltDimensionTable[m][BoltColumn::NutHeight], 1e-3) << name;
            // Across corners / 2 in X (corners on the X axis).
            EXPECT_NEAR(nut.hi.x, model->catalog.boltDimensionTable[m][BoltColumn::NutWidthAcrossCorners] / 2,
                        1e-3)
                << name;
        }
    }
}

// The stand-ins of the round meshes: their round parts with at most 12, 8 and 6 sides, closed and
// facing out like the meshes themselves, with the same box along their axis. An n-sided prism with
// flat caps has 2n side triangles and n - 2 in each cap: 4n - 4. An anchor (shaft of 16, head of 24)
// has 60 + 92 = 152, a stand-off nut (hexagon and a washer face of 24) 20 + 92 = 112.
TEST(MeshPack, RoundMeshesComeWithCoarserStandIns) {
    const auto pack = fullPack();
    struct Expected {
        std::string name;
        std::size_t triangles[4]; // the mesh, then levels 1 to 3
    };
    std::vector<Expected> expected;
    for (int p = 1; p <= 9; ++p)
        expected.push_back({profileGeometry(p)->anchorMesh, {152, 88, 56, 40}});
    for (int m = 1; m <= 7; ++m) {
        expected.push_back({standoffNutMeshName(m), {112, 64, 48, 40}});
        EXPECT_FALSE(pack->find(meshLevelName(nutMeshName(m), 1), scene::ResourceKind::Mesh)) << m;
    }
    for (const Expected& e : expected) {
        const auto mesh = scene::loadMesh(*pack, e.name);
        EXPECT_EQ(mesh->indices.size() / 3, e.triangles[0]) << e.name;
        scene::Vec3 lo, hi;
        mesh->bounds(lo, hi);
        for (int level = 1; level <= 3; ++level) {
            const auto standIn = scene::loadMesh(*pack, meshLevelName(e.name, level));
            EXPECT_EQ(standIn->indices.size() / 3, e.triangles[level]) << e.name << " " << level;
            EXPECT_TRUE(scene::closesOutward(*standIn)) << e.name << " " << level;
            scene::Vec3 l, h;
            standIn->bounds(l, h);
            EXPECT_NEAR(l.z, lo.z, 1e-4) << e.name << " " << level;
            EXPECT_NEAR(h.z, hi.z, 1e-4) << e.name << " " << level;
        }
        EXPECT_FALSE(pack->find(meshLevelName(e.name, 4), scene::ResourceKind::Mesh)) << e.name;
    }
}

// The pictures are BMP files: the header's size and dimensions agree with the bytes.
TEST(MeshPack, PicturesAreWholeBitmaps) {
    for (const auto& [name, bytes] : GeneratePictures()) {
        ASSERT_GE(bytes.size(), 54u) << name;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        std::uint32_t size, width, height;
        std::memcpy(&size, bytes.data() + 2, 4);
        std::memcpy(&width, bytes.data() + 18, 4);
        std::memcpy(&height, bytes.data() + 22, 4);
        EXPECT_EQ(size, bytes.size()) << name;
        EXPECT_EQ(bytes.size(), 54 + ((width * 3 + 3) & ~3u) * height) << name;
    }
    EXPECT_EQ(GeneratePictures().count("Beton2"), 1u);
    EXPECT_EQ(GeneratePictures().count("Armatura"), 1u);
}

} // namespace
} // namespace scene3d::test
