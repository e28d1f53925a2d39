#pragma once

#include "platform/ui/Form.h"

class App;

// Reinforcement panel: unreinforced member, normal or dense reinforcement.
class TForm04_Bewehrung : public ui::Form {
public:
    explicit TForm04_Bewehrung(App& app);

    App& app() { return app_; }

    // Moves the group box into its accordion panel, once (filled with the reinforcement panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;

private:
    App& app_;

public:
    ui::GroupBox& GrB_Bewehrung;
    ui::RadioButton& RB_Unbewehrter;
    ui::RadioButton& RB_Normal;
    ui::RadioButton& RB_Dicht;
};
