// Calculate stays instant: the calculation of the default position from the results panel, the
// results tree of nine profiles with fifty anchors and fifty loads, and the capacity table of the
// default position (about 460 design runs).
#include "app/App.h"
#include "app/AppRuleControls.h"
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/ProjectModel.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_Ergebnis.h"
#include "panels/RuleViews.h"
#include "texts/LanguageRoutines.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(App& app, int profileItem) {
    ProjectModel& m = app.model();
    ApplyGermanTexts(app.texts(), m);
    InitialiseProjectData(m, nullptr);
    AppRuleControls controls(app);
    FillMaterialList(m, controls);
    FillChannelProfileList(m, controls, profileItem);
    app.mainWindow().setBounds(0, 0, 1600, 900);
    app.mainWindow().FormResize();
}

// The whole road from the results panel of a started program: checks, calculation, redraws (the
// headless host does not hold the results window open).
void calculateDefaultPosition(benchmark::State& state) {
    AppFixture f;
    f.start();
    TForm00_Haupt& main = f.app->mainWindow();
    main.setBounds(0, 0, 1600, 900);
    main.FormResize();
    ProjectModel& m = f.app->model();
    for (auto _ : state) {
        m.hasValidResults = 0;
        main.categoryPanel(8).collapse();
        main.categoryPanel(8).expand();
        // a refused calculation would time the input checks alone
        if (m.hasValidResults != 1) {
            state.SkipWithError("the calculation was refused");
            break;
        }
    }
}
BENCHMARK(calculateDefaultPosition)->Unit(benchmark::kMillisecond);

void resultTreeNineProfiles(benchmark::State& state) {
    App app;
    setUp(app, 0);
    ProjectModel& m = app.model();
    m.profilesToEvaluate = 9;
    m.loadCount = 50;
    for (int p = 1; p <= 9; ++p)
        m.anchorCountPerProfile[p] = 50;
    TFormErgebnis& results = app.window<TFormErgebnis>();
    results.shownProfileCount = 9;
    for (auto _ : state) {
        results.VST.clear();
        results.BuildResultTree();
        benchmark::DoNotOptimize(results.VST.roots().size());
    }
}
BENCHMARK(resultTreeNineProfiles)->Unit(benchmark::kMillisecond);

void capacityTableDefaultPosition(benchmark::State& state) {
    App app;
    setUp(app, 1);
    ProjectModel& m = app.model();
    m.profileIndex = 1;
    m.tableStepCount = 20;
    for (auto _ : state)
        app.mainWindow().Berechnen1Click();
}
BENCHMARK(capacityTableDefaultPosition)->Unit(benchmark::kMillisecond);

} // namespace
