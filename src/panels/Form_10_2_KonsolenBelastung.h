#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// Bracket loads panel of the bracket at the slab's front face: load positions, design loads and fire exposure.
class TForm10_2_KonsolenBelastung : public ui::Form {
public:
    explicit TForm10_2_KonsolenBelastung(PanelContext& context);

    PanelContext& context() { return context_; }

private:
    PanelContext& context_;

public:
    ui::GroupBox& GrB_KonsoleBelastung2;
    ui::Label& L_2_KonAy;
    ui::Edit& E_2_KonAy;
    ui::Label& L_2_KonAz;
    ui::Edit& E_2_KonAz;
    ui::Label& L_2_KonNd;
    ui::Edit& E_2_KonNd;
    ui::Label& L_2_KonVyd;
    ui::Edit& E_2_KonVyd;
    ui::Label& L_2_KonVxd;
    ui::Edit& E_2_KonVxd;
    ui::CheckBox& ChB_2_Brandbelastung;
    ui::Label& L_2_Feuerwiderst;
    ui::ComboBox& CB_2_Feuerwiderst;
    ui::Label& L_2_Beflammungs;
    ui::ComboBox& CB_2_Beflammungs;
};
