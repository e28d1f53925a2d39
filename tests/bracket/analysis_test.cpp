// The whole bracket analysis: set-up of the contact plate, closed-form load cases worked by hand,
// shear distribution, load arrangement and the guarded inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "bracket/BracketAnalysis.h"

using namespace bracket;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kN5 = 210000.0 / 33000.0; // modular ratio of C30/37 (class 5)

// Two bolts at x = 50 and 150 on a 200 mm plate, a_r1 = a_r2 = 100, a 1000 mm channel in the middle
// of a member whose four edges lie 300 mm away, concrete C30/37, no loads.
BracketAnalysisInput Base(int variant) {
    BracketAnalysisInput in;
    in.bracketVariant = variant;
    in.bracketBoltCount = 2;
    in.bracketBoltX[1] = 50;
    in.bracketBoltX[2] = 150;
    in.bracketB = 200;
    in.bracketAr1 = 100;
    in.bracketAr2 = 100;
    in.bracketX = 400;
    in.edgeDistanceC11 = in.edgeDistanceC12 = in.edgeDistanceC21 = in.edgeDistanceC22 = 300;
    in.edgeC11Present = in.edgeC12Present = in.edgeC21Present = in.edgeC22Present = 1;
    in.channelLength = 1000;
    in.concreteClassIndex = 5;
    const float ecm[] = {0,     27000, 29000, 30000, 31000, 33000, 34000, 35000,
                         36000, 37000, 38000, 39000, 41000, 42000, 44000, 0};
    for (int c = 0; c <= 15; ++c)
        in.ecmByClass[c] = ecm[c];
    in.pi = kPi;
    return in;
}

double BoltArea(int size) {
    return kBoltDiameter[size] * kBoltDiameter[size] * kPi / 4;
}

} // namespace

// ---- Set-up of the contact plate ----

struct SetupCase {
    const char* name;
    BracketAnalysisInput in;
    float plateLength;
    double cutStart, cutEnd;
    float x1, x2;
    float overhang, bearingWidth;
    float axUsed, ayUsed, azUsed;
};
void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactPlate : public testing::TestWithParam<SetupCase> {};

TEST_P(ContactPlate, SetUp) {
    const SetupCase& c = GetParam();
    const BracketAnalysisResult r = AnalyseBracket(c.in);
    ASSERT_TRUE(r.computed);
    EXPECT_FLOAT_EQ(r.plateLength, c.plateLength);
    EXPECT_DOUBLE_EQ(r.plateCutStart, c.cutStart);
    EXPECT_DOUBLE_EQ(r.plateCutEnd, c.cutEnd);
    EXPECT_FLOAT_EQ(r.bracketBoltXOnPlate[1], c.x1);
    EXPECT_FLOAT_EQ(r.bracketBoltXOnPlate[2], c.x2);
    EXPECT_FLOAT_EQ(r.bracketOverhangC11, c.overhang);
    EXPECT_FLOAT_EQ(r.bracketBearingWidth, c.bearingWidth);
    EXPECT_FLOAT_EQ(r.bracketAxUsed, c.axUsed);
    EXPECT_FLOAT_EQ(r.bracketAyUsed, c.ayUsed);
    EXPECT_FLOAT_EQ(r.bracketAzUsed, c.azUsed);
}

namespace {

BracketAnalysisInput With(BracketAnalysisInput in, void (*f)(BracketAnalysisInput&)) {
    f(in);
    return in;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactPlate,
    testing::Values(
        // Variant 1 centred on the 1000 mm channel: start x = 400, h_s = min(300 + 400 + 100, 100)
        // = 100 = h_e: the whole plate bears. a_y = 0 and a_z as entered.
        SetupCase{
            "wholly_on_member_variant1",
            With(Base(1),
                 [](BracketAnalysisInput& in) { in.bracketAx = 130, in.bracketAy = 70, in.bracketAz = 35; }),
            200, 0, 0, 50, 150, 0, 200, 130, 0, 35},
        // Variant 3 starting at x = -80 with c2,1 = 50: h_s = min(50 - 80 + 100, 100) = 70, 30 mm beyond
        // the member: b = 170, bolts and a_x 30 mm less; a_z = 0 and a_y as entered.
        SetupCase{"30mm_beyond_c21_variant3",
                  With(Base(3),
                       [](BracketAnalysisInput& in) {
                           in.bracketX = -80, in.edgeDistanceC21 = 50;
                           in.bracketAx = 130, in.bracketAy = 70, in.bracketAz = 35;
                       }),
                  170, 30, 0, 20, 120, 0, 200, 100, 70, 0},
        // Variant 1 on a 100 mm channel with c2,1 = 20 and no c2,2 edge: start x = -50,
        // h_s = min(20 - 50 + 100, 100) = 70, h_e = 100 (no edge).
        SetupCase{"30mm_beyond_c21_short_channel_variant1",
                  With(Base(1),
                       [](BracketAnalysisInput& in) {
                           in.channelLength = 100, in.edgeDistanceC21 = 20, in.edgeC22Present = 0;
                           in.edgeDistanceC22 = 0, in.bracketAx = 100;
                       }),
                  170, 30, 0, 20, 120, 0, 200, 70, 0, 0},
        // Variant 3 at x = 900 with c2,2 = 50: h_e = min(50 + 1000 - 1000, 100) = 50.
        SetupCase{"50mm_beyond_c22_variant3",
                  With(Base(3),
                       [](BracketAnalysisInput& in) {
                           in.bracketX = 900, in.edgeDistanceC22 = 50, in.bracketAx = 100;
                       }),
                  150, 0, 50, 50, 150, 0, 200, 100, 0, 0},
        // Variant 2: a_x = b/2, a_y = a_r1 + a_r2 - a_y = 170, a_z as entered.
        SetupCase{
            "variant2_distances",
            With(Base(2),
                 [](BracketAnalysisInput& in) { in.bracketAx = 130, in.bracketAy = 30, in.bracketAz = 35; }),
            200, 0, 0, 50, 150, 0, 200, 100, 170, 35},
        // a_r2 = 140 > c1,1 = 100: d = 100, e = 40, L_y = 100 + min(100, 35) = 135.
        SetupCase{"ar2_beyond_c11",
                  With(Base(1),
                       [](BracketAnalysisInput& in) {
                           in.bracketAr2 = 140, in.edgeDistanceC11 = 100, in.bracketAr1 = 35;
                           in.edgeDistanceC12 = 100;
                       }),
                  200, 0, 0, 50, 150, 40, 135, 0, 0, 0},
        // The real edge distances count, also above 400 mm: c1,1 = 500 does not cut a_r2 = 450
        // (e = 0, L_y = 450 + 100); a drawing limit of 400 would give e = 50.
        SetupCase{"edge_above_400mm_is_not_capped",
                  With(Base(1),
                       [](BracketAnalysisInput& in) {
                           in.bracketAr2 = 450, in.edgeDistanceC11 = 500, in.edgeDistanceC12 = 500;
                       }),
                  200, 0, 0, 50, 150, 0, 550, 0, 0, 0},
        // An absent edge does not cut the plate whatever distance it holds: no C1,1 edge (distance 50
        // left over) keeps d = a_r2 = 140; no C2,1 edge (distance 0) keeps the plate at x = -80 whole.
        SetupCase{"absent_c11_edge",
                  With(Base(1),
                       [](BracketAnalysisInput& in) {
                           in.edgeC11Present = 0, in.edgeDistanceC11 = 50, in.bracketAr2 = 140;
                       }),
                  200, 0, 0, 50, 150, 0, 240, 0, 0, 0},
        SetupCase{"absent_c21_edge",
                  With(Base(3),
                       [](BracketAnalysisInput& in) {
                           in.bracketX = -80, in.edgeC21Present = 0, in.edgeDistanceC21 = 0,
                           in.bracketAx = 100;
                       }),
                  200, 0, 0, 50, 150, 0, 200, 100, 0, 0}),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

// ---- Closed-form load cases ----

TEST(BracketAnalysis, TwoBoltPlateLiftsOffUnderPureTension) {
    // Variant 2, N = +1000 N_d = 10 kN on the bolt line (a_y used = 100 + 100 - 100 = a_r2) at the
    // bolt group's centre (a_x = b/2, x_bar = 0): every corner N/(2 A) > 0, the plate lifts off and
    // each bolt carries N/2 = 5 kN for every bolt size, with no concrete stress and no outline.
    BracketAnalysisInput in = Base(2);
    in.bracketAy = 100;
    in.bracketNd = 10;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_FLOAT_EQ(r.bracketBoltForces[m][1], 5.0f);
        EXPECT_FLOAT_EQ(r.bracketBoltForces[m][2], 5.0f);
        EXPECT_EQ(r.bracketConcreteStress[m], 0.0f);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(r.bracketCornerValues[m][k], 0.0f);
        EXPECT_EQ(r.iterationPasses[m], 0);
        EXPECT_TRUE(CompressionZoneOutline(r, m).empty());
    }
    EXPECT_EQ(r.loadArrangement, 2);
}

TEST(BracketAnalysis, CompressionAtTheCentroidIsUniform) {
    // Variant 3, plate 200 x 200 wholly bearing (d = d_T = 100, e = 0), N = -1000 * 50 = -50 kN at
    // a_x = 100, a_y = 100: the centroid of the symmetric transformed section. Every corner takes
    // N/Apr with Apr = 40000 + (n - 1) * 2 * A, every bolt n * A * N/Apr.
    // M8: A = 50.26548, Apr = 40000 + 5.363636 * 100.53096 = 40539.2115, sigma = -1.233374 N/mm2,
    // bolt -6.363636 * 50.26548 * 1.233374 / 1000 = -319.8712 * 1.233374 / 1000 = -0.394521 kN.
    BracketAnalysisInput in = Base(3);
    in.bracketAx = 100;
    in.bracketAy = 100;
    in.bracketNd = 50;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(r.bracketConcreteStress[1], -1.23337, 1e-5);
    EXPECT_NEAR(r.bracketBoltForces[1][1], -0.394521, 1e-6);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        const double A = BoltArea(m);
        const double sigma = -50000 / (40000 + (kN5 - 1) * 2 * A);
        EXPECT_NEAR(r.bracketConcreteStress[m], sigma, 1e-5);
        for (int k : {1, 3, 5, 7})
            EXPECT_NEAR(r.bracketCornerValues[m][k], sigma, 1e-5);
        for (int k : {2, 4, 6, 8})
            EXPECT_EQ(r.bracketCornerValues[m][k], 0.0f);
        EXPECT_NEAR(r.bracketBoltForces[m][1], kN5 * A * sigma / 1000, 1e-6);
        EXPECT_NEAR(r.bracketBoltForces[m][2], kN5 * A * sigma / 1000, 1e-6);
        EXPECT_EQ(r.iterationPasses[m], 0);
    }
    // The outline of a wholly compressed plate runs round its four corners.
    const auto outline = CompressionZoneOutline(r, 1);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_DOUBLE_EQ(outline[0].x, 0);
    EXPECT_DOUBLE_EQ(outline[1].y, 200);
    EXPECT_DOUBLE_EQ(outline[2].x, 200);
}

TEST(BracketAnalysis, PlateCutAtTheC21EndLiftsOffAroundTheShiftedBoltGroup) {
    // Variant 3 at x = -80 with c2,1 = 50: b = 170, bolts at 20 and 120 (xd = -65, 35, x_bar = -15).
    // N = -1000 * (-10) = +10 kN on the bolt line at a_x = 100 - 30 = 70: a_x - b/2 - x_bar = 0, so
    // each bolt takes 5 kN and the plate lifts off.
    BracketAnalysisInput in = Base(3);
    in.bracketX = -80;
    in.edgeDistanceC21 = 50;
    in.bracketAx = 100;
    in.bracketAy = 100;
    in.bracketNd = -10;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    for (int m = 1; m <= 7; ++m) {
        EXPECT_NEAR(r.bracketBoltForces[m][1], 5.0, 1e-5) << m;
        EXPECT_NEAR(r.bracketBoltForces[m][2], 5.0, 1e-5) << m;
        EXPECT_EQ(r.bracketConcreteStress[m], 0.0f) << m;
    }
    EXPECT_EQ(r.loadArrangement, 4); // variant 3 always
}

TEST(BracketAnalysis, AllLoadsZero) {
    // N = 0: the uncracked solution gives 0 at every corner; settled with every force 0. Three equal
    // bolts: regular loads (3).
    BracketAnalysisInput in = Base(1);
    in.bracketBoltCount = 3;
    in.bracketBoltX[2] = 100;
    in.bracketBoltX[3] = 150;
    in.bracketAx = 100;
    in.bracketAz = 35;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    for (int m = 1; m <= 7; ++m) {
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(r.bracketBoltForces[m][i], 0.0f);
        EXPECT_EQ(r.bracketConcreteStress[m], 0.0f);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(r.bracketCornerValues[m][k], 0.0f);
    }
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.loadVxEd[i], 0.0f);
        EXPECT_EQ(r.loadVyEd[i], 0.0f);
    }
    EXPECT_EQ(r.loadCount, 3);
    EXPECT_EQ(r.loadArrangement, 3);
    EXPECT_FALSE(r.inputChecksRequested);
}

// ---- Shear distribution ----

struct ShearCase {
    const char* name;
    int variant;
    float ax, vxd, vyd, mzd;
    float vx1, vx2, vy1, vy2;
    bool checks;
    int arrangement;
};
void PrintTo(const ShearCase& c, std::ostream* os) {
    *os << c.name;
}

class ShearSplit : public testing::TestWithParam<ShearCase> {};

TEST_P(ShearSplit, ByTheTorsionAboutTheBoltGroup) {
    const ShearCase& c = GetParam();
    BracketAnalysisInput in = Base(c.variant);
    in.bracketAx = c.ax;
    in.bracketAy = 100; // variant 3: on the bolt line
    in.bracketVxd = c.vxd;
    in.bracketVyd = c.vyd;
    in.bracketMzd = c.mzd;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(r.loadVxEd[1], c.vx1, 1e-5);
    EXPECT_NEAR(r.loadVxEd[2], c.vx2, 1e-5);
    EXPECT_NEAR(r.loadVyEd[1], c.vy1, 1e-5);
    EXPECT_NEAR(r.loadVyEd[2], c.vy2, 1e-5);
    EXPECT_EQ(r.inputChecksRequested, c.checks);
    EXPECT_EQ(r.loadArrangement, c.arrangement);
    EXPECT_EQ(r.loadCount, 2);
}

// Bolts at xd = -50, +50: x_bar = 0, J = 2 * 50^2 = 5000 mm2. a_r2 = 100, variant 1 a_y = 0, a_z = 0.
// M_T = V_x (a_r2 - a_y) + V_y (a_x - b/2 - x_bar) + M_z with V_x = 1000 V_xd, V_y = -1000 V_yd.
// Bolt i across: (V_yd * 1000 / 2 - xd_i * M_T / J) / 1000 kN; along: V_xd / 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShearSplit,
    testing::Values(
        // a_x = b/2: M_T = 0, 5 kN each.
        ShearCase{"centred", 1, 100, 0, 10, 0, 0, 0, 5, 5, false, 2},
        // a_x = 150: M_T = -10000 * 50 = -5e5; bolt 1: 5 - 50*5e5/5000/1000 = 0, bolt 2: 10.
        ShearCase{"eccentric", 1, 150, 0, 10, 0, 0, 0, 0, 10, false, 4},
        // V_xd = 4: M_T = 4000 * 100 = 4e5; bolt 1: 5 + 50 * 4e5 / 5000 / 1000 = 9, bolt 2: 1.
        // A positive shear along the channel asks for the input checks.
        ShearCase{"vx_positive", 1, 100, 4, 10, 0, 2, 2, 9, 1, true, 4},
        // V_xd = -4: M_T = -4e5; bolt 1: 1, bolt 2: 9; no input checks.
        ShearCase{"vx_negative", 1, 100, -4, 10, 0, -2, -2, 1, 9, false, 4},
        // Variant 3 with a_y = a_r2 and M_zd = 0.5 kNm: M_T = 5e5; bolt 1: 5 + 5 = 10, bolt 2: 0.
        ShearCase{"torsion_moment_variant3", 3, 100, 0, 10, 0.5f, 0, 0, 10, 0, false, 4}),
    [](const testing::TestParamInfo<ShearCase>& info) { return std::string(info.param.name); });

// ---- Guarded inputs ----

TEST(BracketAnalysis, ConcreteC100HasAnExplicitModulus) {
    // Class 15 has no entry in the class table (0 here): E_cm = 45000 N/mm2, n = 4.666667.
    // Compression at the centroid as above, M8: Apr = 40000 + 3.666667 * 100.53096 = 40368.6135,
    // sigma = -50000 / 40368.6135 = -1.23859,
    // bolt -4.666667 * 50.26548 * 1.238586 / 1000 = -234.5722 * 1.238586 / 1000 = -0.290538.
    BracketAnalysisInput in = Base(3);
    in.concreteClassIndex = 15;
    in.ecmByClass[15] = 0;
    in.bracketAx = 100;
    in.bracketAy = 100;
    in.bracketNd = 50;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    EXPECT_TRUE(r.inputErrors.empty());
    EXPECT_NEAR(r.bracketConcreteStress[1], -1.23859, 1e-5);
    EXPECT_NEAR(r.bracketBoltForces[1][1], -0.290538, 1e-6);
    for (int m = 1; m <= 7; ++m)
        EXPECT_TRUE(std::isfinite(r.bracketBoltForces[m][2])) << m;
}

TEST(BracketAnalysis, ConcreteClassWithoutModulusIsAnInputError) {
    BracketAnalysisInput in = Base(1);
    in.concreteClassIndex = 0;
    const BracketAnalysisResult r = AnalyseBracket(in);
    EXPECT_FALSE(r.computed);
    ASSERT_EQ(r.inputErrors.size(), 1u);
    EXPECT_EQ(r.inputErrors[0], BracketInputError::ConcreteModulusUnknown);
}

TEST(BracketAnalysis, BoltsAtOneX) {
    // Both bolts at x = 100: J = 0. Without torsion (V on the bolts, V_xd = 0) every bolt takes
    // V_yd/2 = 5 kN and nothing is wrong. With V_xd = 4 kN the lever a_r2 - a_y = 100 gives
    // M_T = 4e5 Nmm that two bolts at one x cannot carry: the torsion share is 0 (each bolt 5 kN
    // across, 2 kN along) and an input error is listed.
    BracketAnalysisInput in = Base(1);
    in.bracketBoltX[1] = in.bracketBoltX[2] = 100;
    in.bracketAx = 100;
    in.bracketVyd = 10;
    {
        const BracketAnalysisResult r = AnalyseBracket(in);
        ASSERT_TRUE(r.computed);
        EXPECT_TRUE(r.inputErrors.empty());
        EXPECT_FLOAT_EQ(r.loadVyEd[1], 5);
        EXPECT_FLOAT_EQ(r.loadVyEd[2], 5);
    }
    in.bracketVxd = 4;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    ASSERT_EQ(r.inputErrors.size(), 1u);
    EXPECT_EQ(r.inputErrors[0], BracketInputError::TorsionOnBoltsAtOneX);
    EXPECT_FLOAT_EQ(r.loadVyEd[1], 5);
    EXPECT_FLOAT_EQ(r.loadVyEd[2], 5);
    EXPECT_FLOAT_EQ(r.loadVxEd[1], 2);
    EXPECT_EQ(CheckBracketAnalysisInputs(in), r.inputErrors);
}

TEST(BracketAnalysis, PlateNotOnTheMember) {
    // Variant 3 at x = -300 (or -250) with c2,1 = 50: h_s = 50 - 300 + 100 = -150 (or -100), h_e = 100:
    // contact length -50 (or 0). Nothing is computed from it.
    for (float x : {-300.0f, -250.0f}) {
        SCOPED_TRACE(x);
        BracketAnalysisInput in = Base(3);
        in.bracketX = x;
        in.edgeDistanceC21 = 50;
        in.bracketNd = 5;
        const BracketAnalysisResult r = AnalyseBracket(in);
        EXPECT_FALSE(r.computed);
        ASSERT_EQ(r.inputErrors.size(), 1u);
        EXPECT_EQ(r.inputErrors[0], BracketInputError::PlateNotOnMember);
        EXPECT_EQ(r.bracketBoltForces[1][1], 0.0f);
        EXPECT_EQ(r.loadCount, 0);
    }
}

TEST(BracketAnalysis, EachRunStartsFromItsOwnSolution) {
    // A plate cut to 20 mm at the c2,1 end with both bolts beyond it pulls the centroid off the
    // plate; with N = 0 and M_y alone the uncracked section shows no compression at all. The
    // iteration starts from this size's uncracked solution, finds no case and ends in pass 1 with
    // no concrete stress; an earlier run with other loads (which went through the bolt group and the
    // iteration) changes nothing.
    BracketAnalysisInput b = Base(3);
    b.bracketB = 300;
    b.bracketX = -290;
    b.edgeDistanceC21 = 10;
    b.bracketBoltX[2] = 250;
    b.bracketMyd = -2;
    b.bracketAy = 100;
    b.bracketAx = 150;
    const BracketAnalysisResult alone = AnalyseBracket(b);

    BracketAnalysisInput a = Base(1);
    a.bracketNd = -20;
    a.bracketVyd = 5;
    a.bracketAx = 100;
    a.bracketAz = 35;
    const BracketAnalysisResult first = AnalyseBracket(a);
    ASSERT_GT(first.iterationPasses[1], 1);
    const BracketAnalysisResult after = AnalyseBracket(b);

    ASSERT_TRUE(alone.computed);
    EXPECT_FLOAT_EQ(alone.plateLength, 20);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(alone.iterationPasses[m], 1);
        EXPECT_EQ(alone.bracketConcreteStress[m], 0.0f);
        // The uncracked section lets the lifted plate strip carry tension. With N = 0 and no concrete
        // in compression the bolt forces would have to add up to 0 (M_y alone: -/+10 kN over the
        // 200 mm between the bolts); they miss that by several kN, so the size is flagged.
        EXPECT_GT(std::fabs(alone.bracketBoltForces[m][1] + alone.bracketBoltForces[m][2]), 5.0f);
        EXPECT_TRUE(alone.notConverged[m]);
        EXPECT_EQ(after.bracketBoltForces[m][1], alone.bracketBoltForces[m][1]);
        EXPECT_EQ(after.bracketBoltForces[m][2], alone.bracketBoltForces[m][2]);
        // The forces balance the moment about the plate: bolt forces in opposite directions.
        EXPECT_LT(alone.bracketBoltForces[m][1], 0.0f);
    }
}

TEST(BracketAnalysis, IterationWithoutConvergenceIsFlagged) {
    // Found by a sweep of random brackets: M8 of this variant-2 bracket keeps changing its zone and
    // ends after pass 17 with the means of the last two passes.
    BracketAnalysisInput in = Base(2);
    in.bracketBoltCount = 3;
    in.bracketB = 398;
    in.bracketBoltX[1] = 104;
    in.bracketBoltX[2] = 199;
    in.bracketBoltX[3] = 293;
    in.bracketAr1 = 148;
    in.bracketAr2 = 41;
    in.edgeDistanceC11 = 175;
    in.edgeDistanceC12 = 316;
    in.bracketAx = 112;
    in.bracketAy = 148;
    in.bracketAz = 14;
    in.bracketNd = 13.2271671f;
    in.bracketVyd = 1.2645483f;
    in.bracketVxd = 5.9937048f;
    in.bracketMxd = -3.80368996f;
    in.bracketMyd = 4.32839775f;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    EXPECT_TRUE(r.notConverged[1]);
    EXPECT_EQ(r.iterationPasses[1], 17);
    // M16 settles in a balanced state.
    EXPECT_LT(r.iterationPasses[5], 17);
    EXPECT_FALSE(r.notConverged[5]);
}

TEST(BracketAnalysis, StopOnAnUnbalancedStateIsFlagged) {
    // The bracket of the equilibrium check's stop case (found by a sweep of random brackets): for M12
    // the reference bolt's force comes back within 0.01 % after pass 1 while the zone still moves.
    // Its bolt forces are far from those of its neighbours M10 and M16 (bolt 2 below 1 kN against
    // more than 3.5 kN): a wrong result, flagged. The other sizes settle and stay clear.
    BracketAnalysisInput in = Base(1);
    in.bracketB = 246;
    in.bracketBoltX[1] = 64;
    in.bracketBoltX[2] = 160;
    in.bracketAr1 = 142;
    in.bracketAr2 = 104;
    in.bracketAx = 23;
    in.bracketAz = 42;
    in.bracketNd = 24;
    in.bracketVyd = -9.6f;
    in.bracketVxd = -2.5f;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        ASSERT_GT(r.iterationPasses[m], 0);
        EXPECT_EQ(r.notConverged[m], m == 3);
    }
    EXPECT_EQ(r.iterationPasses[3], 1);
    EXPECT_LT(r.bracketBoltForces[3][2], 1.0f);
    EXPECT_GT(r.bracketBoltForces[2][2], 3.5f);
    EXPECT_GT(r.bracketBoltForces[4][2], 3.5f);
}

TEST(BracketAnalysis, FiftyBolts) {
    // Variant 3 with 50 bolts 6 mm apart on a 320 mm plate, compression at mid-plate: every per-bolt
    // slot 1..50 is filled and the load count is 50.
    BracketAnalysisInput in = Base(3);
    in.bracketB = 320;
    in.bracketBoltCount = 50;
    for (int i = 1; i <= 50; ++i)
        in.bracketBoltX[i] = 13 + 6.0f * (i - 1);
    in.bracketAx = 160;
    in.bracketAy = 100;
    in.bracketNd = 20;
    in.bracketVyd = 5;
    const BracketAnalysisResult r = AnalyseBracket(in);
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.loadCount, 50);
    EXPECT_EQ(r.loadArrangement, 4);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_NEAR(r.loadVyEd[i], 0.1, 1e-4) << i; // V_yd / 50, load on the group centre
        EXPECT_TRUE(std::isfinite(r.bracketBoltForces[7][i])) << i;
    }
    EXPECT_LT(r.bracketConcreteStress[1], 0.0f);
}
