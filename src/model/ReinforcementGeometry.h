#pragma once

struct ProjectModel;

// Drawing geometry of the reinforcement, shared by the screen views, the report sketches and the 3D
// scene. Each caller runs these on its own copy of the model.

// barDrawLength := the drawn length of a bent bar's straight leg for bar diameter d (mm): 6 → 80,
// 8 → 110, 10 → 130, 12 → 160, 14 → 190, any other diameter 210.
void SetRebarLegLength(ProjectModel& m, float d);

// reinforcementDrawOffset := cover − channel height of the selected profile when the cover is larger,
// else 0. With tension reinforcement, reinforcementBeyondEdge := 1 when a hooked stirrup with its
// drawn leg would reach past an existing edge C1,1 or C1,2 less the cover, unless it also reaches past
// an existing edge C2,1 or C2,2 (beyond the outer anchor) less the cover.
void ComputeReinforcementDrawOffsets(ProjectModel& m);
