#include "engine/ConcreteTension.h"

#include "engine/ConcreteFactors.h"
#include "engine/DesignInvariant.h"
#include "engine/Interaction.h"
#include "engine/KeptValues.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

bool AnyC1EdgePresent(const ProjectInput& input) {
    return input.edgeC11Present == 1 || input.edgeC12Present == 1;
}

float ConeEdgeDistance(const Document& m, int p) {
    float c1 = 10.0f * m.design.calc.hefPerProfile[p] + 1.0f;
    if (m.input.edgeC11Present == 1) c1 = m.input.edgeDistanceC11;
    if (m.input.edgeC12Present == 1)
        c1 = m.input.edgeC11Present == 1 ? std::min(c1, m.input.edgeDistanceC12) : m.input.edgeDistanceC12;
    return c1;
}

namespace {

// Neighbour factor psi_ch,s,N of profile p around the anchor with the largest positive tension:
// every other anchor closer than s_cr,N with tension N_i > 0 adds (1 - d/s_cr,N)^1.5 * N_i / N_k,
// the walk on each side stopping at the first anchor at s_cr,N or farther. N_i <= N_k, so the
// factor lies in (0, 1]; without any tension it is 1.
double NeighbourFactorTension(const ResultArrays& r, int p, int n, double s, double scr) {
    const int k = LargestPositiveAnchor(r.anchorNEd, p, n);
    if (k == 0) return 1.0;
    const double nK = r.anchorNEd[k][p];
    double sum = 0;
    auto add = [&](int i) {
        const double d = std::abs(k - i) * s;
        if (!(d < scr)) return false;
        const double nI = r.anchorNEd[i][p];
        if (nI > 0) sum += PowThreeHalves(1.0 - d / scr) * nI / nK;
        return true;
    };
    for (int i = k - 1; i >= 1 && add(i); --i) {
    }
    for (int i = k + 1; i <= n && add(i); ++i) {
    }
    return 1.0 / (1.0 + sum);
}

// Shell spalling factor psi_re,N: dense reinforcement with h_ef below 100 mm reduces the cone.
double ShellSpallingFactor(int reinforcementType, double hef) {
    if (reinforcementType != 3 || hef >= 100) return 1.0;
    return std::min(1.0, 0.5 + hef / 200.0);
}

// Member thickness factor psi_h,Nb of blow-out for the edge distance c1 and member thickness h.
double BlowOutThicknessFactor(double c1, double h, double hef) {
    if (!(c1 > 0)) return 0.0;
    const double f = std::min(h - hef, 2.0 * c1);
    double psi = (hef + f) / (4.0 * c1);
    psi = std::min(psi, (2.0 * c1 + f) / (4.0 * c1));
    return std::min(psi, 1.0);
}

// What the corner factors psi_ch,c,N of the anchors take from the profile and the channel-end
// edges alone.
struct CornerInputs {
    int32_t n = 0;
    int32_t c21 = 0;
    int32_t c22 = 0;
    float s = 0;
    float e = 0;
    float ccr = 0;
    float c21Distance = 0;
    float c22Distance = 0;
};

using CornerFactors = std::array<float, kMaxLoads + 1>;

void WorkOutCornerFactors(const CornerInputs& in, CornerFactors& psi) {
    const double s = in.s;
    const double e = in.e;
    const double ccr = in.ccr;
    for (int i = 1; i <= in.n; ++i) {
        double psiC = 1.0;
        if (in.c21 == 1) psiC *= SquareRootReduction(in.c21Distance + e + (i - 1) * s, ccr);
        if (in.c22 == 1) psiC *= SquareRootReduction(in.c22Distance + e + (in.n - i) * s, ccr);
        psi[i] = static_cast<float>(psiC);
    }
}

} // namespace

void VerifyConcreteTensionFailureModes(Document& m) {
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const int n = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
    const double s = m.derived.anchorSpacingPerProfile[p];
    const double hef = m.design.calc.hefPerProfile[p];
    const double scr = m.design.calc.scrNPerProfile[p];
    const double ccr = m.design.calc.ccrNPerProfile[p];
    const bool tr047 = m.input.designRule == 1;
    const double gammaMc = m.catalog.gammaMc;

    // Cracked state.
    const bool cracked = m.input.isCrackedConcrete == 1;
    m.design.calc.psiUcrN = cracked ? 1.0f : 1.4f;
    m.design.calc.crackedFactor = cracked ? 0.7f : 1.0f;

    // Pull-out.
    const double nRdP =
        static_cast<double>(m.design.calc.nRkP[p]) * m.derived.psiC * m.design.calc.psiUcrN / gammaMc;
    for (int i = 1; i <= n; ++i) {
        const float beta = ConcreteRatio(r.anchorNEd[i][p], nRdP);
        r.betaN6PerAnchor[i][p] = beta;
        r.maxTensionConcreteUtilisation[p] = std::max(r.maxTensionConcreteUtilisation[p], beta);
    }

    // Factors of the profile.
    const auto psiS = static_cast<float>(NeighbourFactorTension(m.design.results, p, n, s, scr));
    r.psiChSNPerProfile[p] = r.psiChSNCenTsPerProfile[p] = psiS;

    const bool anyC1 = AnyC1EdgePresent(m.input);
    const float c1 = ConeEdgeDistance(m, p);
    const auto psiE = anyC1 ? static_cast<float>(SquareRootReduction(c1, ccr)) : 1.0f;
    r.psiChENPerProfile[p] = r.psiChENCenTsPerProfile[p] = psiE;
    r.blowOutEdgeDistancePerProfile[p] = c1;

    const auto psiRe = static_cast<float>(ShellSpallingFactor(m.input.reinforcementType, hef));
    r.psiReNPerProfile[p] = psiRe;
    m.design.calc.k5 = cracked ? m.catalog.k5Cracked : m.catalog.k5Uncracked;

    const double n0RkC = tr047 ? m.design.calc.k1PerProfile[p] * std::sqrt(std::max(0.0f, m.input.fck)) *
                                     LengthPower(hef, 1.5) / 1000.0
                               : 8.5 * m.catalog.alphaChPerProfile[p] *
                                     std::sqrt(std::max(0.0f, m.input.fckCube)) * LengthPower(hef, 1.5) /
                                     1000.0;

    r.n0RkCPerProfile[p] = static_cast<float>(n0RkC);

    // Blow-out (TR 047): only towards a C1 edge closer than 0.5 * h_ef.
    double n0RkCb = 0;
    const bool blowOut = tr047 && anyC1 && c1 <= 0.5 * hef;
    if (tr047) {
        n0RkCb = m.design.calc.k5 * std::max(0.0f, c1) *
                 std::sqrt(std::max(0.0f, m.catalog.anchorHeadAreaPerProfile[p])) *
                 std::sqrt(std::max(0.0f, m.input.fck)) / 1000.0;
        r.n0RkCbPerProfile[p] = static_cast<float>(n0RkCb);
        r.psiHNbPerProfile[p] = static_cast<float>(BlowOutThicknessFactor(c1, m.input.memberThickness, hef));
    }

    // Per anchor: corner factor, cone and blow-out. The corner factors follow from the profile and
    // the channel-end edges: a scan works them out at its first step.
    CornerInputs cornerInputs;
    cornerInputs.n = n;
    cornerInputs.c21 = m.input.edgeC21Present;
    cornerInputs.c22 = m.input.edgeC22Present;
    cornerInputs.s = m.derived.anchorSpacingPerProfile[p];
    cornerInputs.e = m.catalog.anchorEndDistancePerProfile[p];
    cornerInputs.ccr = m.design.calc.ccrNPerProfile[p];
    cornerInputs.c21Distance = m.input.edgeDistanceC21;
    cornerInputs.c22Distance = m.input.edgeDistanceC22;
    static thread_local KeptValues<CornerInputs, CornerFactors> keptCornerFactors;
    const CornerFactors& cornerFactors = keptCornerFactors.Of(cornerInputs, WorkOutCornerFactors);
    // The corner factors of the anchors enter only the reports: a scan step that works out what
    // the search reads leaves them to the recomputation.
    const bool reportValues = ScanStepWritesEverySlot();
    for (int i = 1; i <= n; ++i) {
        const float psiCf = cornerFactors[i];
        if (reportValues) r.psiChCNPerAnchor[i][p] = r.psiChCNCenTsPerAnchor[i][p] = psiCf;

        const double nEd = r.anchorNEd[i][p];
        double nRkC;
        if (tr047) {
            nRkC = n0RkC * psiS * psiE * psiCf * psiRe;
            const double nRkCb = n0RkCb * psiS * psiCf * r.psiHNbPerProfile[p];
            r.nRkCbPerAnchor[i] = static_cast<float>(nRkCb);
            r.betaN9PerAnchor[i][p] = blowOut ? ConcreteRatio(nEd, nRkCb / gammaMc) : 0.0f;
        } else {
            nRkC = n0RkC * psiS * psiCf * psiE * psiRe * m.design.calc.psiUcrN;
            r.betaN9PerAnchor[i][p] = 0;
        }
        r.nRkCPerAnchor[i] = static_cast<float>(nRkC);
        const float betaN7 = ConcreteRatio(nEd, nRkC / gammaMc);
        r.betaN7PerAnchor[i][p] = betaN7;
        if (m.input.tensionReinforcementEnabled != 1)
            r.maxTensionConcreteUtilisation[p] = std::max(r.maxTensionConcreteUtilisation[p], betaN7);
    }
}
