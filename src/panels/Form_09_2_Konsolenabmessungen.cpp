#include "panels/Form_09_2_Konsolenabmessungen.h"

#include "app/App.h"

TForm09_2_Konsolenabmessungen::TForm09_2_Konsolenabmessungen(App& app)
    : ui::Form(app.ui(), "Form09_2_Konsolenabmessungen"), app_(app), E_2_Kon_Dx(add<ui::Edit>("E_2_Kon_Dx")) {
}
