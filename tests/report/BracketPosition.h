#pragma once

#include <memory>

#include "SketchPosition.h"
#include "bracket/BracketModelAdapter.h"
#include "engine/DesignDriver.h"
#include "engine/DesignRules.h"
#include "report/ReportPageEngine.h"

namespace brackettest {

// The real bracket analysis, then the bolts placed along the channel as the input refresh places them
// (centred for variants 1 and 2, from the bolt grid for variant 3).
inline void AnalyseBracketAndPlaceBolts(Document& m) {
    bracket::ComputeBracketBoltForces(m, nullptr);
    const int32_t n = m.input.bracketBoltCount;
    for (int32_t j = 1; j <= n; ++j) {
        const size_t jj = static_cast<size_t>(j);
        m.input.loadX[jj] =
            m.input.bracketVariant == 3
                ? m.input.bracketX + m.input.bracketBoltX[jj]
                : (m.input.channelLength - static_cast<float>(n - 1) * m.input.bracketBoltSpacing) / 2 +
                      static_cast<float>(j - 1) * m.input.bracketBoltSpacing;
    }
}

// The application around the design calculation, reduced to what a bracket position needs: the
// bracket analysis with its bolts placed along the channel.
class BracketEnvironment : public DesignRules {
public:
    // The profile list on the position's profile, every profile offered, the automatic bolt.
    explicit BracketEnvironment(Document& m) {
        m.input.choices.profileItem = m.input.profileIndex;
        m.input.choices.profileOffered.fill(1);
        m.input.choices.boltItem = 0;
    }
    int MinimumBoltSizeIndex(const ProjectInput&, int p) override {
        return p == 6 || p == 10 ? 5 : p == 1 ? 1 : p <= 3 || p == 7 ? 2 : 3;
    }
    int MaximumBoltSizeIndex(const ProjectInput&, int p) override {
        return p == 6 || p == 10 ? 7 : p == 1 ? 3 : p <= 3 || p == 7 ? 4 : 5;
    }
    void SetMinimumBoltSpacing(DerivedInput& derived, int, int) override { derived.minBoltSpacing = 40; }
    void PlaceLoadsAtTypedPositions(Document&) override {}
    void ComputeLoadSlidingRange(Document& m, int p) override {
        const float e = m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
        m.derived.slidingRangeStart[p] = e;
        m.derived.slidingRangeEnd[p] =
            m.input.channelLength - e - (m.input.loadX[m.input.loadCount] - m.input.loadX[1]);
    }
    FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(Document&, int) override { return {}; }
    void ComputeBracketBoltForces(Document& m) override { AnalyseBracketAndPlaceBolts(m); }
};

// A new project's bracket of that variant (the dimensions a reset leaves: a_r1 35, a_r2 140, h 40,
// b 200, two bolts 100 apart at 50 and 150 from the plate's left edge, a_x 100, a_y 110, a_z 35,
// N 4 kN) on the default position (profile 28/15, L 150, all edges 150 and missing, member 240),
// calculated.
inline std::unique_ptr<Document> BracketPosition(int32_t variant) {
    auto m = sketchtest::DefaultPosition();
    m->input.bracketVariant = variant;
    m->geometry.captionSectionView = " Schnitt ";
    m->derived.loadTravelPerProfile[1] = 2.5f;
    return m;
}

inline void Calculate(Document& m) {
    BracketEnvironment env(m);
    ShowInputOutcome(m.input, CalculateDesign(m.input, m.catalog, m.derived, m.design, env).shown);
}

// The layout members the input-data chapter leaves for the chapters after it (the page engine sets
// the margins and columns of every new page).
inline void SetInputDataLayout(ReportLayout& l) {
    l.lineGap = 10;
    l.memoWidth = 794;
    l.memoHeight = 16;
    l.fontName = "Arial";
}

} // namespace brackettest
