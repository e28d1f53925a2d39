// A cracked solution must be in equilibrium with the loads: the concrete stresses over the compressed
// part of the plate plus the bolt forces give back N and the two moments. This checks section,
// stresses, zone cases and iteration together against statics alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bracket/BracketAnalysis.h"

using namespace bracket;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct EquilibriumCase {
    const char* name;
    double b, d, dT, e;
    std::vector<double> boltX;
    int variant;
    AnalysisLoads loads;
};
void PrintTo(const EquilibriumCase& c, std::ostream* os) {
    *os << c.name;
}

PlateGeometry Geometry(const EquilibriumCase& c, double n) {
    PlateGeometry g;
    g.plateLength = static_cast<float>(c.b);
    g.bearingWidthC11 = static_cast<float>(c.d);
    g.bearingWidthC12 = static_cast<float>(c.dT);
    g.bearingWidth = static_cast<float>(c.d + c.dT);
    g.overhangC11 = static_cast<float>(c.e);
    g.bracketAr2 = c.e + c.d;
    g.farEdgeY = c.dT + c.e + c.d;
    g.boltCount = static_cast<int>(c.boltX.size());
    for (int i = 1; i <= g.boltCount; ++i) {
        g.boltX[i] = static_cast<float>(c.boltX[i - 1]);
        g.xd[i] = g.boltX[i] - c.b / 2;
    }
    g.modularRatio = n;
    return g;
}

struct Pt {
    double x, y;
};

// Resultant of the compressive part of a linear field over the plate: force and its moments about
// the section origin (X = x - b/2, Y = y + e). The field is linear, so each triangle of the clipped
// polygon contributes its area times the field at its centroid.
struct Resultant {
    double F = 0, MX = 0, MY = 0; // MX = integral of sigma*Y, MY = integral of sigma*X
};

Resultant ConcreteResultant(const CornerStresses& s, double b, double Ly, double e) {
    auto field = [&](double x, double y) {
        return s.sig3 + (s.sig4 - s.sig3) * x / b + (s.sig1 - s.sig3) * y / Ly;
    };
    const std::vector<Pt> rect = {{0, 0}, {b, 0}, {b, Ly}, {0, Ly}};
    std::vector<Pt> poly;
    for (size_t i = 0; i < 4; ++i) {
        const Pt P = rect[i], Q = rect[(i + 1) % 4];
        const double sp = field(P.x, P.y), sq = field(Q.x, Q.y);
        if (sp <= 0) poly.push_back(P);
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
            const double t = sp / (sp - sq);
            poly.push_back({P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y)});
        }
    }
    Resultant r;
    // Integrate sigma, sigma*X, sigma*Y over the fan of triangles with the exact quadrature for
    // quadratic integrands (edge midpoints).
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        const Pt a = poly[0], p = poly[i], q = poly[i + 1];
        const double area = 0.5 * ((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y));
        const Pt mids[3] = {{(a.x + p.x) / 2, (a.y + p.y) / 2},
                            {(p.x + q.x) / 2, (p.y + q.y) / 2},
                            {(q.x + a.x) / 2, (q.y + a.y) / 2}};
        for (const Pt& m : mids) {
            const double sg = field(m.x, m.y) * area / 3;
            r.F += sg;
            r.MY += sg * (m.x - b / 2);
            r.MX += sg * (m.y + e);
        }
    }
    return r;
}

} // namespace

class CrackedSolution : public testing::TestWithParam<EquilibriumCase> {};

TEST_P(CrackedSolution, BalancesTheLoads) {
    const EquilibriumCase& c = GetParam();
    const double n = 210000.0 / 33000.0;
    const PlateGeometry g = Geometry(c, n);
    const AnalysisLoads& L = c.loads;
    // What the section must carry: N, the moment about the edge line and about the centre line
    // (the shears act a_z above the plate).
    const double N = L.N;
    const double MX = L.N * L.ay - L.Vy * L.az + L.Mx;
    const double MY = L.N * (L.ax - c.b / 2) - L.Vx * L.az + L.My;
    // The iteration stops at a 0.01 % change of the reference bolt force, so the zone and the final
    // field agree to about that; 5e-4 of the load leaves room for it.
    const double scale = std::fabs(N) + (std::fabs(MX) + std::fabs(MY)) / (c.b + c.d + c.dT);

    int iterated = 0;
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(testing::Message() << "bolt size " << m);
        const BoltSection bolt = MakeBoltSection(kBoltDiameter[m], kPi);
        const SizeOutcome o = SolveSize(c.variant, g, bolt, L);
        if (o.passes > 0) ++iterated;
        ASSERT_FALSE(o.notConverged);
        Resultant r = ConcreteResultant(o.sig, c.b, g.bearingWidth, c.e);
        // Bolts: their forces at (xd, a_r2), less the concrete of the hole where it lies in the zone.
        // Each bolt circle also carries the field's gradient over its own second moment, (n - kappa) I_b
        // times the slope, as the transformed section counts it.
        const ZoneClassification zone = ClassifyCompressionZone(o.sig, c.b, g.bearingWidth);
        const double slopeX = (o.sig.sig4 - o.sig.sig3) / c.b;
        const double slopeY = (o.sig.sig1 - o.sig.sig3) / g.bearingWidth;
        for (int i = 1; i <= g.boltCount; ++i) {
            const double sb = o.NbFinal[i] / (n * bolt.area);
            const double kappa = zone.Fall ? CompressionShareOfBolt(i, zone, o.sig, g, bolt) : 0.0;
            const double f = o.NbFinal[i] - kappa * bolt.area * sb;
            r.F += f;
            r.MY += f * g.xd[i] + (n - kappa) * bolt.inertia * slopeX;
            r.MX += f * g.bracketAr2 + (n - kappa) * bolt.inertia * slopeY;
        }
        EXPECT_NEAR(r.F, N, 5e-4 * scale);
        EXPECT_NEAR(r.MX / (c.b + c.d + c.dT), MX / (c.b + c.d + c.dT), 5e-4 * scale);
        EXPECT_NEAR(r.MY / (c.b + c.d + c.dT), MY / (c.b + c.d + c.dT), 5e-4 * scale);
    }
    EXPECT_GT(iterated, 0) << "the case should exercise the iteration";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrackedSolution,
    testing::Values(
        // Tension pulled at the outer plate edge (a_y = 0, bolt line at 140): the band at the far edge
        // bears, the bolts pull.
        EquilibriumCase{"tension_outside_bolt_line",
                        200,
                        100,
                        35,
                        40,
                        {50, 150},
                        1,
                        {20000, 0, -5000, 0, 0, 0, 100, 0, 35}},
        // Compression near the plate edge with a shear lever: band at the near edge.
        EquilibriumCase{
            "eccentric_compression", 200, 140, 35, 0, {50, 150}, 1, {-4000, 0, 0, 0, 0, 0, 100, 0, 35}},
        // Eccentric along the channel as well: a corner zone.
        EquilibriumCase{
            "biaxial_corner", 300, 120, 80, 0, {40, 150, 260}, 3, {-10000, 0, 0, 3e6, 2.5e6, 0, 150, 120, 0}},
        // General bracket with moments about both axes and tension.
        EquilibriumCase{"moments_and_tension",
                        250,
                        90,
                        110,
                        20,
                        {30, 125, 220},
                        3,
                        {5000, 2000, -3000, 4e6, -2e6, 0, 125, 110, 0}}),
    [](const testing::TestParamInfo<EquilibriumCase>& info) { return std::string(info.param.name); });
