#include "model/BoltResistance.h"

#include "model/Document.h"

namespace {

int FireClassRow(const ProjectInput& input) {
    return (input.fireResistanceClass >= 1 && input.fireResistanceClass <= 3) ? input.fireResistanceClass : 4;
}

} // namespace

bool IsZ4122Profile(const ProjectInput& input, int p) {
    return input.z4122ChannelEnabled == 1 && p == kZ4122Profile;
}

BoltResistance LookUpBolt(const Document& m, int p, int size) {
    BoltResistance b;
    if (size < 1 || size > kBoltSizeCount || p < 1 || p > kProfileCount) return b;
    const bool stainless = m.input.channelMaterial == 2;
    const int grade = m.input.boltGrade == 2 ? 2 : 1;
    const bool fire = m.input.fireDesignEnabled == 1;
    if (IsZ4122Profile(m.input, p)) {
        // The serrated-bolt tables hold M8..M16 only.
        if (size > 4) return b;
        b.leverArm = stainless ? m.catalog.serratedBoltLeverArmStainless[size]
                               : m.catalog.serratedBoltLeverArmGalvanised[size];
        b.m0RkS = stainless ? m.catalog.serratedBoltM0RkSStainless[size]
                            : m.catalog.serratedBoltM0RkSGalvanised[size];
        if (fire) {
            const int d = FireClassRow(m.input);
            b.nRkS = stainless ? m.catalog.serratedBoltNRkSFireStainless[d][size]
                               : m.catalog.serratedBoltNRkSFireGalvanised[d][size];
            b.vRkS = stainless ? m.catalog.serratedBoltVRkSFireStainless[d][size]
                               : m.catalog.serratedBoltVRkSFireGalvanised[d][size];
        } else {
            b.nRkS = stainless ? m.catalog.serratedBoltNRkSStainless[size]
                               : m.catalog.serratedBoltNRkSGalvanised[size];
            b.vRkS = stainless ? m.catalog.serratedBoltVRkSStainless[size]
                               : m.catalog.serratedBoltVRkSGalvanised[size];
        }
        return b;
    }
    b.leverArm = m.catalog.boltLeverArmTable[grade][size][p];
    b.m0RkS = m.catalog.boltM0RkSTable[grade][size][p];
    if (fire) {
        // Under fire the bolt resists with the profile's fire value, whatever its size.
        b.nRkS = m.design.calc.boltNRkSFirePerProfile[p];
        b.vRkS = m.design.calc.boltVRkSFirePerProfile[p];
    } else {
        b.nRkS = m.catalog.boltNRkSTable[grade][size][p];
        b.vRkS = m.catalog.boltVRkSTable[grade][size][p];
    }
    return b;
}
