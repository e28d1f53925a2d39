#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/InputOutcome.h"
#include "model/ProductCatalog.h"
#include "model/ProjectInput.h"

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

// The input members (or byte ranges) and the catalogue's byte ranges in which `after` differs from
// `before`: what a call changed of what it was handed const.
std::vector<std::string> CallerInputChanges(const ProjectInput& before, const ProjectInput& after,
                                            const ProductCatalog& catalogBefore,
                                            const ProductCatalog& catalogAfter);

// The caller's input and catalogue as an entry point was handed them. Each entry point's first
// step: while an auditor is set, it copies both, and at the end of the call (however the call ends)
// tells the auditor every byte of either that changed. The compiler keeps the engine from writing
// them through a const reference or a cast that drops the const; a write through an integer, a
// std::bit_cast or a union it cannot see, and this names it.
class CallerInputAudit {
public:
    CallerInputAudit(const char* entryPoint, const ProjectInput& input, const ProductCatalog& catalog);
    ~CallerInputAudit();
    CallerInputAudit(const CallerInputAudit&) = delete;
    CallerInputAudit& operator=(const CallerInputAudit&) = delete;

private:
    const char* entryPoint_;
    const ProjectInput& input_;
    const ProductCatalog& catalog_;
    bool audited_ = false;
    // The bytes of both as the call found them, while audited_: held here, since the design scan
    // allocates nothing.
    alignas(ProjectInput) unsigned char inputBefore_[sizeof(ProjectInput)];
    alignas(ProductCatalog) unsigned char catalogBefore_[sizeof(ProductCatalog)];
};
