#include "app/DesignAppEnvironment.h"

#include "app/App.h"
#include "app/AppBracketHooks.h"
#include "app/Form_00_Haupt.h"
#include "bracket/BracketModelAdapter.h"
#include "engine/DesignDriver.h"
#include "engine/InputRefresh.h"
#include "model/ProfileLists.h"
#include "model/ProjectModel.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"
#include "panels/Form_Ergebnis.h"
#include "panels/RuleControls.h"
#include "panels/RuleViews.h"

#include <string>

namespace {

constexpr int kSceneTab = 2;

} // namespace

DesignAppEnvironment::DesignAppEnvironment(App& app, RuleControls& controls, ChannelViewsTarget& views)
    : app_(app), controls_(controls), views_(views) {}

int DesignAppEnvironment::MinimumBoltSizeIndex(int p) {
    return ::SetMinimumBoltSizeIndex(app_.model(), p);
}

int DesignAppEnvironment::MaximumBoltSizeIndex(int p) {
    return ::SetMaximumBoltSizeIndex(app_.model(), p);
}

void DesignAppEnvironment::SetMinimumBoltSpacing(int p, int boltSize) {
    ::SetMinimumBoltSpacing(app_.model(), p, boltSize);
}

void DesignAppEnvironment::PlaceLoadsAtTypedPositions() {
    ::PlaceLoadsAtTypedPositions(app_.model());
}

void DesignAppEnvironment::ComputeLoadSlidingRange(int p, int writeBack) {
    ::ComputeLoadSlidingRange(app_.model(), controls_, p, writeBack);
}

void DesignAppEnvironment::FitEdgeDistancesToEdgeReinforcement(int p) {
    ::FitEdgeDistancesToEdgeReinforcement(app_.model(), controls_, p);
}

void DesignAppEnvironment::ComputeBracketBoltForces() {
    AppBracketHooks hooks(controls_, [this] { app_.mainWindow().RunInputChecks(); });
    bracket::ComputeBracketBoltForces(app_.model(), &hooks);
}

void DesignAppEnvironment::ShowTensionLegLength(float length) {
    controls_.E_SchenkelLgZ().ShowNumber(length, 0);
}

void DesignAppEnvironment::ShowShearLegLength(float length) {
    controls_.E_SchenkelLgQ().ShowNumber(length, 0);
}

void DesignAppEnvironment::RefreshChannelViews() {
    app_.mainWindow().ShowInputFindings(
        ::RefreshChannelViews(app_.model(), app_.mainWindow().drawingState(), controls_, views_));
}

void DesignAppEnvironment::RefreshBracketViews() {
    app_.mainWindow().RefreshBracketViews();
}

bool DesignAppEnvironment::SceneTabShown() {
    return views_.PageControl1ActivePageIndex() == kSceneTab;
}

void DesignAppEnvironment::ClearScene() {
    views_.ClearScene();
}

void DesignAppEnvironment::BuildScene() {
    views_.BuildScene();
}

void CalculateWithResultsWindow(App& app, DesignAppEnvironment& env, bool capacityTableMode) {
    ProjectModel& m = app.model();
    const DesignOutcome outcome = RunDesignCalculation(m, env);
    if (!capacityTableMode) app.window<TFormErgebnis>().showModal();
    FinishDesignCalculation(m, env, outcome);
}
