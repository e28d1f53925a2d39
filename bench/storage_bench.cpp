// Project storage on a real file: a store of the current position, a tree click that switches
// position, Save as of a project with 50 positions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "model/InitialState.h"
#include "model/ProjectModel.h"
#include "platform/ui/ScriptedHost.h"
#include "storage/Bib_DB.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/StorageSteps.h"
#include "texts/TextStore.h"

namespace {

namespace fs = std::filesystem;

struct QuietSteps : ProjectStorageSteps {
    TDataModule1* data = nullptr;
    void setCaption(const std::string&) override {}
    void writeSettingsFile() override {}
    void runBracketVariantStep(int variant) override { data->RunVariantStorageStep(variant); }
    void resetForNewProject() override {}
    void resetForAddedPosition() override {}
    void resetInputPanelsForPosition() override {}
    void showCoverPanels(bool) override {}
    void expandProjectPanel() override {}
    void refreshAfterPositionLoad() override {}
    void setKeyPreview(bool) override {}
};

struct Project {
    explicit Project(int positions)
        : ui(host), tree(ui, model), projectData(ui), data({model, texts, host, tree, projectData, steps}) {
        dir = fs::temp_directory_path() / ("qorvane-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        InitialiseProjectData(model, nullptr);
        model.projectFolder = dir.string() + "/";
        steps.data = &data;
        tree.connect(data, steps);
        tree.positionColumnTitle = "Position";
        data.CreateWorkingDatabase();
        tree.InitPositionList();
        data.InsertStartupRows();
        for (int i = 2; i <= positions; ++i) {
            tree.setPositionCount(i);
            tree.StrGrid.setCell(0, i, "Position " + std::to_string(i));
            tree.StrGrid.setCell(1, i, "1");
            tree.StrGrid.setCell(2, i, "0");
            tree.RebuildPositionTree();
            data.InsertAddedPositionRows();
            tree.storedPositionKey = tree.currentName();
        }
    }
    ~Project() { fs::remove_all(dir); }

    fs::path dir;
    ProjectModel model;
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

void BM_TreeClickSwitchesPosition(benchmark::State& state) {
    Project p(50);
    int row = 1;
    for (auto _ : state) {
        row = row == 1 ? 50 : 1;
        p.tree.VST_Form01.clickCell(*p.tree.VST_Form01.nodeAt(row), 0);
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
