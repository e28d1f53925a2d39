#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// Reinforcement panel: unreinforced member, normal or dense reinforcement.
class TForm04_Bewehrung : public ui::Form {
public:
    explicit TForm04_Bewehrung(PanelContext& context);

    PanelContext& context() { return context_; }

    // Moves the group box into its accordion panel, once (filled with the reinforcement panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;

private:
    PanelContext& context_;

public:
    ui::GroupBox& GrB_Bewehrung;
    ui::RadioButton& RB_Unbewehrter;
    ui::RadioButton& RB_Normal;
    ui::RadioButton& RB_Dicht;
};
