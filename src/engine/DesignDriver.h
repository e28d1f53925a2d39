#pragma once

#include "engine/DesignEnvironment.h"

struct ProjectModel;

// The one entry point of the design engine. Selects the characteristic values of every profile,
// classifies the load components and, for the chosen profile or every profile the profile list
// offers, chooses the bolt size, lays out the anchors and moves the load group in 1 mm steps over
// its sliding range, verifying every failure mode and the interaction at each step. The step with
// the highest utilisation governs and is recomputed, so that every result describes it. Then it
// proposes a profile, shows the results window (not while the capacity table is computed), writes
// the leg lengths back, runs the checks and redraws.
//
// The results do not depend on the order in which the steps are visited, but for which step of
// equal utilisation governs; `order` visits them from the end of the range (used to show that).
enum class ScanOrder { Ascending, Descending };
void RunDesignCalculation(ProjectModel& m, DesignEnvironment& env, ScanOrder order = ScanOrder::Ascending);

// Load component case 1..8 of the loads, over the profiles marked in `evaluated`:
// tension counts when positive, shear when not zero.
int ClassifyLoadComponents(const ProjectModel& m, const bool (&evaluated)[11]);

// True when the nearer channel-end edge is C2,2 (both end edges present and c2,2 < c2,1, or only
// C2,2 present): then a later step of equal utilisation governs.
bool NearerEndEdgeIsC22(const ProjectModel& m);
