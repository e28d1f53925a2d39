// Files that cannot be opened as they are: each is refused with its own message naming the file,
// and the project open before stays live. A read-only project opens, and the first store offers
// Save as.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "StorageFixture.h"
#include "UnprivilegedUser.h"
#include "storage/ProjectSchema.h"

namespace storage_test {
namespace {

using ui::ModalResult;

class BadFileTest : public StorageTest {
protected:
    // Start-up, three positions (" Position  1", "B", "C"), saved as good.qor.
    void startWithSavedProject() {
        startUp();
        addPosition("B", "2");
        addPosition("C", "3");
        host.fileAnswers.push_back(path("good.qor"));
        ASSERT_TRUE(data.SaveProjectAs());
    }
    // A copy of the saved project changed by one statement.
    std::string changedCopy(const std::string& name, const char* statement) {
        fs::copy_file(path("good.qor"), path(name), fs::copy_options::overwrite_existing);
        db::Database d(path(name), db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed(statement));
        return path(name);
    }
    // Opens a file; returns the one message it got (empty when it opened).
    std::string openMessage(const std::string& file) {
        host.exceptions.clear();
        const bool opened = data.OpenProjectFile(file);
        if (opened) {
            EXPECT_TRUE(host.exceptions.empty());
            return {};
        }
        EXPECT_EQ(host.exceptions.size(), 1u);
        return host.exceptions.empty() ? std::string() : host.exceptions.front();
    }
};

TEST_F(BadFileTest, EveryRefusalNamesTheFileAndWhyAndKeepsTheOpenProject) {
    startWithSavedProject();
    const std::string good = path("good.qor");
    const std::string goodBytes = bytes(good);
    struct Case {
        const char* what;
        std::function<std::string()> make;
        std::string message; // "%f" stands for the file
    };
    const auto raw = [&](const std::string& name, const std::string& contents) {
        std::ofstream(path(name), std::ios::binary) << contents;
        return path(name);
    };
    const std::string damaged = "The project file %f is damaged and is not opened.";
    const Case cases[] = {
        {"missing", [&] { return path("missing.qor"); }, "The file %f does not exist."},
        {"zero bytes", [&] { return raw("empty.qor", ""); },
         "The file %f is not a project file of this program."},
        {"text", [&] { return raw("text.qor", std::string(5000, 'x')); },
         "The file %f is not a project file of this program."},
        {"foreign application",
         [&] {
             db::Database d(path("foreign.qor"), db::OpenMode::Create);
             d.setApplicationId(0x12345678);
             d.execute("CREATE TABLE Menu01_Position (x INTEGER)");
             return path("foreign.qor");
         },
         "The file %f is not a project file of this program."},
        {"other schema",
         [&] {
             db::Database d(path("other.qor"), db::OpenMode::Create);
             d.execute("CREATE TABLE t (x INTEGER)");
             return path("other.qor");
         },
         "The file %f is not a project file of this program."},
        {"newer program", [&] { return changedCopy("newer.qor", "PRAGMA user_version=7"); },
         "The project file %f was written by a newer version of the program (file format 7; this program "
         "reads file formats up to 1) and is not opened."},
        {"truncated",
         [&] {
             const std::string all = bytes(good);
             return raw("cut.qor", all.substr(0, all.size() / 2));
         },
         damaged + "\n\nDetails: database disk image is malformed"},
        {"table dropped", [&] { return changedCopy("notable.qor", "DROP TABLE Menu05_Zulagebewehrung"); },
         damaged + "\nThe table Menu05_Zulagebewehrung is missing."},
        {"column dropped",
         [&] { return changedCopy("nocolumn.qor", "ALTER TABLE Menu01_Position DROP COLUMN PositionStuk"); },
         damaged + "\nThe table Menu01_Position lacks the column PositionStuk."},
        // a panel's column: told as such, not as a file that could not be read or written
        {"panel column dropped",
         [&] { return changedCopy("nothickness.qor", "ALTER TABLE Menu03_Beton DROP COLUMN BetonDicke"); },
         damaged + "\nThe table Menu03_Beton lacks the column BetonDicke."},
        {"row missing",
         [&] { return changedCopy("norow.qor", "DELETE FROM Menu03_Beton WHERE PositionNames = 'B'"); },
         damaged + "\nPosition \"B\": the table Menu03_Beton lacks its row."},
        {"NaN text",
         [&] {
             return changedCopy("nan.qor",
                                "UPDATE Menu03_Beton SET BetonDicke = 'NaN' WHERE PositionNames = 'C'");
         },
         damaged +
             "\nPosition \"C\", table Menu03_Beton, column BetonDicke: the value \"NaN\" is not valid."},
        {"inf text",
         [&] {
             return changedCopy(
                 "inf.qor", "UPDATE Menu02_Schieneschraube SET Edit_Lange = 'inf' WHERE PositionNames = 'B'");
         },
         damaged + "\nPosition \"B\", table Menu02_Schieneschraube, column Edit_Lange: the value \"inf\" is "
                   "not valid."},
        // the engine keeps it as an infinite float
        {"1e999 text",
         [&] { return changedCopy("huge.qor", "UPDATE Menu07_Belastung SET WertYG = '1e999'"); },
         damaged +
             "\nPosition \" Position  1\", table Menu07_Belastung, column WertYG: the value \"inf\" is not "
             "valid."},
        {"1e999 text in a text column",
         [&] {
             return changedCopy("hugetext.qor", "UPDATE Menu07_Belastung SET WertYG = CAST('1e999' AS BLOB)");
         },
         damaged +
             "\nPosition \" Position  1\", table Menu07_Belastung, column WertYG: the value \"1e999\" is not "
             "valid."},
        {"word in a number column",
         [&] { return changedCopy("word.qor", "UPDATE Menu03_Beton SET BetonDeckung = 'abc'"); },
         damaged +
             "\nPosition \" Position  1\", table Menu03_Beton, column BetonDeckung: the value \"abc\" is not "
             "valid."},
        {"float beyond an integer column",
         [&] { return changedCopy("real.qor", "UPDATE Menu02_Schieneschraube SET AnzahlAnker = 1e300"); },
         damaged + "\nPosition \" Position  1\", table Menu02_Schieneschraube, column AnzahlAnker: the value "
                   "\"1e+300\" is not valid."},
        {"variant out of range",
         [&] { return changedCopy("variant.qor", "UPDATE Menu01_Position SET KonBerJ = 9"); },
         damaged +
             "\nPosition \" Position  1\", table Menu01_Position, column KonBerJ: the value \"9\" is not "
             "valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.make();
        const bool existed = fs::exists(file);
        const std::string before = existed ? bytes(file) : std::string();
        std::string expected = c.message;
        expected.replace(expected.find("%f"), 2, file);
        EXPECT_EQ(openMessage(file), expected);
        // Refused: the project before stays live and can be stored; the file is as it was.
        EXPECT_EQ(program.projectFilePath, good);
        EXPECT_EQ(data.liveDatabaseFile, good);
        EXPECT_EQ(program.isLoadingProject, 0);
        EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "B", "C"}));
        if (existed) {
            EXPECT_EQ(bytes(file), before);
        }
    }
    EXPECT_NO_THROW(data.StoreCurrentPosition());
    (void)goodBytes;
}

TEST_F(BadFileTest, ALockedFileIsRefusedAsInUseAndAStoreIntoItSaysSo) {
    startWithSavedProject();
    db::Database other(path("good.qor"), db::OpenMode::ReadWrite);
    fs::copy_file(path("good.qor"), path("second.qor"));
    db::Database holder(path("second.qor"), db::OpenMode::ReadWrite);
    holder.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(openMessage(path("second.qor")),
              "The project file " + path("second.qor") +
                  " is in use by another program. Please close it and try again.");
    EXPECT_EQ(program.projectFilePath, path("good.qor"));
    // Another program takes the open project: the store of a change is refused with the same words.
    other.execute("BEGIN EXCLUSIVE");
    projectData.get<ui::Edit>("E_Bearbeiter").setText("changed while locked");
    try {
        data.StoreCurrentPosition();
        ADD_FAILURE() << "stored into a locked file";
    } catch (const storage::FileError& e) {
        EXPECT_EQ(e.problem(), storage::FileProblem::Locked);
        EXPECT_EQ(std::string(e.what()), "The project file " + path("good.qor") +
                                             " is in use by another program. Please close it and try again.");
    }
    other.execute("ROLLBACK");
    EXPECT_NO_THROW(data.StoreCurrentPosition());
}

TEST_F(BadFileTest, AFullDiskIsSaidInWordsAndTheFileKeepsItsLastState) {
    startWithSavedProject();
    const std::string good = path("good.qor");
    const std::string before = bytes(good);
    // The file may grow no further, as on a full disk.
    const auto pages = data.live().query("PRAGMA page_count")[0].integer("page_count");
    data.live().query(db::Sql::composed("PRAGMA max_page_count=" + std::to_string(pages)));
    projectData.get<ui::Edit>("M_BuroFirma").setText(std::string(40000, 'x'));
    try {
        data.StoreCurrentPosition();
        ADD_FAILURE() << "stored beyond the room there is";
    } catch (const storage::FileError& e) {
        EXPECT_EQ(e.problem(), storage::FileProblem::DiskFull);
        EXPECT_EQ(std::string(e.what()),
                  "The file " + good +
                      " could not be written because the disk is full. The last saved state "
                      "is kept.");
    }
    EXPECT_EQ(bytes(good), before);
    EXPECT_FALSE(fs::exists(good + "-journal"));
}

TEST_F(BadFileTest, AReadOnlyProjectOpensAndTheFirstStoreOffersSaveAs) {
    startWithSavedProject();
    // A folder the program may write (its working copy) and a read-only project in another.
    fs::create_directories(dir / "ro");
    fs::copy_file(path("good.qor"), dir / "ro" / "project.qor");
    const std::string project = (dir / "ro" / "project.qor").string();
    fs::permissions(project, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir / "ro", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "Projects", fs::perms::all);
    const std::string before = bytes(project);
    asUnprivilegedUser([&] {
        EXPECT_EQ(openMessage(project), "");
        EXPECT_EQ(program.projectFilePath, project);
        EXPECT_EQ(data.liveDatabaseFile, project);
        EXPECT_EQ(gridNames(), (std::vector<std::string>{" Position  1", "B", "C"}));
        const std::string question =
            "The project file " + project +
            " is read-only; changes cannot be saved in it.\n\nSave the project under "
            "another name?";
        // A store with nothing to write asks nothing.
        host.messages.clear();
        EXPECT_NO_THROW(data.StoreCurrentPosition());
        EXPECT_TRUE(host.messages.empty());
        // A store with input asks; No: nothing is written, and the operation ends with that box.
        // The next store with the input asks again.
        projectData.get<ui::Edit>("E_Bauteil").setText("typed");
        for (std::size_t asked = 1; asked <= 2; ++asked) {
            host.messageAnswers.push_back(ModalResult::No);
            EXPECT_THROW(data.StoreCurrentPosition(), ui::OperationEnded);
            ASSERT_EQ(host.messages.size(), asked);
            EXPECT_EQ(host.messages.back().text, question);
        }
        EXPECT_TRUE(host.exceptions.empty());
        // Save asks again; Yes saves under the name chosen, which becomes the live database and
        // holds the input.
        host.messageAnswers.push_back(ModalResult::Yes);
        host.fileAnswers.push_back(path("copy.qor"));
        EXPECT_TRUE(data.SaveProject());
        ASSERT_EQ(host.messages.size(), 3u);
        EXPECT_EQ(host.messages[2].text, question);
        EXPECT_EQ(data.liveDatabaseFile, path("copy.qor"));
        EXPECT_EQ(storedNames(path("copy.qor")), (std::vector<std::string>{" Position  1", "B", "C"}));
        {
            db::Database copy(path("copy.qor"), db::OpenMode::ReadOnly);
            db::Row r;
            copy.queryOne("SELECT Bauteil FROM Menu01_Projektverwaltung", {}, r);
            EXPECT_EQ(r.text("Bauteil"), "typed");
        }
        EXPECT_NO_THROW(data.StoreCurrentPosition());
        EXPECT_EQ(host.messages.size(), 3u);
    });
    EXPECT_EQ(bytes(project), before);
}

// A read-only file that a crash left in the middle of a write (its journal beside it) cannot be
// read until a writer rolls the journal back: the refusal says so, and the file stays as it is.
TEST_F(BadFileTest, AReadOnlyFileLeftUnfinishedByACrashIsRefusedWithThatReason) {
    startWithSavedProject();
    fs::create_directories(dir / "ro");
    const std::string project = (dir / "ro" / "project.qor").string();
    fs::copy_file(path("good.qor"), project);
    // Another program's store, its pages already in the file, ends with its process.
    if (const pid_t child = fork(); child == 0) {
        db::Database d(project, db::OpenMode::ReadWrite);
        d.query("PRAGMA cache_size=1");
        d.execute("BEGIN IMMEDIATE");
        // the longest office the dialog takes and every position's rows: more pages than the
        // cache holds
        d.execute("UPDATE Menu01_Projektverwaltung SET BuroFirma = :t", {{"t", std::string(150, 'w')}});
        for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base))
            if (t.keyed())
                d.execute(db::Sql::composed("UPDATE " + db::quoteIdentifier(t.name) +
                                            " SET PositionNames = PositionNames"));
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(fs::exists(project + "-journal"));
    fs::permissions(project, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = bytes(project);
    asUnprivilegedUser([&] {
        EXPECT_EQ(openMessage(project), "The project file " + project +
                                            " is read-only and was left unfinished by a program run that was "
                                            "cut off. It can be opened only once it may be written again.");
        EXPECT_EQ(program.projectFilePath, path("good.qor"));
    });
    EXPECT_EQ(bytes(project), before);
    EXPECT_TRUE(fs::exists(project + "-journal"));
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

} // namespace
} // namespace storage_test
