#include "app/AppTableViews.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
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

// ---- hanger reinforcement, edge reinforcement, channel and bolt

void AppTableViews::showHangerSwitch(const Document& m) {
    app_.window<TForm05_Zulagebewehrung>().ShowHangerSwitch(m);
}

void AppTableViews::showHangerReinforcement(const Document& m) {
    app_.window<TForm05_Zulagebewehrung>().ShowHangerReinforcement(m);
}

double AppTableViews::shownHangerLeg(double fallback) {
    return app_.window<TForm05_Zulagebewehrung>().ShownLegLength(fallback);
}

void AppTableViews::showEdgeReinforcementKind(const Document& m, bool first, bool second) {
    app_.window<TForm06_Randbewehrung>().ShowEdgeReinforcementKind(m, first, second);
}

void AppTableViews::showEdgeReinforcement(const Document& m) {
    app_.window<TForm06_Randbewehrung>().ShowEdgeReinforcement(m);
}

std::pair<bool, bool> AppTableViews::shownWeldedRebarGrade() {
    return app_.window<TForm06_Randbewehrung>().ShownWeldedRebarGrade();
}

double AppTableViews::shownEdgeLeg(double fallback) {
    return app_.window<TForm06_Randbewehrung>().ShownLegLength(fallback);
}
