// The main window's Calculate command and its capacity table.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/App.h"
#include "app/ChannelRedraw.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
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

// The loads a table run changes, kept to be put back whatever the run's end.
struct SavedLoads {
    explicit SavedLoads(Document& model)
        : m(model), loadX(model.input.loadX), scanLoadX(model.design.results.scanLoadX),
          nEd(model.input.loadNEdPerProfile), vyEd(model.input.loadVyEd), vxEd(model.input.loadVxEd) {}
    ~SavedLoads() {
        m.input.loadX = loadX;
        m.design.results.scanLoadX = scanLoadX;
        m.input.loadNEdPerProfile = nEd;
        m.input.loadVyEd = vyEd;
        m.input.loadVxEd = vxEd;
    }
    SavedLoads(const SavedLoads&) = delete;
    SavedLoads& operator=(const SavedLoads&) = delete;
    Document& m;
    PerLoad loadX, scanLoadX;
    ProfileByLoad nEd;
    PerLoad vyEd, vxEd;
};

// With "all channels" the profile list shows profile p for the runs, so each run evaluates p alone.
class ProfileItemForRuns {
public:
    ProfileItemForRuns(ui::ComboBox& list, int p) : list_(list), item_(list.itemIndex()) {
        if (item_ == 0) list_.setItemIndex(p);
    }
    ~ProfileItemForRuns() { list_.setItemIndex(item_); }
    ProfileItemForRuns(const ProfileItemForRuns&) = delete;
    ProfileItemForRuns& operator=(const ProfileItemForRuns&) = delete;

private:
    ui::ComboBox& list_;
    int item_;
};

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
    const DesignOutcome outcome = Design(m, env);
    if (!capacityTableMode) app.window<TFormErgebnis>().showModal();
    ShowFinishedDesign(env, FinishDesign(m, outcome, env));
}

void TForm00_Haupt::CommitOpenEditForCalculation() {
    typedEditWaitsForCalculation_ = true;
    E_FocusAus.setFocus();
    typedEditWaitsForCalculation_ = false;
}

void TForm00_Haupt::SpBtn_CalcClick() {
    capacityTableMode_ = false;
    // What is being typed in any panel commits by its exit handler, without a redraw.
    CommitOpenEditForCalculation();
    if (!categoryPanel(7).collapsed())
        if (LoadPanelEdits* loads = loadEdits(app_)) loads->CommitLoadGridCell();
    for (ui::CategoryPanel* panel : CategoryPanels)
        panel->collapse();
    categoryPanel(8).expand();
}

void TForm00_Haupt::CategoryPanel8Expand() {
    Document& m = app_.model();
    CommitOpenEditForCalculation();
    RunInputChecks();
    if (m.derived.hasInputErrors != 0) {
        categoryPanel(8).collapse();
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgRemoveErrors"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    // The edits were committed when they lost the focus; the load grid's current cell has a
    // commit of its own. A value it clamps sets the error flag again.
    if (!categoryPanel(7).collapsed())
        if (LoadPanelEdits* loads = loadEdits(app_)) loads->CommitLoadGridCell();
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

void TForm00_Haupt::runTableDesign() {
    Document& m = app_.model();
    if (tableDesignRun) {
        tableDesignRun(m);
        return;
    }
    // Fitted into the page shown, with the scene left as it is.
    UndrawnViews views(ChannelCanvasSize());
    ChannelViewsPlace place = ChannelViewsPlaceShown();
    place.sceneShown = false;
    DesignAppEnvironment env(app_, views, place);
    ShowFinishedDesign(env, CalculateDesign(m, env));
}

bool TForm00_Haupt::searchCapacity(int p, bool tension, float& capacity) {
    Document& m = app_.model();
    const auto ps = static_cast<size_t>(p);
    // The search keeps the value it set: what a run leaves in the load arrays is not read back.
    auto run = [&](float value) {
        setLoads(m, p, tension ? value : 0.0f, tension ? 0.0f : value);
        runTableDesign();
        return m.design.results.utilisationPerProfile[ps];
    };
    // Raise in steps of 1 kN from the profile's start load until the limit is reached.
    const float start = m.derived.tableDefaultSteps[ps - 1];
    float value = start;
    bool reached = false;
    for (int k = 0; k < kMaxRaiseSteps && !reached; ++k) {
        value = start + static_cast<float>(k);
        reached = run(value) >= m.input.allowedUtilisation;
    }
    if (!reached) return false;
    const float t = axisSteps(value).stepBack;
    // Step back until within the limit plus 3 % (at least one step, never below 0).
    do {
        value = std::max(0.0f, value - t);
    } while (run(value) > m.input.allowedUtilisation + 0.03f && value > 0.0f);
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
    m.design.capacity.storedTableCount = 1;
    m.design.capacity.tableType = 1;
    const int steps = std::clamp(m.design.capacity.tableStepCount, 0, kCapacityTableSteps - 1);
    bool complete = false;
    {
        ui::BusyCursor busy(app_.host());
        SavedLoads saved(m);
        ProfileItemForRuns item(app_.window<TForm02_SchieneSchraube>().CB_Schienenprofil, p);
        float capacityN = 0;
        float capacityV = 0;
        if (searchCapacity(p, true, capacityN) && searchCapacity(p, false, capacityV)) {
            complete = true;
            auto axis = [steps](std::array<float, kCapacityTableSteps>& values, float v) {
                const AxisSteps a = axisSteps(v);
                values.fill(0.0f);
                for (int i = 1; i <= steps; ++i)
                    values[static_cast<size_t>(i)] =
                        values[static_cast<size_t>(i - 1)] + (i <= 10 ? a.first : a.further);
            };
            axis(m.design.capacity.tableNdValues[1], capacityN);
            axis(m.design.capacity.tableVydValues[1], capacityV);
            const ReportProductLines lines = app_.services().report->ProductLineTexts();
            m.design.capacity.tableChannelTexts[1] = lines.channel;
            m.design.capacity.tableBoltTexts[1] = lines.bolt;
            m.design.capacity.tableHefTexts[1] = lines.hef;
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; j <= steps; ++j) {
                    setLoads(m, p, m.design.capacity.tableNdValues[1][static_cast<size_t>(j)],
                             m.design.capacity.tableVydValues[1][static_cast<size_t>(i)]);
                    runTableDesign();
                    m.design.capacity.tableUtilisations[1][static_cast<size_t>(i)][static_cast<size_t>(j)] =
                        m.design.results.utilisationPerProfile[static_cast<size_t>(p)];
                }
        } else {
            m.design.capacity.storedTableCount = 0;
        }
        m.input.profileIndex = p;
    }
    m.design.results.hasValidResults = 0;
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
