#include "app/AppTableViews.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_07_Belastung.h"

void AppTableViews::showOptions(const Document& m) {
    app_.window<TFormOptions>().ShowOptions(m);
}

double AppTableViews::shownUserHef(double fallback) {
    return app_.window<TFormOptions>().ShownUserHef(fallback);
}

void AppTableViews::setWorkingHef() {
    app_.window<TFormOptions>().SetWorkingHef();
}

void AppTableViews::showReinforcementType(const Document& m) {
    app_.window<TForm04_Bewehrung>().ShowReinforcementType(m);
}

double AppTableViews::shownDisplacementRange(double fallback) {
    return app_.window<TForm07_Belastung>().ShownDisplacementRange(fallback);
}

void AppTableViews::showDisplacementRange(const Document& m) {
    app_.window<TForm07_Belastung>().Show(m);
}
