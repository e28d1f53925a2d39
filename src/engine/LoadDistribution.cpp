#include "engine/LoadDistribution.h"

#include "engine/DesignInvariant.h"
#include "engine/Interaction.h"
#include "engine/KeptValues.h"
#include "model/Document.h"
#include "model/RulesPlacement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

void PositionLoadGroup(Document& m, float x0) {
    const int n = m.input.loadCount;
    RequireInvariant(n >= 0 && n <= kMaxLoads, "load count outside 0..50");
    switch (m.input.loadArrangement) {
    case 1:
        m.design.results.scanLoadX[1] = x0;
        break;
    case 2:
    case 3:
        m.design.results.scanLoadX[1] = x0;
        for (int j = 2; j <= n; ++j)
            m.design.results.scanLoadX[j] = m.design.results.scanLoadX[j - 1] + m.input.loadSpacing;
        break;
    case 4: {
        // Shift the group as a whole; loadX still holds the positions before this call.
        const float shift = m.input.loadX[1] - x0;
        m.design.results.scanLoadX[1] = x0;
        for (int j = 2; j <= n; ++j)
            m.design.results.scanLoadX[j] = m.input.loadX[j] - shift;
        break;
    }
    default:
        break;
    }
    for (int j = 1; j <= n; ++j)
        m.input.loadX[j] = m.design.results.scanLoadX[j];
}

float InfluenceLength(float iy, float s) {
    return static_cast<float>(13.0 * std::pow(static_cast<double>(iy), 0.05) *
                              std::sqrt(static_cast<double>(s)));
}

void ClearAnchorForces(ResultArrays& r, int p, int anchors) {
    RequireInvariant(p >= 1 && p <= kProfileCount && anchors >= 0 && anchors <= kMaxLoads,
                     "profile outside 1..10 or anchor count outside 0..50");
    for (int i = 1; i <= anchors; ++i)
        r.anchorNEd[i][p] = r.anchorNEdMin[i][p] = r.anchorDeltaNEd[i][p] = r.anchorVEdY[i][p] =
            r.anchorVEdX[i][p] = r.anchorVEd[i][p] = 0;
}

void DistributeLoadsToAnchors(Document& m) {
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    for (int q = p; q <= kProfileCount; ++q)
        ClearAnchorForces(m.design.results, q, kMaxLoads);
    DistributeLoadsToProfileAnchors(m);
}

namespace {

// The first index of 1..n at which `holds` turns true (n + 1 when it never does), for a condition
// that once true stays true up the indices: what a binary search finds, walked to from `start`.
// From n + 1 (where the condition counts as true) the walk goes down as from any index it holds at.
template <class Holds> int PartitionPoint(int n, int start, Holds holds) {
    int i = std::clamp(start, 1, n + 1);
    if (i > n || holds(i)) {
        while (i > 1 && holds(i - 1))
            --i;
    } else {
        while (i <= n && !holds(i))
            ++i;
    }
    return i;
}

} // namespace

KeptLoadShares::Shares* KeptLoadShares::SlotOf(float x) {
    if (!(std::fabs(x) < 1.0e9f)) return nullptr;
    const auto slot = static_cast<std::uint32_t>(static_cast<std::int32_t>(x)) & (kSlots - 1);
    return &slots_[slot];
}

void KeptLoadShares::Match(int n, const float* anchorX, float s, float li) {
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    if (filled_ && n_ == n && same(s_, s) && same(li_, li) &&
        std::memcmp(anchorX_ + 1, anchorX + 1, sizeof(float) * static_cast<size_t>(n)) == 0)
        return;
    for (Shares& slot : slots_)
        slot.xBits = kEmpty;
    n_ = n;
    s_ = s;
    li_ = li;
    std::memcpy(anchorX_ + 1, anchorX + 1, sizeof(float) * static_cast<size_t>(n));
    filled_ = true;
}

void DistributeLoadsToProfileAnchors(Document& m, KeptLoadShares* kept) {
    ResultArrays& r = m.design.results;
    const int p = m.design.results.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const int n = m.input.anchorCountPerProfile[p];
    RequireInvariant(n >= 2 && n <= kMaxLoads && m.input.loadCount >= 0 && m.input.loadCount <= kMaxLoads,
                     "anchor count outside 2..50 or load count outside 0..50");
    const float s = m.derived.anchorSpacingPerProfile[p];

    // Influence length, of the profile and its anchor spacing: a scan works it out at its first step.
    struct InfluenceInputs {
        float iy = 0;
        float s = 0;
    };
    static thread_local KeptValues<InfluenceInputs, float> keptInfluenceLength;
    const float li =
        keptInfluenceLength.Of({m.catalog.iyPerProfile[p], s},
                               [](const InfluenceInputs& in, float& v) { v = InfluenceLength(in.iy, in.s); });
    const float fatigueLength = li - s / 2.0f;
    const float deltaNEk = m.input.fatigueLoadRange * m.input.gammaFFat;

    // Shares of each load, summed per anchor in the order of the loads.
    float anchorX[kMaxLoads + 1];
    bool anchorsInOrder = true;
    for (int i = 1; i <= n; ++i) {
        anchorX[i] = r.anchorX[i][p];
        anchorsInOrder = anchorsInOrder && (i == 1 || anchorX[i - 1] <= anchorX[i]);
    }
    float nEdSum[kMaxLoads + 1];
    float vySum[kMaxLoads + 1];
    float nMinSum[kMaxLoads + 1];
    float deltaSum[kMaxLoads + 1];
    for (int i = 1; i <= n; ++i)
        nEdSum[i] = vySum[i] = nMinSum[i] = deltaSum[i] = 0;
    // With design loads on the channel (entered so, or a bracket's bolt loads) the least tension of
    // a load is its tension: its shares sum to the same bits as the tension's, which are copied
    // after the loads instead of summed twice.
    const bool nMinIsNEd = DesignLoadsOnChannel(m.input);
    // Without a fatigue range every fatigue share is 0: the weights need not be worked out.
    const bool fatigueRange = deltaNEk != 0.0f;
    // The anchors lie in order along the channel; an anchor at li or more from a load takes a
    // weight of exactly 0, which adds nothing to any sum, so each load works on the anchors within
    // reach (with one more on either side, so that rounding never leaves one out).
    const bool ordered = li > 0 && s > 0 && anchorsInOrder;
    // The bounds of the anchors within reach, as the binary searches upper_bound(x - li) and
    // lower_bound(x + li) find them; loads listed along the channel find them a step or two from
    // those of the load before, so the search walks from there.
    int above = 1;      // first anchor beyond x - li
    int atOrBeyond = 1; // first anchor at x + li or beyond
    if (kept) kept->Match(n, anchorX, s, li);
    for (int j = 1; j <= m.input.loadCount; ++j) {
        const float x = m.design.results.scanLoadX[j];
        const float nEd = m.input.loadNEdPerProfile[p][j];
        const float vy = m.input.loadVyEd[j];
        const float nMin = nMinIsNEd ? 0.0f : m.input.loadNg[j] * m.input.gammaG;
        // The anchors' shares of the load: kept from a load at the same position, or worked out
        // (and kept where the pass keeps them).
        KeptLoadShares::Shares* slot = kept ? kept->SlotOf(x) : nullptr;
        const bool known = slot && slot->xBits == std::bit_cast<std::uint32_t>(x);
        float worked[kMaxLoads + 1];
        const float* share = known ? slot->share : worked;
        int first = known ? slot->first : 1;
        int count = known ? slot->count : 0;
        if (!known) {
            int last = n;
            if (ordered) {
                const float from = x - li;
                above = PartitionPoint(n, above, [&](int i) { return from < anchorX[i]; });
                const float to = x + li;
                atOrBeyond = PartitionPoint(n, atOrBeyond, [&](int i) { return !(anchorX[i] < to); });
                first = std::max(above - 1, 1);
                last = std::min(atOrBeyond, n);
            }
            float t[kMaxLoads + 1];
            float sumT = 0;
            for (int i = first; i <= last; ++i) {
                t[i] = std::max((li - std::fabs(x - anchorX[i])) / li, 0.0f);
                sumT += t[i];
            }
            // Without any weight the load adds nothing.
            if (sumT > 0) {
                count = last - first + 1;
                for (int i = first; i <= last; ++i)
                    worked[i - first] = t[i] / sumT;
            }
            if (slot && count <= KeptLoadShares::kWidest) {
                slot->xBits = std::bit_cast<std::uint32_t>(x);
                slot->first = static_cast<std::int16_t>(first);
                slot->count = static_cast<std::int16_t>(count);
                std::copy(worked, worked + count, slot->share);
            }
        }
        if (nMinIsNEd) {
            for (int k = 0; k < count; ++k) {
                nEdSum[first + k] += share[k] * nEd;
                vySum[first + k] += share[k] * vy;
            }
        } else {
            for (int k = 0; k < count; ++k) {
                nEdSum[first + k] += share[k] * nEd;
                vySum[first + k] += share[k] * vy;
                nMinSum[first + k] += share[k] * nMin;
            }
        }
        if (!fatigueRange) continue;
        float f[kMaxLoads + 1];
        float sumF = 0;
        for (int i = 1; i <= n; ++i) {
            const float d = std::fabs(x - anchorX[i]);
            f[i] = d <= s / 2.0f ? 1.0f : fatigueLength > 0 ? std::max((li - d) / fatigueLength, 0.0f) : 0.0f;
            sumF += f[i];
        }
        if (sumF > 0)
            for (int i = 1; i <= n; ++i)
                deltaSum[i] += f[i] / sumF * deltaNEk;
    }

    // Shear along the channel, equally; resultant shear.
    float sumVx = 0;
    for (int j = 1; j <= m.input.loadCount; ++j)
        sumVx += m.input.loadVxEd[j];
    const float vx = sumVx / static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        r.anchorNEd[i][p] = nEdSum[i];
        r.anchorVEdY[i][p] = vySum[i];
        r.anchorVEdX[i][p] = vx;
    }
    // The least tension and the fatigue range enter the fatigue check alone, the resultant shear
    // the results alone: a search-only step without fatigue leaves them.
    if (!ScanStepWritesEverySlot() && m.input.fatigueEnabled != 1) return;
    for (int i = 1; i <= n; ++i) {
        r.anchorNEdMin[i][p] = nMinIsNEd ? nEdSum[i] : nMinSum[i];
        r.anchorDeltaNEd[i][p] = deltaSum[i];
        r.anchorVEd[i][p] = std::sqrt(vySum[i] * vySum[i] + vx * vx);
    }
}
