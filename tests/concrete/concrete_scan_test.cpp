#include "design/DesignTestSupport.h"

#include "engine/DesignDriver.h"

#include <cmath>

// The concrete checks inside a whole calculation: the profile maxima collect every scan step,
// while the per-anchor ratios describe the governing position.
namespace {

TEST(ConcreteInTheScan, MaximaCoverEveryStepRatiosTheGoverningOne) {
    // Default position (TR 047, 28/15, L = 150, N = 4 kN, V_y = 3 kN); the load travels from 25 to
    // 125 mm and the step utilisation is made highest at mid-span, x = 75.
    auto m = NewModel();
    FakeDesignEnvironment env(*m);
    env.interaction = [](Document& model) {
        model.design.results.maxOverallAnchorUtilisation[model.design.results.calcProfile] =
            -std::fabs(model.design.results.scanLoadX[1] - 75.0f);
    };
    CalculateOn(*m, env);
    const ResultArrays& r = m->design.results;
    ASSERT_FLOAT_EQ(r.governingLoadX[1], 75.0f);
    // At x = 75 both anchors take N = 2, V_y = 1.5 (equal weights); psi_ch,s,N = 1/(1 + (1 -
    // 100/222.75)^1.5) = 0.709684; N_Rk,c = 11.90452 * 0.709684 = 8.448449;
    // beta_N7 = 2 / (8.448449/1.5) = 0.355095; beta_V6,y = 1.5 / (8.448449/1.5) = 0.266321.
    EXPECT_NEAR(r.betaN7PerAnchor[1][1], 0.355095f, 1e-4f);
    EXPECT_NEAR(r.betaN7PerAnchor[2][1], 0.355095f, 1e-4f);
    EXPECT_NEAR(r.betaV6yPerAnchor[2][1], 0.266321f, 1e-4f);
    // The maxima hold the load over an anchor (x = 25 or 125): beta_N7 = 0.406053 and
    // beta_V6,y = 0.304540 (see the default position test).
    EXPECT_NEAR(r.maxTensionConcreteUtilisation[1], 0.406053f, 1e-4f);
    EXPECT_NEAR(r.maxConcreteShearYUtilisation[1], 0.304540f, 1e-4f);
    EXPECT_FLOAT_EQ(r.maxConcreteShearXUtilisation[1], 0.0f);
}

} // namespace
