#pragma once

#include <string>
#include <vector>

#include "panels/ControlReset.h"

class App;
struct Document;

// A window's reset rows with the window they write to.
struct PanelResetTable {
    ui::Form* window;
    const std::vector<ControlResetRow>* rows;
};

// Every input window's reset rows, in the order the reset runs the windows: channel and bolt,
// concrete, reinforcement, hanger and edge reinforcement, loads, options, bracket panels.
std::vector<PanelResetTable> panelResetTables(App& app);

// The reset of every input panel to the state of a new position: each window writes its own
// controls by its step. newProject 1 also clears the
// project data and the position list.
void ResetInputForms(App& app, int newProject);

// Controls the reset names that the windows do not have (an empty list when complete).
std::vector<std::string> missingResetControls(App& app);
