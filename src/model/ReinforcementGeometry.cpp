/*
 * Supplies the default diameters and spacings of the reinforcement and works out the values needed
 * to draw it. The automatic diameters are written into the input for all profiles at once, while
 * the two lookups read one profile without changing anything. The drawing functions take
 * DrawingParts by value, yet callers read barDrawLength after a call, so they work on shared
 * geometry. That field is scratch space, holding a leg length in one step and a stirrup shift in
 * the next, so it must be read before another call overwrites it.
 */
#include "model/ReinforcementGeometry.h"

#include "model/Document.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"

float EdgeStirrupSpacingOfKind(int kind) {
    return kind == 1 ? 175.0f : 100.0f;
}

float AutomaticEdgeBarDiameterOfKind(int kind) {
    return kind == 4 ? 8.0f : 6.0f;
}

void StartAutomaticDiameters(ProjectInput& input) {
    const int kind = input.edgeReinforcementKind;
    const float bars = AutomaticEdgeBarDiameterOfKind(kind);
    // Profiles are 1-based, so slot 0 is left untouched.
    for (int q = 1; q <= kProfileCount; ++q) {
        if (input.hangerDiameterAutomatic == 1) input.tensionStirrupDiameters[q] = 6.0f;
        if (input.edgeBarDiameterAutomatic == 1)
            input.shearBarDiameters[q] = input.shearBarDiameters2[q] = bars;
        // the edge stirrups as a position opens with this input: 8 mm for the kinds with fixed
        // stirrups, else the bar diameter the list gives (what an earlier design or another kind
        // left there is not this input's)
        input.edgeStirrupDiameters[q] = kind == 1 || kind == 2 ? 8.0f : input.shearBarDiameters[q];
    }
}

// The stored array is read only for a chosen diameter; there `at` throws if q is out of range,
// whereas on automatic q is not looked at.
float HangerDiameterOfInput(const ProjectInput& input, int q) {
    return input.hangerDiameterAutomatic == 1 ? 6.0f
                                              : input.tensionStirrupDiameters.at(static_cast<size_t>(q));
}

float EdgeBarDiameterOfInput(const ProjectInput& input, int q) {
    return input.edgeBarDiameterAutomatic == 1 ? AutomaticEdgeBarDiameterOfKind(input.edgeReinforcementKind)
                                               : input.shearBarDiameters.at(static_cast<size_t>(q));
}

// The comparisons are exact, so a diameter between the listed sizes, or zero, also gets 210.
float RebarLegLength(float diameter) {
    if (diameter == 6) return 80;
    if (diameter == 8) return 110;
    if (diameter == 10) return 130;
    if (diameter == 12) return 160;
    if (diameter == 14) return 190;
    return 210;
}

void SetRebarLegLength(DrawingParts m, float diameter) {
    m.geometry.barDrawLength = RebarLegLength(diameter);
}

std::vector<float> EdgeStirrupPositions(DrawingParts m) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float diameter = m.input.edgeStirrupDiameters[p];
    const float spacing = m.input.edgeStirrupSpacings[p];
    const float last = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22 - diameter -
                       m.input.concreteCover;
    std::vector<float> positions;
    float u = m.input.concreteCover;
    for (;;) {
        positions.push_back(u);
        // Cleared first so that a leg length or an earlier shift cannot be added to this step.
        m.geometry.barDrawLength = 0;
        ComputeBarShiftAtAnchor(m, u + spacing);
        const float step = spacing + m.geometry.barDrawLength;
        if (step <= 0) break; // the row would stand still
        u += step;
        // With cover 30, spacing 100, diameter 8 and a total length of 300, `last` is 262;
        // unshifted stirrups stand at 30, 130 and 230, and 330 ends the row.
        if (!(u <= last)) break;
    }
    return positions;
}

namespace {

// Whether a hooked tension stirrup is drawn with its bends, reaching past an edge across the
// channel; the four tests run in this order, the C2 edges undoing the C1 edges.
int32_t TensionStirrupBeyondEdge(DrawingParts m, size_t p) {
    if (m.derived.tensionLegTooLong == 1) return 0;
    const float ds = m.input.tensionStirrupForms[p] == 1 ? m.input.tensionStirrupDiameters[p] : 0.0f;
    if (!(ds > 0)) return 0;
    SetRebarLegLength(m, ds);
    // For ds = 10 the reach is 20 + 130 = 150, which passes an edge at 170 with cover 30, as only
    // 140 is available.
    const float reach = 2 * ds + m.geometry.barDrawLength;
    const float cover = m.input.concreteCover;
    const float a = m.catalog.profileTable[p][3];
    int32_t beyond = 0;
    if (m.input.edgeC11Present == 1 && reach > m.input.edgeDistanceC11 - cover) beyond = 1;
    if (m.input.edgeC12Present == 1 && reach > m.input.edgeDistanceC12 - cover) beyond = 1;
    if (m.input.edgeC21Present == 1 && reach > a + m.input.edgeDistanceC21 - cover) beyond = 0;
    if (m.input.edgeC22Present == 1 && reach > a + m.input.edgeDistanceC22 - cover) beyond = 0;
    return beyond;
}

} // namespace

void ComputeReinforcementGeometry(DrawingParts m) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float channelHeight = ChannelHeightInForce(m.input, m.catalog, m.input.profileIndex);
    m.geometry.reinforcementDrawOffset =
        m.input.concreteCover > channelHeight ? m.input.concreteCover - channelHeight : 0.0f;
    if (m.input.tensionReinforcementEnabled == 1)
        m.geometry.reinforcementBeyondEdge = TensionStirrupBeyondEdge(m, p);
    if (m.input.edgeReinforcementKind == 1 || m.input.edgeReinforcementKind == 2) {
        // The row is computed in either draw mode, so barDrawLength ends as the last stirrup
        // shift, replacing any leg length set above.
        const auto positions = EdgeStirrupPositions(m);
        m.geometry.edgeBarDrawCount =
            m.geometry.edgeReinforcementDrawMode == 1 ? static_cast<int32_t>(positions.size()) : 0;
    }
}
