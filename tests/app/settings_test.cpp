#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/SettingsFile.h"
#include "model/Document.h"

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
    const Document& m = app.model();
    EXPECT_EQ(m.settings.skinNumber, 2);
    EXPECT_EQ(m.settings.projectFolder, folder + "Projects/");
    EXPECT_TRUE(m.session.projectFilePath.empty());
}

TEST_F(Settings, ReadTakesEveryKeyAndWriteReadIsLossless) {
    Document& m = app.model();
    app.mainWindow().SetDefaultSettings();
    m.settings.languageIndex = 3;
    m.settings.skinNumber = 5;
    m.settings.skinName = "Dunkel";
    m.settings.hintsEnabled = 0;
    m.settings.firmaNom = 2;
    m.settings.etaVariant = 2;
    m.settings.dxfFolder = "/a/Dxf/";
    m.settings.pdfFolder = "/a/Pdf/";
    m.settings.projectFolder = "/a/Projekte mit Ä/";
    m.settings.updateFolder = "/a/Update/";
    app.mainWindow().WriteSettingsFile();

    App other;
    other.setProgramFolder(folder);
    other.mainWindow().ReadSettingsFile();
    const Document& r = other.model();
    EXPECT_EQ(r.settings.languageIndex, 3);
    EXPECT_EQ(r.settings.skinNumber, 5);
    EXPECT_EQ(r.settings.skinName, "Dunkel");
    EXPECT_EQ(r.settings.hintsEnabled, 0);
    EXPECT_EQ(r.settings.firmaNom, 2);
    EXPECT_EQ(r.settings.etaVariant, 2);
    EXPECT_EQ(r.settings.dxfFolder, "/a/Dxf/");
    EXPECT_EQ(r.settings.pdfFolder, "/a/Pdf/");
    EXPECT_EQ(r.settings.projectFolder, "/a/Projekte mit Ä/");
    EXPECT_EQ(r.settings.updateFolder, "/a/Update/");
}

TEST_F(Settings, MissingFileSectionOrKeyKeepsTheMembers) {
    Document& m = app.model();
    app.mainWindow().SetDefaultSettings();
    m.settings.skinNumber = 7;
    m.settings.skinName = "Eigen";
    app.mainWindow().ReadSettingsFile(); // no file yet
    EXPECT_EQ(m.settings.skinNumber, 7);
    writeFile("[Language]\nLanguage=1\n[Skin]\nSkin=Hell\n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.settings.languageIndex, 1);
    EXPECT_EQ(m.settings.skinName, "Hell");
    EXPECT_EQ(m.settings.skinNumber, 7) << "missing key";
    // no style name, or an empty one, reads as the default style (there is no style without a name)
    for (const char* file : {"[Language]\nLanguage=1\n", "[Skin]\nSkin=\n"}) {
        m.settings.skinName = "Eigen";
        writeFile(file);
        app.mainWindow().ReadSettingsFile();
        EXPECT_EQ(m.settings.skinName, "Qorvane_Standard") << file;
    }
    EXPECT_EQ(m.settings.firmaNom, 1) << "missing section";
    EXPECT_EQ(m.settings.projectFolder, folder + "Projects/");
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
        Document& m = app.model();
        m.settings.*c.member = 4;
        writeFile(std::string("[") + c.section + "]\n" + c.key + "=" + c.text + "\n");
        app.mainWindow().ReadSettingsFile();
        EXPECT_EQ(m.settings.*c.member, 4);
    }
    writeFile("[Skin]\nSkinN= 3 \n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(app.model().settings.skinNumber, 3) << "blanks around a number are fine";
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
    Document& m = app.model();
    m.settings.updateHost = "stale";
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.settings.updateHost, "ftp.qorvane.example");
    EXPECT_EQ(m.settings.updatePort, 21);
    EXPECT_EQ(m.settings.updateUser, "update");
    EXPECT_EQ(m.settings.updatePassword, "update");
    EXPECT_EQ(fileText(), "[Language]\nLanguage=3\n"
                          "[Update]\nHost=ftp.qorvane.example\nPort=21\nUser=update\nPassword=update\n");

    // present: used as it stands
    writeFile("[Update]\nHost=127.0.0.1\nPort=2121\nUser=someone\nPassword=pa ss=word\n");
    app.mainWindow().ReadSettingsFile();
    EXPECT_EQ(m.settings.updateHost, "127.0.0.1");
    EXPECT_EQ(m.settings.updatePort, 2121);
    EXPECT_EQ(m.settings.updateUser, "someone");
    EXPECT_EQ(m.settings.updatePassword, "pa ss=word");

    // a later write of the program's own sections keeps it, even when the members differ
    m.settings.updateHost = "elsewhere";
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
    EXPECT_EQ(app.model().settings.updateHost, "ftp.qorvane.example");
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
    app.model().settings.languageIndex = 3;
    main.WriteSettingsFile();
    EXPECT_NE(inode(), first);
    EXPECT_NE(fileText().find("Language=3\n"), std::string::npos);
    // a read-only file is told even when it holds the values already
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THROW(main.WriteSettingsFile(), std::runtime_error);
    fs::permissions(path, fs::perms::owner_all);
}
