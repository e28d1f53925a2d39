// The capacity table is looked at, not typed into: while no results are valid, opening it leaves
// the position as its file holds it. The h_ef and the reinforcement legs of the table's runs are
// its printout's own; afterwards a click on the position shown (which stores the position it
// leaves and loads it again) writes nothing and brings no box, on a writable file and on a
// read-only one, and Open asks no save question. Nor does the look change what the next Calculate
// does.
//
// The position is a fresh start's (no reinforcement), saved before any Calculate: the file holds
// the start's legs of 60 mm, while the table's runs, which need no reinforcement, use legs of 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "model/ResultArrays.h"
#include "storage/UnprivilegedUser.h"

namespace capacity_table_look {

using program_run::boxesShown;
using program_run::bytesOf;
using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

// What the rows of the file that differ from `before` hold now.
std::string changedRows(const std::map<std::string, std::string>& before, const fs::path& file) {
    std::string out;
    for (const auto& [key, rows] : program_run::storedRows(file)) {
        const auto it = before.find(key);
        if (it == before.end() || it->second != rows)
            out += key + ":\n  was " + (it == before.end() ? "(none)" : it->second) + "  now " + rows;
    }
    return out;
}

// The capacity table from the toolbar, its printout shown and closed.
void lookAtCapacityTable(Program& p) {
    p.host.modalAnswers.push_back([](ui::Form&) { return ui::ModalResult::None; });
    p.main().get<ui::SpeedButton>("SpBtn_FRTabelle").click();
    p.host.modalAnswers.clear();
    ASSERT_EQ(p.m().design.capacity.storedTableCount, 1) << boxesShown(p);
}

// The table, then a click on the position shown and Open (its file dialog cancelled): the file
// stays byte-equal, no box comes and the dialog comes straight away.
void lookAndLeave(Program& p, const fs::path& file) {
    const std::string before = bytesOf(file);
    const auto rows = program_run::storedRows(file);
    ASSERT_EQ(p.m().design.results.hasValidResults, 0);
    lookAtCapacityTable(p);
    p.host.messages.clear();
    try {
        p.switchTo(p.tree().currentPositionRow);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the click after the table ended in: " << e.what();
    }
    EXPECT_TRUE(boxesShown(p).empty()) << boxesShown(p);
    EXPECT_TRUE(bytesOf(file) == before) << "the click after the table wrote the file\n"
                                         << changedRows(rows, file);
    const size_t dialogs = p.host.fileRequests.size();
    p.host.fileAnswers.push_back(std::nullopt);
    p.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
    EXPECT_EQ(p.host.fileRequests.size(), dialogs + 1);
    EXPECT_TRUE(boxesShown(p).empty()) << boxesShown(p);
    EXPECT_TRUE(bytesOf(file) == before) << changedRows(rows, file);
}

// What a Calculate left: whether the results window came, the results, the report items and the
// bolt list with the user's choice behind it.
struct AfterCalculate {
    bool resultsWindow = false;
    int valid = 0;
    bool reports = false;
    int boltList = -1;   // the bolt list's item
    int boltChosen = -2; // the user's item the list stands for (-1: the list shows it)
    int profile = 0;
    int boltOfProfile = 0; // the size the document holds for the profile in use
    ResultArrays results{};
};

// Fatigue and fire design ticked in a fresh program, the capacity table looked at or not, then
// Calculate through the toolbar or through the results fold's header, its window confirmed.
AfterCalculate fatigueAndFire(bool tableFirst, bool throughHeader) {
    ProgramFolder folder;
    Program p(folder.path);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
    if (tableFirst) lookAtCapacityTable(p);
    AfterCalculate after;
    p.host.modalAnswers.push_back([&after](ui::Form& form) {
        after.resultsWindow = true;
        static_cast<TFormErgebnis&>(form).get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    if (throughHeader)
        p.main().get<ui::CategoryPanel>("CategoryPanel8").click();
    else
        p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    p.host.modalAnswers.clear();
    p.host.runPosted();
    after.valid = p.m().design.results.hasValidResults;
    after.reports = p.main().get<ui::MenuItem>("Kurzform").enabled();
    after.boltList = p.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex();
    after.boltChosen = p.m().input.choices.boltItemChosen;
    after.profile = p.m().input.profileIndex;
    after.boltOfProfile = p.m().input.boltSizePerProfile[static_cast<size_t>(p.m().input.profileIndex)];
    after.results = p.m().design.results;
    EXPECT_TRUE(boxesShown(p).empty()) << boxesShown(p);
    return after;
}

} // namespace

// A look at the capacity table leaves nothing the next Calculate depends on: the same input
// calculates to the same results, shows the results window, enables the reports and leaves the
// bolt list as after a Calculate without the look, from the toolbar and from the fold's header.
// Fatigue switches to a Plus profile with the bolt list on M12 (item 3); the fire design fixes
// M16 (item 4) for it, which the list then shows, the user's M12 kept behind it.
TEST(CapacityTableLook, NextCalculateIsAsWithoutTheLook) {
    for (const bool header : {false, true}) {
        SCOPED_TRACE(header ? "Calculate through the results fold's header" : "Calculate from the toolbar");
        const AfterCalculate plain = fatigueAndFire(false, header);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_TRUE(plain.resultsWindow);
        EXPECT_EQ(plain.valid, 1);
        EXPECT_TRUE(plain.reports);
        EXPECT_EQ(plain.boltOfProfile, 4);
        EXPECT_EQ(plain.boltList, 4);
        EXPECT_EQ(plain.boltChosen, 3);
        const AfterCalculate looked = fatigueAndFire(true, header);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(looked.resultsWindow, plain.resultsWindow);
        EXPECT_EQ(looked.valid, plain.valid);
        EXPECT_EQ(looked.reports, plain.reports);
        EXPECT_EQ(looked.profile, plain.profile);
        EXPECT_EQ(looked.boltOfProfile, plain.boltOfProfile);
        EXPECT_EQ(looked.boltList, plain.boltList);
        EXPECT_EQ(looked.boltChosen, plain.boltChosen);
        EXPECT_TRUE(program_run::sameResults(looked.results, plain.results, plain.profile));
    }
}

TEST(CapacityTableLook, LeavesThePositionAsItsFileHoldsIt) {
    enum class Way { SavedAs, Opened, OpenedReadOnly };
    for (const Way way : {Way::SavedAs, Way::Opened, Way::OpenedReadOnly}) {
        SCOPED_TRACE(way == Way::SavedAs  ? "just saved as"
                     : way == Way::Opened ? "opened in a fresh program"
                                          : "opened read-only by another user");
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "looked.qor";
        {
            Program p(folder.path);
            p.saveAs(file);
            if (way == Way::SavedAs) {
                lookAndLeave(p, file);
                continue;
            }
            p.quit();
        }
        if (way == Way::Opened) {
            Program p(folder.path, {file.string()});
            lookAndLeave(p, file);
            continue;
        }
        // another user's project on a share: the program's folder open to every user, the file
        // read-only
        const auto readWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
        for (const auto& e : fs::recursive_directory_iterator(folder.path))
            fs::permissions(e.path(), e.is_directory() ? fs::perms::all : readWrite);
        fs::permissions(folder.path, fs::perms::all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        asUnprivilegedUser([&] {
            Program p(folder.path, {file.string()});
            ASSERT_TRUE(boxesShown(p).empty()) << boxesShown(p);
            lookAndLeave(p, file);
        });
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
}

} // namespace capacity_table_look
