// The options window on a started App: its handlers, the restore button, closing, the modal
// showing from the toolbar and the profile reset that the double-serrated bolts run.

#include "PanelTestSupport.h"

#include "app/Form_Options.h"
#include "engine/CharacteristicValues.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"

#include <gtest/gtest.h>

#include <vector>

// Channel heights (profile table) per profile 1..10: 15 17 25 30 33 49 22 30 34 48.
// h_ef CEN/TS: 45 76 79 94 155 179 79 94 155 179; TR 047: 45 76 79 94 155 179 76 94 156 179.

namespace {

struct RecordingOptionsRow : PanelStorage {
    int rows = 0;
    int loadRows = 0;
    void UpdateMenu_OptionsRow() override { ++rows; }
    void InsertMenu07_LastGridRow(int) override { ++loadRows; }
    void RewriteMenu07_LastGridRows() override { ++loadRows; }
    void UpdateMenu07_LastGridRows() override { ++loadRows; }
};

struct OptionsFixture : PanelFixture {
    RecordingOptionsRow optionsRow;
    OptionsFixture() { app->panelContext().setStorage(&optionsRow); }
    TFormOptions& options() { return app->window<TFormOptions>(); }
};

} // namespace

TEST(OptionsWindow, YieldStrengthIsHeldBetween400And600) {
    struct Case {
        std::string typed;
        float stored;
        std::string shown;
    };
    for (const Case& k :
         std::vector<Case>{{"350", 400, "400"}, {"800", 600, "600"}, {"550", 550, "550"}, {"", 500, "500"}}) {
        SCOPED_TRACE(k.typed);
        OptionsFixture f;
        f.enter(f.options().get<ui::Edit>("E_Streckgrenze"), k.typed);
        EXPECT_FLOAT_EQ(f.m().input.reinforcementYieldStrength, k.stored);
        EXPECT_EQ(f.options().get<ui::Edit>("E_Streckgrenze").text(), k.shown);
    }
}

TEST(OptionsWindow, UtilisationAndCalculationOption) {
    OptionsFixture f;
    auto& o = f.options();
    o.get<ui::CheckBox>("ChB_AuslastZul").click();
    EXPECT_FLOAT_EQ(f.m().input.allowedUtilisation, 1.03f);
    o.get<ui::CheckBox>("ChB_AuslastZul").click();
    EXPECT_FLOAT_EQ(f.m().input.allowedUtilisation, 1.0f);
    EXPECT_FALSE(o.get<ui::GroupBox>("GB_Options").visible());
    o.get<ui::RadioButton>("RB_Options2").setChecked(true);
    EXPECT_EQ(f.m().input.calculationOption, 2);
    o.get<ui::RadioButton>("RB_Options1").setChecked(true);
    EXPECT_EQ(f.m().input.calculationOption, 1);
}

// A user h_ef below the selected profile's channel height is raised to it and stored for all ten.
TEST(OptionsWindow, UserHefIsAtLeastTheSelectedChannelHeight) {
    struct Case {
        int profileItem;
        std::string typed;
        float stored;
    };
    for (const Case& k : std::vector<Case>{{6, "20", 49}, {6, "120", 120}, {1, "20", 20}}) {
        SCOPED_TRACE(k.typed + " on " + std::to_string(k.profileItem));
        OptionsFixture f;
        auto& o = f.options();
        f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), k.profileItem);
        o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
        EXPECT_TRUE(o.get<ui::Edit>("E_hefbenutzerdef").enabled());
        f.enter(o.get<ui::Edit>("E_hefbenutzerdef"), k.typed);
        EXPECT_EQ(o.get<ui::Edit>("E_hefbenutzerdef").text(), std::to_string(static_cast<int>(k.stored)));
        for (size_t q = 1; q <= 10; ++q)
            EXPECT_FLOAT_EQ(f.m().input.userHefPerProfile[q], k.stored);
    }
}

// With "all channels" the selected profile is 1 (h_ch 15): 20 stays 20, yet profile 6 (h_ch 49)
// works and calculates with 49. As first written profile 6 took 20, below its own channel.
TEST(OptionsWindow, EveryProfileWorksWithAtLeastItsOwnChannelHeight) {
    OptionsFixture f;
    auto& o = f.options();
    f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
    ASSERT_EQ(f.m().input.profileIndex, 1);
    o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
    f.enter(o.get<ui::Edit>("E_hefbenutzerdef"), "20");
    const std::vector<std::pair<size_t, float>> working = {{1, 20}, {3, 25}, {6, 49}, {10, 48}};
    for (auto [q, hef] : working)
        EXPECT_FLOAT_EQ(f.m().design.calc.hefPerProfile[q], hef) << "options, profile " << q;
    for (int rule : {0, 1}) {
        f.m().input.designRule = rule;
        SelectCharacteristicValues(f.m());
        for (auto [q, hef] : working)
            EXPECT_FLOAT_EQ(f.m().design.calc.hefPerProfile[q], hef)
                << "driver, rule " << rule << ", profile " << q;
    }
}

TEST(OptionsWindow, UntickingUserHefReturnsToTheDesignRulesTable) {
    struct Case {
        int rule;
        float p7, p9;
    };
    for (const Case& k : std::vector<Case>{{0, 79, 155}, {1, 76, 156}}) {
        SCOPED_TRACE(k.rule);
        OptionsFixture f;
        auto& o = f.options();
        f.m().input.designRule = k.rule;
        o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
        f.enter(o.get<ui::Edit>("E_hefbenutzerdef"), "300");
        ASSERT_FLOAT_EQ(f.m().design.calc.hefPerProfile[7], 300);
        o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
        EXPECT_EQ(f.m().input.userHefEnabled, 0);
        EXPECT_FALSE(o.get<ui::Edit>("E_hefbenutzerdef").enabled());
        EXPECT_FLOAT_EQ(f.m().design.calc.hefPerProfile[7], k.p7);
        EXPECT_FLOAT_EQ(f.m().design.calc.hefPerProfile[9], k.p9);
        // the edit shows the TR 047 value of the selected profile 1
        EXPECT_EQ(o.get<ui::Edit>("E_hefbenutzerdef").text(), "45");
    }
}

TEST(OptionsWindow, RestoreSetsTheDefaultsAndKeepsMaxKcrV) {
    OptionsFixture f;
    auto& o = f.options();
    Document& m = f.m();
    f.enter(o.get<ui::Edit>("E_Streckgrenze"), "450");
    o.get<ui::CheckBox>("ChB_HintEnab").click();
    o.get<ui::CheckBox>("ChB_AuslastZul").click();
    o.get<ui::RadioButton>("RB_Options2").setChecked(true);
    o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
    f.enter(o.get<ui::Edit>("E_hefbenutzerdef"), "300");
    o.get<ui::CheckBox>("ChB_maxKcrV").click();
    ASSERT_EQ(f.app->settings().hintsEnabled, 0);
    ASSERT_EQ(m.input.maxKcrVEnabled, 1);
    o.get<ui::Button>("BitBtn_KonfWiederher").click();
    EXPECT_FLOAT_EQ(m.input.reinforcementYieldStrength, 500);
    EXPECT_EQ(o.get<ui::Edit>("E_Streckgrenze").text(), "500");
    EXPECT_TRUE(o.get<ui::Edit>("E_Streckgrenze").focused());
    EXPECT_EQ(f.app->settings().hintsEnabled, 1);
    EXPECT_TRUE(f.main().get<ui::SpeedButton>("SpBtn_Calc").showHint());
    EXPECT_FLOAT_EQ(m.input.allowedUtilisation, 1.0f);
    EXPECT_EQ(m.input.calculationOption, 1);
    EXPECT_TRUE(o.get<ui::RadioButton>("RB_Options1").checked());
    EXPECT_EQ(m.input.userHefEnabled, 0);
    EXPECT_EQ(o.get<ui::Edit>("E_hefbenutzerdef").text(), "100");
    EXPECT_FALSE(o.get<ui::Edit>("E_hefbenutzerdef").enabled());
    for (size_t q = 1; q <= 10; ++q)
        EXPECT_FLOAT_EQ(m.input.userHefPerProfile[q], 100);
    EXPECT_FLOAT_EQ(m.design.calc.hefPerProfile[6], 179);
    EXPECT_EQ(m.input.doubleSerratedBolts, 0);
    EXPECT_EQ(m.input.maxKcrVEnabled, 1);
    EXPECT_TRUE(o.get<ui::CheckBox>("ChB_maxKcrV").checked());
}

TEST(OptionsWindow, HintSwitchReachesTheToolbarAndTheSettingsFile) {
    OptionsFixture f;
    auto& o = f.options();
    o.get<ui::CheckBox>("ChB_HintEnab").click();
    EXPECT_EQ(f.app->settings().hintsEnabled, 0);
    for (ui::SpeedButton* b :
         {&f.main().get<ui::SpeedButton>("SpBtn_PrjOpen"), &f.main().get<ui::SpeedButton>("SpBtn_Konsolen"),
          &f.main().get<ui::SpeedButton>("SpBtn_Dxf")})
        EXPECT_FALSE(b->showHint());
    f.app->settings().hintsEnabled = 1;
    f.app->settingsFile().ReadSettingsFile();
    EXPECT_EQ(f.app->settings().hintsEnabled, 0);
}

// The toolbar button shows the window modally through the host; closing writes the position's row,
// refreshes, and after a change of an option the calculation reads the results are stale.
TEST(OptionsWindow, ShownModallyClosingWritesTheRowAndRefreshes) {
    struct Case {
        const char* name;
        bool changeYield;
        bool closeBox;
        bool invalid;
    };
    for (const Case& k : std::vector<Case>{{"close button, nothing changed", false, false, false},
                                           {"close button, yield changed", true, false, true},
                                           {"close box, yield changed", true, true, true}}) {
        SCOPED_TRACE(k.name);
        OptionsFixture f;
        auto& o = f.options();
        f.m().design.results.hasValidResults = 1;
        f.host.modalAnswers.push_back([&](ui::Form& form) {
            EXPECT_EQ(&form, &o);
            EXPECT_TRUE(o.get<ui::Edit>("E_Streckgrenze").focused());
            if (k.changeYield) f.enter(o.get<ui::Edit>("E_Streckgrenze"), "450");
            f.markDrawing();
            if (k.closeBox)
                o.close();
            else
                o.get<ui::Button>("BitBtn_Close").click();
            return ui::ModalResult::None;
        });
        f.main().get<ui::SpeedButton>("SpBtn_Option").click();
        EXPECT_EQ(f.host.modalForms, std::vector<std::string>{"FormOptions"});
        EXPECT_EQ(f.optionsRow.rows, 1);
        EXPECT_TRUE(f.redrawn());
        EXPECT_EQ(f.m().design.results.hasValidResults, k.invalid ? 0 : 1);
    }
}

TEST(OptionsWindow, ReturnMovesToTheNextControl) {
    OptionsFixture f;
    auto& o = f.options();
    o.show();
    ASSERT_TRUE(o.get<ui::Edit>("E_Streckgrenze").focused());
    EXPECT_EQ(o.get<ui::Edit>("E_Streckgrenze").keyPress(ui::keyReturn), 0U);
    EXPECT_TRUE(o.get<ui::CheckBox>("ChB_HintEnab").focused());
}

// A tick of the user with stainless steel: galvanised steel, one material, the profile reset.
TEST(OptionsWindow, DoubleSerratedBoltsByTheUserSwitchToGalvanisedAndResetTheProfile) {
    OptionsFixture f;
    auto& o = f.options();
    auto& c = f.channel();
    f.choose(c.get<ui::ComboBox>("CB_Material"), 1);
    ASSERT_EQ(f.m().input.channelMaterial, 2);
    f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
    f.m().design.results.hasValidResults = 1;
    o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").click();
    EXPECT_EQ(f.m().input.doubleSerratedBolts, 1);
    EXPECT_EQ(f.m().input.channelMaterial, 1);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Material").itemCount(), 1);
    EXPECT_EQ(f.m().input.profileIndex, 7);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 7);
    EXPECT_EQ(f.m().design.results.hasValidResults, 0);
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel8").collapsed());
    // unticked by the user: stainless is offered again
    o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").click();
    EXPECT_EQ(f.m().input.doubleSerratedBolts, 0);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Material").itemCount(), 2);
}

// A tick set in code (reset, a loaded position) mirrors the box and runs nothing else. As first
// written it acted on a shared scratch value instead, so a code tick could leave the member stale.
TEST(OptionsWindow, DoubleSerratedBoltsSetInCodeOnlyMirrorTheBox) {
    OptionsFixture f;
    auto& o = f.options();
    f.choose(f.channel().get<ui::ComboBox>("CB_Material"), 1);
    o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").setChecked(true);
    EXPECT_EQ(f.m().input.doubleSerratedBolts, 1);
    EXPECT_EQ(f.m().input.channelMaterial, 2);
    o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").setChecked(false);
    EXPECT_EQ(f.m().input.doubleSerratedBolts, 0);
}

// A new project is galvanised without Plus: the raised k12 (7.5 cracked) lifts 40/25 (7.2), 49/30
// (6.8) and 40/22 (6.5), which the report flags.
TEST(OptionsWindow, MaxKcrVRefillsTheEdgeFactors) {
    OptionsFixture f;
    auto& o = f.options();
    o.get<ui::CheckBox>("ChB_maxKcrV").click();
    EXPECT_EQ(f.m().input.maxKcrVEnabled, 1);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(f.m().design.calc.alphaPFromExpertReport[p], p == 3 || p == 4 || p == 7 ? 1.0f : 0.0f) << p;
}

// The profiles the report flags follow the Plus box as they follow the fatigue box and the material:
// stainless without Plus (cracked k12 of its row below 7.5) flags 2, 3, 4, 5, 7, 8 and 9; with Plus
// 2, 4, 5, 7, 8 and 9; the Z41/22 box clears Plus again. The position opens with the flags its
// stored boxes give, so a flag left from the box's earlier state would be read differently.
TEST(OptionsWindow, MaxKcrVFlagsFollowThePlusBox) {
    OptionsFixture f;
    f.options().get<ui::CheckBox>("ChB_maxKcrV").click();
    auto& channel = f.channel();
    PanelFixture::choose(channel.get<ui::ComboBox>("CB_Material"), 1);
    ASSERT_EQ(f.m().input.channelMaterial, 2);
    auto flagged = [&f] {
        std::vector<int> profiles;
        for (int p = 1; p <= 10; ++p)
            if (f.m().design.calc.alphaPFromExpertReport[p] == 1.0f) profiles.push_back(p);
        return profiles;
    };
    EXPECT_EQ(flagged(), (std::vector<int>{2, 3, 4, 5, 7, 8, 9}));
    channel.get<ui::CheckBox>("ChB_VIRN_Plus").click();
    ASSERT_EQ(f.m().input.plusChannelEnabled, 1);
    EXPECT_EQ(flagged(), (std::vector<int>{2, 4, 5, 7, 8, 9}));
    channel.get<ui::CheckBox>("ChB_VIRN_Z4122").click();
    ASSERT_EQ(f.m().input.plusChannelEnabled, 0);
    EXPECT_EQ(flagged(), (std::vector<int>{2, 3, 4, 5, 7, 8, 9}));
}

// The profile reset under CEN/TS: the galvanised list offers no profile 7, so the list keeps its
// item. As first written profile 7, a placeholder there, was evaluated.
TEST(ProfileReset, SelectsProfileSevenOnlyWhereTheListOffersIt) {
    struct Case {
        int rule;
        int profile;
    };
    for (const Case& k : std::vector<Case>{{1, 7}, {0, 3}}) {
        SCOPED_TRACE(k.rule);
        OptionsFixture f;
        f.m().input.designRule = k.rule;
        f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), 3);
        f.m().design.results.hasValidResults = 1;
        f.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
        EXPECT_EQ(f.m().input.profileIndex, k.profile);
        EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), k.profile);
        EXPECT_EQ(f.m().input.profilesToEvaluate, 1);
        EXPECT_EQ(f.m().design.results.hasValidResults, 0);
        EXPECT_EQ(f.channel().get<ui::Edit>("E_AnzahlAnker").text(),
                  std::to_string(f.m().input.anchorCountPerProfile[static_cast<size_t>(k.profile)]));
    }
}
