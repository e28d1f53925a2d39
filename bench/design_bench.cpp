// Time of a full design calculation and of one step of its load-position scan, in a headless App.
#include "app/design/ProgramDesignSetup.h"
#include "design/FullScanClearing.h"
#include "engine/DesignDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the scan steps (the interaction runs once per step and once per recomputation).
template <class Environment> class Counting : public Environment {
public:
    using Environment::Environment;
    long steps = 0;
    void VerifyStepInteraction(Document& m) override {
        ++steps;
        Environment::VerifyStepInteraction(m);
    }
};

// The environment of the program, and the same with the full clearing of every slot of every later
// profile at every step that the scan once did (to compare in one run).
using ProgramEnvironment = Counting<DesignAppEnvironment>;
using FullClearingEnvironment = Counting<FullScanClearing<DesignAppEnvironment>>;

// Runs the calculation once per iteration from the same inputs and reports the scan steps and the
// time per step. `setUp` shapes the new project; `profileItem` is the profile list's item.
template <class Environment, class SetUp>
void TimeCalculations(benchmark::State& state, int profileItem, SetUp setUp) {
    App app;
    Document& m = app.model();
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, profileItem);
    setUp(m);
    const auto position = std::make_unique<Document>(m);
    long steps = 0;
    for (auto _ : state) {
        m = *position;
        Environment env(app, views);
        CalculateWithResultsWindow(app, env, false);
        steps = env.steps;
        benchmark::DoNotOptimize(m.design.results.betaN4PerLoad[1][1]);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The position of a new project: 28/15, 150 mm, one load.
template <class Environment> void BM_DefaultPosition(benchmark::State& state) {
    TimeCalculations<Environment>(state, 1, [](Document&) {});
}
BENCHMARK(BM_DefaultPosition<ProgramEnvironment>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultPosition<FullClearingEnvironment>)->Unit(benchmark::kMicrosecond);

// Galvanised, all channels, 6050 mm, 50 regular loads at 100 mm.
template <class Environment> void BM_LongAllChannels(benchmark::State& state) {
    TimeCalculations<Environment>(state, 0, LongGroupOfLoads);
}
BENCHMARK(BM_LongAllChannels<ProgramEnvironment>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongAllChannels<FullClearingEnvironment>)->Unit(benchmark::kMillisecond);

// The long case with an edge along the channel and both channel-end edges near: every step checks
// the edge failure towards all three, with the corner factors of each.
template <class Environment> void BM_LongAllChannelsNearEdges(benchmark::State& state) {
    TimeCalculations<Environment>(state, 0, [](Document& m) {
        LongGroupOfLoads(m);
        m.input.edgeC11Present = 1;
        m.input.edgeDistanceC11 = 200;
        m.input.edgeC21Present = 1;
        m.input.edgeDistanceC21 = 100;
        m.input.edgeC22Present = 1;
        m.input.edgeDistanceC22 = 150;
    });
}
BENCHMARK(BM_LongAllChannelsNearEdges<ProgramEnvironment>)->Unit(benchmark::kMillisecond);

// The default position on 49/30 with hanger stirrups and calculated edge reinforcement (kind 3) at
// the edge C1,1 = 80 mm, loaded so that the concrete alone does not hold: every step runs the leg
// length and diameter searches of both reinforcements.
template <class Environment> void BM_HangerAndEdgeReinforcement(benchmark::State& state) {
    const auto rule = static_cast<int32_t>(state.range(0));
    TimeCalculations<Environment>(state, 4, [rule](Document& m) {
        m.input.designRule = rule;
        m.input.loadNEdPerProfile[4][1] = 12;
        m.input.loadVyEd[1] = 9;
        m.input.edgeC11Present = 1;
        m.input.edgeDistanceC11 = 80;
        m.input.tensionReinforcementEnabled = 1;
        m.input.edgeReinforcementKind = 3;
    });
}
BENCHMARK(BM_HangerAndEdgeReinforcement<ProgramEnvironment>)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HangerAndEdgeReinforcement<FullClearingEnvironment>)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
