#include "engine/VerificationSteps.h"

#include "model/Document.h"

void VerifyFailureModes(Document& m, DesignRules& rules) {
    VerifySteelFailureModes(m, rules);
    if (m.design.results.bracketBoltRetryRequested == 1) return;
    VerifyConcreteTensionFailureModes(m);
    VerifyConcreteShearFailureModes(m);
    VerifyReinforcement(m);
    VerifyFatigue(m);
}
