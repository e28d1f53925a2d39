// The general bracket's bolt grid (variant 3 of the bracket dimension panel; a panel without a
// grid does nothing here): set-up, commit of a bolt position, sorting, adding and removing.
#include "panels/BoltGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kXColumn = 1;
constexpr int kHeaderHeight = 32;
constexpr int kRowHeight = 16;

// Texts the commit reads as 0.
bool emptyNumber(const std::string& text) {
    return text.empty() || text == "." || text == "," || text == "+" || text == "-";
}

// Every decimal separator that is not the locale's becomes the locale's.
std::string withSeparator(std::string text, char sep) {
    const char other = sep == ',' ? '.' : ',';
    std::replace(text.begin(), text.end(), other, sep);
    return text;
}

double readNumber(const std::string& text, char sep) {
    return ui::textToFloat(emptyNumber(text) ? std::string("0") : withSeparator(text, sep), sep);
}

} // namespace

int CompareRowsByNumber(const BoltRowSortKey& a, const BoltRowSortKey& b, char decimalSeparator) {
    const double x = readNumber(a.text, decimalSeparator);
    const double y = readNumber(b.text, decimalSeparator);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int BracketDimensionPanel::boltRows() const {
    if (!grid_) return 0;

    return grid_->rowCount() - 1;
}

void BracketDimensionPanel::selectWholeRow(int row) {
    row = std::clamp(row, 1, std::max(1, boltRows()));
    grid_->setSelection(ui::GridRect{0, row, grid_->colCount() - 1, row});
}

void BracketDimensionPanel::renumberRows() {
    for (int r = 1; r <= boltRows(); ++r)
        grid_->setCell(kNameColumn, r, boltColumnTitle + std::to_string(r));
}

void BracketDimensionPanel::setKeyPreviewOfMainWindow(bool on) {
    context_.services().SetMainWindowKeyPreview(on);
}

// ---- Set-up -----------------------------------------------------------------------------------

void BracketDimensionPanel::InitBoltGrid() {
    if (!grid_) return;
    Document& m = context_.model();
    m.input.bracketBoltCount = 2;
    m.input.loadCount = 2;
    m.input.bracketBoltX[1] = 50;
    m.input.bracketBoltX[2] = 150;
    bracket_panel::clearBoltsBeyondCount(m.input);
    ui::StringGrid& g = *grid_;
    g.setColCount(2);
    g.setRowCount(3);
    g.setColWidth(kNameColumn, 250);
    g.setColWidth(kXColumn, 60);
    g.setRowHeight(0, kHeaderHeight);
    g.setRowHeight(1, kRowHeight);
    g.setRowHeight(2, kRowHeight);
    g.setEditing(true);
    g.selectCell(kXColumn, 2);
    g.setCell(kNameColumn, 0, boltColumnTitle);
    g.setCell(kXColumn, 0, "X [mm]");
    ShowBoltRows();
}

int BracketDimensionPanel::CurrentBoltRow() const {
    if (!grid_) return 0;

    return grid_->row();
}

void BracketDimensionPanel::ShowBoltRows() {
    if (!grid_) return;
    const Document& m = context_.model();
    ui::StringGrid& g = *grid_;
    const int n = std::clamp(m.input.bracketBoltCount, 2, kMaxLoads);
    const char sep = ui().decimalSeparator();
    g.setRowCount(n + 1);
    g.setCell(kNameColumn, 0, boltColumnTitle);
    g.setCell(kXColumn, 0, "X [mm]");
    for (int r = 1; r <= n; ++r) {
        g.setRowHeight(r, kRowHeight);
        g.setCell(kNameColumn, r, boltColumnTitle + std::to_string(r));
        g.setCell(kXColumn, r, ui::formatGeneral(m.input.bracketBoltX[static_cast<size_t>(r)], sep));
    }
    if (g.row() > n) g.selectCell(kXColumn, n);
    addBolt_->setEnabled(n < kMaxLoads);
    removeBolt_->setEnabled(n > 2);
}

// ---- Commit -----------------------------------------------------------------------------------

void BracketDimensionPanel::CommitBoltGridCell() {
    if (!grid_) return;
    Document& m = context_.model();
    PanelServices& s = context_.services();
    ui::StringGrid& g = *grid_;
    const int r = g.row();
    // the bolt names take no input
    if (g.col() != kXColumn || r < 1 || r > boltRows()) return;
    const char sep = ui().decimalSeparator();
    const auto slot = static_cast<size_t>(r);
    // 2. the cell's number
    double typed = 0;
    try {
        typed = readNumber(g.cell(kXColumn, r), sep);
    } catch (const ui::ConversionError&) {
        bracket_panel::tellNotANumber(context_, g.cell(kXColumn, r));
        g.setCell(kXColumn, r, ui::formatGeneral(m.input.bracketBoltX[slot], sep));
        return;
    }
    // 1. valid results stay unless the bolt really moves; a moved bolt makes them stale
    if (m.design.results.hasValidResults != 0) {
        if (static_cast<float>(typed) == m.input.bracketBoltX[slot]) return;
        m.design.results.hasValidResults = 0;
        s.SetReportItemsEnabled(false);
    }
    g.setCell(kXColumn, r, ui::formatFixed(typed, 15, 0, sep));
    // 3. m from both plate ends, the channel's end distances
    const float clearance = bracket_panel::boltClearance(m);
    const float e = m.catalog.profileTable.at(
        static_cast<size_t>(m.input.profileIndex))[ProfileColumn::AnchorEndDistance];
    const float x = m.input.bracketX;
    auto cell = [&]() { return static_cast<float>(readNumber(g.cell(kXColumn, r), sep)); };
    auto bound = [&](bool crossed, float at) {
        if (crossed) g.setCell(kXColumn, r, ui::formatGeneral(at, sep));
    };
    bound(cell() < clearance, clearance);
    bound(cell() > m.input.bracketB - clearance, m.input.bracketB - clearance);
    bound(cell() < e - x, e - x);
    bound(cell() > m.input.channelLength - e - x, m.input.channelLength - e - x);
    // 4. the model takes the bounded cell
    m.input.bracketBoltX[slot] = cell();
    // 5. the rows in the order of their positions
    SortRowsByPosition();
    // 6. every bolt and its load from the sorted rows
    for (int i = 1; i <= boltRows(); ++i) {
        const auto k = static_cast<size_t>(i);
        m.input.bracketBoltX[k] = static_cast<float>(readNumber(g.cell(kXColumn, i), sep));
        m.input.loadX[k] = x + m.input.bracketBoltX[k];
    }
    // 7. and 8.
    context_.services().Changed(InputField::BracketBoltGridCell);
}

void BracketDimensionPanel::SortRowsByPosition() {
    if (!grid_) return;
    ui::StringGrid& g = *grid_;
    if (g.col() != kXColumn) return;
    const char sep = ui().decimalSeparator();
    std::vector<BoltRowSortKey> rows;
    for (int r = 1; r <= boltRows(); ++r)
        rows.push_back(BoltRowSortKey{r, g.cell(kXColumn, r)});
    std::stable_sort(rows.begin(), rows.end(), [sep](const BoltRowSortKey& a, const BoltRowSortKey& b) {
        return CompareRowsByNumber(a, b, sep) < 0;
    });
    for (int r = 1; r <= boltRows(); ++r)
        g.setCell(kXColumn, r, rows[static_cast<size_t>(r - 1)].text);
    renumberRows();
}

// ---- Keys, focus and clicks -------------------------------------------------------------------

void BracketDimensionPanel::StrGrid_3_KonKeyPress(char32_t& key) {
    const bool passes = (key >= U'0' && key <= U'9') || key == ui::keyBackspace || key == ui::keyReturn ||
                        key == U'+' || key == U',' || key == U'-' || key == U'.';
    if (!passes || (grid_->col() == kNameColumn && key != ui::keyReturn)) key = 0;
}

void BracketDimensionPanel::StrGrid_3_KonKeyDown(char32_t key) {
    if (key == ui::keyReturn) CommitBoltGridCell();
}

void BracketDimensionPanel::StrGrid_3_KonEnter() {
    // Return reaches the grid, not the main window's move to the next control
    setKeyPreviewOfMainWindow(false);
}

void BracketDimensionPanel::StrGrid_3_KonExit() {
    CommitBoltGridCell();
    selectWholeRow(selectedBoltRow);
    setKeyPreviewOfMainWindow(true);
}

void BracketDimensionPanel::StrGrid_3_KonClick() {
    ui::StringGrid& g = *grid_;
    setKeyPreviewOfMainWindow(false);
    selectedBoltRow = g.row();
    if (g.col() == kXColumn) {
        addBolt_->setEnabled(false);
        removeBolt_->setEnabled(false);
        g.setEditing(true);
        return;
    }
    selectWholeRow(g.row());
    removeBolt_->setEnabled(boltRows() >= 3);
    addBolt_->setEnabled(boltRows() < kMaxLoads);
}

void BracketDimensionPanel::StrGrid_3_KonMouseActivate() {
    // any button: what was typed is taken over and stored
    CommitBoltGridCell();
    if (boltStorage) boltStorage->UpdateMenu09_3_KonsolenabmessungenRow();
}

// ---- Add and remove ---------------------------------------------------------------------------

void BracketDimensionPanel::BitBtn_3_HinzufugenClick() {
    Document& m = context_.model();
    ui::StringGrid& g = *grid_;
    const int n = boltRows();
    if (n >= kMaxLoads || n < 2) return;
    const char sep = ui().decimalSeparator();
    const float xn = m.input.bracketBoltX[static_cast<size_t>(n)];
    const float before = m.input.bracketBoltX[static_cast<size_t>(n - 1)];
    // 1. the new bolt midway between the last two, cut to a whole number
    const float mid = std::trunc((xn - before) / 2 + before);
    // 2. one row more; removing is possible again
    removeBolt_->setEnabled(true);
    g.setRowCount(n + 2);
    g.setRowHeight(n + 1, kRowHeight);
    // 3. the last bolt keeps its position in the new last row
    m.input.bracketBoltX[static_cast<size_t>(n + 1)] = xn;
    // 4. the rows renumbered, the new bolt in the last but one row
    for (int i = 1; i <= n + 1; ++i) {
        g.setCell(kNameColumn, i, boltColumnTitle + std::to_string(i));
        const float value = i == n ? mid : m.input.bracketBoltX[static_cast<size_t>(i)];
        g.setCell(kXColumn, i, ui::formatFixed(value, 15, 0, sep));
    }
    // 5. every bolt and its load from the rows
    for (int i = 1; i <= n + 1; ++i) {
        const auto k = static_cast<size_t>(i);
        m.input.bracketBoltX[k] = static_cast<float>(readNumber(g.cell(kXColumn, i), sep));
        m.input.loadX[k] = m.input.bracketX + m.input.bracketBoltX[k];
    }
    // 6. one bolt and one load more; the new row selected; no more rows past the limit
    m.input.bracketBoltCount = n + 1;
    m.input.loadCount = n + 1;
    g.selectCell(std::max(g.col(), 0), n + 1);
    selectWholeRow(n + 1);
    if (m.input.bracketBoltCount >= kMaxLoads) addBolt_->setEnabled(false);
    // 7. the bolts' loads on the channel
    context_.services().Changed(InputField::BracketBoltAdded);
    // 8. the position's bolt rows written anew, so that every row holds its bolt
    if (boltStorage) boltStorage->RewriteMenu09_3_BoltGridRows();
}

void BracketDimensionPanel::BitBtn_3_EntfernenClick() {
    Document& m = context_.model();
    ui::StringGrid& g = *grid_;
    const int n = boltRows();
    const int r = g.row();
    if (n <= 2 || r < 1 || r > n) return;
    const char sep = ui().decimalSeparator();
    // 1. the rows below the removed one move up
    selectedBoltRow = r;
    for (int row = r; row < n; ++row)
        for (int col = 0; col < g.colCount(); ++col)
            g.setCell(col, row, g.cell(col, row + 1));
    g.setRowCount(n);
    // 2. the row now in its place selected, or the new last row
    int selected = r > n - 1 ? r - 1 : r;
    if (selected < 1) selected = 1;
    g.selectCell(std::max(g.col(), 0), selected);
    selectWholeRow(selected);
    // 3. the rows renumbered; removing stops at two bolts
    renumberRows();
    if (n - 1 <= 2) removeBolt_->setEnabled(false);
    // 4. every bolt from the rows, one bolt and one load fewer; adding is possible again
    for (int i = 1; i <= n - 1; ++i)
        m.input.bracketBoltX[static_cast<size_t>(i)] =
            static_cast<float>(readNumber(g.cell(kXColumn, i), sep));
    m.input.bracketBoltCount = n - 1;
    m.input.loadCount = n - 1;
    bracket_panel::clearBoltsBeyondCount(m.input);
    addBolt_->setEnabled(true);
    // 5. the bolts' loads on the channel
    context_.services().Changed(InputField::BracketBoltRemoved);
    // 6. the position's bolt rows written anew
    if (boltStorage) boltStorage->RewriteMenu09_3_BoltGridRows();
}
