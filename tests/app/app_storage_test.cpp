#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/ProjectModel.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektverwaltung.h"

namespace fs = std::filesystem;

namespace {

// The program with its real project storage, in a program folder of its own.
struct StoredApp {
    fs::path folder;
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    StoredApp() {
        folder = fs::temp_directory_path() / ("qorvane_storage_app_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->start();
        host.runPosted();
    }
    ~StoredApp() {
        app.reset();
        fs::remove_all(folder);
    }
    void click(const char* button) { app->mainWindow().get<ui::SpeedButton>(button).click(); }
};

TEST(AppStorage, StartUpMakesTheWorkingCopyAndTheToolbarSavesAndEnds) {
    StoredApp s;
    const std::string working = (s.folder / "Projects" / "Project.qor1").string();
    ASSERT_TRUE(fs::exists(working));
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    const std::string first = tree.currentName();
    EXPECT_FALSE(first.empty());
    {
        db::Database d(working, db::OpenMode::ReadOnly);
        EXPECT_EQ(d.listTables().size(), 11u);
        for (const char* t :
             {"Menu01_Position", "Menu02_Schieneschraube", "Menu07_LastGrid", "Menu_Options"}) {
            const auto rows = d.query(db::Sql::composed(std::string("SELECT PositionNames FROM ") + t));
            ASSERT_EQ(rows.size(), 1u) << t;
            EXPECT_EQ(rows[0].text("PositionNames"), first) << t;
        }
    }
    const std::string caption = s.app->mainWindow().caption();
    EXPECT_NE(caption.find("Project.qor - " + first), std::string::npos) << caption;
    EXPECT_TRUE(s.host.exceptions.empty());

    const std::string saved = (s.folder / "saved.qor").string();
    s.host.fileAnswers.push_back(saved);
    s.click("SpBtn_SaveAs");
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(working));
    EXPECT_EQ(s.app->model().projectFilePath, saved);
    EXPECT_EQ(s.app->mainWindow().caption(), s.app->model().windowTitle + saved);

    s.host.messageAnswers.push_back(ui::ModalResult::Cancel);
    s.click("SpBtn_Exit");
    EXPECT_TRUE(s.app->mainWindow().visible());
    s.host.messageAnswers.push_back(ui::ModalResult::No);
    s.click("SpBtn_Exit");
    EXPECT_FALSE(s.app->mainWindow().visible());
    EXPECT_TRUE(s.host.exceptions.empty());
}

} // namespace
