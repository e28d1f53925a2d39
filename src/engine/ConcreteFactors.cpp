/*
 * Small numeric helpers for the concrete checks: guarded powers, square-root reductions and the
 * search for a governing anchor.
 */
#include "engine/ConcreteFactors.h"

#include <cmath>

double LengthPower(double x, double exponent) {
    if (!(x > 0)) return 0.0;
    return exponent == 1.5 ? PowThreeHalves(x) : std::pow(x, exponent);
}

double SquareRootReduction(double distance, double characteristic) {
    if (!(distance < characteristic)) return 1.0;
    return distance > 0 ? std::sqrt(distance / characteristic) : 0.0;
}

int LargestPositiveAnchor(const LoadByProfile& values, int p, int n) {
    int best = 0;
    float largest = 0;
    for (int i = 1; i <= n; ++i) {
        const float v = values[i][p];
        // The strict comparison keeps the lowest anchor number on a tie; 0 is returned when none
        // is positive.
        if (v > largest) {
            largest = v;
            best = i;
        }
    }
    return best;
}
