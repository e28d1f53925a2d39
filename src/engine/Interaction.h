#pragma once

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

// Whether the step in hand writes every result slot (see ScanStepSlots).
bool ScanStepWritesEverySlot();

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
