#include <gtest/gtest.h>

#include "platform/scene/SceneNavigation.h"
#include "platform/scene/ScenePicking.h"

using namespace scene;

namespace {

constexpr int W = 800, H = 600;

class Picking : public ::testing::Test {
protected:
    Picking() { setUpMainView(s); }
    const Node* at(float x, float y) { return pick(s, cache, W, H, x, y); }
    const Node* atPoint(const Vec3& p) {
        const auto sp = screenPoint(s.camera, W, H, p);
        return sp ? at(sp->x, sp->y) : nullptr;
    }
    Scene s;
    GeometryCache cache;
};

// Camera at (0,0,-500) looking at the origin, up +Y, so the screen's right is the scene's -X. The field
// of view 137.55 degrees spans the 800 pixels: tan(68.775) = 2.57482. The point (100, 50, 0), 500 away:
// x = 400 * (1 + (-100/500) / 2.57482) = 368.93, y = 300 * (1 - (50/500) / (2.57482 * 600/800)) = 284.46.
TEST_F(Picking, KnownNodeAtKnownScreenPoint) {
    Node& ball = s.add(NodeKind::Sphere);
    ball.sphere.radius = 10;
    ball.position = {100, 50, 0};
    const auto sp = screenPoint(s.camera, W, H, ball.position);
    ASSERT_TRUE(sp);
    EXPECT_NEAR(sp->x, 368.93, 0.05);
    EXPECT_NEAR(sp->y, 284.46, 0.05);
    EXPECT_EQ(at(368.93f, 284.46f), &ball);
    // 10 mm at 500 mm cover 400 * 0.02 / 2.57482 = 3.1 px: 5 px aside is beside it
    EXPECT_EQ(at(363.9f, 284.46f), nullptr);
    EXPECT_EQ(at(368.93f, 279.4f), nullptr);
}

// The nearest object wins, transparent or not.
TEST_F(Picking, NearestWinsTransparentIncluded) {
    Node& back = s.add(NodeKind::Cube);
    back.cube = {40, 40, 40, CubeFace::All};
    back.position = {0, 0, 100};
    Node& glass = s.add(NodeKind::Cube);
    glass.cube = {40, 40, 10, CubeFace::All};
    glass.position = {0, 0, -50};
    glass.material.blending = Blending::Transparency;
    glass.material.diffuse.a = 0.5f;
    EXPECT_EQ(atPoint({5, 5, 0}), &glass);
    glass.visible = false;
    EXPECT_EQ(atPoint({5, 5, 0}), &back);
}

// A label inside a rotated dimension group is found; its copy reports the copy, never the label.
TEST_F(Picking, LabelsAndTheirCopies) {
    Node& group = s.add(NodeKind::Group);
    group.position = {0, 120, 0};
    group.setDirection({1, 0, 0});
    Node& label = s.add(NodeKind::FlatText, group);
    label.text.text = "300";
    label.scale = {0.5f, 0.5f, 0.5f};
    label.setDirection({1, 0, 0});
    label.position = {0, 10, 0};
    Node& copy = s.addProxy(s.root(), group);
    copy.position = {-200, 0, 0};
    // The label reads along scene -X from X = 0 and hangs 8 below Y = 130: its middle is (-7.5, 126, 0).
    EXPECT_EQ(atPoint({-7.5f, 126, 0}), &label);
    EXPECT_EQ(atPoint({-207.5f, 126, 0}), &copy);
    EXPECT_EQ(atPoint({7.5f, 126, 0}), nullptr); // the other side of the start: empty
}

TEST_F(Picking, NothingUnderThePointer) {
    EXPECT_EQ(at(10, 10), nullptr);
    // the orbit centre cube of the main view is 0.001 wide: far below a pixel
    EXPECT_EQ(at(401, 301), nullptr);
}

// The scene scale magnifies the view: at scale 2 the ball at (100, 50, 0) sits twice as far from the
// centre, at x = 400 - 2 * 31.07 = 337.86.
TEST_F(Picking, SceneScaleMagnifies) {
    Node& ball = s.add(NodeKind::Sphere);
    ball.sphere.radius = 10;
    ball.position = {100, 50, 0};
    s.camera.sceneScale = 2;
    const auto sp = screenPoint(s.camera, W, H, ball.position);
    ASSERT_TRUE(sp);
    EXPECT_NEAR(sp->x, 337.86, 0.1);
    EXPECT_EQ(at(sp->x, sp->y), &ball);
}

} // namespace
