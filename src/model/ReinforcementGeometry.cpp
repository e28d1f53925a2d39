#include "model/ReinforcementGeometry.h"

#include <stdexcept>

#include "model/ProjectModel.h"

void SetRebarLegLength(ProjectModel& m, float d) {
    if (d == 6)
        m.barDrawLength = 80;
    else if (d == 8)
        m.barDrawLength = 110;
    else if (d == 10)
        m.barDrawLength = 130;
    else if (d == 12)
        m.barDrawLength = 160;
    else if (d == 14)
        m.barDrawLength = 190;
    else
        m.barDrawLength = 210;
}

void ComputeReinforcementDrawOffsets(ProjectModel& m) {
    if (m.profileIndex < 1 || m.profileIndex > 10) throw std::out_of_range("profile index outside 1..10");
    const auto p = static_cast<size_t>(m.profileIndex);
    m.reinforcementDrawOffset =
        m.concreteCover > m.hChPerProfile[p] ? m.concreteCover - m.hChPerProfile[p] : 0.0f;
    if (m.tensionReinforcementEnabled != 1) return;
    m.reinforcementBeyondEdge = 0;
    if (m.tensionLegTooLong == 1) return;
    const float b = m.tensionStirrupForms[p] == 1 ? m.tensionStirrupDiameters[p] : 0.0f;
    if (b <= 0) return;
    SetRebarLegLength(m, b);
    const float reach = 2 * b + m.barDrawLength;
    const float c = m.concreteCover;
    const float a = m.profileTable[p][3];
    if (m.edgeC11Present == 1 && reach > m.edgeDistanceC11 - c) m.reinforcementBeyondEdge = 1;
    if (m.edgeC12Present == 1 && reach > m.edgeDistanceC12 - c) m.reinforcementBeyondEdge = 1;
    if (m.edgeC21Present == 1 && reach > a + m.edgeDistanceC21 - c) m.reinforcementBeyondEdge = 0;
    if (m.edgeC22Present == 1 && reach > a + m.edgeDistanceC22 - c) m.reinforcementBeyondEdge = 0;
}
