#include "engine/Reinforcement.h"

#include "engine/FailureModes.h"
#include "engine/SteelFailure.h"
#include "model/ProjectModel.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

float Pi(const ProjectModel& m) {
    return static_cast<float>(m.pi);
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
    a.lbRqd = a.alpha1 * 0.25f * d * m.reinforcementYieldStrength / (m.gammaMsRe * a.fbd);
    return a;
}

bool HangersBent(const ProjectModel& m, int p) {
    return m.tensionStirrupForms[p] == 1;
}
bool EdgeBarsBent(const ProjectModel& m, int p) {
    return m.shearStirrupForms[p] == 1 || m.results.closedEdgeStirrups == 1;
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
        r.betaN10PerAnchor[i][p] = Ratio(r.anchorNEd[i][p] * 1000.0f, nRkRe / m.gammaMsRe);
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
    if (m.results.closedEdgeStirrups == 1) m.edgeStirrupDiameters[p] = d;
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

void BeginReinforcementCalculation(ProjectModel& m) {
    m.results.tensionLegLengthsWorking = m.tensionLegLengths;
    m.results.shearLegLengthsWorking = m.shearLegLengths;
}

void FinishReinforcementCalculation(ProjectModel& m) {
    m.tensionLegLengths = m.results.tensionLegLengthsWorking;
    m.shearLegLengths = m.results.shearLegLengthsWorking;
}

void RaiseSupplementaryReinforcementLegLength(ProjectModel& m, int p) {
    float& leg = m.results.tensionLegLengthsWorking[p];
    const float cover = std::max(m.concreteCover, m.hChPerProfile[p]);
    const float anchorage = (HangersBent(m, p) ? 7.0f : 10.0f) * m.tensionStirrupDiameters[p];
    const float required = std::max(m.hefPerProfile[p] - cover + anchorage,
                                    m.hefPerProfile[p] - cover + m.tensionLegLengthsUsed[p]);
    if (required > leg) {
        leg = required;
        m.scratchResult1 = 0;
    } else {
        m.scratchResult1 = leg - required;
    }
}

void RaiseEdgeReinforcementLegLength(ProjectModel& m, int p) {
    float& leg = m.results.shearLegLengthsWorking[p];
    const float anchorage = (EdgeBarsBent(m, p) ? 7.0f : 10.0f) * m.shearBarDiameters[p];
    const float edge = m.edgeC11Present == 1 ? m.edgeDistanceC11 : m.edgeDistanceC12;
    const float inside = edge - m.concreteCover;
    // The entered leg length, as the leg-length edit shows it until the calculation ends.
    const float beyond = std::max(m.shearLegLengths[p] - inside, m.shearLegLengthsUsed[p]);
    const float required = std::max(inside + anchorage, inside + beyond);
    if (required > leg) {
        leg = required;
        m.scratchResult1 = 0;
    } else {
        m.scratchResult1 = leg - required;
    }
}

// ---- CEN/TS ---------------------------------------------------------------------------------------

void VerifyReinforcementCenTs(ProjectModel& m) {
    ResultArrays& r = m.results;
    const int p = m.calcProfile;
    const bool hangers = m.tensionReinforcementEnabled == 1;
    const bool edgeBars = m.edgeReinforcementKind == 3;
    if (!hangers && !edgeBars) return;
    const float allowed = m.allowedUtilisation;
    const float c = m.concreteCover;
    const float h = m.memberThickness;
    const float hef = m.hefPerProfile[p];

    float dT =
        hangers && r.hangerDiameterAutomatic == 1 ? kFirstAutomaticDiameter : m.tensionStirrupDiameters[p];
    float dS = edgeBars && r.edgeBarDiameterAutomatic == 1 ? kFirstAutomaticDiameter : m.shearBarDiameters[p];
    bool okT = true;
    bool okS = true;
    float lT = 0;
    float lS = 0;
    if (!edgeBars) r.betaV8[p] = r.betaV9[p] = 0;
    if (!hangers) ClearHangerRatios(m, p);

    for (;;) {
        // 2. Anchorage lengths that fit into the member.
        bool fitT = true;
        bool fitS = true;
        Anchorage aT = AnchorageOf(m, dT, HangersBent(m, p), m.tensionAnchorageFactor);
        Anchorage aS = AnchorageOf(m, dS, EdgeBarsBent(m, p), m.bondCondition);
        if (hangers) {
            const float available = h - hef - c;
            aT.lbRqd = std::min(aT.lbRqd, available);
            if (aT.lbMin > available) {
                aT.lbMin = available;
                fitT = okT = false;
            }
        }
        if (edgeBars) {
            float available = aS.lbRqd;
            if (m.edgeC12Present == 1) {
                available = m.edgeDistanceC12 - c;
                aS.lbRqd = std::min(aS.lbRqd, available);
            }
            if (aS.lbMin > available) {
                aS.lbMin = available;
                fitS = okS = false;
            }
        }

        // 3. Leg lengths in steps of 10 mm until concrete and reinforcement hold together.
        float a = 0;
        float b = 0;
        for (int k = 0; k <= 170; ++k) {
            const float step = 10.0f * static_cast<float>(k);
            if (fitT)
                lT = aT.lbMin + step;
            else if (!okT)
                lT = aT.lbMin;
            if (fitS)
                lS = aS.lbMin + step;
            else if (!okS)
                lS = aS.lbMin;

            if (edgeBars) {
                const float x = std::max(c, m.hChPerProfile[p]);
                const float z = 0.85f * (h - x - dS / 2.0f);
                const float es = m.fixtureThickness / 2.0f + m.standoffDistance + x + dS / 2.0f;
                m.zEdgeReinforcement[p] = z;
                m.esEdgeReinforcement[p] = es;
                m.vEdAReinforcement[p] = EdgeShear(m, p);
                m.nEdRe[p] = TieForce(es, z, m.vEdAReinforcement[p]);
                m.nRkReShear[p] =
                    dS * dS * m.shearStirrupCounts[p] * Pi(m) / 4.0f * m.reinforcementYieldStrength / 1000.0f;
                r.betaV8[p] = Ratio(m.nEdRe[p], m.nRkReShear[p] / m.gammaMsRe);
                m.nRdAShear[p] = m.shearStirrupCounts[p] * Pi(m) * dS * lS / aS.alpha1 * aS.fbd /
                                 (m.gammaMcBond * 1000.0f);
                r.betaV9[p] = Ratio(m.nEdRe[p], m.nRdAShear[p]);
            }
            if (hangers) {
                HangerSteelRatios(m, p,
                                  dT * dT * 2.0f * m.tensionStirrupCounts[p] * Pi(m) / 4.0f *
                                      m.reinforcementYieldStrength);
                m.nRdATension[p] = m.tensionStirrupCounts[p] * 2.0f * dT * Pi(m) * lT / aT.alpha1 * aT.fbd;
                HangerAnchorageRatios(m, p, m.nRdATension[p] / m.gammaMcBond, 1000.0f);
            }

            a = hangers && okT ? std::max(r.betaN10[p], r.betaN11[p]) : r.maxTensionConcreteUtilisation[p];
            b = edgeBars && okS
                    ? std::max(r.betaV8[p], r.betaV9[p])
                    : std::max(r.maxConcreteShearYUtilisation[p], r.maxConcreteShearXUtilisation[p]);
            if (a + b <= allowed || (!okT && !okS)) break;
            if (hangers && lT > aT.lbRqd) {
                if (a < 1.0f && edgeBars)
                    fitT = false;
                else
                    break;
            }
            if (edgeBars && lS > aS.lbRqd) {
                if (b < 1.0f && hangers)
                    fitS = false;
                else
                    break;
            }
        }

        // 4. Larger automatic diameters while the combination fails.
        if (a + b <= allowed) break;
        bool grew = false;
        if (hangers && okT && r.hangerDiameterAutomatic == 1 && dT + 2.0f <= kMaxHangerStirrupDiameter) {
            dT += 2.0f;
            grew = true;
        }
        if (edgeBars && okS && r.edgeBarDiameterAutomatic == 1 && dS + 2.0f <= kMaxEdgeBarDiameter) {
            dS += 2.0f;
            grew = true;
        }
        if (!grew) break;
    }

    // 5. Store.
    if (hangers) {
        m.tensionLegLengthsUsed[p] = lT;
        m.tensionStirrupDiameters[p] = dT;
        RaiseSupplementaryReinforcementLegLength(m, p);
    }
    if (edgeBars) {
        m.shearLegLengthsUsed[p] = lS;
        StoreEdgeBarDiameter(m, p, dS);
        RaiseEdgeReinforcementLegLength(m, p);
    }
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
    const float lap = leg - m.overlapStartPerProfile[p];
    m.nRdBondLap[p] = m.shearStirrupCounts[p] * Pi(m) * d * lap / anchorage.alpha1 * anchorage.fbd / 1000.0f;
    for (int i = 1; i <= AnchorCount(m, p); ++i)
        r.betaV10PerAnchor[i][1][p] = Ratio(m.nEdRe[p], m.nRdBondLap[p]);
}

// The edge reinforcement's ratios for one bar diameter.
struct EdgeRatios {
    float b = 0;          // B: the largest ratio at the anchor with the largest shear
    float overlapLeg = 0; // kind 3: the leg length the overlap ratio was found with
};

// The edge reinforcement's ratios for the bar diameter d: steel, anchorage (hook and bond, or the
// weld of kind 4) and overlap (or weld seam).
EdgeRatios EdgeReinforcementRatios(ProjectModel& m, int p, float d) {
    EdgeRatios result;
    ResultArrays& r = m.results;
    const int kind = m.edgeReinforcementKind;
    const int shearAnchor = AnchorSlot(r.anchorMaxShearY[p]);
    const float c = m.concreteCover;
    const float hCh = m.hChPerProfile[p];
    const float c1 = r.c1EdgeC1[p];
    const float nS = m.shearStirrupCounts[p];
    const float fyk = m.reinforcementYieldStrength;
    const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
    const float kChVRkC = r.kChVRkCPerAnchor[shearAnchor][p];

    const float x = kind == 4 ? hCh : std::max(c, hCh);
    const float es = m.fixtureThickness / 2.0f + m.standoffDistance + x + d / 2.0f;
    const float z =
        std::min({0.85f * (m.memberThickness - x - d / 2.0f), 2.0f * m.hefPerProfile[p], 2.0f * c1});
    m.esEdgeReinforcement[p] = es;
    m.zEdgeReinforcement[p] = z;
    m.vEdAReinforcement[p] = EdgeShear(m, p);
    m.nEdRe[p] = TieForce(es, z, m.vEdAReinforcement[p]);
    const float nEdRe = m.nEdRe[p];

    m.nRkReShear[p] = nS * m.psi1Reinforcement * BarArea(m, d) * fyk / 1000.0f;
    r.betaV8[p] = Ratio(nEdRe, std::min(m.nRkReShear[p] / m.gammaMsRe, kChVRkC));

    const int anchors = AnchorCount(m, p);
    if (kind == 3) {
        float l = c1 - c;
        float psi2 = 0;
        if (l > 0) {
            psi2 = std::pow(l / c1, 0.4f) * std::pow(10.0f / d, 0.25f);
        } else {
            l = 0;
        }
        m.psi2Shear[p] = psi2;
        // psi3 compares the second bar diameter with the first. The store writes the diameter
        // tried into both, so the pair shown with these ratios is (d, d); the second diameter an
        // earlier step left would tie the ratios to another diameter than the one shown.
        const float d2 = d;
        m.psi3Shear[p] = std::min(std::pow(d2 / d, 2.0f / 3.0f), 1.15f);
        m.bondTermShear[p] = std::max(l - 3.0f * d, 0.0f);
        m.nRkHookShear[p] = nS * m.psi1Reinforcement * psi2 * m.psi3Shear[p] * BarArea(m, d) * fyk / 1000.0f *
                            std::pow(m.fck / 25.0f, 0.1f);
        m.nBondShear[p] = nS * Pi(m) * d * m.bondTermShear[p] * anchorage.fbd / 1000.0f * m.gammaMsRe;
        m.nRdHookBondShear[p] = (m.nRkHookShear[p] + m.nBondShear[p]) * m.crackedFactor;
        r.betaV9[p] = m.nRdHookBondShear[p] == 0
                          ? kNoAnchorageRatio
                          : Ratio(nEdRe, std::min(m.nRdHookBondShear[p] / m.gammaMsRe, kChVRkC));

        // Overlap with the anchor's own reinforcement: the shortest leg (in steps of 10 mm) that
        // holds together with the concrete tension.
        const float l0 = c1 - c;
        m.overlapStartPerProfile[p] = l0 - 0.7f * (l0 - m.bChPerProfile[p] / 2.0f);
        const float a = EdgeInteractionTension(m, p);
        for (int k = 0; k <= 170; ++k) {
            const float grow = 10.0f * static_cast<float>(k);
            result.overlapLeg = r.shearLegLengthsWorking[p] + grow;
            OverlapRatios(m, p, d, result.overlapLeg);
            if (r.betaV10PerAnchor[shearAnchor][1][p] + a <= m.allowedUtilisation) {
                r.shearLegLengthsWorking[p] += grow;
                break;
            }
        }
    } else {
        m.weldFactor = m.channelMaterial == 2 ? 1.0f : 0.6f;
        const float nBond = nS * Pi(m) * d * r.shearLegLengthsWorking[p] / anchorage.alpha1 * m.weldFactor *
                            anchorage.fbd / 1000.0f;
        m.nBondShear[p] = nBond;
        r.betaV9[p] = Ratio(nEdRe, nBond);
        r.nRdWeld[p] =
            nS * 2.0f * 3.0f * (m.bChPerProfile[p] - 10.0f) * 0.85f * m.fykChannel / (1000.0f * m.gammaMsRe);
        for (int i = 1; i <= anchors; ++i)
            r.betaV10PerAnchor[i][1][p] = Ratio(nEdRe, r.nRdWeld[p]);
    }
    result.b = std::max({r.betaV8[p], r.betaV9[p], r.betaV10PerAnchor[shearAnchor][1][p]});
    return result;
}

// Edge reinforcement: the diameter search over the ratios and over the length that fits before the
// C1,2 edge. Whatever ends the search, the diameter stored is the one whose ratios stand, with its
// required lengths; an overlap ratio found with a longer leg than the one stored is that of the
// leg stored.
void VerifyEdgeReinforcementTr047(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    const bool automatic = r.edgeBarDiameterAutomatic == 1;
    float d = automatic ? kFirstAutomaticDiameter : m.shearBarDiameters[p];
    for (;;) {
        const EdgeRatios ratios = EdgeReinforcementRatios(m, p, d);
        const float b = ratios.b;
        const float a = EdgeInteractionTension(m, p);
        const float allowed = m.allowedUtilisation;
        const bool fails = r.betaV8[p] > allowed || r.betaV9[p] > allowed || a + b > allowed;
        const bool canGrow = automatic && d + 2.0f <= kMaxEdgeBarDiameter;
        if (fails && canGrow) {
            d += 2.0f;
            continue;
        }
        // Store d with the length it needs. While that length does not fit before the C1,2 edge,
        // the next automatic diameter is stored with the length it needs for the force as it
        // stands; the edge steps then repeat with the diameter reached, from the leg stored for it.
        const float nEdRe = m.nEdRe[p];
        bool grew = false;
        for (;;) {
            const Anchorage anchorage = AnchorageOf(m, d, EdgeBarsBent(m, p), m.bondCondition);
            const float required =
                WholeMillimetres(nEdRe * 1000.0f * anchorage.alpha1 /
                                 (Pi(m) * d * anchorage.fbd * m.shearStirrupCounts[p] * m.psi1Reinforcement));
            m.shearLegLengthsUsed[p] = required;
            StoreEdgeBarDiameter(m, p, d);
            if (m.edgeReinforcementKind == 3) {
                r.shearLegLengthsWorking[p] = std::max(r.c1EdgeC1[p] - m.concreteCover, 0.0f) + required;
                RaiseEdgeReinforcementLegLength(m, p);
            }
            const bool fitsBeforeEdge =
                m.edgeC12Present != 1 || m.edgeDistanceC12 - m.concreteCover >= required;
            if (fails || fitsBeforeEdge || !automatic || d + 2.0f > kMaxEdgeBarDiameter) break;
            d += 2.0f;
            grew = true;
        }
        if (!grew) {
            const float storedLeg = r.shearLegLengthsWorking[p];
            if (m.edgeReinforcementKind == 3 && storedLeg < ratios.overlapLeg) OverlapRatios(m, p, d, storedLeg);
            return;
        }
    }
}

// Hanger stirrups: hook and bond above the anchor head, and the leg below it. A larger automatic
// diameter is tried while the leg does not fit into the member; the ratios are those of the
// diameter finally stored.
void VerifyHangersTr047(ProjectModel& m, int p) {
    ResultArrays& r = m.results;
    const bool automatic = r.hangerDiameterAutomatic == 1;
    float d = automatic ? kFirstAutomaticDiameter : m.tensionStirrupDiameters[p];
    const float nT = m.tensionStirrupCounts[p];
    const float hef = m.hefPerProfile[p];
    const float fyk = m.reinforcementYieldStrength;
    for (;;) {
        const Anchorage anchorage = AnchorageOf(m, d, HangersBent(m, p), m.tensionAnchorageFactor);
        HangerSteelRatios(m, p, 2.0f * nT * m.psi1Reinforcement * BarArea(m, d) * fyk);
        float l1 = hef - std::max(m.concreteCover, m.hChPerProfile[p]);
        float lengthPart = 1.0f;
        if (4.0f * d >= l1)
            l1 = 0;
        else
            lengthPart = std::pow(l1 / hef, 0.4f);
        m.psi2Tension[p] = lengthPart * std::pow(10.0f / d, 0.25f);
        m.psi3Tension[p] = 1.0f;
        m.bondTermTension[p] = std::max(l1 - 3.0f * d, 0.0f);
        m.nRkHookTension[p] = nT * m.psi1Reinforcement * m.psi2Tension[p] * m.psi3Tension[p] * BarArea(m, d) *
                              fyk / 1000.0f * std::pow(m.fck / 25.0f, 0.1f);
        m.nRkBondTension[p] =
            2.0f * nT * Pi(m) * d * m.bondTermTension[p] * anchorage.fbd / 1000.0f * m.gammaMsRe;
        m.nRdHookBondTension[p] = (m.nRkHookTension[p] + m.nRkBondTension[p]) * m.crackedFactor;
        HangerAnchorageRatios(m, p, m.nRdHookBondTension[p] / m.gammaMsRe, 1.0f);

        const float required =
            WholeMillimetres(r.nEdATensionReinforcement[p] * 1000.0f * anchorage.alpha1 /
                             (Pi(m) * d * anchorage.fbd * 2.0f * nT * m.psi1Reinforcement));
        m.tensionLegLengthsUsed[p] = required;
        m.tensionStirrupDiameters[p] = d;
        r.tensionLegLengthsWorking[p] = l1 + required;
        RaiseSupplementaryReinforcementLegLength(m, p);
        const bool fits = m.memberThickness - hef - m.concreteCover >= required;
        if (fits || !automatic || d + 2.0f > kMaxHangerStirrupDiameter) return;
        d += 2.0f;
    }
}

} // namespace

void VerifyReinforcementTr047(ProjectModel& m) {
    const int p = m.calcProfile;
    const bool hangers = m.tensionReinforcementEnabled == 1;
    const bool edgeBars = m.edgeReinforcementKind == 3 || m.edgeReinforcementKind == 4;
    if (!hangers && !edgeBars) return;
    if (edgeBars) VerifyEdgeReinforcementTr047(m, p);
    if (hangers)
        VerifyHangersTr047(m, p);
    else
        ClearHangerRatios(m, p);
}

void VerifyReinforcement(ProjectModel& m) {
    assert(m.calcProfile >= 1 && m.calcProfile <= kProfileCount);
    if (m.designRule == 1)
        VerifyReinforcementTr047(m);
    else
        VerifyReinforcementCenTs(m);
}
