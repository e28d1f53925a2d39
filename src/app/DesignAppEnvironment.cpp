#include "app/DesignAppEnvironment.h"

#include "app/App.h"
#include "bracket/BracketModelAdapter.h"
#include "engine/InputChecks.h"
#include "engine/InputRefresh.h"
#include "model/ProjectModel.h"
#include "model/RulesBolt.h"
#include "model/RulesControls.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"
#include "panels/Form_Ergebnis.h"

#include <string>

namespace {

// Placeholder size text of a profile the profile list does not offer.
constexpr const char* kPlaceholderSize = "xx/xx";

constexpr int kSceneTab = 2;

// The bracket analysis's load-type selection and input checks, on the panels' controls.
class BracketHooks : public bracket::BracketAnalysisHooks {
public:
    BracketHooks(ProjectModel& m, RuleControls& c) : m_(m), c_(c) {}
    void selectLoadType(int itemIndex) override { c_.CB_Lasttyp().SetItemIndex(itemIndex); }
    void runInputChecks() override { ::RunInputChecks(m_, c_); }

private:
    ProjectModel& m_;
    RuleControls& c_;
};

} // namespace

DesignAppEnvironment::DesignAppEnvironment(App& app, RuleControls& controls, ChannelViewsTarget& views)
    : app_(app), controls_(controls), views_(views) {}

int DesignAppEnvironment::MinimumBoltSizeIndex(int p) {
    ::SetMinimumBoltSizeIndex(app_.model(), p);
    return static_cast<int>(app_.model().scratchResult1);
}

int DesignAppEnvironment::MaximumBoltSizeIndex(int p) {
    ::SetMaximumBoltSizeIndex(app_.model(), controls_, p);
    return static_cast<int>(app_.model().scratchResult2);
}

void DesignAppEnvironment::SetMinimumBoltSpacing(int p, int boltSize) {
    ::SetMinimumBoltSpacing(app_.model(), p, boltSize);
}

void DesignAppEnvironment::ComputeLoadSlidingRange(int p, int writeBack) {
    ::ComputeLoadSlidingRange(app_.model(), controls_, p, writeBack);
}

void DesignAppEnvironment::FitEdgeDistancesToEdgeReinforcement(int p) {
    ::FitEdgeDistancesToEdgeReinforcement(app_.model(), controls_, p);
}

int DesignAppEnvironment::ProfileListItem() {
    return controls_.CB_Schienenprofil().ItemIndex();
}

bool DesignAppEnvironment::ProfileOffered(int p) {
    ListControl& list = controls_.CB_Schienenprofil();
    return p >= 1 && p < list.Count() && list.Item(p).find(kPlaceholderSize) == std::string::npos;
}

int DesignAppEnvironment::BoltListItem() {
    return controls_.CB_Durchmesser().ItemIndex();
}

void DesignAppEnvironment::ComputeBracketBoltForces() {
    BracketHooks hooks(app_.model(), controls_);
    bracket::ComputeBracketBoltForces(app_.model(), &hooks);
}

void DesignAppEnvironment::ShowResultsWindow() {
    app_.window<TFormErgebnis>().showModal();
}

void DesignAppEnvironment::ShowTensionLegLength(float length) {
    controls_.E_SchenkelLgZ().ShowNumber(length, 0);
}

void DesignAppEnvironment::ShowShearLegLength(float length) {
    controls_.E_SchenkelLgQ().ShowNumber(length, 0);
}

void DesignAppEnvironment::RunInputChecks() {
    ::RunInputChecks(app_.model(), controls_);
}

void DesignAppEnvironment::RefreshChannelViews() {
    ::RefreshChannelViews(app_.model(), controls_, views_);
}

void DesignAppEnvironment::RefreshBracketViews() {}

bool DesignAppEnvironment::SceneTabShown() {
    return views_.PageControl1ActivePageIndex() == kSceneTab;
}

void DesignAppEnvironment::ClearScene() {
    views_.ClearScene();
}

void DesignAppEnvironment::BuildScene() {
    views_.BuildScene();
}
