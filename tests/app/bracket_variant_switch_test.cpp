// The bracket menu's four handlers on a started program with a recording storage: what each
// variant does to the window, the channel panel and the bracket panels, the order of its storage
// steps, the user's switch to no bracket, and a failing table step.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "app/Form_ProgressBar.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"

namespace {

struct SwitchFixture : PanelFixture {
    SwitchFixture() { app->ui().setDecimalSeparator('.'); }
    ui::MenuItem& item(int v) {
        TForm00_Haupt& w = main();
        return v == 0   ? w.get<ui::MenuItem>("KonsoleV0")
               : v == 1 ? w.get<ui::MenuItem>("KonsoleV1")
               : v == 2 ? w.get<ui::MenuItem>("KonsoleV2")
                        : w.get<ui::MenuItem>("KonsoleV3");
    }
    BracketLoadPanel& loadPanel(int v) {
        if (v == 1) return app->window<TForm10_1_KonsolenBelastung>();
        if (v == 2) return app->window<TForm10_2_KonsolenBelastung>();
        return app->window<TForm10_3_KonsolenBelastung>();
    }
    // The group box of that variant's load panel, reached by its name as the user sees it.
    ui::GroupBox& loadGroupBox(int v) {
        auto* box = loadPanel(v).find<ui::GroupBox>("GrB_KonsoleBelastung" + std::to_string(v));
        if (!box) throw std::logic_error("no load group box of variant " + std::to_string(v));
        return *box;
    }
    // The two group boxes of that variant's dimension panel.
    ui::Form& dimensionPanel(int v) {
        if (v == 1) return app->window<TForm09_1_Konsolenabmessungen>();
        if (v == 2) return app->window<TForm09_2_Konsolenabmessungen>();
        return app->window<TForm09_3_Konsolenabmessungen>();
    }
    bool dimensionBoxesShown(int v) {
        const std::string n = std::to_string(v);
        const bool bracket = dimensionPanel(v).get<ui::GroupBox>("GrB_Konsole" + n).visible();
        const bool bolts = dimensionPanel(v).get<ui::GroupBox>("GrB_Schrauben" + n).visible();
        EXPECT_EQ(bracket, bolts) << "variant " << v;
        return bracket && bolts;
    }
    // The storage's calls of the switch, in order.
    std::vector<std::string> storageCalls() const {
        std::vector<std::string> calls;
        for (const std::string& c : log.calls)
            if (c.rfind("table step", 0) == 0 || c.rfind("store variant", 0) == 0) calls.push_back(c);
        return calls;
    }
    bool covered() {
        return main().get<ui::Panel>("Panel_Image_Blink_Aus").visible() ||
               main().get<ui::Panel>("Panel_Group_Blink_Aus").visible();
    }
};

// Per variant, written from the switch's table: glyph, heights of the two bracket panels.
struct VariantCase {
    int variant;
    const char* glyph;
    int dimensionHeight;
    int loadHeight;
};
const VariantCase kVariants[] = {
    {1, "04_V1_konsole_QOR", 342, 262},
    {2, "04_V2_konsole_QOR", 286, 262},
    {3, "04_V3_konsole_QOR", 510, 332},
};

TEST(BracketVariantSwitch, EachVariantArrangesTheWindowAndStoresAfterItsTableStep) {
    for (const VariantCase& c : kVariants) {
        SCOPED_TRACE(c.variant);
        SwitchFixture f;
        TForm00_Haupt& w = f.main();
        // from the 3D page (chosen by the user, so the zoom bar hides) the switch goes to the
        // bracket page, and the zoom bar shows again
        w.get<ui::PageControl>("PageControl1").selectByUser(2);
        ASSERT_FALSE(w.get<ui::Panel>("Panel_Zoom").visible());
        f.log.calls.clear();
        f.item(c.variant).click();
        EXPECT_TRUE(f.host.exceptions.empty());
        EXPECT_EQ(f.m().input.bracketVariant, c.variant);
        EXPECT_EQ(f.storageCalls(), (std::vector<std::string>{"table step " + std::to_string(c.variant),
                                                              "store variant " + std::to_string(c.variant)}));
        // menu: only the chosen item is off; the button shows the variant
        for (int v = 0; v <= 3; ++v)
            EXPECT_EQ(f.item(v).enabled(), v != c.variant) << v;
        EXPECT_EQ(w.get<ui::SpeedButton>("SpBtn_Konsolen").glyph(), c.glyph);
        // tabs "Konsole" and "3D", the bracket page active
        EXPECT_FALSE(w.get<ui::TabSheet>("TabSheet1").tabVisible());
        EXPECT_TRUE(w.get<ui::TabSheet>("TabSheet2").tabVisible());
        EXPECT_TRUE(w.get<ui::TabSheet>("TabSheet3").tabVisible());
        EXPECT_EQ(w.get<ui::PageControl>("PageControl1").activePageIndex(), 1);
        EXPECT_TRUE(w.get<ui::Panel>("Panel_Zoom").visible());
        // the bracket panels: heights and tops, the variant's load group box alone shown
        EXPECT_EQ(w.get<ui::CategoryPanel>("CategoryPanel9").height(), c.dimensionHeight);
        EXPECT_EQ(w.get<ui::CategoryPanel>("CategoryPanel10").height(), c.loadHeight);
        EXPECT_EQ(w.get<ui::CategoryPanel>("CategoryPanel9").top(), 200);
        EXPECT_EQ(w.get<ui::CategoryPanel>("CategoryPanel10").top(), 250);
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(f.loadGroupBox(v).visible(), v == c.variant) << v;
        EXPECT_TRUE(f.loadPanel(c.variant).isDocked);
        EXPECT_EQ(f.loadGroupBox(c.variant).parent(), &w.get<ui::CategoryPanel>("CategoryPanel10"));
        // the accordion ends on the project panel, with the bracket panels offered and not the loads
        EXPECT_FALSE(w.get<ui::CategoryPanel>("CategoryPanel1").collapsed());
        EXPECT_TRUE(w.get<ui::CategoryPanel>("CategoryPanel9").visible());
        EXPECT_TRUE(w.get<ui::CategoryPanel>("CategoryPanel10").visible());
        EXPECT_FALSE(w.get<ui::CategoryPanel>("CategoryPanel7").visible());
        // the channel panel: the bracket rows in the stand-off rows' places
        auto& ch = f.channel();
        EXPECT_TRUE(ch.get<ui::CheckBox>("ChB_Langloch").visible());
        EXPECT_EQ(ch.get<ui::CheckBox>("ChB_Langloch").top(), 75);
        EXPECT_EQ(ch.get<ui::Edit>("E_Zahnschebendicke").top(), 98);
        EXPECT_EQ(ch.get<ui::Label>("L_Zahnschebendicke").top(), 106);
        EXPECT_EQ(ch.get<ui::Edit>("E_KonsoleEinspanngrad").top(), 125);
        EXPECT_EQ(ch.get<ui::Label>("L_KonsoleEinspanngrad").top(), 134);
        EXPECT_FALSE(ch.get<ui::CheckBox>("ChB_AbstMont").visible());
        EXPECT_FALSE(ch.get<ui::CheckBox>("ChB_AbstMont").checked());
        EXPECT_FALSE(ch.get<ui::Edit>("E_Abstand").visible());
        EXPECT_FALSE(f.covered());
        EXPECT_FALSE(f.app->window<TFormProgressBar>().visible());
    }
}

// Switching from bracket to bracket, the dimension fold shows the chosen variant's two group boxes
// and hides those of the variants docked before.
TEST(BracketVariantSwitch, TheDimensionFoldShowsTheChosenVariantsBoxesAlone) {
    SwitchFixture f;
    for (int variant : {3, 1, 2, 3, 1, 2}) {
        SCOPED_TRACE(variant);
        f.item(variant).click();
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(f.dimensionBoxesShown(v), v == variant) << v;
    }
}

// Variant 1 with 3 bolts at 100 mm on a 200 mm plate: x_i = (i - 1) s + (b - (n - 1) s) / 2
// = 0, 100, 200.
TEST(BracketVariantSwitch, BracketsOneAndTwoCentreTheirBoltsOnThePlate) {
    SwitchFixture f;
    Document& m = f.m();
    m.input.bracketBoltCount = 3;
    m.input.bracketBoltSpacing = 100;
    m.input.bracketB = 200;
    f.main().ApplyBracketVariant(1);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[1], 0);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[2], 100);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[3], 200);
}

// A user's switch first shows the model's bracket in the variant's panels (a panel docked for
// another position keeps no stale text) and limits the bolt count of brackets 1 and 2 to 2..10;
// while a project loads the loaded values stand.
TEST(BracketVariantSwitch, UsersSwitchShowsTheModelsBracket) {
    SwitchFixture f;
    Document& m = f.m();
    auto& p1 = f.app->window<TForm10_1_KonsolenBelastung>();
    f.main().ApplyBracketVariant(1);
    p1.get<ui::Edit>("E_KonAx").setText("77");
    // (the bracket taken away holds a new position's; the model's bracket is set after that)
    f.main().ApplyBracketVariant(0);
    m.input.bracketAx = 35;
    m.input.bracketNd = -20;
    m.input.bracketBoltCount = 12;
    m.input.bracketBoltSpacing = 50;
    m.input.bracketB = 500;
    f.main().ApplyBracketVariant(1);
    EXPECT_EQ(p1.get<ui::Edit>("E_KonAx").text(), "35");
    EXPECT_EQ(p1.get<ui::Edit>("E_KonNd").text(), "-20.00");
    EXPECT_EQ(m.input.bracketBoltCount, 10);
    // 10 bolts at 50 on 500: the first at (500 - 450) / 2 = 25, the last at 475
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[1], 25);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[10], 475);
}

TEST(BracketVariantSwitch, NoBracketByTheUserResetsToOneSingleLoad) {
    SwitchFixture f;
    Document& m = f.m();
    auto& ch = f.channel();
    f.main().ApplyBracketVariant(3);
    f.main().get<ui::PageControl>("PageControl1").selectByUser(2);
    ASSERT_FALSE(f.main().get<ui::Panel>("Panel_Zoom").visible());
    m.input.loadCount = 4;
    m.input.loadArrangement = 4;
    m.input.bracketX = -25;
    f.log.calls.clear();
    f.main().ApplyBracketVariant(0);
    EXPECT_EQ(m.input.bracketVariant, 0);
    EXPECT_EQ(m.input.loadCount, 1);
    EXPECT_EQ(m.input.loadArrangement, 1);
    EXPECT_EQ(m.input.bracketX, 0);
    EXPECT_EQ(ch.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 1);
    EXPECT_EQ(m.input.profileIndex, 1); // through the list's own handler
    EXPECT_EQ(ch.get<ui::ComboBox>("CB_TypLange").itemIndex(), 0);
    EXPECT_EQ(ch.get<ui::ComboBox>("CB_Lange").itemIndex(), 1);
    EXPECT_EQ(m.input.channelLength, 150.0f);
    EXPECT_EQ(ch.get<ui::Edit>("E_AnzahlAnker").text(), std::to_string(m.input.anchorCountPerProfile[1]));
    EXPECT_EQ(f.app->window<TForm07_Belastung>().get<ui::ComboBox>("CB_Lasttyp").itemIndex(), 0);
    EXPECT_EQ(f.app->window<TForm07_Belastung>().get<ui::Edit>("E_AnzahlLast").text(), "1");
    // tabs "2D" and "3D", the 2D page active; the stand-off rows back, no slotted hole
    EXPECT_TRUE(f.main().get<ui::TabSheet>("TabSheet1").tabVisible());
    EXPECT_FALSE(f.main().get<ui::TabSheet>("TabSheet2").tabVisible());
    EXPECT_TRUE(f.main().get<ui::TabSheet>("TabSheet3").tabVisible());
    EXPECT_EQ(f.main().get<ui::PageControl>("PageControl1").activePageIndex(), 0);
    EXPECT_TRUE(f.main().get<ui::Panel>("Panel_Zoom").visible());
    EXPECT_TRUE(ch.get<ui::CheckBox>("ChB_AbstMont").visible());
    EXPECT_FALSE(ch.get<ui::CheckBox>("ChB_Langloch").visible());
    EXPECT_EQ(m.input.slottedHoleEnabled, 0);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("KonsoleV0").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("KonsoleV3").enabled());
    EXPECT_EQ(f.main().get<ui::SpeedButton>("SpBtn_Konsolen").glyph(), "04_V0_konsole_QOR");
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel7").visible());
    EXPECT_FALSE(f.main().get<ui::CategoryPanel>("CategoryPanel9").visible());
    EXPECT_EQ(f.storageCalls(), (std::vector<std::string>{"store variant 0"}));
}

// The same handler while a project loads keeps the loaded profile, length, loads and variant.
TEST(BracketVariantSwitch, NoBracketWhileLoadingKeepsTheLoadedPosition) {
    SwitchFixture f;
    Document& m = f.m();
    auto& ch = f.channel();
    auto& loads = f.app->window<TForm07_Belastung>();
    ch.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(4);
    ch.get<ui::ComboBox>("CB_Lange").selectByUser(6);
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(2); // regular loads
    f.enter(loads.get<ui::Edit>("E_AnzahlLast"), "3");
    const float length = m.input.channelLength;
    ASSERT_EQ(m.input.loadCount, 3);
    ASSERT_EQ(m.input.loadArrangement, 3);
    f.app->session().isLoadingProject = 1;
    f.main().ApplyBracketVariant(0);
    f.app->session().isLoadingProject = 0;
    EXPECT_EQ(m.input.profileIndex, 4);
    EXPECT_EQ(ch.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 4);
    EXPECT_EQ(m.input.channelLength, length);
    EXPECT_EQ(m.input.loadCount, 3);
    EXPECT_EQ(m.input.loadArrangement, 3);
    EXPECT_EQ(loads.get<ui::ComboBox>("CB_Lasttyp").itemIndex(), 2);
}

// A store that fails in the table step leaves neither the covers nor the progress window, and the
// menu's click shows the error.
TEST(BracketVariantSwitch, FailingTableStepLeavesNoCover) {
    SwitchFixture f;
    f.storage.failTableStep = true;
    EXPECT_THROW(f.main().ApplyBracketVariant(2), std::runtime_error);
    EXPECT_FALSE(f.covered());
    EXPECT_FALSE(f.app->window<TFormProgressBar>().visible());
    f.item(3).click();
    EXPECT_EQ(f.host.exceptions.size(), 1u);
    EXPECT_FALSE(f.covered());
    EXPECT_FALSE(f.app->window<TFormProgressBar>().visible());
    EXPECT_EQ(std::count(f.log.calls.begin(), f.log.calls.end(), "store variant 3"), 0);
}

} // namespace
