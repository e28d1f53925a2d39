#pragma once

#include <array>
#include <span>

#include "platform/ui/Controls.h"

// The layout the three bracket load panels share: one row per load value (caption, symbol with
// its index, edit), then the fire check box with its two lists.
struct BracketFireControls {
    ui::CheckBox& fire;
    ui::Label& resistanceLabel;
    ui::ComboBox& resistance;
    ui::Label& exposureLabel;
    ui::ComboBox& exposure;
};

// The fire resistance classes of the fire lists, by item.
inline constexpr std::array<const char*, 4> kFireResistanceClasses = {"R30", "R60", "R90", "R120"};

struct BracketLoadRow {
    ui::Label* caption;
    ui::Label* symbol; // "a", "N", "V" or "M"
    ui::Label* index;  // "x", "d", "yd", ...
    ui::Edit* edit;
};

inline constexpr int kBracketLoadRowPitch = 24;
inline constexpr int kBracketLoadFirstRow = 18;
// The distance rows come first; their captions are the longest ("Load distance point from the
// front [mm]") and get two lines.
inline constexpr int kBracketLoadDistanceRows = 2;
inline constexpr int kBracketLoadDistanceRowPitch = 30;

// Top of row `i` (0-based) of the load rows.
inline constexpr int bracketLoadRowTop(int i) {
    const int distance = i < kBracketLoadDistanceRows ? i : kBracketLoadDistanceRows;
    return kBracketLoadFirstRow + distance * kBracketLoadDistanceRowPitch +
           (i - distance) * kBracketLoadRowPitch;
}

// Returns the height the group box needs. The edits stand at `editLeft`; the fire lists end at
// `right`, the group box's inner right edge.
inline int layOutBracketLoads(std::span<const BracketLoadRow> rows, const BracketFireControls& fire,
                              int editLeft = 260, int editWidth = 72, int right = 332) {
    const int captionWidth = editLeft - 46;
    int i = 0;
    for (const BracketLoadRow& r : rows) {
        const int y = bracketLoadRowTop(i);
        if (i < kBracketLoadDistanceRows) {
            // the caption wraps onto a second line; symbol and edit centred beside it
            r.caption->setWordWrap(true);
            r.caption->setBounds(8, y, captionWidth, kBracketLoadDistanceRowPitch - 1);
            r.symbol->setBounds(editLeft - 34, y + 6, 12, 18);
            r.index->setBounds(editLeft - 22, y + 12, 20, 14);
            r.edit->setBounds(editLeft, y + 4, editWidth, 22);
        } else {
            r.caption->setBounds(8, y + 3, captionWidth, 18);
            r.symbol->setBounds(editLeft - 34, y + 2, 12, 18);
            r.index->setBounds(editLeft - 22, y + 8, 20, 14);
            r.edit->setBounds(editLeft, y, editWidth, 22);
        }
        ++i;
    }
    const int y = bracketLoadRowTop(i);
    // the two lists at the right edge, their captions up to the lists
    const int listLeft = right - 140;
    fire.fire.setBounds(8, y + 1, right - 8, 20);
    fire.resistanceLabel.setBounds(8, y + 27, listLeft - 12, 18);
    fire.resistance.setBounds(listLeft, y + 24, right - listLeft, 22);
    fire.exposureLabel.setBounds(8, y + 51, listLeft - 12, 18);
    fire.exposure.setBounds(listLeft, y + 48, right - listLeft, 22);
    return y + 76;
}
