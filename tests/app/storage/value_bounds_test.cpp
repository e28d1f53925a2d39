// Every number read from a project file is one the program can write itself: a file holding a
// column's largest or smallest such value opens; one just beyond is refused as damaged, the message
// naming position, table, column and value, and the project open before stays.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "ProgramInFolder.h"
#include "app/AppServices.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/base/Utf8.h"
#include "platform/db/Database.h"
#include "storage/ProjectSchema.h"

namespace {

// Ends the test program when an Open takes longer than a minute: a file that freezes the program
// fails the test instead of holding the run.
class HangGuard {
public:
    explicit HangGuard(std::string what)
        : what_(std::move(what)), watch_([this] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(60), [this] { return finished_; })) {
                  std::fprintf(stderr, "hang guard: %s took more than 60 s\n", what_.c_str());
                  std::_Exit(3);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watch_.join();
    }

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watch_;
};

class ValueBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qorvane_value_bounds_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        saved = (folder / "saved.qor").string();
        // Two positions: " Position  1" without a bracket, "B" with bracket variant 3 and a typed
        // channel length of 1000 mm.
        Program p(folder);
        p.addPosition("B");
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        p.host.fileAnswers.push_back(saved);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty());
        db::Database d(saved, db::OpenMode::ReadWrite);
        d.execute(
            "UPDATE Menu02_Schieneschraube SET TypLange = 1, Edit_Lange = 1000.0 WHERE PositionNames = 'B'");
    }
    void TearDown() override { fs::remove_all(folder); }

    // A copy of the saved project with one column of one position (every position: "") set.
    std::string copyWith(const std::string& table, const std::string& column, const std::string& position,
                         const db::Value& value) {
        // a file of its own: the one before may be the program's open project
        const std::string file = (folder / ("changed" + std::to_string(++copies) + ".qor")).string();
        fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
        db::Database d(file, db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed("UPDATE " + db::quoteIdentifier(table) + " SET " +
                                    db::quoteIdentifier(column) +
                                    " = :v WHERE :p = '' OR PositionNames = :p"),
                  {{"v", value}, {"p", position}});
        return file;
    }

    // A copy of the saved project changed by statements.
    std::string copyChangedBy(const std::vector<std::string>& statements) {
        const std::string file = (folder / ("changed" + std::to_string(++copies) + ".qor")).string();
        fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
        db::Database d(file, db::OpenMode::ReadWrite);
        for (const std::string& statement : statements)
            d.execute(db::Sql::composed(statement));
        return file;
    }

    // Opens a file in the program under the hang guard; returns the one message (empty: opened).
    static std::string openMessage(Program& p, const std::string& file) {
        p.host.exceptions.clear();
        const std::string before = p.app->session().projectFilePath;
        bool opened = false;
        {
            HangGuard guard("Open of " + file);
            opened = p.data().OpenProjectFile(file);
        }
        if (opened) {
            EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            EXPECT_EQ(p.app->session().projectFilePath, file);
            return {};
        }
        EXPECT_EQ(p.app->session().projectFilePath, before);
        EXPECT_EQ(p.host.exceptions.size(), 1u);
        return p.host.exceptions.empty() ? std::string("(no message)") : p.host.exceptions.front();
    }

    static std::string refusal(const std::string& file, const std::string& position, const std::string& table,
                               const std::string& column, const std::string& value) {
        return "Die Projektdatei " + file + " ist beschädigt und wird nicht geöffnet.\nPosition „" +
               position + "“, Tabelle " + table + ", Spalte " + column + ": der Wert „" + value +
               "“ ist ungültig.";
    }

    void hugeDecimalsOpenOrAreRefusedInWords(const std::vector<const char*>& tables);

    fs::path folder;
    std::string saved;
    int copies = 0;
};

TEST_F(ValueBoundsTest, TheProgramsOwnLargestAndSmallestValuesOpenAndOneBeyondIsRefused) {
    struct Case {
        const char* table;
        const char* column;
        const char* position; // "" every position; the first one is named
        std::vector<db::Value> inside;
        std::vector<db::Value> outside;
        std::vector<const char*> shown; // the outside values as the message shows them
    };
    const Case cases[] = {
        // The anchor count follows the channel length: at most one anchor per smallest spacing of
        // any profile (50 mm) along the 1000 mm channel, plus one: 1000 / 50 + 1 = 21; at least 2.
        {"Menu02_Schieneschraube", "AnzahlAnker", "B", {2, 21}, {1, 22, 328960}, {"1", "22", "328960"}},
        // The panels' limits (a bracket position's restraint is 0 until one is typed).
        {"Menu02_Schieneschraube", "Einspanngrad", " Position  1", {1.0, 2.0}, {0.9, 2.1}, {"0.9", "2.1"}},
        {"Menu02_Schieneschraube", "KonsoleEinspanngrad", "B", {0.0, 1.0, 2.0}, {-0.1, 2.1}, {"-0.1", "2.1"}},
        // The strengths: typed 12..90 and 15..105, but the class list sets C100/115 beyond them.
        {"Menu03_Beton", "Fck", "", {12.0, 100.0}, {11.0, 101.0}, {"11", "101"}},
        {"Menu03_Beton", "Fckcube", "", {15.0, 115.0}, {14.0, 116.0}, {"14", "116"}},
        {"Menu03_Beton", "BetonDeckung", "", {20.0, 100.0}, {19.0, 101.0}, {"19", "101"}},
        {"Menu07_Belastung", "WertYG", "", {0.0, 5.0}, {-0.01, 5.01}, {"-0.01", "5.01"}},
        {"Menu07_Belastung", "AnzahlLast", "", {1, 50}, {0, 51}, {"0", "51"}},
        {"Menu_Options", "Streckgrenze", "", {400.0, 600.0}, {399.0, 601.0}, {"399", "601"}},
        {"Menu10_3_KonsolenBelastung", "KonNd", "B", {-1.0e6, 1000.0}, {1000.5}, {"1000.5"}},
        // A typed channel length: at least the shortest any profile takes (100), at most the longest
        // any profile can be calculated with: 50 anchors at profile 6's largest spacing between its
        // end distances, 2 * 35 + 49 * 400 = 19670.
        {"Menu02_Schieneschraube",
         "Edit_Lange",
         "B",
         {100.0, 19670.0},
         {99.0, 19671.0, 16448000.0},
         {"99", "19671", "16448000"}},
        // The edges along the channel: at most 2000, the rule's limit; 1e9 once opened and then
        // showed an internal box on every switch.
        {"Menu03_Beton", "Randabstand1", "", {2000.0}, {2001.0, 1.0e9}, {"2001", "1000000000"}},
        {"Menu03_Beton", "Randabstand2", "", {2000.0}, {2001.0}, {"2001"}},
        // The edges across the channel: the fit to an edge reinforcement raises them past the
        // edit's 2000 to the leg plus twice the cover, with the leg's six digits at most
        // 999999 + 2 * 100 = 1000199.
        {"Menu03_Beton", "Randabstand3", "", {2700.0}, {1000200.0, 1.0e9}, {"1000200", "1000000000"}},
        {"Menu03_Beton", "Randabstand4", "", {2700.0}, {1000200.0}, {"1000200"}},
        // The member thickness: at most 1000, the rule's limit.
        {"Menu03_Beton", "BetonDicke", "", {1000.0}, {1001.0, 1.0e9}, {"1001", "1000000000"}},
        // A whole-number edit without limits of its own holds six digits at most.
        {"Menu02_Schieneschraube", "Anbauteildicke", "", {0, 999999}, {-1, 1000000}, {"-1", "1000000"}},
        {"Menu09_3_Konsolenabmessungen",
         "KonAr1",
         "B",
         {999999},
         {1000000, -1000000},
         {"1000000", "-1000000"}},
        // Texts no longer than their columns: a load name 25 characters, a class name 20, a switch 5.
        {"Menu07_LastGrid",
         "LastNames",
         "",
         {std::string(25, 'L')},
         {std::string(26, 'L')},
         {"LLLLLLLLLLLLLLLLLLLLLLLLLL"}},
        {"Menu03_Beton",
         "Betongute",
         "",
         {std::string(20, 'C')},
         {std::string(21, 'C')},
         {"CCCCCCCCCCCCCCCCCCCCC"}},
        {"Menu03_Beton", "BetonNormal", "", {std::string("false")}, {std::string("falsch")}, {"falsch"}},
        // A bolt of the general bracket lies on its plate, at most 500 mm wide; 1e19 mm once made
        // the plate as wide as the bolt, a width its edit shows as a text it cannot read back.
        {"Menu09_3_BoltGrid",
         "KonBoltX",
         "B",
         {17.0, 480.0},
         {500.5, -500.5, 1.0e19},
         {"500.5", "-500.5", "1e+19"}},
    };
    Program p(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const std::string position = *c.position ? c.position : " Position  1";
        for (const db::Value& v : c.inside)
            EXPECT_EQ(openMessage(p, copyWith(c.table, c.column, c.position, v)), "");
        for (std::size_t i = 0; i < c.outside.size(); ++i) {
            const std::string file = copyWith(c.table, c.column, c.position, c.outside[i]);
            EXPECT_EQ(openMessage(p, file), refusal(file, position, c.table, c.column, c.shown[i]));
        }
    }
}

TEST_F(ValueBoundsTest, DependentValuesAndNamesAreCheckedTogether) {
    const std::vector<std::string> keyed = {"Menu_Options",      "Menu01_Position",  "Menu02_Schieneschraube",
                                            "Menu03_Beton",      "Menu04_Bewehrung", "Menu05_Zulagebewehrung",
                                            "Menu06_Rbewehrung", "Menu07_Belastung", "Menu07_deltaX",
                                            "Menu07_LastGrid"};
    // " Position  1" renamed in every table
    const auto renamed = [&](const std::string& name) {
        std::vector<std::string> statements;
        for (const std::string& t : keyed)
            statements.push_back("UPDATE " + t + " SET PositionNames = '" + name +
                                 "' WHERE PositionNames = ' Position  1'");
        return statements;
    };
    const std::string channel = "Menu02_Schieneschraube";
    struct Case {
        const char* what;
        std::vector<std::string> statements;
        // the refusal's position, column and value as shown; no column: the file opens
        std::string position = {}, table = {}, column = {}, value = {};
    };
    const Case cases[] = {
        // The anchor count follows the typed length: 19670 / 50 + 1 = 394 at the longest length.
        {"most anchors on the longest channel",
         {"UPDATE " + channel + " SET Edit_Lange = 19670, AnzahlAnker = 394 WHERE PositionNames = 'B'"}},
        {"one anchor more",
         {"UPDATE " + channel + " SET Edit_Lange = 19670, AnzahlAnker = 395 WHERE PositionNames = 'B'"},
         "B",
         channel,
         "AnzahlAnker",
         "395"},
        // the file that froze Open for 36 s: a length the edit never takes and the anchors it held
        {"a 16 km channel with its anchors",
         {"UPDATE " + channel + " SET Edit_Lange = 16448000, AnzahlAnker = 328960 WHERE PositionNames = 'B'"},
         "B",
         channel,
         "Edit_Lange",
         "16448000"},
        // the typed length counts only with a typed kind; a standard length is an item of the list
        {"a long typed length with the standard kind",
         {"UPDATE " + channel +
          " SET TypLange = 0, Lange = 15, Edit_Lange = 16448000 WHERE PositionNames = 'B'"}},
        {"a standard length beyond the list",
         {"UPDATE " + channel + " SET TypLange = 0, Lange = 16 WHERE PositionNames = 'B'"},
         "B",
         channel,
         "Lange",
         "16"},
        {"a typed kind without its length",
         {"UPDATE " + channel + " SET TypLange = 1, Edit_Lange = NULL WHERE PositionNames = 'B'"},
         "B",
         channel,
         "Edit_Lange",
         ""},
        // the standard list's longest, 6050: 6050 / 50 + 1 = 122
        {"most anchors on the longest standard length",
         {"UPDATE " + channel +
          " SET TypLange = 0, Lange = 15, AnzahlAnker = 122 WHERE PositionNames = 'B'"}},
        {"one anchor more on it",
         {"UPDATE " + channel + " SET TypLange = 0, Lange = 15, AnzahlAnker = 123 WHERE PositionNames = 'B'"},
         "B",
         channel,
         "AnzahlAnker",
         "123"},
        // a position name: 25 characters at most, as the position dialogs take it
        {"a name of 25 characters", renamed(std::string(25, 'q'))},
        {"a name of 26 characters", renamed(std::string(26, 'q')), std::string(26, 'q'), "Menu01_Position",
         "PositionNames", std::string(26, 'q')},
        // a name longer than any the program writes is shown by its first 40 characters
        {"a name of 100000 characters", renamed(std::string(100000, 'q')), std::string(40, 'q') + "…",
         "Menu01_Position", "PositionNames", std::string(40, 'q') + "…"},
    };
    Program p(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = copyChangedBy(c.statements);
        const std::string message = openMessage(p, file);
        if (c.table.empty())
            EXPECT_EQ(message, "");
        else if (c.column.empty())
            EXPECT_EQ(message, "Die Projektdatei " + file +
                                   " ist beschädigt und wird nicht geöffnet.\nPosition „" + c.position +
                                   "“: in der Tabelle " + c.table + " fehlt ihre Zeile.");
        else if (c.value.empty())
            EXPECT_EQ(message, "Die Projektdatei " + file +
                                   " ist beschädigt und wird nicht geöffnet.\nPosition „" + c.position +
                                   "“, Tabelle " + c.table + ", Spalte " + c.column + ": es fehlt ein Wert.");
        else
            EXPECT_EQ(message, refusal(file, c.position, c.table, c.column, c.value));
    }
}

// The project data holds no text longer than its dialog takes: each column at its limit opens (a
// limit counts characters, not bytes); one character more, an office of five lines or a 10 MB
// title is refused, the message naming table, column and value (its first 40 characters) in the
// interface language.
TEST_F(ValueBoundsTest, ProjectDataLongerThanItsDialogTakesIsRefused) {
    const std::string table = "Menu01_Projektverwaltung";
    const auto repeated = [](const std::string& piece, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i)
            out += piece;
        return out;
    };
    // four lines of 150 characters with their three breaks
    const std::string office =
        repeated("o", 36) + "\n" + repeated("o", 36) + "\n" + repeated("o", 37) + "\n" + repeated("o", 38);
    ASSERT_EQ(office.size(), 150u);
    struct Case {
        const char* column;
        std::string value;
        bool opens;
    };
    const Case cases[] = {
        {"Bauvorhaben", repeated("Ä", 40), true},
        {"Bauvorhaben", repeated("T", 41), false},
        {"Bauvorhaben", repeated("T", 10'000'000), false},
        {"Bauteil", repeated("P", 40), true},
        {"Bauteil", repeated("P", 41), false},
        {"BuroFirma", office, true},
        {"BuroFirma", office + "o", false},
        {"BuroFirma", "1\n2\n3\n4\n5", false},
        {"Bearbeiter", repeated("B", 40), true},
        {"Bearbeiter", repeated("B", 41), false},
        {"Datum", repeated("1", 25), true},
        {"Datum", repeated("1", 26), false},
    };
    Program p(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " of " + std::to_string(c.value.size()) + " bytes");
        const std::string file = copyChangedBy({});
        {
            db::Database d(file, db::OpenMode::ReadWrite);
            d.execute(
                db::Sql::composed("UPDATE " + table + " SET " + db::quoteIdentifier(c.column) + " = :v"),
                {{"v", c.value}});
        }
        const std::string message = openMessage(p, file);
        if (c.opens) {
            EXPECT_EQ(message, "");
            continue;
        }
        const std::u32string value = utf8::decode(c.value);
        const std::string shown =
            value.size() > 40 ? utf8::encode(std::u32string_view(value).substr(0, 40)) + "…" : c.value;
        EXPECT_EQ(message, "Die Projektdatei " + file +
                               " ist beschädigt und wird nicht geöffnet.\nProjektdaten, Tabelle " + table +
                               ", Spalte " + c.column + ": der Wert „" + shown + "“ ist ungültig.");
    }
    // texts at their limits are shown as they stand in the file
    const std::string file = copyChangedBy({});
    {
        db::Database d(file, db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed("UPDATE " + table + " SET Bauvorhaben = :t, BuroFirma = :o"),
                  {{"t", repeated("Ä", 40)}, {"o", office}});
    }
    ASSERT_EQ(openMessage(p, file), "");
    EXPECT_EQ(p.projectDataWindow().E_Bauvorhaben.text(), repeated("Ä", 40));
    EXPECT_EQ(p.projectDataWindow().M_BuroFirma.text(), office);
}

// The refusal of the project data speaks the interface language.
TEST_F(ValueBoundsTest, TheProjectDataRefusalSpeaksTheInterfaceLanguage) {
    const std::string file = copyChangedBy({"UPDATE Menu01_Projektverwaltung SET Bearbeiter = 'Jean-Baptiste "
                                            "Dupont-Lefebvre de la Tour du Pin'"});
    {
        std::ofstream settings(folder / "Qorvane.ini");
        settings << "[Language]\nLanguage=3\n[Standard]\nHintEnab=1\nFirma_Nom=1\nQOR_ETA=1\n";
    }
    Program p(folder);
    EXPECT_EQ(
        openMessage(p, file),
        "Le fichier de projet " + file +
            " est endommagé et ne peut pas être ouvert.\nDonnées du projet, table Menu01_Projektverwaltung, "
            "colonne Bearbeiter : la valeur « Jean-Baptiste Dupont-Lefebvre de la Tour… » n'est pas "
            "valable.");
}

// Numbers the program writes itself but no edit bounds (a load of 1e30 kN, a load placed 1e12 mm
// along the channel): each decimal column of the tables holding such a value opens, or is refused
// in the interface language, and neither the Open nor a switch to each position shows an internal
// message. The load tables, then the other tables of a position.
void ValueBoundsTest::hugeDecimalsOpenOrAreRefusedInWords(const std::vector<const char*>& tables) {
    std::vector<std::pair<std::string, std::string>> columns;
    for (const char* t : tables)
        for (const storage::ColumnDef& c : storage::tableDef(t).columns)
            if (std::string_view(c.type) == "FLOAT") columns.emplace_back(t, c.name);
    ASSERT_GT(columns.size(), 5u);
    Program p(folder);
    auto& tree = p.app->window<TForm01_Projektverwaltung>();
    // once through the saved project: what a first switch shows without a picture pack
    ASSERT_EQ(openMessage(p, saved), "");
    for (int node = 1; node <= tree.positionCount(); ++node)
        tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(node), 0);
    for (const auto& [table, column] : columns)
        for (const double value : {1.0e30, -1.0e30, 1.0e12}) {
            SCOPED_TRACE(table + "." + column + " = " + std::to_string(value));
            const std::string file = copyWith(table, column, "", value);
            p.host.messages.clear();
            const std::string message = openMessage(p, file);
            if (!message.empty()) {
                EXPECT_EQ(message.rfind("Die Projektdatei " + file + " ist beschädigt", 0), 0u) << message;
                continue;
            }
            for (int node = 1; node <= tree.positionCount(); ++node) {
                HangGuard guard("switch in " + file);
                tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(node), 0);
            }
            EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            for (const auto& m : p.host.messages)
                ADD_FAILURE() << m.text;
        }
}

TEST_F(ValueBoundsTest, HugeDecimalsOfTheLoadsOpenWithoutAnInternalMessage) {
    hugeDecimalsOpenOrAreRefusedInWords(
        {"Menu07_Belastung", "Menu07_deltaX", "Menu07_LastGrid", "Menu10_3_KonsolenBelastung"});
}

TEST_F(ValueBoundsTest, HugeDecimalsOfThePositionsOpenWithoutAnInternalMessage) {
    hugeDecimalsOpenOrAreRefusedInWords({"Menu_Options", "Menu02_Schieneschraube", "Menu03_Beton",
                                         "Menu04_Bewehrung", "Menu05_Zulagebewehrung", "Menu06_Rbewehrung",
                                         "Menu09_3_Konsolenabmessungen", "Menu09_3_BoltGrid"});
}

// The largest channel a user can make: every number typed far beyond its edit's limit takes the
// limit, and the project saved with it opens again as it was.
TEST_F(ValueBoundsTest, TheLargestChannelTypedIsSavedAndOpensAgain) {
    const std::string file = (folder / "largest.qor").string();
    {
        Program p(folder);
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        auto& c = p.app->window<TForm02_SchieneSchraube>();
        p.app->mainWindow().categoryPanel(2).expand();
        c.CB_Schienenprofil.selectByUser(1);
        c.CB_TypLange.selectByUser(1);
        const auto type = [](ui::Edit& edit, const std::string& text) {
            edit.setText(text);
            edit.OnExit(edit);
        };
        // beyond any integer: the edit's largest length, 2 * 35 + 49 * 400 = 19670
        type(c.E_Lange, "99999999999");
        EXPECT_EQ(c.E_Lange.text(), "19670");
        // profile 1 (end distance 25, smallest spacing 50): (19670 - 2 * 25) / 50 + 1 = 393 anchors
        c.ChB_AnzahlAnker.click();
        type(c.E_AnzahlAnker, "100000");
        EXPECT_EQ(c.E_AnzahlAnker.text(), "393");
        // no limit of its own: six digits
        type(c.E_Anbauteildicke, "12345678");
        EXPECT_EQ(c.E_Anbauteildicke.text(), "999999");
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.host.fileAnswers.push_back(file);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    Program p(folder);
    EXPECT_EQ(openMessage(p, file), "");
    const auto& c = p.app->window<TForm02_SchieneSchraube>();
    EXPECT_EQ(c.E_Lange.text(), "19670");
    EXPECT_EQ(c.E_AnzahlAnker.text(), "393");
    EXPECT_EQ(c.E_Anbauteildicke.text(), "999999");
    EXPECT_EQ(p.app->model().input.anchorCountPerProfile[1], 393);
}

} // namespace
