/*
 * Drives the position dialogs and the project data dialog the way a user would, by clicks in the
 * tree, and checks what each one leaves behind. A script is queued as the answer to the next modal
 * dialog, a click opens that dialog, and the script fills its fields and presses a button before
 * the click returns. Results are then compared in three places that have to agree: the grid and
 * the tree's current row and key, the loaded model, and the working copy, which is read over a
 * connection of its own. Adding and renaming share the limits on names, and removal is tested with
 * positions on different bracket variants.
 */
#include <algorithm>

#include "StorageFixture.h"
#include "platform/base/Utf8.h"
#include "storage/PositionDialogs.h"

namespace storage_test {
namespace {

// One column of a panel table, as a panel's binding gives it.
struct OneValueBinding : TableBinding {
    // Only the pointer is kept, so the text has to outlive the binding; the test passes a literal.
    const char* column;
    double value;
    OneValueBinding(const char* c, double v) : column(c), value(v) {}
    // Gives a single row with a single named value. A test changes `value` between stores, so the
    // number found in the table tells which store wrote it.
    std::vector<db::Params> rows() override { return {{{column, value}}}; }
    void load(const std::vector<db::Row>& rows) override {
        // An empty result leaves `value` as it was instead of resetting it.
        if (!rows.empty()) value = rows.front().real(column);
    }
};

// Adds the three position dialogs to the storage fixture and offers helpers that open them by
// clicks and read back what was stored. The base class is constructed first, so what it owns is
// there when the dialogs are built.
class PositionDialogsTest : public StorageTest {
protected:
    PositionDialogsTest() : add(ui), edit(ui), remove(ui) {}
    void SetUp() override {
        StorageTest::SetUp();
        // The casts give the braced list one element type; three pointers to different classes
        // would not let the loop deduce one.
        for (PositionDialog* d : {static_cast<PositionDialog*>(&add), static_cast<PositionDialog*>(&edit),
                                  static_cast<PositionDialog*>(&remove)})
            d->connect(tree, data, steps);
        // Connected apart from the loop because this dialog takes no `steps`.
        projectData.connect(tree, data);
        // The tree gets plain pointers to the dialogs, and the fixture keeps ownership. The
        // helpers rely on these four links, since they open the dialogs by clicks in the tree.
        tree.addPositionDialog = &add;
        tree.editPositionDialog = &edit;
        tree.removePositionDialog = &remove;
        tree.projectDataDialog = &projectData;
        // The dialogs are attached before the language is applied, so that their messages can be
        // filled from `texts`. The refusal tests compare against those message strings and expect
        // them not to be empty.
        attachPositionDialogTexts(texts, add, edit, remove, projectData);
        applyLanguageTexts(Language::English, texts, model.input, 0);
    }

    // Opens a dialog from the tree and runs `script` in it; returns whether the dialog ended.
    bool inDialog(int row, int column, const std::function<void(ui::Form&)>& script, bool dblClick = false) {
        bool ended = false;
        // Queued before the click, because the dialog runs inside the click. Capturing `script`
        // and `ended` by reference works for the same reason: both are still alive when the answer
        // is called.
        host.modalAnswers.push_back([&](ui::Form& f) {
            script(f);
            ended = f.modalResult() != ui::ModalResult::None;
            // A refused OK leaves the result at None. Cancel is then returned so that the modal
            // run finishes anyway, while `ended` stays false and tells the caller of the refusal.
            return ended ? f.modalResult() : ui::ModalResult::Cancel;
        });
        if (dblClick) {
            tree.get<ui::TreeView>("VST_Form01")
                .doubleClickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), column);
        } else {
            clickRow(row, column);
        }
        // Also false if no dialog opened, as the queued answer then never set it.
        return ended;
    }
    // Column 2 of row 0 opens the add dialog; the same column in a position's row opens the remove
    // dialog. Returns false if the dialog refused the input.
    bool addByDialog(const std::string& name, const std::string& quantity = "1") {
        return inDialog(0, 2, [&](ui::Form&) {
            add.get<ui::Edit>("E_PosNames").setText(name);
            add.get<ui::Edit>("E_Stuckzahl").setText(quantity);
            add.get<ui::Button>("BitBtn_PosHin_OK").click();
        });
    }
    bool renameByDialog(int row, const std::string& name, const std::string& quantity) {
        // On the quantity: a click there does not switch to the position.
        return inDialog(
            row, 1,
            [&](ui::Form&) {
                edit.get<ui::Edit>("E_PosNames").setText(name);
                edit.get<ui::Edit>("E_Stuckzahl").setText(quantity);
                edit.get<ui::Button>("BitBtn_EditPosition_OK").click();
            },
            true);
    }
    bool removeByDialog(int row) {
        return inDialog(row, 2, [&](ui::Form&) { remove.get<ui::Button>("BitBtn_PosEnt_OK").click(); });
    }

    // Rows under a name in every table of the working copy.
    std::vector<std::string> tablesWithRowsOf(const std::string& name) {
        // A connection separate from the live one, so the helper sees what was really written and
        // cannot change it.
        db::Database d(working(), db::OpenMode::ReadOnly);
        std::vector<std::string> found;
        for (const std::string& t : d.listTables()) {
            // The project data is one row for the whole project, not rows per position, so it is
            // left out of the search by position name.
            if (t == "Menu01_Projektverwaltung") continue;
            db::Row r;
            // A table name cannot be a bound parameter, so it is quoted into the statement, while
            // the position name is bound.
            if (d.queryOne(db::Sql::composed("SELECT 1 AS one FROM " + db::quoteIdentifier(t) +
                                             " WHERE PositionNames = :n"),
                           {{"n", name}}, r))
                found.push_back(t);
        }
        return found;
    }
    double storedReal(const char* table, const char* column, const std::string& name) {
        db::Database d(working(), db::OpenMode::ReadOnly);
        db::Row r;
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns one. A missing row therefore marks the test as failed but
        // still goes on to the return.
        EXPECT_TRUE(d.queryOne(db::Sql::composed(std::string("SELECT ") + db::quoteIdentifier(column) +
                                                 " AS v FROM " + db::quoteIdentifier(table) +
                                                 " WHERE PositionNames = :n"),
                               {{"n", name}}, r))
            << table << " " << name;
        return r.real("v");
    }

    TForm01_PositionHinzufugen add;
    TForm01_EditPosition edit;
    TForm01_PositionEntfernen remove;
};

TEST_F(PositionDialogsTest, AddProposesTheNextNameAndTheNewPositionBecomesCurrentWithItsOwnRows) {
    startUp();
    std::string proposed, quantity;
    ASSERT_TRUE(inDialog(0, 2, [&](ui::Form&) {
        proposed = add.get<ui::Edit>("E_PosNames").text();
        quantity = add.get<ui::Edit>("E_Stuckzahl").text();
        // The whole proposal is selected, so that typing replaces it at once. Comparing with the
        // byte count works here because the proposed name is plain ASCII.
        EXPECT_EQ(add.get<ui::Edit>("E_PosNames").selLength(), static_cast<int>(proposed.size()));
        add.get<ui::Button>("BitBtn_PosHin_OK").click();
    }));
    EXPECT_EQ(proposed, " Position  2");
    EXPECT_EQ(quantity, "1");
    EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", " Position  2"}));
    EXPECT_EQ(tree.currentPositionRow, 2);
    EXPECT_EQ(tree.storedPositionKey, " Position  2");
    EXPECT_EQ(model.input.bracketVariant, 0);
    // `cell` takes the column first and then the row, so this is column 2 of the new position's
    // row.
    EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(2, 2), "0");
    // Every base table has a row of the new position; no bracket table exists.
    const std::vector<std::string> withRows = tablesWithRowsOf(" Position  2");
    // The count covers each table with a row under the name. A new base table that holds rows per
    // position changes it here and in the rename test.
    EXPECT_EQ(withRows.size(), 10u);
    db::Database d(working(), db::OpenMode::ReadOnly);
    EXPECT_FALSE(d.hasTable("Menu09_1_Konsolenabmessungen"));
    // Both positions show the remove image.
    EXPECT_EQ(
        tree.get<ui::TreeView>("VST_Form01").cellImage(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 2),
        1);
    EXPECT_EQ(
        tree.get<ui::TreeView>("VST_Form01").cellImage(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 2),
        1);
}

TEST_F(PositionDialogsTest, AddRefusesTakenEmptyBlankAndOverlongNamesAndAnEmptyQuantity) {
    startUp();
    // Takes the name "A" for the first case. The cases build on each other: each accepted one
    // stays in the project for those after it.
    ASSERT_TRUE(addByDialog("A"));
    struct Case {
        const char* what;
        std::string name, quantity;
        bool accepted;
        // Points at the dialog's own message, so the check follows the text in use; null where the
        // input is accepted. The cases set the limit at 25 characters, treat a name of blanks as
        // empty, and let " A" and "A " stand beside "A", so outer blanks count when names are
        // compared.
        const std::string* message;
    } cases[] = {
        {"taken", "A", "1", false, &add.duplicatePositionMessage},
        {"empty", "", "1", false, &add.nameNeededMessage},
        {"one blank", " ", "1", false, &add.nameNeededMessage},
        {"blanks", "   ", "1", false, &add.nameNeededMessage},
        {"empty quantity", "B", "", false, &add.duplicatePositionMessage},
        {"26 characters", std::string(26, 'x'), "1", false, &add.tooLongMessage},
        {"25 characters", std::string(25, 'x'), "1", true, nullptr},
        {"leading blank", " A", "2", true, nullptr},
        {"trailing blank", "A ", "3", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = tree.positionCount();
        // Emptied for each case, so that the count of one below means this refusal alone.
        host.messages.clear();
        EXPECT_EQ(addByDialog(c.name, c.quantity), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(tree.positionCount(), before + 1);
            EXPECT_EQ(tree.currentName(), c.name);
            // A new position is expected at the end of the stored order, not sorted in by name.
            EXPECT_EQ(storedNames(working()).back(), c.name);
            EXPECT_TRUE(host.messages.empty());
        } else {
            EXPECT_TRUE(add.refused);
            EXPECT_EQ(tree.positionCount(), before);
            // Stops here if there is no message, as the next lines read the first one.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, *c.message);
            EXPECT_EQ(host.messages[0].caption, "Qorvane");
            EXPECT_FALSE(c.message->empty());
            // The file is checked as well as the tree, so a refused name may not leave a row
            // behind.
            EXPECT_EQ(storedNames(working()).size(), static_cast<size_t>(before));
        }
    }
}

TEST_F(PositionDialogsTest, QuantityTakesDigitsOnlyAndReturnMovesTheFocusOn) {
    startUp();
    add.show();
    add.get<ui::Edit>("E_Stuckzahl").setText("");
    add.get<ui::Edit>("E_Stuckzahl").setFocus();
    // Of these eight characters only the two digits pass, which gives "12".
    add.get<ui::Edit>("E_Stuckzahl").typeText("1.-a+2 x");
    EXPECT_EQ(add.get<ui::Edit>("E_Stuckzahl").text(), "12");
    // Backspace arrives as a typed character too, so the digit filter has to let it through: "12"
    // becomes "1".
    add.get<ui::Edit>("E_Stuckzahl").typeChar(ui::keyBackspace);
    EXPECT_EQ(add.get<ui::Edit>("E_Stuckzahl").text(), "1");
    add.get<ui::Edit>("E_PosNames").setFocus();
    add.get<ui::Edit>("E_PosNames").keyPress(ui::keyReturn);
    EXPECT_TRUE(add.get<ui::Edit>("E_Stuckzahl").focused());
    // Return only moves from the name to the quantity; it must not act as OK and close the dialog.
    EXPECT_EQ(add.modalResult(), ui::ModalResult::None);
    add.hide();
}

TEST_F(PositionDialogsTest, AddCopiesTheLoadRowsOfTheRowAboveInOrderAndLeavesThemThere) {
    startUp();
    {
        db::Database& d = data.live();
        // Cleared first, so that the three rows inserted below are the only ones and the count of
        // 3 is exact.
        d.execute("DELETE FROM Menu07_LastGrid");
        // Inserted out of order on purpose: a copy sorted by name or by force would give L1 first
        // and be noticed.
        for (int i : {3, 1, 2})
            d.execute(
                "INSERT INTO Menu07_LastGrid (PositionNames, LastNames, KraftN, KraftX2) "
                "VALUES (:p, :l, :n, :x)",
                {{"p", " Position  1"}, {"l", "L" + std::to_string(i)}, {"n", 1.25 * i}, {"x", 100.0 * i}});
    }
    // Calls the copy directly, without the dialog, so the result depends on this step alone.
    data.CopyMenu07_LastGridRows(" Position  1", "Copy");
    db::Database d(working(), db::OpenMode::ReadOnly);
    for (const char* name : {" Position  1", "Copy"}) {
        SCOPED_TRACE(name);
        // Ordering by rowid gives the order of insertion, so the rows are L3, L1, L2. Row 1 then
        // has 1.25 * 1 = 1.25 and row 2 has 100 * 2 = 200. The same checks on both names show that
        // the source rows stayed and the copies match them.
        const auto rows = d.query("SELECT * FROM Menu07_LastGrid WHERE PositionNames = :p ORDER BY rowid",
                                  {{"p", std::string(name)}});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].text("LastNames"), "L3");
        EXPECT_EQ(rows[1].real("KraftN"), 1.25);
        EXPECT_EQ(rows[2].real("KraftX2"), 200.0);
    }
}

TEST_F(PositionDialogsTest, RenameChangesOnlyTheEditedPositionsKeysAndQuantity) {
    startUp();
    OneValueBinding factor("WertYG", 1.35);
    data.setBinding("Menu07_Belastung", &factor);
    // Stores 1.35 under the first position. After B is added the value becomes 1.50 and is stored
    // again, so the two positions can be told apart by this number.
    data.StoreCurrentPosition();
    ASSERT_TRUE(addByDialog("B"));
    factor.value = 1.50;
    data.StoreCurrentPosition();
    data.setBinding("Menu09_1_Konsolenabmessungen", nullptr);
    steps.runBracketVariantStep(1); // B has rows in the bracket tables too
    struct Case {
        const char* what;
        int row;
        std::string from, to, quantity;
    } cases[] = {
        // Another position than the current: as a store under its name would, B's inputs must
        // not reach it.
        {"another position", 1, " Position  1", "A", "4"},
        {"the current position", 2, "B", "B2", "7"},
        {"own name, new quantity", 2, "B2", "B2", "9"},
    };
    // The cases run as a chain: the second renames B to B2, and the third needs that name to exist
    // already.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int current = tree.currentPositionRow;
        ASSERT_TRUE(renameByDialog(c.row, c.to, c.quantity));
        EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(0, c.row), c.to);
        // Editing a position must not make it the current one. In the first case row 1 is edited
        // while row 2 stays current.
        EXPECT_EQ(tree.currentPositionRow, current);
        // The stored key has to follow a rename of the current position, or the next store would
        // write under the old name.
        EXPECT_EQ(tree.storedPositionKey, tree.currentName());
        // With an unchanged name the rows must stay, so only a real rename is expected to empty
        // the old name.
        if (c.from != c.to) {
            EXPECT_TRUE(tablesWithRowsOf(c.from).empty());
        }
        db::Database d(working(), db::OpenMode::ReadOnly);
        db::Row r;
        ASSERT_TRUE(d.queryOne("SELECT PositionStuk FROM Menu01_Position WHERE PositionNames = :n",
                               {{"n", c.to}}, r));
        EXPECT_EQ(r.integer("PositionStuk"), std::stoi(c.quantity));
        // SQLite can keep a number as text, depending on the column, and reading it as an integer
        // might hide that. Asking for the stored type shows that the quantity typed as text went
        // in as a number.
        EXPECT_EQ(d.query("SELECT typeof(PositionStuk) AS t FROM Menu01_Position")[0].text("t"), "integer");
    }
    // Renaming the first position while B's 1.50 was in the binding must not have carried that
    // value over to A.
    EXPECT_EQ(storedReal("Menu07_Belastung", "WertYG", "A"), 1.35);
    EXPECT_EQ(storedReal("Menu07_Belastung", "WertYG", "B2"), 1.50);
    EXPECT_EQ(tablesWithRowsOf("B2").size(), 12u); // ten base tables and variant 1's two
    EXPECT_EQ(tablesWithRowsOf("A").size(), 10u);
    // The next store keeps each position's rows apart.
    factor.value = 1.20;
    // B2 is current, so 1.20 replaces its 1.50 while A keeps 1.35.
    data.StoreCurrentPosition();
    EXPECT_EQ(storedReal("Menu07_Belastung", "WertYG", "A"), 1.35);
    EXPECT_EQ(storedReal("Menu07_Belastung", "WertYG", "B2"), 1.20);
    // `factor` is a local variable and the fixture outlives the test body, so the pointer to it is
    // taken back here.
    data.setBinding("Menu07_Belastung", nullptr);
}

TEST_F(PositionDialogsTest, RenameRefusesTakenEmptyAndOverlongNamesAndAnEmptyQuantity) {
    startUp();
    ASSERT_TRUE(addByDialog("B"));
    struct Case {
        const char* what;
        std::string name, quantity;
        const std::string* message;
    } cases[] = {
        {"another position's name", " Position  1", "1", &edit.duplicatePositionMessage},
        {"empty name", "", "1", &edit.nameNeededMessage},
        {"blank name", "  ", "1", &edit.nameNeededMessage},
        {"empty quantity", "C", "", &edit.duplicatePositionMessage},
        {"26 characters", std::string(26, 'y'), "1", &edit.tooLongMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        // Row 2 is B, which is also the current position. A refusal has to leave its name both in
        // the grid and in the file.
        EXPECT_FALSE(renameByDialog(2, c.name, c.quantity));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, *c.message);
        // The edit dialog uses another caption than the add dialog, so the two tests expect
        // different texts.
        EXPECT_EQ(host.messages[0].caption, "Qorvane-VIRN");
        EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "B"}));
        EXPECT_EQ(storedNames(working()), (std::vector<std::string>{" Position  1", "B"}));
    }
    // A cancelled rename of another position leaves the key of the current one.
    inDialog(
        1, 1, [&](ui::Form&) { edit.get<ui::Button>("BitBtn_EditPosition_Abrechen").click(); }, true);
    EXPECT_EQ(tree.storedPositionKey, "B");
    // Storing after the cancel tests the key by its effect: a wrong key would show up as a changed
    // list of names.
    data.StoreCurrentPosition();
    EXPECT_EQ(storedNames(working()), (std::vector<std::string>{" Position  1", "B"}));
}

// Three positions: B on variant 3, C (current) on variant 1; one of them is removed.
class RemoveTest : public PositionDialogsTest {
protected:
    // Builds the three positions, removes the one in row `removed` and checks that `namesAfter` is
    // left. Row 1 is the position from the start, row 2 is B and row 3 is C.
    void removeAndCheck(int removed, const std::vector<std::string>& namesAfter) {
        startUp();
        ASSERT_TRUE(addByDialog("B"));
        // The step works on the current position, so it has to run straight after the add: B gets
        // variant 3 before C exists.
        steps.runBracketVariantStep(3);
        ASSERT_TRUE(addByDialog("C"));
        steps.runBracketVariantStep(1);
        // Read before the removal, as the row is gone or holds another position afterwards.
        const std::string name = tree.get<ui::StringGrid>("StrGrid").cell(0, removed);
        // Makes sure there is something to remove; otherwise the check for no rows at the end
        // would pass without proving anything.
        ASSERT_FALSE(tablesWithRowsOf(name).empty());
        // The setup has already logged both variants, so without clearing the log the search below
        // could find an old entry.
        steps.log.clear();
        std::string shown;
        ASSERT_TRUE(inDialog(removed, 2, [&](ui::Form&) {
            shown = remove.get<ui::Label>("L_PositionEnt").caption();
            // The focus starts on the cancel button, so a key press for the focused button does
            // not remove the position.
            EXPECT_TRUE(remove.get<ui::Button>("BitBtn_PosEnt_Abrechen").focused());
            remove.get<ui::Button>("BitBtn_PosEnt_OK").click();
        }));
        EXPECT_EQ(shown, name);
        EXPECT_EQ(gridNames(), namesAfter);
        EXPECT_TRUE(tablesWithRowsOf(name).empty());
        // The last position is current, with its own variant loaded and its step run.
        EXPECT_EQ(tree.currentPositionRow, 2);
        EXPECT_EQ(tree.storedPositionKey, namesAfter.back());
        // Removing row 3 leaves B last, with variant 3; removing row 2 leaves C last, with variant
        // 1.
        const int variant = namesAfter.back() == "B" ? 3 : 1;
        EXPECT_EQ(model.input.bracketVariant, variant);
        EXPECT_NE(std::find(steps.log.begin(), steps.log.end(), "variant " + std::to_string(variant)),
                  steps.log.end());
        EXPECT_EQ(storedNames(working()), namesAfter);
        // The loading flag must be back at 0 once the removal has loaded the remaining position.
        EXPECT_EQ(program.isLoadingProject, 0);
    }
};

TEST_F(RemoveTest, TheCurrentPositionLeavesNoRowAndTheLastBecomesCurrentWithItsVariant) {
    // C was added last, so it is the current position in row 3.
    removeAndCheck(3, {" Position  1", "B"});
}

TEST_F(RemoveTest, AnotherPositionLeavesNoRowAndTheRestKeepTheirOrder) {
    removeAndCheck(2, {" Position  1", "C"}); // B, with its variant-3 rows
}

TEST_F(PositionDialogsTest, ProjectDataOkWritesCancelRestoresAndTheDateIsLimited) {
    startUp();
    projectData.get<ui::Edit>("E_Bearbeiter").setText("Before");
    projectData.get<ui::Edit>("E_Datum").setText("01.02.2026");
    // Cancel: nothing typed reaches the next store.
    host.modalAnswers.push_back([&](ui::Form&) {
        EXPECT_TRUE(projectData.get<ui::Edit>("E_Bauvorhaben").focused());
        projectData.get<ui::Edit>("E_Bauvorhaben").setText("Typed title");
        projectData.get<ui::Edit>("E_Bearbeiter").setText("Typed");
        projectData.get<ui::Button>("BitBtn_Projktdaten_Abrechen").click();
        return ui::ModalResult::None;
    });
    // A click on the header of column 2 opens the project data dialog, which runs the answer
    // queued above.
    tree.get<ui::TreeView>("VST_Form01").clickHeader(2);
    // The store reads the project data anew, so text left in the fields after the cancel would
    // reach the file here.
    data.StoreCurrentPosition();
    EXPECT_EQ(projectData.get<ui::Edit>("E_Bearbeiter").text(), "Before");
    {
        // The block closes this connection before the dialog writes again.
        db::Database d(working(), db::OpenMode::ReadOnly);
        const auto r = d.query("SELECT * FROM Menu01_Projektverwaltung");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].text("Bearbeiter"), "Before");
        // The test sets no title beforehand, so it can only check that the typed one was not
        // stored.
        EXPECT_NE(r[0].text("Bauvorhaben"), "Typed title");
    }
    // OK: a date over 25 characters is refused; then the title goes to the tree and the file.
    host.modalAnswers.push_back([&](ui::Form&) {
        projectData.get<ui::Edit>("E_Bauvorhaben").setText("Hall 7");
        projectData.get<ui::Edit>("E_Datum").setText(std::string(26, '1'));
        projectData.get<ui::Button>("BitBtn_Projktdaten_OK").click();
        // The refused OK leaves the dialog open, which lets the same script correct the date and
        // press OK a second time.
        EXPECT_EQ(projectData.modalResult(), ui::ModalResult::None);
        EXPECT_EQ(host.messages.back().text, projectData.tooLongMessage);
        // The umlaut also checks that text outside ASCII comes back from the file unchanged.
        projectData.get<ui::Edit>("E_Datum").setText("3. März 2026");
        projectData.get<ui::Button>("BitBtn_Projktdaten_OK").click();
        return ui::ModalResult::None;
    });
    tree.get<ui::TreeView>("VST_Form01").clickHeader(2);
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[0].caption, "Hall 7");
    db::Database d(working(), db::OpenMode::ReadOnly);
    const auto r = d.query("SELECT * FROM Menu01_Projektverwaltung");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].text("Bauvorhaben"), "Hall 7");
    EXPECT_EQ(r[0].text("Datum"), "3. März 2026");
}

// Typing or pasting into the project data stops at what the file keeps of each text (characters,
// not bytes); a key typed over a selection still replaces it.
TEST_F(PositionDialogsTest, ProjectDataTypingStopsAtWhatTheFileKeeps) {
    struct Case {
        ui::Edit& edit;
        // Counted in characters. The test text uses two bytes for each, so a field that counted
        // bytes would stop at half of it.
        std::size_t limit;
    } cases[] = {{projectData.get<ui::Edit>("E_Bauvorhaben"), 40},
                 {projectData.get<ui::Edit>("E_Bauteil"), 40},
                 {projectData.get<ui::Edit>("M_BuroFirma"), 150},
                 {projectData.get<ui::Edit>("E_Bearbeiter"), 40},
                 {projectData.get<ui::Edit>("E_Datum"), 25}};
    // Shown without a modal run, so the fields can take the focus and typed text directly.
    projectData.show();
    for (Case& c : cases) {
        SCOPED_TRACE(c.edit.name());
        c.edit.setText("");
        c.edit.setFocus();
        std::string typed;
        // Five characters more than fit: with a limit of 40, 45 are typed and 40 have to remain.
        for (std::size_t i = 0; i < c.limit + 5; ++i)
            typed += "ä";
        c.edit.typeText(typed);
        EXPECT_EQ(utf8::length(c.edit.text()), c.limit);
        // a paste in the middle takes what room is left: none
        c.edit.setSelection(3, 0);
        c.edit.setSelText("xyz");
        // `substr` counts bytes, hence twice the limit: 80 bytes for 40 characters.
        EXPECT_EQ(c.edit.text(), typed.substr(0, 2 * c.limit));
        // over a selection of two: two of three pasted characters go in
        c.edit.setSelection(3, 2);
        c.edit.setSelText("xyz");
        // The first three characters are bytes 0 to 5 and the two replaced ones bytes 6 to 9, so
        // the rest starts at byte 10. With a limit of 40 that leaves 3 + 2 + 35 = 40 characters.
        EXPECT_EQ(c.edit.text(), typed.substr(0, 6) + "xy" + typed.substr(10, 2 * c.limit - 10));
        // With everything selected the whole limit is free again, so typing works although the
        // field was full.
        c.edit.selectAll();
        c.edit.typeText("ab");
        EXPECT_EQ(c.edit.text(), "ab");
    }
    projectData.hide();
}

TEST_F(PositionDialogsTest, OfficeMemoKeepsFourLines) {
    struct Case {
        std::string text, kept;
    } cases[] = {
        {"a\nb\nc\nd", "a\nb\nc\nd"},
        {"a\nb\nc\nd\ne", "a\nb\nc\nd"},
        {"a\nb\nc\nd\ne\nf", "a\nb\nc\nd"},
        {"a\nb\nc\nd\n", "a\nb\nc\nd"},
        {"", ""},
    };
    // A line break after the fourth line would begin a fifth, so it is cut off as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(keepFourLines(c.text), c.kept);
    }
    projectData.show();
    // Setting the text puts in five lines; they are cut to four by the next key press in the memo.
    projectData.get<ui::Edit>("M_BuroFirma").setText("1\n2\n3\n4\n5");
    projectData.get<ui::Edit>("M_BuroFirma").setFocus();
    projectData.get<ui::Edit>("M_BuroFirma").keyPress(U'x');
    EXPECT_EQ(projectData.get<ui::Edit>("M_BuroFirma").text(), "1\n2\n3\n4");
    // The memo still has the focus here, so moving to another field is a real leave and tests the
    // second occasion on which the text is cut.
    projectData.get<ui::Edit>("M_BuroFirma").setText("1\n2\n3\n4\n5");
    projectData.get<ui::Edit>("E_Bearbeiter").setFocus(); // leaving the memo
    EXPECT_EQ(projectData.get<ui::Edit>("M_BuroFirma").text(), "1\n2\n3\n4");
    projectData.hide();
}

} // namespace
} // namespace storage_test
