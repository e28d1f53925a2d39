#pragma once

#include "engine/DesignDriver.h"
#include "engine/DesignRules.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A new project's model, reading `catalog` (the run's unless a test passes its own).
inline std::unique_ptr<Document> NewModel(const ProductCatalog& catalog = StartCatalog()) {
    auto m = std::make_unique<Document>(catalog);
    InitialiseProjectData(*m, nullptr);
    return m;
}

// A leg length as its edit shows it (mm, no decimals); empty where the finish shows none.
inline std::string ShownLength(const std::optional<float>& length) {
    return length ? std::to_string(std::lround(*length)) : std::string();
}

// The engine's calls on a whole document, each outcome written into the input where the call
// returns, as the program's Calculate writes it.
inline DesignOutcome DesignOn(Document& m, DesignRules& rules, ScanOrder order = ScanOrder::Ascending) {
    DesignOutcome outcome = Design(m.input, m.catalog, m.derived, m.design, rules, order);
    ShowInputOutcome(m.input, outcome.shown);
    return outcome;
}
inline FinishedDesign FinishOn(Document& m, const DesignOutcome& outcome, DesignRules& rules) {
    FinishedDesign finished = FinishDesign(m.input, m.catalog, m.derived, m.design, outcome, rules);
    ShowInputOutcome(m.input, finished.shown);
    return finished;
}
inline FinishedDesign CalculateOn(Document& m, DesignRules& rules) {
    FinishedDesign finished = CalculateDesign(m.input, m.catalog, m.derived, m.design, rules);
    ShowInputOutcome(m.input, finished.shown);
    return finished;
}

// Stand-in for the rules around the design calculation: the bolt size range of each profile, the
// sliding range and the list state are set by the test, the loads stay where the test put them and
// the edge distances are not fitted; every call is recorded.
class FakeDesignEnvironment : public DesignRules {
    Document& m_;

public:
    explicit FakeDesignEnvironment(Document& m) : m_(m) {
        // Bolt size ranges of the automatic choice (M8..M12, M10..M16, ...; galvanised bolt grade).
        const int lo[11] = {0, 1, 2, 2, 3, 3, 5, 2, 3, 3, 5};
        const int hi[11] = {0, 3, 4, 4, 5, 5, 7, 4, 5, 5, 7};
        for (int p = 0; p <= 10; ++p) {
            minSize[p] = lo[p];
            maxSize[p] = hi[p];
            offered[static_cast<size_t>(p)] = p >= 1 ? 1 : 0;
        }
        profileItem = 1;
        boltItem = 0;
    }

    // Set by the test.
    int minSize[11];
    int maxSize[11];
    // The profile and bolt lists' choices the calculation reads: the model's panel choices.
    std::array<int32_t, kProfileCount + 1>& offered = m_.input.choices.profileOffered;
    int32_t& profileItem = m_.input.choices.profileItem;
    int32_t& boltItem = m_.input.choices.boltItem;
    // Sliding range of a profile from the model (default: the group anywhere between the end
    // distances, like a range without displacement).
    std::function<void(Document&, int)> slidingRange = [](Document& m, int p) {
        const float e = m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
        m.derived.slidingRangeStart[p] = e;
        m.derived.slidingRangeEnd[p] =
            m.input.channelLength - e - (m.input.loadX[m.input.loadCount] - m.input.loadX[1]);
    };
    // Step utilisation from the model at each step (default: none, as without the interaction).
    std::function<void(Document&)> interaction;

    // Recorded.
    std::vector<std::string> calls;
    std::vector<int> slidingRangeProfiles;
    std::vector<float> slidingRangeLoadX1;
    std::vector<float> stepPositions;
    std::vector<std::pair<int, int>> stepBoltSizes; // (profile, bolt size) per step
    std::vector<std::pair<int, int>> spacingCalls;

    int MinimumBoltSizeIndex(const ProjectInput&, int p) override { return minSize[p]; }
    int MaximumBoltSizeIndex(const ProjectInput&, int p) override { return maxSize[p]; }
    void SetMinimumBoltSpacing(DerivedInput& derived, int p, int size) override {
        spacingCalls.emplace_back(p, size);
        derived.minBoltSpacing = 40;
    }
    void PlaceLoadsAtTypedPositions(Document&) override {}
    void ComputeLoadSlidingRange(Document& m, int p) override {
        slidingRangeProfiles.push_back(p);
        slidingRangeLoadX1.push_back(m.input.loadX[1]);
        slidingRange(m, p);
    }
    FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(Document&, int p) override {
        calls.push_back("FitEdges" + std::to_string(p));
        return {};
    }
    void ComputeBracketBoltForces(Document&) override { calls.push_back("BracketAnalysis"); }
    void VerifyStepInteraction(Document& m) override {
        stepPositions.push_back(m.design.results.scanLoadX[1]);
        stepBoltSizes.emplace_back(m.design.results.calcProfile,
                                   m.input.boltSizePerProfile[m.design.results.calcProfile]);
        if (interaction)
            interaction(m);
        else
            DesignRules::VerifyStepInteraction(m);
    }
};
