/*
 * Flattens the node tree into items with world matrices and converts between scene points and view
 * pixels. screenPoint goes forward through the view and projection matrices; pick inverts their
 * product to turn a pixel into a ray, then tests it against the triangles of the items. Both use
 * projectionMatrix, so picking matches a picture drawn with the same camera and view size.
 */
#include "platform/scene/ScenePicking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace scene {
namespace {

constexpr int kMaxCopyDepth = 8; // copies of copies; deeper chains (or a copy showing itself) stop here

void collect(const Node& node, const Mat4& parentWorld, const Node* copy, int depth,
             std::vector<DrawItem>& out) {
    // A hidden node hides its subtree, and a hidden master hides its copies.
    if (!node.visible) return;
    const Mat4 world = parentWorld * node.localMatrix();
    if (node.kind() == NodeKind::Proxy) {
        // The master's own ancestors play no part: its local matrix is applied below the proxy's
        // world matrix. Through nested copies the outermost proxy stays the pick target.
        if (node.master && depth < kMaxCopyDepth)
            collect(*node.master, world, copy ? copy : &node, depth + 1, out);
    } else if (node.kind() != NodeKind::Group) {
        out.push_back({&node, copy ? copy : &node, world});
    }
    for (const auto& child : node.children())
        collect(*child, world, copy, depth, out);
}

// Distance along the ray to a triangle (both sides), or a negative value when it misses.
double hitTriangle(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 p = cross(d, e2);
    const double det = dot(e1, p);
    if (std::abs(det) < 1e-12) return -1;
    const double inv = 1.0 / det;
    const Vec3 s = o - a;
    const double u = dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    const Vec3 q = cross(s, e1);
    const double v = dot(d, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    // Measured in multiples of d, which need not be a unit vector: from z = -1 with d = (0, 0, 4),
    // the plane z = 0 is met at 0.25. A triangle behind o gives a negative value.
    return dot(e2, q) * inv;
}

} // namespace

std::vector<DrawItem> collectDrawItems(const Scene& scene) {
    std::vector<DrawItem> items;
    for (const auto& child : scene.root().children())
        collect(*child, Mat4::identity(), nullptr, 0, items);
    return items;
}

Mat4 viewMatrix(const Camera& camera) {
    return Mat4::lookAt(camera.position, camera.target, camera.up);
}

float nearPlane(const Camera& camera) {
    return std::max(camera.depthOfView / 1000.0f, 1e-3f);
}

Mat4 projectionMatrix(const Camera& camera, int width, int height) {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    const float n = nearPlane(camera);
    // Keeps f above n, since perspective divides by f - n.
    const float f = std::max(camera.depthOfView, 2 * n);
    const float scale = camera.sceneScale > 0 ? camera.sceneScale : 1.0f;
    const float halfAngle = std::clamp(camera.fieldOfView, 1.0f, 179.0f) * std::numbers::pi_v<float> / 360.0f;
    // The field of view spans the wider side: at 800 x 400, top is half of right. A scale of 2
    // halves both, which doubles the size of what is seen.
    const float halfWide = n * std::tan(halfAngle) / scale;
    const float right = w >= h ? halfWide : halfWide * w / h;
    const float top = w >= h ? halfWide * h / w : halfWide;
    return Mat4::perspective(-right, right, -top, top, n, f);
}

std::optional<Vec2> screenPoint(const Camera& camera, int width, int height, const Vec3& point) {
    const Vec3 eye = viewMatrix(camera).transformPoint(point);
    // At or behind the eye w is not positive, and dividing by it would mirror the point or have no
    // meaning.
    if (eye.z >= 0) return std::nullopt;
    const Vec3 ndc = projectionMatrix(camera, width, height).project(eye);
    return Vec2{(ndc.x + 1) * 0.5f * static_cast<float>(width),
                (1 - ndc.y) * 0.5f * static_cast<float>(height)};
}

const Node* pick(const Scene& scene, GeometryCache& cache, int width, int height, float x, float y) {
    const Mat4 inverse =
        (projectionMatrix(scene.camera, width, height) * viewMatrix(scene.camera)).inverted();
    // Pixel y grows downwards, so only y is flipped: (200, 100) in an 800 x 400 view becomes
    // (-0.5, 0.5).
    const float nx = 2 * x / static_cast<float>(std::max(width, 1)) - 1;
    const float ny = 1 - 2 * y / static_cast<float>(std::max(height, 1));
    const Vec3 nearPoint = inverse.project({nx, ny, -1});
    const Vec3 farPoint = inverse.project({nx, ny, 1});
    // Left unnormalized, so t = 0 lies on the near plane and t = 1 on the far plane, the limits
    // tested below.
    const Vec3 dir = farPoint - nearPoint;

    const Node* best = nullptr;
    double bestT = std::numeric_limits<double>::max();
    for (const DrawItem& item : collectDrawItems(scene)) {
        const auto mesh = cache.get(*item.node, scene.font);
        if (!mesh) continue;
        // The ray in the object's own frame keeps its parameter, so distances compare across objects.
        const Mat4 toLocal = item.world.inverted();
        const Vec3 o = toLocal.transformPoint(nearPoint);
        const Vec3 d = toLocal.transformVector(dir);
        const auto& p = mesh->positions;
        const auto& ix = mesh->indices;
        for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
            const double t = hitTriangle(o, d, p[ix[i]], p[ix[i + 1]], p[ix[i + 2]]);
            if (t >= 0 && t <= 1 && t < bestT) {
                bestT = t;
                best = item.pickTarget;
            }
        }
    }
    return best;
}

} // namespace scene
