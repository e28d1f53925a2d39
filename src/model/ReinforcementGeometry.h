#pragma once

#include <vector>

#include "model/DrawingParts.h"
#include "model/ProjectInput.h"

// Drawn geometry of the reinforcement that the top view, the section view, the report sketches
// and the 3D scene share. Each caller runs these on its own value copy of the model, holding the
// edge distances and member thickness as that drawing uses them.

// Drawn length (mm) of the straight leg at a bent bar end, by exact diameter: 6 -> 80, 8 -> 110,
// 10 -> 130, 12 -> 160, 14 -> 190, any other (16 included) -> 210.
float RebarLegLength(float diameter);

// barDrawLength := RebarLegLength(diameter).
void SetRebarLegLength(DrawingParts m, float diameter);

// The edge stirrups' spacing (mm) an edge reinforcement kind gives every profile: 175 for a
// straight edge bar (kind 1), 100 for every other kind.
float EdgeStirrupSpacingOfKind(int kind);

// The bar diameter (mm) of the edge panel's bars (`shearBarDiameters`) while its diameter list is on
// "auto", as the kind gives it before any design: 8 for welded rebar (kind 4), 6 for every other
// kind. A design that searches the diameter starts its own search at 6 mm.
float AutomaticEdgeBarDiameterOfKind(int kind);

// The diameters of every profile that a list on "auto" gives before any design searches them: the
// hanger stirrups 6 mm, the edge bars the kind's (AutomaticEdgeBarDiameterOfKind). A list on a
// chosen diameter is left alone. The edge stirrups are what the position opens with: 8 mm for kinds
// 1 and 2, else the edge bars' diameter. What an automatic search found belongs to the design of the
// input it searched for.
void StartAutomaticDiameters(ProjectInput& input);

// The diameter (mm) the input gives profile q's hanger stirrups and edge bars: the chosen one, or
// on "auto" what the list gives before any design (the leg minimums of the panels take these, so a
// typed leg does not depend on what an earlier design's search found).
float HangerDiameterOfInput(const ProjectInput& input, int q);
float EdgeBarDiameterOfInput(const ProjectInput& input, int q);

// Positions u (mm from the member's C2,1 side, left edge of the stirrup) of the edge stirrups of
// edge reinforcement kinds 1 and 2 along the top view: from the cover in steps of the stirrup
// spacing, each step moved off an anchor it would meet (ComputeBarShiftAtAnchor, which leaves its
// last shift in barDrawLength). At least one stirrup; the row ends once the next position lies past
// C2,1 + L + C2,2 - diameter - cover, or when it would not advance (spacing plus shift <= 0).
std::vector<float> EdgeStirrupPositions(DrawingParts m);

// The top view's reinforcement values without drawing:
// - reinforcementDrawOffset := cover - channel height when the cover is larger, else 0;
// - with tension reinforcement, reinforcementBeyondEdge := 1 when a hooked stirrup's bent end
//   (2 ds + leg of RebarLegLength(ds)) reaches past a present edge C1,1 or C1,2, then back to 0
//   when it also reaches past a present edge C2,1 or C2,2 (measured from the outer anchor); a
//   straight stirrup or a leg too long for the member leaves 0; without tension reinforcement the
//   flag keeps its value;
// - with edge reinforcement kind 1 or 2, edgeBarDrawCount := the number of stirrups drawn in draw
//   mode 1 (0 in draw mode 0); other kinds keep the count.
// Writes barDrawLength as a by-product.
void ComputeReinforcementGeometry(DrawingParts m);
