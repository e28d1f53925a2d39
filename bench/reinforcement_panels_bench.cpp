// Time of the leg-length commits of the hanger and edge reinforcement panels: each loops over the
// ten profiles, then runs the input checks and the input refresh.
#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "texts/LanguageRoutines.h"

#include <benchmark/benchmark.h>

namespace {

// Brings a fresh App to the state both benchmarks start from: texts, initial project data, profile
// list and a sized main window. It runs before the timed loop, so none of this counts in the
// result.
void setUp(App& app) {
    Document& m = app.model();
    ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
    InitialiseProjectData(m, nullptr);
    PanelServices& controls = app.panelContext().services();
    FillChannelProfileList(m, controls, 1);
    app.mainWindow().setBounds(0, 0, 1600, 900);
    app.mainWindow().FormResize();
}

void hangerLegCommit(benchmark::State& state) {
    App app;
    setUp(app);
    auto& hanger = app.window<TForm05_Zulagebewehrung>();
    app.model().input.tensionReinforcementEnabled = 1;
    auto& leg = hanger.get<ui::Edit>("E_SchenkelLgZ");
    for (auto _ : state) {
        // The text is 200 in every pass, so passes after the first enter the same text again. The
        // exit handler is called by hand because no keyboard focus moves here.
        leg.setText("200");
        leg.OnExit(leg);
    }
}
BENCHMARK(hangerLegCommit);

void edgeLegCommit(benchmark::State& state) {
    App app;
    setUp(app);
    auto& edge = app.window<TForm06_Randbewehrung>();
    Document& m = app.model();
    // Set once before the loop, so a run times a single kind: Arg(3) gives the run labelled kind:3
    // and Arg(4) the one labelled kind:4.
    m.input.edgeReinforcementKind = static_cast<int32_t>(state.range(0));
    m.input.edgeC11Present = 1;
    auto& leg = edge.get<ui::Edit>("E_SchenkelLgQ");
    for (auto _ : state) {
        leg.setText("200");
        leg.OnExit(leg);
    }
}
BENCHMARK(edgeLegCommit)->Arg(3)->Arg(4)->ArgNames({"kind"});

} // namespace
