#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Document;

// The input checks: they decide whether the position can be calculated. Each failing check gives
// a finding: the control it concerns, which message it is (with the edge or bracket error it
// names) and its severity. The checks carry no words: the main window turns a finding into the
// text of the current language when it lists it. Errors also set hasInputErrors; warnings (an edge
// distance below c_min with that edge's override on) leave it alone.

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
};

// The id of a message's text in the main window's language table; the finding's slot is the
// text's slot.
const char* InputMessageTextId(InputMessage message);

struct InputFinding {
    std::string control; // the input control the finding concerns (empty: the position as a whole)
    InputMessage message = InputMessage::AnchorSpacingTooSmall;
    int32_t slot = 0; // the edge or bracket error the message names; 0 for the others
    FindingSeverity severity = FindingSeverity::Error;

    bool operator==(const InputFinding&) const = default;
};

using InputFindings = std::vector<InputFinding>;

// The input checks of the position: clears the flag and runs every check in order.
InputFindings Check(Document& m);

// The single checks, in the order Check runs them; each adds its findings.
void CheckAnchorSpacing(Document& m, InputFindings& findings);
void CheckAnchorCount(Document& m, InputFindings& findings);
void CheckBoltLengthForStandOff(Document& m, InputFindings& findings);
// Also recomputes anchorLengthBelowChannelPerProfile of the selected profile.
void CheckEdgeDistancesAndThickness(Document& m, InputFindings& findings);
void CheckSupplementaryReinforcementFits(Document& m, InputFindings& findings);
void CheckEdgeReinforcementNeedsEdge(Document& m, InputFindings& findings);
void CheckEdgeReinforcementLegLength(Document& m, InputFindings& findings);
void CheckLoadPositionsAndFireLimits(Document& m, InputFindings& findings);
void CheckLoadSpacingAndRange(Document& m, InputFindings& findings);
void CheckLongitudinalLoads(Document& m, InputFindings& findings);
void CheckBracketBoltPositions(Document& m, InputFindings& findings);
// The bracket analysis's own input errors (plate off the member, torsion on bolts at one x, no
// concrete modulus, bolt count out of range), listed as errors.
void CheckBracketAnalysisInputs(Document& m, InputFindings& findings);
