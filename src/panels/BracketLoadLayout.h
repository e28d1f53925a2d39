#pragma once

#include <initializer_list>
#include <utility>

#include "platform/ui/Controls.h"

// The layout the three bracket load panels share: one row of label and edit per load value,
// then the fire check box with its two lists.
struct BracketFireControls {
    ui::CheckBox& fire;
    ui::Label& resistanceLabel;
    ui::ComboBox& resistance;
    ui::Label& exposureLabel;
    ui::ComboBox& exposure;
};

inline void layOutBracketLoads(std::initializer_list<std::pair<ui::Label*, ui::Edit*>> rows,
                               const BracketFireControls& fire) {
    int y = 20;
    for (auto [label, edit] : rows) {
        label->setBounds(10, y + 3, 200, 20);
        edit->setBounds(220, y, 100, 24);
        y += 28;
    }
    fire.fire.setBounds(10, y + 4, 300, 22);
    fire.resistanceLabel.setBounds(10, y + 33, 200, 20);
    fire.resistance.setBounds(220, y + 30, 100, 24);
    fire.exposureLabel.setBounds(10, y + 61, 200, 20);
    fire.exposure.setBounds(220, y + 58, 100, 24);
}
