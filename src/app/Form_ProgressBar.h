#pragma once

#include "platform/ui/Form.h"

class App;

// A small borderless window centred on the screen whose bar shows how far a longer operation
// has come. The operations start, advance and end it.
class TFormProgressBar : public ui::Form {
public:
    explicit TFormProgressBar(App& app);

    // Bar to 0 of 100, window shown (also when it is shown already).
    void Start();
    // Position + step; the bar stops at its maximum.
    void Advance(int step);
    // The window closes (hides); it lives on.
    void End();

private:
    App& app_;

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::ProgressBar& ProgressBar1;
};
