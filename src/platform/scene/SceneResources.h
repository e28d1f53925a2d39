#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/scene/SceneGraph.h"

// The 3D resource pack as the scene builders see it: meshes (Wavefront OBJ text) and bitmaps by name.
namespace scene {

enum class ResourceKind { Mesh, Bitmap };

// Raised when the pack lacks a resource (or the pack itself could not be loaded).
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& name);
    const std::string& resourceName() const { return name_; }

private:
    std::string name_;
};

// Raised when a mesh resource is not a readable OBJ mesh.
class MeshFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the bytes come from: the Qt backend reads the binary resource file, tests hold them in memory.
class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // The resource's bytes, or nothing when the pack has no resource of that name and kind.
    virtual std::optional<std::string> find(const std::string& name, ResourceKind kind) const = 0;
};

class MemoryResourceSource : public ResourceSource {
public:
    void put(const std::string& name, ResourceKind kind, std::string bytes);
    std::optional<std::string> find(const std::string& name, ResourceKind kind) const override;

private:
    std::map<std::pair<std::string, ResourceKind>, std::string> items_;
};

// The resource's bytes; raises ResourceError when it is missing.
std::string readResource(const ResourceSource& source, const std::string& name, ResourceKind kind);

// Parses Wavefront OBJ text (positions, optional normals and texture coordinates, polygons made into
// triangles). Raises MeshFormatError when the text holds no faces or cannot be read.
TriangleMesh parseObjMesh(const std::string& objText);

// Reads the named mesh from the pack (each call reads it again; share the result for copies).
std::shared_ptr<const TriangleMesh> loadMesh(const ResourceSource& source, const std::string& name);

// Reads the named bitmap from the pack as a texture.
std::shared_ptr<const TextureImage> loadTexture(const ResourceSource& source, const std::string& name);

} // namespace scene
