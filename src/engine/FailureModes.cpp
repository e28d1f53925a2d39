/*
 * Chains the checks of one scan step; steel runs first because its bolt retry request skips all
 * the others.
 */
#include "engine/FailureModes.h"

#include "engine/SteelFailure.h"
#include "model/ProjectModel.h"

void VerifyFailureModes(ProjectModel& m, DesignRules& rules) {
    VerifySteelFailureModes(m, rules);
    if (m.results.bracketBoltRetryRequested == 1) return;
    VerifyConcreteTensionFailureModes(m);
    VerifyConcreteShearFailureModes(m);
    VerifyReinforcement(m);
    VerifyFatigue(m);
}
