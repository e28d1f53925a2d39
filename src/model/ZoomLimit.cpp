#include "model/ZoomLimit.h"

#include <algorithm>
#include <cmath>
#include <limits>

float LargestZoomScale(double a, double b, double c, double d) {
    double limit = std::numeric_limits<float>::max();
    if (a > 0) limit = std::min(limit, (kZoomedPanelMostSide - b) / a);
    if (c > 0) limit = std::min(limit, (kZoomedPanelMostSide - d) / c);
    // (a s + b)(c s + d) = P: the positive root of a c s^2 + (a d + b c) s + b d - P
    const double qa = a * c;
    const double qb = a * d + b * c;
    const double qc = b * d - kZoomedPanelMostPixels;
    if (qa > 0)
        limit = std::min(limit, (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa));
    else if (qb > 0)
        limit = std::min(limit, -qc / qb);
    return static_cast<float>(std::max(0.0, limit));
}
