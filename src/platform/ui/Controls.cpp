/*
 * Gives the concrete controls their behaviour: editing text, choosing from lists, checking,
 * paging, grid editing, clicking, drawing and previewing. Code changes state through setters,
 * which store it and report it with changed(); the methods for the user's own actions mostly build
 * on the same steps and add the events a program listens to. In lists and pages an index of -1
 * means no choice, and setting an index out of range from code gives -1. Grid cell access throws
 * instead when an index is out of range.
 */
#include "platform/ui/Controls.h"

#include "platform/canvas/RecordingCanvas.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

namespace ui {

// ---- Edit

void Edit::replaceText(const std::string& text, int caret) {
    // The caret counts characters, so its limit comes from the decoded text, not from the byte
    // length. The caret is stored before the text, so whoever is told of the Text change already
    // reads the new position. The call must name Control::setText, because Edit's own override
    // would lead back here without end. An equal text reports only the selection and raises no
    // OnChange.
    const bool textChanged = text != this->text();
    const int length = static_cast<int>(toU32(text).size());
    selStart_ = std::clamp(caret, 0, length);
    selLength_ = 0;
    if (textChanged) {
        Control::setText(text);
        raise(OnChange, *this);
    } else {
        changed(Change::Selection);
    }
}

void Edit::setText(const std::string& text) {
    if (text == this->text()) return;
    // A text set in code puts the caret at the start and raises OnChange just as typing does.
    replaceText(text, 0);
}

void Edit::setSelection(int start, int length) {
    const int size = static_cast<int>(toU32(text()).size());
    // The start is clamped first because the room for the length depends on it: in a text of 5
    // characters, start 3 and length 9 become 3 and 2.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    changed(Change::Selection);
}

void Edit::selectAll() {
    setSelection(0, static_cast<int>(toU32(text()).size()));
}

std::string Edit::selText() const {
    const std::u32string t = toU32(text());
    return toUtf8(t.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void Edit::setSelText(const std::string& inserted) {
    std::u32string t = toU32(text());
    std::u32string add = toU32(inserted);
    if (maxLength_ > 0) {
        // Counts what remains once the selection is gone. With a limit of 10, 8 characters and 3
        // of them selected, 5 are kept and at most 5 inserted ones fit; the rest is cut off. The
        // lower bound of 0 covers a text that already exceeds the limit.
        const auto kept = static_cast<std::ptrdiff_t>(t.size()) - selLength_;
        add.resize(static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(maxLength_ - kept, 0, static_cast<std::ptrdiff_t>(add.size()))));
    }
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), add);
    replaceText(toUtf8(t), selStart_ + static_cast<int>(add.size()));
}

void Edit::setReadOnly(bool on) {
    if (on == readOnly_) return;
    readOnly_ = on;
    changed(Change::Other);
}

void Edit::contextMenu(Point screen) {
    if (popupMenu_) popupMenu_->popup(screen.x, screen.y);
}

// Returns false only when keyPress() discarded the character. A read-only edit, a backspace at the
// start and a control character return true and leave the text alone.
bool Edit::typeChar(char32_t key) {
    key = keyPress(key);
    if (key == 0) return false;
    if (readOnly_) return true;
    if (key == keyBackspace) {
        // Without a selection, the character before the caret is selected and then removed: in
        // "abc" with the caret at 2, the b goes, "ac" remains and the caret stands at 1.
        if (selLength_ == 0 && selStart_ > 0) {
            selStart_ -= 1;
            selLength_ = 1;
        }
        if (selLength_ > 0) setSelText("");
        return true;
    }
    // Return and other control characters have reached the key handlers by now, but they are not
    // inserted as text.
    if (key < 0x20 || key == 0x7F) return true;
    setSelText(toUtf8(key));
    return true;
}

void Edit::typeText(const std::string& text) {
    for (char32_t c : toU32(text))
        typeChar(c);
}

// ---- ComboBox

void ComboBox::setStyle(ComboStyle s) {
    if (s == style_) return;
    style_ = s;
    changed(Change::Other);
}

void ComboBox::setItems(const std::vector<std::string>& items) {
    items_ = items;
    // New items drop the choice even if the old one is among them. Only a DropDownList loses its
    // text as well; otherwise the text stays.
    itemIndex_ = -1;
    if (style_ == ComboStyle::DropDownList) Control::setText("");
    changed(Change::Items);
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed(Change::Items);
}

void ComboBox::setItem(int index, const std::string& item) {
    if (index < 0 || index >= itemCount())
        throw std::out_of_range("ComboBox::setItem: list index out of bounds");
    items_[static_cast<std::size_t>(index)] = item;
    // The shown text is a copy of the chosen item and has to follow when that item is renamed.
    if (index == itemIndex_) Control::setText(item);
    changed(Change::Items);
}

void ComboBox::clearItems() {
    setItems({});
}

void ComboBox::setItemIndex(int index) {
    showItem(index);
    // Told even when the index stays the same, unlike in ListBox. A choice made in code raises
    // neither OnClick nor OnChange.
    changed(Change::ItemIndex);
}

void ComboBox::showItem(int index) {
    if (index < -1 || index >= itemCount()) index = -1;
    itemIndex_ = index;
    if (index >= 0)
        Control::setText(items_[static_cast<std::size_t>(index)]);
    else if (style_ == ComboStyle::DropDownList)
        Control::setText("");
}

void ComboBox::selectByUser(int index) {
    if (index < 0 || index >= itemCount()) return;
    // Only the choice itself is marked as the user's. The events are raised after the mark is
    // gone, so states their handlers set on this control count as set in code.
    asUser([&] {
        showItem(index);
        changed(Change::ItemIndex);
    });
    raise(OnClick, *this);
    raise(OnChange, *this);
}

void ComboBox::editTextByUser(const std::string& text) {
    if (style_ != ComboStyle::DropDown || text == this->text()) return;
    asUser([&] {
        Control::setText(text);
        // The first equal item becomes the choice: with the items "a", "b", "b", typing "b" gives
        // index 1. A text that matches no item gives -1 and is kept.
        const auto it = std::find(items_.begin(), items_.end(), text);
        itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
        changed(Change::ItemIndex);
    });
    raise(OnChange, *this);
}

// ---- CheckBox, RadioButton

void CheckBox::setChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    if (byUser_)
        userChanged(Change::Checked);
    else
        changed(Change::Checked);
    // Equal values have returned above, so OnClick follows each real change, whether it was made
    // in code or by the user.
    raise(OnClick, *this);
}

void CheckBox::toggleByUser(bool on) {
    // Puts back the earlier value, not simply false, so nested calls work, and does so even when a
    // handler throws.
    struct Mark {
        bool& flag;
        bool was;
        ~Mark() { flag = was; }
    } mark{byUser_, byUser_};
    byUser_ = true;
    setChecked(on);
}

void RadioButton::setChecked(bool on) {
    setChecked(on, false);
}

void RadioButton::click() {
    setChecked(true, true);
}

void RadioButton::setChecked(bool on, bool byUser) {
    if (on == checked_) return;
    checked_ = on;
    // The radios turned off below are reported with the same origin as the one being checked.
    const auto tell = [byUser](RadioButton& radio) {
        if (byUser)
            radio.userChanged(Change::Checked);
        else
            radio.changed(Change::Checked);
    };
    // This radio is told while the sibling it replaces is still checked; the group is settled only
    // when OnClick is raised at the end.
    tell(*this);
    // Unchecking touches no sibling and raises no OnClick, so a group can be left with nothing
    // checked.
    if (!on) return;
    if (Control* p = parent()) {
        for (Control* sibling : p->children()) {
            auto* radio = dynamic_cast<RadioButton*>(sibling);
            if (radio && radio != this && radio->checked_) {
                radio->checked_ = false;
                tell(*radio);
            }
        }
    }
    raise(OnClick, *this);
}

void Label::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    changed(Change::Other);
}

// ---- Accordion

void CategoryPanel::setCollapsed(bool on) {
    if (on == collapsed_) return;
    collapsed_ = on;
    changed(Change::Collapsed);
    raise(on ? OnCollapse : OnExpand, *this);
}

void CategoryPanelGroup::collapseAll() {
    for (CategoryPanel* panel : panels())
        panel->collapse();
}

// ---- Pages

void TabSheet::setTabVisible(bool on) {
    if (on == tabVisible_) return;
    tabVisible_ = on;
    changed(Change::Visible);
}

TabSheet* PageControl::activePage() const {
    const auto all = pages();
    // An index that no longer fits the pages gives nullptr, just as -1 does.
    if (activePage_ < 0 || activePage_ >= static_cast<int>(all.size())) return nullptr;
    return all[static_cast<std::size_t>(activePage_)];
}

void PageControl::setActivePageIndex(int index) {
    const int count = static_cast<int>(pages().size());
    if (index < -1 || index >= count) index = -1;
    if (index == activePage_) return;
    activePage_ = index;
    changed(Change::ActivePage);
}

void PageControl::selectByUser(int index) {
    const auto all = pages();
    if (index < 0 || index >= static_cast<int>(all.size()) || index == activePage_) return;
    // The user cannot reach a page whose tab is hidden, while setActivePageIndex() lets code show
    // it. OnChange is raised for the user's choice only.
    if (!all[static_cast<std::size_t>(index)]->tabVisible()) return;
    setActivePageIndex(index);
    raise(OnChange, *this);
}

// ---- StringGrid

void StringGrid::resizeCells() {
    // Cells are stored by column, then by row; those that still fit keep their text and new ones
    // start empty. A new column receives the default width as its own value, while a new row
    // receives -1, which rowHeight() reads as the default at that time.
    cells_.resize(static_cast<std::size_t>(colCount_));
    for (auto& column : cells_)
        column.resize(static_cast<std::size_t>(rowCount_));
    colWidths_.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
    rowHeights_.resize(static_cast<std::size_t>(rowCount_), -1);
    // Header cells outside the new size are removed, so they do not reappear when the grid grows
    // again.
    std::erase_if(headerCells_, [this](const auto& h) {
        return h.first.first >= colCount_ || h.first.second >= rowCount_;
    });
    // Keeps the current cell inside the grid and off the fixed cells: with 4 columns, 1 of them
    // fixed, column 6 becomes 3 and column 0 becomes 1. std::clamp needs a lower bound that does
    // not exceed the upper one, hence the inner min.
    col_ = std::clamp(col_, std::min(fixedCols_, colCount_ - 1), std::max(colCount_ - 1, 0));
    row_ = std::clamp(row_, std::min(fixedRows_, rowCount_ - 1), std::max(rowCount_ - 1, 0));
    changed(Change::Cells);
}

void StringGrid::setColCount(int n) {
    n = std::max(n, 1);
    if (n == colCount_) return;
    colCount_ = n;
    // At least one column stays free: shrinking to 2 columns with 3 fixed leaves 1 fixed. This
    // must precede resizeCells(), which uses the count.
    fixedCols_ = std::min(fixedCols_, n - 1);
    resizeCells();
}

void StringGrid::setRowCount(int n) {
    n = std::max(n, 1);
    if (n == rowCount_) return;
    rowCount_ = n;
    fixedRows_ = std::min(fixedRows_, n - 1);
    resizeCells();
}

void StringGrid::setFixedCols(int n) {
    if (n < 0 || n >= colCount_)
        throw std::out_of_range("StringGrid: fixed columns must be fewer than columns");
    fixedCols_ = n;
    resizeCells();
}

void StringGrid::setFixedRows(int n) {
    if (n < 0 || n >= rowCount_) throw std::out_of_range("StringGrid: fixed rows must be fewer than rows");
    fixedRows_ = n;
    resizeCells();
}

const std::string& StringGrid::cell(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        throw std::out_of_range("StringGrid: cell index out of bounds");
    return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        throw std::out_of_range("StringGrid: cell index out of bounds");
    auto& c = cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    if (c == text) return;
    c = text;
    changed(Change::Cells);
}

bool StringGrid::selectCell(int col, int row) {
    if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
    // Selecting the current cell again succeeds without asking OnSelectCell, and leaves a block
    // set by setSelection() as it is.
    if (col == col_ && row == row_) return true;
    bool canSelect = true;
    // The handler can refuse by setting canSelect to false. It is asked before the move, so the
    // grid still reports the old cell.
    if (OnSelectCell) OnSelectCell(*this, col, row, canSelect);
    if (!canSelect) return false;
    col_ = col;
    row_ = row;
    selection_ = GridRect{col, row, col, row};
    changed(Change::Selection);
    return true;
}

void StringGrid::setSelection(const GridRect& block) {
    if (block == selection_) return;
    selection_ = block;
    changed(Change::Selection);
}

void StringGrid::editCellByUser(int col, int row, const std::string& text) {
    // Held although the cell is written at once, so that editorLeftByUser() and takeEditText()
    // know of an edit. The latter writes nothing more while the cell still equals the held text.
    held_ = HeldEdit{col, row, text};
    setCell(col, row, text);
    if (OnSetEditText) OnSetEditText(*this, col, row, text);
}

void StringGrid::editTextByUser(int col, int row, const std::string& text) {
    // The cell stays unchanged until takeEditText() writes the text; only then does OnSetEditText
    // run.
    held_ = HeldEdit{col, row, text};
}

void StringGrid::dropEditText() {
    // Unlike cancelEditing(), this neither counts an ended editing nor tells a change.
    held_.reset();
}

bool StringGrid::takeEditText() {
    // Emptied before any handler runs, so a nested call finds no text to write a second time.
    std::optional<HeldEdit> held = std::exchange(held_, std::nullopt);
    ++endedEditings_;
    // The grid may have shrunk since the text was held, and cell() would throw for a column or row
    // that is gone.
    if (held && held->col < colCount_ && held->row < rowCount_ && cell(held->col, held->row) != held->text) {
        setCell(held->col, held->row, held->text);
        if (OnSetEditText) OnSetEditText(*this, held->col, held->row, held->text);
    }
    // Told even when nothing was held, because the count of ended editings has moved. The result
    // says whether a text was held, not whether the cell changed.
    changed(Change::Other);
    return held.has_value();
}

void StringGrid::cancelEditing() {
    held_.reset();
    ++endedEditings_;
    changed(Change::Other);
}

void StringGrid::editorLeftByUser() {
    if (!held_ || !OnEditorLeft) return;
    // Returns to the edited cell first, so the handler normally finds it current; OnSelectCell may
    // still refuse the move. The held text is not written here.
    if (held_->col != col_ || held_->row != row_) selectCell(held_->col, held_->row);
    if (OnEditorLeft) OnEditorLeft(*this);
}

void StringGrid::setEditing(bool on) {
    if (on == editing_) return;
    editing_ = on;
    changed(Change::Other);
}

void StringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    // Overwrites widths set for single columns too, so such widths must be set after the default.
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    changed(Change::Cells);
}

void StringGrid::setDefaultRowHeight(int h) {
    // Needs no loop: rows still at -1 pick up the new default, and rows with a height of their own
    // keep it.
    defaultRowHeight_ = h;
    changed(Change::Cells);
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount_) throw std::out_of_range("StringGrid: column index out of bounds");
    return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount_) throw std::out_of_range("StringGrid: column index out of bounds");
    colWidths_[static_cast<std::size_t>(col)] = width;
    changed(Change::Cells);
}

int StringGrid::rowHeight(int row) const {
    if (row < 0 || row >= rowCount_) throw std::out_of_range("StringGrid: row index out of bounds");
    const int h = rowHeights_[static_cast<std::size_t>(row)];
    return h < 0 ? defaultRowHeight_ : h;
}

void StringGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= rowCount_) throw std::out_of_range("StringGrid: row index out of bounds");
    // A negative height must not be stored, since rowHeight() takes it as the mark for the
    // default; -5 becomes 0.
    rowHeights_[static_cast<std::size_t>(row)] = std::max(height, 0);
    changed(Change::Cells);
}

const GridHeaderCell* StringGrid::headerCell(int col, int row) const {
    // The result points into headerCells_, so do not keep it across a new header cell or a change
    // of the grid's size.
    for (const auto& h : headerCells_)
        if (h.first == std::pair{col, row}) return &h.second;
    return nullptr;
}

void StringGrid::setHeaderCell(int col, int row, const GridHeaderCell& cell) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= fixedRows_)
        throw std::out_of_range("StringGrid: header cells lie in the fixed rows");
    for (auto& h : headerCells_)
        if (h.first == std::pair{col, row}) {
            if (h.second == cell) return;
            h.second = cell;
            changed(Change::Cells);
            return;
        }
    headerCells_.push_back({{col, row}, cell});
    changed(Change::Cells);
}

void StringGrid::paintFixedCells() {
    if (!OnDrawCell) return;
    // Visits the fixed rows over their full width, row by row; fixed columns below them are not
    // visited.
    for (int row = 0; row < fixedRows_ && row < rowCount_; ++row)
        for (int col = 0; col < colCount_; ++col)
            OnDrawCell(*this, col, row);
}

void StringGrid::keyDown(char32_t key, ShiftState shift) {
    if (OnKeyDown) OnKeyDown(*this, key, shift);
}

void StringGrid::mouseActivate(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseActivate) OnMouseActivate(*this, button, shift, x, y);
}

// ---- ListBox

void ListBox::setItems(const std::vector<std::string>& items) {
    items_ = items;
    itemIndex_ = -1;
    changed(Change::Items);
}

void ListBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed(Change::Items);
}

void ListBox::clearItems() {
    setItems({});
}

void ListBox::setItemIndex(int index) {
    if (index < -1 || index >= itemCount()) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    changed(Change::ItemIndex);
}

void ListBox::selectByUser(int index) {
    if (index < 0 || index >= itemCount()) return;
    // Picking the item already chosen changes nothing here, but OnClick is still raised.
    setItemIndex(index);
    raise(OnClick, *this);
}

// ---- Buttons

void Button::click() {
    if (modalResult_ != ModalResult::None) {
        // Set before OnClick, so the handler runs later and can still give the form another
        // result.
        if (Form* form = parentForm()) form->setModalResult(modalResult_);
    }
    raise(OnClick, *this);
}

void Button::setGlyph(const std::string& name) {
    glyph_ = name;
    changed(Change::Other);
}

void SpeedButton::setGlyph(const std::string& name) {
    if (name == glyph_) return;
    glyph_ = name;
    changed(Change::Other);
}

void SpeedButton::setDown(bool on) {
    if (on == down_) return;
    down_ = on;
    // Buttons under one parent with the same positive groupIndex_ release each other; a group of 0
    // stands alone. Releasing a button in code does not press another, and siblings are told
    // before this button.
    if (on && groupIndex_ > 0 && parent()) {
        for (Control* sibling : parent()->children()) {
            auto* b = dynamic_cast<SpeedButton*>(sibling);
            if (b && b != this && b->groupIndex_ == groupIndex_ && b->down_) {
                b->down_ = false;
                b->changed(Change::Down);
            }
        }
    }
    changed(Change::Down);
}

void SpeedButton::setFlat(bool on) {
    if (on == flat_) return;
    flat_ = on;
    changed(Change::Other);
}

void SpeedButton::click() {
    // A click never releases a grouped button: one that is down stays down and still raises
    // OnClick.
    if (groupIndex_ > 0) setDown(true);
    raise(OnClick, *this);
}

void Image::setPicture(const std::string& name) {
    if (name == picture_) return;
    picture_ = name;
    changed(Change::Other);
}

void Image::setStretch(bool on) {
    if (on == stretch_) return;
    stretch_ = on;
    changed(Change::Other);
}

static_assert(std::is_same_v<canvas::Rgb, Color>, "the canvas shows colours as the controls do");

namespace {
Image::CanvasFactory& imageCanvasFactory() {
    // Shared by all images and built at first use, so it is ready even for a call made during
    // static initialisation.
    static Image::CanvasFactory factory;
    return factory;
}
} // namespace

void Image::setCanvasFactory(CanvasFactory factory) {
    imageCanvasFactory() = std::move(factory);
}

canvas::Canvas& Image::canvas() {
    // Created on first request and then kept, so a factory set later affects only images that have
    // no canvas yet.
    if (!canvas_) {
        auto& factory = imageCanvasFactory();
        canvas_ = factory ? factory() : std::make_unique<canvas::RecordingCanvas>();
    }
    // The size is brought in step at each request; an equal size leaves the canvas alone.
    if (canvas_->width() != width() || canvas_->height() != height()) canvas_->resize(width(), height());
    return *canvas_;
}

// ---- Timer, menus

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    changed(Change::Timer);
}

void Timer::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    changed(Change::Timer);
}

void Timer::tick() {
    // A tick that still arrives after the timer was stopped or disabled is dropped.
    if (active_ && enabled()) raise(OnTimer, *this);
}

void MenuItem::setChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    changed(Change::Checked);
}

void MenuItem::setBitmap(const std::string& name) {
    if (name == bitmap_) return;
    bitmap_ = name;
    changed(Change::Other);
}

void PopupMenu::popup(int x, int y) {
    // The host returns the chosen item, or nullptr for none; a disabled item is not clicked.
    MenuItem* chosen = host().popupMenu(*this, Point{x, y});
    if (chosen && chosen->enabled()) chosen->click();
}

void ProgressBar::setMaximum(int max) {
    maximum_ = std::max(0, max);
    // Lowering the maximum from 100 to 40 pulls a position of 70 down to 40, and raising it again
    // does not bring 70 back.
    if (position_ > maximum_) position_ = maximum_;
    changed(Change::Other);
}

void ProgressBar::setPosition(int position) {
    const int p = std::clamp(position, 0, maximum_);
    if (p == position_) return;
    position_ = p;
    changed(Change::Other);
}

void DocumentPreview::setDocument(const printdoc::PrintDocument* document) {
    document_ = document;
    changed(Change::Other);
}

void DocumentPreview::documentChanged(int pageCount) {
    pageCount_ = pageCount < 0 ? 0 : pageCount;
    // A changed document starts again at its first page, or at 0 when it has none. The revision
    // grows on each call, so a change shows even if the page count is the same.
    pageNo_ = pageCount_ > 0 ? 1 : 0;
    ++revision_;
    changed(Change::Other);
}

void DocumentPreview::setZoomMode(ZoomMode mode) {
    zoomMode_ = mode;
    changed(Change::Other);
}

void DocumentPreview::setZoom(double factor) {
    zoom_ = factor;
    // Giving a factor also switches the mode, replacing whatever setZoomMode() chose before.
    zoomMode_ = ZoomMode::Factor;
    changed(Change::Other);
}

void DocumentPreview::setPageNo(int page) {
    // Pages count from 1, and 0 stands for a document without pages: with 3 pages, 0 becomes 1 and
    // 9 becomes 3.
    const int clamped = pageCount_ == 0 ? 0 : page < 1 ? 1 : page > pageCount_ ? pageCount_ : page;
    if (clamped == pageNo_) return;
    pageNo_ = clamped;
    changed(Change::Other);
}

void SceneViewer::setScene(scene::Scene* scene) {
    scene_ = scene;
    changed(Change::Other);
}

void SceneViewer::setSceneScale(float scale) {
    if (scale == sceneScale_) return;
    sceneScale_ = scale;
    changed(Change::Other);
}

void AnimatedImage::setAnimate(bool on) {
    if (on == animate_) return;
    animate_ = on;
    changed(Change::Other);
}

void AnimatedImage::setSpeed(int percent) {
    // The speed never falls below 1 percent; zero and negative values become 1.
    speed_ = std::max(1, percent);
    changed(Change::Other);
}

} // namespace ui
