#pragma once

#include "engine/ResultsReset.h"
#include "model/Document.h"

// The clearing every scan step once did, kept to compare against: before each distribution the
// anchor forces of all 50 slots of the profile in hand and of every later profile, and before each
// interaction the running results of all 50 slots of those profiles. Wraps any design environment.
template <class Environment> class FullScanClearing : public Environment {
public:
    using Environment::Environment;

    void BeforeStepDistribution(Document& m, int p) override {
        ResultArrays& r = m.design.results;
        for (int i = 1; i <= kMaxLoads; ++i)
            for (int q = p; q <= kProfileCount; ++q)
                r.anchorNEd[i][q] = r.anchorNEdMin[i][q] = r.anchorDeltaNEd[i][q] = r.anchorVEdY[i][q] =
                    r.anchorVEdX[i][q] = r.anchorVEd[i][q] = 0;
        Environment::BeforeStepDistribution(m, p);
    }

    void VerifyStepInteraction(Document& m) override {
        for (int q = m.design.results.calcProfile; q <= kProfileCount; ++q)
            ResetProfileResults(m.design.results, q);
        Environment::VerifyStepInteraction(m);
    }
};
