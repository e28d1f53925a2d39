#include "model/RulesBolt.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/Document.h"
#include "model/RulesIndex.h"

namespace {

constexpr int kNoRow = -1;

// Row of the spacing and length tables: 0 = 28/15; 1 = 38/17, 40/25, 40/22; 2 = 49/30, 54/33, 50/30,
// 52/34; 3 = 72/49 and the tenth profile.
int CatalogueRow(int32_t profile) {
    switch (profile) {
    case 1:
        return 0;
    case 2:
    case 3:
    case 7:
        return 1;
    case 4:
    case 5:
    case 8:
    case 9:
        return 2;
    case 6:
    case 10:
        return 3;
    default:
        return kNoRow;
    }
}

bool IsBoltSize(int32_t boltSize) {
    return boltSize >= 1 && boltSize <= kBoltSizeCount;
}

// Least bolt spacing (mm) by row and bolt size M8..M30.
constexpr std::array<std::array<float, 7>, 4> kMinSpacing{{
    {40, 50, 60, 150, 150, 150, 150},
    {40, 50, 60, 80, 150, 150, 150},
    {150, 50, 60, 80, 100, 150, 150},
    {150, 150, 150, 150, 100, 120, 150},
}};
constexpr float kUnlistedSpacing = 150;

struct LengthRange {
    float min;
    float max; // 0: the profile does not take the size
};
constexpr std::array<std::array<LengthRange, 7>, 4> kBoltLengths{{
    {{{15, 200}, {20, 300}, {20, 300}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{20, 300}, {20, 300}, {20, 300}, {30, 300}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 0}, {20, 300}, {20, 300}, {20, 300}, {30, 300}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 200}, {50, 250}, {70, 300}}},
}};

constexpr std::array<float, 20> kStandardBoltLengths{15, 20, 25, 30, 35,  40,  45,  50,  55,  60,
                                                     65, 70, 75, 80, 100, 125, 150, 200, 250, 300};

// Size bounds that a profile item of the profile list offers (0 = no lower bound).
struct SizeBounds {
    int32_t lower;
    int32_t upper;
};

bool CatalogueBounds(int item, bool galvanised, bool z4122, SizeBounds& bounds) {
    switch (item) {
    case 1:
        bounds = {0, 3};
        return true;
    case 2:
    case 7:
        bounds = {galvanised ? 1 : 2, 4};
        return true;
    case 3:
        bounds = {z4122 ? 3 : (galvanised ? 1 : 2), 4};
        return true;
    case 4:
    case 5:
    case 8:
    case 9:
        bounds = {galvanised ? 3 : 2, 5};
        return true;
    case 6:
    case 10:
        bounds = {5, galvanised ? 7 : 6};
        return true;
    default:
        return false;
    }
}

} // namespace

float MinimumBoltSpacing(int32_t profile, int32_t boltSize) {
    const int row = CatalogueRow(profile);
    return (row == kNoRow || !IsBoltSize(boltSize)) ? kUnlistedSpacing : kMinSpacing[row][boltSize - 1];
}

void SetMinimumBoltSpacing(DerivedInput& derived, int32_t profile, int32_t boltSize) {
    derived.minBoltSpacing = MinimumBoltSpacing(profile, boltSize);
}

BoltLengthRange AdmissibleBoltLengths(const ProjectInput& input, int32_t profile, int32_t boltSize) {
    const int row = CatalogueRow(profile);
    if (row != kNoRow && IsBoltSize(boltSize)) {
        const LengthRange range = kBoltLengths[row][boltSize - 1];
        if (range.max > 0) return {range.min, range.max};
    }
    return {input.boltLength, input.boltLength};
}

BoltLengthRange ClampBoltLength(ProjectInput& input, int32_t profile, int32_t boltSize) {
    const BoltLengthRange admissible = AdmissibleBoltLengths(input, profile, boltSize);
    if (input.boltLength < admissible.lowest)
        input.boltLength = admissible.lowest;
    else if (input.boltLength > admissible.highest)
        input.boltLength = admissible.highest;
    return admissible;
}

void RoundBoltLengthToStandard(ProjectInput& input, float requiredLength) {
    for (float length : kStandardBoltLengths) {
        if (requiredLength <= length) {
            input.boltLength = length;
            return;
        }
    }
    // No standard length is long enough: the longest, which the admissible range then bounds (the
    // length an earlier input left is no input of this one).
    input.boltLength = kStandardBoltLengths.back();
}

int32_t SetMinimumBoltSizeIndex(const ProjectInput& input, int32_t profile) {
    const bool serrated = input.doubleSerratedBolts != 0;
    switch (profile) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return input.z4122ChannelEnabled == 1 ? 3 : 2;
    case 4:
    case 5:
        return 3;
    case 6:
    case 10:
        return 5;
    case 7:
        return serrated ? 4 : 2;
    case 8:
    case 9:
        return serrated ? 4 : 3;
    default:
        return 0;
    }
}

namespace {
constexpr int32_t kStartBoltSize = 3; // M12, every profile's size at the start
} // namespace

int32_t BoltSizeBeforeDesign(const ProjectInput& input, int32_t profile, bool validResults) {
    const bool known = profile >= 1 && profile <= kProfileCount;
    if (validResults || !known) return known ? input.boltSizePerProfile[static_cast<size_t>(profile)] : 0;
    // The list's item: after Weiter the confirmed profile's size, which the position is stored with.
    const PanelChoices& c = input.choices;
    const int32_t item = c.boltItem;
    const int32_t smallest = SetMinimumBoltSizeIndex(input, profile);
    const int32_t largest = SetMaximumBoltSizeIndex(input, profile);
    if (item == 0) {
        // the start's M12, within the sizes the automatic choice gives the profile
        if (smallest >= 1) return std::max(smallest, std::min(kStartBoltSize, largest));
    } else if (item > 0 && item <= kBoltSizeCount) {
        // A chosen size is the one the design takes: over all channels brought into each profile's
        // sizes, on one profile as the list shows it. The slot may still hold a size an earlier
        // design or another profile left.
        if (c.profileItem == 0 && largest >= smallest && largest >= 1)
            return std::clamp(item, std::max(smallest, 1), largest);
        return item;
    }
    return input.boltSizePerProfile[static_cast<size_t>(profile)];
}

bool BoltSpansFixture(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile,
                      int32_t boltSize) {
    const float longest = AdmissibleBoltLengths(input, profile, boltSize).highest;
    const float inChannel = catalog.profileTable[ProfileSlot(profile)][ProfileColumn::BoltLengthAllowance];
    const float aboveFixture =
        catalog.boltDimensionTable[BoltSizeSlot(boltSize)][BoltColumn::LengthAboveFixture];
    return !(longest - input.fixtureThickness - inChannel - aboveFixture < input.standoffDistance);
}

bool BracketBoltsClearFor(const ProjectInput& input, const ProductCatalog& catalog, int32_t boltSize) {
    const float clearance =
        catalog.boltDimensionTable[BoltSizeSlot(boltSize)][BoltColumn::HalfNominalDiameter] + 10;
    const int32_t k = std::clamp(input.bracketBoltCount, 1, kMaxLoads);
    // The outermost bolts, whatever order the bolt grid gives them in.
    const auto [lowest, highest] =
        std::minmax_element(input.bracketBoltX.begin() + 1, input.bracketBoltX.begin() + 1 + k);
    if (*lowest < clearance || *highest > input.bracketB - clearance) return false;
    if (input.bracketVariant == 2) {
        const float half = input.bracketB / 2;
        const float d = input.bracketA / 2;
        const float t = input.fixtureThickness / 2;
        const float c2 = clearance / 2;
        for (int32_t i = 1; i <= k; ++i) {
            const float x = input.bracketBoltX[static_cast<size_t>(i)];
            if ((half - d - t - c2 < x && x < half - d + t + c2) ||
                (half + d + t - c2 < x && x < half + d + t + c2))
                return false;
        }
    }
    return true;
}

int32_t SetMaximumBoltSizeIndex(const ProjectInput& input, int32_t profile) {
    switch (profile) {
    case 1:
        return 3;
    case 2:
    case 3:
    case 7:
        return 4;
    case 4:
    case 5:
    case 8:
    case 9:
        return 5;
    case 6:
    case 10:
        return input.boltGrade == 2 ? 6 : 7;
    default:
        return 0;
    }
}

bool BoltSizeHasResistance(const Document& m, int32_t profile, int32_t boltGrade, int32_t boltSize) {
    if (profile < 1 || profile > kProfileCount || !IsBoltSize(boltSize)) return false;
    if (profile == 3 && m.input.z4122ChannelEnabled == 1) {
        if (boltSize >= static_cast<int32_t>(m.catalog.serratedBoltNRkSGalvanised.size())) return false;
        const auto& serrated =
            boltGrade == 2 ? m.catalog.serratedBoltNRkSStainless : m.catalog.serratedBoltNRkSGalvanised;
        return serrated[boltSize] > 0;
    }
    const int32_t grade = boltGrade == 2 ? 2 : 1;
    return m.catalog.boltNRkSTable[grade][boltSize][profile] > 0;
}

int32_t LimitBoltDiameterToProfile(Document& m) {
    const int item = m.input.choices.profileItem;
    const bool galvanised =
        ChoiceOrMirror(m.input.choices.materialItem, m.input.channelMaterial == 2 ? 1 : 0) == 0;
    SizeBounds catalogue{};
    if (!CatalogueBounds(item, galvanised, m.input.z4122ChannelEnabled == 1, catalogue)) return -1;

    // Narrow the catalogue's bounds to the sizes that carry a resistance on this profile with the
    // bolt grade in force: a size without a resistance is neither offered nor used.
    SizeBounds offered = catalogue;
    int32_t smallest = 0;
    int32_t largest = 0;
    for (int32_t size = 1; size <= kBoltSizeCount; ++size) {
        if (!BoltSizeHasResistance(m, item, m.input.boltGrade, size)) continue;
        if (smallest == 0) smallest = size;
        largest = size;
    }
    if (smallest != 0 && std::max(catalogue.lower, smallest) <= std::min(catalogue.upper, largest)) {
        offered.lower = std::max(catalogue.lower, smallest);
        offered.upper = std::min(catalogue.upper, largest);
    }
    // Double-serrated bolts start at the size the design takes for the profile: a smaller one is
    // not offered either.
    if (m.input.doubleSerratedBolts != 0) {
        const int32_t serratedLowest = SetMinimumBoltSizeIndex(m.input, item);
        if (serratedLowest <= offered.upper) offered.lower = std::max(offered.lower, serratedLowest);
    }

    int32_t& size = m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex));
    int32_t shown = -1;
    // A size the rule sets is the one the list shows and the next calculation starts from.
    auto apply = [&](int32_t bound) {
        size = bound;
        m.input.choices.boltItem = shown = bound;
        m.input.choices.boltItemChosen = -1;
    };
    if (size > offered.upper) apply(offered.upper);
    // "auto" stores size 1 as a placeholder: it gives way only to a catalogue lower bound above
    // M8, and then to the smallest size offered. A chosen size is raised to the smallest offered.
    const bool automatic = m.input.choices.boltItem == 0;
    if (automatic ? size < catalogue.lower : size < offered.lower) apply(offered.lower);
    // The list shows a size the item offers: a chosen size it does not offer (raised for another
    // profile) gives way to the profile's own, bounded above; "auto" stays.
    const int32_t listed = m.input.choices.boltItem;
    if (listed > 0 && (listed < offered.lower || listed > offered.upper))
        apply(size);
    else if (listed > 0 && m.design.results.hasValidResults == 0)
        size = listed; // the profile in hand holds the size the list shows, which the next design takes
    return shown;
}
