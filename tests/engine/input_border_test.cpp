#include <gtest/gtest.h>

#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RulesMember.h"

#include <cstring>
#include <memory>

// The engine reads the caller's input and never writes it. Its entry points take the input const
// and never the whole document, so a whole document handed to them does not compile; what they
// work out that the input shows comes back as their outcome.
namespace {

template <class M> constexpr bool kDesignTakesTheDocument = requires(M& m) {
    Design(m);
};
template <class M> constexpr bool kFinishTakesTheDocument = requires(M& m, const DesignOutcome& o) {
    FinishDesign(m, o);
};
template <class M> constexpr bool kCalculateTakesTheDocument = requires(M& m, DesignRules& r) {
    CalculateDesign(m, r);
};
template <class M> constexpr bool kDeriveTakesTheDocument = requires(M& m, RefreshProgress& p) {
    Derive(m, p);
};
template <class M> constexpr bool kBoltLengthTakesTheDocument = requires(M& m) {
    DeriveBoltLength(m);
};
static_assert(!kDesignTakesTheDocument<Document> && !kFinishTakesTheDocument<Document> &&
              !kCalculateTakesTheDocument<Document> && !kDeriveTakesTheDocument<Document> &&
              !kBoltLengthTakesTheDocument<Document>);

struct NoProgress : RefreshProgress {
    void AdvanceProgressBar(int) override {}
};

// A new project (28/15, L = 150, one load at x = 100 typed), the profile list on 28/15 and the
// automatic bolt.
std::unique_ptr<Document> NewPosition() {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.choices.profileItem = 1;
    m->input.choices.boltItem = 0;
    m->derived.anchorLengthBelowChannelPerProfile[1] = AnchorLengthBelowChannel(*m, 1);
    return m;
}

TEST(EngineInput, DeriveLeavesTheInputAndReturnsTheLoadsItFormed) {
    auto m = NewPosition();
    m->input.designLoadsEntered = 0; // characteristic loads: N_g 2, N_q 1, V_y,g 1, V_y,q 0
    m->input.loadNg[1] = 2;
    m->input.loadNq[1] = 1;
    m->input.loadVyg[1] = 1;
    m->input.loadVyq[1] = 0;
    const ProjectInput entered = m->input;
    NoProgress progress;
    const InputOutcome shown = Derive(m->input, m->catalog, m->design, m->geometry, m->derived, progress);

    EXPECT_TRUE(m->input == entered);
    ASSERT_TRUE(shown.loads && shown.boltLength);
    // Without valid results a single load stands at mid-length: 150 / 2 = 75 mm.
    EXPECT_FLOAT_EQ(shown.loads->x[1], 75.0f);
    // N_Ed = 2 * 1.35 + 1 * 1.5 = 4.2 kN on every profile; V_y,Ed = 1 * 1.35 = 1.35 kN.
    EXPECT_FLOAT_EQ(shown.loads->nEdPerProfile[1][1], 4.2f);
    EXPECT_FLOAT_EQ(shown.loads->nEdPerProfile[10][1], 4.2f);
    EXPECT_FLOAT_EQ(shown.loads->vyEd[1], 1.35f);
    // The derived values themselves go into the derived inputs: s = (150 - 2 * 25) / 1 = 100 mm.
    EXPECT_FLOAT_EQ(m->derived.anchorSpacingPerProfile[1], 100.0f);
}

TEST(EngineInput, CalculationLeavesTheInputAndReturnsWhatItChose) {
    auto m = NewPosition();
    const ProjectInput entered = m->input;
    DesignRules rules;
    const DesignOutcome run = Design(m->input, m->catalog, m->derived, m->design, rules);
    EXPECT_TRUE(m->input == entered);
    ASSERT_TRUE(run.scanned);
    ASSERT_TRUE(run.shown.profileIndex && run.shown.boltSizePerProfile && run.shown.loads);
    EXPECT_EQ(*run.shown.profileIndex, 1);
    EXPECT_EQ(run.proposedProfile, 1);
    const int bolt = (*run.shown.boltSizePerProfile)[1];
    EXPECT_GE(bolt, 1);
    EXPECT_LE(bolt, 3); // M8..M12 on 28/15

    ProjectInput shown = entered;
    ShowInputOutcome(shown, run.shown);
    const FinishedDesign finished = FinishDesign(shown, m->catalog, m->derived, m->design, run, rules);
    EXPECT_EQ(m->design.results.hasValidResults, 1);
    // The load group stands where 28/15 governs; the input keeps the typed x = 100.
    ASSERT_TRUE(finished.shown.loads);
    EXPECT_FLOAT_EQ(finished.shown.loads->x[1], m->design.results.governingLoadX[1]);
    EXPECT_FLOAT_EQ(m->input.loadX[1], 100.0f);

    // The same input calculated again from the same state: the same results and the same outcome.
    auto again = NewPosition();
    const FinishedDesign second =
        CalculateDesign(again->input, again->catalog, again->derived, again->design, rules);
    EXPECT_EQ(std::memcmp(&again->design.results, &m->design.results, sizeof(ResultArrays)), 0);
    ASSERT_TRUE(second.shown.boltSizePerProfile && second.shown.loads);
    EXPECT_EQ((*second.shown.boltSizePerProfile)[1], bolt);
    EXPECT_EQ(second.shown.loads->x, finished.shown.loads->x);
}

// Derive reads three things of the last calculation's results: whether they are valid (the loads
// then stay where they stand, a confirmed bolt length stays), the confirmed bolt length, and h_ef of
// the profile (the anchor length below the channel). Each shows in what it derives.
TEST(EngineInput, DeriveReadsValidityConfirmedLengthAndEffectiveDepth) {
    NoProgress progress;
    {
        SCOPED_TRACE("the h_ef in force");
        auto m = NewPosition();
        m->input.userHefEnabled = 1; // a user h_ef: 60 + 2 (head) - 15 (channel) = 47 mm
        m->input.userHefPerProfile[1] = 60;
        m->design.calc.hefPerProfile[1] = 90; // an earlier calculation's h_ef counts for nothing
        m->derived.anchorLengthBelowChannelPerProfile[1] = 0;
        Derive(m->input, m->catalog, m->design, m->geometry, m->derived, progress);
        EXPECT_FLOAT_EQ(m->derived.anchorLengthBelowChannelPerProfile[1], 47.0f);
    }
    {
        SCOPED_TRACE("valid results with a confirmed bolt length");
        auto m = NewPosition();
        m->input.boltSizePerProfile[1] = 3; // derived: 10 + 2.2 + 17.3 = 29.5 -> 30 mm
        m->design.results.hasValidResults = 1;
        m->design.results.confirmedBoltLength = 35;
        const InputOutcome shown = Derive(m->input, m->catalog, m->design, m->geometry, m->derived, progress);
        ASSERT_TRUE(shown.boltLength && shown.loads);
        EXPECT_FLOAT_EQ(*shown.boltLength, 35.0f);
        EXPECT_FLOAT_EQ(shown.loads->x[1], 100.0f); // stays where it stands, not at 150 / 2
        EXPECT_FLOAT_EQ(*DeriveBoltLength(m->input, m->catalog, m->design).boltLength, 35.0f);
        m->design.results.hasValidResults = 0;
        EXPECT_FLOAT_EQ(*DeriveBoltLength(m->input, m->catalog, m->design).boltLength, 30.0f);
    }
}

} // namespace
