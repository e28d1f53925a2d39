// This program replaces the global allocator to count allocations; GCC takes the replaced pair for
// a mismatch once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "DesignTestSupport.h"

#include "engine/DesignDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations while `counting` is on (this test program's global allocator).
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Counts the allocations of the calculation itself: the rules allocate nothing.
class LeanEnvironment : public DesignRules {
public:
    // Every channel, all offered, the automatic bolt.
    explicit LeanEnvironment(Document& m) {
        m.input.choices.profileItem = 0;
        m.input.choices.profileOffered.fill(1);
        m.input.choices.boltItem = 0;
    }
    int MinimumBoltSizeIndex(const ProjectInput&, int p) override {
        return p == 6 || p == 10 ? 5 : p == 1 ? 1 : p <= 3 || p == 7 ? 2 : 3;
    }
    int MaximumBoltSizeIndex(const ProjectInput&, int p) override {
        return p == 6 || p == 10 ? 7 : p == 1 ? 3 : p <= 3 || p == 7 ? 4 : 5;
    }
    void SetMinimumBoltSpacing(DerivedInput& derived, int, int) override { derived.minBoltSpacing = 60; }
    void PlaceLoadsAtTypedPositions(Document&) override {}
    void ComputeLoadSlidingRange(Document& m, int p) override {
        m.derived.slidingRangeStart[p] = m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
        m.derived.slidingRangeEnd[p] = m.input.channelLength -
                                       m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance] -
                                       (m.input.loadX[m.input.loadCount] - m.input.loadX[1]);
    }
    FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(Document&, int) override { return {}; }
    void ComputeBracketBoltForces(Document&) override {}
};

} // namespace

TEST(DesignScan, AllocatesNothing) {
    auto m = NewModel();
    m->input.channelLength = 1050;
    for (int p = 1; p <= 10; ++p)
        m->input.anchorCountPerProfile[p] = 5;
    m->input.loadArrangement = 3;
    m->input.loadCount = 4;
    m->input.loadSpacing = 150;
    for (int j = 1; j <= 4; ++j) {
        m->input.loadX[j] = 300.0f + 150.0f * static_cast<float>(j - 1);
        for (int p = 1; p <= 10; ++p)
            m->input.loadNEdPerProfile[p][j] = 6;
        m->input.loadVyEd[j] = 2;
    }
    LeanEnvironment env(*m);
    allocations = 0;
    counting = true;
    Design(m->input, m->catalog, m->derived, m->design, env);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(m->design.results.loadComponentCase, 2);
    EXPECT_GT(m->design.results.betaN4PerLoad[4][9], 0); // the last candidate was scanned
}
