#include "panels/Form_10_2_KonsolenBelastung.h"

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
    int y = 20;
    for (auto [label, edit] : {std::pair{&L_2_KonAy, &E_2_KonAy}, std::pair{&L_2_KonAz, &E_2_KonAz}, std::pair{&L_2_KonNd, &E_2_KonNd}, std::pair{&L_2_KonVyd, &E_2_KonVyd}, std::pair{&L_2_KonVxd, &E_2_KonVxd}}) {
        label->setBounds(10, y + 3, 200, 20);
        edit->setBounds(220, y, 100, 24);
        y += 28;
    }
    ChB_2_Brandbelastung.setBounds(10, y + 4, 300, 22);
    L_2_Feuerwiderst.setBounds(10, y + 33, 200, 20);
    CB_2_Feuerwiderst.setBounds(220, y + 30, 100, 24);
    L_2_Beflammungs.setBounds(10, y + 61, 200, 20);
    CB_2_Beflammungs.setBounds(220, y + 58, 100, 24);
}
