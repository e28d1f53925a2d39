#pragma once

#include <string>
#include <vector>

class App;
struct Document;

// One control write of the panel reset: a list to an item, a box ticked or not, a control
// enabled, shown, or an edit showing a model value with fixed decimals.
struct PanelResetRow {
    enum class Op { Item, Checked, Enabled, Visible, Number, WholeNumber, DropDownList };
    const char* window;  // window object name, "Form02_SchieneSchraube"
    const char* control; // control name
    Op op;
    int arg = 0;                               // item index, 0/1 for the flags, decimals
    float (*value)(const Document&) = nullptr; // for Number and WholeNumber
};

// The control writes of the reset's panel tables, in order: channel and bolt, concrete,
// reinforcement, hanger and edge reinforcement, loads, options, bracket panels.
const std::vector<PanelResetRow>& panelResetRows();

// The reset of every input panel to the state of a new position (the main window's
// ResetInputForms). newProject 1 also clears the project data and the position list.
void resetInputPanels(App& app, int newProject);

// Controls the reset names that the windows do not have (an empty list when complete).
std::vector<std::string> missingResetControls(App& app);
