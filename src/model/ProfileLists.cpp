#include "model/ProfileLists.h"

#include <array>
#include <string>

#include "model/Document.h"
#include "model/RulesIndex.h"

namespace {

using SizeRow = std::array<const char*, 9>; // size texts of items 1..9; nullptr: no item

constexpr const char* kNone = "xx/xx";
constexpr SizeRow kCenTsGalvanised{"28/15", "38/17", "40/25", "49/30", "54/33", kNone, kNone, kNone, kNone};
constexpr SizeRow kCenTsStainless{"28/15", "38/17", "40/25", "49/30", "54/33",
                                  kNone,   nullptr, nullptr, nullptr};
constexpr SizeRow kTr047Galvanised{"28/15", "38/17", "40/25", "49/30", "54/33",
                                   "72/49", "40/22", "50/30", "52/34"};
constexpr SizeRow kTr047DoubleSerrated{kNone, kNone, kNone, kNone, kNone, kNone, "40/22", "50/30", "52/34"};
constexpr SizeRow kTr047PlusGalvanised{kNone, kNone,    "40/26P", kNone,   kNone,
                                       kNone, "40/22P", "50/30P", "52/34P"};
constexpr SizeRow kTr047Z4122Galvanised{kNone, kNone, "Z41/22", kNone, kNone, kNone, kNone, kNone, kNone};
constexpr SizeRow kTr047Stainless{"28/15", "38/17", "40/25", "49/30", "54/33",
                                  "72/49", nullptr, nullptr, nullptr};
constexpr SizeRow kTr047PlusStainless{kNone, kNone, "40/26P", kNone, kNone, kNone, nullptr, nullptr, nullptr};
constexpr SizeRow kTr047Z4122Stainless{kNone, kNone,   "Z41/22", kNone,  kNone,
                                       kNone, nullptr, nullptr,  nullptr};

constexpr int32_t kOptionItem = 3;
constexpr int32_t kDoubleSerratedItem = 7;

void Fill(const Document& m, ProfileListContents& list, const std::string& allChannelsText,
          const std::string& galvanisedSuffix, const SizeRow& sizes, bool stainless) {
    const std::string series = m.input.edgeReinforcementKind == 4 ? "WR" : "CE";
    list.items.clear();
    list.items.push_back(allChannelsText);
    for (const char* size : sizes) {
        if (size == nullptr) break;
        std::string item = "VIRN-" + series + " " + size;
        item += stainless ? "-A4" : "-" + galvanisedSuffix;
        list.items.push_back(item);
    }
}

} // namespace

ProfileListContents FillChannelProfileList(Document& m, const std::string& allChannelsText,
                                           const std::string& galvanisedSuffix, int32_t itemToSelect) {
    ProfileListContents list;
    const bool stainless =
        ChoiceOrMirror(m.input.choices.materialItem, m.input.channelMaterial == 2 ? 1 : 0) == 1;
    auto fill = [&](const SizeRow& sizes, int32_t item) {
        Fill(m, list, allChannelsText, galvanisedSuffix, sizes, stainless);
        list.selected = item >= 0 && item < static_cast<int32_t>(list.items.size()) ? item : -1;
    };
    // An option list shows its one profile at item 3, and that is the profile in hand.
    auto fillOption = [&](const SizeRow& sizes) {
        fill(sizes, kOptionItem);
        m.input.profileIndex = kOptionItem;
    };

    // The panel choices follow the list the panel is given.
    auto choose = [&] {
        m.input.choices.profileItem = list.selected;
        for (int p = 1; p <= kProfileCount; ++p)
            m.input.choices.profileOffered[static_cast<size_t>(p)] =
                p < static_cast<int>(list.items.size()) && IsProfileItem(list.items[static_cast<size_t>(p)])
                    ? 1
                    : 0;
        return list;
    };

    if (m.input.designRule == 0) {
        fill(stainless ? kCenTsStainless : kCenTsGalvanised, itemToSelect);
        return choose();
    }
    if (!stainless) {
        if (m.input.doubleSerratedBolts != 0) {
            fill(kTr047DoubleSerrated, kDoubleSerratedItem);
            m.input.profileIndex = kDoubleSerratedItem;
        } else {
            fill(kTr047Galvanised, itemToSelect);
        }
        if (m.input.fatigueEnabled == 1) fillOption(kTr047PlusGalvanised);
        if (m.input.plusChannelEnabled == 1 && m.input.fatigueEnabled == 0) fillOption(kTr047PlusGalvanised);
        if (m.input.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Galvanised);
    } else {
        fill(kTr047Stainless, itemToSelect);
        if (m.input.plusChannelEnabled == 1 || m.input.fatigueEnabled == 1) fillOption(kTr047PlusStainless);
        if (m.input.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Stainless);
    }
    return choose();
}

std::vector<std::string> FillMaterialList(Document& m, const std::string& galvanisedText,
                                          const std::string& stainlessText) {
    std::vector<std::string> items{galvanisedText};
    if (m.input.doubleSerratedBolts == 0) items.push_back(stainlessText);
    m.input.choices.materialItem = 0;
    return items;
}

bool IsProfileItem(const std::string& item) {
    return item.find(kNone) == std::string::npos;
}

bool ProfileListOffers(const Document& m, int p) {
    return p >= 1 && p <= kProfileCount && m.input.choices.profileOffered[static_cast<size_t>(p)] == 1;
}
