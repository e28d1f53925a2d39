// Time of the headless work of one bracket edit (drawings are the recording stand-in): a plate
// width of the slab-top bracket (bolt layout, load group, the bracket analysis of the redraw, the
// input checks), and a bolt of the general bracket with fifty bolts (bounds, sort, placement, input
// refresh, analysis, checks).
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_09_Konsolenabmessungen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The started program with the bracket variant taken and its dimension panel docked.
template <class Panel> Panel& bracketPanel(AppFixture& f, int variant, float channelLength) {
    f.start();
    f.app->model().input.bracketVariant = variant;
    f.app->model().input.channelLength = channelLength;
    auto& panel = f.app->window<Panel>();
    panel.DockIntoCategoryPanel();
    return panel;
}

void slabTopPlateWidth(benchmark::State& state) {
    AppFixture f;
    auto& panel = bracketPanel<TForm09_1_Konsolenabmessungen>(f, 1, 1000);
    auto& width = panel.get<ui::Edit>("E_KonB");
    int round = 0;
    for (auto _ : state) {
        width.setText(round % 2 == 0 ? "220" : "260");
        width.OnExit(width);
        ++round;
    }
}
BENCHMARK(slabTopPlateWidth)->Unit(benchmark::kMicrosecond);

void generalBracketBoltWithFiftyBolts(benchmark::State& state) {
    AppFixture f;
    auto& panel = bracketPanel<TForm09_3_Konsolenabmessungen>(f, 3, 6000);
    Document& m = f.app->model();
    m.input.bracketB = 500;
    // fifty bolts 8 mm apart from 50 to 442
    m.input.bracketBoltCount = 50;
    for (int i = 1; i <= 50; ++i)
        m.input.bracketBoltX[static_cast<size_t>(i)] = 50.0f + 8.0f * static_cast<float>(i - 1);
    panel.ShowBoltRows();
    ui::StringGrid& grid = panel.get<ui::StringGrid>("StrGrid_3_Kon");
    int round = 0;
    for (auto _ : state) {
        // the middle bolt moves to either end, so the rows are sorted each time
        const int row = round % 2 == 0 ? 25 : 1;
        grid.selectCell(1, row);
        grid.editCellByUser(1, row, round % 2 == 0 ? "20" : "245");
        grid.keyDown(ui::keyReturn);
        ++round;
    }
}
BENCHMARK(generalBracketBoltWithFiftyBolts)->Unit(benchmark::kMicrosecond);

} // namespace
