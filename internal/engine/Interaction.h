#pragma once

#include "model/ProductCatalog.h"

#include <array>
#include <cstdint>

struct Document;

// x^k, with 0 for x = 0 whatever k.
float InteractionPower(float x, float k);

// Steel tension-shear interaction of the design rule for one anchor or load point: CEN/TS
// bN² + bVy² + bVx²; TR 047 by load component case with the exponent k. In case 1 a shear along
// the channel at or above its resistance (bVx >= 1) leaves no room for the rest: the interaction
// fails with a finite ratio.
float SteelInteraction(int designRule, int loadCase, float k, float bN, float bVy, float bVx);

// Whether a scan step writes every result slot (the default), or works out only what the search
// for the governing step reads. VerifyScanStepInteraction then writes only the running maxima, the
// decisive anchor and load point and the profiles' utilisations and verdicts; the load distribution
// and the failure checks leave the values that only the results and the reports read (and the
// fatigue check, when it is enabled). Each step resets the slots before it writes them, and the
// recomputation at the governing step writes every value, so a scan whose steps skip them leaves
// every slot as steps writing them all would. Set for this thread while the object lives; the mode
// before it comes back at its end.
class ScanStepSlots {
public:
    explicit ScanStepSlots(bool written);
    ~ScanStepSlots();
    ScanStepSlots(const ScanStepSlots&) = delete;
    ScanStepSlots& operator=(const ScanStepSlots&) = delete;

private:
    bool before_;
};

class ScanStepLoadPoints;

// The state of this thread's scan step in hand, read at every step (ScanStepSlots and
// ScanStepLoadPoints set it).
namespace scan_step {
extern constinit thread_local bool slotsWritten;
extern constinit thread_local ScanStepLoadPoints* loadPoints;
} // namespace scan_step

// Whether the step in hand writes every result slot (see ScanStepSlots).
inline bool ScanStepWritesEverySlot() {
    return scan_step::slotsWritten;
}

// While the object lives, the steps of this thread's scans write every slot as the recomputation
// does (the scan's search-only steps are not taken): to compare the two.
class ScanStepsWriteEverySlot {
public:
    ScanStepsWriteEverySlot();
    ~ScanStepsWriteEverySlot();
    ScanStepsWriteEverySlot(const ScanStepsWriteEverySlot&) = delete;
    ScanStepsWriteEverySlot& operator=(const ScanStepsWriteEverySlot&) = delete;

    // Whether such an object lives on this thread.
    static bool Active();

private:
    bool before_;
};

// The ratios of a load point that its interaction reads.
struct LoadPointRatios {
    float n3;        // lips, tension
    float v4y;       // lips, shear across
    float v4x;       // lips, shear along
    float boltShear; // bolt, shear (with the lever arm under a stand-off)
    float n4;        // bolt, tension
};

// The load points' ratios that the steel checks of a scan step working out only what the search
// reads hand to the step's interaction in place of their result slots: during a scan nothing but
// the interaction reads those slots, and the recomputation at the governing step writes them. Lives
// for one step; while it lives, the bolt checks (but a bracket's, whose search asks the rules) and
// the lip checks of such a step fill it, and the interaction takes from it the ratios each of them
// handed over for its profile's load points (the others from their slots).
class ScanStepLoadPoints {
public:
    // Taken by this thread's step in hand where `taken` (else the object stands for nothing).
    explicit ScanStepLoadPoints(bool taken);
    ~ScanStepLoadPoints();
    ScanStepLoadPoints(const ScanStepLoadPoints&) = delete;
    ScanStepLoadPoints& operator=(const ScanStepLoadPoints&) = delete;

    // The object of this thread's step in hand, or nullptr.
    static ScanStepLoadPoints* Current() { return scan_step::loadPoints; }

    // The ratios [j] of profile p's load points 1..loads, where the bolt checks (the lip checks)
    // handed theirs over; else nullptr.
    const LoadPointRatios* HandedBoltRatios(int p, int loads) const;
    const LoadPointRatios* HandedLipRatios(int p, int loads) const;
    // Where the bolt checks (the lip checks) of profile p hand over their ratios [j] of load points
    // 1..loads (n4 and boltShear; n3, v4y and v4x).
    LoadPointRatios* BoltRatios(int p, int loads);
    LoadPointRatios* LipRatios(int p, int loads);

private:
    ScanStepLoadPoints* before_;
    std::int32_t boltProfile_ = 0;
    std::int32_t boltLoads_ = -1;
    std::int32_t lipProfile_ = 0;
    std::int32_t lipLoads_ = -1;
    std::array<LoadPointRatios, kMaxLoads + 1> ratios_; // 1..loads written before they are read
};
