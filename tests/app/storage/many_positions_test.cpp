// A project of 2,000 positions written by the program itself opens with every position as it was
// written, and a damaged value anywhere in it is refused at Open, the message naming the first
// damaged place down the position list, as a check position by position names it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GeneratedProject.h"
#include "ProgramInFolder.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/db/Database.h"

namespace {

// The cases below name positions by literal, with P2000 as the last of the list, and the switches
// go up to 1999 and kPositions. A smaller count would leave statements that match no row, so those
// literals have to change with it.
constexpr int kPositions = 2000;

// Read in binary so that two results can be compared byte for byte, without line-end translation.
std::string contentOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The project is written once for the whole suite, because writing 2,000 positions through the
// program is the costly step. The tests share that file and must not change it: they open copies
// in a folder of their own.
class ManyPositionsTest : public ::testing::Test {
protected:
    // The writer's folder has to exist before the program starts in it. The first position's name
    // is read from the grid while the writer still runs; afterwards only the file and that name
    // are left for the tests.
    static void SetUpTestSuite() {
        // The process id in the name keeps two runs of the suite at the same time out of each
        // other's files.
        suiteFolder = new fs::path(fs::temp_directory_path() /
                                   ("qorvane_many_positions_" + std::to_string(::getpid())));
        fs::remove_all(*suiteFolder);
        fs::create_directories(*suiteFolder / "writer" / "Projects");
        project = new std::string((*suiteFolder / "project.qor").string());
        Program writer(*suiteFolder / "writer");
        generated_project::writeProject(*writer.app, writer.host, *project, kPositions);
        firstName = new std::string(
            writer.app->window<TForm01_Projektverwaltung>().get<ui::StringGrid>("StrGrid").cell(0, 1));
    }
    static void TearDownTestSuite() {
        // The folder is removed before its pointer is deleted, since the path is read through that
        // pointer.
        fs::remove_all(*suiteFolder);
        delete suiteFolder;
        delete project;
        delete firstName;
    }
    void SetUp() override {
        // A folder named after the test, so that copies with the same number in two tests don't
        // meet. The copies lie beside the program's own folder, not in its Projects.
        folder = *suiteFolder / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder / "program" / "Projects");
    }

    // A copy of the project changed by statements.
    std::string copyChangedBy(const std::vector<std::string>& statements) {
        // The counter gives each call its own file, changed1.qor, changed2.qor and so on, so a
        // case never starts from the damage of the one before.
        const std::string file = (folder / ("changed" + std::to_string(++copies) + ".qor")).string();
        fs::copy_file(*project, file, fs::copy_options::overwrite_existing);
        // This connection lives only until the return, so the caller opens the file after the
        // changes are finished and the handle is gone.
        db::Database d(file, db::OpenMode::ReadWrite);
        for (const std::string& statement : statements)
            d.execute(db::Sql::composed(statement));
        return file;
    }

    // The statement that sets a column of a position's rows.
    static std::string set(const char* table, const char* column, const char* value,
                           const std::string& position) {
        // The value goes into the SQL as it stands, so text must bring its own quotes: "'abc'"
        // gives SET KraftN = 'abc', while "7" stays a number. The position is quoted here. All
        // rows of the position in that table are changed, not just its first.
        return std::string("UPDATE ") + table + " SET " + column + " = " + value +
               " WHERE PositionNames = '" + position + "'";
    }

    // Positions count from 1. The first one has the name the writer's grid showed for it; only the
    // later ones follow the generator's naming.
    static std::string nameOf(int k) { return k == 1 ? *firstName : generated_project::positionName(k); }

    static inline fs::path* suiteFolder = nullptr;
    static inline std::string* project = nullptr;
    static inline std::string* firstName = nullptr;
    fs::path folder;
    int copies = 0;
};

TEST_F(ManyPositionsTest, EveryPositionReadsBackAsWritten) {
    const std::string file = (folder / "opened.qor").string();
    fs::copy_file(*project, file);
    const std::string before = contentOf(file);
    Program p(folder / "program");
    ASSERT_TRUE(p.data().OpenProjectFile(file));
    EXPECT_TRUE(p.host.exceptions.empty());
    auto& tree = p.app->window<TForm01_Projektverwaltung>();
    // Asserted, not just expected: the loop below reads grid rows and tree nodes up to this count.
    ASSERT_EQ(tree.positionCount(), kPositions);
    // the tree lists every position with its quantity, in the order written; the last is current
    ASSERT_EQ(tree.get<ui::TreeView>("VST_Form01").nodeCount(), kPositions + 1);
    // Node 0 of the tree is the one node that is no position, so k serves as the index of both the
    // grid row and the tree node.
    for (int k = 1; k <= kPositions; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(0, k), nameOf(k));
        EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(1, k), generated_project::quantityOf(k));
        EXPECT_EQ(tree.get<ui::StringGrid>("StrGrid").cell(2, k), "0");
        EXPECT_EQ(
            tree.get<ui::TreeView>("VST_Form01").cellText(*tree.get<ui::TreeView>("VST_Form01").nodeAt(k), 0),
            nameOf(k));
        EXPECT_EQ(
            tree.get<ui::TreeView>("VST_Form01").cellText(*tree.get<ui::TreeView>("VST_Form01").nodeAt(k), 1),
            generated_project::quantityOf(k));
    }
    EXPECT_EQ(tree.currentPositionRow, kPositions);
    auto& channel = p.app->window<TForm02_SchieneSchraube>();
    // Checks the switch at three places: the tree's current name, the model's input and the
    // panel's field. The cast drops the decimals std::to_string would add to a floating-point
    // number ("12.000000" instead of "12"), so the generated thicknesses must be whole numbers.
    const auto shows = [&](int k) {
        SCOPED_TRACE(nameOf(k));
        EXPECT_EQ(tree.currentName(), nameOf(k));
        EXPECT_EQ(p.app->model().input.fixtureThickness, generated_project::fixtureThicknessOf(k));
        EXPECT_EQ(channel.get<ui::Edit>("E_Anbauteildicke").text(),
                  std::to_string(static_cast<int>(generated_project::fixtureThicknessOf(k))));
    };
    shows(kPositions);
    // Open wrote nothing
    EXPECT_EQ(contentOf(file), before);
    // a switch loads the position it goes to, from either end of the list and between
    for (int k : {1, 2, 997, 1000, 1999, kPositions, 3}) {
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(k), 0);
        shows(k);
    }
    EXPECT_TRUE(p.host.exceptions.empty());
}

TEST_F(ManyPositionsTest, TheFirstDamagedPlaceDownTheListIsNamedAtOpen) {
    struct Case {
        const char* what;
        std::vector<std::string> statements;
        std::string named; // the message's last line
    };
    // Apart from the first and the missing row's partner, the pairs set two damages against each
    // other. In the second case a check table by table would meet P1500 in Menu02 first; the
    // expected P1000 in Menu07 shows that list order goes before table order. Table order decides
    // only within one position, as in the third case.
    const Case cases[] = {
        {"a value of the last position",
         {set("Menu02_Schieneschraube", "Material", "7", "P2000")},
         "Position „P2000“, Tabelle Menu02_Schieneschraube, Spalte Material: der Wert „7“ ist ungültig."},
        {"an earlier position's later table before a later position's earlier table",
         {set("Menu02_Schieneschraube", "Material", "7", "P1500"),
          set("Menu07_Belastung", "AnzahlLast", "51", "P1000")},
         "Position „P1000“, Tabelle Menu07_Belastung, Spalte AnzahlLast: der Wert „51“ ist ungültig."},
        {"of one position, the earlier table",
         {set("Menu07_Belastung", "AnzahlLast", "51", "P1000"),
          set("Menu03_Beton", "BetonDeckung", "101", "P1000")},
         "Position „P1000“, Tabelle Menu03_Beton, Spalte BetonDeckung: der Wert „101“ ist ungültig."},
        {"a row missing",
         {"DELETE FROM Menu04_Bewehrung WHERE PositionNames = 'P1200'",
          set("Menu07_Belastung", "AnzahlLast", "51", "P1300")},
         "Position „P1200“: in der Tabelle Menu04_Bewehrung fehlt ihre Zeile."},
        {"the position list's own row",
         {set("Menu01_Position", "KonBerJ", "9", "P1999"),
          set("Menu02_Schieneschraube", "Material", "7", "P2000")},
         "Position „P1999“, Tabelle Menu01_Position, Spalte KonBerJ: der Wert „9“ ist ungültig."},
    };
    // One program goes through all cases, so a refused file must also leave it able to judge the
    // next one.
    Program p(folder / "program");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = copyChangedBy(c.statements);
        // The host collects exceptions over the whole run; without clearing, the count of one
        // below would fail from the second case on.
        p.host.exceptions.clear();
        EXPECT_FALSE(p.data().OpenProjectFile(file));
        ASSERT_EQ(p.host.exceptions.size(), 1u);
        EXPECT_EQ(p.host.exceptions.front(),
                  "Die Projektdatei " + file + " ist beschädigt und wird nicht geöffnet.\n" + c.named);
        // the program keeps its own project
        EXPECT_TRUE(p.app->session().projectFilePath.empty());
    }
}

// A table is read once for all positions: a position's rows count wherever they are stored, a
// value refused on its own and a row set its panel refuses are found in list order whichever is
// stored first, and a name listed twice is the same position both times.
TEST_F(ManyPositionsTest, RowsAreTakenByPositionWhereverTheyAreStored) {
    struct Case {
        const char* what;
        std::vector<std::string> statements;
        std::string named; // the message's last line; empty: the file opens
    };
    // the load rows of a position doubled six times: 64 loads
    std::vector<std::string> loadsOfP900;
    // Each statement inserts the position's rows again, so its one row becomes 2, 4, 8, 16, 32 and
    // then 64. Five rounds would stop at 32, which the limit of 50 still allows.
    for (int i = 0; i < 6; ++i)
        loadsOfP900.push_back(
            "INSERT INTO Menu07_LastGrid SELECT * FROM Menu07_LastGrid WHERE PositionNames = 'P900'");
    // Both lists begin with the same six doublings and differ only in where the bad value lies:
    // P1000 comes after P900 in the list, P800 before it.
    auto manyLoadsAndALaterValue = loadsOfP900;
    manyLoadsAndALaterValue.push_back(set("Menu07_LastGrid", "KraftN", "'abc'", "P1000"));
    auto aValueBeforeManyLoads = loadsOfP900;
    aValueBeforeManyLoads.push_back(set("Menu07_LastGrid", "KraftN", "'abc'", "P800"));
    // The pairs run in both directions, so neither kind of refusal can win merely by being checked
    // first. The load added for P5 is stored behind P1000's bad one, yet P5 is named. In the last
    // two cases P4's list row is renamed to P3, which lists P3 twice and leaves P4's rows in the
    // other tables without a list entry; that alone is no damage.
    const Case cases[] = {
        {"a list item refused by the panel before a value refused on its own, in one table",
         {set("Menu02_Schieneschraube", "Anbauteildicke", "-5", "P1500"),
          set("Menu02_Schieneschraube", "Material", "7", "P1000")},
         "Position „P1000“, Tabelle Menu02_Schieneschraube, Spalte Material: der Wert „7“ ist ungültig."},
        {"a value refused on its own before a list item refused by the panel, in one table",
         {set("Menu02_Schieneschraube", "Material", "7", "P1000"),
          set("Menu02_Schieneschraube", "Anbauteildicke", "-5", "P900")},
         "Position „P900“, Tabelle Menu02_Schieneschraube, Spalte Anbauteildicke: der Wert „-5“ ist "
         "ungültig."},
        {"a position's load stored after every other position's rows",
         {set("Menu07_LastGrid", "KraftN", "'abc'", "P1000"),
          "INSERT INTO Menu07_LastGrid (PositionNames, LastNames, KraftN) VALUES ('P5', 'L2', 'xyz')"},
         "Position „P5“, Tabelle Menu07_LastGrid, Spalte KraftN: der Wert „xyz“ ist ungültig."},
        {"more loads than the panel takes, before a later position's value", manyLoadsAndALaterValue,
         "Position „P900“, Tabelle Menu07_LastGrid: 64 Zeilen, zulässig sind 1 bis 50."},
        {"an earlier position's value, before more loads than the panel takes", aValueBeforeManyLoads,
         "Position „P800“, Tabelle Menu07_LastGrid, Spalte KraftN: der Wert „abc“ ist ungültig."},
        {"a name listed twice, before a later position's value",
         {set("Menu01_Position", "PositionNames", "'P3'", "P4"),
          set("Menu03_Beton", "BetonDeckung", "101", "P2000")},
         "Position „P2000“, Tabelle Menu03_Beton, Spalte BetonDeckung: der Wert „101“ ist ungültig."},
        {"a name listed twice", {set("Menu01_Position", "PositionNames", "'P3'", "P4")}, ""},
    };
    // The case that opens stands last, so the refusals before it are met by a program that has no
    // project file open yet.
    Program p(folder / "program");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = copyChangedBy(c.statements);
        p.host.exceptions.clear();
        if (c.named.empty()) {
            EXPECT_TRUE(p.data().OpenProjectFile(file));
            EXPECT_TRUE(p.host.exceptions.empty());
            EXPECT_EQ(p.app->session().projectFilePath, file);
            continue;
        }
        EXPECT_FALSE(p.data().OpenProjectFile(file));
        // Asserted because front() on an empty list is undefined; exactly one message also means
        // that the second damage is not reported as well.
        ASSERT_EQ(p.host.exceptions.size(), 1u);
        EXPECT_EQ(p.host.exceptions.front(),
                  "Die Projektdatei " + file + " ist beschädigt und wird nicht geöffnet.\n" + c.named);
    }
}

} // namespace
