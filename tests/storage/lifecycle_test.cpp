/*
 * Takes a project through save, save as, open, new, exit and recovery on real database files, with
 * the dialogs answered by the test. Answers are queued in host.messageAnswers and host.fileAnswers
 * before the operation that asks; what was asked is read afterwards from host.messages,
 * host.fileRequests and host.exceptions. Each outcome is then checked against the state the
 * operations share: the project path, the live database file, the position grid and the bytes or
 * rows on disk. Tests that run a table of cases rebuild the fixture for each one.
 */
#include "StorageFixture.h"
#include "storage/ProjectSchema.h"

namespace storage_test {
namespace {

using ui::ModalResult;

class LifeCycleTest : public StorageTest {
protected:
    // Start-up, then three positions: " Position  1", "B", "C" (C current).
    void startWithThree() {
        // The quantities 2 and 3 given here are what later checks compare with: a file that still
        // holds 3 for C was not touched by a later input.
        startUp();
        addPosition("B", "2");
        addPosition("C", "3");
    }
    // Saves the unsaved project as dir/name.
    void saveAs(const std::string& name) {
        // The answer has to be queued before the call, because SaveProjectAs asks for the file
        // name while it runs. The ASSERT below ends only this helper; the calling test goes on
        // with its next line.
        host.fileAnswers.push_back(path(name));
        ASSERT_TRUE(data.SaveProjectAs());
    }
};

// Cancelling the file dialog gives up the new name but not the input: the typed quantity must be
// in the working copy although SaveProject returns false.
TEST_F(LifeCycleTest, SaveWithoutOwnFileCancelledStoresIntoTheWorkingCopy) {
    startUp();
    // Cells are addressed by column, then row. Column 0 holds the names and column 1 the
    // quantities, and the first position stands in row 1.
    tree.get<ui::StringGrid>("StrGrid").setCell(1, 1, "7");
    // An answer without a value stands for a cancelled file dialog.
    host.fileAnswers.push_back(std::nullopt);
    const std::string captionBefore = steps.caption;
    EXPECT_FALSE(data.SaveProject());
    EXPECT_TRUE(program.projectFilePath.empty());
    EXPECT_EQ(data.liveDatabaseFile, working());
    EXPECT_EQ(steps.caption, captionBefore);
    // A second connection reads the file itself, so the 7 is found only if it was really committed
    // and not merely held by the program.
    db::Database d(working(), db::OpenMode::ReadOnly);
    EXPECT_EQ(d.query("SELECT PositionStuk FROM Menu01_Position")[0].integer("PositionStuk"), 7);
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].options.initialDir, program.projectFolder);
    EXPECT_EQ(host.fileRequests[0].options.fileName, "Project.qor");
    EXPECT_EQ(host.fileRequests[0].options.defaultExt, "qor");
}

TEST_F(LifeCycleTest, SaveAsCancelledOnAProjectFileStoresIntoThatFile) {
    startUp();
    saveAs("a.qor");
    // Typed after a.qor was written, so the 9 can reach that file only through the store that the
    // cancelled Save as still makes.
    tree.get<ui::StringGrid>("StrGrid").setCell(1, 1, "9");
    host.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(data.SaveProjectAs());
    EXPECT_EQ(program.projectFilePath, path("a.qor"));
    db::Database d(path("a.qor"), db::OpenMode::ReadOnly);
    EXPECT_EQ(d.query("SELECT PositionStuk FROM Menu01_Position")[0].integer("PositionStuk"), 9);
}

TEST_F(LifeCycleTest, SaveAsBesideOtherFilesLeavesThemAndDeletesOnlyOurWorkingCopy) {
    startWithThree();
    // Other files in the target folder, and another working copy beside ours.
    { std::ofstream(path("other.qor1")) << "someone else's working copy"; }
    { std::ofstream(path("other.qor")) << "another project"; }
    // The folder is read before the save, since Save as moves projectFolder to the folder of the
    // new file, as checked below.
    const std::string second = program.projectFolder + "Second.qor1";
    { std::ofstream(second) << "second program's copy"; }
    const std::string a = bytes(path("other.qor1")), b = bytes(path("other.qor")), c = bytes(second);
    saveAs("p.qor");
    EXPECT_EQ(bytes(path("other.qor1")), a);
    EXPECT_EQ(bytes(path("other.qor")), b);
    EXPECT_EQ(bytes(second), c);
    // "Second.qor1" has 11 characters, so cutting them off leaves the earlier project folder. The
    // name added is that of our own working copy, the one file there that the save must remove.
    EXPECT_FALSE(fs::exists(second.substr(0, second.size() - 11) + "Project.qor1"));
    EXPECT_FALSE(fs::exists(path("p.qor-saving")));
    EXPECT_EQ(program.projectFilePath, path("p.qor"));
    EXPECT_EQ(program.projectFolder, dir.string() + "/");
    EXPECT_EQ(data.liveDatabaseFile, path("p.qor"));
    // the new file's name, and still the position shown
    EXPECT_EQ(steps.caption, program.windowTitle + path("p.qor") + " - " + tree.currentName());
    EXPECT_EQ(storedNames(path("p.qor")), (std::vector<std::string>{" Position  1", "B", "C"}));
    db::Database d(path("p.qor"), db::OpenMode::ReadOnly);
    EXPECT_TRUE(d.integrityOk());
    EXPECT_EQ(d.applicationId(), storage::kApplicationId);
}

TEST_F(LifeCycleTest, SaveAsAfterOpenKeepsEveryPositionWithTheLatestInputs) {
    startWithThree();
    saveAs("first.qor");
    // Whether Open asks about the current project depends on its results, so a No stands ready in
    // case it does.
    host.messageAnswers.push_back(ModalResult::No);
    host.fileAnswers.push_back(path("first.qor"));
    ASSERT_TRUE(data.OpenProject());
    // The row is taken from the tree after the open. The 12 is looked for under C below, so the
    // open must have made the last position the current one.
    tree.get<ui::StringGrid>("StrGrid").setCell(1, tree.currentPositionRow, "12");
    saveAs("second.qor");
    EXPECT_EQ(storedNames(path("second.qor")), (std::vector<std::string>{" Position  1", "B", "C"}));
    db::Database d(path("second.qor"), db::OpenMode::ReadOnly);
    EXPECT_EQ(d.query("SELECT PositionStuk FROM Menu01_Position WHERE PositionNames = 'C'")[0].integer(
                  "PositionStuk"),
              12);
    // Save as wrote the copy, not the file it came from.
    db::Database f(path("first.qor"), db::OpenMode::ReadOnly);
    EXPECT_EQ(f.query("SELECT PositionStuk FROM Menu01_Position WHERE PositionNames = 'C'")[0].integer(
                  "PositionStuk"),
              3);
}

// Open's question and what follows it, decided per answer.
TEST_F(LifeCycleTest, OpenQuestionOutcomes) {
    // One row for each course of the dialog. ownFile saves the fresh project as mine.qor first,
    // validResults is the value Open finds in the model, and the last three fields are what must
    // be true afterwards.
    struct Case {
        const char* name;
        bool ownFile;
        int32_t validResults;
        std::vector<ModalResult> answers;
        std::vector<std::optional<std::string>> files; // dialogs in order; "*" = the other project
        bool asked;
        bool opened;
        bool workingCopyLeft;
    };
    // An unsaved project is always asked about in these cases, a project file only when it has
    // valid results. With Yes and a cancelled save, one dialog is expected and not two: Open must
    // stop before it asks for the file to open.
    const std::vector<Case> cases = {
        {"unsaved, Yes, save cancelled: Open stops",
         false,
         0,
         {ModalResult::Yes},
         {std::nullopt},
         true,
         false,
         true},
        {"unsaved, Cancel: Open ends, no dialog, nothing saved",
         false,
         0,
         {ModalResult::Cancel},
         {},
         true,
         false,
         true},
        {"unsaved, No: working copy goes once the file is live",
         false,
         0,
         {ModalResult::No},
         {"*"},
         true,
         true,
         false},
        {"unsaved, No, dialog cancelled: copy stays live",
         false,
         0,
         {ModalResult::No},
         {std::nullopt},
         true,
         false,
         true},
        {"file without results: no question", true, 0, {}, {"*"}, false, true, false},
        {"file with results, Cancel: Open ends", true, 1, {ModalResult::Cancel}, {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp for the test body, so each round first ends that
        // fixture and then builds a new one. Files and unused answers of one case cannot reach the
        // next.
        TearDown();
        SetUp();
        // The project to open.
        startUp();
        // The extra position tells the two projects apart: the fresh one has only the default
        // position, so a grid with "Other" in it proves that other.qor was loaded.
        addPosition("Other");
        saveAs("other.qor");
        // A fresh unsaved project.
        program.projectFilePath.clear();
        // With the project path emptied, a new working database, the list reset and then the first
        // rows written, the program holds an unsaved project again. The rows come last because
        // they need both the database and the list.
        ASSERT_TRUE(data.CreateWorkingDatabase());
        tree.InitPositionList();
        data.InsertStartupRows();
        if (c.ownFile) saveAs("mine.qor");
        // Set after the saves and just before the open, so that preparing the case cannot change
        // the value Open decides by.
        model.design.results.hasValidResults = c.validResults;
        // saveAs has already asked for file names, so the records are emptied and the counts below
        // cover Open alone.
        host.messages.clear();
        host.fileRequests.clear();
        for (ModalResult a : c.answers)
            host.messageAnswers.push_back(a);
        // The "*" is replaced here because the path of other.qor belongs to the folder of this
        // round. The presence test comes first, as a cancelled dialog has no text to compare; it
        // is passed on as it is.
        for (const auto& f : c.files)
            host.fileAnswers.push_back(f && *f == "*" ? std::optional(path("other.qor")) : f);

        EXPECT_EQ(data.OpenProject(), c.opened);
        EXPECT_EQ(host.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(host.messages[0].caption, "Qorvane");
        }
        // The count must match exactly, so both a dialog too many and an answer nobody asked for
        // show up.
        EXPECT_EQ(host.fileRequests.size(), c.files.size());
        EXPECT_EQ(fs::exists(working()), c.workingCopyLeft);
        EXPECT_EQ(program.isLoadingProject, 0);
        if (c.opened) {
            EXPECT_EQ(program.projectFilePath, path("other.qor"));
            EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "Other"}));
        } else if (!c.ownFile) {
            // An unsaved project that was not replaced must still be usable: no path of its own,
            // the working copy live, and a store into it that succeeds.
            EXPECT_TRUE(program.projectFilePath.empty());
            EXPECT_EQ(data.liveDatabaseFile, working());
            EXPECT_NO_THROW(data.StoreCurrentPosition());
        }
    }
}

TEST_F(LifeCycleTest, OpenRefusesFilesThatAreNotProjectsAndKeepsTheOldOne) {
    startWithThree();
    saveAs("good.qor");
    { std::ofstream(path("text.qor")) << "just some text, not a database at all, long enough for a header"; }
    {
        // The inner block closes the connection before the program is asked to open the file.
        db::Database d(path("foreign.qor"), db::OpenMode::Create);
        d.setApplicationId(0x12345678);
        d.execute("CREATE TABLE t (x INTEGER)");
    }
    {
        // Has the position table with its columns, but none of the other tables and no application
        // id set, so a matching table name alone must not be enough.
        db::Database d(path("lacking.qor"), db::OpenMode::Create);
        d.execute("CREATE TABLE Menu01_Position (KonBerJ INTEGER, PositionNames VARCHAR (25), PositionStuk "
                  "INTEGER)");
    }
    for (const char* bad : {"text.qor", "foreign.qor", "lacking.qor", "missing.qor"}) {
        SCOPED_TRACE(bad);
        host.exceptions.clear();
        // A project file without valid results is opened without a question, so the file name is
        // the only answer each round needs.
        model.design.results.hasValidResults = 0;
        host.fileAnswers.push_back(path(bad));
        EXPECT_FALSE(data.OpenProject());
        EXPECT_EQ(host.exceptions.size(), 1u);
        EXPECT_EQ(program.projectFilePath, path("good.qor"));
        EXPECT_EQ(data.liveDatabaseFile, path("good.qor"));
        EXPECT_EQ(program.isLoadingProject, 0);
        EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "B", "C"}));
        // The store shows that the old connection still works after the refusal, not just that its
        // path was kept.
        EXPECT_NO_THROW(data.StoreCurrentPosition());
    }
}

TEST_F(LifeCycleTest, NewLeavesThePreviousFileUntouchedAndHoldsOneDefaultPosition) {
    // Starting from variant 3 shows that New brings the variant back to 0, which a start from 0
    // could not show.
    for (int variant : {0, 3}) {
        SCOPED_TRACE(variant);
        TearDown();
        SetUp();
        startWithThree();
        // Chosen before the save, so that old.qor is written with this variant in force.
        steps.runBracketVariantStep(variant);
        saveAs("old.qor");
        const std::string before = bytes(path("old.qor"));
        host.fileAnswers.push_back(path("new.qor"));
        ASSERT_TRUE(data.NewProject());
        EXPECT_EQ(bytes(path("old.qor")), before);
        EXPECT_EQ(program.projectFilePath, path("new.qor"));
        EXPECT_EQ(data.liveDatabaseFile, path("new.qor"));
        EXPECT_EQ(steps.caption, program.windowTitle + path("new.qor"));
        EXPECT_EQ(model.input.bracketVariant, 0);
        EXPECT_EQ(gridNames(), std::vector<std::string>{" Position  1"});
        EXPECT_EQ(storedNames(path("new.qor")), std::vector<std::string>{" Position  1"});
        db::Database d(path("new.qor"), db::OpenMode::ReadOnly);
        EXPECT_EQ(d.listTables().size(), 11u);
        // storedNames gives one entry for each row, and this table keeps ten rows for the one
        // position.
        EXPECT_EQ(storedNames(path("new.qor"), "Menu07_deltaX").size(), 10u);
        EXPECT_FALSE(projectData.get<ui::Edit>("E_Datum").text().empty());
        EXPECT_EQ(tree.storedPositionKey, " Position  1");
    }
}

TEST_F(LifeCycleTest, NewThatCannotWriteItsFileChangesNothing) {
    startWithThree();
    saveAs("old.qor");
    const std::string before = bytes(path("old.qor"));
    // The folder does not exist, so the new file cannot be created, and New must fail before it
    // gives up anything of the old project.
    host.fileAnswers.push_back(path("no-such-folder/new.qor"));
    EXPECT_FALSE(data.NewProject());
    ASSERT_EQ(host.messages.size(), 1u);
    // A search from position 0 backwards can match only at the very start, so the result 0 means
    // that the text begins with "Err: ". The rest depends on the failure and is left open.
    EXPECT_EQ(host.messages[0].text.rfind("Err: ", 0), 0u);
    EXPECT_EQ(program.projectFilePath, path("old.qor"));
    EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "B", "C"}));
    EXPECT_EQ(bytes(path("old.qor")), before);
    EXPECT_NO_THROW(data.StoreCurrentPosition());
}

TEST_F(LifeCycleTest, ExitOutcomes) {
    // ends is what CloseProject returns, true when the window may go. File names are relative to
    // the test folder, and an entry without a value is a cancelled dialog.
    struct Case {
        const char* name;
        bool ownFile;
        std::vector<ModalResult> answers;
        std::vector<std::optional<std::string>> files;
        bool ends;
        bool workingCopyLeft;
    };
    const std::vector<Case> cases = {
        {"Cancel keeps the window", false, {ModalResult::Cancel}, {}, false, true},
        {"No ends, working copy gone", false, {ModalResult::No}, {}, true, false},
        {"Yes with the dialog cancelled keeps the window",
         false,
         {ModalResult::Yes},
         {std::nullopt},
         false,
         true},
        {"Yes saves the unsaved project as", false, {ModalResult::Yes}, {"exit.qor"}, true, false},
        {"Yes on a project file saves it", true, {ModalResult::Yes}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        startWithThree();
        if (c.ownFile) saveAs("mine.qor");
        for (ModalResult a : c.answers)
            host.messageAnswers.push_back(a);
        for (const auto& f : c.files)
            host.fileAnswers.push_back(f ? std::optional(path(*f)) : f);
        host.messages.clear();
        // Start-up and saving may have written settings already, so only the difference counts:
        // one write when the program ends, none when the window stays.
        const int writes = steps.settingsWrites;
        EXPECT_EQ(data.CloseProject(), c.ends);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].caption, "Qorvane-VIRN");
        EXPECT_EQ(fs::exists(working()), c.workingCopyLeft);
        EXPECT_EQ(steps.settingsWrites, writes + (c.ends ? 1 : 0));
        // Only the case that names a file gets here; that file must hold all three positions, not
        // just the current one.
        if (!c.files.empty() && c.files[0]) {
            EXPECT_EQ(storedNames(path(*c.files[0])).size(), 3u);
        }
    }
}

TEST_F(LifeCycleTest, ExitWithNoKeepsTheFileAsLastStored) {
    startWithThree();
    saveAs("p.qor");
    tree.get<ui::StringGrid>("StrGrid").setCell(1, 3, "44");
    // Taken after the typing, so the comparison covers exactly what closing does: the 44 is
    // dropped.
    const std::string before = bytes(path("p.qor"));
    host.messageAnswers.push_back(ModalResult::No);
    EXPECT_TRUE(data.CloseProject());
    EXPECT_EQ(bytes(path("p.qor")), before);
}

TEST_F(LifeCycleTest, HostileTextsRoundTripThroughStoreCloseAndOpen) {
    startUp();
    // At 25 characters this is the longest name allowed, which is why it names the table x. The 39
    // characters of the text below would be refused as a position name and go into a project field
    // instead.
    const std::string name = "O'Brien\"; DROP TABLE x;--"; // 25 characters
    const std::string drop = "O'Brien\"; DROP TABLE Menu01_Position;--";
    addPosition(name, "4");
    projectData.get<ui::Edit>("E_Bauvorhaben").setText(drop);
    projectData.get<ui::Edit>("M_BuroFirma")
        .setText("Line 1\r\nLine 2 'quoted'\n\xe4\xb8\xad\xe6\x96\x87\xe5\x8a\x9e\xe5\x85\xac\xe5\xae\xa4");
    projectData.get<ui::Edit>("E_Bearbeiter").setText("\xe5\xbc\xa0\xe4\xb8\x89");
    projectData.get<ui::Edit>("E_Datum").setText("1.2.2026");
    saveAs("hostile.qor");
    // The save has made hostile.qor the live file, so this stores the same texts a second time,
    // into rows that already exist.
    data.StoreCurrentPosition();

    // Another program run opens it.
    projectData.get<ui::Edit>("E_Bauvorhaben").setText("");
    // These two fields are emptied and the list is cut to one row, so what they show after the
    // open can come only from the file.
    projectData.get<ui::Edit>("M_BuroFirma").setText("");
    tree.setPositionCount(1);
    ASSERT_TRUE(data.OpenProjectFile(path("hostile.qor")));
    EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", name}));
    EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(1, 2), "4");
    EXPECT_EQ(projectData.get<ui::Edit>("E_Bauvorhaben").text(), drop);
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").columns()[0].caption, drop);
    EXPECT_EQ(projectData.get<ui::Edit>("M_BuroFirma").text(),
              "Line 1\r\nLine 2 'quoted'\n\xe4\xb8\xad\xe6\x96\x87\xe5\x8a\x9e\xe5\x85\xac\xe5\xae\xa4");
    EXPECT_EQ(projectData.get<ui::Edit>("E_Bearbeiter").text(), "\xe5\xbc\xa0\xe4\xb8\x89");

    db::Database d(path("hostile.qor"), db::OpenMode::ReadOnly);
    EXPECT_EQ(d.listTables().size(), 11u);
    // A declared column type does not bind SQLite to it, so the type actually stored is asked for
    // in every row.
    for (const db::Row& r :
         d.query("SELECT typeof(KonBerJ) AS a, typeof(PositionStuk) AS b FROM Menu01_Position")) {
        EXPECT_EQ(r.text("a"), "integer");
        EXPECT_EQ(r.text("b"), "integer");
    }
    EXPECT_EQ(storedNames(path("hostile.qor"), "Menu05_Zulagebewehrung"),
              (std::vector<std::string>{" Position  1", name}));
}

TEST_F(LifeCycleTest, NamesLongerThanTwentyFiveCharactersAreRefused) {
    startUp();
    tree.get<ui::StringGrid>("StrGrid").setCell(0, 1, "O'Brien\"; DROP TABLE Menu01_Position;--");
    // The limit is enforced by an exception, and the check below shows that it comes before
    // anything is committed.
    EXPECT_THROW(data.StoreCurrentPosition(), std::runtime_error);
    // Nothing of the refused store reached the file.
    EXPECT_EQ(storedNames(working()), std::vector<std::string>{" Position  1"});
    // 25 Chinese characters are 25, not 75.
    tree.get<ui::StringGrid>("StrGrid").setCell(0, 1, std::string(25 * 3, 'x').replace(0, 75, [] {
        // Each of these characters takes three bytes, so 25 of them fill exactly the 75 bytes they
        // replace. A limit counted in bytes would refuse the name.
        std::string s;
        for (int i = 0; i < 25; ++i)
            s += "\xe4\xb8\xad";
        return s;
    }()));
    EXPECT_NO_THROW(data.StoreCurrentPosition());
}

TEST_F(LifeCycleTest, WithoutAWorkingCopyStoreAndSaveReportItNewAndOpenWork) {
    // The folder does not exist, so no working database can be made; startUp is left out and its
    // steps are taken one by one.
    program.projectFolder = path("not-there") + "/";
    EXPECT_FALSE(data.CreateWorkingDatabase());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text.rfind("Err: ", 0), 0u);
    tree.InitPositionList();
    EXPECT_FALSE(data.hasLiveDatabase());
    // Without a live database both calls must throw, so that input which cannot be kept is never
    // passed over in silence.
    EXPECT_THROW(data.StoreCurrentPosition(), db::Error);
    EXPECT_THROW(data.SaveProject(), db::Error);
    // New brings its own file, so it needs no working copy and gives the program a live database
    // again.
    host.fileAnswers.push_back(path("fresh.qor"));
    EXPECT_TRUE(data.NewProject());
    EXPECT_EQ(storedNames(path("fresh.qor")), std::vector<std::string>{" Position  1"});
    EXPECT_NO_THROW(data.StoreCurrentPosition());
}

TEST_F(LifeCycleTest, AnAbandonedWorkingCopyIsMovedAsideNotDeleted) {
    startWithThree();
    data.StoreCurrentPosition();
    // The program is gone without its end; the next start finds the copy.
    const auto all = data.RecoverWorkingCopy();
    ASSERT_EQ(all.size(), 1u);
    const std::string recovered = all.front();
    // projectFolder ends with a slash, so its parent_path is the folder itself: "a/b/" gives
    // "a/b", just as "a/b/file" does. The recovered file must therefore lie in the same folder.
    EXPECT_EQ(fs::path(recovered).parent_path(), fs::path(program.projectFolder).parent_path());
    EXPECT_EQ(fs::path(recovered).filename().string().rfind("Recovered-", 0), 0u);
    EXPECT_EQ(storedNames(recovered), (std::vector<std::string>{" Position  1", "B", "C"}));
    EXPECT_FALSE(fs::exists(working()));
    // A copy without positions is not kept.
    ASSERT_TRUE(data.CreateWorkingDatabase());
    // InsertStartupRows has not run for this new copy, so it holds no positions and there is
    // nothing to recover.
    EXPECT_TRUE(data.RecoverWorkingCopy().empty());
}

} // namespace
} // namespace storage_test
