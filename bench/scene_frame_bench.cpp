// Frames of the 3D view drawn by OpenGL at 1024 x 700, each read back from the view's frame buffer:
// the start position and the largest one (6050 mm channel, 50 loads, 50 anchors), a frame alone
// (orbiting) and a rebuild with the frame after it. BM_OrbitFrameLargestOverStart orbits both
// positions in turns in one loop and reports each one's frame and the largest one's over the start
// position's (target: at most 2), so that both figures meet the same load of the machine. Needs a display
// with OpenGL (run it under xvfb-run: Mesa's software renderer); without one the cases are skipped.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <memory>

#include "platform/scene/SceneNavigation.h"
#include "qt/SceneView.h"
#include "scene3d/SceneFixture.h"

namespace {

QApplication* GuiApp() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return nullptr;
    static int argc = 1;
    static char name[] = "scene_frame_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    static QApplication app(argc, argv);
    return &app;
}

struct Viewed {
    scene3d::test::Built built;
    std::unique_ptr<SceneView> view;
    explicit Viewed(bool large) {
        scene::setUpMainView(built.scene);
        if (large) {
            ProjectModel& m = *built.model;
            m.channelLength = 6050;
            m.anchorCountPerProfile[1] = 50;
            m.loadArrangement = 3;
            m.loadCount = 50;
            m.loadSpacing = 120;
            for (int j = 1; j <= 50; ++j)
                m.loadX[j] = 30 + 120 * float(j - 1);
            m.edgeC11Present = m.edgeC12Present = m.edgeC21Present = m.edgeC22Present = 1;
            m.standoffDistance = 30;
        }
        built.rebuild();
        view = std::make_unique<SceneView>(built.scene);
        view->resize(1024, 700);
        view->show();
        frame(); // shaders, buffers and textures made once
    }
    QImage frame() {
        view->update();
        return view->grabFramebuffer();
    }
};

// Frames while orbiting, or a rebuild before each frame.
void frames(benchmark::State& state, bool large, bool rebuildEach) {
    if (!GuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    Viewed v(large);
    for (auto _ : state) {
        if (rebuildEach) {
            auto message = v.built.rebuild();
            benchmark::DoNotOptimize(message);
        } else {
            scene::orbitCamera(v.built.scene.camera, 2, 3);
        }
        QImage image = v.frame();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["nodes"] = double(v.built.scene.size());
}

void BM_OrbitFrameStartPosition(benchmark::State& s) {
    frames(s, false, false);
}
void BM_OrbitFrameLargest(benchmark::State& s) {
    frames(s, true, false);
}
void BM_RebuildAndFrameStartPosition(benchmark::State& s) {
    frames(s, false, true);
}
void BM_RebuildAndFrameLargest(benchmark::State& s) {
    frames(s, true, true);
}
// Both positions orbit in turns, one frame each per iteration.
void BM_OrbitFrameLargestOverStart(benchmark::State& state) {
    if (!GuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    Viewed start(false), largest(true);
    using Clock = std::chrono::steady_clock;
    Clock::duration startTime{}, largestTime{};
    auto timedFrame = [](Viewed& v, Clock::duration& total) {
        scene::orbitCamera(v.built.scene.camera, 2, 3);
        const auto t0 = Clock::now();
        QImage image = v.frame();
        total += Clock::now() - t0;
        benchmark::DoNotOptimize(image.constBits());
    };
    for (auto _ : state) {
        timedFrame(start, startTime);
        timedFrame(largest, largestTime);
    }
    const double n = double(state.iterations());
    const double startMs = std::chrono::duration<double, std::milli>(startTime).count() / n;
    const double largestMs = std::chrono::duration<double, std::milli>(largestTime).count() / n;
    state.counters["start_ms"] = startMs;
    state.counters["largest_ms"] = largestMs;
    state.counters["ratio"] = startMs > 0 ? largestMs / startMs : 0;
}

BENCHMARK(BM_OrbitFrameStartPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbitFrameLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndFrameStartPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndFrameLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbitFrameLargestOverStart)->Unit(benchmark::kMillisecond);

} // namespace
