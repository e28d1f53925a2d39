#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramSettings.h"
#include "app/SettingsFile.h"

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
    app.mainWindow().WriteDefaultSettingsFile();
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
    app.mainWindow().SetDefaultSettings();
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
    app.mainWindow().WriteSettingsFile();

    App other;
    other.setProgramFolder(folder);
    other.mainWindow().ReadSettingsFile();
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

TEST_F(Settings, MissingFileSectionOrKeyKeepsTheMembers) {
    ProgramSettings& m = app.settings();
    app.mainWindow().SetDefaultSettings();
    m.skinNumber = 7;
    m.skinName = "Eigen";
    app.mainWindow().ReadSettingsFile(); // no file yet
    EXPECT_EQ(m.skinNumber, 7);
    writeFile("[Language]\nLanguage=1\n[Skin]\nSkin=Hell\n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.languageIndex, 1);
    EXPECT_EQ(m.skinName, "Hell");
    EXPECT_EQ(m.skinNumber, 7) << "missing key";
    // no style name, or an empty one, reads as the default style (there is no style without a name)
    for (const char* file : {"[Language]\nLanguage=1\n", "[Skin]\nSkin=\n"}) {
        m.skinName = "Eigen";
        writeFile(file);
        app.mainWindow().ReadSettingsFile();
        EXPECT_EQ(m.skinName, "Qorvane_Standard") << file;
    }
    EXPECT_EQ(m.firmaNom, 1) << "missing section";
    EXPECT_EQ(m.projectFolder, folder + "Projects/");
}

TEST_F(Settings, ANumberThatIsNoIntegerReadsAsTheMembersValue) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        int32_t ProgramSettings::*member;
    };
    const Case cases[] = {
        {"Language", "Language", "Englisch", &ProgramSettings::languageIndex},
        {"Skin", "SkinN", "2.5", &ProgramSettings::skinNumber},
        {"Standard", "HintEnab", "", &ProgramSettings::hintsEnabled},
        {"Standard", "Firma_Nom", "1x", &ProgramSettings::firmaNom},
        {"Standard", "QOR_ETA", "99999999999", &ProgramSettings::etaVariant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ProgramSettings& m = app.settings();
        m.*c.member = 4;
        writeFile(std::string("[") + c.section + "]\n" + c.key + "=" + c.text + "\n");
        app.mainWindow().ReadSettingsFile();
        EXPECT_EQ(m.*c.member, 4);
    }
    writeFile("[Skin]\nSkinN= 3 \n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(app.settings().skinNumber, 3) << "blanks around a number are fine";
}

TEST_F(Settings, WritingKeepsOtherSectionsAndDropsStaleKeysOfOurs) {
    writeFile("; eigene Notizen\n[Benutzer]\nName=Muster\n[Skin]\nAlt=5\nSkinN=9\n[Language]\nLanguage=2\n");
    app.mainWindow().WriteDefaultSettingsFile();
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
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.updateHost, "ftp.qorvane.example");
    EXPECT_EQ(m.updatePort, 21);
    EXPECT_EQ(m.updateUser, "update");
    EXPECT_EQ(m.updatePassword, "update");
    EXPECT_EQ(fileText(), "[Language]\nLanguage=3\n"
                          "[Update]\nHost=ftp.qorvane.example\nPort=21\nUser=update\nPassword=update\n");

    // present: used as it stands
    writeFile("[Update]\nHost=127.0.0.1\nPort=2121\nUser=someone\nPassword=pa ss=word\n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.updateHost, "127.0.0.1");
    EXPECT_EQ(m.updatePort, 2121);
    EXPECT_EQ(m.updateUser, "someone");
    EXPECT_EQ(m.updatePassword, "pa ss=word");

    // a later write of the program's own sections keeps it, even when the members differ
    m.updateHost = "elsewhere";
    app.mainWindow().WriteSettingsFile();
    const std::string text = fileText();
    EXPECT_NE(text.find("[Update]\nHost=127.0.0.1\nPort=2121\nUser=someone\nPassword=pa ss=word\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Language]\nLanguage=3\n"), std::string::npos);
}

TEST_F(Settings, ReadingWithoutAFileCreatesNone) {
    app.mainWindow().ReadSettingsFile();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(app.settings().updateHost, "ftp.qorvane.example");
}

TEST_F(Settings, WritingSettingsTheFileHoldsAlreadyLeavesItAsItIs) {
    const auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_ino;
    };
    TForm00_Haupt& main = app.mainWindow();
    main.WriteDefaultSettingsFile();
    main.WriteSettingsFile(); // our sections now follow the update account's
    const std::string written = fileText();
    const auto first = inode();
    // the next start writes the same values again: no new file takes the old one's place
    main.WriteSettingsFile();
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(fileText(), written);
    // a changed value is written
    app.settings().languageIndex = 3;
    main.WriteSettingsFile();
    EXPECT_NE(inode(), first);
    EXPECT_NE(fileText().find("Language=3\n"), std::string::npos);
    // a read-only file is told even when it holds the values already
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THROW(main.WriteSettingsFile(), std::runtime_error);
    fs::permissions(path, fs::perms::owner_all);
}
