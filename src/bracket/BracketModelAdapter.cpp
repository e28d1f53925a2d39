#include "bracket/BracketModelAdapter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "model/BoltResistance.h"
#include "model/Document.h"
#include "model/RulesBolt.h"

namespace bracket {

BracketAnalysisInput BracketInputFromModel(const Document& m) {
    BracketAnalysisInput in;
    in.bracketVariant = m.input.bracketVariant;
    in.bracketBoltCount = m.input.bracketBoltCount;
    in.bracketBoltX = m.input.bracketBoltX;
    in.bracketB = m.input.bracketB;
    in.bracketAr1 = m.input.bracketAr1;
    in.bracketAr2 = m.input.bracketAr2;
    in.bracketX = m.input.bracketX;
    in.bracketAx = m.input.bracketAx;
    in.bracketAy = m.input.bracketAy;
    in.bracketAz = m.input.bracketAz;
    in.bracketNd = m.input.bracketNd;
    in.bracketVyd = m.input.bracketVyd;
    in.bracketVxd = m.input.bracketVxd;
    in.bracketMxd = m.input.bracketMxd;
    in.bracketMyd = m.input.bracketMyd;
    in.bracketMzd = m.input.bracketMzd;
    in.edgeDistanceC11 = m.input.edgeDistanceC11;
    in.edgeDistanceC12 = m.input.edgeDistanceC12;
    in.edgeDistanceC21 = m.input.edgeDistanceC21;
    in.edgeDistanceC22 = m.input.edgeDistanceC22;
    in.edgeC11Present = m.input.edgeC11Present;
    in.edgeC12Present = m.input.edgeC12Present;
    in.edgeC21Present = m.input.edgeC21Present;
    in.edgeC22Present = m.input.edgeC22Present;
    in.channelLength = m.input.channelLength;
    in.concreteClassIndex = m.input.concreteClassIndex;
    in.ecmByClass = m.catalog.ecmByClass;
    in.pi = kPi;
    return in;
}

namespace {

// The inputs are compared byte for byte: every member is a 4-byte number but the last, an 8-byte
// one that starts right after them, so the record has no padding whose bytes could differ.
static_assert(std::is_trivially_copyable_v<BracketAnalysisInput>);
static_assert(offsetof(BracketAnalysisInput, pi) ==
              offsetof(BracketAnalysisInput, ecmByClass) + sizeof(BracketAnalysisInput::ecmByClass));
static_assert(sizeof(BracketAnalysisInput) == offsetof(BracketAnalysisInput, pi) + sizeof(double));
static_assert(sizeof(BracketAnalysisInput) % sizeof(double) == 0 &&
              offsetof(BracketAnalysisInput, pi) % sizeof(double) == 0);

// The analysis of the inputs, kept while the next call brings the same inputs bit for bit (a -0 or
// a NaN never passes for another value): an input change runs it once, though the refresh, the
// bracket views' redraw and the tensions that follow the change each ask for it, and a calculation
// takes it from there. The analysis is a pure function of its inputs, so a kept result is the one
// running it again gives. Held per thread.
const BracketAnalysisResult& AnalysisOf(const BracketAnalysisInput& in) {
    struct Kept {
        bool held = false;
        BracketAnalysisInput in;
        BracketAnalysisResult result;
    };
    static thread_local Kept kept;
    if (!kept.held || std::memcmp(&in, &kept.in, sizeof(BracketAnalysisInput)) != 0) {
        kept.held = false; // until the analysis is done: a throw leaves nothing held
        kept.result = AnalyseBracket(in);
        std::memcpy(&kept.in, &in, sizeof(BracketAnalysisInput));
        kept.held = true;
    }
    return kept.result;
}

// The bolt size whose tensions the bolts carry before a calculation: the size fire design fixes
// (M16 on profile 1, M20 on the others, within the profile's sizes; Z41/22 keeps its own), otherwise
// the size the bolt list gives the profile. 0 when the profile takes none.
int TensionBoltSize(const ProjectInput& input, int p) {
    if (input.fireDesignEnabled == 1 && !IsZ4122Profile(input, p)) {
        const int lo = SetMinimumBoltSizeIndex(input, p);
        const int hi = SetMaximumBoltSizeIndex(input, p);
        return hi >= lo && hi >= 1 ? std::clamp(p == 1 ? 3 : 4, std::max(lo, 1), hi) : 0;
    }
    return BoltSizeBeforeDesign(input, p, false);
}

// Until a calculation gives them for the bolt size it takes, each bolt carries the tension the
// analysis gives for the size the inputs give the profile: the loads panel and the views show no
// tension of an earlier calculation, and a reopened file shows what the running program showed.
void TakeBoltTensions(const BracketAnalysisResult& r, ProjectInput& input) {
    for (int p = 1; p <= kProfileCount; ++p) {
        const int size = TensionBoltSize(input, p);
        if (size < 1 || size > kBoltSizeCount) continue;
        for (int i = 1; i <= r.loadCount; ++i)
            input.loadNEdPerProfile[p][i] = r.bracketBoltForces[size][i];
    }
}

} // namespace

void StoreBracketResults(const BracketAnalysisResult& r, Document& m) {
    // The outline of every size is cleared at the start of a run, also when nothing can be computed.
    m.design.results.bracketCornerValues = {};
    if (!r.computed) return;
    const int nb = r.loadCount;
    for (int size = 1; size <= kBoltSizeCount; ++size) {
        for (int i = 1; i <= nb; ++i)
            m.design.results.bracketBoltForces[size][i] = r.bracketBoltForces[size][i];
        m.design.results.bracketConcreteStress[size] = r.bracketConcreteStress[size];
        m.design.results.bracketCornerValues[size] = r.bracketCornerValues[size];
        m.design.results.bracketNotConverged[size] = r.notConverged[size] ? 1 : 0;
    }
    m.design.results.bracketOverhangC11 = r.bracketOverhangC11;
    m.design.results.bracketBearingWidth = r.bracketBearingWidth;
    m.design.results.bracketAxUsed = r.bracketAxUsed;
    m.design.results.bracketAyUsed = r.bracketAyUsed;
    m.design.results.bracketAzUsed = r.bracketAzUsed;
    for (int i = 1; i <= nb; ++i) {
        m.input.loadVxEd[i] = r.loadVxEd[i];
        m.input.loadVyEd[i] = r.loadVyEd[i];
    }
    m.input.loadCount = nb;
    m.input.loadArrangement = r.loadArrangement;
    if (m.design.results.hasValidResults != 1) TakeBoltTensions(r, m.input);
}

void SetBoltTensionsBeforeDesign(Document& m) {
    if (m.input.bracketVariant < 1 || m.design.results.hasValidResults == 1) return;
    const BracketAnalysisResult& r = AnalysisOf(BracketInputFromModel(m));
    if (r.computed) TakeBoltTensions(r, m.input);
}

BracketAnalysisResult ComputeBracketBoltForces(Document& m, BracketAnalysisHooks* hooks) {
    BracketAnalysisHooks none;
    BracketAnalysisHooks& h = hooks ? *hooks : none;

    const BracketAnalysisResult r = AnalysisOf(BracketInputFromModel(m));
    StoreBracketResults(r, m);
    if (!r.computed) {
        h.runInputChecks(); // lists the analysis's input error
        return r;
    }
    h.selectLoadType(r.loadArrangement - 1);
    if (r.inputChecksRequested || !r.inputErrors.empty()) h.runInputChecks();

    const int profile = m.input.profileIndex;
    const int size = profile >= 1 && profile <= kProfileCount ? m.input.boltSizePerProfile[profile] : 0;
    if (size >= 1 && size <= kBoltSizeCount && m.design.results.bracketConcreteStress[size] != 0.0f)
        h.DrawCompressionZoneOutline(size, CompressionZoneOutline(r, size));
    return r;
}

std::vector<BracketInputError> CheckBracketInputs(const Document& m) {
    if (m.input.bracketVariant < 1) return {};
    return CheckBracketAnalysisInputs(BracketInputFromModel(m));
}

} // namespace bracket
