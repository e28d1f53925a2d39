/*
 * Finds the task bar from the gap between screen and work area, and places a window in the rest.
 * fillBesideTaskBar chains the other two functions. Only the screen's width and height are read,
 * so coordinates count from its top left corner at 0, 0.
 */
#include "platform/ui/ScreenPlacement.h"

namespace ui {

EdgeRect taskBarRect(const Rect& screen, const Rect& work) {
    const int W = screen.width;
    const int H = screen.height;
    const int workRight = work.left + work.width;
    const int workBottom = work.top + work.height;
    const bool leftGap = work.left > 0;
    const bool rightGap = workRight < W;
    const bool topGap = work.top > 0;
    const bool bottomGap = workBottom < H;
    // The flags add up as 0 or 1. Screen 1920x1080 with work area 0, 0, 1920, 1040 has only the
    // bottom gap, giving 0, 1040, 1920, 1080.
    if (leftGap + rightGap + topGap + bottomGap != 1) return {};
    if (leftGap) return {0, 0, work.left, H};
    if (rightGap) return {workRight, 0, W, H};
    if (topGap) return {0, 0, W, work.top};
    return {0, workBottom, W, H};
}

Rect fitBesideTaskBar(const Rect& screen, const EdgeRect& bar, const Rect& window) {
    const int W = screen.width;
    const int H = screen.height;
    const int l = bar.left, t = bar.top, r = bar.right, b = bar.bottom;
    if (l == 0 && r > 0 && t == 0 && b == H && r < W) return {r, 0, W - r, b};
    if (l > 0 && r == W && t == 0 && b == H) return {0, 0, l, b};
    if (l == 0 && r == W && t == 0 && b > 0 && b < H) return {0, b, r, H - b};
    if (l == 0 && r == W && t > 0 && b == H) return {0, 0, r, t};
    return window;
}

Rect fillBesideTaskBar(const Rect& screen, const Rect& work) {
    const EdgeRect bar = taskBarRect(screen, work);
    if (bar != EdgeRect{}) {
        // The empty window comes back unchanged when no rule matched.
        const Rect fitted = fitBesideTaskBar(screen, bar, Rect{});
        if (fitted != Rect{}) return fitted;
    }
    return work;
}

} // namespace ui
