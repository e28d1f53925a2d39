#include <gtest/gtest.h>

#include "CalculatingFixture.h"
#include "engine/SteelFailure.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_07_Belastung.h"

namespace {

// A started program, calculated through its own controls: the Z41/22 channel ticked, fire design
// on (reinforced member), one load N_Ed = 1.0 kN, V_Ed,y = 0.5 kN.
struct Z4122FireFixture : CalculatingFixture {
    void setLoad() {
        for (int p = 1; p <= 10; ++p)
            m().input.loadNEdPerProfile[p][1] = 1.0f;
        m().input.loadVyEd[1] = 0.5f;
    }
};

} // namespace

// Under fire the bolt check keeps the size it starts from, so the automatic choice must start at a
// size the serrated bolts hold values for: M12 (the Z41/22 channel takes M12 and M16 only).
// Fire resistances of the serrated M12 (the tension table; shear holds the same numbers), with the
// fire partial factor 1.0:
//   galvanised R30 2.26: beta_N4 = 1.0/2.26 = 0.44248, beta_V1 = 0.5/2.26 = 0.22124
//   galvanised R120 1.13: beta_N4 = 1.0/1.13 = 0.88496, beta_V1 = 0.5/1.13 = 0.44248
//   stainless R60 2.82: beta_N4 = 1.0/2.82 = 0.35461, beta_V1 = 0.5/2.82 = 0.17730
// The profile list on all channels keeps "auto" (the engine chooses); on the Z41/22 item the bolt
// list itself moves up to M12. Either way nothing reads the empty M10 row.
TEST(Z4122FireBoltChoice, StartsAtTheSmallestSerratedSize) {
    struct Case {
        int profileItem;
        bool stainless;
        int fireClassItem; // 0 R30 .. 3 R120
        float betaN4, betaV1;
    };
    const Case cases[] = {
        {0, false, 0, 0.44248f, 0.22124f},
        {3, false, 0, 0.44248f, 0.22124f},
        {0, false, 3, 0.88496f, 0.44248f},
        {0, true, 1, 0.35461f, 0.17730f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.profileItem << " stainless " << c.stainless
                                        << " class " << c.fireClassItem);
        Z4122FireFixture f;
        auto& channel = f.channel();
        if (c.stainless) f.choose(channel.get<ui::ComboBox>("CB_Material"), 1);
        channel.get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        ASSERT_EQ(f.m().input.z4122ChannelEnabled, 1);
        f.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), c.profileItem);
        f.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), 0);
        f.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
        auto& loads = f.app->window<TForm07_Belastung>();
        loads.get<ui::CheckBox>("ChB_Brandbelastung07").toggleByUser(true);
        f.choose(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer"), c.fireClassItem);
        f.setLoad();
        f.calculate();

        const Document& m = f.m();
        ASSERT_EQ(m.design.results.hasValidResults, 1);
        EXPECT_EQ(m.input.profileIndex, 3);
        EXPECT_EQ(m.input.boltSizePerProfile[3], 3); // M12
        EXPECT_NEAR(m.design.results.betaN4PerLoad[1][3], c.betaN4, 1e-4);
        EXPECT_NEAR(m.design.results.betaV1PerLoad[1][3], c.betaV1, 1e-4);
        EXPECT_LT(m.design.results.utilisationPerProfile[3], kNoResistanceRatio);
    }
}
