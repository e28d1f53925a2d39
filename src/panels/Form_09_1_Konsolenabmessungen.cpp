#include "panels/Form_09_1_Konsolenabmessungen.h"

#include "app/App.h"

TForm09_1_Konsolenabmessungen::TForm09_1_Konsolenabmessungen(App& app)
    : ui::Form(app.ui(), "Form09_1_Konsolenabmessungen"), app_(app), E_Kon_Dx(add<ui::Edit>("E_Kon_Dx")) {}
