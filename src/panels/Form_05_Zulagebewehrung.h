#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Supplementary (hanger) reinforcement panel.
class TForm05_Zulagebewehrung : public ui::Form {
public:
    explicit TForm05_Zulagebewehrung(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::CheckBox& ChB_Zbewehrung;
    ui::ComboBox& CB_Bugelform; // stirrup shape: 0 straight, 1 hooked
    ui::Edit& E_SchenkelLgZ;    // leg length
};
