/*
 * Holds three views of the position list against each other: the rows of StrGrid, the nodes of
 * VST_Form01 and the rows in the project database. Grid row r and tree node r stand for the same
 * position, because positions start at grid row 1 and node 0 is the add node. currentPositionRow
 * tells which row is being edited, and storedPositionKey the name under which its database rows
 * are found; a rename makes the two differ until the key follows. Most tests call startUp, act
 * through clicks, stores or loads, and then read the grid, the step log or the database.
 */
#include "StorageFixture.h"

namespace storage_test {
namespace {

class ProjectTreeTest : public StorageTest {
protected:
    // Column 0 takes the name, column 1 the quantity and column 2 the bracket variant, here "0"
    // for each row. Row 0 is left alone, so rows[0] lands in row 1. The count is set first so that
    // the rows are there before their cells are written.
    void setRows(const std::vector<std::pair<std::string, std::string>>& rows) {
        tree.setPositionCount(static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            tree.get<ui::StringGrid>("StrGrid").setCell(0, static_cast<int>(i) + 1, rows[i].first);
            tree.get<ui::StringGrid>("StrGrid").setCell(1, static_cast<int>(i) + 1, rows[i].second);
            tree.get<ui::StringGrid>("StrGrid").setCell(2, static_cast<int>(i) + 1, "0");
        }
    }
    // Reads the same rows that setRows fills, 1 to positionCount, as text and in list order; with
    // no positions the result is empty.
    std::vector<std::string> quantities() const {
        std::vector<std::string> q;
        for (int r = 1; r <= tree.positionCount(); ++r)
            q.push_back(tree.get<ui::StringGrid>("StrGrid").cell(1, r));
        return q;
    }
};

TEST_F(ProjectTreeTest, TreeShowsTheAddNodeThenOnePerPositionWithRemoveImagesFromTwoOn) {
    startUp();
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").nodeCount(), 2);
    EXPECT_EQ(
        tree.get<ui::TreeView>("VST_Form01").cellText(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 0),
        tree.addPositionText);
    // Column 2 is the remove column. The add node shows image 2 there, a lone position none (-1),
    // and with two positions both show image 1.
    EXPECT_EQ(
        tree.get<ui::TreeView>("VST_Form01").cellImage(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2),
        2);
    EXPECT_EQ(
        tree.get<ui::TreeView>("VST_Form01").cellImage(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 2),
        -1);
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[0].caption, tree.projectColumnTitle);
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[1].caption, tree.quantityColumnTitle);
    // One position: its remove column does nothing.
    int shown = 0;
    TForm01_Projektdaten dialog(ui);
    tree.removePositionDialog = &dialog;
    // One answer is queued before the first click. That click must leave it unused, since a lone
    // position cannot be removed; the click made with two positions takes it and raises shown to
    // 1. It answers Cancel, so no removal follows.
    host.modalAnswers.push_back([&](ui::Form&) {
        ++shown;
        return ui::ModalResult::Cancel;
    });
    clickRow(1, 2);
    EXPECT_EQ(shown, 0);
    addPosition("B");
    // Starts at 1 to pass over the add node. Node 1 had no image a moment ago, so adding B has to
    // change the cell of the older position too.
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01")
                      .cellImage(*tree.get<ui::TreeView>("VST_Form01").nodeAt(i), 2),
                  1);
    EXPECT_EQ(tree.currentPositionRow, 2);
    EXPECT_EQ(steps.caption, program.windowTitle + program.projectFolder + "Project.qor - B");
    clickRow(1, 2);
    EXPECT_EQ(shown, 1);
}

TEST_F(ProjectTreeTest, ClicksStoreFirstAndSwitchOnlyOnAnotherPositionsName) {
    startUp();
    addPosition("B", "2");
    addPosition("C", "3");
    // The cases run in this order on one project. C was added last, so row 3 is current at the
    // start; the first two cases leave it so and the third moves to row 1. Another order would
    // need other expected rows.
    struct Case {
        const char* name;
        int row, column;
        int currentAfter;
        bool loads;
    } cases[] = {
        {"the current name: refreshes, loads nothing", 3, 0, 3, false},
        {"another position's quantity: stores, no switch", 1, 1, 3, false},
        {"another position's name: switches", 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.get<ui::StringGrid>("StrGrid").setCell(1, tree.currentPositionRow, "8");
        steps.log.clear();
        // Taken before the click, which in the third case moves currentPositionRow from 3 to 1.
        // The stored quantity to look for is that of C, the position being left, not of the one
        // just chosen.
        const int before = tree.currentPositionRow;
        clickRow(c.row, c.column);
        EXPECT_EQ(tree.currentPositionRow, c.currentAfter);
        // The mouse press stored the position that was current.
        db::Database d(working(), db::OpenMode::ReadOnly);
        db::Row r;
        d.queryOne("SELECT PositionStuk FROM Menu01_Position WHERE PositionNames = :n",
                   {{"n", tree.get<ui::StringGrid>("StrGrid").cell(0, before)}}, r);
        EXPECT_EQ(r.integer("PositionStuk"), 8);
        // Loading a position runs the variant step, and the first position has no bracket, so
        // "variant 0" in the freshly cleared log is the sign of a load.
        const bool switched = std::find(steps.log.begin(), steps.log.end(), "variant 0") != steps.log.end();
        EXPECT_EQ(switched, c.loads);
        const bool refreshed = std::find(steps.log.begin(), steps.log.end(), "refresh") != steps.log.end();
        // A click in the name column refreshes even when the name is the current one; a click in
        // the quantity column does not.
        EXPECT_EQ(refreshed, c.column == 0);
        EXPECT_EQ(program.isLoadingProject, 0);
    }
    // The default name begins with a space and has two spaces before its digit. It is kept exactly
    // so, which is why the caption shows two spaces after the dash.
    EXPECT_EQ(tree.storedPositionKey, " Position  1");
    EXPECT_EQ(steps.caption, program.windowTitle + program.projectFolder + "Project.qor -  Position  1");
}

TEST_F(ProjectTreeTest, SwitchLoadsTheOtherPositionsVariantAndStoresUnderItsOwnName) {
    startUp();
    addPosition("B");
    steps.runBracketVariantStep(3); // B takes variant 3: its tables appear
    addPosition("C");
    db::Database d(working(), db::OpenMode::ReadOnly);
    // The tables of a variant appear when a position takes it: B took variant 3, nobody took
    // variant 1. C was added when the variant 3 tables already existed and still must not get a
    // row in them.
    EXPECT_TRUE(d.hasTable("Menu09_3_BoltGrid"));
    EXPECT_FALSE(d.hasTable("Menu09_1_Konsolenabmessungen"));
    EXPECT_EQ(storedNames(working(), "Menu10_3_KonsolenBelastung"), std::vector<std::string>{"B"});
    steps.log.clear();
    clickRow(2); // to B
    EXPECT_EQ(model.input.bracketVariant, 3);
    // The whole log is compared, so the order counts and no further step may run: the variant
    // first, then the refresh, then the show.
    EXPECT_EQ(steps.log, (std::vector<std::string>{"variant 3", "refresh", "show"}));
    EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(2, 2), "3");
    // Leaving B must store it while variant 3 is still in the model, and under the name "B".
    // Storing after C was loaded, or under C's name, could leave a row for C in the variant 3
    // tables.
    clickRow(3); // back to C, variant 0
    EXPECT_EQ(model.input.bracketVariant, 0);
    EXPECT_EQ(storedNames(working(), "Menu09_3_Konsolenabmessungen"), std::vector<std::string>{"B"});
}

TEST_F(ProjectTreeTest, SortsKeepTheCurrentPositionCurrent) {
    // current is the row chosen before the sort, currentAfter the row where the same name must be
    // found again. By name, "Pos 2" goes from row 1 to row 3, behind "B" and "Pos 10"; by
    // quantity, x with 10 goes from row 1 to row 4.
    struct Case {
        const char* name;
        int header;
        std::vector<std::pair<std::string, std::string>> rows;
        int current;
        std::vector<std::string> namesAfter;
        int currentAfter;
    } cases[] = {
        // Byte order of the texts: "10" before "2", capitals before small letters.
        {"by name",
         0,
         {{"Pos 2", "1"}, {"Pos 10", "1"}, {"b", "1"}, {"B", "1"}},
         1,
         {"B", "Pos 10", "Pos 2", "b"},
         3},
        // Numbers: 2 before 10; equal quantities keep their order.
        {"by quantity", 1, {{"x", "10"}, {"y", "2"}, {"z", "2"}, {"w", "1"}}, 1, {"w", "y", "z", "x"}, 4},
        {"by name, Latin-1 and Chinese after ASCII",
         0,
         {{"\xc3\x84pfel", "1"}, {"Zebra", "1"}, {"\xe4\xb8\xad", "1"}, {"Apfel", "1"}},
         2,
         {"Apfel", "Zebra", "\xc3\x84pfel", "\xe4\xb8\xad"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows(c.rows);
        tree.RebuildPositionTree();
        tree.currentPositionRow = c.current;
        // The name is what identifies the position across the sort, as its row number may change.
        const std::string name = tree.currentName();
        tree.get<ui::TreeView>("VST_Form01").clickHeader(c.header);
        EXPECT_EQ(gridNames(), c.namesAfter);
        EXPECT_EQ(tree.currentPositionRow, c.currentAfter);
        EXPECT_EQ(tree.currentName(), name);
        // The tree's selection has to move along with the row, or the next action would show one
        // position as selected and work on another.
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01")
                      .absoluteIndex(tree.get<ui::TreeView>("VST_Form01").selectedNode()),
                  c.currentAfter);
        EXPECT_EQ(steps.caption, program.windowTitle + program.projectFolder + "Project.qor - " + name);
    }
}

TEST_F(ProjectTreeTest, SortByQuantityFailsOnANonNumberAndKeepsTheOrder) {
    setRows({{"a", "3"}, {"b", ""}, {"c", "1"}});
    EXPECT_THROW(tree.SortRowsByNumber(), std::invalid_argument);
    // A finished sort would put c (1) before a (3). The unchanged order shows that the empty
    // quantity of b leaves no half-sorted list behind.
    EXPECT_EQ(gridNames(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ProjectTreeTest, PositionListLoadsInStoredOrderAndAnEmptyListLeavesNoPosition) {
    startUp();
    // Z is added before A, so a list loaded in name order instead of stored order would be
    // noticed.
    addPosition("Z", "5");
    addPosition("A", "6");
    steps.runBracketVariantStep(2);
    // Cuts the grid to one row, so that Z and A can come back only from the table.
    tree.setPositionCount(1);
    data.LoadAllMenu01_PositionRows();
    EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "Z", "A"}));
    EXPECT_EQ(quantities(), (std::vector<std::string>{"1", "5", "6"}));
    EXPECT_EQ(tree.currentPositionRow, 3);
    EXPECT_EQ(model.input.bracketVariant, 2);
    EXPECT_EQ(tree.storedPositionKey, "A");

    // With no rows left, the load also has to reset the variant and the key; a key still saying
    // "A" would point at a position that is gone. The one remaining node is the add node.
    data.live().execute("DELETE FROM Menu01_Position");
    data.LoadAllMenu01_PositionRows();
    EXPECT_EQ(tree.positionCount(), 0);
    EXPECT_EQ(model.input.bracketVariant, 0);
    EXPECT_EQ(tree.storedPositionKey, "");
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").nodeCount(), 1);
}

TEST_F(ProjectTreeTest, RenameMovesEveryRowAndUpdateOfAMissingRowChangesNothing) {
    startUp();
    addPosition("B");
    tree.get<ui::StringGrid>("StrGrid").setCell(0, 2, "B2"); // renamed in the list; stored key still "B"
    // The update finds the rows by the old key and writes the name from the grid. A keyed table
    // left out would keep its values under "B", where the renamed position no longer finds them.
    data.StoreCurrentPosition();
    for (const char* t : {"Menu01_Position", "Menu_Options", "Menu03_Beton", "Menu07_LastGrid"})
        EXPECT_EQ(storedNames(working(), t), (std::vector<std::string>{" Position  1", "B2"})) << t;
    EXPECT_EQ(storedNames(working(), "Menu07_deltaX").size(), 20u);
    // The rows are now under "B2", the key still says "B": the next update finds nothing.
    EXPECT_NO_THROW(data.StoreCurrentPosition());
    EXPECT_EQ(storedNames(working()), (std::vector<std::string>{" Position  1", "B2"}));
}

TEST_F(ProjectTreeTest, ProjectDataUpdateSetsEveryRowAndInsertTakesTheTreeTitle) {
    startUp();
    // With a second row in the table, the update is seen to write to all rows and not just the
    // first.
    data.live().execute("INSERT INTO Menu01_Projektverwaltung (Bauvorhaben) VALUES ('second')");
    projectData.get<ui::Edit>("E_Bauvorhaben").setText("Hall 7");
    data.StoreCurrentPosition();
    for (const db::Row& r : data.live().query("SELECT Bauvorhaben FROM Menu01_Projektverwaltung"))
        EXPECT_EQ(r.text("Bauvorhaben"), "Hall 7");
    // The caption now differs from the edit's "Hall 7", so the inserted title tells which of the
    // two it was taken from.
    tree.get<ui::TreeView>("VST_Form01").setColumnCaption(0, "Shown title");
    data.RewriteMenu01_ProjektverwaltungRow();
    EXPECT_EQ(data.live().query("SELECT * FROM Menu01_Projektverwaltung").size(), 1u);
    data.live().execute("DELETE FROM Menu01_Projektverwaltung");
    data.InsertMenu01_ProjektverwaltungRow();
    EXPECT_EQ(data.live().query("SELECT Bauvorhaben FROM Menu01_Projektverwaltung")[0].text("Bauvorhaben"),
              "Shown title");
}

TEST_F(ProjectTreeTest, LanguageSwitchRetitlesAndRenamesOnlyAnUnsavedDefaultFirstPosition) {
    struct Case {
        const char* name;
        bool saved;
        std::string firstName; // "" keeps the default
        bool renamed;
    } cases[] = {{"unsaved, default name", false, "", true},
                 {"unsaved, typed name", false, "Hall", false},
                 {"saved file keeps its names", true, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a project of its own inside one test body. TearDown comes first because
        // the framework has already called SetUp, and the framework's own TearDown closes the last
        // round, so the calls stay in pairs.
        TearDown();
        SetUp();
        startUp();
        if (!c.firstName.empty()) {
            tree.get<ui::StringGrid>("StrGrid").setCell(0, 1, c.firstName);
            data.StoreCurrentPosition();
            // The store renames the rows but leaves the key at the old name, so the key is moved
            // on by hand; otherwise the next store would look for rows that no longer exist.
            tree.storedPositionKey = c.firstName;
        }
        // B becomes current, so the first position must be renamed while it is not the one being
        // edited.
        addPosition("B");
        if (c.saved) {
            host.fileAnswers.push_back(path("p.qor"));
            ASSERT_TRUE(data.SaveProjectAs());
        }
        const std::string before = tree.get<ui::StringGrid>("StrGrid").cell(0, 1);
        applyLanguageTexts(Language::Chinese, texts, model.input, 0);
        tree.RefreshLanguageTexts();
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[0].caption, tree.projectColumnTitle);
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[1].caption, tree.quantityColumnTitle);
        // positionColumnTitle is read after the switch, so the expected name is already in the new
        // language.
        const std::string expected = c.renamed ? tree.positionColumnTitle + " 1" : before;
        EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(0, 1), expected);
        if (c.renamed) {
            // Without this, a new default name equal to the old one would pass even if nothing was
            // renamed.
            EXPECT_NE(expected, before);
        }
        EXPECT_EQ(storedNames(data.liveDatabaseFile)[0], expected);
        // A second keyed table is read because a rename in Menu01_Position alone would cut the
        // position off from its other values.
        EXPECT_EQ(storedNames(data.liveDatabaseFile, "Menu07_LastGrid")[0], expected);
        // The switch back to the renamed first position loads its rows.
        clickRow(1);
        EXPECT_EQ(tree.currentName(), expected);
    }
}

} // namespace
} // namespace storage_test
