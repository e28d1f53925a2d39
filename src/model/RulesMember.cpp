#include "model/RulesMember.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/ProjectModel.h"
#include "model/RulesControls.h"
#include "model/RulesIndex.h"

namespace {

constexpr float kMaxEdgeDistance = 2000;
constexpr float kMaxMemberThickness = 1000;
constexpr int32_t kHighestDerivedClass = 14;

// Profile whose limits apply: the selected one, or profile 1 while the list is on all channels.
int32_t LimitProfile(const ProjectModel& m, RuleControls& c) {
    return c.CB_Schienenprofil().itemIndex() == 0 ? 1 : m.profileIndex;
}

float ClassRatio(const ProjectModel& m, int32_t cls) {
    return m.fckByClass[static_cast<size_t>(cls)] / m.fckCubeByClass[static_cast<size_t>(cls)];
}

// Raises a leg length to the required one and shows it; returns the reserve left (0 when raised).
float RaiseLegLength(float& leg, float required, TextControl& edit) {
    float reserve = 0;
    if (required > leg)
        leg = required;
    else
        reserve = leg - required;
    edit.ShowNumber(leg, 0);
    return reserve;
}

} // namespace

float AnchorLengthBelowChannel(const ProjectModel& m, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    return m.hefPerProfile[p] + m.anchorHeadThicknessPerProfile[p] - m.profileTable[p][ProfileColumn::Height];
}

InputLimits SetEdgeDistanceLimits(const ProjectModel& m, RuleControls& c) {
    return {m.cMinPerProfile[ProfileSlot(LimitProfile(m, c))], kMaxEdgeDistance};
}

InputLimits SetMemberThicknessLimits(const ProjectModel& m, RuleControls& c) {
    const int32_t profile = LimitProfile(m, c);
    return {m.profileTable[ProfileSlot(profile)][ProfileColumn::Height] +
                AnchorLengthBelowChannel(m, profile),
            kMaxMemberThickness};
}

int32_t FindConcreteClassIndex(const ProjectModel& m, int32_t isCube, float strength) {
    const auto& lowerBounds = isCube == 1 ? m.fckCubeByClass : m.fckByClass;
    for (int32_t cls = 1; cls <= kHighestDerivedClass; ++cls)
        if (strength >= lowerBounds[cls] && strength < lowerBounds[cls + 1]) return cls;
    return 0;
}

void DeriveConcreteClass(ProjectModel& m, RuleControls& c, int32_t cubeEdited) {
    const int32_t classOfFck = FindConcreteClassIndex(m, 0, m.fck);
    const int32_t classOfCube = FindConcreteClassIndex(m, 1, m.fckCube);

    if (cubeEdited == 0) {
        if (classOfFck != classOfCube) {
            m.fckCube = m.fck / ClassRatio(m, classOfFck);
            c.E_fckcube().ShowNumber(m.fckCube, 0);
            m.fckCube = c.E_fckcube().Number();
        }
        m.concreteClassIndex = classOfFck;
    } else {
        if (classOfFck != classOfCube) {
            m.fck = m.fckCube * ClassRatio(m, classOfCube);
            c.E_fck().ShowNumber(m.fck, 0);
            m.fck = c.E_fck().Number();
        }
        m.concreteClassIndex = classOfCube;
    }
    c.E_Betongute().SetText("C" + c.E_fck().Text() + "/" + c.E_fckcube().Text());

    const int32_t cls = m.concreteClassIndex;
    if (cls < 1 || cls > kHighestDerivedClass)
        throw std::out_of_range("concrete class " + std::to_string(cls) + " outside 1..14");
    const float share = (m.fck - m.fckByClass[cls]) / (m.fckByClass[cls + 1] - m.fckByClass[cls]);
    auto interpolate = [&](const auto& table) { return table[cls] + (table[cls + 1] - table[cls]) * share; };
    m.fbdGood = interpolate(m.fbdGoodByClass);
    m.fbdPoor = interpolate(m.fbdPoorByClass);
    m.psiC = interpolate(m.psiCByClass);
}

float ComputeSupplementaryReinforcementLegLength(ProjectModel& m, RuleControls& c, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    const float cover = std::max(m.concreteCover, m.hChPerProfile[p]);
    const float factor =
        ItemOrMirror(c.CB_Bugelform(), static_cast<int>(m.tensionStirrupForms[p])) == 1 ? 7.0f : 10.0f;
    const float anchorage = factor * m.tensionStirrupDiameters[p];
    const float required = std::max(m.hefPerProfile[p] - cover + anchorage,
                                    m.hefPerProfile[p] - cover + m.tensionLegLengthsUsed[p]);
    return RaiseLegLength(m.tensionLegLengths[p], required, c.E_SchenkelLgZ());
}

float ComputeEdgeReinforcementLegLength(ProjectModel& m, RuleControls& c, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    const float factor =
        ItemOrMirror(c.CB_Bugelform2(), static_cast<int>(m.shearStirrupForms[p])) == 1 ? 7.0f : 10.0f;
    const float anchorage = factor * m.shearBarDiameters[p];
    const float edge = m.edgeC11Present == 1 ? m.edgeDistanceC11 : m.edgeDistanceC12;
    const float inside = edge - m.concreteCover; // leg part between the anchor and the cover
    const float atEdge = inside + anchorage;
    float beyond = c.E_SchenkelLgQ().Number() - inside;
    if (m.shearLegLengthsUsed[p] > beyond) beyond = m.shearLegLengthsUsed[p];
    const float required = std::max(atEdge, inside + beyond);
    return RaiseLegLength(m.shearLegLengths[p], required, c.E_SchenkelLgQ());
}

void FitEdgeDistancesToEdgeReinforcement(ProjectModel& m, RuleControls& c, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    const float cover = m.concreteCover;
    const float leg = m.shearLegLengths[p];
    if (m.edgeReinforcementKind == 3) {
        if (leg > m.edgeDistanceC11 + m.edgeDistanceC12 - 2 * cover) {
            m.edgeDistanceC12 = 2 * cover + leg - m.edgeDistanceC11;
            c.E_Randabstand3().ShowNumber(m.edgeDistanceC12, 0);
        }
    } else if (m.edgeReinforcementKind == 4) {
        // The welded bar needs leg + cover; a larger edge distance the user entered stays.
        if (c.ChB_Randabstand3().Checked() && !c.ChB_Randabstand4().Checked())
            m.edgeDistanceC11 = std::max(m.edgeDistanceC11, leg + cover);
        else
            m.edgeDistanceC12 = std::max(m.edgeDistanceC12, leg + cover);
        c.E_Randabstand3().ShowNumber(m.edgeDistanceC12, 0);
        c.E_Randabstand4().ShowNumber(m.edgeDistanceC11, 0);
    }
}

void ComputeBarShiftAtAnchor(ProjectModel& m, float x) {
    const size_t p = ProfileSlot(m.profileIndex);
    const float b = m.profileTable[p][ProfileColumn::AnchorShaftDiameter] / 2 + m.edgeStirrupDiameters[p];
    for (int32_t i = 1; i <= m.anchorCountPerProfile[p]; ++i) {
        const float axis = m.edgeDistanceC21 + m.profileTable[p][ProfileColumn::AnchorEndDistance] +
                           static_cast<float>(i - 1) * m.anchorSpacingPerProfile[p];
        if (axis - b <= x && x <= axis) m.barDrawLength = -b;
        if (axis <= x && x <= axis + b) m.barDrawLength = b;
    }
}
