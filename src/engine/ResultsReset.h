#pragma once

struct ProjectModel;

// Puts the running maxima, utilisations, interaction values and verdicts of every profile back to
// their start values before a calculation evaluates its first profile. Leaves designOkPerProfile,
// the single ratio arrays of the verifications and the anchor forces alone.
void ResetResultArrays(ProjectModel& m);

// The reset of one profile's running maxima, utilisations, interaction values and verdicts (what
// ResetResultArrays does for every profile).
void ResetProfileResults(ProjectModel& m, int p);
