#include <gtest/gtest.h>

#include "SceneTestUtil.h"
#include "platform/scene/SceneGraph.h"

using namespace scene;

namespace {

using test::expectVec;

struct DirectionCase {
    const char* name;
    Vec3 direction;
    Vec3 ownX, ownY, ownZ; // in the parent's frame
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << c.name;
}

class DirectionTest : public ::testing::TestWithParam<DirectionCase> {};

// A new object's frame after setting its direction, as the scene builders rely on it.
TEST_P(DirectionTest, NewObjectFrame) {
    const DirectionCase& c = GetParam();
    Scene s;
    Node& n = s.add(NodeKind::Group);
    n.setDirection(c.direction);
    expectVec(n.right(), c.ownX);
    expectVec(n.up(), c.ownY);
    expectVec(n.direction(), c.ownZ);
    // The local matrix carries the same axes in its columns.
    const Mat4 m = n.localMatrix();
    expectVec(m.transformVector({1, 0, 0}), c.ownX);
    expectVec(m.transformVector({0, 1, 0}), c.ownY);
    expectVec(m.transformVector({0, 0, 1}), c.ownZ);
}

INSTANTIATE_TEST_SUITE_P(SixDirections, DirectionTest,
                         ::testing::Values(
                             // (1,0,0): own X = -Z, Y = Y, Z = X
                             DirectionCase{"PlusX", {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                             // (0,1,0): own X = X, Y = -Z, Z = Y
                             DirectionCase{"PlusY", {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                             // (0,-1,0): the shaft case - own Y (the cylinder axis) onto +Z, X stays X
                             DirectionCase{"MinusY", {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                             // (0,0,1): the parent's axes
                             DirectionCase{"PlusZ", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                             // (-1,0,0): own X = +Z, Y = Y, Z = -X
                             DirectionCase{"MinusX", {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                             // (0,0,-1): own X = -X, Y = Y, Z = -Z
                             DirectionCase{"MinusZ", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                             // a length other than 1 only gives the direction
                             DirectionCase{"LongMinusZ", {0, 0, -7}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Orientation, ZeroDirectionIsIgnored) {
    Scene s;
    Node& n = s.add(NodeKind::Group);
    n.setDirection({1, 0, 0});
    n.setDirection({0, 0, 0});
    expectVec(n.direction(), {1, 0, 0});
    expectVec(n.up(), {0, 1, 0});
}

// Up is kept from the object's previous state: after (0,1,0) it is -Z, and turning back to (1,0,0)
// keeps it there (own Y = -Z, own X = up x direction = -Y).
TEST(Orientation, UpIsKeptWhenTheDirectionChangesAgain) {
    Scene s;
    Node& n = s.add(NodeKind::Group);
    n.setDirection({0, 1, 0});
    n.setDirection({1, 0, 0});
    expectVec(n.up(), {0, 0, -1});
    expectVec(n.right(), {0, -1, 0});
}

// Setting up keeps the direction and squares up to it; up along the direction changes nothing.
TEST(Orientation, SetUpKeepsTheDirection) {
    Scene s;
    Node& n = s.add(NodeKind::Group);
    n.setDirection({1, 0, 0});
    n.setUp({1, 1, 1}); // square to X: (0, 1, 1) / sqrt 2
    expectVec(n.direction(), {1, 0, 0});
    expectVec(n.up(), {0, 0.70710678f, 0.70710678f});
    n.setUp({-3, 0, 0});
    expectVec(n.up(), {0, 0.70710678f, 0.70710678f});
    // own X = up x direction = (0, 1, 1)/sqrt 2 x (1, 0, 0) = (0, 1, -1)/sqrt 2
    expectVec(n.right(), {0, 0.70710678f, -0.70710678f});
}

// A bend of a closed stirrup: torus with Turn 90, angles 180 to 270, centred at (x, HA, z + r), joins the
// top leg's end at (x, HA, z) to the top of the vertical leg at (x, HA + r, z + r). With a thin tube the
// ring therefore covers y in [HA, HA + r] and depth in [z, z + r] at x.
TEST(Orientation, TurnedTorusBendJoinsTheStirrupLegs) {
    const float x = 40, HA = 120, z = 30, r = 8, thin = 0.001f;
    Scene s;
    Node& bend = s.add(NodeKind::Torus);
    bend.torus = {r, thin, 180, 270, TorusPart::Sides};
    bend.turn(90);
    bend.position = {x, HA, z + r};
    const auto box = test::worldBox(s, bend);
    EXPECT_NEAR(box.lo.x, x, 0.01);
    EXPECT_NEAR(box.hi.x, x, 0.01);
    EXPECT_NEAR(box.lo.y, HA, 0.01);
    EXPECT_NEAR(box.hi.y, HA + r, 0.01);
    EXPECT_NEAR(box.lo.z, z, 0.01);
    EXPECT_NEAR(box.hi.z, z + r, 0.01);
}

// Turn -90 puts a half ring (angles 90 to 270) at the deep side of its centre: the bottom bend of a
// shortened hanger stirrup closes the legs below it.
TEST(Orientation, BottomBendOpensUpwards) {
    const float R = 10, thin = 0.001f;
    Scene s;
    Node& bend = s.add(NodeKind::Torus);
    bend.torus = {R, thin, 90, 270, TorusPart::Sides};
    bend.turn(-90);
    bend.position = {0, 0, 100};
    const auto box = test::worldBox(s, bend);
    EXPECT_NEAR(box.lo.z, 100, 0.01);
    EXPECT_NEAR(box.hi.z, 100 + R, 0.01);
    EXPECT_NEAR(box.lo.y, -R, 0.01);
    EXPECT_NEAR(box.hi.y, R, 0.01);
}

// Load labels: Direction (0,0,-1) then Roll -90 makes the text run along scene +Y. A 12-character label
// at Y = -(60 + 10 + 8 + 5 * 12) = -138, at scale 0.5 with 10-unit character cells, ends at
// -138 + 12 * 10 * 0.5 = -78, just beyond the tip of the marker's Y arrow.
TEST(Orientation, LoadLabelRunsTowardsTheArrowTip) {
    Scene s;
    Node& label = s.add(NodeKind::FlatText);
    label.text.text = " Nd= 3.50 kN";
    label.scale = {0.5f, 0.5f, 0.5f};
    label.setDirection({0, 0, -1});
    label.roll(-90);
    label.position = {14, -138, 0};
    expectVec(label.right(), {0, 1, 0});
    const auto box = test::worldBox(s, label);
    EXPECT_NEAR(box.lo.y, -138, 1e-3);
    EXPECT_NEAR(box.hi.y, -78, 1e-3);
    EXPECT_NEAR(box.lo.z, 0, 1e-3);
    EXPECT_NEAR(box.hi.z, 0, 1e-3);
}

// Dimension labels face the camera (which looks along +Z from in front of the surface) and read along
// the scene's -X, left to right on screen: the channel-length label has Direction (1,0,0) inside a
// group with Direction (1,0,0).
TEST(Orientation, ChannelLengthLabelReadsAcrossTheScreen) {
    Scene s;
    Node& group = s.add(NodeKind::Group);
    group.setDirection({1, 0, 0});
    Node& label = s.add(NodeKind::FlatText, group);
    label.setDirection({1, 0, 0});
    const Mat4 w = label.worldMatrix();
    expectVec(w.transformVector({1, 0, 0}), {-1, 0, 0});
    expectVec(w.transformVector({0, 1, 0}), {0, 1, 0});
}

// Pitch 90 makes a bar (cylinder along own Y) run in depth, Roll 90 along X.
TEST(Orientation, PitchAndRollTurnBars) {
    Scene s;
    Node& leg = s.add(NodeKind::Cylinder);
    leg.cylinder = {1, 1, 50, CylinderPart::All};
    leg.pitch(90);
    Node& bar = s.add(NodeKind::Cylinder);
    bar.cylinder = {1, 1, 80, CylinderPart::All};
    bar.roll(90);
    const auto legBox = test::worldBox(s, leg);
    EXPECT_NEAR(legBox.hi.z - legBox.lo.z, 50, 1e-3);
    EXPECT_NEAR(legBox.hi.y - legBox.lo.y, 2, 1e-3);
    const auto barBox = test::worldBox(s, bar);
    EXPECT_NEAR(barBox.hi.x - barBox.lo.x, 80, 1e-3);
    EXPECT_NEAR(barBox.hi.y - barBox.lo.y, 2, 1e-3);
}

} // namespace
