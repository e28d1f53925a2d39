#pragma once

struct Document;

// x^k, with 0 for x = 0 whatever k.
float InteractionPower(float x, float k);

// Steel tension-shear interaction of the design rule for one anchor or load point: CEN/TS
// bN² + bVy² + bVx²; TR 047 by load component case with the exponent k. In case 1 a shear along
// the channel at or above its resistance (bVx >= 1) leaves no room for the rest: the interaction
// fails with a finite ratio.
float SteelInteraction(int designRule, int loadCase, float k, float bN, float bVy, float bVx);

// Whether VerifyScanStepInteraction writes the result slots of every anchor and load point (the
// default), or works out only what the search for the governing step reads: the running maxima,
// the decisive anchor and load point and the profiles' utilisations and verdicts. Each step resets
// the slots before it writes them, so a scan whose steps skip them and whose recomputation at the
// governing step writes them leaves every slot as steps writing them all would. Set for this
// thread while the object lives; the mode before it comes back at its end.
class ScanStepSlots {
public:
    explicit ScanStepSlots(bool written);
    ~ScanStepSlots();
    ScanStepSlots(const ScanStepSlots&) = delete;
    ScanStepSlots& operator=(const ScanStepSlots&) = delete;

private:
    bool before_;
};
