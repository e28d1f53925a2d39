// Time of a full design calculation and of one step of its load-position scan, in a headless App.
#include "app/App.h"
#include "app/AppRuleControls.h"
#include "app/DesignAppEnvironment.h"
#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/ProjectModel.h"
#include "panels/Form_02_SchieneSchraube.h"

#include <benchmark/benchmark.h>

namespace {

// The main window's drawing side without a canvas.
class NoViews : public ChannelViewsTarget {
public:
    int Panel_SpBtnWidth() const override { return 1000; }
    int Panel_SpBtnHeight() const override { return 40; }
    int Panel_GroupWidth() const override { return 300; }
    int Panel_GroupHeight() const override { return 700; }
    int Panel_ImageWidth() const override { return 900; }
    int Panel_ImageHeight() const override { return 700; }
    void SetPanel_ImageSize(int, int) override {}
    int PageControl1ActivePageIndex() const override { return 0; }
    void ClearChannelCanvas() override {}
    void DrawChannelFrontView(ProjectModel&, float, float) override {}
    void DrawChannelTopView(ProjectModel&, float, float) override {}
    void DrawChannelSection(ProjectModel&, float, float) override {}
    void ClearScene() override {}
    void BuildScene() override {}
};

// Counts the scan steps (the interaction runs once per step and once per recomputation).
class CountingEnvironment : public DesignAppEnvironment {
public:
    using DesignAppEnvironment::DesignAppEnvironment;
    long steps = 0;
    void VerifyStepInteraction(ProjectModel& m) override {
        ++steps;
        DesignAppEnvironment::VerifyStepInteraction(m);
    }
};

// Runs the calculation once per iteration from the same inputs and reports the scan steps and the
// time per step. `setUp` shapes the new project; `profileItem` is the profile list's item.
template <class SetUp> void TimeCalculations(benchmark::State& state, int profileItem, SetUp setUp) {
    App app;
    ProjectModel& m = app.model();
    AppRuleControls controls(app);
    NoViews views;
    InitialiseProjectData(m, nullptr);
    FillMaterialList(m, controls);
    FillChannelProfileList(m, controls, profileItem);
    setUp(m);
    const auto position = std::make_unique<ProjectModel>(m);
    long steps = 0;
    for (auto _ : state) {
        m = *position;
        CountingEnvironment env(app, controls, views);
        RunDesignCalculation(m, env);
        steps = env.steps;
        benchmark::DoNotOptimize(m.results.betaN4PerLoad[1][1]);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The position of a new project: 28/15, 150 mm, one load.
void BM_DefaultPosition(benchmark::State& state) {
    TimeCalculations(state, 1, [](ProjectModel&) {});
}
BENCHMARK(BM_DefaultPosition)->Unit(benchmark::kMicrosecond);

// Galvanised, all channels, 6050 mm, 50 regular loads at 100 mm.
void BM_LongAllChannels(benchmark::State& state) {
    TimeCalculations(state, 0, [](ProjectModel& m) {
        m.channelLength = 6050;
        const int anchors[11] = {0, 31, 31, 25, 25, 25, 21, 25, 25, 25, 21};
        for (int p = 1; p <= 10; ++p)
            m.anchorCountPerProfile[p] = anchors[p];
        m.loadArrangement = 3;
        m.loadCount = 50;
        m.loadSpacing = 100;
        for (int j = 1; j <= 50; ++j) {
            m.loadX[j] = 575.0f + 100.0f * static_cast<float>(j - 1);
            for (int p = 1; p <= 10; ++p)
                m.loadNEdPerProfile[p][j] = 2;
            m.loadVyEd[j] = 1;
        }
    });
}
BENCHMARK(BM_LongAllChannels)->Unit(benchmark::kMillisecond);

// The default position on 49/30 with hanger stirrups and calculated edge reinforcement (kind 3) at
// the edge C1,1 = 80 mm, loaded so that the concrete alone does not hold: every step runs the leg
// length and diameter searches of both reinforcements.
void BM_HangerAndEdgeReinforcement(benchmark::State& state) {
    const auto rule = static_cast<int32_t>(state.range(0));
    TimeCalculations(state, 4, [rule](ProjectModel& m) {
        m.designRule = rule;
        m.loadNEdPerProfile[4][1] = 12;
        m.loadVyEd[1] = 9;
        m.edgeC11Present = 1;
        m.edgeDistanceC11 = 80;
        m.tensionReinforcementEnabled = 1;
        m.edgeReinforcementKind = 3;
    });
}
BENCHMARK(BM_HangerAndEdgeReinforcement)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
