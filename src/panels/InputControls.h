#pragma once

#include <initializer_list>
#include <map>

#include "model/InputField.h"
#include "platform/ui/Control.h"

namespace ui {
class CheckBox;
} // namespace ui

// The inputs the findings of the checks name, each in the background colour of its finding.
using InputMarks = std::map<InputField, ui::Color>;

// One input of a window and a control of the window that shows it.
struct InputControl {
    InputField input;
    ui::Control* control;
};

// The marked controls of one window with the background each had before its first mark.
class MarkedControls {
public:
    // Each control of an input in `marks` takes that input's colour; a control of the rows whose
    // input is no longer marked gets its own background back.
    void Mark(const InputMarks& marks, std::initializer_list<InputControl> controls);

private:
    std::map<ui::Control*, ui::Color> own_;
};

// What a window does for a label of the 2D views that names one of its inputs.
// Ticks the box (a change of state runs its click handler) and runs its click handler once more.
void TickAndClick(ui::CheckBox& box);
// Gives the control the focus and, for an edit, selects its whole text.
void FocusAndSelect(ui::Control& control);

// One input a label can name and the window's box that enables it (nullptr: none) and control that
// takes it (nullptr: none in this window).
struct LabelInputControl {
    InputField input;
    ui::CheckBox* tick;
    ui::Control* control;
};

// A window's OpenLabelInput from its table: the input's box is ticked (TickAndClick), then its
// control focused (FocusAndSelect). False when the table has no row for the input.
bool OpenLabelInputOf(InputField input, std::initializer_list<LabelInputControl> rows);
