#pragma once

struct ProjectModel;

// The catalogue rules that the design calculation calls with the profile it evaluates. Each call
// works on the project model the implementation was made for.
class DesignRules {
public:
    virtual ~DesignRules() = default;
    // Smallest and largest bolt size index (1..7) the automatic bolt choice may use on profile p;
    // only sizes with resistance data. The largest is 0 when the profile takes no bolt.
    virtual int MinimumBoltSizeIndex(int p) = 0;
    virtual int MaximumBoltSizeIndex(int p) = 0;
    // Writes minBoltSpacing for the profile and bolt size (0 = no valid bolt).
    virtual void SetMinimumBoltSpacing(int p, int boltSize) = 0;
    // Puts loadX where the inputs place the loads (arrangement, spacing, grid, bracket): a
    // calculation starts there, never where an earlier one left the loads. By default loadX is
    // taken as it stands.
    virtual void PlaceLoadsAtTypedPositions() {}
    // Writes slidingRangeStart[p] and slidingRangeEnd[p] from the load positions in loadX.
    virtual void ComputeLoadSlidingRange(int p, int writeBack) = 0;
    // Enlarges the edge distances so that the calculated or welded edge reinforcement fits.
    virtual void FitEdgeDistancesToEdgeReinforcement(int p) = 0;
};

// Everything around the design calculation that is not the project model: the rules, the edits it
// shows its leg lengths in, the redraws (which check the inputs) and the bracket analysis. The profile and
// bolt lists' choices come from the model's panel choices. The application implements it with its windows;
// tests record the calls.
class DesignEnvironment : public DesignRules {
public:
    // Runs the bracket load analysis (bolt tensions per bolt size, shears, load arrangement).
    virtual void ComputeBracketBoltForces() = 0;

    // Shows a leg length (mm, no decimals) in the edit E_SchenkelLgZ (hanger reinforcement) or
    // E_SchenkelLgQ (edge reinforcement).
    virtual void ShowTensionLegLength(float length) = 0;
    virtual void ShowShearLegLength(float length) = 0;

    // Derives the inputs, checks them and shows their findings, and draws the channel views.
    virtual void RefreshChannelViews() = 0;
    virtual void RefreshBracketViews() = 0;
    // True while the main window's page control shows the 3D tab.
    virtual bool SceneTabShown() = 0;
    virtual void ClearScene() = 0;
    virtual void BuildScene() = 0;

    // The tension-shear interaction of the step (leaves the step utilisation in
    // maxOverallAnchorUtilisation[calcProfile]); the application calls VerifyScanStepInteraction.
    virtual void VerifyStepInteraction(ProjectModel& m);
    // Called before each distribution of the scan of profile p. The calculation clears by itself
    // what a step can read; this is where a comparison with a wider clearing adds its own.
    virtual void BeforeStepDistribution(ProjectModel& m, int p);
};
