// The working copy across unclean ends and beside other programs: only a copy that holds the user's
// work becomes a Recovered project, no Recovered project is ever deleted, and neither a start nor a
// write touches another running program's working copy or its save in progress. Each program runs
// in a process of its own; "an unclean end" is a process that ends without the program's Exit.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <functional>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"
#include "storage/ChildProcesses.h"
#include "storage/CrashPoints.h"

namespace {

namespace fs = std::filesystem;

// Runs body as a program run that ends without Exit, in a process of its own; fails the test when
// the body fails.
void runEndingUncleanly(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            _exit(2);
        }
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program run failed";
}

std::vector<fs::path> recoveredIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("Recovered-", 0) == 0) found.push_back(e.path());
    return found;
}

// The positions and the project data's member ("Bauteil") of a file.
std::string positionsAndPart(const fs::path& file) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    std::string s;
    for (const db::Row& r : d.query("SELECT PositionNames FROM Menu01_Position ORDER BY rowid"))
        s += r.text("PositionNames") + ",";
    db::Row p;
    d.queryOne("SELECT Bauteil FROM Menu01_Projektverwaltung", {}, p);
    return s + "|" + p.text("Bauteil");
}

class WorkingCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qorvane_working_copy_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        projects = folder / "Projects";
        fs::create_directories(projects);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    fs::path projects;
};

TEST_F(WorkingCopyTest, SixUncleanEndsKeepEveryRecoveredProjectAndMakeNoneWithoutWork) {
    // A run with work, never saved, ends uncleanly: its work is recovered at the next start.
    runEndingUncleanly([&] {
        Program p(folder);
        p.addPosition("B");
        p.setPart("work");
    });
    fs::path recovered;
    runEndingUncleanly([&] {
        Program p(folder);
        const auto found = recoveredIn(projects);
        ASSERT_EQ(found.size(), 1u);
        bool told = false;
        for (const auto& m : p.host.messages)
            told = told || m.text.find(found.front().string()) != std::string::npos;
        EXPECT_TRUE(told);
    });
    ASSERT_EQ(recoveredIn(projects).size(), 1u);
    recovered = recoveredIn(projects).front();
    EXPECT_EQ(positionsAndPart(recovered), " Position  1,B,|work");
    // The user opens it, works on in it and saves; the program then ends uncleanly: the working
    // copy of that run holds nothing of the user's.
    runEndingUncleanly([&] {
        Program p(folder, {recovered.string()});
        ASSERT_TRUE(p.host.exceptions.empty());
        p.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("more work");
        p.click("SpBtn_Save");
        ASSERT_TRUE(p.host.exceptions.empty());
    });
    // Six starts that end uncleanly without the user changing anything, one with a click on a
    // position that stores what it shows.
    for (int i = 0; i < 6; ++i)
        runEndingUncleanly([&, i] {
            Program p(folder);
            if (i == 0) p.data().StoreCurrentPosition();
        });
    const auto found = recoveredIn(projects);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), recovered);
    EXPECT_EQ(positionsAndPart(recovered), " Position  1,B,|more work");
}

TEST_F(WorkingCopyTest, AnotherProgramsSaveInProgressAndWorkingCopySurviveOurStartAndWrites) {
    const std::string colleague = (projects / "colleague.qor").string();
    // The other program: unsaved work in its working copy, then a Save as that stops halfway, its
    // file still beside the target as "-saving".
    const pid_t other = fork();
    if (other == 0) {
        Program p(folder);
        p.addPosition("B");
        p.setPart("colleague's");
        p.host.fileAnswers.push_back(colleague);
        storage::setCrashPointHook([](std::string_view step) {
            if (step == "written") raise(SIGSTOP);
        });
        p.click("SpBtn_SaveAs");
        _exit(p.host.exceptions.empty() && positionsAndPart(colleague) == " Position  1,B,|colleague's" ? 0
                                                                                                        : 1);
    }
    // The other program does not outlive the test, however it ends.
    ReapedChild reaped{other};
    int status = 0;
    waitpid(other, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status));
    const fs::path theirCopy = projects / "Project.qor1";
    ASSERT_TRUE(fs::exists(colleague + "-saving"));
    ASSERT_TRUE(fs::exists(theirCopy));
    struct stat before {};
    ::stat(theirCopy.c_str(), &before);

    {
        // Our start in the same projects folder, then Save as, a store and Save, New.
        Program p(folder);
        EXPECT_TRUE(p.host.exceptions.empty());
        EXPECT_TRUE(recoveredIn(projects).empty());
        EXPECT_NE(p.data().workingCopyPath(), theirCopy.string());
        p.setPart("ours");
        p.host.fileAnswers.push_back((projects / "ours.qor").string());
        p.click("SpBtn_SaveAs");
        p.setPart("ours again");
        p.click("SpBtn_Save");
        p.host.fileAnswers.push_back((projects / "new.qor").string());
        p.click("SpBtn_PrjNew");
        EXPECT_TRUE(p.host.exceptions.empty());
        EXPECT_EQ(positionsAndPart(projects / "ours.qor"), " Position  1,|ours again");
    }
    EXPECT_TRUE(fs::exists(colleague + "-saving"));
    struct stat after {};
    ASSERT_EQ(::stat(theirCopy.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(positionsAndPart(theirCopy), " Position  1,B,|colleague's");

    // The other program goes on: its save completes.
    kill(other, SIGCONT);
    waitpid(other, &status, 0);
    reaped.pid = 0;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(colleague + "-saving"));
}

// The messages of a start that name a Recovered project.
std::vector<std::string> recoveryMessages(const Program& p) {
    std::vector<std::string> told;
    for (const auto& m : p.host.messages)
        if (m.text.find("Recovered-") != std::string::npos) told.push_back(m.text);
    return told;
}

// Files of the projects folder beside the projects and the working copy's own.
std::vector<std::string> notesAndChecks(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find("-unannounced") != std::string::npos || name.find("-saving") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

struct RecoveryKill {
    const char* step;
    int toldAtNextStart; // the kill came before (1) or after (0) the user was told
};

void PrintTo(const RecoveryKill& c, std::ostream* os) {
    *os << "killed at \"" << c.step << "\"";
}

class start_up_recovery_kill : public WorkingCopyTest, public ::testing::WithParamInterface<RecoveryKill> {};

// A start that recovers a working copy is killed at each step of the recovery and of what follows
// it: the next start tells about exactly one Recovered project holding the work (unless the killed
// start told already), and the start after tells nothing and makes nothing.
TEST_P(start_up_recovery_kill, LeavesExactlyOneRecoveredProjectToldOnce) {
    const RecoveryKill& c = GetParam();
    runEndingUncleanly([&] {
        Program p(folder);
        p.addPosition("B");
        p.setPart("work");
    });
    ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
        arm();
        Program p(folder);
    })) << "the start never reached the step";
    {
        Program next(folder);
        const auto found = recoveredIn(projects);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(positionsAndPart(found.front()), " Position  1,B,|work");
        const auto told = recoveryMessages(next);
        ASSERT_EQ(told.size(), static_cast<size_t>(c.toldAtNextStart));
        if (!told.empty()) {
            EXPECT_NE(told.front().find(found.front().string()), std::string::npos);
        }
        EXPECT_EQ(notesAndChecks(projects), std::vector<std::string>{});
    }
    Program third(folder);
    EXPECT_EQ(recoveryMessages(third), std::vector<std::string>{});
    EXPECT_EQ(recoveredIn(projects).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, start_up_recovery_kill,
    ::testing::Values(RecoveryKill{"recovery: checked", 1}, RecoveryKill{"recovery: noted", 1},
                      RecoveryKill{"recovery: renamed", 1}, RecoveryKill{"recovery: copy removed", 1},
                      RecoveryKill{"synced", 1}, // the new working copy
                      RecoveryKill{"start-up rows: commit", 1}, RecoveryKill{"recovery: told", 1},
                      RecoveryKill{"recovery: notes removed", 0}),
    [](const auto& info) {
        std::string name = info.param.step;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Two working copies with work (two programs ended uncleanly): the next start tells about both.
TEST_F(WorkingCopyTest, EveryRecoveredProjectOfAStartIsTold) {
    runEndingUncleanly([&] {
        Program p(folder);
        p.setPart("first");
    });
    fs::copy_file(projects / "Project.qor1", projects / "Project-2.qor1");
    fs::copy_file(projects / "Project.qor1-edited", projects / "Project-2.qor1-edited");
    Program next(folder);
    const auto found = recoveredIn(projects);
    ASSERT_EQ(found.size(), 2u);
    const auto told = recoveryMessages(next);
    ASSERT_EQ(told.size(), 2u);
    for (const fs::path& project : found)
        EXPECT_TRUE(told[0].find(project.string()) != std::string::npos ||
                    told[1].find(project.string()) != std::string::npos)
            << project;
}

} // namespace
