// A project written by an earlier version of the program (tests/data/storage/older_brackets.qor,
// saved by the program of commit 8fd4cde: project data, a position with a typed load row, one with
// double-serrated bolts and a profile chosen, and one position of each bracket variant, the last one
// shown at Open; every table filled; no Calculate).
// That version stored a bracket's bolt tensions as the load grid's row; this one derives them at
// every load, so what the windows hold after a load differs from the file although the user has
// done nothing. Looking through such a project writes nothing and asks nothing, on a writable file
// and on a read-only one, and Open and New ask no save question afterwards. The user's next change
// is written, and with it what the load derived. And a value the user typed back is stored when a
// window's own write has put another one into the file meanwhile.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "platform/db/Database.h"
#include "storage/StorageTexts.h"
#include "storage/UnprivilegedUser.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace older_file_tests {

using program_run::boxesShown;
using program_run::bytesOf;
using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

fs::path fixture() {
    return fs::path(QORVANE_TEST_DATA) / "storage" / "older_brackets.qor";
}

bool noBox(Program& p) {
    return boxesShown(p).empty();
}

// The rows of a file that differ from `before` (as program_run::storedRows gives them).
std::string changedRows(const std::map<std::string, std::string>& before, const fs::path& file) {
    const auto after = program_run::storedRows(file);
    std::string out;
    for (const auto& [key, rows] : after) {
        const auto it = before.find(key);
        if (it == before.end() || it->second != rows)
            out += key + ":\n  was " + (it == before.end() ? "(none)" : it->second) + "  now " + rows;
    }
    return out;
}

// A number a position's first row of a table holds.
std::optional<double> stored(const fs::path& file, const std::string& table, const std::string& column,
                             const std::string& position) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    db::Row r;
    if (!d.queryOne(db::Sql::composed("SELECT " + db::quoteIdentifier(column) + " FROM " +
                                      db::quoteIdentifier(table) +
                                      " WHERE PositionNames = :n ORDER BY rowid"),
                    {{"n", position}}, r))
        return std::nullopt;
    return r.real(column);
}

// The tension the program holds for bracket bolt 1 of the shown profile.
float shownTension(Program& p) {
    return p.m().input.loadNEdPerProfile[static_cast<size_t>(p.m().input.profileIndex)][1];
}

// Every position shown in turn, down the list and up again; the tree follows each click.
void clickThrough(Program& p) {
    const int n = p.tree().positionCount();
    std::vector<int> rows;
    for (int row = 1; row <= n; ++row)
        rows.push_back(row);
    for (int row = n - 1; row >= 1; --row)
        rows.push_back(row);
    for (const int row : rows) {
        p.switchTo(row);
        EXPECT_EQ(p.tree().currentPositionRow, row);
    }
}

// The project copied into a program folder, every file there open to every user.
struct OlderProject {
    ProgramFolder folder;
    fs::path file = folder.path / "Projects" / "older.qor";
    OlderProject() {
        fs::copy_file(fixture(), file);
        fs::permissions(folder.path, fs::perms::all);
        fs::permissions(folder.path / "Projects", fs::perms::all);
        fs::permissions(file, fs::perms::all &
                                  ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    }
};

void expectListed(Program& p) {
    std::vector<std::string> names;
    for (int row = 1; row <= p.tree().positionCount(); ++row)
        names.push_back(p.tree().positionName(row));
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[1], "DS");
    EXPECT_EQ(names[2], "V2");
    EXPECT_EQ(names[3], "V3");
    EXPECT_EQ(names[4], "V1");
}

} // namespace

// The fixture shows the difference the tests are about: the file holds the grid row's 4 kN for
// each bracket's bolt 1, the program derives another tension at the load.
TEST(OlderFile, TheLoadDerivesBracketTensionsTheFileDoesNotHold) {
    OlderProject o;
    Program p(o.folder.path, {o.file.string()});
    ASSERT_TRUE(noBox(p)) << boxesShown(p);
    expectListed(p);
    for (const char* position : {"V1", "V2", "V3"}) {
        SCOPED_TRACE(position);
        const int row = position[1] == '1' ? 5 : position[1] == '2' ? 3 : 4;
        p.switchTo(row);
        ASSERT_EQ(p.tree().currentName(), position);
        EXPECT_EQ(p.m().input.bracketVariant, position[1] - '0');
        EXPECT_EQ(stored(o.file, "Menu07_LastGrid", "KraftN", position), 4.0);
        EXPECT_GT(std::abs(shownTension(p) - 4.0f), 0.05f) << shownTension(p);
    }
}

// Writable, opened from the command line or with Open: every position clicked down the list and up
// again leaves the file byte-equal, with no box; Open and New then ask no save question.
TEST(OlderFile, LookingThroughWritesNothingAndOpenAndNewAskNothing) {
    for (const bool withOpen : {false, true})
        for (const bool newAfter : {false, true}) {
            SCOPED_TRACE(std::string(withOpen ? "opened with Open" : "named on the command line") +
                         (newAfter ? ", then New" : ", then Open"));
            OlderProject o;
            const std::string before = bytesOf(o.file);
            const auto rows = program_run::storedRows(o.file);
            Program p(o.folder.path, withOpen ? std::vector<std::string>{} : std::vector{o.file.string()});
            if (withOpen) {
                // the fresh program's project has no file of its own: its question answered "Nein"
                p.host.messageAnswers = {ui::ModalResult::No};
                p.host.fileAnswers.push_back(o.file.string());
                p.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
                p.host.messages.clear();
            }
            ASSERT_EQ(p.tree().currentName(), "V1");
            clickThrough(p);
            EXPECT_TRUE(noBox(p)) << boxesShown(p);
            EXPECT_TRUE(bytesOf(o.file) == before) << "the file was written by looking at it\n"
                                                   << changedRows(rows, o.file);
            // nothing typed: no question, the file dialog comes (and is cancelled)
            const size_t dialogs = p.host.fileRequests.size();
            p.host.fileAnswers.push_back(std::nullopt);
            p.main().get<ui::SpeedButton>(newAfter ? "SpBtn_PrjNew" : "SpBtn_PrjOpen").click();
            EXPECT_EQ(p.host.fileRequests.size(), dialogs + 1);
            EXPECT_TRUE(noBox(p)) << boxesShown(p);
            EXPECT_TRUE(bytesOf(o.file) == before);
        }
}

// Read-only for the user (another user's project on a share): the clicks bring no box and the tree
// follows every click. A change typed then brings the offer to save elsewhere at the next click:
// nothing the user did is dropped without a word.
TEST(OlderFile, AReadOnlyCopyCanBeLookedThroughAndAChangeIsOffered) {
    OlderProject o;
    fs::permissions(o.file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = bytesOf(o.file);
    asUnprivilegedUser([&] {
        Program p(o.folder.path, {o.file.string()});
        ASSERT_TRUE(noBox(p)) << boxesShown(p);
        ASSERT_EQ(p.tree().currentName(), "V1");
        clickThrough(p);
        EXPECT_TRUE(noBox(p)) << boxesShown(p);
        // Open asks nothing either (its dialog cancelled)
        p.host.fileAnswers.push_back(std::nullopt);
        p.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
        EXPECT_TRUE(noBox(p)) << boxesShown(p);
        // on the bracket position V1, a thickness typed: the next click offers to save elsewhere
        p.switchTo(5);
        ASSERT_EQ(p.tree().currentName(), "V1");
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "333");
        p.host.messages.clear();
        p.host.messageAnswers = {ui::ModalResult::No};
        try {
            p.switchTo(1);
        } catch (const std::exception&) {
        }
        ASSERT_EQ(p.host.messages.size(), 1u) << boxesShown(p);
        EXPECT_NE(p.host.messages[0].text.find(storage::storageText(p.app->texts(), "msgSaveAsQuestion")),
                  std::string::npos)
            << p.host.messages[0].text;
        EXPECT_EQ(p.tree().currentName(), "V1");
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_BetonDicke").text(), "333");
    });
    EXPECT_TRUE(bytesOf(o.file) == before);
}

// The user's next change is written, and with it what the load derived: the bracket position's
// rows then hold the derived tension, and the project opens again as the program showed it.
TEST(OlderFile, TheNextChangeIsWrittenWithWhatTheLoadDerived) {
    OlderProject o;
    float derived = 0;
    {
        Program p(o.folder.path, {o.file.string()});
        ASSERT_EQ(p.tree().currentName(), "V1");
        clickThrough(p);
        p.switchTo(5);
        derived = shownTension(p);
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "333");
        p.switchTo(1);
        EXPECT_TRUE(noBox(p)) << boxesShown(p);
        EXPECT_EQ(stored(o.file, "Menu03_Beton", "BetonDicke", "V1"), 333.0);
        const auto tension = stored(o.file, "Menu07_LastGrid", "KraftN", "V1");
        ASSERT_TRUE(tension);
        EXPECT_NEAR(*tension, derived, 0.005);
        // the other brackets, not changed, keep the rows of the earlier version
        EXPECT_EQ(stored(o.file, "Menu07_LastGrid", "KraftN", "V2"), 4.0);
        EXPECT_EQ(stored(o.file, "Menu07_LastGrid", "KraftN", "V3"), 4.0);
        p.quit();
    }
    Program again(o.folder.path, {o.file.string()});
    EXPECT_TRUE(noBox(again)) << boxesShown(again);
    ASSERT_EQ(again.tree().currentName(), "V1");
    EXPECT_EQ(again.concrete().get<ui::Edit>("E_BetonDicke").text(), "333");
    EXPECT_NEAR(shownTension(again), derived, 0.005);
}

// What a store compares with is the input after the last load or store, as long as nothing has been
// written since. A window's own write (the load grid's press stores its rows) comes between: a value
// typed back to what the file held before the press is then still stored, for the file holds the one
// the press wrote. (Characteristic loads: a committed cell there changes no other input.)
TEST(StoreBaseline, AValueTypedBackAfterTheGridPressWroteAnotherIsStored) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "grid.qor";
    Program p(folder.path);
    p.fold(7);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
    ASSERT_EQ(p.m().input.designLoadsEntered, 0);
    p.saveAs(file);
    const std::string position = p.tree().currentName();
    const auto before = stored(file, "Menu07_LastGrid", "LastNq", position);
    ASSERT_TRUE(before);
    ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
    grid.setFocus();
    grid.selectCell(6, 1);
    grid.editCellByUser(6, 1, "7.5");
    // the press into another cell takes the value over and stores the grid's rows
    grid.selectCell(5, 1);
    grid.mouseActivate(ui::MouseButton::Left, {}, 10, 20);
    ASSERT_EQ(stored(file, "Menu07_LastGrid", "LastNq", position), 7.5);
    // typed back and taken over with Return, which stores nothing itself
    grid.selectCell(6, 1);
    grid.editCellByUser(6, 1, std::to_string(*before));
    grid.keyDown(ui::keyReturn);
    ASSERT_EQ(p.m().input.loadNq[1], static_cast<float>(*before));
    ASSERT_EQ(stored(file, "Menu07_LastGrid", "LastNq", position), 7.5);
    p.main().get<ui::SpeedButton>("SpBtn_Save").click();
    EXPECT_TRUE(noBox(p)) << boxesShown(p);
    EXPECT_EQ(stored(file, "Menu07_LastGrid", "LastNq", position), before);
}

// A fresh start's position, clicked in the tree before anything else is done, writes nothing: the
// start-up rows are not known to the store's comparison, which reads them from the file.
TEST(StoreBaseline, TheStartPositionClickedFirstWritesNothing) {
    ProgramFolder folder;
    Program p(folder.path);
    const std::string copy = p.app->projectStorage().data().workingCopyPath();
    const std::string before = bytesOf(copy);
    ASSERT_FALSE(before.empty());
    p.switchTo(p.tree().currentPositionRow);
    EXPECT_TRUE(noBox(p)) << boxesShown(p);
    EXPECT_EQ(bytesOf(copy), before);
    // a change is still written
    p.fold(7);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
    p.switchTo(p.tree().currentPositionRow);
    EXPECT_NE(bytesOf(copy), before);
}

} // namespace older_file_tests
