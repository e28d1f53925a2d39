/*
 * Checks that a calculation's trial changes to its input are reported back and that the caller's
 * own objects stay as they were. For a trial, the shown outcome is applied to a copy of the
 * caller's input and the result is compared word by word with the input the trial ended with;
 * differing words are turned into member names through tables of offsets. For the caller's
 * objects, a scoped guard copies their bytes at construction and compares them at destruction.
 * Both paths report to one process-wide callback and do no comparison while none is installed.
 */
#include "engine/OutcomeAudit.h"

#include "model/ProductCatalog.h"

#include <atomic>
#include <cstring>
#include <type_traits>

// The audit compares the inputs byte for byte: every member is a number or an array of numbers of
// four bytes, so a ProjectInput holds no padding whose bytes a copy may leave.
static_assert(std::is_trivially_copyable_v<ProjectInput>);
// The comparison loops step through the object in words of four bytes, so a size that is a
// multiple of four lets the last step end exactly at the object's end.
static_assert(alignof(ProjectInput) == 4 && sizeof(ProjectInput) % 4 == 0);
// The caller's catalogue is compared the same way.
static_assert(std::is_trivially_copyable_v<ProductCatalog>);
static_assert(alignof(ProductCatalog) == 4 && sizeof(ProductCatalog) % 4 == 0);

namespace {

// The size of every member, or of every element of an array member.
constexpr std::size_t kWord = 4;

// Turns a member into its table entry: the name as text, the byte offset, the size in bytes and
// the reason. Name and offset come from the same token, so they cannot drift apart.
#define QORVANE_INPUT_MEMBER(member, reason)                                                                 \
    TrialScratchValue {                                                                                      \
#member, offsetof(ProjectInput, member), sizeof(ProjectInput::member), reason                        \
    }

// The members an outcome carries, by name, for the audit's findings.
const std::vector<TrialScratchValue>& OutcomeMembers() {
    static const std::vector<TrialScratchValue> members = {
        QORVANE_INPUT_MEMBER(boltLength, ""),
        QORVANE_INPUT_MEMBER(loadArrangement, ""),
        QORVANE_INPUT_MEMBER(loadCount, ""),
        QORVANE_INPUT_MEMBER(loadX, ""),
        QORVANE_INPUT_MEMBER(loadNEdPerProfile, ""),
        QORVANE_INPUT_MEMBER(loadVyEd, ""),
        QORVANE_INPUT_MEMBER(loadVxEd, ""),
        QORVANE_INPUT_MEMBER(loadNg, ""),
        QORVANE_INPUT_MEMBER(loadNq, ""),
        QORVANE_INPUT_MEMBER(loadVyg, ""),
        QORVANE_INPUT_MEMBER(loadVyq, ""),
        QORVANE_INPUT_MEMBER(loadVxg, ""),
        QORVANE_INPUT_MEMBER(loadVxq, ""),
        QORVANE_INPUT_MEMBER(profileIndex, ""),
        QORVANE_INPUT_MEMBER(profilesToEvaluate, ""),
        QORVANE_INPUT_MEMBER(boltSizePerProfile, ""),
        QORVANE_INPUT_MEMBER(tensionStirrupDiameters, ""),
        QORVANE_INPUT_MEMBER(tensionLegLengths, ""),
        QORVANE_INPUT_MEMBER(edgeStirrupDiameters, ""),
        QORVANE_INPUT_MEMBER(shearLegLengths, ""),
        QORVANE_INPUT_MEMBER(shearBarDiameters, ""),
        QORVANE_INPUT_MEMBER(shearBarDiameters2, ""),
        QORVANE_INPUT_MEMBER(edgeDistanceC11, ""),
        QORVANE_INPUT_MEMBER(edgeDistanceC12, ""),
    };
    return members;
}

// Null means auditing is off. Atomic, so it can be exchanged while other threads load it.
std::atomic<OutcomeAuditor> auditor{nullptr};

const unsigned char* BytesOf(const ProjectInput& input) {
    return reinterpret_cast<const unsigned char*>(&input);
}

// The name of the member that holds byte `at`, empty for a member the audit does not name.
std::string MemberAt(std::size_t at) {
    // The range is half open: a member at offset 40 with 40 bytes holds bytes 40 to 79, and byte
    // 80 belongs to the next one.
    for (const auto* list : {&OutcomeMembers(), &TrialScratchValues()})
        for (const TrialScratchValue& member : *list)
            if (at >= member.offset && at < member.offset + member.size) return member.member;
    return {};
}

} // namespace

// Members listed here are left out of the comparison. The list is empty, so every word of the
// input is compared.
const std::vector<TrialScratchValue>& TrialScratchValues() {
    static const std::vector<TrialScratchValue> scratch = {};
    return scratch;
}

#undef QORVANE_INPUT_MEMBER

std::vector<std::string> UnshownTrialChanges(const ProjectInput& caller, const ProjectInput& trialEnd,
                                             const InputOutcome& shown) {
    ProjectInput expected = caller;
    ShowInputOutcome(expected, shown);
    ProjectInput ended = trialEnd;
    // Giving scratch members the expected bytes makes them equal on both sides, so they can never
    // be reported.
    for (const TrialScratchValue& value : TrialScratchValues())
        std::memcpy(reinterpret_cast<unsigned char*>(&ended) + value.offset, BytesOf(expected) + value.offset,
                    value.size);
    // the differing members' bytes, one run per member (a member the audit does not name: one run per
    // stretch of differing bytes)
    struct Run {
        std::string member;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Run> runs;
    const unsigned char* a = BytesOf(expected);
    const unsigned char* b = BytesOf(ended);
    for (std::size_t i = 0; i < sizeof(ProjectInput); i += kWord) {
        // Bytes are compared, not values: 0.0 and -0.0 count as a change, while two NaNs with the
        // same bits do not.
        if (std::memcmp(a + i, b + i, kWord) == 0) continue;
        std::string member = MemberAt(i);
        // A named member stays one run even with equal elements between the differing ones.
        // Unnamed bytes join only when adjacent: differing words at 8, 12 and 20 give the runs
        // 8..15 and 20..23.
        if (!runs.empty() && runs.back().member == member && (!member.empty() || runs.back().end == i))
            runs.back().end = i + kWord;
        else
            runs.push_back({std::move(member), i, i + kWord});
    }
    std::vector<std::string> unshown;
    for (const Run& run : runs)
        unshown.push_back(!run.member.empty()
                              ? run.member
                              : "ProjectInput bytes " + std::to_string(run.begin) + ".." +
                                    std::to_string(run.end - 1) +
                                    " (the member whose offsetof(ProjectInput, ...) holds them)");
    return unshown;
}

// Returns the auditor that was installed before, so a caller can put it back afterwards; null
// switches auditing off.
OutcomeAuditor SetOutcomeAuditor(OutcomeAuditor next) {
    return auditor.exchange(next);
}

void AuditOutcome(const char* entryPoint, const ProjectInput& caller, const ProjectInput& trialEnd,
                  const InputOutcome& shown) {
    // Loaded once, so the pointer tested is the one called even if another thread exchanges it in
    // between.
    const OutcomeAuditor audit = auditor.load();
    if (audit == nullptr) return;
    const std::vector<std::string> unshown = UnshownTrialChanges(caller, trialEnd, shown);
    if (!unshown.empty()) audit(entryPoint, unshown);
}

std::vector<std::string> CallerInputChanges(const ProjectInput& before, const ProjectInput& after,
                                            const ProductCatalog& catalogBefore,
                                            const ProductCatalog& catalogAfter) {
    std::vector<std::string> changed;
    for (std::string& member : UnshownTrialChanges(before, after, InputOutcome{}))
        changed.push_back("the caller's input: " + member);
    const auto* a = reinterpret_cast<const unsigned char*>(&catalogBefore);
    const auto* b = reinterpret_cast<const unsigned char*>(&catalogAfter);
    for (std::size_t i = 0; i < sizeof(ProductCatalog); i += kWord) {
        if (std::memcmp(a + i, b + i, kWord) == 0) continue;
        std::size_t end = i + kWord;
        while (end < sizeof(ProductCatalog) && std::memcmp(a + end, b + end, kWord) != 0)
            end += kWord;
        changed.push_back("the caller's catalogue: ProductCatalog bytes " + std::to_string(i) + ".." +
                          std::to_string(end - 1));
        // The word at end is equal or lies past the object, so the loop's own increment may skip
        // it. With words 8 and 12 differing, end is 16, bytes 8..15 are reported and the scan
        // resumes at 20.
        i = end;
    }
    return changed;
}

CallerInputAudit::CallerInputAudit(const char* entryPoint, const ProjectInput& input,
                                   const ProductCatalog& catalog)
    : entryPoint_(entryPoint), input_(input), catalog_(catalog) {
    // Without an auditor neither object is copied, and one installed later in this scope gets no
    // report from this guard.
    if (auditor.load() == nullptr) return;
    std::memcpy(inputBefore_, &input, sizeof(ProjectInput));
    std::memcpy(catalogBefore_, &catalog, sizeof(ProductCatalog));
    audited_ = true;
}

CallerInputAudit::~CallerInputAudit() {
    // The auditor is read again here, so the report goes to the one installed when the scope ends.
    const OutcomeAuditor audit = auditor.load();
    if (!audited_ || audit == nullptr) return;
    // The usual unchanged case ends here, before any list of names is built.
    if (std::memcmp(inputBefore_, &input_, sizeof(ProjectInput)) == 0 &&
        std::memcmp(catalogBefore_, &catalog_, sizeof(ProductCatalog)) == 0)
        return;
    // The saved bytes are copied into real objects because CallerInputChanges takes typed
    // references.
    ProjectInput input;
    std::memcpy(&input, inputBefore_, sizeof(ProjectInput));
    ProductCatalog catalog;
    std::memcpy(&catalog, catalogBefore_, sizeof(ProductCatalog));
    audit(entryPoint_, CallerInputChanges(input, input_, catalog, catalog_));
}
