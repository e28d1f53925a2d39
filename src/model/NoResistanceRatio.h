#pragma once

#include <limits>

// Ratio given to a check that has no resistance to check against (no valid bolt, no fatigue or
// concrete resistance left, shear along the channel that leaves the interaction no capacity): it
// fails whatever the action, and no finite ratio can be taken for it. Every finite ratio, however
// large, is a computed utilisation and is shown as a number; only this one is shown as unbounded.
inline constexpr float kNoResistanceRatio = std::numeric_limits<float>::infinity();

// Whether a ratio (or a value worked out from one) stands for a check without resistance.
constexpr bool IsNoResistanceRatio(float ratio) {
    return ratio == kNoResistanceRatio;
}
