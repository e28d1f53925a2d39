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
    return std::max(m.userHefPerProfile[p], m.catalog.profileTable[p][ProfileColumn::Height]);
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
        m.calc.k12PerProfile[p] = m.catalog.k12ByCase[k12Row][p];
        if (IsZ4122Profile(m, p))
            m.calc.k12PerProfile[p] = cracked ? m.catalog.z4122K12Cracked : m.catalog.z4122K12Uncracked;

        for (int row = 1; row <= 3; ++row)
            m.calc.alphaPByEdgeReinforcement[row][p] = m.catalog.alphaPByCase[alphaPFirstRow + row - 1][p];

        m.calc.nRkSA[p] = m.catalog.nRkSAByCase[resistanceRow][p];
        m.calc.nRkSC[p] = m.catalog.nRkSCByCase[resistanceRow][p];
        m.calc.nRkSL[p] = m.catalog.nRkSLByCase[resistanceRow][p];
        m.calc.nRkP[p] = m.catalog.nRkPByCase[resistanceRow][p];
        m.calc.vRkSLY[p] = m.catalog.vRkSLYByCase[resistanceRow][p];
        m.calc.vRkSCY[p] = m.catalog.vRkSCYByCase[resistanceRow][p];
        m.calc.vRkSAY[p] = m.catalog.vRkSAYByCase[resistanceRow][p];
        m.calc.mRkSFlexPerProfile[p] = m.catalog.mRkSFlexByCase[flexRow][p];
        if (tr047) {
            m.calc.interactionExponentLoadPerProfile[p] =
                m.catalog.interactionExponentLoadByCase[exponentRow][p];
            m.calc.interactionExponentAnchorPerProfile[p] =
                m.catalog.interactionExponentAnchorByCase[exponentRow][p];
            m.calc.k1PerProfile[p] = m.catalog.k1ByCase[k1Row][p];
        }

        if (!tr047)
            m.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorCenTs;
        else if (stainless)
            m.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorTr047Stainless;
        else
            m.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorTr047GalvanisedPerProfile[p];
        if (!stainless && plus) m.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorPlusGalvanised;
    }
    // The Plus variant of profile 3 has fatigue resistances of its own; the catalog keeps the
    // plain ones for the runs after this one.
    m.calc.deltaNRkS0Fat = m.catalog.deltaNRkS0FatTable;
    if (tr047 && plus)
        for (int c = 1; c <= 7; ++c)
            m.calc.deltaNRkS0Fat[c][3] = m.catalog.deltaNRkS0FatPlusProfile3ByMaterial[MaterialIndex(m)][c];

    // Spacing of the lip check, h_ef, s_cr,N and c_cr,N.
    for (int p = 1; p <= kProfileCount; ++p) {
        if (!tr047) {
            m.calc.slNPerProfile[p] = m.catalog.slNCenTsPerProfile[p];
            m.calc.hefPerProfile[p] = m.userHefEnabled == 1 ? UserHef(m, p) : m.catalog.hefCenTsPerProfile[p];
            m.calc.scrNPerProfile[p] = m.catalog.scrNCenTsPerProfile[p];
            m.calc.ccrNPerProfile[p] = m.catalog.ccrNCenTsPerProfile[p];
        } else {
            m.calc.slNPerProfile[p] = m.catalog.slNTr047PerProfile[p];
            m.calc.hefPerProfile[p] = m.userHefEnabled == 1 ? UserHef(m, p)
                                      : plus                ? m.catalog.hefTr047PlusPerProfile[p]
                                                            : m.catalog.hefTr047PerProfile[p];
            m.calc.scrNPerProfile[p] = Tr047Scr(m.calc.hefPerProfile[p]);
            m.calc.ccrNPerProfile[p] = m.calc.scrNPerProfile[p] / 2.0f;
        }
        m.calc.vRkSAX[p] = m.calc.vRkSAY[p];
        m.calc.vRkSCX[p] = m.calc.vRkSCY[p];
    }

    // Fire design, or the permanent partial factors.
    if (m.fireDesignEnabled == 1) {
        m.calc.gammaMsA = m.calc.gammaMsCa = m.calc.gammaMsL = m.catalog.gammaMsFire;
        for (int g = 1; g <= 4; ++g)
            m.calc.gammaMsBoltTensionByGrade[g] = m.calc.gammaMsBoltShearByGrade[g] = m.catalog.gammaMsFire;
        const int fireRow =
            (m.fireResistanceClass >= 1 && m.fireResistanceClass <= 3) ? m.fireResistanceClass : 4;
        for (int p = 1; p <= kProfileCount; ++p) {
            const float hef = m.calc.hefPerProfile[p];
            m.calc.ccrNPerProfile[p] = std::max(m.calc.ccrNPerProfile[p], 2.0f * hef);
            m.calc.scrNPerProfile[p] = std::max(m.calc.scrNPerProfile[p], 4.0f * hef);
            const float f = m.catalog.steelResistanceFireByClass[fireRow][p];
            m.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsFire;
            m.calc.nRkSA[p] = m.calc.nRkSC[p] = m.calc.nRkSL[p] = f;
            m.calc.vRkSAY[p] = m.calc.vRkSCY[p] = m.calc.vRkSLY[p] = f;
            m.calc.boltNRkSFirePerProfile[p] = m.calc.boltVRkSFirePerProfile[p] = f;
        }
    } else {
        m.calc.gammaMsCa = m.catalog.gammaMsCaDefault;
        m.calc.gammaMsA = m.catalog.gammaMsADefault;
        m.calc.gammaMsL = m.catalog.gammaMsLDefault;
        m.calc.gammaMsBoltTensionByGrade = m.catalog.gammaMsBoltTensionDefaultByGrade;
        m.calc.gammaMsBoltShearByGrade = m.catalog.gammaMsBoltShearDefaultByGrade;
        if (m.z4122ChannelEnabled == 1) {
            const Z4122MaterialValues& z = m.catalog.z4122ByMaterial[MaterialIndex(m)];
            m.calc.gammaMsCa = m.calc.gammaMsA = m.catalog.z4122GammaMsCa;
            for (int g = 1; g <= 4; ++g) {
                m.calc.gammaMsBoltTensionByGrade[g] = z.gammaMsBoltTension;
                m.calc.gammaMsBoltShearByGrade[g] = z.gammaMsBoltShear;
            }
        }
    }

    // The Z41/22 channel.
    if (m.z4122ChannelEnabled == 1) {
        ApplyZ4122CharacteristicValues(m);
        if (m.fireDesignEnabled == 1)
            for (int g = 1; g <= 4; ++g)
                m.calc.gammaMsBoltTensionByGrade[g] = m.calc.gammaMsBoltShearByGrade[g] =
                    m.catalog.gammaMsFireZ4122Bolts;
    }
}

void ApplyZ4122CharacteristicValues(ProjectModel& m) {
    const int q = kZ4122Profile;
    const Z4122MaterialValues& z = m.catalog.z4122ByMaterial[MaterialIndex(m)];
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
    m.calc.k1PerProfile[q] = m.isCrackedConcrete == 1 ? m.catalog.z4122K1Cracked : m.catalog.z4122K1Uncracked;
    m.calc.hefPerProfile[q] = m.userHefEnabled == 1 ? m.userHefPerProfile[q] : m.catalog.z4122Hef;
    m.calc.scrNPerProfile[q] = Tr047Scr(m.calc.hefPerProfile[q]);
    m.calc.ccrNPerProfile[q] = m.calc.scrNPerProfile[q] / 2.0f;
}
