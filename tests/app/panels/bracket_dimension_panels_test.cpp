// The bracket dimension panels: the commit of every edit with its limits, the bolt layout and load
// group of variants 1 and 2, the plate position and width of variant 3, the sliding tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/PanelTestSupport.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/ui/NumberEntry.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

struct BracketPanels : PanelFixture {
    TForm09_1_Konsolenabmessungen& v1() { return app->window<TForm09_1_Konsolenabmessungen>(); }
    TForm09_2_Konsolenabmessungen& v2() { return app->window<TForm09_2_Konsolenabmessungen>(); }
    TForm09_3_Konsolenabmessungen& v3() { return app->window<TForm09_3_Konsolenabmessungen>(); }
    // The variant taken and its panel docked, as the variant handler does.
    void take(int variant) {
        m().input.bracketVariant = variant;
        v1().DockIntoCategoryPanel();
        v2().DockIntoCategoryPanel();
        v3().DockIntoCategoryPanel();
    }
    // Profile 4 with M20 bolts: a minimum bolt spacing of 100 mm.
    void spacingMinimum100() {
        m().input.profileIndex = 4;
        for (size_t p = 1; p <= 10; ++p)
            m().input.boltSizePerProfile[p] = 5;
    }
    int warnings() const {
        int n = 0;
        for (const auto& msg : host.messages)
            n += msg.text == app->texts().text(kMainWindow, "msgSlidingRangeTooLarge");
        return n;
    }
};

struct BracketPanelTest : ::testing::Test, BracketPanels {
    // The sliding tolerance's edit and box of each variant.
    struct ToleranceEdit {
        int variant;
        ui::Edit& edit;
        ui::CheckBox& tick;
    };
    std::vector<ToleranceEdit> toleranceEdits() {
        return {{1, v1().get<ui::Edit>("E_Kon_Dx"), v1().get<ui::CheckBox>("ChB_Kon_Dx")},
                {2, v2().get<ui::Edit>("E_2_Kon_Dx"), v2().get<ui::CheckBox>("ChB_2_Kon_Dx")},
                {3, v3().get<ui::Edit>("E_3_Kon_Dx"), v3().get<ui::CheckBox>("ChB_3_Kon_Dx")}};
    }
};

struct EditCase {
    const char* typed;
    const char* shown;
};

TEST(BracketPanelsByCase, BoltCountIsBetweenTwoAndTen) {
    for (const EditCase& c : {EditCase{"", "2"}, {"1", "2"}, {"12", "10"}, {"7", "7"}}) {
        SCOPED_TRACE(c.typed);
        BracketPanels f;
        f.take(1);
        f.enter(f.v1().get<ui::Edit>("E_KonAnz"), c.typed);
        EXPECT_EQ(f.v1().get<ui::Edit>("E_KonAnz").text(), c.shown);
        EXPECT_EQ(f.m().input.bracketBoltCount, std::stoi(c.shown));
    }
}

// Profile 4 with M20 bolts needs 100 mm between bolts: a plate must be 2 x 100 wide.
TEST(BracketPanelsByCase, PlateWidthAndSpacingKeepTheMinimumBoltSpacing) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"E_KonB", "150", "200"},
                          {"E_KonB", "600", "500"},
                          {"E_KonB", "0250", "250"},
                          {"E_KonDS", "80", "100"},
                          {"E_KonDS", "120", "120"}}) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        BracketPanels f;
        f.take(1);
        f.spacingMinimum100();
        ui::Edit& edit = f.v1().get<ui::Edit>(c.edit);
        f.enter(edit, c.typed);
        // the edit shows the whole number its member takes
        EXPECT_EQ(edit.text(), c.shown);
    }
}

// n = 2, s = 100 on a 200 mm plate and a 300 mm channel: bolts at (200 - 100) / 2 = 50 and 150 on
// the plate, loads at (300 - 100) / 2 = 100 and 200 on the channel; two bolts a load pair, three
// regular loads (the exit's own arrangement, before the bracket analysis of a redraw sets it anew).
TEST(BracketPanelsByCase, BoltLayoutAndLoadGroup) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        BracketPanels f;
        f.take(1);
        Document& m = f.m();
        m.input.channelLength = 300;
        m.input.bracketB = 200;
        f.v1().get<ui::Edit>("E_KonDS").setText("100");
        // committed as Calculate does, without the redraw's bracket analysis
        f.v1().get<ui::Edit>("E_KonAnz").setFocus();
        f.v1().get<ui::Edit>("E_KonAnz").setText(std::to_string(n));
        f.main().CommitOpenEditForCalculation();
        EXPECT_EQ(m.input.bracketBoltSpacing, 100.0f);
        EXPECT_EQ(m.input.loadCount, n);
        EXPECT_EQ(m.input.loadArrangement, n == 2 ? 2 : 3);
        if (n == 2) {
            EXPECT_EQ(m.input.bracketBoltX[1], 50.0f);
            EXPECT_EQ(m.input.bracketBoltX[2], 150.0f);
            EXPECT_EQ(m.input.loadX[1], 100.0f);
            EXPECT_EQ(m.input.loadX[2], 200.0f);
        } else {
            // (200 - 200) / 2 = 0, 100, 200 on the plate; (300 - 200) / 2 = 50, 150, 250 on the channel
            EXPECT_EQ(m.input.bracketBoltX[3], 200.0f);
            EXPECT_EQ(m.input.loadX[1], 50.0f);
            EXPECT_EQ(m.input.loadX[3], 250.0f);
        }
        const auto& loads = f.app->window<TForm07_Belastung>();
        EXPECT_EQ(loads.get<ui::Edit>("E_AnzahlLast").text(), std::to_string(n));
    }
}

// Inputs whose bound is the value they held before: a projection below half the channel width, a
// height below the fixture, a compression strip beyond C1,1, webs wider than the plate.
TEST(BracketPanelsByCase, PreviousValueLimits) {
    struct Case {
        int variant;
        const char* edit;
        const char* before;
        const char* typed;
        const char* shown;
    };
    // fixture 20, C1,1 300, channel width w (profile 1): b_p 100 + c_p 200 + w > 300
    const Case cases[] = {
        {1, "E_KonH", "150", "10", "150"},   {1, "E_KonH", "150", "30", "30"},
        {1, "E_KonAr1", "60", "5", "60"},    {1, "E_KonBp", "40", "100", "40"},
        {1, "E_KonBp", "40", "5", "10"},     {1, "E_KonCp", "20", "270", "20"},
        {2, "E_2_KonA", "60", "190", "60"},  {2, "E_2_KonA", "60", "170", "170"},
        {3, "E_3_KonBp", "40", "100", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        BracketPanels f;
        f.take(c.variant);
        Document& m = f.m();
        m.input.fixtureThickness = 20;
        m.input.edgeDistanceC11 = 300;
        m.input.bracketB = 200;
        m.input.bracketCp = 200;
        m.input.bracketBp = 40;
        ui::Form& panel = c.variant == 1   ? static_cast<ui::Form&>(f.v1())
                          : c.variant == 2 ? static_cast<ui::Form&>(f.v2())
                                           : static_cast<ui::Form&>(f.v3());
        // b_p and c_p take input once the compression point is given
        if (c.variant == 1) f.v1().get<ui::CheckBox>("ChB_Druckpunkt").setChecked(true);
        if (c.variant == 3) f.v3().get<ui::CheckBox>("ChB_3_Druckpunkt").setChecked(true);
        ui::Edit& edit = panel.get<ui::Edit>(c.edit);
        f.enter(edit, c.before);
        f.enter(edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown);
    }
}

// Variant 2: the load panel's a_y follows a_r1 + a_r2 down, a_z follows the overhang down.
TEST_F(BracketPanelTest, VariantTwoLoadDistancesFollow) {
    take(2);
    auto& loads = app->window<TForm10_2_KonsolenBelastung>();
    Document& mm = m();
    mm.input.fixtureThickness = 10;
    loads.get<ui::Edit>("E_2_KonAy").setText("150");
    mm.input.bracketAy = 150;
    loads.get<ui::Edit>("E_2_KonAz").setText("120");
    mm.input.bracketAz = 120;
    enter(v2().get<ui::Edit>("E_2_KonAr1"), "60");
    enter(v2().get<ui::Edit>("E_2_KonAr2"), "50"); // 60 + 50 = 110 < 150
    EXPECT_EQ(loads.get<ui::Edit>("E_2_KonAy").text(), "110");
    EXPECT_EQ(mm.input.bracketAy, 110.0f);
    enter(v2().get<ui::Edit>("E_2_KonAr2"), "200"); // 260 > 110: a_y stays
    EXPECT_EQ(mm.input.bracketAy, 110.0f);
    enter(v2().get<ui::Edit>("E_2_KonH"), "100"); // below a_z 120
    EXPECT_EQ(loads.get<ui::Edit>("E_2_KonAz").text(), "100");
    EXPECT_EQ(mm.input.bracketAz, 100.0f);
}

// Variant 3: the plate may start left of the channel; the plate reaches 10 mm and half a bolt
// beyond the last bolt (M12: r_b = 6, last bolt at 150: 166).
TEST_F(BracketPanelTest, VariantThreePositionAndPlateWidth) {
    take(3);
    enter(v3().get<ui::Edit>("E_3_KonX"), "-25");
    EXPECT_EQ(v3().get<ui::Edit>("E_3_KonX").text(), "-25");
    EXPECT_EQ(m().input.bracketX, -25.0f);
    channel().get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(1);
    m().input.profileIndex = 1;
    channel().get<ui::ComboBox>("CB_Durchmesser").setItemIndex(3);
    m().input.boltSizePerProfile[1] = 3;
    enter(v3().get<ui::Edit>("E_3_KonB"), "160");
    EXPECT_EQ(v3().get<ui::Edit>("E_3_KonB").text(), "166");
    EXPECT_EQ(m().input.bracketB, 166.0f);
    // with the bolt list on "auto" the first bolt size counts: M8, r_b = 4
    channel().get<ui::ComboBox>("CB_Durchmesser").setItemIndex(0);
    enter(v3().get<ui::Edit>("E_3_KonB"), "160");
    EXPECT_EQ(v3().get<ui::Edit>("E_3_KonB").text(), "164");
}

// The key filters: whole millimetres only; the plate position also takes one sign.
TEST_F(BracketPanelTest, KeyFilters) {
    auto typed = [](ui::Edit& e, char32_t key) { return e.keyPress(key); };
    EXPECT_EQ(typed(v1().get<ui::Edit>("E_KonB"), U'5'), U'5');
    EXPECT_EQ(typed(v1().get<ui::Edit>("E_KonB"), U','), 0u);
    EXPECT_EQ(typed(v1().get<ui::Edit>("E_KonB"), U'-'), 0u);
    v3().get<ui::Edit>("E_3_KonX").setText("");
    EXPECT_EQ(typed(v3().get<ui::Edit>("E_3_KonX"), U'-'), U'-');
    EXPECT_EQ(typed(v3().get<ui::Edit>("E_3_KonX"), U'.'), 0u);
    v3().get<ui::Edit>("E_3_KonX").setText("-2");
    v3().get<ui::Edit>("E_3_KonX").setSelection(2, 0);
    EXPECT_EQ(typed(v3().get<ui::Edit>("E_3_KonX"), U'-'), 0u);
}

// A sliding tolerance the channel cannot take is told once per exit; the edit shows the range
// that remains.
TEST_F(BracketPanelTest, TooLargeSlidingToleranceWarnsOncePerExit) {
    take(1);
    m().input.channelLength = 300;
    v1().get<ui::CheckBox>("ChB_Kon_Dx").setChecked(true);
    const int before = warnings();
    enter(v1().get<ui::Edit>("E_Kon_Dx"), "400");
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(v1().get<ui::Edit>("E_Kon_Dx").text(),
              std::to_string(static_cast<int>(m().input.bracketOffsetDx)));
    EXPECT_LT(m().input.bracketOffsetDx, 400.0f);
    enter(v1().get<ui::Edit>("E_Kon_Dx"), "400");
    EXPECT_EQ(warnings(), before + 2);
}

// The sliding tolerance of each variant refuses a number beyond the float range: the error box,
// the stored value kept and shown; what the edit shows reads back, so a later variant switch
// (which reads the edits again) raises nothing.
TEST_F(BracketPanelTest, SlidingToleranceStaysFinite) {
    m().input.channelLength = 300;
    for (const ToleranceEdit& c : toleranceEdits()) {
        take(c.variant);
        c.tick.setChecked(true);
        for (const char* typed : {"1e308", "-1e308", "3.4e39", "1e999"}) {
            SCOPED_TRACE(std::to_string(c.variant) + " " + typed);
            enter(c.edit, "20");
            const float before = m().input.bracketOffsetDx;
            const size_t boxes = host.exceptions.size();
            enter(c.edit, typed);
            EXPECT_EQ(host.exceptions.size(), boxes + 1);
            EXPECT_TRUE(std::isfinite(m().input.bracketOffsetDx));
            EXPECT_EQ(m().input.bracketOffsetDx, before);
            EXPECT_NO_THROW(ui::textToFloat(c.edit.text(), app->ui().decimalSeparator())) << c.edit.text();
        }
    }
}

// A sliding tolerance with decimals is taken as the whole number its edit shows, which the position
// stores: the design works with what the user reads and what the file opens with (1.5 shows "2",
// so the range is 2, not 1.5).
TEST_F(BracketPanelTest, SlidingToleranceIsTheWholeNumberShown) {
    m().input.channelLength = 1000;
    const std::string sep(1, app->ui().decimalSeparator());
    const struct {
        std::string typed;
        float taken;
    } typings[] = {{"1" + sep + "5", 2}, {"12" + sep + "49", 12}, {"7" + sep + "51", 8}, {"20", 20}};
    for (const ToleranceEdit& c : toleranceEdits()) {
        take(c.variant);
        c.tick.setChecked(true);
        for (const auto& t : typings) {
            SCOPED_TRACE(std::to_string(c.variant) + " " + t.typed);
            enter(c.edit, t.typed);
            EXPECT_EQ(c.edit.text(), std::to_string(static_cast<int>(t.taken)));
            EXPECT_EQ(m().input.bracketOffsetDx, t.taken);
            EXPECT_EQ(m().input.displacementRangePerProfile[static_cast<size_t>(m().input.profileIndex)],
                      t.taken);
        }
    }
}

// The compression point: ticked only from the bracket view; its click enables b_p and c_p.
TEST_F(BracketPanelTest, CompressionPointEnablesItsInputs) {
    take(1);
    EXPECT_FALSE(v1().get<ui::CheckBox>("ChB_Druckpunkt").enabled());
    EXPECT_FALSE(v1().get<ui::Edit>("E_KonBp").enabled());
    v1().get<ui::CheckBox>("ChB_Druckpunkt").setChecked(true);
    EXPECT_EQ(m().input.compressionPointGiven, 1);
    EXPECT_TRUE(v1().get<ui::Edit>("E_KonBp").enabled());
    EXPECT_TRUE(v1().get<ui::Label>("Label11").enabled());
    v1().get<ui::CheckBox>("ChB_Druckpunkt").setChecked(false);
    EXPECT_EQ(m().input.compressionPointGiven, 0);
    EXPECT_FALSE(v1().get<ui::Edit>("E_KonCp").enabled());
}

// Showing a bracket without a sliding range clears each variant's box and disables its edit with
// the events held, and writes nothing: the member stays as the document holds it (the variant
// switch clears it itself).
TEST_F(BracketPanelTest, NoSlidingRangeIsShownWithoutWritingTheDocument) {
    struct Case {
        int variant;
        BracketDimensionPanel& panel;
        const char* box;
        const char* edit;
    };
    for (const Case& c :
         {Case{1, v1(), "ChB_Kon_Dx", "E_Kon_Dx"}, Case{2, v2(), "ChB_2_Kon_Dx", "E_2_Kon_Dx"},
          Case{3, v3(), "ChB_3_Kon_Dx", "E_3_Kon_Dx"}}) {
        SCOPED_TRACE(c.variant);
        take(c.variant);
        c.panel.get<ui::CheckBox>(c.box).setChecked(true);
        ASSERT_EQ(m().input.displacementRangeEnabled, 1);
        const float dx = m().input.bracketOffsetDx;
        c.panel.ShowNoSlidingRange();
        EXPECT_FALSE(c.panel.get<ui::CheckBox>(c.box).checked());
        EXPECT_FALSE(c.panel.get<ui::Edit>(c.edit).enabled());
        EXPECT_FALSE(c.panel.get<ui::Label>("Label21").enabled());
        EXPECT_EQ(m().input.displacementRangeEnabled, 1);
        EXPECT_EQ(m().input.bracketOffsetDx, dx);
    }
}

// The dock acts once and only for its own variant.
TEST_F(BracketPanelTest, DockOnceForItsVariant) {
    m().input.bracketVariant = 2;
    v1().DockIntoCategoryPanel();
    EXPECT_FALSE(v1().isDocked);
    v2().DockIntoCategoryPanel();
    EXPECT_TRUE(v2().isDocked);
    EXPECT_EQ(v2().get<ui::GroupBox>("GrB_Konsole2").parent(),
              &main().get<ui::CategoryPanel>("CategoryPanel9"));
    EXPECT_EQ(v2().get<ui::Label>("Label21").caption(), "\u2206x");
    EXPECT_FALSE(v2().get<ui::Edit>("E_2_Kon_Dx").enabled());
}

} // namespace
