#pragma once

struct ProjectModel;

// Largest diameters (mm) the automatic diameter search of the reinforcement may reach.
inline constexpr float kMaxHangerStirrupDiameter = 14.0f;
inline constexpr float kMaxEdgeBarDiameter = 16.0f;
// Diameter (mm) an automatic search starts from.
inline constexpr float kFirstAutomaticDiameter = 6.0f;
// Anchorage ratio given when the hook and bond of an edge reinforcement carry nothing.
inline constexpr float kNoAnchorageRatio = 10.0f;

// Leg length rules of the hanger and the edge reinforcement of profile p, on the model's values:
// raise tensionLegLengths[p] / shearLegLengths[p] to the length the bars need (anchorage beyond the
// used length). Leave the reserve (0 when raised) in scratchResult1.
void RaiseSupplementaryReinforcementLegLength(ProjectModel& m, int p);
void RaiseEdgeReinforcementLegLength(ProjectModel& m, int p);

// The verification runs (VerifyReinforcement in engine/FailureModes.h) per design rule.
void VerifyReinforcementCenTs(ProjectModel& m);
void VerifyReinforcementTr047(ProjectModel& m);
