#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/SceneGraph.h"

// Triangles of the scene's primitives in their own frames, made on the CPU and shared by the renderer
// and the picking. Zero and negative sizes give degenerate or turned-over shapes, never invalid numbers.
namespace scene {

// The node's own triangles: primitives are tessellated, a mesh node gives its drawn mesh, flat text a quad
// over its character cells; groups and proxies have none.
TriangleMesh tessellate(const Node& node, const BitmapFont& font);

// True when the mesh's triangles with an area bound solids and turn their front (counter-clockwise)
// side out of them all round, so that from outside those solids every back face lies behind a front
// face (see the definition for what counts).
bool closesOutward(const TriangleMesh& mesh);

// Equal keys mean equal tessellations; empty for nodes without own triangles (and for mesh nodes, whose
// mesh is shared as it is).
std::string geometryKey(const Node& node, const BitmapFont& font);

// The sides around a round part of the given radius in a scene of the given extent (the diagonal of
// the box around everything it shows): 0 (the full count) for parts that are large in their scene,
// fewer for small ones: the fewest of 4, 6, 8 and 12 that the rule allows. The rule looks at the whole
// scene shown across a wide view (2048 pixels): there a polygon with the chosen count stays within a
// quarter of a pixel of the true circle.
int roundSegments(float radius, float sceneExtent);

// The level of a mesh node's coarser stand-ins (0: the mesh itself) by the rule of roundSegments: the
// coarsest whose deviation, times the largest scale the node is shown with, stays within a quarter
// pixel with the whole scene shown across 2048 pixels. Stand-ins without triangles or with an unknown
// (negative) deviation are passed over.
int meshLevelFor(const std::vector<MeshLevel>& levels, float scale, float sceneExtent);

// How far two meshes stand apart: the largest distance of a corner, an edge's midpoint or a triangle's
// centre of either mesh from the surface of the other (0 for equal meshes); -1 when either has no
// triangles, names corners it does not have or holds a corner that is not a number.
float meshDeviation(const TriangleMesh& a, const TriangleMesh& b);

// The extent of what the scene shows: the diagonal of the box around every shown object (flat texts
// left out); 0 for an empty scene.
float sceneExtent(const Scene& scene);

// Sets `segments` of every round part (cylinders, spheres, tori, arrows) by roundSegments from its
// largest radius in the scene's frame, and the level of every mesh node with coarser stand-ins by
// meshLevelFor. Run once when a scene has been built: the counts stay for every camera, so that moving
// the camera tessellates nothing again.
void chooseLevelOfDetail(Scene& scene);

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
