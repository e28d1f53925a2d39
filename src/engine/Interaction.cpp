#include "engine/Interaction.h"

#include "engine/ConcreteFactors.h"
#include "engine/DesignInvariant.h"
#include "engine/FailureModes.h"
#include "engine/ResultsReset.h"
#include "engine/SteelFailure.h"
#include "model/Document.h"

#include <algorithm>
#include <cmath>

float InteractionPower(float x, float k) {
    if (x == 0.0f) return 0.0f;
    // The exponents in use, worked out in double and rounded once, as the general power does.
    if (k == 2.0f) return x * x;
    if (k == 1.5f && x > 0.0f) return static_cast<float>(PowThreeHalves(x));
    return std::pow(x, k);
}

namespace {

// The steel interaction, inlined into the step's loops over anchors and load points.
[[gnu::always_inline]] inline float SteelInteractionOf(int designRule, int loadCase, float k, float bN,
                                                       float bVy, float bVx) {
    if (designRule == 0) return bN * bN + bVy * bVy + bVx * bVx;
    switch (loadCase) {
    case 1: {
        const float sum = InteractionPower(bN, k) + InteractionPower(bVy, k);
        if (bVx == 0.0f) return sum;
        if (bVx >= 1.0f) return kNoResistanceRatio;
        const float d = k == 1.0f ? 1.0f - bVx : 1.0f - 2.0f * bVx + bVx * bVx;
        return sum / d;
    }
    case 2:
        return InteractionPower(bN, k) + InteractionPower(bVy, k);
    case 3:
        return bN + bVx;
    case 4:
        return bVy + bVx;
    case 5:
        return bN;
    case 6:
        return bVy;
    case 7:
        return bVx;
    default:
        return 0.0f;
    }
}

} // namespace

float SteelInteraction(int designRule, int loadCase, float k, float bN, float bVy, float bVx) {
    return SteelInteractionOf(designRule, loadCase, k, bN, bVy, bVx);
}

namespace {

// The largest of start and the values, taken from left to right.
template <class... Values> float Largest(float start, Values... values) {
    float v = start;
    ((v = std::max(v, values)), ...);
    return v;
}

bool CaseHasTension(int c) {
    return c == 1 || c == 2 || c == 3;
}
bool CaseHasShearY(int c) {
    return c == 1 || c == 2 || c == 4;
}
bool CaseHasShearX(int c) {
    return c == 1 || c == 3 || c == 4;
}

float Pow15(float x) {
    return x > 0.0f ? static_cast<float>(PowThreeHalves(x)) : 0.0f;
}

// What the interaction of every anchor and load point of a step shares.
struct StepShared {
    // Under TR 047 the exponent is 2 where the shear resistance does not exceed the tension
    // resistance: of the anchor and its connection, and of the lips.
    bool anchorExponentTwo = false;
    bool loadExponentTwo = false;
};

StepShared StepSharedOf(const Document& m, int p) {
    StepShared s;
    s.anchorExponentTwo = m.input.designRule == 1 && m.design.calc.vRkSCY[p] / m.design.calc.gammaMsCa <=
                                                         m.design.calc.nRkSC[p] / m.design.calc.gammaMsCa;
    s.loadExponentTwo = m.input.designRule == 1 && m.design.calc.vRkSLY[p] / m.design.calc.gammaMsL <=
                                                       m.design.calc.nRkSL[p] / m.design.calc.gammaMsL;
    return s;
}

// The anchor's steel interaction; returns the largest steel ratio.
float SteelAnchorInteraction(Document& m, int p, int i, const StepShared& shared) {
    ResultArrays& r = m.design.results;
    const float bN = std::max({r.betaN1PerAnchor[i][p], r.betaN2PerAnchor[i][p], 0.0f});
    const float bVy = std::max(r.betaV2yPerAnchor[i][p], r.betaV3yPerAnchor[i][p]);
    const float bVx = std::max(r.betaV2xPerAnchor[i][p], r.betaV3xPerAnchor[i][p]);
    float k = m.design.calc.interactionExponentAnchorPerProfile[p];
    if (shared.anchorExponentTwo) {
        k = 2.0f;
        m.design.calc.interactionExponentAnchorPerProfile[p] = k;
    }
    r.etaK3[p][i] =
        SteelInteractionOf(m.input.designRule, m.design.results.loadComponentCase, k, bN, bVy, bVx);
    return Largest(r.betaN1PerAnchor[i][p], r.betaN2PerAnchor[i][p], r.betaV2yPerAnchor[i][p],
                   r.betaV2xPerAnchor[i][p], r.betaV3yPerAnchor[i][p], r.betaV3xPerAnchor[i][p],
                   r.etaK3[p][i]);
}

// The reinforcement an anchor's interaction takes into account.
struct AnchorReinforcement {
    bool hangers = false;
    // Edge reinforcement that carries the shear (kinds 3 and 4) and is verified as such: under
    // CEN/TS only kind 3 is, so welded rebar there takes over no concrete check.
    bool edgeKind34 = false;
    bool edgeBars = false;
};

AnchorReinforcement AnchorReinforcementOf(const ProjectInput& input) {
    AnchorReinforcement a;
    a.hangers = input.tensionReinforcementEnabled == 1;
    a.edgeKind34 = input.edgeReinforcementKind >= 3;
    a.edgeBars = input.edgeReinforcementKind == 3 || (a.edgeKind34 && input.designRule == 1);
    return a;
}

// The concrete ratios of an anchor, grouped by direction.
struct ConcreteGroups {
    float n6 = 0;
    float n7 = 0;
    float n9 = 0;
    float bNc = 0;
    bool c1Required = false;
    float v7C1 = 0;
    float v7C21 = 0;
    float v7C22 = 0;
    float bVyc = 0;
    bool shearXCase = false;
    float bVxc = 0;
};

// Concrete groups and their verdicts. Whether the concrete holds without reinforcement is judged
// with every concrete check that applies without it: the cone that hanger stirrups could take over
// and the edge checks that edge reinforcement could take over included.
ConcreteGroups ConcreteGroupsOf(Document& m, int p, int i, const AnchorReinforcement& a) {
    ResultArrays& r = m.design.results;
    const float allowed = m.input.allowedUtilisation;
    ConcreteGroups g;
    g.n6 = r.betaN6PerAnchor[i][p];
    g.n7 = r.betaN7PerAnchor[i][p];
    g.n9 = r.betaN9PerAnchor[i][p];
    g.bNc = std::max({g.n6, g.n7, g.n9, 0.0f});
    r.betaNConcrete[i][p] = g.bNc;
    r.coneVerdict[i][p] = g.n7 > allowed ? (a.hangers ? 2 : 1) : 0;

    g.c1Required = m.design.results.edgeCheckC11Required == 1 || m.design.results.edgeCheckC12Required == 1;
    g.v7C1 = r.betaV7yPerAnchor[i][1][p];
    g.v7C21 = r.betaV7yPerAnchor[i][2][p];
    g.v7C22 = r.betaV7yPerAnchor[i][3][p];
    g.bVyc = r.betaV6yPerAnchor[i][p];
    if (g.c1Required) g.bVyc = std::max(g.bVyc, g.v7C1);
    if (m.design.results.edgeCheckC21Required == 1) g.bVyc = std::max(g.bVyc, g.v7C21);
    if (m.design.results.edgeCheckC22Required == 1) g.bVyc = std::max(g.bVyc, g.v7C22);
    r.betaVyConcretePerAnchor[i][p] = g.bVyc;
    r.edgeVyVerdict[i][p] = (g.c1Required && g.v7C1 > allowed) ? (a.edgeKind34 ? 2 : 1) : 0;

    g.shearXCase = CaseHasShearX(m.design.results.loadComponentCase);
    if (g.shearXCase) {
        r.betaVxConcretePerAnchor[i][p] =
            std::max({r.betaV6xPerAnchor[i][p], r.betaV7xC1[p], r.betaV7xC2[p]});
        r.edgeVxVerdict[i][p] = r.betaV7xC1[p] > allowed ? (a.edgeKind34 ? 2 : 1) : 0;
    }
    g.bVxc = r.betaVxConcretePerAnchor[i][p];
    return g;
}

// The reinforced interaction: it and its parts always enter the anchor's utilisation maxU, and so
// do the concrete modes that the reinforcement present does not take over.
void ReinforcedAnchorInteraction(Document& m, int p, int i, const AnchorReinforcement& a,
                                 const ConcreteGroups& g, float& maxU) {
    ResultArrays& r = m.design.results;
    const float bNR = std::max(r.betaN10PerAnchor[i][p], r.betaN11PerAnchor[i][p]);
    float bVR = std::max(r.betaV8[p], r.betaV9[p]);
    if (m.input.designRule == 1) bVR = std::max(bVR, r.betaV10PerAnchor[i][1][p]);
    const bool tr047 = m.input.designRule == 1;
    float interaction = 0;
    float tensionPart = 0;
    float shearPart = 0;
    if (a.hangers && a.edgeBars) {
        interaction = bNR + bVR;
        (tr047 ? r.etaK4zq : r.etaK4Reinforced)[i][p] = interaction;
        tensionPart = bNR;
        shearPart = bVR;
    } else if (a.hangers) {
        interaction = bNR + g.bVyc;
        (tr047 ? r.etaK4z : r.etaK4Reinforced)[i][p] = interaction;
        tensionPart = bNR;
        shearPart = std::max(g.bVyc, g.bVxc);
    } else {
        interaction = g.bNc + bVR;
        (tr047 ? r.etaK4q : r.etaK4Reinforced)[i][p] = interaction;
        tensionPart = g.bNc;
        shearPart = bVR;
    }
    r.maxBetaNReinforced[i][p] = std::max(r.maxBetaNReinforced[i][p], tensionPart);
    r.maxBetaVReinforced[i][p] = std::max(r.maxBetaVReinforced[i][p], shearPart);
    maxU = Largest(maxU, interaction, tensionPart, shearPart);
    if (a.hangers) maxU = Largest(maxU, g.n6, g.n9);
    if (a.edgeBars) {
        maxU = Largest(maxU, r.betaV6yPerAnchor[i][p], r.betaV6xPerAnchor[i][p]);
        if (m.design.results.edgeCheckC21Required == 1) maxU = std::max(maxU, g.v7C21);
        if (m.design.results.edgeCheckC22Required == 1) maxU = std::max(maxU, g.v7C22);
        if (g.shearXCase) maxU = std::max(maxU, r.betaV7xC2[p]);
    }
    if (a.edgeBars && !a.hangers) maxU = std::max(maxU, g.n7);
    if (a.hangers && !a.edgeBars && g.c1Required) maxU = std::max(maxU, g.v7C1);
}

void VerifyAnchorInteraction(Document& m, int p, int i, const StepShared& shared) {
    ResultArrays& r = m.design.results;
    const float allowed = m.input.allowedUtilisation;
    const int loadCase = m.design.results.loadComponentCase;
    const AnchorReinforcement a = AnchorReinforcementOf(m.input);

    const float steel = SteelAnchorInteraction(m, p, i, shared);
    float& maxU = r.maxUtilisationPerAnchor[p][i];
    float& overallU = r.overallUtilisationPerAnchor[p][i];
    maxU = std::max(maxU, steel);
    overallU = std::max(overallU, steel);

    const ConcreteGroups g = ConcreteGroupsOf(m, p, i, a);

    // Concrete interaction without reinforcement.
    const float tN = CaseHasTension(loadCase) ? Pow15(g.bNc) : 0.0f;
    const float tVy = CaseHasShearY(loadCase) ? Pow15(g.bVyc) : 0.0f;
    const float tVx = CaseHasShearX(loadCase) ? Pow15(g.bVxc) : 0.0f;
    r.etaK4o1[i][p] = tN + tVy + tVx;
    r.etaK4o2[i][p] = loadCase == 2 ? (g.bNc + g.bVyc) / 1.2f : 0.0f;

    // Flags. The note that reinforcement was not needed belongs only to reinforcement that the
    // reinforced interaction would take into account.
    const bool reinforced = a.hangers || a.edgeBars;
    const bool groupsHold = g.bNc <= allowed && g.bVyc <= allowed && g.bVxc <= allowed;
    if ((r.etaK4o1[i][p] <= allowed || r.etaK4o2[i][p] <= allowed) && groupsHold) {
        r.concreteOkWithoutReinforcement[i][p] = 1.0f;
        r.reinforcementNotConsidered[i][p] = reinforced ? 1.0f : 0.0f;
    } else if (!reinforced) {
        r.concreteOkWithoutReinforcement[i][p] = 1.0f;
    }

    // Overall utilisation with the unreinforced concrete results.
    const bool formO2 = loadCase == 2 && r.etaK4o2[i][p] < r.etaK4o1[i][p];
    const float concreteInteraction = formO2 ? r.etaK4o2[i][p] : r.etaK4o1[i][p];
    const float concrete = Largest(concreteInteraction, g.bNc, r.betaV6yPerAnchor[i][p],
                                   r.betaV6xPerAnchor[i][p], g.bVyc, g.bVxc);
    overallU = std::max(overallU, concrete);

    if (r.concreteOkWithoutReinforcement[i][p] == 1.0f) {
        // The unreinforced concrete applies.
        maxU = std::max(maxU, concrete);
        r.etaK4oForm[i][p] = formO2 ? 0 : 1;
        return;
    }
    ReinforcedAnchorInteraction(m, p, i, a, g, maxU);
}

void VerifyLoadPointInteraction(Document& m, int p, int j, const StepShared& shared) {
    ResultArrays& r = m.design.results;
    const float n5 = r.betaN5PerProfile[p];
    const float bN = std::max({r.betaN3PerLoad[j][p], n5, 0.0f});
    const float v4y = r.betaV4yPerLoad[j][p];
    const float v4x = r.betaV4xPerLoad[j][p];
    float k = m.design.calc.interactionExponentLoadPerProfile[p];
    if (shared.loadExponentTwo) {
        k = 2.0f;
        m.design.calc.interactionExponentLoadPerProfile[p] = k;
    }
    r.etaK2[p][j] =
        SteelInteractionOf(m.input.designRule, m.design.results.loadComponentCase, k, bN, v4y, v4x);
    const float boltShear = m.input.standoffDistance == 0 ? r.betaV1PerLoad[j][p] : r.betaV5PerLoad[j][p];
    const float n4 = r.betaN4PerLoad[j][p];
    r.etaK1[p][j] = std::max(n4, 0.0f) * std::max(n4, 0.0f) + boltShear * boltShear;
    float& u = r.maxUtilisationPerLoadPoint[p][j];
    u = Largest(u, r.betaN3PerLoad[j][p], v4y, v4x, r.etaK2[p][j], n4, n5, boltShear, r.etaK1[p][j]);
}

} // namespace

void VerifyInteraction(Document& m) {
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    for (int q = p + 1; q <= kProfileCount; ++q)
        ResetProfileResults(m.design.results, q);
    ResetProfileResults(m.design.results, p);
    VerifyScanStepInteraction(m);
}

void VerifyScanStepInteraction(Document& m) {
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const bool fatigue = m.input.fatigueEnabled == 1;

    // The step starts again from the reset of the slots it uses (each anchor's as the loop comes to
    // it: the anchor's interaction reads and writes its own slots only). The profiles after it and
    // the slots it does not use hold what the reset at the start of the pass left: no step of this
    // profile writes them.
    ResetProfileResultsInUseButAnchors(m, p);
    for (int q = p; q <= kProfileCount; ++q)
        m.design.results.designOkPerProfile[q] = 1;

    const StepShared shared = StepSharedOf(m, p);

    // Anchors.
    const int anchors = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
    for (int i = 1; i <= anchors; ++i) {
        ResetAnchorSlotResults(r, p, i);
        VerifyAnchorInteraction(m, p, i, shared);
        if (r.maxUtilisationPerAnchor[p][i] > r.maxAnchorUtilisation[p])
            r.maxAnchorUtilisation[p] = r.maxUtilisationPerAnchor[p][i];
        if (r.overallUtilisationPerAnchor[p][i] >= r.maxOverallAnchorUtilisation[p]) {
            r.maxOverallAnchorUtilisation[p] = r.overallUtilisationPerAnchor[p][i];
            r.decisiveAnchor[p] = i;
        }
        if (fatigue)
            for (float beta :
                 {r.betaNsFatPerAnchor[i][p], r.betaNpFatPerAnchor[i][p], r.betaNcFatPerAnchor[i][p]})
                if (beta > r.maxFatigueAnchorUtilisation[p]) {
                    r.maxFatigueAnchorUtilisation[p] = beta;
                    r.fatigueGoverningAnchorPerProfile[p] = i;
                }
    }

    // Load points.
    const int loads = std::clamp<int>(m.input.loadCount, 0, kMaxLoads);
    for (int j = 1; j <= loads; ++j) {
        VerifyLoadPointInteraction(m, p, j, shared);
        if (r.maxUtilisationPerLoadPoint[p][j] > r.maxLoadPointUtilisation[p]) {
            r.maxLoadPointUtilisation[p] = r.maxUtilisationPerLoadPoint[p][j];
            r.decisiveLoadPoint[p] = j;
        }
        if (fatigue && r.betaNsFatPerLoad[j][p] > r.maxFatigueLoadUtilisation[p]) {
            r.maxFatigueLoadUtilisation[p] = r.betaNsFatPerLoad[j][p];
            r.fatigueGoverningLoadPerProfile[p] = j;
        }
    }

    // Profiles: utilisation, verdict and, over all candidates, the lowest one that passes.
    const int last = std::clamp<int>(m.input.profilesToEvaluate, 0, kProfileCount);
    const int first = last == 1 ? std::clamp<int>(m.input.profileIndex, 1, kProfileCount) : 1;
    const int top = last == 1 ? first : last;
    for (int q = top; q >= first; --q) {
        float u =
            std::max({r.utilisationPerProfile[q], r.maxLoadPointUtilisation[q], r.maxAnchorUtilisation[q]});
        if (fatigue) u = std::max({u, r.maxFatigueLoadUtilisation[q], r.maxFatigueAnchorUtilisation[q]});
        r.utilisationPerProfile[q] = u;
        m.design.results.designOkPerProfile[q] = u <= m.input.allowedUtilisation ? 1 : 0;
        if (m.input.profilesToEvaluate == m.design.calc.candidateProfileCount &&
            m.design.results.designOkPerProfile[q] == 1)
            m.design.results.autoChosenProfile = q;
    }
}
