#include "app/InputChangeAnswer.h"

#include "app/App.h"
#include "app/ChannelRedraw.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "app/PanelFollowUps.h"
#include "bracket/BracketModelAdapter.h"
#include "model/Document.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

// The steps of an answer as the program takes them.
class InputChangeAnswer::Steps final : public AnswerSteps {
public:
    explicit Steps(App& app) : app_(app) {}
    void PlaceLoads() override { PlaceLoadsAlongChannel(app_.model(), services()); }
    void PlaceLoadsAtBolts() override {
        app_.model().input.loadArrangement = 4;
        PlaceLoads();
    }
    void SlidingRange(bool warned) override {
        Document& m = app_.model();
        const auto fit = ComputeLoadSlidingRange(m, services(), m.input.profileIndex, 1);
        if (warned && fit.shortened == 1)
            app_.host().messageBox(app_.texts().text(kMainWindow, "msgSlidingRangeTooLarge"), "Qorvane",
                                   ui::MessageIcon::Warning, ui::mbOk);
    }
    void Checks() override { app_.mainWindow().RunInputChecks(); }
    void ChannelViews(bool withChecks) override { app_.drawingPages().RefreshChannelViews(withChecks); }
    void DeriveInputs() override { ::DeriveInputs(app_.model(), services().progress()); }
    void BracketViews(bool analysisChecks) override {
        app_.drawingPages().RefreshBracketViews(analysisChecks);
    }

private:
    PanelServices& services() { return app_.panelContext().services(); }
    App& app_;
};

void InputChangeAnswer::Answer(InputField field) {
    Document& m = app_.model();
    const InputFollowUp change = FollowUpOf(field);
    std::vector<InputStep> ran;
    // Another panel's steps come first, before the wait for the calculation is taken: their own
    // notices are answered before this change's.
    for (InputStep step : change.steps)
        if (IsPanelStep(step) && RunPanelStep(app_, step, field)) ran.push_back(step);
    bool waits = false;
    if (typedEditWaitsForCalculation_ && change.whileCalculating != WhileCalculating::Ignores) {
        typedEditWaitsForCalculation_ = false;
        waits = change.whileCalculating == WhileCalculating::Waits;
    }
    // What waits for the calculation is the drawing: the loads are placed and the derived inputs
    // formed now, so that the checks and the calculation use the typed value.
    const AnswerPlan plan = PlanAnswer(change, {.bracket = m.input.bracketVariant > 0,
                                                .fire = m.input.fireDesignEnabled != 0,
                                                .viewsWait = waits || app_.mainWindow().dockingAtStartUp(),
                                                .bracketWaits = waits});
    Steps steps(app_);
    for (InputStep step : RunAnswer(plan, waits, steps))
        ran.push_back(step);
    // A bracket's bolt tensions hang on inputs that redraw nothing (the concrete, fire design): they
    // follow every change, as a reopened file gives them.
    bracket::SetBoltTensionsBeforeDesign(m);
    if (answered) answered(field, change.whileCalculating, ran);
}

void InputChangeAnswer::CommitForCalculation(const std::function<void()>& commit) {
    typedEditWaitsForCalculation_ = true;
    commit();
    typedEditWaitsForCalculation_ = false;
}
