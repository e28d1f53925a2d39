/*
 * Keeps the project's list of positions in a hidden grid and shows it as a tree in which the user
 * adds, removes, switches, edits and sorts them. Grid and tree share their numbering: row 0 is the
 * fixed header and node 0 the entry for adding, so position n is row n and node n. A mouse press
 * stores the current position, the click after it loads a position or opens a dialog, and a
 * rebuild fills the tree from the grid. currentPositionRow ties the grid, the tree and the window
 * caption together; connect() supplies the data module and the steps.
 */
#include "storage/Form_01_Projektverwaltung.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "model/Document.h"
#include "model/ShowingDocument.h"
#include "model/WindowNames.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectFiles.h"
#include "storage/StorageSteps.h"

TForm01_Projektverwaltung::TForm01_Projektverwaltung(ui::UiContext& ui, Document& model)
    : ui::Form(ui, windows::kProjectTree.name), Panel_VST(add<ui::Panel>("Panel_VST")),
      VST_Form01(add<ui::TreeView>("VST_Form01", &Panel_VST)), StrGrid(add<ui::StringGrid>("StrGrid")),
      model_(model) {
    setBounds(0, 0, 340, 220);
    Panel_VST.setBounds(0, 0, 340, 220);
    VST_Form01.setBounds(0, 0, 340, 220);
    VST_Form01.setColor(ui::rgb(255, 255, 255));
    VST_Form01.setHeaderHeight(24);
    VST_Form01.setColumnCount(3);
    // The hidden grid is the list itself: columns 0 to 2 hold name, quantity and variant, and
    // column 3 is spare for the mark that header sorting needs.
    StrGrid.setVisible(false);
    StrGrid.setColCount(4);
    StrGrid.setFixedCols(0);
    StrGrid.setRowCount(2);
    StrGrid.setFixedRows(1);
    StrGrid.setColWidth(0, 134);
    StrGrid.setColWidth(1, 58);
    StrGrid.setColWidth(2, 50);
    StrGrid.setColWidth(3, 150);
    StrGrid.setEditing(true);

    VST_Form01.OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
        VST_Form01MouseDown();
    };
    VST_Form01.OnColumnClick = [this](ui::Control&, int column) { VST_Form01ColumnClick(column); };
    VST_Form01.OnColumnDblClick = [this](ui::Control&, int column) { VST_Form01ColumnDblClick(column); };
    VST_Form01.OnHeaderClick = [this](ui::Control&, int column) { VST_Form01HeaderClick(column); };
    VST_Form01.OnGetText = &TForm01_Projektverwaltung::VST_Form01GetText;
    VST_Form01.OnGetImageIndex = &TForm01_Projektverwaltung::VST_Form01GetImageIndexEx;
}

// Column 2 shows only the image.
std::string TForm01_Projektverwaltung::VST_Form01GetText(const ui::TreeNode& node, int column) {
    // The cast turns a negative column into a huge number, which the size check then rejects.
    return column < 2 && static_cast<std::size_t>(column) < node.texts.size() ? node.texts[column]
                                                                              : std::string();
}

int TForm01_Projektverwaltung::VST_Form01GetImageIndexEx(const ui::TreeNode& node, int column) {
    return column == 2 ? node.imageIndex : -1;
}

void TForm01_Projektverwaltung::connect(TDataModule1& data, ProjectStorageSteps& steps) {
    data_ = &data;
    steps_ = &steps;
}

std::string TForm01_Projektverwaltung::currentName() const {
    // Row 0 is the header and never a position, so it gives an empty name just as a row past the
    // end does.
    if (currentPositionRow < 1 || currentPositionRow >= StrGrid.rowCount()) return {};
    return StrGrid.cell(0, currentPositionRow);
}

void TForm01_Projektverwaltung::setPositionCount(int n) {
    // One row more than there are positions, for the header. The sorts take their first row from
    // fixedRows() and give up when it is below 1, so the fixed row is put back as soon as there is
    // a position below it.
    StrGrid.setRowCount(n + 1);
    if (n >= 1 && StrGrid.fixedRows() != 1) StrGrid.setFixedRows(1);
}

std::string TForm01_Projektverwaltung::positionName(int row) const {
    return StrGrid.cell(0, row);
}

std::string TForm01_Projektverwaltung::positionQuantity(int row) const {
    return StrGrid.cell(1, row);
}

std::string TForm01_Projektverwaltung::positionVariant(int row) const {
    return StrGrid.cell(2, row);
}

void TForm01_Projektverwaltung::setPositionRow(int row, const std::string& name, const std::string& quantity,
                                               const std::string& variant) {
    StrGrid.setCell(0, row, name);
    StrGrid.setCell(1, row, quantity);
    StrGrid.setCell(2, row, variant);
}

void TForm01_Projektverwaltung::setPositionNameAndQuantity(int row, const std::string& name,
                                                           const std::string& quantity) {
    StrGrid.setCell(0, row, name);
    StrGrid.setCell(1, row, quantity);
}

void TForm01_Projektverwaltung::setPositionVariant(int row, const std::string& variant) {
    StrGrid.setCell(2, row, variant);
}

void TForm01_Projektverwaltung::removePositionRow(int row) {
    const int n = positionCount();
    // Moves the rows below up by one, top down so that no row is overwritten before it was copied.
    // Removing row 2 of 4 copies 3 to 2 and 4 to 3, then the count drops to 3; for the last row
    // only the count changes. currentPositionRow is not adjusted here.
    for (int below = row; below < n; ++below)
        for (int col = 0; col < StrGrid.colCount(); ++col)
            StrGrid.setCell(col, below, StrGrid.cell(col, below + 1));
    setPositionCount(n - 1);
}

int TForm01_Projektverwaltung::selectedListRow() const {
    return StrGrid.row();
}

void TForm01_Projektverwaltung::selectListRow(int row) {
    StrGrid.selectCell(0, row);
}

int TForm01_Projektverwaltung::focusedPositionRow() const {
    // The node's index is also its grid row; 0 means the entry for adding, not a position.
    return VST_Form01.absoluteIndex(VST_Form01.focusedNode());
}

bool TForm01_Projektverwaltung::hasProjectColumn() const {
    return !VST_Form01.columns().empty();
}

std::string TForm01_Projektverwaltung::projectTitle() const {
    // Reads column 0 unchecked, so ask hasProjectColumn() first.
    return VST_Form01.columns()[0].caption;
}

void TForm01_Projektverwaltung::showProjectTitle(const std::string& title) {
    VST_Form01.setColumnCaption(0, title);
}

void TForm01_Projektverwaltung::selectFocusedNodeAndFocusTree() {
    if (ui::TreeNode* node = VST_Form01.focusedNode()) VST_Form01.setSelected(node);
    VST_Form01.setFocus();
}

std::string TForm01_Projektverwaltung::positionCaption() const {
    // Needs connect() to have run, as data_ is used directly. setCaptionForCurrent() tests only
    // steps_, which connect() sets together with data_.
    const ProjectFiles& files = data_->files();
    if (!hasOwnProjectFile(files))
        return files.windowTitle + files.projectFolder + files.defaultProjectName + ".qor - " + currentName();
    return files.windowTitle + files.projectFilePath + " - " + currentName();
}

void TForm01_Projektverwaltung::setCaptionForCurrent() {
    if (steps_) steps_->setCaption(positionCaption());
}

void TForm01_Projektverwaltung::DockIntoCategoryPanel(const std::function<void(ui::Control&)>& dock) {
    // Docking happens once: a second pass would set the list up again and, without an own project
    // file, put it back to a single default position.
    if (docked_) return;
    docked_ = true;
    InitPositionList();
    dock(Panel_VST);
}

void TForm01_Projektverwaltung::InitPositionList() {
    ui::Font f = VST_Form01.font();
    f.size = 10;
    VST_Form01.setFont(f);
    VST_Form01.setColumnWidth(0, 240);
    VST_Form01.setColumnCaption(0, projectColumnTitle);
    VST_Form01.setColumnWidth(1, 56);
    VST_Form01.setColumnCaption(1, quantityColumnTitle);
    VST_Form01.setColumnWidth(2, 24);
    VST_Form01.setColumnImage(2, 0);
    if (!data_ || !hasOwnProjectFile(data_->files())) {
        setPositionCount(1);
        // Remembered so that a language change can tell this generated name from one the user
        // typed, and translate only the former.
        defaultFirstName_ = positionColumnTitle + " 1";
        StrGrid.setCell(0, 1, defaultFirstName_);
        StrGrid.setCell(1, 1, "1");
        StrGrid.setCell(2, 1, std::to_string(model_.input.bracketVariant));
    } else {
        data_->LoadAllMenu01_PositionRows();
    }
    RebuildPositionTree();
}

void TForm01_Projektverwaltung::RebuildPositionTree() {
    rebuildTree(false);
}

void TForm01_Projektverwaltung::rebuildTree(bool keepCurrent) {
    VST_Form01.beginUpdate();
    VST_Form01.clear();
    ui::Font f = VST_Form01.font();
    f.size = 8;
    VST_Form01.setFont(f);
    VST_Form01.addNode(nullptr, {addPositionText, ""}, 2);
    const int n = positionCount();
    // The image in column 2 appears only from two positions on, the same condition under which a
    // click there opens the remove dialog.
    for (int row = 1; row <= n; ++row)
        VST_Form01.addNode(nullptr, {StrGrid.cell(0, row), StrGrid.cell(1, row)}, n >= 2 ? 1 : -1);
    VST_Form01.endUpdate();
    VST_Form01.fullExpand();
    if (keepTreeSelection) {
        // The flag holds for one rebuild. With no node focused, the block that would set
        // currentPositionRow and the caption below is skipped.
        keepTreeSelection = false;
        VST_Form01.setSelected(nullptr);
        VST_Form01.setFocusedNode(nullptr);
    } else {
        // the last position, unless the current one is to stay: the panels show it
        ui::TreeNode* pick = VST_Form01.lastNode();
        if (keepCurrent && currentPositionRow >= 1 && currentPositionRow <= n)
            pick = VST_Form01.nodeAt(currentPositionRow);
        VST_Form01.setSelected(pick);
        VST_Form01.setFocusedNode(pick, 0);
    }
    ui::TreeNode* focused = VST_Form01.focusedNode();
    const int index = VST_Form01.absoluteIndex(focused);
    // With no positions the last node is the entry for adding, at index 0; currentPositionRow then
    // stays as it was.
    if (focused && index >= 1 && VST_Form01.focusedColumn() == 0) {
        currentPositionRow = index;
        StrGrid.selectCell(0, index);
        setCaptionForCurrent();
    }
    VST_Form01.setFocusedNode(nullptr);
}

void TForm01_Projektverwaltung::VST_Form01MouseDown() {
    // Names the position being left, not the node under the mouse: currentPositionRow still has
    // its old value during the press.
    storedPositionKey = currentName();
    if (!data_) return;
    // A refused store ends the action the press began: the tree stays on the position shown.
    try {
        data_->StoreCurrentPosition();
    } catch (...) {
        selectShownPosition();
        throw;
    }
}

// Puts grid, tree and caption back on currentPositionRow after an action that did not go through.
// It does nothing when that row no longer lies in the list, and it loads nothing.
void TForm01_Projektverwaltung::selectShownPosition() {
    const int row = currentPositionRow;
    if (row < 1 || row > positionCount()) return;
    StrGrid.selectCell(0, row);
    VST_Form01.setSelected(VST_Form01.nodeAt(row));
    VST_Form01.setFocusedNode(nullptr);
    setCaptionForCurrent();
}

void TForm01_Projektverwaltung::VST_Form01ColumnClick(int column) {
    const int i = VST_Form01.absoluteIndex(VST_Form01.focusedNode());
    if (i < 0) return;
    // A dialog that ends without its change (cancelled, or its change refused) leaves the tree
    // on the position the panels show.
    if (i == 0 && column == 2) {
        if (addPositionDialog && addPositionDialog->showModal() != ui::ModalResult::Ok) selectShownPosition();
        return;
    }
    // More than two nodes means the entry for adding plus at least two positions, so the last
    // remaining position cannot be removed from here.
    if (i >= 1 && column == 2 && VST_Form01.nodeCount() > 2) {
        if (removePositionDialog && removePositionDialog->showModal() != ui::ModalResult::Ok)
            selectShownPosition();
        return;
    }
    if (i == 0 || column != 0) return;
    // A click on the position already current reads nothing from the file again; only the
    // follow-up refreshes run.
    loadPosition(i, i != currentPositionRow);
}

void TForm01_Projektverwaltung::loadCurrentPosition() {
    loadPosition(currentPositionRow, true);
}

// The lambda holds the whole load so that the data module can run it as one position load. With
// fromFile the position is switched first; without it the values in the model stay and only what
// depends on them is refreshed. The showing object lives until the lambda ends, also when
// something throws.
void TForm01_Projektverwaltung::loadPosition(int row, bool fromFile) {
    const auto load = [&] {
        const ShowingDocument showing(model_);
        if (fromFile) {
            // a refused switch leaves the tree on the position the panels show
            try {
                switchToPosition(row);
            } catch (...) {
                selectShownPosition();
                throw;
            }
        }
        if (steps_) steps_->refreshAfterPositionLoad();
        if (data_) data_->loadRows("Menu07_deltaX");
        if (steps_) steps_->showDocumentInEveryWindow();
        // switchToPosition() set this to 1; it is cleared only here, so the refreshes and the
        // showing of the windows still run with it set.
        if (data_) data_->files().isLoadingProject = 0;
    };
    // the load and its follow-ups store nothing of what they derive
    if (data_)
        data_->asPositionLoad(load, !fromFile);
    else
        load();
}

void TForm01_Projektverwaltung::switchToPosition(int row) {
    // A damaged position is refused before anything changes: the current one stays.
    if (data_) data_->CheckPositionRows(StrGrid.cell(0, row));
    if (steps_) steps_->setKeyPreview(false);
    // Row, key and grid selection move together and before the tables are loaded; the caption set
    // further down is built from this row.
    currentPositionRow = row;
    storedPositionKey = StrGrid.cell(0, row);
    StrGrid.selectCell(0, row);
    if (data_) data_->files().isLoadingProject = 1;
    if (data_) data_->LoadPositionTables(true);
    // Must follow the load, since it passes on the variant the model holds by then.
    if (steps_) steps_->runBracketVariantStep(model_.input.bracketVariant);
    setCaptionForCurrent();
    if (steps_) steps_->setKeyPreview(true);
}

void TForm01_Projektverwaltung::VST_Form01ColumnDblClick(int) {
    // Node 0 is the entry for adding and has nothing to edit, hence the test for 1 and above.
    const int i = VST_Form01.absoluteIndex(VST_Form01.focusedNode());
    if (i >= 1 && editPositionDialog) editPositionDialog->showModal();
}

void TForm01_Projektverwaltung::VST_Form01HeaderClick(int column) {
    const int current = currentPositionRow;
    const std::string currentKey =
        current >= 1 && current < StrGrid.rowCount() ? StrGrid.cell(0, current) : "";
    if (column == 0 || column == 1) {
        // Remember which row is current by marking it in the spare column 3.
        if (current >= 1 && current < StrGrid.rowCount()) StrGrid.setCell(3, current, "*");
        if (column == 0)
            SortRowsByText(StrGrid, 0, true);
        else
            SortRowsByNumber();
        // Sorting moves whole rows, so the mark travels with the current position. With B, C, A
        // and C current, row 2 is marked; after sorting to A, B, C the mark is found in row 3, and
        // now becomes 3.
        int now = current;
        for (int row = 1; row < StrGrid.rowCount(); ++row)
            if (StrGrid.cell(3, row) == "*") now = row;
        if (now >= 1 && now < StrGrid.rowCount()) StrGrid.setCell(3, now, "");
        // Rebuild, then put the current position back where it now lies.
        RebuildPositionTree();
        if (now >= 1 && now < StrGrid.rowCount()) {
            // The rebuild has made the last position the current one, so this must come after it.
            // Without it the next store would go under a position the panels do not show.
            currentPositionRow = now;
            StrGrid.selectCell(0, now);
            VST_Form01.setSelected(VST_Form01.nodeAt(now));
            setCaptionForCurrent();
        }
        (void)currentKey;
        return;
    }
    if (column == 2 && projectDataDialog) projectDataDialog->showModal();
}

namespace {
// Swaps the grid's rows below the fixed row into the order of `order` (old row numbers).
void applyRowOrder(ui::StringGrid& grid, const std::vector<int>& order) {
    const int first = grid.fixedRows();
    // The rows are copied out first, because writing in place would overwrite rows still to be
    // read. An order of 3, 1, 2 puts old row 3 into row 1. Every column moves, the mark in column
    // 3 included.
    std::vector<std::vector<std::string>> rows;
    for (int r : order) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.colCount(); ++c)
            cells.push_back(grid.cell(c, r));
        rows.push_back(std::move(cells));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, first + static_cast<int>(i), rows[i][c]);
}

// The order of two row texts: byte by byte as unsigned codes (capitals before small letters).
// UTF-8 byte order is code-point order (and Latin-1 order for Latin-1 names).
bool CompareRowsByTextAscending(const std::string& a, const std::string& b) {
    return a < b;
}
} // namespace

void TForm01_Projektverwaltung::SortRowsByText(ui::StringGrid& grid, int column, bool ascending) {
    const int first = grid.fixedRows();
    if (first < 1 || grid.rowCount() <= first) return;
    std::vector<int> order(static_cast<std::size_t>(grid.rowCount() - first));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending swaps the two operands instead of negating the result, which keeps the
        // comparison strict; equal names keep their order either way.
        return ascending ? CompareRowsByTextAscending(grid.cell(column, a), grid.cell(column, b))
                         : CompareRowsByTextAscending(grid.cell(column, b), grid.cell(column, a));
    });
    applyRowOrder(grid, order);
}

void TForm01_Projektverwaltung::SortRowsByNumber() {
    const int first = StrGrid.fixedRows();
    if (first < 1 || StrGrid.rowCount() <= first) return;
    // Quantities are compared as numbers, so 9 comes before 10, which a text sort would reverse.
    // All keys are read before any row moves; equal quantities keep their order.
    std::vector<std::pair<double, int>> keys;
    for (int row = first; row < StrGrid.rowCount(); ++row) {
        const std::string& t = StrGrid.cell(1, row);
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(t, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text has to be a number: "2x" stops after one of two characters and is
        // refused. The test for empty text is needed because there used and size are both 0 and
        // would match.
        if (t.empty() || used != t.size()) throw std::invalid_argument("'" + t + "' is not a valid number.");
        keys.emplace_back(v, row);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& k : keys)
        order.push_back(k.second);
    applyRowOrder(StrGrid, order);
}

void TForm01_Projektverwaltung::RefreshLanguageTexts() {
    if (!VST_Form01.columns().empty()) {
        VST_Form01.setColumnCaption(0, projectColumnTitle);
        VST_Form01.setColumnCaption(1, quantityColumnTitle);
    }
    const std::string newDefault = positionColumnTitle + " 1";
    // The first position is renamed only while there is no own project file and row 1 still bears
    // the generated name. A name the user gave stays in every language.
    if ((!data_ || !hasOwnProjectFile(data_->files())) && positionCount() >= 1 &&
        !defaultFirstName_.empty() && StrGrid.cell(0, 1) == defaultFirstName_ &&
        newDefault != defaultFirstName_) {
        // Position names serve as keys, so the new name is given up when another row already has
        // it.
        bool taken = false;
        for (int row = 2; row < StrGrid.rowCount(); ++row)
            taken = taken || StrGrid.cell(0, row) == newDefault;
        // a file that takes no writes keeps the name its rows have (nothing is refused: the name
        // is the program's, and the language switch goes on)
        if (!taken && data_ && data_->hasLiveDatabase() && !data_->liveTakesWrites()) taken = true;
        if (!taken) {
            // The database comes first: if it throws, the grid, the key and the remembered name
            // all still hold the old name.
            if (data_ && data_->hasLiveDatabase()) data_->RenamePositionRows(defaultFirstName_, newDefault);
            if (storedPositionKey == defaultFirstName_) storedPositionKey = newDefault;
            StrGrid.setCell(0, 1, newDefault);
            defaultFirstName_ = newDefault;
        }
    }
    // Keeps the current position selected, where RebuildPositionTree() would move on to the last
    // one.
    rebuildTree(true);
}
