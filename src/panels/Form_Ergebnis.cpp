#include "panels/Form_Ergebnis.h"

#include "panels/PanelContext.h"

TFormErgebnis::TFormErgebnis(PanelContext& context) : ui::Form(context.ui(), "FormErgebnis"), context_(context) {}
