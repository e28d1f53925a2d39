#include "app/Form_Options.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/ProjectModel.h"

TFormOptions::TFormOptions(App& app)
    : ui::Form(app.ui(), "FormOptions"), app_(app), PageControl1(add<ui::PageControl>("PageControl1")),
      TabSheet1(add<ui::TabSheet>("TabSheet1", &PageControl1)),
      L_Streckgrenze(add<ui::Label>("L_Streckgrenze", &TabSheet1)),
      E_Streckgrenze(add<ui::Edit>("E_Streckgrenze", &TabSheet1)),
      ChB_HintEnab(add<ui::CheckBox>("ChB_HintEnab", &TabSheet1)),
      ChB_AuslastZul(add<ui::CheckBox>("ChB_AuslastZul", &TabSheet1)),
      GB_Options(add<ui::GroupBox>("GB_Options", &TabSheet1)),
      RB_Options1(add<ui::RadioButton>("RB_Options1", &GB_Options)),
      RB_Options2(add<ui::RadioButton>("RB_Options2", &GB_Options)),
      ChB_hefbenutzerdef(add<ui::CheckBox>("ChB_hefbenutzerdef", &TabSheet1)),
      E_hefbenutzerdef(add<ui::Edit>("E_hefbenutzerdef", &TabSheet1)),
      ChB_Doppelkerbzahnschrauben(add<ui::CheckBox>("ChB_Doppelkerbzahnschrauben", &TabSheet1)),
      ChB_maxKcrV(add<ui::CheckBox>("ChB_maxKcrV", &TabSheet1)),
      BitBtn_KonfWiederher(add<ui::Button>("BitBtn_KonfWiederher", &TabSheet1)),
      BitBtn_Close(add<ui::Button>("BitBtn_Close")) {
    setCentred(true);
    setKeyPreview(true);
    setBounds(0, 0, 620, 400);
    PageControl1.setBounds(4, 4, 612, 340);
    TabSheet1.setBounds(0, 0, 608, 312);
    L_Streckgrenze.setBounds(10, 14, 470, 20);
    E_Streckgrenze.setBounds(490, 10, 100, 24);
    ChB_HintEnab.setBounds(10, 44, 580, 22);
    ChB_HintEnab.setChecked(true);
    ChB_AuslastZul.setBounds(10, 72, 580, 22);
    GB_Options.setBounds(10, 100, 580, 70);
    RB_Options1.setBounds(10, 18, 560, 22);
    RB_Options2.setBounds(10, 42, 560, 22);
    RB_Options1.setChecked(true);
    GB_Options.hide();
    ChB_hefbenutzerdef.setBounds(10, 104, 470, 22);
    E_hefbenutzerdef.setBounds(490, 102, 100, 24);
    ChB_Doppelkerbzahnschrauben.setBounds(10, 134, 580, 22);
    ChB_maxKcrV.setBounds(10, 162, 580, 22);
    BitBtn_KonfWiederher.setBounds(10, 200, 400, 30);
    BitBtn_Close.setBounds(500, 356, 110, 32);
}

void TFormOptions::ApplyHintSetting() {
    TForm00_Haupt& main = app_.mainWindow();
    const bool on = app_.model().hintsEnabled == 1;
    for (ui::SpeedButton* b :
         {&main.SpBtn_PrjOpen, &main.SpBtn_PrjNew, &main.SpBtn_Save, &main.SpBtn_SaveAs, &main.SpBtn_Calc,
          &main.SpBtn_Print, &main.SpBtn_Doc, &main.SpBtn_Cad, &main.SpBtn_Option, &main.SpBtn_Lng,
          &main.SpBtn_Update, &main.SpBtn_Info, &main.SpBtn_Help, &main.SpBtn_WWW, &main.SpBtn_Exit,
          &main.SpBtn_ZoomIn, &main.SpBtn_ZoomOut, &main.SpBtn_Dxf, &main.SpBtn_Konsolen})
        b->setShowHint(on);
}
