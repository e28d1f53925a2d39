// Time of a full design calculation and of one step of its load-position scan.
#include "engine/DesignDriver.h"
#include "model/InitialState.h"
#include "model/ProjectModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The environment of a calculation without windows: the automatic bolt ranges of the catalogue,
// a sliding range between the channel's end distances, and a step counter.
class BenchEnvironment : public DesignEnvironment {
public:
    BenchEnvironment(ProjectModel& m, int profileItem) : m_(m), profileItem_(profileItem) {}
    long steps = 0;

    int MinimumBoltSizeIndex(int p) override { return kMin[p]; }
    int MaximumBoltSizeIndex(int p) override { return kMax[p]; }
    void SetMinimumBoltSpacing(int, int) override { m_.minBoltSpacing = 60; }
    void ComputeLoadSlidingRange(int p, int) override {
        const float e = m_.profileTable[p][3];
        m_.slidingRangeStart[p] = e;
        m_.slidingRangeEnd[p] = m_.channelLength - e - (m_.loadX[m_.loadCount] - m_.loadX[1]);
    }
    void FitEdgeDistancesToEdgeReinforcement(int) override {}
    int ProfileListItem() override { return profileItem_; }
    bool ProfileOffered(int) override { return true; }
    int BoltListItem() override { return 0; }
    void ComputeBracketBoltForces() override {}
    void ShowResultsWindow() override {}
    void ShowTensionLegLength(float) override {}
    void ShowShearLegLength(float) override {}
    void RunInputChecks() override {}
    void RefreshChannelViews() override {}
    void RefreshBracketViews() override {}
    bool SceneTabShown() override { return false; }
    void ClearScene() override {}
    void BuildScene() override {}
    void VerifyStepInteraction(ProjectModel& m) override {
        ++steps;
        DesignEnvironment::VerifyStepInteraction(m);
    }

private:
    static constexpr int kMin[11] = {0, 1, 2, 2, 3, 3, 5, 2, 3, 3, 5};
    static constexpr int kMax[11] = {0, 3, 4, 4, 5, 5, 7, 4, 5, 5, 7};
    ProjectModel& m_;
    int profileItem_;
};

// Runs the calculation of `position` once per iteration, from the same inputs each time, and reports
// the number of scan steps and the time per step.
void TimeCalculations(benchmark::State& state, const ProjectModel& position, int profileItem) {
    auto m = std::make_unique<ProjectModel>(position);
    long steps = 0;
    for (auto _ : state) {
        *m = position;
        BenchEnvironment env(*m, profileItem);
        RunDesignCalculation(*m, env);
        steps = env.steps;
        benchmark::DoNotOptimize(m->results.betaN4PerLoad[1][1]);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The position of a new project: 28/15, 150 mm, one load.
void BM_DefaultPosition(benchmark::State& state) {
    auto m = std::make_unique<ProjectModel>();
    InitialiseProjectData(*m, nullptr);
    TimeCalculations(state, *m, 1);
}
BENCHMARK(BM_DefaultPosition)->Unit(benchmark::kMicrosecond);

// Galvanised, all channels, 6050 mm, 50 regular loads at 100 mm.
void BM_LongAllChannels(benchmark::State& state) {
    auto m = std::make_unique<ProjectModel>();
    InitialiseProjectData(*m, nullptr);
    m->channelLength = 6050;
    const int anchors[11] = {0, 31, 31, 25, 25, 25, 21, 25, 25, 25, 21};
    for (int p = 1; p <= 10; ++p)
        m->anchorCountPerProfile[p] = anchors[p];
    m->loadArrangement = 3;
    m->loadCount = 50;
    m->loadSpacing = 100;
    for (int j = 1; j <= 50; ++j) {
        m->loadX[j] = 575.0f + 100.0f * static_cast<float>(j - 1);
        for (int p = 1; p <= 10; ++p)
            m->loadNEdPerProfile[p][j] = 2;
        m->loadVyEd[j] = 1;
    }
    TimeCalculations(state, *m, 0);
}
BENCHMARK(BM_LongAllChannels)->Unit(benchmark::kMillisecond);

} // namespace
