#include "panels/Form_07_Belastung.h"

#include "app/App.h"

TForm07_Belastung::TForm07_Belastung(App& app)
    : ui::Form(app.ui(), "Form07_Belastung"), app_(app), CB_Lasttyp(add<ui::ComboBox>("CB_Lasttyp")),
      E_VerschibDef(add<ui::Edit>("E_VerschibDef")) {}
