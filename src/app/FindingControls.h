#pragma once

#include "panels/InputControls.h"

class App;

// Hands the marks of the findings to every window that shows an input the checks can name; each
// window marks its own controls.
void MarkInputsOnWindows(App& app, const InputMarks& marks);
