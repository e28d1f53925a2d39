#include "platform/scene/Tessellation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace scene {
namespace {

constexpr int kSlices = 16; // around cylinders, cones and tubes
constexpr int kSphereStacks = 12;
constexpr int kTubeSides = 12;        // around the tube of a torus
constexpr float kDegreesPerRing = 10; // along a torus or arc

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
    void disk(const Vec3& centre, const Vec3& normal, float radius) {
        Vec3 e1, e2;
        const Vec3 n = unitOr(normal, {0, 1, 0});
        basis(n, e1, e2);
        const std::uint32_t c = vertex(centre, n, {0.5f, 0.5f});
        std::uint32_t first = 0, prev = 0;
        for (int i = 0; i <= kSlices; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSlices;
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
    void frustum(const Vec3& p0, float r0, const Vec3& p1, float r1) {
        const Vec3 axis = p1 - p0;
        const float len = length(axis);
        const Vec3 u = unitOr(axis, {0, 1, 0});
        Vec3 e1, e2;
        basis(u, e1, e2);
        std::uint32_t prev0 = 0, prev1 = 0;
        for (int i = 0; i <= kSlices; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSlices;
            const Vec3 radial = e1 * std::cos(a) + e2 * std::sin(a);
            const Vec3 n = radial * len + u * (r0 - r1);
            const float s = static_cast<float>(i) / kSlices;
            const std::uint32_t v0 = vertex(p0 + radial * r0, n, {s, 0});
            const std::uint32_t v1 = vertex(p1 + radial * r1, n, {s, 1});
            if (i > 0) quad(prev0, v0, v1, prev1);
            prev0 = v0;
            prev1 = v1;
        }
    }

    // Cone with its base disk: base centre, base radius, tip.
    void cone(const Vec3& base, float radius, const Vec3& tip) {
        frustum(base, radius, tip, 0);
        disk(base, base - tip, radius);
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
void tube(Builder& b, float ringRadius, float a0, float a1, float r0, float r1) {
    const int rings = ringCount(a1 - a0);
    std::vector<std::uint32_t> prev(kTubeSides + 1);
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        const float a = a0 + (a1 - a0) * t;
        const float r = r0 + (r1 - r0) * t;
        const Vec3 centre = ringPoint(ringRadius, a);
        const Vec3 radial = ringPoint(1, a);
        std::vector<std::uint32_t> cur(kTubeSides + 1);
        for (int j = 0; j <= kTubeSides; ++j) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kTubeSides;
            const Vec3 n = radial * std::cos(phi) + Vec3{0, 0, std::sin(phi)};
            cur[j] = b.vertex(centre + n * r, n, {t, static_cast<float>(j) / kTubeSides});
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

void sphere(Builder& b, float r) {
    std::vector<std::uint32_t> prev(kSlices + 1);
    for (int i = 0; i <= kSphereStacks; ++i) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / kSphereStacks;
        std::vector<std::uint32_t> cur(kSlices + 1);
        for (int j = 0; j <= kSlices; ++j) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kSlices;
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            cur[j] = b.vertex(n * r, n,
                              {static_cast<float>(j) / kSlices, 1 - static_cast<float>(i) / kSphereStacks});
            if (i > 0 && j > 0) b.quad(prev[j - 1], cur[j - 1], cur[j], prev[j]);
        }
        prev = cur;
    }
}

void arrowLine(Builder& b, const ArrowShape& a) {
    const Vec3 top{0, 0, a.height / 2}, bottom{0, 0, -a.height / 2};
    if (a.parts & ArrowPart::Line) {
        b.frustum(bottom, a.bottomRadius, top, a.topRadius);
        b.disk(top, {0, 0, 1}, a.topRadius);
        b.disk(bottom, {0, 0, -1}, a.bottomRadius);
    }
    if (a.parts & ArrowPart::TopArrow)
        b.cone(top, a.topArrowHeadRadius, top + Vec3{0, 0, a.topArrowHeadHeight});
    if (a.parts & ArrowPart::BottomArrow)
        b.cone(bottom, a.bottomArrowHeadRadius, bottom - Vec3{0, 0, a.bottomArrowHeadHeight});
}

void arrowArc(Builder& b, const ArrowShape& a) {
    const float sense = a.stopAngle >= a.startAngle ? 1.0f : -1.0f;
    if (a.parts & ArrowPart::Line)
        tube(b, a.arcRadius, a.startAngle, a.stopAngle, a.bottomRadius, a.topRadius);
    if (a.parts & ArrowPart::TopArrow) {
        const Vec3 end = ringPoint(a.arcRadius, a.stopAngle);
        b.cone(end, a.topArrowHeadRadius, end + ringTangent(a.stopAngle) * (sense * a.topArrowHeadHeight));
    }
    if (a.parts & ArrowPart::BottomArrow) {
        const Vec3 start = ringPoint(a.arcRadius, a.startAngle);
        b.cone(start, a.bottomArrowHeadRadius,
               start - ringTangent(a.startAngle) * (sense * a.bottomArrowHeadHeight));
    }
}

void torus(Builder& b, const TorusShape& t) {
    const float sense = t.stopAngle >= t.startAngle ? 1.0f : -1.0f;
    if (t.parts & TorusPart::Sides)
        tube(b, t.majorRadius, t.startAngle, t.stopAngle, t.minorRadius, t.minorRadius);
    if (t.parts & TorusPart::StartDisk)
        b.disk(ringPoint(t.majorRadius, t.startAngle), ringTangent(t.startAngle) * -sense, t.minorRadius);
    if (t.parts & TorusPart::StopDisk)
        b.disk(ringPoint(t.majorRadius, t.stopAngle), ringTangent(t.stopAngle) * sense, t.minorRadius);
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

} // namespace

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
        const Vec3 top{0, c.height / 2, 0}, bottom{0, -c.height / 2, 0};
        if (c.parts & CylinderPart::Sides) b.frustum(bottom, c.bottomRadius, top, c.topRadius);
        if (c.parts & CylinderPart::Top) b.disk(top, {0, 1, 0}, c.topRadius);
        if (c.parts & CylinderPart::Bottom) b.disk(bottom, {0, -1, 0}, c.bottomRadius);
        break;
    }
    case NodeKind::Torus:
        torus(b, node.torus);
        break;
    case NodeKind::Sphere:
        sphere(b, node.sphere.radius);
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
        key += std::to_string(node.cylinder.parts);
        break;
    case NodeKind::Torus:
        key = "torus:";
        add({node.torus.majorRadius, node.torus.minorRadius, node.torus.startAngle, node.torus.stopAngle});
        key += std::to_string(node.torus.parts);
        break;
    case NodeKind::Sphere:
        key = "sphere:";
        add({node.sphere.radius});
        break;
    case NodeKind::ArrowLine:
    case NodeKind::ArrowArc: {
        const ArrowShape& a = node.arrow;
        key = node.kind() == NodeKind::ArrowLine ? "arrow:" : "arc:";
        add({a.height, a.arcRadius, a.startAngle, a.stopAngle, a.topRadius, a.bottomRadius,
             a.topArrowHeadHeight, a.topArrowHeadRadius, a.bottomArrowHeadHeight, a.bottomArrowHeadRadius});
        key += std::to_string(a.parts);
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
