#include "panels/Form_05_Zulagebewehrung.h"

#include "panels/PanelContext.h"

TForm05_Zulagebewehrung::TForm05_Zulagebewehrung(PanelContext& context)
    : ui::Form(context.ui(), "Form05_Zulagebewehrung"), context_(context),
      ChB_Zbewehrung(add<ui::CheckBox>("ChB_Zbewehrung")), CB_Bugelform(add<ui::ComboBox>("CB_Bugelform")),
      E_SchenkelLgZ(add<ui::Edit>("E_SchenkelLgZ")) {}
