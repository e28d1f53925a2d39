#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Edge reinforcement panel.
class TForm06_Randbewehrung : public ui::Form {
public:
    explicit TForm06_Randbewehrung(PanelContext& context);

    PanelContext& context() { return context_; }

    // Moves the panel's group boxes into its accordion panel, once (filled with the panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;
    // Handlers of the edge reinforcement kind and the shear leg length (filled with the panel).
    void CB_RandBewehrungChange() {}
    void E_SchenkelLgQExit() {}

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_RandBewehrung; // edge reinforcement kind 0..4
    ui::RadioButton& RB_SteckerBu;
    ui::ComboBox& CB_Bugelform2; // stirrup shape: 0 straight, 1 hooked
    ui::Edit& E_SchenkelLgQ;     // leg length
    ui::ComboBox& CB_DurchmesBug;
    ui::ComboBox& CB_AnzAnker;
    ui::ComboBox& CB_Verbund2;
    ui::RadioButton& RB_AngeschweistBeBlanko;
    ui::RadioButton& RB_AngeschweistBeVA;
};
