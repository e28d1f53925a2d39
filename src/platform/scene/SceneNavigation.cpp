/*
 * Prepares a scene for viewing and then changes its camera in small steps. Setup replaces the
 * camera and lights but adds another cube on every call, so a scene that is set up again needs
 * Scene::clear() first to hold just one. Orbiting changes position and up together, while the
 * wheel step returns a new scale for the caller to store.
 */
#include "platform/scene/SceneNavigation.h"

namespace scene {

Node& setUpMainView(Scene& scene) {
    scene.camera = Camera{};
    scene.camera.position = {0, 0, -500};
    scene.camera.target = {0, 0, 0};
    scene.camera.up = {0, 1, 0};
    scene.camera.depthOfView = 1100;
    scene.camera.fieldOfView = 137.55f;
    scene.camera.sceneScale = 1;
    scene.background = {215 / 255.0f, 228 / 255.0f, 242 / 255.0f, 1};

    // Below, above, right, left, behind, in front; the front light (towards the viewer) is the strongest.
    const Vec3 positions[6] = {{0, -1000, 0}, {0, 1000, 0}, {-1000, 0, 0},
                               {1000, 0, 0},  {0, 0, 1000}, {0, 0, -1000}};
    scene.lights.clear();
    for (int i = 0; i < 6; ++i) {
        const float grey = i == 5 ? 0.6f : 0.25f;
        scene.lights.push_back({positions[i], {grey, grey, grey, 1}, true});
    }

    Node& centre = scene.add(NodeKind::Cube);
    centre.name = "centre";
    centre.cube.width = centre.cube.height = centre.cube.depth = 0.001f;
    centre.material.diffuse = {0.8f, 0.8f, 0.8f, 0.7f};
    centre.material.blending = Blending::Transparency;
    return centre;
}

void orbitCamera(Camera& camera, float pitchDegrees, float turnDegrees) {
    Vec3 offset = camera.position - camera.target;
    Vec3 up = normalized(camera.up);
    // The turn comes first: offset (0, 0, -500) with up (0, 1, 0) and 90 degrees becomes (-500, 0,
    // 0).
    offset = rotated(offset, up, turnDegrees);
    const Vec3 right = normalized(cross(normalized(-offset), up));
    // right is either a unit vector or nearly zero; the latter means a view along up, which has no
    // pitch axis, so the pitch is skipped.
    if (length(right) > 0.5f) {
        offset = rotated(offset, right, pitchDegrees);
        up = normalized(rotated(up, right, pitchDegrees));
    }
    camera.position = camera.target + offset;
    camera.up = up;
}

float stepSceneScale(float scale, bool wheelDown) {
    if (wheelDown) {
        float next = static_cast<float>(static_cast<double>(scale) + 0.1);
        // The step is undone, not clamped: 2.95 goes to 3.05 and back to 2.95.
        if (next >= 3) next = static_cast<float>(static_cast<double>(next) - 0.1);
        return next;
    }
    float next = static_cast<float>(static_cast<double>(scale) - 0.1);
    if (next <= 0.5f) next = static_cast<float>(static_cast<double>(next) + 0.1);
    return next;
}

} // namespace scene
