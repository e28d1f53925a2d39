#include "engine/Reinforcement.h"

#include "engine/DesignInvariant.h"
#include "engine/FailureModes.h"
#include "engine/SteelFailure.h"
#include "model/ProjectModel.h"

#include <algorithm>
#include <cmath>

namespace {

float Pi(const ProjectModel&) {
    return static_cast<float>(kPi);
}

float BarArea(const ProjectModel& m, float d) {
    return Pi(m) * d * d / 4.0f;
}

// Design action over design resistance; finite and failing when there is no resistance.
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

Anchorage AnchorageOf(const ProjectModel& m, float d, bool bent, float bondCondition) {
    Anchorage a;
    a.alpha1 = bent ? 0.7f : 1.0f;
    a.lbMin = (bent ? 7.0f : 10.0f) * d;
    a.fbd = bondCondition == 2 ? m.fbdPoor : m.fbdGood;
    a.lbRqd = a.alpha1 * 0.25f * d * m.reinforcementYieldStrength / (m.catalog.gammaMsRe * a.fbd);
    return a;
}

bool HangersBent(const ProjectModel& m, int p) {
    return m.tensionStirrupForms[p] == 1;
}
bool EdgeBarsBent(const ProjectModel& m, int p) {
    return m.shearStirrupForms[p] == 1 || m.closedEdgeStirrups == 1;
}

int AnchorCount(const ProjectModel& m, int p) {
    return std::clamp<int>(m.anchorCountPerProfile[p], 0, kMaxLoads);
}

int AnchorSlot(int anchor) {
    return std::clamp(anchor, 1, kMaxLoads);
}

// Steel ratio of the hanger stirrups at every anchor (N_Rk,re in N); beta_N10 the largest.
void HangerSteelRatios(ProjectModel& m, int p, float nRkRe) {
    ResultArrays& r = m.results;
    r.nRkReTension[p] = nRkRe;
    r.betaN10[p] = 0;
    for (int i = 1; i <= AnchorCount(m, p); ++i) {
        r.betaN10PerAnchor[i][p] = Ratio(r.anchorNEd[i][p] * 1000.0f, nRkRe / m.catalog.gammaMsRe);
        r.betaN10[p] = std::max(r.betaN10[p], r.betaN10PerAnchor[i][p]);
    }
}

// Anchorage ratio of the hanger stirrups at every anchor against the design resistance nRd (in the
// unit of `scale` * N^a_Ed); beta_N11 the largest, with the tension of its anchor.
void HangerAnchorageRatios(ProjectModel& m, int p, float nRd, float scale) {
    ResultArrays& r = m.results;
    r.betaN11[p] = 0;
    r.nEdATensionReinforcement[p] = 0;
    for (int i = 1; i <= AnchorCount(m, p); ++i) {
        r.betaN11PerAnchor[i][p] = Ratio(r.anchorNEd[i][p] * scale, nRd);
        if (r.betaN11PerAnchor[i][p] > r.betaN11[p]) {
            r.betaN11[p] = r.betaN11PerAnchor[i][p];
            r.nEdATensionReinforcement[p] = r.anchorNEd[i][p];
        }
    }
}

void ClearHangerRatios(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    for (int i = 1; i <= AnchorCount(m, p); ++i)
        r.betaN10PerAnchor[i][p] = r.betaN11PerAnchor[i][p] = 0;
    r.betaN10[p] = r.betaN11[p] = 0;
}

void StoreEdgeBarDiameter(ProjectModel& m, int p, float d) {
    m.shearBarDiameters[p] = m.shearBarDiameters2[p] = d;
    if (m.closedEdgeStirrups == 1) m.edgeStirrupDiameters[p] = d;
}

// Tie force (kN) of the edge reinforcement from the shear v at the eccentricity es with the lever
// arm z. A member too thin for a lever arm leaves the tie nothing to work with: the force then
// stands at a value that no reinforcement resists, so every ratio fails.
float TieForce(float es, float z, float v) {
    constexpr float kUnresistedForce = 1.0e6f;
    return z > 0 ? (es / z + 1.0f) * v : kUnresistedForce;
}

// Shear of the anchor with the largest V_y, towards whichever C1 edge it points.
float EdgeShear(const ProjectModel& m, int p) {
    return std::fabs(m.results.anchorVEdY[AnchorSlot(m.results.anchorMaxShearY[p])][p]);
}

} // namespace

void StartReinforcementPass(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    // Under TR 047 the hanger leg is what the steps need (the entered one gives way); under CEN/TS
    // an entered hanger leg stays when longer. An entered edge leg always stays when longer.
    const bool hangersReplaceEnteredLeg = m.designRule == 1 && m.tensionReinforcementEnabled == 1;
    r.tensionLegLengthsWorking[p] = hangersReplaceEnteredLeg ? 0.0f : m.tensionLegLengths[p];
    r.shearLegLengthsWorking[p] = m.shearLegLengths[p];
    m.tensionLegLengthsUsed[p] = m.shearLegLengthsUsed[p] = 0;
    // Only the TR 047 overlap check sets where the overlap of the edge bars starts; under CEN/TS
    // there is none, and a start left by an earlier TR 047 calculation must not reach the drawings.
    if (m.designRule == 0) m.results.overlapStartPerProfile[p] = 0;
    const bool edgeBars = m.edgeReinforcementKind == 3 || (m.designRule == 1 && m.edgeReinforcementKind == 4);
    if (m.tensionReinforcementEnabled == 1 && m.hangerDiameterAutomatic == 1)
        m.tensionStirrupDiameters[p] = kFirstAutomaticDiameter;
    if (edgeBars && m.edgeBarDiameterAutomatic == 1) StoreEdgeBarDiameter(m, p, kFirstAutomaticDiameter);
}

void BeginReinforcementCalculation(ProjectModel& m) {
    m.results.tensionLegLengthsWorking = m.tensionLegLengths;
    m.results.shearLegLengthsWorking = m.shearLegLengths;
}

void FinishReinforcementCalculation(ProjectModel& m) {
    m.tensionLegLengths = m.results.tensionLegLengthsWorking;
    m.shearLegLengths = m.results.shearLegLengthsWorking;
}

namespace {

// Leg length the hanger stirrups of profile p need with the diameter d beyond the used leg part.
float SupplementaryLegLengthNeeded(const ProjectModel& m, int p, float d, float used) {
    const float cover = std::max(m.concreteCover, m.catalog.hChPerProfile[p]);
    const float anchorage = (HangersBent(m, p) ? 7.0f : 10.0f) * d;
    return std::max(m.calc.hefPerProfile[p] - cover + anchorage, m.calc.hefPerProfile[p] - cover + used);
}

// Leg length the edge bars of profile p need with the diameter d: the anchorage beyond the edge
// part, the used part, or the entered leg when longer.
float EdgeLegLengthNeeded(const ProjectModel& m, int p, float d, float used) {
    const float anchorage = (EdgeBarsBent(m, p) ? 7.0f : 10.0f) * d;
    const float edge = m.edgeC11Present == 1 ? m.edgeDistanceC11 : m.edgeDistanceC12;
    const float inside = edge - m.concreteCover;
    const float beyond = std::max(m.shearLegLengths[p] - inside, used);
    return std::max(inside + anchorage, inside + beyond);
}

// Raises `leg` to `required`.
void RaiseLeg(float& leg, float required) {
    if (required > leg) leg = required;
}

// The stored diameters are the largest any step of the scan needed.
void StoreHangerDiameter(ProjectModel& m, int p, float d) {
    m.tensionStirrupDiameters[p] = std::max(m.tensionStirrupDiameters[p], d);
}
void StoreLargestEdgeBarDiameter(ProjectModel& m, int p, float d) {
    StoreEdgeBarDiameter(m, p, std::max(m.shearBarDiameters[p], d));
}

} // namespace

void RaiseSupplementaryReinforcementLegLength(ProjectModel& m, int p) {
    RaiseLeg(m.results.tensionLegLengthsWorking[p],
             SupplementaryLegLengthNeeded(m, p, m.tensionStirrupDiameters[p], m.tensionLegLengthsUsed[p]));
}

void RaiseEdgeReinforcementLegLength(ProjectModel& m, int p) {
    RaiseLeg(m.results.shearLegLengthsWorking[p],
             EdgeLegLengthNeeded(m, p, m.shearBarDiameters[p], m.shearLegLengthsUsed[p]));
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

CenTsAnchorages FitCenTsAnchorages(const ProjectModel& m, int p, CenTsSearch& s) {
    CenTsAnchorages f;
    f.t = AnchorageOf(m, s.dT, HangersBent(m, p), m.tensionAnchorageFactor);
    f.s = AnchorageOf(m, s.dS, EdgeBarsBent(m, p), m.bondCondition);
    if (s.hangers) {
        const float available = m.memberThickness - m.calc.hefPerProfile[p] - m.concreteCover;
        f.t.lbRqd = std::min(f.t.lbRqd, available);
        if (f.t.lbMin > available) {
            f.t.lbMin = available;
            f.fitT = s.okT = false;
        }
    }
    if (s.edgeBars) {
        float available = f.s.lbRqd;
        if (m.edgeC12Present == 1) {
            available = m.edgeDistanceC12 - m.concreteCover;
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
void CenTsEdgeBarRatios(ProjectModel& m, int p, float d, float l, const Anchorage& anchorage) {
    ResultArrays& r = m.results;
    const float x = std::max(m.concreteCover, m.catalog.hChPerProfile[p]);
    const float z = 0.85f * (m.memberThickness - x - d / 2.0f);
    const float es = m.fixtureThickness / 2.0f + m.standoffDistance + x + d / 2.0f;
    m.results.zEdgeReinforcement[p] = z;
    m.results.esEdgeReinforcement[p] = es;
    m.results.vEdAReinforcement[p] = EdgeShear(m, p);
    m.results.nEdRe[p] = TieForce(es, z, m.results.vEdAReinforcement[p]);
    m.results.nRkReShear[p] =
        d * d * m.shearStirrupCounts[p] * Pi(m) / 4.0f * m.reinforcementYieldStrength / 1000.0f;
    r.betaV8[p] = Ratio(m.results.nEdRe[p], m.results.nRkReShear[p] / m.catalog.gammaMsRe);
    m.results.nRdAShear[p] = m.shearStirrupCounts[p] * Pi(m) * d * l / anchorage.alpha1 * anchorage.fbd /
                             (m.catalog.gammaMcBond * 1000.0f);
    r.betaV9[p] = Ratio(m.results.nEdRe[p], m.results.nRdAShear[p]);
}

// Steel and bond ratios of the hanger stirrups with the diameter d and the leg l.
void CenTsHangerRatios(ProjectModel& m, int p, float d, float l, const Anchorage& anchorage) {
    HangerSteelRatios(m, p,
                      d * d * 2.0f * m.tensionStirrupCounts[p] * Pi(m) / 4.0f * m.reinforcementYieldStrength);
    m.results.nRdATension[p] =
        m.tensionStirrupCounts[p] * 2.0f * d * Pi(m) * l / anchorage.alpha1 * anchorage.fbd;
    HangerAnchorageRatios(m, p, m.results.nRdATension[p] / m.catalog.gammaMcBond, 1000.0f);
}

// The tension and shear parts of the combination: a reinforcement that holds enters with its
// ratios, otherwise the concrete's largest ratio of the whole scan.
void CenTsCombination(const ProjectModel& m, int p, CenTsSearch& s) {
    const ResultArrays& r = m.results;
    s.a = s.hangers && s.okT ? std::max(r.betaN10[p], r.betaN11[p]) : r.maxTensionConcreteUtilisation[p];
    s.b = s.edgeBars && s.okS
              ? std::max(r.betaV8[p], r.betaV9[p])
              : std::max(r.maxConcreteShearYUtilisation[p], r.maxConcreteShearXUtilisation[p]);
}

// Leg lengths from the minimum anchorage in steps of 10 mm until concrete and reinforcement hold
// together, or a leg reaches the required anchorage length while its part still fails.
void SearchCenTsLegs(ProjectModel& m, int p, CenTsSearch& s, CenTsAnchorages f) {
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
        if (s.edgeBars) CenTsEdgeBarRatios(m, p, s.dS, s.lS, f.s);
        if (s.hangers) CenTsHangerRatios(m, p, s.dT, s.lT, f.t);
        CenTsCombination(m, p, s);
        if (s.a + s.b <= m.allowedUtilisation || (!s.okT && !s.okS)) return;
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
bool GrowCenTsDiameters(const ProjectModel& m, CenTsSearch& s) {
    bool grew = false;
    if (s.hangers && s.okT && m.hangerDiameterAutomatic == 1 && s.dT + 2.0f <= kMaxHangerStirrupDiameter) {
        s.dT += 2.0f;
        grew = true;
    }
    if (s.edgeBars && s.okS && m.edgeBarDiameterAutomatic == 1 && s.dS + 2.0f <= kMaxEdgeBarDiameter) {
        s.dS += 2.0f;
        grew = true;
    }
    return grew;
}

// Stores what the step needed: the diameters and used legs grow to the largest of the scan, and the
// leg lengths follow.
void StoreCenTs(ProjectModel& m, int p, const CenTsSearch& s) {
    if (s.hangers) {
        m.tensionLegLengthsUsed[p] = std::max(m.tensionLegLengthsUsed[p], s.lT);
        StoreHangerDiameter(m, p, s.dT);
        RaiseSupplementaryReinforcementLegLength(m, p);
    }
    if (s.edgeBars) {
        m.shearLegLengthsUsed[p] = std::max(m.shearLegLengthsUsed[p], s.lS);
        StoreLargestEdgeBarDiameter(m, p, s.dS);
        RaiseEdgeReinforcementLegLength(m, p);
    }
}

} // namespace

void VerifyReinforcementCenTs(ProjectModel& m) {
    ResultArrays& r = m.results;
    const int p = m.results.calcProfile;
    CenTsSearch s;
    s.hangers = m.tensionReinforcementEnabled == 1;
    s.edgeBars = m.edgeReinforcementKind == 3;
    if (!s.hangers && !s.edgeBars) return;
    if (!s.edgeBars) r.betaV8[p] = r.betaV9[p] = 0;
    if (!s.hangers) ClearHangerRatios(m, p);

    if (r.reinforcementAtStoredValues == 1) {
        // The ratios of the diameters and legs stored over the scan.
        s.dT = m.tensionStirrupDiameters[p];
        s.dS = m.shearBarDiameters[p];
        const CenTsAnchorages f = FitCenTsAnchorages(m, p, s);
        if (s.edgeBars) CenTsEdgeBarRatios(m, p, s.dS, m.shearLegLengthsUsed[p], f.s);
        if (s.hangers) CenTsHangerRatios(m, p, s.dT, m.tensionLegLengthsUsed[p], f.t);
        return;
    }

    s.dT =
        s.hangers && m.hangerDiameterAutomatic == 1 ? kFirstAutomaticDiameter : m.tensionStirrupDiameters[p];
    s.dS = s.edgeBars && m.edgeBarDiameterAutomatic == 1 ? kFirstAutomaticDiameter : m.shearBarDiameters[p];
    for (;;) {
        SearchCenTsLegs(m, p, s, FitCenTsAnchorages(m, p, s));
        if (s.a + s.b <= m.allowedUtilisation || !GrowCenTsDiameters(m, s)) break;
    }
    StoreCenTs(m, p, s);
}

// ---- TR 047 ---------------------------------------------------------------------------------------

namespace {

// Concrete tension ratio of the anchor with the largest tension that the overlap and the edge
// interaction add to the edge reinforcement's ratios.
float EdgeInteractionTension(const ProjectModel& m, int p) {
    const ResultArrays& r = m.results;
    const int k = AnchorSlot(r.anchorMaxTension[p]);
    float a = std::max(r.betaN6PerAnchor[k][p], r.betaN9PerAnchor[k][p]);
    if (m.tensionReinforcementEnabled != 1) a = std::max(a, r.betaN7PerAnchor[k][p]);
    return a;
}

// Overlap of the edge bars (kind 3, diameter d) with the anchor's own reinforcement when the leg
// is `leg` long: its bond resistance and the ratio at every anchor.
void OverlapRatios(ProjectModel& m, int p, float d, float leg) {
    ResultArrays& r = m.results;
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
    const float lap = leg - m.results.overlapStartPerProfile[p];
    m.results.overlapLengthPerProfile[p] = lap;
    m.results.nRdBondLap[p] =
        m.shearStirrupCounts[p] * Pi(m) * d * lap / anchorage.alpha1 * anchorage.fbd / 1000.0f;
    for (int i = 1; i <= AnchorCount(m, p); ++i)
        r.betaV10PerAnchor[i][1][p] = Ratio(m.results.nEdRe[p], m.results.nRdBondLap[p]);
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
void EdgeTieForce(ProjectModel& m, int p, float d) {
    const float hCh = m.catalog.hChPerProfile[p];
    const float x = m.edgeReinforcementKind == 4 ? hCh : std::max(m.concreteCover, hCh);
    const float es = m.fixtureThickness / 2.0f + m.standoffDistance + x + d / 2.0f;
    const float z = std::min({0.85f * (m.memberThickness - x - d / 2.0f), 2.0f * m.calc.hefPerProfile[p],
                              2.0f * m.results.c1EdgeC1[p]});
    m.results.esEdgeReinforcement[p] = es;
    m.results.zEdgeReinforcement[p] = z;
    m.results.vEdAReinforcement[p] = EdgeShear(m, p);
    m.results.nEdRe[p] = TieForce(es, z, m.results.vEdAReinforcement[p]);
}

// Hook and bond of the calculated edge bars (kind 3) for the diameter d: beta_V9.
void EdgeHookAndBondRatio(ProjectModel& m, int p, float d, float kChVRkC) {
    ResultArrays& r = m.results;
    const float c1 = r.c1EdgeC1[p];
    const float nS = m.shearStirrupCounts[p];
    const float fyk = m.reinforcementYieldStrength;
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
    float l = c1 - m.concreteCover;
    float psi2 = 0;
    if (l > 0) {
        psi2 = std::pow(l / c1, 0.4f) * std::pow(10.0f / d, 0.25f);
    } else {
        l = 0;
    }
    m.results.psi2Shear[p] = psi2;
    // psi3 compares the second bar diameter with the first. The store writes the diameter tried
    // into both, so the pair shown with these ratios is (d, d); the second diameter an earlier step
    // left would tie the ratios to another diameter than the one shown.
    const float d2 = d;
    m.results.psi3Shear[p] = std::min(std::pow(d2 / d, 2.0f / 3.0f), 1.15f);
    m.results.bondTermShear[p] = std::max(l - 3.0f * d, 0.0f);
    m.results.nRkHookShear[p] = nS * m.psi1Reinforcement * psi2 * m.results.psi3Shear[p] * BarArea(m, d) *
                                fyk / 1000.0f * std::pow(m.fck / 25.0f, 0.1f);
    m.results.nBondShear[p] =
        nS * Pi(m) * d * m.results.bondTermShear[p] * anchorage.fbd / 1000.0f * m.catalog.gammaMsRe;
    m.results.nRdHookBondShear[p] =
        (m.results.nRkHookShear[p] + m.results.nBondShear[p]) * m.calc.crackedFactor;
    r.betaV9[p] = m.results.nRdHookBondShear[p] == 0
                      ? kNoAnchorageRatio
                      : Ratio(m.results.nEdRe[p],
                              std::min(m.results.nRdHookBondShear[p] / m.catalog.gammaMsRe, kChVRkC));
}

// Overlap of the calculated edge bars with the anchor's own reinforcement: the ratio at the stored
// leg, or the shortest leg from the entered one (in steps of 10 mm) that holds together with the
// concrete tension. Returns the leg taken.
float EdgeOverlap(ProjectModel& m, int p, float d, OverlapLeg leg) {
    ResultArrays& r = m.results;
    const float l0 = r.c1EdgeC1[p] - m.concreteCover;
    m.results.overlapStartPerProfile[p] = l0 - 0.7f * (l0 - m.catalog.bChPerProfile[p] / 2.0f);
    if (leg == OverlapLeg::Stored) {
        OverlapRatios(m, p, d, r.shearLegLengthsWorking[p]);
        return r.shearLegLengthsWorking[p];
    }
    const int shearAnchor = AnchorSlot(r.anchorMaxShearY[p]);
    const float a = EdgeInteractionTension(m, p);
    float tried = 0;
    for (int k = 0; k <= 170; ++k) {
        tried = m.shearLegLengths[p] + 10.0f * static_cast<float>(k);
        OverlapRatios(m, p, d, tried);
        if (r.betaV10PerAnchor[shearAnchor][1][p] + a <= m.allowedUtilisation) break;
    }
    return tried;
}

// Bond and weld seam of the welded edge bars (kind 4) for the diameter d: beta_V9 and beta_V10.
void WeldedEdgeBarRatios(ProjectModel& m, int p, float d) {
    ResultArrays& r = m.results;
    const float nS = m.shearStirrupCounts[p];
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
    m.calc.weldFactor = m.channelMaterial == 2 ? 1.0f : 0.6f;
    const float nBond = nS * Pi(m) * d * r.shearLegLengthsWorking[p] / anchorage.alpha1 * m.calc.weldFactor *
                        anchorage.fbd / 1000.0f;
    m.results.nBondShear[p] = nBond;
    r.betaV9[p] = Ratio(m.results.nEdRe[p], nBond);
    r.nRdWeld[p] = nS * 2.0f * 3.0f * (m.catalog.bChPerProfile[p] - 10.0f) * 0.85f * m.catalog.fykChannel /
                   (1000.0f * m.catalog.gammaMsRe);
    for (int i = 1; i <= AnchorCount(m, p); ++i)
        r.betaV10PerAnchor[i][1][p] = Ratio(m.results.nEdRe[p], r.nRdWeld[p]);
}

// The edge reinforcement's ratios for the bar diameter d: steel, anchorage (hook and bond, or the
// weld of kind 4) and overlap (or weld seam).
EdgeRatios EdgeReinforcementRatios(ProjectModel& m, int p, float d, OverlapLeg leg) {
    EdgeRatios result;
    ResultArrays& r = m.results;
    const int shearAnchor = AnchorSlot(r.anchorMaxShearY[p]);
    const float kChVRkC = r.kChVRkCPerAnchor[shearAnchor][p];
    EdgeTieForce(m, p, d);
    m.results.nRkReShear[p] = m.shearStirrupCounts[p] * m.psi1Reinforcement * BarArea(m, d) *
                              m.reinforcementYieldStrength / 1000.0f;
    r.betaV8[p] = Ratio(m.results.nEdRe[p], std::min(m.results.nRkReShear[p] / m.catalog.gammaMsRe, kChVRkC));
    if (m.edgeReinforcementKind == 3) {
        EdgeHookAndBondRatio(m, p, d, kChVRkC);
        result.overlapLeg = EdgeOverlap(m, p, d, leg);
    } else {
        WeldedEdgeBarRatios(m, p, d);
    }
    result.b = std::max({r.betaV8[p], r.betaV9[p], r.betaV10PerAnchor[shearAnchor][1][p]});
    return result;
}

// Edge reinforcement of one step: the diameter search over the ratios and over the length that
// fits before the C1,2 edge. Whatever ends the search, the step's ratios are those of the diameter
// it ends with and its required lengths; an overlap ratio found with a longer leg than the step
// needs is that of the leg it needs. The stored diameter, used leg and leg grow to what the step
// needed.
void VerifyEdgeReinforcementTr047(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    const bool automatic = m.edgeBarDiameterAutomatic == 1;
    const bool calculated = m.edgeReinforcementKind == 3;
    float d = automatic ? kFirstAutomaticDiameter : m.shearBarDiameters[p];
    for (;;) {
        const EdgeRatios ratios = EdgeReinforcementRatios(m, p, d, OverlapLeg::Search);
        const float a = EdgeInteractionTension(m, p);
        const float allowed = m.allowedUtilisation;
        const bool fails = r.betaV8[p] > allowed || r.betaV9[p] > allowed || a + ratios.b > allowed;
        if (fails && automatic && d + 2.0f <= kMaxEdgeBarDiameter) {
            d += 2.0f;
            continue;
        }
        // The length d needs. While that length does not fit before the C1,2 edge, the next
        // automatic diameter takes over with the length it needs for the force as it stands; the
        // edge steps then repeat with the diameter reached.
        const float nEdRe = m.results.nEdRe[p];
        bool grew = false;
        float required = 0;
        for (;;) {
            const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
            required =
                WholeMillimetres(nEdRe * 1000.0f * anchorage.alpha1 /
                                 (Pi(m) * d * anchorage.fbd * m.shearStirrupCounts[p] * m.psi1Reinforcement));
            const bool fitsBeforeEdge =
                m.edgeC12Present != 1 || m.edgeDistanceC12 - m.concreteCover >= required;
            if (fails || fitsBeforeEdge || !automatic || d + 2.0f > kMaxEdgeBarDiameter) break;
            d += 2.0f;
            grew = true;
        }
        if (grew) continue;
        m.shearLegLengthsUsed[p] = std::max(m.shearLegLengthsUsed[p], required);
        StoreLargestEdgeBarDiameter(m, p, d);
        if (calculated) {
            const float stepLeg = std::max(std::max(r.c1EdgeC1[p] - m.concreteCover, 0.0f) + required,
                                           EdgeLegLengthNeeded(m, p, d, required));
            RaiseLeg(r.shearLegLengthsWorking[p], stepLeg);
            if (stepLeg < ratios.overlapLeg) OverlapRatios(m, p, d, stepLeg);
        }
        return;
    }
}

// Hanger stirrups of diameter d: steel, hook and bond above the anchor head. Returns the leg part
// l1 above the head (0 when the hook takes it all).
float HangerRatiosTr047(ProjectModel& m, int p, float d) {
    const float nT = m.tensionStirrupCounts[p];
    const float hef = m.calc.hefPerProfile[p];
    const float fyk = m.reinforcementYieldStrength;
    const Anchorage anchorage = AnchorageOf(m, d, HangersBent(m, p), m.tensionAnchorageFactor);
    HangerSteelRatios(m, p, 2.0f * nT * m.psi1Reinforcement * BarArea(m, d) * fyk);
    float l1 = hef - std::max(m.concreteCover, m.catalog.hChPerProfile[p]);
    float lengthPart = 1.0f;
    if (4.0f * d >= l1)
        l1 = 0;
    else
        lengthPart = std::pow(l1 / hef, 0.4f);
    m.results.psi2Tension[p] = lengthPart * std::pow(10.0f / d, 0.25f);
    m.results.psi3Tension[p] = 1.0f;
    m.results.bondTermTension[p] = std::max(l1 - 3.0f * d, 0.0f);
    m.results.nRkHookTension[p] = nT * m.psi1Reinforcement * m.results.psi2Tension[p] *
                                  m.results.psi3Tension[p] * BarArea(m, d) * fyk / 1000.0f *
                                  std::pow(m.fck / 25.0f, 0.1f);
    m.results.nRkBondTension[p] =
        2.0f * nT * Pi(m) * d * m.results.bondTermTension[p] * anchorage.fbd / 1000.0f * m.catalog.gammaMsRe;
    m.results.nRdHookBondTension[p] =
        (m.results.nRkHookTension[p] + m.results.nRkBondTension[p]) * m.calc.crackedFactor;
    HangerAnchorageRatios(m, p, m.results.nRdHookBondTension[p] / m.catalog.gammaMsRe, 1.0f);
    return l1;
}

// Hanger stirrups of one step: a larger automatic diameter is tried while the leg below the head
// does not fit into the member; the step's ratios are those of the diameter it ends with. The
// stored diameter, used leg and leg grow to what the step needed.
void VerifyHangersTr047(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    const bool automatic = m.hangerDiameterAutomatic == 1;
    float d = automatic ? kFirstAutomaticDiameter : m.tensionStirrupDiameters[p];
    const float nT = m.tensionStirrupCounts[p];
    for (;;) {
        const float l1 = HangerRatiosTr047(m, p, d);
        const Anchorage anchorage = AnchorageOf(m, d, HangersBent(m, p), m.tensionAnchorageFactor);
        const float required =
            WholeMillimetres(r.nEdATensionReinforcement[p] * 1000.0f * anchorage.alpha1 /
                             (Pi(m) * d * anchorage.fbd * 2.0f * nT * m.psi1Reinforcement));
        const bool fits = m.memberThickness - m.calc.hefPerProfile[p] - m.concreteCover >= required;
        if (fits || !automatic || d + 2.0f > kMaxHangerStirrupDiameter) {
            m.tensionLegLengthsUsed[p] = std::max(m.tensionLegLengthsUsed[p], required);
            StoreHangerDiameter(m, p, d);
            RaiseLeg(r.tensionLegLengthsWorking[p],
                     std::max(l1 + required, SupplementaryLegLengthNeeded(m, p, d, required)));
            return;
        }
        d += 2.0f;
    }
}

} // namespace

void VerifyReinforcementTr047(ProjectModel& m) {
    const int p = m.results.calcProfile;
    const bool hangers = m.tensionReinforcementEnabled == 1;
    const bool edgeBars = m.edgeReinforcementKind == 3 || m.edgeReinforcementKind == 4;
    if (!hangers && !edgeBars) return;
    if (m.results.reinforcementAtStoredValues == 1) {
        // The ratios of the diameters and legs stored over the scan.
        if (edgeBars) EdgeReinforcementRatios(m, p, m.shearBarDiameters[p], OverlapLeg::Stored);
        if (hangers)
            HangerRatiosTr047(m, p, m.tensionStirrupDiameters[p]);
        else
            ClearHangerRatios(m, p);
        return;
    }
    if (edgeBars) VerifyEdgeReinforcementTr047(m, p);
    if (hangers)
        VerifyHangersTr047(m, p);
    else
        ClearHangerRatios(m, p);
}

void VerifyReinforcement(ProjectModel& m) {
    RequireInvariant(m.results.calcProfile >= 1 && m.results.calcProfile <= kProfileCount,
                     "profile outside 1..10");
    if (m.designRule == 1)
        VerifyReinforcementTr047(m);
    else
        VerifyReinforcementCenTs(m);
}
