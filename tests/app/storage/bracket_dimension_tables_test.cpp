// The bracket dimension tables and the general bracket's bolt table on a real project file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppStorage.h"
#include "app/Form_00_Haupt.h"
#include "app/StoredApp.h"
#include "model/Document.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "platform/db/Database.h"
#include "storage/BracketDimensionTables.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"

namespace {

// The variant handler as far as these tables need it: the variant and its panel docked.
struct DockingVariants : BracketVariantHandler {
    App* app = nullptr;
    void ApplyBracketVariant(int variant) override {
        app->model().input.bracketVariant = variant;
        app->window<TForm09_1_Konsolenabmessungen>().DockIntoCategoryPanel();
        app->window<TForm09_2_Konsolenabmessungen>().DockIntoCategoryPanel();
        app->window<TForm09_3_Konsolenabmessungen>().DockIntoCategoryPanel();
    }
};

class BracketTablesTest : public ::testing::Test {
protected:
    BracketTablesTest() : stored({}, &variants) {
        variants.app = stored.app.get();
        app().panelContext().ui().setDecimalSeparator('.');
    }
    App& app() { return *stored.app; }
    Document& m() { return app().model(); }
    TDataModule1& data() { return app().projectStorage().data(); }
    BracketDimensionTables& tables() { return app().projectStorage().bracketTables(); }
    db::Database& file() { return data().live(); }
    TForm01_Projektverwaltung& tree() { return app().window<TForm01_Projektverwaltung>(); }
    TForm09_1_Konsolenabmessungen& panel1() { return app().window<TForm09_1_Konsolenabmessungen>(); }
    TForm09_2_Konsolenabmessungen& panel2() { return app().window<TForm09_2_Konsolenabmessungen>(); }
    TForm09_3_Konsolenabmessungen& panel3() { return app().window<TForm09_3_Konsolenabmessungen>(); }

    void takeVariant(int variant) { variants.ApplyBracketVariant(variant); }
    // Types the text into the panel's edit and leaves it, so that its exit commits it.
    void enter(ui::Form& panel, const char* edit, const std::string& text) {
        ui::Edit& e = panel.get<ui::Edit>(edit);
        e.setFocus();
        e.setText(text);
        app().mainWindow().get<ui::Edit>("E_FocusAus").setFocus();
    }
    // A second position "name" in the list, made current (its rows of the bracket tables only).
    void addPosition(const std::string& name) {
        const int row = tree().positionCount() + 1;
        tree().setPositionCount(row);
        tree().get<ui::StringGrid>("StrGrid").setCell(0, row, name);
        tree().get<ui::StringGrid>("StrGrid").setCell(1, row, "1");
        tree().get<ui::StringGrid>("StrGrid").setCell(2, row, "3");
        makeCurrent(row);
    }
    void makeCurrent(int row) {
        tree().currentPositionRow = row;
        tree().storedPositionKey = tree().currentName();
    }
    std::vector<db::Row> rowsOf(const char* table, const std::string& name) {
        return file().query(db::Sql::composed(std::string("SELECT *, typeof(\"KonBoltX\") AS kind FROM ") +
                                              db::quoteIdentifier(table) +
                                              " WHERE \"PositionNames\" = :n ORDER BY rowid"),
                            {{"n", name}});
    }
    db::Row dimensionRow(const char* table) {
        db::Row r;
        file().queryOne(db::Sql::composed(std::string("SELECT * FROM ") + db::quoteIdentifier(table) +
                                          " WHERE \"PositionNames\" = :n"),
                        {{"n", tree().currentName()}}, r);
        return r;
    }
    // The bolts of the model as the panel's grid would give them.
    void setBolts(std::vector<float> xs) {
        m().input.bracketBoltCount = static_cast<int32_t>(xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            m().input.bracketBoltX[i + 1] = xs[i];
    }

    DockingVariants variants;
    StoredApp stored;
};

TEST_F(BracketTablesTest, VariantOneRowIsWrittenFromThePanelAndUpdated) {
    takeVariant(1);
    TForm09_1_Konsolenabmessungen& p = panel1();
    enter(p, "E_KonAr1", "40");
    enter(p, "E_KonB", "260");
    enter(p, "E_KonAnz", "3");
    p.get<ui::CheckBox>("ChB_Kon_Dx").setChecked(true);
    enter(p, "E_Kon_Dx", "15");
    tables().CreateMenu09_1_KonsolenabmessungenTable();
    tables().InsertMenu09_1_KonsolenabmessungenRow();
    db::Row r = dimensionRow("Menu09_1_Konsolenabmessungen");
    EXPECT_EQ(r.integer("KonAr1"), 40);
    EXPECT_EQ(r.real("KonB"), 260.0);
    EXPECT_EQ(r.integer("KonBoltAnz"), 3);
    EXPECT_EQ(r.text("DruckpunktEnable"), "false");
    EXPECT_EQ(r.text("KonDxEnable"), "true");
    // the range as the channel takes it, which the edit shows
    EXPECT_EQ(r.integer("KonDx"), std::llround(m().input.bracketOffsetDx));
    EXPECT_EQ(p.get<ui::Edit>("E_Kon_Dx").text(), std::to_string(r.integer("KonDx")));

    enter(p, "E_KonH", "180");
    enter(p, "E_KonAnz", "4");
    data().updateRows("Menu09_1_Konsolenabmessungen");
    r = dimensionRow("Menu09_1_Konsolenabmessungen");
    EXPECT_EQ(r.integer("KonH"), 180);
    EXPECT_EQ(r.integer("KonBoltAnz"), 4);
    // one row for the position, no more
    EXPECT_EQ(file().query("SELECT * FROM \"Menu09_1_Konsolenabmessungen\"").size(), 1u);
}

// A stored width of 200.4 comes back as 200 (the width handler takes the edit's whole number), the
// bolts centred at the stored spacing; a switch stored as anything but "true" loads unticked.
TEST_F(BracketTablesTest, VariantOneLoadRunsTheWidthAndToleranceExits) {
    takeVariant(1);
    tables().CreateMenu09_1_KonsolenabmessungenTable();
    tables().InsertMenu09_1_KonsolenabmessungenRow();
    file().execute("UPDATE \"Menu09_1_Konsolenabmessungen\" SET \"KonB\" = 200.4, \"KonBoltDs\" = 100, "
                   "\"KonBoltAnz\" = 2, \"DruckpunktEnable\" = 'TRUE', \"KonDxEnable\" = 'true'");
    panel1().get<ui::CheckBox>("ChB_Druckpunkt").setChecked(true);
    tables().LoadMenu09_1_KonsolenabmessungenRow();
    EXPECT_EQ(panel1().get<ui::Edit>("E_KonB").text(), "200");
    EXPECT_EQ(m().input.bracketB, 200.0f);
    // bolts at (200 - 100) / 2 = 50 and 150
    EXPECT_EQ(m().input.bracketBoltX[1], 50.0f);
    EXPECT_EQ(m().input.bracketBoltX[2], 150.0f);
    EXPECT_FALSE(panel1().get<ui::CheckBox>("ChB_Druckpunkt").checked());
    EXPECT_FALSE(panel1().get<ui::Edit>("E_KonBp").enabled());
    EXPECT_EQ(m().input.compressionPointGiven, 0);
    EXPECT_TRUE(panel1().get<ui::CheckBox>("ChB_Kon_Dx").checked());
    EXPECT_TRUE(panel1().get<ui::Edit>("E_Kon_Dx").enabled());
    EXPECT_EQ(m().input.displacementRangeEnabled, 1);
}

TEST_F(BracketTablesTest, VariantTwoRoundTrip) {
    takeVariant(2);
    TForm09_2_Konsolenabmessungen& p = panel2();
    enter(p, "E_2_KonB", "240");
    enter(p, "E_2_KonA", "60");
    tables().CreateMenu09_2_KonsolenabmessungenTable();
    tables().InsertMenu09_2_KonsolenabmessungenRow();
    EXPECT_EQ(dimensionRow("Menu09_2_Konsolenabmessungen").integer("KonRiAb"), 60);
    p.get<ui::Edit>("E_2_KonA").setText("0");
    m().input.bracketA = 0;
    tables().LoadMenu09_2_KonsolenabmessungenRow();
    EXPECT_EQ(p.get<ui::Edit>("E_2_KonA").text(), "60");
    EXPECT_EQ(m().input.bracketA, 60.0f);
    EXPECT_EQ(m().input.bracketB, 240.0f);
}

TEST_F(BracketTablesTest, VariantThreeKeepsANegativePosition) {
    takeVariant(3);
    enter(panel3(), "E_3_KonX", "-25");
    tables().CreateMenu09_3_KonsolenabmessungenTable();
    tables().InsertMenu09_3_KonsolenabmessungenRow();
    EXPECT_EQ(dimensionRow("Menu09_3_Konsolenabmessungen").integer("KonX"), -25);
    panel3().get<ui::Edit>("E_3_KonX").setText("0");
    m().input.bracketX = 0;
    tables().LoadMenu09_3_KonsolenabmessungenRow();
    EXPECT_EQ(panel3().get<ui::Edit>("E_3_KonX").text(), "-25");
    EXPECT_EQ(m().input.bracketX, -25.0f);
}

// A stored row loads into the document and the panel and is stored back byte for byte, for each
// variant. The boxes start in the state opposite to the stored one, so that the load's tick runs
// what the box's click runs (its edits enabled with it).
TEST_F(BracketTablesTest, AStoredRowLoadsAndStoresBackUnchanged) {
    struct Case {
        int variant;
        const char* table;
        const char* values;
        bool point; // the variant has a compression point
    };
    const Case cases[] = {
        {1, "Menu09_1_Konsolenabmessungen",
         "\"KonAr1\" = 41, \"KonAr2\" = 52, \"KonH\" = 163, \"KonB\" = 274, \"DruckpunktEnable\" = 'true', "
         "\"KonBp\" = 35, \"KonCp\" = 46, \"KonBoltDs\" = 107, \"KonBoltAnz\" = 2, "
         "\"KonDxEnable\" = 'true', \"KonDx\" = 0",
         true},
        {2, "Menu09_2_Konsolenabmessungen",
         "\"KonAr1\" = 41, \"KonAr2\" = 52, \"KonH\" = 163, \"KonB\" = 274, \"KonRiAb\" = 68, "
         "\"KonBoltDs\" = 107, \"KonBoltAnz\" = 2, \"KonDxEnable\" = 'true', \"KonDx\" = 0",
         false},
        {3, "Menu09_3_Konsolenabmessungen",
         "\"KonX\" = -19, \"KonAr1\" = 41, \"KonAr2\" = 52, \"KonB\" = 274, \"DruckpunktEnable\" = 'true', "
         "\"KonBp\" = 35, \"KonCp\" = 46, \"KonDxEnable\" = 'true', \"KonDx\" = 0",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        takeVariant(c.variant);
        data().createTable(c.table);
        data().insertRows(c.table);
        file().execute(
            db::Sql::composed(std::string("UPDATE ") + db::quoteIdentifier(c.table) + " SET " + c.values));
        const db::Row stored = dimensionRow(c.table);
        m().input.compressionPointGiven = 0;
        m().input.displacementRangeEnabled = 0;
        data().loadRows(c.table);
        EXPECT_EQ(m().input.bracketAr2, 52.0f);
        EXPECT_EQ(m().input.bracketB, 274.0f);
        EXPECT_EQ(m().input.displacementRangeEnabled, 1);
        if (c.point) {
            EXPECT_EQ(m().input.compressionPointGiven, 1);
            EXPECT_EQ(m().input.bracketBp, 35.0f);
            EXPECT_EQ(m().input.bracketCp, 46.0f);
        }
        switch (c.variant) {
        case 1:
            EXPECT_EQ(panel1().get<ui::Edit>("E_KonAr2").text(), "52");
            EXPECT_TRUE(panel1().get<ui::CheckBox>("ChB_Druckpunkt").checked());
            EXPECT_TRUE(panel1().get<ui::Edit>("E_KonCp").enabled());
            EXPECT_TRUE(panel1().get<ui::Edit>("E_Kon_Dx").enabled());
            break;
        case 2:
            EXPECT_EQ(panel2().get<ui::Edit>("E_2_KonA").text(), "68");
            EXPECT_TRUE(panel2().get<ui::Edit>("E_2_Kon_Dx").enabled());
            break;
        default:
            EXPECT_EQ(panel3().get<ui::Edit>("E_3_KonX").text(), "-19");
            EXPECT_TRUE(panel3().get<ui::CheckBox>("ChB_3_Druckpunkt").checked());
            EXPECT_TRUE(panel3().get<ui::Edit>("E_3_KonCp").enabled());
            EXPECT_TRUE(panel3().get<ui::Edit>("E_3_Kon_Dx").enabled());
            break;
        }
        data().updateRows(c.table);
        const db::Row back = dimensionRow(c.table);
        for (const std::string& column : stored.columns())
            EXPECT_EQ(back.text(column), stored.text(column)) << column;
    }
}

// Four bolts, one at 17.25 mm: every write keeps the exact position (the store included), the
// load shows the rows sorted by x with the current prefix.
TEST_F(BracketTablesTest, BoltRowsKeepExactPositions) {
    takeVariant(3);
    const std::string name = tree().currentName();
    tables().CreateMenu09_3_BoltGridTable();
    setBolts({17.25f, 120, 60, 180});
    tables().InsertAllMenu09_3_BoltGridRows();
    auto rows = rowsOf("Menu09_3_BoltGrid", name);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text("BoltNames"), " Schrauben Nr.1");
    EXPECT_EQ(rows[3].text("BoltNames"), " Schrauben Nr.4");
    EXPECT_EQ(rows[0].text("kind"), "real");
    EXPECT_EQ(rows[0].real("KonBoltX"), 17.25);

    setBolts({50, 150});
    tables().LoadMenu09_3_BoltGridRows();
    EXPECT_EQ(m().input.bracketBoltCount, 4);
    EXPECT_EQ(m().input.loadCount, 4);
    ui::StringGrid& g = panel3().get<ui::StringGrid>("StrGrid_3_Kon");
    ASSERT_EQ(g.rowCount(), 5);
    const std::vector<std::string> shown = {g.cell(1, 1), g.cell(1, 2), g.cell(1, 3), g.cell(1, 4)};
    EXPECT_EQ(shown, (std::vector<std::string>{"17.25", "60", "120", "180"}));
    EXPECT_EQ(g.cell(0, 3), " Schrauben Nr.3");
    EXPECT_EQ(m().input.bracketBoltX[1], 17.25f);
    EXPECT_EQ(m().input.bracketBoltX[2], 60.0f);

    // the store rewrites the rows: 17.25 stays (an update rounding to whole mm would give 17)
    tables().UpdateMenu09_3_BoltGridRows();
    rows = rowsOf("Menu09_3_BoltGrid", name);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].real("KonBoltX"), 17.25);
    EXPECT_EQ(rows[1].real("KonBoltX"), 60.0);
}

TEST_F(BracketTablesTest, RewriteAndSingleInsertWriteTheCurrentPositionOnly) {
    takeVariant(3);
    const std::string first = tree().currentName();
    tables().CreateMenu09_3_BoltGridTable();
    setBolts({50, 100, 150});
    tables().InsertAllMenu09_3_BoltGridRows();
    addPosition("P2");
    setBolts({40, 90});
    tables().InsertAllMenu09_3_BoltGridRows();

    // P2 gets a third bolt by the single insert: the grid's current row
    setBolts({40, 65, 90});
    panel3().get<ui::StringGrid>("StrGrid_3_Kon").setRowCount(4);
    panel3().get<ui::StringGrid>("StrGrid_3_Kon").selectCell(1, 3);
    tables().InsertMenu09_3_BoltGridRow(3);
    auto p2 = rowsOf("Menu09_3_BoltGrid", "P2");
    ASSERT_EQ(p2.size(), 3u);
    EXPECT_EQ(p2[2].text("BoltNames"), " Schrauben Nr.3");
    EXPECT_EQ(p2[2].real("KonBoltX"), 90.0);

    // removing a bolt of P2 leaves exactly its two rows, numbered 1 and 2
    setBolts({40, 90});
    tables().RewriteMenu09_3_BoltGridRows();
    p2 = rowsOf("Menu09_3_BoltGrid", "P2");
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_EQ(p2[0].text("BoltNames"), " Schrauben Nr.1");
    EXPECT_EQ(p2[1].text("BoltNames"), " Schrauben Nr.2");
    EXPECT_EQ(p2[1].real("KonBoltX"), 90.0);
    EXPECT_EQ(rowsOf("Menu09_3_BoltGrid", first).size(), 3u);

    // deleting P2 leaves the first position's bolts
    data().deleteRows("Menu09_3_BoltGrid", "P2");
    EXPECT_TRUE(rowsOf("Menu09_3_BoltGrid", "P2").empty());
    EXPECT_EQ(rowsOf("Menu09_3_BoltGrid", first).size(), 3u);
}

// A position whose bolt list cannot be a bracket's (one bolt, 51 bolts, a bolt without a position)
// is refused before the grid or the model change.
TEST_F(BracketTablesTest, DamagedBoltListIsRefused) {
    takeVariant(3);
    const std::string name = tree().currentName();
    tables().CreateMenu09_3_BoltGridTable();
    struct Case {
        const char* what;
        int rows;
        bool nullX;
    };
    for (const Case& c :
         {Case{"one bolt", 1, false}, Case{"51 bolts", 51, false}, Case{"no position", 2, true}}) {
        SCOPED_TRACE(c.what);
        file().execute("DELETE FROM \"Menu09_3_BoltGrid\"");
        for (int i = 1; i <= c.rows; ++i) {
            db::Params row{{"p", name}, {"b", "B" + std::to_string(i)}, {"x", nullptr}};
            if (!c.nullX) row.back().second = double(10 * i);
            file().execute("INSERT INTO \"Menu09_3_BoltGrid\" VALUES (:p, :b, :x)", row);
        }
        setBolts({50, 150});
        EXPECT_THROW(tables().LoadMenu09_3_BoltGridRows(), std::runtime_error);
        EXPECT_EQ(m().input.bracketBoltCount, 2);
        EXPECT_EQ(m().input.bracketBoltX[2], 150.0f);
    }
}

// The grid's own writes wait for the variant's tables: before the file has them nothing is written
// and nothing fails.
TEST_F(BracketTablesTest, GridWritesWaitForTheTables) {
    takeVariant(3);
    ASSERT_FALSE(file().hasTable("Menu09_3_BoltGrid"));
    EXPECT_NO_THROW(tables().RewriteMenu09_3_BoltGridRows());
    EXPECT_NO_THROW(tables().InsertMenu09_3_BoltGridRow(1));
    EXPECT_NO_THROW(tables().UpdateMenu09_3_KonsolenabmessungenRow());
    EXPECT_FALSE(file().hasTable("Menu09_3_BoltGrid"));
}

} // namespace
