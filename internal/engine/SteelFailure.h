#pragma once

#include <optional>

#include "model/NoResistanceRatio.h"

struct Document;
struct ProjectInput;
class DesignRules;

// Bolt size index that stands for "the profile has no valid bolt": never used as a table index.
inline constexpr int kNoValidBoltSize = 0;

// kNoResistanceRatio (model/NoResistanceRatio.h) is the ratio of a check without resistance.

// Grade index of the bolts (1..4: 4.6, 8.8, A4-50, A4-70) that the bolt material gives: A4-70 for
// stainless bolts, 8.8 otherwise.
int BoltGradeIndex(const ProjectInput& input);

// Bolt size that fire design fixes for profile p: M12 on 28/15, M16 elsewhere, within the sizes the
// profile takes (kNoValidBoltSize when it takes none). Empty when fire design leaves the size alone
// (no fire, or the Z41/22 channel).
std::optional<int> FireBoltSizeIndex(const ProjectInput& input, DesignRules& rules, int p);

// Largest mid-span bending moment (Nm) that the tensions of profile p's loads at their positions in
// loadX put on one anchor span; depends only on the loads and their offsets from each other.
float ChannelBendingMoment(const Document& m, int p);

// True when the channel bending moment stays the same while the load group moves: the group is
// moved as a whole (every arrangement but the single load with more than one load).
bool ChannelBendingFixedDuringScan(const ProjectInput& input);
