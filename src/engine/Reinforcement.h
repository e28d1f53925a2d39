#pragma once

struct ProjectModel;

// Largest diameters (mm) the automatic diameter search of the reinforcement may reach.
inline constexpr float kMaxHangerStirrupDiameter = 14.0f;
inline constexpr float kMaxEdgeBarDiameter = 16.0f;
// Diameter (mm) an automatic search starts from.
inline constexpr float kFirstAutomaticDiameter = 6.0f;
// Anchorage ratio given when the hook and bond of an edge reinforcement carry nothing.
inline constexpr float kNoAnchorageRatio = 10.0f;

// A calculation's leg-length searches work on copies of the entered leg lengths
// (tensionLegLengthsWorking, shearLegLengthsWorking); the entered ones stay as they are until the
// end, when the lengths found replace them.
void BeginReinforcementCalculation(ProjectModel& m);
void FinishReinforcementCalculation(ProjectModel& m);

// Leg length rules of the hanger and the edge reinforcement of profile p: raise the working leg
// length to the length the bars need (anchorage beyond the used length; for the edge bars also the
// entered leg length, which stays when longer). Leave the reserve (0 when raised) in scratchResult1.
void RaiseSupplementaryReinforcementLegLength(ProjectModel& m, int p);
void RaiseEdgeReinforcementLegLength(ProjectModel& m, int p);

// The verification runs (VerifyReinforcement in engine/FailureModes.h) per design rule.
void VerifyReinforcementCenTs(ProjectModel& m);
void VerifyReinforcementTr047(ProjectModel& m);
