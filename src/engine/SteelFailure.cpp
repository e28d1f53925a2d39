#include "engine/SteelFailure.h"

#include "engine/CharacteristicValues.h"
#include "engine/DesignInvariant.h"
#include "engine/DesignRules.h"
#include "engine/Interaction.h"
#include "engine/KeptValues.h"
#include "engine/VerificationSteps.h"
#include "model/BoltResistance.h"
#include "model/Document.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

int BoltGradeIndex(const ProjectInput& input) {
    return input.boltGrade == 2 ? 4 : 2;
}

namespace {

// Lip factor for one gap between neighbouring loads.
float LipGapFactor(float gap, float minSpacing, float slN) {
    return (gap >= minSpacing && gap <= slN) ? (gap / slN + 1.0f) * 0.5f : 1.0f;
}

// Mid-span influence line of a span of length s at distance d from the span start.
float MidSpanInfluence(float d, float s) {
    if (d > 0 && d <= s / 2.0f) return d / 2.0f;
    if (d > s / 2.0f && d < s) return (s - d) / 2.0f;
    return 0.0f;
}

void VerifyAnchors(Document& m, int p) {
    ResultArrays& r = m.design.results;
    const bool fire = m.input.fireDesignEnabled == 1;
    const bool z4122 = IsZ4122Profile(m.input, p);
    const bool shearAlong = (m.input.doubleSerratedBolts == 1 || z4122) && !(fire && !z4122);
    // Design resistances, the same for every anchor.
    const float nRdSA = m.design.calc.nRkSA[p] / m.design.calc.gammaMsAnchorPerProfile[p];
    const float nRdSC = m.design.calc.nRkSC[p] / m.design.calc.gammaMsCa;
    const float vyRdSA = m.design.calc.vRkSAY[p] / m.design.calc.gammaMsA;
    const float vyRdSC = m.design.calc.vRkSCY[p] / m.design.calc.gammaMsCa;
    const float vxRdSA = m.design.calc.vRkSAX[p] / m.design.calc.gammaMsA;
    const float vxRdSC = m.design.calc.vRkSCX[p] / m.design.calc.gammaMsCa;
    for (int i = 1; i <= m.input.anchorCountPerProfile[p]; ++i) {
        const float n = r.anchorNEd[i][p];
        const float vy = std::fabs(r.anchorVEdY[i][p]);
        const float vx = std::fabs(r.anchorVEdX[i][p]);
        r.betaN1PerAnchor[i][p] = n / nRdSA;
        r.betaN2PerAnchor[i][p] = n / nRdSC;
        r.betaV2yPerAnchor[i][p] = vy / vyRdSA;
        r.betaV3yPerAnchor[i][p] = vy / vyRdSC;
        if (shearAlong) {
            r.betaV2xPerAnchor[i][p] = vx / vxRdSA;
            r.betaV3xPerAnchor[i][p] = vx / vxRdSC;
        } else {
            r.betaV2xPerAnchor[i][p] = r.betaV3xPerAnchor[i][p] = 0;
        }
    }
}

// Below this many loads, checking the bolts and lips again costs less than comparing the record of
// what the checks read with the one kept from the step before.
constexpr int kKeptChecksFrom = 4;

struct BoltCheck {
    float interaction = 0; // I
    float decisive = 0;    // R
};

// The design values of one bolt size on profile p, the same for every load.
struct BoltDesign {
    int size = 0;
    bool resisting = false;
    float nRd = 0; // tension
    float vRd = 0; // shear without lever arm
    float m0 = 0;  // M^0_Rk,s of the shear with lever arm
};

// What the bolt checks of a step's loads read: the bolt's values of every size from LookUpBolt, the
// loads and the settings, as 4-byte numbers.
struct BoltChecksInputs {
    int32_t p = 0;
    int32_t g = 0;
    int32_t startSize = 0; // boltSizePerProfile[p] as the checks find it
    int32_t maxBoltSize = 0;
    int32_t boltSizeFixed = 0;
    int32_t loadCount = 0;
    int32_t fire = 0;
    float allowed = 0;
    float standoff = 0;
    float restraint = 0;
    float fixtureThickness = 0;
    float gammaTension = 0;
    float gammaShear = 0;
    float nRkSL = 0;
    std::array<BoltResistance, kBoltSizeCount + 1> bolts{};
    PerLoad nEd{};
    PerLoad vy{};
    PerLoad vx{};
};

// Fills the record `in` with what the bolt checks of profile p read. Past its load count a record
// holds zeros, so that two records of the same inputs are the same bytes; one filled before keeps
// them with the least work.
void FillBoltChecksInputs(const Document& m, int p, int g, BoltChecksInputs& in) {
    const int before = in.loadCount;
    const int n = std::clamp<int>(m.input.loadCount, 0, kMaxLoads);
    in.p = p;
    in.g = g;
    in.startSize = m.input.boltSizePerProfile[p];
    in.maxBoltSize = m.design.results.maxBoltSize;
    in.boltSizeFixed = m.design.results.boltSizeFixed;
    in.loadCount = n;
    in.fire = m.input.fireDesignEnabled == 1 ? 1 : 0;
    in.allowed = m.input.allowedUtilisation;
    in.standoff = m.input.standoffDistance;
    in.restraint = m.input.restraintFactor;
    in.fixtureThickness = m.input.fixtureThickness;
    in.gammaTension = m.design.calc.gammaMsBoltTensionByGrade[g];
    in.gammaShear = m.design.calc.gammaMsBoltShearByGrade[g];
    in.nRkSL = m.design.calc.nRkSL[p];
    // The sizes the checks can take: from the size in hand up to the largest the search may raise
    // it to.
    in.bolts = {};
    const int lastSize = std::min(std::max(in.startSize, in.maxBoltSize), kBoltSizeCount);
    for (int size = std::max(in.startSize, 1); size <= lastSize; ++size)
        in.bolts[size] = LookUpBolt(m, p, size);
    for (int j = 1; j <= n; ++j) {
        in.nEd[j] = m.input.loadNEdPerProfile[p][j];
        in.vy[j] = m.input.loadVyEd[j];
        in.vx[j] = m.input.loadVxEd[j];
    }
    for (int j = n + 1; j <= before; ++j)
        in.nEd[j] = in.vy[j] = in.vx[j] = 0;
}

// What the bolt checks write: per load the values its last check left (with whether a check wrote
// them), and the bolt size and flags at the end.
struct BoltChecksResults {
    int32_t size = 0;     // boltSizePerProfile[p] at the end
    int32_t accepted = 0; // some load's check passed (bracketBoltRetryRequested = 0)
    int32_t checked = 0;  // some load had a valid size (raisedBoltSize = 0)
    int32_t m0Written = 0;
    float m0 = 0; // m0RkSPerProfile[p]
    std::array<int32_t, kMaxLoads + 1> ratiosWritten{};
    std::array<int32_t, kMaxLoads + 1> vEdWritten{};
    std::array<int32_t, kMaxLoads + 1> leverArmWritten{};
    PerLoad vEd{};
    PerLoad betaN4{};
    PerLoad betaV{}; // betaV1PerLoad without stand-off, betaV5PerLoad with
    PerLoad mRkS{};
    PerLoad vRkSM{};
};

bool HasResistance(float standoff, const BoltResistance& b) {
    if (b.nRkS <= 0 || b.vRkS <= 0) return false;
    return standoff == 0 || (b.leverArm > 0 && b.m0RkS > 0);
}

BoltDesign DesignBolt(const BoltChecksInputs& in, int size) {
    BoltDesign d;
    d.size = size;
    // A size past the tables reads no values, as LookUpBolt gives none for it.
    const BoltResistance b =
        size >= 1 && size <= kBoltSizeCount ? in.bolts[static_cast<size_t>(size)] : BoltResistance{};
    d.resisting = HasResistance(in.standoff, b);
    if (!d.resisting) return d;
    d.nRd = b.nRkS / in.gammaTension;
    d.vRd = b.vRkS / in.gammaShear;
    d.m0 = std::min({0.5f * b.nRkS * b.leverArm, 0.5f * in.nRkSL * b.leverArm, b.m0RkS});
    return d;
}

// No valid bolt at load j: the bolt checks fail and no table is read.
void FailBolt(int j, BoltChecksResults& out) {
    out.betaN4[j] = kNoResistanceRatio;
    out.betaV[j] = kNoResistanceRatio;
    out.ratiosWritten[j] = 1;
}

// Bolt check of load j with the bolt `bolt`; writes the ratios of the load.
BoltCheck CheckBolt(const BoltChecksInputs& in, int j, const BoltDesign& bolt, BoltChecksResults& out) {
    const float nEd = in.nEd[j];
    out.vEd[j] = std::sqrt(in.vy[j] * in.vy[j] + in.vx[j] * in.vx[j]);
    out.vEdWritten[j] = 1;
    const float vEd = out.vEd[j];
    const bool standoff = in.standoff != 0;
    if (!bolt.resisting) {
        FailBolt(j, out);
        return {2 * kNoResistanceRatio * kNoResistanceRatio, kNoResistanceRatio};
    }
    const float nRd = bolt.nRd;
    const float betaN4 = nEd / nRd;
    out.betaN4[j] = betaN4;
    out.ratiosWritten[j] = 1;
    float betaV;
    if (!standoff) {
        betaV = vEd / bolt.vRd;
        out.betaV[j] = betaV;
    } else {
        const float m0 = bolt.m0;
        out.m0 = m0;
        out.m0Written = 1;
        const float mRkS = m0 * (1.0f - nEd / nRd);
        out.mRkS[j] = mRkS;
        const float vRkSM =
            in.restraint * mRkS / (in.standoff / 1000.0f + in.fixtureThickness / 2000.0f) * 0.001f;
        out.vRkSM[j] = vRkSM;
        out.leverArmWritten[j] = 1;
        // A bolt whose tension leaves no bending resistance cannot carry shear with a lever arm.
        if (vRkSM > 0)
            betaV = vEd / (vRkSM / in.gammaShear);
        else
            betaV = vEd > 0 ? kNoResistanceRatio : 0.0f;
        out.betaV[j] = betaV;
    }
    return {betaN4 * betaN4 + betaV * betaV, std::max(betaN4, betaV)};
}

bool Passes(const BoltChecksInputs& in, const BoltCheck& c) {
    return (c.interaction <= in.allowed && c.decisive <= in.allowed) || in.fire == 1;
}

// The bolt check of every load, raising the size (unless fixed) until a load passes or the largest
// size is reached; under fire design the size in hand is taken as it is.
void CheckBolts(const BoltChecksInputs& in, BoltChecksResults& out) {
    // Only what the loads in use and the flags of the end hold is read back.
    out.accepted = out.checked = out.m0Written = 0;
    out.m0 = 0;
    for (int j = 1; j <= in.loadCount; ++j)
        out.ratiosWritten[j] = out.vEdWritten[j] = out.leverArmWritten[j] = 0;
    int boltSize = in.startSize;
    BoltDesign bolt; // of no size yet
    for (int j = 1; j <= in.loadCount; ++j) {
        int size = boltSize;
        if (size < 1 || size > kBoltSizeCount) {
            boltSize = kNoValidBoltSize;
            FailBolt(j, out);
            continue;
        }
        // The search checks at least the start size, also when it lies above maxBoltSize.
        const int last = std::max(size, in.maxBoltSize);
        int taken = size;
        for (;;) {
            // Loads mostly share a size: its design values are worked out once per size in hand.
            if (bolt.size != size) bolt = DesignBolt(in, size);
            const BoltCheck c = CheckBolt(in, j, bolt, out);
            taken = size;
            if (Passes(in, c)) {
                out.accepted = 1;
                break;
            }
            if (size + 1 > last) break;
            ++size;
        }
        if (in.boltSizeFixed == 0 && taken > boltSize) boltSize = taken;
        out.checked = 1;
    }
    out.size = boltSize;
}

// Writes what the bolt checks left. With `handed`, the ratios of the loads go there instead of
// their result slots (all loads must have ratios).
void StoreBoltChecks(Document& m, const BoltChecksInputs& in, const BoltChecksResults& out,
                     LoadPointRatios* handed = nullptr) {
    ResultArrays& r = m.design.results;
    const int p = in.p;
    LoadByProfile& betaV = in.standoff != 0 ? r.betaV5PerLoad : r.betaV1PerLoad;
    for (int j = 1; j <= in.loadCount; ++j) {
        if (out.vEdWritten[j]) m.derived.loadVEd[j] = out.vEd[j];
        if (handed) {
            handed[j].n4 = out.betaN4[j];
            handed[j].boltShear = out.betaV[j];
        } else if (out.ratiosWritten[j]) {
            r.betaN4PerLoad[j][p] = out.betaN4[j];
            betaV[j][p] = out.betaV[j];
        }
        if (out.leverArmWritten[j]) {
            r.mRkSPerLoad[j][p] = out.mRkS[j];
            r.vRkSMPerLoad[j][p] = out.vRkSM[j];
        }
    }
    if (out.m0Written) r.m0RkSPerProfile[p] = out.m0;
    if (out.accepted) r.bracketBoltRetryRequested = 0;
    if (out.checked) r.raisedBoltSize = 0;
    m.input.boltSizePerProfile[p] = out.size;
}

// Writes what the bolt checks left; a scan step that works out only what the search reads hands
// the ratios of the loads to its interaction instead of their result slots, which the
// recomputation at the governing step writes (every load has its ratios written there: the checks
// write them for every load, with a bolt size or without).
void LeaveBoltChecks(Document& m, const BoltChecksInputs& in, const BoltChecksResults& out) {
    ScanStepLoadPoints* const step = ScanStepWritesEverySlot() ? nullptr : ScanStepLoadPoints::Current();
    bool everyLoad = step != nullptr;
    for (int j = 1; everyLoad && j <= in.loadCount; ++j)
        everyLoad = out.ratiosWritten[j] != 0;
    StoreBoltChecks(m, in, out, everyLoad ? step->BoltRatios(in.p, in.loadCount) : nullptr);
}

// The bolt checks of a bracket's bolts: a failing bolt of the automatic size asks for the next size
// and ends the checks at once (returns false); at the largest size, or the user's, the bolt is taken
// with its failing ratios.
bool CheckBracketBolts(Document& m, DesignRules& rules, const BoltChecksInputs& in) {
    BoltChecksResults out;
    out.size = in.startSize;
    BoltDesign bolt; // of no size yet
    for (int j = 1; j <= in.loadCount; ++j) {
        const int size = out.size;
        if (size < 1 || size > kBoltSizeCount) {
            out.size = kNoValidBoltSize;
            FailBolt(j, out);
            continue;
        }
        if (bolt.size != size) bolt = DesignBolt(in, size);
        if (Passes(in, CheckBolt(in, j, bolt, out))) {
            out.accepted = 1;
        } else {
            if (in.boltSizeFixed == 0) {
                StoreBoltChecks(m, in, out);
                const int largest = rules.MaximumBoltSizeIndex(m.input, in.p);
                m.design.results.raisedBoltSize = size + 1;
                m.design.results.maxBoltSize = largest;
                if (size + 1 <= largest) {
                    m.design.results.bracketBoltRetryRequested = 1;
                    return false;
                }
            }
            out.accepted = 1;
        }
        out.checked = 1;
    }
    StoreBoltChecks(m, in, out);
    return true;
}

// Returns false when the operation must end at once for a bracket bolt restart.
bool VerifyBolts(Document& m, DesignRules& rules, int p) {
    const int g = BoltGradeIndex(m.input);
    m.design.results.boltGradeIndexPerProfile[p] = g;

    if (const std::optional<int> fireSize = FireBoltSizeIndex(m.input, rules, p))
        m.input.boltSizePerProfile[p] = *fireSize;

    // The record of this thread's last checks, filled again; the bracket bolts' search, which asks
    // the rules on the way, fills one of its own.
    static thread_local BoltChecksInputs in;
    if (m.input.bracketVariant > 0) {
        BoltChecksInputs bracket;
        FillBoltChecksInputs(m, p, g, bracket);
        if (!CheckBracketBolts(m, rules, bracket)) return false;
    } else if (FillBoltChecksInputs(m, p, g, in); in.loadCount < kKeptChecksFrom) {
        static thread_local BoltChecksResults checked;
        CheckBolts(in, checked);
        LeaveBoltChecks(m, in, checked);
    } else {
        // The loads and the bolt values stay as they are over a scan: the steps mostly check the
        // same bolts again, and take the results kept from the step before.
        static thread_local KeptValues<BoltChecksInputs, BoltChecksResults> kept;
        LeaveBoltChecks(
            m, in, kept.Of(in, [](const BoltChecksInputs& i, BoltChecksResults& o) { CheckBolts(i, o); }));
    }

    // A size without resistance data is no valid bolt.
    if (!HasResistance(m.input.standoffDistance, LookUpBolt(m, p, m.input.boltSizePerProfile[p])))
        m.input.boltSizePerProfile[p] = kNoValidBoltSize;
    rules.SetMinimumBoltSpacing(m.derived, p, m.input.boltSizePerProfile[p]);
    return true;
}

// What the lip checks of a step's loads read: the gaps between neighbouring loads, the loads, the
// lips' values and the settings, as 4-byte numbers.
struct LipChecksInputs {
    int32_t loadCount = 0;
    int32_t fire = 0;
    int32_t z4122 = 0;
    int32_t serrated = 0;
    float slN = 0;
    float minSpacing = 0;
    float nRkSL = 0;
    float vRkSLY = 0;
    float gammaMsL = 0;
    float vRkSLXSerrated = 0; // of the bolt size in hand
    PerLoad gapBefore{};      // [j]: scanLoadX[j] - scanLoadX[j - 1] from j = 2
    PerLoad nEd{};
    PerLoad vy{};
    PerLoad vx{};
};

// What the lip checks write: per load its lip factor and ratios, and the gaps and factor of the
// last load.
struct LipChecksResults {
    float loadGapBefore = 0;
    float loadGapAfter = 0;
    float psiLN = 0;
    PerLoad psi{};
    PerLoad betaN3{};
    PerLoad betaV4y{};
    PerLoad betaV4x{};
};

void CheckLips(const LipChecksInputs& in, LipChecksResults& out) {
    const int n = in.loadCount;
    const float slN = in.slN;
    const bool fire = in.fire == 1;
    const bool z4122 = in.z4122 == 1;
    std::uint32_t resistancesPsiBits = 0;
    float nRd = 0;
    float vyRd = 0;
    float afterFactor = 0; // of the gap after the load before: the gap before this one
    for (int j = 1; j <= n; ++j) {
        out.loadGapBefore = j > 1 ? in.gapBefore[j] : 0.0f;
        out.loadGapAfter = j < n ? in.gapBefore[j + 1] : 0.0f;
        const float before = out.loadGapBefore == 0 ? slN : out.loadGapBefore;
        const float after = out.loadGapAfter == 0 ? slN : out.loadGapAfter;
        const float beforeFactor = j > 1 ? afterFactor : LipGapFactor(before, in.minSpacing, slN);
        afterFactor = LipGapFactor(after, in.minSpacing, slN);
        out.psiLN = std::min({beforeFactor, afterFactor, 1.0f});
        // Kept per load point: the long report prints the decisive load's own factor.
        out.psi[j] = out.psiLN;

        // Neighbouring loads mostly share the lip factor: its resistances are worked out once per
        // factor in hand (the same bits give the same quotients).
        if (std::bit_cast<std::uint32_t>(out.psiLN) != resistancesPsiBits || j == 1) {
            resistancesPsiBits = std::bit_cast<std::uint32_t>(out.psiLN);
            nRd = out.psiLN * in.nRkSL / in.gammaMsL;
            vyRd = out.psiLN * in.vRkSLY / in.gammaMsL;
        }
        out.betaN3[j] = in.nEd[j] / nRd;
        out.betaV4y[j] = std::fabs(in.vy[j]) / vyRd;
        const float vx = std::fabs(in.vx[j]);
        if (fire && !z4122) {
            out.betaV4x[j] = 0;
        } else if (in.serrated == 1) {
            out.betaV4x[j] = vx / (out.psiLN * in.vRkSLXSerrated / (2.0f * in.gammaMsL));
        } else if (z4122) {
            out.betaV4x[j] = vx / vyRd;
        } else {
            out.betaV4x[j] = 0;
        }
    }
}

void VerifyLips(Document& m, int p) {
    ResultArrays& r = m.design.results;
    const int n = m.input.loadCount;
    RequireInvariant(n >= 0 && n <= kMaxLoads, "load count outside 0..50");
    // The gaps stay as they are while the scan moves the group: the steps mostly check the same
    // lips again, and take the results kept from the step before.
    static thread_local KeptValues<LipChecksInputs, LipChecksResults> kept;
    // The record of this thread's last checks, filled again (past its load count it holds zeros).
    static thread_local LipChecksInputs in;
    const int before = in.loadCount;
    in.loadCount = n;
    in.fire = m.input.fireDesignEnabled == 1 ? 1 : 0;
    in.z4122 = IsZ4122Profile(m.input, p) ? 1 : 0;
    in.serrated = m.input.doubleSerratedBolts == 1 ? 1 : 0;
    in.slN = m.design.calc.slNPerProfile[p];
    in.minSpacing = m.derived.minBoltSpacing;
    in.nRkSL = m.design.calc.nRkSL[p];
    in.vRkSLY = m.design.calc.vRkSLY[p];
    in.gammaMsL = m.design.calc.gammaMsL;
    in.vRkSLXSerrated =
        in.serrated == 1 ? m.design.calc.vRkSLXSerrated[p][m.input.boltSizePerProfile[p] == 4 ? 1 : 2] : 0.0f;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) in.gapBefore[j] = m.design.results.scanLoadX[j] - m.design.results.scanLoadX[j - 1];
        in.nEd[j] = m.input.loadNEdPerProfile[p][j];
        in.vy[j] = m.input.loadVyEd[j];
        in.vx[j] = m.input.loadVxEd[j];
    }
    for (int j = n + 1; j <= before; ++j)
        in.gapBefore[j] = in.nEd[j] = in.vy[j] = in.vx[j] = 0;
    static thread_local LipChecksResults checked;
    if (n < kKeptChecksFrom) CheckLips(in, checked);
    const LipChecksResults& out =
        n < kKeptChecksFrom
            ? checked
            : kept.Of(in, [](const LipChecksInputs& i, LipChecksResults& o) { CheckLips(i, o); });
    if (n < 1) return;
    if (ScanStepLoadPoints* const step =
            ScanStepWritesEverySlot() ? nullptr : ScanStepLoadPoints::Current()) {
        // A scan step that works out what the search reads hands the ratios to its interaction, and
        // leaves the slots and the lip factor of each load (which enters only the reports) to the
        // recomputation.
        LoadPointRatios* const ratios = step->LipRatios(p, n);
        for (int j = 1; j <= n; ++j) {
            ratios[j].n3 = out.betaN3[j];
            ratios[j].v4y = out.betaV4y[j];
            ratios[j].v4x = out.betaV4x[j];
        }
    } else {
        // The lip factor of each load enters only the reports: a scan step that works out what the
        // search reads leaves it to the recomputation.
        if (ScanStepWritesEverySlot())
            for (int j = 1; j <= n; ++j)
                r.psiLNPerLoad[j][p] = out.psi[j];
        for (int j = 1; j <= n; ++j) {
            r.betaN3PerLoad[j][p] = out.betaN3[j];
            r.betaV4yPerLoad[j][p] = out.betaV4y[j];
            r.betaV4xPerLoad[j][p] = out.betaV4x[j];
        }
    }
    r.loadGapBefore = out.loadGapBefore;
    r.loadGapAfter = out.loadGapAfter;
    m.design.calc.psiLN = out.psiLN;
}

} // namespace

bool ChannelBendingFixedDuringScan(const ProjectInput& input) {
    return input.loadArrangement != 1 || input.loadCount < 2;
}

float ChannelBendingMoment(const Document& m, int p) {
    const float s = m.derived.anchorSpacingPerProfile[p];
    const int n = m.input.loadCount;
    float mEd = 0;
    if (n >= 2) {
        // The group crosses one span: from where its foremost load enters until its hindmost load has
        // left. Loads may be listed in any order.
        float first = m.input.loadX[1];
        float last = m.input.loadX[1];
        bool ascending = true;
        bool finite = std::isfinite(m.input.loadNEdPerProfile[p][1]);
        for (int k = 2; k <= n; ++k) {
            first = std::min(first, m.input.loadX[k]);
            last = std::max(last, m.input.loadX[k]);
            ascending = ascending && m.input.loadX[k] >= m.input.loadX[k - 1];
            finite = finite && std::isfinite(m.input.loadNEdPerProfile[p][k]);
        }
        const int steps = static_cast<int>(last - first + s);
        // Distance of load k from the span start when the hindmost load stands t + 1 beyond it.
        auto d = [&](int k, int t) { return (m.input.loadX[k] - last) + static_cast<float>(t) + 1.0f; };
        if (ascending && finite) {
            // Only the loads inside the span (0 < d < s) add to the sum: outside it the influence is
            // exactly 0 and a finite load adds a zero, which leaves the sum as it is. With the loads
            // listed from front to back, those inside form one run of the list, which moves towards
            // the front as the group advances: the sum takes them in the order of the list.
            int inFrom = n + 1; // first load with d > 0
            int inTo = n;       // last load with d < s
            for (int t = 0; t <= steps; ++t) {
                while (inFrom > 1 && d(inFrom - 1, t) > 0)
                    --inFrom;
                while (inTo >= 1 && !(d(inTo, t) < s))
                    --inTo;
                float sum = 0;
                for (int k = inFrom; k <= inTo; ++k)
                    sum += m.input.loadNEdPerProfile[p][k] * MidSpanInfluence(d(k, t), s);
                mEd = std::max(mEd, sum);
            }
        } else {
            for (int t = 0; t <= steps; ++t) {
                float sum = 0;
                for (int k = 1; k <= n; ++k)
                    sum += m.input.loadNEdPerProfile[p][k] * MidSpanInfluence(d(k, t), s);
                mEd = std::max(mEd, sum);
            }
        }
    } else {
        const float n1 = m.input.loadNEdPerProfile[p][1];
        if (m.input.loadArrangement == 2) {
            const float e = m.input.loadSpacing;
            const float a = (s - e) / 2.0f;
            mEd = (a <= 0 || e >= s / 2.0f) ? n1 * s / 4.0f : n1 * a;
        } else {
            // Single load, a single regular load and a single arbitrary load alike.
            mEd = n1 * s / 4.0f;
        }
    }
    return std::max(mEd, 0.0f);
}

void VerifySteelFailureModes(Document& m, DesignRules& rules) {
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    VerifyAnchors(m, p);
    if (!VerifyBolts(m, rules, p)) return;
    VerifyLips(m, p);

    ResultArrays& r = m.design.results;
    if (r.channelBendingFixedForPass == 0) r.mEdChannelPerProfile[p] = ChannelBendingMoment(m, p);
    r.betaN5PerProfile[p] = std::max(
        r.mEdChannelPerProfile[p] / (m.design.calc.mRkSFlexPerProfile[p] / m.catalog.gammaMsFlex), 0.0f);
}

std::optional<int> FireBoltSizeIndex(const ProjectInput& input, DesignRules& rules, int p) {
    if (input.fireDesignEnabled != 1 || IsZ4122Profile(input, p)) return std::nullopt;
    const int wanted = p == 1 ? 3 : 4;
    const int lo = rules.MinimumBoltSizeIndex(input, p);
    const int hi = rules.MaximumBoltSizeIndex(input, p);
    return hi >= lo && hi >= 1 ? std::clamp(wanted, std::max(lo, 1), hi) : kNoValidBoltSize;
}
