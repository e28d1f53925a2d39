#include "engine/InputRefresh.h"

#include <algorithm>

#include "bracket/BracketModelAdapter.h"
#include "engine/OutcomeAudit.h"
#include "engine/TrialDocument.h"
#include "engine/TrialRefresh.h"
#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"

namespace {

int32_t ProfileGroupOf(int32_t profile) {
    switch (profile) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
    case 7:
        return 3;
    case 4:
    case 5:
    case 8:
    case 9:
        return 4;
    case 6:
    case 10:
        return 5;
    default:
        return 0;
    }
}

void DeriveBoltLengthOf(Document& m, size_t p, int32_t boltSize) {
    const float required =
        m.input.fixtureThickness + m.input.standoffDistance +
        m.catalog.profileTable[p][ProfileColumn::BoltLengthAllowance] +
        m.catalog.boltDimensionTable[static_cast<size_t>(boltSize)][BoltColumn::LengthAboveFixture] +
        (m.input.slottedHoleEnabled == 1 ? m.input.serratedWasherThickness : 0.0f);
    RoundBoltLengthToStandard(m.input, required);
    ClampBoltLength(m.input, m.input.profileIndex, boltSize);
    // A longer length the user chose in the results window stays while its results hold; a shorter
    // one than the bolt needs never does.
    const float chosen = m.design.results.confirmedBoltLength;
    if (m.design.results.hasValidResults != 0 && chosen > m.input.boltLength) {
        m.input.boltLength = chosen;
        ClampBoltLength(m.input, m.input.profileIndex, boltSize);
    }
}

// The design loads: those of the slots in use formed from the characteristic loads with the partial
// factors, the other slots as the input holds them.
struct DesignLoads {
    ProfileByLoad nEdPerProfile;
    PerLoad vxEd;
    PerLoad vyEd;
};

DesignLoads FormedDesignLoads(const ProjectInput& input) {
    DesignLoads d{input.loadNEdPerProfile, input.loadVxEd, input.loadVyEd};
    for (int32_t j = 1; j <= LoadSlotsInUse(input); ++j) {
        const float nEd = input.loadNg[j] * input.gammaG + input.loadNq[j] * input.gammaQ;
        for (int p = 1; p <= kProfileCount; ++p)
            d.nEdPerProfile[p][j] = nEd;
        d.vxEd[j] = input.loadVxg[j] * input.gammaG + input.loadVxq[j] * input.gammaQ;
        d.vyEd[j] = input.loadVyg[j] * input.gammaG + input.loadVyq[j] * input.gammaQ;
    }
    return d;
}

void SizeWeldedRebar(Document& m, const ValuesInForceByProfile& inForce) {
    for (int p = 1; p <= kProfileCount; ++p)
        m.derived.weldedRebarLengthPerProfile[p] = m.geometry.weldedRebarMaxLength;
    auto sizeFrom = [&m, &inForce](float edge) {
        for (int p = 1; p <= kProfileCount; ++p) {
            float length = edge - m.input.concreteCover - m.geometry.weldedRebarEdgeOffset;
            length = std::min(length, m.geometry.weldedRebarMaxLength);
            length = std::max(length, inForce.profile[static_cast<size_t>(p)].bCh / 2);
            m.derived.weldedRebarLengthPerProfile[p] = length;
        }
    };
    if (m.input.edgeC12Present == 1 && m.input.edgeC11Present == 0) sizeFrom(m.input.edgeDistanceC12);
    if (m.input.edgeC11Present == 1) sizeFrom(m.input.edgeDistanceC11);
}

} // namespace

namespace {

// The results Derive reads: whether valid results hold (the loads then stay where they stand and a
// confirmed bolt length stays), the confirmed bolt length, and h_ef of each profile (the anchor
// length below the channel). The trial's other results stay empty.
void TakeResultsDeriveReads(const DesignResults& from, DesignResults& to) {
    to.results.hasValidResults = from.results.hasValidResults;
    to.results.confirmedBoltLength = from.results.confirmedBoltLength;
    to.calc.hefPerProfile = from.calc.hefPerProfile;
}

void DeriveTrial(Document& m, RefreshProgress& progress) {
    const int32_t profile = m.input.profileIndex;
    const size_t p = ProfileSlot(profile);
    // The values in force of every profile: nothing the refresh writes changes them.
    const ValuesInForceByProfile inForce = EveryProfileInForce(m.input, m.catalog);
    m.derived.profileGroup = ProfileGroupOf(profile);
    m.derived.cMinPerProfile = inForce.cMin;
    // (on "auto" before a design, for the size that stands for the automatic choice)
    const int32_t boltSize = BoltSizeBeforeDesign(m.input, profile, m.design.results.hasValidResults != 0);
    DeriveBoltLengthOf(m, p, boltSize);
    m.derived.anchorSpacingPerProfile[p] =
        (m.input.channelLength - 2 * m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance]) /
        static_cast<float>(m.input.anchorCountPerProfile[p] - 1);
    if (m.design.results.hasValidResults == 0) {
        progress.AdvanceProgressBar(27);
        PlaceLoadsAlongChannel(m);
    }
    // With a bracket its bolts are the loads, which its own analysis gives (the tensions here, the
    // shears with the bracket views): the hidden grid's characteristic loads are none of them.
    if (m.design.results.hasValidResults == 0) bracket::SetBoltTensionsBeforeDesign(m);
    if (!DesignLoadsOnChannel(m.input)) {
        const DesignLoads d = FormedDesignLoads(m.input);
        m.input.loadNEdPerProfile = d.nEdPerProfile;
        m.input.loadVxEd = d.vxEd;
        m.input.loadVyEd = d.vyEd;
    }
    if (m.input.edgeReinforcementKind == 4) SizeWeldedRebar(m, inForce);
    // the anchor length below the channel of the selected profile (h_ef + head thickness - channel
    // height)
    m.derived.anchorLengthBelowChannelPerProfile[p] = inForce.anchorLengthBelowChannel[p];
}

} // namespace

InputOutcome Derive(const ProjectInput& input, const ProductCatalog& catalog, const DesignResults& design,
                    const DrawingGeometry& geometry, DerivedInput& derived, RefreshProgress& progress) {
    const CallerInputAudit untouched("Derive", input, catalog);
    Document trial = TrialDocument(input, catalog, derived, geometry);
    TakeResultsDeriveReads(design, trial.design);
    DeriveTrial(trial, progress);
    derived = trial.derived;
    InputOutcome shown;
    shown.boltLength = trial.input.boltLength;
    shown.loads = LoadsOf(trial.input);
    AuditOutcome("Derive", input, trial.input, shown);
    return shown;
}

InputOutcome DeriveBoltLength(const ProjectInput& input, const ProductCatalog& catalog,
                              const DesignResults& design) {
    const CallerInputAudit untouched("DeriveBoltLength", input, catalog);
    Document trial = TrialDocument(input, catalog, {});
    TakeResultsDeriveReads(design, trial.design);
    DeriveTrialBoltLength(trial);
    InputOutcome shown;
    shown.boltLength = trial.input.boltLength;
    AuditOutcome("DeriveBoltLength", input, trial.input, shown);
    return shown;
}

void DeriveTrialBoltLength(Document& m) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    DeriveBoltLengthOf(m, p, m.input.boltSizePerProfile[p]);
}
