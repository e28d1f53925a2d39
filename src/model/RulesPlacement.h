#pragma once

#include <cstdint>

struct Document;
struct ProductCatalog;
struct ProjectInput;

// Channel length, anchor count and load placement rules.

// Rounds channelLength up to a standard length; returns its list position 0..15.
int32_t RoundChannelLengthToStandard(ProjectInput& input);

// The longest channel length that can be typed: the longest channel any profile can be calculated
// with, its most anchors (kMaxLoads) at its largest spacing between its two end distances. A longer
// channel needs more anchors than a calculation holds with every profile.
float LongestTypedChannel(const ProductCatalog& catalog);

// anchorCountPerProfile of all ten profiles for channelLength (only standard lengths change them).
void SetAnchorCountsForLength(ProjectInput& input);

// 0 when every load lies within the end distances of profileIndex, else 1 (before the first
// anchor) or 2 (beyond the last); the last offending load decides.
int32_t CheckLoadsWithinChannel(const Document& m);

// Takes the load arrangement the loads panel's load-type list names and, while no valid results
// exist, places the loads.
void PlaceLoadsAlongChannel(Document& m);

// The loads at the positions the inputs give them (arrangement, spacing, grid, bracket), also while
// valid results hold them where a calculation left them; the load values stay as they are.
void PlaceLoadsAtTypedPositions(ProjectInput& input);

// What the sliding range computation had to give way to: shortened 1 when the displacement range
// did not fit between the end distances, and the room left from the centred start to the left end
// distance when the range was cut at the right end.
struct LoadSlidingRangeFit {
    int32_t shortened = 0;
    float reserve = 0;
};

// Range of the first load's position that the design scan moves through for the profile; with
// writeBack = 1 the half range goes back into the displacement range (and a bracket's offset),
// with writeBack = 0 the displacement range stays as entered.
LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, int32_t profile, int32_t writeBack);

// Number of loads that the per-load arrays can hold of loadCount (1..50).
int32_t LoadSlotsInUse(const ProjectInput& input);

// Whether the loads on the channel are design loads as they stand: entered as design loads, or a
// bracket's bolt loads, which its analysis gives from the bracket's design loads. Their least
// tension under fatigue is then their design tension, and the reports label them as design loads;
// under a bracket the hidden load grid's characteristic parts are no load of the position (its
// file does not keep them).
bool DesignLoadsOnChannel(const ProjectInput& input);
