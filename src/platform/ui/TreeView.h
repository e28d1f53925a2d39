#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

// One node of a TreeView: a record of per-column texts and an image, with child nodes.
struct TreeNode {
    std::vector<std::string> texts; // per column; a missing column reads empty
    int imageIndex = -1;            // -1: no image
    int tag = 0;
    bool expanded = false;
    // The row shows every line of its texts (line feeds break them) instead of one line.
    bool multiLine = false;
    // The window's own record of the row (empty until the window sets one).
    std::any data;
    TreeNode* parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children;
};

struct TreeColumn {
    std::string caption;
    int width = 64;
    int minWidth = 0;
    bool fixed = false;
    int imageIndex = -1; // header image, -1 none
    // The column is at least as wide as its caption and the text of every cell in it need (the
    // backend measures them in the fonts it shows them with).
    bool fitsTexts = false;
};

using TreeTextEvent = std::function<std::string(const TreeNode& node, int column)>;
using TreeImageEvent = std::function<int(const TreeNode& node, int column)>;
using TreeHeightEvent = std::function<int(const TreeNode& node)>;
using TreeColumnEvent = std::function<void(Control& sender, int column)>;
using TreeNodeEvent = std::function<void(Control& sender, TreeNode* node)>;
// The background of a cell; colorDefault leaves the tree's own.
using TreeCellColorEvent = std::function<Color(const TreeNode& node, int column)>;

// A tree with a header of columns. Each node is a record; what a cell shows comes from the
// OnGetText / OnGetImageIndex callbacks when set, else from the record. Nodes are counted in
// display order over all levels (absolute index 0 is the first top-level node).
class TreeView : public Control {
public:
    using Control::Control;

    // ---- header ----
    const std::vector<TreeColumn>& columns() const { return columns_; }
    void setColumnCount(int n);
    void setColumnCaption(int column, const std::string& caption);
    void setColumnWidth(int column, int width);
    void setColumnImage(int column, int imageIndex);
    bool headerVisible() const { return headerVisible_; }
    void setHeaderVisible(bool on);
    int headerHeight() const { return headerHeight_; }
    void setHeaderHeight(int h);

    // ---- nodes ----
    // Adds a node at the end of parent's children (nullptr: top level).
    TreeNode& addNode(TreeNode* parent, std::vector<std::string> texts, int imageIndex = -1);
    void clear();
    // Changes made between these are reported once, at the end.
    void beginUpdate() { ++updating_; }
    void endUpdate();
    void fullExpand();
    void fullCollapse();
    // Removes a node with everything below it; focus and selection inside it are cleared.
    void deleteNode(TreeNode* node);
    const std::vector<std::unique_ptr<TreeNode>>& roots() const { return roots_; }
    int nodeCount() const; // all levels
    TreeNode* nodeAt(int absoluteIndex) const;
    int absoluteIndex(const TreeNode* node) const; // -1 when not in the tree
    TreeNode* lastNode() const;

    // What a cell shows.
    std::string cellText(const TreeNode& node, int column) const;
    int cellImage(const TreeNode& node, int column) const;
    int rowHeight(const TreeNode& node) const;
    Color cellColor(const TreeNode& node, int column) const;
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);

    // ---- look ----
    // Expand buttons and tree lines from the top level on.
    bool showRootButtons() const { return showRootButtons_; }
    void setShowRootButtons(bool on);
    // Horizontal and vertical grid lines between the cells.
    bool gridLines() const { return gridLines_; }
    void setGridLines(bool on);
    // A selected row is marked over all its columns.
    bool fullRowSelect() const { return fullRowSelect_; }
    void setFullRowSelect(bool on);
    // Point size of the header's font (0: the platform's default).
    int headerFontSize() const { return headerFontSize_; }
    void setHeaderFontSize(int size);
    // Columns that keep their width when the user resizes the others.
    void setColumnFixed(int column, bool fixed);
    void setColumnMinWidth(int column, int width);
    void setColumnFitsTexts(int column, bool on);
    // The last column takes the room the others leave in the tree's width.
    bool lastColumnFills() const { return lastColumnFills_; }
    void setLastColumnFills(bool on);

    // Counts every change of nodes, texts, columns and expansion (not of focus or selection).
    int revision() const { return revision_; }

    // ---- focus and selection ----
    // A change of the focused node raises OnFocusChanged (also when it is made in code).
    TreeNode* focusedNode() const { return focused_; }
    int focusedColumn() const { return focusedColumn_; }
    void setFocusedNode(TreeNode* node, int column = 0);
    // The user expanded or collapsed a node: recorded, no event (the screen shows it already).
    void setExpanded(TreeNode& node, bool on);
    TreeNode* selectedNode() const { return selected_; }
    void setSelected(TreeNode* node);

    // ---- the user ----
    // A mouse press on a cell: OnMouseDown, then the node and column take the focus and the
    // node the selection, then (left button) OnColumnClick.
    void clickCell(TreeNode& node, int column, MouseButton button = MouseButton::Left);
    // A double click on a cell: as a click, then OnColumnDblClick.
    void doubleClickCell(TreeNode& node, int column);
    void clickHeader(int column);

    TreeTextEvent OnGetText;
    TreeImageEvent OnGetImageIndex;
    TreeHeightEvent OnMeasureItem;
    TreeColumnEvent OnColumnClick;
    TreeColumnEvent OnColumnDblClick;
    TreeColumnEvent OnHeaderClick;
    TreeNodeEvent OnFocusChanged;
    TreeCellColorEvent OnBeforeCellPaint;

private:
    void report(Change change);
    std::vector<TreeColumn> columns_;
    std::vector<std::unique_ptr<TreeNode>> roots_;
    TreeNode* focused_ = nullptr;
    int focusedColumn_ = 0;
    TreeNode* selected_ = nullptr;
    bool headerVisible_ = true;
    int headerHeight_ = 24;
    int defaultRowHeight_ = 18;
    int updating_ = 0;
    bool pending_ = false;
    int revision_ = 0;
    bool showRootButtons_ = false;
    bool gridLines_ = false;
    bool fullRowSelect_ = false;
    int headerFontSize_ = 0;
    bool lastColumnFills_ = false;
};

} // namespace ui
