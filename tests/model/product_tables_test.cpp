/*
 * Loads the geometry tables of the product catalogue and compares them with expected numbers typed
 * in here, then checks that the load touched no other part of the catalogue. The fixture fills a
 * ProductCatalog through LoadProductTables before each test, and the tests read the cells back
 * through a Document built over that catalogue. Rows are addressed by catalogue number from 1, so
 * row 0 is an empty slot, while column 0 is empty in the profile table but holds real values in
 * the two bolt tables. The DocumentShapes tests work without the fixture and check array sizes and
 * document equality.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/ProductTables.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, float>>; // (column, value)

// The table is kept as text because cell() selects by it and the failure trace prints it. Columns
// missing from cells are not compared.
struct GeometryRow {
    const char* table;
    int row;
    Cells cells;
};

// Indexes with at(), so a mistyped row or column in the expected list throws and fails the test
// instead of reading past the array. ADD_FAILURE records a failure without ending the test, so the
// 0 is only there to give the caller a value to go on with.
float cell(const Document& m, const std::string& table, int row, int column) {
    if (table == "profileTable") return m.catalog.profileTable.at(row).at(column);
    if (table == "boltDimensionTable") return m.catalog.boltDimensionTable.at(row).at(column);
    if (table == "boltHeadTable") return m.catalog.boltHeadTable.at(row).at(column);
    ADD_FAILURE() << "unknown table " << table;
    return 0;
}

// Variadic because the preprocessor splits a braced list at its commas; __VA_ARGS__ joins the
// pieces again. CELLS(profileTable, 1, {{1, 28}}) becomes GeometryRow{"profileTable", 1, Cells{{1,
// 28}}}.
#define CELLS(table, row, ...)                                                                               \
    GeometryRow {                                                                                            \
#table, row, Cells __VA_ARGS__                                                                       \
    }

// First, middle and last read column of every row, as the catalogue lists them.
const std::vector<GeometryRow> kGeometryRows = {
    CELLS(profileTable, 1, {{1, 28}, {8, 3.5}, {16, 1.25}}),        // 28/15
    CELLS(profileTable, 2, {{1, 38}, {8, 4.1}, {16, 1.25}}),        // 38/17
    CELLS(profileTable, 3, {{1, 40}, {8, 4.1}, {16, 1.5}}),         // 40/25
    CELLS(profileTable, 4, {{1, 49}, {8, 4.1}, {16, 1.5}}),         // 49/30
    CELLS(profileTable, 5, {{1, 54}, {8, 5}, {16, 1.5}}),           // 54/33
    CELLS(profileTable, 6, {{1, 72}, {8, 6}, {16, 3.5}}),           // 72/49
    CELLS(profileTable, 7, {{1, 40}, {8, 4}, {16, 1}}),             // 40/22
    CELLS(profileTable, 8, {{1, 50}, {8, 5}, {16, 1.5}}),           // 50/30
    CELLS(profileTable, 9, {{1, 52}, {8, 6}, {16, 2}}),             // 52/34
    CELLS(profileTable, 10, {{1, 72}, {8, 6}, {16, 2}}),            // 72/48
    CELLS(boltDimensionTable, 1, {{0, 11.3}, {5, 3.75}, {9, 4}}),   // M8
    CELLS(boltDimensionTable, 2, {{0, 13.9}, {5, 4.62}, {9, 5}}),   // M10
    CELLS(boltDimensionTable, 3, {{0, 17.3}, {5, 5.2}, {9, 6}}),    // M12
    CELLS(boltDimensionTable, 4, {{0, 21.8}, {5, 6.93}, {9, 8}}),   // M16
    CELLS(boltDimensionTable, 5, {{0, 27}, {5, 8.66}, {9, 10}}),    // M20
    CELLS(boltDimensionTable, 6, {{0, 32.5}, {5, 10.39}, {9, 12}}), // M24
    CELLS(boltDimensionTable, 7, {{0, 35.8}, {5, 10.39}, {9, 12}}), // M30
    CELLS(boltHeadTable, 1, {{0, 23}, {3, 1}, {11, 0}}),            // profile 1
    CELLS(boltHeadTable, 2, {{0, 31}, {3, 2}, {11, 0}}),            // profile 2
    CELLS(boltHeadTable, 3, {{0, 34.5}, {3, 5.7}, {11, 1.5}}),      // profiles 3, 7
    CELLS(boltHeadTable, 4, {{0, 43.3}, {3, 7.6}, {11, 1.5}}),      // profiles 4, 5, 8, 9
    CELLS(boltHeadTable, 5, {{0, 59.5}, {3, 11}, {11, 1.5}}),       // profiles 6, 10
    // Columns that vary inside a row beyond the three above.
    CELLS(profileTable, 1, {{2, 15}, {3, 25}, {5, 32}, {6, 6}, {12, 12}, {14, 2.2}}),
    CELLS(profileTable, 5, {{3, 35}, {5, 124}, {6, 11}, {7, 24}, {14, 7.5}, {15, 3}}),
    CELLS(profileTable, 9, {{3, 35}, {5, 123}, {7, 26.3}, {12, 22.5}, {13, 7.3}, {14, 11.5}}),
    CELLS(profileTable, 10, {{2, 48}, {6, 11}, {10, 5}, {11, 19.5}, {12, 34}, {13, 9.3}, {14, 15.2}}),
    CELLS(boltDimensionTable, 4, {{1, 15.9}, {2, 24}, {3, 27.7}, {6, 13.86}, {7, 12}, {8, 6.92}}),
    CELLS(boltHeadTable, 5, {{1, 31}, {2, 12}, {4, 17.4}, {5, 41.5}, {6, 30}, {9, 4}}),
};

// GoogleTest builds a new fixture object for each test, so a test may change the catalogue, as
// WritesNothingElse does, without disturbing the others.
class ProductTables : public ::testing::Test {
protected:
    // Runs after both members are constructed, so the tests rely on model.catalog showing what is
    // written to catalog after model was built.
    void SetUp() override { LoadProductTables(catalog); }
    ProductCatalog catalog; // empty until the geometry tables are loaded into it
    // Has to stay below catalog: members are initialised in declaration order, and this one takes
    // catalog in its constructor.
    Document model{catalog};
};

TEST_F(ProductTables, GeometryCellsMatchTheCatalogue) {
    for (const GeometryRow& row : kGeometryRows) {
        for (const auto& [column, expected] : row.cells) {
            // The assertion text is the same on each pass, so the trace names the cell, for
            // example profileTable[1][8].
            SCOPED_TRACE(::testing::Message() << row.table << "[" << row.row << "][" << column << "]");
            EXPECT_FLOAT_EQ(cell(model, row.table, row.row, column), expected);
        }
    }
}

// The arrays start at 0 and bolt sizes at 1, hence m - 1: size 7 reads thickness[6] = 4 and
// diameter[6] = 50.
TEST_F(ProductTables, WashersPerBoltSize) {
    //                          m:  1     2    3    4    5    6    7
    const float thickness[] = {1.6f, 2, 2.5f, 3, 3, 4, 4};
    const float diameter[] = {16, 20, 24, 30, 37, 44, 50};
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_FLOAT_EQ(model.catalog.washerThicknesses[m], thickness[m - 1]);
        EXPECT_FLOAT_EQ(model.catalog.washerDiameters[m], diameter[m - 1]);
    }
}

TEST_F(ProductTables, MinimumChannelLengthPerProfile) {
    // This list and the one below split profiles 1 to 10 without overlap; a further profile is
    // checked only once it is added to one of them.
    for (int p : {1, 2, 3, 4, 7, 8})
        EXPECT_FLOAT_EQ(model.catalog.minChannelLengthPerProfile[p], 100) << p;
    for (int p : {5, 6, 9, 10})
        EXPECT_FLOAT_EQ(model.catalog.minChannelLengthPerProfile[p], 200) << p;
}

// M30 has its own length allowance but draws the M24 nut; its washer is 50 across.
TEST_F(ProductTables, M30UsesItsOwnAllowanceAndTheM24Nut) {
    EXPECT_FLOAT_EQ(model.catalog.boltDimensionTable[7][0], 35.8f);
    EXPECT_FLOAT_EQ(model.catalog.boltDimensionTable[6][0], 32.5f);
    // Column 0 is left out because it is the allowance that differs, 35.8 against 32.5. Column 4
    // is not compared either.
    for (int column : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_FLOAT_EQ(model.catalog.boltDimensionTable[7][column],
                        model.catalog.boltDimensionTable[6][column])
            << column;
    // Two empty rows would also be equal, so a fixed number anchors the comparison above.
    EXPECT_FLOAT_EQ(model.catalog.boltDimensionTable[7][2], 36);
    EXPECT_FLOAT_EQ(model.catalog.washerDiameters[7], 50);
}

// Groups 1 and 2 carry only head columns 0..3; the unread columns and the empty row/column 0 stay zero.
TEST_F(ProductTables, EmptyCellsStayZero) {
    for (int g : {1, 2})
        for (int column = 4; column < kBoltHeadColumns; ++column)
            EXPECT_EQ(model.catalog.boltHeadTable[g][column], 0.0f) << g << "," << column;
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(model.catalog.profileTable[p][0], 0.0f);
        EXPECT_EQ(model.catalog.profileTable[p][4], 0.0f);
        // Column 16 is the last one read, so the check for zeros starts at 17 and runs to the
        // declared width.
        for (int column = 17; column < kProfileTableColumns; ++column)
            EXPECT_EQ(model.catalog.profileTable[p][column], 0.0f);
    }
    for (float v : model.catalog.profileTable[0])
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(model.catalog.boltDimensionTable[3][4], 0.0f);
    EXPECT_EQ(model.catalog.washerThicknesses[0], 0.0f);
}

// Only the geometry tables are written: clearing them again gives an empty catalogue.
TEST_F(ProductTables, WritesNothingElse) {
    // Resets each table that the load fills; whatever else it wrote would survive and show up in
    // the comparison below. A geometry table added to LoadProductTables needs its own line here,
    // or this test fails.
    catalog.profileTable = {};
    catalog.boltDimensionTable = {};
    catalog.boltHeadTable = {};
    catalog.washerThicknesses = {};
    catalog.washerDiameters = {};
    catalog.minChannelLengthPerProfile = {};
    EXPECT_TRUE(catalog == ProductCatalog{});
}

// The catalogue tables have lower bounds and may grow, while the input arrays must match exactly.
// A size is one more than the highest index: 11 covers profiles 1 to 10 plus slot 0.
TEST(DocumentShapes, TablesHoldTheCatalogueCounts) {
    Document m;
    EXPECT_GE(m.catalog.profileTable[1].size(), 21u);
    EXPECT_GE(m.catalog.boltDimensionTable[1].size(), 12u);
    EXPECT_GE(m.catalog.boltHeadTable[1].size(), 13u);
    EXPECT_EQ(m.input.bracketBoltX.size(), 51u);
    EXPECT_EQ(m.input.loadNEdPerProfile.size(), 11u);
    EXPECT_EQ(m.input.loadNEdPerProfile[1].size(), 51u);
}

// Tests compare whole document states (a reset, a drawing that must leave the document as it was):
// a change in any part the document holds, the product catalog and its nested values included,
// makes two documents differ.
TEST(DocumentShapes, EqualityComparesEveryRecord) {
    // Plain function pointers are enough because the lambdas below capture nothing. An entry that
    // omits the third value gets nullptr and leaves the catalogue alone.
    struct Change {
        const char* what;
        void (*apply)(Document&);
        void (*applyToCatalog)(ProductCatalog&) = nullptr; // a document over a catalogue so changed
    };
    // Fills the apply slot of the catalogue entries, since the loop calls apply without a null
    // check.
    const auto none = [](Document&) {};
    const Change changes[] = {
        {"catalog geometry", none,
         [](ProductCatalog& c) { c.profileTable[3][ProfileColumn::SlotWidth] = 1; }},
        {"catalog least edge distance", none,
         [](ProductCatalog& c) { c.cMinFireMultiSidedPerProfile[10] = 1; }},
        {"catalog Z41/22 values", none, [](ProductCatalog& c) { c.z4122ByMaterial[2].gammaMsBoltShear = 1; }},
        {"catalog default factor", none, [](ProductCatalog& c) { c.gammaMsBoltShearDefaultByGrade[4] = 1; }},
        {"active factor", [](Document& m) { m.design.calc.gammaMsBoltShearByGrade[4] = 1; }},
        {"user h_ef", [](Document& m) { m.input.userHefPerProfile[10] = 1; }},
        {"panel choice", [](Document& m) { m.input.choices.profileOffered[10] = 1; }},
        {"derived sliding range", [](Document& m) { m.derived.slidingRangeEnd[10] = 1; }},
        {"derived check state", [](Document& m) { m.derived.hasInputErrors = 1; }},
        {"result", [](Document& m) { m.design.results.autoChosenProfile = 1; }},
        {"capacity table", [](Document& m) { m.design.capacity.storedTableCount = 1; }},
        {"drawing geometry", [](Document& m) { m.geometry.captionTopView = "x"; }},
    };
    for (const Change& c : changes) {
        // A new catalogue per entry keeps one change from leaking into the next. It is changed
        // before the document is built over it and, being declared first, outlives that document.
        ProductCatalog catalog = StartCatalog();
        if (c.applyToCatalog != nullptr) c.applyToCatalog(catalog);
        Document changed{catalog};
        c.apply(changed);
        // An entry proves something only if the value it sets differs from the start value; if a
        // start value became 1, its entry would fail here.
        EXPECT_FALSE(changed == Document{}) << c.what;
    }
    // A document over an unchanged copy of the run's catalogue is equal to one over the run's own.
    const ProductCatalog copy = StartCatalog();
    // The counterpart to the loop: equality has to look at the catalogue's contents, not at which
    // catalogue object is used, otherwise the differences above would prove nothing.
    EXPECT_TRUE(Document{copy} == Document{});
}

} // namespace
