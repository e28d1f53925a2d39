/*
 * Forms the limits, concrete values and reinforcement leg lengths of the member around the channel
 * from the project input and the catalogue. HefInForce and ValuesInForce choose which catalogue
 * rows or typed values count, and the limits and anchor lengths build on their answers. The
 * functions with const arguments calculate and return, while the strength, leg length and edge
 * distance functions write into the model. Order matters there: the concrete class must be set
 * before InterpolateClassValues, and a leg must be raised before
 * FitEdgeDistancesToEdgeReinforcement reads it.
 */
#include "model/RulesMember.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/BoltResistance.h"
#include "model/Document.h"
#include "model/EditNumbers.h"
#include "model/RulesIndex.h"

namespace {

constexpr float kMaxEdgeDistance = 2000;
constexpr float kMaxMemberThickness = 1000;
// The class search and the interpolation also read the row after the class, so the class tables
// need an entry at index 15.
constexpr int32_t kHighestDerivedClass = 14;
// Fire from several sides needs at least this edge distance.
constexpr float kLeastFireEdgeDistanceSeveralSides = 300;

// Profile whose limits apply: the selected one, or profile 1 while the list is on all channels.
int32_t LimitProfile(const ProjectInput& input) {
    return input.choices.profileItem == 0 ? 1 : input.profileIndex;
}

// Cylinder strength over cube strength of the class, for C30/37 30 / 37 = 0.81;
// DeriveConcreteClass divides by it to get a cube strength and multiplies by it to get a cylinder
// strength.
float ClassRatio(const ProductCatalog& catalog, int32_t cls) {
    return catalog.fckByClass[static_cast<size_t>(cls)] / catalog.fckCubeByClass[static_cast<size_t>(cls)];
}

// Raises a leg length to the required one; returns the reserve left (0 when raised).
float RaiseLegLength(float& leg, float required) {
    // A leg that equals the required length also gives 0, so a reserve of 0 alone does not prove
    // that the leg was raised.
    float reserve = 0;
    if (required > leg)
        leg = required;
    else
        reserve = leg - required;
    return reserve;
}

// A derived strength as its whole-number edit shows it.
float ShownStrength(float strength) {
    return static_cast<float>(EditShownValue(strength, 0));
}

} // namespace

float HefInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    const bool user = input.userHefEnabled == 1;
    if (IsZ4122Profile(input, profile)) return user ? input.userHefPerProfile[p] : catalog.z4122Hef;
    // With the channel height as the floor, the anchor length below the channel cannot drop under
    // the anchor head thickness.
    if (user) return std::max(input.userHefPerProfile[p], catalog.profileTable[p][ProfileColumn::Height]);
    if (input.designRule != 1) return catalog.hefCenTsPerProfile[p];
    // Fatigue selects the Plus row even when the Plus channel itself is not enabled.
    const bool plus = input.fatigueEnabled == 1 || input.plusChannelEnabled == 1;
    return plus ? catalog.hefTr047PlusPerProfile[p] : catalog.hefTr047PerProfile[p];
}

namespace {

float AnchorLengthBelowChannelOf(const ProductCatalog& catalog, size_t p, float hef) {
    return hef + catalog.anchorHeadThicknessPerProfile[p] - catalog.profileTable[p][ProfileColumn::Height];
}

} // namespace

float AnchorLengthBelowChannel(const Document& m, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    return AnchorLengthBelowChannelOf(m.catalog, p, HefInForce(m.input, m.catalog, profile));
}

ProfileValuesInForce ValuesInForce(const ProjectInput& input, const ProductCatalog& catalog,
                                   int32_t profile) {
    const size_t p = ProfileSlot(profile);
    ProfileValuesInForce v;
    if (input.z4122ChannelEnabled == 1 && p == static_cast<size_t>(kZ4122Profile)) {
        v.bCh = catalog.z4122BCh;
        v.hCh = catalog.z4122HCh;
        v.cMinNormal = catalog.z4122CMin;
        v.cMinFireOneSided = 2 * catalog.z4122Hef;
        // The floor of 300 decides up to an h_ef of 150: an h_ef of 100 gives 200 for one side but
        // 300 for several sides.
        v.cMinFireMultiSided = std::max(2 * catalog.z4122Hef, kLeastFireEdgeDistanceSeveralSides);
    } else {
        v.bCh = catalog.bChPerProfile[p];
        v.hCh = catalog.hChPerProfile[p];
        v.cMinNormal = catalog.cMinNormalPerProfile[p];
        v.cMinFireOneSided = catalog.cMinFireOneSidedPerProfile[p];
        v.cMinFireMultiSided = catalog.cMinFireMultiSidedPerProfile[p];
    }
    // Any flame direction other than 1 counts as fire from several sides.
    v.cMin = input.fireDesignEnabled == 0 ? v.cMinNormal
             : input.flameDirection == 1  ? v.cMinFireOneSided
                                          : v.cMinFireMultiSided;
    return v;
}

float ChannelWidthInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile) {
    return ValuesInForce(input, catalog, profile).bCh;
}

float ChannelHeightInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile) {
    return ValuesInForce(input, catalog, profile).hCh;
}

ValuesInForceByProfile EveryProfileInForce(const ProjectInput& input, const ProductCatalog& catalog) {
    ValuesInForceByProfile v;
    for (int32_t profile = 1; profile <= kProfileCount; ++profile) {
        const auto p = static_cast<size_t>(profile);
        v.profile[p] = ValuesInForce(input, catalog, profile);
        v.cMin[p] = v.profile[p].cMin;
        // h_ef is stored first because the next line forms the anchor length from it without
        // choosing it again.
        v.hef[p] = HefInForce(input, catalog, profile);
        v.anchorLengthBelowChannel[p] = AnchorLengthBelowChannelOf(catalog, p, v.hef[p]);
    }
    return v;
}

std::array<float, 11> EdgeDistanceMinimaInForce(const ProjectInput& input, const ProductCatalog& catalog) {
    std::array<float, 11> cMin{};
    for (int32_t p = 1; p < static_cast<int32_t>(cMin.size()); ++p)
        cMin[static_cast<size_t>(p)] = ValuesInForce(input, catalog, p).cMin;
    return cMin;
}

InputLimits SetEdgeDistanceLimits(const Document& m) {
    return {EdgeDistanceMinimaInForce(m.input, m.catalog)[ProfileSlot(LimitProfile(m.input))],
            kMaxEdgeDistance};
}

InputLimits SetMemberThicknessLimits(const Document& m) {
    const int32_t profile = LimitProfile(m.input);
    // The channel height cancels out against the one subtracted in the anchor length, so the least
    // thickness is h_ef + anchor head thickness: 100 + 5 gives 105 whatever the height.
    return {m.catalog.profileTable[ProfileSlot(profile)][ProfileColumn::Height] +
                AnchorLengthBelowChannel(m, profile),
            kMaxMemberThickness};
}

int32_t FindConcreteClassIndex(const ProductCatalog& catalog, int32_t isCube, float strength) {
    const auto& lowerBounds = isCube == 1 ? catalog.fckCubeByClass : catalog.fckByClass;
    // Each class includes its own lower bound and excludes the next one: with bounds 30 and 35, a
    // strength of 30 or 34.9 belongs to the first and 35 to the second.
    for (int32_t cls = 1; cls <= kHighestDerivedClass; ++cls)
        if (strength >= lowerBounds[cls] && strength < lowerBounds[cls + 1]) return cls;
    return 0;
}

// The typed strength decides the class. The other strength is replaced only when it lies in a
// different class, so a typed 31 beside a cube strength of 37 keeps the 37, while beside 30 it
// becomes 31 * 37 / 30 = 38.2, shown as 38.
DerivedStrength DeriveConcreteClass(Document& m, int32_t cubeEdited) {
    const int32_t classOfFck = FindConcreteClassIndex(m.catalog, 0, m.input.fck);
    const int32_t classOfCube = FindConcreteClassIndex(m.catalog, 1, m.input.fckCube);

    DerivedStrength derived = DerivedStrength::None;
    if (cubeEdited == 0) {
        if (classOfFck != classOfCube) {
            m.input.fckCube = ShownStrength(m.input.fck / ClassRatio(m.catalog, classOfFck));
            derived = DerivedStrength::FckCube;
        }
        m.input.concreteClassIndex = classOfFck;
    } else {
        if (classOfFck != classOfCube) {
            m.input.fck = ShownStrength(m.input.fckCube * ClassRatio(m.catalog, classOfCube));
            derived = DerivedStrength::Fck;
        }
        m.input.concreteClassIndex = classOfCube;
    }

    // Runs last because it reads both fck and concreteClassIndex, which the branches above may
    // just have changed; a typed strength outside the classes gives class 0 and ends in its
    // exception.
    InterpolateClassValues(m);
    return derived;
}

void InterpolateClassValues(Document& m) {
    const int32_t cls = m.input.concreteClassIndex;
    if (cls < 1 || cls > kHighestDerivedClass)
        throw std::out_of_range("concrete class " + std::to_string(cls) + " outside 1..14");
    // Position of fck between its class and the next, 0 at the class's own strength: fck 31
    // between 30 and 35 gives 0.2. It stays below 1 as long as fck lies in the class.
    const float share = (m.input.fck - m.catalog.fckByClass[cls]) /
                        (m.catalog.fckByClass[cls + 1] - m.catalog.fckByClass[cls]);
    auto interpolate = [&](const auto& table) { return table[cls] + (table[cls + 1] - table[cls]) * share; };
    m.derived.fbdGood = interpolate(m.catalog.fbdGoodByClass);
    m.derived.fbdPoor = interpolate(m.catalog.fbdPoorByClass);
    m.derived.psiC = interpolate(m.catalog.psiCByClass);
}

std::string ConcreteDesignation(const ProjectInput& input) {
    // llround makes an integer of the shown value, so that to_string writes no decimals.
    auto whole = [](float strength) { return std::to_string(std::llround(EditShownValue(strength, 0))); };
    return "C" + whole(input.fck) + "/" + whole(input.fckCube);
}

float ComputeSupplementaryReinforcementLegLength(Document& m, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    // The leg counts from below the concrete cover or the channel, whichever reaches deeper.
    const float cover = std::max(m.input.concreteCover, ChannelHeightInForce(m.input, m.catalog, profile));
    const float factor = ChoiceOrMirror(m.input.choices.tensionStirrupFormItem,
                                        static_cast<int>(m.input.tensionStirrupForms[p])) == 1
                             ? 7.0f
                             : 10.0f;
    const float anchorage = factor * m.input.tensionStirrupDiameters[p];
    // Needs hefPerProfile and tensionLegLengthsUsed filled beforehand. With h_ef 150, cover 40,
    // bar diameter 10 and stirrup form item 1, the anchorage is 70; a used length of 50 is less,
    // so 150 - 40 + 70 = 180 is required.
    const float required =
        std::max(m.design.calc.hefPerProfile[p] - cover + anchorage,
                 m.design.calc.hefPerProfile[p] - cover + m.derived.tensionLegLengthsUsed[p]);
    return RaiseLegLength(m.input.tensionLegLengths[p], required);
}

float ComputeEdgeReinforcementLegLength(Document& m, int32_t profile, float enteredLeg) {
    const size_t p = ProfileSlot(profile);
    const float factor = ChoiceOrMirror(m.input.choices.shearStirrupFormItem,
                                        static_cast<int>(m.input.shearStirrupForms[p])) == 1
                             ? 7.0f
                             : 10.0f;
    const float anchorage = factor * m.input.shearBarDiameters[p];
    // Edge C1,1 takes precedence when present; otherwise the leg is measured towards C1,2.
    const float edge = m.input.edgeC11Present == 1 ? m.input.edgeDistanceC11 : m.input.edgeDistanceC12;
    const float inside = edge - m.input.concreteCover; // leg part between the anchor and the cover
    const float atEdge = inside + anchorage;
    // Splits the entered leg so that its part beyond the anchor can be compared with the length in
    // use. Edge 200 and cover 30 give 170 inside; an entered leg of 260 leaves 90 beyond, which
    // stands against a used length of 60.
    float beyond = enteredLeg - inside;
    if (m.derived.shearLegLengthsUsed[p] > beyond) beyond = m.derived.shearLegLengthsUsed[p];
    // With 170 inside, an anchorage of 70 and 90 beyond, this is max(240, 260) = 260.
    const float required = std::max(atEdge, inside + beyond);
    return RaiseLegLength(m.input.shearLegLengths[p], required);
}

FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(ProjectInput& input, int32_t profile) {
    const size_t p = ProfileSlot(profile);
    const float cover = input.concreteCover;
    const float leg = input.shearLegLengths[p];
    FittedEdgeDistances fitted;
    if (input.edgeReinforcementKind == 3) {
        // The bars run across to edge C1,1; without that edge there is nothing to fit between, and
        // c1,2 stays as entered (the leg is measured from it).
        if (input.edgeC11Present == 1 && leg > input.edgeDistanceC11 + input.edgeDistanceC12 - 2 * cover) {
            // Gives exactly the room the leg needs between both covers: leg 400, cover 30 and c1,1
            // of 150 give c1,2 = 60 + 400 - 150 = 310.
            input.edgeDistanceC12 = 2 * cover + leg - input.edgeDistanceC11;
            fitted.c12 = true;
        }
    } else if (input.edgeReinforcementKind == 4) {
        // The welded bar needs leg + cover; a larger edge distance the user entered stays.
        if (input.choices.edgeC12Ticked == 1 && input.choices.edgeC11Ticked != 1)
            input.edgeDistanceC11 = std::max(input.edgeDistanceC11, leg + cover);
        else
            input.edgeDistanceC12 = std::max(input.edgeDistanceC12, leg + cover);
        // Both flags are set whichever distance was fitted, even when neither grew.
        fitted.c12 = fitted.c11 = true;
    }
    return fitted;
}

// Writes barDrawLength only when x is near an anchor; elsewhere the former value stays, so the
// caller must set it before. Where the zones of two anchors overlap, the later anchor decides.
void ComputeBarShiftAtAnchor(DrawingParts m, float x) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    // Half the anchor shaft plus one bar diameter: a shaft of 12 and a bar of 10 give b = 16.
    const float b =
        m.catalog.profileTable[p][ProfileColumn::AnchorShaftDiameter] / 2 + m.input.edgeStirrupDiameters[p];
    for (int32_t i = 1; i <= m.input.anchorCountPerProfile[p]; ++i) {
        // Measured from edge C2,1: with an edge distance of 100, an end distance of 25 and a
        // spacing of 150, the third anchor lies at 425.
        const float axis = m.input.edgeDistanceC21 +
                           m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance] +
                           static_cast<float>(i - 1) * m.derived.anchorSpacingPerProfile[p];
        if (axis - b <= x && x <= axis) m.geometry.barDrawLength = -b;
        // Exactly on the axis both conditions hold, and this later one leaves +b.
        if (axis <= x && x <= axis + b) m.geometry.barDrawLength = b;
    }
}
