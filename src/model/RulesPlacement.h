#pragma once

#include <cstdint>

struct ProjectModel;
class RuleControls;

// Channel length, anchor count and load placement rules. Out-values: scratchInt, scratchResult1.

// Rounds channelLength up to a standard length; its list position 0..15 goes to scratchInt.
void RoundChannelLengthToStandard(ProjectModel& m);

// anchorCountPerProfile of all ten profiles for channelLength (only standard lengths change them).
void SetAnchorCountsForLength(ProjectModel& m);

// scratchInt := 0 when every load lies within the end distances of profileIndex, else 1 (before
// the first anchor) or 2 (beyond the last); the last offending load decides.
void CheckLoadsWithinChannel(ProjectModel& m);

// Reads the load arrangement from the loads panel and, while no valid results exist, places the loads.
void PlaceLoadsAlongChannel(ProjectModel& m, RuleControls& c);

// Range of the first load's position that the design scan moves through for the profile; with
// writeBack = 1 the half range goes back into the displacement range and the panels' edits.
void ComputeLoadSlidingRange(ProjectModel& m, RuleControls& c, int32_t profile, int32_t writeBack);

// Number of loads that the per-load arrays can hold of loadCount (1..50).
int32_t LoadSlotsInUse(const ProjectModel& m);
