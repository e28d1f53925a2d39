/*
 * Puts result values of a profile back to their start values, so that maxima taken later do not
 * carry over from earlier work. The public functions differ only in how many anchor and load point
 * slots they clear: all of them, those in use, or none. They meet in ResetProfileSlotsButAnchors,
 * which checks the ranges before it writes. Slots count from 1, and slot 0 is left untouched.
 */
#include "engine/ResultsReset.h"

#include "engine/DesignInvariant.h"
#include "model/Document.h"

#include <algorithm>

// Checks no range itself: p must lie in 1..10 and i in 1..50. The index order changes between the
// arrays below.
void ResetAnchorSlotResults(ResultArrays& r, int p, int i) {
    // Per anchor [p][i].
    r.maxUtilisationPerAnchor[p][i] = 0;
    r.overallUtilisationPerAnchor[p][i] = kAnchorUtilisationStart;
    r.etaK3[p][i] = 0;
    // Per anchor [i][p].
    r.etaK4Reinforced[i][p] = r.etaK4o1[i][p] = r.etaK4o2[i][p] = 0;
    r.etaK4z[i][p] = r.etaK4q[i][p] = r.etaK4zq[i][p] = 0;
    r.maxBetaNReinforced[i][p] = r.maxBetaVReinforced[i][p] = kAnchorUtilisationStart;
    r.reinforcementNotConsidered[i][p] = r.concreteOkWithoutReinforcement[i][p] = 0.0f;
    r.etaK4oForm[i][p] = 0;
    r.betaVyConcretePerAnchor[i][p] = r.betaVxConcretePerAnchor[i][p] = 0;
    r.coneVerdict[i][p] = r.edgeVyVerdict[i][p] = r.edgeVxVerdict[i][p] = 0;
}

namespace {

// Resets the load point slots 1..loads and the running values of profile p (what the reset of the
// slots does besides the anchor slots).
void ResetProfileSlotsButAnchors(ResultArrays& r, int p, int loads) {
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    RequireInvariant(loads >= 0 && loads <= kMaxLoads, "slot count outside 0..50");
    r.maxOverallAnchorUtilisation[p] = kUtilisationStart;
    // Per load point [p][j].
    for (int j = 1; j <= loads; ++j) {
        r.maxUtilisationPerLoadPoint[p][j] = 0;
        r.etaK1[p][j] = r.etaK2[p][j] = 0;
    }
    r.maxAnchorUtilisation[p] = r.maxLoadPointUtilisation[p] = 0;
    // Slot 1 is a valid index even when no utilisation ever exceeds the start value 0.
    r.decisiveAnchor[p] = r.decisiveLoadPoint[p] = 1;
    r.maxFatigueAnchorUtilisation[p] = r.maxFatigueLoadUtilisation[p] = 0;
    r.fatigueGoverningAnchorPerProfile[p] = r.fatigueGoverningLoadPerProfile[p] = 1;
    r.utilisationPerProfile[p] = 0;
}

// Resets the anchor slots 1..anchors and the load point slots 1..loads of profile p.
void ResetProfileSlots(ResultArrays& r, int p, int anchors, int loads) {
    RequireInvariant(anchors >= 0 && anchors <= kMaxLoads, "slot count outside 0..50");
    ResetProfileSlotsButAnchors(r, p, loads);
    for (int i = 1; i <= anchors; ++i)
        ResetAnchorSlotResults(r, p, i);
}

} // namespace

void ResetProfileResults(ResultArrays& r, int p) {
    ResetProfileSlots(r, p, kMaxLoads, kMaxLoads);
}

void ResetProfileRunningResults(ResultArrays& r, int p) {
    // With 0 loads the load point loop does not run, so only the values held once per profile are
    // reset.
    ResetProfileSlotsButAnchors(r, p, 0);
}

void ResetProfileResultsInUseButAnchors(Document& m, int p) {
    ResetProfileSlotsButAnchors(m.design.results, p, std::clamp<int>(m.input.loadCount, 0, kMaxLoads));
}

void ResetProfileResultsInUse(Document& m, int p) {
    // Clamping keeps the counts within the checked range: 60 anchors become 50, and -1 becomes 0,
    // which clears no slot.
    ResetProfileSlots(m.design.results, p, std::clamp<int>(m.input.anchorCountPerProfile[p], 0, kMaxLoads),
                      std::clamp<int>(m.input.loadCount, 0, kMaxLoads));
}

void ResetResultArrays(ResultArrays& r) {
    for (int p = 1; p <= kProfileCount; ++p)
        ResetProfileResults(r, p);
}
