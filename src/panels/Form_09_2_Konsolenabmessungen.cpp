#include "panels/Form_09_2_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_2_Konsolenabmessungen::TForm09_2_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_2_Konsolenabmessungen"), context_(context), E_2_Kon_Dx(add<ui::Edit>("E_2_Kon_Dx")) {
}
