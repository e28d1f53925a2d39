// Time of opening an accordion panel of the main window: the input checks and the input refresh
// that every expand runs, on the default position and on a long channel with fifty loads; and the
// redraw after a view button or a zoom step.
#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "texts/LanguageRoutines.h"

#include <benchmark/benchmark.h>

namespace {

void setUp(App& app, bool longChannel) {
    Document& m = app.model();
    ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
    InitialiseProjectData(m, nullptr);
    PanelServices& controls = app.panelContext().services();
    FillChannelProfileList(m, controls, 1);
    if (longChannel) {
        m.input.channelLength = 6050;
        m.input.loadCount = 50;
        m.input.loadArrangement = 4;
        for (int j = 1; j <= 50; ++j) {
            m.input.loadX[j] = 25.0f + 120.0f * static_cast<float>(j - 1);
            m.input.loadVyEd[j] = 1.0f;
        }
    }
    app.mainWindow().setBounds(0, 0, 1600, 900);
    app.mainWindow().FormResize();
}

void expandPanel(benchmark::State& state) {
    App app;
    setUp(app, state.range(0) != 0);
    TForm00_Haupt& main = app.mainWindow();
    int panel = 2;
    for (auto _ : state) {
        main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).expand();
        panel = panel == 2 ? 3 : 2;
    }
}
BENCHMARK(expandPanel)->Arg(0)->Arg(1)->ArgNames({"fifty_loads"});

// A view button and a zoom step redraw the drawing; "largest" zooms to the largest scale first.
void viewAndZoom(benchmark::State& state) {
    App app;
    setUp(app, false);
    TForm00_Haupt& main = app.mainWindow();
    main.get<ui::SpeedButton>("SpBtn_Einz").click();
    if (state.range(0) != 0)
        for (int i = 0; i < 200; ++i)
            main.get<ui::SpeedButton>("SpBtn_ZoomIn").click();
    bool in = false;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            // at the largest scale: one step out and back in
            (in ? main.get<ui::SpeedButton>("SpBtn_ZoomIn") : main.get<ui::SpeedButton>("SpBtn_ZoomOut"))
                .click();
        } else {
            main.get<ui::SpeedButton>("SpBtn_Einz").click();
        }
        in = !in;
    }
}
BENCHMARK(viewAndZoom)->Arg(0)->Arg(1)->ArgNames({"largest_zoom"})->Unit(benchmark::kMillisecond);

} // namespace
