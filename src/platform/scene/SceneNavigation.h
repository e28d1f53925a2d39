#pragma once

#include "platform/scene/SceneGraph.h"

// The viewer's settings and mouse navigation: orbit about the camera's target and the wheel scale.
namespace scene {

// Camera, six omni lights and background of the program's 3D view, and the tiny transparent cube at the
// origin that the camera orbits (returned; the scene builders leave it alone).
Node& setUpMainView(Scene& scene);

// Moves the camera around its target: `turnDegrees` about the camera's up axis, `pitchDegrees` about
// its right axis. The camera keeps its distance and keeps looking at the target.
void orbitCamera(Camera& camera, float pitchDegrees, float turnDegrees);

// One wheel step of the scene scale: down adds 0.1, up takes 0.1 away; a step that reaches 3 or more
// (down) or 0.5 or less (up) is taken back, so the scale stays between 0.5 and 3.
float stepSceneScale(float scale, bool wheelDown);

} // namespace scene
