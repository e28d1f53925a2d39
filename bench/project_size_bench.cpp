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
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/Controls.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

// The run's folder, removed when the run ends.
fs::path benchFolder() {
    struct Folder {
        fs::path path;
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Folder folder = [] {
        fs::path f = fs::temp_directory_path() / ("qorvane-size-bench-" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        return Folder{f};
    }();
    return folder.path;
}

// The headless program's canvas: it draws and records as the recording canvas does, but keeps no
// more than the last call, so that the heap an opened project adds is the program's own and not
// the log of every line drawn since the start.
class ForgetfulCanvas final : public canvas::RecordingCanvas {
protected:
    void drawLine(canvas::Point from, canvas::Point to) override {
        RecordingCanvas::drawLine(from, to);
        clear();
    }
    void drawRectangle(int left, int top, int right, int bottom) override {
        RecordingCanvas::drawRectangle(left, top, right, bottom);
        clear();
    }
    void drawEllipse(int left, int top, int right, int bottom) override {
        RecordingCanvas::drawEllipse(left, top, right, bottom);
        clear();
    }
    void drawText(int x, int y, const std::string& text) override {
        RecordingCanvas::drawText(x, y, text);
        clear();
    }
};

struct Program {
    explicit Program(const fs::path& folder) {
        ui::Image::setCanvasFactory([] { return std::make_unique<ForgetfulCanvas>(); });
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

// The heap in use: what the allocator handed out from its arena and as mappings of their own (big
// blocks are mapped or not as the allocator's threshold has moved, so neither counts alone).
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void setCounters(benchmark::State& state, const std::string& file) {
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_OpenProject(benchmark::State& state) {
    const int positions = static_cast<int>(state.range(0));
    const std::string source = projectOf(positions);
    Program p(benchFolder() / "open");
    const std::string file = (benchFolder() / "open.qor").string();
    fs::copy_file(source, file, fs::copy_options::overwrite_existing);
    const double heapBefore = heapInUse();
    for (auto _ : state)
        if (!p.data().OpenProjectFile(file)) state.SkipWithError("the generated project did not open");
    // the heap the opened project holds beyond the program's own start-up project
    state.counters["heap_added"] = heapInUse() - heapBefore;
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
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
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
        channel.get<ui::Edit>("E_Anbauteildicke").setText(std::to_string(n % 7 + 1));
        channel.get<ui::Edit>("E_Anbauteildicke").OnExit(channel.get<ui::Edit>("E_Anbauteildicke"));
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
