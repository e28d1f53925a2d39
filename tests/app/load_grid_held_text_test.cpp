// A text the user has in the load grid's cell editor reaches the grid's commit, whichever commit
// comes (Return, leaving the grid, Calculate), and also when the program rewrote the cell in
// between (row 1 follows the model whenever the header is painted): a text that is no number is
// refused there once, in the interface language, quoting at most its first 40 characters, and the
// model keeps its value; refused at Calculate, it stops the command.

#include <string>

#include <gtest/gtest.h>

#include "CalculationStateSupport.h"

namespace {

enum class Reaches { HeldInOpenEditor, HandedToCellThenHeaderPainted };
enum class Commit { Return, LeaveTheGrid, Calculate };

struct HeldTextCase {
    const char* name;
    Reaches reaches;
    Commit commit;
};

// The text in the N_d cell of load 1 as the editor has it, not yet committed.
void typeWithoutCommit(StateFixture& f, Reaches reaches, const std::string& text) {
    ui::StringGrid& grid = f.loads().get<ui::StringGrid>("StrGrid");
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    grid.setFocus();
    grid.selectCell(1, 1);
    switch (reaches) {
    case Reaches::HeldInOpenEditor:
        grid.editTextByUser(1, 1, text);
        break;
    case Reaches::HandedToCellThenHeaderPainted:
        grid.editCellByUser(1, 1, text);
        grid.paintFixedCells();
        EXPECT_EQ(grid.cell(1, 1), "4.00");
        break;
    }
}

// The commit; for Calculate, whether the results window came.
bool commit(StateFixture& f, Commit commit) {
    switch (commit) {
    case Commit::Return:
        ui::runGuarded(f.host, [&] { f.loads().get<ui::StringGrid>("StrGrid").keyDown(ui::keyReturn); });
        break;
    case Commit::LeaveTheGrid:
        ui::runGuarded(f.host, [&] { f.concrete().get<ui::Edit>("E_BetonDicke").setFocus(); });
        break;
    case Commit::Calculate: {
        // the toolbar's Calculate; the results window, when it comes, left with Weiter
        bool shown = false;
        f.host.modalAnswers.push_back([&](ui::Form&) {
            shown = true;
            f.results().get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
        if (!shown) f.host.modalAnswers.clear();
        return shown;
    }
    }
    return false;
}

class LoadGridHeldText : public ::testing::TestWithParam<HeldTextCase> {};

TEST_P(LoadGridHeldText, PastedDigitsAreRefusedOnceAtTheCommit) {
    StateFixture f;
    const std::string pasted(500, '7');
    typeWithoutCommit(f, GetParam().reaches, pasted);
    // refused at Calculate, the text stops the command: no design, no results window
    EXPECT_FALSE(commit(f, GetParam().commit));
    EXPECT_EQ(f.m().design.results.hasValidResults, 0);
    ASSERT_EQ(f.host.exceptions.size(), 1u);
    // the message quotes the text's first 40 characters
    std::string sentence = f.mainText("msgGridCellNotANumber");
    ASSERT_NE(sentence.find("%1"), std::string::npos);
    sentence.replace(sentence.find("%1"), 2, std::string(40, '7') + "…");
    EXPECT_EQ(f.host.exceptions[0], sentence);
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_EQ(f.m().input.loadNEdPerProfile[p][1], 4.0f) << p;
    EXPECT_EQ(f.loads().get<ui::StringGrid>("StrGrid").cell(1, 1), "4.00");
    EXPECT_FALSE(f.loads().get<ui::StringGrid>("StrGrid").holdsEditText());
    // nothing is left to surface later
    EXPECT_TRUE(f.calculate());
    EXPECT_EQ(f.host.exceptions.size(), 1u);
}

TEST_P(LoadGridHeldText, ATypedNumberIsCommitted) {
    StateFixture f;
    typeWithoutCommit(f, GetParam().reaches, "6.5");
    EXPECT_EQ(commit(f, GetParam().commit), GetParam().commit == Commit::Calculate);
    EXPECT_TRUE(f.host.exceptions.empty());
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_EQ(f.m().input.loadNEdPerProfile[p][1], 6.5f) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Commits, LoadGridHeldText,
    ::testing::Values(
        HeldTextCase{"HeldReturn", Reaches::HeldInOpenEditor, Commit::Return},
        HeldTextCase{"HeldLeave", Reaches::HeldInOpenEditor, Commit::LeaveTheGrid},
        HeldTextCase{"HeldCalculate", Reaches::HeldInOpenEditor, Commit::Calculate},
        HeldTextCase{"PaintedReturn", Reaches::HandedToCellThenHeaderPainted, Commit::Return},
        HeldTextCase{"PaintedLeave", Reaches::HandedToCellThenHeaderPainted, Commit::LeaveTheGrid},
        HeldTextCase{"PaintedCalculate", Reaches::HandedToCellThenHeaderPainted, Commit::Calculate}),
    [](const ::testing::TestParamInfo<HeldTextCase>& info) { return std::string(info.param.name); });

// Escape drops the editor's text: the next commit keeps what the cell shows.
TEST(LoadGridHeldTextEscape, EscapedTextIsNotCommitted) {
    StateFixture f;
    typeWithoutCommit(f, Reaches::HeldInOpenEditor, "9");
    f.loads().get<ui::StringGrid>("StrGrid").dropEditText();
    f.loads().get<ui::StringGrid>("StrGrid").keyDown(ui::keyReturn);
    EXPECT_TRUE(f.host.exceptions.empty());
    EXPECT_EQ(f.m().input.loadNEdPerProfile[1][1], 4.0f);
}

} // namespace
