// Running the input checks writes nothing of the input: the checks read it as it stands and what
// they decide is kept in the derived values (KeepCheckedValues).
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "app/ChannelRedraw.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RulesBolt.h"

namespace run_checks {

// A new project on 28/15 with M12 and a user h_ef of 60 mm; a bolt length far beyond the bolt's range and
// an anchor length below the channel no refresh has formed yet.
TEST(RunChecks, LeaveTheInputAndKeepWhatTheyJudgedBy) {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.profileIndex = 1;
    m->input.boltSizePerProfile[1] = 3;
    m->input.boltLength = 500;
    m->input.memberThickness = 70;
    m->input.userHefEnabled = 1; // a user h_ef of 60 mm
    m->input.userHefPerProfile.fill(60);
    m->derived.anchorLengthBelowChannelPerProfile[1] = 0;
    const ProjectInput entered = m->input;

    Document clamped = *m;
    const BoltLengthRange range = ClampBoltLength(clamped.input, 1, 3);
    ASSERT_LT(range.highest, 500);
    const InputFindings judgedClamped = Check(clamped).findings;

    const InputFindings findings = RunChecks(*m);
    EXPECT_TRUE(m->input == entered);
    // the checks judge the bolt length by its range: the same findings as for the length in range
    EXPECT_EQ(findings, judgedClamped);
    // h_ef + head - channel height = 60 + 2 - 15 = 47 mm, kept for the profile the thickness check
    // judged: 15 + 47 = 62 mm <= 70 mm, no member too thin
    EXPECT_FLOAT_EQ(m->derived.anchorLengthBelowChannelPerProfile[1], 47.0f);
    EXPECT_TRUE(std::none_of(findings.begin(), findings.end(),
                             [](const InputFinding& f) { return f.message == InputMessage::MemberTooThin; }));
    m->input.memberThickness = 61;
    const InputFindings thin = RunChecks(*m);
    EXPECT_TRUE(std::any_of(thin.begin(), thin.end(),
                            [](const InputFinding& f) { return f.message == InputMessage::MemberTooThin; }));
}

// The least edge distances in force follow the fire design and the flame direction as the input
// holds them, also where no refresh ran since they changed: the edge check judges by them and they
// are kept for the edits' limits and the results window.
TEST(RunChecks, JudgeEdgesByTheLeastDistancesInForce) {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.profileIndex = 1;
    m->input.fireDesignEnabled = 1;
    m->input.flameDirection = 1;
    m->input.choices.edgeC11Ticked = 1;
    m->input.edgeC11Present = 1;
    m->input.edgeC11MinOverrideEnabled = 0;
    // one-sided fire: c_min of 28/15 is the catalogue's one-sided value; an edge 1 mm closer fails
    const float cMin = m->catalog.cMinFireOneSidedPerProfile[1];
    ASSERT_NE(cMin, m->catalog.cMinNormalPerProfile[1]);
    m->input.edgeDistanceC11 = cMin - 1;
    m->derived.cMinPerProfile = m->catalog.cMinNormalPerProfile;
    const ProjectInput entered = m->input;
    const InputFindings findings = RunChecks(*m);
    EXPECT_TRUE(m->input == entered);
    EXPECT_FLOAT_EQ(m->derived.cMinPerProfile[1], cMin);
    EXPECT_FLOAT_EQ(m->derived.cMinPerProfile[10], m->catalog.cMinFireOneSidedPerProfile[10]);
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const InputFinding& f) {
        return f.message == InputMessage::EdgeDistanceTooSmall && f.slot == 0;
    }));
}

} // namespace run_checks
