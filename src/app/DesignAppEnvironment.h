#pragma once

#include "engine/DesignEnvironment.h"

class App;
class RuleControls;
class ChannelViewsTarget;

// The design calculation's environment in the application: the catalogue rules and the checks of
// the App's model on the panels' controls, the bracket analysis, and the channel views and 3D
// scene of the main window.
class DesignAppEnvironment : public DesignEnvironment {
public:
    DesignAppEnvironment(App& app, RuleControls& controls, ChannelViewsTarget& views);

    int MinimumBoltSizeIndex(int p) override;
    int MaximumBoltSizeIndex(int p) override;
    void SetMinimumBoltSpacing(int p, int boltSize) override;
    void PlaceLoadsAtTypedPositions() override;
    void ComputeLoadSlidingRange(int p, int writeBack) override;
    void FitEdgeDistancesToEdgeReinforcement(int p) override;

    void ComputeBracketBoltForces() override;
    void ShowTensionLegLength(float length) override;
    void ShowShearLegLength(float length) override;
    void RefreshChannelViews() override;
    // The main window's bracket refresh: the bracket analysis, the bracket views, the 3D scene.
    void RefreshBracketViews() override;
    bool SceneTabShown() override;
    void ClearScene() override;
    void BuildScene() override;

private:
    App& app_;
    RuleControls& controls_;
    ChannelViewsTarget& views_;
};

// The calculation as the Calculate command runs it: the engine's run, the results window shown
// modally for the user's pick (not in capacity-table mode), then the finish.
void CalculateWithResultsWindow(App& app, DesignAppEnvironment& env, bool capacityTableMode);
