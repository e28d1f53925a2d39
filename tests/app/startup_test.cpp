/*
 * Starts the application on a recording test host and checks what the start-up did, in which
 * order, and how it copes with absent, read-only or odd input. A test first puts the settings
 * file, command line and failure switches in place on its AppFixture, because the start reads
 * them, and then starts. Results come from three places: the fixture's log gives the order of
 * calls, the host holds styles, messages and exceptions, and the windows show captions, folds and
 * visibility. Loops over cases build a new fixture per case, so log and host begin fresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "platform/sys/IniFile.h"

namespace fs = std::filesystem;

namespace {

// Replaces the file at the path. The language comes back as settings().languageIndex, and the
// brand goes to Firma_Nom, on which the update check depends. The stream is a temporary, so the
// file is flushed and closed when the statement ends, before a start reads it.
void writeIni(const std::string& path, int language, int brand) {
    std::ofstream(path) << "[Language]\nLanguage=" << language << "\n[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n"
                        << "[Standard]\nHintEnab=1\nFirma_Nom=" << brand << "\nQOR_ETA=1\n";
}

} // namespace

TEST(Startup, FirstStartWritesTheSettingsBeforeTheStyleThenRunsTextsAndSetUp) {
    AppFixture f;
    // With a file already present, the check at the style would pass even if no defaults had been
    // written.
    ASSERT_FALSE(fs::exists(f.settingsPath()));
    f.start();
    // One style applied means one entry; the ASSERT also protects the index in the next check.
    ASSERT_EQ(f.host.settingsExistedAtStyle.size(), 1u);
    EXPECT_TRUE(f.host.settingsExistedAtStyle[0]) << "the defaults are written before the style";
    EXPECT_EQ(f.host.styles, std::vector<std::string>{"Qorvane_Standard"});
    // texts ran: the caption is the German title with the version
    EXPECT_EQ(
        f.app->mainWindow().caption().rfind("Qorvane Ankerschienen Bemessungsprogramm QOR-ARV v1.2.2.1", 0),
        0u)
        << f.app->mainWindow().caption();
    EXPECT_TRUE(f.log.has("CreateWorkingDatabase"));
    EXPECT_EQ(f.app->settings().projectFolder, f.folder.string() + "/Projects/");
    EXPECT_TRUE(f.host.exceptions.empty());
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(Startup, WorkingCopyDocksAndInsertsInOrderThenSelectsTheLastPosition) {
    AppFixture f;
    f.start();
    std::vector<std::string> storageCalls;
    // Keeps the calls that matter for the storage order. rfind with position 0 is a prefix test,
    // so "front" is dropped while "insert Position" stays. A call that no condition names is kept,
    // so a newly logged one fails the comparison below until it is expected or filtered here.
    for (const auto& c : f.log.calls)
        if (c.rfind("Clear", 0) != 0 && c.rfind("front", 0) != 0 && c.rfind("top", 0) != 0 &&
            c.rfind("section", 0) != 0 && c.rfind("Set", 0) != 0 && c != "FocusPositionTree" &&
            c != "BuildScene")
            storageCalls.push_back(c);
    // The whole list is compared, not a subset: the project row comes before the tree docks, the
    // connection closes after the last insert, and the position is selected after that.
    const std::vector<std::string> expected = {
        "CreateWorkingDatabase",  "insert ProjectData", "DockProjectTree",        "insert Position",
        "insert SchieneSchraube", "insert Beton",       "insert Bewehrung",       "insert Zulagebewehrung",
        "insert Rbewehrung",      "insert Belastung",   "insert BelastungDeltaX", "insert BelastungLastGrid",
        "insert Options",         "CloseConnection",    "SelectLastPosition"};
    EXPECT_EQ(storageCalls, expected);
    // the results panel docked into its fold, which is folded again
    auto& main = f.app->mainWindow();
    EXPECT_NE(main.get<ui::CategoryPanel>("CategoryPanel8").children().size(), 0u);
    EXPECT_TRUE(main.get<ui::CategoryPanel>("CategoryPanel8").collapsed());
    // step 11 and the end of start-up
    EXPECT_FALSE(main.get<ui::Panel>("Panel_Group_Blink_Aus").visible());
    EXPECT_FALSE(f.app->window<TFormProgressBar>().visible());
    EXPECT_TRUE(f.app->window<TForm_VideoLaden>().visible()) << "the splash shows once the handler returned";
}

TEST(Startup, TheSplashIsOnlyQueuedTheShowHandlerDoesNotWaitForIt) {
    AppFixture f;
    // Calls the application directly instead of the fixture's start, so the posted work stays
    // queued until runPosted below.
    f.app->start();
    EXPECT_FALSE(f.app->window<TForm_VideoLaden>().visible());
    EXPECT_TRUE(f.log.has("SelectLastPosition")) << "the start-up ran to its end first";
    // Exactly one posted call is expected, so anything else queued during the start-up changes
    // this count.
    EXPECT_EQ(f.host.runPosted(), 1);
    EXPECT_TRUE(f.app->window<TForm_VideoLaden>().visible());
}

TEST(Startup, AReadOnlySettingsFileInAWritableFolderStillStarts) {
    AppFixture f;
    writeIni(f.settingsPath(), 1, 1);
    // Must follow writeIni, which needs to write the file; the folder itself stays writable.
    fs::permissions(f.settingsPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    f.start();
    EXPECT_TRUE(f.log.has("SelectLastPosition"));
    // Language 1 can only come from the file, so it was still read although it cannot be written.
    EXPECT_EQ(f.app->settings().languageIndex, 1);
    EXPECT_FALSE(f.app->mainWindow().get<ui::Panel>("Panel_Group_Blink_Aus").visible());
    // Gives the owner write access back. The checks above are EXPECTs, which do not leave the
    // test, so a failed one still reaches this line.
    fs::permissions(f.settingsPath(), fs::perms::owner_all);
}

TEST(Startup, StorageFailingInTheSetUpIsToldAndTheStartGoesOn) {
    for (bool copyExists : {false, true}) {
        SCOPED_TRACE(copyExists ? "working copy exists" : "no working copy");
        AppFixture f;
        writeIni(f.settingsPath(), 0, 1);
        f.storage.failCreate = true;
        f.storage.exists = copyExists;
        f.start();
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].icon, ui::MessageIcon::Error);
        EXPECT_FALSE(f.log.has("insert ProjectData"));
        EXPECT_TRUE(f.log.has("SelectLastPosition")) << "step 8 ran";
        EXPECT_FALSE(f.app->mainWindow().get<ui::Panel>("Panel_Group_Blink_Aus").visible()) << "step 11 ran";
        // The fold's open state must equal copyExists: open with a working copy, closed without
        // one.
        EXPECT_EQ(!f.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel1").collapsed(), copyExists);
        if (!copyExists) {
            EXPECT_TRUE(f.app->session().projectFilePath.empty());
            // Loads the file again from disk, which shows that the folder was stored and not just
            // held in memory.
            sys::IniFile ini = sys::IniFile::load(f.settingsPath());
            EXPECT_EQ(ini.readString("SavePfad", "Prj_Pfad", ""), f.folder.string() + "/Projects/");
        }
    }
}

TEST(Startup, UpdateCheckTable) {
    // own build 1221 (version resource "Comments")
    struct Case {
        const char* name;
        int brand;
        bool source;
        bool online;
        const char* versionFile;
        const char* expected; // the last update call, "" for none after the test
    };
    const Case cases[] = {
        {"brand 1 newer", 1, true, true, "1.2.3.0\r\n1230\r\n", "ShowUpdate 1.2.3.0 1230 1221"},
        {"brand 1 equal", 1, true, true, "1.2.2.1\n1221\n", "ReadServerVersion"},
        {"brand 1 older", 1, true, true, "1.2.0.0\n1200\n", "ReadServerVersion"},
        {"brand 1 line 2 abc", 1, true, true, "1.2.3.0\nabc\n", "ShowCheckFailure"},
        {"brand 1 offline", 1, true, false, "1.2.3.0\n1230\n", "ConnectivityTest"},
        {"brand 2", 2, true, true, "1.2.3.0\n1230\n", "ConnectivityTest"},
        {"brand 3", 3, true, true, "1.2.3.0\n1230\n", "ConnectivityTest"},
        {"no source", 1, false, true, "1.2.3.0\n1230\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture f;
        writeIni(f.settingsPath(), 0, c.brand);
        f.update.online = c.online;
        f.update.versionFile = c.versionFile;
        if (c.source) f.app->services().updateSource = &f.update;
        // The file on the command line shows below that no outcome of the update check keeps the
        // later steps from running.
        f.app->setCommandLine({"/tmp/Site.qor"});
        f.start();
        std::string last;
        // Each match overwrites the one before, so the furthest step reached remains; the "Show"
        // prefix covers both ShowUpdate and ShowCheckFailure.
        for (const auto& call : f.log.calls)
            if (call == "ConnectivityTest" || call == "ReadServerVersion" || call.rfind("Show", 0) == 0)
                last = call;
        EXPECT_EQ(last, c.expected);
        EXPECT_TRUE(f.host.messages.empty()) << "no message of the main window's own";
        // steps 10 and 11 ran every time
        EXPECT_TRUE(f.log.has("open /tmp/Site.qor"));
        EXPECT_FALSE(f.app->mainWindow().get<ui::Panel>("Panel_Group_Blink_Aus").visible());
    }
}

TEST(Startup, TheLastCommandLineArgumentOpensWithItsCaseKept) {
    AppFixture f;
    writeIni(f.settingsPath(), 0, 1);
    // The space, the mixed case and the capital extension would reveal any splitting or lowering
    // of the path.
    f.app->setCommandLine({"/data/First.qor", "/data/Halle B/Zweite.QOR"});
    f.start();
    EXPECT_EQ(f.log.count("open /data/Halle B/Zweite.QOR"), 1);
    EXPECT_FALSE(f.log.has("open /data/First.qor"));
    // the loaded position's bracket variant is the storage's step (see the storage tests): the
    // main window does not run it a second time
    EXPECT_FALSE(f.log.has("variant 0"));
    auto& main = f.app->mainWindow();
    EXPECT_FALSE(main.get<ui::CategoryPanel>("CategoryPanel1").collapsed());
    EXPECT_FALSE(main.get<ui::Panel>("Panel_Group_Blink_Aus").visible());
    EXPECT_FALSE(main.get<ui::Panel>("Panel_Image_Blink_Aus").visible());
    EXPECT_NE(main.caption().find("/data/Halle B/Zweite.QOR"), std::string::npos);
}

TEST(Startup, StartInChineseShowsChineseCaptions) {
    AppFixture f;
    writeIni(f.settingsPath(), 2, 1);
    f.start();
    auto& main = f.app->mainWindow();
    EXPECT_EQ(f.app->settings().languageIndex, 2);
    EXPECT_EQ(main.caption().rfind("Qorvane预埋槽道计算程序QOR-ARV v1.2.2.1", 0), 0u) << main.caption();
    EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_Lng").glyph(), "CH_Flag");
}

TEST(Startup, VersionResourceValues) {
    EXPECT_EQ(GetVersionInfoValue("FileVersion"), "1.2.2.1");
    EXPECT_EQ(GetVersionInfoValue("Comments"), "1221");
    // A name without a value gives empty text.
    EXPECT_EQ(GetVersionInfoValue("ProductName"), "");
}

// The style at creation: a settings file without a style name starts in the default style; a
// name the picture pack does not hold gets the error box in the file's language, the name quoted.
TEST(Startup, StyleOfTheSettingsFile) {
    struct Case {
        const char* file;
        std::vector<std::string> styles; // applied
        std::string box;                 // the exception box, empty for none
    };
    // Three files name no style and get the default; three name an unknown one, so no style is
    // applied and the box follows the language, German when the file gives none.
    const Case cases[] = {
        {"[Language]\nLanguage=2\n", {"Qorvane_Standard"}, ""},
        {"[Standard]\nFirma_Nom=1\n[Update]\nHost=127.0.0.1\n", {"Qorvane_Standard"}, ""},
        {"[Language]\nLanguage=1\n[Skin]\nSkinN=2\nSkin=\n", {"Qorvane_Standard"}, ""},
        {"[Language]\nLanguage=3\n[Skin]\nSkin=Nacht\n",
         {},
         "Le paquet d'images ne contient aucun style visuel « Nacht »."},
        {"[Language]\nLanguage=2\n[Skin]\nSkin=Nacht\n", {}, "图片包中没有视觉样式“Nacht”。"},
        {"[Skin]\nSkin=Nacht\n", {}, "Das Bildpaket enthält keinen visuellen Stil „Nacht“."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AppFixture f;
        std::ofstream(f.settingsPath()) << c.file;
        f.start();
        EXPECT_EQ(f.host.styles, c.styles);
        // Stops the case when a box is expected but none came, since front() on an empty list is
        // undefined.
        ASSERT_FALSE(f.host.exceptions.empty() && !c.box.empty());
        if (c.box.empty()) {
            // The streamed front() is evaluated only if the check fails, and then the list has an
            // entry.
            EXPECT_TRUE(f.host.exceptions.empty()) << f.host.exceptions.front();
        } else {
            EXPECT_EQ(f.host.exceptions.front(), c.box);
        }
    }
}

TEST(Startup, TheDockingPanelsLeaveTheViewsToTheOneRefreshThatEndsTheStart) {
    // Each panel's dock opens its fold, which asks for the views; what the user sees is the
    // picture after the last dock, so the views are drawn once, at the end of the start-up.
    AppFixture f;
    f.start();
    // Compares whole entries and reads the log by reference, so later calls include what was
    // logged since.
    const auto count = [&](const std::string& call) {
        return std::count(f.log.calls.begin(), f.log.calls.end(), call);
    };
    EXPECT_EQ(count("front"), 1);
    EXPECT_EQ(count("top"), 1);
    EXPECT_EQ(count("section"), 1);
    const auto closed = std::find(f.log.calls.begin(), f.log.calls.end(), "CloseConnection");
    ASSERT_NE(closed, f.log.calls.end());
    // The search ends before CloseConnection, so getting that end back means no front view was
    // drawn earlier.
    EXPECT_EQ(std::find(f.log.calls.begin(), closed, "front"), closed)
        << "no view drawn while the panels dock";
    // the message list holds the findings of the finished start-up, as a refresh now shows them
    TForm00_Haupt& main = f.app->mainWindow();
    // A copy, so the refresh below cannot alter what it is compared with.
    const std::vector<std::string> shown = main.get<ui::ListBox>("LB_Feler_Meldungen").items();
    main.app().drawingPages().RefreshChannelViews();
    EXPECT_EQ(main.get<ui::ListBox>("LB_Feler_Meldungen").items(), shown);
    // after the start-up a fold opened by the user draws again
    main.get<ui::CategoryPanel>("CategoryPanel3").expand();
    EXPECT_GT(count("front"), 1);
}
