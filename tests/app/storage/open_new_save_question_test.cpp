// Open and New leave the shown project: whatever the user has typed into it since its last store
// (an edit left with Tab or still being typed, a choice list, a load grid cell, a bracket
// dimension), with or without a Calculate before, is not dropped without the save question. "Ja"
// stores it and goes on, "Nein" goes on and leaves the file as it was, Cancel ends Open and New
// alike with nothing changed (no file dialog, the input still shown). A
// read-only file meets the same question, then the offer to save elsewhere. A project whose file
// holds everything shown is left as before: without a question unless the results are valid or
// the project has no file of its own (Open only).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/StorageTexts.h"
#include "storage/UnprivilegedUser.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace open_new_question_tests {

using program_run::bytesOf;
using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

// The first row of a table (with the one column asked for), when there is one.
std::optional<db::Row> firstRow(const fs::path& file, const std::string& table, const std::string& column) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    db::Row r;
    if (!d.queryOne(db::Sql::composed("SELECT " + db::quoteIdentifier(column) + " FROM " +
                                      db::quoteIdentifier(table) + " ORDER BY rowid LIMIT 1"),
                    {}, r))
        return std::nullopt;
    return r;
}

std::string storedText(const fs::path& file, const std::string& table, const std::string& column) {
    const auto r = firstRow(file, table, column);
    return r ? r->text(column) : "(no row)";
}

double storedNumber(const fs::path& file, const std::string& table, const std::string& column) {
    const auto r = firstRow(file, table, column);
    return r ? r->real(column) : -1;
}

enum class Command { Open, New };
enum class Answer { Ja, Nein, Cancel };

// One way of leaving input in the shown position that its file does not hold yet.
struct Input {
    const char* name;
    int variant; // the bracket variant of the project
    std::function<void(Program&)> type;
    const char* table;
    const char* column;
    std::string stored;                         // what the column holds once the input is stored
    std::function<std::string(Program&)> shown; // the input as the program holds it
};

ui::Edit& thickness(Program& p) {
    return p.concrete().get<ui::Edit>("E_BetonDicke");
}

const std::vector<Input>& inputs() {
    static const std::vector<Input> all = {
        {"typed with Tab", 0,
         [](Program& p) {
             p.fold(3);
             p.enter(thickness(p), "313");
         },
         "Menu03_Beton", "BetonDicke", "313", [](Program& p) { return thickness(p).text(); }},
        {"typed, the edit still focused", 0,
         [](Program& p) {
             p.fold(3);
             thickness(p).setFocus();
             thickness(p).setText("313");
         },
         "Menu03_Beton", "BetonDicke", "313", [](Program& p) { return thickness(p).text(); }},
        {"a choice list changed", 0,
         [](Program& p) {
             p.fold(3);
             Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), "C40/50");
         },
         "Menu03_Beton", "Betongute", "C40/50",
         [](Program& p) { return p.concrete().get<ui::ComboBox>("CB_Beton").text(); }},
        {"a load grid cell", 0,
         [](Program& p) {
             p.fold(7);
             ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
             grid.setFocus();
             grid.selectCell(1, 1);
             grid.editTextByUser(1, 1, "6.5");
         },
         "Menu07_LastGrid", "KraftN", "6.5",
         [](Program& p) {
             const auto q = static_cast<size_t>(p.m().input.profileIndex);
             return std::to_string(p.m().input.loadNEdPerProfile[q][1]).substr(0, 3);
         }},
        {"a bracket dimension", 1,
         [](Program& p) {
             p.fold(9);
             p.enter(p.app->window<TForm09_1_Konsolenabmessungen>().get<ui::Edit>("E_KonB"), "263");
         },
         "Menu09_1_Konsolenabmessungen", "KonB", "263",
         [](Program& p) {
             return p.app->window<TForm09_1_Konsolenabmessungen>().get<ui::Edit>("E_KonB").text();
         }},
    };
    return all;
}

bool sameStored(const fs::path& file, const Input& in) {
    const std::string text = storedText(file, in.table, in.column);
    if (text == in.stored) return true;
    char* end = nullptr;
    const double want = std::strtod(in.stored.c_str(), &end);
    return *end == '\0' && storedNumber(file, in.table, in.column) == want;
}

const char* nameOf(Command c) {
    return c == Command::Open ? "Open" : "New";
}
const char* nameOf(Answer a) {
    return a == Answer::Ja ? "Ja" : a == Answer::Nein ? "Nein" : "Cancel";
}
ui::ModalResult resultOf(Answer a) {
    return a == Answer::Ja     ? ui::ModalResult::Yes
           : a == Answer::Nein ? ui::ModalResult::No
                               : ui::ModalResult::Cancel;
}

std::string part(Program& p) {
    return p.app->window<TForm01_Projektdaten>().get<ui::Edit>("E_Bauteil").text();
}

void setPart(Program& p, const std::string& text) {
    p.app->window<TForm01_Projektdaten>().get<ui::Edit>("E_Bauteil").setText(text);
}

// The save questions the program asked.
int questions(Program& p) {
    const std::string question = p.app->texts().text(kMainWindow, "msgSaveProjectQuestion");
    int n = 0;
    for (const auto& m : p.host.messages) {
        if (m.text != question) continue;
        EXPECT_EQ(m.caption, "Qorvane");
        EXPECT_EQ(m.buttons, ui::mbYes | ui::mbNo | ui::mbCancel);
        ++n;
    }
    return n;
}

// The texts of every box shown, for a failure's message.
std::string boxes(Program& p) {
    std::string out;
    for (const auto& m : p.host.messages)
        out += "[" + m.text + "] ";
    return out;
}

// Calculate from the toolbar, the results window left with Weiter.
void calculate(Program& p) {
    bool shown = false;
    p.host.modalAnswers.push_back([&](ui::Form& form) {
        shown = true;
        form.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    p.host.modalAnswers.clear();
    ASSERT_TRUE(shown) << boxes(p);
    ASSERT_EQ(p.m().design.results.hasValidResults, 1);
}

// A program with two projects saved from it: "other.qor" (its member "OTHER") and "first.qor"
// (its member "FIRST"), which is open.
struct TwoProjects {
    ProgramFolder folder;
    fs::path other = folder.path / "Projects" / "other.qor";
    fs::path first = folder.path / "Projects" / "first.qor";
    fs::path fresh = folder.path / "Projects" / "new.qor";
    Program p{folder.path};
    explicit TwoProjects(int variant) {
        if (variant != 0) p.switchVariant(variant);
        setPart(p, "OTHER");
        p.saveAs(other);
        setPart(p, "FIRST");
        p.saveAs(first);
        p.host.messages.clear();
    }
};

// A program folder with "other.qor" (its member "OTHER") and, when asked, "first.qor" ("FIRST"),
// saved by a program that has ended.
struct SavedProjects {
    ProgramFolder folder;
    fs::path first = folder.path / "Projects" / "first.qor";
    fs::path other = folder.path / "Projects" / "other.qor";
    explicit SavedProjects(bool withFirst) {
        Program maker(folder.path);
        setPart(maker, "OTHER");
        maker.saveAs(other);
        if (withFirst) {
            setPart(maker, "FIRST");
            maker.saveAs(first);
        }
        maker.quit();
    }
};

void runCommand(Program& p, Command c, const fs::path& file) {
    p.host.fileAnswers.push_back(file.string());
    p.main().get<ui::SpeedButton>(c == Command::Open ? "SpBtn_PrjOpen" : "SpBtn_PrjNew").click();
    p.host.fileAnswers.clear();
}

// Every input, with and without a Calculate before, left by Open and by New with each answer.
TEST(OpenNewSaveQuestion, TypedInputIsNeverDroppedWithoutTheQuestion) {
    for (const Command command : {Command::Open, Command::New})
        for (const Input& in : inputs())
            for (const bool calculated : {false, true})
                for (const Answer answer : {Answer::Ja, Answer::Nein, Answer::Cancel}) {
                    SCOPED_TRACE(std::string(nameOf(command)) + ", " + in.name +
                                 (calculated ? ", after a Calculate" : "") + ", " + nameOf(answer));
                    TwoProjects t(in.variant);
                    Program& p = t.p;
                    if (calculated) calculate(p);
                    in.type(p);
                    const std::string& typed = in.stored;
                    const std::string before = bytesOf(t.first);
                    p.host.messages.clear();
                    const size_t dialogs = p.host.fileRequests.size();
                    p.host.messageAnswers = {resultOf(answer)};
                    runCommand(p, command, command == Command::Open ? t.other : t.fresh);
                    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
                    EXPECT_EQ(questions(p), 1);
                    EXPECT_EQ(p.host.messages.size(), 1u) << boxes(p);
                    if (answer == Answer::Ja) {
                        EXPECT_TRUE(sameStored(t.first, in)) << storedText(t.first, in.table, in.column);
                    } else {
                        // Nein, or Cancel: the file as it was
                        EXPECT_TRUE(bytesOf(t.first) == before) << "first.qor was written";
                    }
                    const bool goesOn = answer != Answer::Cancel;
                    EXPECT_EQ(p.host.fileRequests.size(), dialogs + (goesOn ? 1 : 0));
                    if (!goesOn) {
                        // Open or New ended: the project and its input as they were
                        EXPECT_FALSE(fs::exists(t.fresh));
                        EXPECT_EQ(in.shown(p), typed);
                        EXPECT_EQ(part(p), "FIRST");
                        EXPECT_EQ(p.app->session().projectFilePath, t.first.string());
                    } else if (command == Command::Open) {
                        EXPECT_EQ(part(p), "OTHER");
                        EXPECT_EQ(p.app->session().projectFilePath, t.other.string());
                    } else {
                        EXPECT_TRUE(fs::exists(t.fresh));
                        EXPECT_EQ(p.app->session().projectFilePath, t.fresh.string());
                        EXPECT_EQ(part(p), "");
                    }
                    // the project left holds the input once "Ja" stored it, and only then
                    if (goesOn) {
                        runCommand(p, Command::Open, t.first);
                        EXPECT_EQ(p.app->session().projectFilePath, t.first.string());
                        if (answer == Answer::Ja) {
                            EXPECT_EQ(in.shown(p), typed);
                        } else {
                            EXPECT_NE(in.shown(p), typed);
                        }
                    }
                }
}

// The project file read-only for the user: the same question; "Ja" brings the offer to save
// elsewhere, as Save does. Saved there, the operation goes on; "Nein" to the offer ends it with
// the input kept and the file as it was.
TEST(OpenNewSaveQuestion, OnAReadOnlyFileJaLeadsToTheOfferToSaveElsewhere) {
    struct Case {
        Answer answer;
        bool savedElsewhere; // the offer's answer after "Ja"
    };
    for (const Command command : {Command::Open, Command::New})
        for (const Case k : {Case{Answer::Ja, true}, Case{Answer::Ja, false}, Case{Answer::Nein, false}}) {
            SCOPED_TRACE(
                std::string(nameOf(command)) + ", " + nameOf(k.answer) +
                (k.answer == Answer::Ja ? (k.savedElsewhere ? ", saved elsewhere" : ", not saved") : ""));
            const SavedProjects projects(true);
            const ProgramFolder& folder = projects.folder;
            const fs::path& first = projects.first;
            const fs::path& other = projects.other;
            // every file open to the user, the project file read-only for every user
            for (const auto& e : fs::recursive_directory_iterator(folder.path))
                fs::permissions(e.path(), e.is_directory()
                                              ? fs::perms::all
                                              : fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::group_write |
                                                    fs::perms::others_read | fs::perms::others_write);
            fs::permissions(folder.path, fs::perms::all);
            fs::permissions(first, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            const std::string before = bytesOf(first);
            const fs::path saved = folder.path / "Projects" / "saved.qor";
            const fs::path fresh = folder.path / "Projects" / "new.qor";
            asUnprivilegedUser([&] {
                Program p(folder.path, {first.string()});
                ASSERT_EQ(part(p), "FIRST");
                p.fold(3);
                p.enter(thickness(p), "313");
                const std::string question = p.app->texts().text(kMainWindow, "msgSaveProjectQuestion");
                p.host.messages.clear();
                p.host.exceptions.clear();
                p.host.messageAnswers = {resultOf(k.answer),
                                         k.savedElsewhere ? ui::ModalResult::Yes : ui::ModalResult::No};
                if (k.savedElsewhere) p.host.fileAnswers.push_back(saved.string());
                p.host.fileAnswers.push_back((command == Command::Open ? other : fresh).string());
                p.main()
                    .get<ui::SpeedButton>(command == Command::Open ? "SpBtn_PrjOpen" : "SpBtn_PrjNew")
                    .click();
                p.host.fileAnswers.clear();
                EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
                ASSERT_GE(p.host.messages.size(), 1u);
                EXPECT_EQ(p.host.messages[0].text, question);
                const bool offered = k.answer == Answer::Ja;
                ASSERT_EQ(p.host.messages.size(), offered ? 2u : 1u) << boxes(p);
                if (offered) {
                    EXPECT_NE(p.host.messages[1].text.find(
                                  storage::storageText(p.app->texts(), "msgSaveAsQuestion")),
                              std::string::npos)
                        << p.host.messages[1].text;
                }
                EXPECT_TRUE(bytesOf(first) == before) << "the read-only file was written";
                if (k.savedElsewhere) {
                    ASSERT_TRUE(fs::exists(saved));
                    EXPECT_EQ(storedNumber(saved, "Menu03_Beton", "BetonDicke"), 313);
                }
                const bool goesOn = k.answer == Answer::Nein || k.savedElsewhere;
                if (!goesOn) {
                    // Open or New ended: the input stays
                    EXPECT_EQ(thickness(p).text(), "313");
                    EXPECT_EQ(p.m().input.memberThickness, 313.0f);
                    EXPECT_EQ(part(p), "FIRST");
                    EXPECT_FALSE(fs::exists(fresh));
                } else if (command == Command::Open) {
                    EXPECT_EQ(part(p), "OTHER");
                } else {
                    EXPECT_TRUE(fs::exists(fresh));
                    EXPECT_EQ(thickness(p).text(), "240");
                }
            });
        }
}

// Where the file holds everything shown, Open and New ask as they did: New nothing; Open only with
// valid results or without a file of the project's own.
TEST(OpenNewSaveQuestion, WhatIsStoredAlreadyAsksAsBefore) {
    enum class State { FreshStart, JustSavedAs, OpenedFromFile, TypedThenSaved, CalculatedThenSaved };
    struct Case {
        const char* name;
        State state;
        int openQuestions;
    };
    for (const Command command : {Command::Open, Command::New})
        for (const Case k : {Case{"a fresh start, untouched", State::FreshStart, 1},
                             Case{"just saved as", State::JustSavedAs, 0},
                             Case{"opened from its file", State::OpenedFromFile, 0},
                             Case{"typed, then saved", State::TypedThenSaved, 0},
                             Case{"calculated, then saved", State::CalculatedThenSaved, 1}}) {
            SCOPED_TRACE(std::string(nameOf(command)) + ", " + k.name);
            const SavedProjects projects(k.state == State::OpenedFromFile);
            const ProgramFolder& folder = projects.folder;
            const fs::path& first = projects.first;
            const fs::path& other = projects.other;
            std::vector<std::string> commandLine;
            if (k.state == State::OpenedFromFile) commandLine = {first.string()};
            Program p(folder.path, commandLine);
            switch (k.state) {
            case State::FreshStart:
            case State::OpenedFromFile:
                break;
            case State::JustSavedAs:
                p.saveAs(first);
                break;
            case State::TypedThenSaved:
                p.saveAs(first);
                p.fold(3);
                p.enter(thickness(p), "313");
                p.main().get<ui::SpeedButton>("SpBtn_Save").click();
                break;
            case State::CalculatedThenSaved:
                p.saveAs(first);
                calculate(p);
                p.main().get<ui::SpeedButton>("SpBtn_Save").click();
                break;
            }
            ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            const bool ownFile = k.state != State::FreshStart;
            const std::string before = ownFile ? bytesOf(first) : std::string();
            p.host.messages.clear();
            // answered No where it comes
            p.host.messageAnswers = {ui::ModalResult::No};
            runCommand(p, command, command == Command::Open ? other : folder.path / "Projects" / "new.qor");
            EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            EXPECT_EQ(questions(p), command == Command::Open ? k.openQuestions : 0);
            if (ownFile) {
                EXPECT_TRUE(bytesOf(first) == before) << "first.qor was written";
            }
            EXPECT_EQ(p.app->session().projectFilePath,
                      (command == Command::Open ? other : folder.path / "Projects" / "new.qor").string());
        }
}

// A project without a file of its own keeps its work in the working copy: once a store has put
// the user's input there (here a position added after typing), New asks before it starts a new
// project, though the shown position itself is stored. Cancel keeps both positions; "Nein" starts.
TEST(OpenNewSaveQuestion, NewAsksWhileTheWorkingCopyHoldsTheUsersWork) {
    for (const Answer answer : {Answer::Cancel, Answer::Nein}) {
        SCOPED_TRACE(answer == Answer::Cancel ? "Cancel" : "Nein");
        ProgramFolder folder;
        const fs::path fresh = folder.path / "Projects" / "new.qor";
        Program p(folder.path);
        p.fold(3);
        p.enter(thickness(p), "313");
        p.addPosition("Pos 2");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.host.messages.clear();
        p.host.messageAnswers = {answer == Answer::Cancel ? ui::ModalResult::Cancel : ui::ModalResult::No};
        runCommand(p, Command::New, fresh);
        EXPECT_EQ(questions(p), 1);
        if (answer == Answer::Cancel) {
            EXPECT_FALSE(fs::exists(fresh));
            EXPECT_EQ(p.tree().positionCount(), 2);
            p.switchTo(1);
            EXPECT_EQ(thickness(p).text(), "313");
        } else {
            EXPECT_EQ(p.app->session().projectFilePath, fresh.string());
        }
    }
}

// New commits what is being typed as Open does: a grid text that is no number is refused there,
// once, the project keeps its value, and the command goes on without a question.
TEST(OpenNewSaveQuestion, NewRefusesAHeldGridTextThatIsNoNumberAsOpenDoes) {
    for (const Command command : {Command::Open, Command::New}) {
        SCOPED_TRACE(nameOf(command));
        TwoProjects t(0);
        Program& p = t.p;
        p.fold(7);
        ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
        grid.setFocus();
        grid.selectCell(1, 1);
        grid.editTextByUser(1, 1, "1-1-");
        const float held = p.m().input.loadNEdPerProfile[static_cast<size_t>(p.m().input.profileIndex)][1];
        const std::string before = bytesOf(t.first);
        const size_t dialogs = p.host.fileRequests.size();
        p.host.exceptions.clear();
        p.host.messageAnswers = {ui::ModalResult::Cancel};
        runCommand(p, command, command == Command::Open ? t.other : t.fresh);
        ASSERT_EQ(p.host.exceptions.size(), 1u);
        EXPECT_NE(p.host.exceptions[0].find("1-1-"), std::string::npos) << p.host.exceptions[0];
        EXPECT_EQ(questions(p), 0);
        EXPECT_TRUE(bytesOf(t.first) == before);
        EXPECT_EQ(p.host.fileRequests.size(), dialogs + 1);
        if (command == Command::Open) {
            EXPECT_EQ(part(p), "OTHER");
        } else {
            EXPECT_TRUE(fs::exists(t.fresh));
            EXPECT_EQ(p.app->session().projectFilePath, t.fresh.string());
        }
        // the first project holds the value it had
        runCommand(p, Command::Open, t.first);
        EXPECT_EQ(p.m().input.loadNEdPerProfile[static_cast<size_t>(p.m().input.profileIndex)][1], held);
    }
}

} // namespace

} // namespace open_new_question_tests
