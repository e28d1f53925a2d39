// Two programs and one project file: the program that has the file open holds it, under every name
// the file has (a symbolic link, a relative path, a hard link); a second program's Open and Save as
// onto it are refused in the interface language and change nothing; the hold ends with the program,
// however it ends; a file replaced under the program, or written over in place, is told as
// replaced, with the offer to save the project under another name.
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"
#include "storage/ChildProcesses.h"
#include "storage/CrashPoints.h"
#include "texts/LanguageRoutines.h"

namespace {

struct OpenElsewhereText {
    int language;
    const char* open; // %1 the file
};

const OpenElsewhereText kOpenElsewhere[] = {
    {0, "Die Projektdatei %1 ist in einem anderen Programm geöffnet. Bitte schließen Sie sie dort und "
        "versuchen Sie es erneut."},
    {1, "The project file %1 is open in another program. Please close it there and try again."},
    {2, "项目文件 %1 已在另一个程序中打开。请先在那里关闭，然后重试。"},
    {3, "Le fichier de projet %1 est ouvert dans un autre programme. Veuillez l'y fermer et réessayer."},
};

std::string withFile(std::string pattern, const std::string& file) {
    pattern.replace(pattern.find("%1"), 2, file);
    return pattern;
}

class TwoProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qorvane_two_programs_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        project = (folder / "p.qor").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    std::string project;
};

// The other program runs in a child process: it saves p.qor and stops; this program tries to open
// and to save onto it; then the other goes on and saves again.
TEST_F(TwoProgramsTest, ASecondProgramCannotOpenOrReplaceTheFileTheFirstHasOpen) {
    const pid_t other = fork();
    if (other == 0) {
        Program a(folder);
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
        raise(SIGSTOP);
        a.setPart("A2");
        a.click("SpBtn_Save");
        _exit(a.host.exceptions.empty() && a.host.messages.empty() && partIn(project) == "A2" ? 0 : 1);
    }
    ReapedChild reaped{other};
    int status = 0;
    waitpid(other, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status));
    ASSERT_EQ(partIn(project), "A1");

    {
        Program b(folder);
        b.setPart("B1");
        const std::string ownCopy = b.data().workingCopyPath();
        for (const OpenElsewhereText& t : kOpenElsewhere) {
            SCOPED_TRACE(t.language);
            applyLanguageIndex(t.language, b.app->texts(), b.app->model().input, b.app->settings().firmaNom);
            b.host.exceptions.clear();
            b.host.messages.clear();
            // Open, as the user does it: the save question answered No, then the file chosen
            b.host.messageAnswers.push_back(ui::ModalResult::No);
            b.host.fileAnswers.push_back(project);
            b.click("SpBtn_PrjOpen");
            // Save as onto it
            b.host.fileAnswers.push_back(project);
            b.click("SpBtn_SaveAs");
            ASSERT_EQ(b.host.exceptions.size(), 2u);
            EXPECT_EQ(b.host.exceptions[0], withFile(t.open, project));
            EXPECT_EQ(b.host.exceptions[1], withFile(t.open, project));
            // nothing opened, nothing written: this program goes on with its own project
            EXPECT_EQ(b.data().liveDatabaseFile, ownCopy);
            EXPECT_EQ(partIn(project), "A1");
            EXPECT_FALSE(fs::exists(project + "-saving"));
        }
        EXPECT_EQ(partIn(ownCopy), "B1");
    }

    kill(other, SIGCONT);
    waitpid(other, &status, 0);
    reaped.pid = 0;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first program's save after the refusals";
    EXPECT_EQ(partIn(project), "A2");
}

// The hold ends with the program, also when it is killed: the next program opens the file.
TEST_F(TwoProgramsTest, AKilledProgramLeavesTheFileFree) {
    {
        Program a(folder);
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
    }
    const pid_t holder = fork();
    if (holder == 0) {
        Program a(folder, {project});
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Program b(folder, {project});
    EXPECT_TRUE(b.host.exceptions.empty()) << b.host.exceptions.front();
    EXPECT_EQ(b.app->session().projectFilePath, project);
    b.setPart("B1");
    b.click("SpBtn_Save");
    EXPECT_EQ(partIn(project), "B1");
    // the program's own open file is no other program's: it opens it again and saves as onto it
    EXPECT_TRUE(b.data().OpenProjectFile(project));
    b.setPart("B2");
    b.host.fileAnswers.push_back(project);
    b.click("SpBtn_SaveAs");
    EXPECT_TRUE(b.host.exceptions.empty()) << b.host.exceptions.front();
    EXPECT_EQ(partIn(project), "B2");
    // and still holds it
    const pid_t other = fork();
    if (other == 0) {
        Program c(folder, {project});
        _exit(c.host.exceptions.size() == 1 && c.app->session().projectFilePath != project ? 0 : 1);
    }
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a third program opened the held file";
}

// The open file replaced under the program (another project moved onto its name): the next store
// says so, not "read-only", and offers to save under another name; the file that took the name
// stays as it is.
TEST_F(TwoProgramsTest, AFileReplacedUnderTheProgramIsToldAsReplaced) {
    struct Case {
        int language;
        const char* replaced; // %1 the file
        const char* question;
    };
    const Case cases[] = {
        {0,
         "Die Projektdatei %1 wurde von einem anderen Programm ersetzt oder entfernt; Änderungen können "
         "nicht mehr in ihr gespeichert werden.",
         "Soll das Projekt unter einem anderen Namen gespeichert werden?"},
        {1,
         "The project file %1 was replaced or removed by another program; changes can no longer be saved "
         "in it.",
         "Save the project under another name?"},
        {2, "项目文件 %1 已被其他程序替换或删除，无法再在其中保存更改。", "是否以其他名称保存项目？"},
        {3,
         "Le fichier de projet %1 a été remplacé ou supprimé par un autre programme ; les modifications ne "
         "peuvent plus y être enregistrées.",
         "Enregistrer le projet sous un autre nom ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fs::remove(project);
        Program a(folder);
        applyLanguageIndex(c.language, a.app->texts(), a.app->model().input, a.app->settings().firmaNom);
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
        ASSERT_TRUE(a.host.exceptions.empty());
        // another project takes the name, as a save of another program or a file manager does it
        const std::string other = (folder / "other.qor").string();
        fs::copy_file(project, other, fs::copy_options::overwrite_existing);
        {
            db::Database d(other, db::OpenMode::ReadWrite);
            d.execute(db::Sql::composed("UPDATE \"Menu01_Projektverwaltung\" SET \"Bauteil\" = 'theirs'"));
        }
        fs::rename(other, project);
        a.host.messages.clear();
        // the store declines the offer; Save asks again and takes it
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        // as the event loop runs the store: the refusal was told in its box
        ui::runGuarded(a.host, [&] { a.setPart("A2"); });
        const std::string saved = (folder / ("saved" + std::to_string(c.language) + ".qor")).string();
        a.host.messageAnswers.push_back(ui::ModalResult::Yes);
        a.host.fileAnswers.push_back(saved);
        a.click("SpBtn_Save");
        EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        ASSERT_EQ(a.host.messages.size(), 2u);
        const std::string expected = withFile(c.replaced, project) + "\n\n" + c.question;
        EXPECT_EQ(a.host.messages[0].text, expected);
        EXPECT_EQ(a.host.messages[1].text, expected);
        EXPECT_EQ(partIn(project), "theirs");
        EXPECT_EQ(partIn(saved), "A2");
        EXPECT_EQ(a.app->session().projectFilePath, saved);
    }
}

// Every name of the held file meets its lock: another program's Open and Save as through it are
// refused, naming the file as the user named it, and the file stays as the holder left it; so is
// the file's own name while the holder opened it through a link.
TEST_F(TwoProgramsTest, EveryNameOfAHeldFileIsRefused) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink("p.qor", folder / "link.qor");
    fs::create_symlink("link.qor", folder / "link-to-link.qor");
    fs::create_symlink("../p.qor", elsewhere / "up.qor");
    struct Case {
        const char* held; // the name the first program opened the file by
        std::string name; // the name the second program tries
    };
    const Case cases[] = {
        {"p.qor", (folder / "link.qor").string()},
        {"p.qor", (folder / "link-to-link.qor").string()},
        {"p.qor", (elsewhere / "up.qor").string()},
        {"link.qor", project},
        {"link.qor", (folder / "link.qor").string()},
        // these held before links were followed
        {"p.qor", (folder / "hard.qor").string()},
        {"p.qor", "../p.qor"},
    };
    {
        Program a(folder);
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
        ASSERT_TRUE(a.host.exceptions.empty());
    }
    fs::create_hard_link(project, folder / "hard.qor");
    // the relative name from a folder beside the file
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " held, " + c.name + " tried");
        const pid_t holder = fork();
        if (holder == 0) {
            Program a(folder, {(folder / c.held).string()});
            raise(SIGSTOP);
            _exit(a.host.exceptions.empty() ? 0 : 1);
        }
        ReapedChild reaped{holder};
        int status = 0;
        waitpid(holder, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        Program b(folder);
        b.setPart("B1");
        const std::string ownCopy = b.data().workingCopyPath();
        b.host.messageAnswers.push_back(ui::ModalResult::No);
        b.host.fileAnswers.push_back(c.name);
        b.click("SpBtn_PrjOpen");
        b.host.fileAnswers.push_back(c.name);
        b.click("SpBtn_SaveAs");
        ASSERT_EQ(b.host.exceptions.size(), 2u);
        EXPECT_EQ(b.host.exceptions[0], withFile(kOpenElsewhere[0].open, c.name));
        EXPECT_EQ(b.host.exceptions[1], withFile(kOpenElsewhere[0].open, c.name));
        EXPECT_EQ(b.data().liveDatabaseFile, ownCopy);
        EXPECT_EQ(partIn(project), "A1");
        EXPECT_TRUE(fs::is_symlink(folder / "link.qor"));
        EXPECT_FALSE(fs::exists(project + "-saving"));
        kill(holder, SIGCONT);
        waitpid(holder, &status, 0);
        reaped.pid = 0;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    fs::current_path(before);
}

// Save as onto a link writes the file the link names and keeps the link; the program then holds
// that file, whatever name another program uses.
TEST_F(TwoProgramsTest, SaveAsOntoALinkWritesTheLinkedFileAndKeepsTheLink) {
    const std::string link = (folder / "link.qor").string();
    fs::create_symlink("p.qor", link);
    const auto check = [&](bool existing) {
        SCOPED_TRACE(existing ? "the linked file exists" : "the link names no file yet");
        Program b(folder);
        b.setPart(existing ? "B2" : "B1");
        b.host.fileAnswers.push_back(link);
        b.click("SpBtn_SaveAs");
        ASSERT_TRUE(b.host.exceptions.empty()) << b.host.exceptions.front();
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), "p.qor");
        EXPECT_EQ(partIn(project), existing ? "B2" : "B1");
        EXPECT_EQ(b.app->session().projectFilePath, project);
        for (const std::string& name : {project, link}) {
            const pid_t other = fork();
            if (other == 0) {
                Program c(folder, {name});
                _exit(c.host.exceptions.size() == 1 && c.app->session().projectFilePath != project ? 0 : 1);
            }
            int status = 0;
            waitpid(other, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " opened a second time";
        }
        // its stores go into the linked file
        b.setPart("B3");
        b.click("SpBtn_Save");
        EXPECT_EQ(partIn(project), "B3");
    };
    check(false);
    check(true);
}

// Opened through a link, the file moved onto the link's target is told as replaced (not as
// read-only), with the offer to save the project under another name.
TEST_F(TwoProgramsTest, AFileReplacedUnderALinkIsToldAsReplaced) {
    const std::string link = (folder / "link.qor").string();
    fs::create_symlink("p.qor", link);
    {
        Program a(folder);
        a.setPart("A1");
        a.host.fileAnswers.push_back(project);
        a.click("SpBtn_SaveAs");
    }
    Program a(folder, {link});
    ASSERT_TRUE(a.host.exceptions.empty());
    const std::string other = (folder / "other.qor").string();
    fs::copy_file(project, other);
    {
        db::Database d(other, db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed("UPDATE \"Menu01_Projektverwaltung\" SET \"Bauteil\" = 'theirs'"));
    }
    fs::rename(other, project);
    a.host.messages.clear();
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    // as the event loop runs the store: the refusal was told in its box
    ui::runGuarded(a.host, [&] { a.setPart("A2"); });
    ASSERT_EQ(a.host.messages.size(), 1u);
    EXPECT_EQ(
        a.host.messages[0].text,
        "Die Projektdatei " + project +
            " wurde von einem anderen Programm ersetzt oder entfernt; Änderungen können nicht mehr in "
            "ihr gespeichert werden.\n\nSoll das Projekt unter einem anderen Namen gespeichert werden?");
    EXPECT_EQ(partIn(project), "theirs");
}

// Another project written over the open file in place (as a copy tool does, the file keeping its
// inode): the next store and Save are stopped and told as for a replaced file; the copied-in
// project stays.
TEST_F(TwoProgramsTest, AFileOverwrittenInPlaceIsToldAsReplaced) {
    const std::string other = (folder / "other.qor").string();
    {
        Program o(folder);
        o.setPart("theirs");
        o.host.fileAnswers.push_back(other);
        o.click("SpBtn_SaveAs");
    }
    Program a(folder);
    a.setPart("A1");
    a.host.fileAnswers.push_back(project);
    a.click("SpBtn_SaveAs");
    ASSERT_TRUE(a.host.exceptions.empty());
    // nothing of another program: the program's own stores and saves ask nothing
    a.setPart("A2");
    a.click("SpBtn_Save");
    EXPECT_TRUE(a.host.messages.empty());
    struct stat before {};
    ASSERT_EQ(::stat(project.c_str(), &before), 0);
    {
        std::ifstream in(other, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(project, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    struct stat after {};
    ASSERT_EQ(::stat(project.c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    const std::string told =
        "Die Projektdatei " + project +
        " wurde von einem anderen Programm ersetzt oder entfernt; Änderungen können nicht "
        "mehr in ihr gespeichert werden.\n\nSoll das Projekt unter einem anderen Namen "
        "gespeichert werden?";
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    // as the event loop runs the store: the refusal was told in its box
    ui::runGuarded(a.host, [&] { a.setPart("A3"); });
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    a.click("SpBtn_Save");
    ASSERT_EQ(a.host.messages.size(), 2u);
    EXPECT_EQ(a.host.messages[0].text, told);
    EXPECT_EQ(a.host.messages[1].text, told);
    EXPECT_EQ(partIn(project), "theirs");
}

} // namespace
