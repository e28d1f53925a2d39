#include "panels/Form_10_1_KonsolenBelastung.h"

#include "panels/BracketLoadLayout.h"
#include "panels/PanelContext.h"

TForm10_1_KonsolenBelastung::TForm10_1_KonsolenBelastung(PanelContext& context)
    : ui::Form(context.ui(), "Form10_1_KonsolenBelastung"), context_(context),
      GrB_KonsoleBelastung1(add<ui::GroupBox>("GrB_KonsoleBelastung1")),
      L_KonAx(add<ui::Label>("L_KonAx", &GrB_KonsoleBelastung1)),
      E_KonAx(add<ui::Edit>("E_KonAx", &GrB_KonsoleBelastung1)),
      L_KonAz(add<ui::Label>("L_KonAz", &GrB_KonsoleBelastung1)),
      E_KonAz(add<ui::Edit>("E_KonAz", &GrB_KonsoleBelastung1)),
      L_KonNd(add<ui::Label>("L_KonNd", &GrB_KonsoleBelastung1)),
      E_KonNd(add<ui::Edit>("E_KonNd", &GrB_KonsoleBelastung1)),
      L_KonVyd(add<ui::Label>("L_KonVyd", &GrB_KonsoleBelastung1)),
      E_KonVyd(add<ui::Edit>("E_KonVyd", &GrB_KonsoleBelastung1)),
      L_KonVxd(add<ui::Label>("L_KonVxd", &GrB_KonsoleBelastung1)),
      E_KonVxd(add<ui::Edit>("E_KonVxd", &GrB_KonsoleBelastung1)),
      ChB_Brandbelastung(add<ui::CheckBox>("ChB_Brandbelastung", &GrB_KonsoleBelastung1)),
      L_Feuerwiderst(add<ui::Label>("L_Feuerwiderst", &GrB_KonsoleBelastung1)),
      CB_Feuerwiderst(add<ui::ComboBox>("CB_Feuerwiderst", &GrB_KonsoleBelastung1)),
      L_Beflammungs(add<ui::Label>("L_Beflammungs", &GrB_KonsoleBelastung1)),
      CB_Beflammungs(add<ui::ComboBox>("CB_Beflammungs", &GrB_KonsoleBelastung1)) {
    GrB_KonsoleBelastung1.setBounds(0, 0, 340, 270);
    layOutBracketLoads({{&L_KonAx, &E_KonAx},
                        {&L_KonAz, &E_KonAz},
                        {&L_KonNd, &E_KonNd},
                        {&L_KonVyd, &E_KonVyd},
                        {&L_KonVxd, &E_KonVxd}},
                       {ChB_Brandbelastung, L_Feuerwiderst, CB_Feuerwiderst, L_Beflammungs, CB_Beflammungs});
}
