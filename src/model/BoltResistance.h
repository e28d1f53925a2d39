#pragma once

struct Document;
struct ProjectInput;

// The profile slot that the Z41/22 channel takes: it replaces profile 3 (40/25), and its values and
// serrated bolts belong to that slot only.
inline constexpr int kZ4122Profile = 3;

// True when profile p is the Z41/22 channel in the current state.
bool IsZ4122Profile(const ProjectInput& input, int p);

// Characteristic resistances of one bolt size on one profile (kN, Nm, mm); zero where the tables
// hold no value.
struct BoltResistance {
    float nRkS = 0;
    float vRkS = 0;
    float leverArm = 0;
    float m0RkS = 0;
};

// The one selection of a bolt's characteristic values: the grade table of the profile, the
// serrated-bolt tables of the Z41/22 channel (M8..M16), and under fire design the profile's fire
// values or the serrated bolts' fire values of the fire resistance class. A size outside 1..7
// reads no table. The design checks and the long report both read the bolt through it.
BoltResistance LookUpBolt(const Document& m, int p, int size);
