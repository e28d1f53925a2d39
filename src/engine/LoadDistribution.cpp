#include "engine/LoadDistribution.h"

#include "engine/DesignInvariant.h"
#include "model/ProjectModel.h"

#include <algorithm>
#include <cmath>

void PositionLoadGroup(ProjectModel& m, float x0) {
    const int n = m.loadCount;
    RequireInvariant(n >= 0 && n <= kMaxLoads, "load count outside 0..50");
    switch (m.loadArrangement) {
    case 1:
        m.scanLoadX[1] = x0;
        break;
    case 2:
    case 3:
        m.scanLoadX[1] = x0;
        for (int j = 2; j <= n; ++j)
            m.scanLoadX[j] = m.scanLoadX[j - 1] + m.loadSpacing;
        break;
    case 4: {
        // Shift the group as a whole; loadX still holds the positions before this call.
        const float shift = m.loadX[1] - x0;
        m.scanLoadX[1] = x0;
        for (int j = 2; j <= n; ++j)
            m.scanLoadX[j] = m.loadX[j] - shift;
        break;
    }
    default:
        break;
    }
    for (int j = 1; j <= n; ++j)
        m.loadX[j] = m.scanLoadX[j];
}

float InfluenceLength(float iy, float s) {
    return static_cast<float>(13.0 * std::pow(static_cast<double>(iy), 0.05) *
                              std::sqrt(static_cast<double>(s)));
}

void DistributeLoadsToAnchors(ProjectModel& m) {
    ResultArrays& r = m.results;
    const int p = m.calcProfile;
    RequireInvariant(p >= 1 && p <= kProfileCount, "profile outside 1..10");
    const int n = m.anchorCountPerProfile[p];
    RequireInvariant(n >= 2 && n <= kMaxLoads && m.loadCount >= 0 && m.loadCount <= kMaxLoads,
                     "anchor count outside 2..50 or load count outside 0..50");
    const float s = m.anchorSpacingPerProfile[p];

    // 1. Clear the anchor forces of this and every higher-numbered profile.
    for (int i = 1; i <= kMaxLoads; ++i)
        for (int q = p; q <= kProfileCount; ++q)
            r.anchorNEd[i][q] = r.anchorNEdMin[i][q] = r.anchorDeltaNEd[i][q] = r.anchorVEdY[i][q] =
                r.anchorVEdX[i][q] = r.anchorVEd[i][q] = 0;

    // 2. Influence length.
    const float li = InfluenceLength(m.iyPerProfile[p], s);
    const float fatigueLength = li - s / 2.0f;
    const float deltaNEk = m.fatigueLoadRange * m.gammaFFat;

    // 3.-4. Shares of each load.
    for (int j = 1; j <= m.loadCount; ++j) {
        const float x = m.scanLoadX[j];
        float t[kMaxLoads + 1];
        float f[kMaxLoads + 1];
        float sumT = 0;
        float sumF = 0;
        for (int i = 1; i <= n; ++i) {
            const float d = std::fabs(x - r.anchorX[i][p]);
            t[i] = std::max((li - d) / li, 0.0f);
            f[i] = d <= s / 2.0f ? 1.0f : fatigueLength > 0 ? std::max((li - d) / fatigueLength, 0.0f) : 0.0f;
            sumT += t[i];
            sumF += f[i];
        }
        const float nEd = m.loadNEdPerProfile[p][j];
        const float nMin = m.designLoadsEntered == 1 ? nEd : m.loadNg[j] * m.gammaG;
        for (int i = 1; i <= n; ++i) {
            if (sumT > 0) {
                const float w = t[i] / sumT;
                r.anchorNEd[i][p] += w * nEd;
                r.anchorVEdY[i][p] += w * m.loadVyEd[j];
                r.anchorNEdMin[i][p] += w * nMin;
            }
            if (sumF > 0) r.anchorDeltaNEd[i][p] += f[i] / sumF * deltaNEk;
        }
    }

    // 5.-6. Shear along the channel, equally; resultant shear.
    float sumVx = 0;
    for (int j = 1; j <= m.loadCount; ++j)
        sumVx += m.loadVxEd[j];
    for (int i = 1; i <= n; ++i) {
        r.anchorVEdX[i][p] = sumVx / static_cast<float>(n);
        r.anchorVEd[i][p] =
            std::sqrt(r.anchorVEdY[i][p] * r.anchorVEdY[i][p] + r.anchorVEdX[i][p] * r.anchorVEdX[i][p]);
    }
}
