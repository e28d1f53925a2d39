#include <gtest/gtest.h>

#include "engine/Interaction.h"
#include "engine/ResultsReset.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/NoResistanceRatio.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

struct SteelCase {
    const char* name;
    int rule;
    int loadCase;
    float k;
    float bN, bVy, bVx;
    float expected; // < 0: the interaction fails (finite, above any allowed utilisation)
};

TEST(SteelInteraction, ByRuleAndLoadCase) {
    const SteelCase cases[] = {
        // CEN/TS: 0.25 + 0.16 + 0.09 whatever the case.
        {"CEN/TS", 0, 1, 1, 0.5f, 0.4f, 0.3f, 0.5f},
        {"CEN/TS case 6", 0, 6, 1, 0.5f, 0.4f, 0.3f, 0.5f},
        // TR 047 case 1 without shear along: bN^k + bVy^k.
        {"case 1 bVx=0 k=2", 1, 1, 2, 0.6f, 0.5f, 0, 0.36f + 0.25f},
        {"case 1 bVx=0 k=1", 1, 1, 1, 0.6f, 0.5f, 0, 1.1f},
        // k = 1: (0.3 + 0.4) / (1 - 0.2) = 0.875.
        {"case 1 k=1", 1, 1, 1, 0.3f, 0.4f, 0.2f, 0.875f},
        // k = 2: (0.09 + 0.16) / (1 - 0.4 + 0.04) = 0.25 / 0.64 = 0.390625.
        {"case 1 k=2", 1, 1, 2, 0.3f, 0.4f, 0.2f, 0.390625f},
        // k = 1.5 takes the second denominator: 0.25^1.5 = 0.125; 0.125 / 0.64 = 0.1953125.
        {"case 1 k=1.5", 1, 1, 1.5f, 0.25f, 0, 0.2f, 0.1953125f},
        // bVx >= 1 fails: dividing by 1 - 1.2 = -0.2 would give a negative ratio that passes.
        {"case 1 bVx=1.2 k=1", 1, 1, 1, 0.3f, 0.4f, 1.2f, -1},
        {"case 1 bVx=1 k=2", 1, 1, 2, 0.3f, 0.4f, 1.0f, -1},
        {"case 2", 1, 2, 2, 0.6f, 0.5f, 0.3f, 0.61f},
        {"case 3", 1, 3, 2, 0.6f, 0.5f, 0.3f, 0.9f},
        {"case 4", 1, 4, 2, 0.6f, 0.5f, 0.3f, 0.8f},
        {"case 5", 1, 5, 2, 0.6f, 0.5f, 0.3f, 0.6f},
        {"case 6", 1, 6, 2, 0.6f, 0.5f, 0.3f, 0.5f},
        {"case 7", 1, 7, 2, 0.6f, 0.5f, 0.3f, 0.3f},
        {"case 8", 1, 8, 2, 0.6f, 0.5f, 0.3f, 0.0f},
    };
    for (const SteelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float v = SteelInteraction(c.rule, c.loadCase, c.k, c.bN, c.bVy, c.bVx);
        EXPECT_FALSE(std::isnan(v));
        if (c.expected < 0) {
            // no shear capacity left along the channel: the interaction has no resistance
            EXPECT_EQ(v, kNoResistanceRatio);
            EXPECT_GT(v, 1.03f);
        } else {
            EXPECT_NEAR(v, c.expected, 1e-6);
        }
    }
}

TEST(SteelInteraction, ZeroToAnyPowerIsZero) {
    EXPECT_EQ(InteractionPower(0.0f, 0.0f), 0.0f);
    EXPECT_NEAR(InteractionPower(0.25f, 1.5f), 0.125f, 1e-7);
}

// The exponents 2 and 1.5 take a short way; over the range of ratios that matter (0 to 3) they
// agree with the general power to within one unit in the last place, and every other exponent
// (and a negative base) still goes the general way.
TEST(SteelInteraction, ShortExponentsAgreeWithTheGeneralPower) {
    for (float x = 1e-4f; x < 3.0f; x *= 1.0137f) {
        for (float k : {1.5f, 2.0f}) {
            const float general = std::pow(x, k);
            const float ulp = std::nextafter(general, 1e30f) - general;
            EXPECT_NEAR(InteractionPower(x, k), general, ulp) << "x " << x << ", k " << k;
        }
        EXPECT_EQ(InteractionPower(x, 2.0f), x * x);
        EXPECT_EQ(InteractionPower(x, 1.2f), std::pow(x, 1.2f));
    }
    EXPECT_TRUE(std::isnan(InteractionPower(-0.5f, 1.5f)));
}

// One profile (28/15, slot 1) with two anchors and two load points; the ratios are set by hand.
class Interaction : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseProjectData(m, nullptr);
        m.design.results.calcProfile = p;
        m.input.profileIndex = p;
        m.input.profilesToEvaluate = p;
        m.design.calc.candidateProfileCount = 9;
        m.input.anchorCountPerProfile[p] = 2;
        m.input.loadCount = 2;
        m.input.allowedUtilisation = 1.0f;
        m.input.designRule = 1;
        m.design.results.loadComponentCase = 5;
        m.design.calc.interactionExponentAnchorPerProfile[p] = 1;
        m.design.calc.interactionExponentLoadPerProfile[p] = 1;
        // Resistances that keep the exponent from the tables (V > N).
        m.design.calc.nRkSC[p] = m.design.calc.nRkSL[p] = 10;
        m.design.calc.vRkSCY[p] = m.design.calc.vRkSLY[p] = 20;
        m.design.calc.gammaMsCa = m.design.calc.gammaMsL = 1.8f;
        ResetProfileResults(m.design.results, p);
    }
    ResultArrays& r = m.design.results;
    static constexpr int p = 1;
    Document m;
};

TEST_F(Interaction, TrExponentTwoWhenShearResistanceIsTheSmaller) {
    m.design.calc.vRkSCY[p] = 10; // V_Rk,s,c,y / gamma <= N_Rk,s,c / gamma
    m.design.results.loadComponentCase = 2;
    r.betaN1PerAnchor[1][p] = 0.6f;
    r.betaV2yPerAnchor[1][p] = 0.5f;
    VerifyInteraction(m);
    EXPECT_EQ(m.design.calc.interactionExponentAnchorPerProfile[p], 2.0f);
    EXPECT_NEAR(r.etaK3[p][1], 0.61f, 1e-6); // 0.36 + 0.25
    EXPECT_EQ(m.design.calc.interactionExponentLoadPerProfile[p], 1.0f);
}

TEST_F(Interaction, NegativeSteelTensionCountsAsZero) {
    m.design.results.loadComponentCase = 2;
    r.betaN1PerAnchor[1][p] = -0.8f;
    r.betaN2PerAnchor[1][p] = -0.5f;
    r.betaV3yPerAnchor[1][p] = 0.3f;
    VerifyInteraction(m);
    EXPECT_NEAR(r.etaK3[p][1], 0.3f, 1e-6); // k = 1: 0 + 0.3
    EXPECT_NEAR(r.maxUtilisationPerAnchor[p][1], 0.3f, 1e-6);
}

// Load point: etaK1 = max(N4, 0)^2 + V^2 with V1 without and V5 with stand-off; etaK2 with the
// channel bending ratio as tension.
TEST_F(Interaction, LoadPointBoltAndChannel) {
    m.input.designRule = 0;
    m.design.results.loadComponentCase = 2;
    r.betaN4PerLoad[1][p] = 0.6f;
    r.betaV1PerLoad[1][p] = 0.5f;
    r.betaV5PerLoad[1][p] = 0.9f;
    r.betaN3PerLoad[1][p] = 0.3f;
    r.betaN5PerProfile[p] = 0.4f;
    r.betaV4yPerLoad[1][p] = 0.3f;
    VerifyInteraction(m);
    EXPECT_NEAR(r.etaK1[p][1], 0.61f, 1e-6);         // 0.36 + 0.25
    EXPECT_NEAR(r.etaK2[p][1], 0.16f + 0.09f, 1e-6); // max(0.3, 0.4)^2 + 0.3^2
    EXPECT_NEAR(r.maxUtilisationPerLoadPoint[p][1], 0.61f, 1e-6);
    m.input.standoffDistance = 20;
    VerifyInteraction(m);
    EXPECT_NEAR(r.etaK1[p][1], 0.36f + 0.81f, 1e-6);
    EXPECT_NEAR(r.maxLoadPointUtilisation[p], 1.17f, 1e-6);
}

TEST_F(Interaction, TiesGoToTheLaterAnchorAndTheEarlierLoadPoint) {
    r.betaN1PerAnchor[1][p] = r.betaN1PerAnchor[2][p] = 0.7f;
    r.betaN4PerLoad[1][p] = r.betaN4PerLoad[2][p] = 0.4f;
    VerifyInteraction(m);
    EXPECT_EQ(r.decisiveAnchor[p], 2);
    EXPECT_EQ(r.decisiveLoadPoint[p], 1);
    r.betaN1PerAnchor[2][p] = 0.69f;
    r.betaN4PerLoad[2][p] = 0.41f;
    VerifyInteraction(m);
    EXPECT_EQ(r.decisiveAnchor[p], 1);
    EXPECT_EQ(r.decisiveLoadPoint[p], 2);
    EXPECT_NEAR(r.maxOverallAnchorUtilisation[p], 0.7f, 1e-6);
    EXPECT_NEAR(r.utilisationPerProfile[p], 0.7f, 1e-6);
    EXPECT_EQ(m.design.results.designOkPerProfile[p], 1);
}

TEST_F(Interaction, FatigueMaximaEnterTheProfileUtilisation) {
    m.input.fatigueEnabled = 1;
    r.betaN1PerAnchor[1][p] = 0.5f;
    r.betaNpFatPerAnchor[2][p] = 0.8f;
    r.betaNsFatPerLoad[2][p] = 1.1f;
    VerifyInteraction(m);
    EXPECT_NEAR(r.maxFatigueAnchorUtilisation[p], 0.8f, 1e-6);
    EXPECT_EQ(r.fatigueGoverningAnchorPerProfile[p], 2);
    EXPECT_NEAR(r.maxFatigueLoadUtilisation[p], 1.1f, 1e-6);
    EXPECT_EQ(r.fatigueGoverningLoadPerProfile[p], 2);
    EXPECT_NEAR(r.utilisationPerProfile[p], 1.1f, 1e-6);
    EXPECT_EQ(m.design.results.designOkPerProfile[p], 0);
    m.input.fatigueEnabled = 0;
    VerifyInteraction(m);
    EXPECT_NEAR(r.utilisationPerProfile[p], 0.5f, 1e-6);
}

// Concrete without reinforcement: case 2 takes the smaller of the two forms.
TEST_F(Interaction, UnreinforcedConcreteForms) {
    m.design.results.loadComponentCase = 2;
    r.betaN7PerAnchor[1][p] = 0.7f;
    r.betaV6yPerAnchor[1][p] = 0.6f;
    VerifyInteraction(m);
    // o.1 = 0.7^1.5 + 0.6^1.5 = 0.585662 + 0.464758 = 1.050420; o.2 = 1.3 / 1.2 = 1.083333.
    EXPECT_NEAR(r.etaK4o1[1][p], 1.050420f, 1e-5);
    EXPECT_NEAR(r.etaK4o2[1][p], 1.083333f, 1e-5);
    EXPECT_EQ(r.etaK4oForm[1][p], 1);
    EXPECT_EQ(r.concreteOkWithoutReinforcement[1][p], 1.0f); // no reinforcement
    EXPECT_EQ(r.reinforcementNotConsidered[1][p], 0.0f);
    EXPECT_NEAR(r.maxUtilisationPerAnchor[p][1], 1.050420f, 1e-5);
    EXPECT_NEAR(r.overallUtilisationPerAnchor[p][1], 1.050420f, 1e-5);
    // With 0.9 and 0.2: o.1 = 0.853815 + 0.089443 = 0.943258, o.2 = 1.1/1.2 = 0.916667: o.2 used.
    r.betaN7PerAnchor[1][p] = 0.9f;
    r.betaV6yPerAnchor[1][p] = 0.2f;
    VerifyInteraction(m);
    EXPECT_EQ(r.etaK4oForm[1][p], 0);
    EXPECT_NEAR(r.maxUtilisationPerAnchor[p][1], 0.916667f, 1e-5);
}

TEST_F(Interaction, ShearAlongCountsOnlyInItsCases) {
    r.betaV6xPerAnchor[1][p] = 0.4f;
    r.betaV7xC2[p] = 0.5f;
    for (int loadCase : {2, 5, 6}) {
        m.design.results.loadComponentCase = loadCase;
        VerifyInteraction(m);
        EXPECT_EQ(r.betaVxConcretePerAnchor[1][p], 0.0f) << loadCase;
    }
    m.design.results.loadComponentCase = 4;
    VerifyInteraction(m);
    EXPECT_NEAR(r.betaVxConcretePerAnchor[1][p], 0.5f, 1e-6);
    EXPECT_NEAR(r.etaK4o1[1][p], std::pow(0.5f, 1.5f), 1e-6);
}

// The reinforced verdicts. Each row names the behaviour of the rule as first written that lets a
// failing check drop out; `expected` is the anchor utilisation that must come out instead.
struct ReinforcedCase {
    const char* name;
    int rule;
    int loadCase;
    bool hangers;
    int edgeKind;
    void (*set)(ResultArrays& r, Document& m);
    float expected;
    float concreteOk;
};

constexpr int P = 1;

const ReinforcedCase kReinforcedCases[] = {
    // Kind 3, C1 edge 1.5 (required), edge reinforcement 1.2. As first written the C1 edge is left
    // out of the concrete judgement (0.2 pry-out passes) and the reinforcement is never looked at.
    // Now: concrete fails, etaK4q = 0 + max(1.2, 0.4) = 1.2 enters.
    {"C1 edge with failing edge reinforcement", 1, 6, false, 3,
     [](ResultArrays& r, Document& m) {
         m.design.results.edgeCheckC11Required = 1;
         r.betaV6yPerAnchor[1][P] = 0.2f;
         r.betaV7yPerAnchor[1][1][P] = 1.5f;
         r.betaV8[P] = 1.2f;
         r.betaV9[P] = 0.4f;
     },
     1.2f, 0.0f},
    // The same with edge reinforcement that holds: max(0.5, 0.4) = 0.5 and pry-out 0.2.
    {"C1 edge taken over by edge reinforcement", 1, 6, false, 3,
     [](ResultArrays& r, Document& m) {
         m.design.results.edgeCheckC11Required = 1;
         r.betaV6yPerAnchor[1][P] = 0.2f;
         r.betaV7yPerAnchor[1][1][P] = 1.5f;
         r.betaV8[P] = 0.5f;
         r.betaV9[P] = 0.4f;
     },
     0.5f, 0.0f},
    // CEN/TS, hanger stirrups only, cone 1.4, hangers 0.6 / 1.3. As first written the cone is left
    // out of the judgement with hangers, the concrete counts as holding (pull-out 0.3) and the
    // failing hanger anchorage is never looked at; and under CEN/TS the hanger-only form entered
    // only with an edge verdict 2. Now: etaK4Reinforced = 1.3 + 0 enters.
    {"CEN/TS hanger stirrups only", 0, 5, true, 0,
     [](ResultArrays& r, Document&) {
         r.betaN6PerAnchor[1][P] = 0.3f;
         r.betaN7PerAnchor[1][P] = 1.4f;
         r.betaN10PerAnchor[1][P] = 0.6f;
         r.betaN11PerAnchor[1][P] = 1.3f;
     },
     1.3f, 0.0f},
    {"CEN/TS hanger stirrups that hold", 0, 5, true, 0,
     [](ResultArrays& r, Document&) {
         r.betaN6PerAnchor[1][P] = 0.3f;
         r.betaN7PerAnchor[1][P] = 1.4f;
         r.betaN10PerAnchor[1][P] = 0.6f;
         r.betaN11PerAnchor[1][P] = 0.8f;
     },
     0.8f, 0.0f},
    // TR 047, hangers and kind 3, cone 1.4 failing, edges within: etaK4zq = 1.2 + 0.1 = 1.3. As
    // first written it entered only with an edge verdict code 2.
    {"TR 047 hangers and edge reinforcement", 1, 2, true, 3,
     [](ResultArrays& r, Document&) {
         r.betaN7PerAnchor[1][P] = 1.4f;
         r.betaN11PerAnchor[1][P] = 1.2f;
         r.betaV8[P] = 0.1f;
     },
     1.3f, 0.0f},
    // TR 047, hangers only, pull-out 1.3: hangers do not take over pull-out, it enters.
    // etaK4z = 0.5 + 0 = 0.5 alone would pass.
    {"pull-out with hangers", 1, 5, true, 0,
     [](ResultArrays& r, Document&) {
         r.betaN6PerAnchor[1][P] = 1.3f;
         r.betaN7PerAnchor[1][P] = 0.5f;
         r.betaN10PerAnchor[1][P] = 0.5f;
     },
     1.3f, 0.0f},
    // Blow-out likewise.
    {"blow-out with hangers", 1, 5, true, 0,
     [](ResultArrays& r, Document&) {
         r.betaN9PerAnchor[1][P] = 1.15f;
         r.betaN10PerAnchor[1][P] = 0.5f;
     },
     1.15f, 0.0f},
    // Kind 3 only, pry-out 1.2: edge reinforcement does not take over pry-out; etaK4q = 0.4.
    {"pry-out with edge reinforcement", 1, 6, false, 3,
     [](ResultArrays& r, Document&) {
         r.betaV6yPerAnchor[1][P] = 1.2f;
         r.betaV8[P] = 0.4f;
     },
     1.2f, 0.0f},
    // Kind 4 only, channel-end edge C2,1 (required) 1.1.
    {"channel-end edge with edge reinforcement", 1, 6, false, 4,
     [](ResultArrays& r, Document& m) {
         m.design.results.edgeCheckC21Required = 1;
         r.betaV7yPerAnchor[1][2][P] = 1.1f;
         r.betaV8[P] = 0.4f;
     },
     1.1f, 0.0f},
    // Kind 3 only, shear along towards the channel end 1.25 (case 4).
    {"V_x channel-end edge with edge reinforcement", 1, 4, false, 3,
     [](ResultArrays& r, Document&) {
         r.betaV7xC2[P] = 1.25f;
         r.betaV8[P] = 0.4f;
     },
     1.25f, 0.0f},
    // Hangers only, C1 edge 1.1: not taken over by hangers. etaK4z = 0.2 + 1.1 = 1.3 anyway; the
    // edge itself also stands.
    {"C1 edge with hangers only", 1, 2, true, 0,
     [](ResultArrays& r, Document& m) {
         m.design.results.edgeCheckC12Required = 1;
         r.betaV7yPerAnchor[1][1][P] = 1.1f;
         r.betaN10PerAnchor[1][P] = 0.2f;
     },
     1.3f, 0.0f},
    // CEN/TS verifies no welded rebar (kind 4: beta_V8 = beta_V9 = 0), so it takes over no check:
    // the failing C1 edge (1.4) stands instead of the reinforced 0 + 0.
    {"CEN/TS welded rebar is no verified edge reinforcement", 0, 6, false, 4,
     [](ResultArrays& r, Document& m) {
         m.design.results.edgeCheckC11Required = 1;
         r.betaV7yPerAnchor[1][1][P] = 1.4f;
     },
     1.4f, 1.0f},
    // Kind 3 only, cone 1.6: etaK4q = 1.6 + 0.2 = 1.8.
    {"cone with edge reinforcement only", 1, 2, false, 3,
     [](ResultArrays& r, Document&) {
         r.betaN7PerAnchor[1][P] = 1.6f;
         r.betaV8[P] = 0.2f;
     },
     1.8f, 0.0f},
};

TEST_F(Interaction, ReinforcedVerdictsKeepEveryFailingCheck) {
    for (const ReinforcedCase& c : kReinforcedCases) {
        SCOPED_TRACE(c.name);
        m = *std::make_unique<Document>();
        SetUp();
        m.input.designRule = c.rule;
        m.design.results.loadComponentCase = c.loadCase;
        m.input.tensionReinforcementEnabled = c.hangers ? 1 : 0;
        m.input.edgeReinforcementKind = c.edgeKind;
        c.set(r, m);
        VerifyInteraction(m);
        EXPECT_EQ(r.concreteOkWithoutReinforcement[1][p], c.concreteOk);
        EXPECT_NEAR(r.maxUtilisationPerAnchor[p][1], c.expected, 1e-5);
        EXPECT_NEAR(r.maxAnchorUtilisation[p], c.expected, 1e-5);
        EXPECT_EQ(m.design.results.designOkPerProfile[p], c.expected <= 1.0f ? 1 : 0);
    }
}

TEST_F(Interaction, VerdictCodes) {
    m.design.results.loadComponentCase = 1;
    m.design.results.edgeCheckC11Required = 1;
    r.betaN7PerAnchor[1][p] = 1.2f;
    r.betaV7yPerAnchor[1][1][p] = 1.1f;
    r.betaV7xC1[p] = 1.05f;
    VerifyInteraction(m);
    EXPECT_EQ(r.coneVerdict[1][p], 1);
    EXPECT_EQ(r.edgeVyVerdict[1][p], 1);
    EXPECT_EQ(r.edgeVxVerdict[1][p], 1);
    EXPECT_EQ(r.coneVerdict[2][p], 0);
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 4;
    VerifyInteraction(m);
    EXPECT_EQ(r.coneVerdict[1][p], 2);
    EXPECT_EQ(r.edgeVyVerdict[1][p], 2);
    EXPECT_EQ(r.edgeVxVerdict[1][p], 2);
    // The C1 edge counts in the concrete judgement whatever the edge reinforcement.
    EXPECT_NEAR(r.betaVyConcretePerAnchor[1][p], 1.1f, 1e-6);
    EXPECT_NEAR(r.betaVxConcretePerAnchor[1][p], 1.05f, 1e-6);
}

// The note "reinforcement not needed" stands when reinforcement is present and the concrete holds
// without it.
TEST_F(Interaction, ReinforcementNotConsidered) {
    m.design.results.loadComponentCase = 5;
    r.betaN7PerAnchor[1][p] = 0.5f;
    for (int hangers : {0, 1}) {
        m.input.tensionReinforcementEnabled = hangers;
        VerifyInteraction(m);
        EXPECT_EQ(r.concreteOkWithoutReinforcement[1][p], 1.0f);
        EXPECT_EQ(r.reinforcementNotConsidered[1][p], hangers ? 1.0f : 0.0f);
    }
    r.betaN7PerAnchor[1][p] = 1.5f;
    VerifyInteraction(m);
    EXPECT_EQ(r.reinforcementNotConsidered[1][p], 0.0f);
    EXPECT_EQ(r.concreteOkWithoutReinforcement[1][p], 0.0f);
}

// The scan of all candidates, profile by profile: only one profile within the allowed utilisation,
// or none.
struct ProposalCase {
    const char* name;
    int material;
    int passing; // 0 none
    int expected;
};

TEST_F(Interaction, ProposalOverAllCandidates) {
    const ProposalCase cases[] = {
        {"galvanised, only 4 passes", 1, 4, 4},
        {"galvanised, none passes", 1, 0, 9},
        {"stainless, none passes", 2, 0, 6},
        {"stainless, only 2 passes", 2, 2, 2},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.name);
        m.input.channelMaterial = c.material;
        m.design.calc.candidateProfileCount = c.material == 2 ? 6 : 9;
        m.input.profilesToEvaluate = m.design.calc.candidateProfileCount;
        m.design.results.autoChosenProfile = 0;
        for (int q = 1; q <= m.design.calc.candidateProfileCount; ++q) {
            m.design.results.calcProfile = q;
            m.input.anchorCountPerProfile[q] = 2;
            m.design.calc.interactionExponentAnchorPerProfile[q] = 1;
            r.betaN1PerAnchor[1][q] = q == c.passing ? 0.5f : 1.5f;
            VerifyInteraction(m);
        }
        EXPECT_EQ(m.design.results.autoChosenProfile, c.expected);
    }
}

} // namespace

// A step that works out only what the search reads takes the load points' largest utilisation
// kept from the step before when their ratios and the step's settings are the same. Each of them,
// changed alone between two documents verified one after the other on one thread, must give the
// second what a thread that never verified the first gives it, and what a step writing every slot
// gives. TR 047, case 2, k = 1.5: load 1 governs with 0.5^1.5 + 0.5^1.5 = 0.7071.
TEST_F(Interaction, SearchOnlyStepsFollowEveryInputOfTheLoadPoints) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
    };
    auto beta = [](Document& d) -> ResultArrays& { return d.design.results; };
    const Case cases[] = {
        {"channel bending", [&](Document& d) { beta(d).betaN5PerProfile[p] = 0.7f; }},
        {"lip tension", [&](Document& d) { beta(d).betaN3PerLoad[2][p] = 0.8f; }},
        {"lip shear across", [&](Document& d) { beta(d).betaV4yPerLoad[1][p] = 0.9f; }},
        {"lip shear along", [&](Document& d) { beta(d).betaV4xPerLoad[2][p] = 0.95f; }},
        {"bolt shear", [&](Document& d) { beta(d).betaV1PerLoad[1][p] = 0.9f; }},
        {"bolt shear with stand-off", [](Document& d) { d.input.standoffDistance = 20; }},
        {"bolt tension", [&](Document& d) { beta(d).betaN4PerLoad[2][p] = 0.85f; }},
        {"exponent", [](Document& d) { d.design.calc.interactionExponentLoadPerProfile[p] = 2; }},
        {"design rule", [](Document& d) { d.input.designRule = 0; }},
        {"load case", [](Document& d) { d.design.results.loadComponentCase = 1; }},
        {"load count", [](Document& d) { d.input.loadCount = 3; }},
    };
    m.design.results.loadComponentCase = 2;
    m.design.calc.interactionExponentLoadPerProfile[p] = 1.5f;
    const float n3[] = {0.5f, 0.4f, 0.9f}, v4y[] = {0.5f, 0.1f, 0}, v4x[] = {0.05f, 0.05f, 0};
    const float v1[] = {0.3f, 0.2f, 0}, v5[] = {0.8f, 0.1f, 0}, n4[] = {0.4f, 0.35f, 0};
    for (int j = 1; j <= 3; ++j) {
        r.betaN3PerLoad[j][p] = n3[j - 1];
        r.betaV4yPerLoad[j][p] = v4y[j - 1];
        r.betaV4xPerLoad[j][p] = v4x[j - 1];
        r.betaV1PerLoad[j][p] = v1[j - 1];
        r.betaV5PerLoad[j][p] = v5[j - 1];
        r.betaN4PerLoad[j][p] = n4[j - 1];
    }
    r.betaN5PerProfile[p] = 0.2f;
    auto searchOnly = [](Document& d) {
        const ScanStepSlots slots(false);
        VerifyScanStepInteraction(d);
    };
    auto found = [](const Document& d) {
        return std::pair(d.design.results.maxLoadPointUtilisation[p], d.design.results.decisiveLoadPoint[p]);
    };
    {
        auto d = std::make_unique<Document>(m);
        searchOnly(*d);
        EXPECT_NEAR(found(*d).first, 0.707107f, 1e-6);
        EXPECT_EQ(found(*d).second, 1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_unique<Document>(m);
        auto second = std::make_unique<Document>(m);
        c.change(*second);
        searchOnly(*first);
        searchOnly(*second);
        auto alone = std::make_unique<Document>(m);
        c.change(*alone);
        std::thread([&] { searchOnly(*alone); }).join();
        auto writing = std::make_unique<Document>(m);
        c.change(*writing);
        VerifyScanStepInteraction(*writing);
        EXPECT_EQ(found(*second), found(*alone));
        EXPECT_EQ(found(*second), found(*writing));
        EXPECT_NE(found(*second), found(*first));
    }
}
