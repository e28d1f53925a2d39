#include <gtest/gtest.h>

#include "platform/scene/SceneNavigation.h"

using namespace scene;

namespace {

// From 1.0, twenty steps down reach just below 3 in single precision (2.9999993) and further steps
// leave the scale there; four steps up reach 0.6 and further steps up are taken back.
TEST(WheelScale, StaysInsideTheOpenRange) {
    float s = 1.0f;
    for (int i = 0; i < 20; ++i)
        s = stepSceneScale(s, true);
    EXPECT_FLOAT_EQ(s, 2.9999993f);
    EXPECT_LT(s, 3.0f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stepSceneScale(s, true), s);

    s = 1.0f;
    for (int i = 0; i < 4; ++i)
        s = stepSceneScale(s, false);
    EXPECT_NEAR(s, 0.6f, 1e-6);
    for (int i = 0; i < 5; ++i) {
        s = stepSceneScale(s, false);
        EXPECT_NEAR(s, 0.6f, 1e-6);
    }
}

// Orbiting keeps the distance to the target; a turn of 90 degrees from the front (camera at -500 on Z,
// up +Y) brings the camera onto the X axis, a pitch of 90 onto the Y axis.
TEST(Orbit, MovesAroundTheTarget) {
    Camera c;
    orbitCamera(c, 0, -90);
    EXPECT_NEAR(c.position.x, 500, 1e-3);
    EXPECT_NEAR(c.position.z, 0, 1e-3);
    Camera d;
    orbitCamera(d, -90, 0);
    EXPECT_NEAR(d.position.y, 500, 1e-3);
    EXPECT_NEAR(d.position.z, 0, 1e-3);
    // up stays at right angles to the line of sight
    EXPECT_NEAR(dot(d.up, normalized(d.position - d.target)), 0, 1e-5);

    Camera e;
    e.target = {10, 20, 30};
    e.position = {10, 20, -470};
    for (int i = 0; i < 50; ++i)
        orbitCamera(e, 7, -13);
    EXPECT_NEAR(length(e.position - e.target), 500, 1e-2);
}

} // namespace
