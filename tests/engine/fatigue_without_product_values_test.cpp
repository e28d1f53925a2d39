#include <gtest/gtest.h>

#include "engine/SteelFailure.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <memory>

namespace {

// One anchor and one load of profile p with the fatigue inputs of a new project (2,000,000 cycles:
// steel and concrete class 4; gamma_Ms,fat 1.35, gamma_Mc,fat 1.5, gamma_Mc 1.5) and round static
// values: N_Rk,s,c 20, gamma_Ms 1.8, N_Rk,p 20, N_Rk,c 30, N_Rk,s,l 20, gamma_Ms,l 1.8; the anchor
// carries N_Ed,min = 2 and Delta N_Ed = 1, the load N_Ed = 2 with Delta N_Ek = 1, gamma_F,fat 1.
std::unique_ptr<Document> FatigueModel(int p) {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.fatigueEnabled = 1;
    m->input.fatigueLoadRange = 1;
    m->input.gammaFFat = 1;
    m->input.designLoadsEntered = 1;
    m->design.results.calcProfile = p;
    m->input.anchorCountPerProfile[p] = 1;
    m->input.loadCount = 1;
    m->input.loadNEdPerProfile[p][1] = 2;
    m->design.calc.nRkSC[p] = 20;
    m->design.calc.gammaMsAnchorPerProfile[p] = 1.8f;
    m->design.calc.nRkP[p] = 20;
    m->design.calc.nRkSL[p] = 20;
    m->design.calc.gammaMsL = 1.8f;
    m->design.results.nRkCPerAnchor[1] = 30;
    m->design.results.anchorNEdMin[1][p] = 2;
    m->design.results.anchorDeltaNEd[1][p] = 1;
    return m;
}

} // namespace

// The product tables hold no fatigue resistance for 28/15 (Delta N_Rk,s,0,n = 0 and eta = 0), so
// each of its fatigue resistances is 0 and no fatigue action can be carried: every fatigue ratio
// is the failing no-resistance ratio. 40/22 with the same actions, by hand:
//   steel, anchor: (1 - 2/(20/1.8)) * 2.7/1.35 = 0.82 * 2 = 1.64, ratio 1/1.64 = 0.60976
//   pull-out: (1 - 2/(20/1.5)) * 0.582 * 20/1.5 = 0.85 * 7.76 = 6.596, ratio 0.15161
//   cone: (1 - 2/(30/1.5)) * 0.582 * 30/1.5 = 0.9 * 11.64 = 10.476, ratio 0.09546
//   steel, load: (1 - 2/(20/1.8)) * 2.7/1.35 = 1.64, ratio 0.60976
TEST(FatigueWithoutProductValues, NoResistanceFailsEveryFatigueCheck) {
    struct Case {
        int profile;
        float steelAnchor, pullOut, cone, steelLoad;
    };
    const float none = kNoResistanceRatio;
    const Case cases[] = {
        {1, none, none, none, none},
        {7, 0.60976f, 0.15161f, 0.09546f, 0.60976f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        auto m = FatigueModel(c.profile);
        VerifyFatigue(*m);
        const ResultArrays& r = m->design.results;
        const int p = c.profile;
        // The unbounded ratio exactly, a computed one to its rounding.
        const auto expectRatio = [](float actual, float expected) {
            if (expected == kNoResistanceRatio)
                EXPECT_EQ(actual, kNoResistanceRatio);
            else
                EXPECT_NEAR(actual, expected, 1e-4);
        };
        expectRatio(r.betaNsFatPerAnchor[1][p], c.steelAnchor);
        expectRatio(r.betaNpFatPerAnchor[1][p], c.pullOut);
        expectRatio(r.betaNcFatPerAnchor[1][p], c.cone);
        expectRatio(r.betaNsFatPerLoad[1][p], c.steelLoad);
    }
}
