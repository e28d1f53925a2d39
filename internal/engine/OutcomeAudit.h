#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/InputOutcome.h"

// What an engine call hands back is what its trial chose. Each entry point works on a trial copy of
// the caller's input (engine/TrialDocument.h) and returns what the input shows of it as its
// InputOutcome: the caller's input with that outcome written is the trial's end input, but for the
// trial's own scratch values, which the caller never sees. A value the trial came to write without
// the outcome or the scratch list would be dropped without a word; the audit names it.

// An input member the trial writes for its own use and hands back to no one, with the reason.
struct TrialScratchValue {
    const char* member;
    std::size_t offset;
    std::size_t size;
    const char* reason;
};
const std::vector<TrialScratchValue>& TrialScratchValues();

// The input members (or, for a member the audit does not name, the byte range of ProjectInput) in
// which `trialEnd` differs from `caller` with `shown` written, the scratch values left out. Empty
// when the outcome carries every change of the trial.
std::vector<std::string> UnshownTrialChanges(const ProjectInput& caller, const ProjectInput& trialEnd,
                                             const InputOutcome& shown);

// Told after an engine call whose trial changed what its outcome does not carry: the entry point and
// what UnshownTrialChanges found. The test build sets one that fails the running test; the program
// sets none, and then the audit costs a test of a pointer. Returns the auditor set before.
using OutcomeAuditor = void (*)(const char* entryPoint, const std::vector<std::string>& unshown);
OutcomeAuditor SetOutcomeAuditor(OutcomeAuditor auditor);

// Each entry point's last step: audits its outcome against its trial while an auditor is set.
void AuditOutcome(const char* entryPoint, const ProjectInput& caller, const ProjectInput& trialEnd,
                  const InputOutcome& shown);
