// The load grid of the loads panel: its layouts, header, commit, sorting, adding and removing.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ShownText.h"

namespace {

constexpr int kHeaderHeight = 32;
constexpr int kRowHeight = 16;

struct HeaderText {
    const char* first;
    const char* unit;
    ui::Color color;
    int firstX, secondX;
};
constexpr ui::Color kBlack = ui::rgb(0, 0, 0);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);
constexpr ui::Color kBlue = ui::rgb(0, 0, 255);
constexpr ui::Color kGreen = ui::rgb(0, 128, 0);
// Columns 1 to 11: first line, unit, colour, horizontal offsets of the two lines.
constexpr HeaderText kHeaders[12] = {
    {"", "", kBlack, 1, 1},          {"Nd", "[kN]", kRed, 16, 12},  {"Vyd", "[kN]", kBlue, 12, 10},
    {"Vxd", "[kN]", kGreen, 12, 10}, {"x", "[mm]", kBlack, 18, 10}, {"Ng", "[kN]", kRed, 10, 6},
    {"Nq", "[kN]", kRed, 10, 6},     {"Vyg", "[kN]", kBlue, 8, 6},  {"Vyq", "[kN]", kBlue, 8, 6},
    {"Vxg", "[kN]", kGreen, 8, 6},   {"Vxq", "[kN]", kGreen, 8, 6}, {"x", "[mm]", kBlack, 12, 4},
};

int decimalsOf(int col) {
    return col == 4 || col == 11 ? 0 : 2;
}

// Texts the commit treats as an emptied cell.
bool emptyNumber(const std::string& text) {
    return text.empty() || text == "." || text == "," || text == "+" || text == "-";
}

} // namespace

// ---- Cells and the model ----------------------------------------------------------------------

void TForm07_Belastung::showLoadCell(int col, int row, int load) {
    if (col >= StrGrid.colCount() || row >= StrGrid.rowCount()) return;
    const Document& m = context_.model();
    const auto j = static_cast<size_t>(load);
    float value = 0;
    switch (col) {
    case 0:
        StrGrid.setCell(0, row, loadNamePrefix + std::to_string(row));
        return;
    case 1:
        value = m.input.loadNEdPerProfile.at(static_cast<size_t>(m.input.profileIndex)).at(j);
        break;
    case 2:
        value = m.input.loadVyEd.at(j);
        break;
    case 3:
        value = m.input.loadVxEd.at(j);
        break;
    case 4:
    case 11:
        value = m.input.gridLoadX.at(j);
        break;
    case 5:
        value = m.input.loadNg.at(j);
        break;
    case 6:
        value = m.input.loadNq.at(j);
        break;
    case 7:
        value = m.input.loadVyg.at(j);
        break;
    case 8:
        value = m.input.loadVyq.at(j);
        break;
    case 9:
        value = m.input.loadVxg.at(j);
        break;
    case 10:
        value = m.input.loadVxq.at(j);
        break;
    default:
        return;
    }
    StrGrid.setCell(col, row, ui::formatFixed(value, 15, decimalsOf(col), ui().decimalSeparator()));
}

void TForm07_Belastung::showLoadRow(int row, int load) {
    for (int col = 0; col < StrGrid.colCount(); ++col)
        showLoadCell(col, row, load);
}

float TForm07_Belastung::cellValue(int col, int row) {
    const char sep = ui().decimalSeparator();
    try {
        return static_cast<float>(
            ui::textToFloat(ui::normaliseNumericText(StrGrid.cell(col, row), sep), sep));
    } catch (const ui::ConversionError&) {
        // never half a copy: the cell shows what the model holds and that is taken
        showLoadCell(col, row, row);
        return static_cast<float>(ui::textToFloat(StrGrid.cell(col, row), sep));
    }
}

void TForm07_Belastung::copyRowToModel(int row) {
    Document& m = context_.model();
    const auto j = static_cast<size_t>(row);
    if (row < 1 || row > kMaxLoads) return;
    auto column = [this, row](int col, float stored) {
        return col < StrGrid.colCount() ? cellValue(col, row) : stored;
    };
    // The commit that closes a position's load keeps the other input mode's values it loaded.
    const bool loading = context_.storage() && context_.storage()->tableLoadRunning();
    if (designMode()) {
        const float nEd = column(1, m.input.loadNEdPerProfile[static_cast<size_t>(m.input.profileIndex)][j]);
        for (size_t p = 1; p <= 10; ++p)
            m.input.loadNEdPerProfile[p][j] = nEd;
        m.input.loadVyEd[j] = column(2, m.input.loadVyEd[j]);
        m.input.loadVxEd[j] = column(3, m.input.loadVxEd[j]);
        m.input.gridLoadX[j] = column(4, m.input.gridLoadX[j]);
        if (!loading)
            m.input.loadNg[j] = m.input.loadNq[j] = m.input.loadVyg[j] = m.input.loadVyq[j] =
                m.input.loadVxg[j] = m.input.loadVxq[j] = 0;
    } else {
        if (!loading) {
            for (size_t p = 1; p <= 10; ++p)
                m.input.loadNEdPerProfile[p][j] = 0;
            m.input.loadVyEd[j] = 0;
            m.input.loadVxEd[j] = 0;
        }
        m.input.loadNg[j] = column(5, m.input.loadNg[j]);
        m.input.loadNq[j] = column(6, m.input.loadNq[j]);
        m.input.loadVyg[j] = column(7, m.input.loadVyg[j]);
        m.input.loadVyq[j] = column(8, m.input.loadVyq[j]);
        m.input.loadVxg[j] = column(9, m.input.loadVxg[j]);
        m.input.loadVxq[j] = column(10, m.input.loadVxq[j]);
        m.input.gridLoadX[j] = column(11, m.input.gridLoadX[j]);
    }
}

void TForm07_Belastung::copyAllRowsToModel() {
    for (int r = 1; r <= loadRows(); ++r)
        copyRowToModel(r);
}

void TForm07_Belastung::setLoadRows(int loads) {
    StrGrid.setRowCount(loads + 1);
    context_.model().input.choices.loadGridRows = loadRows();
}

void TForm07_Belastung::RenumberLoadRows() {
    for (int r = 1; r < StrGrid.rowCount(); ++r)
        StrGrid.setCell(0, r, loadNamePrefix + std::to_string(r));
}

void TForm07_Belastung::selectWholeRow(int row) {
    row = std::clamp(row, 1, std::max(1, loadRows()));
    StrGrid.setSelection(ui::GridRect{0, row, StrGrid.colCount() - 1, row});
}

// ---- Layouts ----------------------------------------------------------------------------------

void TForm07_Belastung::SetGridLayout(GridLayout layout, bool design) {
    std::vector<int> widths;
    switch (layout) {
    case GridLayout::Starting:
        widths = design ? std::vector<int>{130, 60, 60, 60}
                        : std::vector<int>{67, -1, -1, -1, -1, 40, 40, 40, 40, 40, 40};
        break;
    case GridLayout::Regular:
        widths = design ? std::vector<int>{130, 60, 60, 60, -1}
                        : std::vector<int>{67, -1, -1, -1, -1, 40, 40, 40, 40, 40, 40, -1};
        break;
    case GridLayout::Arbitrary:
        // the load names and the x column's unit need more than the values: " Charge 10", "[mm]"
        widths = design ? std::vector<int>{90, 50, 50, 50, 50}
                        : std::vector<int>{72, -1, -1, -1, -1, 35, 35, 35, 35, 35, 35, 40};
        break;
    }
    const int before = StrGrid.colCount();
    StrGrid.setColCount(static_cast<int>(widths.size()));
    for (int col = 0; col < StrGrid.colCount(); ++col)
        StrGrid.setColWidth(col, widths[static_cast<size_t>(col)]);
    // columns that come back show the model again
    for (int col = before; col < StrGrid.colCount(); ++col)
        for (int r = 1; r <= loadRows(); ++r)
            showLoadCell(col, r, r);
    if (StrGrid.col() >= StrGrid.colCount()) StrGrid.selectCell(design ? 1 : 5, StrGrid.row());
    StrGrid.setRowHeight(0, kHeaderHeight);
    for (int r = 1; r < StrGrid.rowCount(); ++r)
        StrGrid.setRowHeight(r, kRowHeight);
    if (layout == GridLayout::Starting) {
        StrGrid.setCell(0, 1, loadNamePrefix + std::to_string(loadRows()));
        for (int col = 1; col < StrGrid.colCount(); ++col)
            showLoadCell(col, 1, 1);
    }
    selectWholeRow(StrGrid.row());
    StrGrid.paintFixedCells();
}

// ---- Header -----------------------------------------------------------------------------------

void TForm07_Belastung::StrGridDrawCell(int col, int row) {
    if (row != 0 || col < 0 || col >= StrGrid.colCount() || col > 11) return;
    const HeaderText& h = kHeaders[col];
    if (col == 0) {
        StrGrid.setHeaderCell(0, 0, ui::GridHeaderCell{loadNumberColumnTitle, "", kBlack, 1, 1});
        return;
    }
    if (col <= 4 && !ChB_Bemes.checked()) return;
    if (col == 5 && ChB_Bemes.checked()) return;
    StrGrid.setHeaderCell(col, 0, ui::GridHeaderCell{h.first, h.unit, h.color, h.firstX, h.secondX});
    // row 1 follows the model's first load whenever the header is painted
    if (StrGrid.rowCount() > 1) showLoadCell(col, 1, 1);
}

void TForm07_Belastung::StrGridMouseMove(int x, int y) {
    PanelServices& s = context_.services();
    const int cols = StrGrid.colCount();
    auto width = [this](int col) { return std::max(0, StrGrid.colWidth(col)); };
    if (x < width(0) || y > StrGrid.rowHeight(0)) {
        s.ShowPictureHint(31, 0);
        return;
    }
    int hint = 0;
    int left = width(0);
    for (int col = 1; col < cols; ++col) {
        const int right = left + width(col);
        if (x > left && x < right) {
            if (cols <= 5) {
                hint = col == 1 ? 71 : col == 2 ? 72 : col == 3 ? 73 : 75;
            } else if (col >= 5) {
                hint = col <= 6 ? 71 : col <= 8 ? 72 : col <= 10 ? 73 : 75;
            }
            break;
        }
        left = right;
    }
    if (hint != 0) s.ShowPictureHint(hint, context_.services().hintsEnabled());
}

// ---- Commit -----------------------------------------------------------------------------------

TForm07_Belastung::CommitsHeld::CommitsHeld(TForm07_Belastung& window) : window_(window) {
    ++window_.commitsHeld_;
    window_.StrGrid.cancelEditing();
}

TForm07_Belastung::CommitsHeld::~CommitsHeld() {
    // a text the editor handed over while held is not taken later either
    if (window_.StrGrid.holdsEditText()) window_.StrGrid.cancelEditing();
    --window_.commitsHeld_;
}

void TForm07_Belastung::CommitLoadGridCell() {
    Document& m = context_.model();
    if (commitsHeld_ > 0) {
        StrGrid.cancelEditing();
        return;
    }
    const int c = StrGrid.col();
    const int r = StrGrid.row();
    if (r < 1 || r >= StrGrid.rowCount() || c < 0 || c >= StrGrid.colCount()) return;
    // What the cell editor still holds is the text to commit; rows being loaded replace it. With a
    // bracket its bolts are the loads, which its analysis writes: the grid is no input then, and its
    // rows show what the model holds (a cell the analysis left behind is not taken back).
    const bool loading = context_.storage() && context_.storage()->tableLoadRunning();
    const bool bracketLoads = m.input.bracketVariant != 0 && !loading;
    if (loading || bracketLoads)
        StrGrid.cancelEditing();
    else
        StrGrid.takeEditText();
    if (bracketLoads) {
        for (int row = 1; row <= loadRows(); ++row)
            showLoadRow(row, row);
        context_.services().Changed(InputField::LoadGridCell);
        return;
    }
    // 1. the name column takes no input; an emptied cell shows what the model holds
    const std::string text = StrGrid.cell(c, r);
    if (c == 0 || emptyNumber(text)) {
        showLoadCell(c, r, r);
        return;
    }
    // 2. the typed number, shown in the column's format; a text without one brings back the model's
    const char sep = ui().decimalSeparator();
    const int pos = positionColumn();
    // a position the user typed differs from the one the model holds for the row
    const bool positionTyped =
        c == pos && r <= kMaxLoads &&
        text != ui::formatFixed(m.input.gridLoadX.at(static_cast<size_t>(r)), 15, decimalsOf(c), sep);
    double value = 0;
    try {
        value = ui::textToFloat(ui::normaliseNumericText(text, sep), sep);
    } catch (const ui::ConversionError&) {
        std::string message = context_.services().MainWindowText("msgGridCellNotANumber", 0);
        if (const auto at = message.find("%1"); at != std::string::npos)
            message.replace(at, 2, ui::shownText(text));
        ++refusedGridTexts_;
        host().showException(message);
        showLoadCell(c, r, r);
        return;
    }
    StrGrid.setCell(c, r, ui::formatFixed(value, 15, decimalsOf(c), sep));
    // 3. a typed position lies within the end distances; a position left as it was stays, and the
    // input checks report it when it lies outside them
    if (positionTyped && pos < StrGrid.colCount()) {
        const float e = endDistance();
        const float x = cellValue(pos, r);
        const float clamped = std::clamp(x, e, std::max(e, m.input.channelLength - e));
        if (clamped != x) StrGrid.setCell(pos, r, ui::formatFixed(clamped, 15, 0, sep));
    }
    // 4. the model takes the row; the rows in the order of their positions
    copyRowToModel(r);
    if (m.input.loadCount > 1) SortRowsByPosition();
    copyAllRowsToModel();
    // 5. on to the next value column
    const bool arbitrary = CB_Lasttyp.itemIndex() > 2;
    int next = 0;
    if (designMode()) {
        const int last = arbitrary ? 4 : 3;
        next = c >= last ? 1 : c + 1;
    } else {
        const int last = arbitrary ? 11 : 10;
        next = c >= last ? 5 : c + 1;
    }
    if (next < StrGrid.colCount()) StrGrid.selectCell(next, r);
    // 6. the loads along the channel, their sliding range, views and checks
    context_.services().Changed(InputField::LoadGridCell);
}

void TForm07_Belastung::SortRowsByPosition() {
    const int c = StrGrid.col();
    const int key = positionColumn();
    if ((c == 4 || c == 11) && key < StrGrid.colCount()) {
        // One load row for the sort: its grid row and its position as a number.
        struct LoadRowSortKey {
            int row;
            double key;
        };
        std::vector<LoadRowSortKey> rows;
        for (int r = 1; r <= loadRows(); ++r)
            rows.push_back({r, cellValue(key, r)});
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LoadRowSortKey& a, const LoadRowSortKey& b) { return a.key < b.key; });
        std::vector<std::vector<std::string>> cells;
        for (const LoadRowSortKey& d : rows) {
            std::vector<std::string> line;
            for (int col = 0; col < StrGrid.colCount(); ++col)
                line.push_back(StrGrid.cell(col, d.row));
            cells.push_back(std::move(line));
        }
        for (int r = 1; r <= loadRows(); ++r)
            for (int col = 0; col < StrGrid.colCount(); ++col)
                StrGrid.setCell(col, r, cells[static_cast<size_t>(r - 1)][static_cast<size_t>(col)]);
    }
    // the names follow the rows, with the prefix of the language shown
    RenumberLoadRows();
}

// ---- Adding and removing ----------------------------------------------------------------------

void TForm07_Belastung::BitBtn_HinzufugenClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int n = loadRows();
    if (n >= kMaxLoads) return;
    const char sep = ui().decimalSeparator();
    // 1. halfway between the last load and the right end limit
    const float xn = m.input.gridLoadX.at(static_cast<size_t>(n));
    const float xNew = xn + (m.input.channelLength - endDistance() - xn) / 2;
    // 2. one row more, its cells as the grid's mode shows them
    setLoadRows(n + 1);
    StrGrid.setRowHeight(n + 1, kRowHeight);
    const int row = n + 1;
    auto set = [this, row](int col, const std::string& text) {
        if (col < StrGrid.colCount()) StrGrid.setCell(col, row, text);
    };
    set(0, loadNamePrefix + std::to_string(row));
    const std::string zero = ui::formatFixed(0, 15, 2, sep);
    const std::string position = ui::formatFixed(xNew, 15, 0, sep);
    if (designMode()) {
        for (int col = 1; col <= 3; ++col)
            showLoadCell(col, row, row);
        set(4, position);
        for (int col = 5; col <= 10; ++col)
            set(col, zero);
        set(11, "0");
    } else {
        for (int col = 1; col <= 3; ++col)
            set(col, zero);
        set(4, "0");
        for (int col = 5; col <= 10; ++col)
            showLoadCell(col, row, row);
        set(11, position);
    }
    // 3. the rows in the order of their positions, into the model
    SortRowsByPosition();
    copyAllRowsToModel();
    // 4. one load more; the new row selected; no more rows past the limit
    m.input.loadCount = n + 1;
    E_AnzahlLast.setText(std::to_string(m.input.loadCount));
    BitBtn_Entfernen.setEnabled(true);
    StrGrid.selectCell(std::max(StrGrid.col(), 0), row);
    selectWholeRow(row);
    if (m.input.loadCount >= kMaxLoads) BitBtn_Hinzufugen.setEnabled(false);
    // 5. the loads along the channel, their sliding range and views; the new row stored
    s.Changed(InputField::LoadAdded);
    if (PanelStorage* storage = context_.storage()) storage->InsertMenu07_LastGridRow(StrGrid.row());
}

void TForm07_Belastung::BitBtn_EntfernenClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int n = loadRows();
    const int r = StrGrid.row();
    if (n <= 1 || r < 1) return;
    // 1. the rows below the removed one move up
    selectedLoadRow = r;
    for (int row = r; row < n; ++row)
        for (int col = 0; col < StrGrid.colCount(); ++col)
            StrGrid.setCell(col, row, StrGrid.cell(col, row + 1));
    setLoadRows(n - 1);
    // 2. the row now in its place selected, or the new last row
    const int selected = selectedLoadRow > n - 1 ? n - 1 : selectedLoadRow;
    StrGrid.selectCell(std::min(StrGrid.col(), StrGrid.colCount() - 1), selected);
    selectWholeRow(selected);
    // 3. the rows renumbered; removing stops at one load
    RenumberLoadRows();
    if (n - 1 == 1) BitBtn_Entfernen.setEnabled(false);
    // 4. the model takes the rows, one load fewer; adding is possible again
    copyAllRowsToModel();
    m.input.gridLoadX.at(static_cast<size_t>(n)) = 0;
    m.input.loadCount = n - 1;
    E_AnzahlLast.setText(std::to_string(m.input.loadCount));
    BitBtn_Hinzufugen.setEnabled(true);
    // 5. the loads along the channel, their sliding range and views; the rows stored anew
    s.Changed(InputField::LoadRemoved);
    if (PanelStorage* storage = context_.storage()) storage->RewriteMenu07_LastGridRows();
}

// ---- Focus, keys and clicks -------------------------------------------------------------------

void TForm07_Belastung::StrGridEnter() {
    // Return reaches the grid, not the main window's move to the next control
    setKeyPreviewOfMainWindow(false);
}

void TForm07_Belastung::StrGridExit() {
    CommitLoadGridCell();
    selectWholeRow(selectedLoadRow);
    setKeyPreviewOfMainWindow(true);
}

void TForm07_Belastung::StrGridClick() {
    setKeyPreviewOfMainWindow(false);
    selectedLoadRow = StrGrid.row();
    if (StrGrid.col() != 0) return;
    selectWholeRow(StrGrid.row());
    BitBtn_Hinzufugen.setEnabled(false);
    BitBtn_Entfernen.setEnabled(false);
    if (CB_Lasttyp.itemIndex() == 3) {
        BitBtn_Entfernen.setEnabled(loadRows() >= 2);
        BitBtn_Hinzufugen.setEnabled(loadRows() < kMaxLoads);
    }
}

void TForm07_Belastung::StrGridKeyPress(char32_t& key) {
    const bool passes = (key >= U'0' && key <= U'9') || key == ui::keyBackspace || key == ui::keyReturn ||
                        key == U'+' || key == U',' || key == U'-' || key == U'.';
    // the name column takes no typing
    if (!passes || (StrGrid.col() == 0 && key != ui::keyReturn)) key = 0;
}

void TForm07_Belastung::StrGridKeyDown(char32_t key) {
    if (key == ui::keyReturn) CommitLoadGridCell();
}

void TForm07_Belastung::StrGridEditorLeft() {
    CommitLoadGridCell();
}

void TForm07_Belastung::StrGridMouseActivate(ui::MouseButton, ui::ShiftState) {
    // any button: what was typed is taken over and stored
    CommitLoadGridCell();
    if (PanelStorage* storage = context_.storage()) storage->UpdateMenu07_LastGridRows();
}

void TForm07_Belastung::SelectCurrentLoadRow() {
    StrGrid.setSelection(ui::GridRect{0, StrGrid.row(), 11, StrGrid.row()});
}

void TForm07_Belastung::FocusLoadGridCell(int column, int row) {
    // the chosen cell is the current one too: what the user types next goes into it
    StrGrid.selectCell(column, row);
    StrGrid.setSelection(ui::GridRect{column, row, column, row});
    StrGrid.setFocus();
}

void TForm07_Belastung::FocusLoadGridRow(int row) {
    if (row >= 1 && row < StrGrid.rowCount()) FocusLoadGridCell(StrGrid.col(), row);
}

bool TForm07_Belastung::LoadTypeIsItem3() const {
    return CB_Lasttyp.itemCount() > 3 && CB_Lasttyp.text() == CB_Lasttyp.items()[3];
}
