#pragma once

#include <cstdint>

struct ProjectModel;
class RuleControls;
class ListControl;

// The channel-and-bolt panel's profile list and material list, rebuilt whenever the design rule,
// material or a product option changes. Item p of the profile list is always profile p; a profile
// that the combination does not offer keeps its place as a placeholder item.

// Refills CB_Schienenprofil and selects itemToSelect (or the item an option forces). An item that
// the new list lacks leaves the list without a selection; profileIndex changes only when a list
// forces its item: double-serrated bolts (to 7), Plus, fatigue and Z41/22 (to 3).
void FillChannelProfileList(ProjectModel& m, RuleControls& c, int32_t itemToSelect);

// Refills CB_Material: galvanised, and stainless while double-serrated bolts are off; selects item 0.
void FillMaterialList(ProjectModel& m, RuleControls& c);

// True when the profile list offers profile p: its item exists and is not a placeholder.
bool ProfileListOffers(const ListControl& profileList, int p);
