#include "PanelTestSupport.h"

#include "app/DesignAppEnvironment.h"
#include "engine/DesignDriver.h"
#include "model/RulesMember.h"

#include <gtest/gtest.h>

#include <vector>

// Product values used below (per profile 1..10):
//   end distance   25 25 25 25 35 35 25 25 35 35
//   s_min          50 50 50 50 100 100 50 100 100 130
//   s_max          200 200 250 250 270 400 250 250 270 400
//   least length   100 100 100 100 200 200 100 100 200 200

TEST(ChannelPanel, DockFillsTheListsAndMovesBothGroupsIntoTheSecondPanel) {
    PanelFixture f;
    auto& c = f.channel();
    EXPECT_TRUE(c.isDocked);
    EXPECT_EQ(c.get<ui::GroupBox>("GrB_Schiene").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel2"));
    EXPECT_EQ(c.get<ui::GroupBox>("GrB_Schraube").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel2"));
    EXPECT_EQ(c.get<ui::GroupBox>("GrB_Schraube").height(), 162);
    EXPECT_FALSE(c.get<ui::CheckBox>("ChB_Langloch").visible());
    EXPECT_FALSE(c.get<ui::Edit>("E_KonsoleEinspanngrad").visible());
    // the bolt grade list is filled and on galvanised: the design reads its item
    ASSERT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").itemCount(), 2);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 0);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").text(), " verzinkt 4.6 bzw. 8.8 ");
    EXPECT_EQ(c.get<ui::ComboBox>("CB_TypLange").items(),
              (std::vector<std::string>{" Standard ", " Benutzerdefiniert "}));
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Lange").text(), "150");
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel2").collapsed());
}

TEST(ChannelPanel, UserLengthTakesTheLeastLengthOfTheProfile) {
    // profile 5's least length is 200; with "all channels" profile 5's applies whatever was selected
    struct Case {
        int profileItem;
        std::string typed;
        float stored;
        std::string shown;
    };
    for (const Case& k : std::vector<Case>{
             {5, "120", 200, "200"}, {0, "120", 200, "200"}, {1, "120", 120, "120"}, {5, "", 200, "200"}}) {
        SCOPED_TRACE(k.profileItem);
        PanelFixture f;
        auto& c = f.channel();
        f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 1);
        f.choose(c.get<ui::ComboBox>("CB_TypLange"), 1);
        f.enter(c.get<ui::Edit>("E_Lange"), "150");
        f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), k.profileItem);
        f.enter(c.get<ui::Edit>("E_Lange"), k.typed); // empty: the stored 150, then the least length
        EXPECT_FLOAT_EQ(f.m().input.channelLength, k.stored);
        EXPECT_EQ(c.get<ui::Edit>("E_Lange").text(), k.shown);
        EXPECT_EQ(f.main().drawingState().channelLabelTexts[4], k.shown);
    }
}

TEST(ChannelPanel, AnchorCountsPerProfileWorkedByHand) {
    // F = L - 2 e; F/(r-1) < s_min: floor(F/s_min) + 1; F/(r-1) > s_max: g = F/s_max, h = floor(g),
    // h + 1 when g - h < 0.001, else h + 2; at least 2.
    struct Case {
        std::string length;
        std::string typed;
        int p1, p5, p10;
    };
    const std::vector<Case> cases = {
        // 300 mm, 10 typed: p1 F = 250, 250/9 < 50 -> 250/50 + 1 = 6; p5 F = 230 -> 2 + 1 = 3;
        // p10 F = 230, 230/130 = 1.77 -> 1 + 1 = 2
        {"300", "10", 6, 3, 2},
        // 1050 mm, 3 typed: p1 F = 1000, 500 > 200 -> g = 5.0 exactly -> 6; p5 F = 980, 490 > 270 ->
        // g = 3.63 -> 5; p10 F = 980, 490 > 400 -> g = 2.45 -> 4
        {"1050", "3", 6, 5, 4},
        // 650 mm, 12 typed: p1 F = 600, 54.5 >= 50 -> 12; p5 F = 580, 52.7 < 100 -> 5 + 1 = 6;
        // p10 580/130 = 4.46 -> 5
        {"650", "12", 12, 6, 5},
        // 1 typed counts as 2: p1 F = 250/1 > 200 -> g = 1.25 -> 3; p5 230 <= 270 -> 2; p10 -> 2
        {"300", "1", 3, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length + " / " + k.typed);
        PanelFixture f;
        auto& c = f.channel();
        f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 1);
        f.choose(c.get<ui::ComboBox>("CB_TypLange"), 1);
        f.enter(c.get<ui::Edit>("E_Lange"), k.length);
        c.get<ui::CheckBox>("ChB_AnzahlAnker").click();
        f.enter(c.get<ui::Edit>("E_AnzahlAnker"), k.typed);
        EXPECT_EQ(f.m().input.anchorCountPerProfile[1], k.p1);
        EXPECT_EQ(f.m().input.anchorCountPerProfile[5], k.p5);
        EXPECT_EQ(f.m().input.anchorCountPerProfile[10], k.p10);
        EXPECT_EQ(c.get<ui::Edit>("E_AnzahlAnker").text(),
                  std::to_string(k.p1)); // the selected profile's count
    }
}

TEST(ChannelPanel, SixtyAnchorsAreStoredAndRefusedByTheChecks) {
    // 6050 mm, 60 typed: p1 F = 6000, 6000/59 = 101.7 within 50..200 -> 60
    PanelFixture f;
    auto& c = f.channel();
    f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 1);
    f.choose(c.get<ui::ComboBox>("CB_TypLange"), 1);
    f.enter(c.get<ui::Edit>("E_Lange"), "6050");
    c.get<ui::CheckBox>("ChB_AnzahlAnker").click();
    f.enter(c.get<ui::Edit>("E_AnzahlAnker"), "60");
    EXPECT_EQ(f.m().input.anchorCountPerProfile[1], 60);
    EXPECT_EQ(c.get<ui::Edit>("E_AnzahlAnker").text(), "60");
    EXPECT_TRUE(f.listed(f.mainText("msgTooManyAnchors")));
    EXPECT_EQ(f.m().derived.hasInputErrors, 1);
}

TEST(ChannelPanel, AutoBoltOnProfileFourGalvanisedShowsM12) {
    PanelFixture f;
    auto& c = f.channel();
    f.choose(c.get<ui::ComboBox>("CB_Material"), 0);
    f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 4);
    f.choose(c.get<ui::ComboBox>("CB_Durchmesser"), 5);
    f.choose(c.get<ui::ComboBox>("CB_Durchmesser"), 0);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Durchmesser").text(), "M12");
    EXPECT_EQ(f.m().input.boltSizePerProfile[4], 3);
}

TEST(ChannelPanel, RestraintEditsKeepOneToTwoWithOneDecimal) {
    struct Case {
        std::string typed;
        float stored;
        std::string shown;
    };
    for (const Case& k : std::vector<Case>{
             {"2.5", 2.0f, "2.0"}, {"0,7", 1.0f, "1.0"}, {"", 1.0f, "1.0"}, {"1.55", 1.6f, "1.6"}}) {
        SCOPED_TRACE(k.typed);
        PanelFixture f;
        auto& c = f.channel();
        c.get<ui::CheckBox>("ChB_AbstMont").click();
        f.m().input.restraintFactor = 1.5f;
        f.enter(c.get<ui::Edit>("E_Einspanngrad"), k.typed);
        EXPECT_FLOAT_EQ(f.m().input.restraintFactor, k.stored);
        EXPECT_EQ(c.get<ui::Edit>("E_Einspanngrad").text(), k.shown);
        // the bracket bolt's restraint commits its own value with the same rule (its edit takes
        // input with the slotted hole)
        c.get<ui::CheckBox>("ChB_Langloch").click();
        f.m().input.bracketRestraintFactor = 1.5f;
        f.enter(c.get<ui::Edit>("E_KonsoleEinspanngrad"), k.typed);
        EXPECT_FLOAT_EQ(f.m().input.bracketRestraintFactor, k.stored);
        EXPECT_EQ(c.get<ui::Edit>("E_KonsoleEinspanngrad").text(), k.shown);
    }
}

TEST(ChannelPanel, SerratedWasherOfZeroKeepsThePreviousThickness) {
    PanelFixture f;
    auto& c = f.channel();
    c.get<ui::CheckBox>("ChB_Langloch").show();
    c.get<ui::CheckBox>("ChB_Langloch").click();
    f.enter(c.get<ui::Edit>("E_Zahnschebendicke"), "6");
    EXPECT_FLOAT_EQ(f.m().input.serratedWasherThickness, 6);
    f.enter(c.get<ui::Edit>("E_Zahnschebendicke"), "0");
    EXPECT_FLOAT_EQ(f.m().input.serratedWasherThickness, 6);
    EXPECT_EQ(c.get<ui::Edit>("E_Zahnschebendicke").text(), "6");
}

// Z41/22 replaces profile 3's geometry where it is read; every road that clears it gives slot 3 its
// own values back (40 x 25, c_min 50) and no road writes the catalogue. The fire c_min of the other
// profiles stays their own throughout: 2 h_ef from one side (profile 1: h_ef 45, 2 x 45 = 90),
// 2 h_ef raised to 300 from several sides (profile 6: h_ef 179, 2 x 179 = 358). Slot 3 with Z41/22
// on takes the Z41/22 h_ef 70: 2 x 70 = 140 from one side, 300 from several sides.
TEST(ChannelPanel, Z4122ClearedByAnyRoadRestoresSlotThree) {
    enum class Road { Untick, Plus };
    for (Road road : {Road::Untick, Road::Plus}) {
        SCOPED_TRACE(road == Road::Plus ? "Plus" : "untick");
        PanelFixture f;
        auto& c = f.channel();
        Document& m = f.m();
        const ProductCatalog catalogue = m.catalog;
        auto expectOwnFireMinima = [&m] {
            EXPECT_FLOAT_EQ(ValuesInForce(m.input, m.catalog, 1).cMinFireOneSided, 90);
            EXPECT_FLOAT_EQ(ValuesInForce(m.input, m.catalog, 1).cMinFireMultiSided, 300);
            EXPECT_FLOAT_EQ(ValuesInForce(m.input, m.catalog, 6).cMinFireOneSided, 358);
            EXPECT_FLOAT_EQ(ValuesInForce(m.input, m.catalog, 6).cMinFireMultiSided, 358);
        };
        m.input.fatigueEnabled = 1;
        c.get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        EXPECT_EQ(m.input.z4122ChannelEnabled, 1);
        EXPECT_EQ(m.input.fatigueEnabled, 0);
        const ProfileValuesInForce z = ValuesInForce(m.input, m.catalog, 3);
        EXPECT_FLOAT_EQ(z.bCh, 41);
        EXPECT_FLOAT_EQ(z.hCh, 22);
        EXPECT_FLOAT_EQ(z.cMinNormal, 50);
        EXPECT_FLOAT_EQ(z.cMinFireOneSided, 140);
        EXPECT_FLOAT_EQ(z.cMinFireMultiSided, 300);
        EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[3], 50);
        expectOwnFireMinima();
        if (road == Road::Plus) {
            c.get<ui::CheckBox>("ChB_VIRN_Plus").click();
            EXPECT_EQ(m.input.plusChannelEnabled, 1);
            EXPECT_FALSE(c.get<ui::CheckBox>("ChB_VIRN_Z4122").checked());
        } else {
            c.get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        }
        EXPECT_EQ(m.input.z4122ChannelEnabled, 0);
        const ProfileValuesInForce own = ValuesInForce(m.input, m.catalog, 3);
        EXPECT_FLOAT_EQ(own.bCh, 40);
        EXPECT_FLOAT_EQ(own.hCh, 25);
        EXPECT_FLOAT_EQ(own.cMinNormal, 50);
        // 40/25: h_ef 79, 2 x 79 = 158 from one side, 300 from several sides
        EXPECT_FLOAT_EQ(own.cMinFireOneSided, 158);
        EXPECT_FLOAT_EQ(own.cMinFireMultiSided, 300);
        EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[3], 50);
        expectOwnFireMinima();
        EXPECT_TRUE(m.catalog == catalogue);
    }
}

TEST(ChannelPanel, PlusActsOnTheUsersToggleOnly) {
    PanelFixture f;
    auto& c = f.channel();
    // a tick set in code (the storage, a reset) leaves the model alone
    c.get<ui::CheckBox>("ChB_VIRN_Plus").setChecked(true);
    EXPECT_EQ(f.m().input.plusChannelEnabled, 0);
    c.get<ui::CheckBox>("ChB_VIRN_Plus").setChecked(false);
    // the user's toggle (mouse or space bar) sets it, and the profile list shows the Plus channels
    c.get<ui::CheckBox>("ChB_VIRN_Plus").click();
    EXPECT_EQ(f.m().input.plusChannelEnabled, 1);
    c.get<ui::CheckBox>("ChB_VIRN_Plus").click();
    EXPECT_EQ(f.m().input.plusChannelEnabled, 0);
}

TEST(ChannelPanel, MaterialSetsTheBoltGradeAndItsList) {
    PanelFixture f;
    auto& c = f.channel();
    f.choose(c.get<ui::ComboBox>("CB_Material"), 1);
    EXPECT_EQ(f.m().input.channelMaterial, 2);
    EXPECT_EQ(f.m().input.boltGrade, 2);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 1);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").text(), " Edelstahl A4-50 bzw. A4-70 ");
    f.choose(c.get<ui::ComboBox>("CB_Material"), 0);
    EXPECT_EQ(f.m().input.boltGrade, 1);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 0);
}

TEST(ChannelPanel, StandOffOffStoresZero) {
    PanelFixture f;
    auto& c = f.channel();
    c.get<ui::CheckBox>("ChB_AbstMont").click();
    EXPECT_TRUE(c.get<ui::Edit>("E_Abstand").enabled());
    f.enter(c.get<ui::Edit>("E_Abstand"), "40");
    EXPECT_FLOAT_EQ(f.m().input.standoffDistance, 40);
    c.get<ui::CheckBox>("ChB_AbstMont").click();
    EXPECT_FLOAT_EQ(f.m().input.standoffDistance, 0);
    EXPECT_EQ(c.get<ui::Edit>("E_Abstand").text(), "0");
    EXPECT_FALSE(c.get<ui::Edit>("E_Abstand").enabled());
}

TEST(ChannelPanel, StandardLengthGivesTheCatalogueCounts) {
    // 300 mm standard on profile 1: the catalogue count, and s = (300 - 50)/(n - 1)
    PanelFixture f;
    auto& c = f.channel();
    f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 1);
    f.choose(c.get<ui::ComboBox>("CB_Lange"), 4);
    EXPECT_FLOAT_EQ(f.m().input.channelLength, 300);
    const int n = f.m().input.anchorCountPerProfile[1];
    ASSERT_GT(n, 1);
    EXPECT_FLOAT_EQ(f.m().derived.anchorSpacingPerProfile[1], 250.0f / static_cast<float>(n - 1));
    EXPECT_EQ(c.get<ui::Edit>("E_AnzahlAnker").text(), std::to_string(n));
    EXPECT_FALSE(c.get<ui::CheckBox>("ChB_AnzahlAnker").enabled());
}

// The probe shared with the engine work, entered through the panels after start-up: profile 6
// (72/49) on 650 mm with stand-off 40 and fixture 20 under N = 5 kN, V_y = 14 kN needs M30.
// M30 8.8: N_Rd,s = 324.1/1.5 = 216.0667, beta_N4 = 5/216.0667 = 0.023141; M0_Rk,s = 1799 Nm,
// M_Rk,s = 1799 (1 - 0.023141) = 1757.369, V_Rk,s,M = 1757.369/(0.040 + 0.020/2) * 0.001 = 35.14739,
// beta_V5 = 14/(35.14739/1.25) = 0.497903, which governs.
TEST(ChannelPanel, ProbeProfileSixReachesM30) {
    PanelFixture f;
    auto& c = f.channel();
    Document& m = f.m();
    f.choose(c.get<ui::ComboBox>("CB_Schienenprofil"), 6);
    f.choose(c.get<ui::ComboBox>("CB_TypLange"), 1);
    f.enter(c.get<ui::Edit>("E_Lange"), "650");
    c.get<ui::CheckBox>("ChB_AbstMont").click();
    f.enter(c.get<ui::Edit>("E_Abstand"), "40");
    f.enter(c.get<ui::Edit>("E_Anbauteildicke"), "20");
    ASSERT_EQ(c.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 0);
    for (size_t p = 1; p <= 10; ++p)
        m.input.loadNEdPerProfile[p][1] = 5;
    m.input.loadVyEd[1] = 14;
    DesignAppEnvironment env(*f.app, f.app->drawingPages());
    CalculateWithResultsWindow(*f.app, env, false);
    EXPECT_EQ(m.input.boltSizePerProfile[6], 7);
    EXPECT_NEAR(m.design.results.betaV5PerLoad[1][6], 0.497903, 2e-5);
    EXPECT_NEAR(m.design.results.utilisationPerProfile[6], 0.497903, 2e-5);
    EXPECT_EQ(m.design.results.designOkPerProfile[6], 1);
}
