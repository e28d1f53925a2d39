// A cracked solution must be in equilibrium with the loads: the concrete stresses over the compressed
// part of the plate plus the bolt forces give back N and the two moments. This checks section,
// stresses, zone cases and iteration together against statics alone.
#include <gtest/gtest.h>

#include <algorithm>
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

// What the section must carry: N, the moment about the edge line and about the centre line (the
// shears act a_z above the plate).
Resultant LoadResultant(const EquilibriumCase& c) {
    const AnalysisLoads& L = c.loads;
    return {L.N, L.N * L.ay - L.Vy * L.az + L.Mx, L.N * (L.ax - c.b / 2) - L.Vx * L.az + L.My};
}

// The same of a solution: concrete over the compressed part plus the bolts.
Resultant SolutionResultant(const EquilibriumCase& c, const PlateGeometry& g, const BoltSection& bolt,
                            const SizeOutcome& o) {
    const double n = g.modularRatio;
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
    return r;
}

// Largest of the force and the two moments over b + L_y, each as a share of
// |N| + (|M_X| + |M_Y|) / (b + L_y).
double RelativeImbalance(const EquilibriumCase& c, const Resultant& loads, const Resultant& solution) {
    const double lever = c.b + c.d + c.dT;
    const double scale = std::fabs(loads.F) + (std::fabs(loads.MX) + std::fabs(loads.MY)) / lever;
    return std::max({std::fabs(solution.F - loads.F), std::fabs(solution.MX - loads.MX) / lever,
                     std::fabs(solution.MY - loads.MY) / lever}) /
           scale;
}

constexpr double kN5 = 210000.0 / 33000.0; // modular ratio of C30/37

} // namespace

class CrackedSolution : public testing::TestWithParam<EquilibriumCase> {};

TEST_P(CrackedSolution, BalancesTheLoads) {
    const EquilibriumCase& c = GetParam();
    const PlateGeometry g = Geometry(c, kN5);
    const Resultant loads = LoadResultant(c);
    int iterated = 0;
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(testing::Message() << "bolt size " << m);
        const BoltSection bolt = MakeBoltSection(kBoltDiameter[m], kPi);
        const SizeOutcome o = SolveSize(c.variant, g, bolt, c.loads);
        if (o.passes > 0) ++iterated;
        // A balanced result keeps the not-converged flag clear.
        EXPECT_FALSE(o.notConverged);
        // The iteration stops at a 0.01 % change of the reference bolt force, so the zone and the final
        // field agree to about that; 5e-4 of the load leaves room for it.
        EXPECT_LT(RelativeImbalance(c, loads, SolutionResultant(c, g, bolt, o)), 5e-4);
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

namespace {

// The default-width bracket on the slab top that a sweep of random brackets turned up (inputs
// rounded by hand): plate 246 long, a_r2 = 104 (d) and a_r1 = 142 (dT) on the member, bolts at 64 and
// 160, N_d = 24 kN at a_x = 23 with V_yd = -9.6 kN and V_xd = -2.5 kN 42 mm above the plate, C30/37.
// As analysis loads: N = -24000, V_x = -2500, V_y = 9600.
const EquilibriumCase kReferenceBoltStop{
    "reference_bolt_stop", 246, 104, 142, 0, {64, 160}, 1, {-24000, -2500, 9600, 0, 0, 0, 23, 0, 42}};

} // namespace

TEST(EquilibriumCheck, FlagsAStopWhileTheZoneStillMoves) {
    // For M12 the force of the reference bolt comes back within 0.01 % after pass 1 while the zone
    // still moves; the state misses the loads by about a quarter of their magnitude. Every other size
    // converges to a balanced state and keeps its flag clear.
    const EquilibriumCase& c = kReferenceBoltStop;
    const PlateGeometry g = Geometry(c, kN5);
    const Resultant loads = LoadResultant(c);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(testing::Message() << "bolt size " << m);
        const BoltSection bolt = MakeBoltSection(kBoltDiameter[m], kPi);
        const SizeOutcome o = SolveSize(c.variant, g, bolt, c.loads);
        ASSERT_GT(o.passes, 0);
        ASSERT_LT(o.passes, kMaxPasses);
        const double imbalance = RelativeImbalance(c, loads, SolutionResultant(c, g, bolt, o));
        if (m == 3) {
            EXPECT_EQ(o.passes, 1);
            EXPECT_GT(imbalance, 0.1);
            EXPECT_TRUE(o.notConverged);
            EXPECT_FALSE(o.equilibrium.Balanced());
        } else {
            EXPECT_LT(imbalance, 5e-4);
            EXPECT_FALSE(o.notConverged);
        }
    }
}

TEST(EquilibriumCheck, SmallLoadsAreNotFlaggedForTheRoundingOfTheStresses) {
    // The cases above with all loads divided by 10000: the corner stresses fall to the order of
    // 1e-4 N/mm2, where keeping five decimals alone changes them by several per cent. The rounding
    // allowance (3 x 0.5e-5 N/mm2 x b x L_y) keeps such states from being flagged, while the
    // relative tolerance alone would not.
    const EquilibriumCase tiny[] = {
        {"eccentric_compression", 200, 140, 35, 0, {50, 150}, 1, {-0.4, 0, 0, 0, 0, 0, 100, 0, 35}},
        {"tension_outside_bolt_line", 200, 100, 35, 40, {50, 150}, 1, {2, 0, -0.5, 0, 0, 0, 100, 0, 35}}};
    for (const EquilibriumCase& c : tiny) {
        SCOPED_TRACE(c.name);
        const PlateGeometry g = Geometry(c, kN5);
        int iterated = 0;
        bool beyondRelative = false;
        for (int m = 1; m <= 7; ++m) {
            SCOPED_TRACE(testing::Message() << "bolt size " << m);
            const BoltSection bolt = MakeBoltSection(kBoltDiameter[m], kPi);
            const SizeOutcome o = SolveSize(c.variant, g, bolt, c.loads);
            if (o.passes == 0) continue;
            ++iterated;
            EXPECT_FALSE(o.notConverged);
            EXPECT_DOUBLE_EQ(o.equilibrium.roundingAllowance, 3 * 0.5e-5 * c.b * (c.d + c.dT));
            if (o.equilibrium.residual > kEquilibriumTolerance * o.equilibrium.loadMagnitude)
                beyondRelative = true;
        }
        EXPECT_GT(iterated, 0);
        EXPECT_TRUE(beyondRelative) << "the case should need the rounding allowance";
    }
}

TEST(EquilibriumCheck, ResidualOfAHandWorkedState) {
    // Plate 200 x 100 on the member (e = 0), no bolts. Corner stresses -1 at the bottom edge and +1
    // at the top edge: the compressed band is the lower half, with the force
    //   F = b * (-1) * (L_y/2) / 2 = -200 * 50 / 2 = -5000 N
    // acting at a third of the band's depth, y = 50/3, that is 50 - 50/3 = 33.33 below the centre:
    //   M about the centre line across = -5000 * (-100/3) = 166666.7 Nmm.
    // Loads that match: N = -5000 at a_y = 50/3, a_x = 100 (centre). Magnitude |N| + |M_x,c| / L_y
    // = 5000 + 1666.67 = 6666.67. The same force 50 N larger misses N by 50, and its moment about
    // the centre by 50 * 100/3 = 1666.7 Nmm, over L_y 16.67: the residual is 50.
    PlateGeometry g;
    g.plateLength = 200;
    g.bearingWidthC11 = 50;
    g.bearingWidthC12 = 50;
    g.bearingWidth = 100;
    g.bracketAr2 = 50;
    g.farEdgeY = 100;
    g.modularRatio = kN5;
    const BoltSection bolt = MakeBoltSection(12, kPi);
    const CornerStresses s{1, 1, -1, -1};
    const std::array<double, kMaxBolts + 1> noBolts{};

    AnalysisLoads L;
    L.N = -5000;
    L.ax = 100;
    L.ay = static_cast<float>(50.0 / 3);
    const EquilibriumCheck balanced = CheckEquilibrium(s, noBolts, g, bolt, L);
    EXPECT_NEAR(balanced.residual, 0, 1e-3);
    EXPECT_NEAR(balanced.loadMagnitude, 5000 + 166666.67 / 100, 0.1);
    EXPECT_DOUBLE_EQ(balanced.roundingAllowance, 3 * 0.5e-5 * 200 * 100);
    EXPECT_TRUE(balanced.Balanced());

    L.N = -5050;
    const EquilibriumCheck off = CheckEquilibrium(s, noBolts, g, bolt, L);
    EXPECT_NEAR(off.residual, 50, 1e-3);
    EXPECT_FALSE(off.Balanced()); // 50 > 1e-3 * 6733 + 0.3

    // A state with no compression at all carries nothing; a load that it should carry is missed
    // by the whole load.
    const EquilibriumCheck lifted = CheckEquilibrium({1, 1, 1, 1}, noBolts, g, bolt, L);
    EXPECT_NEAR(lifted.residual, 5050, 1e-6);
}
