// Frames of the 3D view drawn by OpenGL at 1024 x 700, each read back from the view's frame buffer:
// the start position and the largest one (6050 mm channel, 50 loads, 50 anchors), a frame alone
// (orbiting) and a rebuild with the frame after it; the orbit cases count the last frame's draw calls,
// triangles, blended triangles and the triangles drawn without their back faces.
// BM_OrbitFrameLargestOverStart orbits both positions in turns in one loop and reports each one's frame and
// the largest one's over the start position's (target: at most 2), so that both figures meet the same load of
// the machine, in time and in the work of all the process's threads (the software renderer rasterises on
// threads of its own). Its second case draws the same frames into a view of 128 x 87 pixels (the same shape):
// there the pixels cost next to nothing, which leaves what the objects, their triangles and the fixed work of
// a frame cost. Needs a display with OpenGL (run it under xvfb-run: Mesa's software renderer); without one
// the cases are skipped.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <ctime>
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
    explicit Viewed(bool large, QSize size = {1024, 700}) {
        scene::setUpMainView(built.scene);
        if (large) scene3d::test::largestPosition(*built.model);
        built.rebuild();
        view = std::make_unique<SceneView>(built.scene);
        view->resize(size);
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
    state.counters["draws"] = double(v.view->lastFrame().drawCalls);
    state.counters["triangles"] = double(v.view->lastFrame().triangles);
    state.counters["blended_tri"] = double(v.view->lastFrame().blendedTriangles);
    state.counters["one_sided_tri"] = double(v.view->lastFrame().oneSidedTriangles);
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
    const QSize size(int(state.range(0)), int(state.range(1)));
    Viewed start(false, size), largest(true, size);
    using Clock = std::chrono::steady_clock;
    Clock::duration startTime{}, largestTime{};
    // The work of the whole process (the renderer's threads too): on a loaded machine a steadier
    // measure of what a frame costs than the time it takes.
    double startCpu = 0, largestCpu = 0;
    auto processCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
    };
    // QORVANE_FRAME_DIR=<folder> keeps every 20th frame of the first orbit (120 frames) of each
    // position, for comparing pictures.
    const QString frameDir = qEnvironmentVariable("QORVANE_FRAME_DIR");
    int frameNumber = 0;
    auto timedFrame = [&](Viewed& v, Clock::duration& total, double& cpu, const char* name) {
        scene::orbitCamera(v.built.scene.camera, 2, 3);
        const double c0 = processCpuMs();
        const auto t0 = Clock::now();
        QImage image = v.frame();
        total += Clock::now() - t0;
        cpu += processCpuMs() - c0;
        benchmark::DoNotOptimize(image.constBits());
        if (!frameDir.isEmpty() && frameNumber < 120 && frameNumber % 20 == 0)
            image.save(QStringLiteral("%1/%2_%3_%4.png")
                           .arg(frameDir, name)
                           .arg(size.width())
                           .arg(frameNumber, 3, 10, QChar('0')));
    };
    for (auto _ : state) {
        timedFrame(start, startTime, startCpu, "start");
        timedFrame(largest, largestTime, largestCpu, "largest");
        ++frameNumber;
    }
    const double n = double(state.iterations());
    const double startMs = std::chrono::duration<double, std::milli>(startTime).count() / n;
    const double largestMs = std::chrono::duration<double, std::milli>(largestTime).count() / n;
    state.counters["start_ms"] = startMs;
    state.counters["largest_ms"] = largestMs;
    state.counters["ratio"] = startMs > 0 ? largestMs / startMs : 0;
    state.counters["start_cpu_ms"] = startCpu / n;
    state.counters["largest_cpu_ms"] = largestCpu / n;
    state.counters["cpu_ratio"] = startCpu > 0 ? largestCpu / startCpu : 0;
}

BENCHMARK(BM_OrbitFrameStartPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbitFrameLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndFrameStartPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAndFrameLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbitFrameLargestOverStart)->Args({1024, 700})->Args({128, 87})->Unit(benchmark::kMillisecond);

} // namespace
