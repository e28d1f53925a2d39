#pragma once

#include <array>
#include <cstdint>

struct Document;
struct ValuesInForceByProfile;

// Whether a channel profile fits the member and the edges the user gave, each profile judged by its
// own values: the member thickness against the profile's channel height and its own anchor length
// below the channel, the anchor spacing of its layout against the profile's limits, and each ticked
// edge without its override against the profile's least edge distance in force (for the edges
// beyond the channel ends, that distance less the profile's anchor end distance). These are the
// input checks' findings for the profile when it is the selected one: the results window marks a
// profile row by them, over all channels the proposal passes them where any profile does, and the
// report items are offered only for a profile that passes them.
struct ProfileGeometry {
    float memberDepth = 0; // channel height + anchor length below the channel (mm)
    bool memberTooThin = false;
    bool spacingTooSmall = false;
    bool spacingTooLarge = false;
    // Edges in the order C1,1, C1,2, C2,1, C2,2: below the limit, and the limit (mm).
    std::array<bool, 4> edgeTooSmall{};
    std::array<float, 4> edgeLimit{};

    bool edgeFailed() const {
        return edgeTooSmall[0] || edgeTooSmall[1] || edgeTooSmall[2] || edgeTooSmall[3];
    }
    // The kind of the last failed check in the order member (3), spacing (2), edges (1); 0 when the
    // profile fits.
    int32_t failureKind() const {
        if (edgeFailed()) return 1;
        if (spacingTooSmall || spacingTooLarge) return 2;
        return memberTooThin ? 3 : 0;
    }
    bool fits() const { return failureKind() == 0; }
};

// The geometry checks of profile 1..10 for the document's input, with the anchor spacing the
// profile's layout gave and the least edge distances in force that the input checks keep.
ProfileGeometry CheckProfileGeometry(const Document& m, int32_t profile);
// The same with the anchor length below the channel of the values in force a calculation formed.
ProfileGeometry CheckProfileGeometry(const Document& m, int32_t profile,
                                     const ValuesInForceByProfile& inForce);
