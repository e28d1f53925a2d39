#pragma once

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
    TreeNode* parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children;
};

struct TreeColumn {
    std::string caption;
    int width = 64;
    int imageIndex = -1; // header image, -1 none
};

using TreeTextEvent = std::function<std::string(const TreeNode& node, int column)>;
using TreeImageEvent = std::function<int(const TreeNode& node, int column)>;
using TreeHeightEvent = std::function<int(const TreeNode& node)>;
using TreeColumnEvent = std::function<void(Control& sender, int column)>;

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
    const std::vector<std::unique_ptr<TreeNode>>& roots() const { return roots_; }
    int nodeCount() const; // all levels
    TreeNode* nodeAt(int absoluteIndex) const;
    int absoluteIndex(const TreeNode* node) const; // -1 when not in the tree
    TreeNode* lastNode() const;

    // What a cell shows.
    std::string cellText(const TreeNode& node, int column) const;
    int cellImage(const TreeNode& node, int column) const;
    int rowHeight(const TreeNode& node) const;
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int h);

    // ---- focus and selection (no events) ----
    TreeNode* focusedNode() const { return focused_; }
    int focusedColumn() const { return focusedColumn_; }
    void setFocusedNode(TreeNode* node, int column = 0);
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
};

} // namespace ui
