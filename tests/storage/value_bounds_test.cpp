// Every number read from a project file is one the program can write itself: a file holding a
// column's largest or smallest such value opens; one just beyond is refused as damaged, the message
// naming position, table, column and value, and the project open before stays.
#include <gtest/gtest.h>

#include <functional>

#include "ProgramInFolder.h"
#include "platform/db/Database.h"

namespace {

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
        for (const db::Value& v : c.inside) {
            const std::string file = copyWith(c.table, c.column, c.position, v);
            p.host.exceptions.clear();
            p.app->services().storage->OpenProjectFile(file);
            EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            EXPECT_EQ(p.app->session().projectFilePath, file);
        }
        for (std::size_t i = 0; i < c.outside.size(); ++i) {
            const std::string file = copyWith(c.table, c.column, c.position, c.outside[i]);
            p.host.exceptions.clear();
            const std::string before = p.app->session().projectFilePath;
            p.app->services().storage->OpenProjectFile(file);
            ASSERT_EQ(p.host.exceptions.size(), 1u);
            EXPECT_EQ(p.host.exceptions[0], "Die Projektdatei " + file +
                                                " ist beschädigt und wird nicht geöffnet.\nPosition „" +
                                                position + "“, Tabelle " + c.table + ", Spalte " + c.column +
                                                ": der Wert „" + c.shown[i] + "“ ist ungültig.");
            EXPECT_EQ(p.app->session().projectFilePath, before);
        }
    }
}

} // namespace
