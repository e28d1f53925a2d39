/*
 * Colours the controls of marked inputs and gives them their own background back later, and takes
 * a label to its input by ticking the box before focusing the control.
 */
#include "panels/InputControls.h"

#include "platform/ui/Controls.h"

void MarkedControls::Mark(const InputMarks& marks, std::initializer_list<InputControl> controls) {
    for (const InputControl& row : controls) {
        if (!row.control) continue;
        const auto mark = marks.find(row.input);
        if (mark == marks.end()) {
            if (const auto own = own_.find(row.control); own != own_.end()) {
                row.control->setColor(own->second);
                // Forgetting the saved background lets the next mark save the one in force then.
                own_.erase(own);
            }
            continue;
        }
        // On a repeated mark color() is already a mark's colour, so overwriting the entry would
        // lose the real background.
        own_.emplace(row.control, row.control->color()); // keeps the first own background
        row.control->setColor(mark->second);
    }
}

void TickAndClick(ui::CheckBox& box) {
    box.setChecked(true);
    if (box.OnClick) box.OnClick(box);
}

void FocusAndSelect(ui::Control& control) {
    control.setFocus();
    if (auto* edit = dynamic_cast<ui::Edit*>(&control)) edit->selectAll();
}

bool OpenLabelInputOf(InputField input, std::initializer_list<LabelInputControl> rows) {
    for (const LabelInputControl& row : rows) {
        if (row.input != input) continue;
        if (row.tick) TickAndClick(*row.tick);
        if (row.control) FocusAndSelect(*row.control);
        // Also true for a row with neither box nor control.
        return true;
    }
    return false;
}
