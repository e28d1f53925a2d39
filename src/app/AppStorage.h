#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "panels/PanelStorage.h"
#include "storage/StorageSteps.h"

class App;
class TDataModule1;
class TForm01_Projektverwaltung;
class TForm01_Projektdaten;
class ChannelBoltTable;
class TableViews;
class BracketDimensionTables;
class BracketLoadTables;
class BoltGridStorage;
namespace storage {
class StoreTransaction;
}

// The project storage wired into the program: the main window's storage interface and its file
// commands served by the data module, and the steps the storage asks of the main window.
class AppStorage final : public ProjectStorage, public ProjectStorageSteps, public PanelStorage {
public:
    explicit AppStorage(App& app);
    ~AppStorage() override;

    TDataModule1& data() { return *data_; }
    // The bracket dimension tables and the bolt table, by their operations.
    BracketDimensionTables& bracketTables() { return *bracketTables_; }
    // The toolbar's file commands and the exit button.
    void bindFileCommands();

    // ---- ProjectStorage ----
    void CreateWorkingDatabase() override;
    bool WorkingDatabaseExists() override;
    void InsertStartupRow(StartupRow row) override;
    void CloseConnection() override {}
    void OpenProjectFile(const std::string& path) override;
    void SelectLastPosition() override;
    void ResetProjectData() override;
    void ClearProjectDate() override;
    void SetProjectDateToToday() override;
    void DockProjectTree() override;
    void FocusPositionTree() override;
    void RebuildPositionTree() override;
    void StoreBeforeVariantChange() override;
    void RunBracketTableStep(int variant) override;
    void StoreBracketVariant(int variant) override;

    // ---- ProjectStorageSteps ----
    void setCaption(const std::string& caption) override;
    void WriteSettingsFile() override;
    void runBracketVariantStep(int variant) override;
    void resetForNewProject() override;
    void resetForAddedPosition() override;
    void resetInputFormsForPosition() override;
    void showCoverPanels(bool on) override;
    void expandProjectPanel() override;
    void refreshAfterPositionLoad() override;
    void showDocumentInEveryWindow() override;
    void setKeyPreview(bool on) override;

    // ---- PanelStorage: the windows' own writes, each in one transaction ----
    void UpdateMenu_OptionsRow() override;
    void UpdateMenu_OptionsAndChannelRows() override;
    void InsertMenu07_LastGridRow(int load) override;
    void RewriteMenu07_LastGridRows() override;
    void UpdateMenu07_LastGridRows() override;
    bool tableLoadRunning() const override;

private:
    // The main window's closing: the edit being typed committed, then the closing question of the
    // project; `canClose` false (Cancel, or Yes with a save that did not happen) keeps it open.
    void FormClose(bool& canClose);
    // The current position's rows of a table written anew from the windows, unless a load runs.
    void writeRows(std::initializer_list<const char*> tables);
    void insertStartupRow(StartupRow row);
    void followShownReinforcementType();
    void showChannelVariantsOfModel();

    App& app_;
    TForm01_Projektverwaltung& tree_;
    TForm01_Projektdaten& projectData_;
    std::unique_ptr<TDataModule1> data_;
    std::vector<std::string> recovered_;
    // Where a working copy that could not be read was kept.
    std::vector<std::string> unreadable_;
    // The transaction of the start-up rows while they are inserted.
    std::unique_ptr<storage::StoreTransaction> startupRows_;
    // The panels' tables.
    std::unique_ptr<TableViews> tableViews_;
    std::unique_ptr<ChannelBoltTable> channelTable_;
    std::vector<std::unique_ptr<TableBinding>> tables_;
    std::unique_ptr<BracketDimensionTables> bracketTables_;
    std::unique_ptr<BoltGridStorage> boltGrid_; // the bolt grid's rows, through bracketTables_
    std::unique_ptr<BracketLoadTables> bracketLoadTables_;
};
