// Every number read from a project file is one the program can write itself: a file holding a
// column's largest or smallest such value opens; one just beyond is refused as damaged, the message
// naming position, table, column and value, and the project open before stays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "ProgramInFolder.h"
#include "app/AppServices.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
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
        // The anchor count a channel took stays when a shorter length is typed: at most one anchor
        // per smallest spacing of any profile (50 mm) along the longest channel the length edit
        // takes (19670 mm), plus one: 19670 / 50 + 1 = 394 (rounded down); at least 2.
        {"Menu02_Schieneschraube",
         "AnzahlAnker",
         "B",
         {2, 22, 394},
         {1, 395, 328960},
         {"1", "395", "328960"}},
        // The panels' limits (a bracket position's restraint is 0 until one is typed).
        {"Menu02_Schieneschraube", "Einspanngrad", " Position  1", {1.0, 2.0}, {0.9, 2.1}, {"0.9", "2.1"}},
        // (the strengths are checked together: StoredStrengthsAreOneClassOrTypedWithinTheEdits)
        {"Menu02_Schieneschraube",
         "KonsoleEinspanngrad",
         "B",
         {0.0, 1.0, 2.0},
         {-0.1, 0.5, 0.9, 2.1},
         {"-0.1", "0.5", "0.9", "2.1"}},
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
        // edit's 2000 to the leg plus twice the cover, with a typed leg's six digits at most
        // 999999 + 2 * 100 = 1000199; c1,2 further with the leg a design raised, which grows with
        // the loads (WrittenFilesReopenTest.LegsAndEdgesADesignRaisedOpen): any float above, the
        // whole-number edit's -999999 below.
        {"Menu03_Beton", "Randabstand3", "", {2700.0, 1.0e9}, {-1000000.0}, {"-1000000"}},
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
        // Texts no longer than their columns: a load name 25 characters, a switch 5. A class name is
        // one the concrete panel shows: a class of its list or "C", fck, "/", fck,cube typed.
        {"Menu07_LastGrid",
         "LastNames",
         "",
         {std::string(25, 'L')},
         {std::string(26, 'L')},
         {"LLLLLLLLLLLLLLLLLLLLLLLLLL"}},
        {"Menu03_Beton",
         "Betongute",
         "",
         {std::string("C12/15"), std::string("C100/115"), std::string("C47/58")},
         {std::string(20, 'C'), std::string(21, 'C'), std::string("1000000000.0")},
         {"CCCCCCCCCCCCCCCCCCCC", "CCCCCCCCCCCCCCCCCCCCC", "1000000000.0"}},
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

// The strengths the design takes from the file are those the concrete panel shows. Without typed
// strengths, fck, fck,cube, psi_c and f_bd are together the values of the stored class (BInd) as the
// class table holds them, or C30/37's: files saved before a new position took its own class hold
// C30/37's values under another class's name, and design as they did; a stronger or weaker class's
// values under a class's name are refused. With typed strengths, fck lies within its edit's 12..90
// and fck,cube within 15..105 or at the 106 that fck 89 derives, the class is one a strength falls
// in (1 to 14), and psi_c and f_bd are the class's values interpolated at fck between the stored
// class and the next, to two decimals. Anything else is refused, naming the first column that
// differs from the nearer of the two rows or from the interpolated values.
TEST_F(ValueBoundsTest, StoredStrengthsAreOneClassOrTypedWithinTheEdits) {
    struct Case {
        const char* what;
        bool typed; // zusBetonEnable
        std::string set;
        const char* column = ""; // the refusal's column and value; none: the file opens
        const char* value = "";
    };
    // The class table's rows (class 3 C20/25, 4 C25/30, 5 C30/37, 6 C35/45, 15 C100/115):
    //   fck,cube 25 / 30 / 37 / 45 / 115; fck 20 / 25 / 30 / 35 / 100; psi_c 1 / 1.25 / 1.5 / 1.75 / 3;
    //   f_bd good 2.3 / 2.7 / 3 / 3.4 / 4.6; poor 1.6 / 1.9 / 2.1 / 2.4 / 3.4. The saved file holds
    //   C30/37's under BInd 5.
    const std::string c20 = "BInd = 3, Betongute = 'C20/25'";
    const std::string c100Values = "Fck = 100, Fckcube = 115, PsiC = 3, Fbd1 = 4.6, Fbd2 = 3.4";
    const std::string c25Values = "Fck = 25, Fckcube = 30, PsiC = 1.25, Fbd1 = 2.7, Fbd2 = 1.9";
    const Case cases[] = {
        {"fck 91 under C30/37", false, "Fck = 91", "Fck", "91"},
        {"C100/115's fck alone", false, "Fck = 100", "Fck", "100"},
        {"no fck", false, "Fck = NULL", "Fck"},
        {"C35/45's fck,cube under C30/37", false, "Fckcube = 45", "Fckcube", "45"},
        {"C25/30's psi_c under C30/37", false, "PsiC = 1.25", "PsiC", "1.25"},
        {"C35/45's f_bd poor under C30/37", false, "Fbd2 = 2.4", "Fbd2", "2.4"},
        {"C25/30's name holding C30/37's values", false, "BInd = 4, Betongute = 'C25/30'"},
        {"C25/30's own values", false,
         "BInd = 4, Betongute = 'C25/30', Fck = 25, Fckcube = 30, PsiC = 1.25, Fbd1 = 2.7, Fbd2 = 1.9"},
        {"C100/115's own values", false, "BInd = 15, Betongute = 'C100/115', " + c100Values},
        // a class's name holds its own values or C30/37's, no other class's
        {"C100/115's values under C30/37", false, c100Values, "Fck", "100"},
        {"C100/115's values under C20/25", false, c20 + ", " + c100Values, "Fck", "100"},
        {"C25/30's values under C20/25", false, c20 + ", " + c25Values, "Fck", "25"},
        {"C20/25's own values", false, c20 + ", Fck = 20, Fckcube = 25, PsiC = 1, Fbd1 = 2.3, Fbd2 = 1.6"},
        {"C20/25's name holding C30/37's values", false, c20},
        // nearer C30/37's row than C20/25's: the column that differs from C30/37's is named
        {"C30/37's values with C20/25's f_bd poor under C20/25", false, c20 + ", Fbd2 = 1.6", "Fbd2", "1.6"},
        // C90/105's own values
        {"typed fck 90", true, "Fck = 90, Fckcube = 105, BInd = 14, PsiC = 3, Fbd1 = 4.6, Fbd2 = 3.4"},
        {"typed fck 91", true, "Fck = 91", "Fck", "91"},
        {"typed fck 100", true, "Fck = 100", "Fck", "100"},
        {"typed fck 12", true, "Fck = 12, Fckcube = 15, BInd = 1, PsiC = 0.6, Fbd1 = 1.6, Fbd2 = 1.1"},
        {"typed fck 11", true, "Fck = 11", "Fck", "11"},
        {"typed fck,cube 15", true, "Fckcube = 15"},
        {"typed fck,cube 14", true, "Fckcube = 14", "Fckcube", "14"},
        // fck 89 in C80/95, share (89 - 80) / (90 - 80) = 0.9: f_bd poor 3.3 + 0.9 * 0.1 = 3.39
        {"fck,cube 106 derived from fck 89", true,
         "Fck = 89, Fckcube = 106, BInd = 13, PsiC = 3, Fbd1 = 4.6, Fbd2 = 3.39"},
        // fck,cube 74 typed in C55/67 gives fck 61 (74 * 55 / 67 = 60.75): share (61 - 55) / 5 = 1.2,
        // psi_c 2.75 + 1.2 * 0.25 = 3.05, f_bd good 4.4 + 1.2 * 0.2 = 4.64, poor 3.1 + 1.2 * 0.1 = 3.22
        {"fck,cube 74 typed", true,
         "Fck = 61, Fckcube = 74, BInd = 10, PsiC = 3.05, Fbd1 = 4.64, Fbd2 = 3.22"},
        {"fck,cube 74's psi_c held at C60/75's 3", true,
         "Fck = 61, Fckcube = 74, BInd = 10, PsiC = 3, Fbd1 = 4.64, Fbd2 = 3.22", "PsiC", "3"},
        {"fck,cube 74's f_bd poor one hundredth off", true,
         "Fck = 61, Fckcube = 74, BInd = 10, PsiC = 3.05, Fbd1 = 4.64, Fbd2 = 3.23", "Fbd2", "3.23"},
        {"C30/37's values typed under C35/45", true, "BInd = 6, Betongute = 'C35/45'", "Fbd1", "3"},
        // no strength falls in C100/115
        {"typed strengths under C100/115", true, "BInd = 15", "BInd", "15"},
        {"fck,cube 107", true, "Fckcube = 107", "Fckcube", "107"},
        {"typed strengths without fck,cube", true, "Fckcube = NULL", "Fckcube"},
    };
    const std::string position = " Position  1";
    Program p(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = copyChangedBy({std::string("UPDATE Menu03_Beton SET zusBetonEnable = '") +
                                                (c.typed ? "true" : "false") + "', " + c.set +
                                                " WHERE PositionNames = ' Position  1'"});
        const std::string message = openMessage(p, file);
        if (!*c.column)
            EXPECT_EQ(message, "");
        else if (!*c.value)
            EXPECT_EQ(message, "Die Projektdatei " + file +
                                   " ist beschädigt und wird nicht geöffnet.\nPosition „" + position +
                                   "“, Tabelle Menu03_Beton, Spalte " + c.column + ": es fehlt ein Wert.");
        else
            EXPECT_EQ(message, refusal(file, position, "Menu03_Beton", c.column, c.value));
    }
}

// A file saved before a new position took its own class holds C30/37's values under another class's
// name (C25/30, C20/25): it designs with C30/37's values, as the saved file does, and the panel shows
// the 30 and 37 the design uses; a class's own values give the cone its own resistance.
TEST_F(ValueBoundsTest, ClassValuesUnderAnotherClassNameDesignAsBefore) {
    // " Position  1" of the file calculated as the main window runs it, the results window left
    // with Weiter: the results.
    const auto designed = [](Program& p, const std::string& file) {
        EXPECT_EQ(openMessage(p, file), "");
        auto& tree = p.app->window<TForm01_Projektverwaltung>();
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 0);
        EXPECT_EQ(tree.currentPositionRow, 1);
        bool shown = false;
        p.host.modalAnswers.push_back([&shown](ui::Form& f) {
            shown = true;
            static_cast<TFormErgebnis&>(f).get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        p.host.messages.clear();
        p.app->mainWindow().get<ui::SpeedButton>("SpBtn_Calc").click();
        EXPECT_TRUE(shown);
        for (const auto& m : p.host.messages)
            ADD_FAILURE() << m.text;
        for (const auto& line : p.app->mainWindow().get<ui::ListBox>("LB_Feler_Meldungen").items())
            ADD_FAILURE() << line;
        return p.app->model().design.results;
    };
    struct Case {
        const char* what;
        const char* set;
        double fck; // the strength the design takes; 30: C30/37's values, designed as the saved file
        const char* fckCube;
    };
    const Case cases[] = {
        {"C25/30's name holding C30/37's values", "BInd = 4, Betongute = 'C25/30'", 30, "37"},
        {"C20/25's name holding C30/37's values", "BInd = 3, Betongute = 'C20/25'", 30, "37"},
        {"C25/30's own values",
         "BInd = 4, Betongute = 'C25/30', Fck = 25, Fckcube = 30, PsiC = 1.25, Fbd1 = 2.7, Fbd2 = 1.9", 25,
         "30"},
        {"C20/25's own values",
         "BInd = 3, Betongute = 'C20/25', Fck = 20, Fckcube = 25, PsiC = 1, Fbd1 = 2.3, Fbd2 = 1.6", 20,
         "25"},
    };
    Program p(folder);
    const ResultArrays before = designed(p, saved);
    const auto profile = static_cast<std::size_t>(p.app->model().input.profileIndex);
    ASSERT_EQ(p.app->model().input.designRule, 1);
    ASSERT_GT(before.n0RkCPerProfile[profile], 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultArrays after =
            designed(p, copyChangedBy({std::string("UPDATE Menu03_Beton SET ") + c.set +
                                       " WHERE PositionNames = ' Position  1'"}));
        const auto& concrete = p.app->window<TForm03_Beton>();
        EXPECT_EQ(concrete.get<ui::Edit>("E_fck").text(), std::to_string(static_cast<int>(c.fck)));
        EXPECT_EQ(concrete.get<ui::Edit>("E_fckcube").text(), c.fckCube);
        if (c.fck == 30) {
            EXPECT_EQ(std::memcmp(&after, &before, sizeof(ResultArrays)), 0);
            continue;
        }
        // TR 047's cone: N0Rk,c = k1 * sqrt(fck) * hef^1.5, so a class of fck gives sqrt(fck / 30) of
        // C30/37's (C25/30: 0.9129, C20/25: 0.8165; 11.90 kN becomes 10.87 and 9.72 kN)
        EXPECT_NEAR(after.n0RkCPerProfile[profile] / before.n0RkCPerProfile[profile], std::sqrt(c.fck / 30.0),
                    1e-6);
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
        // a standard length holds the count a longer typed channel took: 394 at most, as above
        {"most anchors on a standard length",
         {"UPDATE " + channel + " SET TypLange = 0, Lange = 0, AnzahlAnker = 394 WHERE PositionNames = 'B'"}},
        {"one anchor more on it",
         {"UPDATE " + channel + " SET TypLange = 0, Lange = 0, AnzahlAnker = 395 WHERE PositionNames = 'B'"},
         "B",
         channel,
         "AnzahlAnker",
         "395"},
        // 5 anchors a 900 mm channel took, on a typed 100 mm channel
        {"the anchors of a longer channel on a short typed one",
         {"UPDATE " + channel +
          " SET TypLange = 1, Edit_Lange = 100, AnzahlAnker = 5 WHERE PositionNames = 'B'"}},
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
    EXPECT_EQ(p.projectDataWindow().get<ui::Edit>("E_Bauvorhaben").text(), repeated("Ä", 40));
    EXPECT_EQ(p.projectDataWindow().get<ui::Edit>("M_BuroFirma").text(), office);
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
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(node), 0);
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
                tree.get<ui::TreeView>("VST_Form01")
                    .clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(node), 0);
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
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel2").expand();
        c.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(1);
        c.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
        const auto type = [](ui::Edit& edit, const std::string& text) {
            edit.setText(text);
            edit.OnExit(edit);
        };
        // beyond any integer: the edit's largest length, 2 * 35 + 49 * 400 = 19670
        type(c.get<ui::Edit>("E_Lange"), "99999999999");
        EXPECT_EQ(c.get<ui::Edit>("E_Lange").text(), "19670");
        // profile 1 (end distance 25, smallest spacing 50): (19670 - 2 * 25) / 50 + 1 = 393 anchors
        c.get<ui::CheckBox>("ChB_AnzahlAnker").click();
        type(c.get<ui::Edit>("E_AnzahlAnker"), "100000");
        EXPECT_EQ(c.get<ui::Edit>("E_AnzahlAnker").text(), "393");
        // no limit of its own: six digits
        type(c.get<ui::Edit>("E_Anbauteildicke"), "12345678");
        EXPECT_EQ(c.get<ui::Edit>("E_Anbauteildicke").text(), "999999");
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.host.fileAnswers.push_back(file);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    Program p(folder);
    EXPECT_EQ(openMessage(p, file), "");
    const auto& c = p.app->window<TForm02_SchieneSchraube>();
    EXPECT_EQ(c.get<ui::Edit>("E_Lange").text(), "19670");
    EXPECT_EQ(c.get<ui::Edit>("E_AnzahlAnker").text(), "393");
    EXPECT_EQ(c.get<ui::Edit>("E_Anbauteildicke").text(), "999999");
    EXPECT_EQ(p.app->model().input.anchorCountPerProfile[1], 393);
}

// Every column the program reads, at a million and minus a million millimetres (1e9), as the text
// "NaN" and one step past each end of what the program writes into it: within its range it opens,
// outside it is refused as damaged, naming position, table, column and value. The range of each is
// derived here from what writes it: its edit's limits (a whole-number edit holds six digits), its
// list, the concrete class table, or, for a value nothing bounds (a load, a load's place, a leg that
// grows with the loads), any finite number its member holds. A file with a position of each bracket
// variant, every column of each of its tables.
TEST_F(ValueBoundsTest, EveryColumnReadIsBoundedByWhatTheProgramWrites) {
    const std::string all = (folder / "all_variants.qor").string();
    {
        Program p(folder);
        for (const int variant : {1, 2, 3}) {
            p.addPosition("V" + std::to_string(variant));
            p.app->services().bracketVariants->ApplyBracketVariant(variant);
            // V1 with typed strengths
            if (variant == 1) {
                p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel3").expand();
                p.app->window<TForm03_Beton>().get<ui::CheckBox>("ChB_zusBeton").click();
            }
        }
        p.host.fileAnswers.push_back(all);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    constexpr double kNone = std::numeric_limits<double>::infinity();
    constexpr double kInt = 2147483647.0; // a 32-bit member
    constexpr double kFloat = 3.4e38;     // a single-precision member
    constexpr double kWhole = 999999.0;   // six digits
    struct Case {
        const char* table;
        const char* column;
        const char* position;
        double lowest; // -kNone: no lower end but its member's
        double highest;
        double step; // one past an end
    };
    const Case cases[] = {
        // the quantity edit takes digits only, as many as the column's integer holds
        {"Menu01_Position", "PositionStuk", " Position  1", 0, kNone, 1},
        // a whole-number edit without limits of its own
        {"Menu02_Schieneschraube", "Zahnschebendicke", "V3", -kWhole, kWhole, 1},
        {"Menu02_Schieneschraube", "Anbauteildicke", " Position  1", 0, kWhole, 1},
        {"Menu02_Schieneschraube", "Abstand", " Position  1", 0, kWhole, 1},
        // with typed strengths, the values the class table gives at the stored fck, stored with two
        // decimals: V1 ticked them at C30/37, fck 30, so psi_c 1.5, f_bd good 3, poor 2.1
        // (StoredStrengthsAreOneClassOrTypedWithinTheEdits holds the interpolated ones)
        {"Menu03_Beton", "PsiC", "V1", 1.5, 1.5, 0.01},
        {"Menu03_Beton", "Fbd1", "V1", 3.0, 3.0, 0.01},
        {"Menu03_Beton", "Fbd2", "V1", 2.1, 2.1, 0.01},
        // an edge's override of the approval's minimum: off or on
        {"Menu03_Beton", "MinRandabstand1", " Position  1", 0, 1, 1},
        {"Menu03_Beton", "MinRandabstand4", " Position  1", 0, 1, 1},
        // the legs the design used grow with the loads; the legs typed are whole numbers, which a
        // design raises to what the loads need, past the edit's six digits
        {"Menu05_Zulagebewehrung", "zbzLb", " Position  1", -kFloat, kFloat, 0},
        {"Menu05_Zulagebewehrung", "minSchenkelLgZ", " Position  1", -kWhole, kFloat, 1},
        {"Menu06_Rbewehrung", "rbqLbZ", " Position  1", -kFloat, kFloat, 0},
        {"Menu06_Rbewehrung", "minSchenkelLgQ", " Position  1", -kWhole, kFloat, 1},
        // the loads panel's edits: the factors 0 to 5 and the fatigue factor, load range and
        // cycles at least 0; the spacing of the loads has no limit
        {"Menu07_Belastung", "WertYQ", " Position  1", 0, 5, 0.01},
        {"Menu07_Belastung", "WertYFatf", " Position  1", 0, kFloat, 0.01},
        {"Menu07_Belastung", "deltaNEk", " Position  1", 0, kFloat, 0.01},
        {"Menu07_Belastung", "LastwechselzahlN", " Position  1", 0, kInt, 1},
        {"Menu07_Belastung", "Lastabst", " Position  1", -kFloat, kFloat, 0},
        // the profile slot of a sliding range row, 1 to 10; the range the edit showed, any number
        {"Menu07_deltaX", "SchInd", " Position  1", 1, 10, 1},
        {"Menu07_deltaX", "E_VerschibDef", " Position  1", -kFloat, kFloat, 0},
        // each profile slot's own range, bounded as the edit that shows it
        {"Menu07_deltaX", "deltaX", " Position  1", -kFloat, kFloat, 0},
        // the loads and their places: the program writes 1e30 kN and 1e12 mm itself
        {"Menu07_LastGrid", "KraftN", " Position  1", -kFloat, kFloat, 0},
        {"Menu07_LastGrid", "LastVxq", " Position  1", -kFloat, kFloat, 0},
        {"Menu07_LastGrid", "KraftX1", " Position  1", -kFloat, kFloat, 0},
        {"Menu07_LastGrid", "KraftX2", " Position  1", -kFloat, kFloat, 0},
        // the bracket panels: whole-number edits, the sliding range typed as any number and stored
        // whole, the bolt count 2 to 10, the design loads up to 1000
        {"Menu09_1_Konsolenabmessungen", "KonH", "V1", -kWhole, kWhole, 1},
        {"Menu09_1_Konsolenabmessungen", "KonB", "V1", -kWhole, kWhole, 1},
        {"Menu09_1_Konsolenabmessungen", "KonBoltAnz", "V1", 2, 10, 1},
        {"Menu09_1_Konsolenabmessungen", "KonDx", "V1", -kInt - 1, kInt, 1},
        {"Menu09_2_Konsolenabmessungen", "KonRiAb", "V2", -kWhole, kWhole, 1},
        {"Menu09_2_Konsolenabmessungen", "KonDx", "V2", -kInt - 1, kInt, 1},
        {"Menu09_3_Konsolenabmessungen", "KonX", "V3", -kWhole, kWhole, 1},
        {"Menu09_3_Konsolenabmessungen", "KonDx", "V3", -kInt - 1, kInt, 1},
        {"Menu10_1_KonsolenBelastung", "KonAz", "V1", -kWhole, kWhole, 1},
        {"Menu10_1_KonsolenBelastung", "KonVxd", "V1", -kFloat, 1000, 0.01},
        {"Menu10_2_KonsolenBelastung", "KonAy", "V2", -kWhole, kWhole, 1},
        {"Menu10_2_KonsolenBelastung", "KonNd", "V2", -kFloat, 1000, 0.01},
        {"Menu10_3_KonsolenBelastung", "KonMyd", "V3", -kFloat, 1000, 0.01},
        // the options: the yield strength 400 to 600
        {"Menu_Options", "Streckgrenze", " Position  1", 400, 600, 1},
    };
    const auto integerColumn = [](const Case& c) {
        for (const storage::ColumnDef& d : storage::tableDef(c.table).columns)
            if (std::string_view(d.name) == c.column) return std::string_view(d.type) == "INTEGER";
        ADD_FAILURE() << c.column << " is no column of " << c.table;
        return false;
    };
    const auto stored = [&](const Case& c, double v) -> db::Value {
        if (integerColumn(c)) return static_cast<std::int64_t>(v);
        return v;
    };
    Program p(folder);
    const auto opens = [&](const Case& c, const db::Value& v) {
        const std::string file = (folder / ("changed" + std::to_string(++copies) + ".qor")).string();
        fs::copy_file(all, file, fs::copy_options::overwrite_existing);
        {
            db::Database d(file, db::OpenMode::ReadWrite);
            d.execute(db::Sql::composed("UPDATE " + db::quoteIdentifier(c.table) + " SET " +
                                        db::quoteIdentifier(c.column) + " = :v WHERE PositionNames = :p"),
                      {{"v", v}, {"p", std::string(c.position)}});
        }
        const std::string message = openMessage(p, file);
        if (message.empty()) return true;
        const std::string place = "Die Projektdatei " + file +
                                  " ist beschädigt und wird nicht geöffnet.\nPosition „" + c.position +
                                  "“, Tabelle " + c.table + ", Spalte " + c.column + ": der Wert „";
        EXPECT_EQ(message.rfind(place, 0), 0u) << message;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        for (const double v : {1.0e9, -1.0e9}) {
            SCOPED_TRACE(v);
            EXPECT_EQ(opens(c, stored(c, v)), v >= c.lowest && v <= c.highest);
        }
        EXPECT_FALSE(opens(c, std::string("NaN")));
        for (const double end : {c.lowest, c.highest}) {
            if (std::isinf(end)) continue;
            SCOPED_TRACE(end);
            EXPECT_TRUE(opens(c, stored(c, end)));
            // past a member's own range (a value nothing else bounds), or one step past the end
            const double sign = end == c.lowest ? -1 : 1;
            const bool memberEnd = std::abs(end) == kFloat || end == kInt || end == -kInt - 1;
            const double past = !memberEnd         ? end + sign * c.step
                                : integerColumn(c) ? end + sign
                                                   : sign * 1.0e39;
            EXPECT_FALSE(opens(c, stored(c, past))) << past;
        }
    }
    // a switch holds "true" or "false" (or nothing: a column its panel does not write in a state)
    const Case switches[] = {{"Menu02_Schieneschraube", "AnzahlAnkerEnable", " Position  1", 0, 0, 0},
                             {"Menu04_Bewehrung", "Dicht", " Position  1", 0, 0, 0},
                             {"Menu06_Rbewehrung", "SteckerBu", " Position  1", 0, 0, 0},
                             {"Menu09_3_Konsolenabmessungen", "KonDxEnable", "V3", 0, 0, 0},
                             {"Menu_Options", "Options2", " Position  1", 0, 0, 0}};
    for (const Case& c : switches) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        EXPECT_TRUE(opens(c, std::string("true")));
        EXPECT_TRUE(opens(c, std::string("false")));
        EXPECT_TRUE(opens(c, nullptr));
        EXPECT_FALSE(opens(c, std::string("yes")));
        EXPECT_FALSE(opens(c, std::int64_t{1}));
    }
    // columns the program never reads take anything of their type
    const Case unread[] = {{"Menu03_Beton", "BetonRohdichte", " Position  1", 0, 0, 0},
                           {"Menu03_Beton", "BetonLeicht", " Position  1", 0, 0, 0},
                           {"Menu02_Schieneschraube", "ZusSchAnkerEnable", " Position  1", 0, 0, 0}};
    for (const Case& c : unread) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        EXPECT_TRUE(opens(c, std::string(integerColumn(c) ? "-1000000000" : "maybe")));
    }
}

// A session that stores the largest values the program writes into the columns bounded at Open
// (each typed far beyond its edit takes the edit's limit, the class list's last class its table's
// values), saved and opened again: it opens as it was, without a message.
TEST_F(ValueBoundsTest, TheProgramsOwnExtremeValuesAreSavedAndOpenAgain) {
    const std::string file = (folder / "extremes.qor").string();
    const auto type = [](ui::Edit& edit, const std::string& text) {
        edit.setText(text);
        edit.OnExit(edit);
    };
    {
        Program p(folder);
        // a position with typed strengths: fck 89 lies in C80/95, so fck,cube = 89 * 95 / 80 =
        // 105.69, shown 106, past the cube edit's 105
        p.addPosition("T");
        auto& concrete = p.app->window<TForm03_Beton>();
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel3").expand();
        concrete.get<ui::CheckBox>("ChB_zusBeton").click();
        type(concrete.get<ui::Edit>("E_fck"), "89");
        EXPECT_EQ(concrete.get<ui::Edit>("E_fckcube").text(), "106");
        // a position whose quantity has eleven digits, with the general bracket
        auto& tree = p.app->window<TForm01_Projektverwaltung>();
        auto& add = p.app->window<TForm01_PositionHinzufugen>();
        p.host.modalAnswers.push_back([&add](ui::Form&) {
            add.get<ui::Edit>("E_PosNames").setText("Q");
            add.get<ui::Edit>("E_Stuckzahl").setText("99999999999");
            add.get<ui::Button>("BitBtn_PosHin_OK").click();
            return ui::ModalResult::None;
        });
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        auto& c = p.app->window<TForm02_SchieneSchraube>();
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel2").expand();
        c.get<ui::CheckBox>("ChB_Langloch").click();
        type(c.get<ui::Edit>("E_Zahnschebendicke"), "12345678");
        EXPECT_EQ(c.get<ui::Edit>("E_Zahnschebendicke").text(), "999999");
        // the last class of the list: f_bd 4.6 and 3.4, psi_c 3
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel3").expand();
        concrete.get<ui::ComboBox>("CB_Beton")
            .selectByUser(concrete.get<ui::ComboBox>("CB_Beton").itemCount() - 1);
        EXPECT_FLOAT_EQ(p.app->model().derived.fbdGood, 4.6f);
        // fatigue with the largest count and a factor and load range no edit bounds above
        auto& loads = p.app->window<TForm07_Belastung>();
        p.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel7").expand();
        loads.get<ui::CheckBox>("ChB_Dynam").click();
        type(loads.get<ui::Edit>("E_Lastwechselzahl"), "99999999999");
        type(loads.get<ui::Edit>("E_WertYFatf"), "1000000000000");
        type(loads.get<ui::Edit>("E_Lastschwingbreite"), "1000000000000");
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.host.fileAnswers.push_back(file);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    {
        db::Database d(file, db::OpenMode::ReadOnly);
        db::Row r;
        ASSERT_TRUE(d.queryOne("SELECT Fck, Fckcube FROM Menu03_Beton WHERE PositionNames = 'T'", {}, r));
        EXPECT_EQ(r.real("Fck"), 89);
        EXPECT_EQ(r.real("Fckcube"), 106);
        ASSERT_TRUE(d.queryOne("SELECT PositionStuk FROM Menu01_Position WHERE PositionNames = 'Q'", {}, r));
        EXPECT_EQ(r.integer("PositionStuk"), 99999999999);
        ASSERT_TRUE(d.queryOne(
            "SELECT Zahnschebendicke FROM Menu02_Schieneschraube WHERE PositionNames = 'Q'", {}, r));
        EXPECT_EQ(r.integer("Zahnschebendicke"), 999999);
        ASSERT_TRUE(d.queryOne(
            "SELECT Fbd1, Fbd2, PsiC, Betongute FROM Menu03_Beton WHERE PositionNames = 'Q'", {}, r));
        EXPECT_DOUBLE_EQ(r.real("Fbd1"), 4.6);
        EXPECT_DOUBLE_EQ(r.real("Fbd2"), 3.4);
        EXPECT_DOUBLE_EQ(r.real("PsiC"), 3.0);
        EXPECT_EQ(r.text("Betongute"), "C90/105");
        ASSERT_TRUE(d.queryOne(
            "SELECT LastwechselzahlN, WertYFatf FROM Menu07_Belastung WHERE PositionNames = 'Q'", {}, r));
        // the largest count, as the design counts it (the edit shows it with six significant digits)
        EXPECT_EQ(r.integer("LastwechselzahlN"), 2147483647);
        EXPECT_DOUBLE_EQ(r.real("WertYFatf"), 1.0e12);
    }
    Program p(folder);
    EXPECT_EQ(openMessage(p, file), "");
    EXPECT_EQ(p.app->window<TForm02_SchieneSchraube>().get<ui::Edit>("E_Zahnschebendicke").text(), "999999");
    // Q stands in the third row, after " Position  1" and T
    EXPECT_EQ(p.app->window<TForm01_Projektverwaltung>().get<ui::StringGrid>("StrGrid").cell(1, 3),
              "99999999999");
}

} // namespace
