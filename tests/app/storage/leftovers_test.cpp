// What writes cut off by a kill leave beside the projects goes at the next start or save into that
// folder, as far as no running program can be writing it: a Save as's temporary file ("-saving") is
// locked while it is written, so that one whose lock can be taken is a dead program's; a journal is
// never removed by its name: the project is opened, the engine rolls a journal with a transaction
// back, and only a journal that holds none (its header zero) is removed.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"
#include "storage/ChildProcesses.h"
#include "storage/CrashPoints.h"

namespace {

// The temporary files of writes in a folder.
std::vector<std::string> savingFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find("-saving") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LeftoversTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder = fs::temp_directory_path() / ("qorvane_leftovers_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        projects = folder / "Projects";
        fs::create_directories(projects);
        target = (projects / "target.qor").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    // target.qor in the projects folder, its member "old".
    void saveTarget() {
        Program p(folder);
        p.setPart("old");
        p.host.fileAnswers.push_back(target);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty());
    }
    fs::path folder;
    fs::path projects;
    std::string target;
};

using SaveAsKilled = LeftoversTest;

// A Save as into the projects folder killed at each of its steps: the next start leaves no
// temporary file of it, and the file it wrote onto holds its old or its new project.
TEST_P(SaveAsKilled, TheNextStartRemovesTheDeadSavesTemporaryFile) {
    saveTarget();
    ASSERT_TRUE(killedAt(GetParam(), [&](const auto& arm) {
        Program p(folder);
        p.setPart("new");
        p.spillStoresEarly();
        p.host.fileAnswers.push_back(target);
        arm();
        p.click("SpBtn_SaveAs");
    }));
    Program next(folder);
    EXPECT_TRUE(next.host.exceptions.empty()) << next.host.exceptions.front();
    EXPECT_EQ(savingFilesIn(projects), std::vector<std::string>{});
    const std::string part = partIn(target);
    EXPECT_TRUE(part == "old" || part == "new") << part;
}

INSTANTIATE_TEST_SUITE_P(, SaveAsKilled,
                         ::testing::Values("created", "save as rows: row written", "save as rows: commit",
                                           "written", "synced", "journal settled", "renamed"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A store cut off after its pages reached the file leaves a journal with its transaction: a start
// leaves it as it is; the Open rolls it back, and the project is as last stored.
TEST_F(LeftoversTest, AJournalWithATransactionIsRolledBackByTheOpenNeverDeleted) {
    saveTarget();
    ASSERT_TRUE(killedAt("store: commit", [&](const auto& arm) {
        Program p(folder, {target});
        p.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("cut off");
        p.spillStoresEarly();
        arm();
        p.data().StoreCurrentPosition();
    }));
    const std::string journal = target + "-journal";
    ASSERT_TRUE(fs::exists(journal));
    const std::string before = bytesOf(journal);
    ASSERT_NE(before.substr(0, 8), std::string(8, '\0')) << "the journal holds its transaction";
    {
        Program start(folder);
        start.setPart("another project");
        start.host.fileAnswers.push_back((projects / "another.qor").string());
        start.click("SpBtn_SaveAs");
        EXPECT_EQ(bytesOf(journal), before);
    }
    Program open(folder, {target});
    EXPECT_TRUE(open.host.exceptions.empty()) << open.host.exceptions.front();
    EXPECT_EQ(open.projectDataWindow().get<ui::Edit>("E_Bauteil").text(), "old");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(partIn(target), "old");
}

// A store cut off before its journal was complete leaves a journal that holds no transaction: its
// header still zero (the engine writes the header's mark only when it syncs the journal, before the
// file changes), which the engine ignores. A start leaves it; the Open removes it, and the project
// is as last stored, its bytes unchanged.
TEST_F(LeftoversTest, AJournalWithoutATransactionIsRemovedAtOpen) {
    saveTarget();
    const std::string journal = target + "-journal";
    const std::string project = bytesOf(target);
    std::ofstream(journal, std::ios::binary) << std::string(28, '\0') << std::string(4096, 'p');
    {
        Program start(folder);
        EXPECT_TRUE(fs::exists(journal));
    }
    {
        Program open(folder, {target});
        EXPECT_TRUE(open.host.exceptions.empty()) << open.host.exceptions.front();
        EXPECT_EQ(open.projectDataWindow().get<ui::Edit>("E_Bauteil").text(), "old");
        EXPECT_FALSE(fs::exists(journal));
    }
    EXPECT_EQ(bytesOf(target), project);
}

} // namespace
