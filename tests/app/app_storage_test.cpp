#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "StoredApp.h"
#include "app/AppStorage.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;

namespace {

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
    EXPECT_EQ(s.app->session().projectFilePath, saved);
    // the title names the new file and still the position shown
    EXPECT_EQ(s.app->mainWindow().caption(), s.app->session().windowTitle + saved + " - " + first);

    s.host.messageAnswers.push_back(ui::ModalResult::Cancel);
    s.click("SpBtn_Exit");
    EXPECT_TRUE(s.app->mainWindow().visible());
    s.host.messageAnswers.push_back(ui::ModalResult::No);
    s.click("SpBtn_Exit");
    EXPECT_FALSE(s.app->mainWindow().visible());
    EXPECT_TRUE(s.host.exceptions.empty());
}

// The main window's close box asks the save question once: Cancel keeps the program; No ends it
// without saving; Yes saves (Save as for an unnamed project) and ends it, unless the save dialog
// is cancelled. Ending writes the settings and removes the working copy.
TEST(AppStorage, TheCloseBoxAsksWhetherToSave) {
    struct Case {
        const char* name;
        ui::ModalResult answer;
        bool giveFileName; // the Save-as dialog after Yes
        bool staysOpen;
        bool savedFile;
    };
    const Case cases[] = {
        {"Cancel", ui::ModalResult::Cancel, false, true, false},
        {"No", ui::ModalResult::No, false, false, false},
        {"Yes, named", ui::ModalResult::Yes, true, false, true},
        {"Yes, dialog cancelled", ui::ModalResult::Yes, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredApp s;
        const fs::path working = s.folder / "Projects" / "Project.qor1";
        const fs::path target = s.folder / "closing.qor";
        ASSERT_TRUE(fs::exists(working));
        fs::remove(s.settingsPath());
        s.host.messages.clear();
        s.host.messageAnswers.push_back(c.answer);
        if (c.answer == ui::ModalResult::Yes)
            s.host.fileAnswers.push_back(c.giveFileName ? std::optional<std::string>(target.string())
                                                        : std::nullopt);
        TForm00_Haupt& main = s.app->mainWindow();
        EXPECT_EQ(main.close(), !c.staysOpen);

        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text, s.app->texts().text(kMainWindow, "msgSaveProjectQuestion"));
        EXPECT_EQ(s.host.messages[0].caption, "Qorvane-VIRN");
        EXPECT_EQ(main.visible(), c.staysOpen);
        EXPECT_EQ(s.host.quitRequests, c.staysOpen ? 0 : 1);
        EXPECT_EQ(fs::exists(working), c.staysOpen);
        EXPECT_EQ(fs::exists(s.settingsPath()), !c.staysOpen);
        EXPECT_EQ(fs::exists(target), c.savedFile);
        EXPECT_TRUE(s.host.exceptions.empty());
    }
}

// A project named on the command line runs its position's bracket variant handler once, as the
// Open command does.
TEST(AppStorage, ACommandLineOpenRunsTheBracketVariantHandlerOnce) {
    const fs::path project =
        fs::temp_directory_path() / ("qorvane_cmdline_" + std::to_string(::getpid()) + ".qor");
    {
        StoredApp first;
        first.host.fileAnswers.push_back(project.string());
        first.click("SpBtn_SaveAs");
        ASSERT_TRUE(fs::exists(project));
    }
    CallLog log;
    RecordingBracketVariants variants{log};
    StoredApp s({project.string()}, &variants);
    EXPECT_EQ(s.app->session().projectFilePath, project.string());
    EXPECT_EQ(log.count("variant 0"), 1);
    EXPECT_EQ(log.calls.size(), 1u);
    EXPECT_TRUE(s.host.exceptions.empty());
    fs::remove(project);
}

// A project file on the command line that is refused (damaged, or held by another program) is
// told, and the fresh project that opens instead is what the title names, as at a start without
// a file.
TEST(AppStorage, ARefusedCommandLineProjectLeavesTheOpenProjectInTheTitle) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held elsewhere" : "damaged");
        const fs::path refused =
            fs::temp_directory_path() / ("qorvane_refused_" + std::to_string(::getpid()) + ".qor");
        std::ofstream(refused, std::ios::binary) << "not a project database";
        const int holder = held ? ::open(refused.c_str(), O_RDWR) : -1;
        if (held) {
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        {
            StoredApp s({refused.string()});
            EXPECT_EQ(s.host.exceptions.size(), 1u);
            const std::string caption = s.app->mainWindow().caption();
            const std::string position = s.app->window<TForm01_Projektverwaltung>().currentName();
            EXPECT_EQ(caption, s.app->session().windowTitle +
                                   (s.folder / "Projects" / "Project.qor").string() + " - " + position);
            EXPECT_EQ(caption.find(refused.filename().string()), std::string::npos) << caption;
        }
        if (holder >= 0) ::close(holder);
        fs::remove(refused);
    }
}

} // namespace

// A project left by a run that did not end normally is kept, and the message naming where speaks
// the user's language.
TEST(AppStorage, TheRecoveredProjectIsNamedInTheUsersLanguage) {
    struct Case {
        int language;
        const char* start;
    };
    const Case cases[] = {
        {0, "Das Projekt eines nicht regulär beendeten Programmlaufs wurde gespeichert unter "},
        {1, "The project of a run that did not end normally was kept as "},
        {3, "Le projet d'une exécution interrompue a été conservé sous "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        StoredApp s;
        const fs::path working = s.folder / "Projects" / "Project.qor1";
        ASSERT_TRUE(fs::exists(working));
        // the user enters something, then the run ends without its exit steps: the working copy
        // with the user's work stays behind
        s.app->window<TForm01_Projektdaten>().get<ui::Edit>("E_Bauteil").setText("work");
        dynamic_cast<AppStorage&>(*s.app->services().storage).data().StoreCurrentPosition();
        const fs::path kept = s.folder / "kept.qor1";
        fs::copy_file(working, kept);
        s.app.reset();
        if (!fs::exists(working)) fs::copy_file(kept, working);
        std::ofstream(s.settingsPath()) << "[Language]\nLanguage=" << c.language << "\n";
        s.host.messages.clear();
        s.app = std::make_unique<App>(s.host);
        s.app->setProgramFolder(s.folder.string());
        s.app->start();
        s.host.runPosted();
        bool told = false;
        for (const auto& message : s.host.messages)
            if (message.text.find("Recovered-") != std::string::npos) {
                EXPECT_EQ(message.text.rfind(c.start, 0), 0u) << message.text;
                told = true;
            }
        EXPECT_TRUE(told);
    }
}
