#include "model/ProfileLists.h"

#include <array>
#include <string>
#include <utility>

#include "model/Document.h"
#include "model/RulesIndex.h"

namespace {

using SizeRow = std::array<const char*, 9>; // size texts of items 1..9; nullptr: no item

constexpr const char* kNone = "xx/xx";

// The rows a profile list is filled from, by their number in the panel choices (0: not filled).
enum Rows : int32_t {
    kNotFilled,
    kCenTsGalvanised,
    kCenTsStainless,
    kTr047Galvanised,
    kTr047DoubleSerrated,
    kTr047PlusGalvanised,
    kTr047Z4122Galvanised,
    kTr047Stainless,
    kTr047PlusStainless,
    kTr047Z4122Stainless,
};

struct ListRows {
    SizeRow sizes;
    bool stainless;
};

// clang-format off
constexpr ListRows kRows[] = {
    /* not filled */ {{}, false},
    /* CEN/TS galvanised */ {{"28/15", "38/17", "40/25", "49/30", "54/33", kNone, kNone, kNone, kNone}, false},
    /* CEN/TS stainless */ {{"28/15", "38/17", "40/25", "49/30", "54/33", kNone, nullptr, nullptr, nullptr}, true},
    /* TR 047 galvanised */ {{"28/15", "38/17", "40/25", "49/30", "54/33", "72/49", "40/22", "50/30", "52/34"}, false},
    /* TR 047 double-serrated */ {{kNone, kNone, kNone, kNone, kNone, kNone, "40/22", "50/30", "52/34"}, false},
    /* TR 047 Plus galvanised */ {{kNone, kNone, "40/26P", kNone, kNone, kNone, "40/22P", "50/30P", "52/34P"}, false},
    /* TR 047 Z41/22 galvanised */ {{kNone, kNone, "Z41/22", kNone, kNone, kNone, kNone, kNone, kNone}, false},
    /* TR 047 stainless */ {{"28/15", "38/17", "40/25", "49/30", "54/33", "72/49", nullptr, nullptr, nullptr}, true},
    /* TR 047 Plus stainless */ {{kNone, kNone, "40/26P", kNone, kNone, kNone, nullptr, nullptr, nullptr}, true},
    /* TR 047 Z41/22 stainless */ {{kNone, kNone, "Z41/22", kNone, kNone, kNone, nullptr, nullptr, nullptr}, true},
};
// clang-format on

constexpr int32_t kOptionItem = 3;
constexpr int32_t kDoubleSerratedItem = 7;

// The items of a list filled from these rows.
std::vector<std::string> Items(const ListRows& rows, bool welded, const std::string& allChannelsText,
                               const std::string& galvanisedSuffix) {
    const std::string series = welded ? "WR" : "CE";
    std::vector<std::string> items{allChannelsText};
    for (const char* size : rows.sizes) {
        if (size == nullptr) break;
        std::string item = "VIRN-" + series + " " + size;
        item += rows.stainless ? "-A4" : "-" + galvanisedSuffix;
        items.push_back(std::move(item));
    }
    return items;
}

// The number of items of a list filled from these rows.
int32_t ItemCount(const ListRows& rows) {
    int32_t count = 1;
    for (const char* size : rows.sizes) {
        if (size == nullptr) break;
        ++count;
    }
    return count;
}

} // namespace

void FillChannelProfileList(ProjectInput& input, int32_t itemToSelect) {
    PanelChoices& choices = input.choices;
    const bool stainless = ChoiceOrMirror(choices.materialItem, input.channelMaterial == 2 ? 1 : 0) == 1;
    Rows rows = kNotFilled;
    int32_t item = itemToSelect;
    auto fill = [&](Rows filled, int32_t selected) {
        rows = filled;
        item = selected;
    };
    // An option list shows its one profile at item 3, and that is the profile in hand.
    auto fillOption = [&](Rows filled) {
        fill(filled, kOptionItem);
        input.profileIndex = kOptionItem;
    };

    if (input.designRule == 0) {
        fill(stainless ? kCenTsStainless : kCenTsGalvanised, itemToSelect);
    } else if (!stainless) {
        if (input.doubleSerratedBolts != 0) {
            fill(kTr047DoubleSerrated, kDoubleSerratedItem);
            input.profileIndex = kDoubleSerratedItem;
        } else {
            fill(kTr047Galvanised, itemToSelect);
        }
        if (input.fatigueEnabled == 1) fillOption(kTr047PlusGalvanised);
        if (input.plusChannelEnabled == 1 && input.fatigueEnabled == 0) fillOption(kTr047PlusGalvanised);
        if (input.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Galvanised);
    } else {
        fill(kTr047Stainless, itemToSelect);
        if (input.plusChannelEnabled == 1 || input.fatigueEnabled == 1) fillOption(kTr047PlusStainless);
        if (input.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Stainless);
    }

    // The panel choices follow the list the panel is given.
    const ListRows& filled = kRows[rows];
    const int32_t count = ItemCount(filled);
    choices.profileListRows = rows;
    NameSeriesOfEdgeReinforcement(input);
    const int32_t selected = item >= 0 && item < count ? item : -1;
    // The bolt the user chose for the list's former item is no choice for another item: the bolt
    // list's own selection is then the choice.
    if (selected != choices.profileItem) choices.boltItemChosen = -1;
    choices.profileItem = selected;
    for (int p = 1; p <= kProfileCount; ++p) {
        const char* size = p < count ? filled.sizes[static_cast<size_t>(p - 1)] : nullptr;
        choices.profileOffered[static_cast<size_t>(p)] =
            size != nullptr && std::string(size) != kNone ? 1 : 0;
    }
}

void NameSeriesOfEdgeReinforcement(ProjectInput& input) {
    input.choices.profileListWelded = input.edgeReinforcementKind == 4 ? 1 : 0;
}

ProfileListContents ShownProfileList(const ProjectInput& input, const std::string& allChannelsText,
                                     const std::string& galvanisedSuffix) {
    const PanelChoices& choices = input.choices;
    ProfileListContents list;
    if (choices.profileListRows <= kNotFilled || choices.profileListRows > kTr047Z4122Stainless) return list;
    list.items = Items(kRows[choices.profileListRows], choices.profileListWelded == 1, allChannelsText,
                       galvanisedSuffix);
    list.selected = choices.profileItem;
    return list;
}

void FillMaterialList(ProjectInput& input) {
    input.choices.materialItemCount = input.doubleSerratedBolts == 0 ? 2 : 1;
    input.choices.materialItem = 0;
}

ProfileListContents ShownMaterialList(const ProjectInput& input, const std::string& galvanisedText,
                                      const std::string& stainlessText) {
    ProfileListContents list;
    const int32_t count = input.choices.materialItemCount;
    if (count >= 1) list.items.push_back(galvanisedText);
    if (count >= 2) list.items.push_back(stainlessText);
    list.selected = input.choices.materialItem;
    return list;
}

int32_t ProfileListItemCount(const ProjectInput& input) {
    const int32_t rows = input.choices.profileListRows;
    if (rows <= kNotFilled || rows > kTr047Z4122Stainless) return 0;
    return ItemCount(kRows[rows]);
}

bool IsProfileItem(const std::string& item) {
    return item.find(kNone) == std::string::npos;
}

bool ProfileListOffers(const ProjectInput& input, int p) {
    return p >= 1 && p <= kProfileCount && input.choices.profileOffered[static_cast<size_t>(p)] == 1;
}
