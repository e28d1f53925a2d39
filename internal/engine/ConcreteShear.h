#pragma once

// Concrete failure under shear of calcProfile at the current scan step: pry-out at every anchor,
// concrete edge failure under shear across the channel towards the C1 edge and the two channel-end
// edges, and under shear along the channel towards a C1 edge and towards the channel end. The
// entry point VerifyConcreteShearFailureModes is declared in engine/VerificationSteps.h; it reads the
// cone resistances that the tension part left in nRkCPerAnchor.

struct Document;

// k_ch of the TR 047 edge resistance: 1.25 for channels up to 17 mm high, else 2.5.
float ChannelHeightFactor(float hCh);
