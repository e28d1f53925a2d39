// A folder whose file system cannot lock (a network folder without a lock service: flock fails with
// ENOLCK or EOPNOTSUPP) locks nobody out: the working copy, Open, Save and Save as work there as
// they did before files were locked, and the program says once per file, in the interface language,
// that the file is not protected against a second program. Leftovers of writes are left alone
// there: nothing tells a dead writer's file from a live one.
#include <cerrno>
#include <climits>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"
#include "storage/AtomicFile.h"

namespace {

// The folder where locks fail, and how.
std::string noLockFolder;
int lockError = ENOLCK;

// flock as on such a folder: every file below it fails with the error; others lock as usual.
int lockCallWithoutLocksBelowFolder(int fd, int operation) {
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    if (n > 0 && std::string(path, static_cast<std::size_t>(n)).rfind(noLockFolder, 0) == 0) {
        errno = lockError;
        return -1;
    }
    return ::flock(fd, operation);
}

struct UnprotectedText {
    int index;
    const char* unprotected; // %1 the file
};

const UnprotectedText kLanguages[] = {
    {0,
     "Die Datei %1 liegt in einem Ordner, in dem sie nicht gegen das gleichzeitige Öffnen in einem zweiten "
     "Programm geschützt werden kann. Bitte öffnen Sie sie nicht in zwei Programmen zugleich."},
    {1, "The file %1 is in a folder where it cannot be protected against being opened in a second program at "
        "the same time. Please do not open it in two programs at once."},
    {2, "文件 %1 所在的文件夹无法防止它同时在第二个程序中被打开。请勿在两个程序中同时打开该文件。"},
    {3,
     "Le fichier %1 se trouve dans un dossier où il ne peut pas être protégé contre une ouverture simultanée "
     "dans un second programme. Veuillez ne pas l'ouvrir dans deux programmes à la fois."},
};

std::string messageNaming(std::string pattern, const std::string& file) {
    pattern.replace(pattern.find("%1"), 2, file);
    return pattern;
}

class UnprotectedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qorvane_no_locks_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        noLockFolder = folder.string() + "/";
        storage::setLockCall(&lockCallWithoutLocksBelowFolder);
    }
    void TearDown() override {
        storage::setLockCall(nullptr);
        fs::remove_all(folder);
    }
    // The texts told to the user (message boxes and errors) since the last call.
    static std::vector<std::string> told(Program& p) {
        std::vector<std::string> all;
        for (const auto& m : p.host.messages)
            all.push_back(m.text);
        for (const auto& e : p.host.exceptions)
            all.push_back(e);
        p.host.messages.clear();
        p.host.exceptions.clear();
        return all;
    }
    fs::path folder;
};

// The program folder, its working copy and the projects all in the folder without locks.
TEST_F(UnprotectedFolderTest, EveryFileWorksAndIsToldUnprotectedOnceInTheInterfaceLanguage) {
    for (const int error : {ENOLCK, EOPNOTSUPP})
        for (const UnprotectedText& l : kLanguages) {
            SCOPED_TRACE(std::string(error == ENOLCK ? "ENOLCK" : "EOPNOTSUPP") + ", language " +
                         std::to_string(l.index));
            lockError = error;
            fs::remove_all(folder);
            fs::create_directories(folder / "Projects");
            {
                std::ofstream settings(folder / "Qorvane.ini");
                settings << "[Language]\nLanguage=" << l.index
                         << "\n[Standard]\nHintEnab=1\nFirma_Nom=1\nQOR_ETA=1\n";
            }
            const std::string project = (folder / "Projects" / "p.qor").string();
            const std::string other = (folder / "Projects" / "other.qor").string();
            Program p(folder);
            const std::string copy = p.data().workingCopyPath();
            ASSERT_EQ(told(p), std::vector<std::string>{messageNaming(l.unprotected, copy)});
            p.setPart("stored");
            p.host.fileAnswers.push_back(project);
            p.click("SpBtn_SaveAs");
            EXPECT_EQ(told(p), std::vector<std::string>{messageNaming(l.unprotected, project)});
            EXPECT_EQ(partIn(project), "stored");
            EXPECT_EQ(p.app->session().projectFilePath, project);
            // once per file: Save and a second Open of it say nothing more
            p.setPart("saved");
            p.click("SpBtn_Save");
            EXPECT_EQ(partIn(project), "saved");
            EXPECT_TRUE(p.data().OpenProjectFile(project));
            EXPECT_EQ(told(p), std::vector<std::string>{});
            // another file there: told once, at its Open
            fs::copy_file(project, other);
            EXPECT_TRUE(p.data().OpenProjectFile(other));
            EXPECT_EQ(told(p), std::vector<std::string>{messageNaming(l.unprotected, other)});
            p.setPart("other saved");
            p.click("SpBtn_Save");
            EXPECT_EQ(told(p), std::vector<std::string>{});
            EXPECT_EQ(partIn(other), "other saved");
            // New there
            const std::string fresh = (folder / "Projects" / "new.qor").string();
            p.host.fileAnswers.push_back(fresh);
            p.click("SpBtn_PrjNew");
            EXPECT_EQ(told(p), std::vector<std::string>{messageNaming(l.unprotected, fresh)});
            EXPECT_EQ(p.app->session().projectFilePath, fresh);
        }
}

// A project there opened at the start (the command line) by a program whose own folder locks: the
// file opens, and a second program opens it too (nothing can refuse it), both told.
TEST_F(UnprotectedFolderTest, AProjectThereOpensInTwoProgramsAndBothAreTold) {
    const fs::path programs = fs::temp_directory_path() / ("qorvane_locking_" + std::to_string(::getpid()));
    fs::remove_all(programs);
    fs::create_directories(programs / "Projects");
    const std::string project = (folder / "p.qor").string();
    {
        Program a(programs);
        EXPECT_EQ(told(a), std::vector<std::string>{});
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
    }
    const std::string message = messageNaming(kLanguages[0].unprotected, project);
    Program a(programs, {project});
    EXPECT_EQ(told(a), std::vector<std::string>{message});
    EXPECT_EQ(a.app->session().projectFilePath, project);
    Program b(programs, {project});
    EXPECT_EQ(told(b), std::vector<std::string>{message});
    EXPECT_EQ(b.app->session().projectFilePath, project);
    b.setPart("B1");
    b.click("SpBtn_Save");
    EXPECT_EQ(partIn(project), "B1");
    fs::remove_all(programs);
}

// What a write cut off there left beside a project ("-saving" and its journal) stays through a
// start and a save in that folder.
TEST_F(UnprotectedFolderTest, LeftoversOfWritesAreLeftAlone) {
    const fs::path projects = folder / "Projects";
    for (const char* name : {"dead.qor-saving", "dead.qor-saving-journal", "Project-7.qor1-saving"})
        std::ofstream(projects / name) << "left by a write that was cut off";
    Program p(folder);
    p.setPart("typed");
    p.host.fileAnswers.push_back((projects / "p.qor").string());
    p.click("SpBtn_SaveAs");
    p.click("SpBtn_Save");
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    for (const char* name : {"dead.qor-saving", "dead.qor-saving-journal", "Project-7.qor1-saving"})
        EXPECT_TRUE(fs::exists(projects / name)) << name;
}

} // namespace
