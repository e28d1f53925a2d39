// Fuzz target: a saved project whose cells the input rewrites (numbers, texts, NULL, "NaN", "inf",
// values beyond every range) is opened as the Open command does, by one program that lives through
// every input (an Open replaces the whole project, so no input inherits another's values). Whatever the cells
// hold, the program does not fail: a file it refuses leaves the project before live; a file it opens is
// loaded completely and takes a store and a switch of position.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/App.h"
#include "app/AppServices.h"
#include "app/AppStorage.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScriptedHost.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectSchema.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path f =
        fs::temp_directory_path() / ("qorvane_fuzz_values_" + std::to_string(::getpid()));
    return f;
}

struct Program {
    ui::ScriptedHost host;
    std::unique_ptr<App> app;
    Program() {
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder().string());
        app->start();
        host.runPosted();
    }
    TDataModule1& data() { return dynamic_cast<AppStorage&>(*app->services().storage).data(); }
    void addPosition(const std::string& name) {
        auto& tree = app->window<TForm01_Projektverwaltung>();
        auto& add = app->window<TForm01_PositionHinzufugen>();
        host.modalAnswers.push_back([&add, name](ui::Form&) {
            add.get<ui::Edit>("E_PosNames").setText(name);
            add.get<ui::Button>("BitBtn_PosHin_OK").click();
            return ui::ModalResult::None;
        });
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
    }
};

// The project the inputs change: three positions, the last with bracket variant 3, saved once.
const std::string& savedProject() {
    static const std::string path = [] {
        fs::remove_all(folder());
        fs::create_directories(folder() / "Projects");
        const std::string file = (folder() / "saved.qor").string();
        Program p;
        p.addPosition("B");
        p.app->services().bracketVariants->ApplyBracketVariant(1);
        p.addPosition("C");
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        p.host.fileAnswers.push_back(file);
        p.app->mainWindow().get<ui::SpeedButton>("SpBtn_SaveAs").click();
        if (!p.host.exceptions.empty()) std::abort();
        return file;
    }();
    return path;
}

// The input, read as a stream of small decisions.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool done() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    template <class T> T raw() {
        T v{};
        unsigned char b[sizeof(T)] = {};
        for (auto& c : b)
            c = byte();
        std::memcpy(&v, b, sizeof v);
        return v;
    }
};

db::Value valueFrom(Input& in) {
    static const char* const texts[] = {"NaN",   "nan",    "inf",        "-inf",        "Infinity",
                                        "1e999", "-1e999", "1e308",      "3.5e38",      "-0",
                                        "0x10",  "",       " 12 ",       "1,5",         "abc",
                                        "true",  "false",  "2147483648", "-2147483649", "9223372036854775808",
                                        "1e-320"};
    static const double reals[] = {1e300, -1e300, 3.4e39, 2147483648.0, -2147483649.0, 1e19, 0.5,
                                   -0.5,  1e-320, 1e9,    -1e9,         65536.0,       1e38};
    static const int64_t integers[] = {-1, 0,  1,  2,   3,    4,         7,         10,        11,
                                       49, 50, 51, 100, 1000, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX};
    switch (in.byte() % 7) {
    case 0:
        return nullptr;
    case 1:
        return in.raw<int64_t>();
    case 2:
        return in.raw<double>();
    case 3: {
        std::string s;
        for (uint8_t n = in.byte() % 24; n > 0 && !in.done(); --n)
            s += static_cast<char>(in.byte());
        return s;
    }
    case 4:
        return std::string(texts[in.byte() % std::size(texts)]);
    case 5:
        return reals[in.byte() % std::size(reals)];
    default:
        return integers[in.byte() % std::size(integers)];
    }
}

// Rewrites up to 32 cells of the file as the input says, in one transaction without a journal
// file or a sync: the copy is the harness's own, and only the program's Open of it is under test.
void rewriteCells(const std::string& file, Input& in) {
    db::Database d(file, db::OpenMode::ReadWrite);
    d.writeWithoutJournalFile();
    db::Transaction cells(d);
    const std::vector<std::string> present = d.listTables();
    std::vector<const storage::TableDef*> tables;
    for (const storage::TableDef& t : storage::projectTables())
        for (const std::string& name : present)
            if (name == t.name) tables.push_back(&t);
    for (int edits = 0; edits < 32 && !in.done() && !tables.empty(); ++edits) {
        const storage::TableDef& t = *tables[in.byte() % tables.size()];
        const storage::ColumnDef& c = t.columns[in.byte() % t.columns.size()];
        const int64_t row = in.byte() % 12;
        const db::Value v = valueFrom(in);
        d.execute(db::Sql::composed("UPDATE " + db::quoteIdentifier(t.name) + " SET " +
                                    db::quoteIdentifier(c.name) + " = :v WHERE rowid = (SELECT rowid FROM " +
                                    db::quoteIdentifier(t.name) + " ORDER BY rowid LIMIT 1 OFFSET :row)"),
                  {{"v", v}, {"row", row}});
    }
    cells.commit();
}

// Measures text as the headless canvas does and paints nothing; the recording canvas of the
// views would keep every call of every input.
class MeasuringCanvas : public canvas::RecordingCanvas {
protected:
    void drawLine(canvas::Point, canvas::Point) override {}
    void drawRectangle(int, int, int, int) override {}
    void drawEllipse(int, int, int, int) override {}
    void drawText(int, int, const std::string&) override {}
};

// The one program of the run.
Program& program() {
    static Program* const p = [] {
        ui::Image::setCanvasFactory([] { return std::make_unique<MeasuringCanvas>(); });
        savedProject();
        // The working copy of the program that saved the project is not a project to recover.
        std::error_code ec;
        fs::remove(folder() / "Projects" / "Project.qor1", ec);
        // the run's folder goes with the run
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder(), ec);
        });
        auto* program = new Program;
        // What the start showed is not an input's doing.
        program->host.exceptions.clear();
        program->host.messages.clear();
        return program;
    }();
    return *p;
}

// libFuzzer's timeout alarm can cut the kernel's file copy short (EINTR); the copy is made again
// then, as any other failure stops the run.
void copyAnew(const std::string& from, const std::string& to) {
    for (;;) {
        std::error_code ec;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (!ec) return;
        if (ec != std::errc::interrupted)
            throw fs::filesystem_error("cannot copy the saved project", from, to, ec);
    }
}

// Stops the run with what the program showed, so that a finding says which property broke.
[[noreturn]] void fail(Program& p, const char* what, const std::string& before) {
    std::fprintf(stderr, "project_values: %s\n  project before: %s\n  project now: %s\n", what,
                 before.c_str(), p.app->session().projectFilePath.c_str());
    for (const std::string& e : p.host.exceptions)
        std::fprintf(stderr, "  error box: %s\n", e.c_str());
    for (const auto& message : p.host.messages)
        std::fprintf(stderr, "  message: %s\n", message.text.c_str());
    std::abort();
}

// Where an input's time goes, by step, by input size and by whether the file opened, printed at
// the end of a run when QORVANE_FUZZ_STEPS is set (fuzz/README.md holds a table of it).
class StepTimes {
public:
    enum Step { Copy, Rewrite, Open, Store, Switch, kSteps };
    static StepTimes& of() {
        static StepTimes t;
        return t;
    }
    // Runs f and counts its time to the step of the input that runs.
    template <class F> void time(Step step, F&& f) {
        if (!on_) return f();
        const auto start = std::chrono::steady_clock::now();
        f();
        pending_[step] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // The input ran: its size and outcome take its steps' times.
    void endInput(std::size_t size, bool opened) {
        Row& row = rows_[size < 64 ? 0 : size < 256 ? 1 : 2][opened ? 1 : 0];
        ++row.inputs;
        for (int s = 0; s < kSteps; ++s) {
            row.ms[s] += pending_[s];
            pending_[s] = 0;
        }
    }
    ~StepTimes() {
        if (!on_) return;
        static const char* const sizes[3] = {"0-63 B", "64-255 B", "256-512 B"};
        std::fprintf(stderr,
                     "project_values: mean ms per input\n"
                     "| input size | file | inputs | copy | rewrite | Open | store | switch | total |\n");
        for (int b = 0; b < 3; ++b)
            for (int o = 1; o >= 0; --o) {
                const Row& row = rows_[b][o];
                if (row.inputs == 0) continue;
                std::fprintf(stderr, "| %s | %s | %ld |", sizes[b], o ? "opened" : "refused", row.inputs);
                double total = 0;
                for (const double ms : row.ms) {
                    std::fprintf(stderr, " %.1f |", ms / static_cast<double>(row.inputs));
                    total += ms;
                }
                std::fprintf(stderr, " %.1f |\n", total / static_cast<double>(row.inputs));
            }
    }

private:
    struct Row {
        long inputs = 0;
        double ms[kSteps] = {};
    };
    bool on_ = std::getenv("QORVANE_FUZZ_STEPS") != nullptr;
    double pending_[kSteps] = {};
    Row rows_[3][2] = {};
};

} // namespace

// Inputs of any length up to 512 bytes from the start (a few dozen cells each), unless the run
// says otherwise: libFuzzer's length control would keep them at a handful of bytes for minutes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char lenControl[] = "-len_control=0";
    static char maxLen[] = "-max_len=512";
    bool hasLen = false, hasMax = false;
    for (char* a : args) {
        hasLen = hasLen || std::strncmp(a, "-len_control=", 13) == 0;
        hasMax = hasMax || std::strncmp(a, "-max_len=", 9) == 0;
    }
    if (!hasLen) args.insert(args.begin() + 1, lenControl);
    if (!hasMax) args.insert(args.begin() + 1, maxLen);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Program& p = program();
    const std::string& saved = savedProject();
    // Each input in a file of its own, the two names taking turns: the file of the input before
    // may still be the program's open project.
    static int turn = 0;
    const std::string file = (folder() / (++turn % 2 ? "input-a.qor" : "input-b.qor")).string();
    StepTimes& times = StepTimes::of();
    times.time(StepTimes::Copy, [&] { copyAnew(saved, file); });
    Input in{data, size};
    times.time(StepTimes::Rewrite, [&] { rewriteCells(file, in); });

    SessionState& session = p.app->session();
    const std::string before = session.projectFilePath;
    bool opened = false;
    times.time(StepTimes::Open, [&] { opened = p.data().OpenProjectFile(file); });
    // A refusal says why; an opened file loads without an error box; either way the program ends
    // up in one project, the one opened or the one before.
    if (session.isLoadingProject != 0) fail(p, "still loading after the Open", before);
    if (!opened && p.host.exceptions.empty()) fail(p, "refused without a message", before);
    if (opened && !p.host.exceptions.empty()) fail(p, "opened with an error box", before);
    if (!opened && session.projectFilePath != before) fail(p, "refused, but another project is live", before);
    if (opened) {
        if (session.projectFilePath != file) fail(p, "opened, but another project is live", before);
        // The loaded project takes a store and a switch to its first position (which may be
        // refused as damaged, with a message).
        times.time(StepTimes::Store, [&] { p.data().StoreCurrentPosition(); });
        auto& tree = p.app->window<TForm01_Projektverwaltung>();
        if (tree.positionCount() >= 1)
            times.time(StepTimes::Switch, [&] {
                ui::runGuarded(p.host, [&] {
                    tree.get<ui::TreeView>("VST_Form01")
                        .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 0);
                });
            });
    }
    times.endInput(size, opened);
    // What the host keeps of each input would grow without end.
    p.host.exceptions.clear();
    p.host.messages.clear();
    return 0;
}
