/*
 * Times constructing and destroying an App that is never started.
 */
#include <benchmark/benchmark.h>

#include "app/App.h"

static void BM_CreateApp(benchmark::State& state) {
    for (auto _ : state) {
        App app;
        benchmark::DoNotOptimize(&app);
    }
}
BENCHMARK(BM_CreateApp);
