#pragma once

#include "platform/ui/Control.h"

namespace ui {

// A task bar as a screen rectangle by its edges (right and bottom exclusive); all zero when the
// screen has none.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const EdgeRect&) const = default;
    int height() const { return bottom - top; }
};

// The task bar that the work area leaves out of the screen: the strip along the one edge where
// the work area stops short. No strip, or strips along more than one edge, give an empty rectangle.
EdgeRect taskBarRect(const Rect& screen, const Rect& workArea);

// Fits a window beside the task bar. With the screen width W and height H and the bar's edges
// l, t, r, b:
//   bar at the left   (l = 0, r > 0, t = 0, b = H): r, 0, W - r, b
//   bar at the right  (l > 0, r = W, t = 0, b = H): 0, 0, l, b
//   bar at the top    (l = 0, r = W, t = 0, b > 0): 0, b, r, H - b
//   bar at the bottom (l = 0, r = W, t > 0, b = H): 0, 0, r, t
// Any other bar leaves the window's bounds as they are.
Rect fitBesideTaskBar(const Rect& screen, const EdgeRect& taskBar, const Rect& window);

// The bounds of a window that fills the screen beside the task bar, from the screen and its work
// area: a task bar along one edge is fitted by the rules above; where no such bar is recognised
// (none at all, or panels along several edges) the window takes the work area itself.
Rect fillBesideTaskBar(const Rect& screen, const Rect& workArea);

} // namespace ui
