#include "engine/InputChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "bracket/BracketModelAdapter.h"
#include "engine/OutcomeAudit.h"
#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"

namespace {

void Error(InputCheck& check, std::optional<InputField> input, InputMessage message, int32_t slot = 0) {
    check.hasInputErrors = 1;
    check.findings.push_back({input, message, slot, FindingSeverity::Error});
}

void Warning(InputCheck& check, std::optional<InputField> input, InputMessage message, int32_t slot) {
    check.findings.push_back({input, message, slot, FindingSeverity::Warning});
}

size_t Selected(const ProjectInput& input) {
    return ProfileSlot(input.profileIndex);
}

// Profile of the bolt checks: the selected one, or profile 1 while the list is on all channels.
int32_t BoltCheckProfile(const ProjectInput& input) {
    return input.choices.profileItem == 0 ? 1 : input.profileIndex;
}

bool AutomaticBolt(const ProjectInput& input) {
    return input.choices.boltItem == 0;
}

// The bolt list's choice the design starts from: the user's where the list shows the size a
// calculation confirmed, else the list's (0: "auto").
int32_t ChosenBoltItem(const ProjectInput& input) {
    return input.choices.boltItemChosen >= 0 ? input.choices.boltItemChosen : input.choices.boltItem;
}

// The bolt size the checks judge: with one profile in the list and a size chosen, the size the
// design takes; on "auto" before a design, the size that stands for the automatic choice; else the
// selected profile's.
int32_t CheckedBoltSize(const Document& m, size_t selected) {
    if (m.input.choices.profileItem > 0 && ChosenBoltItem(m.input) > 0) return ChosenBoltItem(m.input);
    return BoltSizeBeforeDesign(m.input, static_cast<int32_t>(selected),
                                m.design.results.hasValidResults != 0);
}

// What the checks of one run judge by, formed once at its start and handed to each check that
// reads it: the selected profile's slot, the bolt size the bolt checks judge, the values in force of
// the edge and thickness check (the selected profile's anchor length below the channel and the
// least edge distances of every profile) and the load slots in use. The checks change nothing in
// the document, so each value is the one the check would form for itself.
struct JudgedBy {
    size_t selected = 0;
    int32_t boltSize = 0;
    float anchorLengthBelowChannel = 0;
    std::array<float, 11> edgeDistanceMinima{};
    int32_t loadSlots = 0;
};

JudgedBy JudgedByOf(const Document& m) {
    JudgedBy j;
    j.selected = Selected(m.input);
    j.boltSize = CheckedBoltSize(m, j.selected);
    j.anchorLengthBelowChannel = AnchorLengthBelowChannel(m, m.input.profileIndex);
    j.edgeDistanceMinima = EdgeDistanceMinimaInForce(m.input, m.catalog);
    j.loadSlots = LoadSlotsInUse(m.input);
    return j;
}

// The checks of one run, with what they judge by.
void CheckAnchorSpacing(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckBoltLengthForStandOff(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckEdgeDistancesAndThickness(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckSupplementaryReinforcementFits(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckEdgeReinforcementLegLength(const ProjectInput& input, size_t selected, InputCheck& check);
void CheckLoadPositionsAndFireLimits(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckLoadSpacingAndRange(const Document& m, const JudgedBy& j, InputCheck& check);
void CheckLongitudinalLoads(const ProjectInput& input, int32_t loadSlots, InputCheck& check);

} // namespace

const char* InputMessageTextId(InputMessage message) {
    switch (message) {
    case InputMessage::AnchorSpacingTooSmall:
        return "msgAnchorSpacingTooSmall";
    case InputMessage::AnchorSpacingTooLarge:
        return "msgAnchorSpacingTooLarge";
    case InputMessage::TooManyAnchors:
        return "msgTooManyAnchors";
    case InputMessage::NoBoltForSpacingAndFixture:
        return "msgNoBoltForSpacingAndFixture";
    case InputMessage::MemberTooThin:
        return "msgMemberTooThin";
    case InputMessage::EdgeDistanceTooSmall:
        return "msgEdgeDistanceTooSmall";
    case InputMessage::EdgeDistanceOutsideApproval:
        return "msgEdgeDistanceOutsideApproval";
    case InputMessage::EdgeReinforcementNeedsEdge:
        return "msgEdgeReinforcementNeedsEdge";
    case InputMessage::ShearLegTooLong:
        return "msgShearLegTooLong";
    case InputMessage::LoadsOutsideChannelEnds:
        return "msgLoadsOutsideChannelEnds";
    case InputMessage::FireNeedsReinforcedConcrete:
        return "msgFireNeedsReinforcedConcrete";
    case InputMessage::FireNoStandoffMounting:
        return "msgFireNoStandoffMounting";
    case InputMessage::NoBoltForLoadSpacing:
        return "msgNoBoltForLoadSpacing";
    case InputMessage::LoadsOutsideChannel:
        return "msgLoadsOutsideChannel";
    case InputMessage::LongitudinalLoadNeedsOption:
        return "msgLongitudinalLoadNeedsOption";
    case InputMessage::FireNoLongitudinalLoads:
        return "msgFireNoLongitudinalLoads";
    case InputMessage::BoltPositionIncorrect:
        return "msgBoltPositionIncorrect";
    case InputMessage::BracketBeyondMemberLeft:
        return "msgBracketBeyondMemberLeft";
    case InputMessage::BracketBeyondMemberRight:
        return "msgBracketBeyondMemberRight";
    case InputMessage::BracketInputError:
        return "msgBracketInputErrors";
    case InputMessage::NoBoltForProfile:
        return "msgNoBoltForProfile";
    }
    return "";
}

InputCheck Check(const Document& m) {
    const CallerInputAudit untouched("Check", m.input, m.catalog);
    InputCheck check;
    const JudgedBy j = JudgedByOf(m);
    CheckAnchorSpacing(m, j, check);
    CheckAnchorCount(m.input, check);
    CheckBoltLengthForStandOff(m, j, check);
    CheckEdgeDistancesAndThickness(m, j, check);
    CheckSupplementaryReinforcementFits(m, j, check);
    CheckEdgeReinforcementNeedsEdge(m.input, check);
    CheckEdgeReinforcementLegLength(m.input, j.selected, check);
    CheckLoadPositionsAndFireLimits(m, j, check);
    CheckLoadSpacingAndRange(m, j, check);
    CheckLongitudinalLoads(m.input, j.loadSlots, check);
    if (m.input.bracketVariant > 0) {
        CheckBracketBoltPositions(m, check);
        CheckBracketAnalysisInputs(m, check);
    }
    return check;
}

void KeepCheckedValues(DerivedInput& derived, const InputCheck& check) {
    derived.hasInputErrors = check.hasInputErrors;
    derived.tensionLegTooLong = check.tensionLegTooLong;
    derived.minBoltSpacing = check.minBoltSpacing;
    if (check.judgedProfile != 0) {
        derived.anchorLengthBelowChannelPerProfile[ProfileSlot(check.judgedProfile)] =
            check.anchorLengthBelowChannel;
        derived.cMinPerProfile = check.edgeDistanceMinima;
    }
}

void CheckBracketAnalysisInputs(const Document& m, InputCheck& check) {
    for (bracket::BracketInputError e : bracket::CheckBracketInputs(m))
        Error(check, std::nullopt, InputMessage::BracketInputError, static_cast<int32_t>(e));
}

void CheckAnchorSpacing(const Document& m, InputCheck& check) {
    CheckAnchorSpacing(m, JudgedByOf(m), check);
}

namespace {

void CheckAnchorSpacing(const Document& m, const JudgedBy& j, InputCheck& check) {
    const size_t p = j.selected;
    if (m.derived.anchorSpacingPerProfile[p] < m.catalog.sMinPerProfile[p])
        Error(check, InputField::AnchorCount, InputMessage::AnchorSpacingTooSmall);
    if (m.derived.anchorSpacingPerProfile[p] > m.catalog.sMaxPerProfile[p])
        Error(check, InputField::AnchorCount, InputMessage::AnchorSpacingTooLarge);
}

} // namespace

// The per-anchor arrays hold 50 anchors: a channel that needs more cannot be calculated. With the
// profile list on all channels every candidate profile counts.
void CheckAnchorCount(const ProjectInput& input, InputCheck& check) {
    int32_t first = input.profileIndex;
    int32_t last = input.profileIndex;
    if (input.choices.profileItem == 0) {
        first = 1;
        last = input.channelMaterial == 2 ? 6 : 9;
    }
    for (int32_t p = first; p <= last; ++p) {
        if (input.anchorCountPerProfile.at(static_cast<size_t>(p)) > kMaxLoads) {
            Error(check, InputField::ChannelLength, InputMessage::TooManyAnchors);
            return;
        }
    }
}

// The bolt of the selected profile is a size that profile takes. With one profile in the list, a
// chosen size the profile has no resistance for would be designed as no bolt at all: the position
// is refused with a message instead. Over all channels every calculation starts each profile from
// the list's choice again, so a profile an earlier run left without a bolt is no input error; only
// its bolt length is not judged.
namespace {

bool CheckBoltFitsProfile(const Document& m, const JudgedBy& j, InputCheck& check) {
    const size_t p = j.selected;
    const bool oneProfile = m.input.choices.profileItem > 0;
    const bool chosen = oneProfile && ChosenBoltItem(m.input) > 0;
    const int32_t boltSize = j.boltSize;
    if (boltSize >= 1 && boltSize <= kBoltSizeCount &&
        (!chosen || BoltSizeHasResistance(m, static_cast<int32_t>(p), m.input.boltGrade, boltSize)))
        return true;
    if (oneProfile) Error(check, InputField::BoltDiameter, InputMessage::NoBoltForProfile);
    return false;
}

void CheckBoltLengthForStandOff(const Document& m, const JudgedBy& j, InputCheck& check) {
    if (!CheckBoltFitsProfile(m, j, check)) return;
    if (!BoltSpansFixture(m.input, m.catalog, m.input.profileIndex, j.boltSize))
        Error(check, InputField::StandoffDistance, InputMessage::NoBoltForSpacingAndFixture);
}

void CheckEdgeDistancesAndThickness(const Document& m, const JudgedBy& j, InputCheck& check) {
    const size_t p = j.selected;
    check.judgedProfile = m.input.profileIndex;
    check.anchorLengthBelowChannel = j.anchorLengthBelowChannel;
    check.edgeDistanceMinima = j.edgeDistanceMinima;
    if (m.catalog.profileTable[p][ProfileColumn::Height] + check.anchorLengthBelowChannel >
        m.input.memberThickness)
        Error(check, InputField::MemberThickness, InputMessage::MemberTooThin);

    const float cMin = check.edgeDistanceMinima[p];
    const float cMinFromChannelEnd = cMin - m.catalog.anchorEndDistancePerProfile[p];
    struct Edge {
        bool ticked;
        bool tooSmall;
        int32_t override;
        InputField input;
    };
    const std::array<Edge, 4> edges{{
        {m.input.choices.edgeC11Ticked == 1, m.input.edgeDistanceC11 < cMin,
         m.input.edgeC11MinOverrideEnabled, InputField::EdgeDistanceC11},
        {m.input.choices.edgeC12Ticked == 1, m.input.edgeDistanceC12 < cMin,
         m.input.edgeC12MinOverrideEnabled, InputField::EdgeDistanceC12},
        {m.input.choices.edgeC21Ticked == 1, cMinFromChannelEnd > m.input.edgeDistanceC21,
         m.input.edgeC21MinOverrideEnabled, InputField::EdgeDistanceC21},
        {m.input.choices.edgeC22Ticked == 1, cMinFromChannelEnd > m.input.edgeDistanceC22,
         m.input.edgeC22MinOverrideEnabled, InputField::EdgeDistanceC22},
    }};
    for (size_t k = 0; k < edges.size(); ++k) {
        if (!edges[k].ticked || !edges[k].tooSmall) continue;
        if (edges[k].override == 1)
            Warning(check, edges[k].input, InputMessage::EdgeDistanceOutsideApproval,
                    static_cast<int32_t>(k));
        else
            Error(check, edges[k].input, InputMessage::EdgeDistanceTooSmall, static_cast<int32_t>(k));
    }
}

void CheckSupplementaryReinforcementFits(const Document& m, const JudgedBy& j, InputCheck& check) {
    const size_t p = j.selected;
    check.tensionLegTooLong =
        m.input.choices.tensionReinforcementTicked == 1 &&
                m.input.concreteCover + m.input.tensionLegLengths[p] +
                        std::max(m.input.concreteCover, m.catalog.profileTable[p][ProfileColumn::Height]) >
                    m.input.memberThickness
            ? 1
            : 0;
}

void CheckEdgeReinforcementLegLength(const ProjectInput& input, size_t selected, InputCheck& check) {
    const size_t p = selected;
    // The leg runs between the edges C1,2 and C1,1; without C1,1 the member goes on beyond it.
    if (input.choices.edgeReinforcementItem == 3 && input.choices.edgeC12Ticked == 1 &&
        input.choices.edgeC11Ticked == 1 && input.choices.plugStirrupsChecked == 1 &&
        input.edgeDistanceC11 + input.edgeDistanceC12 - 2 * input.concreteCover < input.shearLegLengths[p])
        Error(check, InputField::EdgeLegLength, InputMessage::ShearLegTooLong);
}

void CheckLoadPositionsAndFireLimits(const Document& m, const JudgedBy& j, InputCheck& check) {
    const size_t p = j.selected;
    const float e = m.catalog.anchorEndDistancePerProfile[p];
    const int32_t n = std::max(j.loadSlots, 1);
    // The outermost loads, in whatever order the loads are listed.
    float first = m.input.loadX[1];
    float last = m.input.loadX[1];
    for (int32_t k = 2; k <= n; ++k) {
        first = std::min(first, m.input.loadX[k]);
        last = std::max(last, m.input.loadX[k]);
    }
    if (first < e || m.input.channelLength - e < last)
        Error(check, InputField::ChannelLength, InputMessage::LoadsOutsideChannelEnds);
    if (m.input.fireDesignEnabled == 1) {
        if (m.input.reinforcementType == 1)
            Error(check, InputField::FireDesign, InputMessage::FireNeedsReinforcedConcrete);
        if (m.input.choices.standoffMountingTicked == 1)
            Error(check, InputField::StandoffGiven, InputMessage::FireNoStandoffMounting);
    }
}

void CheckLoadSpacingAndRange(const Document& m, const JudgedBy& j, InputCheck& check) {
    const int32_t profile = BoltCheckProfile(m.input);
    int32_t boltSize = m.input.boltSizePerProfile.at(static_cast<size_t>(profile));
    if (AutomaticBolt(m.input)) boltSize = SetMinimumBoltSizeIndex(m.input, profile);
    check.minBoltSpacing = MinimumBoltSpacing(profile, boltSize);

    // Neighbours in position order: the loads may be given in any order (a bracket's bolt grid).
    const int32_t n = j.loadSlots;
    std::array<float, kMaxLoads> positions{};
    std::copy(m.input.loadX.begin() + 1, m.input.loadX.begin() + 1 + n, positions.begin());
    std::sort(positions.begin(), positions.begin() + n);
    for (int32_t k = 1; k < n; ++k) {
        if (positions[k] - positions[k - 1] < check.minBoltSpacing) {
            Error(check, InputField::LoadSpacing, InputMessage::NoBoltForLoadSpacing);
            break;
        }
    }

    const int32_t outside = CheckLoadsWithinChannel(m);
    if (outside == 1 || outside == 2)
        Error(check, InputField::ChannelLength, InputMessage::LoadsOutsideChannel);
}

void CheckLongitudinalLoads(const ProjectInput& input, int32_t loadSlots, InputCheck& check) {
    const int32_t n = loadSlots;
    const bool alongChannel = std::any_of(input.loadVxEd.begin() + 1, input.loadVxEd.begin() + 1 + n,
                                          [](float vx) { return vx != 0; });
    if (!alongChannel) return;
    if (input.doubleSerratedBolts == 0 && input.z4122ChannelEnabled == 0)
        Error(check, InputField::DoubleSerratedBolts, InputMessage::LongitudinalLoadNeedsOption);
    if (input.fireDesignEnabled == 1 && input.z4122ChannelEnabled == 0)
        Error(check, InputField::FireDesign, InputMessage::FireNoLongitudinalLoads);
}

} // namespace

void CheckBoltLengthForStandOff(const Document& m, InputCheck& check) {
    CheckBoltLengthForStandOff(m, JudgedByOf(m), check);
}

void CheckEdgeDistancesAndThickness(const Document& m, InputCheck& check) {
    CheckEdgeDistancesAndThickness(m, JudgedByOf(m), check);
}

void CheckSupplementaryReinforcementFits(const Document& m, InputCheck& check) {
    CheckSupplementaryReinforcementFits(m, JudgedByOf(m), check);
}

void CheckEdgeReinforcementLegLength(const ProjectInput& input, InputCheck& check) {
    CheckEdgeReinforcementLegLength(input, Selected(input), check);
}

void CheckLoadPositionsAndFireLimits(const Document& m, InputCheck& check) {
    CheckLoadPositionsAndFireLimits(m, JudgedByOf(m), check);
}

void CheckLoadSpacingAndRange(const Document& m, InputCheck& check) {
    CheckLoadSpacingAndRange(m, JudgedByOf(m), check);
}

void CheckLongitudinalLoads(const ProjectInput& input, InputCheck& check) {
    CheckLongitudinalLoads(input, LoadSlotsInUse(input), check);
}

void CheckEdgeReinforcementNeedsEdge(const ProjectInput& input, InputCheck& check) {
    if (input.choices.edgeReinforcementItem > 0 && input.edgeC11Present == 0 && input.edgeC12Present == 0)
        Error(check, InputField::EdgeReinforcementKind, InputMessage::EdgeReinforcementNeedsEdge);
}

void CheckBracketBoltPositions(const Document& m, InputCheck& check) {
    const int32_t profile = BoltCheckProfile(m.input);
    const int32_t boltSize =
        AutomaticBolt(m.input) ? 1 : m.input.boltSizePerProfile.at(static_cast<size_t>(profile));
    if (!BracketBoltsClearFor(m.input, m.catalog, boltSize))
        Error(check, std::nullopt, InputMessage::BoltPositionIncorrect);

    if (m.input.bracketVariant == 3) {
        const bool findingDropped = m.input.displacementRangeEnabled == 1 && m.input.bracketOffsetDx == 0;
        if (m.input.bracketX < 0 && std::fabs(m.input.bracketX) > m.input.edgeDistanceC21 && !findingDropped)
            Error(check, InputField::Bracket3X, InputMessage::BracketBeyondMemberLeft);
        if (m.input.bracketX + m.input.bracketB > m.input.channelLength + m.input.edgeDistanceC22 &&
            !findingDropped)
            Error(check, InputField::Bracket3X, InputMessage::BracketBeyondMemberRight);
    }
}
