#include "scene3d/MeshPack.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "model/Document.h"
#include "scene3d/SceneBuilder.h"

namespace scene3d {
namespace {

struct P3 {
    float x, y, z;
};

// Collects polygons and writes them as OBJ text (one normal per face).
class ObjWriter {
public:
    void quad(P3 a, P3 b, P3 c, P3 d) { face({a, b, c, d}); }
    void face(const std::vector<P3>& pts) {
        const P3 u{pts[1].x - pts[0].x, pts[1].y - pts[0].y, pts[1].z - pts[0].z};
        const P3 v{pts[2].x - pts[0].x, pts[2].y - pts[0].y, pts[2].z - pts[0].z};
        P3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (len > 0) n = {n.x / len, n.y / len, n.z / len};
        normals_.push_back(n);
        std::vector<int> idx;
        for (const P3& p : pts) {
            positions_.push_back(p);
            idx.push_back(int(positions_.size()));
        }
        faces_.push_back({idx, int(normals_.size())});
    }
    // Axis-aligned box, faces turned outwards.
    void box(P3 lo, P3 hi) {
        const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
        quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}); // -Z
        quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}); // +Z
        quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}); // -Y
        quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}); // +Y
        quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}); // -X
        quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}); // +X
    }
    // Prism about the Z axis with `sides` corners of radius r, from z0 to z1 (z0 < z1), capped.
    void prism(float r, float z0, float z1, int sides, float startAngle = 0) {
        std::vector<P3> bottom, top;
        for (int i = 0; i < sides; ++i) {
            const float a = startAngle + 2 * std::numbers::pi_v<float> * float(i) / float(sides);
            bottom.push_back({r * std::cos(a), r * std::sin(a), z0});
            top.push_back({r * std::cos(a), r * std::sin(a), z1});
        }
        for (int i = 0; i < sides; ++i) {
            const int k = (i + 1) % sides;
            quad(bottom[i], bottom[k], top[k], top[i]);
        }
        face(std::vector<P3>(top.begin(), top.end()));
        face(std::vector<P3>(bottom.rbegin(), bottom.rend()));
    }
    std::string text() const {
        std::string out;
        char line[128];
        for (const P3& p : positions_) {
            std::snprintf(line, sizeof line, "v %.4f %.4f %.4f\n", p.x, p.y, p.z);
            out += line;
        }
        for (const P3& n : normals_) {
            std::snprintf(line, sizeof line, "vn %.5f %.5f %.5f\n", n.x, n.y, n.z);
            out += line;
        }
        for (const auto& [idx, n] : faces_) {
            out += "f";
            for (int i : idx)
                out += " " + std::to_string(i) + "//" + std::to_string(n);
            out += "\n";
        }
        return out;
    }

private:
    std::vector<P3> positions_, normals_;
    std::vector<std::pair<std::vector<int>, int>> faces_;
};

// C-shaped channel section from boxes: back, two side walls and two lips around the slot.
std::string channel(float b, float h, float t, float slot) {
    ObjWriter w;
    const float x0 = -0.5f, x1 = 0.5f, half = b / 2, lip = std::min(slot / 2, half - t);
    w.box({x0, -half, h - t}, {x1, half, h});      // back
    w.box({x0, -half, 0}, {x1, -half + t, h - t}); // side wall at -Y
    w.box({x0, half - t, 0}, {x1, half, h - t});   // side wall at +Y
    w.box({x0, -half + t, 0}, {x1, -lip, t});      // lip at -Y
    w.box({x0, lip, 0}, {x1, half - t, t});        // lip at +Y
    return w.text();
}

// Round parts take `sides` sides, at most `most` (fewer for the coarser stand-ins of meshLevelName).
int sidesUpTo(int sides, int most) {
    return most > 0 ? std::min(sides, most) : sides;
}

std::string anchor(float shaftDiameter, float headDiameter, float headHeight, float headEnd, int most = 0) {
    ObjWriter w;
    w.prism(shaftDiameter / 2, 0, headEnd - headHeight, sidesUpTo(16, most));
    w.prism(headDiameter / 2, headEnd - headHeight, headEnd, sidesUpTo(24, most));
    return w.text();
}

// Hammer head across the channel (length along Y), its neck towards -Z is the shaft (drawn apart).
std::string boltHead(float length, float width, float height) {
    ObjWriter w;
    w.box({-width / 2, -length / 2, 0}, {width / 2, length / 2, height});
    return w.text();
}

// Hexagon nut; the stand-off nut carries a round washer face at its outer end.
std::string nut(float acrossCorners, float height, bool washerFace, int most = 0) {
    ObjWriter w;
    const float face = washerFace ? 0.1f * height : 0;
    w.prism(acrossCorners / 2, -height + face, 0, 6); // corners on the X axis
    if (washerFace) w.prism(0.45f * acrossCorners, -height, -height + face, sidesUpTo(24, most));
    return w.text();
}

// The sides of the coarser stand-ins of the round meshes, level 1 first.
constexpr int kLevelSides[] = {12, 8, 6};

void putU16(std::string& s, unsigned v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
void putU32(std::string& s, std::uint32_t v) {
    putU16(s, v & 0xffff);
    putU16(s, v >> 16);
}

// 24-bit BMP from an RGB function.
template <class F> std::string bmp(int w, int h, F rgb) {
    const int rowBytes = (w * 3 + 3) & ~3;
    std::string s = "BM";
    putU32(s, std::uint32_t(54 + rowBytes * h));
    putU32(s, 0);
    putU32(s, 54);
    putU32(s, 40);
    putU32(s, std::uint32_t(w));
    putU32(s, std::uint32_t(h));
    putU16(s, 1);
    putU16(s, 24);
    putU32(s, 0);
    putU32(s, std::uint32_t(rowBytes * h));
    putU32(s, 2835);
    putU32(s, 2835);
    putU32(s, 0);
    putU32(s, 0);
    for (int y = 0; y < h; ++y) {
        int written = 0;
        for (int x = 0; x < w; ++x) {
            const auto [r, g, b] = rgb(x, y);
            s += char(b);
            s += char(g);
            s += char(r);
            written += 3;
        }
        for (; written < rowBytes; ++written)
            s += char(0);
    }
    return s;
}

} // namespace

std::map<std::string, std::string> GenerateMeshes() {
    const ProductCatalog& catalog = StartCatalog();
    std::map<std::string, std::string> out;
    for (int p = 1; p <= 9; ++p) {
        const ProfileGeometry& g = *profileGeometry(p);
        const auto& row = catalog.profileTable[p];
        out[g.railMesh] = channel(g.width, g.height, g.wallThickness, row[ProfileColumn::SlotWidth]);
        // Profiles 5, 7, 8 and 9 borrow an anchor or head of an earlier profile, which made it.
        if (!out.count(g.anchorMesh)) {
            auto make = [&](int most) {
                return anchor(row[ProfileColumn::AnchorShaftDiameter], row[ProfileColumn::AnchorHeadDiameter],
                              row[ProfileColumn::AnchorHeadHeight], g.anchorLength - g.height, most);
            };
            out[g.anchorMesh] = make(0);
            for (int level = 1; level <= 3; ++level)
                out[meshLevelName(g.anchorMesh, level)] = make(kLevelSides[level - 1]);
        }
        const int group = p == 1 ? 1 : p == 2 ? 2 : (p == 3 || p == 7) ? 3 : p == 6 ? 5 : 4;
        const auto& head = catalog.boltHeadTable[group];
        if (!out.count(g.boltMesh)) out[g.boltMesh] = boltHead(head[0], head[1], head[2]);
    }
    for (int m = 1; m <= 7; ++m) {
        const auto& row = catalog.boltDimensionTable[m];
        out[nutMeshName(m)] = nut(row[BoltColumn::NutWidthAcrossCorners], row[BoltColumn::NutHeight], false);
        out[standoffNutMeshName(m)] =
            nut(row[BoltColumn::NutWidthAcrossCorners], row[BoltColumn::NutHeight], true);
        for (int level = 1; level <= 3; ++level)
            out[meshLevelName(standoffNutMeshName(m), level)] =
                nut(row[BoltColumn::NutWidthAcrossCorners], row[BoltColumn::NutHeight], true,
                    kLevelSides[level - 1]);
    }
    return out;
}

std::map<std::string, std::string> GeneratePictures() {
    std::map<std::string, std::string> out;
    // Concrete: mid grey with light and dark specks from a fixed pseudo-random sequence.
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    out["Beton2"] = bmp(128, 128, [&](int, int) {
        const unsigned v = next();
        const int grey = v < 20 ? 95 : v > 235 ? 205 : 150 + int(v % 24);
        return std::tuple{grey, grey, grey - 6};
    });
    // Reinforcing bar: steel brown with a rib every 16 px across and a longitudinal rib.
    out["Armatura"] = bmp(64, 64, [](int x, int y) {
        const bool rib = (x % 16) < 3 || (y >= 30 && y < 34);
        const int shade = rib ? 70 : 120 + (y < 32 ? y : 63 - y);
        return std::tuple{shade + 20, shade, shade - 20};
    });
    return out;
}

} // namespace scene3d
