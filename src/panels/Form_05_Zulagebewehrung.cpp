#include "panels/Form_05_Zulagebewehrung.h"

#include "app/App.h"

TForm05_Zulagebewehrung::TForm05_Zulagebewehrung(App& app)
    : ui::Form(app.ui(), "Form05_Zulagebewehrung"), app_(app),
      ChB_Zbewehrung(add<ui::CheckBox>("ChB_Zbewehrung")), CB_Bugelform(add<ui::ComboBox>("CB_Bugelform")),
      E_SchenkelLgZ(add<ui::Edit>("E_SchenkelLgZ")) {}
