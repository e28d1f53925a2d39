#include "panels/Form_09_3_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_3_Konsolenabmessungen::TForm09_3_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_3_Konsolenabmessungen"), context_(context), E_3_Kon_Dx(add<ui::Edit>("E_3_Kon_Dx")) {
}
