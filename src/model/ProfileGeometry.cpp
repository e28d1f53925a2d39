/*
 * Compares one profile's own dimensions and limits with the document's input and returns the
 * findings without changing the document. Both public overloads end in GeometryOf and differ only
 * in where the anchor length comes from. Spacing and least edge distance are read from m.derived,
 * so those values must be up to date before either is called.
 */
#include "model/ProfileGeometry.h"

#include "model/Document.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"

namespace {

ProfileGeometry GeometryOf(const Document& m, size_t p, float anchorLengthBelowChannel) {
    ProfileGeometry g;
    // A depth equal to the member thickness still passes: height 15 plus anchor length 32 gives
    // 47, which fits a 47 mm member but not a 46 mm one.
    g.memberDepth = m.catalog.profileTable[p][ProfileColumn::Height] + anchorLengthBelowChannel;
    g.memberTooThin = g.memberDepth > m.input.memberThickness;
    // The spacing is judged with or without a stand-off, as the input checks judge it: a profile whose
    // anchors stand closer than it allows is refused when it is the selected one.
    const float s = m.derived.anchorSpacingPerProfile[p];
    g.spacingTooSmall = s < m.catalog.sMinPerProfile[p];
    g.spacingTooLarge = s > m.catalog.sMaxPerProfile[p];
    const float cMin = m.derived.cMinPerProfile[p];
    // The outer anchor sits inside the channel end, so its end distance already covers part of the
    // minimum: 50 less 25 leaves 25 to keep beyond the end.
    const float cMinFromChannelEnd = cMin - m.catalog.anchorEndDistancePerProfile[p];
    const PanelChoices& ticked = m.input.choices;
    const struct {
        bool present;
        int32_t overridden;
        float distance;
        float limit;
    } edges[] = {
        {ticked.edgeC11Ticked == 1, m.input.edgeC11MinOverrideEnabled, m.input.edgeDistanceC11, cMin},
        {ticked.edgeC12Ticked == 1, m.input.edgeC12MinOverrideEnabled, m.input.edgeDistanceC12, cMin},
        {ticked.edgeC21Ticked == 1, m.input.edgeC21MinOverrideEnabled, m.input.edgeDistanceC21,
         cMinFromChannelEnd},
        {ticked.edgeC22Ticked == 1, m.input.edgeC22MinOverrideEnabled, m.input.edgeDistanceC22,
         cMinFromChannelEnd},
    };
    // The rows of edges must keep the order C1,1, C1,2, C2,1, C2,2, because the index alone ties a
    // result to its edge.
    for (size_t e = 0; e < 4; ++e) {
        // Set even for an unticked or overridden edge, so a limit here does not mean the edge was
        // judged.
        g.edgeLimit[e] = edges[e].limit;
        g.edgeTooSmall[e] =
            edges[e].present && edges[e].overridden == 0 && edges[e].distance < edges[e].limit;
    }
    return g;
}

} // namespace

ProfileGeometry CheckProfileGeometry(const Document& m, int32_t profile) {
    return GeometryOf(m, ProfileSlot(profile), AnchorLengthBelowChannel(m, profile));
}

// Takes only the anchor length from inForce; spacing and edge limits still come from m.derived.
ProfileGeometry CheckProfileGeometry(const Document& m, int32_t profile,
                                     const ValuesInForceByProfile& inForce) {
    const size_t p = ProfileSlot(profile);
    return GeometryOf(m, p, inForce.anchorLengthBelowChannel[p]);
}
