#include "app/PanelReset.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/ReinforcementChoices.h"
#include "panels/RuleViews.h"
#include "platform/ui/Form.h"

void ResetInputForms(App& app, int newProject) {
    Document& m = app.model();
    TForm00_Haupt& main = app.mainWindow();
    PanelServices& services = app.panelContext().services();
    auto& loads = app.window<TForm07_Belastung>();
    // The load grid's editing ends without its text, and the focus leaving the grid on the way
    // (the edge window's step moves it) copies none of its rows into the reset model: the loads
    // are the reset's, whatever the grid held.
    const TForm07_Belastung::CommitsHeld gridHeld(loads);
    // 1. a new project starts with empty project data
    if (newProject == 1) app.services().storage->ResetProjectData();
    // The options' reset below takes the double-serrated bolts off: the lists are filled without
    // them, the material list offering stainless steel again.
    if (m.input.doubleSerratedBolts != 0) {
        m.input.doubleSerratedBolts = 0;
        FillMaterialList(m, services);
    }
    // 2. the design rule's button
    main.ShowDesignRule(m.input.designRule);
    // 3. the channel profile list
    FillChannelProfileList(m, services, m.input.profileIndex);
    // 4.-11. the panels' tables, window by window; the edge reinforcement's accordion fold takes
    // its reset height between the two steps of that window
    app.window<TForm02_SchieneSchraube>().ResetControls(m);
    // the welded rebar's grades as the reset's material gives them
    app.window<TForm06_Randbewehrung>().ShowLoadedWeldedRebarForMaterial();
    app.window<TForm03_Beton>().ResetControls(m);
    app.window<TForm04_Bewehrung>().ResetControls(m);
    app.window<TForm05_Zulagebewehrung>().ResetControls(m);
    auto& edge = app.window<TForm06_Randbewehrung>();
    edge.ResetControls(m);
    app.accordion().Expand(6);
    app.accordion().SetHeight(6, 86);
    app.accordion().Collapse(6);
    edge.ResetBarListControls(m);
    loads.ResetControls(m);
    app.window<TFormOptions>().ResetControls(m);
    app.window<TForm09_1_Konsolenabmessungen>().ResetControls(m);
    app.window<TForm10_1_KonsolenBelastung>().ResetControls(m);
    app.window<TForm09_2_Konsolenabmessungen>().ResetControls(m);
    app.window<TForm10_2_KonsolenBelastung>().ResetControls(m);
    app.window<TForm09_3_Konsolenabmessungen>().ResetControls(m);
    app.window<TForm10_3_KonsolenBelastung>().ResetControls(m);
    // 12. one single load, placed along the channel
    loads.SelectLoadTypeItem(0);
    m.input.loadCount = 1;
    m.input.loadArrangement = 1;
    PlaceLoadsAlongChannel(m, services);
    // the calculation's reinforcement choices as the reset controls show them
    ReadReinforcementChoices(app.panelContext());
    app.services().storage->RebuildPositionTree();
}

std::vector<PanelResetTable> panelResetTables(App& app) {
    auto table = [](ui::Form& window, const std::vector<ControlResetRow>& rows) {
        return PanelResetTable{&window, &rows};
    };
    return {
        table(app.window<TForm02_SchieneSchraube>(), TForm02_SchieneSchraube::ResetRows()),
        table(app.window<TForm03_Beton>(), TForm03_Beton::ResetRows()),
        table(app.window<TForm04_Bewehrung>(), TForm04_Bewehrung::ResetRows()),
        table(app.window<TForm05_Zulagebewehrung>(), TForm05_Zulagebewehrung::ResetRows()),
        table(app.window<TForm06_Randbewehrung>(), TForm06_Randbewehrung::ResetRows()),
        table(app.window<TForm07_Belastung>(), TForm07_Belastung::ResetRows()),
        table(app.window<TFormOptions>(), TFormOptions::ResetRows()),
        table(app.window<TForm09_1_Konsolenabmessungen>(), TForm09_1_Konsolenabmessungen::ResetRows()),
        table(app.window<TForm10_1_KonsolenBelastung>(), TForm10_1_KonsolenBelastung::ResetRows()),
        table(app.window<TForm09_2_Konsolenabmessungen>(), TForm09_2_Konsolenabmessungen::ResetRows()),
        table(app.window<TForm10_2_KonsolenBelastung>(), TForm10_2_KonsolenBelastung::ResetRows()),
        table(app.window<TForm09_3_Konsolenabmessungen>(), TForm09_3_Konsolenabmessungen::ResetRows()),
        table(app.window<TForm10_3_KonsolenBelastung>(), TForm10_3_KonsolenBelastung::ResetRows()),
    };
}

std::vector<std::string> missingResetControls(App& app) {
    std::vector<std::string> missing;
    for (const PanelResetTable& table : panelResetTables(app))
        for (const std::string& control : MissingResetControls(*table.window, *table.rows))
            missing.push_back(table.window->name() + "." + control);
    return missing;
}
