#pragma once

#include <set>
#include <string>

#include "app/AppServices.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneResources.h"
#include "scene3d/SceneState.h"

class App;

// The 3D view's scene, built from the position by the scene builder with the meshes and pictures
// of the 3D pack. A resource the pack lacks ends the build with the scene built so far; its
// message is shown once.
class AppScene final : public SceneBuilder {
public:
    explicit AppScene(App& app);

    void ClearScene() override;
    void BuildScene() override;

    scene::Scene& scene() { return scene_; }
    // The tiny cube at the scene's centre that the camera orbits; the builders leave it alone.
    const scene::Node& GLCube1() const { return *centre_; }
    const scene3d::SceneState& state() const { return state_; }
    // The 3D pack the program loaded (until one is set, every mesh is missing).
    void setPack(const scene::ResourceSource& pack) { pack_ = &pack; }
    // The controls the builders read, as they stand now.
    scene3d::ScenePanelState panelState() const;

private:
    App& app_;
    scene::Scene scene_;
    scene::Node* centre_ = nullptr;
    scene3d::SceneState state_;
    scene::MemoryResourceSource noPack_;
    const scene::ResourceSource* pack_ = &noPack_;
    std::set<std::string> shownMessages_;
};
