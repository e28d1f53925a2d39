// The 3D scene with a bracket or with reinforcement: a rebuild (clear and build) alone and with its
// next frame drawn (budget 20 ms, like the channel scene), and orbit frames of the largest reinforced
// position (6050 mm channel, 50 anchors, edge stirrups and hangers; budget 50 ms) at 1024 x 700. The
// frames need an OpenGL context: run under xvfb-run (Mesa's software renderer); without a display the
// frame cases are skipped.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/scene/SceneNavigation.h"
#include "qt/SceneView.h"
#include "scene3d/SceneFixture.h"

namespace {

using scene3d::test::Built;

QApplication* App() {
    static int argc = 1;
    static char name[] = "scene3d_parts_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("DISPLAY")) return nullptr;
    static QApplication app(argc, argv);
    return &app;
}

// Bracket variant 1..3 with two bolts 100 apart on a 300 mm channel.
void bracket(Built& b, int variant) {
    Document& m = *b.model;
    m.input.bracketVariant = variant;
    m.input.channelLength = 300;
    m.input.loadArrangement = 3;
    m.input.loadCount = m.input.bracketBoltCount = 2;
    m.input.loadX[1] = 100;
    m.input.loadX[2] = 200;
    m.input.bracketBoltSpacing = 100;
    m.input.bracketB = 200;
    m.input.bracketA = 100;
    m.input.bracketH = 150;
    m.input.bracketAr1 = 80;
    m.input.bracketAr2 = 60;
    m.input.bracketAx = 50;
    m.input.bracketAy = 30;
    m.input.bracketAz = 100;
    m.input.bracketX = 50;
    m.input.bracketBoltX[1] = 50;
    m.input.bracketBoltX[2] = 150;
}

// Hangers (two per anchor, hooked) and edge stirrups of kind 1 at `anchors` anchors of 72/49.
void reinforced(Built& b, float length, int anchors) {
    Document& m = *b.model;
    m.input.profileIndex = 6;
    m.input.channelLength = length;
    m.input.anchorCountPerProfile[6] = anchors;
    m.derived.anchorSpacingPerProfile[6] = (length - 70) / float(anchors - 1);
    m.input.loadX[1] = length / 2;
    m.input.memberThickness = 300;
    m.input.concreteCover = 30;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[6] = 8;
    m.input.tensionLegLengths[6] = 200;
    b.panels.hangerPanel.CB_Bugelform = 1;
    b.panels.hangerPanel.CB_AnzAnker = 1;
    m.input.edgeReinforcementKind = 1;
    m.input.edgeStirrupDiameters[6] = 8;
    m.input.edgeStirrupSpacings[6] = 175;
    m.geometry.edgeBarDrawCount = 1000; // every stirrup of the row
}

struct Shown {
    Built b;
    std::unique_ptr<SceneView> view;
    bool open() {
        if (!App()) return false;
        scene::setUpMainView(b.scene);
        view = std::make_unique<SceneView>(b.scene);
        view->resize(1024, 700);
        view->show();
        QApplication::processEvents();
        return true;
    }
};

void rebuild(benchmark::State& bs, const std::function<void(Built&)>& position, bool withFrame) {
    Shown s;
    position(s.b);
    if (withFrame && !s.open()) {
        bs.SkipWithError("no display");
        return;
    }
    for (auto _ : bs) {
        auto message = s.b.rebuild();
        benchmark::DoNotOptimize(message);
        if (withFrame) benchmark::DoNotOptimize(s.view->grabFramebuffer());
    }
    bs.counters["nodes"] = double(s.b.scene.size());
}

void BM_RebuildBracket(benchmark::State& s) {
    rebuild(
        s, [&](Built& b) { bracket(b, int(s.range(0))); }, s.range(1) != 0);
}
BENCHMARK(BM_RebuildBracket)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_RebuildReinforcement(benchmark::State& s) {
    rebuild(
        s, [](Built& b) { reinforced(b, 400, 2); }, s.range(0) != 0);
}
BENCHMARK(BM_RebuildReinforcement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OrbitFrameLargestReinforced(benchmark::State& bs) {
    Shown s;
    reinforced(s.b, 6050, 50);
    if (!s.open()) {
        bs.SkipWithError("no display");
        return;
    }
    auto message = s.b.rebuild();
    benchmark::DoNotOptimize(message);
    s.view->grabFramebuffer(); // first frame uploads the meshes
    for (auto _ : bs) {
        scene::orbitCamera(s.b.scene.camera, 0, 3);
        benchmark::DoNotOptimize(s.view->grabFramebuffer());
    }
    bs.counters["nodes"] = double(s.b.scene.size());
}
BENCHMARK(BM_OrbitFrameLargestReinforced)->Unit(benchmark::kMillisecond);

} // namespace
