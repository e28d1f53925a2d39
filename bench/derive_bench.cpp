// Time of one derivation of the inputs the user never types, as every typed edit runs it before the
// views are redrawn.
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct NoProgress : RefreshProgress {
    void AdvanceProgressBar(int) override {}
};

// A new project's position (28/15, L = 150, one load), derived from the same state each time.
void BM_DeriveNewPosition(benchmark::State& state) {
    const auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    NoProgress progress;
    for (auto _ : state) {
        InputOutcome shown = Derive(m->input, m->catalog, m->design, m->geometry, m->derived, progress);
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(m->derived.anchorSpacingPerProfile[1]);
    }
}
BENCHMARK(BM_DeriveNewPosition)->Unit(benchmark::kMicrosecond);

} // namespace
