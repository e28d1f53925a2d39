#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Edge reinforcement panel.
class TForm06_Randbewehrung : public ui::Form {
public:
    explicit TForm06_Randbewehrung(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_RandBewehrung; // edge reinforcement kind 0..4
    ui::RadioButton& RB_SteckerBu;
    ui::ComboBox& CB_Bugelform2; // stirrup shape: 0 straight, 1 hooked
    ui::Edit& E_SchenkelLgQ;     // leg length
};
