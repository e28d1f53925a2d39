#pragma once

#include <optional>
#include <vector>

#include "platform/scene/SceneGraph.h"
#include "platform/scene/Tessellation.h"

// What the scene shows where: the objects to draw with their scene transforms, the camera's matrices,
// and the object under a point of the view.
namespace scene {

struct DrawItem {
    const Node* node;       // the object whose triangles and material are drawn
    const Node* pickTarget; // the object a click on it reports: the node itself, or the outermost copy
    Mat4 world;             // scene frame <- the node's own frame, through copies
};

// Every visible object with own triangles, in tree order; an object shown by a copy appears again with
// the copy's transformation in front of its own. A hidden object hides its children.
std::vector<DrawItem> collectDrawItems(const Scene& scene);

Mat4 viewMatrix(const Camera& camera);
// Perspective for a view of width x height pixels (the field of view spans the wider side).
Mat4 projectionMatrix(const Camera& camera, int width, int height);
float nearPlane(const Camera& camera);

// Pixel position (x right, y down, fractional) of a scene point; nothing when it lies behind the camera.
std::optional<Vec2> screenPoint(const Camera& camera, int width, int height, const Vec3& point);

// The object under the pixel position: the nearest hit of opaque or transparent objects alike; a hit on
// an object drawn by a copy reports the copy. Null when nothing is there.
const Node* pick(const Scene& scene, GeometryCache& cache, int width, int height, float x, float y);
inline Node* pick(Scene& scene, GeometryCache& cache, int width, int height, float x, float y) {
    return const_cast<Node*>(pick(static_cast<const Scene&>(scene), cache, width, height, x, y));
}

} // namespace scene
