#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Dimension panel of bracket variant 2.
class TForm09_2_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_2_Konsolenabmessungen(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::Edit& E_2_Kon_Dx; // sliding tolerance dx of the bracket
    ui::GroupBox& GrB_Konsole2;
    ui::GroupBox& GrB_Schrauben2;
    ui::Edit& E_2_KonAr1;
    ui::Edit& E_2_KonAr2;
    ui::Edit& E_2_KonH;
    ui::Edit& E_2_KonB;
    ui::Edit& E_2_KonA;
    ui::Edit& E_2_KonDS;
    ui::Edit& E_2_KonAnz;
    ui::CheckBox& ChB_2_Kon_Dx;
    ui::Label& Label21;
};
