#include "engine/DesignDriver.h"

#include "bracket/BracketModelAdapter.h"
#include "engine/CharacteristicValues.h"
#include "engine/DesignInvariant.h"
#include "engine/Interaction.h"
#include "engine/LoadDistribution.h"
#include "engine/OutcomeAudit.h"
#include "engine/Reinforcement.h"
#include "engine/ResultsReset.h"
#include "engine/SteelFailure.h"
#include "engine/TrialDocument.h"
#include "engine/TrialRefresh.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/ProfileGeometry.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"

#include <algorithm>
#include <cmath>

int DesignRules::MinimumBoltSizeIndex(const ProjectInput& input, int p) {
    return SetMinimumBoltSizeIndex(input, p);
}

int DesignRules::MaximumBoltSizeIndex(const ProjectInput& input, int p) {
    return SetMaximumBoltSizeIndex(input, p);
}

void DesignRules::SetMinimumBoltSpacing(DerivedInput& derived, int p, int boltSize) {
    ::SetMinimumBoltSpacing(derived, p, boltSize);
}

void DesignRules::PlaceLoadsAtTypedPositions(Document& m) {
    ::PlaceLoadsAtTypedPositions(m.input);
}

void DesignRules::ComputeLoadSlidingRange(Document& m, int p) {
    ::ComputeLoadSlidingRange(m, p, 0);
}

FittedEdgeDistances DesignRules::FitEdgeDistancesToEdgeReinforcement(Document& m, int p) {
    return ::FitEdgeDistancesToEdgeReinforcement(m.input, p);
}

void DesignRules::ComputeBracketBoltForces(Document& m) {
    // The analysis's load type and findings are shown by the bracket views' refresh after the
    // calculation, which runs it again on the same inputs.
    bracket::ComputeBracketBoltForces(m, nullptr);
}

void DesignRules::VerifyStepInteraction(Document& m) {
    VerifyScanStepInteraction(m);
}

void DesignRules::BeforeStepDistribution(Document&, int) {}

namespace {

// Ratios of the verifications that every calculation starts from 0.
void ClearRatioArrays(Document& m) {
    ResultArrays& r = m.design.results;
    for (int p = 1; p <= kProfileCount; ++p) {
        r.betaN5PerProfile[p] = r.betaV8[p] = r.betaV9[p] = 0;
        const int anchors = std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads);
        for (int i = 1; i <= anchors; ++i) {
            for (LoadByProfile* a :
                 {&r.betaN1PerAnchor, &r.betaN2PerAnchor, &r.betaN6PerAnchor, &r.betaN7PerAnchor,
                  &r.betaN9PerAnchor, &r.betaN10PerAnchor, &r.betaN11PerAnchor, &r.betaV2yPerAnchor,
                  &r.betaV2xPerAnchor, &r.betaV3yPerAnchor, &r.betaV3xPerAnchor, &r.betaV6yPerAnchor,
                  &r.betaV6xPerAnchor})
                (*a)[i][p] = 0;
            for (int e = 1; e <= 3; ++e)
                r.betaV7yPerAnchor[i][e][p] = r.betaV10PerAnchor[i][e][p] = 0;
        }
        r.betaV7xC1[p] = r.betaV7xC2[p] = 0;
        const int loads = std::clamp<int>(m.input.loadCount, 0, kMaxLoads);
        for (int j = 1; j <= loads; ++j)
            for (LoadByProfile* a : {&r.betaN3PerLoad, &r.betaN4PerLoad, &r.betaV1PerLoad, &r.betaV4yPerLoad,
                                     &r.betaV4xPerLoad, &r.betaV5PerLoad, &r.psiLNPerLoad})
                (*a)[j][p] = 0;
    }
    for (int p = 1; p <= kProfileCount; ++p)
        m.derived.tensionLegLengthsUsed[p] = m.derived.shearLegLengthsUsed[p] = 0;
}

// The bolt sizes the automatic choice may take on profile p: the sizes of the profile's own range
// whose longest bolt spans the fixture and the stand-off and, with a bracket, whose clearance the
// bracket's bolts keep from the plate's edges (the input checks that read the bolt size). A design
// with any other size is one the program's own checks refuse as soon as the position names it.
struct AutomaticBoltSizes {
    std::array<bool, kBoltSizeCount + 1> taken{};
    // by size: the first of those checks that the size fails
    std::array<BoltChoiceRefusal, kBoltSizeCount + 1> fails{};
    int smallest = kNoValidBoltSize;
    // Set when the profile is left without a bolt: no size passes, or its loads need one that
    // does not.
    BoltChoiceRefusal refusal = BoltChoiceRefusal::None;

    bool Takes(int size) const { return size >= 1 && size <= kBoltSizeCount && taken[size]; }
    // Why a size the loads need is refused (None: it is taken).
    BoltChoiceRefusal RefusalOf(int size) const {
        return size < 1 || size > kBoltSizeCount || Takes(size) ? BoltChoiceRefusal::None : fails[size];
    }
};

// The sizes of profile p the checks take, where the automatic choice searches the size: on "auto",
// unless fire design fixes the size, for a profile that takes bolts at all. Empty elsewhere: the
// size is the user's, or fire design's.
std::optional<AutomaticBoltSizes> SizesTheChecksTake(const Document& m, DesignRules& rules, int p) {
    const PanelChoices& choices = m.input.choices;
    const int item = choices.boltItemChosen >= 0 ? choices.boltItemChosen : choices.boltItem;
    if (item > 0 || FireBoltSizeIndex(m.input, rules, p)) return std::nullopt;
    const int lo = std::max(rules.MinimumBoltSizeIndex(m.input, p), 1);
    const int hi = std::min(rules.MaximumBoltSizeIndex(m.input, p), kBoltSizeCount);
    if (lo > hi) return std::nullopt;
    AutomaticBoltSizes sizes;
    for (int size = lo; size <= hi; ++size) {
        if (!BoltSpansFixture(m.input, m.catalog, p, size))
            sizes.fails[size] = BoltChoiceRefusal::BoltTooShort;
        else if (m.input.bracketVariant > 0 && !BracketBoltsClearFor(m.input, m.catalog, size))
            sizes.fails[size] = BoltChoiceRefusal::BracketBoltPositions;
        else
            sizes.taken[size] = true;
        if (sizes.taken[size] && sizes.smallest == kNoValidBoltSize) sizes.smallest = size;
    }
    if (sizes.smallest == kNoValidBoltSize) sizes.refusal = sizes.fails[lo];
    return sizes;
}

// Bolt size of profile p at the start of its pass (and after a bracket bolt restart); sets
// boltSizeFixed and maxBoltSize. Each profile's size follows from the user's choice in the bolt list
// alone, so one profile's pass never changes another's start, nor one calculation the next: over all
// channels, a size the list shows for the profile an earlier calculation confirmed is not the choice.
// On "auto" (`automatic`) the pass starts from the smallest size the checks take; a profile left
// without one gets no bolt. The search may go up to the profile's largest size, so that a load that
// needs more than the checks take is seen (EvaluateProfile).
void ChooseBoltSize(Document& m, DesignRules& rules, int p, bool allChannels,
                    const AutomaticBoltSizes* automatic) {
    const PanelChoices& choices = m.input.choices;
    // The list may show the size the results window confirmed; the user's choice is the start.
    const int item = choices.boltItemChosen >= 0 ? choices.boltItemChosen : choices.boltItem;
    if (automatic && automatic->refusal != BoltChoiceRefusal::None) {
        m.input.boltSizePerProfile[p] = kNoValidBoltSize;
        m.design.results.boltSizeFixed = 0;
        m.design.results.maxBoltSize = rules.MaximumBoltSizeIndex(m.input, p);
    } else if (m.input.bracketVariant > 0 && item == 0 && m.design.results.raisedBoltSize != 0) {
        m.input.boltSizePerProfile[p] = m.design.results.raisedBoltSize;
        m.design.results.boltSizeFixed = 0;
        m.design.results.maxBoltSize = rules.MaximumBoltSizeIndex(m.input, p);
    } else if (item <= 0) {
        m.design.results.boltSizeFixed = 0;
        m.input.boltSizePerProfile[p] =
            automatic ? automatic->smallest : rules.MinimumBoltSizeIndex(m.input, p);
        m.design.results.maxBoltSize = rules.MaximumBoltSizeIndex(m.input, p);
    } else {
        int size = item;
        if (allChannels) {
            const int lo = rules.MinimumBoltSizeIndex(m.input, p);
            const int hi = rules.MaximumBoltSizeIndex(m.input, p);
            size = hi >= lo && hi >= 1 ? std::clamp(size, std::max(lo, 1), hi) : kNoValidBoltSize;
        }
        m.input.boltSizePerProfile[p] = size;
        m.design.results.boltSizeFixed = 1;
        m.design.results.maxBoltSize = size;
    }
    if (m.input.bracketVariant > 0) {
        // The bracket's bolt tensions depend on the bolt size: take the row of the size that the bolt
        // check will use, which fire design fixes.
        const std::optional<int> fireSize = FireBoltSizeIndex(m.input, rules, p);
        const int size = fireSize ? *fireSize : m.input.boltSizePerProfile[p];
        for (int j = 1; j <= m.input.loadCount; ++j)
            m.input.loadNEdPerProfile[p][j] =
                (size >= 1 && size <= kBoltSizeCount) ? m.design.results.bracketBoltForces[size][j] : 0.0f;
    }
}

void LayOutAnchors(Document& m, int p) {
    const int n = m.input.anchorCountPerProfile[p];
    RequireInvariant(n >= 2 && n <= kMaxLoads, "anchor count outside 2..50");
    const float e = m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
    const float s = (m.input.channelLength - 2.0f * e) / static_cast<float>(n - 1);
    m.derived.anchorSpacingPerProfile[p] = s;
    m.design.results.anchorX[1][p] = e;
    for (int i = 2; i <= n; ++i)
        m.design.results.anchorX[i][p] = m.design.results.anchorX[i - 1][p] + s;
}

// Anchors with the largest |N| and the largest |V_y| (a later anchor only when strictly larger).
void FindMaxAnchors(Document& m, int p, int& tension, int& shearY) {
    ResultArrays& r = m.design.results;
    float maxN = 0;
    float maxV = 0;
    tension = shearY = 1;
    for (int i = 1; i <= m.input.anchorCountPerProfile[p]; ++i) {
        if (std::fabs(r.anchorNEd[i][p]) > maxN) {
            maxN = std::fabs(r.anchorNEd[i][p]);
            tension = i;
        }
        if (std::fabs(r.anchorVEdY[i][p]) > maxV) {
            maxV = std::fabs(r.anchorVEdY[i][p]);
            shearY = i;
        }
    }
}

// Everything of profile p and of the profiles after it that a step could read starts from its
// reset: the anchor forces and the running results of every slot. A step then clears only the
// slots it uses, since nothing else writes the later profiles or the unused slots during the pass.
void StartProfilePass(ResultArrays& r, int p) {
    for (int q = p; q <= kProfileCount; ++q) {
        ClearAnchorForces(r, q, kMaxLoads);
        ResetProfileResults(r, q);
        // no edge checked until the profile's pass finds one
        r.edgeCheckC11RequiredPerProfile[q] = r.edgeCheckC12RequiredPerProfile[q] = 0;
        r.edgeCheckC21RequiredPerProfile[q] = r.edgeCheckC22RequiredPerProfile[q] = 0;
    }
}

// The results as a program that has calculated nothing holds them, but for what this run has
// worked out before its scan: the bracket's analysis, the legs the reinforcement starts from, the
// driver's state and the bolt length the results window confirmed. No load group travels either:
// the sliding range of an earlier scan is none of this run's.
void ForgetEarlierScans(Document& m) {
    m.derived.loadTravelPerProfile.fill(0.0f);
    ResultArrays& r = m.design.results;
    ResultArrays kept{};
    kept.bracketBoltForces = r.bracketBoltForces;
    kept.bracketConcreteStress = r.bracketConcreteStress;
    kept.bracketCornerValues = r.bracketCornerValues;
    kept.bracketOverhangC11 = r.bracketOverhangC11;
    kept.bracketBearingWidth = r.bracketBearingWidth;
    kept.bracketNotConverged = r.bracketNotConverged;
    kept.bracketAxUsed = r.bracketAxUsed;
    kept.bracketAyUsed = r.bracketAyUsed;
    kept.bracketAzUsed = r.bracketAzUsed;
    kept.tensionLegLengthsWorking = r.tensionLegLengthsWorking;
    kept.shearLegLengthsWorking = r.shearLegLengthsWorking;
    kept.confirmedBoltLength = r.confirmedBoltLength;
    kept.hasValidResults = r.hasValidResults;
    kept.autoChosenProfile = r.autoChosenProfile;
    kept.calcProfile = r.calcProfile;
    kept.raisedBoltSize = r.raisedBoltSize;
    kept.boltSizeFixed = r.boltSizeFixed;
    kept.loadComponentCase = r.loadComponentCase;
    // no profile fails where nothing acts
    std::fill(kept.designOkPerProfile.begin() + 1, kept.designOkPerProfile.end(), 1);
    r = kept;
}

void DistributeStep(Document& m, DesignRules& rules, int p, KeptLoadShares* shares) {
    rules.BeforeStepDistribution(m, p);
    DistributeLoadsToProfileAnchors(m, shares);
}

// The load count from which a pass keeps the anchors' shares of the load positions: its steps
// bring many loads to where others stood (fewer loads come back to fewer positions, and filling
// the slots would cost more than it saves).
constexpr int kKeptSharesFrom = 8;

// The load count from which a scan step's steel checks hand the load points' ratios to its
// interaction instead of writing their slots (for fewer, writing them costs less).
constexpr int kHandedLoadPointsFrom = 4;

// True when a reinforcement search of the step reads the concrete maxima of the scan (CEN/TS).
bool ReinforcementReadsConcreteMaxima(const ProjectInput& input) {
    return input.designRule == 0 &&
           (input.tensionReinforcementEnabled == 1 || input.edgeReinforcementKind == 3);
}

// The positions of the scan: the first load at start, start + 1, ... up to end (mm).
struct ScanRange {
    float start = 0;
    int steps = 0;
    PerLoad firstPositions{}; // scanLoadX at the first step
};

// Places the load group at step k of the range. In ascending order the group moves on by 1 mm from
// the step before; any other order places it at the first positions + k.
void PlaceStep(Document& m, const ScanRange& range, int k, int previous) {
    if (previous == k - 1) {
        for (int j = 1; j <= m.input.loadCount; ++j)
            m.design.results.scanLoadX[j] += 1.0f;
    } else {
        for (int j = 1; j <= m.input.loadCount; ++j)
            m.design.results.scanLoadX[j] = range.firstPositions[j] + static_cast<float>(k);
    }
}

// Visits every step of the range in the given order: place(k) positions the group; visit(k) returns
// false to stop.
template <class Visit> bool VisitSteps(Document& m, const ScanRange& range, ScanOrder order, Visit visit) {
    int previous = -1;
    for (int n = 0; n < range.steps; ++n) {
        const int k = order == ScanOrder::Ascending ? n : range.steps - 1 - n;
        if (n > 0 || k != 0) PlaceStep(m, range, k, previous);
        previous = k;
        if (!visit(k)) return false;
    }
    return true;
}

// The concrete maxima of the whole scan, before the steps whose reinforcement searches read them.
void ConcreteMaximaOfTheScan(Document& m, DesignRules& rules, const ValuesInForceByProfile& inForce, int p,
                             const ScanRange& range, ScanOrder order, KeptLoadShares* shares) {
    VisitSteps(m, range, order, [&](int) {
        DistributeStep(m, rules, p, shares);
        FindMaxAnchors(m, p, m.design.results.anchorMaxTension[p], m.design.results.anchorMaxShearY[p]);
        VerifyConcreteTensionFailureModes(m);
        VerifyConcreteShearFailureModes(m, inForce);
        return true;
    });
    m.design.results.scanLoadX = range.firstPositions;
}

// One run of profile p's pass from its bolt size: anchors, sliding range, the scan and the
// recomputation at the governing position. Returns false when a bracket bolt asks for the next
// bolt size, which starts the pass again.
bool RunProfilePass(Document& m, DesignRules& rules, const ValuesInForceByProfile& inForce, int p,
                    bool allChannels, const PerLoad& userLoadX, ScanOrder order,
                    const AutomaticBoltSizes* automatic) {
    ResultArrays& r = m.design.results;
    m.design.results.bracketBoltRetryRequested = 0;
    ChooseBoltSize(m, rules, p, allChannels, automatic);
    StartProfilePass(m.design.results, p);
    StartReinforcementPass(m, p);
    // The concrete maxima of the scan.
    r.maxTensionConcreteUtilisation[p] = r.maxConcreteShearYUtilisation[p] =
        r.maxConcreteShearXUtilisation[p] = 0;
    r.betaN10[p] = r.betaN11[p] = 0;
    LayOutAnchors(m, p);
    // Sliding range, centred on the user's load positions.
    m.input.loadX = userLoadX;
    rules.ComputeLoadSlidingRange(m, p);
    const float start = m.derived.slidingRangeStart[p];
    const float end = std::max(m.derived.slidingRangeEnd[p], start);
    m.derived.loadTravelPerProfile[p] = (end - start) / 2.0f < 1.0f ? 0.0f : (end - start) / 2.0f;
    ScanRange range;
    range.start = start;
    while (start + static_cast<float>(range.steps) <= end)
        ++range.steps;

    // The search for the governing position starts below every utilisation. Of equal
    // utilisations, the step nearer the channel end C2,2 governs when that end edge is the nearer.
    const bool equalBeatsBest = NearerEndEdgeIsC22(m.input);
    r.bestUtilisation = kUtilisationStart;
    r.maxOverallAnchorUtilisation[p] = kUtilisationStart;
    int governingTension = 1;
    int governingShearY = 1;
    float governingX = start;

    PositionLoadGroup(m, start);
    range.firstPositions = m.design.results.scanLoadX;
    r.channelBendingFixedForPass = 0;
    if (ChannelBendingFixedDuringScan(m.input)) {
        r.mEdChannelPerProfile[p] = ChannelBendingMoment(m, p);
        r.channelBendingFixedForPass = 1;
    }
    KeptLoadShares keptShares;
    KeptLoadShares* const shares = m.input.loadCount >= kKeptSharesFrom ? &keptShares : nullptr;
    if (ReinforcementReadsConcreteMaxima(m.input))
        ConcreteMaximaOfTheScan(m, rules, inForce, p, range, order, shares);

    // The scan, in steps of 1 mm over the sliding range.
    const bool complete = VisitSteps(m, range, order, [&](int k) {
        // The step works out what the search for the governing step reads; the recomputation at
        // the governing step below writes every result slot.
        const ScanStepSlots step(ScanStepsWriteEverySlot::Active());
        // From a few loads on, the steel checks hand the load points' ratios to the interaction.
        ScanStepLoadPoints loadPoints(m.input.loadCount >= kHandedLoadPointsFrom);
        DistributeStep(m, rules, p, shares);
        FindMaxAnchors(m, p, r.anchorMaxTension[p], r.anchorMaxShearY[p]);
        VerifyFailureModes(m, rules, inForce);
        if (m.design.results.bracketBoltRetryRequested == 1) return false;
        rules.VerifyStepInteraction(m);
        const float u = r.maxOverallAnchorUtilisation[p];
        if (equalBeatsBest ? u >= r.bestUtilisation : u > r.bestUtilisation + 0.001f) {
            r.bestUtilisation = u;
            governingTension = r.anchorMaxTension[p];
            governingShearY = r.anchorMaxShearY[p];
            governingX = start + static_cast<float>(k);
        }
        return true;
    });
    if (!complete) return false;

    // Recompute at the governing position, with the reinforcement stored over the scan.
    r.governingLoadX[p] = governingX;
    PositionLoadGroup(m, governingX);
    DistributeStep(m, rules, p, shares);
    r.anchorMaxTension[p] = governingTension;
    r.anchorMaxShearY[p] = governingShearY;
    r.reinforcementAtStoredValues = 1;
    VerifyFailureModes(m, rules, inForce);
    r.reinforcementAtStoredValues = 0;
    if (m.design.results.bracketBoltRetryRequested == 1) return false;
    rules.VerifyStepInteraction(m);
    r.channelBendingFixedForPass = 0;
    return true;
}

// One profile pass; starts again from the bolt size while a bracket bolt needs the next size. On
// "auto" (`automatic`) a size the loads need that the checks refuse (the bracket's next size, or the
// size the bolt search took) leaves the profile without a bolt: its pass is made again so, and its
// row fails.
void EvaluateProfile(Document& m, DesignRules& rules, const ValuesInForceByProfile& inForce, int p,
                     bool allChannels, const PerLoad& userLoadX, ScanOrder order,
                     AutomaticBoltSizes* automatic) {
    m.design.results.calcProfile = p;
    for (;;) {
        const bool complete = RunProfilePass(m, rules, inForce, p, allChannels, userLoadX, order, automatic);
        if (automatic == nullptr || automatic->refusal != BoltChoiceRefusal::None) {
            if (complete) return;
            continue;
        }
        const int needed = complete ? m.input.boltSizePerProfile[p] : m.design.results.raisedBoltSize;
        const BoltChoiceRefusal refusal = automatic->RefusalOf(needed);
        if (refusal == BoltChoiceRefusal::None) {
            if (complete) return;
            continue;
        }
        automatic->refusal = refusal;
        m.design.results.raisedBoltSize = 0;
    }
}

} // namespace

bool NearerEndEdgeIsC22(const ProjectInput& input) {
    if (input.edgeC21Present == 1 && input.edgeC22Present == 1)
        return input.edgeDistanceC22 < input.edgeDistanceC21;
    return input.edgeC22Present == 1 && input.edgeC21Present != 1;
}

int ClassifyLoadComponents(const ProjectInput& input, const bool (&evaluated)[11]) {
    bool tension = false;
    bool shearY = false;
    bool shearX = false;
    for (int j = 1; j <= input.loadCount; ++j) {
        for (int p = 1; p <= kProfileCount; ++p)
            if (evaluated[p] && input.loadNEdPerProfile[p][j] > 0) tension = true;
        if (input.loadVyEd[j] != 0) shearY = true;
        if (input.loadVxEd[j] != 0) shearX = true;
    }
    if (tension) return shearY ? (shearX ? 1 : 2) : (shearX ? 3 : 5);
    if (shearY) return shearX ? 4 : 6;
    return shearX ? 7 : 8;
}

namespace {

// The run on the trial state: the profile passes and the proposal.
DesignOutcome RunDesign(Document& m, DesignRules& rules, ScanOrder order) {
    ResultArrays& r = m.design.results;
    // A length confirmed for the last results gives way to the one the inputs need; the results
    // window offers the lengths from there.
    if (m.design.results.confirmedBoltLength > 0) {
        m.design.results.confirmedBoltLength = 0;
        DeriveTrialBoltLength(m);
    }
    RequireInvariant(m.input.loadCount >= 0 && m.input.loadCount <= kMaxLoads, "load count outside 0..50");
    // The bracket's bolt forces come from its own analysis of the current inputs.
    if (m.input.bracketVariant > 0) rules.ComputeBracketBoltForces(m);

    // The values in force of every profile (h_ef, channel width and height, least edge distances):
    // the trial changes none of the inputs they follow, so the steps below read these.
    const ValuesInForceByProfile inForce = EveryProfileInForce(m.input, m.catalog);

    // Characteristic values; ratios from 0.
    SelectCharacteristicValues(m, inForce);
    ClearRatioArrays(m);
    BeginReinforcementCalculation(m);

    // Profiles to evaluate: every profile the list offers, or the profile it shows.
    const int listItem = m.input.choices.profileItem;
    const bool allChannels = listItem == 0;
    bool evaluated[kProfileCount + 1] = {};
    int lastCandidate = 0;
    if (allChannels) {
        m.input.profilesToEvaluate = m.design.calc.candidateProfileCount;
        m.design.results.autoChosenProfile = 0;
        for (int p = 1; p <= m.design.calc.candidateProfileCount; ++p)
            if (ProfileListOffers(m.input, p)) {
                evaluated[p] = true;
                lastCandidate = p;
            }
        m.design.results.calcProfile = 1;
        while (m.design.results.calcProfile < lastCandidate && !evaluated[m.design.results.calcProfile])
            ++m.design.results.calcProfile;
    } else {
        if (listItem > 0 && listItem <= kProfileCount) m.input.profileIndex = listItem;
        RequireInvariant(m.input.profileIndex >= 1 && m.input.profileIndex <= kProfileCount,
                         "selected profile outside 1..10");
        m.design.results.autoChosenProfile = m.input.profilesToEvaluate = m.design.results.calcProfile =
            m.input.profileIndex;
        evaluated[m.input.profileIndex] = true;
        lastCandidate = m.input.profileIndex;
    }

    // The user's load positions, from the inputs; where an earlier calculation left the loads
    // is an outcome, not an input. Load components; a bracket's tensions are those of each
    // profile's starting bolt size.
    rules.PlaceLoadsAtTypedPositions(m);
    const PerLoad userLoadX = m.input.loadX;
    m.design.results.raisedBoltSize = 0;
    // On "auto", the bolt sizes each profile's input checks take (the bracket's bolt forces are at
    // hand for its checks).
    std::array<std::optional<AutomaticBoltSizes>, kProfileCount + 1> automatic{};
    for (int p = 1; p <= kProfileCount; ++p)
        if (evaluated[p]) automatic[p] = SizesTheChecksTake(m, rules, p);
    auto automaticOf = [&automatic](int p) { return automatic[p] ? &*automatic[p] : nullptr; };
    if (m.input.bracketVariant > 0)
        for (int p = 1; p <= kProfileCount; ++p)
            if (evaluated[p]) ChooseBoltSize(m, rules, p, allChannels, automaticOf(p));
    m.design.results.loadComponentCase = ClassifyLoadComponents(m.input, evaluated);

    // Nothing acts: nothing a scan works out (anchor forces, edges checked, the verifications'
    // values the reports print) comes from an earlier calculation.
    if (m.design.results.loadComponentCase == 8) ForgetEarlierScans(m);

    // Results from their start values.
    ResetResultArrays(m.design.results);

    // The anchors stand where they stand, and the bolts have their grade and size, whether or not
    // a load acts: the reports list them, and the position is stored with the size in use.
    if (m.design.results.loadComponentCase == 8)
        for (int p = 1; p <= kProfileCount; ++p)
            if (evaluated[p] || (p == m.input.profileIndex && m.input.anchorCountPerProfile[p] >= 2 &&
                                 m.input.anchorCountPerProfile[p] <= kMaxLoads)) {
                if (evaluated[p] && m.input.bracketVariant == 0)
                    ChooseBoltSize(m, rules, p, allChannels, automaticOf(p));
                LayOutAnchors(m, p);
                m.design.results.boltGradeIndexPerProfile[p] = BoltGradeIndex(m.input);
            }

    // The profile passes.
    if (m.design.results.loadComponentCase != 8) {
        for (int p = 1; p <= kProfileCount; ++p)
            if (evaluated[p])
                EvaluateProfile(m, rules, inForce, p, allChannels, userLoadX, order, automaticOf(p));

        // Proposal: the lowest-numbered candidate within the allowed utilisation that fits the
        // member and the edges by its own values; where none does, the lowest-numbered candidate
        // within the allowed utilisation, else the last.
        if (allChannels && lastCandidate > 0) {
            int withinUtilisation = 0;
            int fitting = 0;
            for (int p = 1; p <= lastCandidate && fitting == 0; ++p) {
                if (!evaluated[p] || !(r.utilisationPerProfile[p] <= m.input.allowedUtilisation)) continue;
                if (withinUtilisation == 0) withinUtilisation = p;
                if (CheckProfileGeometry(m, p, inForce).fits()) fitting = p;
            }
            m.design.results.autoChosenProfile =
                fitting != 0 ? fitting : (withinUtilisation != 0 ? withinUtilisation : lastCandidate);
        }
    }

    // Without any load component there is nothing to propose: the selection stays, unless it is a
    // profile the list does not offer (the profile 1 that "Alle Schienen" takes up on a list whose
    // first profile is a placeholder); then the first candidate the list offers is shown.
    if (allChannels && m.design.results.loadComponentCase == 8 && lastCandidate > 0) {
        const int kept = m.input.profileIndex;
        if (kept < 1 || kept > kProfileCount || !evaluated[kept])
            m.design.results.autoChosenProfile = m.design.results.calcProfile;
    }
    FinishReinforcementCalculation(m);
    if (allChannels && m.design.results.autoChosenProfile >= 1)
        m.input.profileIndex = m.design.results.autoChosenProfile;
    DesignOutcome outcome;
    outcome.scanned = m.design.results.loadComponentCase != 8;
    outcome.proposedProfile = m.input.profileIndex;
    outcome.userLoadX = userLoadX;
    for (int p = 1; p <= kProfileCount; ++p)
        if (automatic[p]) outcome.boltRefusals[p] = automatic[p]->refusal;
    if (!allChannels) outcome.refusal = outcome.boltRefusals[m.input.profileIndex];
    return outcome;
}

// The finish on the trial state, for the profile it shows.
FinishedDesign RunFinish(Document& m, const DesignOutcome& outcome, DesignRules& rules) {
    ResultArrays& r = m.design.results;
    const int shown = m.input.profileIndex;
    FinishedDesign finished;
    if (m.input.tensionReinforcementEnabled == 1)
        finished.tensionLegLength = m.input.tensionLegLengths[shown];
    if (m.input.edgeReinforcementKind == 3) {
        finished.shearLegLength = m.input.shearLegLengths[shown];
        if (m.input.edgeC12Present != 1)
            finished.fitted = rules.FitEdgeDistancesToEdgeReinforcement(m, shown);
    }
    m.design.results.hasValidResults = 1;
    // The loads stand where the shown profile governs; unscanned, they stay where the user put them.
    // The edges checked are those of the shown profile's own pass, not of the profile passed last.
    if (outcome.scanned) {
        const auto p = static_cast<size_t>(shown);
        r.edgeCheckC11Required = r.edgeCheckC11RequiredPerProfile[p];
        r.edgeCheckC12Required = r.edgeCheckC12RequiredPerProfile[p];
        r.edgeCheckC21Required = r.edgeCheckC21RequiredPerProfile[p];
        r.edgeCheckC22Required = r.edgeCheckC22RequiredPerProfile[p];
        PositionLoadGroup(m, r.governingLoadX[shown]);
    } else {
        m.input.loadX = outcome.userLoadX;
    }
    return finished;
}

// The calculation's trial state (engine/TrialDocument.h) starts from the caller's input, derived
// inputs and results: the scan moves the load group, raises bolt sizes and bar diameters and
// lengthens legs step by step on it, and the caller's input stays as the user entered it. The
// derived inputs and the results go back to the caller as the trial leaves them; what the input
// shows comes back as the outcome.
void CommitTrial(const Document& trial, DerivedInput& derived, DesignResults& design) {
    derived = trial.derived;
    design = trial.design;
}

// What the run chose that the input shows: the profile, the bolt sizes, the reinforcement, the
// loads as it left them and the bolt length it derived again when a confirmed one gave way.
void ShowRun(const ProjectInput& trial, InputOutcome& shown) {
    shown.boltLength = trial.boltLength;
    shown.loads = LoadsOf(trial);
    shown.profileIndex = trial.profileIndex;
    shown.profilesToEvaluate = trial.profilesToEvaluate;
    shown.boltSizePerProfile = trial.boltSizePerProfile;
    shown.reinforcement = ReinforcementOf(trial);
}

// What the finish shows: the load group where the shown profile governs and the fitted edges.
void ShowFinish(const ProjectInput& trial, InputOutcome& shown) {
    shown.loads = LoadsOf(trial);
    shown.edgeDistanceC11 = trial.edgeDistanceC11;
    shown.edgeDistanceC12 = trial.edgeDistanceC12;
}

} // namespace

DesignOutcome Design(const ProjectInput& input, const ProductCatalog& catalog, DerivedInput& derived,
                     DesignResults& design, ScanOrder order) {
    DesignRules rules;
    return Design(input, catalog, derived, design, rules, order);
}

DesignOutcome Design(const ProjectInput& input, const ProductCatalog& catalog, DerivedInput& derived,
                     DesignResults& design, DesignRules& rules, ScanOrder order) {
    const CallerInputAudit untouched("Design", input, catalog);
    Document trial = TrialDocument(input, catalog, derived, design);
    DesignOutcome outcome = RunDesign(trial, rules, order);
    CommitTrial(trial, derived, design);
    ShowRun(trial.input, outcome.shown);
    AuditOutcome("Design", input, trial.input, outcome.shown);
    return outcome;
}

FinishedDesign FinishDesign(const ProjectInput& input, const ProductCatalog& catalog,
                            const DerivedInput& derived, DesignResults& design,
                            const DesignOutcome& outcome) {
    DesignRules rules;
    return FinishDesign(input, catalog, derived, design, outcome, rules);
}

FinishedDesign FinishDesign(const ProjectInput& input, const ProductCatalog& catalog,
                            const DerivedInput& derived, DesignResults& design, const DesignOutcome& outcome,
                            DesignRules& rules) {
    const CallerInputAudit untouched("FinishDesign", input, catalog);
    Document trial = TrialDocument(input, catalog, derived, design);
    FinishedDesign finished = RunFinish(trial, outcome, rules);
    design = trial.design;
    ShowFinish(trial.input, finished.shown);
    AuditOutcome("FinishDesign", input, trial.input, finished.shown);
    return finished;
}

FinishedDesign CalculateDesign(const ProjectInput& input, const ProductCatalog& catalog,
                               DerivedInput& derived, DesignResults& design, DesignRules& rules,
                               ScanOrder order) {
    const CallerInputAudit untouched("CalculateDesign", input, catalog);
    Document trial = TrialDocument(input, catalog, derived, design);
    FinishedDesign finished = RunFinish(trial, RunDesign(trial, rules, order), rules);
    CommitTrial(trial, derived, design);
    ShowRun(trial.input, finished.shown);
    ShowFinish(trial.input, finished.shown);
    AuditOutcome("CalculateDesign", input, trial.input, finished.shown);
    return finished;
}
