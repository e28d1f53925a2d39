#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "platform/scene/SceneGraph.h"

using namespace scene;

namespace {

using test::expectVec;

// The items drawn for `node` through the copy `by` (null: in its own place).
std::vector<DrawItem> itemsOf(const Scene& s, const Node& node, const Node* by = nullptr) {
    std::vector<DrawItem> out;
    for (const DrawItem& item : collectDrawItems(s))
        if (item.node == &node && item.pickTarget == (by ? by : &node)) out.push_back(item);
    return out;
}

TEST(Transforms, NestedGroupsApplyPositionDirectionAndScale) {
    Scene s;
    Node& outer = s.add(NodeKind::Group);
    outer.position = {100, 0, 0};
    outer.setDirection({1, 0, 0}); // own X = -Z, own Z = X
    Node& inner = s.add(NodeKind::Group, outer);
    inner.position = {0, 0, 20}; // 20 along the outer's own Z = scene X
    inner.scale = {2, 2, 2};
    Node& cube = s.add(NodeKind::Cube, inner);
    cube.position = {5, 0, 0}; // 5 along inner X = outer X = scene -Z, doubled by the inner scale
    // scene point of the cube's origin: (100 + 20, 0, -10)
    expectVec(cube.worldMatrix().transformPoint({0, 0, 0}), {120, 0, -10});
    // a unit cube becomes 2 wide in every direction
    const auto box = test::worldBox(s, cube);
    expectVec(box.lo, {119, -1, -11});
    expectVec(box.hi, {121, 1, -9});
}

// The channel-length dimension: group at (0, c12 + 20, 0) with Direction (1,0,0); the extension line
// (Height P.Y - 10 at (0, -(P.Y - 10)/2, L/2)) and its copy (own Z := -L) stand at both channel ends
// and reach from Y = 10 to the arrow at Y = P.Y. With L = 300, c12 = 100: X = +150 and -150, Y 10..120.
TEST(Transforms, ExtensionLineCopyInsideItsGroup) {
    const float L = 300, PY = 120;
    Scene s;
    Node& group = s.add(NodeKind::Group);
    group.position = {0, PY, 0};
    group.setDirection({1, 0, 0});
    Node& line = s.add(NodeKind::Cylinder, group);
    line.cylinder = {0.3f, 0.3f, PY - 10, CylinderPart::All};
    line.position = {0, -(PY - 10) / 2, L / 2};
    Node& copy = s.addProxy(group, line);
    copy.position.z = -L;

    const auto lineBox = test::worldBox(s, line);
    EXPECT_NEAR((lineBox.lo.x + lineBox.hi.x) / 2, 150, 1e-3);
    EXPECT_NEAR(lineBox.lo.y, 10, 1e-3);
    EXPECT_NEAR(lineBox.hi.y, 120, 1e-3);
    const auto copyBox = test::worldBox(s, line, &copy);
    EXPECT_NEAR((copyBox.lo.x + copyBox.hi.x) / 2, -150, 1e-3);
    EXPECT_NEAR(copyBox.lo.y, 10, 1e-3);
    EXPECT_NEAR(copyBox.hi.y, 120, 1e-3);
}

// A copy at (d, 0, 0) of a group shows the group, children and all, shifted by d; the master's own
// placement (here a direction) applies after the copy's position.
TEST(Transforms, CopyOfGroupShiftsTheMaster) {
    Scene s;
    Node& master = s.add(NodeKind::Group);
    master.position = {-50, 0, -12};
    master.setDirection({1, 0, 0});
    Node& arrow = s.add(NodeKind::ArrowLine, master);
    arrow.position = {0, 0, -30}; // 30 along master's own -Z = scene -X
    Node& copy = s.addProxy(s.root(), master);
    copy.position = {-100, 0, 0};

    const auto own = itemsOf(s, arrow);
    ASSERT_EQ(own.size(), 1u);
    expectVec(own[0].world.transformPoint({0, 0, 0}), {-80, 0, -12});
    const auto shown = itemsOf(s, arrow, &copy);
    ASSERT_EQ(shown.size(), 1u);
    expectVec(shown[0].world.transformPoint({0, 0, 0}), {-180, 0, -12});
    // the copy keeps the master's frame: own Z along scene X
    expectVec(shown[0].world.transformVector({0, 0, 1}), {1, 0, 0});
}

// A copy of a copy adds both offsets; a click on it reports the outer copy.
TEST(Transforms, ChainedCopies) {
    Scene s;
    Node& bar = s.add(NodeKind::Cylinder);
    bar.position = {10, 20, 30};
    Node& first = s.addProxy(s.root(), bar);
    first.position = {0, -7, 0};
    Node& second = s.addProxy(s.root(), first);
    second.position = {100, 0, 0};
    const auto shown = itemsOf(s, bar, &second);
    ASSERT_EQ(shown.size(), 1u);
    expectVec(shown[0].world.transformPoint({0, 0, 0}), {110, 13, 30});
}

// A copy turned by Turn 180 mirrors the master along X and in depth about the copy's position:
// a piece at (x, y, z) of a master at the origin appears at (P.x - x, P.y + y, P.z - z).
TEST(Transforms, TurnedCopyMirrorsAboutItsPosition) {
    Scene s;
    Node& master = s.add(NodeKind::Group);
    Node& piece = s.add(NodeKind::Sphere, master);
    piece.position = {12, 34, 56};
    Node& copy = s.addProxy(s.root(), master);
    copy.position = {100, -5, 200};
    copy.turn(180);
    const auto shown = itemsOf(s, piece, &copy);
    ASSERT_EQ(shown.size(), 1u);
    expectVec(shown[0].world.transformPoint({0, 0, 0}), {88, 29, 144});
}

TEST(Transforms, HiddenObjectsHideTheirChildrenAlsoInCopies) {
    Scene s;
    Node& master = s.add(NodeKind::Group);
    Node& shown = s.add(NodeKind::Cube, master);
    Node& hidden = s.add(NodeKind::Cube, master);
    Node& underHidden = s.add(NodeKind::Sphere, hidden);
    hidden.visible = false;
    Node& copy = s.addProxy(s.root(), master);
    EXPECT_EQ(itemsOf(s, shown, &copy).size(), 1u);
    EXPECT_TRUE(itemsOf(s, hidden).empty());
    EXPECT_TRUE(itemsOf(s, underHidden).empty());
    EXPECT_TRUE(itemsOf(s, hidden, &copy).empty());
}

TEST(Transforms, RemovingAMasterEmptiesItsCopies) {
    Scene s;
    Node& master = s.add(NodeKind::Group);
    Node& child = s.add(NodeKind::Cube, master);
    Node& copyOfChild = s.addProxy(s.root(), child);
    Node& copy = s.addProxy(s.root(), master);
    s.remove(&master);
    EXPECT_EQ(copy.master, nullptr);
    EXPECT_EQ(copyOfChild.master, nullptr);
    EXPECT_EQ(s.size(), 2u);
    EXPECT_TRUE(collectDrawItems(s).empty());
    s.remove(nullptr);   // tolerated
    s.remove(&s.root()); // ignored
    s.clear();
    EXPECT_EQ(s.size(), 0u);
}

// A copy that (through a chain) shows itself ends after a bounded depth instead of recursing forever.
TEST(Transforms, CopyShowingItselfStops) {
    Scene s;
    Node& group = s.add(NodeKind::Group);
    s.add(NodeKind::Cube, group);
    Node& loop = s.addProxy(group, group);
    loop.position = {1, 0, 0};
    const auto items = collectDrawItems(s);
    EXPECT_FALSE(items.empty());
    EXPECT_LT(items.size(), 20u);
}

} // namespace
