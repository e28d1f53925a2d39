#pragma once

#include <cstdint>

struct Document;
struct ResultArrays;

// Places the load group so that the first load stands at x0 (mm) and the others keep the load
// arrangement (pair and regular loads at loadSpacing, arbitrary loads at their relative positions);
// writes scanLoadX and copies it into loadX.
void PositionLoadGroup(Document& m, float x0);

// Influence length of the triangular load distribution, li = 13 * I_y^0.05 * s^0.5 (mm), with I_y in
// mm^4 and the anchor spacing s in mm.
float InfluenceLength(float iy, float s);

// Distributes the loads at scanLoadX to the anchors of calcProfile: design tension, tension from
// permanent loads, fatigue range and shear across with the triangular weights (li - d)/li, the
// fatigue range with full weight within s/2, shear along equally to all anchors. Clears the anchor
// forces of calcProfile and every higher-numbered profile first.
void DistributeLoadsToAnchors(Document& m);

// The anchors' shares of the load positions a profile pass has distributed, kept for the steps that
// bring a load to one of them again: a group at a whole-millimetre spacing, moved on 1 mm a step,
// brings each load to where a load ahead of it stood some steps before. A share depends only on the
// load position (its bits), the anchor positions, their spacing and the influence length; those of
// the profile are compared at every call, and the shares are dropped when they differ. Lives with
// the pass that uses it (no allocation, no state that outlives the pass); its slots are filled only
// once a distribution uses them.
class KeptLoadShares {
public:
    KeptLoadShares() {}
    KeptLoadShares(const KeptLoadShares&) = delete;
    KeptLoadShares& operator=(const KeptLoadShares&) = delete;

    // The most anchors a kept load position reaches (its window with one more anchor on either
    // side); a position reaching more is distributed without being kept.
    static constexpr int kWidest = 8;
    // Slots, one per whole millimetre of the position modulo their count: a 50-load group over a
    // 6 m channel holds about 6,000 positions at a time.
    static constexpr int kSlots = 8192;

    struct Shares {
        std::uint32_t xBits;  // the load position's bits; kEmpty for a free slot
        std::int16_t first;   // the first anchor within reach
        std::int16_t count;   // anchors first.. with a share; 0 where the load reaches none
        float share[kWidest]; // (li - |x - a_i|)/li over the sum of these weights
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu; // a NaN, never a position kept

    // The slot for position x, or nullptr where x is no number to keep.
    Shares* SlotOf(float x);
    // Whether the profile's anchors, spacing and influence length are those of the kept shares;
    // when not, drops every kept share and takes these.
    void Match(int n, const float* anchorX, float s, float li);

private:
    bool filled_ = false; // the slots and the profile below hold values
    std::int32_t n_;
    float s_;
    float li_;
    float anchorX_[51];
    Shares slots_[kSlots];
};

// The same distribution without the clearing: writes the forces of calcProfile's anchors 1..n and
// no other slot. A scan step, whose pass has cleared the rest, calls this one, with the shares its
// pass keeps where it keeps them.
void DistributeLoadsToProfileAnchors(Document& m, KeptLoadShares* kept = nullptr);

// Sets the anchor forces of profile p in slots 1..anchors to 0.
void ClearAnchorForces(ResultArrays& r, int p, int anchors);
