#include "app/AppStorage.h"

#include "app/App.h"
#include "app/AppInitialState.h"
#include "app/AppTableViews.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "app/PanelReset.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RulesPlacement.h"
#include "panels/BoltGrid.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/db/Database.h"
#include "platform/ui/Host.h"
#include "storage/BracketDimensionTables.h"
#include "storage/BracketLoadTables.h"
#include "storage/CrashPoints.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PanelTables.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"
#include "storage/StorageTexts.h"

namespace {

// The general bracket's bolt grid keeps its rows through the bracket dimension tables.
class BoltGridRows final : public BoltGridStorage {
public:
    explicit BoltGridRows(BracketDimensionTables& tables) : tables_(tables) {}
    void InsertMenu09_3_BoltGridRow(int row) override { tables_.InsertMenu09_3_BoltGridRow(row); }
    void RewriteMenu09_3_BoltGridRows() override { tables_.RewriteMenu09_3_BoltGridRows(); }
    void UpdateMenu09_3_KonsolenabmessungenRow() override { tables_.UpdateMenu09_3_KonsolenabmessungenRow(); }

private:
    BracketDimensionTables& tables_;
};

} // namespace

AppStorage::AppStorage(App& app)
    : app_(app), tree_(app.window<TForm01_Projektverwaltung>()),
      projectData_(app.window<TForm01_Projektdaten>()),
      data_(std::make_unique<TDataModule1>(
          TDataModule1::Parts{app.model(), app.texts(), app.host(), tree_, projectData_, *this,
                              ProjectFiles{app.session().projectFilePath, app.settings().projectFolder,
                                           app.session().defaultProjectName, app.session().windowTitle,
                                           app.session().isLoadingProject}})) {
    tree_.connect(*data_, *this);
    tree_.projectDataDialog = &projectData_;
    projectData_.connect(tree_, *data_);
    auto& add = app.window<TForm01_PositionHinzufugen>();
    auto& edit = app.window<TForm01_EditPosition>();
    auto& remove = app.window<TForm01_PositionEntfernen>();
    for (PositionDialog* dialog : {static_cast<PositionDialog*>(&add), static_cast<PositionDialog*>(&edit),
                                   static_cast<PositionDialog*>(&remove)})
        dialog->connect(tree_, *data_, *this);
    tree_.addPositionDialog = &add;
    tree_.editPositionDialog = &edit;
    tree_.removePositionDialog = &remove;
    tableViews_ = std::make_unique<AppTableViews>(app);
    channelTable_ = std::make_unique<ChannelBoltTable>(app.model(), *tableViews_);
    data_->setBinding("Menu02_Schieneschraube", channelTable_.get());
    auto bind = [this](const char* table, std::unique_ptr<TableBinding> binding) {
        data_->setBinding(table, binding.get());
        tables_.push_back(std::move(binding));
    };
    Document& m = app.model();
    bind("Menu_Options", std::make_unique<OptionsTable>(m, *tableViews_));
    bind("Menu03_Beton", std::make_unique<ConcreteTable>(m, *tableViews_));
    bind("Menu04_Bewehrung", std::make_unique<ReinforcementTable>(m, *tableViews_));
    bind("Menu05_Zulagebewehrung", std::make_unique<TensionReinforcementTable>(m, *tableViews_));
    bind("Menu06_Rbewehrung", std::make_unique<EdgeReinforcementTable>(m, *tableViews_));
    bind("Menu07_Belastung", std::make_unique<LoadSettingsTable>(m, *tableViews_));
    bind("Menu07_deltaX", std::make_unique<DisplacementTable>(m, *tableViews_));
    bind("Menu07_LastGrid", std::make_unique<LoadGridTable>(m, *tableViews_, app.texts()));
    app.panelContext().setStorage(this);
    bracketTables_ = std::make_unique<BracketDimensionTables>(*data_, *tableViews_, app.texts());
    boltGrid_ = std::make_unique<BoltGridRows>(*bracketTables_);
    app.window<TForm09_3_Konsolenabmessungen>().boltStorage = boltGrid_.get();
    bracketLoadTables_ = std::make_unique<BracketLoadTables>(
        *data_, *tableViews_, app.window<TForm10_1_KonsolenBelastung>().bindingTable(),
        app.window<TForm10_2_KonsolenBelastung>().bindingTable(),
        app.window<TForm10_3_KonsolenBelastung>().bindingTable());
}

AppStorage::~AppStorage() {
    if (app_.panelContext().storage() == this) app_.panelContext().setStorage(nullptr);
    bracketLoadTables_.reset();
    auto& bolts = app_.window<TForm09_3_Konsolenabmessungen>();
    if (bolts.boltStorage == boltGrid_.get()) bolts.boltStorage = nullptr;
    boltGrid_.reset();
    bracketTables_.reset();
}

void AppStorage::bindFileCommands() {
    TForm00_Haupt& main = app_.mainWindow();
    ui::Host& host = app_.host();
    main.fileCommands().Bind(FileCommands::Command::New, [this, &host, &main] {
        ui::runGuarded(host, [&] {
            // what is being typed belongs to the project being left, as at Open
            main.CommitOpenEdit();
            data_->NewProject();
            tree_.showProjectTitle(tree_.projectColumnTitle);
        });
    });
    main.fileCommands().Bind(FileCommands::Command::Open, [this, &host, &main] {
        const std::string title = main.caption();
        bool opened = false;
        ui::runGuarded(host, [&] {
            main.CommitOpenEdit();
            opened = data_->OpenProject();
        });
        // a file refused after the title named it leaves the project that is open in the title
        if (!opened && main.caption() != title) main.setCaption(tree_.positionCaption());
        app_.accordion().ShowCover(false);
    });
    main.fileCommands().Bind(FileCommands::Command::Save, [this, &host, &main] {
        ui::runGuarded(host, [&] {
            main.CommitOpenEdit();
            app_.settingsFile().WriteSettingsFile();
            data_->SaveProject();
        });
    });
    main.fileCommands().Bind(FileCommands::Command::SaveAs, [this, &host, &main] {
        ui::runGuarded(host, [&] {
            main.CommitOpenEdit();
            app_.settingsFile().WriteSettingsFile();
            data_->SaveProjectAs();
        });
    });
    // The exit button closes the main window as its close box does; the closing question
    // (FormClose) is asked once, before the window goes: Cancel, or Yes with a save that did not
    // happen, keeps it open; otherwise the program ends.
    main.fileCommands().Bind(FileCommands::Command::Exit, [&main] { main.close(); });
    main.OnCloseQuery = [this](ui::Control&, bool& canClose) { FormClose(canClose); };
    main.OnClose = [&host](ui::Control&) { host.requestQuit(); };
}

void AppStorage::FormClose(bool& canClose) {
    app_.mainWindow().CommitOpenEdit();
    canClose = data_->CloseProject();
}

void AppStorage::CreateWorkingDatabase() {
    recovered_ = data_->RecoverWorkingCopy();
    unreadable_ = data_->unreadableWorkingCopies();
    data_->CreateWorkingDatabase();
}

bool AppStorage::WorkingDatabaseExists() {
    return data_->hasLiveDatabase();
}

void AppStorage::InsertStartupRow(StartupRow row) {
    if (!data_->hasLiveDatabase()) return; // told once, when the working copy failed
    // The start-up rows, from the project data's to the options', go in together: a start cut off
    // among them leaves a working copy without positions, which the next start replaces.
    if (row == StartupRow::ProjectData)
        startupRows_ = std::make_unique<storage::StoreTransaction>(data_->live(), "start-up rows");
    try {
        insertStartupRow(row);
    } catch (...) {
        startupRows_.reset();
        throw;
    }
    if (row == StartupRow::Options && startupRows_) {
        startupRows_->commit();
        startupRows_.reset();
        data_->WatchWorkingCopyForChanges();
    }
}

void AppStorage::insertStartupRow(StartupRow row) {
    switch (row) {
    case StartupRow::ProjectData:
        data_->InsertMenu01_ProjektverwaltungRow();
        break;
    case StartupRow::Position:
        data_->InsertMenu01_PositionRow();
        break;
    case StartupRow::SchieneSchraube:
        data_->insertRows("Menu02_Schieneschraube");
        break;
    case StartupRow::Beton:
        data_->insertRows("Menu03_Beton");
        break;
    case StartupRow::Bewehrung:
        data_->insertRows("Menu04_Bewehrung");
        break;
    case StartupRow::Zulagebewehrung:
        data_->insertRows("Menu05_Zulagebewehrung");
        break;
    case StartupRow::Rbewehrung:
        data_->insertRows("Menu06_Rbewehrung");
        break;
    case StartupRow::Belastung:
        data_->insertRows("Menu07_Belastung");
        break;
    case StartupRow::BelastungDeltaX:
        data_->insertRows("Menu07_deltaX");
        break;
    case StartupRow::BelastungLastGrid:
        data_->insertRows("Menu07_LastGrid");
        break;
    case StartupRow::Options:
        data_->insertRows("Menu_Options");
        break;
    }
}

void AppStorage::OpenProjectFile(const std::string& path) {
    // a refused file is not open: the title names the project that is
    if (!data_->OpenProjectFile(path)) app_.mainWindow().setCaption(tree_.positionCaption());
}

void AppStorage::SelectLastPosition() {
    if (startupRows_) {
        startupRows_->commit();
        startupRows_.reset();
    }
    tree_.RebuildPositionTree();
    tree_.storedPositionKey = tree_.currentName();
    if (recovered_.empty() && unreadable_.empty()) return;
    for (const std::string& project : recovered_)
        app_.host().messageBox(tree_.recoveredProjectMessage + project + ".", "Qorvane",
                               ui::MessageIcon::Information, ui::mbOk);
    for (const std::string& kept : unreadable_) {
        std::string text = storage::storageText(app_.texts(), "msgWorkingCopyKept");
        if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, kept);
        app_.host().messageBox(text, "Qorvane", ui::MessageIcon::Warning, ui::mbOk);
    }
    recovered_.clear();
    unreadable_.clear();
    // once told, never told again (a start cut off before tells at the next)
    storage::crashPoint("recovery: told");
    data_->RecoveredProjectsAnnounced();
}

void AppStorage::ResetProjectData() {
    data_->ResetProjectData();
}
void AppStorage::ClearProjectDate() {
    projectData_.showDate("");
}
void AppStorage::SetProjectDateToToday() {
    data_->SetProjectDateToToday();
}

void AppStorage::DockProjectTree() {
    tree_.DockIntoCategoryPanel([this](ui::Control& box) { app_.accordion().DockInto(1, box); });
}

void AppStorage::FocusPositionTree() {
    tree_.selectFocusedNodeAndFocusTree();
}

void AppStorage::RebuildPositionTree() {
    tree_.RebuildPositionTree();
}

void AppStorage::setCaption(const std::string& caption) {
    app_.mainWindow().setCaption(caption);
}

void AppStorage::WriteSettingsFile() {
    app_.settingsFile().WriteSettingsFile();
}

// The handler of the variant runs its table step and its store itself.
void AppStorage::runBracketVariantStep(int variant) {
    app_.services().bracketVariants->ApplyBracketVariant(variant);
}

void AppStorage::StoreBeforeVariantChange() {
    if (data_->tableLoadRunning() || !data_->hasLiveDatabase()) return;
    data_->StoreCurrentPosition();
}

void AppStorage::RunBracketTableStep(int variant) {
    RunBracketVariantTableStep(variant, *data_, *bracketTables_, *bracketLoadTables_);
}

void AppStorage::StoreBracketVariant(int variant) {
    data_->RecordVariantAndStore(variant);
}

// The reset ticks its radio buttons in code, and a button that is ticked already raises no click:
// the reinforcement type then follows the button shown, as its click sets it.
void AppStorage::followShownReinforcementType() {
    app_.window<TForm04_Bewehrung>().FollowShownReinforcementType();
}

// The reset leaves the channel's Plus and Z41/22 boxes as they were: they show the model's
// defaults, set in code as a load sets them (Z41/22 with its profile slot).
void AppStorage::showChannelVariantsOfModel() {
    app_.window<TForm02_SchieneSchraube>().ShowChannelVariantsOfModel(app_.model());
}

void AppStorage::resetForNewProject() {
    AppInitialStateControls initial(app_);
    InitialiseProjectData(app_.model(), &initial);
    app_.mainWindow().ClearCapacityTableMode();
    ResetViewLayout(app_.mainWindow().drawingState());
    ResetInputForms(app_, 1);
    followShownReinforcementType();
    showChannelVariantsOfModel();
    runBracketVariantStep(0);
}

void AppStorage::resetForAddedPosition() {
    // The model's defaults first: the panels show them.
    // The project data belongs to the project, not to the new position.
    const std::string date = projectData_.date();
    AppInitialStateControls initial(app_);
    InitialiseProjectData(app_.model(), &initial);
    app_.mainWindow().ClearCapacityTableMode();
    ResetViewLayout(app_.mainWindow().drawingState());
    projectData_.showDate(date);
    ResetInputForms(app_, 0);
    followShownReinforcementType();
    showChannelVariantsOfModel();
    runBracketVariantStep(0);
}

void AppStorage::resetInputFormsForPosition() {
    ResetInputForms(app_, 0);
}

void AppStorage::showCoverPanels(bool on) {
    app_.mainWindow().ShowCovers(on);
}

void AppStorage::expandProjectPanel() {
    app_.accordion().Expand(1);
}

void AppStorage::refreshAfterPositionLoad() {
    Document& m = app_.model();
    PanelServices& services = app_.panelContext().services();
    PlaceLoadsAlongChannel(m, services);
    ComputeLoadSlidingRange(m, services, m.input.profileIndex, 1);
    app_.drawingPages().RefreshChannelViews();
}

void AppStorage::showDocumentInEveryWindow() {
    app_.ShowDocumentInEveryWindow();
}

void AppStorage::setKeyPreview(bool on) {
    app_.mainWindow().setKeyPreview(on);
}

// ---------------------------------------------------------------- the windows' own writes

bool AppStorage::tableLoadRunning() const {
    return data_->tableLoadRunning();
}

void AppStorage::writeRows(std::initializer_list<const char*> tables) {
    if (data_->tableLoadRunning() || data_->storesSuppressed() || data_->positionLoadRunning() ||
        !data_->hasLiveDatabase())
        return;
    if (!data_->mayWriteLive()) return;
    try {
        storage::StoreTransaction tx(data_->live(), "panel rows");
        for (const char* table : tables)
            data_->updateRows(table);
        tx.commit();
    } catch (const db::Error& e) {
        throw data_->fileError(e, data_->liveDatabaseFile);
    }
}

void AppStorage::UpdateMenu_OptionsRow() {
    writeRows({"Menu_Options"});
}

void AppStorage::UpdateMenu_OptionsAndChannelRows() {
    writeRows({"Menu_Options", "Menu02_Schieneschraube"});
}

// A new load may be sorted in among the others and renames them: the position's load rows are
// written anew, as every other change of the grid writes them.
void AppStorage::InsertMenu07_LastGridRow(int) {
    writeRows({"Menu07_LastGrid"});
}

void AppStorage::RewriteMenu07_LastGridRows() {
    writeRows({"Menu07_LastGrid"});
}

void AppStorage::UpdateMenu07_LastGridRows() {
    writeRows({"Menu07_LastGrid"});
}
