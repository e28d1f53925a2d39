#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramSettings.h"
#include "app/SettingsFile.h"
#include "app/UpdateBuildSettings.h"
#include "platform/ui/ScriptedHost.h"

namespace fs = std::filesystem;

namespace {

// A fresh App whose program folder is a new temporary folder.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qorvane_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        folder = dir.string() + "/";
        app.setProgramFolder(folder);
        path = settingsFilePath(folder);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string fileText() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& text) const { std::ofstream(path) << text; }

    fs::path dir;
    std::string folder;
    std::string path;
    App app;
};

} // namespace

TEST_F(Settings, FirstStartWritesEverySectionAndKeyInOrderWithTheDefaults) {
    app.settingsFile().WriteDefaultSettingsFile();
    EXPECT_EQ(path, folder + "Qorvane.ini");
    EXPECT_EQ(fileText(), "[Language]\nLanguage=0\n"
                          "[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n"
                          "[Standard]\nHintEnab=1\nFirma_Nom=1\nQOR_ETA=1\n"
                          "[SavePfad]\nDxf_Pfad=" +
                              folder + "Dxf/\nPdf_Pfad=" + folder +
                              "Pdf/\n"
                              "Prj_Pfad=" +
                              folder + "Projects/\nUpdate_Pfad=" + folder + "Update/\n" +
                              "[Update]\nHost=ftp.qorvane.example\nPort=21\nUser=update\nPassword=update\n");
    const ProgramSettings& m = app.settings();
    EXPECT_EQ(m.skinNumber, 2);
    EXPECT_EQ(m.projectFolder, folder + "Projects/");
    EXPECT_TRUE(app.session().projectFilePath.empty());
}

TEST_F(Settings, ReadTakesEveryKeyAndWriteReadIsLossless) {
    ProgramSettings& m = app.settings();
    app.settingsFile().SetDefaultSettings();
    m.languageIndex = 3;
    m.skinNumber = 5;
    m.skinName = "Dunkel";
    m.hintsEnabled = 0;
    m.firmaNom = 2;
    m.etaVariant = 2;
    m.dxfFolder = "/a/Dxf/";
    m.pdfFolder = "/a/Pdf/";
    m.projectFolder = "/a/Projekte mit Ä/";
    m.updateFolder = "/a/Update/";
    app.settingsFile().WriteSettingsFile();

    App other;
    other.setProgramFolder(folder);
    other.settingsFile().ReadSettingsFile();
    const ProgramSettings& r = other.settings();
    EXPECT_EQ(r.languageIndex, 3);
    EXPECT_EQ(r.skinNumber, 5);
    EXPECT_EQ(r.skinName, "Dunkel");
    EXPECT_EQ(r.hintsEnabled, 0);
    EXPECT_EQ(r.firmaNom, 2);
    EXPECT_EQ(r.etaVariant, 2);
    EXPECT_EQ(r.dxfFolder, "/a/Dxf/");
    EXPECT_EQ(r.pdfFolder, "/a/Pdf/");
    EXPECT_EQ(r.projectFolder, "/a/Projekte mit Ä/");
    EXPECT_EQ(r.updateFolder, "/a/Update/");
}

TEST_F(Settings, WithoutAFileTheMembersStay) {
    ProgramSettings& m = app.settings();
    app.settingsFile().SetDefaultSettings();
    m.skinNumber = 7;
    m.firmaNom = 2;
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(m.skinNumber, 7);
    EXPECT_EQ(m.firmaNom, 2);
    EXPECT_FALSE(fs::exists(path));
}

// A file that lacks a key, or holds one the program cannot read, gives that key its default (not
// the member's value) and is written back with it; every other key keeps the file's value.
TEST_F(Settings, AMissingOrUnreadableKeyTakesItsDefaultAndTheFileIsCompleted) {
    // every key away from its default
    const std::vector<std::pair<std::string, std::string>> own = {
        {"Language", "Language=3"},       {"Skin", "SkinN=5"},
        {"Skin", "Skin=Dunkel"},          {"Standard", "HintEnab=0"},
        {"Standard", "Firma_Nom=2"},      {"Standard", "QOR_ETA=2"},
        {"SavePfad", "Dxf_Pfad=/a/Dxf/"}, {"SavePfad", "Pdf_Pfad=/a/Pdf/"},
        {"SavePfad", "Prj_Pfad=/a/Prj/"}, {"SavePfad", "Update_Pfad=/a/Update/"},
    };
    const std::string account = "[Update]\nHost=127.0.0.1\nPort=2121\nUser=u\nPassword=p\n";
    // The file with line `changed` replaced by `line` ("" drops it).
    const auto fileWith = [&](size_t changed, const std::string& line) {
        std::string text;
        std::string section;
        for (size_t i = 0; i < own.size(); ++i) {
            if (own[i].first != section) text += "[" + (section = own[i].first) + "]\n";
            const std::string& l = i == changed ? line : own[i].second;
            if (!l.empty()) text += l + "\n";
        }
        return text + account;
    };
    ProgramSettings expectedFromFile;
    expectedFromFile.languageIndex = 3;
    expectedFromFile.skinNumber = 5;
    expectedFromFile.skinName = "Dunkel";
    expectedFromFile.hintsEnabled = 0;
    expectedFromFile.firmaNom = 2;
    expectedFromFile.etaVariant = 2;
    expectedFromFile.dxfFolder = "/a/Dxf/";
    expectedFromFile.pdfFolder = "/a/Pdf/";
    expectedFromFile.projectFolder = "/a/Prj/";
    expectedFromFile.updateFolder = "/a/Update/";
    expectedFromFile.updateHost = "127.0.0.1";
    expectedFromFile.updatePort = 2121;
    expectedFromFile.updateUser = "u";
    expectedFromFile.updatePassword = "p";
    struct Case {
        size_t key;
        std::string line;    // what the file holds instead of the key's line
        std::string written; // the key's line in the completed file: its default
        void (*expect)(ProgramSettings&, const std::string& folder);
    };
    const Case cases[] = {
        {0, "", "Language=0", [](ProgramSettings& s, const std::string&) { s.languageIndex = 0; }},
        {0, "Language=Englisch", "Language=0",
         [](ProgramSettings& s, const std::string&) { s.languageIndex = 0; }},
        // no language has the number 9 or -1: a start with it showed empty captions
        {0, "Language=9", "Language=0", [](ProgramSettings& s, const std::string&) { s.languageIndex = 0; }},
        {0, "Language=-1", "Language=0", [](ProgramSettings& s, const std::string&) { s.languageIndex = 0; }},
        {1, "", "SkinN=2", [](ProgramSettings& s, const std::string&) { s.skinNumber = 2; }},
        {1, "SkinN=2.5", "SkinN=2", [](ProgramSettings& s, const std::string&) { s.skinNumber = 2; }},
        {2, "", "Skin=Qorvane_Standard",
         [](ProgramSettings& s, const std::string&) { s.skinName = "Qorvane_Standard"; }},
        {2, "Skin=", "Skin=Qorvane_Standard",
         [](ProgramSettings& s, const std::string&) { s.skinName = "Qorvane_Standard"; }},
        {3, "", "HintEnab=1", [](ProgramSettings& s, const std::string&) { s.hintsEnabled = 1; }},
        {3, "HintEnab=", "HintEnab=1", [](ProgramSettings& s, const std::string&) { s.hintsEnabled = 1; }},
        // 1 on, 0 off: 2 was once written back as 0
        {3, "HintEnab=2", "HintEnab=1", [](ProgramSettings& s, const std::string&) { s.hintsEnabled = 1; }},
        {3, "HintEnab=-1", "HintEnab=1", [](ProgramSettings& s, const std::string&) { s.hintsEnabled = 1; }},
        {4, "", "Firma_Nom=1", [](ProgramSettings& s, const std::string&) { s.firmaNom = 1; }},
        {4, "Firma_Nom=1x", "Firma_Nom=1", [](ProgramSettings& s, const std::string&) { s.firmaNom = 1; }},
        // no brand has the number 0 (what a file that lacked the key was once written back with)
        {4, "Firma_Nom=0", "Firma_Nom=1", [](ProgramSettings& s, const std::string&) { s.firmaNom = 1; }},
        {4, "Firma_Nom=4", "Firma_Nom=1", [](ProgramSettings& s, const std::string&) { s.firmaNom = 1; }},
        {5, "", "QOR_ETA=1", [](ProgramSettings& s, const std::string&) { s.etaVariant = 1; }},
        {5, "QOR_ETA=99999999999", "QOR_ETA=1",
         [](ProgramSettings& s, const std::string&) { s.etaVariant = 1; }},
        {6, "", "Dxf_Pfad=<folder>Dxf/",
         [](ProgramSettings& s, const std::string& f) { s.dxfFolder = f + "Dxf/"; }},
        {7, "Pdf_Pfad=", "Pdf_Pfad=<folder>Pdf/",
         [](ProgramSettings& s, const std::string& f) { s.pdfFolder = f + "Pdf/"; }},
        {8, "", "Prj_Pfad=<folder>Projects/",
         [](ProgramSettings& s, const std::string& f) { s.projectFolder = f + "Projects/"; }},
        {9, "", "Update_Pfad=<folder>Update/",
         [](ProgramSettings& s, const std::string& f) { s.updateFolder = f + "Update/"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(own[c.key].second + " -> \"" + c.line + "\"");
        writeFile(fileWith(c.key, c.line));
        ProgramSettings& m = app.settings();
        m = ProgramSettings{};
        m.firmaNom = 3; // what the member held before must not matter
        m.hintsEnabled = 0;
        m.skinNumber = 9;
        app.settingsFile().ReadSettingsFile();
        ProgramSettings expected = expectedFromFile;
        c.expect(expected, folder);
        EXPECT_EQ(m, expected);
        // written back with the default (our sections after the others, as every write places them),
        // complete now: the next read changes nothing
        std::string written = c.written;
        if (const auto at = written.find("<folder>"); at != std::string::npos) written.replace(at, 8, folder);
        const std::string completed = fileText();
        EXPECT_NE(completed.find("\n" + written + "\n"), std::string::npos) << completed;
        m = ProgramSettings{};
        app.settingsFile().ReadSettingsFile();
        EXPECT_EQ(m, expected);
        EXPECT_EQ(fileText(), completed);
    }
    // a complete file stays as it is
    writeFile(fileWith(own.size(), ""));
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(app.settings(), expectedFromFile);
    EXPECT_EQ(fileText(), fileWith(own.size(), ""));
    writeFile("[Skin]\nSkinN= 3 \n");
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(app.settings().skinNumber, 3) << "blanks around a number are fine";
}

// A style number selects nothing (the style is chosen by its name), so -1 stays as the file has it.
// A port outside 1-65535 cannot connect, and the start would report the computer offline while the
// update server answers: the built-in port is used instead, and the file stays as it is (the update
// section is never written back).
TEST_F(Settings, AStyleNumberIsKeptAndAPortNoConnectionCanUseIsTheBuildsOne) {
    const std::string own = "[Language]\nLanguage=1\n[Skin]\nSkinN=-1\nSkin=Qorvane_Standard\n"
                            "[Standard]\nHintEnab=0\nFirma_Nom=1\nQOR_ETA=1\n[SavePfad]\nDxf_Pfad=/a/\n"
                            "Pdf_Pfad=/a/\nPrj_Pfad=/a/\nUpdate_Pfad=/a/\n";
    for (const char* port : {"99999", "0", "-21", "65536"}) {
        SCOPED_TRACE(port);
        const std::string text = own + "[Update]\nHost=127.0.0.1\nPort=" + port + "\nUser=u\nPassword=p\n";
        writeFile(text);
        app.settingsFile().ReadSettingsFile();
        EXPECT_EQ(app.settings().skinNumber, -1);
        EXPECT_EQ(app.settings().hintsEnabled, 0);
        EXPECT_EQ(app.settings().updatePort, buildsettings::updatePort());
        EXPECT_EQ(app.settings().updateHost, "127.0.0.1");
        EXPECT_EQ(fileText(), text);
    }
    writeFile(own + "[Update]\nHost=127.0.0.1\nPort=65535\nUser=u\nPassword=p\n");
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(app.settings().updatePort, 65535);
}

// The file a user has after starts of an older version, only the language and the update server:
// the program starts with the brand's icons, logo and hints, and the file holds the defaults after.
TEST(SettingsAtStart, AFileWithOnlyLanguageAndUpdateStartsWithTheDefaults) {
    const fs::path dir = fs::temp_directory_path() / ("qorvane_settings_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Projects");
    const std::string folder = dir.string() + "/";
    std::ofstream(settingsFilePath(folder)) << "[Language]\nLanguage=1\n[Update]\nHost=127.0.0.1\nPort=1\n";
    {
        ui::ScriptedHost host;
        App app(host);
        app.setProgramFolder(folder);
        app.start();
        host.runPosted();
        const ProgramSettings& s = app.settings();
        EXPECT_EQ(s.languageIndex, 1);
        EXPECT_EQ(s.firmaNom, 1);
        EXPECT_EQ(s.hintsEnabled, 1);
        EXPECT_EQ(s.etaVariant, 1);
        EXPECT_EQ(s.dxfFolder, folder + "Dxf/");
        EXPECT_EQ(app.mainWindow().get<ui::Image>("Image_Logo").picture(), "Qorvane_Logo");
    }
    std::ifstream in(settingsFilePath(folder));
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string line :
         {"Language=1\n", "HintEnab=1\n", "Firma_Nom=1\n", "QOR_ETA=1\n", "Host=127.0.0.1\n", "Port=1\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << text.str();
    EXPECT_NE(text.str().find("Dxf_Pfad=" + folder + "Dxf/\n"), std::string::npos) << text.str();
    fs::remove_all(dir);
}

// A language number without a text table (9) started with empty captions; the program starts in
// German and the file says so.
TEST(SettingsAtStart, ALanguageWithoutTextsStartsInGerman) {
    const fs::path dir =
        fs::temp_directory_path() / ("qorvane_settings_language_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Projects");
    const std::string folder = dir.string() + "/";
    std::ofstream(settingsFilePath(folder)) << "[Language]\nLanguage=9\n[Standard]\nHintEnab=2\n";
    {
        ui::ScriptedHost host;
        App app(host);
        app.setProgramFolder(folder);
        app.start();
        host.runPosted();
        EXPECT_EQ(app.settings().languageIndex, 0);
        EXPECT_EQ(host.interfaceLanguage, 0);
        EXPECT_EQ(app.mainWindow().caption().rfind("Qorvane Ankerschienen Bemessungsprogramm", 0), 0u)
            << app.mainWindow().caption();
        EXPECT_EQ(app.settings().hintsEnabled, 1);
    }
    std::ifstream in(settingsFilePath(folder));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Language]\nLanguage=0\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("HintEnab=1\n"), std::string::npos) << text.str();
    fs::remove_all(dir);
}

TEST_F(Settings, WritingKeepsOtherSectionsAndDropsStaleKeysOfOurs) {
    writeFile("; eigene Notizen\n[Benutzer]\nName=Muster\n[Skin]\nAlt=5\nSkinN=9\n[Language]\nLanguage=2\n");
    app.settingsFile().WriteDefaultSettingsFile();
    const std::string text = fileText();
    EXPECT_EQ(
        text.rfind("; eigene Notizen\n[Benutzer]\nName=Muster\n[Language]\nLanguage=0\n[Skin]\nSkinN=2\n", 0),
        0u)
        << text;
    EXPECT_EQ(text.find("Alt="), std::string::npos);
    EXPECT_EQ(text.find("SkinN=9"), std::string::npos);
}

TEST_F(Settings, TheUpdateAccountIsAddedWhenMissingReadWhenPresentAndKeptByLaterWrites) {
    // a file from before the section: it gets the build's account, and the members hold it
    writeFile("[Language]\nLanguage=3\n");
    ProgramSettings& m = app.settings();
    m.updateHost = "stale";
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(m.updateHost, "ftp.qorvane.example");
    EXPECT_EQ(m.updatePort, 21);
    EXPECT_EQ(m.updateUser, "update");
    EXPECT_EQ(m.updatePassword, "update");
    // the file is completed: our sections with the language it held and the defaults, then the account
    EXPECT_EQ(fileText(), "[Language]\nLanguage=3\n"
                          "[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n"
                          "[Standard]\nHintEnab=1\nFirma_Nom=1\nQOR_ETA=1\n"
                          "[SavePfad]\nDxf_Pfad=" +
                              folder + "Dxf/\nPdf_Pfad=" + folder + "Pdf/\nPrj_Pfad=" + folder +
                              "Projects/\nUpdate_Pfad=" + folder + "Update/\n" +
                              "[Update]\nHost=ftp.qorvane.example\nPort=21\nUser=update\nPassword=update\n");

    // present: used as it stands
    writeFile("[Update]\nHost=127.0.0.1\nPort=2121\nUser=someone\nPassword=pa ss=word\n");
    app.settingsFile().ReadSettingsFile();
    EXPECT_EQ(m.updateHost, "127.0.0.1");
    EXPECT_EQ(m.updatePort, 2121);
    EXPECT_EQ(m.updateUser, "someone");
    EXPECT_EQ(m.updatePassword, "pa ss=word");

    // a later write of the program's own sections keeps it, even when the members differ
    m.updateHost = "elsewhere";
    app.settingsFile().WriteSettingsFile();
    const std::string text = fileText();
    EXPECT_NE(text.find("[Update]\nHost=127.0.0.1\nPort=2121\nUser=someone\nPassword=pa ss=word\n"),
              std::string::npos)
        << text;
    // the file held no language: it took the default
    EXPECT_NE(text.find("[Language]\nLanguage=0\n"), std::string::npos);
}

TEST_F(Settings, ReadingWithoutAFileCreatesNone) {
    app.settingsFile().ReadSettingsFile();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(app.settings().updateHost, "ftp.qorvane.example");
}

TEST_F(Settings, WritingSettingsTheFileHoldsAlreadyLeavesItAsItIs) {
    const auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_ino;
    };
    ProgramSettingsFile& settingsFile = app.settingsFile();
    settingsFile.WriteDefaultSettingsFile();
    settingsFile.WriteSettingsFile(); // our sections now follow the update account's
    const std::string written = fileText();
    const auto first = inode();
    // the next start writes the same values again: no new file takes the old one's place
    settingsFile.WriteSettingsFile();
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(fileText(), written);
    // a changed value is written
    app.settings().languageIndex = 3;
    settingsFile.WriteSettingsFile();
    EXPECT_NE(inode(), first);
    EXPECT_NE(fileText().find("Language=3\n"), std::string::npos);
    // a read-only file is told even when it holds the values already
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THROW(settingsFile.WriteSettingsFile(), std::runtime_error);
    fs::permissions(path, fs::perms::owner_all);
}
