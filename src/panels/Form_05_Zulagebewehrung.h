#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Supplementary (hanger) reinforcement panel.
class TForm05_Zulagebewehrung : public ui::Form {
public:
    explicit TForm05_Zulagebewehrung(PanelContext& context);

    PanelContext& context() { return context_; }

    // Moves the panel's group boxes into its accordion panel, once (filled with the panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::CheckBox& ChB_Zbewehrung;
    ui::ComboBox& CB_Bugelform; // stirrup shape: 0 straight, 1 hooked
    ui::Edit& E_SchenkelLgZ;    // leg length
    ui::ComboBox& CB_DurchmesBug;
    ui::ComboBox& CB_AnzAnker;
    ui::ComboBox& CB_Verbund;
};
