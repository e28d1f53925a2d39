#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ProjectInput;

// The channel-and-bolt panel's profile list and material list, rebuilt whenever the design rule,
// material or a product option changes. Item p of the profile list is always profile p; a profile
// that the combination does not offer keeps its place as a placeholder item.

// The items of the profile list and the item it selects (-1: none).
struct ProfileListContents {
    std::vector<std::string> items;
    int32_t selected = -1;
};

// Fills the profile list for the current options, selecting itemToSelect (or the item an option
// forces): the panel choices take the rows the list is filled from, its selection and the profiles
// offered. An item that the new list lacks leaves the list without a selection; profileIndex
// changes only when a list forces its item: double-serrated bolts (to 7), Plus, fatigue and
// Z41/22 (to 3).
void FillChannelProfileList(ProjectInput& input, int32_t itemToSelect);

// The filled list names the series of the edge reinforcement kind now chosen (welded rebar has its
// own); its rows, its selection and profileIndex stay.
void NameSeriesOfEdgeReinforcement(ProjectInput& input);

// The profile list as the panel choices say it was last filled. The galvanised items end in
// galvanisedSuffix, the language's short word for hot-dip galvanised.
ProfileListContents ShownProfileList(const ProjectInput& input, const std::string& allChannelsText,
                                     const std::string& galvanisedSuffix);

// Fills the material list: galvanised, and stainless while double-serrated bolts are off. The
// panel choice takes item 0.
void FillMaterialList(ProjectInput& input);

// The material list as the panel choices say it was last filled, and the item they select.
ProfileListContents ShownMaterialList(const ProjectInput& input, const std::string& galvanisedText,
                                      const std::string& stainlessText);

// The number of items of the profile list as the panel choices say it was last filled (0: not
// filled).
int32_t ProfileListItemCount(const ProjectInput& input);

// True when a profile list item names a profile, not a placeholder.
bool IsProfileItem(const std::string& item);

// True when the profile list offers profile p: its item exists and is not a placeholder.
bool ProfileListOffers(const ProjectInput& input, int p);
