#pragma once

#include "scene3d/SceneBuildContext.h"

// The reinforcement in the scene: hanger stirrups with their longitudinal bars, and the edge
// reinforcement of every kind. Bars are textured cylinders, bends textured part-tori, each piece at
// its centre in scene coordinates inside an empty group; repeated stirrups are copies of that group.
namespace scene3d {

// Hanger stirrups at every anchor (one or two) and the two longitudinal bars in their top bends.
void BuildSupplementaryReinforcement3D(BuildContext& b);
// An open stirrup with its top bend centred at (x, y, z); its legs stand at the first anchor + e.
// When the leg is too long for the member the stirrup is shortened and closed by a bottom bend.
void BuildHangerStirrup3D(BuildContext& b, float x, float y, float z);
// A stirrup whose legs end in quarter bends and hooks turned away from the channel axis.
void BuildHookedHangerStirrup3D(BuildContext& b, float x, float y, float z);
// The longitudinal bars inside the top bends of the stirrup just built (and inside the bottom bends
// of a closed one).
void BuildHangerBars3D(BuildContext& b);

// The edge reinforcement of the chosen kind; writes the bar steps k1 and k2 whatever the kind.
void BuildEdgeReinforcement3D(BuildContext& b);
// A closed stirrup in the cross-section at x: its first top leg centred at (x, y, z).
void BuildClosedEdgeStirrup3D(BuildContext& b, float x, float y, float z);
// A longitudinal bar at (y, z) in two halves, towards C2,1 centred at x21 and towards C2,2 at x22.
void BuildEdgeBars3D(BuildContext& b, float x21, float x22, float y, float z);

} // namespace scene3d
