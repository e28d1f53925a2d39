/*
 * Compares fatigue load ranges with resistances that shrink as the permanent load uses up the
 * static resistance. The cycle count picks a class, the class picks the table values for
 * calcProfile, and each anchor and load then gets a resistance and a utilisation ratio. Anchor
 * forces and cone resistances are read from the shared results, so they must be filled for
 * calcProfile beforehand.
 */
#include "engine/Fatigue.h"

#include "engine/DesignInvariant.h"
#include "engine/SteelFailure.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/RulesPlacement.h"

#include <algorithm>

// Upper bounds are inclusive: 10000 cycles give class 1, 10001 give class 2.
int FatigueSteelCycleClass(long long n) {
    if (n <= 10000) return 1;
    if (n <= 100000) return 2;
    if (n <= 1000000) return 3;
    if (n <= 2000000) return 4;
    if (n <= 5000000) return 5;
    if (n <= 100000000) return 6;
    return 7;
}

// Concrete shares the steel limits but ends at class 6, so 200 million cycles are steel class 7
// and concrete class 6.
int FatigueConcreteCycleClass(long long n) {
    return std::min(FatigueSteelCycleClass(n), 6);
}

// Linear reduction: nMin 5, static resistance 20 and range 8 leave (1 - 0.25) * 8 = 6. At nMin 20
// or more nothing is left.
float FatigueResistance(float nMin, float staticResistance, float range) {
    if (staticResistance <= 0 || range <= 0) return 0.0f;
    return std::max(0.0f, (1.0f - nMin / staticResistance) * range);
}

float FatigueRatio(float action, float resistance) {
    return resistance > 0 ? action / resistance : kNoResistanceRatio;
}

// Steel fatigue of the anchor, pull-out and cone fatigue at every anchor and steel fatigue of the
// channel lips at every load of calcProfile, for the cycle count and the load range of the inputs.
void VerifyFatigue(Document& m) {
    // When fatigue is off, the fatigue results keep their earlier values.
    if (m.input.fatigueEnabled != 1) return;
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    r.fatigueSteelCycleClass = FatigueSteelCycleClass(m.input.fatigueCycles);
    r.fatigueConcreteCycleClass = FatigueConcreteCycleClass(m.input.fatigueCycles);
    const float steelRange = m.design.calc.deltaNRkS0Fat[r.fatigueSteelCycleClass][p] / m.catalog.gammaMsFat;
    const float eta = m.catalog.etaFatConcreteTable[r.fatigueConcreteCycleClass][p];

    // Static design resistances the permanent tension is measured against.
    const float nRdSC = m.design.calc.gammaMsAnchorPerProfile[p] > 0
                            ? m.design.calc.nRkSC[p] / m.design.calc.gammaMsAnchorPerProfile[p]
                            : 0.0f;
    const float nRdP = m.design.calc.nRkP[p] / m.catalog.gammaMc;
    const float pullOutRange = eta * m.design.calc.nRkP[p] / m.catalog.gammaMcFat;

    const int n = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
    for (int i = 1; i <= n; ++i) {
        const float nMin = r.anchorNEdMin[i][p];
        const float delta = r.anchorDeltaNEd[i][p];
        r.deltaNRdSPerAnchor[i][p] = FatigueResistance(nMin, nRdSC, steelRange);
        r.betaNsFatPerAnchor[i][p] = FatigueRatio(delta, r.deltaNRdSPerAnchor[i][p]);
        r.deltaNRdPPerAnchor[i][p] = FatigueResistance(nMin, nRdP, pullOutRange);
        r.betaNpFatPerAnchor[i][p] = FatigueRatio(delta, r.deltaNRdPPerAnchor[i][p]);
        // The cone resistance has no profile index, so it must still belong to calcProfile here.
        const float nRkC = r.nRkCPerAnchor[i];
        r.deltaNRdCPerAnchor[i][p] =
            FatigueResistance(nMin, nRkC / m.catalog.gammaMc, eta * nRkC / m.catalog.gammaMcFat);
        r.betaNcFatPerAnchor[i][p] = FatigueRatio(delta, r.deltaNRdCPerAnchor[i][p]);
    }

    // A zero factor yields zero resistance, which ends as kNoResistanceRatio instead of a division
    // by zero.
    const float nRdSL = m.design.calc.gammaMsL > 0 ? m.design.calc.nRkSL[p] / m.design.calc.gammaMsL : 0.0f;
    const float loadRange = m.input.fatigueLoadRange * m.input.gammaFFat;
    const int loads = std::clamp<int>(m.input.loadCount, 0, kMaxLoads);
    for (int j = 1; j <= loads; ++j) {
        // Loads entered as design values are taken as they stand; otherwise the permanent part is
        // multiplied by gammaG.
        r.nEdMinPerLoad[p][j] = DesignLoadsOnChannel(m.input) ? m.input.loadNEdPerProfile[p][j]
                                                              : m.input.loadNg[j] * m.input.gammaG;
        r.deltaNRdSPerLoad[j][p] = FatigueResistance(r.nEdMinPerLoad[p][j], nRdSL, steelRange);
        r.betaNsFatPerLoad[j][p] = FatigueRatio(loadRange, r.deltaNRdSPerLoad[j][p]);
    }
}
