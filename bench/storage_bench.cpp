// Project storage on a real file: a store of the current position, a tree click that switches
// position, Save as of a project with 50 positions, Open of the largest position the program makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/ui/ScriptedHost.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"
#include "storage/StorageSteps.h"
#include "texts/TextStore.h"

namespace {

namespace fs = std::filesystem;

struct QuietSteps : ProjectStorageSteps {
    TDataModule1* data = nullptr;
    void setCaption(const std::string&) override {}
    void WriteSettingsFile() override {}
    void runBracketVariantStep(int variant) override { data->RunVariantStorageStep(variant); }
    void resetForNewProject() override {}
    void resetForAddedPosition() override {}
    void resetInputFormsForPosition() override {}
    void showCoverPanels(bool) override {}
    void expandProjectPanel() override {}
    void refreshAfterPositionLoad() override {}
    void showDocumentInEveryWindow() override {}
    void setKeyPreview(bool) override {}
};

struct Project {
    explicit Project(int positions)
        : ui(host), tree(ui, model), projectData(ui),
          data({model,
                texts,
                host,
                tree,
                projectData,
                steps,
                {projectFilePath, projectFolder, defaultProjectName, windowTitle, isLoadingProject}}) {
        dir = fs::temp_directory_path() / ("qorvane-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        InitialiseProjectData(model, nullptr);
        projectFolder = dir.string() + "/";
        steps.data = &data;
        tree.connect(data, steps);
        tree.positionColumnTitle = "Position";
        data.CreateWorkingDatabase();
        tree.InitPositionList();
        data.InsertStartupRows();
        for (int i = 2; i <= positions; ++i) {
            tree.setPositionCount(i);
            tree.get<ui::StringGrid>("StrGrid").setCell(0, i, "Position " + std::to_string(i));
            tree.get<ui::StringGrid>("StrGrid").setCell(1, i, "1");
            tree.get<ui::StringGrid>("StrGrid").setCell(2, i, "0");
            tree.RebuildPositionTree();
            data.InsertAddedPositionRows();
            tree.storedPositionKey = tree.currentName();
        }
    }
    ~Project() { fs::remove_all(dir); }

    fs::path dir;
    Document model;
    // The program's values the storage reads and writes beside the document.
    std::string projectFilePath, projectFolder, defaultProjectName = "Project", windowTitle;
    uint8_t isLoadingProject = 0;
    TextStore texts;
    ui::ScriptedHost host;
    ui::UiContext ui;
    QuietSteps steps;
    TForm01_Projektverwaltung tree;
    TForm01_Projektdaten projectData;
    TDataModule1 data;
};

void BM_StoreCurrentPosition(benchmark::State& state) {
    Project p(1);
    for (auto _ : state)
        p.data.StoreCurrentPosition();
}
BENCHMARK(BM_StoreCurrentPosition)->Unit(benchmark::kMillisecond);

// A store that writes (the member's text changes each time) in a project of 50 positions: the
// commit and what the program notes of the file after it (its times and its content, against which
// another program's change is told).
void BM_StoreWritingAChange(benchmark::State& state) {
    Project p(50);
    int n = 0;
    for (auto _ : state) {
        p.projectData.get<ui::Edit>("E_Bauteil").setText("member " + std::to_string(n++ % 2));
        p.data.StoreCurrentPosition();
    }
}
BENCHMARK(BM_StoreWritingAChange)->Unit(benchmark::kMillisecond);

void BM_TreeClickSwitchesPosition(benchmark::State& state) {
    Project p(50);
    int row = 1;
    for (auto _ : state) {
        row = row == 1 ? 50 : 1;
        p.tree.get<ui::TreeView>("VST_Form01")
            .clickCell(*p.tree.get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
    }
}
BENCHMARK(BM_TreeClickSwitchesPosition)->Unit(benchmark::kMillisecond);

void BM_SaveAsFiftyPositions(benchmark::State& state) {
    Project p(50);
    int n = 0;
    for (auto _ : state) {
        p.host.fileAnswers.push_back((p.dir / ("saved" + std::to_string(n++ % 2) + ".qor")).string());
        p.data.SaveProjectAs();
    }
}
BENCHMARK(BM_SaveAsFiftyPositions)->Unit(benchmark::kMillisecond);

} // namespace

// The same on the whole program, with every input window bound to its table: a position switch
// (store, the loads of every table, the refresh) and Save as of fifty positions.
#include "app/AppServices.h"
#include "app/AppStorage.h"
#include "app/AppTestSupport.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "storage/PositionDialogs.h"

namespace {

struct ProgramProject {
    explicit ProgramProject(int positions) {
        folder = fs::temp_directory_path() / ("qorvane-bench-app-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->start();
        host.runPosted();
        auto& tree = app->window<TForm01_Projektverwaltung>();
        auto& add = app->window<TForm01_PositionHinzufugen>();
        for (int i = 2; i <= positions; ++i) {
            host.modalAnswers.push_back([&add, i](ui::Form&) {
                add.get<ui::Edit>("E_PosNames").setText("Position " + std::to_string(i));
                add.get<ui::Button>("BitBtn_PosHin_OK").click();
                return ui::ModalResult::None;
            });
            tree.get<ui::TreeView>("VST_Form01")
                .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
        }
    }
    ~ProgramProject() {
        app.reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    StyleWatchingHost host;
    std::unique_ptr<App> app;
};

void BM_ProgramPositionSwitch(benchmark::State& state) {
    ProgramProject p(2);
    auto& tree = p.app->window<TForm01_Projektverwaltung>();
    int row = 1;
    for (auto _ : state) {
        row = row == 1 ? 2 : 1;
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
    }
}
BENCHMARK(BM_ProgramPositionSwitch)->Unit(benchmark::kMillisecond);

void BM_ProgramSaveAsFiftyPositions(benchmark::State& state) {
    ProgramProject p(50);
    int n = 0;
    for (auto _ : state) {
        p.host.fileAnswers.push_back((p.folder / ("saved" + std::to_string(n++ % 2) + ".qor")).string());
        p.app->mainWindow().get<ui::SpeedButton>("SpBtn_SaveAs").click();
    }
}
BENCHMARK(BM_ProgramSaveAsFiftyPositions)->Unit(benchmark::kMillisecond);

// Open of a saved project of one position: as the program starts it, and the largest channel it
// makes (the general bracket, the longest typed length, the most anchors of the smallest spacing,
// each typed far beyond its edit's limit). No file the program refuses opens slower than this.
void openSaved(benchmark::State& state, bool largest) {
    ProgramProject p(1);
    if (largest) {
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        auto& c = p.app->window<TForm02_SchieneSchraube>();
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel2").expand();
        c.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(1);
        c.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
        for (auto [edit, text] : {std::pair{&c.get<ui::Edit>("E_Lange"), "99999999999"},
                                  std::pair{&c.get<ui::Edit>("E_AnzahlAnker"), "100000"}}) {
            if (edit == &c.get<ui::Edit>("E_AnzahlAnker")) c.get<ui::CheckBox>("ChB_AnzahlAnker").click();
            edit->setText(text);
            edit->OnExit(*edit);
        }
    }
    const std::string file = (p.folder / "saved.qor").string();
    p.host.fileAnswers.push_back(file);
    p.app->mainWindow().get<ui::SpeedButton>("SpBtn_SaveAs").click();
    for (auto _ : state)
        if (!dynamic_cast<AppStorage&>(*p.app->services().storage).data().OpenProjectFile(file))
            state.SkipWithError("the saved project did not open");
    state.counters["anchors"] = p.app->model().input.anchorCountPerProfile[1];
}

void BM_ProgramOpenStartPosition(benchmark::State& state) {
    openSaved(state, false);
}
BENCHMARK(BM_ProgramOpenStartPosition)->Unit(benchmark::kMillisecond);

void BM_ProgramOpenLargestPosition(benchmark::State& state) {
    openSaved(state, true);
}
BENCHMARK(BM_ProgramOpenLargestPosition)->Unit(benchmark::kMillisecond);

} // namespace
