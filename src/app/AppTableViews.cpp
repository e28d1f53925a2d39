/*
 * Forwards each display step of a table load to the window or main-window service that carries it
 * out. Windows are looked up through app_ on every call, so the object holds no state besides that
 * reference. Most steps hand over the document, while the tick and switch steps pass just a flag.
 * Steps for one bracket variant first pick the window from the variant number. The channel row is
 * the one step that also arranges panels, docking bracket windows before the bracket views are
 * refreshed.
 */
#include "app/AppTableViews.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"

// Fetched from the panel context on each use instead of being stored, so constructing this object
// needs nothing but the App.
PanelServices& AppTableViews::services() {
    return app_.panelContext().services();
}

void AppTableViews::showOptions(const Document& m) {
    app_.window<TFormOptions>().ShowOptions(m);
}

void AppTableViews::setWorkingHef() {
    app_.window<TFormOptions>().SetWorkingHef();
}

void AppTableViews::showReinforcementType(const Document& m) {
    app_.window<TForm04_Bewehrung>().ShowReinforcementType(m);
}

// Uses the load window's general Show, unlike showRangeTick, which hands over just the state of
// the tick.
void AppTableViews::showDisplacementRange(const Document& m) {
    app_.window<TForm07_Belastung>().Show(m);
}

// ---- around the windows

void AppTableViews::runInputChecks() {
    services().RunInputChecks();
}

void AppTableViews::showDesignRuleButton() {
    services().ShowDesignRuleButton();
}

// The document is writable here, unlike in the other steps, so a caller must allow for the fill
// changing it.
void AppTableViews::fillChannelProfileList(Document& m, std::int32_t itemToSelect) {
    FillChannelProfileList(m, services(), itemToSelect);
}

void AppTableViews::showBracketLoadPanels(const Document& m) {
    // No variant is passed in, so all three bracket load windows receive the document, whichever
    // bracket the position has.
    for (const WindowName* bracket :
         {&windows::kBracketLoads1, &windows::kBracketLoads2, &windows::kBracketLoads3})
        services().ShowDocumentIn(*bracket, m);
}

void AppTableViews::showChannelBolt(const Document& m) {
    ShowInWindow(services(), windows::kChannelBolt, m);
}

void AppTableViews::readReinforcementChoices() {
    services().Follow(PanelStep::ReinforcementChoicesRead);
}

void AppTableViews::showBondCondition() {
    services().Follow(PanelStep::BondConditionShown);
}

// ---- the concrete panel

void AppTableViews::showConcreteType(const Document& m) {
    app_.window<TForm03_Beton>().ShowConcreteType(m);
}

void AppTableViews::showConcrete(const Document& m) {
    app_.window<TForm03_Beton>().ShowConcrete(m);
}

void AppTableViews::showConcreteEdge(const Document& m, int edge) {
    app_.window<TForm03_Beton>().ShowEdge(m, edge);
}

// ---- the load settings

void AppTableViews::showLoadArrangement(const Document& m, int design) {
    app_.window<TForm07_Belastung>().ShowLoadArrangement(m, design);
}

void AppTableViews::showLoadFactors(const Document& m) {
    app_.window<TForm07_Belastung>().ShowLoadFactors(m);
}

// Takes no document, so whatever the load window needs must already be in place when this is
// called.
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

// ---- the load grid

void AppTableViews::showLoadGrid(const Document& m, int rows) {
    app_.window<TForm07_Belastung>().ShowStoredLoadGrid(m, rows);
}

// ---- bracket dimension, bolt grid and bracket load tables

void AppTableViews::showBracketDimensions(int variant, const Document& m) {
    // Just 1 and 2 are tested; any other number, 0 included, ends at the third window. Callers
    // must therefore pass 1 to 3 and leave out a position without a bracket.
    if (variant == 1)
        app_.window<TForm09_1_Konsolenabmessungen>().ShowStoredDimensions(m);
    else if (variant == 2)
        app_.window<TForm09_2_Konsolenabmessungen>().ShowStoredDimensions(m);
    else
        app_.window<TForm09_3_Konsolenabmessungen>().ShowStoredDimensions(m);
}

// The bolt grid belongs to the third bracket's dimension window, so no variant is needed.
void AppTableViews::showBoltRows() {
    app_.window<TForm09_3_Konsolenabmessungen>().ShowBoltRows();
}

namespace {
// Returns the variant's window as the shared BracketLoadPanel, so the three steps below need no
// branches of their own. Variant 2 gives TForm10_2_KonsolenBelastung; as with the dimensions, a
// number other than 1 or 2 gives the third.
BracketLoadPanel& bracketLoadPanel(App& app, int variant) {
    if (variant == 1) return app.window<TForm10_1_KonsolenBelastung>();
    if (variant == 2) return app.window<TForm10_2_KonsolenBelastung>();
    return app.window<TForm10_3_KonsolenBelastung>();
}
} // namespace

void AppTableViews::showBracketLoads(int variant) {
    bracketLoadPanel(app_, variant).ShowModelValues();
}

// The switch state comes from the caller as an argument and is not read from a document here.
void AppTableViews::showBracketFireSwitch(int variant, bool on) {
    bracketLoadPanel(app_, variant).ShowStoredFireSwitch(on);
}

void AppTableViews::showBracketFireLists(int variant) {
    bracketLoadPanel(app_, variant).ShowStoredFireLists();
}

// ---- hanger reinforcement, edge reinforcement, channel and bolt

void AppTableViews::showHangerSwitch(const Document& m) {
    app_.window<TForm05_Zulagebewehrung>().ShowHangerSwitch(m);
}

void AppTableViews::showHangerReinforcement(const Document& m) {
    app_.window<TForm05_Zulagebewehrung>().ShowHangerReinforcement(m);
}

void AppTableViews::showEdgeReinforcementKind(const Document& m, bool first, bool second) {
    app_.window<TForm06_Randbewehrung>().ShowEdgeReinforcementKind(m, first, second);
}

void AppTableViews::showEdgeReinforcement(const Document& m) {
    app_.window<TForm06_Randbewehrung>().ShowEdgeReinforcement(m);
}

// The docking steps go in as a callback that captures the local services by reference, so it may
// run only during the ShowLoadedRow call and must not be kept for later.
void AppTableViews::showChannelBoltRow(const Document& m, const LoadedChannelBolt& row) {
    PanelServices& services = this->services();
    // with a bracket its windows dock on the slab top, each in its expanded category panel
    app_.window<TForm02_SchieneSchraube>().ShowLoadedRow(m, row.bracket, [&] {
        // Panel 9 takes the dimensions and panel 10 the loads. Each is made visible and expanded
        // before its window docks, and the views are refreshed once both windows are in place.
        services.ShowCategoryPanel(9, true);
        services.ExpandCategoryPanel(9);
        app_.window<TForm09_1_Konsolenabmessungen>().DockIntoCategoryPanel();
        services.ShowCategoryPanel(10, true);
        services.ExpandCategoryPanel(10);
        app_.window<TForm10_1_KonsolenBelastung>().DockIntoCategoryPanel();
        services.RefreshBracketViews();
        services.ShowBracketPage();
    });
    // the welded rebar's grades as the material shown gives them; a stored welded-rebar row, loaded
    // after this one, shows its own ticks
    app_.window<TForm06_Randbewehrung>().ShowLoadedWeldedRebarForMaterial();
}
