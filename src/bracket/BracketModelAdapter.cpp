#include "bracket/BracketModelAdapter.h"

#include "model/Document.h"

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
}

BracketAnalysisResult ComputeBracketBoltForces(Document& m, BracketAnalysisHooks* hooks) {
    BracketAnalysisHooks none;
    BracketAnalysisHooks& h = hooks ? *hooks : none;

    const BracketAnalysisResult r = AnalyseBracket(BracketInputFromModel(m));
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
        h.drawCompressionZoneOutline(size, CompressionZoneOutline(r, size));
    return r;
}

std::vector<BracketInputError> CheckBracketInputs(const Document& m) {
    if (m.input.bracketVariant < 1) return {};
    return CheckBracketAnalysisInputs(BracketInputFromModel(m));
}

} // namespace bracket
