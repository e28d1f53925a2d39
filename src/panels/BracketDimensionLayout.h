#pragma once

#include "platform/ui/Controls.h"

// The layout the three bracket dimension panels share: two group boxes stacked in the accordion
// panel, one row per input (caption, edit), the compression strip's rows with their symbol, and
// the sliding tolerance's check box with the Δx edit below it. Every variant's rows fit the
// height the variant switch gives the accordion panel.
namespace bracket_dimension_layout {

inline constexpr int kGroupWidth = 340;
inline constexpr int kRight = 332; // right edge of the edits and the full-width controls
inline constexpr int kEditWidth = 64;
inline constexpr int kEditLeft = kRight - kEditWidth;
inline constexpr int kFirstRow = 16; // below the group box's title
inline constexpr int kRowPitch = 24;
inline constexpr int kCheckRowPitch = 22; // a check box row is 20 high
inline constexpr int kBottomMargin = 5;
inline constexpr int kGroupGap = 3;

// A caption and its edit; returns the next row's top.
inline int placeRow(ui::Label& caption, ui::Edit& edit, int y) {
    caption.setBounds(8, y + 3, kEditLeft - 12, 18);
    edit.setBounds(kEditLeft, y, kEditWidth, 22);
    return y + kRowPitch;
}

// A caption, the symbol with its index before the edit, and the edit; returns the next row's top.
inline int placeSymbolRow(ui::Label& caption, ui::Label& symbol, ui::Label& index, ui::Edit& edit, int y) {
    caption.setBounds(8, y + 3, kEditLeft - 30, 18);
    symbol.setBounds(kEditLeft - 20, y + 3, 10, 18);
    index.setBounds(kEditLeft - 11, y + 9, 10, 14);
    edit.setBounds(kEditLeft, y, kEditWidth, 22);
    return y + kRowPitch;
}

// A check box across the group box; returns the next row's top.
inline int placeCheckRow(ui::CheckBox& box, int y, int pitch = kRowPitch) {
    box.setBounds(8, y + 1, kRight - 8, 20);
    return y + pitch;
}

// The sliding tolerance: its check box on a row of its own (the caption is long in French), the
// sign "Δx" and the edit below it; returns the bottom of the edit.
inline int placeSlidingTolerance(ui::CheckBox& box, ui::Label& sign, ui::Edit& edit, int y) {
    y = placeCheckRow(box, y, kCheckRowPitch);
    sign.setBounds(kEditLeft - 20, y + 3, 18, 18);
    edit.setBounds(kEditLeft, y, kEditWidth, 22);
    return y + 22;
}

// The group box from `top` down to its last control's bottom; returns the next group box's top.
inline int closeGroup(ui::GroupBox& group, int top, int contentBottom) {
    group.setBounds(0, top, kGroupWidth, contentBottom + kBottomMargin);
    return top + contentBottom + kBottomMargin + kGroupGap;
}

} // namespace bracket_dimension_layout
