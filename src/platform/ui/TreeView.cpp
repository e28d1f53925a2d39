/*
 * Keeps a tree of nodes with its columns, focus and selection, and passes news of edits to
 * changed(). Edits other than setExpanded go through report(), which counts revisions and holds
 * notifications back between beginUpdate and endUpdate. Counting, index lookups and full expansion
 * share walk(), a depth-first pass that covers collapsed nodes too. Clicks call handlers that may
 * edit the tree, which is why they look the node up again by its address.
 */
#include "platform/ui/TreeView.h"

#include <stdexcept>

namespace ui {

namespace {
// Visits a node before its children and stops as soon as f returns true, passing that true up
// through the recursion; a callback that wants the whole tree returns false.
template <class F> bool walk(const std::vector<std::unique_ptr<TreeNode>>& nodes, F&& f) {
    for (const auto& n : nodes) {
        if (f(*n)) return true;
        if (walk(n->children, f)) return true;
    }
    return false;
}
} // namespace

// Revisions are counted at once even inside an update, while the notification is only marked as
// pending. A selection change leaves the count alone.
void TreeView::report(Change change) {
    if (change != Change::Selection) ++revision_;
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    changed(change);
}

// Updates nest: after two beginUpdate calls the first endUpdate lowers the count from 2 to 1 and
// the second notifies. One Change::Items stands for whatever was held back; a surplus call does
// nothing.
void TreeView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        changed(Change::Items);
    }
}

void TreeView::setColumnCount(int n) {
    if (n < 0) throw std::out_of_range("negative column count");
    columns_.resize(static_cast<std::size_t>(n));
    report(Change::Other);
}

void TreeView::setColumnCaption(int column, const std::string& caption) {
    // A negative column becomes a huge index in the cast, so at() throws std::out_of_range for it
    // as for one too large, before anything is reported.
    columns_.at(static_cast<std::size_t>(column)).caption = caption;
    report(Change::Other);
}

void TreeView::setColumnWidth(int column, int width) {
    columns_.at(static_cast<std::size_t>(column)).width = width;
    report(Change::Other);
}

void TreeView::setColumnImage(int column, int imageIndex) {
    columns_.at(static_cast<std::size_t>(column)).imageIndex = imageIndex;
    report(Change::Other);
}

void TreeView::setHeaderVisible(bool on) {
    headerVisible_ = on;
    report(Change::Other);
}

void TreeView::setHeaderHeight(int h) {
    headerHeight_ = h;
    report(Change::Other);
}

void TreeView::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    report(Change::Other);
}

TreeNode& TreeView::addNode(TreeNode* parent, std::vector<std::string> texts, int imageIndex) {
    auto node = std::make_unique<TreeNode>();
    node->texts = std::move(texts);
    node->imageIndex = imageIndex;
    node->parent = parent;
    // Taken before the move empties the pointer. The node keeps its heap address when the sibling
    // list grows, so the reference holds until the node is deleted.
    TreeNode& ref = *node;
    (parent ? parent->children : roots_).push_back(std::move(node));
    report(Change::Items);
    return ref;
}

void TreeView::clear() {
    roots_.clear();
    focused_ = nullptr;
    selected_ = nullptr;
    focusedColumn_ = 0;
    report(Change::Items);
}

void TreeView::fullExpand() {
    walk(roots_, [](TreeNode& n) {
        n.expanded = true;
        return false;
    });
    report(Change::Items);
}

void TreeView::fullCollapse() {
    walk(roots_, [](TreeNode& n) {
        n.expanded = false;
        return false;
    });
    report(Change::Items);
}

void TreeView::setExpanded(TreeNode& node, bool on) {
    node.expanded = on;
}

void TreeView::deleteNode(TreeNode* node) {
    if (!node) return;
    // Climbs the parent links from n; a null n gives false. It has to run before the erase, which
    // destroys the subtree whose links it reads.
    auto inside = [node](const TreeNode* n) {
        for (; n; n = n->parent)
            if (n == node) return true;
        return false;
    };
    if (inside(focused_)) {
        focused_ = nullptr;
        focusedColumn_ = 0;
    }
    if (inside(selected_)) selected_ = nullptr;
    auto& siblings = node->parent ? node->parent->children : roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == node) {
            siblings.erase(it);
            break;
        }
    report(Change::Items);
}

void TreeView::setShowRootButtons(bool on) {
    showRootButtons_ = on;
    report(Change::Other);
}

void TreeView::setGridLines(bool on) {
    gridLines_ = on;
    report(Change::Other);
}

void TreeView::setFullRowSelect(bool on) {
    fullRowSelect_ = on;
    report(Change::Other);
}

void TreeView::setHeaderFontSize(int size) {
    headerFontSize_ = size;
    report(Change::Other);
}

void TreeView::setColumnFixed(int column, bool fixed) {
    columns_.at(static_cast<std::size_t>(column)).fixed = fixed;
    report(Change::Other);
}

void TreeView::setColumnMinWidth(int column, int width) {
    columns_.at(static_cast<std::size_t>(column)).minWidth = width;
    report(Change::Other);
}

void TreeView::setColumnFitsTexts(int column, bool on) {
    columns_.at(static_cast<std::size_t>(column)).fitsTexts = on;
    report(Change::Other);
}

void TreeView::setLastColumnFills(bool on) {
    lastColumnFills_ = on;
    report(Change::Other);
}

int TreeView::nodeCount() const {
    int n = 0;
    walk(roots_, [&](TreeNode&) {
        ++n;
        return false;
    });
    return n;
}

// Counts in walk order: with roots A and D, and B and C under A, index 2 is C and 3 is D. A
// negative index or one past the end gives nullptr.
TreeNode* TreeView::nodeAt(int absoluteIndex) const {
    TreeNode* found = nullptr;
    int i = 0;
    walk(roots_, [&](TreeNode& n) {
        if (i++ == absoluteIndex) found = &n;
        return found != nullptr;
    });
    return found;
}

// Compares addresses without reading through the pointer, so clickCell can ask about a node that a
// handler may have deleted.
int TreeView::absoluteIndex(const TreeNode* node) const {
    int i = 0;
    int at = -1;
    walk(roots_, [&](TreeNode& n) {
        if (&n == node) at = i;
        ++i;
        return at >= 0;
    });
    return at;
}

TreeNode* TreeView::lastNode() const {
    const int n = nodeCount();
    return n ? nodeAt(n - 1) : nullptr;
}

std::string TreeView::cellText(const TreeNode& node, int column) const {
    if (OnGetText) return OnGetText(node, column);
    return column >= 0 && static_cast<std::size_t>(column) < node.texts.size() ? node.texts[column]
                                                                               : std::string();
}

int TreeView::cellImage(const TreeNode& node, int column) const {
    if (OnGetImageIndex) return OnGetImageIndex(node, column);
    return node.imageIndex;
}

int TreeView::rowHeight(const TreeNode& node) const {
    return OnMeasureItem ? OnMeasureItem(node) : defaultRowHeight_;
}

Color TreeView::cellColor(const TreeNode& node, int column) const {
    return OnBeforeCellPaint ? OnBeforeCellPaint(node, column) : colorDefault;
}

// The new focus is stored and reported before the event, so a handler already reads it. Moving to
// another column of the same node reports but raises no OnFocusChanged.
void TreeView::setFocusedNode(TreeNode* node, int column) {
    const bool moved = node != focused_;
    focused_ = node;
    focusedColumn_ = node ? column : 0;
    report(Change::Selection);
    if (moved && OnFocusChanged) OnFocusChanged(*this, node);
}

void TreeView::setSelected(TreeNode* node) {
    selected_ = node;
    report(Change::Selection);
}

void TreeView::clickCell(TreeNode& node, int column, MouseButton button) {
    if (!enabled()) return;
    if (OnMouseDown) OnMouseDown(*this, button, ShiftState{}, 0, 0);
    // The handler may have rebuilt the tree: the node must still be there.
    if (absoluteIndex(&node) < 0) return;
    setFocusedNode(&node, column);
    setSelected(&node);
    if (button == MouseButton::Left && OnColumnClick) OnColumnClick(*this, column);
}

void TreeView::doubleClickCell(TreeNode& node, int column) {
    clickCell(node, column);
    if (absoluteIndex(&node) < 0) return;
    if (OnColumnDblClick) OnColumnDblClick(*this, column);
}

void TreeView::clickHeader(int column) {
    if (!enabled()) return;
    if (OnHeaderClick) OnHeaderClick(*this, column);
}

} // namespace ui
