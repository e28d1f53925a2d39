/*
 * Turns named bytes from a resource source into the shared, immutable meshes and textures that
 * scene nodes hold. Both loaders go through readResource, which turns an absent entry into an
 * exception, so a loader never returns a null pointer. Mesh text is then parsed into flat arrays,
 * one vertex per triangle corner, while bitmap bytes are passed on undecoded. Nothing is cached
 * here.
 */
#include "platform/scene/SceneResources.h"

#include <sstream>

#include <tiny_obj_loader.h>

namespace scene {

ResourceError::ResourceError(const std::string& name)
    : std::runtime_error("Ressource " + name + " nicht gefunden"), name_(name) {}

void MemoryResourceSource::put(const std::string& name, ResourceKind kind, std::string bytes) {
    // Replaces earlier bytes under the same name and kind; a mesh and a bitmap may share a name.
    items_[{name, kind}] = std::move(bytes);
}

std::optional<std::string> MemoryResourceSource::find(const std::string& name, ResourceKind kind) const {
    const auto it = items_.find({name, kind});
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::string readResource(const ResourceSource& source, const std::string& name, ResourceKind kind) {
    std::optional<std::string> bytes = source.find(name, kind);
    if (!bytes) throw ResourceError(name);
    // The move is needed because *bytes is an lvalue inside the optional, and returning it plainly
    // would copy the whole resource.
    return std::move(*bytes);
}

TriangleMesh parseObjMesh(const std::string& objText) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    std::istringstream in(objText);
    // No material reader: material libraries named in the text are ignored.
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &in, nullptr, true))
        throw MeshFormatError("OBJ mesh cannot be read: " + err);

    TriangleMesh mesh;
    const auto position = [&](int i) -> Vec3 {
        // Indices are zero-based here and negative when absent. With 4 vertices (12 floats), index
        // 3 reads floats 9 to 11 and passes; index 4 would need float 14 and throws.
        if (i < 0 || static_cast<std::size_t>(3 * i + 2) >= attrib.vertices.size())
            throw MeshFormatError("OBJ mesh refers to a missing vertex");
        return {attrib.vertices[3 * i], attrib.vertices[3 * i + 1], attrib.vertices[3 * i + 2]};
    };
    for (const tinyobj::shape_t& shape : shapes) {
        const auto& idx = shape.mesh.indices;
        // The last argument of LoadObj asks for triangulation, so the corners come in threes.
        for (std::size_t f = 0; f + 2 < idx.size(); f += 3) {
            const Vec3 p[3] = {position(idx[f].vertex_index), position(idx[f + 1].vertex_index),
                               position(idx[f + 2].vertex_index)};
            const Vec3 faceNormal = normalized(cross(p[1] - p[0], p[2] - p[0]));
            for (int k = 0; k < 3; ++k) {
                const tinyobj::index_t& ix = idx[f + k];
                // A missing or out-of-range normal falls back to the flat face normal, whose
                // direction follows the corner order; unlike a bad position, it does not reject
                // the mesh.
                Vec3 n = faceNormal;
                if (ix.normal_index >= 0 &&
                    static_cast<std::size_t>(3 * ix.normal_index + 2) < attrib.normals.size())
                    n = normalized({attrib.normals[3 * ix.normal_index],
                                    attrib.normals[3 * ix.normal_index + 1],
                                    attrib.normals[3 * ix.normal_index + 2]});
                Vec2 uv;
                if (ix.texcoord_index >= 0 &&
                    static_cast<std::size_t>(2 * ix.texcoord_index + 1) < attrib.texcoords.size())
                    uv = {attrib.texcoords[2 * ix.texcoord_index],
                          attrib.texcoords[2 * ix.texcoord_index + 1]};
                // Corners are never merged, so the four arrays grow in step and the indices simply
                // count up: a quad becomes two triangles with six vertices.
                mesh.positions.push_back(p[k]);
                mesh.normals.push_back(n);
                mesh.uvs.push_back(uv);
                mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size() - 1));
            }
        }
    }
    if (mesh.empty()) throw MeshFormatError("OBJ mesh has no faces");
    return mesh;
}

std::shared_ptr<const TriangleMesh> loadMesh(const ResourceSource& source, const std::string& name) {
    return std::make_shared<const TriangleMesh>(parseObjMesh(readResource(source, name, ResourceKind::Mesh)));
}

std::shared_ptr<const TextureImage> loadTexture(const ResourceSource& source, const std::string& name) {
    return std::make_shared<const TextureImage>(
        TextureImage{name, readResource(source, name, ResourceKind::Bitmap)});
}

} // namespace scene
