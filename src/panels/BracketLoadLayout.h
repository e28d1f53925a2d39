#pragma once

#include <initializer_list>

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

struct BracketLoadRow {
    ui::Label* caption;
    ui::Label* symbol; // "a", "N", "V" or "M"
    ui::Label* index;  // "x", "d", "yd", ...
    ui::Edit* edit;
};

inline constexpr int kBracketLoadRowPitch = 25;
inline constexpr int kBracketLoadFirstRow = 20;

// Returns the height the group box needs.
inline int layOutBracketLoads(std::initializer_list<BracketLoadRow> rows, const BracketFireControls& fire,
                              int editLeft = 230, int editWidth = 96) {
    int y = kBracketLoadFirstRow;
    for (const BracketLoadRow& r : rows) {
        r.caption->setBounds(8, y + 3, editLeft - 50, 18);
        r.symbol->setBounds(editLeft - 38, y + 2, 12, 18);
        r.index->setBounds(editLeft - 26, y + 8, 22, 14);
        r.edit->setBounds(editLeft, y, editWidth, 22);
        y += kBracketLoadRowPitch;
    }
    fire.fire.setBounds(8, y + 2, 300, 20);
    fire.resistanceLabel.setBounds(8, y + 29, 200, 18);
    fire.resistance.setBounds(editLeft - 20, y + 26, editWidth + 20, 22);
    fire.exposureLabel.setBounds(8, y + 55, 200, 18);
    fire.exposure.setBounds(editLeft - 20, y + 52, editWidth + 20, 22);
    return y + 84;
}
