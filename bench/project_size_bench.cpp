// Open, a position switch, Save and Save as of projects of 3, 200 and 2,000 positions written by
// the program's own storage (tests/app/storage/GeneratedProject.h), on the whole program with every
// panel bound to its table. Counters: the heap an opened project adds and the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <map>
#include <memory>
#include <unistd.h>

#include "app/AppStorage.h"
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/storage/GeneratedProject.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

fs::path benchFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("qorvane-size-bench-" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

struct Program {
    explicit Program(const fs::path& folder) {
        fs::create_directories(folder / "Projects");
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->start();
        host.runPosted();
    }
    TDataModule1& data() { return dynamic_cast<AppStorage&>(*app->services().storage).data(); }
    TForm01_Projektverwaltung& tree() { return app->window<TForm01_Projektverwaltung>(); }
    StyleWatchingHost host;
    std::unique_ptr<App> app;
};

// The generated project of `positions` positions, written once per run.
const std::string& projectOf(int positions) {
    static std::map<int, std::string> files;
    auto it = files.find(positions);
    if (it != files.end()) return it->second;
    const fs::path folder = benchFolder() / ("writer" + std::to_string(positions));
    const std::string file = (benchFolder() / ("project" + std::to_string(positions) + ".qor")).string();
    {
        Program writer(folder);
        generated_project::writeProject(*writer.app, writer.host, file, positions);
    }
    fs::remove_all(folder);
    return files[positions] = file;
}

// A program that has opened a copy of the generated project.
struct OpenedProject {
    explicit OpenedProject(int positions, const char* name) : program(benchFolder() / name) {
        file = (benchFolder() / (std::string(name) + ".qor")).string();
        fs::copy_file(projectOf(positions), file, fs::copy_options::overwrite_existing);
        opened = program.data().OpenProjectFile(file);
    }
    ~OpenedProject() {
        program.app.reset();
        fs::remove_all(benchFolder() / name());
    }
    std::string name() const { return fs::path(file).stem().string(); }
    Program program;
    std::string file;
    bool opened = false;
};

void setCounters(benchmark::State& state, const std::string& file) {
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_OpenProject(benchmark::State& state) {
    const int positions = static_cast<int>(state.range(0));
    const std::string source = projectOf(positions);
    Program p(benchFolder() / "open");
    const std::string file = (benchFolder() / "open.qor").string();
    fs::copy_file(source, file, fs::copy_options::overwrite_existing);
    const double heapBefore = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state)
        if (!p.data().OpenProjectFile(file)) state.SkipWithError("the generated project did not open");
    // the heap the opened project holds beyond the program's own start-up project
    state.counters["heap_added"] = static_cast<double>(mallinfo2().uordblks) - heapBefore;
    setCounters(state, file);
}
BENCHMARK(BM_OpenProject)->Arg(3)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// A click on the first position, then on the last, and so on: each a store and a switch.
void BM_SwitchPosition(benchmark::State& state) {
    const int positions = static_cast<int>(state.range(0));
    OpenedProject p(positions, "switch");
    if (!p.opened) state.SkipWithError("the generated project did not open");
    auto& tree = p.program.tree();
    int row = positions;
    for (auto _ : state) {
        row = row == 1 ? positions : 1;
        tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(row), 0);
    }
    setCounters(state, p.file);
}
BENCHMARK(BM_SwitchPosition)->Arg(3)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The fixture thickness of the current position typed anew, then Save (in place) or Save as.
void saveAfterChange(benchmark::State& state, bool saveAs) {
    const int positions = static_cast<int>(state.range(0));
    OpenedProject p(positions, saveAs ? "saveas" : "save");
    if (!p.opened) state.SkipWithError("the generated project did not open");
    auto& channel = p.program.app->window<TForm02_SchieneSchraube>();
    int n = 0;
    for (auto _ : state) {
        channel.E_Anbauteildicke.setText(std::to_string(n % 7 + 1));
        channel.E_Anbauteildicke.OnExit(channel.E_Anbauteildicke);
        if (saveAs)
            p.program.host.fileAnswers.push_back(
                (benchFolder() / ("saved" + std::to_string(n % 2) + ".qor")).string());
        ++n;
        p.program.app->mainWindow().get<ui::SpeedButton>(saveAs ? "SpBtn_SaveAs" : "SpBtn_Save").click();
    }
    setCounters(state, p.file);
}

void BM_SaveAfterChange(benchmark::State& state) {
    saveAfterChange(state, false);
}
BENCHMARK(BM_SaveAfterChange)->Arg(3)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SaveAsAfterChange(benchmark::State& state) {
    saveAfterChange(state, true);
}
BENCHMARK(BM_SaveAsAfterChange)->Arg(3)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
