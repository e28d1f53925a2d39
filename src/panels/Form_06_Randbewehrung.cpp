#include "panels/Form_06_Randbewehrung.h"

#include "panels/PanelContext.h"

TForm06_Randbewehrung::TForm06_Randbewehrung(PanelContext& context)
    : ui::Form(context.ui(), "Form06_Randbewehrung"), context_(context),
      CB_RandBewehrung(add<ui::ComboBox>("CB_RandBewehrung")),
      RB_SteckerBu(add<ui::RadioButton>("RB_SteckerBu")), CB_Bugelform2(add<ui::ComboBox>("CB_Bugelform2")),
      E_SchenkelLgQ(add<ui::Edit>("E_SchenkelLgQ")) {}
