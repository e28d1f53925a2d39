#pragma once

// The progress window's advance: the derivation's load placement is a step of longer operations.
class RefreshProgress {
public:
    virtual ~RefreshProgress() = default;
    // ProgressBar1's position += step (the bar stops at its maximum).
    virtual void AdvanceProgressBar(int step) = 0;
};
