#pragma once

// Concrete failure under tension of calcProfile at the current scan step: pull-out at every
// anchor, concrete cone failure with its modification factors and, under TR 047, blow-out towards a
// C1 edge. The entry point VerifyConcreteTensionFailureModes is declared in engine/VerificationSteps.h.

struct Document;
struct ProjectInput;

// Edge distance c1 of the cone's edge factor and of blow-out for profile p: the smallest distance
// among the C1 edges present (a single C1 edge counts), or 10 * h_ef + 1 when neither is present.
float ConeEdgeDistance(const Document& m, int p);

// True when at least one C1 edge (along the channel) is present.
bool AnyC1EdgePresent(const ProjectInput& input);
