#include "ConcreteTestSupport.h"

#include "engine/ConcreteTension.h"
#include "engine/SteelFailure.h"

#include <string>

// Concrete failure under tension: pull-out, cone with its factors, blow-out. Expected values are
// worked from the formulas; h_ef = 45 mm for the 28/15 channel under both rules.
namespace {

constexpr float kTol = 1e-4f;

// ---- Cracked state and design rule -----------------------------------------------------------

struct RuleCase {
    const char* name;
    int designRule;
    int cracked;
    float psiUcrN;
    float crackedFactor;
    float betaN6;
    float nRkC;
    float betaN7;
};

// One anchor loaded with N = 4 kN, the other unloaded: psi_ch,s,N = 1, no edges, so N_Rk,c = N0_Rk,c
// (times psi_ucr,N under CEN/TS).
// CEN/TS: N0 = 8.5 * alpha_ch 0.8 * 37^0.5 * 45^1.5 / 1000 = 12.48615 kN; uncracked x1.4 = 17.48061.
//   pull-out N_Rk,p 7.6 * psi_c 1.5 * psi_ucr / 1.5: beta_N6 = 4/7.6 = 0.526316, uncracked 4/10.64 =
//   0.375940.
// TR 047: N0 = k1 * 30^0.5 * 45^1.5 / 1000 with k1 = 7.2 cracked: 11.90452, 10.3 uncracked: 17.03008
//   (no factor 1.4); pull-out N_Rk,p 12.7: beta_N6 = 4/12.7 = 0.314961, uncracked 4/17.78 = 0.224972.
// beta_N7 = 4 / (N_Rk,c / 1.5).
const RuleCase kRuleCases[] = {
    {"CenTsCracked", 0, 1, 1.0f, 0.7f, 0.526316f, 12.48615f, 0.480532f},
    {"CenTsUncracked", 0, 0, 1.4f, 1.0f, 0.375940f, 17.48061f, 0.343237f},
    {"Tr047Cracked", 1, 1, 1.0f, 0.7f, 0.314961f, 11.90452f, 0.504010f},
    {"Tr047Uncracked", 1, 0, 1.4f, 1.0f, 0.224972f, 17.03008f, 0.352318f},
};

class ConeByRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ConeByRule, PullOutAndConeOfASingleLoadedAnchor) {
    const RuleCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.designRule = c.designRule;
    m->input.isCrackedConcrete = c.cracked;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_FLOAT_EQ(m->design.calc.psiUcrN, c.psiUcrN);
    EXPECT_FLOAT_EQ(m->design.calc.crackedFactor, c.crackedFactor);
    EXPECT_FLOAT_EQ(r.psiChSNPerProfile[1], 1.0f);
    EXPECT_NEAR(r.betaN6PerAnchor[1][1], c.betaN6, kTol);
    EXPECT_NEAR(r.nRkCPerAnchor[1], c.nRkC, 1e-3f);
    EXPECT_NEAR(r.betaN7PerAnchor[1][1], c.betaN7, kTol);
    EXPECT_FLOAT_EQ(r.betaN7PerAnchor[2][1], 0.0f);
    // The profile maximum holds the larger of pull-out and cone.
    EXPECT_NEAR(r.maxTensionConcreteUtilisation[1], std::max(c.betaN6, c.betaN7), kTol);
    EXPECT_FLOAT_EQ(r.betaN9PerAnchor[1][1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rules, ConeByRule, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConeWithTensionReinforcement, ConeRatioStaysOutOfTheProfileMaximum) {
    auto m = NewConcreteModel();
    m->input.tensionReinforcementEnabled = 1;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    // Only pull-out, 4/12.7, enters; the cone ratio 0.504 is carried by the reinforcement.
    EXPECT_NEAR(m->design.results.maxTensionConcreteUtilisation[1], 0.314961f, kTol);
    EXPECT_NEAR(m->design.results.betaN7PerAnchor[1][1], 0.504010f, kTol);
}

// ---- Neighbour factor ------------------------------------------------------------------------

struct NeighbourCase {
    const char* name;
    int designRule;
    float channelLength;
    std::vector<float> tension;
    float psiChSN;
};

// TR 047: s_cr,N = 2 (2.8 - 1.3 * 45/180) 45 = 222.75 mm. Three anchors on 250 mm: s = 100 mm.
//   (1 - 100/222.75)^1.5 = 0.409078.
// CEN/TS: s_cr,N = 223 mm (product value).
const NeighbourCase kNeighbourCases[] = {
    // Only anchor 2 in tension: nothing to add.
    {"SingleLoadedAnchor", 1, 250, {0, 5, -2}, 1.0f},
    // Both neighbours at 100 mm: 1 / (1 + 0.409078 (2/5 + 1/5)) = 0.802925.
    {"NeighboursWithinScr", 1, 250, {2, 5, 1}, 0.802925f},
    // Anchor 1 governs (first of equals); s = (273 - 50)/2 = 111.5, anchor 3 at 223 = s_cr,N does
    // not count and anchor 2 carries nothing: 1.
    {"AnchorAtScrIgnored", 0, 273, {3, 0, 3}, 1.0f},
    // s = 111, anchor 3 at 222 < 223: 1 / (1 + (1/223)^1.5) = 0.999700.
    {"AnchorJustWithinScr", 0, 272, {3, 0, 3}, 0.999700f},
    // The largest |N| is the compressed anchor 1; the reference is anchor 2 (largest tension):
    // 1 / (1 + 0.409078 * 1.5/3) = 0.830193 (taking anchor 1 would give 1.27).
    {"CompressedAnchorIsNoReference", 1, 250, {-6, 3, 1.5f}, 0.830193f},
    // No tension at all: 1.
    {"AllCompressed", 1, 250, {-3, -1, -2}, 1.0f},
};

class NeighbourFactor : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourFactor, FromTheTensionsAroundTheMostLoadedAnchor) {
    const NeighbourCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.designRule = c.designRule;
    m->input.channelLength = c.channelLength;
    LayOutAnchors(*m, static_cast<int>(c.tension.size()));
    SetAnchorForces(*m, c.tension, {});
    VerifyConcrete(*m);
    EXPECT_NEAR(m->design.results.psiChSNPerProfile[1], c.psiChSN, 1e-6f);
    EXPECT_FLOAT_EQ(m->design.results.psiChSNCenTsPerProfile[1], m->design.results.psiChSNPerProfile[1]);
    EXPECT_LE(m->design.results.psiChSNPerProfile[1], 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeighbourFactor, ::testing::ValuesIn(kNeighbourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Edge, corner and shell spalling factors -------------------------------------------------

struct EdgeCase {
    const char* name;
    int c11Present;
    float c11;
    int c12Present;
    float c12;
    float psiChEN;
    float blowOutDistance;
};

// TR 047: c_cr,N = 222.75/2 = 111.375 mm.
const EdgeCase kEdgeCases[] = {
    // No C1 edge: 1, and the blow-out distance is the default 10 * 45 + 1.
    {"NoEdge", 0, 150, 0, 150, 1.0f, 451},
    // A single C1 edge reduces the cone: (50/111.375)^0.5 = 0.670025.
    {"OnlyC11", 1, 50, 0, 150, 0.670025f, 50},
    {"OnlyC12", 0, 150, 1, 50, 0.670025f, 50},
    // Both: the nearer one.
    {"BothNearerC12", 1, 80, 1, 50, 0.670025f, 50},
    {"BothNearerC11", 1, 50, 1, 80, 0.670025f, 50},
    // At or beyond c_cr,N: 1.
    {"BeyondCcr", 1, 120, 0, 150, 1.0f, 120},
};

class ConeEdgeFactor : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ConeEdgeFactor, FromTheNearestC1Edge) {
    const EdgeCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.edgeC11Present = c.c11Present;
    m->input.edgeDistanceC11 = c.c11;
    m->input.edgeC12Present = c.c12Present;
    m->input.edgeDistanceC12 = c.c12;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_NEAR(r.psiChENPerProfile[1], c.psiChEN, 1e-6f);
    EXPECT_FLOAT_EQ(r.psiChENCenTsPerProfile[1], r.psiChENPerProfile[1]);
    EXPECT_FLOAT_EQ(r.blowOutEdgeDistancePerProfile[1], c.blowOutDistance);
    // N_Rk,c = 11.90452 * psi_ch,e,N.
    EXPECT_NEAR(r.nRkCPerAnchor[1], 11.90452f * c.psiChEN, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConeEdgeFactor, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConeCornerFactor, PerAnchorFromTheChannelEndEdges) {
    auto m = NewConcreteModel();
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 50;
    m->input.edgeC22Present = 1;
    m->input.edgeDistanceC22 = 0;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 2}, {});
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    // Anchor 1: towards C2,1 50 + 25 = 75 -> (75/111.375)^0.5 = 0.820610; towards C2,2 0 + 25 + 100
    // = 125 >= 111.375 -> 1. Anchor 2: 175 -> 1; 0 + 25 = 25 -> (25/111.375)^0.5 = 0.473779.
    EXPECT_NEAR(r.psiChCNPerAnchor[1][1], 0.820610f, 1e-6f);
    EXPECT_NEAR(r.psiChCNPerAnchor[2][1], 0.473779f, 1e-6f);
    EXPECT_FLOAT_EQ(r.psiChCNCenTsPerAnchor[1][1], r.psiChCNPerAnchor[1][1]);
    EXPECT_FLOAT_EQ(r.psiChCNCenTsPerAnchor[2][1], r.psiChCNPerAnchor[2][1]);
    // Both anchors in tension at 100 mm: psi_ch,s,N = 1/(1 + 0.409078 * 2/4) = 0.830193.
    EXPECT_NEAR(r.nRkCPerAnchor[1], 11.90452f * 0.830193f * 0.820610f, 1e-3f);
    EXPECT_NEAR(r.nRkCPerAnchor[2], 11.90452f * 0.830193f * 0.473779f, 1e-3f);
}

struct SpallingCase {
    const char* name;
    int reinforcementType;
    float hef;
    float psiReN;
};

const SpallingCase kSpallingCases[] = {
    {"DenseHef60", 3, 60, 0.8f},   // 0.5 + 60/200
    {"DenseHef150", 3, 150, 1.0f}, // h_ef >= 100
    {"DenseHef99", 3, 99, 0.995f}, // 0.5 + 99/200
    {"NormalHef60", 2, 60, 1.0f},  // only dense reinforcement
    {"NoneHef60", 1, 60, 1.0f},
};

class ShellSpalling : public ::testing::TestWithParam<SpallingCase> {};

TEST_P(ShellSpalling, ReducesTheConeOnlyForDenseReinforcementAndShortAnchors) {
    const SpallingCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.reinforcementType = c.reinforcementType;
    m->input.userHefEnabled = 1;
    m->input.userHefPerProfile[1] = c.hef;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    EXPECT_NEAR(m->design.results.psiReNPerProfile[1], c.psiReN, 1e-6f);
    // N0 = 7.2 * 30^0.5 * h_ef^1.5 / 1000.
    const float n0 = 7.2f * std::sqrt(30.0f) * std::pow(c.hef, 1.5f) / 1000.0f;
    EXPECT_NEAR(m->design.results.nRkCPerAnchor[1], n0 * c.psiReN, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellSpalling, ::testing::ValuesIn(kSpallingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Blow-out --------------------------------------------------------------------------------

struct BlowOutCase {
    const char* name;
    int designRule;
    float c11;
    bool checked;
};

const BlowOutCase kBlowOutCases[] = {
    {"Tr047AtHalfHef", 1, 22.5f, true},  // c1 = 0.5 h_ef: checked
    {"Tr047At0_6Hef", 1, 27.0f, false},  // c1 = 0.6 h_ef: ratio 0
    {"CenTsAtHalfHef", 0, 22.5f, false}, // not a check of this rule
};

class BlowOut : public ::testing::TestWithParam<BlowOutCase> {};

TEST_P(BlowOut, OnlyUnderTr047NearAC1Edge) {
    const BlowOutCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.designRule = c.designRule;
    m->input.memberThickness = 60;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = c.c11;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    if (!c.checked) {
        EXPECT_FLOAT_EQ(r.betaN9PerAnchor[1][1], 0.0f);
        return;
    }
    // k5 = 8.7 (cracked); N0_Rk,cb = 8.7 * 22.5 * 84.82^0.5 * 30^0.5 / 1000 = 9.874419 kN;
    // f = 60 - 45 = 15 (<= 2 c1 = 45); psi_h,Nb = (45 + 15)/90 = 0.666667, limit (45 + 15)/90, <= 1;
    // psi_ch,s,N = psi_ch,c,N = 1: beta_N9 = 4 / (9.874419 * 0.666667 / 1.5) = 0.911446.
    EXPECT_FLOAT_EQ(m->design.calc.k5, 8.7f);
    EXPECT_NEAR(r.psiHNbPerProfile[1], 0.666667f, 1e-6f);
    EXPECT_NEAR(r.nRkCbPerAnchor[1], 6.582946f, 1e-4f);
    EXPECT_NEAR(r.betaN9PerAnchor[1][1], 0.911446f, kTol);
    EXPECT_FLOAT_EQ(r.betaN9PerAnchor[2][1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlowOut, ::testing::ValuesIn(kBlowOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlowOutEdge, NoC1EdgeNoRatio) {
    auto m = NewConcreteModel();
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 10;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 0}, {});
    VerifyConcrete(*m);
    EXPECT_FLOAT_EQ(m->design.results.betaN9PerAnchor[1][1], 0.0f);
}

// ---- An edge at distance 0 -------------------------------------------------------------------

TEST(ZeroEdgeDistance, EveryResistanceThatVanishesFailsWithoutResistance) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        auto m = NewConcreteModel();
        m->input.designRule = rule;
        m->input.edgeC11Present = 1;
        m->input.edgeDistanceC11 = 0;
        m->design.results.loadComponentCase = 1;
        LayOutAnchors(*m, 2);
        SetAnchorForces(*m, {4, 0}, {3, 1}, 0.5f);
        VerifyConcrete(*m);
        ExpectAllFinite(*m, 1);
        const ResultArrays& r = m->design.results;
        // psi_ch,e,N = 0: no cone resistance, so cone and pry-out fail on both anchors.
        EXPECT_FLOAT_EQ(r.psiChENPerProfile[1], 0.0f);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(r.betaN7PerAnchor[i][1], kNoResistanceRatio);
            EXPECT_EQ(r.betaV6yPerAnchor[i][1], kNoResistanceRatio);
            EXPECT_EQ(r.betaV6xPerAnchor[i][1], kNoResistanceRatio);
            // The C1,1 edge check (shear towards it) has no resistance either.
            EXPECT_EQ(r.betaV7yPerAnchor[i][1][1], kNoResistanceRatio);
            // Blow-out under TR 047: c1 = 0 <= 0.5 h_ef, N0_Rk,cb = 0.
            EXPECT_EQ(r.betaN9PerAnchor[i][1], rule == 1 ? kNoResistanceRatio : 0.0f);
        }
        // Shear along the channel towards C1,1 at 0: V0 = 0.
        EXPECT_EQ(r.betaV7xC1[1], kNoResistanceRatio);
        EXPECT_GT(r.maxTensionConcreteUtilisation[1], m->input.allowedUtilisation);
        EXPECT_GT(r.maxConcreteShearYUtilisation[1], m->input.allowedUtilisation);
        EXPECT_GT(r.maxConcreteShearXUtilisation[1], m->input.allowedUtilisation);
    }
}

TEST(ZeroEdgeDistance, ChannelEndEdgesAtZeroFailWithoutNaN) {
    auto m = NewConcreteModel();
    m->input.edgeC21Present = m->input.edgeC22Present = 1;
    m->input.edgeDistanceC21 = m->input.edgeDistanceC22 = 0;
    m->input.edgeC12Present = 1;
    m->input.edgeDistanceC12 = 0;
    m->design.results.loadComponentCase = 1;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {4, 3}, {-2, -1}, -1);
    VerifyConcrete(*m);
    ExpectAllFinite(*m, 1);
    // Towards C1,2 at 0: no edge resistance.
    EXPECT_EQ(m->design.results.betaV7yPerAnchor[1][1][1], kNoResistanceRatio);
    EXPECT_GT(m->design.results.maxConcreteShearYUtilisation[1], 1.0f);
}

} // namespace
