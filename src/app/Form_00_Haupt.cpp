#include "app/Form_00_Haupt.h"

#include "app/App.h"

TForm00_Haupt::TForm00_Haupt(App& app) : ui::Form(app.ui(), "Form00_Haupt"), app_(app) {
    setCaption("Qorvane");
    setBounds(0, 0, 1280, 800);
}
