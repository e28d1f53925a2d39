#pragma once

// The real program started in a given program folder, with its real project storage; a child
// process and its parent can start it in the same folder one after the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppStorage.h"
#include "app/AppTestSupport.h"
#include "model/Document.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

// The project data's member ("Bauteil") a project file holds: what the tests' programs type.
inline std::string partIn(const std::string& file) {
    db::Database d(file, db::OpenMode::ReadOnly);
    db::Row p;
    d.queryOne("SELECT Bauteil FROM Menu01_Projektverwaltung", {}, p);
    return p.text("Bauteil");
}

// The program started in a given program folder (a child and the parent share it).
struct Program {
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    Program(const fs::path& folder, std::vector<std::string> commandLine = {}) {
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->setCommandLine(std::move(commandLine));
        app->start();
        host.runPosted();
    }
    TDataModule1& data() { return dynamic_cast<AppStorage&>(*app->services().storage).data(); }
    AppStorage& storage() { return dynamic_cast<AppStorage&>(*app->services().storage); }
    TForm01_Projektdaten& projectDataWindow() { return app->window<TForm01_Projektdaten>(); }
    void click(const char* button) { app->mainWindow().get<ui::SpeedButton>(button).click(); }
    // The next store writes its pages into the file before its commit (a small page cache and the
    // longest office text the project-data dialog takes), so that a store cut off leaves a file
    // that only its journal can mend.
    void spillStoresEarly() {
        data().live().query("PRAGMA cache_size=1");
        projectDataWindow().get<ui::Edit>("M_BuroFirma").setText(std::string(150, 'w'));
    }
    void setPart(const std::string& text) {
        projectDataWindow().get<ui::Edit>("E_Bauteil").setText(text);
        data().StoreCurrentPosition();
    }
    // Adds a position through the add dialog, as the user does; it becomes current.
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

} // namespace
