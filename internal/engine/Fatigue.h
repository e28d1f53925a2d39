#pragma once

struct Document;

// Cycle classes of the fatigue resistances for a number of load cycles n (upper bounds inclusive):
// steel 1..7, concrete 1..6.
int FatigueSteelCycleClass(long long cycles);
int FatigueConcreteCycleClass(long long cycles);

// Fatigue design resistance (1 - nMin / staticResistance) * range, never below 0: a permanent
// action that reaches the static design resistance leaves no fatigue resistance. A static
// resistance of 0 or less leaves none either.
float FatigueResistance(float nMin, float staticResistance, float range);

// Ratio of a fatigue action to its design resistance; unbounded (kNoResistanceRatio) when no resistance is
// left (resistance <= 0), whatever the action.
float FatigueRatio(float action, float resistance);
