#include "platform/scene/Tessellation.h"

#include "platform/scene/ScenePicking.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace scene {
namespace {

// The full counts of sides: around cylinders, cones, disks and spheres, from pole to pole, and
// around the tube of a torus or arc.
constexpr int kSlices = 16;
constexpr int kSphereStacks = 12;
constexpr int kTubeSides = 12;
constexpr float kDegreesPerRing = 10; // along a torus or arc

// Sides around a shape whose `segments` asks for `segments` (0: the full count), never more than the
// full count.
int sidesAround(int segments, int full) {
    return segments > 0 ? std::clamp(segments, 3, full) : full;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

class Builder {
public:
    explicit Builder(TriangleMesh& mesh) : m_(mesh) {}

    std::uint32_t vertex(const Vec3& p, const Vec3& n, Vec2 uv) {
        m_.positions.push_back(p);
        m_.normals.push_back(normalized(n));
        m_.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m_.positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        m_.indices.insert(m_.indices.end(), {a, b, c});
    }
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // Two unit vectors at right angles to the unit axis u.
    static void basis(const Vec3& u, Vec3& e1, Vec3& e2) {
        const Vec3 helper = std::abs(u.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        e1 = normalized(cross(u, helper));
        e2 = cross(u, e1);
    }

    // Flat disk about `centre` facing along `normal`.
    void disk(const Vec3& centre, const Vec3& normal, float radius, int slices) {
        Vec3 e1, e2;
        const Vec3 n = unitOr(normal, {0, 1, 0});
        basis(n, e1, e2);
        const std::uint32_t c = vertex(centre, n, {0.5f, 0.5f});
        std::uint32_t first = 0, prev = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / slices;
            const Vec3 dir = e1 * std::cos(a) + e2 * std::sin(a);
            const std::uint32_t v =
                vertex(centre + dir * radius, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            if (i == 0)
                first = v;
            else
                triangle(c, prev, v);
            prev = v;
        }
        (void)first;
    }

    // Mantle of a truncated cone from p0 (radius r0) to p1 (radius r1); r1 = 0 makes a cone.
    void frustum(const Vec3& p0, float r0, const Vec3& p1, float r1, int slices) {
        const Vec3 axis = p1 - p0;
        const float len = length(axis);
        const Vec3 u = unitOr(axis, {0, 1, 0});
        Vec3 e1, e2;
        basis(u, e1, e2);
        std::uint32_t prev0 = 0, prev1 = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / slices;
            const Vec3 radial = e1 * std::cos(a) + e2 * std::sin(a);
            const Vec3 n = radial * len + u * (r0 - r1);
            const float s = static_cast<float>(i) / slices;
            const std::uint32_t v0 = vertex(p0 + radial * r0, n, {s, 0});
            const std::uint32_t v1 = vertex(p1 + radial * r1, n, {s, 1});
            if (i > 0) quad(prev0, v0, v1, prev1);
            prev0 = v0;
            prev1 = v1;
        }
    }

    // Cone with its base disk: base centre, base radius, tip.
    void cone(const Vec3& base, float radius, const Vec3& tip, int slices) {
        frustum(base, radius, tip, 0, slices);
        disk(base, base - tip, radius, slices);
    }

    static Vec3 unitOr(const Vec3& v, const Vec3& fallback) {
        return length(v) > 1e-12f ? normalized(v) : fallback;
    }

private:
    TriangleMesh& m_;
};

int ringCount(float sweepDegrees) {
    return std::clamp(static_cast<int>(std::ceil(std::abs(sweepDegrees) / kDegreesPerRing)), 1, 360);
}

// Point of the centre circle of a ring or arc at the angle (see TorusShape).
Vec3 ringPoint(float radius, float degrees) {
    const float a = radians(degrees);
    return {radius * std::cos(a), -radius * std::sin(a), 0};
}
// Unit tangent of that circle towards growing angles.
Vec3 ringTangent(float degrees) {
    const float a = radians(degrees);
    return {-std::sin(a), -std::cos(a), 0};
}

// Tube about the ring of the given radius from angle a0 (tube radius r0) to a1 (r1).
void tube(Builder& b, float ringRadius, float a0, float a1, float r0, float r1, int sides) {
    const int rings = ringCount(a1 - a0);
    std::vector<std::uint32_t> prev(sides + 1);
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        const float a = a0 + (a1 - a0) * t;
        const float r = r0 + (r1 - r0) * t;
        const Vec3 centre = ringPoint(ringRadius, a);
        const Vec3 radial = ringPoint(1, a);
        std::vector<std::uint32_t> cur(sides + 1);
        for (int j = 0; j <= sides; ++j) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / sides;
            const Vec3 n = radial * std::cos(phi) + Vec3{0, 0, std::sin(phi)};
            cur[j] = b.vertex(centre + n * r, n, {t, static_cast<float>(j) / sides});
            if (i > 0 && j > 0) b.quad(prev[j - 1], prev[j], cur[j], cur[j - 1]);
        }
        prev = cur;
    }
}

void cubeFaces(Builder& b, const CubeShape& c) {
    const float hx = c.width / 2, hy = c.height / 2, hz = c.depth / 2;
    struct Face {
        unsigned flag;
        Vec3 n, u, v; // normal and the two in-plane half axes
    };
    const Face faces[] = {
        {CubeFace::Top, {0, 1, 0}, {hx, 0, 0}, {0, 0, -hz}},
        {CubeFace::Bottom, {0, -1, 0}, {hx, 0, 0}, {0, 0, hz}},
        {CubeFace::Front, {0, 0, 1}, {hx, 0, 0}, {0, hy, 0}},
        {CubeFace::Back, {0, 0, -1}, {-hx, 0, 0}, {0, hy, 0}},
        {CubeFace::Left, {-1, 0, 0}, {0, 0, hz}, {0, hy, 0}},
        {CubeFace::Right, {1, 0, 0}, {0, 0, -hz}, {0, hy, 0}},
    };
    for (const Face& f : faces) {
        if (!(c.faces & f.flag)) continue;
        const Vec3 centre{f.n.x * hx, f.n.y * hy, f.n.z * hz};
        const std::uint32_t v0 = b.vertex(centre - f.u - f.v, f.n, {0, 0});
        const std::uint32_t v1 = b.vertex(centre + f.u - f.v, f.n, {1, 0});
        const std::uint32_t v2 = b.vertex(centre + f.u + f.v, f.n, {1, 1});
        const std::uint32_t v3 = b.vertex(centre - f.u + f.v, f.n, {0, 1});
        b.quad(v0, v1, v2, v3);
    }
}

void sphere(Builder& b, const SphereShape& s) {
    const int slices = sidesAround(s.segments, kSlices);
    // About three rings from pole to pole for every four sides around, as the full counts have, and
    // an even number of them: the equator stays a ring of corners, so the sphere keeps its box.
    const int stacks = 2 * std::max(1, (slices * kSphereStacks / kSlices + 1) / 2);
    const float r = s.radius;
    std::vector<std::uint32_t> prev(slices + 1);
    for (int i = 0; i <= stacks; ++i) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / stacks;
        std::vector<std::uint32_t> cur(slices + 1);
        for (int j = 0; j <= slices; ++j) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / slices;
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            cur[j] = b.vertex(n * r, n, {static_cast<float>(j) / slices, 1 - static_cast<float>(i) / stacks});
            if (i > 0 && j > 0) b.quad(prev[j - 1], cur[j - 1], cur[j], prev[j]);
        }
        prev = cur;
    }
}

void arrowLine(Builder& b, const ArrowShape& a) {
    const int n = sidesAround(a.segments, kSlices);
    const Vec3 top{0, 0, a.height / 2}, bottom{0, 0, -a.height / 2};
    if (a.parts & ArrowPart::Line) {
        b.frustum(bottom, a.bottomRadius, top, a.topRadius, n);
        // An end of the shaft under a head at least as wide lies within the head's base disk, in its
        // plane: the head hides it from every side, so it is left out.
        if (!(a.parts & ArrowPart::TopArrow) || std::abs(a.topArrowHeadRadius) < std::abs(a.topRadius))
            b.disk(top, {0, 0, 1}, a.topRadius, n);
        if (!(a.parts & ArrowPart::BottomArrow) ||
            std::abs(a.bottomArrowHeadRadius) < std::abs(a.bottomRadius))
            b.disk(bottom, {0, 0, -1}, a.bottomRadius, n);
    }
    if (a.parts & ArrowPart::TopArrow)
        b.cone(top, a.topArrowHeadRadius, top + Vec3{0, 0, a.topArrowHeadHeight}, n);
    if (a.parts & ArrowPart::BottomArrow)
        b.cone(bottom, a.bottomArrowHeadRadius, bottom - Vec3{0, 0, a.bottomArrowHeadHeight}, n);
}

void arrowArc(Builder& b, const ArrowShape& a) {
    const float sense = a.stopAngle >= a.startAngle ? 1.0f : -1.0f;
    const int n = sidesAround(a.segments, kSlices);
    if (a.parts & ArrowPart::Line)
        tube(b, a.arcRadius, a.startAngle, a.stopAngle, a.bottomRadius, a.topRadius,
             sidesAround(a.segments, kTubeSides));
    if (a.parts & ArrowPart::TopArrow) {
        const Vec3 end = ringPoint(a.arcRadius, a.stopAngle);
        b.cone(end, a.topArrowHeadRadius, end + ringTangent(a.stopAngle) * (sense * a.topArrowHeadHeight), n);
    }
    if (a.parts & ArrowPart::BottomArrow) {
        const Vec3 start = ringPoint(a.arcRadius, a.startAngle);
        b.cone(start, a.bottomArrowHeadRadius,
               start - ringTangent(a.startAngle) * (sense * a.bottomArrowHeadHeight), n);
    }
}

void torus(Builder& b, const TorusShape& t) {
    const float sense = t.stopAngle >= t.startAngle ? 1.0f : -1.0f;
    const int n = sidesAround(t.segments, kSlices);
    if (t.parts & TorusPart::Sides)
        tube(b, t.majorRadius, t.startAngle, t.stopAngle, t.minorRadius, t.minorRadius,
             sidesAround(t.segments, kTubeSides));
    if (t.parts & TorusPart::StartDisk)
        b.disk(ringPoint(t.majorRadius, t.startAngle), ringTangent(t.startAngle) * -sense, t.minorRadius, n);
    if (t.parts & TorusPart::StopDisk)
        b.disk(ringPoint(t.majorRadius, t.stopAngle), ringTangent(t.stopAngle) * sense, t.minorRadius, n);
}

void flatText(Builder& b, const std::string& text, const BitmapFont& font) {
    const float w = font.cellWidth * static_cast<float>(characterCount(text));
    if (w == 0) return;
    const Vec3 n{0, 0, 1};
    // Texture rows run upwards: v = 1 at the top edge of the text.
    const std::uint32_t v0 = b.vertex({0, -font.cellHeight, 0}, n, {0, 0});
    const std::uint32_t v1 = b.vertex({w, -font.cellHeight, 0}, n, {1, 0});
    const std::uint32_t v2 = b.vertex({w, 0, 0}, n, {1, 1});
    const std::uint32_t v3 = b.vertex({0, 0, 0}, n, {0, 1});
    b.quad(v0, v1, v2, v3);
}

void appendBits(std::string& key, float f) {
    key += std::to_string(std::bit_cast<std::uint32_t>(f));
    key += ',';
}

// The box around a node's own triangles, from its shape (a little larger where that is simpler);
// false for nodes that take no part in the scene's extent.
bool ownBox(const Node& node, Vec3& lo, Vec3& hi) {
    auto box = [&](float x, float y, float z) {
        hi = {std::abs(x), std::abs(y), std::abs(z)};
        lo = -hi;
        return true;
    };
    switch (node.kind()) {
    case NodeKind::Cube:
        return box(node.cube.width / 2, node.cube.height / 2, node.cube.depth / 2);
    case NodeKind::Cylinder: {
        const float r = std::max(std::abs(node.cylinder.topRadius), std::abs(node.cylinder.bottomRadius));
        return box(r, node.cylinder.height / 2, r);
    }
    case NodeKind::Sphere:
        return box(node.sphere.radius, node.sphere.radius, node.sphere.radius);
    case NodeKind::Torus: {
        const float r = std::abs(node.torus.majorRadius) + std::abs(node.torus.minorRadius);
        return box(r, r, node.torus.minorRadius);
    }
    case NodeKind::ArrowLine:
    case NodeKind::ArrowArc: {
        const ArrowShape& a = node.arrow;
        const float r = std::max({std::abs(a.topRadius), std::abs(a.bottomRadius),
                                  std::abs(a.topArrowHeadRadius), std::abs(a.bottomArrowHeadRadius)});
        const float heads = std::max(std::abs(a.topArrowHeadHeight), std::abs(a.bottomArrowHeadHeight));
        if (node.kind() == NodeKind::ArrowLine) return box(r, r, std::abs(a.height) / 2 + heads);
        const float reach = std::abs(a.arcRadius) + r + heads;
        return box(reach, reach, r);
    }
    case NodeKind::Mesh:
        if (!node.mesh || node.mesh->empty()) return false;
        node.mesh->bounds(lo, hi);
        return true;
    case NodeKind::FlatText:
    case NodeKind::Group:
    case NodeKind::Proxy:
        break;
    }
    return false;
}

// The largest radius of a node's round parts in its own frame; 0 for other nodes.
float roundRadius(const Node& node) {
    switch (node.kind()) {
    case NodeKind::Cylinder:
        return std::max(std::abs(node.cylinder.topRadius), std::abs(node.cylinder.bottomRadius));
    case NodeKind::Sphere:
        return std::abs(node.sphere.radius);
    case NodeKind::Torus:
        return std::abs(node.torus.minorRadius);
    case NodeKind::ArrowLine:
    case NodeKind::ArrowArc: {
        const ArrowShape& a = node.arrow;
        return std::max({std::abs(a.topRadius), std::abs(a.bottomRadius), std::abs(a.topArrowHeadRadius),
                         std::abs(a.bottomArrowHeadRadius)});
    }
    default:
        return 0;
    }
}

// The largest length the matrix gives a unit vector along one of the own axes.
float largestScale(const Mat4& m) {
    float s = 0;
    for (int c = 0; c < 3; ++c)
        s = std::max(s, length(Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}));
    return s;
}

} // namespace

int roundSegments(float radius, float sceneExtent) {
    constexpr float kViewPixels = 2048;    // the whole scene shown across this many pixels
    constexpr float kCornerPixels = 0.25f; // how far a corner may stand off the true circle
    if (!(sceneExtent > 0) || !(radius >= 0)) return 0;
    const float pixels = radius / sceneExtent * kViewPixels;
    for (int n : {8, 12})
        if (pixels * (1 - std::cos(std::numbers::pi_v<float> / static_cast<float>(n))) <= kCornerPixels)
            return n;
    return 0;
}

namespace {

// The diagonal of the box around the given items.
float extentOf(const std::vector<DrawItem>& items) {
    bool any = false;
    Vec3 lo, hi;
    for (const DrawItem& item : items) {
        Vec3 a, b;
        if (!ownBox(*item.node, a, b)) continue;
        for (int c = 0; c < 8; ++c) {
            const Vec3 p =
                item.world.transformPoint({c & 1 ? b.x : a.x, c & 2 ? b.y : a.y, c & 4 ? b.z : a.z});
            if (!any) lo = hi = p;
            any = true;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    return any ? length(hi - lo) : 0;
}

} // namespace

float sceneExtent(const Scene& scene) {
    return extentOf(collectDrawItems(scene));
}

void chooseLevelOfDetail(Scene& scene) {
    const std::vector<DrawItem> items = collectDrawItems(scene);
    const float extent = extentOf(items);
    // A part shown by copies too takes the count its largest showing needs.
    std::map<const Node*, float> radius;
    for (const DrawItem& item : items) {
        const float r = roundRadius(*item.node) * largestScale(item.world);
        if (r > 0) radius[item.node] = std::max(radius[item.node], r);
    }
    for (const auto& [node, r] : radius) {
        Node& n = const_cast<Node&>(*node); // the scene's own node, reached through its draw items
        const int segments = roundSegments(r, extent);
        switch (n.kind()) {
        case NodeKind::Cylinder:
            n.cylinder.segments = segments;
            break;
        case NodeKind::Sphere:
            n.sphere.segments = segments;
            break;
        case NodeKind::Torus:
            n.torus.segments = segments;
            break;
        case NodeKind::ArrowLine:
        case NodeKind::ArrowArc:
            n.arrow.segments = segments;
            break;
        default:
            break;
        }
    }
}

TriangleMesh tessellate(const Node& node, const BitmapFont& font) {
    TriangleMesh mesh;
    Builder b(mesh);
    switch (node.kind()) {
    case NodeKind::Mesh:
        if (node.mesh) mesh = *node.mesh;
        break;
    case NodeKind::Cube:
        cubeFaces(b, node.cube);
        break;
    case NodeKind::Cylinder: {
        const CylinderShape& c = node.cylinder;
        const int n = sidesAround(c.segments, kSlices);
        const Vec3 top{0, c.height / 2, 0}, bottom{0, -c.height / 2, 0};
        if (c.parts & CylinderPart::Sides) b.frustum(bottom, c.bottomRadius, top, c.topRadius, n);
        if (c.parts & CylinderPart::Top) b.disk(top, {0, 1, 0}, c.topRadius, n);
        if (c.parts & CylinderPart::Bottom) b.disk(bottom, {0, -1, 0}, c.bottomRadius, n);
        break;
    }
    case NodeKind::Torus:
        torus(b, node.torus);
        break;
    case NodeKind::Sphere:
        sphere(b, node.sphere);
        break;
    case NodeKind::ArrowLine:
        arrowLine(b, node.arrow);
        break;
    case NodeKind::ArrowArc:
        arrowArc(b, node.arrow);
        break;
    case NodeKind::FlatText:
        flatText(b, node.text.text, font);
        break;
    case NodeKind::Group:
    case NodeKind::Proxy:
        break;
    }
    return mesh;
}

std::string geometryKey(const Node& node, const BitmapFont& font) {
    std::string key;
    auto add = [&key](std::initializer_list<float> values) {
        for (float v : values)
            appendBits(key, v);
    };
    switch (node.kind()) {
    case NodeKind::Cube:
        key = "cube:";
        add({node.cube.width, node.cube.height, node.cube.depth});
        key += std::to_string(node.cube.faces);
        break;
    case NodeKind::Cylinder:
        key = "cyl:";
        add({node.cylinder.topRadius, node.cylinder.bottomRadius, node.cylinder.height});
        key += std::to_string(node.cylinder.parts) + ',' + std::to_string(node.cylinder.segments);
        break;
    case NodeKind::Torus:
        key = "torus:";
        add({node.torus.majorRadius, node.torus.minorRadius, node.torus.startAngle, node.torus.stopAngle});
        key += std::to_string(node.torus.parts) + ',' + std::to_string(node.torus.segments);
        break;
    case NodeKind::Sphere:
        key = "sphere:";
        add({node.sphere.radius});
        key += std::to_string(node.sphere.segments);
        break;
    case NodeKind::ArrowLine:
    case NodeKind::ArrowArc: {
        const ArrowShape& a = node.arrow;
        key = node.kind() == NodeKind::ArrowLine ? "arrow:" : "arc:";
        add({a.height, a.arcRadius, a.startAngle, a.stopAngle, a.topRadius, a.bottomRadius,
             a.topArrowHeadHeight, a.topArrowHeadRadius, a.bottomArrowHeadHeight, a.bottomArrowHeadRadius});
        key += std::to_string(a.parts) + ',' + std::to_string(a.segments);
        break;
    }
    case NodeKind::FlatText:
        // The quad depends only on the number of characters.
        key = "text:";
        add({font.cellWidth, font.cellHeight});
        key += std::to_string(characterCount(node.text.text));
        break;
    case NodeKind::Mesh:
    case NodeKind::Group:
    case NodeKind::Proxy:
        break;
    }
    return key;
}

std::shared_ptr<const TriangleMesh> GeometryCache::get(const Node& node, const BitmapFont& font) {
    if (node.kind() == NodeKind::Mesh) return node.mesh && !node.mesh->empty() ? node.mesh : nullptr;
    const std::string key = geometryKey(node, font);
    if (key.empty()) return nullptr;
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(key, std::make_shared<const TriangleMesh>(tessellate(node, font))).first;
    return it->second->empty() ? nullptr : it->second;
}

} // namespace scene
