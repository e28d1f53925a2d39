#include "panels/Form_03_Beton.h"

#include "panels/PanelContext.h"

TForm03_Beton::TForm03_Beton(PanelContext& context)
    : ui::Form(context.ui(), "Form03_Beton"), context_(context), E_fck(add<ui::Edit>("E_fck")),
      E_fckcube(add<ui::Edit>("E_fckcube")), E_Betongute(add<ui::Edit>("E_Betongute")),
      ChB_Randabstand1(add<ui::CheckBox>("ChB_Randabstand1")),
      ChB_Randabstand2(add<ui::CheckBox>("ChB_Randabstand2")),
      ChB_Randabstand3(add<ui::CheckBox>("ChB_Randabstand3")),
      ChB_Randabstand4(add<ui::CheckBox>("ChB_Randabstand4")),
      E_Randabstand3(add<ui::Edit>("E_Randabstand3")), E_Randabstand4(add<ui::Edit>("E_Randabstand4")) {}
