#include "engine/Reinforcement.h"

#include "engine/DesignInvariant.h"
#include "engine/SteelFailure.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"

#include <algorithm>
#include <cmath>

namespace {

float Pi(const Document&) {
    return static_cast<float>(kPi);
}

float BarArea(const Document& m, float d) {
    return Pi(m) * d * d / 4.0f;
}

// Design action over design resistance; unbounded (kNoResistanceRatio) when there is no resistance.
float Ratio(float action, float resistance) {
    return resistance > 0 ? action / resistance : kNoResistanceRatio;
}

// Whole millimetres, as a length written with no decimals and read back.
float WholeMillimetres(float v) {
    return std::round(v);
}

// Anchorage of one bar layout: alpha1, l_b,min and the bond strength.
struct Anchorage {
    float alpha1 = 1.0f;
    float lbMin = 0;
    float fbd = 0;
    float lbRqd = 0;
};

Anchorage AnchorageOf(const Document& m, float d, bool bent, float bondCondition) {
    Anchorage a;
    a.alpha1 = bent ? 0.7f : 1.0f;
    a.lbMin = (bent ? 7.0f : 10.0f) * d;
    a.fbd = bondCondition == 2 ? m.derived.fbdPoor : m.derived.fbdGood;
    a.lbRqd = a.alpha1 * 0.25f * d * m.input.reinforcementYieldStrength / (m.catalog.gammaMsRe * a.fbd);
    return a;
}

bool HangersBent(const ProjectInput& input, int p) {
    return input.tensionStirrupForms[p] == 1;
}
bool EdgeBarsBent(const ProjectInput& input, int p) {
    return input.shearStirrupForms[p] == 1 || input.closedEdgeStirrups == 1;
}

int AnchorCount(const ProjectInput& input, int p) {
    return std::clamp<int>(input.anchorCountPerProfile[p], 0, kMaxLoads);
}

int AnchorSlot(int anchor) {
    return std::clamp(anchor, 1, kMaxLoads);
}

// Steel ratio of the hanger stirrups at every anchor (N_Rk,re in N); beta_N10 the largest.
void HangerSteelRatios(Document& m, int p, float nRkRe) {
    ResultArrays& r = m.design.results;
    r.nRkReTension[p] = nRkRe;
    r.betaN10[p] = 0;
    for (int i = 1; i <= AnchorCount(m.input, p); ++i) {
        r.betaN10PerAnchor[i][p] = Ratio(r.anchorNEd[i][p] * 1000.0f, nRkRe / m.catalog.gammaMsRe);
        r.betaN10[p] = std::max(r.betaN10[p], r.betaN10PerAnchor[i][p]);
    }
}

// Anchorage ratio of the hanger stirrups at every anchor against the design resistance nRd (in the
// unit of `scale` * N^a_Ed); beta_N11 the largest, with the tension of its anchor.
void HangerAnchorageRatios(Document& m, int p, float nRd, float scale) {
    ResultArrays& r = m.design.results;
    r.betaN11[p] = 0;
    r.nEdATensionReinforcement[p] = 0;
    for (int i = 1; i <= AnchorCount(m.input, p); ++i) {
        r.betaN11PerAnchor[i][p] = Ratio(r.anchorNEd[i][p] * scale, nRd);
        if (r.betaN11PerAnchor[i][p] > r.betaN11[p]) {
            r.betaN11[p] = r.betaN11PerAnchor[i][p];
            r.nEdATensionReinforcement[p] = r.anchorNEd[i][p];
        }
    }
}

void ClearHangerRatios(Document& m, int p) {
    ResultArrays& r = m.design.results;
    for (int i = 1; i <= AnchorCount(m.input, p); ++i)
        r.betaN10PerAnchor[i][p] = r.betaN11PerAnchor[i][p] = 0;
    r.betaN10[p] = r.betaN11[p] = 0;
}

void StoreEdgeBarDiameter(Document& m, int p, float d) {
    m.input.shearBarDiameters[p] = m.input.shearBarDiameters2[p] = d;
    if (m.input.closedEdgeStirrups == 1) m.input.edgeStirrupDiameters[p] = d;
}

// Tie force (kN) of the edge reinforcement from the shear v at the eccentricity es with the lever
// arm z. A member too thin for a lever arm leaves the tie nothing to work with: the force then
// stands at a value that no reinforcement resists, so every ratio fails.
float TieForce(float es, float z, float v) {
    constexpr float kUnresistedForce = 1.0e6f;
    return z > 0 ? (es / z + 1.0f) * v : kUnresistedForce;
}

// Shear of the anchor with the largest V_y, towards whichever C1 edge it points.
float EdgeShear(const ResultArrays& r, int p) {
    return std::fabs(r.anchorVEdY[AnchorSlot(r.anchorMaxShearY[p])][p]);
}

} // namespace

void StartReinforcementPass(Document& m, int p) {
    ResultArrays& r = m.design.results;
    // Under TR 047 the hanger leg is what the steps need (the entered one gives way); under CEN/TS
    // an entered hanger leg stays when longer. An entered edge leg always stays when longer.
    const bool hangersReplaceEnteredLeg = m.input.designRule == 1 && m.input.tensionReinforcementEnabled == 1;
    r.tensionLegLengthsWorking[p] = hangersReplaceEnteredLeg ? 0.0f : m.input.tensionLegLengths[p];
    r.shearLegLengthsWorking[p] = m.input.shearLegLengths[p];
    m.derived.tensionLegLengthsUsed[p] = m.derived.shearLegLengthsUsed[p] = 0;
    // Only the TR 047 overlap check sets where the overlap of the edge bars starts; under CEN/TS
    // there is none, and a start left by an earlier TR 047 calculation must not reach the drawings.
    if (m.input.designRule == 0) m.design.results.overlapStartPerProfile[p] = 0;
    const bool edgeBars =
        m.input.edgeReinforcementKind == 3 || (m.input.designRule == 1 && m.input.edgeReinforcementKind == 4);
    if (m.input.tensionReinforcementEnabled == 1 && m.input.hangerDiameterAutomatic == 1)
        m.input.tensionStirrupDiameters[p] = kFirstAutomaticDiameter;
    if (edgeBars && m.input.edgeBarDiameterAutomatic == 1)
        StoreEdgeBarDiameter(m, p, kFirstAutomaticDiameter);
}

void BeginReinforcementCalculation(Document& m) {
    // An automatic diameter is the one this calculation's search finds; a profile no pass
    // evaluates, or a calculation where nothing acts, holds what "auto" gives, not what an earlier
    // calculation found for other input
    StartAutomaticDiameters(m.input);
    m.design.results.tensionLegLengthsWorking = m.input.tensionLegLengths;
    m.design.results.shearLegLengthsWorking = m.input.shearLegLengths;
}

void FinishReinforcementCalculation(Document& m) {
    m.input.tensionLegLengths = m.design.results.tensionLegLengthsWorking;
    m.input.shearLegLengths = m.design.results.shearLegLengthsWorking;
}

namespace {

// Leg length the hanger stirrups of profile p need with the diameter d beyond the used leg part.
float SupplementaryLegLengthNeeded(const Document& m, const ProfileValuesInForce& inForce, int p, float d,
                                   float used) {
    const float cover = std::max(m.input.concreteCover, inForce.hCh);
    const float anchorage = (HangersBent(m.input, p) ? 7.0f : 10.0f) * d;
    return std::max(m.design.calc.hefPerProfile[p] - cover + anchorage,
                    m.design.calc.hefPerProfile[p] - cover + used);
}

// Leg length the edge bars of profile p need with the diameter d: the anchorage beyond the edge
// part, the used part, or the entered leg when longer.
float EdgeLegLengthNeeded(const ProjectInput& input, int p, float d, float used) {
    const float anchorage = (EdgeBarsBent(input, p) ? 7.0f : 10.0f) * d;
    const float edge = input.edgeC11Present == 1 ? input.edgeDistanceC11 : input.edgeDistanceC12;
    const float inside = edge - input.concreteCover;
    const float beyond = std::max(input.shearLegLengths[p] - inside, used);
    return std::max(inside + anchorage, inside + beyond);
}

// Raises `leg` to `required`.
void RaiseLeg(float& leg, float required) {
    if (required > leg) leg = required;
}

// The stored diameters are the largest any step of the scan needed.
void StoreHangerDiameter(PerProfile& diameters, int p, float d) {
    diameters[p] = std::max(diameters[p], d);
}
void StoreLargestEdgeBarDiameter(Document& m, int p, float d) {
    StoreEdgeBarDiameter(m, p, std::max(m.input.shearBarDiameters[p], d));
}

} // namespace

void RaiseSupplementaryReinforcementLegLength(Document& m, const ProfileValuesInForce& inForce, int p) {
    RaiseLeg(m.design.results.tensionLegLengthsWorking[p],
             SupplementaryLegLengthNeeded(m, inForce, p, m.input.tensionStirrupDiameters[p],
                                          m.derived.tensionLegLengthsUsed[p]));
}

void RaiseEdgeReinforcementLegLength(Document& m, int p) {
    RaiseLeg(m.design.results.shearLegLengthsWorking[p],
             EdgeLegLengthNeeded(m.input, p, m.input.shearBarDiameters[p], m.derived.shearLegLengthsUsed[p]));
}

// ---- CEN/TS ---------------------------------------------------------------------------------------

namespace {

// The CEN/TS search of one step: the diameters and legs tried, whether each reinforcement's
// minimum anchorage fits into the member, and the tension and shear parts of the combination.
struct CenTsSearch {
    bool hangers = false;
    bool edgeBars = false;
    float dT = 0;
    float dS = 0;
    float lT = 0;
    float lS = 0;
    bool okT = true;
    bool okS = true;
    float a = 0;
    float b = 0;
};

// Anchorages of both reinforcements for the diameters of the search, cut to the length that fits
// into the member. A reinforcement whose minimum anchorage does not fit keeps its leg at that
// length (fit false) and no longer holds (ok false).
struct CenTsAnchorages {
    Anchorage t;
    Anchorage s;
    bool fitT = true;
    bool fitS = true;
};

CenTsAnchorages FitCenTsAnchorages(const Document& m, int p, CenTsSearch& s) {
    CenTsAnchorages f;
    f.t = AnchorageOf(m, s.dT, HangersBent(m.input, p), m.input.tensionAnchorageFactor);
    f.s = AnchorageOf(m, s.dS, EdgeBarsBent(m.input, p), m.input.bondCondition);
    if (s.hangers) {
        const float available =
            m.input.memberThickness - m.design.calc.hefPerProfile[p] - m.input.concreteCover;
        f.t.lbRqd = std::min(f.t.lbRqd, available);
        if (f.t.lbMin > available) {
            f.t.lbMin = available;
            f.fitT = s.okT = false;
        }
    }
    if (s.edgeBars) {
        float available = f.s.lbRqd;
        if (m.input.edgeC12Present == 1) {
            available = m.input.edgeDistanceC12 - m.input.concreteCover;
            f.s.lbRqd = std::min(f.s.lbRqd, available);
        }
        if (f.s.lbMin > available) {
            f.s.lbMin = available;
            f.fitS = s.okS = false;
        }
    }
    return f;
}

// Steel and bond ratios of the edge bars with the diameter d and the leg l.
void CenTsEdgeBarRatios(Document& m, const ProfileValuesInForce& inForce, int p, float d, float l,
                        const Anchorage& anchorage) {
    ResultArrays& r = m.design.results;
    const float x = std::max(m.input.concreteCover, inForce.hCh);
    const float z = 0.85f * (m.input.memberThickness - x - d / 2.0f);
    const float es = m.input.fixtureThickness / 2.0f + m.input.standoffDistance + x + d / 2.0f;
    m.design.results.zEdgeReinforcement[p] = z;
    m.design.results.esEdgeReinforcement[p] = es;
    m.design.results.vEdAReinforcement[p] = EdgeShear(m.design.results, p);
    m.design.results.nEdRe[p] = TieForce(es, z, m.design.results.vEdAReinforcement[p]);
    m.design.results.nRkReShear[p] =
        d * d * m.input.shearStirrupCounts[p] * Pi(m) / 4.0f * m.input.reinforcementYieldStrength / 1000.0f;
    r.betaV8[p] = Ratio(m.design.results.nEdRe[p], m.design.results.nRkReShear[p] / m.catalog.gammaMsRe);
    m.design.results.nRdAShear[p] = m.input.shearStirrupCounts[p] * Pi(m) * d * l / anchorage.alpha1 *
                                    anchorage.fbd / (m.catalog.gammaMcBond * 1000.0f);
    r.betaV9[p] = Ratio(m.design.results.nEdRe[p], m.design.results.nRdAShear[p]);
}

// Steel and bond ratios of the hanger stirrups with the diameter d and the leg l.
void CenTsHangerRatios(Document& m, int p, float d, float l, const Anchorage& anchorage) {
    HangerSteelRatios(m, p,
                      d * d * 2.0f * m.input.tensionStirrupCounts[p] * Pi(m) / 4.0f *
                          m.input.reinforcementYieldStrength);
    m.design.results.nRdATension[p] =
        m.input.tensionStirrupCounts[p] * 2.0f * d * Pi(m) * l / anchorage.alpha1 * anchorage.fbd;
    HangerAnchorageRatios(m, p, m.design.results.nRdATension[p] / m.catalog.gammaMcBond, 1000.0f);
}

// The tension and shear parts of the combination: a reinforcement that holds enters with its
// ratios, otherwise the concrete's largest ratio of the whole scan.
void CenTsCombination(const ResultArrays& r, int p, CenTsSearch& s) {
    s.a = s.hangers && s.okT ? std::max(r.betaN10[p], r.betaN11[p]) : r.maxTensionConcreteUtilisation[p];
    s.b = s.edgeBars && s.okS
              ? std::max(r.betaV8[p], r.betaV9[p])
              : std::max(r.maxConcreteShearYUtilisation[p], r.maxConcreteShearXUtilisation[p]);
}

// Leg lengths from the minimum anchorage in steps of 10 mm until concrete and reinforcement hold
// together, or a leg reaches the required anchorage length while its part still fails.
void SearchCenTsLegs(Document& m, const ProfileValuesInForce& inForce, int p, CenTsSearch& s,
                     CenTsAnchorages f) {
    for (int k = 0; k <= 170; ++k) {
        const float step = 10.0f * static_cast<float>(k);
        if (f.fitT)
            s.lT = f.t.lbMin + step;
        else if (!s.okT)
            s.lT = f.t.lbMin;
        if (f.fitS)
            s.lS = f.s.lbMin + step;
        else if (!s.okS)
            s.lS = f.s.lbMin;
        if (s.edgeBars) CenTsEdgeBarRatios(m, inForce, p, s.dS, s.lS, f.s);
        if (s.hangers) CenTsHangerRatios(m, p, s.dT, s.lT, f.t);
        CenTsCombination(m.design.results, p, s);
        if (s.a + s.b <= m.input.allowedUtilisation || (!s.okT && !s.okS)) return;
        if (s.hangers && s.lT > f.t.lbRqd) {
            if (s.a < 1.0f && s.edgeBars)
                f.fitT = false;
            else
                return;
        }
        if (s.edgeBars && s.lS > f.s.lbRqd) {
            if (s.b < 1.0f && s.hangers)
                f.fitS = false;
            else
                return;
        }
    }
}

// The next automatic diameters of the reinforcements that still hold; false when none can grow.
bool GrowCenTsDiameters(const ProjectInput& input, CenTsSearch& s) {
    bool grew = false;
    if (s.hangers && s.okT && input.hangerDiameterAutomatic == 1 &&
        s.dT + 2.0f <= kMaxHangerStirrupDiameter) {
        s.dT += 2.0f;
        grew = true;
    }
    if (s.edgeBars && s.okS && input.edgeBarDiameterAutomatic == 1 && s.dS + 2.0f <= kMaxEdgeBarDiameter) {
        s.dS += 2.0f;
        grew = true;
    }
    return grew;
}

// Stores what the step needed: the diameters and used legs grow to the largest of the scan, and the
// leg lengths follow.
void StoreCenTs(Document& m, const ProfileValuesInForce& inForce, int p, const CenTsSearch& s) {
    if (s.hangers) {
        m.derived.tensionLegLengthsUsed[p] = std::max(m.derived.tensionLegLengthsUsed[p], s.lT);
        StoreHangerDiameter(m.input.tensionStirrupDiameters, p, s.dT);
        RaiseSupplementaryReinforcementLegLength(m, inForce, p);
    }
    if (s.edgeBars) {
        m.derived.shearLegLengthsUsed[p] = std::max(m.derived.shearLegLengthsUsed[p], s.lS);
        StoreLargestEdgeBarDiameter(m, p, s.dS);
        RaiseEdgeReinforcementLegLength(m, p);
    }
}

} // namespace

void VerifyReinforcementCenTs(Document& m, const ProfileValuesInForce& inForce) {
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    CenTsSearch s;
    s.hangers = m.input.tensionReinforcementEnabled == 1;
    s.edgeBars = m.input.edgeReinforcementKind == 3;
    if (!s.hangers && !s.edgeBars) return;
    if (!s.edgeBars) r.betaV8[p] = r.betaV9[p] = 0;
    if (!s.hangers) ClearHangerRatios(m, p);

    if (r.reinforcementAtStoredValues == 1) {
        // The ratios of the diameters and legs stored over the scan.
        s.dT = m.input.tensionStirrupDiameters[p];
        s.dS = m.input.shearBarDiameters[p];
        const CenTsAnchorages f = FitCenTsAnchorages(m, p, s);
        if (s.edgeBars) CenTsEdgeBarRatios(m, inForce, p, s.dS, m.derived.shearLegLengthsUsed[p], f.s);
        if (s.hangers) CenTsHangerRatios(m, p, s.dT, m.derived.tensionLegLengthsUsed[p], f.t);
        return;
    }

    s.dT = s.hangers && m.input.hangerDiameterAutomatic == 1 ? kFirstAutomaticDiameter
                                                             : m.input.tensionStirrupDiameters[p];
    s.dS = s.edgeBars && m.input.edgeBarDiameterAutomatic == 1 ? kFirstAutomaticDiameter
                                                               : m.input.shearBarDiameters[p];
    for (;;) {
        SearchCenTsLegs(m, inForce, p, s, FitCenTsAnchorages(m, p, s));
        if (s.a + s.b <= m.input.allowedUtilisation || !GrowCenTsDiameters(m.input, s)) break;
    }
    StoreCenTs(m, inForce, p, s);
}

// ---- TR 047 ---------------------------------------------------------------------------------------

namespace {

// Concrete tension ratio of the anchor with the largest tension that the overlap and the edge
// interaction add to the edge reinforcement's ratios.
float EdgeInteractionTension(const Document& m, int p) {
    const ResultArrays& r = m.design.results;
    const int k = AnchorSlot(r.anchorMaxTension[p]);
    float a = std::max(r.betaN6PerAnchor[k][p], r.betaN9PerAnchor[k][p]);
    if (m.input.tensionReinforcementEnabled != 1) a = std::max(a, r.betaN7PerAnchor[k][p]);
    return a;
}

// Overlap of the edge bars (kind 3, diameter d) with the anchor's own reinforcement when the leg
// is `leg` long: its bond resistance and the ratio at every anchor.
void OverlapRatios(Document& m, int p, float d, float leg) {
    ResultArrays& r = m.design.results;
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m.input, p), m.input.bondCondition);
    const float lap = leg - m.design.results.overlapStartPerProfile[p];
    m.design.results.overlapLengthPerProfile[p] = lap;
    m.design.results.nRdBondLap[p] =
        m.input.shearStirrupCounts[p] * Pi(m) * d * lap / anchorage.alpha1 * anchorage.fbd / 1000.0f;
    for (int i = 1; i <= AnchorCount(m.input, p); ++i)
        r.betaV10PerAnchor[i][1][p] = Ratio(m.design.results.nEdRe[p], m.design.results.nRdBondLap[p]);
}

// The edge reinforcement's ratios for one bar diameter.
struct EdgeRatios {
    float b = 0;          // B: the largest ratio at the anchor with the largest shear
    float overlapLeg = 0; // kind 3: the leg length the overlap ratio was found with
};

// Which leg the overlap ratio of kind 3 is taken at: the shortest that holds, searched from the
// entered leg in steps of 10 mm, or the leg stored over the scan.
enum class OverlapLeg { Search, Stored };

// Tie force of the edge reinforcement for the bar diameter d, with its lever arm and eccentricity.
void EdgeTieForce(Document& m, const ProfileValuesInForce& inForce, int p, float d) {
    const float hCh = inForce.hCh;
    const float x = m.input.edgeReinforcementKind == 4 ? hCh : std::max(m.input.concreteCover, hCh);
    const float es = m.input.fixtureThickness / 2.0f + m.input.standoffDistance + x + d / 2.0f;
    const float z = std::min({0.85f * (m.input.memberThickness - x - d / 2.0f),
                              2.0f * m.design.calc.hefPerProfile[p], 2.0f * m.design.results.c1EdgeC1[p]});
    m.design.results.esEdgeReinforcement[p] = es;
    m.design.results.zEdgeReinforcement[p] = z;
    m.design.results.vEdAReinforcement[p] = EdgeShear(m.design.results, p);
    m.design.results.nEdRe[p] = TieForce(es, z, m.design.results.vEdAReinforcement[p]);
}

// Hook and bond of the calculated edge bars (kind 3) for the diameter d: beta_V9.
void EdgeHookAndBondRatio(Document& m, int p, float d, float kChVRkC) {
    ResultArrays& r = m.design.results;
    const float c1 = r.c1EdgeC1[p];
    const float nS = m.input.shearStirrupCounts[p];
    const float fyk = m.input.reinforcementYieldStrength;
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m.input, p), m.input.bondCondition);
    float l = c1 - m.input.concreteCover;
    float psi2 = 0;
    if (l > 0) {
        psi2 = std::pow(l / c1, 0.4f) * std::pow(10.0f / d, 0.25f);
    } else {
        l = 0;
    }
    m.design.results.psi2Shear[p] = psi2;
    // psi3 compares the second bar diameter with the first. The store writes the diameter tried
    // into both, so the pair shown with these ratios is (d, d); the second diameter an earlier step
    // left would tie the ratios to another diameter than the one shown.
    const float d2 = d;
    m.design.results.psi3Shear[p] = std::min(std::pow(d2 / d, 2.0f / 3.0f), 1.15f);
    m.design.results.bondTermShear[p] = std::max(l - 3.0f * d, 0.0f);
    m.design.results.nRkHookShear[p] = nS * m.input.psi1Reinforcement * psi2 * m.design.results.psi3Shear[p] *
                                       BarArea(m, d) * fyk / 1000.0f * std::pow(m.input.fck / 25.0f, 0.1f);
    m.design.results.nBondShear[p] =
        nS * Pi(m) * d * m.design.results.bondTermShear[p] * anchorage.fbd / 1000.0f * m.catalog.gammaMsRe;
    m.design.results.nRdHookBondShear[p] =
        (m.design.results.nRkHookShear[p] + m.design.results.nBondShear[p]) * m.design.calc.crackedFactor;
    r.betaV9[p] = m.design.results.nRdHookBondShear[p] == 0
                      ? kNoAnchorageRatio
                      : Ratio(m.design.results.nEdRe[p],
                              std::min(m.design.results.nRdHookBondShear[p] / m.catalog.gammaMsRe, kChVRkC));
}

// Overlap of the calculated edge bars with the anchor's own reinforcement: the ratio at the stored
// leg, or the shortest leg from the entered one (in steps of 10 mm) that holds together with the
// concrete tension. Returns the leg taken.
float EdgeOverlap(Document& m, const ProfileValuesInForce& inForce, int p, float d, OverlapLeg leg) {
    ResultArrays& r = m.design.results;
    const float l0 = r.c1EdgeC1[p] - m.input.concreteCover;
    m.design.results.overlapStartPerProfile[p] = l0 - 0.7f * (l0 - inForce.bCh / 2.0f);
    if (leg == OverlapLeg::Stored) {
        OverlapRatios(m, p, d, r.shearLegLengthsWorking[p]);
        return r.shearLegLengthsWorking[p];
    }
    const int shearAnchor = AnchorSlot(r.anchorMaxShearY[p]);
    const float a = EdgeInteractionTension(m, p);
    float tried = 0;
    for (int k = 0; k <= 170; ++k) {
        tried = m.input.shearLegLengths[p] + 10.0f * static_cast<float>(k);
        OverlapRatios(m, p, d, tried);
        if (r.betaV10PerAnchor[shearAnchor][1][p] + a <= m.input.allowedUtilisation) break;
    }
    return tried;
}

// Bond and weld seam of the welded edge bars (kind 4) for the diameter d: beta_V9 and beta_V10.
void WeldedEdgeBarRatios(Document& m, const ProfileValuesInForce& inForce, int p, float d) {
    ResultArrays& r = m.design.results;
    const float nS = m.input.shearStirrupCounts[p];
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m.input, p), m.input.bondCondition);
    m.design.calc.weldFactor = m.input.channelMaterial == 2 ? 1.0f : 0.6f;
    const float nBond = nS * Pi(m) * d * r.shearLegLengthsWorking[p] / anchorage.alpha1 *
                        m.design.calc.weldFactor * anchorage.fbd / 1000.0f;
    m.design.results.nBondShear[p] = nBond;
    r.betaV9[p] = Ratio(m.design.results.nEdRe[p], nBond);
    r.nRdWeld[p] = nS * 2.0f * 3.0f * (inForce.bCh - 10.0f) * 0.85f * m.catalog.fykChannel /
                   (1000.0f * m.catalog.gammaMsRe);
    for (int i = 1; i <= AnchorCount(m.input, p); ++i)
        r.betaV10PerAnchor[i][1][p] = Ratio(m.design.results.nEdRe[p], r.nRdWeld[p]);
}

// The edge reinforcement's ratios for the bar diameter d: steel, anchorage (hook and bond, or the
// weld of kind 4) and overlap (or weld seam).
EdgeRatios EdgeReinforcementRatios(Document& m, const ProfileValuesInForce& inForce, int p, float d,
                                   OverlapLeg leg) {
    EdgeRatios result;
    ResultArrays& r = m.design.results;
    const int shearAnchor = AnchorSlot(r.anchorMaxShearY[p]);
    const float kChVRkC = r.kChVRkCPerAnchor[shearAnchor][p];
    EdgeTieForce(m, inForce, p, d);
    m.design.results.nRkReShear[p] = m.input.shearStirrupCounts[p] * m.input.psi1Reinforcement *
                                     BarArea(m, d) * m.input.reinforcementYieldStrength / 1000.0f;
    r.betaV8[p] = Ratio(m.design.results.nEdRe[p],
                        std::min(m.design.results.nRkReShear[p] / m.catalog.gammaMsRe, kChVRkC));
    if (m.input.edgeReinforcementKind == 3) {
        EdgeHookAndBondRatio(m, p, d, kChVRkC);
        result.overlapLeg = EdgeOverlap(m, inForce, p, d, leg);
    } else {
        WeldedEdgeBarRatios(m, inForce, p, d);
    }
    result.b = std::max({r.betaV8[p], r.betaV9[p], r.betaV10PerAnchor[shearAnchor][1][p]});
    return result;
}

// Edge reinforcement of one step: the diameter search over the ratios and over the length that
// fits before the C1,2 edge. Whatever ends the search, the step's ratios are those of the diameter
// it ends with and its required lengths; an overlap ratio found with a longer leg than the step
// needs is that of the leg it needs. The stored diameter, used leg and leg grow to what the step
// needed.
void VerifyEdgeReinforcementTr047(Document& m, const ProfileValuesInForce& inForce, int p) {
    ResultArrays& r = m.design.results;
    const bool automatic = m.input.edgeBarDiameterAutomatic == 1;
    const bool calculated = m.input.edgeReinforcementKind == 3;
    float d = automatic ? kFirstAutomaticDiameter : m.input.shearBarDiameters[p];
    for (;;) {
        const EdgeRatios ratios = EdgeReinforcementRatios(m, inForce, p, d, OverlapLeg::Search);
        const float a = EdgeInteractionTension(m, p);
        const float allowed = m.input.allowedUtilisation;
        const bool fails = r.betaV8[p] > allowed || r.betaV9[p] > allowed || a + ratios.b > allowed;
        if (fails && automatic && d + 2.0f <= kMaxEdgeBarDiameter) {
            d += 2.0f;
            continue;
        }
        // The length d needs. While that length does not fit before the C1,2 edge, the next
        // automatic diameter takes over with the length it needs for the force as it stands; the
        // edge steps then repeat with the diameter reached.
        const float nEdRe = m.design.results.nEdRe[p];
        bool grew = false;
        float required = 0;
        for (;;) {
            const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m.input, p), m.input.bondCondition);
            required = WholeMillimetres(
                nEdRe * 1000.0f * anchorage.alpha1 /
                (Pi(m) * d * anchorage.fbd * m.input.shearStirrupCounts[p] * m.input.psi1Reinforcement));
            const bool fitsBeforeEdge =
                m.input.edgeC12Present != 1 || m.input.edgeDistanceC12 - m.input.concreteCover >= required;
            if (fails || fitsBeforeEdge || !automatic || d + 2.0f > kMaxEdgeBarDiameter) break;
            d += 2.0f;
            grew = true;
        }
        if (grew) continue;
        m.derived.shearLegLengthsUsed[p] = std::max(m.derived.shearLegLengthsUsed[p], required);
        StoreLargestEdgeBarDiameter(m, p, d);
        if (calculated) {
            const float stepLeg = std::max(std::max(r.c1EdgeC1[p] - m.input.concreteCover, 0.0f) + required,
                                           EdgeLegLengthNeeded(m.input, p, d, required));
            RaiseLeg(r.shearLegLengthsWorking[p], stepLeg);
            if (stepLeg < ratios.overlapLeg) OverlapRatios(m, p, d, stepLeg);
        }
        return;
    }
}

// Hanger stirrups of diameter d: steel, hook and bond above the anchor head. Returns the leg part
// l1 above the head (0 when the hook takes it all).
float HangerRatiosTr047(Document& m, const ProfileValuesInForce& inForce, int p, float d) {
    const float nT = m.input.tensionStirrupCounts[p];
    const float hef = m.design.calc.hefPerProfile[p];
    const float fyk = m.input.reinforcementYieldStrength;
    const Anchorage anchorage = AnchorageOf(m, d, HangersBent(m.input, p), m.input.tensionAnchorageFactor);
    HangerSteelRatios(m, p, 2.0f * nT * m.input.psi1Reinforcement * BarArea(m, d) * fyk);
    float l1 = hef - std::max(m.input.concreteCover, inForce.hCh);
    float lengthPart = 1.0f;
    if (4.0f * d >= l1)
        l1 = 0;
    else
        lengthPart = std::pow(l1 / hef, 0.4f);
    m.design.results.psi2Tension[p] = lengthPart * std::pow(10.0f / d, 0.25f);
    m.design.results.psi3Tension[p] = 1.0f;
    m.design.results.bondTermTension[p] = std::max(l1 - 3.0f * d, 0.0f);
    m.design.results.nRkHookTension[p] = nT * m.input.psi1Reinforcement * m.design.results.psi2Tension[p] *
                                         m.design.results.psi3Tension[p] * BarArea(m, d) * fyk / 1000.0f *
                                         std::pow(m.input.fck / 25.0f, 0.1f);
    m.design.results.nRkBondTension[p] = 2.0f * nT * Pi(m) * d * m.design.results.bondTermTension[p] *
                                         anchorage.fbd / 1000.0f * m.catalog.gammaMsRe;
    m.design.results.nRdHookBondTension[p] =
        (m.design.results.nRkHookTension[p] + m.design.results.nRkBondTension[p]) *
        m.design.calc.crackedFactor;
    HangerAnchorageRatios(m, p, m.design.results.nRdHookBondTension[p] / m.catalog.gammaMsRe, 1.0f);
    return l1;
}

// Hanger stirrups of one step: a larger automatic diameter is tried while the leg below the head
// does not fit into the member; the step's ratios are those of the diameter it ends with. The
// stored diameter, used leg and leg grow to what the step needed.
void VerifyHangersTr047(Document& m, const ProfileValuesInForce& inForce, int p) {
    ResultArrays& r = m.design.results;
    const bool automatic = m.input.hangerDiameterAutomatic == 1;
    float d = automatic ? kFirstAutomaticDiameter : m.input.tensionStirrupDiameters[p];
    const float nT = m.input.tensionStirrupCounts[p];
    for (;;) {
        const float l1 = HangerRatiosTr047(m, inForce, p, d);
        const Anchorage anchorage =
            AnchorageOf(m, d, HangersBent(m.input, p), m.input.tensionAnchorageFactor);
        const float required =
            WholeMillimetres(r.nEdATensionReinforcement[p] * 1000.0f * anchorage.alpha1 /
                             (Pi(m) * d * anchorage.fbd * 2.0f * nT * m.input.psi1Reinforcement));
        const bool fits =
            m.input.memberThickness - m.design.calc.hefPerProfile[p] - m.input.concreteCover >= required;
        if (fits || !automatic || d + 2.0f > kMaxHangerStirrupDiameter) {
            m.derived.tensionLegLengthsUsed[p] = std::max(m.derived.tensionLegLengthsUsed[p], required);
            StoreHangerDiameter(m.input.tensionStirrupDiameters, p, d);
            RaiseLeg(r.tensionLegLengthsWorking[p],
                     std::max(l1 + required, SupplementaryLegLengthNeeded(m, inForce, p, d, required)));
            return;
        }
        d += 2.0f;
    }
}

} // namespace

void VerifyReinforcementTr047(Document& m, const ProfileValuesInForce& inForce) {
    const int p = m.design.results.calcProfile;
    const bool hangers = m.input.tensionReinforcementEnabled == 1;
    const bool edgeBars = m.input.edgeReinforcementKind == 3 || m.input.edgeReinforcementKind == 4;
    if (!hangers && !edgeBars) return;
    if (m.design.results.reinforcementAtStoredValues == 1) {
        // The ratios of the diameters and legs stored over the scan.
        if (edgeBars)
            EdgeReinforcementRatios(m, inForce, p, m.input.shearBarDiameters[p], OverlapLeg::Stored);
        if (hangers)
            HangerRatiosTr047(m, inForce, p, m.input.tensionStirrupDiameters[p]);
        else
            ClearHangerRatios(m, p);
        return;
    }
    if (edgeBars) VerifyEdgeReinforcementTr047(m, inForce, p);
    if (hangers)
        VerifyHangersTr047(m, inForce, p);
    else
        ClearHangerRatios(m, p);
}

void VerifyReinforcement(Document& m, const ValuesInForceByProfile& inForce) {
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const ProfileValuesInForce& profile = inForce.profile[static_cast<size_t>(p)];
    if (m.input.designRule == 1)
        VerifyReinforcementTr047(m, profile);
    else
        VerifyReinforcementCenTs(m, profile);
}

void VerifyReinforcement(Document& m) {
    VerifyReinforcement(m, EveryProfileInForce(m.input, m.catalog));
}
