#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/SceneGraph.h"

// Triangles of the scene's primitives in their own frames, made on the CPU and shared by the renderer
// and the picking. Zero and negative sizes give degenerate or turned-over shapes, never invalid numbers.
namespace scene {

// The node's own triangles: primitives are tessellated, a mesh node gives its mesh, flat text a quad
// over its character cells; groups and proxies have none.
TriangleMesh tessellate(const Node& node, const BitmapFont& font);

// Equal keys mean equal tessellations; empty for nodes without own triangles (and for mesh nodes, whose
// mesh is shared as it is).
std::string geometryKey(const Node& node, const BitmapFont& font);

// Tessellations keyed by their parameters, so equal primitives share one.
class GeometryCache {
public:
    // The node's triangles, or null when it has none.
    std::shared_ptr<const TriangleMesh> get(const Node& node, const BitmapFont& font);
    std::size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const TriangleMesh>> cache_;
};

} // namespace scene
