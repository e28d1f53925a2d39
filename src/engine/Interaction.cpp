#include "engine/Interaction.h"

#include "engine/ConcreteFactors.h"
#include "engine/DesignInvariant.h"
#include "engine/KeptValues.h"
#include "engine/ResultsReset.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/NoResistanceRatio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

// What the interaction of every anchor and load point of a step shares: the inputs, the load
// case and the edge checks in force, read once per step.
struct StepShared {
    int designRule = 0;
    int loadCase = 0;
    float allowed = 0;
    bool standoff = false;
    AnchorReinforcement reinforcement;
    bool c1Required = false;
    bool c21Required = false;
    bool c22Required = false;
    bool hasTension = false;
    bool hasShearY = false;
    bool shearXCase = false;
    // Under TR 047 the exponent is 2 where the shear resistance does not exceed the tension
    // resistance: of the anchor and its connection, and of the lips.
    bool anchorExponentTwo = false;
    bool loadExponentTwo = false;
};

StepShared StepSharedOf(const Document& m, int p) {
    StepShared s;
    s.designRule = m.input.designRule;
    s.loadCase = m.design.results.loadComponentCase;
    s.allowed = m.input.allowedUtilisation;
    s.standoff = m.input.standoffDistance != 0;
    s.reinforcement = AnchorReinforcementOf(m.input);
    s.c1Required = m.design.results.edgeCheckC11Required == 1 || m.design.results.edgeCheckC12Required == 1;
    s.c21Required = m.design.results.edgeCheckC21Required == 1;
    s.c22Required = m.design.results.edgeCheckC22Required == 1;
    s.hasTension = CaseHasTension(s.loadCase);
    s.hasShearY = CaseHasShearY(s.loadCase);
    s.shearXCase = CaseHasShearX(s.loadCase);
    s.anchorExponentTwo = m.input.designRule == 1 && m.design.calc.vRkSCY[p] / m.design.calc.gammaMsCa <=
                                                         m.design.calc.nRkSC[p] / m.design.calc.gammaMsCa;
    s.loadExponentTwo = m.input.designRule == 1 && m.design.calc.vRkSLY[p] / m.design.calc.gammaMsL <=
                                                       m.design.calc.nRkSL[p] / m.design.calc.gammaMsL;
    return s;
}

// The concrete ratios of an anchor, grouped by direction.
struct ConcreteGroups {
    float n6;
    float n7;
    float n9;
    float bNc;
    float v7C1;
    float v7C21;
    float v7C22;
    float bVyc;
    float bVxc;
};

// What an anchor's interaction works out: each value is what its result slot holds after the
// step (slots the step leaves alone hold their start values, see AnchorSlotsStart). The
// interaction's parts are inlined into the step's loop, where a step that writes no slots keeps
// only what the search reads.
struct AnchorSlots {
    float etaK3;
    float maxU;
    float overallU;
    ConcreteGroups g;
    int coneVerdict;
    int edgeVyVerdict;
    int edgeVxVerdict;
    float etaK4o1;
    float etaK4o2;
    float concreteOk;
    float notConsidered;
    bool unreinforced; // the unreinforced concrete applies
    int etaK4oForm;
    float reinforcedInteraction;
    float maxBetaNReinforced;
    float maxBetaVReinforced;
};

// The start values of an anchor's slots, set one by one: a step that writes no slots stores only
// those it reads.
[[gnu::always_inline]] inline void AnchorSlotsStart(AnchorSlots& s) {
    s.etaK3 = 0;
    s.maxU = 0;
    s.overallU = kAnchorUtilisationStart;
    s.g.n6 = s.g.n7 = s.g.n9 = s.g.bNc = s.g.v7C1 = s.g.v7C21 = s.g.v7C22 = s.g.bVyc = s.g.bVxc = 0;
    s.coneVerdict = s.edgeVyVerdict = s.edgeVxVerdict = 0;
    s.etaK4o1 = s.etaK4o2 = s.concreteOk = s.notConsidered = 0;
    s.unreinforced = false;
    s.etaK4oForm = 0;
    s.reinforcedInteraction = 0;
    s.maxBetaNReinforced = s.maxBetaVReinforced = kAnchorUtilisationStart;
}

// The anchor's steel interaction; returns the largest steel ratio.
[[gnu::always_inline]] inline float SteelAnchorInteraction(const ResultArrays& r, int p, int i, float k,
                                                           const StepShared& shared, AnchorSlots& s) {
    const float n1 = r.betaN1PerAnchor[i][p];
    const float n2 = r.betaN2PerAnchor[i][p];
    const float v2y = r.betaV2yPerAnchor[i][p];
    const float v2x = r.betaV2xPerAnchor[i][p];
    const float v3y = r.betaV3yPerAnchor[i][p];
    const float v3x = r.betaV3xPerAnchor[i][p];
    const float bN = std::max({n1, n2, 0.0f});
    const float bVy = std::max(v2y, v3y);
    const float bVx = std::max(v2x, v3x);
    s.etaK3 = SteelInteractionOf(shared.designRule, shared.loadCase, k, bN, bVy, bVx);
    return Largest(n1, n2, v2y, v2x, v3y, v3x, s.etaK3);
}

// Concrete groups and their verdicts. Whether the concrete holds without reinforcement is judged
// with every concrete check that applies without it: the cone that hanger stirrups could take over
// and the edge checks that edge reinforcement could take over included.
[[gnu::always_inline]] inline void ConcreteGroupsOf(const ResultArrays& r, int p, int i,
                                                    const StepShared& shared, AnchorSlots& s) {
    const AnchorReinforcement& a = shared.reinforcement;
    const float allowed = shared.allowed;
    ConcreteGroups& g = s.g;
    g.n6 = r.betaN6PerAnchor[i][p];
    g.n7 = r.betaN7PerAnchor[i][p];
    g.n9 = r.betaN9PerAnchor[i][p];
    g.bNc = std::max({g.n6, g.n7, g.n9, 0.0f});
    s.coneVerdict = g.n7 > allowed ? (a.hangers ? 2 : 1) : 0;

    // The edge ratios enter only where their checks are required.
    g.v7C1 = shared.c1Required ? r.betaV7yPerAnchor[i][1][p] : 0.0f;
    g.v7C21 = shared.c21Required ? r.betaV7yPerAnchor[i][2][p] : 0.0f;
    g.v7C22 = shared.c22Required ? r.betaV7yPerAnchor[i][3][p] : 0.0f;
    g.bVyc = r.betaV6yPerAnchor[i][p];
    if (shared.c1Required) g.bVyc = std::max(g.bVyc, g.v7C1);
    if (shared.c21Required) g.bVyc = std::max(g.bVyc, g.v7C21);
    if (shared.c22Required) g.bVyc = std::max(g.bVyc, g.v7C22);
    s.edgeVyVerdict = (shared.c1Required && g.v7C1 > allowed) ? (a.edgeKind34 ? 2 : 1) : 0;

    // Without shear along the channel the group keeps its start value.
    g.bVxc = 0;
    if (shared.shearXCase) {
        g.bVxc = std::max({r.betaV6xPerAnchor[i][p], r.betaV7xC1[p], r.betaV7xC2[p]});
        s.edgeVxVerdict = r.betaV7xC1[p] > allowed ? (a.edgeKind34 ? 2 : 1) : 0;
    }
}

// The reinforced interaction: it and its parts always enter the anchor's utilisation maxU, and so
// do the concrete modes that the reinforcement present does not take over.
[[gnu::always_inline]] inline void ReinforcedAnchorInteraction(const ResultArrays& r, int p, int i,
                                                               const StepShared& shared, AnchorSlots& s) {
    const AnchorReinforcement& a = shared.reinforcement;
    const ConcreteGroups& g = s.g;
    const float bNR = std::max(r.betaN10PerAnchor[i][p], r.betaN11PerAnchor[i][p]);
    float bVR = std::max(r.betaV8[p], r.betaV9[p]);
    if (shared.designRule == 1) bVR = std::max(bVR, r.betaV10PerAnchor[i][1][p]);
    float interaction = 0;
    float tensionPart = 0;
    float shearPart = 0;
    if (a.hangers && a.edgeBars) {
        interaction = bNR + bVR;
        tensionPart = bNR;
        shearPart = bVR;
    } else if (a.hangers) {
        interaction = bNR + g.bVyc;
        tensionPart = bNR;
        shearPart = std::max(g.bVyc, g.bVxc);
    } else {
        interaction = g.bNc + bVR;
        tensionPart = g.bNc;
        shearPart = bVR;
    }
    s.reinforcedInteraction = interaction;
    s.maxBetaNReinforced = std::max(s.maxBetaNReinforced, tensionPart);
    s.maxBetaVReinforced = std::max(s.maxBetaVReinforced, shearPart);
    float& maxU = s.maxU;
    maxU = Largest(maxU, interaction, tensionPart, shearPart);
    if (a.hangers) maxU = Largest(maxU, g.n6, g.n9);
    if (a.edgeBars) {
        maxU = Largest(maxU, r.betaV6yPerAnchor[i][p], r.betaV6xPerAnchor[i][p]);
        if (shared.c21Required) maxU = std::max(maxU, g.v7C21);
        if (shared.c22Required) maxU = std::max(maxU, g.v7C22);
        if (shared.shearXCase) maxU = std::max(maxU, r.betaV7xC2[p]);
    }
    if (a.edgeBars && !a.hangers) maxU = std::max(maxU, g.n7);
    if (a.hangers && !a.edgeBars && shared.c1Required) maxU = std::max(maxU, g.v7C1);
}

// The interaction of anchor i from its start values (maxU 0, overall utilisation and the reinforced
// maxima at kAnchorUtilisationStart, flags, verdicts and interactions 0).
[[gnu::always_inline]] inline AnchorSlots AnchorInteraction(const ResultArrays& r, int p, int i, float k,
                                                            const StepShared& shared) {
    const AnchorReinforcement& a = shared.reinforcement;
    const float allowed = shared.allowed;
    const int loadCase = shared.loadCase;
    AnchorSlots s;
    AnchorSlotsStart(s);

    const float steel = SteelAnchorInteraction(r, p, i, k, shared, s);
    s.maxU = std::max(s.maxU, steel);
    s.overallU = std::max(s.overallU, steel);

    ConcreteGroupsOf(r, p, i, shared, s);
    const ConcreteGroups& g = s.g;

    // Concrete interaction without reinforcement.
    const float tN = shared.hasTension ? Pow15(g.bNc) : 0.0f;
    const float tVy = shared.hasShearY ? Pow15(g.bVyc) : 0.0f;
    const float tVx = shared.shearXCase ? Pow15(g.bVxc) : 0.0f;
    s.etaK4o1 = tN + tVy + tVx;
    s.etaK4o2 = loadCase == 2 ? (g.bNc + g.bVyc) / 1.2f : 0.0f;

    // Flags. The note that reinforcement was not needed belongs only to reinforcement that the
    // reinforced interaction would take into account.
    const bool reinforced = a.hangers || a.edgeBars;
    const bool groupsHold = g.bNc <= allowed && g.bVyc <= allowed && g.bVxc <= allowed;
    if ((s.etaK4o1 <= allowed || s.etaK4o2 <= allowed) && groupsHold) {
        s.concreteOk = 1.0f;
        s.notConsidered = reinforced ? 1.0f : 0.0f;
    } else if (!reinforced) {
        s.concreteOk = 1.0f;
    }

    // Overall utilisation with the unreinforced concrete results.
    const bool formO2 = loadCase == 2 && s.etaK4o2 < s.etaK4o1;
    const float concreteInteraction = formO2 ? s.etaK4o2 : s.etaK4o1;
    const float concrete = Largest(concreteInteraction, g.bNc, r.betaV6yPerAnchor[i][p],
                                   r.betaV6xPerAnchor[i][p], g.bVyc, g.bVxc);
    s.overallU = std::max(s.overallU, concrete);

    if (s.concreteOk == 1.0f) {
        // The unreinforced concrete applies.
        s.unreinforced = true;
        s.maxU = std::max(s.maxU, concrete);
        s.etaK4oForm = formO2 ? 0 : 1;
        return s;
    }
    ReinforcedAnchorInteraction(r, p, i, shared, s);
    return s;
}

// Writes the result slots of anchor i (all of them: from their start values where the
// interaction leaves them).
void StoreAnchorSlots(ResultArrays& r, int p, int i, const StepShared& shared, const AnchorSlots& s) {
    ResetAnchorSlotResults(r, p, i);
    r.etaK3[p][i] = s.etaK3;
    r.maxUtilisationPerAnchor[p][i] = s.maxU;
    r.overallUtilisationPerAnchor[p][i] = s.overallU;
    r.betaNConcrete[i][p] = s.g.bNc;
    r.coneVerdict[i][p] = s.coneVerdict;
    r.betaVyConcretePerAnchor[i][p] = s.g.bVyc;
    r.edgeVyVerdict[i][p] = s.edgeVyVerdict;
    if (shared.shearXCase) {
        r.betaVxConcretePerAnchor[i][p] = s.g.bVxc;
        r.edgeVxVerdict[i][p] = s.edgeVxVerdict;
    }
    r.etaK4o1[i][p] = s.etaK4o1;
    r.etaK4o2[i][p] = s.etaK4o2;
    r.concreteOkWithoutReinforcement[i][p] = s.concreteOk;
    r.reinforcementNotConsidered[i][p] = s.notConsidered;
    if (s.unreinforced) {
        r.etaK4oForm[i][p] = s.etaK4oForm;
        return;
    }
    const AnchorReinforcement& a = shared.reinforcement;
    const bool tr047 = shared.designRule == 1;
    if (a.hangers && a.edgeBars)
        (tr047 ? r.etaK4zq : r.etaK4Reinforced)[i][p] = s.reinforcedInteraction;
    else if (a.hangers)
        (tr047 ? r.etaK4z : r.etaK4Reinforced)[i][p] = s.reinforcedInteraction;
    else
        (tr047 ? r.etaK4q : r.etaK4Reinforced)[i][p] = s.reinforcedInteraction;
    r.maxBetaNReinforced[i][p] = s.maxBetaNReinforced;
    r.maxBetaVReinforced[i][p] = s.maxBetaVReinforced;
}

// What a load point's interaction works out, from its start values (all 0).
struct LoadPointSlots {
    float etaK1 = 0;
    float etaK2 = 0;
    float u = 0;
};

LoadPointRatios LoadPointRatiosOf(const ResultArrays& r, int p, int j, const StepShared& shared) {
    LoadPointRatios b;
    b.n3 = r.betaN3PerLoad[j][p];
    b.v4y = r.betaV4yPerLoad[j][p];
    b.v4x = r.betaV4xPerLoad[j][p];
    b.boltShear = !shared.standoff ? r.betaV1PerLoad[j][p] : r.betaV5PerLoad[j][p];
    b.n4 = r.betaN4PerLoad[j][p];
    return b;
}

[[gnu::always_inline]] inline LoadPointSlots LoadPointInteraction(const LoadPointRatios& b, float n5, float k,
                                                                  int designRule, int loadCase) {
    LoadPointSlots s;
    const float bN = std::max({b.n3, n5, 0.0f});
    s.etaK2 = SteelInteractionOf(designRule, loadCase, k, bN, b.v4y, b.v4x);
    s.etaK1 = std::max(b.n4, 0.0f) * std::max(b.n4, 0.0f) + b.boltShear * b.boltShear;
    s.u = Largest(s.u, b.n3, b.v4y, b.v4x, s.etaK2, b.n4, n5, b.boltShear, s.etaK1);
    return s;
}

// What the search reads of the load points' interaction (without fatigue) reads in turn: their
// ratios and the step's settings, as 4-byte numbers.
struct LoadPointSearchInputs {
    int32_t loads = 0;
    int32_t designRule = 0;
    int32_t loadCase = 0;
    int32_t startDecisive = 0;
    float startMax = 0;
    float n5 = 0;
    float k = 0;
    std::array<LoadPointRatios, kMaxLoads + 1> ratios{};
};

// The load count from which the search's record of the load points costs less than working them
// out again.
constexpr int kKeptLoadPointsFrom = 4;

// The largest load point utilisation and the first load point that reaches it.
struct LoadPointSearch {
    float maxU = 0;
    int32_t decisive = 0;
};

void SearchLoadPoints(const LoadPointSearchInputs& in, LoadPointSearch& out) {
    out.maxU = in.startMax;
    out.decisive = in.startDecisive;
    for (int j = 1; j <= in.loads; ++j) {
        const LoadPointSlots s = LoadPointInteraction(in.ratios[j], in.n5, in.k, in.designRule, in.loadCase);
        if (s.u > out.maxU) {
            out.maxU = s.u;
            out.decisive = j;
        }
    }
}

// The step's interaction. With `slots` it writes every anchor's and load point's result slots;
// without, only what the search for the governing step reads (the running maxima, the decisive
// anchor and load point, the profiles' utilisations and verdicts).
template <bool slots> void StepInteraction(Document& m) {
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const bool fatigue = m.input.fatigueEnabled == 1;
    const int anchors = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
    const int loads = std::clamp<int>(m.input.loadCount, 0, kMaxLoads);

    // The step starts again from the reset of the slots it uses (each anchor's as the loop comes to
    // it: the anchor's interaction reads and writes its own slots only). The profiles after it and
    // the slots it does not use hold what the reset at the start of the pass left: no step of this
    // profile writes them.
    if constexpr (slots)
        ResetProfileResultsInUseButAnchors(m, p);
    else
        ResetProfileRunningResults(r, p);
    for (int q = p; q <= kProfileCount; ++q)
        m.design.results.designOkPerProfile[q] = 1;

    const StepShared shared = StepSharedOf(m, p);

    // Anchors.
    if (anchors > 0 && shared.anchorExponentTwo) m.design.calc.interactionExponentAnchorPerProfile[p] = 2.0f;
    const float anchorK = m.design.calc.interactionExponentAnchorPerProfile[p];
    for (int i = 1; i <= anchors; ++i) {
        const AnchorSlots s = AnchorInteraction(r, p, i, anchorK, shared);
        if constexpr (slots) StoreAnchorSlots(r, p, i, shared, s);
        if (s.maxU > r.maxAnchorUtilisation[p]) r.maxAnchorUtilisation[p] = s.maxU;
        if (s.overallU >= r.maxOverallAnchorUtilisation[p]) {
            r.maxOverallAnchorUtilisation[p] = s.overallU;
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
    if (loads > 0 && shared.loadExponentTwo) m.design.calc.interactionExponentLoadPerProfile[p] = 2.0f;
    const float loadK = m.design.calc.interactionExponentLoadPerProfile[p];
    const float n5 = r.betaN5PerProfile[p];
    // The ratios the step's steel checks handed over, where they did (else their result slots).
    const ScanStepLoadPoints* const step = ScanStepLoadPoints::Current();
    const LoadPointRatios* const bolts = step ? step->HandedBoltRatios(p, loads) : nullptr;
    const LoadPointRatios* const lips = step ? step->HandedLipRatios(p, loads) : nullptr;
    auto ratiosOf = [&](int j) {
        if (bolts && lips) return bolts[j]; // one record of both
        LoadPointRatios b = LoadPointRatiosOf(r, p, j, shared);
        if (bolts) {
            b.n4 = bolts[j].n4;
            b.boltShear = bolts[j].boltShear;
        }
        if (lips) {
            b.n3 = lips[j].n3;
            b.v4y = lips[j].v4y;
            b.v4x = lips[j].v4x;
        }
        return b;
    };
    if (!slots && !fatigue && loads >= kKeptLoadPointsFrom) {
        // The load points' ratios mostly stay as they are while the group moves: the search takes
        // the maximum kept from the step before when every ratio and setting is the same.
        static thread_local KeptValues<LoadPointSearchInputs, LoadPointSearch> kept;
        // The record of this thread's last search, filled again (past its load count it holds
        // zeros, so that two records of the same inputs are the same bytes).
        static thread_local LoadPointSearchInputs in;
        const int before = in.loads;
        in.loads = loads;
        in.designRule = shared.designRule;
        in.loadCase = shared.loadCase;
        in.startDecisive = r.decisiveLoadPoint[p];
        in.startMax = r.maxLoadPointUtilisation[p];
        in.n5 = n5;
        in.k = loadK;
        for (int j = 1; j <= loads; ++j)
            in.ratios[j] = ratiosOf(j);
        for (int j = loads + 1; j <= before; ++j)
            in.ratios[j] = LoadPointRatios{};
        const LoadPointSearch& found = kept.Of(in, SearchLoadPoints);
        r.maxLoadPointUtilisation[p] = found.maxU;
        r.decisiveLoadPoint[p] = found.decisive;
    } else {
        for (int j = 1; j <= loads; ++j) {
            const LoadPointSlots s =
                LoadPointInteraction(ratiosOf(j), n5, loadK, shared.designRule, shared.loadCase);
            if constexpr (slots) {
                r.etaK2[p][j] = s.etaK2;
                r.etaK1[p][j] = s.etaK1;
                r.maxUtilisationPerLoadPoint[p][j] = s.u;
            }
            if (s.u > r.maxLoadPointUtilisation[p]) {
                r.maxLoadPointUtilisation[p] = s.u;
                r.decisiveLoadPoint[p] = j;
            }
            if (fatigue && r.betaNsFatPerLoad[j][p] > r.maxFatigueLoadUtilisation[p]) {
                r.maxFatigueLoadUtilisation[p] = r.betaNsFatPerLoad[j][p];
                r.fatigueGoverningLoadPerProfile[p] = j;
            }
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

thread_local bool everyScanStepWritesSlots = false;

} // namespace

namespace scan_step {
constinit thread_local bool slotsWritten = true;
constinit thread_local ScanStepLoadPoints* loadPoints = nullptr;
} // namespace scan_step

void VerifyInteraction(Document& m) {
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    for (int q = p + 1; q <= kProfileCount; ++q)
        ResetProfileResults(m.design.results, q);
    ResetProfileResults(m.design.results, p);
    VerifyScanStepInteraction(m);
}

void VerifyScanStepInteraction(Document& m) {
    if (scan_step::slotsWritten)
        StepInteraction<true>(m);
    else
        StepInteraction<false>(m);
}

ScanStepSlots::ScanStepSlots(bool written) : before_(scan_step::slotsWritten) {
    scan_step::slotsWritten = written;
}

ScanStepSlots::~ScanStepSlots() {
    scan_step::slotsWritten = before_;
}

ScanStepsWriteEverySlot::ScanStepsWriteEverySlot() : before_(everyScanStepWritesSlots) {
    everyScanStepWritesSlots = true;
}

ScanStepsWriteEverySlot::~ScanStepsWriteEverySlot() {
    everyScanStepWritesSlots = before_;
}

bool ScanStepsWriteEverySlot::Active() {
    return everyScanStepWritesSlots;
}

ScanStepLoadPoints::ScanStepLoadPoints(bool taken) : before_(scan_step::loadPoints) {
    scan_step::loadPoints = taken ? this : nullptr;
}

ScanStepLoadPoints::~ScanStepLoadPoints() {
    scan_step::loadPoints = before_;
}

const LoadPointRatios* ScanStepLoadPoints::HandedBoltRatios(int p, int loads) const {
    return boltProfile_ == p && boltLoads_ == loads ? ratios_.data() : nullptr;
}

const LoadPointRatios* ScanStepLoadPoints::HandedLipRatios(int p, int loads) const {
    return lipProfile_ == p && lipLoads_ == loads ? ratios_.data() : nullptr;
}

LoadPointRatios* ScanStepLoadPoints::BoltRatios(int p, int loads) {
    RequireInvariant(loads >= 0 && loads <= kMaxLoads, "load count outside 0..50");
    boltProfile_ = p;
    boltLoads_ = loads;
    return ratios_.data();
}

LoadPointRatios* ScanStepLoadPoints::LipRatios(int p, int loads) {
    RequireInvariant(loads >= 0 && loads <= kMaxLoads, "load count outside 0..50");
    lipProfile_ = p;
    lipLoads_ = loads;
    return ratios_.data();
}
