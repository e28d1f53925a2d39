#pragma once

// Ratio given to a check that has no resistance to check against (no valid bolt, no fatigue or
// concrete resistance left): finite and failing. Reports print it as unbounded, never as a number.
inline constexpr float kNoResistanceRatio = 999.0f;
