// Time of one commit of the load grid with fifty arbitrary loads: the cell read, the sort by
// position, the copy of every row into the model, the placement, the input refresh and the checks.
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void commitWithFiftyLoads(benchmark::State& state) {
    AppFixture f;
    f.start();
    f.app->mainWindow().setBounds(0, 0, 1600, 900);
    f.app->mainWindow().FormResize();
    auto& channel = f.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::ComboBox>("CB_Lange")
        .selectByUser(channel.get<ui::ComboBox>("CB_Lange").itemCount() - 1); // the longest standard channel
    auto& loads = f.app->window<TForm07_Belastung>();
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
    while (loads.loadRows() < 50)
        loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    ui::StringGrid& grid = loads.get<ui::StringGrid>("StrGrid");
    int round = 0;
    for (auto _ : state) {
        // the position of the middle load moves back and forth, so the rows are sorted each time
        grid.selectCell(4, 25);
        grid.editCellByUser(4, 25, std::to_string(round % 2 == 0 ? 40 : 6000));
        grid.keyDown(ui::keyReturn);
        ++round;
    }
}
BENCHMARK(commitWithFiftyLoads)->Unit(benchmark::kMillisecond);

} // namespace
