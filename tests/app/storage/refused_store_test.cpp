// A project file that can no longer take the program's writes: read-only for the user, changed by
// another program (the sqlite3 tool, a copy over it, a copy lacking a position), removed, or on a
// full disk. Whatever the user then does and answers, no typed value goes without a word: it is
// still in the model (and the next Save as writes it) or the user was told before it went. A
// refusal is told in one box; the tree names the position the panels show; the file keeps what
// was stored in it before.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ProgramInFolder.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "platform/db/Database.h"
#include "storage/UnprivilegedUser.h"

namespace refused_store_tests {
namespace {

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A program run on the command line as the user runs it; its words go nowhere.
void runProgram(const std::string& command) {
    ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
}

std::string shellQuoted(const std::string& path) {
    return "'" + path + "'";
}

// The member thickness a file holds for a position.
double thicknessIn(const std::string& file, const std::string& position) {
    db::Database d(file, db::OpenMode::ReadOnly);
    db::Row r;
    if (!d.queryOne("SELECT BetonDicke FROM Menu03_Beton WHERE PositionNames = :n", {{"n", position}}, r))
        return -1;
    return r.real("BetonDicke");
}

// Typing into an edit and leaving it (for the tree: the click into it takes the focus).
void type(ui::Edit& edit, const std::string& text) {
    edit.setText(text);
    if (edit.OnExit) edit.OnExit(edit);
}

// How the open project file stops taking writes.
enum class Problem { ReadOnly, ChangedBySqlite, CopiedOver, CopiedLackingB, Removed, DiskFull };
// What the user does next.
enum class Action { Switch, AddPosition, RemovePosition, LanguageSwitch, Save, SaveAs, Open, Exit };

const char* nameOf(Problem p) {
    switch (p) {
    case Problem::ReadOnly:
        return "read-only for the user";
    case Problem::ChangedBySqlite:
        return "changed by sqlite3";
    case Problem::CopiedOver:
        return "another project copied over it";
    case Problem::CopiedLackingB:
        return "a project lacking B copied over it";
    case Problem::Removed:
        return "removed";
    case Problem::DiskFull:
        return "a full disk";
    }
    return "";
}

const char* nameOf(Action a) {
    switch (a) {
    case Action::Switch:
        return "switch to B";
    case Action::AddPosition:
        return "add a position";
    case Action::RemovePosition:
        return "remove B";
    case Action::LanguageSwitch:
        return "language switch";
    case Action::Save:
        return "Save";
    case Action::SaveAs:
        return "Save as";
    case Action::Open:
        return "Open";
    case Action::Exit:
        return "Exit";
    }
    return "";
}

class RefusedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qorvane_refused_store_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        project = (folder / "p.qor").string();
        other = (folder / "other.qor").string();
        lackingB = (folder / "lacking-b.qor").string();
        // " Position  1", B and C, saved with C shown; another project with the same positions,
        // and one without B
        saveProject(project, "MINE", {"B", "C"});
        saveProject(other, "OTHER", {"B", "C"});
        saveProject(lackingB, "OTHER", {"C"});
        settings = bytesOf((folder / "Qorvane.ini").string());
    }
    void TearDown() override { fs::remove_all(folder); }

    void saveProject(const std::string& file, const std::string& part,
                     const std::vector<std::string>& added) {
        Program o(folder);
        for (const std::string& name : added)
            o.addPosition(name);
        o.projectDataWindow().get<ui::Edit>("E_Bauteil").setText(part);
        o.host.fileAnswers.push_back(file);
        o.click("SpBtn_SaveAs");
        ASSERT_TRUE(o.host.exceptions.empty()) << o.host.exceptions.front();
    }

    // Every file of the program folder open to an unprivileged user, the project file read-only
    // for every user (root aside, for whom the checks run as that user).
    void makeProjectReadOnly() {
        for (const auto& e : fs::recursive_directory_iterator(folder))
            fs::permissions(e.path(), e.is_directory()
                                          ? fs::perms::all
                                          : fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::group_write |
                                                fs::perms::others_read | fs::perms::others_write);
        fs::permissions(folder, fs::perms::all);
        fs::permissions(project, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    // The problem made while the program has the project open (the read-only file before).
    void makeProblem(Problem p, Program& a) {
        switch (p) {
        case Problem::ReadOnly:
            break;
        case Problem::ChangedBySqlite:
            runProgram("sqlite3 " + shellQuoted(project) +
                       " \"UPDATE Menu01_Projektverwaltung SET Bauteil='CLI'\"");
            break;
        case Problem::CopiedOver:
            runProgram("cp " + shellQuoted(other) + " " + shellQuoted(project));
            break;
        case Problem::CopiedLackingB:
            runProgram("cp " + shellQuoted(lackingB) + " " + shellQuoted(project));
            break;
        case Problem::Removed:
            runProgram("rm " + shellQuoted(project));
            break;
        case Problem::DiskFull: {
            // the file may grow no further
            db::Database& live = a.data().live();
            const auto pages = live.query("PRAGMA page_count")[0].integer("page_count");
            live.query(db::Sql::composed("PRAGMA max_page_count=" + std::to_string(pages)));
            break;
        }
        }
    }

    // Runs `check` as the user for whom the file is read-only (the other problems as they are).
    void asTheUser(Problem p, const std::function<void()>& check) {
        if (p != Problem::ReadOnly) return check();
        makeProjectReadOnly();
        asUnprivilegedUser(check);
    }

    fs::path folder;
    std::string project;
    std::string other;
    std::string lackingB;
    // the settings file as the start left it (German)
    std::string settings;
};

// The shown position as every part of the window names it: the model's, the tree's selection, the
// list's, the caption's.
void expectShown(Program& a, const std::string& name) {
    auto& tree = a.app->window<TForm01_Projektverwaltung>();
    EXPECT_EQ(tree.currentName(), name);
    EXPECT_EQ(tree.get<ui::TreeView>("VST_Form01").selectedNode(),
              tree.get<ui::TreeView>("VST_Form01").nodeAt(tree.currentPositionRow))
        << "the tree highlights another position than the one shown";
    EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").row(), tree.currentPositionRow);
    const std::string caption = a.app->mainWindow().caption();
    EXPECT_EQ(caption.substr(caption.size() - std::min(caption.size(), name.size() + 3)), " - " + name)
        << caption;
}

// The boxes of refusals: every message but the save question (the one with Cancel), and every
// error box.
std::vector<std::string> refusalBoxes(Program& a) {
    std::vector<std::string> boxes = a.host.exceptions;
    for (const auto& m : a.host.messages)
        if ((m.buttons & ui::mbCancel) == 0) boxes.push_back(m.text);
    return boxes;
}

// Every problem with every action, the offer to save elsewhere answered No. C shows the typed
// thickness 333 (and the project data a typed member, for the full disk a long office text that
// needs room); the first store already was refused once. After the action C is still shown with
// 333 and the tree names it, each refusal came in one box, the project file holds what it held
// after the problem, and Save as writes the typed values into the new file.
TEST_F(RefusedStoreTest, NoTypedValueIsLostAfterARefusalWhateverTheUserDoes) {
    const Problem problems[] = {Problem::ReadOnly,       Problem::ChangedBySqlite, Problem::CopiedOver,
                                Problem::CopiedLackingB, Problem::Removed,         Problem::DiskFull};
    const Action actions[] = {Action::Switch,         Action::AddPosition, Action::RemovePosition,
                              Action::LanguageSwitch, Action::Save,        Action::SaveAs,
                              Action::Open,           Action::Exit};
    const std::string projectAsSaved = bytesOf(project);
    for (const Problem problem : problems)
        for (const Action action : actions) {
            SCOPED_TRACE(std::string(nameOf(problem)) + ", " + nameOf(action));
            fs::remove_all(folder / "Projects");
            fs::create_directories(folder / "Projects");
            // a language switch of an earlier case is not this one's
            std::ofstream(folder / "Qorvane.ini", std::ios::binary | std::ios::trunc) << settings;
            if (fs::exists(project)) fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write);
            fs::remove(project);
            {
                std::ofstream out(project, std::ios::binary);
                out << projectAsSaved;
            }
            const std::string saved = (folder / "saved.qor").string();
            fs::remove(saved);
            asTheUser(problem, [&] {
                Program a(folder, {project});
                auto& tree = a.app->window<TForm01_Projektverwaltung>();
                auto& concrete = a.app->window<TForm03_Beton>();
                ASSERT_EQ(tree.currentName(), "C");
                makeProblem(problem, a);
                const bool fileThere = fs::exists(project);
                const std::string fileBefore = fileThere ? bytesOf(project) : std::string();
                a.host.messages.clear();
                a.host.exceptions.clear();

                // the first store with input is refused (answered No)
                const std::string office = problem == Problem::DiskFull ? std::string(40000, 'w') : "";
                a.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("TYPED");
                a.projectDataWindow().get<ui::Edit>("M_BuroFirma").setText(office);
                a.host.messageAnswers.push_back(ui::ModalResult::No);
                ui::runGuarded(a.host, [&] { a.data().StoreCurrentPosition(); });
                EXPECT_EQ(refusalBoxes(a).size(), 1u);
                a.host.messages.clear();
                a.host.exceptions.clear();
                a.host.messageAnswers.clear();

                type(concrete.get<ui::Edit>("E_BetonDicke"), "333");
                ASSERT_EQ(a.app->model().input.memberThickness, 333.0f);
                // every offer is answered No; a save question Yes
                std::size_t expectedBoxes = 1;
                switch (action) {
                case Action::Switch:
                    a.host.messageAnswers = {ui::ModalResult::No};
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 0);
                    });
                    break;
                case Action::AddPosition: {
                    auto& add = a.app->window<TForm01_PositionHinzufugen>();
                    a.host.messageAnswers = {ui::ModalResult::No, ui::ModalResult::No};
                    a.host.modalAnswers.push_back([&add](ui::Form&) {
                        add.get<ui::Edit>("E_PosNames").setText("D");
                        add.get<ui::Button>("BitBtn_PosHin_OK").click();
                        return ui::ModalResult::Cancel;
                    });
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
                    });
                    break;
                }
                case Action::RemovePosition: {
                    auto& remove = a.app->window<TForm01_PositionEntfernen>();
                    a.host.messageAnswers = {ui::ModalResult::No, ui::ModalResult::No};
                    a.host.modalAnswers.push_back([&remove](ui::Form&) {
                        remove.get<ui::Button>("BitBtn_PosEnt_OK").click();
                        return ui::ModalResult::Cancel;
                    });
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 2);
                    });
                    break;
                }
                case Action::LanguageSwitch:
                    expectedBoxes = 0;
                    ui::runGuarded(a.host,
                                   [&] { a.app->mainWindow().get<ui::MenuItem>("English1").click(); });
                    break;
                case Action::Save:
                    a.host.messageAnswers = {ui::ModalResult::No};
                    a.click("SpBtn_Save");
                    break;
                case Action::SaveAs:
                    expectedBoxes = 0;
                    a.host.fileAnswers.push_back(saved);
                    a.click("SpBtn_SaveAs");
                    break;
                case Action::Open:
                    // as after a calculation: Open asks whether to save
                    a.app->model().design.results.hasValidResults = 1;
                    a.host.messageAnswers = {ui::ModalResult::Yes, ui::ModalResult::No};
                    a.host.fileAnswers.push_back(other);
                    a.click("SpBtn_PrjOpen");
                    break;
                case Action::Exit:
                    a.host.messageAnswers = {ui::ModalResult::Yes, ui::ModalResult::No};
                    EXPECT_FALSE(a.app->mainWindow().close());
                    EXPECT_EQ(a.host.quitRequests, 0);
                    break;
                }
                a.host.modalAnswers.clear();
                EXPECT_EQ(refusalBoxes(a).size(), expectedBoxes) << ::testing::PrintToString(refusalBoxes(a));
                EXPECT_EQ(a.app->model().input.memberThickness, 333.0f);
                EXPECT_EQ(concrete.get<ui::Edit>("E_BetonDicke").text(), "333");
                expectShown(a, "C");
                EXPECT_EQ(tree.positionCount(), 3);
                // what was stored before stays in the file; nothing refused went into it
                EXPECT_EQ(fs::exists(project), fileThere);
                if (fileThere) {
                    EXPECT_TRUE(bytesOf(project) == fileBefore) << "the project file was written";
                }

                if (action != Action::SaveAs) {
                    a.host.messageAnswers.clear();
                    a.host.fileAnswers = {saved};
                    a.click("SpBtn_SaveAs");
                }
                ASSERT_TRUE(fs::exists(saved));
                EXPECT_EQ(thicknessIn(saved, "C"), 333.0);
                EXPECT_EQ(partIn(saved), "TYPED");
                EXPECT_EQ(a.data().liveDatabaseFile, saved);
                if (fileThere) {
                    EXPECT_TRUE(bytesOf(project) == fileBefore) << "the project file was written";
                }
            });
        }
}

// With nothing typed a store writes nothing and asks nothing: a read-only project, or one another
// program changed in place, is looked through position by position without a box, and the file
// stays as it is.
TEST_F(RefusedStoreTest, AStoreWithNothingTypedAsksNothing) {
    const std::string projectAsSaved = bytesOf(project);
    for (const Problem problem : {Problem::ReadOnly, Problem::ChangedBySqlite, Problem::CopiedOver}) {
        SCOPED_TRACE(nameOf(problem));
        fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(project);
        std::ofstream(project, std::ios::binary) << projectAsSaved;
        asTheUser(problem, [&] {
            Program a(folder, {project});
            auto& tree = a.app->window<TForm01_Projektverwaltung>();
            makeProblem(problem, a);
            const std::string fileBefore = bytesOf(project);
            a.host.messages.clear();
            a.host.exceptions.clear();
            for (const int row : {2, 1, 3}) {
                ui::runGuarded(a.host, [&] {
                    tree.get<ui::TreeView>("VST_Form01")
                        .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
                });
                expectShown(a, tree.get<ui::StringGrid>("StrGrid").cell(0, row));
                EXPECT_EQ(tree.currentPositionRow, row);
            }
            EXPECT_TRUE(refusalBoxes(a).empty()) << ::testing::PrintToString(refusalBoxes(a));
            EXPECT_TRUE(bytesOf(project) == fileBefore) << "the project file was written";
        });
    }
}

// A project lacking B copied over the open file, then B clicked: one box, with and without input
// typed on C; the tree goes back to C (as Qt highlights the pressed row first, the test does too),
// the caption names C, and the typed value stays. A second click on B does the same.
TEST_F(RefusedStoreTest, ACopyLackingTheClickedPositionGivesOneBoxAndTheTreeStaysOnTheShownOne) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "input typed on C" : "nothing typed");
        fs::remove(project);
        saveProject(project, "MINE", {"B", "C"});
        Program a(folder, {project});
        auto& tree = a.app->window<TForm01_Projektverwaltung>();
        auto& concrete = a.app->window<TForm03_Beton>();
        makeProblem(Problem::CopiedLackingB, a);
        const std::string copied = bytesOf(project);
        if (typed) type(concrete.get<ui::Edit>("E_BetonDicke"), "333");
        const float shown = a.app->model().input.memberThickness;
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            a.host.messages.clear();
            a.host.exceptions.clear();
            a.host.messageAnswers = {ui::ModalResult::No};
            ui::TreeNode* b = tree.get<ui::TreeView>("VST_Form01").nodeAt(2);
            tree.get<ui::TreeView>("VST_Form01").setSelected(b);
            tree.get<ui::TreeView>("VST_Form01").setFocusedNode(b, 0);
            ui::runGuarded(a.host, [&] { tree.get<ui::TreeView>("VST_Form01").clickCell(*b, 0); });
            const auto boxes = refusalBoxes(a);
            ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes[0].rfind("Die Projektdatei " + project + " wurde von einem anderen Programm", 0),
                      0u)
                << boxes[0];
            expectShown(a, "C");
            EXPECT_EQ(a.app->model().input.memberThickness, shown);
            EXPECT_TRUE(bytesOf(project) == copied) << "the copied-in project was written into";
        }
    }
}

// Yes to the offer at a refused switch: the project is saved under the name chosen, with the
// input typed on C, the switch goes on in the new file, and its stores go there without a word;
// the old file keeps what it held.
TEST_F(RefusedStoreTest, SavedElsewhereAtARefusedSwitchTheSwitchGoesOnInTheNewFile) {
    const std::string projectAsSaved = bytesOf(project);
    for (const Problem problem : {Problem::ReadOnly, Problem::CopiedOver, Problem::Removed}) {
        SCOPED_TRACE(nameOf(problem));
        fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(project);
        std::ofstream(project, std::ios::binary) << projectAsSaved;
        const std::string saved = (folder / "saved.qor").string();
        fs::remove(saved);
        asTheUser(problem, [&] {
            Program a(folder, {project});
            auto& tree = a.app->window<TForm01_Projektverwaltung>();
            auto& concrete = a.app->window<TForm03_Beton>();
            makeProblem(problem, a);
            const bool fileThere = fs::exists(project);
            const std::string fileBefore = fileThere ? bytesOf(project) : std::string();
            a.host.messages.clear();
            a.host.exceptions.clear();
            type(concrete.get<ui::Edit>("E_BetonDicke"), "333");
            a.host.messageAnswers = {ui::ModalResult::Yes};
            a.host.fileAnswers = {saved};
            ui::runGuarded(a.host, [&] {
                tree.get<ui::TreeView>("VST_Form01")
                    .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 0);
            });
            EXPECT_EQ(refusalBoxes(a).size(), 1u) << ::testing::PrintToString(refusalBoxes(a));
            EXPECT_EQ(a.data().liveDatabaseFile, saved);
            expectShown(a, "B");
            EXPECT_EQ(thicknessIn(saved, "C"), 333.0);
            EXPECT_EQ(thicknessIn(saved, "B"), 240.0);
            // the new file takes the stores
            type(concrete.get<ui::Edit>("E_BetonDicke"), "444");
            ui::runGuarded(a.host, [&] {
                tree.get<ui::TreeView>("VST_Form01")
                    .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(3), 0);
            });
            expectShown(a, "C");
            EXPECT_EQ(a.app->model().input.memberThickness, 333.0f);
            EXPECT_EQ(thicknessIn(saved, "B"), 444.0);
            EXPECT_EQ(refusalBoxes(a).size(), 1u) << ::testing::PrintToString(refusalBoxes(a));
            EXPECT_EQ(fs::exists(project), fileThere);
            if (fileThere) {
                EXPECT_TRUE(bytesOf(project) == fileBefore) << "the old file was written";
            }
        });
    }
}

// The position dialogs with nothing typed: the tree's press stores nothing and asks nothing, the
// dialog's OK is refused in one box (the offer, answered No), and the positions stay as they were.
TEST_F(RefusedStoreTest, APositionDialogRefusedByTheFileGivesOneBox) {
    enum class Dialog { Add, Rename, Remove };
    const std::string projectAsSaved = bytesOf(project);
    for (const Problem problem : {Problem::ReadOnly, Problem::CopiedOver})
        for (const Dialog dialog : {Dialog::Add, Dialog::Rename, Dialog::Remove}) {
            SCOPED_TRACE(std::string(nameOf(problem)) + ", dialog " +
                         std::to_string(static_cast<int>(dialog)));
            fs::permissions(project, fs::perms::owner_read | fs::perms::owner_write);
            fs::remove(project);
            std::ofstream(project, std::ios::binary) << projectAsSaved;
            asTheUser(problem, [&] {
                Program a(folder, {project});
                auto& tree = a.app->window<TForm01_Projektverwaltung>();
                makeProblem(problem, a);
                const std::string fileBefore = bytesOf(project);
                a.host.messages.clear();
                a.host.exceptions.clear();
                a.host.messageAnswers = {ui::ModalResult::No, ui::ModalResult::No};
                bool shownDialog = false;
                switch (dialog) {
                case Dialog::Add: {
                    auto& add = a.app->window<TForm01_PositionHinzufugen>();
                    a.host.modalAnswers.push_back([&](ui::Form&) {
                        shownDialog = true;
                        add.get<ui::Edit>("E_PosNames").setText("D");
                        ui::runGuarded(a.host, [&] { add.get<ui::Button>("BitBtn_PosHin_OK").click(); });
                        return ui::ModalResult::Cancel;
                    });
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
                    });
                    break;
                }
                case Dialog::Rename: {
                    auto& edit = a.app->window<TForm01_EditPosition>();
                    a.host.modalAnswers.push_back([&](ui::Form&) {
                        shownDialog = true;
                        edit.get<ui::Edit>("E_PosNames").setText("B2");
                        ui::runGuarded(a.host,
                                       [&] { edit.get<ui::Button>("BitBtn_EditPosition_OK").click(); });
                        return ui::ModalResult::Cancel;
                    });
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .doubleClickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 0);
                    });
                    break;
                }
                case Dialog::Remove: {
                    auto& remove = a.app->window<TForm01_PositionEntfernen>();
                    a.host.modalAnswers.push_back([&](ui::Form&) {
                        shownDialog = true;
                        ui::runGuarded(a.host, [&] { remove.get<ui::Button>("BitBtn_PosEnt_OK").click(); });
                        return ui::ModalResult::Cancel;
                    });
                    ui::runGuarded(a.host, [&] {
                        tree.get<ui::TreeView>("VST_Form01")
                            .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(2), 2);
                    });
                    break;
                }
                }
                EXPECT_TRUE(shownDialog);
                EXPECT_EQ(refusalBoxes(a).size(), 1u) << ::testing::PrintToString(refusalBoxes(a));
                EXPECT_EQ(tree.positionCount(), 3);
                EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(0, 2), "B");
                expectShown(a, tree.currentName());
                EXPECT_TRUE(bytesOf(project) == fileBefore) << "the project file was written";
            });
        }
}

// A project without a file of its own whose working copy another program removed: a language
// switch whose new language names the first position otherwise (Chinese) keeps the name its rows
// have, asks nothing and goes through; the typed input stays and Save as writes it.
TEST_F(RefusedStoreTest, ALanguageSwitchOnARemovedWorkingCopyGoesThroughAndKeepsTheInput) {
    Program a(folder);
    a.addPosition("B");
    auto& tree = a.app->window<TForm01_Projektverwaltung>();
    auto& concrete = a.app->window<TForm03_Beton>();
    const std::string first = tree.get<ui::StringGrid>("StrGrid").cell(0, 1);
    type(concrete.get<ui::Edit>("E_BetonDicke"), "333");
    runProgram("rm " + shellQuoted(a.data().workingCopyPath()));
    a.host.messages.clear();
    a.host.exceptions.clear();
    a.host.messageAnswers = {ui::ModalResult::No, ui::ModalResult::No};
    ui::runGuarded(a.host, [&] { a.app->mainWindow().get<ui::MenuItem>("Chinesisch1").click(); });
    EXPECT_TRUE(refusalBoxes(a).empty()) << ::testing::PrintToString(refusalBoxes(a));
    EXPECT_EQ(a.app->settings().languageIndex, 2);
    EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(0, 1), first);
    EXPECT_EQ(a.app->model().input.memberThickness, 333.0f);
    expectShown(a, "B");
    const std::string saved = (folder / "saved.qor").string();
    a.host.messageAnswers.clear();
    a.host.fileAnswers = {saved};
    a.click("SpBtn_SaveAs");
    EXPECT_EQ(thicknessIn(saved, "B"), 333.0);
    EXPECT_EQ(thicknessIn(saved, first), 240.0);
}

} // namespace
} // namespace refused_store_tests
