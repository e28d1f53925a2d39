#include "panels/Form_10_2_KonsolenBelastung.h"

#include "panels/BracketLoadLayout.h"
#include "panels/PanelContext.h"

TForm10_2_KonsolenBelastung::TForm10_2_KonsolenBelastung(PanelContext& context)
    : ui::Form(context.ui(), "Form10_2_KonsolenBelastung"), context_(context),
      GrB_KonsoleBelastung2(add<ui::GroupBox>("GrB_KonsoleBelastung2")),
      L_2_KonAy(add<ui::Label>("L_2_KonAy", &GrB_KonsoleBelastung2)),
      E_2_KonAy(add<ui::Edit>("E_2_KonAy", &GrB_KonsoleBelastung2)),
      L_2_KonAz(add<ui::Label>("L_2_KonAz", &GrB_KonsoleBelastung2)),
      E_2_KonAz(add<ui::Edit>("E_2_KonAz", &GrB_KonsoleBelastung2)),
      L_2_KonNd(add<ui::Label>("L_2_KonNd", &GrB_KonsoleBelastung2)),
      E_2_KonNd(add<ui::Edit>("E_2_KonNd", &GrB_KonsoleBelastung2)),
      L_2_KonVyd(add<ui::Label>("L_2_KonVyd", &GrB_KonsoleBelastung2)),
      E_2_KonVyd(add<ui::Edit>("E_2_KonVyd", &GrB_KonsoleBelastung2)),
      L_2_KonVxd(add<ui::Label>("L_2_KonVxd", &GrB_KonsoleBelastung2)),
      E_2_KonVxd(add<ui::Edit>("E_2_KonVxd", &GrB_KonsoleBelastung2)),
      ChB_2_Brandbelastung(add<ui::CheckBox>("ChB_2_Brandbelastung", &GrB_KonsoleBelastung2)),
      L_2_Feuerwiderst(add<ui::Label>("L_2_Feuerwiderst", &GrB_KonsoleBelastung2)),
      CB_2_Feuerwiderst(add<ui::ComboBox>("CB_2_Feuerwiderst", &GrB_KonsoleBelastung2)),
      L_2_Beflammungs(add<ui::Label>("L_2_Beflammungs", &GrB_KonsoleBelastung2)),
      CB_2_Beflammungs(add<ui::ComboBox>("CB_2_Beflammungs", &GrB_KonsoleBelastung2)) {
    GrB_KonsoleBelastung2.setBounds(0, 0, 340, 270);
    layOutBracketLoads(
        {{&L_2_KonAy, &E_2_KonAy},
         {&L_2_KonAz, &E_2_KonAz},
         {&L_2_KonNd, &E_2_KonNd},
         {&L_2_KonVyd, &E_2_KonVyd},
         {&L_2_KonVxd, &E_2_KonVxd}},
        {ChB_2_Brandbelastung, L_2_Feuerwiderst, CB_2_Feuerwiderst, L_2_Beflammungs, CB_2_Beflammungs});
}
