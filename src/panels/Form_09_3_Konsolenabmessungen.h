#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Dimension panel of bracket variant 3.
class TForm09_3_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_3_Konsolenabmessungen(PanelContext& context);

    PanelContext& context() { return context_; }

    // Title of the bolt grid's first column, set by the language tables.
    std::string boltColumnTitle;

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::Edit& E_3_Kon_Dx; // sliding tolerance dx of the bracket
    ui::GroupBox& GrB_Konsole3;
    ui::GroupBox& GrB_Schrauben3;
    ui::Edit& E_3_KonX;
    ui::Edit& E_3_KonAr1;
    ui::Edit& E_3_KonAr2;
    ui::Edit& E_3_KonB;
    ui::CheckBox& ChB_3_Druckpunkt;
    ui::Edit& E_3_KonBp;
    ui::Edit& E_3_KonCp;
    ui::CheckBox& ChB_3_Kon_Dx;
    ui::Label& Label21;
    ui::Button& BitBtn_3_Hinzufugen;
    ui::StringGrid& StrGrid_3_Kon;
};
