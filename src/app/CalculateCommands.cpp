// The main window's Calculate command and its capacity table.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/App.h"
#include "app/CapacityTableSearch.h"
#include "app/ChannelRedraw.h"
#include "app/DesignAppEnvironment.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "app/InputChangeAnswer.h"
#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InputOutcome.h"
#include "model/ReinforcementGeometry.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "panels/LoadPanelEdits.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "report/ReportWindow.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

constexpr const char* kCaption = "Qorvane";
// Fixed in every language.
constexpr const char* kLoadTypeRefused = "Dieser belastungstyp kann nicht berücksicht werden";

// A calculation the checks refuse leaves no design in force: the automatic diameters hold what
// "auto" gives, as the position opens, not what the last design found for other input. True when
// a diameter changed.
bool ForgetSearchedDiameters(Document& m) {
    const InputOutcome::Reinforcement before = ReinforcementOf(m.input);
    StartAutomaticDiameters(m.input);
    const InputOutcome::Reinforcement after = ReinforcementOf(m.input);
    return before.tensionStirrupDiameters != after.tensionStirrupDiameters ||
           before.shearBarDiameters != after.shearBarDiameters ||
           before.shearBarDiameters2 != after.shearBarDiameters2 ||
           before.edgeStirrupDiameters != after.edgeStirrupDiameters;
}

// The design's own input checks: those of the position as it stands after the design, with the
// profile list on the profile in use and the bolt list on the size in use (the length as it took
// it), as the position is stored and opens again. Their errors; a profile in use left without a
// bolt is one.
// The lists are put on what the design took only for the checks' run and back after it (a copy of
// the whole document for three list items would cost a tenth of the calculation).
InputFindings DesignsOwnCheckErrors(Document& m) {
    const int p = m.input.profileIndex;
    const int size = p >= 1 && p <= kProfileCount ? m.input.boltSizePerProfile[static_cast<size_t>(p)] : 0;
    if (size < 1 || size > kBoltSizeCount)
        return {InputFinding{std::nullopt, InputMessage::NoBoltForProfile, 0, FindingSeverity::Error}};
    struct ListsAsTaken {
        PanelChoices& choices;
        const PanelChoices shown;
        ListsAsTaken(PanelChoices& c, int profile, int bolt) : choices(c), shown(c) {
            choices.profileItem = profile;
            choices.boltItem = bolt;
            choices.boltItemChosen = -1;
        }
        ~ListsAsTaken() { choices = shown; }
        ListsAsTaken(const ListsAsTaken&) = delete;
        ListsAsTaken& operator=(const ListsAsTaken&) = delete;
    };
    const ListsAsTaken taken(m.input.choices, p, size);
    InputFindings errors = Check(m).findings;
    std::erase_if(errors, [](const InputFinding& f) { return f.severity != FindingSeverity::Error; });
    return errors;
}

// The finding of the check whose refusal left the profile without a bolt. The checks before the
// design listed warnings at most (the edge distances'), which the bolt length check precedes and the
// bracket's bolt position check follows.
void ListRefusal(InputFindings& findings, BoltChoiceRefusal refusal) {
    if (refusal == BoltChoiceRefusal::BoltTooShort)
        findings.insert(findings.begin(),
                        InputFinding{InputField::StandoffDistance, InputMessage::NoBoltForSpacingAndFixture,
                                     0, FindingSeverity::Error});
    else
        findings.push_back(
            InputFinding{std::nullopt, InputMessage::BoltPositionIncorrect, 0, FindingSeverity::Error});
}

// A design the automatic bolt choice refused: as a calculation the checks refuse, nothing of it is
// in force; the message list holds the refusing check's message, the reports stay disabled.
void RefuseDesign(App& app, BoltChoiceRefusal refusal) {
    Document& m = app.model();
    m.design.results.hasValidResults = 0;
    ForgetSearchedDiameters(m);
    app.drawingPages().RefreshChannelViews();
    if (m.input.bracketVariant > 0) app.drawingPages().RefreshBracketViews();
    InputFindings findings = RunChecks(m);
    ListRefusal(findings, refusal);
    app.mainWindow().ShowInputFindings(findings);
    app.mainWindow().DisableReportItems();
}

LoadPanelEdits* loadEdits(App& app) {
    if (app.mainWindow().loadPanelEdits) return app.mainWindow().loadPanelEdits;
    return dynamic_cast<LoadPanelEdits*>(&app.window<TForm07_Belastung>());
}

// The h_ef and the reinforcement legs of a capacity table's run, in the position while the table's
// printout is shown; the position's own back when it closes (also when it ends in an error). They
// are the printout's alone: the position keeps what its file holds, so that looking at the table
// leaves nothing for the next store to write.
class RunValuesForPrintout {
public:
    RunValuesForPrintout(Document& m, DocumentState& run) : m_(m), run_(run) { swap(); }
    ~RunValuesForPrintout() { swap(); }
    RunValuesForPrintout(const RunValuesForPrintout&) = delete;
    RunValuesForPrintout& operator=(const RunValuesForPrintout&) = delete;

private:
    void swap() {
        std::swap(m_.design.calc, run_.design.calc);
        std::swap(m_.derived.tensionLegLengthsUsed, run_.derived.tensionLegLengthsUsed);
        std::swap(m_.derived.shearLegLengthsUsed, run_.derived.shearLegLengthsUsed);
        std::swap(m_.derived.tensionLegTooLong, run_.derived.tensionLegTooLong);
    }
    Document& m_;
    DocumentState& run_;
};

} // namespace

// ---- Calculate ---------------------------------------------------------------------------------

void CalculateWithResultsWindow(App& app, DesignAppEnvironment& env, bool capacityTableMode) {
    Document& m = app.model();
    // What the engine worked out that the input shows (the run's profile, bolt sizes, reinforcement
    // and loads, then the finish's load group and fitted edges) is written into the input where each
    // engine call returns: the results window and the finish read it there.
    const DesignOutcome outcome = Design(m.input, m.catalog, m.derived, m.design, env);
    if (outcome.refusal != BoltChoiceRefusal::None) {
        RefuseDesign(app, outcome.refusal);
        return;
    }
    ShowInputOutcome(m.input, outcome.shown);
    // The bolt length for the size and the profile the run chose, as every later refresh derives it
    // (the one derived before the run was for the size the bolt list showed then).
    ShowInputOutcome(m.input, DeriveBoltLength(m.input, m.catalog, m.design));
    if (!capacityTableMode) app.window<TFormErgebnis>().showModal();
    const FinishedDesign finished = FinishDesign(m.input, m.catalog, m.derived, m.design, outcome, env);
    ShowInputOutcome(m.input, finished.shown);
    // the loads panel shows the range of the profile the run left in hand, the reinforcement panels
    // its legs ("Alle Schienen" leaves the profile it proposes)
    ShowProfileInHand(app.panelContext().services(), m);
    InputFindings findings = ShowFinishedDesign(env, finished);
    // An edge reinforcement leg the design needs but the member cannot hold, a profile left without
    // a bolt it takes, or any error of the design's own checks (which the position stored now and
    // opened again lists): no report prints this design as verified; the next calculation is
    // refused until the inputs change. An error only the design's own checks find joins the
    // message list, so the user reads why.
    const InputFindings ownErrors = DesignsOwnCheckErrors(m);
    bool unlisted = false;
    for (const InputFinding& e : ownErrors)
        if (std::find(findings.begin(), findings.end(), e) == findings.end()) {
            findings.push_back(e);
            unlisted = true;
        }
    if (unlisted) app.mainWindow().ShowInputFindings(findings);
    if (!ownErrors.empty() || std::any_of(findings.begin(), findings.end(), [](const InputFinding& f) {
            return f.message == InputMessage::ShearLegTooLong || f.message == InputMessage::NoBoltForProfile;
        }))
        app.mainWindow().DisableReportItems();
}

void TForm00_Haupt::CommitOpenEditForCalculation() {
    app_.inputChangeAnswer().CommitForCalculation([this] { E_FocusAus.setFocus(); });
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
    if (loads && !accordion_.Collapsed(7)) loads->CommitLoadGridCell();
    // A grid text that is no number was refused by these commits (the grid's own when it lost the
    // focus, or its cell's): the command stops there.
    if (loads && loads->RefusedGridTexts() != refused) return;
    accordion_.CollapseAll();
    accordion_.Expand(8);
}

void TForm00_Haupt::CategoryPanel8Expand() {
    Document& m = app_.model();
    // The user's Calculate, from the toolbar or the fold's header: it shows its results window
    // whatever the capacity table or its printout left set, so that the same input calculates to
    // the same results, reports and bolt list whether the table was looked at before or not.
    capacityTableMode_ = false;
    LoadPanelEdits* loads = loadEdits(app_);
    const int refused = loads ? loads->RefusedGridTexts() : 0;
    CommitOpenEditForCalculation();
    RunInputChecks();
    if (m.derived.hasInputErrors != 0) {
        // Refused: no result of an earlier design stays in force. A design whose own checks listed an
        // error left its results standing, with the reports disabled, until this Calculate; the
        // views then follow the position without them (its loads placed again, its bolt length
        // derived), as after any input change.
        const bool designStood = m.design.results.hasValidResults != 0;
        InvalidateResults();
        if (ForgetSearchedDiameters(m) || designStood) RefreshChannelViews();
        accordion_.Collapse(8);
        // A bracket load typed and committed above left the bracket's analysis to the calculation:
        // refused, the bolts take the typed loads now, as the position opened again gives them, and
        // the message list names what they carry.
        if (m.input.bracketVariant > 0) {
            RefreshBracketViews();
            RunInputChecks();
        }
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgRemoveErrors"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    // The edits were committed when they lost the focus; the load grid's current cell has a
    // commit of its own. A value it clamps sets the error flag again; a text refused by these
    // commits stops the command.
    if (loads && !accordion_.Collapsed(7)) loads->CommitLoadGridCell();
    if (loads && loads->RefusedGridTexts() != refused) {
        accordion_.Collapse(8);
        return;
    }
    if (!accordion_.Collapsed(8)) accordion_.CollapseAllBut(8);
    InvalidateResults();
    if (m.derived.hasInputErrors == 0) {
        // Design, the results window, the load group placed for the profile it leaves, and the one
        // redraw, which checks the inputs once more for that profile.
        DesignAppEnvironment env(app_, pages_);
        CalculateWithResultsWindow(app_, env, false);
        // The design refused the position (no bolt size the checks take carries its loads): as
        // the checks' refusal, with the reason in the message list.
        if (m.design.results.hasValidResults == 0) {
            accordion_.Collapse(8);
            app_.host().messageBox(app_.texts().text(kMainWindow, "msgRemoveErrors"), kCaption,
                                   ui::MessageIcon::Error, ui::mbOk);
        }
    } else {
        ForgetSearchedDiameters(m);
        RefreshChannelViews();
        if (m.input.bracketVariant > 0) RefreshBracketViews();
    }
    E_FocusAus.setFocus();
}

// ---- Capacity table ----------------------------------------------------------------------------

void TForm00_Haupt::SpBtn_FRTabelleClick() {
    Berechnen1Click();
}

void TForm00_Haupt::Berechnen1Click() {
    Document& m = app_.model();
    if ((m.input.loadArrangement == 4 && m.input.loadCount > 1) || m.input.bracketVariant > 0) {
        app_.host().messageBox(kLoadTypeRefused, kCaption, ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    const int p = m.input.profileIndex;
    if (p < 1 || p > kProfileCount) throw std::logic_error("capacity table: no profile selected");
    // A channel with more anchors than a calculation holds cannot be designed for the table either:
    // refused as Calculate refuses it, with the check's message.
    if (m.input.anchorCountPerProfile[static_cast<size_t>(p)] > kMaxLoads) {
        ShowInputFindings(RunChecks(m));
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgRemoveErrors"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    capacityTableMode_ = true;
    // The table runs on copies of the position, so that its input stays exactly as it is; only the
    // capacity tables come back.
    CapacityTables tables = m.design.capacity;
    const CapacityTableSteps steps{tableDesignRun, [this](const Document& run) {
                                       return app_.services().report->ProductLineTexts(run);
                                   }};
    float travel = 0.0f;
    auto designed = std::make_unique<DocumentState>();
    const bool complete = SearchCapacityTable(m, p, steps, app_.host(), tables, travel, *designed);
    m.design.capacity = tables;
    // The printout states the sliding range the table's runs scanned, not one an earlier Calculate
    // left (a run with loads acting scans it even where the position's own loads act not at all).
    m.derived.loadTravelPerProfile[static_cast<size_t>(p)] = travel;
    // The results of the last Calculate are no longer those of the screen's reports: the report
    // items wait for the next Calculate.
    InvalidateResults();
    RefreshChannelViews();
    if (!complete) {
        app_.host().messageBox(app_.texts().text(kMainWindow, "msgCapacityNotReached"), kCaption,
                               ui::MessageIcon::Error, ui::mbOk);
        return;
    }
    // Its sketch and reinforcement lines state the h_ef and the legs of the run its product lines
    // describe, not those an earlier design left (a design since refused, or one of other input),
    // which a fresh program opening the position never had.
    const RunValuesForPrintout printout(m, *designed);
    Drucken1Click();
}

void TForm00_Haupt::Drucken1Click() {
    Document& m = app_.model();
    capacityTableMode_ = true;
    if (m.design.capacity.storedTableCount <= 0) return;
    app_.window<TForm_FR>().reportForm = 0;
    app_.services().report->ShowMaximisedModal(1);
}
