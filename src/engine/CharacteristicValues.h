#pragma once

struct ProjectModel;

// The profile slot that the Z41/22 channel takes: it replaces profile 3 (40/25), and its values and
// serrated bolts belong to that slot only.
inline constexpr int kZ4122Profile = 3;

// True when profile p is the Z41/22 channel in the current state.
bool IsZ4122Profile(const ProjectModel& m, int p);

// Copies, for every profile 1..10, the set of characteristic values that the design rule, channel
// material, Plus/fatigue state, cracked state, user h_ef, fire design and the Z41/22 channel select
// into the current values the verifications read (nRkSA ... ccrNPerProfile, the active partial
// factors, candidateProfileCount). Runs at the start of every calculation.
void SelectCharacteristicValues(ProjectModel& m);

// Writes the Z41/22 channel's values of the channel material into the profile slot it replaces.
void ApplyZ4122CharacteristicValues(ProjectModel& m);
