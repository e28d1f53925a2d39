// The general bracket's bolt grid: set-up, the commit of a bolt's position with its bounds, the
// re-sort, adding and removing bolts, and what the grid asks of the project storage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PanelTestSupport.h"
#include "panels/BoltGrid.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"

namespace {

struct RecordingBoltStorage : BoltGridStorage {
    std::vector<std::string> calls;
    void InsertMenu09_3_BoltGridRow(int) override { calls.push_back("insert"); }
    void RewriteMenu09_3_BoltGridRows() override { calls.push_back("rewrite"); }
    void UpdateMenu09_3_KonsolenabmessungenRow() override { calls.push_back("update"); }
};

struct BoltGrid : ::testing::Test, PanelFixture {
    BoltGrid() {
        m().input.bracketVariant = 3;
        panel().DockIntoCategoryPanel();
        panel().boltStorage = &storage;
        app->panelContext().ui().setDecimalSeparator('.');
        // a 200 mm plate at x = 0 on a 1000 mm channel whose end distance is 25 mm, M12 bolts (r_b 6)
        m().input.bracketB = 200;
        m().input.bracketX = 0;
        m().input.channelLength = 1000;
        m().input.profileIndex = 1;
        EXPECT_EQ(m().catalog.profileTable[1][ProfileColumn::AnchorEndDistance], 25); // 28/15
        channel().get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(1);
        channel().get<ui::ComboBox>("CB_Durchmesser").setItemIndex(3);
        for (size_t p = 1; p <= 10; ++p)
            m().input.boltSizePerProfile[p] = 3;
    }
    TForm09_3_Konsolenabmessungen& panel() { return app->window<TForm09_3_Konsolenabmessungen>(); }
    ui::StringGrid& grid() { return panel().get<ui::StringGrid>("StrGrid_3_Kon"); }
    std::vector<std::string> xs() {
        std::vector<std::string> v;
        for (int r = 1; r < grid().rowCount(); ++r)
            v.push_back(grid().cell(1, r));
        return v;
    }
    std::vector<float> modelXs() {
        std::vector<float> v;
        for (int i = 1; i <= m().input.bracketBoltCount; ++i)
            v.push_back(m().input.bracketBoltX[static_cast<size_t>(i)]);
        return v;
    }
    // The user types into a bolt's X cell and presses Return.
    void type(int row, const std::string& text) {
        grid().selectCell(1, row);
        grid().editCellByUser(1, row, text);
        grid().keyDown(ui::keyReturn);
    }
    void clickName(int row) {
        grid().selectCell(0, row);
        grid().click();
    }
    RecordingBoltStorage storage;
};

TEST_F(BoltGrid, NewBracketHasTwoBolts) {
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(grid().cell(0, 0), " Schrauben Nr.");
    EXPECT_EQ(grid().cell(1, 0), "X [mm]");
    EXPECT_EQ(grid().cell(0, 1), " Schrauben Nr.1");
    EXPECT_EQ(grid().cell(0, 2), " Schrauben Nr.2");
    EXPECT_EQ(xs(), (std::vector<std::string>{"50", "150"}));
    EXPECT_EQ(m().input.bracketBoltCount, 2);
    EXPECT_EQ(m().input.loadCount, 2);
    EXPECT_TRUE(panel().get<ui::Button>("BitBtn_3_Hinzufugen").enabled());
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
}

// Add puts a bolt midway between the last two: (150 - 50) / 2 + 50 = 100, then (150 - 100) / 2 +
// 100 = 125; the position's bolt rows are written anew each time (not only the last one).
TEST_F(BoltGrid, AddPutsABoltBetweenTheLastTwo) {
    panel().get<ui::Button>("BitBtn_3_Hinzufugen").click();
    EXPECT_EQ(xs(), (std::vector<std::string>{"50", "100", "150"}));
    panel().get<ui::Button>("BitBtn_3_Hinzufugen").click();
    EXPECT_EQ(xs(), (std::vector<std::string>{"50", "100", "125", "150"}));
    EXPECT_EQ(modelXs(), (std::vector<float>{50, 100, 125, 150}));
    EXPECT_EQ(m().input.loadCount, 4);
    EXPECT_EQ(m().input.loadArrangement, 4);
    EXPECT_EQ(grid().cell(0, 4), " Schrauben Nr.4");
    EXPECT_EQ(grid().row(), 4);
    EXPECT_TRUE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
    EXPECT_EQ(storage.calls, (std::vector<std::string>{"rewrite", "rewrite"}));
}

// m = r_b + 10 = 16 from both plate ends, e - x = 25 and L - e - x = 975 on the channel.
TEST_F(BoltGrid, CommitBoundsAndReadsTheTypedNumber) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows; // after the re-sort
    };
    const Case cases[] = {
        {"300", {"150", "184"}}, // above b - m = 184, then sorted behind 150
        {"5", {"25", "150"}},    // 16 by the plate, then 25 by the channel
        {"12,6", {"25", "150"}}, // read as 12.6, shown as 13, then the bounds
        {"-", {"25", "150"}},    // "0", then the bounds
        {"", {"25", "150"}},     //
        {"140,4", {"140", "150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        panel().InitBoltGrid();
        type(1, c.typed);
        EXPECT_EQ(xs(), c.rows);
        EXPECT_EQ(modelXs(), (std::vector<float>{std::stof(c.rows[0]), std::stof(c.rows[1])}));
        EXPECT_EQ(m().input.loadX[1], std::stof(c.rows[0])); // x = 0
    }
    // the plate at x = 100: the channel bound e - x is below the plate bound, "12,6" shows 13 and
    // then the plate's 16; the load lies at 100 + 16
    m().input.bracketX = 100;
    panel().InitBoltGrid();
    type(1, "12,6");
    EXPECT_EQ(grid().cell(1, 1), "16");
    EXPECT_EQ(m().input.loadX[1], 116.0f);
}

TEST_F(BoltGrid, UnreadableTextKeepsTheBolt) {
    type(1, "1-2");
    EXPECT_EQ(host.exceptions.size(), 1u);
    EXPECT_EQ(grid().cell(1, 1), "50");
    EXPECT_EQ(modelXs(), (std::vector<float>{50, 150}));
}

// A bolt moved past its neighbour: the rows are sorted by x and numbered anew, under the prefix
// the language tables give now.
TEST_F(BoltGrid, CommitSortsAndRenumbers) {
    panel().get<ui::Button>("BitBtn_3_Hinzufugen").click(); // 50, 100, 150
    panel().boltColumnTitle = " Bolt number ";
    type(1, "120");
    EXPECT_EQ(xs(), (std::vector<std::string>{"100", "120", "150"}));
    EXPECT_EQ(modelXs(), (std::vector<float>{100, 120, 150}));
    EXPECT_EQ(grid().cell(0, 1), " Bolt number 1");
    EXPECT_EQ(grid().cell(0, 3), " Bolt number 3");
}

TEST(BoltGridSort, CompareRowsByNumber) {
    EXPECT_EQ(CompareRowsByNumber({1, "9"}, {2, "10"}, '.'), -1); // as numbers, not as texts
    EXPECT_EQ(CompareRowsByNumber({1, "10"}, {2, "9"}, '.'), 1);
    EXPECT_EQ(CompareRowsByNumber({1, "12.5"}, {2, "12,5"}, '.'), 0);
}

TEST_F(BoltGrid, RemoveTakesTheCurrentRowAndStopsAtTwo) {
    panel().get<ui::Button>("BitBtn_3_Hinzufugen").click();
    panel().get<ui::Button>("BitBtn_3_Hinzufugen").click(); // 50, 100, 125, 150
    storage.calls.clear();
    clickName(2);
    EXPECT_TRUE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
    panel().get<ui::Button>("BitBtn_3_Entfernen").click();
    EXPECT_EQ(xs(), (std::vector<std::string>{"50", "125", "150"}));
    EXPECT_EQ(grid().cell(0, 2), " Schrauben Nr.2");
    EXPECT_EQ(m().input.bracketBoltCount, 3);
    EXPECT_EQ(m().input.loadCount, 3);
    clickName(3);
    panel().get<ui::Button>("BitBtn_3_Entfernen").click(); // the last row: the one above becomes current
    EXPECT_EQ(xs(), (std::vector<std::string>{"50", "125"}));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
    EXPECT_TRUE(panel().get<ui::Button>("BitBtn_3_Hinzufugen").enabled());
    clickName(1);
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
    EXPECT_EQ(storage.calls, (std::vector<std::string>{"rewrite", "rewrite"}));
}

TEST_F(BoltGrid, AddStopsAtFifty) {
    // bolts 10 mm apart on a plate wide enough for fifty
    m().input.bracketB = 600;
    for (int n = 2; n < 50; ++n)
        panel().get<ui::Button>("BitBtn_3_Hinzufugen").click();
    EXPECT_EQ(m().input.bracketBoltCount, 50);
    EXPECT_EQ(grid().rowCount(), 51);
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Hinzufugen").enabled());
    clickName(10);
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Hinzufugen").enabled());
    EXPECT_TRUE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
}

// A click into the X column starts an edit: both buttons off; the name column takes no typing.
TEST_F(BoltGrid, ClicksAndKeys) {
    grid().selectCell(1, 1);
    grid().click();
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Hinzufugen").enabled());
    EXPECT_FALSE(panel().get<ui::Button>("BitBtn_3_Entfernen").enabled());
    EXPECT_EQ(panel().selectedBoltRow, 1);
    EXPECT_EQ(grid().keyPress(U'7'), U'7');
    EXPECT_EQ(grid().keyPress(U'a'), 0u);
    clickName(2);
    EXPECT_EQ(grid().keyPress(U'7'), 0u);
    EXPECT_EQ(grid().selection(), (ui::GridRect{0, 2, 1, 2}));
}

// Any mouse button into the grid takes over what was typed and stores the dimension row.
TEST_F(BoltGrid, MouseActivationCommitsOnAnyButton) {
    for (ui::MouseButton b : {ui::MouseButton::Left, ui::MouseButton::Right}) {
        panel().InitBoltGrid();
        storage.calls.clear();
        grid().selectCell(1, 2);
        grid().editCellByUser(1, 2, "170");
        grid().mouseActivate(b, {}, 5, 5);
        EXPECT_EQ(m().input.bracketBoltX[2], 170.0f);
        EXPECT_EQ(storage.calls, std::vector<std::string>{"update"});
    }
}

// With valid results a focus change into or out of the grid leaves the loads the results window
// placed; a bolt really moved makes the results stale and is taken.
TEST_F(BoltGrid, ValidResultsStayUnlessABoltMoves) {
    m().design.results.hasValidResults = 1;
    m().input.loadX[1] = 333; // where the results window left the first load
    type(1, "50");
    EXPECT_EQ(m().design.results.hasValidResults, 1);
    EXPECT_EQ(m().input.loadX[1], 333.0f);
    type(1, "60");
    EXPECT_EQ(m().design.results.hasValidResults, 0);
    EXPECT_FALSE(main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_EQ(m().input.bracketBoltX[1], 60.0f);
}

} // namespace
