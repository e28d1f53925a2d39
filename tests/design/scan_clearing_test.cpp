// The scan clears only what a step can read; the results must be those of the clearing of every
// slot of every later profile at every step, bit for bit.
#include "FullScanClearing.h"
#include "ProgramDesignSetup.h"

#include "engine/DesignDriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Each case is calculated twice from identical starting models, once with DesignAppEnvironment and
// once with that environment wrapped in FullScanClearing, and the two finished models are
// compared. Calculate first runs a different, long calculation and puts its leftover results under
// the case's inputs, so a slot that is read without having been cleared can show up as a
// difference. The results are compared as raw bytes, which is why ResultArrays must be trivially
// copyable.
static_assert(std::is_trivially_copyable_v<ResultArrays>);

// setUp runs after the project defaults and the program lists are in place, so a case states only
// what differs from them.
struct ClearingCase {
    std::string name;
    int profileItem;
    std::function<void(ProjectModel&)> setUp;
};

// The tension goes into the row of profile 4 alone, so a case built on this needs profileItem 4.
void Reinforced(ProjectModel& m) {
    m.loadNEdPerProfile[4][1] = 12;
    m.loadVyEd[1] = 9;
    m.edgeC11Present = 1;
    m.edgeDistanceC11 = 80;
    m.tensionReinforcementEnabled = 1;
    m.edgeReinforcementKind = 3;
}

const std::vector<ClearingCase>& Cases() {
    static const std::vector<ClearingCase> cases = {
        {"DefaultTr047", 1, [](ProjectModel&) {}},
        {"DefaultCenTs", 1, [](ProjectModel& m) { m.designRule = 0; }},
        {"EdgesAndEndEdge", 2,
         [](ProjectModel& m) {
             m.channelLength = 400;
             m.edgeC11Present = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC21Present = 1;
             m.edgeDistanceC21 = 100;
             m.loadVxEd[1] = 1;
         }},
        {"HangersAndEdgeBarsTr047", 4, Reinforced},
        {"HangersAndEdgeBarsCenTs", 4,
         [](ProjectModel& m) {
             Reinforced(m);
             m.designRule = 0;
         }},
        {"WeldedEdgeBarsTr047", 4,
         [](ProjectModel& m) {
             Reinforced(m);
             // Has to follow the call of Reinforced, which sets this to 1 and the kind to 3.
             m.tensionReinforcementEnabled = 0;
             m.edgeReinforcementKind = 4;
         }},
        {"Fatigue", 3,
         [](ProjectModel& m) {
             m.fatigueEnabled = 1;
             m.fatigueLoadRange = 1.5f;
         }},
        {"Fire", 4,
         [](ProjectModel& m) {
             m.fireDesignEnabled = 1;
             m.fireResistanceClass = 2;
         }},
        {"Bracket", 1,
         [](ProjectModel& m) {
             m.bracketVariant = 1;
             m.channelLength = 300;
         }},
        {"Z4122SerratedBolts", 3,
         [](ProjectModel& m) {
             m.z4122ChannelEnabled = 1;
             m.doubleSerratedBolts = 1;
             m.loadVxEd[1] = 1;
         }},
        {"BoltsWithLeverArm", 2,
         [](ProjectModel& m) {
             m.standoffDistance = 20;
             m.fixtureThickness = 10;
         }},
        {"LoadsListedBackToFront", 2,
         [](ProjectModel& m) {
             m.channelLength = 1050;
             m.loadArrangement = 4;
             m.loadCount = 3;
             const float x[] = {600, 450, 300};
             const float n[] = {3, 5, 2};
             // Load slots count from 1 and the local arrays from 0: load 1 gets x = 600 and N = 3,
             // load 2 gets 450 and 5 with the shear reversed, load 3 gets 300 and 2.
             for (int j = 1; j <= 3; ++j) {
                 m.loadX[j] = x[j - 1];
                 for (int p = 1; p <= 10; ++p)
                     m.loadNEdPerProfile[p][j] = n[j - 1];
                 m.loadVyEd[j] = j == 2 ? -1.0f : 1.0f;
             }
         }},
        {"AllChannelsLongGroup", 0, LongGroupOfLoads},
        {"AllChannelsStainlessTwoLoads", 0,
         [](ProjectModel& m) {
             m.channelMaterial = 2;
             m.channelLength = 1000;
             m.loadArrangement = 2;
             m.loadCount = 2;
             m.loadSpacing = 200;
             m.loadX[2] = m.loadX[1] + 200;
             for (int p = 1; p <= 10; ++p)
                 m.loadNEdPerProfile[p][2] = 3;
             m.loadVyEd[2] = -2;
         }},
    };
    return cases;
}

class ScanClearing : public ::testing::TestWithParam<ClearingCase> {};

// Runs the case from a model whose result arrays still hold a long all-channels calculation (so
// stale values stand in every slot), with the given environment type.
template <class Environment> std::unique_ptr<ProjectModel> Calculate(const ClearingCase& c) {
    App app;
    ProjectModel& m = app.model();
    AppRuleControls controls(app);
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, controls, 0);
    LongGroupOfLoads(m);
    {
        DesignAppEnvironment env(app, controls, views);
        CalculateWithResultsWindow(app, env, false);
    }
    // A copy by value, because the same model is set up afresh for the case next.
    const ResultArrays stale = m.results;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, controls, c.profileItem);
    c.setUp(m);
    // Comes after the initialisation and setUp, so that neither can overwrite the stale values
    // before the calculation starts.
    m.results = stale;
    Environment env(app, controls, views);
    CalculateWithResultsWindow(app, env, false);
    // The model belongs to the local app, so the caller gets a copy that outlives it.
    return std::make_unique<ProjectModel>(m);
}

TEST_P(ScanClearing, ResultsBitIdenticalToTheFullClearing) {
    const auto narrow = Calculate<DesignAppEnvironment>(GetParam());
    const auto full = Calculate<FullScanClearing<DesignAppEnvironment>>(GetParam());
    // Bytes are stricter than float comparison, which takes 0.0 and -0.0 as equal and a NaN as
    // different from itself.
    EXPECT_EQ(std::memcmp(&narrow->results, &full->results, sizeof(ResultArrays)), 0);
    EXPECT_TRUE(*narrow == *full);
    // The case reaches the scan.
    EXPECT_NE(narrow->results.loadComponentCase, 8);
}

// The case name becomes part of the test name, so GoogleTest needs it unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScanClearing, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
