#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sys/Folders.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/InstanceLock.h"

using namespace sys;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qorvane_sys_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

// Sets an environment variable for one scope.
struct EnvVar {
    std::string name;
    std::string old;
    bool had;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        const char* o = std::getenv(name.c_str());
        had = o != nullptr;
        if (had) old = o;
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    ~EnvVar() {
        if (had)
            ::setenv(name.c_str(), old.c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

} // namespace

TEST(IniFileTest, KeepsOrderCommentsAndOtherSections) {
    IniFile ini = IniFile::parse("; made by hand\n[Other]\nA = 1\n\n[Skin]\nSkinN=2\nOld=x\n[Tail]\nZ=9\n");
    EXPECT_EQ(ini.readString("skin", "skinn", "?"), "2") << "names match without regard to case";
    EXPECT_EQ(ini.readString("Other", "A", "?"), "1") << "blanks around key and value are dropped";
    ini.eraseSection("Skin");
    ini.writeString("Skin", "SkinN", "3");
    ini.writeString("Other", "B", "2");
    ini.writeString("Tail", "Z", "8");
    EXPECT_EQ(ini.text(), "; made by hand\n[Other]\nA=1\nB=2\n\n[Tail]\nZ=8\n[Skin]\nSkinN=3\n");
}

TEST(IniFileTest, IntegerReadsFallBackOnAnythingButAnInteger) {
    const IniFile ini = IniFile::parse("[S]\nA=12\nB=-3\nC=1.5\nD=abc\nE=\nF=+7\nG=99999999999\n");
    struct Case {
        const char* key;
        int expected;
    };
    for (const Case& c : {Case{"A", 12}, Case{"B", -3}, Case{"C", 42}, Case{"D", 42}, Case{"E", 42},
                          Case{"F", 7}, Case{"G", 42}, Case{"Missing", 42}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.readInteger("S", c.key, 42), c.expected);
    }
    EXPECT_EQ(ini.readInteger("NoSection", "A", 5), 5);
}

TEST_F(TempFolder, SaveReplacesTheFileWhole) {
    const std::string path = (dir / "Qorvane.ini").string();
    IniFile ini = IniFile::load(path); // missing: empty
    EXPECT_TRUE(ini.sections().empty());
    ini.writeInteger("Language", "Language", 1);
    ini.save(path);
    EXPECT_EQ(read(path), "[Language]\nLanguage=1\n");
    EXPECT_EQ(IniFile::load(path).readInteger("Language", "Language", 0), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    EXPECT_THROW(ini.save((dir / "missing" / "x.ini").string()), std::runtime_error);
}

TEST_F(TempFolder, ProgramFolderFollowsTheEnvironment) {
    {
        EnvVar home("QORVANE_HOME", "/data/q");
        EXPECT_EQ(programFolder(), "/data/q/");
    }
    {
        EnvVar home("QORVANE_HOME", nullptr);
        EnvVar xdg("XDG_DATA_HOME", "/xdg/");
        EXPECT_EQ(programFolder(), "/xdg/Qorvane/");
    }
    {
        EnvVar home("QORVANE_HOME", nullptr);
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar h("HOME", "/home/u");
        EXPECT_EQ(programFolder(), "/home/u/.local/share/Qorvane/");
    }
    const std::string folder = (dir / "Q").string() + "/";
    ensureProgramFolders(folder);
    ensureProgramFolders(folder); // again: nothing to do
    for (const char* sub : {"Projects", "Dxf", "Pdf", "Update"})
        EXPECT_TRUE(fs::is_directory(dir / "Q" / sub)) << sub;
    std::ofstream(dir / "file") << "x";
    EXPECT_THROW(ensureProgramFolders((dir / "file").string()), std::runtime_error);
}

TEST_F(TempFolder, InstanceLockIsHeldOnceUntilReleased) {
    auto first = InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN").has_value());
    EXPECT_TRUE(InstanceLock::tryAcquire(dir.string(), "Other").has_value())
        << "another name is another lock";
    first.reset();
    EXPECT_TRUE(InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN").has_value());
    EXPECT_THROW(InstanceLock::tryAcquire((dir / "missing").string(), "Qorvane-VIRN"), std::runtime_error);
}

TEST(Folders, ResourcePacksLieBesideTheProgram) {
    const std::string exe = executableFolder();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.back(), '/');
    EXPECT_TRUE(fs::exists(exe + "test_platform_sys")) << exe;
    EXPECT_EQ(resourcePackPath("Qorvane_Bib.rcc"), exe + "Qorvane_Bib.rcc");
}

TEST(Folders, DecimalSeparatorComesFromTheLocaleEnvironment) {
    EnvVar all("LC_ALL", "C");
    EXPECT_EQ(userDecimalSeparator(), '.');
    EnvVar bogus("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(userDecimalSeparator(), '.') << "an unknown locale falls back to the point";
}
