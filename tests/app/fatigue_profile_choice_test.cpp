#include <gtest/gtest.h>

#include "CalculatingFixture.h"
#include "engine/SteelFailure.h"
#include "panels/Form_07_Belastung.h"

// Through the program: under CEN/TS the profile list keeps 28/15 when fatigue is ticked, and the
// design of 28/15 fails on fatigue (no resistance) however small the load range; under TR 047 the
// fatigue list offers no 28/15, and ticking fatigue moves the design to 40/26P, whose values exist.
TEST(FatigueWithoutProductValues, ProgramFailsTheProfileWithoutValues) {
    struct Case {
        int designRule;
        int designedProfile;
        bool noResistance;
    };
    const Case cases[] = {{0, 1, true}, {1, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designRule);
        CalculatingFixture f;
        Document& m = f.m();
        m.input.designRule = c.designRule;
        f.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
        f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), 1);
        auto& loads = f.app->window<TForm07_Belastung>();
        loads.get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
        f.enter(loads.get<ui::Edit>("E_Lastschwingbreite"), "0.1");
        f.calculate();

        ASSERT_EQ(m.design.results.hasValidResults, 1);
        const int p = m.input.profileIndex;
        EXPECT_EQ(p, c.designedProfile);
        const ResultArrays& r = m.design.results;
        if (c.noResistance) {
            EXPECT_EQ(r.maxFatigueAnchorUtilisation[p], kNoResistanceRatio);
            EXPECT_EQ(r.maxFatigueLoadUtilisation[p], kNoResistanceRatio);
            EXPECT_EQ(r.utilisationPerProfile[p], kNoResistanceRatio);
            EXPECT_EQ(m.design.results.designOkPerProfile[p], 0);
        } else {
            EXPECT_GT(r.maxFatigueLoadUtilisation[p], 0);
            EXPECT_LT(r.maxFatigueLoadUtilisation[p], kNoResistanceRatio);
            EXPECT_LT(r.maxFatigueAnchorUtilisation[p], kNoResistanceRatio);
        }
    }
}
