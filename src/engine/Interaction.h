#pragma once

struct Document;

// x^k, with 0 for x = 0 whatever k.
float InteractionPower(float x, float k);

// Steel tension-shear interaction of the design rule for one anchor or load point: CEN/TS
// bN² + bVy² + bVx²; TR 047 by load component case with the exponent k. In case 1 a shear along
// the channel at or above its resistance (bVx >= 1) leaves no room for the rest: the interaction
// fails with a finite ratio.
float SteelInteraction(int designRule, int loadCase, float k, float bN, float bVy, float bVx);
