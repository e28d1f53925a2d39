#include "storage/Form_01_Projektdaten.h"

#include "panels/PanelContext.h"

TForm01_Projektdaten::TForm01_Projektdaten(ui::UiContext& ui)
    : ui::Form(ui, "Form01_Projektdaten"), E_Bauvorhaben(add<ui::Edit>("E_Bauvorhaben")),
      E_Bauteil(add<ui::Edit>("E_Bauteil")), M_BuroFirma(add<ui::Edit>("M_BuroFirma")),
      E_Bearbeiter(add<ui::Edit>("E_Bearbeiter")), E_Datum(add<ui::Edit>("E_Datum")) {
    setBounds(0, 0, 420, 300);
    E_Bauteil.setVisible(false);
    E_Bauvorhaben.setBounds(120, 16, 280, 24);
    M_BuroFirma.setBounds(120, 48, 280, 96);
    E_Bearbeiter.setBounds(120, 152, 280, 24);
    E_Datum.setBounds(120, 184, 160, 24);
}

TForm01_Projektdaten::TForm01_Projektdaten(PanelContext& context) : TForm01_Projektdaten(context.ui()) {}
