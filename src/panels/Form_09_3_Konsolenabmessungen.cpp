#include "panels/Form_09_3_Konsolenabmessungen.h"

#include "app/App.h"

TForm09_3_Konsolenabmessungen::TForm09_3_Konsolenabmessungen(App& app)
    : ui::Form(app.ui(), "Form09_3_Konsolenabmessungen"), app_(app), E_3_Kon_Dx(add<ui::Edit>("E_3_Kon_Dx")) {
}
