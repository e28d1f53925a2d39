// Cracked transformed sections of the twelve compression-zone cases, checked against an independent
// integration of the compressed polygon (shoelace formulas), and the shares of the bolt circles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bracket/BracketSection.h"

using namespace bracket;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Plate 300 x 200 (d = 120, dT = 80), edge line 30 below the bottom edge, bolts M12 at x = 40, 150,
// 260 on the bolt line, n = 7.
struct Fixture {
    PlateGeometry g;
    BoltSection bolt;
    Fixture() {
        g.plateLength = 300;
        g.bearingWidthC11 = 120;
        g.bearingWidthC12 = 80;
        g.bearingWidth = 200;
        g.overhangC11 = 30;
        g.bracketAr2 = 150;
        g.farEdgeY = 230;
        g.boltCount = 3;
        const float xs[] = {40, 150, 260};
        for (int i = 1; i <= 3; ++i) {
            g.boltX[i] = xs[i - 1];
            g.xd[i] = xs[i - 1] - 150.0;
        }
        g.modularRatio = 7;
        bolt = MakeBoltSection(12, kPi);
    }
};

// Linear stress field over the plate frame.
struct Plane {
    double a, p, q;
    double at(double x, double y) const { return a + p * x + q * y; }
};

CornerStresses CornersOf(const Plane& s, double b, double Ly) {
    return {s.at(0, Ly), s.at(b, Ly), s.at(0, 0), s.at(b, 0)};
}

struct Pt {
    double x, y;
};

// The part of the rectangle [0,b] x [0,Ly] where the field is <= 0 (Sutherland-Hodgman).
std::vector<Pt> CompressedPolygon(const Plane& s, double b, double Ly) {
    const std::vector<Pt> rect = {{0, 0}, {b, 0}, {b, Ly}, {0, Ly}};
    std::vector<Pt> out;
    for (size_t i = 0; i < rect.size(); ++i) {
        const Pt P = rect[i], Q = rect[(i + 1) % rect.size()];
        const double sp = s.at(P.x, P.y), sq = s.at(Q.x, Q.y);
        if (sp <= 0) out.push_back(P);
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
            const double t = sp / (sp - sq);
            out.push_back({P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y)});
        }
    }
    return out;
}

struct Moments {
    double A = 0, SX = 0, SY = 0, XX = 0, YY = 0, XY = 0; // about the section origin
};

// Area integrals of a polygon in section coordinates (X = x - b/2, Y = y + e).
Moments Shoelace(const std::vector<Pt>& poly, double b, double e) {
    Moments m;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const double X0 = poly[i].x - b / 2, Y0 = poly[i].y + e;
        const double X1 = poly[(i + 1) % n].x - b / 2, Y1 = poly[(i + 1) % n].y + e;
        const double c = X0 * Y1 - X1 * Y0;
        m.A += c / 2;
        m.SY += (X0 + X1) * c / 6;
        m.SX += (Y0 + Y1) * c / 6;
        m.XX += (X0 * X0 + X0 * X1 + X1 * X1) * c / 12;
        m.YY += (Y0 * Y0 + Y0 * Y1 + Y1 * Y1) * c / 12;
        m.XY += (X0 * Y1 + 2 * X0 * Y0 + 2 * X1 * Y1 + X1 * Y0) * c / 24;
    }
    return m;
}

struct ZoneCase {
    const char* name;
    Plane field;
    int fall;
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class CompressionZoneSection : public testing::TestWithParam<ZoneCase> {};

TEST_P(CompressionZoneSection, MatchesPolygonIntegration) {
    const ZoneCase& c = GetParam();
    const Fixture f;
    const double b = f.g.plateLength, Ly = f.g.bearingWidth, e = f.g.overhangC11, n = f.g.modularRatio;
    const CornerStresses s = CornersOf(c.field, b, Ly);
    const ZoneClassification zone = ClassifyCompressionZone(s, b, Ly);
    ASSERT_EQ(zone.Fall, c.fall);

    // Concrete: the compressed polygon. Bolts: (n - kappa) A_b at (xd, a_r2) plus (n - kappa) I_b,
    // kappa = 1 inside the zone, 0 outside; every bolt lies clear of the axis by more than its radius.
    Moments m = Shoelace(CompressedPolygon(c.field, b, Ly), b, e);
    const double grad = std::hypot(c.field.p, c.field.q);
    double ownBolt = 0;
    for (int i = 1; i <= 3; ++i) {
        const double sb = c.field.at(f.g.boltX[i], f.g.bearingWidthC11);
        ASSERT_GT(std::fabs(sb) / grad, f.bolt.radius + 0.5) << "bolt " << i << " must be clear of the axis";
        EXPECT_EQ(CompressionShareOfBolt(i, zone, s, f.g, f.bolt), sb < 0 ? 1.0 : 0.0) << "bolt " << i;
        const double w = (n - (sb < 0 ? 1.0 : 0.0)) * f.bolt.area;
        const double X = f.g.xd[i], Y = f.g.bracketAr2;
        m.A += w;
        m.SX += w * Y;
        m.SY += w * X;
        m.XX += w * X * X;
        m.YY += w * Y * Y;
        m.XY += w * X * Y;
        ownBolt += w / f.bolt.area * f.bolt.inertia;
    }
    const double Xc = m.SY / m.A, Yc = m.SX / m.A;
    const double Ixo = m.YY - m.A * Yc * Yc + ownBolt;
    const double Iyo = m.XX - m.A * Xc * Xc + ownBolt;
    const double Ixy = m.XY - m.A * Xc * Yc;

    const SectionValues sv = ComputeCompressionZoneSection(zone, s, f.g, f.bolt);
    EXPECT_NEAR(sv.Apr, m.A, 1e-9 * m.A);
    EXPECT_NEAR(sv.Sx, m.SX, 1e-9 * std::fabs(m.SX));
    EXPECT_NEAR(sv.Sy, m.SY, 1e-9 * m.A * b);
    EXPECT_NEAR(sv.Xc, Xc, 1e-9 * b);
    EXPECT_NEAR(sv.Yc, Yc, 1e-9 * b);
    EXPECT_FLOAT_EQ(sv.yNear, static_cast<float>(e - Yc));
    // yNear is held in single precision: a relative 1e-6 of the moments is left to it.
    const double scale = Ixo + Iyo;
    EXPECT_NEAR(sv.Ixo, Ixo, 1e-6 * scale);
    EXPECT_NEAR(sv.Iyo, Iyo, 1e-6 * scale);
    EXPECT_NEAR(sv.Ixoyo, Ixy, 1e-6 * scale);
}

INSTANTIATE_TEST_SUITE_P(
    AllCases, CompressionZoneSection,
    testing::Values(
        // band along the bottom edge, axis rising (y_L < y_R: the triangle cuts itself out)
        ZoneCase{"case1_rising", {-60, -0.1, 1}, 1}, ZoneCase{"case1_falling", {-90, 0.1, 1}, 1},
        ZoneCase{"case1_bolts_inside", {-150, -0.1, 1}, 1}, ZoneCase{"case1_level", {-90, 0, 1}, 1},
        // plate less the triangle at corner 2
        ZoneCase{"case2", {-400, 1, 1}, 2}, ZoneCase{"case2_bolt_lifted", {-350, 1, 1}, 2},
        // triangle at corner 3
        ZoneCase{"case3", {-1, 1.0 / 200, 1.0 / 100}, 3},
        ZoneCase{"case3_bolt_inside", {-1, 1.0 / 250, 1.0 / 160}, 3},
        // band along the left edge, both directions of the axis
        ZoneCase{"case4", {-100, 1, -0.25}, 4}, ZoneCase{"case4_leaning", {-150, 1, 0.25}, 4},
        // band along the top edge
        ZoneCase{"case5", {80, 0.2, -1}, 5},
        // triangle at corner 2
        ZoneCase{"case6", {400, -1, -1}, 6}, ZoneCase{"case6_bolt_inside", {350, -1, -1}, 6},
        // plate less the triangle at corner 3
        ZoneCase{"case7", {1, -1.0 / 200, -1.0 / 100}, 7},
        ZoneCase{"case7_bolt_lifted", {1, -1.0 / 250, -1.0 / 160}, 7},
        // band along the right edge
        ZoneCase{"case8", {100, -1, 0.25}, 8},
        // triangle at corner 4
        ZoneCase{"case9", {2, -1.0 / 100, 1.0 / 150}, 9},
        ZoneCase{"case9_bolt_inside", {300.0 / 140 - 1, -1.0 / 140, 1.0 / 190}, 9},
        // plate less the triangle at corner 4
        ZoneCase{"case10", {-2, 1.0 / 100, -1.0 / 150}, 10},
        // triangle at corner 1
        ZoneCase{"case11", {200.0 / 140 - 1, 1.0 / 150, -1.0 / 140}, 11},
        // plate less the triangle at corner 1
        ZoneCase{"case12", {1 - 200.0 / 140, -1.0 / 150, 1.0 / 140}, 12}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// ---- Shares of the bolt circles cut by the axis ----

struct ShareCase {
    const char* name;
    Plane field;
    int fall;
    int bolt;
    double kappa;
};
void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.name;
}

class BoltCircleShare : public testing::TestWithParam<ShareCase> {};

TEST_P(BoltCircleShare, FollowsTheCaseRules) {
    const ShareCase& c = GetParam();
    const Fixture f;
    const CornerStresses s = CornersOf(c.field, 300, 200);
    const ZoneClassification zone = ClassifyCompressionZone(s, 300, 200);
    ASSERT_EQ(zone.Fall, c.fall);
    EXPECT_NEAR(CompressionShareOfBolt(c.bolt, zone, s, f.g, f.bolt), c.kappa, 1e-6);
}

// M12: r = 6, A_b = 36 pi = 113.0973. A segment of height h has chord c = 2 sqrt(h (D - h)) and area
// 0.74 h c. Centre on the axis: h = 6, c = 12, a = 53.28, s = 0.471099. At t = 3: h = 3,
// c = 2 sqrt(27) = 10.392305, a = 23.070917, s = 0.203992.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoltCircleShare,
    testing::Values(
        // case 1, horizontal axis at height z above the bottom edge; the bolt line is at d = 120.
        ShareCase{"centre_on_axis_counts_lifted_case1", {-120, 0, 1}, 1, 2, 0.471099},
        ShareCase{"distance_equal_radius_is_clear", {-126, 0, 1}, 1, 2, 1.0},
        ShareCase{"cut_centre_inside", {-123, 0, 1}, 1, 2, 1 - 0.203992},
        ShareCase{"cut_centre_outside", {-117, 0, 1}, 1, 2, 0.203992},
        // case 9: axis from (140, 0) to (300, 160) passes through bolt 3 (260, 120): lifted side.
        ShareCase{"case9_centre_on_axis_lifted", {140, -1, 1}, 9, 3, 0.471099},
        ShareCase{"case9_bolt_clear_outside", {140, -1, 1}, 9, 2, 0.0},
        // case 11: axis from (0, 80) to (120, 200) passes through bolt 1 (40, 120): compressed side.
        ShareCase{"case11_centre_on_axis_compressed", {80, 1, -1}, 11, 1, 1 - 0.471099},
        // case 2 pre-tests: the circles lie below the lifted triangle (d + r = 126 <= y_R = 130) ...
        ShareCase{"case2_circles_below_triangle", {-430, 1, 1}, 2, 3, 1.0},
        // ... or the last bolt's circle ends left of x_T = 270 (266 < 270).
        ShareCase{"case2_last_bolt_left_of_xT", {-150 * 270.0 - 30 * 200, 150, 30}, 2, 3, 1.0}),
    [](const testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });
