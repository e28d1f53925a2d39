#include "ChildProcesses.h"
#include "StorageFixture.h"

namespace storage_test {
namespace {

// Runs an operation in a child process that is killed (SIGKILL) when it reaches the named step;
// returns whether it was killed there.
template <class F> bool runKilledAt(const std::string& step, F&& operation) {
    return killedAt(step, [&](const std::function<void()>& arm) {
        arm();
        operation();
    });
}

class CrashSafetyTest : public StorageTest {
protected:
    // A file is complete when it is intact and holds the expected positions.
    void expectComplete(const std::string& file, const std::vector<std::string>& names) {
        db::Database d(file, db::OpenMode::ReadOnly);
        EXPECT_TRUE(d.integrityOk());
        EXPECT_EQ(storedNames(file), names);
    }
};

TEST_F(CrashSafetyTest, KilledAtEveryStepLeavesTargetAbsentUnchangedOrComplete) {
    const std::vector<std::string> three{" Position  1", "B", "C"};
    struct Case {
        const char* operation;
        const char* step;
    } cases[] = {{"save as", "created"}, {"save as", "written"}, {"save as", "synced"},
                 {"save as", "renamed"}, {"new", "created"},     {"new", "written"},
                 {"new", "synced"},      {"new", "renamed"},     {"store", "stored"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " killed at " + c.step);
        TearDown();
        SetUp();
        startUp();
        addPosition("B");
        addPosition("C");
        data.StoreCurrentPosition();
        // An older file at the target that the operation replaces.
        { std::ofstream(path("target.qor")) << "the previous contents of the target"; }
        const std::string before = bytes(path("target.qor"));
        const std::string workingBefore = bytes(working());
        tree.get<ui::StringGrid>("StrGrid").setCell(1, 3, "77");

        const std::string op = c.operation;
        const bool killed = runKilledAt(c.step, [&] {
            if (op == "save as") {
                host.fileAnswers.push_back(path("target.qor"));
                data.SaveProjectAs();
            } else if (op == "new") {
                // the quantity typed is not stored: the save question answered No
                host.messageAnswers.push_back(ui::ModalResult::No);
                host.fileAnswers.push_back(path("target.qor"));
                data.NewProject();
            } else {
                data.StoreCurrentPosition();
            }
        });
        EXPECT_TRUE(killed);

        // The target: unchanged, or complete.
        const std::string after = bytes(path("target.qor"));
        if (after != before)
            expectComplete(path("target.qor"),
                           op == "new" ? std::vector<std::string>{" Position  1"} : three);
        if (std::string(c.step) != "renamed" && op != "store") {
            EXPECT_EQ(after, before);
        }
        // The working copy: intact, and with the store's change only when the store committed.
        expectComplete(working(), three);
        if (op == "store") {
            EXPECT_EQ(bytes(working()), workingBefore);
        }
    }
}

} // namespace
} // namespace storage_test
