#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// Bracket loads panel of the general bracket: load positions, design loads and fire exposure.
class TForm10_3_KonsolenBelastung : public ui::Form {
public:
    explicit TForm10_3_KonsolenBelastung(PanelContext& context);

    PanelContext& context() { return context_; }

private:
    PanelContext& context_;

public:
    ui::GroupBox& GrB_KonsoleBelastung3;
    ui::Label& L_3_KonAx;
    ui::Edit& E_3_KonAx;
    ui::Label& L_3_KonAy;
    ui::Edit& E_3_KonAy;
    ui::Label& L_3_KonNd;
    ui::Edit& E_3_KonNd;
    ui::Label& L_3_KonVyd;
    ui::Edit& E_3_KonVyd;
    ui::Label& L_3_KonVxd;
    ui::Edit& E_3_KonVxd;
    ui::Label& L_3_KonMzd;
    ui::Edit& E_3_KonMzd;
    ui::Label& L_3_KonMxd;
    ui::Edit& E_3_KonMxd;
    ui::Label& L_3_KonMyd;
    ui::Edit& E_3_KonMyd;
    ui::CheckBox& ChB_3_Brandbelastung;
    ui::Label& L_3_Feuerwiderst;
    ui::ComboBox& CB_3_Feuerwiderst;
    ui::Label& L_3_Beflammungs;
    ui::ComboBox& CB_3_Beflammungs;
};
