#include <gtest/gtest.h>

#include "engine/Fatigue.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/NoResistanceRatio.h"

#include <cmath>

namespace {

struct CycleCase {
    long long cycles;
    int steel;
    int concrete;
};

TEST(FatigueCycleClasses, UpperBoundsAreInclusive) {
    const CycleCase cases[] = {
        {1, 1, 1},       {10000, 1, 1},     {10001, 2, 2},     {100000, 2, 2},
        {1000000, 3, 3}, {2000000, 4, 4},   {2000001, 5, 5},   {5000000, 5, 5},
        {5000001, 6, 6}, {100000000, 6, 6}, {100000001, 7, 6}, {200000000, 7, 6},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.cycles);
        EXPECT_EQ(FatigueSteelCycleClass(c.cycles), c.steel);
        EXPECT_EQ(FatigueConcreteCycleClass(c.cycles), c.concrete);
    }
}

// Profile 8 (50/30) with two anchors and one load; the static values are set by hand.
class Fatigue : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseProjectData(m, nullptr);
        m.input.fatigueEnabled = 1;
        m.input.fatigueCycles = 2000000; // steel and concrete class 4
        m.design.results.calcProfile = p;
        m.input.anchorCountPerProfile[p] = 2;
        m.input.loadCount = 1;
        m.design.calc.nRkSC[p] = 20;
        m.design.calc.gammaMsAnchorPerProfile[p] = 1.8f;
        m.design.calc.nRkP[p] = 25;
        catalog.gammaMc = 1.5f;
        catalog.gammaMsFat = 1.35f;
        catalog.gammaMcFat = 1.5f;
        m.design.calc.nRkSL[p] = 18;
        m.design.calc.gammaMsL = 1.8f;
        m.input.fatigueLoadRange = 1.0f;
        m.input.gammaFFat = 1.2f;
        m.design.results.anchorNEdMin[1][p] = 2;
        m.design.results.anchorDeltaNEd[1][p] = 1.5f;
        m.design.results.nRkCPerAnchor[1] = 30;
        m.input.designLoadsEntered = 1;
        m.input.loadNEdPerProfile[p][1] = 3;
    }
    static constexpr int p = 8;
    ProductCatalog catalog = StartCatalog(); // the fixture's own, for its values set by hand
    Document m{catalog};
};

TEST_F(Fatigue, ResistancesAndRatiosOfAnchorAndLoad) {
    VerifyFatigue(m);
    const ResultArrays& r = m.design.results;
    EXPECT_EQ(r.fatigueSteelCycleClass, 4);
    EXPECT_EQ(r.fatigueConcreteCycleClass, 4);
    // Steel: dN_Rk,s,0 (class 4, profile 8) = 4.7; (1 - 2 / (20/1.8)) * 4.7/1.35 = 0.82 * 3.481481
    // = 2.854815; beta = 1.5 / 2.854815 = 0.525430.
    EXPECT_NEAR(r.deltaNRdSPerAnchor[1][p], 2.854815, 1e-4);
    EXPECT_NEAR(r.betaNsFatPerAnchor[1][p], 0.525430, 1e-5);
    // Pull-out: eta (class 4, profile 8) = 0.582; (1 - 2 / (25/1.5)) * 0.582 * 25/1.5 = 0.88 * 9.7
    // = 8.536; beta = 1.5 / 8.536 = 0.175727.
    EXPECT_NEAR(r.deltaNRdPPerAnchor[1][p], 8.536, 1e-3);
    EXPECT_NEAR(r.betaNpFatPerAnchor[1][p], 0.175727, 1e-5);
    // Cone with N_Rk,c = 30: (1 - 2/20) * 0.582 * 30/1.5 = 0.9 * 11.64 = 10.476; beta = 0.143184.
    EXPECT_NEAR(r.deltaNRdCPerAnchor[1][p], 10.476, 1e-3);
    EXPECT_NEAR(r.betaNcFatPerAnchor[1][p], 0.143184, 1e-5);
    // Channel lips at the load: N_min = N_Ed = 3; (1 - 3/(18/1.8)) * 3.481481 = 2.437037;
    // beta = 1.0 * 1.2 / 2.437037 = 0.492401.
    EXPECT_FLOAT_EQ(r.nEdMinPerLoad[p][1], 3.0f);
    EXPECT_NEAR(r.deltaNRdSPerLoad[1][p], 2.437037, 1e-4);
    EXPECT_NEAR(r.betaNsFatPerLoad[1][p], 0.492401, 1e-5);
}

TEST_F(Fatigue, CharacteristicLoadsTakeThePermanentPartAsMinimum) {
    m.input.designLoadsEntered = 0;
    m.input.loadNg[1] = 2;
    m.input.gammaG = 1.35f;
    VerifyFatigue(m);
    // N_min = 2 * 1.35 = 2.7; (1 - 0.27) * 3.481481 = 2.541481; beta = 1.2 / 2.541481 = 0.472164.
    EXPECT_NEAR(m.design.results.nEdMinPerLoad[p][1], 2.7, 1e-6);
    EXPECT_NEAR(m.design.results.betaNsFatPerLoad[1][p], 0.472164, 1e-5);
}

// A permanent tension at or above the static resistance leaves no fatigue resistance: the check
// fails with the unbounded ratio of a check without resistance instead of a negative one (which
// would pass) or NaN.
TEST_F(Fatigue, NoResistanceLeftFails) {
    m.design.results.anchorNEdMin[1][p] = 12; // above N_Rk,s,c / gamma_Ms = 20/1.8 = 11.11
    m.design.results.nRkCPerAnchor[1] = 15;   // N_Rk,c / gamma_Mc = 10, below 12
    m.input.loadNEdPerProfile[p][1] = 10;     // exactly N_Rk,s,l / gamma_Ms,l = 18/1.8 = 10
    VerifyFatigue(m);
    const ResultArrays& r = m.design.results;
    EXPECT_EQ(r.deltaNRdSPerAnchor[1][p], 0.0f);
    EXPECT_EQ(r.deltaNRdCPerAnchor[1][p], 0.0f);
    EXPECT_EQ(r.deltaNRdSPerLoad[1][p], 0.0f);
    for (float beta : {r.betaNsFatPerAnchor[1][p], r.betaNcFatPerAnchor[1][p], r.betaNsFatPerLoad[1][p]}) {
        EXPECT_EQ(beta, kNoResistanceRatio);
        EXPECT_GT(beta, 1.03f);
    }
    // Pull-out still has resistance: (1 - 12/16.667) * 9.7 = 0.28 * 9.7 = 2.716.
    EXPECT_NEAR(r.deltaNRdPPerAnchor[1][p], 2.716, 1e-3);
}

TEST_F(Fatigue, ProfileWithoutFatigueDataFailsWithoutDividingByZero) {
    m.design.results.calcProfile = 1; // no fatigue values for 28/15
    m.input.anchorCountPerProfile[1] = 2;
    m.design.calc.nRkSC[1] = 10;
    m.design.calc.gammaMsAnchorPerProfile[1] = 1.8f;
    m.design.results.anchorDeltaNEd[1][1] = 1;
    VerifyFatigue(m);
    EXPECT_EQ(m.design.results.betaNsFatPerAnchor[1][1], kNoResistanceRatio);
    EXPECT_GT(m.design.results.betaNsFatPerAnchor[1][1], 1.03f);
}

TEST_F(Fatigue, OffLeavesTheArraysAlone) {
    m.input.fatigueEnabled = 0;
    m.design.results.betaNsFatPerAnchor[1][p] = 0.25f;
    VerifyFatigue(m);
    EXPECT_EQ(m.design.results.betaNsFatPerAnchor[1][p], 0.25f);
    EXPECT_EQ(m.design.results.deltaNRdSPerLoad[1][p], 0.0f);
}

} // namespace
