#include "panels/Form_09_1_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_1_Konsolenabmessungen::TForm09_1_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_1_Konsolenabmessungen"), context_(context), E_Kon_Dx(add<ui::Edit>("E_Kon_Dx")) {}
