#include <gtest/gtest.h>

#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "engine/OutcomeAudit.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// What an engine call hands back is what its trial chose: the caller's input with the outcome
// written is the trial's end input. The audit names what the trial changed beyond that.
namespace outcome_audit {
namespace {

std::unique_ptr<Document> NewPosition(const ProductCatalog& catalog = StartCatalog()) {
    auto m = std::make_unique<Document>(catalog);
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

// A write to what an entry point is handed const, through a cast the compiler lets pass: by an
// integer, std::bit_cast or a union. The audit of the caller's input and catalogue names it.
using ConstWrite = void (*)(const ProjectInput& input, const ProductCatalog& catalog);

TEST(OutcomeAudit, AWriteThroughTheConstInputOrCatalogueIsNamed) {
    const std::string bolt = "the caller's input: boltLength";
    // bChPerProfile[1]: the second float of the member
    const std::size_t b = offsetof(ProductCatalog, bChPerProfile) + 4;
    const std::string width =
        "the caller's catalogue: ProductCatalog bytes " + std::to_string(b) + ".." + std::to_string(b + 3);
    const std::vector<std::tuple<const char*, ConstWrite, std::string>> plants = {
        {"C cast through an integer",
         [](const ProjectInput& input, const ProductCatalog&) {
             *(float*)(std::uintptr_t)&input.boltLength = 0.5f;
         },
         bolt},
        {"reinterpret_cast through an integer",
         [](const ProjectInput& input, const ProductCatalog&) {
             *reinterpret_cast<float*>(reinterpret_cast<std::uintptr_t>(&input.boltLength)) = 0.5f;
         },
         bolt},
        {"std::bit_cast",
         [](const ProjectInput& input, const ProductCatalog&) {
             *std::bit_cast<float*>(&input.boltLength) = 0.5f;
         },
         bolt},
        {"union",
         [](const ProjectInput& input, const ProductCatalog&) {
             union {
                 const float* read;
                 float* written;
             } pun{&input.boltLength};
             *pun.written = 0.5f;
         },
         bolt},
        {"the catalogue through std::bit_cast",
         [](const ProjectInput&, const ProductCatalog& catalog) {
             *std::bit_cast<float*>(&catalog.bChPerProfile[1]) = 0.5f;
         },
         width},
    };
    for (const auto& [name, write, expected] : plants) {
        SCOPED_TRACE(name);
        const ProductCatalog catalog = StartCatalog(); // a copy of the test's own: a plant writes it
        const auto m = NewPosition(catalog);
        ASSERT_NE(m->input.boltLength, 0.5f);
        ASSERT_NE(m->catalog.bChPerProfile[1], 0.5f);
        RecordingAuditor recording;
        {
            const CallerInputAudit untouched("Plant", m->input, m->catalog);
            write(m->input, m->catalog);
        }
        const std::vector<std::pair<std::string, std::vector<std::string>>> named = {{"Plant", {expected}}};
        EXPECT_EQ(audited, named);
    }
}

// What writes the caller's document while an entry point runs: the rules' load placement and the
// refresh's progress, holding the caller's document (as a write inside the engine would).
struct RulesWritingTheCaller : DesignRules {
    Document* caller = nullptr;
    void PlaceLoadsAtTypedPositions(Document& m) override {
        DesignRules::PlaceLoadsAtTypedPositions(m);
        caller->input.memberThickness += 1.0f;
    }
};

struct ProgressWritingTheCaller : RefreshProgress {
    Document* caller = nullptr;
    void AdvanceProgressBar(int) override { caller->input.memberThickness += 1.0f; }
};

TEST(OutcomeAudit, EachEntryPointNamesAWriteToTheCallersInputDuringTheCall) {
    const std::string thickness = "the caller's input: " + BytesOf(offsetof(ProjectInput, memberThickness));
    auto m = NewPosition();
    RecordingAuditor recording;
    // the refresh before any result (it tells its progress while it places the loads)
    ProgressWritingTheCaller progress;
    progress.caller = m.get();
    Derive(m->input, m->catalog, m->design, m->geometry, m->derived, progress);
    RulesWritingTheCaller rules;
    rules.caller = m.get();
    const DesignOutcome run = Design(m->input, m->catalog, m->derived, m->design, rules);
    FinishDesign(m->input, m->catalog, m->derived, m->design, run, rules);
    CalculateDesign(m->input, m->catalog, m->derived, m->design, rules);
    for (const char* entry : {"Design", "CalculateDesign", "Derive"}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(std::any_of(audited.begin(), audited.end(), [&](const auto& told) {
            return told.first == entry && told.second.size() == 1 && told.second[0].rfind(thickness, 0) == 0;
        }));
    }
}

} // namespace
} // namespace outcome_audit
