#include "model/RulesPlacement.h"

#include <algorithm>
#include <array>

#include "model/Document.h"

namespace {

constexpr std::array<float, 16> kStandardChannelLengths{100, 150, 200, 250, 300, 350,  400,  450,
                                                        550, 650, 800, 850, 900, 1050, 3050, 6050};

struct AnchorCounts {
    float length;
    int32_t small;  // profiles 1, 2
    int32_t middle; // profiles 3, 4, 5, 7, 8, 9
    int32_t large;  // profiles 6, 10
};
constexpr std::array<AnchorCounts, 12> kAnchorCounts{{
    {300, 3, 2, 2},
    {350, 3, 3, 2},
    {400, 3, 3, 3},
    {450, 3, 3, 3},
    {550, 4, 3, 3},
    {650, 4, 4, 3},
    {800, 5, 4, 4},
    {850, 5, 4, 4},
    {900, 6, 5, 4},
    {1050, 6, 5, 4},
    {3050, 16, 13, 11},
    {6050, 31, 25, 21},
}};

float EndDistance(const ProductCatalog& catalog, int32_t profile) {
    return catalog.profileTable.at(static_cast<size_t>(profile))[3];
}

// loadArrangement from the text of the loads panel's load-type list (no bracket only).
void ReadLoadArrangement(ProjectInput& input) {
    if (input.bracketVariant != 0) return;
    if (input.choices.loadTypeArrangement > 0) input.loadArrangement = input.choices.loadTypeArrangement;
}

void CopyFirstLoadTo(ProjectInput& input, int32_t j) {
    for (int p = 1; p <= kProfileCount; ++p)
        input.loadNEdPerProfile[p][j] = input.loadNEdPerProfile[p][1];
    input.loadVxEd[j] = input.loadVxEd[1];
    input.loadVyEd[j] = input.loadVyEd[1];
    if (input.designLoadsEntered == 0) {
        input.loadNg[j] = input.loadNg[1];
        input.loadNq[j] = input.loadNq[1];
        input.loadVyg[j] = input.loadVyg[1];
        input.loadVyq[j] = input.loadVyq[1];
        input.loadVxg[j] = input.loadVxg[1];
        input.loadVxq[j] = input.loadVxq[1];
    }
}

// The loads where the inputs put them; with copyValues, loads 2..n of a pair or of regular loads
// take the values of load 1. A bracket's loads are its bolts, each with the loads its analysis and
// the design gave it: they keep their own values.
void PlaceLoads(ProjectInput& input, bool copyValues) {
    copyValues = copyValues && input.bracketVariant == 0;
    const float length = input.channelLength;
    const float spacing = input.loadSpacing;
    const int32_t n = LoadSlotsInUse(input);
    const float offset = input.bracketVariant == 3 ? input.bracketX : 0.0f;
    switch (input.loadArrangement) {
    case 1:
        input.loadX[1] = length / 2;
        break;
    case 2:
        input.loadX[1] = (length - spacing) / 2 + offset;
        input.loadX[2] = input.loadX[1] + spacing;
        if (copyValues) CopyFirstLoadTo(input, 2);
        break;
    case 3:
        input.loadX[1] = (length - static_cast<float>(n - 1) * spacing) / 2 + offset;
        for (int32_t j = 2; j <= n; ++j) {
            input.loadX[j] = input.loadX[j - 1] + spacing;
            if (copyValues) CopyFirstLoadTo(input, j);
        }
        break;
    case 4:
        if (input.bracketVariant == 3) {
            for (int32_t j = 1; j <= n; ++j)
                input.loadX[j] = input.bracketX + input.bracketBoltX[j];
        } else if (input.bracketVariant == 1 || input.bracketVariant == 2) {
            input.loadX[1] = (length - static_cast<float>(n - 1) * spacing) / 2;
            for (int32_t j = 2; j <= n; ++j)
                input.loadX[j] = input.loadX[j - 1] + spacing;
        } else {
            for (int32_t j = 1; j <= n; ++j)
                input.loadX[j] = input.gridLoadX[j] + input.bracketX;
        }
        break;
    default:
        break;
    }
}

} // namespace

int32_t LoadSlotsInUse(const ProjectInput& input) {
    return std::clamp(input.loadCount, 0, kMaxLoads);
}

bool DesignLoadsOnChannel(const ProjectInput& input) {
    return input.designLoadsEntered == 1 || input.bracketVariant > 0;
}

float LongestTypedChannel(const ProductCatalog& catalog) {
    float longest = 0;
    for (size_t p = 1; p <= kProfileCount; ++p)
        longest = std::max(longest, 2 * catalog.anchorEndDistancePerProfile[p] +
                                        static_cast<float>(kMaxLoads - 1) * catalog.sMaxPerProfile[p]);
    return longest;
}

int32_t RoundChannelLengthToStandard(ProjectInput& input) {
    for (size_t k = 0; k < kStandardChannelLengths.size(); ++k) {
        if (input.channelLength <= kStandardChannelLengths[k] || k + 1 == kStandardChannelLengths.size()) {
            input.channelLength = kStandardChannelLengths[k];
            return static_cast<int32_t>(k);
        }
    }
    return 0;
}

void SetAnchorCountsForLength(ProjectInput& input) {
    const float length = input.channelLength;
    const AnchorCounts* counts = nullptr;
    static constexpr AnchorCounts kShort{250, 2, 2, 2};
    if (length <= kShort.length) {
        counts = &kShort;
    } else {
        for (const AnchorCounts& row : kAnchorCounts)
            if (length == row.length) counts = &row;
    }
    if (counts == nullptr) return;
    for (int p = 1; p <= kProfileCount; ++p) {
        switch (p) {
        case 1:
        case 2:
            input.anchorCountPerProfile[p] = counts->small;
            break;
        case 6:
        case 10:
            input.anchorCountPerProfile[p] = counts->large;
            break;
        default:
            input.anchorCountPerProfile[p] = counts->middle;
            break;
        }
    }
}

int32_t CheckLoadsWithinChannel(const Document& m) {
    const float e = EndDistance(m.catalog, m.input.profileIndex);
    int32_t verdict = 0;
    for (int32_t j = 1; j <= LoadSlotsInUse(m.input); ++j) {
        if (m.input.loadX[j] < e) verdict = 1;
        if (m.input.loadX[j] > m.input.channelLength - e) verdict = 2;
    }
    return verdict;
}

void PlaceLoadsAlongChannel(Document& m) {
    ReadLoadArrangement(m.input);
    if (m.design.results.hasValidResults == 1) return;
    PlaceLoads(m.input, true);
}

void PlaceLoadsAtTypedPositions(ProjectInput& input) {
    ReadLoadArrangement(input);
    PlaceLoads(input, false);
}

LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, int32_t profile, int32_t writeBack) {
    LoadSlidingRangeFit fit;
    if (m.design.results.hasValidResults == 1) return fit;
    ReadLoadArrangement(m.input);

    const size_t p = static_cast<size_t>(profile);
    const float length = m.input.channelLength;
    const float e = EndDistance(m.catalog, profile);
    const float spacing = m.input.loadSpacing;
    const int32_t n = std::max(LoadSlotsInUse(m.input), 1);
    const float x1 = m.input.loadX[1];
    float groupWidth = 0; // from load 1 to the load furthest right of it
    float lowOffset = 0;  // from load 1 to the load furthest left of it (0 or negative)
    float centredStart = 0;
    bool known = true;
    switch (m.input.loadArrangement) {
    case 1:
        groupWidth = 0;
        centredStart = length / 2;
        break;
    case 2:
        groupWidth = spacing;
        centredStart = length / 2 - spacing / 2;
        break;
    case 3:
        groupWidth = static_cast<float>(n - 1) * spacing;
        centredStart = length / 2 - groupWidth / 2;
        break;
    case 4:
        // Arbitrary loads may be listed in any order (a bracket's bolt grid runs right to left):
        // the group reaches from its leftmost to its rightmost load, wherever load 1 lies in it.
        for (int32_t j = 1; j <= n; ++j) {
            groupWidth = std::max(groupWidth, m.input.loadX[j] - x1);
            lowOffset = std::min(lowOffset, m.input.loadX[j] - x1);
        }
        centredStart = x1;
        break;
    default:
        known = false;
        break;
    }

    // What the panels' call stores: half the scanned range, or with a displacement range the range that
    // fits on both sides of load 1. A range whose end was cut at the last anchor keeps that value: taking
    // half the cut range would shorten it again at each later refresh, and a reopened file would design
    // with another range than the running program.
    float storedRange = 0;
    if (known) {
        float start = 0;
        float end = 0;
        if (m.input.displacementRangeEnabled != 1) {
            start = e - lowOffset;
            end = length - e - groupWidth;
            storedRange = (end - start) / 2;
        } else {
            const float dx = m.input.displacementRangePerProfile.at(p);
            float left = dx;
            if (centredStart + lowOffset - dx < e) {
                left = std::max(centredStart + lowOffset - e, 0.0f);
                fit.shortened = 1;
            }
            float right = dx;
            if (length - e < centredStart + groupWidth + dx)
                right = std::max(length - e - centredStart - groupWidth, 0.0f);
            // The shortened range is scanned; only the panels' call (writeBack 1) stores a range.
            const float range = right < left ? right : left;
            start = x1 - range;
            end = x1 + range;
            if (end > length - e) {
                end = length - e;
                fit.shortened = 1;
                fit.reserve = centredStart - e;
            }
            storedRange = range;
        }
        m.derived.slidingRangeStart.at(p) = start;
        m.derived.slidingRangeEnd.at(p) = end;
    } else {
        storedRange = (m.derived.slidingRangeEnd.at(p) - m.derived.slidingRangeStart.at(p)) / 2;
    }

    // A group longer than the room between the end distances scans a backward range, which the design
    // takes as no travel: the range stored and shown is then 0, never a negative length.
    storedRange = std::max(storedRange, 0.0f);
    if (writeBack == 1) {
        m.input.displacementRangePerProfile[p] = storedRange;
        if (m.input.bracketVariant >= 1) m.input.bracketOffsetDx = storedRange;
    }
    return fit;
}
