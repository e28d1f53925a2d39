#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// Bracket loads panel of the bracket on the slab top: load positions, design loads and fire exposure.
class TForm10_1_KonsolenBelastung : public ui::Form {
public:
    explicit TForm10_1_KonsolenBelastung(PanelContext& context);

    PanelContext& context() { return context_; }

private:
    PanelContext& context_;

public:
    ui::GroupBox& GrB_KonsoleBelastung1;
    ui::Label& L_KonAx;
    ui::Edit& E_KonAx;
    ui::Label& L_KonAz;
    ui::Edit& E_KonAz;
    ui::Label& L_KonNd;
    ui::Edit& E_KonNd;
    ui::Label& L_KonVyd;
    ui::Edit& E_KonVyd;
    ui::Label& L_KonVxd;
    ui::Edit& E_KonVxd;
    ui::CheckBox& ChB_Brandbelastung;
    ui::Label& L_Feuerwiderst;
    ui::ComboBox& CB_Feuerwiderst;
    ui::Label& L_Beflammungs;
    ui::ComboBox& CB_Beflammungs;
};
