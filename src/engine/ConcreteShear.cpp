#include "engine/ConcreteShear.h"

#include "engine/ConcreteFactors.h"
#include "engine/DesignInvariant.h"
#include "engine/Interaction.h"
#include "engine/KeptValues.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/RulesMember.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

float ChannelHeightFactor(float hCh) {
    return hCh <= 17.0f ? 1.25f : 2.5f;
}

namespace {

// Geometry of profile p shared by the edge checks.
struct Layout {
    int p = 0;
    int n = 0;
    double s = 0; // anchor spacing
    double e = 0; // end distance of the outer anchors
    double hef = 0;
    double bCh = 0;
    double hCh = 0;
    double h = 0; // member thickness
};

// Distance from anchor i to the channel-end edges C2,1 and C2,2.
double DistanceToC21(const ProjectInput& input, const Layout& g, int i) {
    return input.edgeDistanceC21 + g.e + (i - 1) * g.s;
}
double DistanceToC22(const ProjectInput& input, const Layout& g, int i) {
    return input.edgeDistanceC22 + g.e + (g.n - i) * g.s;
}

// Edge distance c1 towards the C1 edge that the shear of anchor k points to; a narrow and thin member
// between both channel-end edges reduces it.
double EdgeDistanceC1(const ProjectInput& input, const Layout& g, int k, double vyK) {
    double c1 = 10.0 * g.hef + 1.0;
    if (input.edgeC11Present == 1) c1 = input.edgeDistanceC11;
    if (input.edgeC12Present == 1) c1 = input.edgeDistanceC12;
    if (input.edgeC11Present == 1 && input.edgeC12Present == 1)
        c1 = vyK >= 0 ? input.edgeDistanceC11 : input.edgeDistanceC12;
    if (input.edgeC21Present == 1 && input.edgeC22Present == 1) {
        const double c2 = std::max(DistanceToC21(input, g, k), DistanceToC22(input, g, k));
        if (c2 < 2.0 * c1 + g.bCh && g.h < 2.0 * c1 + 2.0 * g.hCh)
            c1 = std::max((c2 - g.bCh) / 2.0, (g.h - 2.0 * g.hCh) / 2.0);
    }
    return c1;
}

// Neighbour factor psi_ch,s,V of the C1 edge around anchor k (the anchor with the largest |V_y|).
double NeighbourFactorShear(const ResultArrays& r, const Layout& g, int k, double c1,
                            bool towardsRequiredEdge) {
    const double vyK = r.anchorVEdY[k][g.p];
    if (!towardsRequiredEdge || vyK == 0) return 1.0;
    const double scrV = 4.0 * c1 + 2.0 * g.bCh;
    double sum = 0;
    auto term = [&](int i) {
        return PowThreeHalves(1.0 - std::abs(k - i) * g.s / scrV) * std::fabs(r.anchorVEdY[i][g.p]) /
               std::fabs(vyK);
    };
    auto within = [&](int i) { return std::abs(k - i) * g.s < scrV / 2.0; };
    // Lower anchor numbers count with their absolute shear whatever its direction.
    for (int i = k - 1; i >= 1 && within(i); --i)
        sum += term(i);
    // Higher anchor numbers count only when their shear points the same way.
    for (int i = k + 1; i <= g.n && within(i); ++i)
        if (!(r.anchorVEdY[i][g.p] * vyK < 0)) sum += term(i);
    return 1.0 / (1.0 + sum);
}

// Member thickness factor (h / (2 c + 2 h_ch))^0.5, at most 1.
double ThicknessFactor(double h, double c, double hCh) {
    const double hCr = 2.0 * c + 2.0 * hCh;
    if (!(hCr > 0)) return 1.0;
    return std::min(1.0, std::sqrt(std::max(0.0, h) / hCr));
}

// Basic resistance of an edge at distance c under shear across the channel: TR 047 with k12 and
// f_ck, CEN/TS with alpha_p and f_ck,cube.
double BasicEdgeResistance(bool tr047, float k12, float fck, float alphaP, float fckCube, double c) {
    return tr047 ? k12 * std::sqrt(std::max(0.0f, fck)) * LengthPower(c, 4.0 / 3.0) / 1000.0
                 : alphaP * std::sqrt(std::max(0.0f, fckCube)) * LengthPower(c, 1.5) / 1000.0;
}

// Corner factor of the C1 edges present for a characteristic distance cCr.
double CornerFactorOfC1Edges(bool c11, float c11Distance, bool c12, float c12Distance, double cCr) {
    double f = 1.0;
    if (c12) f *= SquareRootReduction(c12Distance, cCr);
    if (c11) f *= SquareRootReduction(c11Distance, cCr);
    return f;
}

// What the checks towards the channel-end edges take from the profile and the fixed edges alone.
struct EndEdgeInputs {
    int32_t n = 0;
    int32_t tr047 = 0;
    int32_t c11 = 0;
    int32_t c12 = 0;
    int32_t c21 = 0;
    int32_t c22 = 0;
    float s = 0;
    float e = 0;
    float bCh = 0;
    float c11Distance = 0;
    float c12Distance = 0;
    float c21Distance = 0;
    float c22Distance = 0;
    float k12 = 0;
    float fck = 0;
    float alphaP = 0;
    float fckCube = 0;
};

// Per anchor: the distances to the channel-end edges, the corner factors of the C1 edges at them
// and the basic resistances towards the end edges present.
struct EndEdgeValues {
    std::array<double, kMaxLoads + 1> c21{};
    std::array<double, kMaxLoads + 1> c22{};
    std::array<double, kMaxLoads + 1> psiC21{};
    std::array<double, kMaxLoads + 1> psiC22{};
    std::array<double, kMaxLoads + 1> v0C21{};
    std::array<double, kMaxLoads + 1> v0C22{};
};

void WorkOutEndEdges(const EndEdgeInputs& in, EndEdgeValues& v) {
    const double s = in.s;
    const double e = in.e;
    const double bCh = in.bCh;
    for (int i = 1; i <= in.n; ++i) {
        v.c21[i] = in.c21Distance + e + (i - 1) * s;
        v.c22[i] = in.c22Distance + e + (in.n - i) * s;
        v.psiC21[i] = CornerFactorOfC1Edges(in.c11 == 1, in.c11Distance, in.c12 == 1, in.c12Distance,
                                            2.0 * v.c21[i] + bCh);
        v.psiC22[i] = CornerFactorOfC1Edges(in.c11 == 1, in.c11Distance, in.c12 == 1, in.c12Distance,
                                            2.0 * v.c22[i] + bCh);
        v.v0C21[i] = in.c21 == 1
                         ? BasicEdgeResistance(in.tr047 == 1, in.k12, in.fck, in.alphaP, in.fckCube, v.c21[i])
                         : 0.0;
        v.v0C22[i] = in.c22 == 1
                         ? BasicEdgeResistance(in.tr047 == 1, in.k12, in.fck, in.alphaP, in.fckCube, v.c22[i])
                         : 0.0;
    }
}

// Values of one edge check under shear along the channel.
struct AlongEdge {
    double c = 0;
    double alpha = 0;
    double beta = 0;
    double v0 = 0;
    double psiH = 1;
    double a0 = 0;
};

AlongEdge AlongEdgeBasics(const Document& m, const Layout& g, double c, double d) {
    AlongEdge a;
    a.c = c;
    if (c > 0) {
        a.alpha = 0.1 * std::sqrt(g.hef / c);
        a.beta = 0.1 * std::pow(d / c, 0.2);
    }
    a.v0 = m.design.calc.k9 * LengthPower(d, a.alpha) * LengthPower(g.hef, a.beta) *
           std::sqrt(std::max(0.0f, m.input.fck)) * LengthPower(c, 1.5) / 1000.0;
    a.psiH = g.h > 0 ? std::max(1.0, std::sqrt(std::max(0.0, 1.5 * c / g.h))) : 1.0;
    a.a0 = 4.5 * c * c;
    return a;
}

// psi_s,V of an edge check under shear along the channel with the distance to the other edge.
double AlongEdgeSideFactor(double otherDistance, double c) {
    if (!(c > 0)) return 1.0;
    return std::min(1.0, 0.7 + 0.3 * otherDistance / (1.5 * c));
}

// The members that keep one edge check under shear along the channel for the report.
struct AlongEdgeMembers {
    PerProfile& alpha;
    PerProfile& beta;
    PerProfile& v0RkC;
    PerProfile& psiS;
    PerProfile& psiH;
    PerProfile& acV0;
    PerProfile& acV;
    PerProfile& vRdC;
    PerProfile& ratio;
};

void StoreAlongEdge(const AlongEdgeMembers& out, int p, const AlongEdge& a, double psiS, double acV,
                    double vRd, double vxAbs) {
    out.alpha[p] = static_cast<float>(a.alpha);
    out.beta[p] = static_cast<float>(a.beta);
    out.v0RkC[p] = static_cast<float>(a.v0);
    out.psiS[p] = static_cast<float>(psiS);
    out.psiH[p] = static_cast<float>(a.psiH);
    out.acV0[p] = static_cast<float>(a.a0);
    out.acV[p] = static_cast<float>(acV);
    out.vRdC[p] = static_cast<float>(vRd);
    out.ratio[p] = ConcreteRatio(vxAbs, vRd);
}

// Concrete edge failure under shear along the channel (load cases with V_x only).
void VerifyEdgeFailureAlongChannel(Document& m, const Layout& g) {
    ResultArrays& r = m.design.results;
    const int p = g.p;
    const double d = m.catalog.profileTable[p][ProfileColumn::AnchorShaftDiameter];
    const double limit = std::max(10.0 * g.hef, 60.0 * d);
    const bool c11 = m.input.edgeC11Present == 1;
    const bool c12 = m.input.edgeC12Present == 1;

    // Towards C1: the nearer C1 edge (C1,1 on a tie).
    double cC1 = limit;
    r.vxEdgeC1Case[p] = 0;
    if (c11 || c12) {
        const bool useC12 = c12 && (!c11 || m.input.edgeDistanceC12 < m.input.edgeDistanceC11);
        cC1 = useC12 ? m.input.edgeDistanceC12 : m.input.edgeDistanceC11;
        if (cC1 < limit) r.vxEdgeC1Case[p] = useC12 ? 2 : 1;
    }
    // Towards the channel end the shear points to.
    const double vx = r.anchorVEdX[1][p];
    double cEnd = limit;
    r.vxEdgeC2Case[p] = 0;
    if (vx >= 0 && m.input.edgeC22Present == 1) {
        cEnd = m.input.edgeDistanceC22 + g.e;
        if (cEnd < limit) r.vxEdgeC2Case[p] = 2;
    } else if (vx < 0 && m.input.edgeC21Present == 1) {
        cEnd = m.input.edgeDistanceC21 + g.e;
        if (cEnd < limit) r.vxEdgeC2Case[p] = 1;
    }
    // Narrow member between both C1 edges.
    if (c11 && c12 && r.vxEdgeC2Case[p] != 0) {
        const double cMax = std::max(m.input.edgeDistanceC11, m.input.edgeDistanceC12);
        if (1.5 * cEnd >= cMax && 1.5 * cEnd >= g.h) cEnd = std::max(cMax / 1.5, g.h / 1.5);
    }
    r.c1VxC1[p] = static_cast<float>(cC1);
    m.design.results.c1VxC2[p] = static_cast<float>(cEnd);
    r.betaV7xC1[p] = r.betaV7xC2[p] = 0;
    if (r.vxEdgeC1Case[p] == 0 && r.vxEdgeC2Case[p] == 0) return;
    m.design.calc.k9 = m.input.isCrackedConcrete == 1 ? 1.7f : 2.4f;
    const double vxAbs = std::fabs(vx);
    const double gammaMc = m.catalog.gammaMc;

    if (r.vxEdgeC1Case[p] != 0) {
        const AlongEdge a = AlongEdgeBasics(m, g, cC1, d);
        const double psiS = AlongEdgeSideFactor(cEnd, cC1);
        // The area beyond each end anchor is 1.5 c wide, or less where a channel-end edge cuts it;
        // an end edge never widens it past 1.5 c.
        const double w1 =
            m.input.edgeC21Present == 1 ? std::min(1.5 * cC1, m.input.edgeDistanceC21 + g.e) : 1.5 * cC1;
        const double w2 =
            m.input.edgeC22Present == 1 ? std::min(1.5 * cC1, m.input.edgeDistanceC22 + g.e) : 1.5 * cC1;
        const double acV = (w1 + (m.input.channelLength - 2.0 * g.e) + w2) * std::min(1.5 * cC1, g.h);
        const double vRd =
            a.a0 > 0 && g.n > 0 ? 2.0 * a.v0 * acV / (g.n * a.a0) * psiS * a.psiH * r.psiReV / gammaMc : 0.0;
        StoreAlongEdge({m.design.results.alphaVxC1, m.design.results.betaVxC1, m.design.results.v0RkCVxC1,
                        m.design.results.psiSVVxC1, m.design.results.psiHVVxC1, m.design.results.acV0VxC1,
                        m.design.results.acVVxC1, m.design.results.vRdCVxC1, r.betaV7xC1},
                       p, a, psiS, acV, vRd, vxAbs);
    }
    if (r.vxEdgeC2Case[p] != 0) {
        const AlongEdge a = AlongEdgeBasics(m, g, cEnd, d);
        const double psiS = AlongEdgeSideFactor(cC1, cEnd);
        const double w1 =
            (c11 && m.input.edgeDistanceC11 < 1.5 * cEnd) ? m.input.edgeDistanceC11 : 1.5 * cEnd;
        const double w2 =
            (c12 && m.input.edgeDistanceC12 < 1.5 * cEnd) ? m.input.edgeDistanceC12 : 1.5 * cEnd;
        const double acV = (w1 + w2) * std::min(1.5 * cEnd, g.h);
        const double vRd = a.a0 > 0 ? a.v0 * acV / a.a0 * psiS * a.psiH * m.design.calc.edgeShearExtraFactor *
                                          r.psiReV / gammaMc
                                    : 0.0;
        StoreAlongEdge({m.design.results.alphaVxC2, m.design.results.betaVxC2, m.design.results.v0RkCVxC2,
                        m.design.results.psiSVVxC2, m.design.results.psiHVVxC2, m.design.results.acV0VxC2,
                        m.design.results.acVVxC2, r.vRdCVxC2, r.betaV7xC2},
                       p, a, psiS, acV, vRd, vxAbs);
    }
}

} // namespace

namespace {

// Pry-out of every anchor, across and along the channel.
void VerifyPryOut(Document& m, const Layout& g) {
    ResultArrays& r = m.design.results;
    const int p = g.p;
    double k8 = m.catalog.k8CenTs;
    if (m.input.designRule == 1) {
        m.design.calc.k8ReinforcementFactor = m.input.edgeReinforcementKind != 0 ? 0.75f : 1.0f;
        k8 = m.design.calc.k8ReinforcementFactor * m.catalog.k8PerProfile[p];
    }
    const double gammaMc = m.catalog.gammaMc;
    for (int i = 1; i <= g.n; ++i) {
        r.vRkCp = static_cast<float>(k8 * r.nRkCPerAnchor[i]);
        const double vRdCp = k8 * r.nRkCPerAnchor[i] / gammaMc;
        r.betaV6yPerAnchor[i][p] = ConcreteRatio(std::fabs(r.anchorVEdY[i][p]), vRdCp);
        r.betaV6xPerAnchor[i][p] = ConcreteRatio(std::fabs(r.anchorVEdX[i][p]), vRdCp);
    }
}

// alpha_p and psi_re,V by the edge reinforcement.
void EdgeFactorsByReinforcement(Document& m, int p) {
    ResultArrays& r = m.design.results;
    const int kind = m.input.edgeReinforcementKind;
    const int alphaRow = kind == 0 ? 1 : (kind == 2 ? 3 : 2);
    r.alphaP[p] = m.design.calc.alphaPByEdgeReinforcement[alphaRow][p];
    r.psiReV = kind == 0 ? 1.0f : (kind == 2 ? 1.4f : 1.2f);
}

// Which edges the shear across can break out: a C1 edge within reach that the shear of anchor k
// points to, an end edge within reach.
void SetRequiredEdgeChecks(Document& m, const Layout& g, double c1, double vyK, double reach) {
    m.design.results.edgeCheckC11Required = m.design.results.edgeCheckC12Required =
        m.design.results.edgeCheckC21Required = m.design.results.edgeCheckC22Required = 0;
    if (c1 <= reach) {
        m.design.results.edgeCheckC11Required = m.input.edgeC11Present == 1 && vyK >= 0 ? 1 : 0;
        m.design.results.edgeCheckC12Required = m.input.edgeC12Present == 1 && vyK < 0 ? 1 : 0;
    }
    m.design.results.edgeCheckC21Required =
        m.input.edgeC21Present == 1 && m.input.edgeDistanceC21 + g.e <= reach ? 1 : 0;
    m.design.results.edgeCheckC22Required =
        m.input.edgeC22Present == 1 && m.input.edgeDistanceC22 + g.e <= reach ? 1 : 0;
    ResultArrays& r = m.design.results;
    const auto p = static_cast<size_t>(g.p);
    r.edgeCheckC11RequiredPerProfile[p] = r.edgeCheckC11Required;
    r.edgeCheckC12RequiredPerProfile[p] = r.edgeCheckC12Required;
    r.edgeCheckC21RequiredPerProfile[p] = r.edgeCheckC21Required;
    r.edgeCheckC22RequiredPerProfile[p] = r.edgeCheckC22Required;
}

} // namespace

void VerifyConcreteShearFailureModes(Document& m) {
    VerifyConcreteShearFailureModes(m, EveryProfileInForce(m.input, m.catalog));
}

void VerifyConcreteShearFailureModes(Document& m, const ValuesInForceByProfile& inForceByProfile) {
    ResultArrays& r = m.design.results;
    Layout g;
    g.p = m.design.results.calcProfile;
    RequireInvariant(g.p >= 1 && g.p <= kProfileCount, "profile outside 1..10");
    const int p = g.p;
    g.n = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
    g.s = m.derived.anchorSpacingPerProfile[p];
    g.e = m.catalog.anchorEndDistancePerProfile[p];
    g.hef = m.design.calc.hefPerProfile[p];
    const ProfileValuesInForce& inForce = inForceByProfile.profile[static_cast<size_t>(p)];
    g.bCh = inForce.bCh;
    g.hCh = inForce.hCh;
    g.h = m.input.memberThickness;
    // The edges of the check along the channel belong to this step: none until it finds them.
    r.vxEdgeC1Case[p] = r.vxEdgeC2Case[p] = 0;
    if (g.n < 1) return;
    const bool tr047 = m.input.designRule == 1;
    const double gammaMc = m.catalog.gammaMc;
    const int kind = m.input.edgeReinforcementKind;

    VerifyPryOut(m, g);
    EdgeFactorsByReinforcement(m, p);

    // Edge distance towards C1 from the anchor with the largest |V_y|.
    const int k = std::clamp<int>(r.anchorMaxShearY[p], 1, g.n);
    const double vyK = r.anchorVEdY[k][p];
    const double c1 = EdgeDistanceC1(m.input, g, k, vyK);
    r.c1EdgeC1[p] = static_cast<float>(c1);

    const double reach = 10.0 * g.hef;
    SetRequiredEdgeChecks(m, g, c1, vyK, reach);
    const bool checkC1 =
        m.design.results.edgeCheckC11Required == 1 || m.design.results.edgeCheckC12Required == 1;

    // Neighbour and member thickness factors.
    const bool towardsRequired = (vyK > 0 && m.design.results.edgeCheckC11Required == 1) ||
                                 (vyK < 0 && m.design.results.edgeCheckC12Required == 1);
    const auto psiSV = static_cast<float>(NeighbourFactorShear(m.design.results, g, k, c1, towardsRequired));
    r.psiChSVC1[p] = psiSV;
    r.psiChSVC2 = 1.0f;
    const auto psiHV1 = static_cast<float>(ThicknessFactor(g.h, c1, g.hCh));
    r.psiChHVC1[p] = r.psiChHVPerEdgeCase[1][p] = psiHV1;
    r.psiChHVPerEdgeCase[2][p] =
        m.design.results.edgeCheckC21Required == 1
            ? static_cast<float>(ThicknessFactor(g.h, std::min(m.input.edgeDistanceC21 + g.e, reach), g.hCh))
            : 1.0f;
    r.psiChHVPerEdgeCase[3][p] =
        m.design.results.edgeCheckC22Required == 1
            ? static_cast<float>(ThicknessFactor(g.h, std::min(m.input.edgeDistanceC22 + g.e, reach), g.hCh))
            : 1.0f;

    // Edge resistances per anchor.
    m.design.calc.edgeShearExtraFactor = 1.0f;
    r.psiCh90V = 2.5f;
    const float kCh = ChannelHeightFactor(inForce.hCh);
    if (tr047) r.kChPerProfile[p] = kCh;
    const double v0C1 = BasicEdgeResistance(tr047, m.design.calc.k12PerProfile[p], m.input.fck, r.alphaP[p],
                                            m.input.fckCube, c1);
    const double cCrC1 = 2.0 * c1 + g.bCh;
    // The values towards the channel ends follow from the profile and the fixed edges: a scan
    // works them out at its first step.
    EndEdgeInputs endInputs;
    endInputs.n = g.n;
    endInputs.tr047 = tr047 ? 1 : 0;
    endInputs.c11 = m.input.edgeC11Present;
    endInputs.c12 = m.input.edgeC12Present;
    endInputs.c21 = m.input.edgeC21Present;
    endInputs.c22 = m.input.edgeC22Present;
    endInputs.s = m.derived.anchorSpacingPerProfile[p];
    endInputs.e = m.catalog.anchorEndDistancePerProfile[p];
    endInputs.bCh = inForce.bCh;
    endInputs.c11Distance = m.input.edgeDistanceC11;
    endInputs.c12Distance = m.input.edgeDistanceC12;
    endInputs.c21Distance = m.input.edgeDistanceC21;
    endInputs.c22Distance = m.input.edgeDistanceC22;
    endInputs.k12 = m.design.calc.k12PerProfile[p];
    endInputs.fck = m.input.fck;
    endInputs.alphaP = r.alphaP[p];
    endInputs.fckCube = m.input.fckCube;
    static thread_local KeptValues<EndEdgeInputs, EndEdgeValues> keptEndEdges;
    const EndEdgeValues& ends = keptEndEdges.Of(endInputs, WorkOutEndEdges);
    // The anchors' factors, distances and resistances below enter only the reports: a scan step
    // that works out what the search reads leaves them to the recomputation.
    const bool reportValues = ScanStepWritesEverySlot();
    for (int i = 1; i <= g.n; ++i) {
        const double c21 = ends.c21[i];
        const double c22 = ends.c22[i];
        double psiCC1 = 1.0;
        if (m.input.edgeC21Present == 1) psiCC1 *= SquareRootReduction(c21, cCrC1);
        if (m.input.edgeC22Present == 1) psiCC1 *= SquareRootReduction(c22, cCrC1);
        const double psiC21 = ends.psiC21[i];
        const double psiC22 = ends.psiC22[i];
        if (reportValues) {
            r.psiChCVC1PerAnchor[i][p] = static_cast<float>(psiCC1);
            r.c1EdgeC21PerAnchor[i][p] = static_cast<float>(c21);
            r.c1EdgeC22PerAnchor[i][p] = static_cast<float>(c22);
            r.psiChCVC21PerAnchor[i][p] = static_cast<float>(psiC21);
            r.psiChCVC22PerAnchor[i][p] = static_cast<float>(psiC22);
        }

        double vRkC1;
        if (tr047) {
            vRkC1 = v0C1 * psiSV * psiCC1 * psiHV1 * m.design.calc.edgeShearExtraFactor * r.psiReV;
            if (reportValues) r.vRkCPerAnchor[i][p] = static_cast<float>(vRkC1);
            r.kChVRkCPerAnchor[i][p] = static_cast<float>(kCh * vRkC1);
        } else {
            vRkC1 = v0C1 * psiSV * psiCC1 * psiHV1 * m.design.calc.edgeShearExtraFactor;
        }
        // Towards a channel-end edge; its resistance enters nothing but the ratio below.
        auto vRkEnd = [&](double v0, double psiC, int edgeCase) {
            const double psiH = tr047 ? r.psiChHVPerEdgeCase[edgeCase][p] : psiHV1;
            const double v = v0 * r.psiChSVC2 * psiC * psiH * r.psiCh90V;
            return tr047 ? v * r.psiReV : v;
        };
        // An edge whose check is not required cannot fail: its ratio stays 0.
        const double vy = std::fabs(r.anchorVEdY[i][p]);
        r.betaV7yPerAnchor[i][1][p] = checkC1 ? ConcreteRatio(vy, vRkC1 / gammaMc) : 0.0f;
        r.betaV7yPerAnchor[i][2][p] = m.design.results.edgeCheckC21Required == 1
                                          ? ConcreteRatio(vy, vRkEnd(ends.v0C21[i], psiC21, 2) / gammaMc)
                                          : 0.0f;
        r.betaV7yPerAnchor[i][3][p] = m.design.results.edgeCheckC22Required == 1
                                          ? ConcreteRatio(vy, vRkEnd(ends.v0C22[i], psiC22, 3) / gammaMc)
                                          : 0.0f;

        float& maxY = r.maxConcreteShearYUtilisation[p];
        maxY = std::max(maxY, r.betaV6yPerAnchor[i][p]);
        if (kind < 3) maxY = std::max(maxY, r.betaV7yPerAnchor[i][1][p]);
        maxY = std::max({maxY, r.betaV7yPerAnchor[i][2][p], r.betaV7yPerAnchor[i][3][p]});
    }

    // Shear along the channel.
    const int lc = m.design.results.loadComponentCase;
    if (lc == 1 || lc == 3 || lc == 4) {
        VerifyEdgeFailureAlongChannel(m, g);
        float& maxX = r.maxConcreteShearXUtilisation[p];
        if (kind < 3) maxX = std::max(maxX, r.betaV7xC1[p]);
        maxX = std::max(maxX, r.betaV7xC2[p]);
        for (int i = 1; i <= g.n; ++i)
            maxX = std::max(maxX, r.betaV6xPerAnchor[i][p]);
    } else {
        r.betaV7xC1[p] = r.betaV7xC2[p] = 0;
    }
}
