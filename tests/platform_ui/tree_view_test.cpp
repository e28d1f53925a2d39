#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ScriptedHost.h"
#include "platform/ui/TreeView.h"

using namespace ui;

namespace {

struct TreeFixture : ::testing::Test {
    ScriptedHost host;
    UiContext ui{host};
    Form form{ui, "F"};
    TreeView& tree = form.add<TreeView>("VST");
    std::vector<TreeNode*> focusEvents;
    TreeFixture() {
        tree.OnFocusChanged = [this](Control&, TreeNode* node) { focusEvents.push_back(node); };
    }
};

} // namespace

// The focus event comes with every change of the focused node, made in code or by a click, and
// not when the node stays.
TEST_F(TreeFixture, FocusEventOnEveryChange) {
    TreeNode& a = tree.addNode(nullptr, {"a"});
    TreeNode& b = tree.addNode(&a, {"b"});
    tree.setFocusedNode(&a);
    tree.setFocusedNode(&a);
    tree.clickCell(b, 1);
    tree.setFocusedNode(nullptr);
    EXPECT_EQ(focusEvents, (std::vector<TreeNode*>{&a, &b, nullptr}));
    EXPECT_EQ(tree.selectedNode(), &b);
}

// Removing a node takes its subtree, and the focus and selection inside it, without an event.
TEST_F(TreeFixture, DeleteNodeTakesItsSubtree) {
    TreeNode& a = tree.addNode(nullptr, {"a"});
    TreeNode& child = tree.addNode(&a, {"child"});
    tree.addNode(&child, {"grandchild"});
    TreeNode& b = tree.addNode(nullptr, {"b"});
    tree.clickCell(child, 0);
    focusEvents.clear();
    tree.deleteNode(&a);
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_EQ(tree.roots()[0].get(), &b);
    EXPECT_EQ(tree.focusedNode(), nullptr);
    EXPECT_EQ(tree.selectedNode(), nullptr);
    EXPECT_TRUE(focusEvents.empty());
}

// Expand and collapse of every level; cell colours from the paint event; the revision moves with
// the content, not with focus, selection or what the user expanded on screen.
TEST_F(TreeFixture, ExpansionColoursAndRevision) {
    TreeNode& a = tree.addNode(nullptr, {"a"});
    TreeNode& b = tree.addNode(&a, {"b"});
    tree.fullExpand();
    EXPECT_TRUE(a.expanded && b.expanded);
    tree.fullCollapse();
    EXPECT_FALSE(a.expanded || b.expanded);
    EXPECT_EQ(tree.cellColor(a, 1), colorDefault);
    tree.OnBeforeCellPaint = [](const TreeNode& n, int column) {
        return column == 1 && n.texts[0] == "a" ? rgb(1, 2, 3) : colorDefault;
    };
    EXPECT_EQ(tree.cellColor(a, 1), rgb(1, 2, 3));
    EXPECT_EQ(tree.cellColor(b, 1), colorDefault);
    const int revision = tree.revision();
    tree.setFocusedNode(&b);
    tree.setSelected(&b);
    tree.setExpanded(a, true);
    EXPECT_EQ(tree.revision(), revision);
    EXPECT_TRUE(a.expanded);
    tree.addNode(&b, {"c"});
    EXPECT_GT(tree.revision(), revision);
}

TEST(FormatGeneral, ShortestForm) {
    struct Case {
        float value;
        char sep;
        const char* text;
    };
    const Case cases[] = {{150.0f, '.', "150"}, {87.5f, '.', "87.5"},   {87.5f, ',', "87,5"},
                          {0.1f, '.', "0.1"},   {-0.25f, '.', "-0.25"}, {-0.0f, '.', "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.sep), c.text);
}
