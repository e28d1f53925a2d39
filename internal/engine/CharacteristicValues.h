#pragma once

#include "model/BoltResistance.h"

struct Document;
struct ValuesInForceByProfile;

// kZ4122Profile and IsZ4122Profile live with the bolt selection in the model.

// Copies, for every profile 1..10, the set of characteristic values that the design rule, channel
// material, Plus/fatigue state, cracked state, user h_ef, fire design and the Z41/22 channel select
// into the current values the verifications read (nRkSA ... ccrNPerProfile, the active partial
// factors, candidateProfileCount). Runs at the start of every calculation, with h_ef of the values
// in force the calculation formed (or, without them, forming them itself).
void SelectCharacteristicValues(Document& m, const ValuesInForceByProfile& inForce);
void SelectCharacteristicValues(Document& m);

// Writes the Z41/22 channel's values of the channel material into the profile slot it replaces.
void ApplyZ4122CharacteristicValues(Document& m, const ValuesInForceByProfile& inForce);
