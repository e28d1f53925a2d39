/*
 * Holds the layout of the project database to what the storage code and the panels rely on. One
 * test lets the sqlite3 shell list a fresh working copy and compares the text with a stored
 * listing; the others walk the tables that storage::projectTables declares and need no database.
 * These check the layout against two separate lists, the column bounds and the control bindings. A
 * new column therefore needs a bound, and the stored listing or a column count may have to change
 * with it.
 */
#include <cstdio>
#include <memory>
#include <string_view>

#include "StorageFixture.h"
#include "panels/BindingTable.h"
#include "storage/ColumnBounds.h"
#include "storage/ProjectSchema.h"

namespace storage_test {
namespace {

// Collects what the command prints until fread returns 0. The unique_ptr closes the pipe with
// pclose on every way out; if popen fails, the pointer is null, the loop does not start and the
// result is empty.
std::string run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0)
        out.append(buf, n);
    return out;
}

// The working copy as the database's own shell sees it: table list, each table's columns with
// their declared types, the journal mode, the file's marks and the first position's rows.
TEST_F(StorageTest, NewWorkingCopyMatchesTheGoldenListing) {
    startUp();
    std::string script = ".tables\nPRAGMA journal_mode;\nPRAGMA application_id;\nPRAGMA user_version;\n";
    // table_info does not print the name of its table, so each name is selected as a line of its
    // own ahead of it. That lets a difference be traced to its table.
    for (const char* t :
         {"Menu_Options", "Menu01_Projektverwaltung", "Menu01_Position", "Menu02_Schieneschraube",
          "Menu03_Beton", "Menu04_Bewehrung", "Menu05_Zulagebewehrung", "Menu06_Rbewehrung",
          "Menu07_Belastung", "Menu07_deltaX", "Menu07_LastGrid"})
        script += std::string("SELECT '") + t + "';\nPRAGMA table_info(" + t + ");\n";
    // typeof shows the kind of value the engine kept in the row, which the declared column type
    // does not settle by itself.
    script += "SELECT KonBerJ, PositionNames, PositionStuk, typeof(KonBerJ), typeof(PositionStuk) FROM "
              "Menu01_Position;\n";
    script += "SELECT PositionNames, count(*) FROM Menu07_deltaX GROUP BY PositionNames;\n";
    script += "SELECT PositionNames FROM Menu03_Beton;\n";
    // The stream that writes the script is a temporary, destroyed at the end of its statement, so
    // the file is complete before the shell reads it.
    const std::string scriptPath = path("listing.sql");
    { std::ofstream(scriptPath) << script; }
    // Error output is joined to the listing, so a missing shell or a refused statement shows up as
    // a difference. The single quotes keep paths with spaces whole.
    const std::string listing = run("sqlite3 -batch '" + working() + "' < '" + scriptPath + "' 2>&1");

    const std::string goldenPath = std::string(QORVANE_TEST_DATA) + "/storage/working_copy_listing.txt";
    const std::string golden = bytes(goldenPath);
    if (listing != golden) {
        // The listing is written out only on a mismatch, because diff needs both sides as files.
        std::ofstream(path("actual.txt")) << listing;
        FAIL() << "listing differs from " << goldenPath << ":\n"
               << run("diff -u '" + goldenPath + "' '" + path("actual.txt") + "'");
    }
}

TEST(ProjectSchema, EighteenTablesWithKeysAndVariantsInCreationOrder) {
    const auto all = storage::projectTables();
    ASSERT_EQ(all.size(), 18u);
    // 11 base tables and 3 of variant 3 leave 4 of the 18 for the remaining kinds.
    EXPECT_EQ(storage::tablesOf(storage::TableKind::Base).size(), 11u);
    EXPECT_EQ(storage::tablesOf(storage::TableKind::Variant3).size(), 3u);
    EXPECT_STREQ(storage::tablesOf(storage::TableKind::Variant3)[1].name, "Menu09_3_BoltGrid");
    for (int v = 1; v <= 3; ++v)
        EXPECT_EQ(std::string(storage::variantMarkerTable(v)),
                  "Menu09_" + std::to_string(v) + "_Konsolenabmessungen");
    for (const storage::TableDef& t : all) {
        SCOPED_TRACE(t.name);
        bool hasKey = false;
        for (const storage::ColumnDef& c : t.columns)
            hasKey = hasKey || std::string_view(c.name) == "PositionNames";
        // Checked in both directions: a table that calls itself keyed must have the PositionNames
        // column, and one that does not must lack it.
        EXPECT_EQ(hasKey, t.keyed());
    }
    // Column counts as the tables declare them.
    struct Count {
        const char* table;
        size_t columns;
    } counts[] = {{"Menu09_1_Konsolenabmessungen", 12},
                  {"Menu09_2_Konsolenabmessungen", 10},
                  {"Menu09_3_Konsolenabmessungen", 10},
                  {"Menu10_1_KonsolenBelastung", 9},
                  {"Menu10_2_KonsolenBelastung", 9},
                  {"Menu10_3_KonsolenBelastung", 12},
                  {"Menu03_Beton", 28},
                  {"Menu07_LastGrid", 13}};
    for (const Count& c : counts)
        EXPECT_EQ(storage::tableDef(c.table).columns.size(), c.columns) << c.table;
}

// Every column of the layout says what the program writes into it, once: nothing the program reads
// goes unchecked at Open. An edit's column is written by a number edit of the table's panel.
TEST(ColumnBounds, EveryColumnOfTheLayoutHasOneBoundAndEveryEditIsThere) {
    std::size_t columns = 0;
    for (const storage::TableDef& t : storage::projectTables())
        for (const storage::ColumnDef& c : t.columns) {
            SCOPED_TRACE(std::string(t.name) + "." + c.name);
            ++columns;
            const storage::ColumnBound* bound = storage::columnBound(t.name, c.name);
            // Stops the test here, since the checks below read through the pointer.
            ASSERT_NE(bound, nullptr);
            if (bound->bound == storage::Bound::Edit) {
                const ControlBinding* edit = storage::editOf(*bound);
                ASSERT_NE(edit, nullptr);
                EXPECT_TRUE(edit->kind == BindingKind::DecimalEdit ||
                            edit->kind == BindingKind::WholeNumberEdit);
            }
            // The switch words are "true" and "false"; the longer one has five letters, which is
            // what the declared length holds.
            if (bound->bound == storage::Bound::Switch) {
                EXPECT_STREQ(c.type, "VARCHAR (5)");
            }
            // rfind from position 0 tests the start of the type only, so VARCHAR of whatever
            // length passes.
            if (bound->bound == storage::Bound::Text || bound->bound == storage::Bound::ClassName) {
                EXPECT_EQ(std::string_view(c.type).rfind("VARCHAR", 0), 0u);
            }
        }
    // Each column has found its bound above, so equal counts leave no room for a bound without a
    // column or for a second bound on the same one.
    EXPECT_EQ(storage::columnBounds().size(), columns);
}

// Every bound control that names a column of the project database names one of the layout: the
// stores and the bounds read at Open find the columns by those names.
TEST(ColumnBounds, EveryBindingRowNamesAColumnOfTheLayout) {
    size_t named = 0;
    for (const BindingTable* table : bindingTables())
        for (const ControlBinding& row : table->rows) {
            // An empty column name marks a control whose value has no column in the project
            // database.
            if (!*row.column) continue;
            SCOPED_TRACE(std::string(table->window) + "." + row.control + ": " + row.column);
            ++named;
            // The binding gives no table here, so a column of that name in one table of the layout
            // is enough, provided it has a bound there.
            bool found = false;
            for (const storage::TableDef& t : storage::projectTables())
                for (const storage::ColumnDef& c : t.columns)
                    found = found || (std::string_view(c.name) == row.column &&
                                      storage::columnBound(t.name, c.name) != nullptr);
            EXPECT_TRUE(found);
        }
    // If the binding tables were empty or named no columns, the loop would check nothing and still
    // pass.
    EXPECT_GT(named, 0u);
}

} // namespace
} // namespace storage_test
