// Profile 6 under a large shear with a stand-off: only M30 holds, and whether the bolt grade list has
// been filled yet must not matter (the rule reads the model's bolt grade, which the list mirrors).
#include "ProgramDesignSetup.h"

#include "engine/DesignDriver.h"
#include "model/RulesPlacement.h"

#include <gtest/gtest.h>

namespace {

struct Probe {
    int boltSize;
    float betaV5;
    float utilisation;
    int ok;
};

// Profile 6 alone, 650 mm, stand-off 40, fixture 20, one load N = 5, V_y = 14, galvanised bolts on
// "auto"; the channel panel's lists filled as the program fills them, the bolt grade list filled or
// left empty.
Probe Calculate(bool gradeListFilled) {
    App app;
    Document& m = app.model();
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, 6);
    if (!gradeListFilled)
        app.window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Werkstoffgute").clearItems();
    m.input.channelLength = 650;
    SetAnchorCountsForLength(m.input);
    m.input.standoffDistance = 40;
    m.input.fixtureThickness = 20;
    for (int p = 1; p <= 10; ++p)
        m.input.loadNEdPerProfile[p][1] = 5;
    m.input.loadVyEd[1] = 14;
    DesignAppEnvironment env(app, views);
    CalculateWithResultsWindow(app, env, false);
    return {m.input.boltSizePerProfile[6], m.design.results.betaV5PerLoad[1][6],
            m.design.results.utilisationPerProfile[6], m.design.results.designOkPerProfile[6]};
}

// M30 8.8 on profile 6: N_Rk,s = 324.1, N_Rd,s = 324.1/1.5 = 216.0667, beta_N4 = 5/216.0667 =
// 0.023141; M0_Rk,s = min(0.5 * 324.1 * 49, 0.5 * 81 * 49, 1799) = 1799 Nm, M_Rk,s = 1799 * (1 -
// 0.023141) = 1757.369, V_Rk,s,M = 1757.369 / (0.040 + 0.020/2) * 0.001 = 35.14739, beta_V5 = 14 /
// (35.14739/1.25) = 0.497903, which governs the profile (the anchors stay below 0.25).
TEST(BoltGradeProbe, Profile6ReachesM30WithOrWithoutTheGradeList) {
    for (bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "grade list filled" : "grade list empty");
        const Probe probe = Calculate(filled);
        EXPECT_EQ(probe.boltSize, 7);
        EXPECT_NEAR(probe.betaV5, 0.497903, 2e-5);
        EXPECT_NEAR(probe.utilisation, 0.497903, 2e-5);
        EXPECT_EQ(probe.ok, 1);
    }
}

} // namespace
