#include "ConcreteTestSupport.h"

#include "engine/ConcreteShear.h"
#include "engine/SteelFailure.h"

#include <string>

// Concrete failure under shear: pry-out, edge failure across the channel (C1, C2,1, C2,2) and along
// the channel. Default model: TR 047, 28/15 channel (b_ch 28, h_ch 15, h_ef 45, anchor diameter 6),
// L = 150 mm, anchors at 25 and 125 mm (s = 100), C30/37 cracked (k12 = 6.1), h = 240 mm.
namespace {

constexpr float kTol = 1e-4f;

// Anchor forces of a 3 kN shear load at anchor 1 of the default channel: li = 13 * 3727^0.05 *
// 100^0.5 = 196.1152 mm; weights 1 and (196.1152 - 100)/196.1152 = 0.490092, sum 1.490092.
constexpr float kVy1 = 2.013294f; // 3 / 1.490092
constexpr float kVy2 = 0.986706f; // 3 * 0.490092 / 1.490092
constexpr float kN1 = 2.684391f;  // 4 / 1.490092
constexpr float kN2 = 1.315609f;

// Verifies the default channel (two anchors) under that shear load alone.
void VerifyShearOverAnchor1(Document& m) {
    LayOutAnchors(m, 2);
    SetAnchorForces(m, {0, 0}, {kVy1, kVy2});
    VerifyConcrete(m);
}

// ---- Which edge checks are required ----------------------------------------------------------

struct RequiredCase {
    const char* name;
    Edges edges;
    float vySign;
    int c11Req, c12Req, c21Req, c22Req;
};

// 10 h_ef = 450 mm; an end edge counts with the end distance 25 mm added.
const RequiredCase kRequiredCases[] = {
    {"NoEdges", {{0, 0, 0, 0}, {150, 150, 150, 150}}, 1, 0, 0, 0, 0},
    {"TowardsOnlyC11", {{1, 0, 0, 0}, {100, 0, 0, 0}}, 1, 1, 0, 0, 0},
    {"AwayFromOnlyC11", {{1, 0, 0, 0}, {100, 0, 0, 0}}, -1, 0, 0, 0, 0},
    {"BothC1ShearNegative", {{1, 1, 0, 0}, {100, 80, 0, 0}}, -1, 0, 1, 0, 0},
    {"BothC1ShearPositive", {{1, 1, 0, 0}, {100, 80, 0, 0}}, 1, 1, 0, 0, 0},
    {"C1BeyondTenHef", {{1, 0, 0, 0}, {451, 0, 0, 0}}, 1, 0, 0, 0, 0},
    {"C1AtTenHef", {{1, 0, 0, 0}, {450, 0, 0, 0}}, 1, 1, 0, 0, 0},
    {"EndEdges", {{0, 0, 1, 1}, {0, 0, 425, 426}}, 1, 0, 0, 1, 0}, // 425 + 25 = 450; 451 > 450
};

class EdgeChecksRequired : public ::testing::TestWithParam<RequiredCase> {};

TEST_P(EdgeChecksRequired, ByPresenceDistanceAndShearDirection) {
    const RequiredCase& c = GetParam();
    auto m = NewConcreteModel();
    SetEdges(*m, c.edges);
    m->design.results.edgeCheckC11Required = m->design.results.edgeCheckC12Required =
        m->design.results.edgeCheckC21Required = m->design.results.edgeCheckC22Required = 1;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {0, 0}, {c.vySign * kVy1, c.vySign * kVy2});
    VerifyConcrete(*m);
    EXPECT_EQ(m->design.results.edgeCheckC11Required, c.c11Req);
    EXPECT_EQ(m->design.results.edgeCheckC12Required, c.c12Req);
    EXPECT_EQ(m->design.results.edgeCheckC21Required, c.c21Req);
    EXPECT_EQ(m->design.results.edgeCheckC22Required, c.c22Req);
    // A check that is not required has no ratio, whatever the distance it would use.
    const ResultArrays& r = m->design.results;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(r.betaV7yPerAnchor[i][1][1] > 0, c.c11Req + c.c12Req > 0);
        EXPECT_EQ(r.betaV7yPerAnchor[i][2][1] > 0, c.c21Req > 0);
        EXPECT_EQ(r.betaV7yPerAnchor[i][3][1] > 0, c.c22Req > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeChecksRequired, ::testing::ValuesIn(kRequiredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An absent channel-end edge whose distance field still holds 0 would give, computed as if it
// were there, an edge resistance V0 = 6.1 * 30^0.5 * 25^(4/3) / 1000 * 2.5 = 6.10 kN below the
// pry-out resistance (9.92 kN): it must neither show a ratio nor raise the profile maximum.
TEST(EdgeChecksRequired, AbsentEdgeDoesNotFeedTheShearMaximum) {
    auto m = NewConcreteModel();
    m->input.edgeDistanceC21 = m->input.edgeDistanceC22 = 0;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {kN1, kN2}, {kVy1, kVy2});
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    for (int i = 1; i <= 2; ++i)
        for (int e = 1; e <= 3; ++e)
            EXPECT_FLOAT_EQ(r.betaV7yPerAnchor[i][e][1], 0.0f);
    // Only pry-out: the largest beta_V6,y (anchor 1, 0.304540, see the default position test).
    EXPECT_FLOAT_EQ(r.maxConcreteShearYUtilisation[1], r.betaV6yPerAnchor[1][1]);
    EXPECT_NEAR(r.maxConcreteShearYUtilisation[1], 0.304540f, kTol);
}

// ---- Edge resistance towards C1 --------------------------------------------------------------

struct C1EdgeCase {
    const char* name;
    int designRule;
    int edgeReinforcementKind;
    float betaV7y1;  // anchor 1
    float betaV7y2;  // anchor 2
    float maxShearY; // profile maximum with pry-out
};

// C1,1 at c1 = 100 mm, shear towards it. s_cr,V = 4 * 100 + 2 * 28 = 456; anchor 2 at 100 < 228:
// psi_ch,s,V = 1 / (1 + (1 - 100/456)^1.5 * 0.986706/2.013294) = 0.747344. h_cr,V = 200 + 30 = 230 <
// h = 240: psi_ch,h,V = 1. No end edge: psi_ch,c,V = 1.
// TR 047: V0 = 6.1 * 30^0.5 * 100^(4/3) / 1000 = 15.50805 kN; V_Rk,c = 15.50805 * 0.747344 * psi_re,V
//   = 11.58985 (no edge reinforcement); beta = V / (V_Rk,c / 1.5): 0.260568 and 0.127703.
//   Edge reinforcement kind 2: psi_re,V = 1.4 -> 0.186120, 0.091216; kind 3: 1.2 -> 0.217140, 0.106419.
//   Pry-out: N_Rk,c = 11.90452 * (100/111.375)^0.5 = 11.27986 (C1,1 reduces the cone), k8 = 1:
//   beta_V6,y = 2.013294 / (11.27986/1.5) = 0.267720; with edge reinforcement k8 * 0.75: 0.356960.
// CEN/TS: alpha_p = 3 (option 1, galvanised, no edge reinforcement): V0 = 3 * 37^0.5 * 100^1.5 / 1000
//   = 18.24829 kN; V_Rk,c = 13.63775: 0.221440 and 0.108527. Kind 2 takes alpha_p 4.2 (row 3):
//   0.158171, 0.077519; kind 3 alpha_p 3.6 (row 2): 0.184533, 0.090439.
//   Pry-out: N_Rk,c = 12.48615 * (100/111)^0.5 = 11.85133, k8 = 2: beta_V6,y = 0.127409.
// From edge reinforcement kind 3 on the C1 ratio stays out of the profile maximum.
const C1EdgeCase kC1EdgeCases[] = {
    {"Tr047", 1, 0, 0.260568f, 0.127703f, 0.267720f},
    {"Tr047EdgeBarWithStirrups", 1, 2, 0.186120f, 0.091216f, 0.356960f},
    {"Tr047CalculatedReinforcement", 1, 3, 0.217140f, 0.106419f, 0.356960f},
    {"CenTs", 0, 0, 0.221440f, 0.108527f, 0.221440f},
    {"CenTsEdgeBarWithStirrups", 0, 2, 0.158171f, 0.077519f, 0.158171f},
    {"CenTsCalculatedReinforcement", 0, 3, 0.184533f, 0.090439f, 0.127409f},
};

class EdgeFailureC1 : public ::testing::TestWithParam<C1EdgeCase> {};

TEST_P(EdgeFailureC1, RatiosOfBothAnchors) {
    const C1EdgeCase& c = GetParam();
    auto m = NewConcreteModel();
    m->input.designRule = c.designRule;
    m->input.edgeReinforcementKind = c.edgeReinforcementKind;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 100;
    VerifyShearOverAnchor1(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_FLOAT_EQ(r.c1EdgeC1[1], 100.0f);
    EXPECT_NEAR(r.psiChSVC1[1], 0.747344f, 1e-6f);
    EXPECT_FLOAT_EQ(r.psiChHVC1[1], 1.0f);
    EXPECT_NEAR(r.betaV7yPerAnchor[1][1][1], c.betaV7y1, kTol);
    EXPECT_NEAR(r.betaV7yPerAnchor[2][1][1], c.betaV7y2, kTol);
    EXPECT_NEAR(r.maxConcreteShearYUtilisation[1], c.maxShearY, kTol);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeFailureC1, ::testing::ValuesIn(kC1EdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeFailureC1, NeighbourFactorCountsLowerAnchorsWhateverTheirDirection) {
    // Three anchors on 250 mm (s = 100), C1,1 at 100 mm, the largest shear on anchor 2 towards C1,1.
    // s_cr,V = 456, both neighbours at 100 < 228 with weight (1 - 100/456)^1.5 = 0.689807.
    auto m = NewConcreteModel();
    m->input.channelLength = 250;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 100;
    LayOutAnchors(*m, 3);
    // Anchor 1 pointing away counts with |V|: 1 / (1 + 0.689807 * 1/2) = 0.743548.
    SetAnchorForces(*m, {0, 0, 0}, {-1, 2, 0});
    VerifyConcrete(*m);
    EXPECT_NEAR(m->design.results.psiChSVC1[1], 0.743548f, 1e-6f);
    // Anchor 3 pointing away adds nothing.
    SetAnchorForces(*m, {0, 0, 0}, {0, 2, -1});
    VerifyConcrete(*m);
    EXPECT_NEAR(m->design.results.psiChSVC1[1], 1.0f, 1e-6f);
}

TEST(EdgeFailureC1, CornerFactorFromTheChannelEndEdge) {
    // C1,1 at 100 and C2,1 at 50: c_cr = 2 * 100 + 28 = 228; anchor 1 at 50 + 25 = 75 from the end:
    // (75/228)^0.5 = 0.573539; anchor 2 at 175: 0.876096.
    auto m = NewConcreteModel();
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 100;
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 50;
    VerifyShearOverAnchor1(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_NEAR(r.psiChCVC1PerAnchor[1][1], 0.573539f, 1e-6f);
    EXPECT_NEAR(r.psiChCVC1PerAnchor[2][1], 0.876096f, 1e-6f);
    // V_Rk,c = 15.50805 * 0.747344 * 0.573539 = 6.647282: beta = 2.013294 / (6.647282/1.5) = 0.454311.
    EXPECT_NEAR(r.betaV7yPerAnchor[1][1][1], 0.454311f, kTol);
    EXPECT_NEAR(r.vRkCPerAnchor[1][1], 6.647282f, 1e-4f);
}

TEST(EdgeFailureC1, NarrowThinMemberReducesTheEdgeDistance) {
    // Both end edges at 20 mm, C1,1 at 200, h = 100: from anchor 1 the farther end is 20 + 25 + 100 =
    // 145 < 2 * 200 + 28 and h < 2 * 200 + 30, so c1 = max((145 - 28)/2, (100 - 30)/2) = 58.5.
    auto m = NewConcreteModel();
    m->input.memberThickness = 100;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 200;
    m->input.edgeC21Present = m->input.edgeC22Present = 1;
    m->input.edgeDistanceC21 = m->input.edgeDistanceC22 = 20;
    VerifyShearOverAnchor1(*m);
    EXPECT_FLOAT_EQ(m->design.results.c1EdgeC1[1], 58.5f);
}

// ---- Member thickness factor -----------------------------------------------------------------

TEST(EdgeFailureThickness, PublishedValue) {
    // h = 152.4 mm, c1 = 127 mm, h_ch = 31 mm: h_cr,V = 2 * 127 + 2 * 31 = 316 mm,
    // psi_h,V = (152.4/316)^0.5 = 0.6945.
    ProductCatalog catalog = StartCatalog();
    catalog.hChPerProfile[1] = 31;
    auto m = NewConcreteModel(catalog);
    m->input.memberThickness = 152.4f;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 127;
    VerifyShearOverAnchor1(*m);
    EXPECT_NEAR(m->design.results.psiChHVC1[1], 0.6945f, 5e-5f);
    EXPECT_FLOAT_EQ(m->design.results.psiChHVPerEdgeCase[1][1], m->design.results.psiChHVC1[1]);
}

TEST(EdgeFailureThickness, ChannelEndRowsUseTheDistanceOfTheEndAnchor) {
    // C2,1 at 50 mm, end distance 25: c = 75; h = 100, h_ch = 15:
    // (100 / (2 * 75 + 30))^0.5 = 0.745356 (with c = 50 it would be 0.877058).
    // C2,2 absent: row 3 stays 1.
    auto m = NewConcreteModel();
    m->input.memberThickness = 100;
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 50;
    VerifyShearOverAnchor1(*m);
    EXPECT_NEAR(m->design.results.psiChHVPerEdgeCase[2][1], 0.745356f, 1e-6f);
    EXPECT_FLOAT_EQ(m->design.results.psiChHVPerEdgeCase[3][1], 1.0f);
}

// ---- Edge resistance towards the channel ends ------------------------------------------------

TEST(EdgeFailureChannelEnd, Tr047TowardsC21) {
    // C2,1 at 50 mm (required: 75 <= 450), no C1 edge: psi_ch,c,V = 1; psi_ch,h,V row 2:
    // (240 / (150 + 30))^0.5 > 1 -> 1; psi_ch,90,V = 2.5.
    // Anchor 1, c = 75: V0 = 6.1 * 30^0.5 * 75^(4/3) / 1000 = 10.56750; V_Rk,c = 26.41874;
    //   beta = 2.013294 / (26.41874/1.5) = 0.114311.
    // Anchor 2, c = 175: V0 * 2.5 = 81.76132; beta = 0.986706 / 54.50755 = 0.018102.
    auto m = NewConcreteModel();
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 50;
    VerifyShearOverAnchor1(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_FLOAT_EQ(r.c1EdgeC21PerAnchor[1][1], 75.0f);
    EXPECT_FLOAT_EQ(r.c1EdgeC21PerAnchor[2][1], 175.0f);
    EXPECT_FLOAT_EQ(r.psiCh90V, 2.5f);
    EXPECT_NEAR(r.betaV7yPerAnchor[1][2][1], 0.114311f, kTol);
    EXPECT_NEAR(r.betaV7yPerAnchor[2][2][1], 0.018102f, kTol);
    EXPECT_FLOAT_EQ(r.betaV7yPerAnchor[1][3][1], 0.0f);
}

TEST(EdgeFailureChannelEnd, CornerFactorFromTheC1Edges) {
    // C2,2 at 50 and C1,2 at 40 (shear towards C1,1, which is absent): anchor 2 is 75 from the end,
    // c_cr = 2 * 75 + 28 = 178: (40/178)^0.5 = 0.474045; anchor 1 at 175, c_cr 378: (40/378)^0.5.
    auto m = NewConcreteModel();
    m->input.edgeC22Present = 1;
    m->input.edgeDistanceC22 = 50;
    m->input.edgeC12Present = 1;
    m->input.edgeDistanceC12 = 40;
    VerifyShearOverAnchor1(*m);
    EXPECT_NEAR(m->design.results.psiChCVC22PerAnchor[2][1], 0.474045f, 1e-6f);
    EXPECT_NEAR(m->design.results.psiChCVC22PerAnchor[1][1], 0.325300f, 1e-6f);
    EXPECT_FLOAT_EQ(m->design.results.c1EdgeC22PerAnchor[2][1], 75.0f);
}

// ---- k_ch ------------------------------------------------------------------------------------

TEST(ChannelHeightFactor, StepsAbove17mm) {
    EXPECT_FLOAT_EQ(ChannelHeightFactor(15), 1.25f);
    EXPECT_FLOAT_EQ(ChannelHeightFactor(17), 1.25f);
    EXPECT_FLOAT_EQ(ChannelHeightFactor(17.5f), 2.5f);
    for (float hCh : {17.0f, 17.5f}) {
        SCOPED_TRACE(hCh);
        ProductCatalog catalog = StartCatalog();
        catalog.hChPerProfile[1] = hCh;
        auto m = NewConcreteModel(catalog);
        m->input.edgeC11Present = 1;
        m->input.edgeDistanceC11 = 100;
        VerifyShearOverAnchor1(*m);
        const float kCh = hCh <= 17 ? 1.25f : 2.5f;
        EXPECT_FLOAT_EQ(m->design.results.kChPerProfile[1], kCh);
        EXPECT_FLOAT_EQ(m->design.results.kChVRkCPerAnchor[1][1],
                        kCh * m->design.results.vRkCPerAnchor[1][1]);
    }
}

// ---- Shear along the channel -----------------------------------------------------------------

TEST(EdgeFailureAlongChannel, TowardsC1AndTowardsTheChannelEnd) {
    // C1,1 at 60, C2,2 at 40, V_x = +1.5 kN on each anchor, cracked (k9 = 1.7), d = 6, h_ef = 45,
    // h = 240; limit = max(450, 360) = 450: both checks exist (60 and 40 + 25 = 65 are below it).
    // Towards C1 (c = 60): alpha = 0.1 (45/60)^0.5 = 0.0866025, beta = 0.1 (6/60)^0.2 = 0.0630957,
    //   V0 = 1.7 * 6^alpha * 45^beta * 30^0.5 * 60^1.5 / 1000 = 6.425944 kN; psi_h,V = 1 (1.5c < h);
    //   A0 = 4.5 * 60^2 = 16200; psi_s,V = 0.7 + 0.3 * 65/90 = 0.916667;
    //   A = (90 + 100 + (40 + 25)) * 90 = 22950 (C2,2 nearer than 1.5 c);
    //   V_Rd = 2 * 6.425944 * 22950 / (2 * 16200) * 0.916667 / 1.5 = 5.563202; beta = 1.5/5.563202 =
    //   0.269629.
    // Towards the end (c = 65): alpha = 0.0832050, beta = 0.0620937, V0 = 7.174304; A0 = 19012.5;
    //   psi_s,V = 0.7 + 0.3 * 60/97.5 = 0.884615; A = (60 + 97.5) * 97.5 = 15356.25;
    //   V_Rd = 7.174304 * 15356.25 / 19012.5 * 0.884615 / 1.5 = 3.417346; beta = 0.438937.
    auto m = NewConcreteModel();
    m->design.results.loadComponentCase = 3;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 60;
    m->input.edgeC22Present = 1;
    m->input.edgeDistanceC22 = 40;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {kN1, kN2}, {0, 0}, 1.5f);
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_EQ(r.vxEdgeC1Case[1], 1);
    EXPECT_EQ(r.vxEdgeC2Case[1], 2);
    EXPECT_FLOAT_EQ(m->design.calc.k9, 1.7f);
    EXPECT_FLOAT_EQ(r.c1VxC1[1], 60.0f);
    EXPECT_FLOAT_EQ(m->design.results.c1VxC2[1], 65.0f);
    EXPECT_NEAR(m->design.results.alphaVxC1[1], 0.0866025f, 1e-6f);
    EXPECT_NEAR(m->design.results.betaVxC1[1], 0.0630957f, 1e-6f);
    EXPECT_NEAR(m->design.results.v0RkCVxC1[1], 6.425944f, kTol);
    EXPECT_NEAR(m->design.results.psiSVVxC1[1], 0.916667f, 1e-6f);
    EXPECT_FLOAT_EQ(m->design.results.acV0VxC1[1], 16200.0f);
    EXPECT_FLOAT_EQ(m->design.results.acVVxC1[1], 22950.0f);
    EXPECT_NEAR(m->design.results.vRdCVxC1[1], 5.563202f, kTol);
    EXPECT_NEAR(r.betaV7xC1[1], 0.269629f, kTol);
    EXPECT_NEAR(m->design.results.alphaVxC2[1], 0.0832050f, 1e-6f);
    EXPECT_NEAR(m->design.results.v0RkCVxC2[1], 7.174304f, kTol);
    EXPECT_NEAR(m->design.results.psiSVVxC2[1], 0.884615f, 1e-6f);
    EXPECT_FLOAT_EQ(m->design.results.acVVxC2[1], 15356.25f);
    EXPECT_NEAR(r.vRdCVxC2[1], 3.417346f, kTol);
    EXPECT_NEAR(r.betaV7xC2[1], 0.438937f, kTol);
    EXPECT_NEAR(r.maxConcreteShearXUtilisation[1], 0.438937f, kTol);
}

struct AlongCase {
    const char* name;
    int loadComponentCase;
    Edges edges; // end edges at 50 mm
    float vx;
    int c1Case, c2Case;
    bool ratios;
};

const AlongCase kAlongCases[] = {
    // No shear along the channel: no ratios even with near edges.
    {"Case2", 2, {{1, 0, 1, 1}, {60, 0, 50, 50}}, 0, 0, 0, false},
    {"Case5", 5, {{1, 0, 1, 1}, {60, 0, 50, 50}}, 0, 0, 0, false},
    {"Case6", 6, {{1, 0, 1, 1}, {60, 0, 50, 50}}, 0, 0, 0, false},
    {"Case8", 8, {{1, 0, 1, 1}, {60, 0, 50, 50}}, 0, 0, 0, false},
    // Equal C1 edges: C1,1; the nearer C1,2 otherwise.
    {"EqualC1EdgesUseC11", 3, {{1, 1, 0, 0}, {100, 100, 50, 50}}, 1, 1, 0, true},
    {"NearerC12", 3, {{1, 1, 0, 0}, {100, 90, 50, 50}}, 1, 2, 0, true},
    // The end the shear points to: V_x >= 0 towards C2,2, V_x < 0 towards C2,1.
    {"PositiveTowardsC22", 4, {{0, 0, 1, 1}, {0, 0, 50, 50}}, 1, 0, 2, true},
    {"NegativeTowardsC21", 4, {{0, 0, 1, 1}, {0, 0, 50, 50}}, -1, 0, 1, true},
    {"NegativeWithoutC21", 4, {{0, 0, 0, 1}, {0, 0, 50, 50}}, -1, 0, 0, false},
};

class EdgeFailureAlong : public ::testing::TestWithParam<AlongCase> {};

TEST_P(EdgeFailureAlong, CasesAndEdges) {
    const AlongCase& c = GetParam();
    auto m = NewConcreteModel();
    m->design.results.loadComponentCase = c.loadComponentCase;
    SetEdges(*m, c.edges);
    m->design.results.betaV7xC1[1] = m->design.results.betaV7xC2[1] = 7; // left from an earlier step
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {1, 1}, {1, 1}, c.vx);
    VerifyConcrete(*m);
    const ResultArrays& r = m->design.results;
    if (!c.ratios) {
        EXPECT_FLOAT_EQ(r.betaV7xC1[1], 0.0f);
        EXPECT_FLOAT_EQ(r.betaV7xC2[1], 0.0f);
        return;
    }
    EXPECT_EQ(r.vxEdgeC1Case[1], c.c1Case);
    EXPECT_EQ(r.vxEdgeC2Case[1], c.c2Case);
    EXPECT_EQ(r.betaV7xC1[1] > 0, c.c1Case != 0);
    EXPECT_EQ(r.betaV7xC2[1] > 0, c.c2Case != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeFailureAlong, ::testing::ValuesIn(kAlongCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeFailureAlongChannel, EndEdgeNeverWidensTheAreaTowardsC1) {
    // C1,1 at 60: 1.5 c = 90. C2,2 at 80 lies within 1.5 c of the end anchor's edge distance, but
    // 80 + e = 105 is beyond 1.5 c, so the area is not cut there: w2 = 90, not 105.
    // A_c,V = (90 + (150 - 2 * 25) + 90) * min(90, 240) = 25200 (105 would give 26550).
    auto m = NewConcreteModel();
    m->design.results.loadComponentCase = 3;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 60;
    m->input.edgeC22Present = 1;
    m->input.edgeDistanceC22 = 80;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {kN1, kN2}, {0, 0}, 1.5f);
    VerifyConcrete(*m);
    EXPECT_EQ(m->design.results.vxEdgeC1Case[1], 1);
    EXPECT_FLOAT_EQ(m->design.results.acVVxC1[1], 25200.0f);
}

TEST(EdgeFailureAlongChannel, NarrowMemberLimitsTheEndDistance) {
    // Both C1 edges at 60 and 40, h = 100, C2,2 at 75: c = 100 (75 + 25); 1.5 c = 150 >= 60 and >= 100,
    // so c = max(60/1.5, 100/1.5) = 66.6667.
    auto m = NewConcreteModel();
    m->design.results.loadComponentCase = 3;
    m->input.memberThickness = 100;
    m->input.edgeC11Present = m->input.edgeC12Present = 1;
    m->input.edgeDistanceC11 = 60;
    m->input.edgeDistanceC12 = 40;
    m->input.edgeC22Present = 1;
    m->input.edgeDistanceC22 = 75;
    LayOutAnchors(*m, 2);
    SetAnchorForces(*m, {1, 1}, {0, 0}, 1);
    VerifyConcrete(*m);
    EXPECT_EQ(m->design.results.vxEdgeC2Case[1], 2);
    EXPECT_NEAR(m->design.results.c1VxC2[1], 66.6667f, 1e-3f);
}

// ---- Pry-out ---------------------------------------------------------------------------------

TEST(PryOut, FactorsByRuleAndEdgeReinforcement) {
    struct Case {
        int rule;
        int kind;
        float k8;
    };
    // TR 047: k8 of the 28/15 channel is 1, times 0.75 with any edge reinforcement; CEN/TS: 2.0.
    for (const Case c :
         {Case{1, 0, 1.0f}, Case{1, 1, 0.75f}, Case{1, 4, 0.75f}, Case{0, 0, 2.0f}, Case{0, 2, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " kind " << c.kind);
        auto m = NewConcreteModel();
        m->input.designRule = c.rule;
        m->input.edgeReinforcementKind = c.kind;
        m->design.results.loadComponentCase = 1;
        LayOutAnchors(*m, 2);
        SetAnchorForces(*m, {4, 0}, {2, 1}, -0.5f);
        VerifyConcrete(*m);
        const ResultArrays& r = m->design.results;
        // beta_V6 = |V| / (k8 * N_Rk,c / 1.5), N_Rk,c of each anchor.
        for (int i = 1; i <= 2; ++i) {
            const float vRd = c.k8 * r.nRkCPerAnchor[i] / 1.5f;
            EXPECT_NEAR(r.betaV6yPerAnchor[i][1], std::fabs(r.anchorVEdY[i][1]) / vRd, 1e-5f);
            EXPECT_NEAR(r.betaV6xPerAnchor[i][1], 0.5f / vRd, 1e-5f);
        }
        if (c.rule == 1) {
            EXPECT_FLOAT_EQ(m->design.calc.k8ReinforcementFactor, c.k8);
        }
        // V_Rk,cp is kept as it was last computed, for anchor 2: N = 0 there and only anchor 1 in
        // tension, so psi_ch,s,N = 1 and N_Rk,c(2) = N0_Rk,c: TR 047 7.2 * 30^0.5 * 45^1.5 / 1000 =
        // 11.90452 kN, CEN/TS 8.5 * 0.8 * 37^0.5 * 45^1.5 / 1000 = 12.48615 kN; V_Rk,cp = k8 * that.
        const float n0 = c.rule == 1 ? 11.90452f : 12.48615f;
        EXPECT_NEAR(r.vRkCp, c.k8 * n0, 1e-3f);
    }
}

} // namespace
