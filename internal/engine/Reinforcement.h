#pragma once

struct Document;
struct ProfileValuesInForce;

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
//
// Every step of the scan searches from the entered legs and from the first automatic diameter (or
// the chosen one), whatever the steps before it found. The stored diameters, used legs and legs
// grow to the largest any step needed, so they suit every position of the sliding range and do not
// depend on the order of the steps; the recomputation at the governing position takes its ratios
// at those stored values (results.reinforcementAtStoredValues).
//
// At the start of a calculation every profile's automatic diameters hold what "auto" gives
// (StartAutomaticDiameters): a profile no pass evaluates, and a calculation where nothing acts,
// keep nothing an earlier calculation found.
void BeginReinforcementCalculation(Document& m);
void FinishReinforcementCalculation(Document& m);
// Start of a profile pass: the working legs from the entered ones (under TR 047 the hanger leg
// from 0), the used legs from 0 and the automatic diameters from the first one.
void StartReinforcementPass(Document& m, int p);

// Leg length rules of the hanger and the edge reinforcement of profile p: raise the working leg
// length to the length the bars need (anchorage beyond the used length; for the edge bars also the
// entered leg length, which stays when longer).
void RaiseSupplementaryReinforcementLegLength(Document& m, const ProfileValuesInForce& inForce, int p);
void RaiseEdgeReinforcementLegLength(Document& m, int p);

// The verification runs (VerifyReinforcement in engine/VerificationSteps.h) per design rule, with the
// values in force of calcProfile (its channel width and height).
void VerifyReinforcementCenTs(Document& m, const ProfileValuesInForce& inForce);
void VerifyReinforcementTr047(Document& m, const ProfileValuesInForce& inForce);
