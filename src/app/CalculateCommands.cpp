// The main window's Calculate command and its capacity table.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "app/App.h"
#include "app/ChannelRedraw.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InputOutcome.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "panels/LoadPanelEdits.h"
#include "platform/ui/Host.h"
#include "report/ReportWindow.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

constexpr const char* kCaption = "Qorvane";
// Fixed in every language.
constexpr const char* kLoadTypeRefused = "Dieser belastungstyp kann nicht berücksicht werden";
// A search raises the load by 1 kN at most this many times.
constexpr int kMaxRaiseSteps = 1000;

LoadPanelEdits* loadEdits(App& app) {
    if (app.mainWindow().loadPanelEdits) return app.mainWindow().loadPanelEdits;
    return dynamic_cast<LoadPanelEdits*>(&app.window<TForm07_Belastung>());
}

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

} // namespace

// ---- Calculate ---------------------------------------------------------------------------------

void CalculateWithResultsWindow(App& app, DesignAppEnvironment& env, bool capacityTableMode) {
    Document& m = app.model();
    // What the engine worked out that the input shows (the run's profile, bolt sizes, reinforcement
    // and loads, then the finish's load group and fitted edges) is written into the input where each
    // engine call returns: the results window and the finish read it there.
    const DesignOutcome outcome = Design(m.input, m.catalog, m.derived, m.design, env);
    ShowInputOutcome(m.input, outcome.shown);
    // The bolt length for the size and the profile the run chose, as every later refresh derives it
    // (the one derived before the run was for the size the bolt list showed then).
    ShowInputOutcome(m.input, DeriveBoltLength(m.input, m.catalog, m.design));
    if (!capacityTableMode) app.window<TFormErgebnis>().showModal();
    const FinishedDesign finished = FinishDesign(m.input, m.catalog, m.derived, m.design, outcome, env);
    ShowInputOutcome(m.input, finished.shown);
    // the loads panel shows the range of the profile the run left in hand
    app.window<TForm07_Belastung>().Show(m);
    const InputFindings findings = ShowFinishedDesign(env, finished);
    // An edge reinforcement leg the design needs but the member cannot hold, or a profile left
    // without a bolt it takes: no report prints this design as verified; the next calculation is
    // refused until the inputs change.
    if (std::any_of(findings.begin(), findings.end(), [](const InputFinding& f) {
            return f.message == InputMessage::ShearLegTooLong || f.message == InputMessage::NoBoltForProfile;
        }))
        app.mainWindow().DisableReportItems();
}

void TForm00_Haupt::CommitOpenEditForCalculation() {
    typedEditWaitsForCalculation_ = true;
    E_FocusAus.setFocus();
    typedEditWaitsForCalculation_ = false;
}

void TForm00_Haupt::CommitOpenEdit() {
    E_FocusAus.setFocus();
}

void TForm00_Haupt::SpBtn_CalcClick() {
    capacityTableMode_ = false;
    LoadPanelEdits* loads = loadEdits(app_);
    const int refused = loads ? loads->RefusedGridTexts() : 0;
    // What is being typed in any panel commits by its exit handler, without a redraw.
    CommitOpenEditForCalculation();
    if (loads && !categoryPanel(7).collapsed()) loads->CommitLoadGridCell();
    // A grid text that is no number was refused by these commits (the grid's own when it lost the
    // focus, or its cell's): the command stops there.
    if (loads && loads->RefusedGridTexts() != refused) return;
    for (ui::CategoryPanel* panel : CategoryPanels)
        panel->collapse();
    categoryPanel(8).expand();
}

void TForm00_Haupt::CategoryPanel8Expand() {
    Document& m = app_.model();
    LoadPanelEdits* loads = loadEdits(app_);
    const int refused = loads ? loads->RefusedGridTexts() : 0;
    CommitOpenEditForCalculation();
    RunInputChecks();
    if (m.derived.hasInputErrors != 0) {
        categoryPanel(8).collapse();
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgRemoveErrors"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    // The edits were committed when they lost the focus; the load grid's current cell has a
    // commit of its own. A value it clamps sets the error flag again; a text refused by these
    // commits stops the command.
    if (loads && !categoryPanel(7).collapsed()) loads->CommitLoadGridCell();
    if (loads && loads->RefusedGridTexts() != refused) {
        categoryPanel(8).collapse();
        return;
    }
    if (!categoryPanel(8).collapsed())
        for (int i = 1; i <= 10; ++i)
            if (i != 8) categoryPanel(i).collapse();
    InvalidateResults();
    if (m.derived.hasInputErrors == 0) {
        // Design, the results window, the load group placed for the profile it leaves, and the one
        // redraw, which checks the inputs once more for that profile.
        DesignAppEnvironment env(app_, *this);
        CalculateWithResultsWindow(app_, env, capacityTableMode_);
    } else {
        RefreshChannelViews();
        if (m.input.bracketVariant > 0) RefreshBracketViews();
    }
    E_FocusAus.setFocus();
}

// ---- Capacity table ----------------------------------------------------------------------------

void TForm00_Haupt::SpBtn_FRTabelleClick() {
    Berechnen1Click();
}

void TForm00_Haupt::runTableDesign(Document& run, const Document& position, int p, float nEd, float vyEd) {
    // Every run starts from the position as it was before the table: what one run leaves (a bolt
    // size, a leg, the loads) never reaches the next.
    run = position;
    setLoads(run, p, nEd, vyEd);
    if (tableDesignRun) {
        tableDesignRun(run);
        return;
    }
    DesignRules rules;
    ShowInputOutcome(run.input,
                     CalculateDesign(run.input, run.catalog, run.derived, run.design, rules).shown);
}

bool TForm00_Haupt::searchCapacity(Document& run, const Document& position, int p, bool tension,
                                   float& capacity) {
    const auto ps = static_cast<size_t>(p);
    auto utilisation = [&](float value) {
        runTableDesign(run, position, p, tension ? value : 0.0f, tension ? 0.0f : value);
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

void TForm00_Haupt::Berechnen1Click() {
    Document& m = app_.model();
    if ((m.input.loadArrangement == 4 && m.input.loadCount > 1) || m.input.bracketVariant > 0) {
        app_.host().messageBox(kLoadTypeRefused, kCaption, ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    const int p = m.input.profileIndex;
    if (p < 1 || p > kProfileCount) throw std::logic_error("capacity table: no profile selected");
    capacityTableMode_ = true;
    // The table runs on a copy of the position, so that its input stays exactly as it is; only the
    // capacity tables come back. With "all channels" the copy's list shows the profile in hand, so
    // that each run evaluates it alone.
    auto position = std::make_unique<Document>(m);
    if (position->input.choices.profileItem == 0) {
        position->input.choices.profileItem = p;
        position->input.choices.boltItemChosen = -1;
    }
    auto run = std::make_unique<Document>(*position);
    CapacityTables tables = m.design.capacity;
    tables.storedTableCount = 1;
    tables.tableType = 1;
    const int steps = std::clamp(tables.tableStepCount, 0, kCapacityTableSteps - 1);
    bool complete = false;
    {
        ui::BusyCursor busy(app_.host());
        float capacityN = 0;
        float capacityV = 0;
        if (searchCapacity(*run, *position, p, true, capacityN) &&
            searchCapacity(*run, *position, p, false, capacityV)) {
            complete = true;
            auto axis = [steps](std::array<float, kCapacityTableSteps>& values, float v) {
                const AxisSteps a = axisSteps(v);
                values.fill(0.0f);
                for (int i = 1; i <= steps; ++i)
                    values[static_cast<size_t>(i)] =
                        values[static_cast<size_t>(i - 1)] + (i <= 10 ? a.first : a.further);
            };
            axis(tables.tableNdValues[1], capacityN);
            axis(tables.tableVydValues[1], capacityV);
            // The product lines of the position as the searches' last run designed it.
            const ReportProductLines lines = app_.services().report->ProductLineTexts(*run);
            tables.tableChannelTexts[1] = lines.channel;
            tables.tableBoltTexts[1] = lines.bolt;
            tables.tableHefTexts[1] = lines.hef;
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; j <= steps; ++j) {
                    runTableDesign(*run, *position, p, tables.tableNdValues[1][static_cast<size_t>(j)],
                                   tables.tableVydValues[1][static_cast<size_t>(i)]);
                    tables.tableUtilisations[1][static_cast<size_t>(i)][static_cast<size_t>(j)] =
                        run->design.results.utilisationPerProfile[static_cast<size_t>(p)];
                }
        } else {
            tables.storedTableCount = 0;
        }
    }
    m.design.capacity = tables;
    // The results of the last Calculate are no longer those of the screen's reports: the report
    // items wait for the next Calculate.
    InvalidateResults();
    RefreshChannelViews();
    if (!complete) {
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgCapacityNotReached"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    Drucken1Click();
}

void TForm00_Haupt::Drucken1Click() {
    Document& m = app_.model();
    capacityTableMode_ = true;
    if (m.design.capacity.storedTableCount <= 0) return;
    app_.window<TForm_FR>().reportForm = 0;
    app_.services().report->ShowMaximisedModal(1);
}
