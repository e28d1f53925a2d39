#pragma once

struct Document;
struct ResultArrays;

// Puts the running maxima, utilisations, interaction values and verdicts of every profile back to
// their start values before a calculation evaluates its first profile. Leaves designOkPerProfile,
// the single ratio arrays of the verifications and the anchor forces alone.
void ResetResultArrays(ResultArrays& r);

// The reset of one profile's running maxima, utilisations, interaction values and verdicts (what
// ResetResultArrays does for every profile), over all 50 anchor and load slots.
void ResetProfileResults(ResultArrays& r, int p);

// The same reset over the slots in use only: the anchor slots up to the anchor count of profile p
// and the load point slots up to the load count. A scan step writes no other slot, so once the pass
// has started from ResetProfileResults this restores the same values at a fraction of the cost.
void ResetProfileResultsInUse(Document& m, int p);

// ResetProfileResultsInUse in two parts, for a step that resets each anchor's slots as it comes to
// the anchor: everything but the anchor slots, and the slots of anchor i.
void ResetProfileResultsInUseButAnchors(Document& m, int p);
void ResetAnchorSlotResults(ResultArrays& r, int p, int i);

// The running maxima, decisive slots and utilisation of profile p alone, without any slot.
void ResetProfileRunningResults(ResultArrays& r, int p);
