// Every headless suite that runs the engine audits each engine call's outcome against its trial
// (engine/OutcomeAudit.h): a value the trial changed in the input that neither the outcome nor the
// trial's scratch list carries fails the test that made the call.
#include <gtest/gtest.h>

#include "engine/OutcomeAudit.h"

namespace {

void FailOnUnshownTrialChange(const char* entryPoint, const std::vector<std::string>& unshown) {
    std::string members;
    for (const std::string& member : unshown)
        members += "\n  " + member;
    ADD_FAILURE()
        << entryPoint
        << " changed in its trial what its outcome does not carry (add it to the outcome, or to the "
           "trial's scratch values with the reason), or wrote what its caller handed it const:"
        << members;
}

const bool kAudited = (SetOutcomeAuditor(&FailOnUnshownTrialChange), true);

} // namespace
