#pragma once

struct ProjectModel;
class RuleControls;

// The input checks: they decide whether the position can be calculated. Each failing check appends
// its message text (a model member set by the language tables) to the main window's message list
// LB_Feler_Meldungen; errors also set hasInputErrors, warnings (an edge distance below c_min with
// that edge's override on) leave it alone.

// Empties the list, clears the flag and runs every check in order.
void RunInputChecks(ProjectModel& m, RuleControls& c);

// The single checks, in the order RunInputChecks runs them.
void CheckAnchorSpacing(ProjectModel& m, RuleControls& c);
void CheckAnchorCount(ProjectModel& m, RuleControls& c);
void CheckBoltLengthForStandOff(ProjectModel& m, RuleControls& c);
// Also recomputes anchorLengthBelowChannelPerProfile of the selected profile; the storage calls it
// on its own when it loads a position's concrete row.
void CheckEdgeDistancesAndThickness(ProjectModel& m, RuleControls& c);
void CheckSupplementaryReinforcementFits(ProjectModel& m, RuleControls& c);
void CheckEdgeReinforcementNeedsEdge(ProjectModel& m, RuleControls& c);
void CheckEdgeReinforcementLegLength(ProjectModel& m, RuleControls& c);
void CheckLoadPositionsAndFireLimits(ProjectModel& m, RuleControls& c);
void CheckLoadSpacingAndRange(ProjectModel& m, RuleControls& c);
void CheckLongitudinalLoads(ProjectModel& m, RuleControls& c);
void CheckBracketBoltPositions(ProjectModel& m, RuleControls& c);
// The bracket analysis's own input errors (plate off the member, torsion on bolts at one x, no
// concrete modulus, bolt count out of range), listed as errors.
void CheckBracketAnalysisInputs(ProjectModel& m, RuleControls& c);
