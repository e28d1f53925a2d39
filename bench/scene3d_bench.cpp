// Rebuilding the 3D scene (clear and build from the model) for the start position and for the largest
// one (6050 mm channel, 50 loads, 50 anchors), with the meshes and pictures kept across rebuilds.
#include <benchmark/benchmark.h>

#include "scene3d/SceneFixture.h"

namespace {

void rebuild(benchmark::State& bs, bool large) {
    scene3d::test::Built b;
    if (large) {
        b.model->input.channelLength = 6050;
        b.model->input.anchorCountPerProfile[1] = 50;
        b.model->input.loadArrangement = 3;
        b.model->input.loadCount = 50;
        b.model->input.loadSpacing = 120;
        for (int j = 1; j <= 50; ++j)
            b.model->input.loadX[j] = 30 + 120 * float(j - 1);
        b.model->input.edgeC11Present = b.model->input.edgeC12Present = b.model->input.edgeC21Present =
            b.model->input.edgeC22Present = 1;
        b.model->input.standoffDistance = 30;
    }
    for (auto _ : bs) {
        auto message = b.rebuild();
        benchmark::DoNotOptimize(message);
    }
    bs.counters["nodes"] = double(b.scene.size());
}

void BM_RebuildStartPosition(benchmark::State& s) {
    rebuild(s, false);
}
void BM_RebuildLargest(benchmark::State& s) {
    rebuild(s, true);
}
BENCHMARK(BM_RebuildStartPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildLargest)->Unit(benchmark::kMicrosecond);

} // namespace
