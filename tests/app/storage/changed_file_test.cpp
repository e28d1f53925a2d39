// Another program's change to the project file the program has open: another project copied over
// it in place is told, whatever the database header's counters say, and nothing of the program is
// written into it or mixed with it; a position another program renamed or removed is told as such a
// change, not as a damaged file; a change of the file's times alone (a mode set again, an extended
// attribute, a hard link) lets the stores and Save write as before.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"
#include "storage/ChildProcesses.h"
#include "storage/ProjectSchema.h"

namespace changed_file_tests {
namespace {

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The header's change counter, page count and free-page fields (bytes 24 to 39).
std::string countersOf(const std::string& bytes) {
    return bytes.size() >= 40 ? bytes.substr(24, 16) : std::string();
}

ino_t inodeOf(const std::string& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_ino;
}

// As a copy tool writes another file over one: the same file, its bytes replaced.
void writeInPlace(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs a program of the system (found on PATH) with its arguments; true when it ended with 0.
bool ran(std::vector<std::string> command) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : command)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// As several sync clients store a download: a copy beside the file, moved over it (a new file
// under the name); `change` edits the copy's bytes first.
void copyRenamedOver(const std::string& file, const std::function<void(const std::string&)>& change = {}) {
    const std::string temp = file + ".tmp";
    ASSERT_TRUE(ran({"cp", file, temp}));
    if (change) change(temp);
    ASSERT_TRUE(ran({"mv", temp, file}));
}

const std::string kChangedText =
    " wurde von einem anderen Programm ersetzt oder entfernt; Änderungen können nicht "
    "mehr in ihr gespeichert werden.";
const std::string kSaveElsewhere = "\n\nSoll das Projekt unter einem anderen Namen gespeichert werden?";

class ChangedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qorvane_changed_file_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        project = (folder / "p.qor").string();
        backup = (folder / "backup.qor").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A project of two positions (the first and `second`) saved by Save as into `file`, the member
    // typed being `part`.
    void saveProject(const std::string& file, const std::string& part, const std::string& second) {
        Program o(folder);
        o.addPosition(second);
        o.setPart(part);
        o.host.fileAnswers.push_back(file);
        o.click("SpBtn_SaveAs");
        ASSERT_TRUE(o.host.exceptions.empty()) << o.host.exceptions.front();
        ASSERT_TRUE(o.host.messages.empty());
    }
    fs::path folder;
    std::string project;
    std::string backup;
};

// Two projects the program saved by Save as, with the same header counters; A opens one, the other
// is copied over it in place. A's store and Save say the file was changed by another program and
// write nothing: the file stays byte for byte the copy, also when the copy lacks A's position and
// when the copy's modification time is set back to the one A saw.
TEST_F(ChangedFileTest, AProjectCopiedOverTheOpenFileIsToldAndNothingIsWrittenIntoIt) {
    struct Case {
        const char* name;
        const char* theirSecond; // the other project's second position ("A2": the same as A's)
        bool timeSetBack;
    };
    const Case cases[] = {
        {"the same positions", "A2", false},
        {"A's position missing", "B2", false},
        {"the modification time set back", "A2", true},
        {"A's position missing, the time set back", "B2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(project);
        fs::remove(backup);
        saveProject(project, "MINE", "A2");
        saveProject(backup, "BACKUP", c.theirSecond);
        const std::string theirs = bytesOf(backup);
        // what makes the copy invisible to the engine's count of other programs' writes
        ASSERT_EQ(countersOf(bytesOf(project)), countersOf(theirs));

        Program a(folder, {project});
        ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        ASSERT_EQ(a.app->window<TForm01_Projektverwaltung>().currentName(), "A2");
        struct stat seen {};
        ASSERT_EQ(::stat(project.c_str(), &seen), 0);
        const ino_t inode = inodeOf(project);
        writeInPlace(project, theirs);
        ASSERT_EQ(inodeOf(project), inode);
        if (c.timeSetBack) {
            const struct timespec times[2] = {seen.st_atim, seen.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, project.c_str(), times, 0), 0);
        }

        a.host.messages.clear();
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        // as the event loop runs the store: the refusal was told in its box
        ui::runGuarded(a.host, [&] { a.setPart("MINE 2"); });
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        a.click("SpBtn_Save");
        EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        ASSERT_EQ(a.host.messages.size(), 2u);
        EXPECT_EQ(a.host.messages[0].text, "Die Projektdatei " + project + kChangedText + kSaveElsewhere);
        EXPECT_EQ(a.host.messages[1].text, a.host.messages[0].text);
        EXPECT_TRUE(bytesOf(project) == theirs) << "the copied-in project was written into";
        EXPECT_EQ(partIn(project), "BACKUP");
    }
}

// Choosing a bracket variant after the copy: its tables and rows, which the file does not hold, are
// not written into the copied-in project either.
TEST_F(ChangedFileTest, ABracketVariantChosenAfterACopyOverTheOpenFileWritesNothing) {
    saveProject(project, "MINE", "A2");
    saveProject(backup, "BACKUP", "A2");
    const std::string theirs = bytesOf(backup);
    Program a(folder, {project});
    ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
    writeInPlace(project, theirs);
    a.host.messages.clear();
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    a.app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    EXPECT_TRUE(bytesOf(project) == theirs) << "the copied-in project was written into";
    // one box tells it (nothing typed: the store before the change asks nothing, the variant's
    // rows are refused)
    std::vector<std::string> told = a.host.exceptions;
    for (const auto& m : a.host.messages)
        if (m.text.find(project) != std::string::npos) told.push_back(m.text);
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_EQ(told[0].rfind("Die Projektdatei " + project + kChangedText, 0), 0u) << told[0];
}

// After the message the project can be saved elsewhere: the new file holds the inputs typed and the
// shown position whole, also when the copied-in project lacks that position, and it opens; the
// copied-in file stays as it was.
TEST_F(ChangedFileTest, AfterACopyOverTheOpenFileTheProjectIsSavedElsewhere) {
    for (const char* theirSecond : {"A2", "B2"}) {
        SCOPED_TRACE(theirSecond);
        fs::remove(project);
        fs::remove(backup);
        const std::string elsewhere = (folder / ("elsewhere-" + std::string(theirSecond) + ".qor")).string();
        saveProject(project, "MINE", "A2");
        saveProject(backup, "BACKUP", theirSecond);
        const std::string theirs = bytesOf(backup);
        {
            Program a(folder, {project});
            writeInPlace(project, theirs);
            a.host.messages.clear();
            a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("MINE 2");
            a.host.messageAnswers.push_back(ui::ModalResult::Yes);
            a.host.fileAnswers.push_back(elsewhere);
            a.click("SpBtn_Save");
            EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
            ASSERT_EQ(a.host.messages.size(), 1u);
            EXPECT_EQ(a.host.messages[0].text, "Die Projektdatei " + project + kChangedText + kSaveElsewhere);
            EXPECT_EQ(partIn(elsewhere), "MINE 2");
            EXPECT_EQ(a.data().liveDatabaseFile, elsewhere);
            EXPECT_TRUE(bytesOf(project) == theirs);
            // the new file takes the stores again
            a.host.messages.clear();
            a.setPart("MINE 3");
            EXPECT_TRUE(a.host.messages.empty());
            EXPECT_EQ(partIn(elsewhere), "MINE 3");
        }
        // the shown position has its rows in every table of a position
        {
            db::Database saved(elsewhere, db::OpenMode::ReadOnly);
            for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
                if (!t.keyed()) continue;
                db::Row row;
                EXPECT_TRUE(saved.queryOne(db::Sql::composed("SELECT * FROM " + db::quoteIdentifier(t.name) +
                                                             " WHERE \"PositionNames\" = 'A2'"),
                                           {}, row))
                    << t.name;
            }
        }
        Program b(folder, {elsewhere});
        EXPECT_TRUE(b.host.exceptions.empty()) << b.host.exceptions.front();
        EXPECT_EQ(b.app->window<TForm01_Projektverwaltung>().currentName(), "A2");
        EXPECT_EQ(b.projectDataWindow().get<ui::Edit>("E_Bauteil").text(), "MINE 3");
    }
}

// Or the file is opened again: the program shows the copied-in project, and its stores write into it
// from then on.
TEST_F(ChangedFileTest, AfterACopyOverTheOpenFileTheFileIsOpenedAgain) {
    saveProject(project, "MINE", "A2");
    saveProject(backup, "BACKUP", "B2");
    Program a(folder, {project});
    writeInPlace(project, bytesOf(backup));
    a.host.messages.clear();
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    ui::runGuarded(a.host, [&] { a.setPart("MINE 2"); });
    ASSERT_EQ(a.host.messages.size(), 1u);
    EXPECT_TRUE(a.host.exceptions.empty());
    // the save question the refused input brings, answered No: the file as it is now is opened
    a.host.messageAnswers.push_back(ui::ModalResult::No);
    a.host.fileAnswers.push_back(project);
    a.click("SpBtn_PrjOpen");
    EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
    EXPECT_EQ(a.projectDataWindow().get<ui::Edit>("E_Bauteil").text(), "BACKUP");
    EXPECT_EQ(a.app->window<TForm01_Projektverwaltung>().currentName(), "B2");
    a.host.messages.clear();
    a.setPart("BACKUP 2");
    EXPECT_TRUE(a.host.messages.empty());
    EXPECT_EQ(partIn(project), "BACKUP 2");
}

// A change of the file's times alone, as a sync client or a user makes it: the same mode set again,
// an extended attribute, a second name (a hard link). The stores and Save write without a word.
TEST_F(ChangedFileTest, AChangeOfTheFileTimesAloneLetsTheStoresWrite) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> change; // false: not possible on this file system
    };
    const Case cases[] = {
        {"the same mode set again",
         [](const std::string& f) {
             struct stat st {};
             return ::stat(f.c_str(), &st) == 0 && ::chmod(f.c_str(), st.st_mode & 07777) == 0;
         }},
        {"an extended attribute",
         [](const std::string& f) { return ::setxattr(f.c_str(), "user.synced", "1", 1, 0) == 0; }},
        {"a hard link", [](const std::string& f) { return ::link(f.c_str(), (f + ".link").c_str()) == 0; }},
    };
    saveProject(project, "MINE", "A2");
    Program a(folder, {project});
    ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat before {};
        ASSERT_EQ(::stat(project.c_str(), &before), 0);
        // a change time the program cannot have seen, where times are kept to the second or coarser
        ::usleep(20000);
        if (!c.change(project)) {
            ADD_FAILURE() << "could not make the change here: " << std::strerror(errno);
            continue;
        }
        struct stat after {};
        ASSERT_EQ(::stat(project.c_str(), &after), 0);
        ASSERT_TRUE(after.st_ctim.tv_sec != before.st_ctim.tv_sec ||
                    after.st_ctim.tv_nsec != before.st_ctim.tv_nsec);
        a.host.messages.clear();
        const std::string stored = "stored " + std::to_string(++n);
        a.setPart(stored);
        EXPECT_EQ(partIn(project), stored);
        a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("saved " + std::to_string(n));
        a.click("SpBtn_Save");
        EXPECT_EQ(partIn(project), "saved " + std::to_string(n));
        EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        for (const auto& m : a.host.messages)
            ADD_FAILURE() << m.text;
    }
}

// A sync client stores the file it synced by a copy renamed over it: a new file under the name, with
// the bytes the program's last write left. The next store and Save write into it without a word,
// and the program holds it: a second program is refused it. The file renamed away is not written.
TEST_F(ChangedFileTest, AnIdenticalCopyRenamedOverTheOpenFileIsTakenInSilence) {
    saveProject(project, "MINE", "A2");
    Program a(folder, {project});
    ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
    a.setPart("MINE 1");
    // the file as this program left it, kept open under another name to see it is not written
    const std::string away = (folder / "renamed-away.qor").string();
    ASSERT_EQ(::link(project.c_str(), away.c_str()), 0);
    const std::string mine = bytesOf(project);
    const ino_t first = inodeOf(project);

    copyRenamedOver(project);
    ASSERT_NE(inodeOf(project), first);
    ASSERT_TRUE(bytesOf(project) == mine);
    a.host.messages.clear();
    a.setPart("AFTER");
    EXPECT_EQ(partIn(project), "AFTER");

    // once more, and Save is the first to write
    const ino_t second = inodeOf(project);
    copyRenamedOver(project);
    ASSERT_NE(inodeOf(project), second);
    a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("SAVED");
    a.click("SpBtn_Save");
    EXPECT_EQ(partIn(project), "SAVED");
    EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
    for (const auto& m : a.host.messages)
        ADD_FAILURE() << m.text;
    EXPECT_TRUE(bytesOf(away) == mine) << "the file renamed away was written";
    EXPECT_FALSE(fs::exists(project + "-journal"));

    // the program holds the file now under the name: a second program is refused it
    const pid_t other = fork();
    if (other == 0) {
        Program b(folder, {project});
        _exit(b.host.exceptions.size() == 1 &&
                      b.host.exceptions[0] == "Die Projektdatei " + project +
                                                  " ist in einem anderen Programm geöffnet. Bitte schließen "
                                                  "Sie sie dort und versuchen Sie es erneut." &&
                      b.app->session().projectFilePath != project
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second program opened the file";
    EXPECT_EQ(partIn(project), "SAVED");
    // and its stores go on into it
    a.setPart("LAST");
    EXPECT_EQ(partIn(project), "LAST");
    EXPECT_TRUE(a.host.messages.empty());
}

// A copy renamed over the open file that is not what the program last left, or that another running
// program holds already: the next store says so and writes nothing, neither into the file under the
// name nor into the one renamed away.
TEST_F(ChangedFileTest, ACopyRenamedOverTheOpenFileThatDiffersOrIsHeldIsTold) {
    const std::string changedText = "Die Projektdatei %1" + kChangedText + kSaveElsewhere;
    const std::string heldText =
        "Die Projektdatei %1 ist in einem anderen Programm geöffnet. Bitte schließen "
        "Sie sie dort und versuchen Sie es erneut." +
        kSaveElsewhere;
    struct Case {
        const char* name;
        std::function<void(const std::string& copy, const std::string& before)> change;
        bool heldByAnother; // a second program opens the copy before the store
        const std::string& told;
    };
    const Case cases[] = {
        {"one byte changed",
         [](const std::string& copy, const std::string&) {
             std::string bytes = bytesOf(copy);
             const auto at = bytes.find("MINE 1");
             ASSERT_NE(at, std::string::npos);
             bytes[at + 5] = '9';
             writeInPlace(copy, bytes);
         },
         false, changedText},
        {"the file as it was before the program's last store",
         [](const std::string& copy, const std::string& before) { writeInPlace(copy, before); }, false,
         changedText},
        {"identical, held by a second program", {}, true, heldText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(project);
        saveProject(project, "MINE", "A2");
        Program a(folder, {project});
        ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        const std::string before = bytesOf(project);
        a.setPart("MINE 1");
        const std::string mine = bytesOf(project);
        const std::string away = (folder / "renamed-away.qor").string();
        fs::remove(away);
        ASSERT_EQ(::link(project.c_str(), away.c_str()), 0);
        copyRenamedOver(project, [&](const std::string& copy) {
            if (c.change) c.change(copy, before);
        });
        const std::string theirs = bytesOf(project);
        ReapedChild holder{0};
        if (c.heldByAnother) {
            holder.pid = fork();
            if (holder.pid == 0) {
                Program b(folder, {project});
                raise(SIGSTOP);
                _exit(0);
            }
            int status = 0;
            waitpid(holder.pid, &status, WUNTRACED);
            ASSERT_TRUE(WIFSTOPPED(status));
        }
        a.host.messages.clear();
        // the offer declined; as the event loop runs a handler, an escaping error goes to the box
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        ui::runGuarded(a.host, [&] { a.setPart("MINE 2"); });
        ASSERT_FALSE(a.host.messages.empty());
        std::string told = c.told;
        told.replace(told.find("%1"), 2, project);
        EXPECT_EQ(a.host.messages[0].text, told);
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        ui::runGuarded(a.host, [&] { a.click("SpBtn_Save"); });
        EXPECT_TRUE(bytesOf(project) == theirs) << "the file under the name was written";
        EXPECT_TRUE(bytesOf(away) == mine) << "the file renamed away was written";
    }
}

// Another program (the engine's own interface, as the sqlite3 tool uses it) renames or removes a
// position of the open file; choosing it in the tree says the file was changed by another program,
// not that it is damaged, and nothing is written.
TEST_F(ChangedFileTest, APositionRenamedOrRemovedByAnotherProgramIsToldAsAChange) {
    struct Case {
        const char* name;
        const char* statement; // run on every keyed table of the file
    };
    const Case cases[] = {
        {"renamed", "UPDATE %t SET \"PositionNames\" = 'ZZ' WHERE \"PositionNames\" = 'A2'"},
        {"removed", "DELETE FROM %t WHERE \"PositionNames\" = 'A2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(project);
        saveProject(project, "MINE", "A2");
        Program a(folder, {project});
        ASSERT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        auto& tree = a.app->window<TForm01_Projektverwaltung>();
        // the first position shown, then A2 changed by another program
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 0);
        ASSERT_EQ(tree.currentPositionRow, 1);
        const std::string first = tree.currentName();
        {
            db::Database other(project, db::OpenMode::ReadWrite);
            for (const std::string& table : other.listTables()) {
                const auto columns = other.columnsOf(table);
                if (std::find(columns.begin(), columns.end(), "PositionNames") == columns.end()) continue;
                std::string sql = c.statement;
                sql.replace(sql.find("%t"), 2, db::quoteIdentifier(table));
                other.execute(db::Sql::composed(sql));
            }
        }
        const std::string changed = bytesOf(project);
        a.host.messages.clear();
        a.host.messageAnswers.push_back(ui::ModalResult::No);
        a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("MINE 2");
        // as the event loop runs the click: an escaping error goes to the box
        ui::runGuarded(a.host, [&] {
            tree.get<ui::TreeView>("VST_Form01")
                .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 0);
        });
        // one box: the typed member cannot be stored, which the offer to save elsewhere says
        EXPECT_TRUE(a.host.exceptions.empty()) << a.host.exceptions.front();
        ASSERT_EQ(a.host.messages.size(), 1u);
        EXPECT_EQ(a.host.messages[0].text, "Die Projektdatei " + project + kChangedText + kSaveElsewhere);
        EXPECT_EQ(tree.currentName(), first);
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").selectedNode(),
                  tree.get<ui::TreeView>("VST_Form01").nodeAt(1));
        // nothing typed: the store asks nothing, and the switch is refused with the changed-file
        // message, not as a damaged file
        a.host.messages.clear();
        a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText(partIn(project));
        ui::runGuarded(a.host, [&] {
            tree.get<ui::TreeView>("VST_Form01")
                .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 0);
        });
        EXPECT_TRUE(a.host.messages.empty());
        ASSERT_EQ(a.host.exceptions.size(), 1u);
        EXPECT_EQ(a.host.exceptions[0], "Die Projektdatei " + project + kChangedText);
        EXPECT_EQ(a.host.exceptions[0].find("beschädigt"), std::string::npos);
        EXPECT_EQ(tree.currentName(), first);
        EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").selectedNode(),
                  tree.get<ui::TreeView>("VST_Form01").nodeAt(1));
        EXPECT_TRUE(bytesOf(project) == changed) << "the changed file was written into";
    }
}

} // namespace

} // namespace changed_file_tests
