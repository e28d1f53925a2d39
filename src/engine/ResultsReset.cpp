#include "engine/ResultsReset.h"

#include "engine/DesignInvariant.h"
#include "model/ProjectModel.h"

#include <algorithm>

namespace {

void ResetProfileSlots(ProjectModel& m, int p, int slots) {
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    RequireInvariant(slots >= 0 && slots <= kMaxLoads, "slot count outside 0..50");
    ResultArrays& r = m.results;
    r.maxOverallAnchorUtilisation[p] = kUtilisationStart;
    for (int k = 1; k <= slots; ++k) {
        r.maxUtilisationPerAnchor[p][k] = 0;
        r.maxUtilisationPerLoadPoint[p][k] = 0;
        r.overallUtilisationPerAnchor[p][k] = kAnchorUtilisationStart;
        r.etaK1[p][k] = r.etaK2[p][k] = r.etaK3[p][k] = 0;
    }
    for (int k = 1; k <= slots; ++k) {
        r.etaK4Reinforced[k][p] = r.etaK4o1[k][p] = r.etaK4o2[k][p] = 0;
        r.etaK4z[k][p] = r.etaK4q[k][p] = r.etaK4zq[k][p] = 0;
        r.maxBetaNReinforced[k][p] = r.maxBetaVReinforced[k][p] = kAnchorUtilisationStart;
        r.reinforcementNotConsidered[k][p] = r.concreteOkWithoutReinforcement[k][p] = 0.0f;
        r.etaK4oForm[k][p] = 0;
        r.betaVyConcretePerAnchor[k][p] = r.betaVxConcretePerAnchor[k][p] = 0;
        r.coneVerdict[k][p] = r.edgeVyVerdict[k][p] = r.edgeVxVerdict[k][p] = 0;
    }
    r.maxAnchorUtilisation[p] = r.maxLoadPointUtilisation[p] = 0;
    r.decisiveAnchor[p] = r.decisiveLoadPoint[p] = 1;
    r.maxFatigueAnchorUtilisation[p] = r.maxFatigueLoadUtilisation[p] = 0;
    r.fatigueGoverningAnchorPerProfile[p] = r.fatigueGoverningLoadPerProfile[p] = 1;
    r.utilisationPerProfile[p] = 0;
}

} // namespace

void ResetProfileResults(ProjectModel& m, int p) {
    ResetProfileSlots(m, p, kMaxLoads);
}

int SlotsInUse(const ProjectModel& m, int p) {
    return std::max(std::clamp<int>(m.anchorCountPerProfile[p], 0, kMaxLoads),
                    std::clamp<int>(m.loadCount, 0, kMaxLoads));
}

void ResetProfileResultsInUse(ProjectModel& m, int p) {
    ResetProfileSlots(m, p, SlotsInUse(m, p));
}

void ResetResultArrays(ProjectModel& m) {
    for (int p = 1; p <= kProfileCount; ++p)
        ResetProfileResults(m, p);
}
