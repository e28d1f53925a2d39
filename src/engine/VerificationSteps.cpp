#include "engine/VerificationSteps.h"

#include "model/Document.h"
#include "model/RulesMember.h"

void VerifyFailureModes(Document& m, DesignRules& rules, const ValuesInForceByProfile& inForce) {
    VerifySteelFailureModes(m, rules);
    if (m.design.results.bracketBoltRetryRequested == 1) return;
    VerifyConcreteTensionFailureModes(m);
    VerifyConcreteShearFailureModes(m, inForce);
    VerifyReinforcement(m, inForce);
    VerifyFatigue(m);
}

void VerifyFailureModes(Document& m, DesignRules& rules) {
    VerifyFailureModes(m, rules, EveryProfileInForce(m.input, m.catalog));
}
