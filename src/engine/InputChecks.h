#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/InputField.h"

struct Document;
struct ProjectInput;
struct DerivedInput;

// The input checks: they decide whether the position can be calculated. Each failing check gives
// a finding: the input it concerns, which message it is (with the edge or bracket error it
// names) and its severity. The checks carry no words: the main window turns a finding into the
// text of the current language when it lists it. Errors also set the result's error flag; warnings
// (an edge distance below c_min with that edge's override on) leave it alone. The checks read the
// document and change nothing in it: what they decide is their result, which the caller keeps.

enum class FindingSeverity { Error, Warning };

// What a finding says. The messages that name an edge take the edge as the finding's slot
// (0 = C1,1, 1 = C1,2, 2 = C2,1, 3 = C2,2); the bracket input error takes the error's number
// (bracket::BracketInputError).
enum class InputMessage {
    AnchorSpacingTooSmall,
    AnchorSpacingTooLarge,
    TooManyAnchors,
    NoBoltForSpacingAndFixture,
    MemberTooThin,
    EdgeDistanceTooSmall,        // slot: edge
    EdgeDistanceOutsideApproval, // slot: edge
    EdgeReinforcementNeedsEdge,
    ShearLegTooLong,
    LoadsOutsideChannelEnds,
    FireNeedsReinforcedConcrete,
    FireNoStandoffMounting,
    NoBoltForLoadSpacing,
    LoadsOutsideChannel,
    LongitudinalLoadNeedsOption,
    FireNoLongitudinalLoads,
    BoltPositionIncorrect,
    BracketBeyondMemberLeft,
    BracketBeyondMemberRight,
    BracketInputError, // slot: error
    NoBoltForProfile,  // the bolt in the list is no size the selected profile takes
};

// The id of a message's text in the main window's language table; the finding's slot is the
// text's slot.
const char* InputMessageTextId(InputMessage message);

struct InputFinding {
    std::optional<InputField> input; // the input the finding concerns (none: the position as a whole)
    InputMessage message = InputMessage::AnchorSpacingTooSmall;
    int32_t slot = 0; // the edge or bracket error the message names; 0 for the others
    FindingSeverity severity = FindingSeverity::Error;

    bool operator==(const InputFinding&) const = default;
};

using InputFindings = std::vector<InputFinding>;

// What one run of the checks decides.
struct InputCheck {
    InputFindings findings;
    uint8_t hasInputErrors = 0;    // an error among the findings: Calculate refuses the position
    int32_t tensionLegTooLong = 0; // the supplementary stirrup is longer than the member allows
    float minBoltSpacing = 0;      // the least bolt spacing the load spacing check judged by
    // What the edge and thickness check judged by: the selected profile (0: the check did not run),
    // its anchor length below the channel and the least edge distances in force (fire design and
    // flame direction as the input holds them).
    int32_t judgedProfile = 0;
    float anchorLengthBelowChannel = 0;
    std::array<float, 11> edgeDistanceMinima{};

    bool operator==(const InputCheck&) const = default;
};

// The input checks of the position: every check in order.
InputCheck Check(const Document& m);

// Keeps what the checks decided where the program reads it: the error flag Calculate reads, the
// stirrup flag of the drawings and reports, the least bolt spacing, and what the edge and thickness
// check judged by, the anchor length below the channel of its profile and the least edge distances
// in force (the drawings, reports, results window and edits' limits read them also where no
// refresh ran since h_ef, the profile or the fire design changed).
void KeepCheckedValues(DerivedInput& derived, const InputCheck& check);

// The single checks, in the order Check runs them; each adds its findings to `check`.
void CheckAnchorSpacing(const Document& m, InputCheck& check);
void CheckAnchorCount(const ProjectInput& input, InputCheck& check);
void CheckBoltLengthForStandOff(const Document& m, InputCheck& check);
void CheckEdgeDistancesAndThickness(const Document& m, InputCheck& check);
// Decides tensionLegTooLong; no finding.
void CheckSupplementaryReinforcementFits(const Document& m, InputCheck& check);
void CheckEdgeReinforcementNeedsEdge(const ProjectInput& input, InputCheck& check);
void CheckEdgeReinforcementLegLength(const ProjectInput& input, InputCheck& check);
void CheckLoadPositionsAndFireLimits(const Document& m, InputCheck& check);
void CheckLoadSpacingAndRange(const Document& m, InputCheck& check);
void CheckLongitudinalLoads(const ProjectInput& input, InputCheck& check);
void CheckBracketBoltPositions(const Document& m, InputCheck& check);
// The bracket analysis's own input errors (plate off the member, torsion on bolts at one x, no
// concrete modulus, bolt count out of range), listed as errors.
void CheckBracketAnalysisInputs(const Document& m, InputCheck& check);
