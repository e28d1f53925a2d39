// The three bracket load panels on a started program: the distance and force commits with their
// limits, the key filters, the fire switch and lists that mirror the loads panel, and the dock.

#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "texts/LanguageSwitch.h"

namespace {

struct BracketLoadsFixture : PanelFixture {
    BracketLoadsFixture() {
        app->ui().setDecimalSeparator('.');
        Document& model = m();
        model.input.bracketB = 200;
        model.input.bracketH = 300;
        model.input.bracketAr1 = 80;
        model.input.bracketAr2 = 80;
    }
    TForm10_1_KonsolenBelastung& p1() { return app->window<TForm10_1_KonsolenBelastung>(); }
    TForm10_2_KonsolenBelastung& p2() { return app->window<TForm10_2_KonsolenBelastung>(); }
    TForm10_3_KonsolenBelastung& p3() { return app->window<TForm10_3_KonsolenBelastung>(); }
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    // Types the text as a paste would and leaves the edit; returns whether the bracket views were
    // redrawn by the exit.
    bool enterAndRedrawn(ui::Edit& edit, const std::string& text) {
        log.calls.clear();
        enter(edit, text);
        return log.has("bracket views");
    }
};

// Typed text, what the edit shows after leaving it and what the model holds; limits by hand:
// a_x <= b = 200, a_z <= h = 300, a_y <= a_r1 + a_r2 = 160 (variants 2 and 3), forces <= 1000.
TEST(BracketLoadPanels, CommitsTakeTheirLimitsAndFormats) {
    BracketLoadsFixture f;
    struct Case {
        const char* window;
        const char* edit;
        const char* typed;
        const char* shown;
        float stored;
        float ProjectInput::*member;
    };
    const Case cases[] = {
        {"Form10_1_KonsolenBelastung", "E_KonAx", "250", "200", 200, &ProjectInput::bracketAx},
        {"Form10_1_KonsolenBelastung", "E_KonAx", "150", "150", 150, &ProjectInput::bracketAx},
        {"Form10_1_KonsolenBelastung", "E_KonAx", "-5", "0", 0, &ProjectInput::bracketAx},
        {"Form10_1_KonsolenBelastung", "E_KonAz", "450", "300", 300, &ProjectInput::bracketAz},
        {"Form10_2_KonsolenBelastung", "E_2_KonAy", "300", "160", 160, &ProjectInput::bracketAy},
        {"Form10_2_KonsolenBelastung", "E_2_KonAz", "301", "300", 300, &ProjectInput::bracketAz},
        {"Form10_3_KonsolenBelastung", "E_3_KonAx", "201", "200", 200, &ProjectInput::bracketAx},
        {"Form10_3_KonsolenBelastung", "E_3_KonAy", "161", "160", 160, &ProjectInput::bracketAy},
        {"Form10_1_KonsolenBelastung", "E_KonNd", "1500", "1000.00", 1000, &ProjectInput::bracketNd},
        {"Form10_1_KonsolenBelastung", "E_KonNd", "-1500", "-1500.00", -1500, &ProjectInput::bracketNd},
        {"Form10_1_KonsolenBelastung", "E_KonVyd", "12,5", "12.50", 12.5f, &ProjectInput::bracketVyd},
        {"Form10_2_KonsolenBelastung", "E_2_KonVxd", ".5", "0.50", 0.5f, &ProjectInput::bracketVxd},
        {"Form10_3_KonsolenBelastung", "E_3_KonMzd", "2000", "1000.00", 1000, &ProjectInput::bracketMzd},
        {"Form10_3_KonsolenBelastung", "E_3_KonMyd", "-7,25", "-7.25", -7.25f, &ProjectInput::bracketMyd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        auto& edit = WindowNamed(*f.app, c.window).get<ui::Edit>(c.edit);
        EXPECT_TRUE(f.enterAndRedrawn(edit, c.typed));
        EXPECT_EQ(edit.text(), c.shown);
        EXPECT_FLOAT_EQ(f.m().input.*c.member, c.stored);
    }
}

TEST(BracketLoadPanels, EmptiedEditsShowTheStoredValueAndSuppressedExitsDoNotRedraw) {
    BracketLoadsFixture f;
    f.m().input.bracketAx = 120;
    f.m().input.bracketVyd = 3;
    EXPECT_TRUE(f.enterAndRedrawn(f.p1().get<ui::Edit>("E_KonAx"), ""));
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonAx").text(), "120");
    EXPECT_TRUE(f.enterAndRedrawn(f.p1().get<ui::Edit>("E_KonVyd"), ""));
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonVyd").text(), "3.00");
    // the calculate road commits the edit being typed without the redraw; the next exit redraws
    f.p3().get<ui::Edit>("E_3_KonNd").setFocus();
    f.p3().get<ui::Edit>("E_3_KonNd").setText("5");
    f.log.calls.clear();
    f.main().CommitOpenEditForCalculation();
    EXPECT_FALSE(f.log.has("bracket views"));
    EXPECT_FLOAT_EQ(f.m().input.bracketNd, 5);
    EXPECT_TRUE(f.enterAndRedrawn(f.p3().get<ui::Edit>("E_3_KonNd"), "6"));
}

// Distances take digits only; forces one leading sign and one decimal separator.
TEST(BracketLoadPanels, KeyFiltersDiscardWhatTheEditCannotHold) {
    BracketLoadsFixture f;
    struct Case {
        ui::Edit* edit;
        const char* before;
        char32_t key;
        bool passes;
    };
    const Case cases[] = {
        {&f.p1().get<ui::Edit>("E_KonAx"), "12", U'.', false},
        {&f.p1().get<ui::Edit>("E_KonAx"), "12", U'-', false},
        {&f.p2().get<ui::Edit>("E_2_KonAy"), "12", U'7', true},
        {&f.p1().get<ui::Edit>("E_KonNd"), "-5", U'-', false},
        {&f.p1().get<ui::Edit>("E_KonNd"), "", U'-', true},
        {&f.p1().get<ui::Edit>("E_KonNd"), "5", U',', true},
        {&f.p3().get<ui::Edit>("E_3_KonMxd"), "5.1", U'.', false},
        {&f.p3().get<ui::Edit>("E_3_KonMxd"), "5", U'a', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->name() + " '" + c.before + "'");
        c.edit->setText(c.before);
        c.edit->setSelection(static_cast<int>(c.edit->text().size()), 0);
        EXPECT_EQ(c.edit->typeChar(c.key), c.passes);
    }
}

// Ticking the fire switch of the variant-2 panel ticks the loads panel's and the other two bracket
// panels' switches, enables every fire list and takes c_min of all ten profiles from the fire
// table of the flame direction; clearing it anywhere puts the normal table back. The product's
// c_min: from one side 2 h_ef, from several sides 2 h_ef but at least 300, with h_ef 45, 76, 79,
// 94, 155, 179, 76, 94, 156, 179 of profiles 1..10; normal c_min of 50/30 is 75, of 72/48 150.
TEST(BracketLoadPanels, FireSwitchAndListsMirrorTheFourPanels) {
    BracketLoadsFixture f;
    Document& m = f.m();
    const float oneSided[11] = {0, 90, 152, 158, 188, 310, 358, 152, 188, 312, 358};
    m.input.flameDirection = 1;
    f.p2().get<ui::CheckBox>("ChB_2_Brandbelastung").toggleByUser(true);
    EXPECT_EQ(m.input.fireDesignEnabled, 1);
    for (ui::CheckBox* box :
         {&f.loads().get<ui::CheckBox>("ChB_Brandbelastung07"),
          &f.p1().get<ui::CheckBox>("ChB_Brandbelastung"), &f.p3().get<ui::CheckBox>("ChB_3_Brandbelastung")})
        EXPECT_TRUE(box->checked()) << box->name();
    for (ui::Control* list : {static_cast<ui::Control*>(&f.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer")),
                              static_cast<ui::Control*>(&f.p1().get<ui::ComboBox>("CB_Beflammungs")),
                              static_cast<ui::Control*>(&f.p2().get<ui::ComboBox>("CB_2_Feuerwiderst")),
                              static_cast<ui::Control*>(&f.p3().get<ui::ComboBox>("CB_3_Beflammungs"))})
        EXPECT_TRUE(list->enabled()) << list->name();
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[p], oneSided[p]) << p;
    // a class chosen on panel 3 shows on the other three; a direction with fire on takes effect
    f.choose(f.p3().get<ui::ComboBox>("CB_3_Feuerwiderst"), 3);
    EXPECT_EQ(m.input.fireResistanceClass, 4);
    EXPECT_EQ(f.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer").itemIndex(), 3);
    EXPECT_EQ(f.p1().get<ui::ComboBox>("CB_Feuerwiderst").text(), "R120");
    f.choose(f.p1().get<ui::ComboBox>("CB_Beflammungs"), 1);
    EXPECT_EQ(m.input.flameDirection, 2);
    EXPECT_EQ(f.loads().get<ui::ComboBox>("CB_BeflammRichtung").itemIndex(), 1);
    EXPECT_EQ(f.p2().get<ui::ComboBox>("CB_2_Beflammungs").itemIndex(), 1);
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[7], 300); // 2 * 76 = 152, raised to 300
    EXPECT_TRUE(f.main().get<ui::Edit>("E_FocusAus").focused());
    // cleared on the loads panel: all four off, the lists disabled, normal c_min
    f.loads().get<ui::CheckBox>("ChB_Brandbelastung07").toggleByUser(false);
    EXPECT_EQ(m.input.fireDesignEnabled, 0);
    EXPECT_FALSE(f.p2().get<ui::CheckBox>("ChB_2_Brandbelastung").checked());
    EXPECT_FALSE(f.p3().get<ui::ComboBox>("CB_3_Feuerwiderst").enabled());
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[10], 150);
}

// The dock acts only while its own variant is active, once, and shows the model's loads.
TEST(BracketLoadPanels, DockActsOnceForItsOwnVariant) {
    BracketLoadsFixture f;
    Document& m = f.m();
    auto& panel10 = f.main().get<ui::CategoryPanel>("CategoryPanel10");
    m.input.bracketVariant = 2;
    f.p1().DockIntoCategoryPanel();
    EXPECT_FALSE(f.p1().isDocked);
    m.input.bracketAx = 40;
    m.input.bracketNd = 12.5f;
    m.input.bracketVyd = 3;
    m.input.bracketVxd = 0;
    m.input.bracketVariant = 1;
    f.p1().DockIntoCategoryPanel();
    EXPECT_TRUE(f.p1().isDocked);
    EXPECT_EQ(f.p1().get<ui::GroupBox>("GrB_KonsoleBelastung1").parent(), &panel10);
    EXPECT_TRUE(panel10.collapsed());
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonAx").text(), "40");
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonNd").text(), "12.50");
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonVyd").text(), "3.00");
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonVxd").text(), "0.00");
    // docked: a later call changes nothing
    m.input.bracketAx = 99;
    f.p1().DockIntoCategoryPanel();
    EXPECT_EQ(f.p1().get<ui::Edit>("E_KonAx").text(), "40");
}

// The moment captions of the general bracket read kNm in every language.
TEST(BracketLoadPanels, MomentCaptionsReadKilonewtonMetres) {
    BracketLoadsFixture f;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        f.main().SwitchLanguage(language);
        for (ui::Label* caption : {&f.p3().get<ui::Label>("L_3_KonMzd"), &f.p3().get<ui::Label>("L_3_KonMxd"),
                                   &f.p3().get<ui::Label>("L_3_KonMyd")}) {
            EXPECT_NE(caption->caption().find("[kNm]"), std::string::npos) << caption->caption();
            EXPECT_EQ(caption->caption().find("kN/m"), std::string::npos);
        }
    }
}

} // namespace
