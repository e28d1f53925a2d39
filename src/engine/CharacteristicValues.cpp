/*
 * Fills the current characteristic values that the verifications read, by turning the input's
 * material, Plus or fatigue, cracked and design-rule choices into row numbers of the catalog
 * tables. The one-argument overload gathers the values in force and hands them to the main one.
 * That copies the table values for each profile, then sets embedment and spacings, then applies
 * fire or permanent factors, and last lets the Z41/22 channel overwrite its slot. Later steps read
 * or replace what earlier ones wrote, so the order matters.
 */
#include "engine/CharacteristicValues.h"

#include "model/Document.h"
#include "model/RulesMember.h"

#include <algorithm>

namespace {

// Characteristic spacing under TR 047: s_cr,N = 2 (2.8 - 1.3 h_ef/180) h_ef, at least 3 h_ef.
float Tr047Scr(float hef) {
    // The two terms meet at h_ef = 180, where both give 540. Below that the first governs (h_ef =
    // 90 gives 387 against 270), above it the 3 h_ef floor does.
    return std::max(2.0f * (2.8f - 1.3f * hef / 180.0f) * hef, 3.0f * hef);
}

// Any material other than 2 counts as 1, so the result is a valid index into the by-material
// tables whatever the input holds.
int MaterialIndex(const ProjectInput& input) {
    return input.channelMaterial == 2 ? 2 : 1;
}

} // namespace

void SelectCharacteristicValues(Document& m) {
    SelectCharacteristicValues(m, EveryProfileInForce(m.input, m.catalog));
}

// Fatigue design selects the same rows as the Plus channel, so either input alone sets the plus
// flag.
void SelectCharacteristicValues(Document& m, const ValuesInForceByProfile& inForce) {
    const bool stainless = m.input.channelMaterial == 2;
    const bool plus = m.input.fatigueEnabled == 1 || m.input.plusChannelEnabled == 1;
    const bool cracked = m.input.isCrackedConcrete == 1;
    const bool tr047 = m.input.designRule == 1;

    // Candidates.
    m.design.calc.candidateProfileCount = stainless ? 6 : 9;

    // Resistances, factors and exponents by case.
    const int k12Row = (stainless ? 3 : 1) + (plus ? 4 : 0) + (cracked ? 0 : 1);
    // First of three consecutive catalog rows, one per edge reinforcement case. Option 2 with
    // stainless steel gives 6 + 3 + 1 = 10, so rows 10 to 12 land in rows 1 to 3.
    const int alphaPFirstRow = (m.input.calculationOption == 2 ? 6 : 0) + (stainless ? 3 : 0) + 1;
    // Plus changes the resistance row only under TR 047; the other rule knows just rows 1 and 2,
    // by material.
    const int resistanceRow =
        tr047 ? (plus ? (stainless ? 6 : 5) : (stainless ? 4 : 3)) : (stainless ? 2 : 1);
    const int flexRow = (tr047 ? 3 : 1) + (stainless ? 1 : 0);
    const int exponentRow = (stainless ? 2 : 1) + (plus ? 2 : 0);
    // Plus in uncracked concrete gives 3 + 1 = 4, the last k1 row.
    const int k1Row = (plus ? 3 : 1) + (cracked ? 0 : 1);
    for (int p = 1; p <= kProfileCount; ++p) {
        // The max k_cr,V option raises every row of profiles 2..10 to the raised set.
        m.design.calc.k12PerProfile[p] =
            m.input.maxKcrVEnabled == 1 && p >= 2
                ? (cracked ? m.catalog.k12RaisedCracked : m.catalog.k12RaisedUncracked)
                : m.catalog.k12ByCase[k12Row][p];
        // Comes after the raised set so that the Z41/22 values win in their slot even with the max
        // k_cr,V option on.
        if (IsZ4122Profile(m.input, p))
            m.design.calc.k12PerProfile[p] =
                cracked ? m.catalog.z4122K12Cracked : m.catalog.z4122K12Uncracked;

        // All three reinforcement rows are kept because the edge check picks one later: kind 0
        // reads row 1, kind 2 row 3 and any other kind row 2.
        for (int row = 1; row <= 3; ++row)
            m.design.calc.alphaPByEdgeReinforcement[row][p] =
                m.catalog.alphaPByCase[alphaPFirstRow + row - 1][p];

        m.design.calc.nRkSA[p] = m.catalog.nRkSAByCase[resistanceRow][p];
        m.design.calc.nRkSC[p] = m.catalog.nRkSCByCase[resistanceRow][p];
        m.design.calc.nRkSL[p] = m.catalog.nRkSLByCase[resistanceRow][p];
        m.design.calc.nRkP[p] = m.catalog.nRkPByCase[resistanceRow][p];
        m.design.calc.vRkSLY[p] = m.catalog.vRkSLYByCase[resistanceRow][p];
        m.design.calc.vRkSCY[p] = m.catalog.vRkSCYByCase[resistanceRow][p];
        m.design.calc.vRkSAY[p] = m.catalog.vRkSAYByCase[resistanceRow][p];
        m.design.calc.mRkSFlexPerProfile[p] = m.catalog.mRkSFlexByCase[flexRow][p];
        if (tr047) {
            m.design.calc.interactionExponentLoadPerProfile[p] =
                m.catalog.interactionExponentLoadByCase[exponentRow][p];
            m.design.calc.interactionExponentAnchorPerProfile[p] =
                m.catalog.interactionExponentAnchorByCase[exponentRow][p];
            m.design.calc.k1PerProfile[p] = m.catalog.k1ByCase[k1Row][p];
        }

        if (!tr047)
            m.design.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorCenTs;
        else if (stainless)
            m.design.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorTr047Stainless;
        else
            m.design.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorTr047GalvanisedPerProfile[p];
        // Replaces the galvanised factor chosen above under both design rules; stainless keeps its
        // own.
        if (!stainless && plus)
            m.design.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsAnchorPlusGalvanised;
    }
    // The Plus variant of profile 3 has fatigue resistances of its own; the catalog keeps the
    // plain ones for the runs after this one.
    m.design.calc.deltaNRkS0Fat = m.catalog.deltaNRkS0FatTable;
    // The full table is copied first, so a run without Plus gets the plain column 3 back. The
    // catalog is indexed by material first, the target by row and then profile.
    if (tr047 && plus)
        for (int c = 1; c <= 7; ++c)
            m.design.calc.deltaNRkS0Fat[c][3] =
                m.catalog.deltaNRkS0FatPlusProfile3ByMaterial[MaterialIndex(m.input)][c];

    // Spacing of the lip check, h_ef, s_cr,N and c_cr,N.
    for (int p = 1; p <= kProfileCount; ++p) {
        if (!tr047) {
            m.design.calc.slNPerProfile[p] = m.catalog.slNCenTsPerProfile[p];
            m.design.calc.hefPerProfile[p] = inForce.hef[p];
            m.design.calc.scrNPerProfile[p] = m.catalog.scrNCenTsPerProfile[p];
            m.design.calc.ccrNPerProfile[p] = m.catalog.ccrNCenTsPerProfile[p];
        } else {
            m.design.calc.slNPerProfile[p] = m.catalog.slNTr047PerProfile[p];
            m.design.calc.hefPerProfile[p] = inForce.hef[p];
            // Needs h_ef in its slot first; h_ef = 90 gives s_cr,N = 387 and c_cr,N = 193.5.
            m.design.calc.scrNPerProfile[p] = Tr047Scr(m.design.calc.hefPerProfile[p]);
            m.design.calc.ccrNPerProfile[p] = m.design.calc.scrNPerProfile[p] / 2.0f;
        }
        m.design.calc.vRkSAX[p] = m.design.calc.vRkSAY[p];
        m.design.calc.vRkSCX[p] = m.design.calc.vRkSCY[p];
    }

    // Fire design, or the permanent partial factors.
    if (m.input.fireDesignEnabled == 1) {
        m.design.calc.gammaMsA = m.design.calc.gammaMsCa = m.design.calc.gammaMsL = m.catalog.gammaMsFire;
        for (int g = 1; g <= 4; ++g)
            m.design.calc.gammaMsBoltTensionByGrade[g] = m.design.calc.gammaMsBoltShearByGrade[g] =
                m.catalog.gammaMsFire;
        // A class outside 1..3 falls back to row 4, so the table index stays in range.
        const int fireRow = (m.input.fireResistanceClass >= 1 && m.input.fireResistanceClass <= 3)
                                ? m.input.fireResistanceClass
                                : 4;
        for (int p = 1; p <= kProfileCount; ++p) {
            const float hef = m.design.calc.hefPerProfile[p];
            m.design.calc.ccrNPerProfile[p] = std::max(m.design.calc.ccrNPerProfile[p], 2.0f * hef);
            // Fire can only widen the spacing set above: under TR 047, h_ef = 180 goes from 540 to
            // 720, while h_ef = 90 keeps 387 because 4 h_ef is just 360.
            m.design.calc.scrNPerProfile[p] = std::max(m.design.calc.scrNPerProfile[p], 4.0f * hef);
            // One fire resistance per class and profile stands for the anchor, connection, lip and
            // bolt values alike.
            const float f = m.catalog.steelResistanceFireByClass[fireRow][p];
            m.design.calc.gammaMsAnchorPerProfile[p] = m.catalog.gammaMsFire;
            m.design.calc.nRkSA[p] = m.design.calc.nRkSC[p] = m.design.calc.nRkSL[p] = f;
            m.design.calc.vRkSAY[p] = m.design.calc.vRkSCY[p] = m.design.calc.vRkSLY[p] = f;
            m.design.calc.boltNRkSFirePerProfile[p] = m.design.calc.boltVRkSFirePerProfile[p] = f;
        }
    } else {
        m.design.calc.gammaMsCa = m.catalog.gammaMsCaDefault;
        m.design.calc.gammaMsA = m.catalog.gammaMsADefault;
        m.design.calc.gammaMsL = m.catalog.gammaMsLDefault;
        m.design.calc.gammaMsBoltTensionByGrade = m.catalog.gammaMsBoltTensionDefaultByGrade;
        m.design.calc.gammaMsBoltShearByGrade = m.catalog.gammaMsBoltShearDefaultByGrade;
        if (m.input.z4122ChannelEnabled == 1) {
            const Z4122MaterialValues& z = m.catalog.z4122ByMaterial[MaterialIndex(m.input)];
            // These factors have no profile index, so the replacement holds for the whole run;
            // gammaMsL keeps its default.
            m.design.calc.gammaMsCa = m.design.calc.gammaMsA = m.catalog.z4122GammaMsCa;
            for (int g = 1; g <= 4; ++g) {
                m.design.calc.gammaMsBoltTensionByGrade[g] = z.gammaMsBoltTension;
                m.design.calc.gammaMsBoltShearByGrade[g] = z.gammaMsBoltShear;
            }
        }
    }

    // The Z41/22 channel.
    if (m.input.z4122ChannelEnabled == 1) {
        // Must follow the loops over all profiles, which would otherwise put the values of profile
        // 3 back into this slot.
        ApplyZ4122CharacteristicValues(m, inForce);
        if (m.input.fireDesignEnabled == 1)
            for (int g = 1; g <= 4; ++g)
                m.design.calc.gammaMsBoltTensionByGrade[g] = m.design.calc.gammaMsBoltShearByGrade[g] =
                    m.catalog.gammaMsFireZ4122Bolts;
    }
}

// Does not test whether the Z41/22 channel is enabled; the caller does. k12, alpha_p and the
// interaction exponents of the slot are left as the caller set them.
void ApplyZ4122CharacteristicValues(Document& m, const ValuesInForceByProfile& inForce) {
    const int q = kZ4122Profile;
    const Z4122MaterialValues& z = m.catalog.z4122ByMaterial[MaterialIndex(m.input)];
    m.design.calc.nRkSA[q] = z.nRkSA;
    m.design.calc.nRkSC[q] = z.nRkSC;
    m.design.calc.nRkSL[q] = z.nRkSL;
    m.design.calc.slNPerProfile[q] = z.slN;
    m.design.calc.nRkP[q] = z.nRkP;
    m.design.calc.vRkSAY[q] = z.vRkSAY;
    m.design.calc.vRkSCY[q] = z.vRkSCY;
    m.design.calc.vRkSLY[q] = z.vRkSLY;
    // The resistances along the channel have their own table values here, unlike the other
    // profiles, which reuse those across it.
    m.design.calc.vRkSAX[q] = z.vRkSAX;
    m.design.calc.vRkSCX[q] = z.vRkSCX;
    m.design.calc.mRkSFlexPerProfile[q] = z.mRkSFlex;
    m.design.calc.gammaMsAnchorPerProfile[q] = z.gammaMsAnchor;
    m.design.calc.k1PerProfile[q] =
        m.input.isCrackedConcrete == 1 ? m.catalog.z4122K1Cracked : m.catalog.z4122K1Uncracked;
    m.design.calc.hefPerProfile[q] = inForce.hef[q];
    // The TR 047 spacing applies to this slot under either design rule.
    m.design.calc.scrNPerProfile[q] = Tr047Scr(m.design.calc.hefPerProfile[q]);
    m.design.calc.ccrNPerProfile[q] = m.design.calc.scrNPerProfile[q] / 2.0f;
}
