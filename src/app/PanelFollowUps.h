#pragma once

#include "app/InputFollowUps.h"
#include "panels/PanelStep.h"

class App;

// Runs a step that another panel takes for a change of `field` (IsPanelStep). Returns whether the
// step did anything: each applies only to some kinds of edge reinforcement.
bool RunPanelStep(App& app, InputStep step, InputField field);

// Runs what a panel's change asks of another panel at once, on the panel concerned.
void RunPanelStep(App& app, PanelStep step);
