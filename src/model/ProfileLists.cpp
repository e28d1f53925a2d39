#include "model/ProfileLists.h"

#include <array>
#include <string>

#include "model/ProjectModel.h"
#include "model/RulesControls.h"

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

void Select(ListControl& list, int32_t item) {
    if (item >= 0 && item < list.Count()) {
        list.SetText(list.Item(item));
        list.SetItemIndex(item);
    } else {
        list.SetText("");
        list.SetItemIndex(-1);
    }
}

void Fill(const ProjectModel& m, RuleControls& c, const SizeRow& sizes, bool stainless) {
    ListControl& list = c.CB_Schienenprofil();
    const std::string series = m.edgeReinforcementKind == 4 ? "WR" : "CE";
    list.Clear();
    list.Add(c.allChannelsText());
    for (const char* size : sizes) {
        if (size == nullptr) break;
        std::string item = "VIRN-" + series + " " + size;
        item += stainless ? "-A4" : "-" + m.galvanisedSuffix;
        list.Add(item);
    }
}

} // namespace

void FillChannelProfileList(ProjectModel& m, RuleControls& c, int32_t itemToSelect) {
    ListControl& list = c.CB_Schienenprofil();
    const bool stainless = ItemOrMirror(c.CB_Material(), m.channelMaterial == 2 ? 1 : 0) == 1;
    auto fill = [&](const SizeRow& sizes, int32_t item) {
        Fill(m, c, sizes, stainless);
        Select(list, item);
    };
    // An option list shows its one profile at item 3, and that is the profile in hand.
    auto fillOption = [&](const SizeRow& sizes) {
        fill(sizes, kOptionItem);
        m.profileIndex = kOptionItem;
    };

    if (m.designRule == 0) {
        fill(stainless ? kCenTsStainless : kCenTsGalvanised, itemToSelect);
        return;
    }
    if (!stainless) {
        if (m.doubleSerratedBolts != 0) {
            fill(kTr047DoubleSerrated, kDoubleSerratedItem);
            m.profileIndex = kDoubleSerratedItem;
        } else {
            fill(kTr047Galvanised, itemToSelect);
        }
        if (m.fatigueEnabled == 1) fillOption(kTr047PlusGalvanised);
        if (m.plusChannelEnabled == 1 && m.fatigueEnabled == 0) fillOption(kTr047PlusGalvanised);
        if (m.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Galvanised);
    } else {
        fill(kTr047Stainless, itemToSelect);
        if (m.plusChannelEnabled == 1 || m.fatigueEnabled == 1) fillOption(kTr047PlusStainless);
        if (m.z4122ChannelEnabled == 1) fillOption(kTr047Z4122Stainless);
    }
}

void FillMaterialList(ProjectModel& m, RuleControls& c) {
    ListControl& list = c.CB_Material();
    list.Clear();
    list.Add(c.materialTextGalvanised());
    if (m.doubleSerratedBolts == 0) list.Add(c.materialTextStainless());
    Select(list, 0);
}

bool ProfileListOffers(const ListControl& list, int p) {
    return p >= 1 && p < list.Count() && list.Item(p).find(kNone) == std::string::npos;
}
