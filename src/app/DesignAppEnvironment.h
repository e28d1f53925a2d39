#pragma once

#include "engine/DesignEnvironment.h"

class App;
class RuleControls;
class ChannelViewsTarget;

// The design calculation's environment in the application: the catalogue rules and the checks of
// the App's model on the panels' controls, the results window shown modally through the Host, the
// bracket analysis, and the channel views and 3D scene of the main window.
class DesignAppEnvironment : public DesignEnvironment {
public:
    DesignAppEnvironment(App& app, RuleControls& controls, ChannelViewsTarget& views);

    int MinimumBoltSizeIndex(int p) override;
    int MaximumBoltSizeIndex(int p) override;
    void SetMinimumBoltSpacing(int p, int boltSize) override;
    void ComputeLoadSlidingRange(int p, int writeBack) override;
    void FitEdgeDistancesToEdgeReinforcement(int p) override;

    int ProfileListItem() override;
    bool ProfileOffered(int p) override;
    int BoltListItem() override;

    void ComputeBracketBoltForces() override;
    void ShowResultsWindow() override;
    void ShowTensionLegLength(float length) override;
    void ShowShearLegLength(float length) override;
    void RunInputChecks() override;
    void RefreshChannelViews() override;
    // The bracket views come with the drawings; until then there is nothing to redraw.
    void RefreshBracketViews() override;
    bool SceneTabShown() override;
    void ClearScene() override;
    void BuildScene() override;

private:
    App& app_;
    RuleControls& controls_;
    ChannelViewsTarget& views_;
};
