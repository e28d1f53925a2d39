#pragma once

#include "model/RulesMember.h"

struct DerivedInput;
struct Document;
struct ProjectInput;

// The catalogue rules, the load placement and the bracket analysis as the design calculation runs
// them on its trial state `m` (engine/DesignDriver.h). Each runs the model's own rule (or the
// bracket analysis) by default; a test may put a rule of its own in place of one, or watch the steps
// of the scan through the two step hooks.
class DesignRules {
public:
    DesignRules() = default;
    virtual ~DesignRules() = default;
    DesignRules(const DesignRules&) = delete;
    DesignRules& operator=(const DesignRules&) = delete;

    // Smallest and largest bolt size index (1..7) the automatic bolt choice may use on profile p;
    // only sizes with resistance data. The largest is 0 when the profile takes no bolt.
    virtual int MinimumBoltSizeIndex(const ProjectInput& input, int p);
    virtual int MaximumBoltSizeIndex(const ProjectInput& input, int p);
    // Writes minBoltSpacing for the profile and bolt size (0 = no valid bolt).
    virtual void SetMinimumBoltSpacing(DerivedInput& derived, int p, int boltSize);
    // Puts loadX where the inputs place the loads (arrangement, spacing, grid, bracket): a
    // calculation starts there, never where an earlier one left the loads.
    virtual void PlaceLoadsAtTypedPositions(Document& m);
    // Writes slidingRangeStart[p] and slidingRangeEnd[p] from the load positions in loadX; the
    // displacement range stays as entered.
    virtual void ComputeLoadSlidingRange(Document& m, int p);
    // Enlarges the edge distances so that the calculated or welded edge reinforcement fits; returns
    // which of them it set.
    virtual FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(Document& m, int p);
    // Runs the bracket load analysis (bolt tensions per bolt size, shears, load arrangement).
    virtual void ComputeBracketBoltForces(Document& m);

    // The tension-shear interaction of the step (leaves the step utilisation in
    // maxOverallAnchorUtilisation[calcProfile]): VerifyScanStepInteraction.
    virtual void VerifyStepInteraction(Document& m);
    // Called before each distribution of the scan of profile p. The calculation clears by itself
    // what a step can read; this is where a comparison with a wider clearing adds its own.
    virtual void BeforeStepDistribution(Document& m, int p);
};
