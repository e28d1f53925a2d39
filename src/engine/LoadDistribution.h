#pragma once

struct Document;
struct ResultArrays;

// Places the load group so that the first load stands at x0 (mm) and the others keep the load
// arrangement (pair and regular loads at loadSpacing, arbitrary loads at their relative positions);
// writes scanLoadX and copies it into loadX.
void PositionLoadGroup(Document& m, float x0);

// Influence length of the triangular load distribution, li = 13 * I_y^0.05 * s^0.5 (mm), with I_y in
// mm^4 and the anchor spacing s in mm.
float InfluenceLength(float iy, float s);

// Distributes the loads at scanLoadX to the anchors of calcProfile: design tension, tension from
// permanent loads, fatigue range and shear across with the triangular weights (li - d)/li, the
// fatigue range with full weight within s/2, shear along equally to all anchors. Clears the anchor
// forces of calcProfile and every higher-numbered profile first.
void DistributeLoadsToAnchors(Document& m);

// The same distribution without the clearing: writes the forces of calcProfile's anchors 1..n and
// no other slot. A scan step, whose pass has cleared the rest, calls this one.
void DistributeLoadsToProfileAnchors(Document& m);

// Sets the anchor forces of profile p in slots 1..anchors to 0.
void ClearAnchorForces(ResultArrays& r, int p, int anchors);
