#include "platform/scene/Tessellation.h"

#include "platform/scene/ScenePicking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    // The point at step i of `slices` round the unit circle in the plane of e1 and e2. The last step
    // (i == slices) gives the first point again, bit for bit, so that a ring closes without a seam.
    static Vec3 around(const Vec3& e1, const Vec3& e2, int i, int slices) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i % slices) / slices;
        return e1 * std::cos(a) + e2 * std::sin(a);
    }

    // The two unit vectors round the axis from p0 to p1 that a frustum's rims are made from.
    static void axisBasis(const Vec3& p0, const Vec3& p1, Vec3& e1, Vec3& e2) {
        basis(unitOr(p1 - p0, {0, 1, 0}), e1, e2);
    }

    // Flat disk about `centre` facing along `normal`.
    void disk(const Vec3& centre, const Vec3& normal, float radius, int slices) {
        Vec3 e1, e2;
        basis(unitOr(normal, {0, 1, 0}), e1, e2);
        disk(centre, normal, radius, slices, e1, e2);
    }

    // Flat disk about `centre` facing along `normal`, its rim at the points `around` gives with e1 and
    // e2: with a frustum's basis (axisBasis) and the frustum's end, the disk closes that end on the
    // frustum's own rim points. Its texture lies as on a disk with the basis of its normal.
    void disk(const Vec3& centre, const Vec3& normal, float radius, int slices, const Vec3& e1,
              const Vec3& e2) {
        const Vec3 n = unitOr(normal, {0, 1, 0});
        // Facing against e1 x e2, the disk turns the other way round, and its own basis is (-e1, e2).
        const bool along = dot(n, cross(e1, e2)) >= 0;
        const std::uint32_t c = vertex(centre, n, {0.5f, 0.5f});
        std::uint32_t prev = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i % slices) / slices;
            const std::uint32_t v =
                vertex(centre + around(e1, e2, i, slices) * radius, n,
                       {0.5f + (along ? 0.5f : -0.5f) * std::cos(a), 0.5f + 0.5f * std::sin(a)});
            if (i > 0) along ? triangle(c, prev, v) : triangle(c, v, prev);
            prev = v;
        }
    }

    // Flat ring about `centre` between the radii `inner` and `outer` facing along `normal`, its two
    // rims at the points `around` gives with e1 and e2. Its texture lies as on a disk of the larger
    // radius (see disk).
    void annulus(const Vec3& centre, const Vec3& normal, float inner, float outer, int slices, const Vec3& e1,
                 const Vec3& e2) {
        const Vec3 n = unitOr(normal, {0, 1, 0});
        const bool along = dot(n, cross(e1, e2)) >= 0;
        // From the inner rim out and on round e1 x e2 the ring faces along e1 x e2.
        const bool turned = along != (outer > inner);
        const float largest = std::max(std::abs(inner), std::abs(outer));
        auto uv = [&](float radius, int i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i % slices) / slices;
            const float f = largest > 0 ? 0.5f * radius / largest : 0;
            return Vec2{0.5f + (along ? f : -f) * std::cos(a), 0.5f + f * std::sin(a)};
        };
        std::uint32_t prevIn = 0, prevOut = 0;
        for (int i = 0; i <= slices; ++i) {
            const Vec3 d = around(e1, e2, i, slices);
            const std::uint32_t in = vertex(centre + d * inner, n, uv(inner, i));
            const std::uint32_t out = vertex(centre + d * outer, n, uv(outer, i));
            if (i > 0) turned ? quad(prevIn, in, out, prevOut) : quad(prevIn, prevOut, out, in);
            prevIn = in;
            prevOut = out;
        }
    }

    // Mantle of a truncated cone from p0 (radius r0) to p1 (radius r1); r1 = 0 makes a cone.
    void frustum(const Vec3& p0, float r0, const Vec3& p1, float r1, int slices) {
        Vec3 e1, e2;
        axisBasis(p0, p1, e1, e2);
        frustum(p0, r0, p1, r1, slices, e1, e2);
    }

    // The same with its rims at the points `around` gives with e1 and e2 (unit vectors at right angles
    // to the axis), so that it meets other parts made on them point for point.
    void frustum(const Vec3& p0, float r0, const Vec3& p1, float r1, int slices, const Vec3& e1,
                 const Vec3& e2) {
        const Vec3 axis = p1 - p0;
        const float len = length(axis);
        const Vec3 u = unitOr(axis, {0, 1, 0});
        // Round e1 x e2 and along the axis the mantle faces out. With the axis against e1 x e2 the
        // corners go the other way round, in the triangles a frustum on its own basis would make (whose
        // steps run the other way): a cone's tip keeps the normal of the same side of each face.
        const bool turned = dot(cross(e1, e2), u) < 0;
        std::uint32_t prev0 = 0, prev1 = 0;
        for (int i = 0; i <= slices; ++i) {
            const Vec3 radial = around(e1, e2, i, slices);
            const Vec3 n = radial * len + u * (r0 - r1);
            const float s = static_cast<float>(i) / slices;
            const std::uint32_t v0 = vertex(p0 + radial * r0, n, {s, 0});
            const std::uint32_t v1 = vertex(p1 + radial * r1, n, {s, 1});
            if (i > 0) turned ? quad(v0, prev0, prev1, v1) : quad(prev0, v0, v1, prev1);
            prev0 = v0;
            prev1 = v1;
        }
    }

    // Cone with its base disk on the mantle's rim: base centre, base radius, tip.
    void cone(const Vec3& base, float radius, const Vec3& tip, int slices) {
        frustum(base, radius, tip, 0, slices);
        Vec3 e1, e2;
        axisBasis(base, tip, e1, e2);
        disk(base, base - tip, radius, slices, e1, e2);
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
            const Vec3 n = Builder::around(radial, {0, 0, 1}, j, sides);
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
        // The poles are single points: the sine of the float nearest to pi is not quite zero.
        const float sinTheta = i == stacks ? 0.0f : std::sin(theta);
        const float cosTheta = i == stacks ? -1.0f : std::cos(theta);
        std::vector<std::uint32_t> cur(slices + 1);
        for (int j = 0; j <= slices; ++j) {
            const Vec3 ring = Builder::around({1, 0, 0}, {0, 0, 1}, j, slices);
            const Vec3 n{sinTheta * ring.x, cosTheta, sinTheta * ring.z};
            cur[j] = b.vertex(n * r, n, {static_cast<float>(j) / slices, 1 - static_cast<float>(i) / stacks});
            if (i > 0 && j > 0) b.quad(prev[j - 1], prev[j], cur[j], cur[j - 1]);
        }
        prev = cur;
    }
}

void arrowLine(Builder& b, const ArrowShape& a) {
    const int n = sidesAround(a.segments, kSlices);
    const Vec3 top{0, 0, a.height / 2}, bottom{0, 0, -a.height / 2};
    // Every part stands on the shaft's rim points, so that the arrow closes round one solid.
    Vec3 e1, e2;
    Builder::axisBasis(bottom, top, e1, e2);
    const bool line = a.parts & ArrowPart::Line;
    if (line) b.frustum(bottom, a.bottomRadius, top, a.topRadius, n, e1, e2);
    // An end of the arrow: the shaft's end disk, a head's base disk, or with both the ring between the
    // shaft's rim and the head's (none where the two rims are one). Within that ring the shaft's end
    // lies under the head's base (or the head's base inside the shaft), hidden from every side.
    auto end = [&](const Vec3& centre, float shaftRadius, const Vec3& shaftNormal, bool head,
                   float headRadius, const Vec3& tip) {
        if (line && head) {
            if (headRadius != shaftRadius)
                b.annulus(centre, std::abs(headRadius) >= std::abs(shaftRadius) ? centre - tip : shaftNormal,
                          shaftRadius, headRadius, n, e1, e2);
        } else if (line) {
            b.disk(centre, shaftNormal, shaftRadius, n, e1, e2);
        } else if (head) {
            b.disk(centre, centre - tip, headRadius, n, e1, e2);
        }
        if (head) b.frustum(centre, headRadius, tip, 0, n, e1, e2);
    };
    end(top, a.topRadius, {0, 0, 1}, a.parts & ArrowPart::TopArrow, a.topArrowHeadRadius,
        top + Vec3{0, 0, a.topArrowHeadHeight});
    end(bottom, a.bottomRadius, {0, 0, -1}, a.parts & ArrowPart::BottomArrow, a.bottomArrowHeadRadius,
        bottom - Vec3{0, 0, a.bottomArrowHeadHeight});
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

constexpr float kViewPixels = 2048;    // the whole scene shown across this many pixels
constexpr float kCornerPixels = 0.25f; // how far a coarser shape may stand off the true one

} // namespace

int roundSegments(float radius, float sceneExtent) {
    if (!(sceneExtent > 0) || !(radius >= 0)) return 0;
    const float pixels = radius / sceneExtent * kViewPixels;
    for (int n : {4, 6, 8, 12})
        if (pixels * (1 - std::cos(std::numbers::pi_v<float> / static_cast<float>(n))) <= kCornerPixels)
            return n;
    return 0;
}

int meshLevelFor(const std::vector<MeshLevel>& levels, float scale, float sceneExtent) {
    if (!(sceneExtent > 0) || !(scale >= 0)) return 0;
    int chosen = 0;
    for (std::size_t k = 0; k < levels.size(); ++k)
        if (levels[k].mesh && !levels[k].mesh->empty() && levels[k].deviation >= 0 &&
            levels[k].deviation * scale / sceneExtent * kViewPixels <= kCornerPixels)
            chosen = static_cast<int>(k + 1);
    return chosen;
}

namespace {

// The nearest point to p of the triangle a b c (by the regions of its corners, edges and face).
Vec3 nearestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// The largest distance of a sample of `from` (its corners, its edges' midpoints and its triangles'
// centres) from the surface of `to`.
float farthestFrom(const TriangleMesh& from, const TriangleMesh& to) {
    float farthest = 0;
    auto measure = [&](const Vec3& p) {
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t t = 0; t + 2 < to.indices.size(); t += 3) {
            const Vec3 q = nearestOnTriangle(p, to.positions[to.indices[t]], to.positions[to.indices[t + 1]],
                                             to.positions[to.indices[t + 2]]);
            nearest = std::min(nearest, length(p - q));
        }
        farthest = std::max(farthest, nearest);
    };
    for (std::size_t t = 0; t + 2 < from.indices.size(); t += 3) {
        const Vec3 &a = from.positions[from.indices[t]], &b = from.positions[from.indices[t + 1]],
                   &c = from.positions[from.indices[t + 2]];
        for (const Vec3& p :
             {a, b, c, (a + b) * 0.5f, (b + c) * 0.5f, (c + a) * 0.5f, (a + b + c) * (1.0f / 3)})
            measure(p);
    }
    return farthest;
}

// Every corner the triangles name is one the mesh has, and every corner is a point (no NaN, no
// infinity).
bool cornersReadable(const TriangleMesh& m) {
    for (std::uint32_t i : m.indices)
        if (i >= m.positions.size()) return false;
    for (const Vec3& p : m.positions)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

// Whole triangles, at least one, on readable corners.
bool readable(const TriangleMesh& m) {
    return !m.indices.empty() && m.indices.size() % 3 == 0 && cornersReadable(m);
}

} // namespace

float meshDeviation(const TriangleMesh& a, const TriangleMesh& b) {
    if (!readable(a) || !readable(b)) return -1;
    return std::max(farthestFrom(a, b), farthestFrom(b, a));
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
    std::map<const Node*, float> meshScale;
    for (const DrawItem& item : items) {
        if (item.node->kind() == NodeKind::Mesh && !item.node->coarserMeshes.empty()) {
            float& s = meshScale[item.node];
            s = std::max(s, largestScale(item.world));
            continue;
        }
        const float r = roundRadius(*item.node) * largestScale(item.world);
        if (r > 0) radius[item.node] = std::max(radius[item.node], r);
    }
    for (const auto& [node, s] : meshScale)
        const_cast<Node&>(*node).meshLevel = meshLevelFor(node->coarserMeshes, s, extent);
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

// True when the mesh's triangles with an area bound solids and turn their front (counter-clockwise)
// side out of them: corners are the same point where their positions agree, every edge between two
// points is met as often from one side as from the other (so the surface has no hole, and each
// triangle turns the same way as its neighbours), and each connected piece encloses a positive volume.
// A mesh with a gap, a seam whose two sides do not share their points, or a piece turned inside out
// (a hollow inside another piece too) counts as open.
bool closesOutward(const TriangleMesh& m) {
    if (!cornersReadable(m)) return false;
    std::vector<std::uint32_t> point(m.positions.size());
    std::unordered_map<std::string_view, std::uint32_t> seen;
    std::vector<std::array<float, 3>> values(m.positions.size());
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
        const Vec3& p = m.positions[v];
        values[v] = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; // a zero of either sign is one point
        const std::string_view bytes(reinterpret_cast<const char*>(values[v].data()), sizeof(values[v]));
        point[v] = seen.emplace(bytes, static_cast<std::uint32_t>(seen.size())).first->second;
    }
    // The pieces: points joined by an edge belong to one.
    std::vector<std::uint32_t> piece(seen.size());
    for (std::uint32_t i = 0; i < piece.size(); ++i)
        piece[i] = i;
    auto pieceOf = [&](std::uint32_t i) {
        while (piece[i] != i)
            i = piece[i] = piece[piece[i]];
        return i;
    };
    std::unordered_map<std::uint64_t, int> edges; // (lower, higher point): +1 one way along it, -1 the other
    auto edge = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t(from) << 32 | to; };
    std::vector<std::pair<std::size_t, std::uint32_t>> triangles; // first index, a corner's point
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const std::uint32_t a = point[m.indices[t]], b = point[m.indices[t + 1]], c = point[m.indices[t + 2]];
        if (a == b || b == c || a == c) continue; // no area: it covers no pixel either way
        triangles.emplace_back(t, a);
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            from < to ? ++edges[edge(from, to)] : --edges[edge(to, from)];
            piece[pieceOf(from)] = pieceOf(to);
        }
    }
    if (triangles.empty() ||
        !std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 0; }))
        return false;
    // Six times each piece's volume: the sum of its triangles' triple products.
    std::unordered_map<std::uint32_t, double> volume;
    for (const auto& [t, a] : triangles) {
        const Vec3 &p = m.positions[m.indices[t]], &q = m.positions[m.indices[t + 1]],
                   &r = m.positions[m.indices[t + 2]];
        volume[pieceOf(a)] += double(p.x) * (double(q.y) * r.z - double(q.z) * r.y) -
                              double(p.y) * (double(q.x) * r.z - double(q.z) * r.x) +
                              double(p.z) * (double(q.x) * r.y - double(q.y) * r.x);
    }
    return std::all_of(volume.begin(), volume.end(), [](const auto& v) { return v.second > 0; });
}

TriangleMesh tessellate(const Node& node, const BitmapFont& font) {
    TriangleMesh mesh;
    Builder b(mesh);
    switch (node.kind()) {
    case NodeKind::Mesh:
        if (node.drawnMesh()) mesh = *node.drawnMesh();
        break;
    case NodeKind::Cube:
        cubeFaces(b, node.cube);
        break;
    case NodeKind::Cylinder: {
        const CylinderShape& c = node.cylinder;
        const int n = sidesAround(c.segments, kSlices);
        const Vec3 top{0, c.height / 2, 0}, bottom{0, -c.height / 2, 0};
        Vec3 e1, e2;
        Builder::axisBasis(bottom, top, e1, e2);
        if (c.parts & CylinderPart::Sides) b.frustum(bottom, c.bottomRadius, top, c.topRadius, n);
        if (c.parts & CylinderPart::Top) b.disk(top, {0, 1, 0}, c.topRadius, n, e1, e2);
        if (c.parts & CylinderPart::Bottom) b.disk(bottom, {0, -1, 0}, c.bottomRadius, n, e1, e2);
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
    if (node.kind() == NodeKind::Mesh) {
        const auto& mesh = node.drawnMesh();
        return mesh && !mesh->empty() ? mesh : nullptr;
    }
    const std::string key = geometryKey(node, font);
    if (key.empty()) return nullptr;
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(key, std::make_shared<const TriangleMesh>(tessellate(node, font))).first;
    return it->second->empty() ? nullptr : it->second;
}

} // namespace scene
