// Time of the headless work of one bracket edit (drawings are the recording stand-in): a plate
// width of the slab-top bracket (bolt layout, load group, the bracket analysis of the redraw, the
// input checks), and a bolt of the general bracket with fifty bolts (bounds, sort, placement, input
// refresh, analysis, checks).
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/ProjectModel.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void slabTopPlateWidth(benchmark::State& state) {
    AppFixture f;
    f.start();
    ProjectModel& m = f.app->model();
    m.bracketVariant = 1;
    m.channelLength = 1000;
    auto& panel = f.app->window<TForm09_1_Konsolenabmessungen>();
    panel.DockIntoCategoryPanel();
    int round = 0;
    for (auto _ : state) {
        panel.E_KonB.setText(round % 2 == 0 ? "220" : "260");
        panel.E_KonBExit();
        ++round;
    }
}
BENCHMARK(slabTopPlateWidth)->Unit(benchmark::kMicrosecond);

void generalBracketBoltWithFiftyBolts(benchmark::State& state) {
    AppFixture f;
    f.start();
    ProjectModel& m = f.app->model();
    m.bracketVariant = 3;
    m.channelLength = 6000;
    auto& panel = f.app->window<TForm09_3_Konsolenabmessungen>();
    panel.DockIntoCategoryPanel();
    m.bracketB = 500;
    // fifty bolts 8 mm apart from 50 to 442
    m.bracketBoltCount = 50;
    for (int i = 1; i <= 50; ++i)
        m.bracketBoltX[static_cast<size_t>(i)] = 50.0f + 8.0f * static_cast<float>(i - 1);
    panel.ShowBoltRows();
    ui::StringGrid& grid = panel.StrGrid_3_Kon;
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
