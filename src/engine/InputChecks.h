#pragma once

#include <string>
#include <vector>

struct ProjectModel;

// The input checks: they decide whether the position can be calculated. Each failing check gives
// a finding: the control it concerns, its message text (a model member set by the language
// tables) and its severity. Errors also set hasInputErrors; warnings (an edge distance below c_min
// with that edge's override on) leave it alone. The main window lists the findings' messages.

enum class FindingSeverity { Error, Warning };

struct InputFinding {
    std::string control; // the input control the finding concerns (empty: the position as a whole)
    std::string message;
    FindingSeverity severity = FindingSeverity::Error;

    bool operator==(const InputFinding&) const = default;
};

using InputFindings = std::vector<InputFinding>;

// Clears the flag and runs every check in order.
InputFindings RunInputChecks(ProjectModel& m);

// The single checks, in the order RunInputChecks runs them; each adds its findings.
void CheckAnchorSpacing(ProjectModel& m, InputFindings& findings);
void CheckAnchorCount(ProjectModel& m, InputFindings& findings);
void CheckBoltLengthForStandOff(ProjectModel& m, InputFindings& findings);
// Also recomputes anchorLengthBelowChannelPerProfile of the selected profile.
void CheckEdgeDistancesAndThickness(ProjectModel& m, InputFindings& findings);
void CheckSupplementaryReinforcementFits(ProjectModel& m, InputFindings& findings);
void CheckEdgeReinforcementNeedsEdge(ProjectModel& m, InputFindings& findings);
void CheckEdgeReinforcementLegLength(ProjectModel& m, InputFindings& findings);
void CheckLoadPositionsAndFireLimits(ProjectModel& m, InputFindings& findings);
void CheckLoadSpacingAndRange(ProjectModel& m, InputFindings& findings);
void CheckLongitudinalLoads(ProjectModel& m, InputFindings& findings);
void CheckBracketBoltPositions(ProjectModel& m, InputFindings& findings);
// The bracket analysis's own input errors (plate off the member, torsion on bolts at one x, no
// concrete modulus, bolt count out of range), listed as errors.
void CheckBracketAnalysisInputs(ProjectModel& m, InputFindings& findings);
