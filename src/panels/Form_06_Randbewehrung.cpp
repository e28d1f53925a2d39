#include "panels/Form_06_Randbewehrung.h"

#include "app/App.h"

TForm06_Randbewehrung::TForm06_Randbewehrung(App& app)
    : ui::Form(app.ui(), "Form06_Randbewehrung"), app_(app),
      CB_RandBewehrung(add<ui::ComboBox>("CB_RandBewehrung")),
      RB_SteckerBu(add<ui::RadioButton>("RB_SteckerBu")), CB_Bugelform2(add<ui::ComboBox>("CB_Bugelform2")),
      E_SchenkelLgQ(add<ui::Edit>("E_SchenkelLgQ")) {}
