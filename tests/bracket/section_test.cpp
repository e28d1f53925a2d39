// Plate section, elastic stresses, compression-zone classification and the cracked sections.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bracket/BracketSection.h"

using namespace bracket;

namespace {

constexpr double kPi = 3.14159265358979323846;

PlateGeometry MakeGeometry(double b, double d, double dT, double e, std::vector<double> boltX, double n) {
    PlateGeometry g;
    g.plateLength = static_cast<float>(b);
    g.bearingWidthC11 = static_cast<float>(d);
    g.bearingWidthC12 = static_cast<float>(dT);
    g.bearingWidth = static_cast<float>(d + dT);
    g.overhangC11 = static_cast<float>(e);
    g.bracketAr2 = e + d;
    g.farEdgeY = dT + e + d;
    g.boltCount = static_cast<int>(boltX.size());
    for (int i = 1; i <= g.boltCount; ++i) {
        g.boltX[i] = static_cast<float>(boltX[i - 1]);
        g.xd[i] = g.boltX[i] - b / 2;
    }
    g.modularRatio = n;
    return g;
}

// Linear stress field sigma = N/A + alpha X + beta Y about the centroid, from equilibrium with the
// loads: [Iyo Ixy; Ixy Ixo] [alpha; beta] = [N Xl - Vx az + My; N Yl - Vy az + Mx].
double BiaxialStress(const SectionValues& s, const AnalysisLoads& L, double b, double X, double Y) {
    const double Xl = L.ax - b / 2 - s.Xc;
    const double Yl = L.ay - s.Yc;
    const double MY = L.N * Xl - L.Vx * L.az + L.My;
    const double MX = L.N * Yl - L.Vy * L.az + L.Mx;
    const double det = s.Iyo * s.Ixo - s.Ixoyo * s.Ixoyo;
    const double alpha = (MY * s.Ixo - MX * s.Ixoyo) / det;
    const double beta = (MX * s.Iyo - MY * s.Ixoyo) / det;
    return L.N / s.Apr + alpha * X + beta * Y;
}

void ExpectCornersMatchBiaxial(const SectionValues& s, const PlateGeometry& g, const AnalysisLoads& L,
                               double tol) {
    const PlateStresses ps = EvaluatePlateStresses(s, g, L);
    const double b = g.plateLength, Ly = g.bearingWidth, yN = s.yNear;
    EXPECT_NEAR(ps.corners.sig1, BiaxialStress(s, L, b, -b / 2 - s.Xc, Ly + yN), tol);
    EXPECT_NEAR(ps.corners.sig2, BiaxialStress(s, L, b, b / 2 - s.Xc, Ly + yN), tol);
    EXPECT_NEAR(ps.corners.sig3, BiaxialStress(s, L, b, -b / 2 - s.Xc, yN), tol);
    EXPECT_NEAR(ps.corners.sig4, BiaxialStress(s, L, b, b / 2 - s.Xc, yN), tol);
    for (int i = 1; i <= g.boltCount; ++i)
        EXPECT_NEAR(ps.boltStress[i], BiaxialStress(s, L, b, g.xd[i] - s.Xc, g.bracketAr2 - s.Yc), tol);
}

} // namespace

TEST(RoundStress, RoundsToFiveDecimals) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {-0.000004, 0.0}, // below half a unit of the fifth decimal: 0
        {0.0000049, 0.0},         {-0.0000051, -0.00001}, {12.3456789, 12.34568},
        {-75.0367249, -75.03672}, {1234.5, 1234.5},       {0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const double r = RoundStress(c.in);
        EXPECT_DOUBLE_EQ(r, c.out);
        EXPECT_FALSE(std::signbit(r) && r == 0.0) << "no negative zero";
    }
    // A rounded -0.000004 counts as not compressed and as not lifted.
    const double z = RoundStress(-0.000004);
    EXPECT_TRUE(z >= 0 && z <= 0);
}

TEST(TransformedSection, MatchesHandValues) {
    // b = 200, L_y = 100 (d = dT = 50), e = 0, bolt line at a_r2 = 50, bolts at x = 50 and 150
    // (xd = -50, +50), n = 7, D = 10: A = 25 pi = 78.5398, I = 10^4 pi / 64 = 490.874.
    // Apr = 200*100 + 6*2*78.5398 = 20942.4778; Sx = 50 * Apr (concrete and bolts at ordinate 50);
    // Xc = 0, Yc = 50, yNear = -50.
    // Ixo = 100^3*200/12 + 12*490.874 = 16672557.16; Iyo = 200^3*100/12 + 12*490.874 + 6*78.5398*2*2500
    // = 69028751.65; Ixoyo = 0.
    const PlateGeometry g = MakeGeometry(200, 50, 50, 0, {50, 150}, 7);
    const SectionValues s = ComputeTransformedSection(g, MakeBoltSection(10, kPi));
    EXPECT_NEAR(s.Apr, 20942.4778, 1e-3);
    EXPECT_NEAR(s.Sx, 50 * 20942.4778, 1e-1);
    EXPECT_NEAR(s.Xc, 0, 1e-12);
    EXPECT_NEAR(s.Yc, 50, 1e-9);
    EXPECT_FLOAT_EQ(s.yNear, -50.0f);
    EXPECT_NEAR(s.Ixo, 16672557.16, 0.01);
    EXPECT_NEAR(s.Iyo, 69028751.65, 0.01);
    EXPECT_NEAR(s.Ixoyo, 0, 1e-6);
}

TEST(TransformedSection, AsymmetricBoltsByParallelAxes) {
    // Bolts at x = 20 and 280 on a 250 mm contact plate (one beyond the plate), bolt line at 90 above
    // the edge line, e = 30. Expected from the parts: concrete 250 x 100 centred at (0, 80), bolts
    // (n - 1) A at (xd, 90) with own moments (n - 1) I.
    const double n = 6.0, D = 16;
    const PlateGeometry g = MakeGeometry(250, 60, 40, 30, {20, 280}, n);
    const BoltSection bolt = MakeBoltSection(D, kPi);
    const SectionValues s = ComputeTransformedSection(g, bolt);
    const double Ac = 250.0 * 100, Ab = (n - 1) * bolt.area;
    const double xd1 = 20 - 125.0, xd2 = 280 - 125.0;
    const double A = Ac + 2 * Ab;
    const double Xc = Ab * (xd1 + xd2) / A;
    const double Yc = (Ac * 80 + 2 * Ab * 90) / A;
    const double Ixo = 250.0 * 1e6 / 12 + Ac * (80 - Yc) * (80 - Yc) +
                       2 * (Ab * (90 - Yc) * (90 - Yc) + (n - 1) * bolt.inertia);
    const double Iyo = 100.0 * 250 * 250 * 250 / 12 + Ac * Xc * Xc +
                       Ab * ((xd1 - Xc) * (xd1 - Xc) + (xd2 - Xc) * (xd2 - Xc)) + 2 * (n - 1) * bolt.inertia;
    const double Ixy = Ac * (0 - Xc) * (80 - Yc) + Ab * (90 - Yc) * ((xd1 - Xc) + (xd2 - Xc));
    EXPECT_NEAR(s.Apr, A, 1e-9 * A);
    EXPECT_NEAR(s.Xc, Xc, 1e-9);
    EXPECT_NEAR(s.Yc, Yc, 1e-9);
    EXPECT_NEAR(s.Ixo, Ixo, 1e-6 * Ixo);
    EXPECT_NEAR(s.Iyo, Iyo, 1e-6 * Iyo);
    EXPECT_NEAR(s.Ixoyo, Ixy, 1e-6 * Ixo);
}

TEST(PlateStresses, PrincipalAxesReproduceTheLinearField) {
    // Whatever the orientation of the principal axes, the stresses must be those of the linear field in
    // equilibrium with the loads (solved directly with the product of inertia).
    const PlateGeometry g = MakeGeometry(250, 60, 40, 30, {20, 280}, 6.0);
    const SectionValues s = ComputeTransformedSection(g, MakeBoltSection(16, kPi));
    struct Case {
        const char* name;
        AnalysisLoads L;
    };
    const Case cases[] = {
        {"eccentric compression", {-30000, 0, 0, 0, 0, 0, 40, 110, 0}},
        {"eccentric tension", {20000, 0, 0, 0, 0, 0, 200, 20, 0}},
        {"shears with lever", {-5000, 3000, -7000, 0, 0, 0, 125, 90, 35}},
        {"moments", {0, 0, 0, 2e6, -3e6, 5e5, 100, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCornersMatchBiaxial(s, g, c.L, 6e-6);
    }
}

TEST(PlateStresses, SymmetricSectionUsesTheAxesTurnedByARightAngle) {
    // Symmetric bolts, plate wholly on the member: Xc = 0 and Ixoyo = 0. With Iyo > Ixo the slope is
    // 1000000 (a right angle within 1e-6), with Iyo < Ixo it is 0.
    EXPECT_EQ(PrincipalAxisSlope(1e7, 5e7, 0), 1000000.0);
    EXPECT_EQ(PrincipalAxisSlope(5e7, 1e7, 0), 0.0);
    EXPECT_EQ(PrincipalAxisSlope(3e7, 3e7, 0), 1000000.0);
}

TEST(PlateStresses, SlopeIsNotTakenFromARoundingRemainder) {
    // Iyo > Ixo and a product of inertia that is rounding noise: I1 - Iyo evaluates to one or two ulps,
    // and -Ixoyo / (I1 - Iyo) would give a slope of about -27, an axis 2 degrees off the true one.
    const double Ixo = 2783332.149, Iyo = 31133899.061, Ixy = 1e-7;
    {
        // The slope as first written, to show that these numbers defeat it.
        const double c = std::min(Ixo, Iyo);
        const double R = 0.5 * c * std::sqrt(std::pow((Ixo - Iyo) / c, 2) + 4 * std::pow(Ixy / c, 2));
        const double I1 = (Ixo + Iyo) / 2 + R;
        ASSERT_GT(I1, Iyo);
        ASSERT_LT(std::fabs(-Ixy / (I1 - Iyo)), 100.0);
    }
    // The true axis: t1 = (I2 - Iyo) / Ixoyo = -(Iyo - Ixo) / Ixoyo = -2.8e14, all but vertical.
    EXPECT_LT(PrincipalAxisSlope(Ixo, Iyo, Ixy), -1e14);

    // And the stresses of such a section are those of the linear field.
    SectionValues s;
    s.Apr = 40000;
    s.Xc = 0;
    s.Yc = 100;
    s.yNear = -100;
    s.Ixo = Ixo;
    s.Iyo = Iyo;
    s.Ixoyo = Ixy;
    const PlateGeometry g = MakeGeometry(200, 100, 100, 0, {50, 150}, 6.0);
    const AnalysisLoads L{-50000, 0, 0, 0, 0, 0, 160, 160, 0};
    ExpectCornersMatchBiaxial(s, g, L, 2e-5);
}

TEST(BoltGroup, TensionOnTheBoltLineAtTheGroupCentreLiftsOff) {
    // N = 12 kN at a_y = a_r2 and a_x - b/2 = x_bar: MXb = M_yb = 0, every corner N / (n_b A) > 0 and
    // each of the three bolts carries N / 3 = 4000 N.
    const PlateGeometry g = MakeGeometry(300, 80, 70, 20, {50, 150, 250}, 6.0);
    const BoltSection bolt = MakeBoltSection(12, kPi);
    AnalysisLoads L;
    L.N = 12000;
    L.ax = 150;
    L.ay = 100;
    const BoltGroupSolution s = SolveBoltGroup(g, bolt, L);
    const double sig = RoundStress(12000 / (3 * bolt.area)); // 35.36777 N/mm2
    EXPECT_DOUBLE_EQ(s.corners.sig1, sig);
    EXPECT_DOUBLE_EQ(s.corners.sig4, sig);
    EXPECT_DOUBLE_EQ(s.MXb, 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(s.Nb[i], 4000, 1e-9);
}

TEST(BoltGroup, MomentAboutTheBoltLine) {
    // N = 10 kN at a_y = 0 with a_r2 = 100: MXb = -N (a_r2 - a_y) = -1e6 Nmm. Two M12 bolts at
    // xd = -/+50: Ixg = 2 I = 2036 mm4, so the top corners (Y = dT = 50) take N/Ag - 1e6*50/Ixg.
    const PlateGeometry g = MakeGeometry(200, 100, 50, 0, {50, 150}, 6.0);
    const BoltSection bolt = MakeBoltSection(12, kPi);
    AnalysisLoads L;
    L.N = 10000;
    L.ax = 100;
    const BoltGroupSolution s = SolveBoltGroup(g, bolt, L);
    EXPECT_DOUBLE_EQ(s.MXb, -1e6);
    const double Ag = 2 * bolt.area, Ixg = 2 * bolt.inertia;
    EXPECT_DOUBLE_EQ(s.corners.sig1, RoundStress(10000 / Ag - 1e6 / Ixg * 50));
    EXPECT_DOUBLE_EQ(s.corners.sig3, RoundStress(10000 / Ag + 1e6 / Ixg * 100));
    EXPECT_NEAR(s.Nb[1], 5000, 1e-9);
}

// ---- Classification ----

TEST(ClassifyCompressionZone, OneCasePerSignPattern) {
    // b = 300, L_y = 200.
    struct Case {
        double s1, s2, s3, s4;
        int fall;
        std::array<float, 9> row; // elements 2, 4, 6, 8
    };
    const Case cases[] = {
        // case 1: zero points at 1/3 of the left edge (s3 -1, s1 2) and 1/2 of the right edge.
        {2, 1, -1, -1, 1, {0, 0, 200.0f / 3, 0, 0, 0, 100, 0, 0}},
        // case 2: top zero point s1 -1, s2 1 -> 150; right: s4 -1, s2 1 -> 100.
        {-1, 1, -3, -1, 2, {0, 0, 0, 0, 150, 0, 100, 0, 0}},
        // case 3: left s3 -1, s1 3 -> 50; bottom s3 -1, s4 1 -> 150.
        {3, 5, -1, 1, 3, {0, 0, 50, 0, 0, 0, 0, 0, 150}},
        // case 4: top s1 -1, s2 2 -> 100; bottom s3 -2, s4 1 -> 200.
        {-1, 2, -2, 1, 4, {0, 0, 0, 0, 100, 0, 0, 0, 200}},
        // case 5: left 200 - (s1 -1, s3 2 -> 200/3); right 200 - (s2 -2, s4 1 -> 400/3).
        {-1, -2, 2, 1, 5, {0, 0, 400.0f / 3, 0, 0, 0, 200.0f / 3, 0, 0}},
        // case 6: top 300 - (s2 -1, s1 1 -> 150) = 150; right 200 - (s2 -1, s4 3 -> 50) = 150.
        {1, -1, 5, 3, 6, {0, 0, 0, 0, 150, 0, 150, 0, 0}},
        // case 7: left s3 1, s1 -1 -> 100; bottom s3 1, s4 -2 -> 100.
        {-1, -4, 1, -2, 7, {0, 0, 100, 0, 0, 0, 0, 0, 100}},
        // case 8: top s1 1, s2 -1 -> 150; bottom s3 2, s4 -1 -> 200.
        {1, -1, 2, -1, 8, {0, 0, 0, 0, 150, 0, 0, 0, 200}},
        // case 9: right s4 -1, s2 1 -> 100; bottom 300 - (s4 -1, s3 2 -> 100) = 200.
        {4, 1, 2, -1, 9, {0, 0, 0, 0, 0, 0, 100, 0, 200}},
        // case 10: right s4 1, s2 -1 -> 100; bottom 300 - (s4 1, s3 -2 -> 100) = 200.
        {-4, -1, -2, 1, 10, {0, 0, 0, 0, 0, 0, 100, 0, 200}},
        // case 11: left 200 - (s1 -1, s3 1 -> 100) = 100; top s1 -1, s2 2 -> 100.
        {-1, 2, 1, 4, 11, {0, 0, 100, 0, 100, 0, 0, 0, 0}},
        // case 12: left 200 - (s1 1, s3 -3 -> 50) = 150; top s1 1, s2 -2 -> 100.
        {1, -2, -3, -6, 12, {0, 0, 150, 0, 100, 0, 0, 0, 0}},
        // no test holds
        {-1, -2, -3, -4, 0, {}},
        {1, 2, 3, 4, 0, {}},
        {NAN, -1, -1, -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected case " << c.fall);
        const ZoneClassification z = ClassifyCompressionZone({c.s1, c.s2, c.s3, c.s4}, 300, 200);
        EXPECT_EQ(z.Fall, c.fall);
        for (int k = 1; k <= 8; ++k)
            EXPECT_NEAR(z.row[k], c.row[k], 1e-4) << "element " << k;
    }
}

TEST(ClassifyCompressionZone, TiesAreDecidedByTheLastTestThatHolds) {
    // sig3 < 0, sig4 = 0, sig1 > 0, sig2 > 0: tests 1 and 3 hold; case 3 with y_L in element 2,
    // element 6 = 0 (written by test 1: the zero point at corner 4) and element 8 = b.
    {
        const ZoneClassification z = ClassifyCompressionZone({1, 2, -1, 0}, 300, 200);
        EXPECT_EQ(z.Fall, 3);
        EXPECT_FLOAT_EQ(z.row[2], 100.0f); // -1*200/(-1-1)
        EXPECT_FLOAT_EQ(z.row[6], 0.0f);
        EXPECT_FLOAT_EQ(z.row[8], 300.0f);
    }
    // sig1 > 0, sig2 = sig3 = 0, sig4 < 0: tests 9 and 12 hold; case 12 with y_L = 0, x_T = b;
    // element 6 keeps y_R = L_y and element 8 keeps 0 from test 9.
    {
        const ZoneClassification z = ClassifyCompressionZone({1, 0, 0, -1}, 300, 200);
        EXPECT_EQ(z.Fall, 12);
        EXPECT_FLOAT_EQ(z.row[2], 0.0f);
        EXPECT_FLOAT_EQ(z.row[4], 300.0f);
        EXPECT_FLOAT_EQ(z.row[6], 200.0f);
        EXPECT_FLOAT_EQ(z.row[8], 0.0f);
    }
}

TEST(ClassifyCompressionZone, EdgeOnTheAxisIsNotCut) {
    // After rounding only one corner keeps a stress: sig3 = -0.00001, the others 0. Tests 1, 3 and 4
    // hold; the right edge (test 1) and the top edge (test 4) have 0 at both ends and would give 0/0.
    const CornerStresses s{0, 0, -0.00001, 0};
    const ZoneClassification z = ClassifyCompressionZone(s, 300, 200);
    EXPECT_EQ(z.Fall, 4);
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(std::isfinite(z.row[k])) << "element " << k;
    EXPECT_FLOAT_EQ(z.row[2], 200.0f); // left edge: -0.00001 * 200 / (-0.00001 - 0)
    EXPECT_FLOAT_EQ(z.row[4], 0.0f);   // top edge on the axis: not cut
    EXPECT_FLOAT_EQ(z.row[6], 0.0f);   // right edge on the axis: not cut
    EXPECT_FLOAT_EQ(z.row[8], 300.0f); // bottom edge: zero point at corner 4
    // The zone is the triangle (0,0), (b,0), (0,L_y); the section stays finite.
    const PlateGeometry g = MakeGeometry(300, 120, 80, 30, {40, 150, 260}, 7.0);
    const SectionValues sv = ComputeCompressionZoneSection(z, s, g, MakeBoltSection(12, kPi));
    EXPECT_TRUE(std::isfinite(sv.Apr) && std::isfinite(sv.Ixo) && std::isfinite(sv.Iyo) &&
                std::isfinite(sv.Ixoyo));
    // sig2 = sig4 = 0 with sig1 < 0 < sig3: test 5 meets the right edge on the axis (0/0) before tests
    // 7 and 11 take over; its element 6 is written and must be a number.
    const CornerStresses s5{-0.00001, 0, 0.00001, 0};
    const ZoneClassification z5 = ClassifyCompressionZone(s5, 300, 200);
    EXPECT_EQ(z5.Fall, 11);
    EXPECT_FLOAT_EQ(z5.row[6], 200.0f); // L_y less a zero depth
    EXPECT_FLOAT_EQ(z5.row[2], 100.0f);
    EXPECT_FLOAT_EQ(z5.row[4], 300.0f);
}
