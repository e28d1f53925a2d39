#include "panels/Form_Ergebnis.h"

#include "app/App.h"

TFormErgebnis::TFormErgebnis(App& app) : ui::Form(app.ui(), "FormErgebnis"), app_(app) {}
