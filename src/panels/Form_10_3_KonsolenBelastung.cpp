#include "panels/Form_10_3_KonsolenBelastung.h"

#include "panels/BracketLoadLayout.h"
#include "panels/PanelContext.h"

TForm10_3_KonsolenBelastung::TForm10_3_KonsolenBelastung(PanelContext& context)
    : ui::Form(context.ui(), "Form10_3_KonsolenBelastung"), context_(context),
      GrB_KonsoleBelastung3(add<ui::GroupBox>("GrB_KonsoleBelastung3")),
      L_3_KonAx(add<ui::Label>("L_3_KonAx", &GrB_KonsoleBelastung3)),
      E_3_KonAx(add<ui::Edit>("E_3_KonAx", &GrB_KonsoleBelastung3)),
      L_3_KonAy(add<ui::Label>("L_3_KonAy", &GrB_KonsoleBelastung3)),
      E_3_KonAy(add<ui::Edit>("E_3_KonAy", &GrB_KonsoleBelastung3)),
      L_3_KonNd(add<ui::Label>("L_3_KonNd", &GrB_KonsoleBelastung3)),
      E_3_KonNd(add<ui::Edit>("E_3_KonNd", &GrB_KonsoleBelastung3)),
      L_3_KonVyd(add<ui::Label>("L_3_KonVyd", &GrB_KonsoleBelastung3)),
      E_3_KonVyd(add<ui::Edit>("E_3_KonVyd", &GrB_KonsoleBelastung3)),
      L_3_KonVxd(add<ui::Label>("L_3_KonVxd", &GrB_KonsoleBelastung3)),
      E_3_KonVxd(add<ui::Edit>("E_3_KonVxd", &GrB_KonsoleBelastung3)),
      L_3_KonMzd(add<ui::Label>("L_3_KonMzd", &GrB_KonsoleBelastung3)),
      E_3_KonMzd(add<ui::Edit>("E_3_KonMzd", &GrB_KonsoleBelastung3)),
      L_3_KonMxd(add<ui::Label>("L_3_KonMxd", &GrB_KonsoleBelastung3)),
      E_3_KonMxd(add<ui::Edit>("E_3_KonMxd", &GrB_KonsoleBelastung3)),
      L_3_KonMyd(add<ui::Label>("L_3_KonMyd", &GrB_KonsoleBelastung3)),
      E_3_KonMyd(add<ui::Edit>("E_3_KonMyd", &GrB_KonsoleBelastung3)),
      ChB_3_Brandbelastung(add<ui::CheckBox>("ChB_3_Brandbelastung", &GrB_KonsoleBelastung3)),
      L_3_Feuerwiderst(add<ui::Label>("L_3_Feuerwiderst", &GrB_KonsoleBelastung3)),
      CB_3_Feuerwiderst(add<ui::ComboBox>("CB_3_Feuerwiderst", &GrB_KonsoleBelastung3)),
      L_3_Beflammungs(add<ui::Label>("L_3_Beflammungs", &GrB_KonsoleBelastung3)),
      CB_3_Beflammungs(add<ui::ComboBox>("CB_3_Beflammungs", &GrB_KonsoleBelastung3)) {
    GrB_KonsoleBelastung3.setBounds(0, 0, 340, 354);
    layOutBracketLoads(
        {{&L_3_KonAx, &E_3_KonAx},
         {&L_3_KonAy, &E_3_KonAy},
         {&L_3_KonNd, &E_3_KonNd},
         {&L_3_KonVyd, &E_3_KonVyd},
         {&L_3_KonVxd, &E_3_KonVxd},
         {&L_3_KonMzd, &E_3_KonMzd},
         {&L_3_KonMxd, &E_3_KonMxd},
         {&L_3_KonMyd, &E_3_KonMyd}},
        {ChB_3_Brandbelastung, L_3_Feuerwiderst, CB_3_Feuerwiderst, L_3_Beflammungs, CB_3_Beflammungs});
}
