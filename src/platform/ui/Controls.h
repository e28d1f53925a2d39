#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/ui/Control.h"

namespace scene {
class Scene;
class Node;
} // namespace scene
namespace printdoc {
class PrintDocument;
}

namespace ui {

enum class ModalResult {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    Close = 8
};

class PopupMenu;

// Single-line text entry. Setting the text (in code or by typing) raises OnChange.
class Edit : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }

    void setText(const std::string& text) override;

    // Selection in characters; an empty selection is the caret position.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void selectAll();
    std::string selText() const;
    // Replaces the selection (or inserts at the caret) and puts the caret after the new text.
    void setSelText(const std::string& text);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // The most characters typing or pasting leaves in the edit (0: no limit). What would pass it
    // is cut off at the limit; a text set in code is kept whole.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = std::max(characters, 0); }

    // The menu a right click on the edit opens (nullptr: the platform's own edit menu).
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }
    // The user asks for the edit's menu at a screen point: its popup menu opens there.
    void contextMenu(Point screen);

    // One character typed by the user: OnKeyPress sees it first and may change or discard it;
    // Backspace deletes the selection or the character before the caret; other control
    // characters change no text. Returns whether the character reached the edit.
    bool typeChar(char32_t key);
    // Types each character of a UTF-8 text (test convenience).
    void typeText(const std::string& text);

    NotifyEvent OnChange;

private:
    void replaceText(const std::string& text, int caret);
    int selStart_ = 0;
    int selLength_ = 0;
    bool readOnly_ = false;
    int maxLength_ = 0;
    PopupMenu* popupMenu_ = nullptr;
};

enum class ComboStyle { DropDown, DropDownList };

// Drop-down list. Setting ItemIndex in code raises no event; a choice of the user raises
// OnClick and then OnChange.
class ComboBox : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    void setItem(int index, const std::string& item);
    void clearItems();
    int itemCount() const { return static_cast<int>(items_.size()); }

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    // The user picks an item from the list.
    void selectByUser(int index);
    // The user types into the text part of a DropDown box.
    void editTextByUser(const std::string& text);

    NotifyEvent OnChange;

private:
    void showItem(int index);
    ComboStyle style_ = ComboStyle::DropDownList;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// Setting Checked (in code or by a click) raises OnClick whenever the state changes.
class CheckBox : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }
    bool checked() const { return checked_; }
    // Raises OnClick when the state changes, whoever sets it.
    void setChecked(bool on);
    // The user's toggle, by mouse or keyboard.
    void click() override { toggleByUser(!checked_); }
    void toggleByUser(bool on);
    // True while OnClick runs for a toggle of the user (not for a tick set in code).
    bool changedByUser() const { return byUser_; }

private:
    bool checked_ = false;
    bool byUser_ = false;
};

// Exclusive within its parent: checking one turns its sibling radio buttons off (silently).
// Becoming checked raises OnClick; being turned off raises nothing.
class RadioButton : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    // The user's click: checks the radio.
    void click() override;

private:
    void setChecked(bool on, bool byUser);
    bool checked_ = false;
};

class Label : public Control {
public:
    using Control::Control;
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

private:
    bool wordWrap_ = false;
};

class GroupBox : public Control {
public:
    using Control::Control;
};

class Panel : public Control {
public:
    using Control::Control;
};

// One fold of an accordion. Expanding or collapsing (in code or by the user) raises
// OnExpand or OnCollapse when the state changes. Its height is the expanded height.
class CategoryPanel : public Control {
public:
    using Control::Control;
    bool collapsed() const { return collapsed_; }
    void setCollapsed(bool on);
    void expand() { setCollapsed(false); }
    void collapse() { setCollapsed(true); }
    // The user clicks the panel's header.
    void click() override { setCollapsed(!collapsed_); }

    NotifyEvent OnExpand;
    NotifyEvent OnCollapse;

private:
    bool collapsed_ = false;
};

// Stacks its visible category panels top to bottom in the order of its children. A panel hidden
// and shown again keeps its place in that order.
class CategoryPanelGroup : public Control {
public:
    using Control::Control;
    std::vector<CategoryPanel*> panels() const { return childrenOfKind<CategoryPanel>(); }
    void collapseAll();
};

class TabSheet : public Control {
public:
    using Control::Control;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool on);

private:
    bool tabVisible_ = true;
};

// Tabs are its TabSheet children. Choosing a page in code raises no event; the user's choice
// raises OnChange.
class PageControl : public Control {
public:
    using Control::Control;
    std::vector<TabSheet*> pages() const { return childrenOfKind<TabSheet>(); }
    int activePageIndex() const { return activePage_; }
    TabSheet* activePage() const;
    void setActivePageIndex(int index);
    void selectByUser(int index);

    NotifyEvent OnChange;

private:
    int activePage_ = 0;
};

// A block of grid cells from (left, top) to (right, bottom), inclusive.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const GridRect&) const = default;
};

using SelectCellEvent = std::function<void(Control& sender, int col, int row, bool& canSelect)>;
using SetEditTextEvent = std::function<void(Control& sender, int col, int row, const std::string& value)>;
using DrawCellEvent = std::function<void(Control& sender, int col, int row)>;
using KeyDownEvent = std::function<void(Control& sender, char32_t key, ShiftState shift)>;

// A header cell the window draws itself: a first line and an optional second one 15 pixels
// lower, in one colour, each at its own distance from the cell's left edge.
struct GridHeaderCell {
    std::string first;
    std::string second;
    Color color = colorDefault;
    int firstX = 2;
    int secondX = 2;
    bool operator==(const GridHeaderCell&) const = default;
};
inline constexpr int gridHeaderSecondLine = 15;

// Grid of texts addressed as (column, row); fixed rows and columns are headers.
class StringGrid : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    void setColCount(int n);
    void setRowCount(int n);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int n);
    void setFixedRows(int n);

    const std::string& cell(int col, int row) const;
    // Sets a cell in code: no event.
    void setCell(int col, int row, const std::string& text);

    int col() const { return col_; }
    int row() const { return row_; }
    // Moves the current cell (in code or by the user): OnSelectCell may refuse it.
    bool selectCell(int col, int row);
    // The user finishes typing a cell: the cell takes the text, then OnSetEditText. The text
    // stays held for the program's commit (takeEditText), so that a cell the program rewrites
    // before it still commits what the user typed.
    void editCellByUser(int col, int row, const std::string& text);

    // The cell editor. While it is open the user's text is held apart from its cell: the cell
    // keeps what the program shows, and a commit of the program takes the held text over.
    // The user changed the text in the open cell editor of (col, row): held, no event.
    void editTextByUser(int col, int row, const std::string& text);
    // The cell editor closed without handing its text to the cell (Escape): the held text goes.
    void dropEditText();
    // The program's commit takes the held text into its cell (OnSetEditText when the cell did not
    // hold it) and ends the editing: the platform closes its cell editor without handing the text
    // over once more. False when no text was held.
    bool takeEditText();
    // Ends the editing without taking its text (the rows are being replaced).
    void cancelEditing();
    // The user left the open cell editor another way than by Return or Escape (Tab, a click
    // elsewhere in the window): the held text's cell becomes the current one, then OnEditorLeft,
    // for the program's commit. Nothing while no text is held, or when the window does not take it
    // (no OnEditorLeft: the grid's other commits take the text).
    void editorLeftByUser();
    bool holdsEditText() const { return held_.has_value(); }
    // How often the program ended the editing; a cell editor opened before it last did is closed.
    int endedEditings() const { return endedEditings_; }

    // The highlighted block of cells; moving the current cell makes it that one cell.
    const GridRect& selection() const { return selection_; }
    void setSelection(const GridRect& block);

    bool editing() const { return editing_; }
    void setEditing(bool on);
    int defaultColWidth() const { return defaultColWidth_; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    // A width below 0 hides the column.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    bool colVisible(int col) const { return colWidth(col) >= 0; }
    // Height of one row (the default row height until set).
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    // How a cell of a fixed row is drawn when its window draws it (nullptr: its text).
    const GridHeaderCell* headerCell(int col, int row) const;
    void setHeaderCell(int col, int row, const GridHeaderCell& cell);
    // The platform is about to paint the fixed rows: OnDrawCell for each of their cells.
    void paintFixedCells();

    // A key pressed in the grid or in its cell editor (Return, as keyReturn): OnKeyDown.
    void keyDown(char32_t key, ShiftState shift = {});
    // A mouse press over the grid, in grid pixels: OnMouseActivate.
    void mouseActivate(MouseButton button, ShiftState shift, int x, int y);

    SelectCellEvent OnSelectCell;
    SetEditTextEvent OnSetEditText;
    DrawCellEvent OnDrawCell;
    KeyDownEvent OnKeyDown;
    MouseEvent OnMouseActivate;
    NotifyEvent OnEditorLeft;

private:
    void resizeCells();
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    bool editing_ = false;
    GridRect selection_{1, 1, 1, 1};
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_ = std::vector<int>(5, 64);
    std::vector<int> rowHeights_ = std::vector<int>(5, -1); // -1: the default height
    std::vector<std::pair<std::pair<int, int>, GridHeaderCell>> headerCells_;
    // The text of the open cell editor, and its cell.
    struct HeldEdit {
        int col = 0;
        int row = 0;
        std::string text;
    };
    std::optional<HeldEdit> held_;
    int endedEditings_ = 0;
    std::vector<std::vector<std::string>> cells_ =
        std::vector<std::vector<std::string>>(5, std::vector<std::string>(5)); // [col][row]
};

// List of texts. Setting ItemIndex in code raises no event; the user's click raises OnClick.
class ListBox : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(const std::vector<std::string>& items);
    void addItem(const std::string& item);
    void clearItems();
    int itemCount() const { return static_cast<int>(items_.size()); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    void selectByUser(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// Push button; its ModalResult ends the modal showing of its window when clicked.
class Button : public Control {
public:
    using Control::Control;
    bool tabStop() const override { return true; }
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult r) { modalResult_ = r; }
    void click() override;
    // A picture of the resource pack shown beside the caption (empty: none).
    const std::string& glyph() const { return glyph_; }
    void setGlyph(const std::string& name);

private:
    ModalResult modalResult_ = ModalResult::None;
    std::string glyph_;
};

// Tool button: never takes the focus. Buttons of one group index > 0 stay down one at a time.
class SpeedButton : public Control {
public:
    using Control::Control;
    const std::string& glyph() const { return glyph_; } // name of a picture in the resource pack
    void setGlyph(const std::string& name);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int g) { groupIndex_ = g; }
    bool down() const { return down_; }
    void setDown(bool on);
    bool flat() const { return flat_; }
    void setFlat(bool on);
    void click() override;

private:
    std::string glyph_;
    int groupIndex_ = 0;
    bool down_ = false;
    bool flat_ = true;
};

// A picture area; views draw into it and read the mouse.
class Image : public Control {
public:
    using Control::Control;
    const std::string& picture() const { return picture_; } // name of a picture in the resource pack
    void setPicture(const std::string& name);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    // The image's own drawing surface, as large as the control at the time of the call. What is
    // drawn stays until it is drawn over; the backend only shows it. The surface comes from the
    // canvas factory (the backend installs one painting a bitmap); without one it records.
    canvas::Canvas& canvas();
    using CanvasFactory = std::function<std::unique_ptr<canvas::Canvas>()>;
    static void setCanvasFactory(CanvasFactory factory);

private:
    std::string picture_;
    bool stretch_ = false;
    std::unique_ptr<canvas::Canvas> canvas_;
};

// Raises OnTimer every Interval milliseconds while enabled (the backend drives it).
class Timer : public Control {
public:
    using Control::Control;
    bool isVisual() const override { return false; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool active() const { return active_; }
    void setActive(bool on);
    // One tick: raises OnTimer while active.
    void tick();

    NotifyEvent OnTimer;

private:
    int interval_ = 1000;
    bool active_ = true;
};

// A menu entry; its sub-entries are its children.
class MenuItem : public Control {
public:
    using Control::Control;
    bool isVisual() const override { return false; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    const std::string& bitmap() const { return bitmap_; }
    void setBitmap(const std::string& name);
    std::vector<MenuItem*> items() const { return childrenOfKind<MenuItem>(); }

private:
    bool checked_ = false;
    std::string bitmap_;
};

class PopupMenu : public Control {
public:
    using Control::Control;
    bool isVisual() const override { return false; }
    std::vector<MenuItem*> items() const { return childrenOfKind<MenuItem>(); }
    // Shows the menu at a screen point through the Host; the chosen item's OnClick runs.
    void popup(int x, int y);
};

// A bar that shows how far an operation has come: the position stays within 0..maximum.
class ProgressBar : public Control {
public:
    using Control::Control;
    int maximum() const { return maximum_; }
    void setMaximum(int max);
    int position() const { return position_; }
    void setPosition(int position);
    // Moves the position on by a step; the bar stops at its maximum.
    void stepBy(int step) { setPosition(position_ + step); }

private:
    int maximum_ = 100;
    int position_ = 0;
};

// A container whose children may reach beyond its edges; the platform scrolls them into view.
class ScrollBox : public Control {
public:
    using Control::Control;
};

// The 3D view: shows the scene graph it is given (the scene builder fills it) and keeps the
// camera's scene scale.
class SceneViewer : public Control {
public:
    using Control::Control;
    // The scene shown (owned elsewhere; nullptr: an empty view).
    scene::Scene* scene() const { return scene_; }
    void setScene(scene::Scene* scene);
    float sceneScale() const { return sceneScale_; }
    void setSceneScale(float scale);
    // A turn of the mouse wheel over the view, in wheel units (120 a notch; positive away from
    // the user). Without a handler the view steps its scale itself.
    std::function<void(SceneViewer& sender, int delta)> OnMouseWheel;
    // The object drawn at a point of the view (an object shown by a copy reports the copy), null
    // over the background. Set by the backend that draws the view, from its own picture.
    std::function<const scene::Node*(int x, int y)> drawnObjectAt;
    // The camera or the objects of the scene moved: the view draws again.
    void sceneChanged() { changed(Change::Other); }

private:
    scene::Scene* scene_ = nullptr;
    float sceneScale_ = 1;
};

// The preview of a report document: its pages one below the other, fitted to the page width or
// the whole page, or shown at a zoom factor. The window that owns the document tells the preview
// when pages were added or removed (documentChanged) and how many it holds.
class DocumentPreview : public Control {
public:
    using Control::Control;
    enum class ZoomMode { Factor, WholePage, PageWidth };

    const printdoc::PrintDocument* document() const { return document_; }
    void setDocument(const printdoc::PrintDocument* document);
    // The pages of the document changed; the view shows the first page.
    void documentChanged(int pageCount);
    int revision() const { return revision_; }
    int pageCount() const { return pageCount_; }

    ZoomMode zoomMode() const { return zoomMode_; }
    void setZoomMode(ZoomMode mode);
    double zoom() const { return zoom_; }
    // A zoom factor ends the fit modes.
    void setZoom(double factor);

    // The page at the top of the view, from 1 (0 without pages).
    int pageNo() const { return pageNo_; }
    // The view scrolled to another page (the platform reports it; raises no event).
    void setPageNo(int page);
    void next() { setPageNo(pageNo_ + 1); }
    void prior() { setPageNo(pageNo_ - 1); }

private:
    const printdoc::PrintDocument* document_ = nullptr;
    int revision_ = 0;
    int pageCount_ = 0;
    int pageNo_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    double zoom_ = 1.0;
};

// A picture that may be an animation (a GIF of the resource pack) played at a speed in per cent
// of its own frame timing.
class AnimatedImage : public Image {
public:
    using Image::Image;
    bool animate() const { return animate_; }
    void setAnimate(bool on);
    int speed() const { return speed_; }
    void setSpeed(int percent);

private:
    bool animate_ = false;
    int speed_ = 100;
};

} // namespace ui
