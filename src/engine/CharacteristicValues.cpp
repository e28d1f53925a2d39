#include "engine/CharacteristicValues.h"

#include "model/ProjectModel.h"

#include <algorithm>

namespace {

// Characteristic spacing under TR 047: s_cr,N = 2 (2.8 - 1.3 h_ef/180) h_ef, at least 3 h_ef.
float Tr047Scr(float hef) {
    return std::max(2.0f * (2.8f - 1.3f * hef / 180.0f) * hef, 3.0f * hef);
}

// The user's h_ef of a profile: one value for every profile, but never less than that profile's
// own channel height.
float UserHef(const ProjectModel& m, int p) {
    return std::max(m.userHefPerProfile[p], m.profileTable[p][ProfileColumn::Height]);
}

int MaterialIndex(const ProjectModel& m) {
    return m.channelMaterial == 2 ? 2 : 1;
}

} // namespace

void SelectCharacteristicValues(ProjectModel& m) {
    const bool stainless = m.channelMaterial == 2;
    const bool plus = m.fatigueEnabled == 1 || m.plusChannelEnabled == 1;
    const bool cracked = m.isCrackedConcrete == 1;
    const bool tr047 = m.designRule == 1;

    // Candidates.
    m.calc.candidateProfileCount = stainless ? 6 : 9;

    // Resistances, factors and exponents by case.
    const int k12Row = (stainless ? 3 : 1) + (plus ? 4 : 0) + (cracked ? 0 : 1);
    const int alphaPFirstRow = (m.calculationOption == 2 ? 6 : 0) + (stainless ? 3 : 0) + 1;
    const int resistanceRow =
        tr047 ? (plus ? (stainless ? 6 : 5) : (stainless ? 4 : 3)) : (stainless ? 2 : 1);
    const int flexRow = (tr047 ? 3 : 1) + (stainless ? 1 : 0);
    const int exponentRow = (stainless ? 2 : 1) + (plus ? 2 : 0);
    const int k1Row = (plus ? 3 : 1) + (cracked ? 0 : 1);
    for (int p = 1; p <= kProfileCount; ++p) {
        m.calc.k12PerProfile[p] = m.k12ByCase[k12Row][p];
        if (IsZ4122Profile(m, p)) m.calc.k12PerProfile[p] = cracked ? m.z4122K12Cracked : m.z4122K12Uncracked;

        for (int row = 1; row <= 3; ++row)
            m.calc.alphaPByEdgeReinforcement[row][p] = m.alphaPByCase[alphaPFirstRow + row - 1][p];

        m.calc.nRkSA[p] = m.nRkSAByCase[resistanceRow][p];
        m.calc.nRkSC[p] = m.nRkSCByCase[resistanceRow][p];
        m.calc.nRkSL[p] = m.nRkSLByCase[resistanceRow][p];
        m.calc.nRkP[p] = m.nRkPByCase[resistanceRow][p];
        m.calc.vRkSLY[p] = m.vRkSLYByCase[resistanceRow][p];
        m.calc.vRkSCY[p] = m.vRkSCYByCase[resistanceRow][p];
        m.calc.vRkSAY[p] = m.vRkSAYByCase[resistanceRow][p];
        m.calc.mRkSFlexPerProfile[p] = m.mRkSFlexByCase[flexRow][p];
        if (tr047) {
            m.calc.interactionExponentLoadPerProfile[p] = m.interactionExponentLoadByCase[exponentRow][p];
            m.calc.interactionExponentAnchorPerProfile[p] = m.interactionExponentAnchorByCase[exponentRow][p];
            m.calc.k1PerProfile[p] = m.k1ByCase[k1Row][p];
        }

        if (!tr047)
            m.calc.gammaMsAnchorPerProfile[p] = m.gammaMsAnchorCenTs;
        else if (stainless)
            m.calc.gammaMsAnchorPerProfile[p] = m.gammaMsAnchorTr047Stainless;
        else
            m.calc.gammaMsAnchorPerProfile[p] = m.gammaMsAnchorTr047GalvanisedPerProfile[p];
        if (!stainless && plus) m.calc.gammaMsAnchorPerProfile[p] = m.gammaMsAnchorPlusGalvanised;
    }
    // The Plus variant of profile 3 has fatigue resistances of its own.
    if (tr047 && plus)
        for (int c = 1; c <= 7; ++c)
            m.deltaNRkS0FatTable[c][3] = m.deltaNRkS0FatPlusProfile3ByMaterial[MaterialIndex(m)][c];

    // Spacing of the lip check, h_ef, s_cr,N and c_cr,N.
    for (int p = 1; p <= kProfileCount; ++p) {
        if (!tr047) {
            m.calc.slNPerProfile[p] = m.slNCenTsPerProfile[p];
            m.calc.hefPerProfile[p] = m.userHefEnabled == 1 ? UserHef(m, p) : m.hefCenTsPerProfile[p];
            m.calc.scrNPerProfile[p] = m.scrNCenTsPerProfile[p];
            m.calc.ccrNPerProfile[p] = m.ccrNCenTsPerProfile[p];
        } else {
            m.calc.slNPerProfile[p] = m.slNTr047PerProfile[p];
            m.calc.hefPerProfile[p] = m.userHefEnabled == 1 ? UserHef(m, p)
                                      : plus                ? m.hefTr047PlusPerProfile[p]
                                                            : m.hefTr047PerProfile[p];
            m.calc.scrNPerProfile[p] = Tr047Scr(m.calc.hefPerProfile[p]);
            m.calc.ccrNPerProfile[p] = m.calc.scrNPerProfile[p] / 2.0f;
        }
        m.calc.vRkSAX[p] = m.calc.vRkSAY[p];
        m.calc.vRkSCX[p] = m.calc.vRkSCY[p];
    }

    // Fire design, or the permanent partial factors.
    if (m.fireDesignEnabled == 1) {
        m.gammaMsA = m.gammaMsCa = m.gammaMsL = m.gammaMsFire;
        for (int g = 1; g <= 4; ++g)
            m.gammaMsBoltTensionByGrade[g] = m.gammaMsBoltShearByGrade[g] = m.gammaMsFire;
        const int fireRow =
            (m.fireResistanceClass >= 1 && m.fireResistanceClass <= 3) ? m.fireResistanceClass : 4;
        for (int p = 1; p <= kProfileCount; ++p) {
            const float hef = m.calc.hefPerProfile[p];
            m.calc.ccrNPerProfile[p] = std::max(m.calc.ccrNPerProfile[p], 2.0f * hef);
            m.calc.scrNPerProfile[p] = std::max(m.calc.scrNPerProfile[p], 4.0f * hef);
            const float f = m.steelResistanceFireByClass[fireRow][p];
            m.calc.gammaMsAnchorPerProfile[p] = m.gammaMsFire;
            m.calc.nRkSA[p] = m.calc.nRkSC[p] = m.calc.nRkSL[p] = f;
            m.calc.vRkSAY[p] = m.calc.vRkSCY[p] = m.calc.vRkSLY[p] = f;
            m.calc.boltNRkSFirePerProfile[p] = m.calc.boltVRkSFirePerProfile[p] = f;
        }
    } else {
        m.gammaMsCa = m.gammaMsCaDefault;
        m.gammaMsA = m.gammaMsADefault;
        m.gammaMsL = m.gammaMsLDefault;
        m.gammaMsBoltTensionByGrade = m.gammaMsBoltTensionDefaultByGrade;
        m.gammaMsBoltShearByGrade = m.gammaMsBoltShearDefaultByGrade;
        if (m.z4122ChannelEnabled == 1) {
            const Z4122MaterialValues& z = m.z4122ByMaterial[MaterialIndex(m)];
            m.gammaMsCa = m.gammaMsA = m.z4122GammaMsCa;
            for (int g = 1; g <= 4; ++g) {
                m.gammaMsBoltTensionByGrade[g] = z.gammaMsBoltTension;
                m.gammaMsBoltShearByGrade[g] = z.gammaMsBoltShear;
            }
        }
    }

    // The Z41/22 channel.
    if (m.z4122ChannelEnabled == 1) {
        ApplyZ4122CharacteristicValues(m);
        if (m.fireDesignEnabled == 1)
            for (int g = 1; g <= 4; ++g)
                m.gammaMsBoltTensionByGrade[g] = m.gammaMsBoltShearByGrade[g] = m.gammaMsFireZ4122Bolts;
    }
}

void ApplyZ4122CharacteristicValues(ProjectModel& m) {
    const int q = kZ4122Profile;
    const Z4122MaterialValues& z = m.z4122ByMaterial[MaterialIndex(m)];
    m.calc.nRkSA[q] = z.nRkSA;
    m.calc.nRkSC[q] = z.nRkSC;
    m.calc.nRkSL[q] = z.nRkSL;
    m.calc.slNPerProfile[q] = z.slN;
    m.calc.nRkP[q] = z.nRkP;
    m.calc.vRkSAY[q] = z.vRkSAY;
    m.calc.vRkSCY[q] = z.vRkSCY;
    m.calc.vRkSLY[q] = z.vRkSLY;
    m.calc.vRkSAX[q] = z.vRkSAX;
    m.calc.vRkSCX[q] = z.vRkSCX;
    m.calc.mRkSFlexPerProfile[q] = z.mRkSFlex;
    m.calc.gammaMsAnchorPerProfile[q] = z.gammaMsAnchor;
    m.calc.k1PerProfile[q] = m.isCrackedConcrete == 1 ? m.z4122K1Cracked : m.z4122K1Uncracked;
    m.calc.hefPerProfile[q] = m.userHefEnabled == 1 ? m.userHefPerProfile[q] : m.z4122Hef;
    m.calc.scrNPerProfile[q] = Tr047Scr(m.calc.hefPerProfile[q]);
    m.calc.ccrNPerProfile[q] = m.calc.scrNPerProfile[q] / 2.0f;
}
