// Moving the camera of the 3D view only redraws: a drag that orbits and wheel turns that scale
// leave the scene as it was built (no clear, no rebuild, the same objects).

#include <gtest/gtest.h>

#include <vector>

#include "ViewsApp.h"
#include "app/AppScene.h"
#include "model/Document.h"
#include "scene3d/SceneFixture.h"

namespace {

// Counts the builder's calls and passes them on to the program's own builder.
class CountingSceneBuilder : public SceneBuilder {
public:
    explicit CountingSceneBuilder(SceneBuilder& real) : real_(real) {}
    void ClearScene() override {
        ++clears;
        real_.ClearScene();
    }
    void BuildScene() override {
        ++builds;
        real_.BuildScene();
    }
    int clears = 0;
    int builds = 0;

private:
    SceneBuilder& real_;
};

std::vector<const scene::Node*> topLevelNodes(const scene::Scene& s) {
    std::vector<const scene::Node*> nodes;
    for (const auto& child : s.root().children())
        nodes.push_back(child.get());
    return nodes;
}

} // namespace

TEST(SceneCamera, OrbitAndWheelRebuildNothing) {
    auto pack = generatedPack();
    // The default position and the largest: a long channel with fifty loads and fifty anchors.
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "long channel" : "default position");
        ViewsApp v(pack.get());
        TForm00_Haupt& main = v.main();
        ui::SceneViewer& viewer = main.get<ui::SceneViewer>("GLSceneViewer1");
        if (large) scene3d::test::largestPosition(v.app->model());
        v.showScenePage();
        main.app().drawingPages().RefreshChannelViews();
        scene::Scene& s = v.app->scene3D().scene();
        const std::vector<const scene::Node*> before = topLevelNodes(s);
        const std::size_t size = s.size();
        ASSERT_GT(size, 1u);

        CountingSceneBuilder counting(*v.app->services().scene);
        SceneBuilder* real = v.app->services().scene;
        v.app->services().scene = &counting;
        const scene::Vec3 start = s.camera.position;
        ui::ShiftState left;
        left.left = true;
        viewer.OnMouseMove(viewer, {}, 200, 200);
        for (int step = 1; step <= 20; ++step)
            viewer.OnMouseMove(viewer, left, 200 + 3 * step, 200 - 2 * step);
        for (int delta : {120, 120, -120, -240})
            viewer.OnMouseWheel(viewer, delta);
        v.app->services().scene = real;

        EXPECT_NE(s.camera.position.x, start.x); // the drag did turn the camera
        EXPECT_EQ(counting.builds, 0);
        EXPECT_EQ(counting.clears, 0);
        EXPECT_EQ(topLevelNodes(s), before);
        EXPECT_EQ(s.size(), size);
    }
}
