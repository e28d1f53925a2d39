#include <gtest/gtest.h>

#include "engine/DesignDriver.h"
#include "engine/OutcomeAudit.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What an engine call hands back is what its trial chose: the caller's input with the outcome
// written is the trial's end input. The audit names what the trial changed beyond that.
namespace outcome_audit {
namespace {

std::unique_ptr<Document> NewPosition() {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.choices.profileItem = 1;
    m->input.choices.boltItem = 0;
    return m;
}

std::string BytesOf(std::size_t offset) {
    return "ProjectInput bytes " + std::to_string(offset) + ".." + std::to_string(offset + 3);
}

TEST(OutcomeAudit, NamesWhatTheTrialChangedBeyondItsOutcome) {
    const auto m = NewPosition();
    const ProjectInput& caller = m->input;
    ProjectInput trial = caller;
    trial.loadX[1] += 10;
    trial.boltLength += 5;
    InputOutcome shown;
    shown.loads = LoadsOf(trial);
    shown.boltLength = trial.boltLength;
    {
        SCOPED_TRACE("every change in the outcome");
        EXPECT_TRUE(UnshownTrialChanges(caller, trial, shown).empty());
    }
    {
        SCOPED_TRACE("a part of the outcome that is not the trial's end");
        InputOutcome stale = shown;
        stale.boltLength = caller.boltLength;
        EXPECT_EQ(UnshownTrialChanges(caller, trial, stale), std::vector<std::string>{"boltLength"});
    }
    {
        SCOPED_TRACE("a change the outcome leaves out");
        InputOutcome lacking = shown;
        lacking.loads.reset();
        EXPECT_EQ(UnshownTrialChanges(caller, trial, lacking), std::vector<std::string>{"loadX"});
    }
    {
        SCOPED_TRACE("a member the outcome does not carry, by its bytes");
        ProjectInput wider = trial;
        wider.gammaG += 0.5f;
        const std::vector<std::string> unshown = UnshownTrialChanges(caller, wider, shown);
        ASSERT_EQ(unshown.size(), 1u);
        EXPECT_EQ(unshown[0].rfind(BytesOf(offsetof(ProjectInput, gammaG)), 0), 0u) << unshown[0];
    }
}

// Rules that write into the trial's input what no outcome carries: the partial factor of the
// permanent loads, as a rule placing the loads might by mistake.
struct RulesWritingTheFactor : DesignRules {
    void PlaceLoadsAtTypedPositions(Document& m) override {
        DesignRules::PlaceLoadsAtTypedPositions(m);
        m.input.gammaG = 1.5f;
    }
};

std::vector<std::pair<std::string, std::vector<std::string>>> audited;

void Record(const char* entryPoint, const std::vector<std::string>& unshown) {
    audited.emplace_back(entryPoint, unshown);
}

// The test build's auditor is swapped for a recorder while the calculation runs.
struct RecordingAuditor {
    OutcomeAuditor before = SetOutcomeAuditor(&Record);
    RecordingAuditor() { audited.clear(); }
    ~RecordingAuditor() { SetOutcomeAuditor(before); }
};

TEST(OutcomeAudit, ACalculationWritingBeyondItsOutcomeIsNamed) {
    auto m = NewPosition();
    ASSERT_NE(m->input.gammaG, 1.5f);
    {
        RecordingAuditor recording;
        // the test build audits every engine call (tests/engine_outcome_audit.cpp)
        EXPECT_NE(recording.before, nullptr);
        DesignRules rules;
        CalculateDesign(m->input, m->catalog, m->derived, m->design, rules);
        EXPECT_TRUE(audited.empty());
    }
    {
        RecordingAuditor recording;
        RulesWritingTheFactor rules;
        const DesignOutcome run = Design(m->input, m->catalog, m->derived, m->design, rules);
        FinishDesign(m->input, m->catalog, m->derived, m->design, run, rules);
        CalculateDesign(m->input, m->catalog, m->derived, m->design, rules);
        const std::vector<std::string> factor{BytesOf(offsetof(ProjectInput, gammaG)) +
                                              " (the member whose offsetof(ProjectInput, ...) holds them)"};
        const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
            {"Design", factor}, {"CalculateDesign", factor}};
        EXPECT_EQ(audited, expected);
    }
}

} // namespace
} // namespace outcome_audit
