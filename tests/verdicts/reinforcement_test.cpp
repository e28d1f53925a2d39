#include <gtest/gtest.h>

#include "engine/Interaction.h"
#include "engine/Reinforcement.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <cmath>
#include <memory>

namespace {

// Profile slot 1 with values set by hand: h_ef 100, h_ch 15, b_ch 28, cover 25, C30/37 (f_ck 30,
// f_bd 3.0 good bond), f_yk 500, gamma_Ms,re 1.15, psi1 0.67; two anchors, anchor 1 carrying
// 10 kN tension and 5 kN shear across.
class Reinforcement : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseProjectData(m, nullptr);
        m.design.results.calcProfile = p;
        m.input.anchorCountPerProfile[p] = 2;
        m.design.calc.hefPerProfile[p] = 100;
        catalog.hChPerProfile[p] = 15;
        catalog.bChPerProfile[p] = 28;
        m.input.concreteCover = 25;
        m.input.memberThickness = 300;
        m.input.fck = 30;
        m.derived.fbdGood = 3.0f;
        m.derived.fbdPoor = 2.1f;
        m.input.bondCondition = 1;
        m.input.tensionAnchorageFactor = 1;
        m.input.reinforcementYieldStrength = 500;
        catalog.gammaMsRe = 1.15f;
        catalog.gammaMcBond = 1.0f;
        m.input.psi1Reinforcement = 0.67f;
        m.design.calc.crackedFactor = 0.7f;
        m.input.fixtureThickness = 10;
        m.input.standoffDistance = 0;
        m.input.allowedUtilisation = 1.0f;
        m.input.tensionStirrupCounts[p] = 1;
        m.input.tensionStirrupForms[p] = 0;
        m.input.shearStirrupCounts[p] = 1;
        m.input.shearStirrupForms[p] = 0;
        r.anchorNEd[1][p] = 10;
        r.anchorNEd[2][p] = 4;
        r.anchorVEdY[1][p] = 5;
        r.anchorVEdY[2][p] = 2;
        r.anchorMaxTension[p] = 1;
        r.anchorMaxShearY[p] = 1;
        r.kChVRkCPerAnchor[1][p] = 100;
    }
    // One verification as a calculation runs it: on copies of the entered leg lengths, which the
    // lengths found replace at the end.
    void Verify() {
        BeginReinforcementCalculation(m);
        StartReinforcementPass(m, p);
        VerifyReinforcement(m);
        FinishReinforcementCalculation(m);
    }
    // TR 047, calculated edge reinforcement (kind 3), uncracked, C1 edge distance 150.
    void Tr047Kind3() {
        m.input.designRule = 1;
        m.input.edgeReinforcementKind = 3;
        m.design.calc.crackedFactor = 1.0f;
        r.c1EdgeC1[p] = 150;
    }
    static constexpr int p = 1;
    ProductCatalog catalog = StartCatalog(); // the fixture's own, for its values set by hand
    Document m{catalog};
    ResultArrays& r = m.design.results;
};

// TR 047 hanger stirrups, automatic diameter. For d = 6: A_s = 28.274 mm², N_Rk,re = 2 * 0.67 *
// 28.274 * 500 = 18943.8 N, beta_N10 = 10000 / (18943.8/1.15) = 0.607059; l1 = 100 - 25 = 75,
// psi2 = 0.75^0.4 * (10/6)^0.25 = 1.012714, bond term 75 - 18 = 57, N_Rk,hook = 0.67 * 1.012714 *
// 28.274 * 0.5 * 1.2^0.1 = 9.768818, N_Rk,bond = 2 * pi * 6 * 57 * 3 / 1000 * 1.15 = 7.413530,
// N_Rd = 17.182348 * 0.7 = 12.027644, beta_N11 = 10 / (12.027644/1.15) = 0.956131; required leg
// 10000 / (pi * 6 * 3 * 2 * 0.67) = 131.97 -> 132 mm, which fits into 300 - 100 - 25 = 175.
TEST_F(Reinforcement, Tr047HangersFit) {
    m.input.designRule = 1;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[p] = 12; // an automatic search starts at 6 all the same
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 6);
    EXPECT_NEAR(r.betaN10[p], 0.607059, 1e-5);
    EXPECT_NEAR(r.betaN10PerAnchor[2][p], 0.242824, 1e-5);
    EXPECT_NEAR(m.design.results.psi2Tension[p], 1.012714, 1e-5);
    EXPECT_NEAR(m.design.results.nRkHookTension[p], 9.768818, 1e-4);
    EXPECT_NEAR(m.design.results.nRkBondTension[p], 7.413530, 1e-4);
    EXPECT_NEAR(r.betaN11[p], 0.956131, 1e-5);
    EXPECT_FLOAT_EQ(r.nEdATensionReinforcement[p], 10);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 132);
    // l1 + 132 = 207 against 75 + 10 * 6 = 135 and 75 + 132 = 207.
    EXPECT_FLOAT_EQ(m.input.tensionLegLengths[p], 207);
}

// h = 200 leaves 75 mm below the anchor: d = 6 needs 132, 8 needs 99 (10000 / (pi*8*3*2*0.67) =
// 98.98), 10 needs 79, 12 needs 66: d = 12. The ratios are those of 12 mm (as first written they
// stayed those of 6 mm): A_s = 113.097, beta_N10 = 10000 / (75775.2/1.15) = 0.151765; psi2 = 0.75^0.4
// * (10/12)^0.25 = 0.851587, bond term 39, hook 32.858255, bond 2*pi*12*39*3/1000*1.15 = 10.144831,
// N_Rd = 43.003086 * 0.7 = 30.102160, beta_N11 = 10 / 26.175792 = 0.382032. Leg 75 + 66 = 141,
// raised to 75 + 10 * 12 = 195.
TEST_F(Reinforcement, Tr047HangerDiameterGrowsAndItsRatiosStand) {
    m.input.designRule = 1;
    m.input.tensionReinforcementEnabled = 1;
    m.input.memberThickness = 200;
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 12);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 66);
    EXPECT_NEAR(r.betaN10[p], 0.151765, 1e-5);
    EXPECT_NEAR(r.betaN11[p], 0.382032, 1e-5);
    EXPECT_FLOAT_EQ(m.input.tensionLegLengths[p], 195);
    // A chosen diameter stays, and so do its ratios, even where the leg does not fit.
    m.input.hangerDiameterAutomatic = 0;
    m.input.tensionStirrupDiameters[p] = 8;
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 8);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 99);
    EXPECT_NEAR(r.betaN11[p], 0.656990, 1e-5);
}

// TR 047 edge reinforcement kind 3, chosen d = 10, c1 = 150, uncracked. x = max(25, 15) = 25,
// e_s = 5 + 0 + 25 + 5 = 35, z = min(0.85 * 270, 200, 300) = 200, N_Ed,re = (35/200 + 1) * 5 = 5.875.
// N_Rk,re = 0.67 * 78.540 * 500 / 1000 = 26.310838, beta_V8 = 5.875 / 22.878990 = 0.256786.
// l = 125, psi2 = (125/150)^0.4 = 0.929667, psi3 = (10/10)^(2/3) = 1 (the second diameter is stored
// with the first; as first written an earlier second diameter of 6 gave (6/10)^(2/3) = 0.711379),
// bond term 95; N_Rk,hook = 0.67 * 0.929667 * 78.540 * 0.5 * 1.2^0.1 = 24.910453, N_bond = pi * 10 *
// 95 * 3 / 1000 * 1.15 = 10.296570, beta_V9 = 5.875 / (35.207023 / 1.15) = 0.191901.
// Overlap start 125 - 0.7 * (125 - 14) = 47.3; with the cone 0.6 the lap must reach
// 5.875 / 0.4 / (pi * 10 * 3 / 1000) = 155.8 mm: 185 + 10k - 47.3 >= 155.8 -> k = 2, lap 157.7,
// beta_V10 = 5.875 / 14.862876 = 0.395280. Store: 5875 / (pi * 10 * 3 * 0.67) = 93.04 -> 93 mm,
// leg 125 + 93 = 218, raised to (150 - 25) + 10 * 10 = 225.
TEST_F(Reinforcement, Tr047EdgeReinforcementKind3) {
    for (float earlierSecondDiameter : {6.0f, 16.0f}) {
        SCOPED_TRACE(earlierSecondDiameter);
        Tr047Kind3();
        m.input.edgeBarDiameterAutomatic = 0;
        m.input.shearBarDiameters[p] = 10;
        m.input.shearBarDiameters2[p] = earlierSecondDiameter;
        m.input.shearLegLengths[p] = 185;
        m.input.edgeC11Present = 1;
        m.input.edgeDistanceC11 = 150;
        r.betaN6PerAnchor[1][p] = 0.2f;
        r.betaN7PerAnchor[1][p] = 0.6f;
        Verify();
        EXPECT_NEAR(m.design.results.nEdRe[p], 5.875, 1e-5);
        EXPECT_NEAR(r.betaV8[p], 0.256786, 1e-5);
        EXPECT_NEAR(m.design.results.psi2Shear[p], 0.929667, 1e-5);
        EXPECT_FLOAT_EQ(m.design.results.psi3Shear[p], 1.0f);
        EXPECT_NEAR(r.betaV9[p], 0.191901, 1e-5);
        EXPECT_NEAR(m.design.results.overlapStartPerProfile[p], 47.3, 1e-4);
        EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], 0.395280, 1e-5);
        EXPECT_NEAR(r.betaV10PerAnchor[2][1][p], 0.395280, 1e-5);
        EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 93);
        EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 10);
        EXPECT_FLOAT_EQ(m.input.shearBarDiameters2[p], 10);
        EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 225);
    }
}

// The overlap search tries the entered leg + 0, 10, ... 1700 mm (entered 185, d = 10, cone 0.99).
// - f_bd 0.1: no lap passes (it would need 5.875 / 0.01 / 0.00314159 = 187007 mm); the store writes
//   5875 / (pi * 10 * 0.1 * 0.67) = 2791.15 -> 2791, leg 125 + 2791 = 2916, longer than the 1885 of
//   the last try, so the ratio of +1700 stands: lap 1885 - 47.3 = 1837.7, beta_V10 = 5.875 /
//   (0.00314159 * 1837.7) = 1.017615.
// - f_bd 3: no lap passes either (5.875 / 0.01 / 0.0942478 = 6233 mm), but the leg stored is
//   125 + 93 = 218, raised to 125 + 10 * 10 = 225, far shorter than the 1885 mm of the ratio of
//   +1700 (0.033920, as first written it stood): the ratio is that of 225 mm, lap 177.7,
//   beta_V10 = 5.875 / (0.0942478 * 177.7) = 0.350792.
TEST_F(Reinforcement, Tr047OverlapSearchEndsAt1700) {
    struct Case {
        float fbd;
        float leg;
        float betaV10;
    };
    for (const Case& c : {Case{0.1f, 2916, 1.017615f}, Case{3.0f, 225, 0.350792f}}) {
        SCOPED_TRACE(c.fbd);
        m.input.designRule = 1;
        m.input.edgeReinforcementKind = 3;
        m.input.edgeBarDiameterAutomatic = 0;
        m.input.shearBarDiameters[p] = 10;
        m.input.shearLegLengths[p] = 185;
        m.derived.fbdGood = c.fbd;
        r.c1EdgeC1[p] = 150;
        r.betaN7PerAnchor[1][p] = 0.99f;
        Verify();
        EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], c.leg);
        EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], c.betaV10, 1e-5);
    }
}

// A leg that does not reach the overlap start gives no lap: that try fails instead of passing with
// a negative ratio. d = 10, N_Ed,re = 5.875, entered leg 0, overlap start 47.3, no concrete tension:
// k = 0 would give 5.875 / (0.0942478 * -47.3) = -1.318; the lap must reach 5.875 / 0.0942478 =
// 62.34 mm: 10k - 47.3 >= 62.34 -> k = 11, lap 62.7, beta_V10 = 5.875 / 5.909336 = 0.994190.
TEST_F(Reinforcement, Tr047OverlapBeforeTheLapStartFails) {
    Tr047Kind3();
    m.input.edgeBarDiameterAutomatic = 0;
    m.input.shearBarDiameters[p] = 10;
    m.input.shearLegLengths[p] = 0;
    Verify();
    EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], 0.994190, 1e-5);
}

// The overlap search grows the leg until the lap holds with the cone; the store then writes the
// leg the bars need, which can be shorter. The overlap ratio shown and judged is that of the leg
// stored. d = 16 chosen, f_bd 1.5, V = 16 kN, entered leg 0:
// e_s = 5 + 25 + 8 = 38, z = min(0.85 * 267, 200, 300) = 200, N_Ed,re = 1.19 * 16 = 19.04;
// beta_V8 = 19.04 / (0.67 * 201.062 * 0.5 / 1.15) = 0.325080; psi2 = (125/150)^0.4 * (10/16)^0.25 =
// 0.826604, hook 0.67 * 0.826604 * 201.062 * 0.5 * 1.2^0.1 = 56.700943, bond pi * 16 * 77 * 1.5 /
// 1000 * 1.15 = 6.676513, beta_V9 = 19.04 / (63.377456 / 1.15) = 0.345486.
// Overlap start 47.3, lap resistance pi * 16 * 1.5 / 1000 = 0.0753982 kN per mm.
// Store: 19040 / (pi * 16 * 1.5 * 0.67) = 376.90 -> 377, leg 125 + 377 = 502 (above 125 + 160).
// - cone 0.5: the lap must reach 19.04 / 0.5 / 0.0753982 = 505.05, leg 552.35 -> 560 (k = 56),
//   where beta_V10 = 19.04 / (0.0753982 * 512.7) = 0.492541 and 0.5 + 0.4925 passes. The leg stored
//   is 502: lap 454.7, N_Rd,bond = 34.283572, beta_V10 = 0.555368, and 0.5 + 0.555368 = 1.055 fails.
// - cone 0.3: the lap must reach 19.04 / 0.7 / 0.0753982 = 360.75, leg 408.05 -> 410, beta_V10 =
//   19.04 / (0.0753982 * 362.7) = 0.696239; the leg stored (502) is longer: the ratio stays, and
//   0.3 + 0.696239 = 0.996 passes.
// The verdict: the C1 edge (1.5, required) fails without reinforcement, so the reinforced form
// etaK4q = cone + max(beta_V8, beta_V9, beta_V10) decides (load case 2).
TEST_F(Reinforcement, Tr047OverlapRatioBelongsToTheStoredLeg) {
    struct Case {
        float cone;
        float betaV10;
        float nRdBondLap;
        bool designOk;
    };
    const Case cases[] = {
        {0.5f, 0.555368f, 34.283572f, false},
        {0.3f, 0.696239f, 0.0753982f * 362.7f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cone);
        catalog = StartCatalog();
        m = Document(catalog);
        SetUp();
        Tr047Kind3();
        m.input.edgeBarDiameterAutomatic = 0;
        m.input.shearBarDiameters[p] = m.input.shearBarDiameters2[p] = 16;
        m.derived.fbdGood = 1.5f;
        m.input.shearLegLengths[p] = 0;
        r.anchorVEdY[1][p] = 16;
        r.betaN7PerAnchor[1][p] = c.cone;
        Verify();
        EXPECT_NEAR(m.design.results.nEdRe[p], 19.04, 1e-4);
        EXPECT_NEAR(r.betaV8[p], 0.325080, 1e-5);
        EXPECT_NEAR(r.betaV9[p], 0.345486, 1e-5);
        EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 377);
        EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 502);
        EXPECT_NEAR(m.design.results.nRdBondLap[p], c.nRdBondLap, 1e-3);
        // The lap the resistance was formed with is kept: 0.0753982 * lap = N_Rd,bond.
        EXPECT_NEAR(0.0753982f * m.design.results.overlapLengthPerProfile[p], c.nRdBondLap, 1e-3);
        EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], c.betaV10, 1e-5);
        EXPECT_NEAR(r.betaV10PerAnchor[2][1][p], c.betaV10, 1e-5);

        m.input.profileIndex = m.input.profilesToEvaluate = p;
        m.design.calc.candidateProfileCount = 9;
        m.design.results.loadComponentCase = 2;
        m.design.calc.interactionExponentAnchorPerProfile[p] =
            m.design.calc.interactionExponentLoadPerProfile[p] = 1;
        m.design.results.edgeCheckC11Required = 1;
        r.betaV7yPerAnchor[1][1][p] = 1.5f;
        VerifyInteraction(m);
        EXPECT_EQ(r.concreteOkWithoutReinforcement[1][p], 0.0f);
        EXPECT_NEAR(r.etaK4q[1][p], c.cone + c.betaV10, 1e-5);
        EXPECT_EQ(m.design.results.designOkPerProfile[p], c.designOk ? 1 : 0);
    }
}

// c1 at or below the cover: l = 0, psi2 = 0, no bond: beta_V9 = 10.
TEST_F(Reinforcement, Tr047NoHookNoBond) {
    m.input.designRule = 1;
    m.input.edgeReinforcementKind = 3;
    r.c1EdgeC1[p] = 25;
    Verify();
    EXPECT_EQ(m.design.results.psi2Shear[p], 0.0f);
    EXPECT_EQ(r.betaV9[p], 10.0f);
}

// The edge-bar search ends above 16 mm: the diameter stored is 16 mm, whose ratios stand, with its
// required length (as first written the stored diameter stayed at its old value). Here the steel
// ratio fails at every diameter: V = 500 kN.
TEST_F(Reinforcement, Tr047EdgeBarSearchEndsWithTheDiameterWhoseRatiosStand) {
    Tr047Kind3();
    m.input.shearBarDiameters[p] = m.input.shearBarDiameters2[p] = 6;
    r.kChVRkCPerAnchor[1][p] = 10000;
    r.anchorVEdY[1][p] = -500; // towards C1,2: the force is taken by its size
    Verify();
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 16);
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters2[p], 16);
    // N_Ed,re = (5 + 25 + 8)/200 + 1) * 500 = 595; beta_V8 = 595 / (0.67 * 201.062 * 0.5 / 1.15) =
    // 595 / 58.570 = 10.158737; required 595000 / (pi * 16 * 3 * 0.67) = 5889.24 -> 5889.
    EXPECT_NEAR(m.design.results.nEdRe[p], 595, 1e-3);
    EXPECT_NEAR(r.betaV8[p], 10.158737, 1e-4);
    EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 5889);
}

// Kind 4: weld factor 0.6 (galvanised), x = h_ch = 15. d = 6 automatic: e_s = 5 + 15 + 3 = 23,
// z = min(0.85 * (300 - 15 - 3) = 239.7, 200, 300) = 200, N_Ed,re = (23/200 + 1) * 5 = 5.575;
// beta_V8 = 5.575 / (0.67 * 28.274 * 0.5 / 1.15) = 5.575 / 8.236436 = 0.676870; bond with the
// welded length 100: pi * 6 * 100 * 0.6 * 3 / 1000 = 3.392920, beta_V9 = 1.643137 > 1 -> d = 8:
// e_s = 24, N_Ed,re = 5.6; beta_V8 = 5.6 / 14.642553 = 0.382446; bond 4.523893, beta_V9 = 1.237873
// -> d = 10: e_s 25, N_Ed,re = 5.625; bond 5.654867, beta_V9 = 0.994719; weld seam 1 * 6 * 18 *
// 0.85 * 275 / 1150 = 21.952174, beta_V10 = 0.256238; beta_V8 = 5.625 / 22.878990 = 0.245858.
TEST_F(Reinforcement, Tr047WeldedRebarKind4) {
    m.input.designRule = 1;
    m.input.edgeReinforcementKind = 4;
    m.input.channelMaterial = 1;
    catalog.fykChannel = 275;
    m.input.shearLegLengths[p] = 100;
    r.c1EdgeC1[p] = 150;
    Verify();
    EXPECT_FLOAT_EQ(m.design.calc.weldFactor, 0.6f);
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 10);
    EXPECT_NEAR(m.design.results.nEdRe[p], 5.625, 1e-5);
    EXPECT_NEAR(r.betaV8[p], 0.245858, 1e-5);
    EXPECT_NEAR(r.betaV9[p], 0.994719, 1e-5);
    EXPECT_NEAR(r.nRdWeld[p], 21.952174, 1e-4);
    EXPECT_NEAR(r.betaV10PerAnchor[2][1][p], 0.256238, 1e-5);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 100); // sized by the refresh, not here
}

// CEN/TS hanger stirrups, d = 6 automatic (stored 12): l_b,min = 60, l_b,rqd = 0.25 * 6 * 500 /
// (1.15 * 3) = 217.4; N_Rk,re = 36 * 2 * pi/4 * 500 = 28274.3 N, beta_N10 = 10000 / 24586.4 =
// 0.406727; N_Rd,a = 2 * 6 * pi * l * 3 = 113.0973 l: beta_N11 <= 1 from l = 88.4, so l = 90,
// beta_N11 = 10000 / 10178.76 = 0.982438. Leg: 75 + 90 = 165 below the entered 180, which stays.
TEST_F(Reinforcement, CenTsHangerLegInStepsOf10) {
    m.input.designRule = 0;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[p] = 12;
    m.input.tensionLegLengths[p] = 180;
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 6);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 90);
    EXPECT_NEAR(r.betaN10[p], 0.406727, 1e-5);
    EXPECT_NEAR(r.betaN11[p], 0.982438, 1e-5);
    EXPECT_FLOAT_EQ(m.input.tensionLegLengths[p], 180);
}

// The same hanger with an entered leg of 150, below the 75 + 90 = 165 the bars need: raised to 165.
TEST_F(Reinforcement, CenTsHangerLegRaisedToTheRequiredLength) {
    m.input.designRule = 0;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[p] = 12;
    m.input.tensionLegLengths[p] = 150;
    Verify();
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 90);
    EXPECT_FLOAT_EQ(m.input.tensionLegLengths[p], 165);
}

// CEN/TS kind 3 with weak bond (f_bd 0.1: l_b,rqd = 750 / 0.115 = 6521.7 mm, no C1,2 edge) never
// passes: the legs tried end at l_b,min + 1700 = 1760. x = 25, z = 0.85 * (300 - 25 - 3) = 231.2,
// e_s = 33, N_Ed,re = (33/231.2 + 1) * 5 = 5.713668 for V = +5 and for V = -5 (towards C1,2).
// beta_V8 = 5.713668 / (14.137167/1.15) = 0.464783; N_Rd,a = pi * 6 * 1760 * 0.1 / 1000 = 3.317522,
// beta_V9 = 1.722270.
TEST_F(Reinforcement, CenTsEdgeLegSearchEndsAt1700AndTakesTheShearSize) {
    for (float v : {5.0f, -5.0f}) {
        SCOPED_TRACE(v);
        m.input.designRule = 0;
        m.input.edgeReinforcementKind = 3;
        m.derived.fbdGood = 0.1f;
        m.input.edgeBarDiameterAutomatic = 0;
        m.input.shearBarDiameters[p] = 6;
        r.anchorVEdY[1][p] = v;
        Verify();
        EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 1760);
        EXPECT_NEAR(m.design.results.nEdRe[p], 5.713668, 1e-5);
        EXPECT_NEAR(r.betaV8[p], 0.464783, 1e-5);
        EXPECT_NEAR(r.betaV9[p], 1.722270, 1e-5);
    }
}

// CEN/TS: h = 200 leaves 75 mm. d = 6: legs 60, 70, 80 > 75 -> beta_N11 = 10000 / (113.0973 * 80) =
// 1.105 fails -> d = 8: l_b,min = 80 > 75, the stirrup does not fit: it keeps 75 mm and the
// diameter grows no further.
TEST_F(Reinforcement, CenTsHangerThatDoesNotFitKeepsTheAvailableLength) {
    m.input.designRule = 0;
    m.input.tensionReinforcementEnabled = 1;
    m.input.memberThickness = 200;
    r.maxTensionConcreteUtilisation[p] = 0.5f;
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 8);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 75);
}

TEST_F(Reinforcement, NothingWithoutReinforcement) {
    for (int rule : {0, 1}) {
        m.input.designRule = rule;
        r.betaN10[p] = 0.5f;
        Verify();
        EXPECT_EQ(r.betaN10[p], 0.5f);
        EXPECT_FLOAT_EQ(m.input.tensionLegLengths[p], 180);
    }
}

// C1,2 at 100 leaves 75 mm for the leg; with V = 20 kN no diameter fits (16 mm needs 23800 / (pi *
// 16 * 3 * 0.67) = 235.57 -> 236 mm), so the search ends at 16 mm and stores 16 with the 236 mm it
// needs and the ratios of 16: e_s = 5 + 25 + 8 = 38, N_Ed,re = (38/200 + 1) * 20 = 23.8, beta_V8 =
// 23.8 / (0.67 * 201.0619 * 0.5 / 1.15) = 23.8 / 58.570217 = 0.406349. Leg 125 + 236 = 361.
TEST_F(Reinforcement, Tr047EdgeBarThatNeverFitsStoresItsOwnLength) {
    Tr047Kind3();
    m.input.edgeC11Present = m.input.edgeC12Present = 1;
    m.input.edgeDistanceC11 = 150;
    m.input.edgeDistanceC12 = 100;
    r.anchorVEdY[1][p] = 20;
    Verify();
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 16);
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters2[p], 16);
    EXPECT_NEAR(r.betaV8[p], 0.406349, 1e-5);
    EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 236);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 361);
}

// A diameter whose required length does not fit before C1,2 gives way to the next diameter, tried
// with the force as it stands; its overlap search starts from the entered leg like every search, and
// the recomputation at the stored values takes the overlap at the leg stored. C1,2 = 150 leaves
// 125 mm.
// d = 6: e_s = 33, z = 200, N_Ed,re = 5.825; beta_V8 0.707, beta_V9 0.391; overlap start 47.3, from
// the entered leg 0 the lap reaches 5.825 / (pi * 6 * 3 / 1000) = 103.0 mm at k = 16 (leg 160),
// beta_V10 0.914: all hold. Required 5825 / (pi * 6 * 3 * 0.67) = 153.74 -> 154 > 125. Next try,
// d = 8 with 5.825: 5825 / (pi * 8 * 3 * 0.67) = 115.31 -> 115 fits.
// d = 8 again: e_s = 34, N_Ed,re = (34/200 + 1) * 5 = 5.85; the overlap from the entered leg 0
// needs the lap 5.85 / (pi * 8 * 3 / 1000) = 77.59: k = 13, leg 130, lap 82.7, beta_V10 = 5.85 /
// 6.235433 = 0.938187. Store: 5850 / (pi * 8 * 3 * 0.67) = 115.80 -> 116, leg 125 + 116 = 241
// (above 125 + 10 * 8 = 205). At the stored values: lap 241 - 47.3 = 193.7, beta_V10 = 5.85 / (pi *
// 8 * 193.7 * 3 / 1000) = 5.85 / 14.604636 = 0.400558.
TEST_F(Reinforcement, Tr047EdgeBarThatDoesNotFitGivesWayToTheNextDiameter) {
    Tr047Kind3();
    m.input.edgeC11Present = m.input.edgeC12Present = 1;
    m.input.edgeDistanceC11 = 150;
    m.input.edgeDistanceC12 = 150;
    m.input.shearLegLengths[p] = 0;
    Verify();
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 8);
    EXPECT_NEAR(m.design.results.nEdRe[p], 5.85, 1e-5);
    EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], 0.938187, 1e-5);
    EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 116);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 241);
    r.reinforcementAtStoredValues = 1;
    VerifyReinforcement(m);
    EXPECT_FLOAT_EQ(m.input.shearBarDiameters[p], 8);
    EXPECT_NEAR(r.betaV10PerAnchor[1][1][p], 0.400558, 1e-5);
}

// Closed stirrups bend the bars (alpha1 = 0.7) and carry the diameter into the stirrup diameter.
// d = 10 chosen: required 0.7 * 5875 / (pi * 10 * 3 * 0.67) = 65.13 -> 65 mm.
TEST_F(Reinforcement, Tr047ClosedStirrups) {
    Tr047Kind3();
    m.input.edgeBarDiameterAutomatic = 0;
    m.input.closedEdgeStirrups = 1;
    m.input.shearBarDiameters[p] = 10;
    Verify();
    EXPECT_FLOAT_EQ(m.derived.shearLegLengthsUsed[p], 65);
    EXPECT_FLOAT_EQ(m.input.edgeStirrupDiameters[p], 10);
}

// CEN/TS with 1.03 allowed: N = 10.4 kN passes at l = 90 (10400 / (113.0973 * 90) = 1.021736); the
// diameter stays 6 mm. Compared with 1.0, as first written, it would have grown to 8 mm (l = 80).
TEST_F(Reinforcement, CenTsDiameterSearchUsesTheAllowedUtilisation) {
    m.input.designRule = 0;
    m.input.tensionReinforcementEnabled = 1;
    m.input.allowedUtilisation = 1.03f;
    r.anchorNEd[1][p] = 10.4f;
    Verify();
    EXPECT_FLOAT_EQ(m.input.tensionStirrupDiameters[p], 6);
    EXPECT_FLOAT_EQ(m.derived.tensionLegLengthsUsed[p], 90);
    EXPECT_NEAR(r.betaN11[p], 1.021736, 1e-5);
}

} // namespace
