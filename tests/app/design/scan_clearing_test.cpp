// The scan clears only what a step can read, and its steps work out only what the search for the
// governing step reads; the results must be those of the clearing of every slot of every later
// profile at every step, and of steps that write every result slot, bit for bit.
#include "ProgramDesignSetup.h"
#include "design/FullScanClearing.h"

#include "engine/DesignDriver.h"
#include "engine/Interaction.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::is_trivially_copyable_v<ResultArrays>);

struct ClearingCase {
    std::string name;
    int profileItem;
    std::function<void(Document&)> setUp;
};

void Reinforced(Document& m) {
    m.input.loadNEdPerProfile[4][1] = 12;
    m.input.loadVyEd[1] = 9;
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = 80;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 3;
}

const std::vector<ClearingCase>& Cases() {
    static const std::vector<ClearingCase> cases = {
        {"DefaultTr047", 1, [](Document&) {}},
        {"DefaultCenTs", 1, [](Document& m) { m.input.designRule = 0; }},
        {"EdgesAndEndEdge", 2,
         [](Document& m) {
             m.input.channelLength = 400;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC21Present = 1;
             m.input.edgeDistanceC21 = 100;
             m.input.loadVxEd[1] = 1;
         }},
        {"HangersAndEdgeBarsTr047", 4, Reinforced},
        {"HangersAndEdgeBarsCenTs", 4,
         [](Document& m) {
             Reinforced(m);
             m.input.designRule = 0;
         }},
        {"WeldedEdgeBarsTr047", 4,
         [](Document& m) {
             Reinforced(m);
             m.input.tensionReinforcementEnabled = 0;
             m.input.edgeReinforcementKind = 4;
         }},
        {"Fatigue", 3,
         [](Document& m) {
             m.input.fatigueEnabled = 1;
             m.input.fatigueLoadRange = 1.5f;
         }},
        {"Fire", 4,
         [](Document& m) {
             m.input.fireDesignEnabled = 1;
             m.input.fireResistanceClass = 2;
         }},
        {"Bracket", 1,
         [](Document& m) {
             m.input.bracketVariant = 1;
             m.input.channelLength = 300;
         }},
        {"Z4122SerratedBolts", 3,
         [](Document& m) {
             m.input.z4122ChannelEnabled = 1;
             m.input.doubleSerratedBolts = 1;
             m.input.loadVxEd[1] = 1;
         }},
        {"BoltsWithLeverArm", 2,
         [](Document& m) {
             m.input.standoffDistance = 20;
             m.input.fixtureThickness = 10;
         }},
        {"LoadsListedBackToFront", 2,
         [](Document& m) {
             m.input.channelLength = 1050;
             m.input.loadArrangement = 4;
             m.input.loadCount = 3;
             const float x[] = {600, 450, 300};
             const float n[] = {3, 5, 2};
             for (int j = 1; j <= 3; ++j) {
                 m.input.loadX[j] = x[j - 1];
                 for (int p = 1; p <= 10; ++p)
                     m.input.loadNEdPerProfile[p][j] = n[j - 1];
                 m.input.loadVyEd[j] = j == 2 ? -1.0f : 1.0f;
             }
         }},
        {"AllChannelsLongGroup", 0, LongGroupOfLoads},
        // From four loads on, a step's steel checks hand the load points' ratios to its interaction.
        {"LongGroupWithLeverArm", 2,
         [](Document& m) {
             LongGroupOfLoads(m);
             m.input.standoffDistance = 20;
             m.input.fixtureThickness = 10;
         }},
        {"LongGroupFatigue", 3,
         [](Document& m) {
             LongGroupOfLoads(m);
             m.input.fatigueEnabled = 1;
             m.input.fatigueLoadRange = 0.5f;
         }},
        {"LongGroupSerratedShearAlong", 3,
         [](Document& m) {
             LongGroupOfLoads(m);
             m.input.z4122ChannelEnabled = 1;
             m.input.doubleSerratedBolts = 1;
             for (int j = 1; j <= m.input.loadCount; ++j)
                 m.input.loadVxEd[j] = 0.5f;
         }},
        {"LongGroupCharacteristicLoads", 5,
         [](Document& m) {
             LongGroupOfLoads(m);
             m.input.designLoadsEntered = 0;
             m.input.gammaG = 1.35f;
             for (int j = 1; j <= m.input.loadCount; ++j)
                 m.input.loadNg[j] = 0.5f + 0.02f * static_cast<float>(j);
         }},
        {"AllChannelsStainlessTwoLoads", 0,
         [](Document& m) {
             m.input.channelMaterial = 2;
             m.input.channelLength = 1000;
             m.input.loadArrangement = 2;
             m.input.loadCount = 2;
             m.input.loadSpacing = 200;
             m.input.loadX[2] = m.input.loadX[1] + 200;
             for (int p = 1; p <= 10; ++p)
                 m.input.loadNEdPerProfile[p][2] = 3;
             m.input.loadVyEd[2] = -2;
         }},
    };
    return cases;
}

class ScanClearing : public ::testing::TestWithParam<ClearingCase> {};

// Every step of the scan writes every result slot; beside it, the step that writes none works on a
// copy of the state, and what the search reads of the two must agree bit for bit.
template <class Environment> class EveryStepWritesSlots : public Environment {
public:
    using Environment::Environment;
    int steps = 0;
    int differingSteps = 0;

    void VerifyStepInteraction(Document& m) override {
        const auto searchOnly = std::make_unique<Document>(m);
        {
            const ScanStepSlots slots(false);
            Environment::VerifyStepInteraction(*searchOnly);
        }
        const ScanStepSlots slots(true);
        Environment::VerifyStepInteraction(m);
        ++steps;
        if (!SearchValuesEqual(m, *searchOnly)) ++differingSteps;
    }

private:
    template <class T> static bool Same(const T& a, const T& b) {
        static_assert(std::is_trivially_copyable_v<T>);
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    static bool SearchValuesEqual(const Document& a, const Document& b) {
        const ResultArrays& x = a.design.results;
        const ResultArrays& y = b.design.results;
        return Same(x.maxOverallAnchorUtilisation, y.maxOverallAnchorUtilisation) &&
               Same(x.maxAnchorUtilisation, y.maxAnchorUtilisation) &&
               Same(x.maxLoadPointUtilisation, y.maxLoadPointUtilisation) &&
               Same(x.decisiveAnchor, y.decisiveAnchor) && Same(x.decisiveLoadPoint, y.decisiveLoadPoint) &&
               Same(x.maxFatigueAnchorUtilisation, y.maxFatigueAnchorUtilisation) &&
               Same(x.maxFatigueLoadUtilisation, y.maxFatigueLoadUtilisation) &&
               Same(x.fatigueGoverningAnchorPerProfile, y.fatigueGoverningAnchorPerProfile) &&
               Same(x.fatigueGoverningLoadPerProfile, y.fatigueGoverningLoadPerProfile) &&
               Same(x.utilisationPerProfile, y.utilisationPerProfile) &&
               Same(x.designOkPerProfile, y.designOkPerProfile) &&
               Same(x.autoChosenProfile, y.autoChosenProfile) &&
               Same(a.design.calc.interactionExponentAnchorPerProfile,
                    b.design.calc.interactionExponentAnchorPerProfile) &&
               Same(a.design.calc.interactionExponentLoadPerProfile,
                    b.design.calc.interactionExponentLoadPerProfile);
    }
};

// What the search for the governing step reads after the interaction of each step.
struct SearchValues {
    PerProfile maxOverallAnchor{};
    PerProfile maxAnchor{};
    PerProfile maxLoadPoint{};
    PerProfile utilisation{};
    std::array<int32_t, kProfileCount + 1> decisiveAnchor{};
    std::array<int32_t, kProfileCount + 1> decisiveLoadPoint{};
    std::array<int32_t, kProfileCount + 1> designOk{};
};

template <class Environment> class RecordingSearch : public Environment {
public:
    using Environment::Environment;
    std::vector<SearchValues> steps;

    void VerifyStepInteraction(Document& m) override {
        Environment::VerifyStepInteraction(m);
        const ResultArrays& r = m.design.results;
        steps.push_back({r.maxOverallAnchorUtilisation, r.maxAnchorUtilisation, r.maxLoadPointUtilisation,
                         r.utilisationPerProfile, r.decisiveAnchor, r.decisiveLoadPoint,
                         r.designOkPerProfile});
    }
};

// Runs the case from a model whose result arrays still hold a long all-channels calculation (so
// stale values stand in every slot), with the given environment type.
template <class Environment>
std::unique_ptr<Document> Calculate(const ClearingCase& c,
                                    const std::function<void(Environment&)>& after = {}) {
    App app;
    Document& m = app.model();
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, 0);
    LongGroupOfLoads(m);
    {
        DesignAppEnvironment env(app, views);
        CalculateWithResultsWindow(app, env, false);
    }
    const ResultArrays stale = m.design.results;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, c.profileItem);
    c.setUp(m);
    m.design.results = stale;
    Environment env(app, views);
    CalculateWithResultsWindow(app, env, false);
    if (after) after(env);
    return std::make_unique<Document>(m);
}

TEST_P(ScanClearing, ResultsBitIdenticalToTheFullClearing) {
    const auto narrow = Calculate<DesignAppEnvironment>(GetParam());
    const auto full = Calculate<FullScanClearing<DesignAppEnvironment>>(GetParam());
    EXPECT_EQ(std::memcmp(&narrow->design.results, &full->design.results, sizeof(ResultArrays)), 0);
    EXPECT_TRUE(*narrow == *full);
    // The case reaches the scan.
    EXPECT_NE(narrow->design.results.loadComponentCase, 8);
}

TEST_P(ScanClearing, ResultsBitIdenticalToStepsWritingEverySlot) {
    const auto narrow = Calculate<DesignAppEnvironment>(GetParam());
    using Writing = EveryStepWritesSlots<DesignAppEnvironment>;
    const auto writing = Calculate<Writing>(GetParam(), [](Writing& env) {
        EXPECT_GT(env.steps, 0);
        EXPECT_EQ(env.differingSteps, 0) << "of " << env.steps << " steps";
    });
    EXPECT_EQ(std::memcmp(&narrow->design.results, &writing->design.results, sizeof(ResultArrays)), 0);
    EXPECT_TRUE(*narrow == *writing);
}

// A step works out only what the search reads, in the distribution and the checks as in the
// interaction; the steps of a scan that write every value as the recomputation does end in the same
// results, bit for bit.
TEST_P(ScanClearing, ResultsBitIdenticalToStepsWritingEveryValue) {
    const auto narrow = Calculate<DesignAppEnvironment>(GetParam());
    std::unique_ptr<Document> writing;
    {
        const ScanStepsWriteEverySlot every;
        writing = Calculate<DesignAppEnvironment>(GetParam());
    }
    EXPECT_EQ(std::memcmp(&narrow->design.results, &writing->design.results, sizeof(ResultArrays)), 0);
    EXPECT_TRUE(*narrow == *writing);
}

// What the search reads at every step (the load points' ratios handed from the steel checks to the
// interaction among them) is that of steps writing every value, bit for bit.
TEST_P(ScanClearing, SearchOfEveryStepAsStepsWritingEveryValue) {
    using Recording = RecordingSearch<DesignAppEnvironment>;
    std::vector<SearchValues> narrow;
    std::vector<SearchValues> writing;
    Calculate<Recording>(GetParam(), [&](Recording& env) { narrow = env.steps; });
    {
        const ScanStepsWriteEverySlot every;
        Calculate<Recording>(GetParam(), [&](Recording& env) { writing = env.steps; });
    }
    ASSERT_EQ(narrow.size(), writing.size());
    ASSERT_FALSE(narrow.empty());
    for (size_t k = 0; k < narrow.size(); ++k)
        ASSERT_EQ(std::memcmp(&narrow[k], &writing[k], sizeof(SearchValues)), 0) << "step " << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanClearing, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
