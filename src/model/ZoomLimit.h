#pragma once

// The largest image a zoomed drawing panel may take.
inline constexpr double kZoomedPanelMostSide = 8192;                 // px
inline constexpr double kZoomedPanelMostPixels = 16.0 * 1024 * 1024; // px

// The largest scale s (px per mm) at which a panel (a s + b) px wide and (c s + d) px high stays
// within the most side and the most pixels above (0 when even s = 0 does not).
float LargestZoomScale(double a, double b, double c, double d);
