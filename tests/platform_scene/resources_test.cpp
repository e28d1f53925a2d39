#include <gtest/gtest.h>

#include "platform/scene/SceneResources.h"

using namespace scene;

namespace {

// A unit square in the X-Y plane as a quad with normals and texture coordinates, and a triangle
// without them in a second object.
const char* kSquareAndTriangle = R"(# test
o square
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
f 1/1/1 2/2/1 3/3/1 4/4/1
o triangle
v 0 0 5
v 2 0 5
v 0 3 5
f 5 6 7
)";

TEST(ObjMesh, ParsesQuadsTrianglesNormalsAndTextureCoordinates) {
    const TriangleMesh m = parseObjMesh(kSquareAndTriangle);
    // the quad becomes two triangles, plus the triangle: 9 corners
    ASSERT_EQ(m.indices.size(), 9u);
    ASSERT_EQ(m.positions.size(), m.normals.size());
    ASSERT_EQ(m.positions.size(), m.uvs.size());
    Vec3 lo, hi;
    m.bounds(lo, hi);
    EXPECT_EQ(lo, (Vec3{0, 0, 0}));
    EXPECT_EQ(hi, (Vec3{2, 3, 5}));
    // The square's corners carry its normal and texture coordinates.
    for (int k = 0; k < 6; ++k) {
        const auto i = m.indices[k];
        EXPECT_EQ(m.normals[i], (Vec3{0, 0, 1}));
        EXPECT_EQ(m.uvs[i].x, m.positions[i].x);
        EXPECT_EQ(m.uvs[i].y, m.positions[i].y);
    }
    // Without normals in the file the triangle gets its face normal: (2,0,0) x (0,3,0) points along +Z.
    for (int k = 6; k < 9; ++k)
        EXPECT_EQ(m.normals[m.indices[k]], (Vec3{0, 0, 1}));
}

TEST(ObjMesh, TextWithoutFacesIsNotAMesh) {
    EXPECT_THROW(parseObjMesh(""), MeshFormatError);
    EXPECT_THROW(parseObjMesh("v 0 0 0\nv 1 0 0\n"), MeshFormatError);
    EXPECT_THROW(parseObjMesh("\x89PNG\r\n\x1a\n garbage"), MeshFormatError);
}

TEST(ObjMesh, FaceWithMissingVertexIsRejected) {
    EXPECT_THROW(parseObjMesh("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n"), MeshFormatError);
}

TEST(Resources, MeshAndTextureByName) {
    MemoryResourceSource pack;
    pack.put("28_15_Anker", ResourceKind::Mesh, kSquareAndTriangle);
    pack.put("Beton2", ResourceKind::Bitmap, "PNGBYTES");
    const auto mesh = loadMesh(pack, "28_15_Anker");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices.size(), 9u);
    const auto texture = loadTexture(pack, "Beton2");
    EXPECT_EQ(texture->name, "Beton2");
    EXPECT_EQ(texture->bytes, "PNGBYTES");
}

// A missing name raises the resource error with the name in its message; a name of the other kind does
// not count.
TEST(Resources, MissingResourceNamesIt) {
    MemoryResourceSource pack;
    pack.put("Armatura", ResourceKind::Bitmap, "x");
    try {
        loadMesh(pack, "Mutter0_M16");
        FAIL() << "no error raised";
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(), "Ressource Mutter0_M16 nicht gefunden");
        EXPECT_EQ(e.resourceName(), "Mutter0_M16");
    }
    try {
        loadMesh(pack, "Armatura");
        FAIL() << "no error raised";
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(), "Ressource Armatura nicht gefunden");
    }
    EXPECT_THROW(loadTexture(pack, "Beton2"), ResourceError);
}

} // namespace
