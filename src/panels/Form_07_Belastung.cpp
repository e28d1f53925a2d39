#include "panels/Form_07_Belastung.h"

#include "panels/PanelContext.h"

TForm07_Belastung::TForm07_Belastung(PanelContext& context)
    : ui::Form(context.ui(), "Form07_Belastung"), context_(context), CB_Lasttyp(add<ui::ComboBox>("CB_Lasttyp")),
      E_VerschibDef(add<ui::Edit>("E_VerschibDef")) {}
