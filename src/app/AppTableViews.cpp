#include "app/AppTableViews.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "panels/Form_03_Beton.h"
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

// ---- the concrete panel

TableViews::ShownConcrete AppTableViews::shownConcrete() {
    const TForm03_Beton::ShownType shown = app_.window<TForm03_Beton>().ShownConcrete();
    return {shown.normal, shown.lightweight, shown.densityEnabled, shown.densityItem, shown.designation};
}

int AppTableViews::crackedChoices() {
    return app_.window<TForm03_Beton>().CrackedChoices();
}

void AppTableViews::showConcreteType(const Document& m, bool normal) {
    app_.window<TForm03_Beton>().ShowConcreteType(m, normal);
}

void AppTableViews::showConcrete(const Document& m, const std::string& designation) {
    app_.window<TForm03_Beton>().ShowConcrete(m, designation);
}

void AppTableViews::showConcreteEdge(const Document& m, int edge) {
    app_.window<TForm03_Beton>().ShowEdge(m, edge);
}

// ---- the load settings

TableViews::ShownLoadSettings AppTableViews::shownLoadSettings(const Document& m) {
    const TForm07_Belastung::ShownSettings shown = app_.window<TForm07_Belastung>().ShownLoadSettings(m);
    return {shown.rangeTicked, shown.fatigueCycles, shown.fatigueLoadRange, shown.fireClasses,
            shown.flameDirections};
}

void AppTableViews::showLoadArrangement(const Document& m, int design) {
    app_.window<TForm07_Belastung>().ShowLoadArrangement(m, design);
}

void AppTableViews::showLoadFactors(const Document& m) {
    app_.window<TForm07_Belastung>().ShowLoadFactors(m);
}

void AppTableViews::applyLoadArrangement() {
    app_.window<TForm07_Belastung>().ApplyLoadType();
}

void AppTableViews::showRangeTick(bool range) {
    app_.window<TForm07_Belastung>().ShowRangeTick(range);
}

void AppTableViews::showFatigueTick(bool fatigue) {
    app_.window<TForm07_Belastung>().ShowFatigueTick(fatigue);
}

void AppTableViews::showFatigue(const Document& m) {
    app_.window<TForm07_Belastung>().ShowFatigue(m);
}

void AppTableViews::showFire(const Document& m, bool fire) {
    app_.window<TForm07_Belastung>().ShowFire(m, fire);
}
