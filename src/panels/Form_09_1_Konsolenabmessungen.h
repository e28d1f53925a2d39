#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Dimension panel of bracket variant 1.
class TForm09_1_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_1_Konsolenabmessungen(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::Edit& E_Kon_Dx; // sliding tolerance dx of the bracket
    ui::Edit& E_KonAr1;
    ui::Edit& E_KonAr2;
    ui::Edit& E_KonH;
    ui::Edit& E_KonB;
    ui::CheckBox& ChB_Druckpunkt;
    ui::Edit& E_KonBp;
    ui::Edit& E_KonCp;
    ui::Edit& E_KonDS;
    ui::Edit& E_KonAnz;
    ui::CheckBox& ChB_Kon_Dx;
};
