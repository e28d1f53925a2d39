#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedHost.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectFiles.h"
#include "storage/StorageSteps.h"
#include "storage/StorageTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"

namespace storage_test {

namespace fs = std::filesystem;

// The program's values the storage reads and writes beside the document: the open file, the
// projects folder, the caption's start and the loading flag.
struct ProgramState {
    std::string projectFilePath;
    std::string projectFolder;
    std::string defaultProjectName = "Project";
    std::string windowTitle;
    uint8_t isLoadingProject = 0;
    ProjectFiles files() {
        // The values go over by position, so their order has to match what ProjectFiles expects.
        return {projectFilePath, projectFolder, defaultProjectName, windowTitle, isLoadingProject};
    }
};

// The main window as far as the storage sees it: records what it is asked to do and runs the
// storage step of the bracket-variant handlers.
struct MainWindowStandIn : ProjectStorageSteps {
    // Not owned: these point at the fixture's own members and stay null until SetUp fills them.
    // The handlers below use them unchecked.
    Document* model = nullptr;
    TDataModule1* data = nullptr;
    TForm01_Projektverwaltung* tree = nullptr;
    std::string caption;
    std::vector<std::string> log;
    int settingsWrites = 0;

    void setCaption(const std::string& c) override { caption = c; }
    void WriteSettingsFile() override { ++settingsWrites; }
    void runBracketVariantStep(int variant) override {
        log.push_back("variant " + std::to_string(variant));
        // While a project is loading, the model keeps its variant. The storage step below runs
        // either way.
        if (!data->files().isLoadingProject) model->input.bracketVariant = variant;
        data->RunVariantStorageStep(variant);
    }
    void resetForNewProject() override {
        log.push_back("reset");
        InitialiseProjectData(*model, nullptr);
        data->ResetProjectData();
        tree->RebuildPositionTree();
        // Comes after the defaults are restored, so outside a load the model ends with variant 0.
        // The log shows "reset" ahead of "variant 0".
        runBracketVariantStep(0);
    }
    // The panels' reset is the panels' own; here the model's defaults and the tree.
    void resetForAddedPosition() override {
        log.push_back("reset position");
        InitialiseProjectData(*model, nullptr);
        runBracketVariantStep(0);
    }
    void resetInputFormsForPosition() override {
        log.push_back("reset panels");
        tree->RebuildPositionTree();
    }
    void showCoverPanels(bool on) override { log.push_back(on ? "cover" : "uncover"); }
    void expandProjectPanel() override { log.push_back("expand"); }
    void refreshAfterPositionLoad() override { log.push_back("refresh"); }
    void showDocumentInEveryWindow() override { log.push_back("show"); }
    void setKeyPreview(bool) override {}
};

class StorageTest : public ::testing::Test {
protected:
    StorageTest()
        : ui(host), tree(ui, model), projectData(ui),
          data(TDataModule1::Parts{model, texts, host, tree, projectData, steps, program.files()}) {}

    void SetUp() override {
        // Process id and test name keep test processes running side by side out of each other's
        // folders. A leftover folder of the same name is removed before the new one is made.
        dir = fs::temp_directory_path() / ("qorvane-storage-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Projects");
        InitialiseProjectData(model, nullptr);
        attachProjectTreeTexts(texts, tree);
        applyLanguageTexts(Language::English, texts, model.input, 0);
        texts.set(TextKind::MainString, kMainWindow, "msgSaveProjectQuestion", 0, "Save the project?");
        program.windowTitle = "Qorvane 1.0 - ";
        // The closing slash is needed because working() appends the file name directly.
        program.projectFolder = (dir / "Projects").string() + "/";
        program.projectFilePath.clear();
        steps.model = &model;
        steps.data = &data;
        steps.tree = &tree;
        tree.connect(data, steps);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The program's start: working copy, the first position, its rows.
    void startUp() {
        // A failed ASSERT_TRUE leaves only this helper; the calling test carries on.
        ASSERT_TRUE(data.CreateWorkingDatabase());
        tree.InitPositionList();
        data.InsertStartupRows();
    }

    // What the add dialog does: a new last row, its rows, then it becomes current.
    void addPosition(const std::string& name, const std::string& quantity = "1") {
        ui::TreeView& treeView = tree.get<ui::TreeView>("VST_Form01");
        treeView.OnMouseDown(treeView, ui::MouseButton::Left, ui::ShiftState{}, 0, 0);
        tree.setPositionCount(tree.positionCount() + 1);
        // Row 0 holds no position, so the raised count is also the new row's index: with one
        // position present the count becomes 2 and the cells go into row 2.
        const int row = tree.positionCount();
        tree.get<ui::StringGrid>("StrGrid").setCell(0, row, name);
        tree.get<ui::StringGrid>("StrGrid").setCell(1, row, quantity);
        tree.get<ui::StringGrid>("StrGrid").setCell(2, row, "0");
        tree.RebuildPositionTree();
        data.InsertAddedPositionRows();
        tree.storedPositionKey = tree.currentName();
    }

    // A click of the user on a position's cell (node index = grid row).
    void clickRow(int row, int column = 0) {
        // The node is dereferenced unchecked, so the row must already be in the tree.
        tree.get<ui::TreeView>("VST_Form01")
            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), column);
    }

    std::vector<std::string> gridNames() const {
        std::vector<std::string> names;
        for (int r = 1; r <= tree.positionCount(); ++r)
            names.push_back(tree.get<ui::StringGrid>("StrGrid").cell(0, r));
        return names;
    }

    // Position names stored in a file, in stored order.
    static std::vector<std::string> storedNames(const std::string& path,
                                                const char* table = "Menu01_Position") {
        // Opened read-only, so looking at the rows cannot change the file under test.
        db::Database d(path, db::OpenMode::ReadOnly);
        std::vector<std::string> names;
        for (const db::Row& r : d.query(db::Sql::composed(std::string("SELECT PositionNames FROM ") +
                                                          db::quoteIdentifier(table) + " ORDER BY rowid")))
            names.push_back(r.text("PositionNames"));
        return names;
    }

    static std::string bytes(const fs::path& p) {
        // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty
        // string, so two missing files compare equal.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string working() const { return program.projectFolder + "Project.qor1"; }

    fs::path dir;
    Document model;
    ProgramState program;
    TextStore texts;
    ui::ScriptedHost host;
    ui::UiContext ui;
    MainWindowStandIn steps;
    TForm01_Projektverwaltung tree;
    TForm01_Projektdaten projectData;
    TDataModule1 data;
};

} // namespace storage_test
