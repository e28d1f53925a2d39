#pragma once

#include "model/NoResistanceRatio.h"
#include "model/ResultArrays.h"

#include <cmath>

// Small guarded helpers shared by the concrete checks. Lengths in mm; no helper lets a zero or
// negative length reach a root, a power or a division.

// Design action over design resistance. A resistance of 0 or less (an edge at distance 0) cannot
// carry anything: the check fails with the unbounded ratio kNoResistanceRatio, whatever the action.
inline float ConcreteRatio(double action, double designResistance) {
    if (!(designResistance > 0)) return kNoResistanceRatio;
    return static_cast<float>(action / designResistance);
}

// x^exponent of a length; 0 for x <= 0.
double LengthPower(double x, double exponent);

// x^1.5 for x >= 0 as x * sqrt(x): the power the checks use most, without the general pow.
inline double PowThreeHalves(double x) {
    return x * std::sqrt(x);
}

// Reduction by a distance that is shorter than its characteristic value: (d / dCr)^0.5 when
// d < dCr, else 1; a distance of 0 or less gives 0.
double SquareRootReduction(double distance, double characteristic);

// Anchor (1..n) with the largest positive value of profile p in an [i][p] array; a later anchor
// only when strictly larger. 0 when no anchor has a positive value.
int LargestPositiveAnchor(const LoadByProfile& values, int p, int n);
