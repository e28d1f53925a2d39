/*
 * Checks the settings file, the program folders, the instance lock and the locale lookup against
 * the real file system and environment. The settings tests parse text, change it and compare the
 * whole text written back, so a lost comment, blank line or line ending shows up. Tests that touch
 * the disk run on the TempFolder fixture, which gives each of them an empty folder and deletes it
 * afterwards. Expected failures come in two forms: an empty optional or a returned problem for
 * states the caller handles, and a std::runtime_error for files that cannot be used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/sys/Folders.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/InstanceLock.h"
#include "support/ScopedEnv.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sys;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    // The process id and the test's name go into the folder name, so test programs running side by
    // side do not share a folder. A process id can come round again, hence the removal of
    // leftovers before the folder is made.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qorvane_sys_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // A file that cannot be opened reads as an empty string, so a missing file fails a comparison
    // with expected text instead of raising an error.
    std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

} // namespace

// The text starts with sections Other, Skin, Tail and ends as Other, Tail, Skin: a section erased
// and written again loses its old place.
TEST(IniFileTest, KeepsOrderCommentsAndOtherSections) {
    IniFile ini = IniFile::parse("; made by hand\n[Other]\nA = 1\n\n[Skin]\nSkinN=2\nOld=x\n[Tail]\nZ=9\n");
    EXPECT_EQ(ini.readString("skin", "skinn", "?"), "2") << "names match without regard to case";
    EXPECT_EQ(ini.readString("Other", "A", "?"), "1") << "blanks around key and value are dropped";
    // The erase takes the header and every key with it, so Old does not come back when SkinN is
    // written next.
    ini.eraseSection("Skin");
    ini.writeString("Skin", "SkinN", "3");
    // B goes right behind the last key of Other, before the blank line that separates it from the
    // next section.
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

TEST(IniFileTest, ByteOrderMarksAndLineEndingsSurviveARewrite) {
    // Each case gives the file as found, the text after parsing alone and the text after one
    // write. The two texts are kept apart because parsing may already change something: of two
    // byte order marks only one is written back.
    struct Case {
        const char* name;
        std::string file;
        std::string asRead;     // written back unchanged
        std::string afterWrite; // after Language=3 is written
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<Case> cases = {
        {"two byte order marks", bom + bom + "[Language]\r\nLanguage=2\r\n",
         bom + "[Language]\r\nLanguage=2\r\n", bom + "[Language]\r\nLanguage=3\r\n"},
        {"runs of carriage returns", "; note\r\r\r\n[Language]\r\r\nLanguage=2\r\r\n[Other]\r\nA=1\r\r\n",
         "; note\r\r\r\n[Language]\r\r\nLanguage=2\r\r\n[Other]\r\nA=1\r\r\n",
         "; note\r\r\r\n[Language]\r\r\nLanguage=3\r\r\n[Other]\r\nA=1\r\r\n"},
        {"no line feed at the end", "[Other]\nA=1", "[Other]\nA=1", "[Other]\nA=1\n[Language]\nLanguage=3\n"},
        // found by fuzzing: a carriage return alone breaks no line, so a new section needs a line feed
        {"a carriage return at the end", "[Other]\nA=1\r", "[Other]\nA=1\r",
         "[Other]\nA=1\r\n[Language]\nLanguage=3\n"},
        {"a new section takes the file's ending", "[Other]\r\nA=1\r\n", "[Other]\r\nA=1\r\n",
         "[Other]\r\nA=1\r\n[Language]\r\nLanguage=3\r\n"},
        // found by fuzzing: a key before any section that starts with a byte-order mark after a
        // carriage return; rewritten as "key=value" it began the file with the mark
        {"a line before the first section stays as it stood", "\r" + bom + " K = v\n[Other]\nA=1\n",
         "\r" + bom + " K = v\n[Other]\nA=1\n",
         "\r" + bom + " K = v\n[Other]\nA=1\n[Language]\nLanguage=3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::parse(c.file);
        // Only the first two cases hold the key, with the value 2. The others have to create the
        // section, which tests where it goes and which line ending it takes.
        if (ini.hasKey("Language", "Language")) {
            EXPECT_EQ(ini.readInteger("Language", "Language", -1), 2);
        }
        // The default is the same as the stored value, so the line also holds for the case without
        // a section Other. It fails when something sticks to the value, such as the carriage
        // return in "A=1\r".
        EXPECT_EQ(ini.readString("Other", "A", "1"), "1");
        // Has to come before the write below, since it shows that reading leaves the text alone.
        EXPECT_EQ(ini.text(), c.asRead);
        ini.writeInteger("Language", "Language", 3);
        EXPECT_EQ(ini.text(), c.afterWrite);
        EXPECT_EQ(IniFile::parse(ini.text()).text(), c.afterWrite) << "a second round changes nothing";
    }
}

// Saves through a link whose target lies in another folder, as when the settings file beside the
// program points elsewhere.
TEST_F(TempFolder, SaveKeepsPermissionsAndSymbolicLinks) {
    const fs::path real = dir / "real" / "Qorvane.ini";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "[Language]\nLanguage=1\n";
    fs::create_directories(dir / "prog");
    const fs::path link = dir / "prog" / "Qorvane.ini";
    fs::create_symlink(real, link);
    // The modes differ in group access, so a save that left a new file with default permissions
    // could not match all three. The first pass turns 1 into 2, the later ones write the same 2
    // again.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        fs::permissions(real, mode);
        IniFile ini = IniFile::load(link.string());
        ini.writeInteger("Language", "Language", 2);
        ini.save(link.string());
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        EXPECT_EQ(fs::status(real).permissions(), mode);
        EXPECT_EQ(read(real), "[Language]\nLanguage=2\n");
    }
    // Counts the entries beside the link's target: a temporary file left there would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1)
        << "no temporary left";

    // A read-only file is an error, and stays as it was (even for the superuser).
    fs::permissions(real, fs::perms(0444));
    IniFile ini = IniFile::load(link.string());
    ini.writeInteger("Language", "Language", 3);
    // The same unsaved change is tried on the file itself and through the link. Both must fail,
    // and the stored value stays 2, not 3.
    for (const fs::path& p : {real, link}) {
        SCOPED_TRACE(p.string());
        try {
            ini.save(p.string());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
        }
        EXPECT_EQ(read(real), "[Language]\nLanguage=2\n");
        EXPECT_EQ(fs::status(real).permissions(), fs::perms(0444));
    }
}

// Covers a file that does not exist yet: loading it is no error and gives no sections, and the
// first save creates it.
TEST_F(TempFolder, SaveReplacesTheFileWhole) {
    const std::string path = (dir / "Qorvane.ini").string();
    IniFile ini = IniFile::load(path); // missing: empty
    EXPECT_TRUE(ini.sections().empty());
    ini.writeInteger("Language", "Language", 1);
    ini.save(path);
    EXPECT_EQ(read(path), "[Language]\nLanguage=1\n");
    EXPECT_EQ(IniFile::load(path).readInteger("Language", "Language", 0), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    // Saving creates the file but not its folder, so a missing parent is an error.
    EXPECT_THROW(ini.save((dir / "missing" / "x.ini").string()), std::runtime_error);
}

// QORVANE_HOME is taken as it stands, while XDG_DATA_HOME and then HOME get the program's own
// folder appended. The result ends in exactly one slash: "/data/q" gains one and "/xdg/" does not
// get a second.
TEST_F(TempFolder, ProgramFolderFollowsTheEnvironment) {
    {
        // The other two variables are left as the machine has them, so this one must win whatever
        // they hold.
        ScopedEnv home("QORVANE_HOME", "/data/q");
        EXPECT_EQ(programFolder(), "/data/q/");
    }
    {
        ScopedEnv home("QORVANE_HOME", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/");
        EXPECT_EQ(programFolder(), "/xdg/Qorvane/");
    }
    {
        ScopedEnv home("QORVANE_HOME", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv h("HOME", "/home/u");
        EXPECT_EQ(programFolder(), "/home/u/.local/share/Qorvane/");
    }
    // The folder does not exist yet, so the first call below has to make it along with its
    // subfolders. An empty result means that no problem was found.
    const std::string folder = (dir / "Q").string() + "/";
    EXPECT_FALSE(ensureProgramFolders(folder).has_value());
    EXPECT_FALSE(ensureProgramFolders(folder).has_value()); // again: nothing to do
    for (const char* sub : {"Projects", "Dxf", "Pdf", "Update"})
        EXPECT_TRUE(fs::is_directory(dir / "Q" / sub)) << sub;
}

// A plain file stands where a folder is needed: as the data folder itself, above it, or as one of
// its subfolders. A file at the very path is NotAFolder, while a path below a file cannot be made
// and is CannotCreate. The reported folder ends in a slash even if the given one did not.
TEST_F(TempFolder, UnusableProgramFoldersAreNamedWithTheirProblem) {
    std::ofstream(dir / "file") << "x";
    fs::create_directories(dir / "projects-file");
    std::ofstream(dir / "projects-file" / "Projects") << "x";
    fs::create_directories(dir / "dxf-file");
    std::ofstream(dir / "dxf-file" / "Dxf") << "x";
    const std::string d = dir.string();
    struct Case {
        std::string folder;
        std::optional<UnusableFolder> expected;
    };
    const std::vector<Case> cases = {
        {d + "/file", UnusableFolder{d + "/file/", FolderProblem::NotAFolder}},
        {d + "/file/below", UnusableFolder{d + "/file/below/", FolderProblem::CannotCreate}},
        {d + "/projects-file/", UnusableFolder{d + "/projects-file/Projects/", FolderProblem::NotAFolder}},
        {d + "/dxf-file", std::nullopt}, // only the data folder and Projects/ must be usable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const auto got = ensureProgramFolders(c.folder);
        // Stops the test when only one side has a value, since both are dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(got->folder, c.expected->folder);
        EXPECT_EQ(got->problem, c.expected->problem);
    }
}

// A folder without write permission, checked as an ordinary user (the superuser may write
// anywhere, so a run as root checks it in a child process that has given up its rights).
TEST_F(TempFolder, AFolderWithoutWriteAccessIsNotWritable) {
    // The subfolders must exist before write access is taken away, otherwise the problem found
    // could be a failed creation instead of a folder that is not writable.
    fs::create_directories(dir / "ro" / "Projects");
    fs::create_directories(dir / "ro-projects" / "Projects");
    // The child process below runs under other ids and has to get through this folder to reach the
    // ones under test.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "ro-projects", fs::perms::all); // the data folder itself is usable
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir / "ro-projects" / "Projects", fs::perms::owner_read | fs::perms::owner_exec |
                                                          fs::perms::group_read | fs::perms::group_exec |
                                                          fs::perms::others_read | fs::perms::others_exec);
    const std::string d = dir.string();
    // Returns one bool instead of using test macros, because the child process can hand back its
    // result only as an exit status.
    const auto check = [&]() {
        const auto ro = ensureProgramFolders(d + "/ro");
        const auto roProjects = ensureProgramFolders(d + "/ro-projects");
        return ro && ro->folder == d + "/ro/" && ro->problem == FolderProblem::NotWritable && roProjects &&
               roProjects->folder == d + "/ro-projects/Projects/" &&
               roProjects->problem == FolderProblem::NotWritable;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
    } else {
        // The child gives up the group before the user, as it would no longer have the right to
        // change its group afterwards. It leaves through _exit, so it neither returns into the
        // test framework nor runs the fixture's TearDown, which would delete the folder under the
        // parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // nobody's ids; exit status 3 when they cannot be taken
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            ::_exit(check() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status means something only after a normal exit, so a child ended by a signal
        // is caught here first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // Write access comes back before TearDown, because an ordinary user cannot delete Projects out
    // of a read-only folder.
    fs::permissions(dir / "ro", fs::perms::all);
    fs::permissions(dir / "ro-projects" / "Projects", fs::perms::all);
}

// An empty optional means that the lock is already held; a lock file that cannot be made raises an
// error instead. Both attempts come from one process, so the lock must shut out its own holder
// too.
TEST_F(TempFolder, InstanceLockIsHeldOnceUntilReleased) {
    auto first = InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN").has_value());
    EXPECT_TRUE(InstanceLock::tryAcquire(dir.string(), "Other").has_value())
        << "another name is another lock";
    // Destroying the held object is what releases the lock; the next attempt under the same name
    // then succeeds.
    first.reset();
    EXPECT_TRUE(InstanceLock::tryAcquire(dir.string(), "Qorvane-VIRN").has_value());
    EXPECT_THROW(InstanceLock::tryAcquire((dir / "missing").string(), "Qorvane-VIRN"), std::runtime_error);
}

TEST_F(TempFolder, ALockThatIsNotAPlainFileIsNamedAndNotFollowed) {
    fs::create_directories(dir / "link");
    // The link's target does not exist, so an open that followed the link and created the file
    // would leave "target" behind. The last check of the test looks for it.
    fs::create_symlink(dir / "target", dir / "link" / "Qorvane-VIRN.lock");
    fs::create_directories(dir / "folder" / "Qorvane-VIRN.lock");
    fs::create_directories(dir / "pipe");
    // Opening a pipe can wait for a partner at the other end, so a lock that did so here would
    // hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "pipe" / "Qorvane-VIRN.lock").c_str(), 0600), 0);
    struct Case {
        const char* folder;
        const char* what;
    };
    for (const Case& c :
         {Case{"link", "a symbolic link"}, Case{"folder", "a folder"}, Case{"pipe", "a special file"}}) {
        SCOPED_TRACE(c.folder);
        const std::string expected =
            "The lock file " + (dir / c.folder).string() + "/Qorvane-VIRN.lock is " + c.what;
        try {
            InstanceLock::tryAcquire((dir / c.folder).string(), "Qorvane-VIRN");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // expected text but may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(dir / "target")) << "the link was not followed";
}

// The user's message of a lock file problem, in each language: it names the file, says what is
// wrong in that language, and gives the system's reason on its own line only where there is one.
TEST(LockFileErrors, MessagesInEveryLanguage) {
    using Kind = LockFileError::Kind;
    // One error without a system reason and one with it: only the second message may carry the
    // details line.
    const LockFileError folder(Kind::Folder, "/h/Qorvane-VIRN.lock", {});
    const LockFileError locked(Kind::CannotLock, "/h/Qorvane-VIRN.lock", "No locks available");
    // The row is the language number passed to message(): 0 German, 1 English, 2 Chinese, 3
    // French. The first column belongs to the folder error, the second to the failed lock.
    const std::string expected[4][2] = {
        {"Die Sperrdatei /h/Qorvane-VIRN.lock ist keine gewöhnliche Datei (Ordner). Entfernen Sie sie "
         "und starten Sie das Programm erneut.",
         "Die Sperrdatei /h/Qorvane-VIRN.lock kann nicht gesperrt werden.\n\nDetails: No locks available"},
        {"The lock file /h/Qorvane-VIRN.lock is not a plain file (folder). Remove it and start the program "
         "again.",
         "The lock file /h/Qorvane-VIRN.lock cannot be locked.\n\nDetails: No locks available"},
        {"锁定文件 /h/Qorvane-VIRN.lock 不是普通文件（文件夹）。请删除该文件，然后重新启动程序。",
         "无法锁定锁定文件 /h/Qorvane-VIRN.lock。\n\n详细信息：No locks available"},
        {"Le fichier de verrouillage /h/Qorvane-VIRN.lock n'est pas un fichier ordinaire (dossier). "
         "Supprimez-le, puis relancez le programme.",
         "Le fichier de verrouillage /h/Qorvane-VIRN.lock ne peut pas être verrouillé.\n\nDétails : No "
         "locks available"},
    };
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        EXPECT_EQ(folder.message(language), expected[language][0]);
        EXPECT_EQ(locked.message(language), expected[language][1]);
    }
}

// Looks for the running test program in the folder found, which shows that it is the program's
// folder and not the current directory. The returned folder ends in a slash, so a file name can be
// appended directly.
TEST(Folders, ResourcePacksLieBesideTheProgram) {
    const std::string exe = executableFolder();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.back(), '/');
    EXPECT_TRUE(fs::exists(exe + "test_platform_sys")) << exe;
    EXPECT_EQ(resourcePackPath("Qorvane_Bib.rcc"), exe + "Qorvane_Bib.rcc");
}

TEST(Folders, DecimalSeparatorComesFromTheLocaleEnvironment) {
    // LC_ALL overrides LC_NUMERIC and LANG, so the result does not depend on the locale of the
    // machine running the test.
    ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(userDecimalSeparator(), '.');
    ScopedEnv bogus("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(userDecimalSeparator(), '.') << "an unknown locale falls back to the point";
}
