#include "model/ReinforcementGeometry.h"

#include "model/ProjectModel.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"

float RebarLegLength(float diameter) {
    if (diameter == 6) return 80;
    if (diameter == 8) return 110;
    if (diameter == 10) return 130;
    if (diameter == 12) return 160;
    if (diameter == 14) return 190;
    return 210;
}

void SetRebarLegLength(ProjectModel& m, float diameter) {
    m.geometry.barDrawLength = RebarLegLength(diameter);
}

std::vector<float> EdgeStirrupPositions(ProjectModel& m) {
    const size_t p = ProfileSlot(m.profileIndex);
    const float diameter = m.edgeStirrupDiameters[p];
    const float spacing = m.edgeStirrupSpacings[p];
    const float last = m.edgeDistanceC21 + m.channelLength + m.edgeDistanceC22 - diameter - m.concreteCover;
    std::vector<float> positions;
    float u = m.concreteCover;
    for (;;) {
        positions.push_back(u);
        m.geometry.barDrawLength = 0;
        ComputeBarShiftAtAnchor(m, u + spacing);
        const float step = spacing + m.geometry.barDrawLength;
        if (step <= 0) break; // the row would stand still
        u += step;
        if (!(u <= last)) break;
    }
    return positions;
}

namespace {

// Whether a hooked tension stirrup is drawn with its bends, reaching past an edge across the
// channel; the four tests run in this order, the C2 edges undoing the C1 edges.
int32_t TensionStirrupBeyondEdge(ProjectModel& m, size_t p) {
    if (m.tensionLegTooLong == 1) return 0;
    const float ds = m.tensionStirrupForms[p] == 1 ? m.tensionStirrupDiameters[p] : 0.0f;
    if (!(ds > 0)) return 0;
    SetRebarLegLength(m, ds);
    const float reach = 2 * ds + m.geometry.barDrawLength;
    const float cover = m.concreteCover;
    const float a = m.catalog.profileTable[p][3];
    int32_t beyond = 0;
    if (m.edgeC11Present == 1 && reach > m.edgeDistanceC11 - cover) beyond = 1;
    if (m.edgeC12Present == 1 && reach > m.edgeDistanceC12 - cover) beyond = 1;
    if (m.edgeC21Present == 1 && reach > a + m.edgeDistanceC21 - cover) beyond = 0;
    if (m.edgeC22Present == 1 && reach > a + m.edgeDistanceC22 - cover) beyond = 0;
    return beyond;
}

} // namespace

void ComputeReinforcementGeometry(ProjectModel& m) {
    const size_t p = ProfileSlot(m.profileIndex);
    const float channelHeight = m.catalog.hChPerProfile[p];
    m.geometry.reinforcementDrawOffset =
        m.concreteCover > channelHeight ? m.concreteCover - channelHeight : 0.0f;
    if (m.tensionReinforcementEnabled == 1)
        m.geometry.reinforcementBeyondEdge = TensionStirrupBeyondEdge(m, p);
    if (m.edgeReinforcementKind == 1 || m.edgeReinforcementKind == 2) {
        const auto positions = EdgeStirrupPositions(m);
        m.geometry.edgeBarDrawCount =
            m.geometry.edgeReinforcementDrawMode == 1 ? static_cast<int32_t>(positions.size()) : 0;
    }
}
