#include "app/CapacityTableSearch.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "model/InputOutcome.h"
#include "platform/ui/Host.h"

namespace {

// A search raises the load by 1 kN at most this many times.
constexpr int kMaxRaiseSteps = 1000;

// Step-back size t, first ten increments A and further increments B of a capacity V (kN).
struct AxisSteps {
    float stepBack;
    float first;
    float further;
};

AxisSteps axisSteps(float v) {
    if (v <= 5.0f) return {v / 20.0f, v / 20.0f, v / 20.0f};
    if (v <= 10.0f) return {0.25f, (v - 2.5f) / 10.0f, 0.25f};
    return {0.5f, (v - 5.0f) / 10.0f, 0.5f};
}

// Both components of every load from the table's values.
void setLoads(Document& m, int p, float nEd, float vyEd) {
    for (int j = 1; j <= m.input.loadCount; ++j) {
        m.input.loadNEdPerProfile[static_cast<size_t>(p)][static_cast<size_t>(j)] = nEd;
        m.input.loadVyEd[static_cast<size_t>(j)] = vyEd;
        m.design.results.scanLoadX[static_cast<size_t>(j)] = m.input.loadX[static_cast<size_t>(j)];
    }
}

// One table run: `run` becomes the position as it was before the table with the loads given, then
// it is designed.
void runTableDesign(Document& run, const Document& position, int p, float nEd, float vyEd,
                    const CapacityTableSteps& steps) {
    // Every run starts from the position as it was before the table: what one run leaves (a bolt
    // size, a leg, the loads) never reaches the next.
    run = position;
    setLoads(run, p, nEd, vyEd);
    if (steps.designRun) {
        steps.designRun(run);
        return;
    }
    DesignRules rules;
    ShowInputOutcome(run.input,
                     CalculateDesign(run.input, run.catalog, run.derived, run.design, rules).shown);
}

// The capacity search of one load component over runs on `run`; false when the utilisation never
// reaches the limit.
bool searchCapacity(Document& run, const Document& position, int p, bool tension,
                    const CapacityTableSteps& steps, float& capacity) {
    const auto ps = static_cast<size_t>(p);
    auto utilisation = [&](float value) {
        runTableDesign(run, position, p, tension ? value : 0.0f, tension ? 0.0f : value, steps);
        return run.design.results.utilisationPerProfile[ps];
    };
    // Raise in steps of 1 kN from the profile's start load until the limit is reached.
    const float start = position.derived.tableDefaultSteps[ps - 1];
    const float allowed = position.input.allowedUtilisation;
    float value = start;
    bool reached = false;
    for (int k = 0; k < kMaxRaiseSteps && !reached; ++k) {
        value = start + static_cast<float>(k);
        reached = utilisation(value) >= allowed;
    }
    if (!reached) return false;
    const float t = axisSteps(value).stepBack;
    // Step back until within the limit plus 3 % (at least one step, never below 0).
    do {
        value = std::max(0.0f, value - t);
    } while (utilisation(value) > allowed + 0.03f && value > 0.0f);
    capacity = value + t;
    return true;
}

} // namespace

bool SearchCapacityTable(const Document& m, int p, const CapacityTableSteps& steps, ui::Host& host,
                         CapacityTables& tables, float& travel, DocumentState& designed) {
    // With "all channels" the copy's list shows the profile in hand, so that each run evaluates it
    // alone.
    auto position = std::make_unique<Document>(m);
    if (position->input.choices.profileItem == 0) {
        position->input.choices.profileItem = p;
        position->input.choices.boltItemChosen = -1;
    }
    auto run = std::make_unique<Document>(*position);
    tables.storedTableCount = 1;
    tables.tableType = 1;
    const int count = std::clamp(tables.tableStepCount, 0, kCapacityTableSteps - 1);
    ui::BusyCursor busy(host);
    float capacityN = 0;
    float capacityV = 0;
    // Every run scans the same sliding range (it depends on the input alone): the last run's is
    // the table's, whatever an earlier Calculate left.
    const auto travelOfRuns = [&] { travel = run->derived.loadTravelPerProfile[static_cast<size_t>(p)]; };
    if (!searchCapacity(*run, *position, p, true, steps, capacityN) ||
        !searchCapacity(*run, *position, p, false, steps, capacityV)) {
        tables.storedTableCount = 0;
        travelOfRuns();
        return false;
    }
    auto axis = [count](std::array<float, kCapacityTableSteps>& values, float v) {
        const AxisSteps a = axisSteps(v);
        values.fill(0.0f);
        for (int i = 1; i <= count; ++i)
            values[static_cast<size_t>(i)] =
                values[static_cast<size_t>(i - 1)] + (i <= 10 ? a.first : a.further);
    };
    axis(tables.tableNdValues[1], capacityN);
    axis(tables.tableVydValues[1], capacityV);
    // The product lines of the position as the searches' last run designed it.
    const ReportProductLines lines = steps.productLines(*run);
    designed = *run;
    tables.tableChannelTexts[1] = lines.channel;
    tables.tableBoltTexts[1] = lines.bolt;
    tables.tableHefTexts[1] = lines.hef;
    for (int i = 0; i <= count; ++i)
        for (int j = 0; j <= count; ++j) {
            runTableDesign(*run, *position, p, tables.tableNdValues[1][static_cast<size_t>(j)],
                           tables.tableVydValues[1][static_cast<size_t>(i)], steps);
            tables.tableUtilisations[1][static_cast<size_t>(i)][static_cast<size_t>(j)] =
                run->design.results.utilisationPerProfile[static_cast<size_t>(p)];
        }
    travelOfRuns();
    return true;
}
