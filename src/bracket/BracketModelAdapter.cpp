#include "bracket/BracketModelAdapter.h"

#include "model/ProjectModel.h"

namespace bracket {

BracketAnalysisInput BracketInputFromModel(const ProjectModel& m) {
    BracketAnalysisInput in;
    in.bracketVariant = m.bracketVariant;
    in.bracketBoltCount = m.bracketBoltCount;
    in.bracketBoltX = m.bracketBoltX;
    in.bracketB = m.bracketB;
    in.bracketAr1 = m.bracketAr1;
    in.bracketAr2 = m.bracketAr2;
    in.bracketX = m.bracketX;
    in.bracketAx = m.bracketAx;
    in.bracketAy = m.bracketAy;
    in.bracketAz = m.bracketAz;
    in.bracketNd = m.bracketNd;
    in.bracketVyd = m.bracketVyd;
    in.bracketVxd = m.bracketVxd;
    in.bracketMxd = m.bracketMxd;
    in.bracketMyd = m.bracketMyd;
    in.bracketMzd = m.bracketMzd;
    in.edgeDistanceC11 = m.edgeDistanceC11;
    in.edgeDistanceC12 = m.edgeDistanceC12;
    in.edgeDistanceC21 = m.edgeDistanceC21;
    in.edgeDistanceC22 = m.edgeDistanceC22;
    in.edgeC11Present = m.edgeC11Present;
    in.edgeC12Present = m.edgeC12Present;
    in.edgeC21Present = m.edgeC21Present;
    in.edgeC22Present = m.edgeC22Present;
    in.channelLength = m.channelLength;
    in.concreteClassIndex = m.concreteClassIndex;
    in.ecmByClass = m.catalog.ecmByClass;
    in.pi = kPi;
    return in;
}

void StoreBracketResults(const BracketAnalysisResult& r, ProjectModel& m) {
    // The outline of every size is cleared at the start of a run, also when nothing can be computed.
    m.results.bracketCornerValues = {};
    if (!r.computed) return;
    const int nb = r.loadCount;
    for (int size = 1; size <= kBoltSizeCount; ++size) {
        for (int i = 1; i <= nb; ++i)
            m.results.bracketBoltForces[size][i] = r.bracketBoltForces[size][i];
        m.results.bracketConcreteStress[size] = r.bracketConcreteStress[size];
        m.results.bracketCornerValues[size] = r.bracketCornerValues[size];
        m.results.bracketNotConverged[size] = r.notConverged[size] ? 1 : 0;
    }
    m.results.bracketOverhangC11 = r.bracketOverhangC11;
    m.results.bracketBearingWidth = r.bracketBearingWidth;
    m.results.bracketAxUsed = r.bracketAxUsed;
    m.results.bracketAyUsed = r.bracketAyUsed;
    m.results.bracketAzUsed = r.bracketAzUsed;
    for (int i = 1; i <= nb; ++i) {
        m.loadVxEd[i] = r.loadVxEd[i];
        m.loadVyEd[i] = r.loadVyEd[i];
    }
    m.loadCount = nb;
    m.loadArrangement = r.loadArrangement;
}

BracketAnalysisResult ComputeBracketBoltForces(ProjectModel& m, BracketAnalysisHooks* hooks) {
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

    const int profile = m.profileIndex;
    const int size = profile >= 1 && profile <= kProfileCount ? m.boltSizePerProfile[profile] : 0;
    if (size >= 1 && size <= kBoltSizeCount && m.results.bracketConcreteStress[size] != 0.0f)
        h.drawCompressionZoneOutline(size, CompressionZoneOutline(r, size));
    return r;
}

std::vector<BracketInputError> CheckBracketInputs(const ProjectModel& m) {
    if (m.bracketVariant < 1) return {};
    return CheckBracketAnalysisInputs(BracketInputFromModel(m));
}

} // namespace bracket
