// A switch of the bracket variant on the started program with its real project file: the window
// and panels rearranged, the bracket analysis and views drawn through the Qt canvas as the program
// draws them, the table step (the position's rows loaded, the variant being in the file already)
// and the store (budget: 200 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "OffscreenGui.h"
#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtCanvas.h"

namespace {

namespace fs = std::filesystem;

struct StartedProgram {
    StartedProgram() {
        OffscreenGuiApp();
        InstallQtImageCanvases();
        folder = fs::temp_directory_path() / ("qorvane-switch-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->start();
        host.runPosted();
    }
    ~StartedProgram() {
        app.reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    ui::ScriptedHost host;
    std::unique_ptr<App> app;
};

// Variant 1 and variant 3 in turn; after the first round both have their rows, so each switch
// loads the position's rows.
void BM_BracketVariantSwitch(benchmark::State& state) {
    StartedProgram p;
    TForm00_Haupt& main = p.app->mainWindow();
    main.ApplyBracketVariant(1);
    main.ApplyBracketVariant(3);
    const auto* canvas = dynamic_cast<const QtCanvas*>(&main.get<ui::Image>("Image2").canvas());
    if (!canvas || canvas->image().isNull()) {
        state.SkipWithError("the bracket views are not drawn on a Qt canvas");
        return;
    }
    bool first = true;
    for (auto _ : state) {
        if (first)
            main.ApplyBracketVariant(1);
        else
            main.ApplyBracketVariant(3);
        first = !first;
    }
}
BENCHMARK(BM_BracketVariantSwitch)->Unit(benchmark::kMillisecond);

} // namespace
