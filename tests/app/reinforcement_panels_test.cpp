// The reinforcement, hanger reinforcement and edge reinforcement panels, driven as the user drives
// them on a started App (German texts, design rule TR 047, concrete C30/37: f_bd 3.0 good, 2.1
// moderate; c_nom 25; f_yk 500).

#include "PanelTestSupport.h"

#include "app/DesignAppEnvironment.h"
#include "app/Form_Hint.h"
#include "app/Form_Options.h"
#include "app/PanelReset.h"
#include "engine/DesignDriver.h"
#include "model/HintPictures.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/ReinforcementChoices.h"

#include <gtest/gtest.h>

#include <vector>

// Product values used below (per profile 1..10):
//   h_ch            15 17 25 30 33 49 22 30 34 49
//   h_ef (TR 047)   45 76 79 94 155 179 76 94 156 179

namespace {

// Adds shortcuts to the three panel windows on top of the shared fixture. The tests use plain TEST
// and build the fixture as a local, so a loop over cases can give each case its own app, with
// nothing left over from the case before.
struct ReinforcementFixture : PanelFixture {
    TForm04_Bewehrung& member() { return app->window<TForm04_Bewehrung>(); }
    TForm05_Zulagebewehrung& hanger() { return app->window<TForm05_Zulagebewehrung>(); }
    TForm06_Randbewehrung& edge() { return app->window<TForm06_Randbewehrung>(); }
    // The list item equals the profile number: selectProfile(6) is followed by checks on slot 6 of
    // the per-profile arrays.
    void selectProfile(int item) { choose(channel().get<ui::ComboBox>("CB_Schienenprofil"), item); }
};

} // namespace

TEST(ReinforcementPanels, DockMovesTheGroupsIntoTheirPanels) {
    ReinforcementFixture f;
    // A docked group is still looked up through the window it came from; only its parent has
    // become a category panel of the main window. The pointers are compared, so a panel that
    // merely looks the same would not pass.
    EXPECT_EQ(f.member().get<ui::GroupBox>("GrB_Bewehrung").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel4"));
    EXPECT_EQ(f.hanger().get<ui::GroupBox>("GrB_Zulagebewehrung").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel5"));
    EXPECT_EQ(f.edge().get<ui::GroupBox>("GrB_Randbewehrung").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel6"));
    // The edge window hands over two groups, and both land in the same category panel.
    EXPECT_EQ(f.edge().get<ui::GroupBox>("GrB_Zugbewehrung2").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel6"));
    // GroupBox1 stays on its own window, never seen; its edge bar list keeps its value
    EXPECT_EQ(f.edge().get<ui::GroupBox>("GroupBox1").parent(), &f.edge());
    EXPECT_EQ(f.edge().get<ui::ComboBox>("CB_DurchmesRand2").text(), "12");
    // both stirrup groups share one place
    EXPECT_EQ(f.edge().get<ui::GroupBox>("GrB_Buegel").bounds(),
              f.edge().get<ui::GroupBox>("GrB_AngeschwBew").bounds());
    for (int n : {4, 5, 6})
        EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapsed());
    // The blanks around the list texts are part of the expected strings, so a trimmed text fails
    // here.
    EXPECT_EQ(f.hanger().get<ui::ComboBox>("CB_Verbund").items(),
              (std::vector<std::string>{" gut (VB I)", " mäßig (VB II)"}));
    EXPECT_EQ(f.edge().get<ui::ComboBox>("CB_Bugelform2").items(),
              (std::vector<std::string>{" Gerade Bügel ", " Bügel mit Haken "}));
    // Five entries stand for the kinds 0 to 4. The item index is the kind itself, so items()[3]
    // below is the text of kind 3.
    EXPECT_EQ(f.edge().get<ui::ComboBox>("CB_RandBewehrung").itemCount(), 5);
    EXPECT_EQ(f.edge().get<ui::ComboBox>("CB_RandBewehrung").items()[3], " Zusätzliche Bewehrung am Anker ");
    // Item 0 is "auto" and item i from 1 on is 4 + 2 i mm. Other tests choose by index and rely on
    // this order: item 3 is 10 mm, item 4 is 12 mm.
    EXPECT_EQ(f.edge().get<ui::ComboBox>("CB_DurchmesBug").items(),
              (std::vector<std::string>{"auto", "6", "8", "10", "12", "14", "16"}));
    EXPECT_EQ(f.hanger().get<ui::Label>("Label1").caption(), "\u2300");
    EXPECT_EQ(f.edge().get<ui::Label>("Label5").caption(), "\u2300");
}

TEST(ReinforcementPanels, MemberReinforcementTypeFollowsTheButtons) {
    ReinforcementFixture f;
    // The last button leaves type 2 in the document, so the reset further down has to change the
    // value to 1 and cannot pass on a leftover.
    const std::vector<std::pair<ui::RadioButton*, int>> cases = {
        {&f.member().get<ui::RadioButton>("RB_Dicht"), 3},
        {&f.member().get<ui::RadioButton>("RB_Unbewehrter"), 1},
        {&f.member().get<ui::RadioButton>("RB_Normal"), 2}};
    for (auto [button, type] : cases) {
        SCOPED_TRACE(type);
        button->click();
        EXPECT_EQ(f.m().input.reinforcementType, type);
    }
    // the reset of a new position checks "unreinforced", and its click handler sets the type
    ResetInputForms(*f.app, 0);
    EXPECT_TRUE(f.member().get<ui::RadioButton>("RB_Unbewehrter").checked());
    EXPECT_EQ(f.m().input.reinforcementType, 1);
}

TEST(ReinforcementPanels, PictureHintsOfTheThreePanels) {
    ReinforcementFixture f;
    // One hint window serves all three panels. It must be hidden again after each control,
    // otherwise the visibility check of the next case would already hold before its handler ran.
    auto& hint = f.app->window<TFormHint>();
    const std::vector<std::pair<ui::Control*, int>> cases = {
        {&f.member().get<ui::RadioButton>("RB_Normal"), 41},
        {&f.member().get<ui::RadioButton>("RB_Dicht"), 42},
        {&f.hanger().get<ui::CheckBox>("ChB_Zbewehrung"), 51},
        {&f.edge().get<ui::ComboBox>("CB_RandBewehrung"), 61}};
    for (auto [control, picture] : cases) {
        SCOPED_TRACE(picture);
        // The handlers are called directly with the control as its own sender, so no pointer
        // position or hover delay is involved.
        control->OnMouseEnter(*control);
        EXPECT_EQ(hint.get<ui::Image>("Image_Hint").picture(), HintPictureName(picture, 0));
        EXPECT_TRUE(hint.visible());
        control->OnMouseLeave(*control);
        EXPECT_FALSE(hint.visible());
    }
}

// ---- Hanger reinforcement ---------------------------------------------------------------------

TEST(HangerPanel, SwitchEnablesTheGroupAndKeepsItsValues) {
    // The values are set while the group is on, then the switch goes off and on again. Switching
    // off may only disable the controls and clear the flag; neither the controls nor the stored
    // arrays may lose their values.
    ReinforcementFixture f;
    auto& h = f.hanger();
    EXPECT_FALSE(h.get<ui::ComboBox>("CB_DurchmesBug").enabled());
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    EXPECT_EQ(f.m().input.tensionReinforcementEnabled, 1);
    // The casts give the braced list one element type, which the loop needs to deduce it from four
    // different control classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&h.get<ui::ComboBox>("CB_DurchmesBug")),
                           static_cast<ui::Control*>(&h.get<ui::Label>("Label1")),
                           static_cast<ui::Control*>(&h.get<ui::Edit>("E_SchenkelLgZ")),
                           static_cast<ui::Control*>(&h.get<ui::Label>("L_Bugelform"))})
        EXPECT_TRUE(c->enabled());
    f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), 4); // 12
    f.choose(h.get<ui::ComboBox>("CB_AnzAnker"), 1);    // 2
    f.choose(h.get<ui::ComboBox>("CB_Verbund"), 1);     // moderate
    f.choose(h.get<ui::ComboBox>("CB_Bugelform"), 1);   // hooked
    f.enter(h.get<ui::Edit>("E_SchenkelLgZ"), "400");
    // This must be a copy. The fixture hands out a reference to the live document, and holding
    // that would compare the document with itself after the two clicks.
    const Document before = f.m();
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    EXPECT_EQ(f.m().input.tensionReinforcementEnabled, 0);
    EXPECT_FALSE(h.get<ui::ComboBox>("CB_DurchmesBug").enabled());
    EXPECT_FALSE(h.get<ui::Edit>("E_SchenkelLgZ").enabled());
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    EXPECT_EQ(h.get<ui::ComboBox>("CB_DurchmesBug").itemIndex(), 4);
    EXPECT_EQ(h.get<ui::Edit>("E_SchenkelLgZ").text(), "400");
    // The per-profile arrays are used from 1 to 10, so the loops start at 1 and leave slot 0
    // alone.
    for (size_t q = 1; q <= 10; ++q) {
        EXPECT_FLOAT_EQ(f.m().input.tensionStirrupDiameters[q], before.input.tensionStirrupDiameters[q]);
        EXPECT_FLOAT_EQ(f.m().input.tensionStirrupCounts[q], 2);
        EXPECT_FLOAT_EQ(f.m().input.tensionStirrupForms[q], 1);
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[q], before.input.tensionLegLengths[q]);
    }
    // The bond condition is a single value for all profiles and is stored as item + 1 (item 1
    // gives 2), whereas the shape above is stored as the item index itself.
    EXPECT_FLOAT_EQ(f.m().input.bondCondition, 2);
}

TEST(HangerPanel, DiameterListStoresEveryProfile) {
    ReinforcementFixture f;
    auto& h = f.hanger();
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    // "auto" comes last on purpose: it must replace the 14 mm of the previous choice by its own
    // starting value of 6 mm in every profile.
    for (auto [item, d] : std::vector<std::pair<int, float>>{{3, 10}, {5, 14}, {0, 6}}) {
        SCOPED_TRACE(item);
        f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), item);
        for (size_t q = 1; q <= 10; ++q)
            EXPECT_FLOAT_EQ(f.m().input.tensionStirrupDiameters[q], d);
    }
}

// Shape minima of the selected profile: straight 10 d, hooked 55 mm, 74 mm from d = 12 on.
TEST(HangerPanel, ShapeRaisesTheSelectedLegToItsMinimum) {
    // diameterItem is an index into the diameter list, not a size in mm. Shape 0 is straight and 1
    // hooked; least is the leg in mm expected after the shape choice.
    struct Case {
        int diameterItem;
        int shape;
        float least;
    };
    const std::vector<Case> cases = {
        {0, 0, 60},  // auto stores 6 mm: 10 * 6
        {4, 1, 74},  // hooked, 12 mm
        {3, 1, 55},  // hooked, 10 mm
        {3, 0, 100}, // straight, 10 mm: 10 * 10
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.least);
        ReinforcementFixture f;
        auto& h = f.hanger();
        h.get<ui::CheckBox>("ChB_Zbewehrung").click();
        f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), k.diameterItem);
        // the list must change for its handler to run
        f.choose(h.get<ui::ComboBox>("CB_Bugelform"), 1 - k.shape);
        // The short legs are written straight into the document, past the edit box, which would
        // raise them itself. This has to follow the first shape choice, since that choice would
        // already have lifted the 20 mm of profile 1.
        f.m().input.tensionLegLengths[1] = 20;
        f.m().input.tensionLegLengths[6] = 20;
        f.choose(h.get<ui::ComboBox>("CB_Bugelform"), k.shape);
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[1], k.least);
        EXPECT_EQ(h.get<ui::Edit>("E_SchenkelLgZ").text(), std::to_string(static_cast<int>(k.least)));
        // another profile's leg is not the shape handler's to raise; every profile uses the selected leg
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[6], 20);
        for (size_t q = 1; q <= 10; ++q) {
            EXPECT_FLOAT_EQ(f.m().input.tensionStirrupForms[q], static_cast<float>(k.shape));
            // The lengths used are derived values, separate from the input. In the first case slot
            // 6 of the input still holds 20 while the used length of profile 6 is 60, taken from
            // the selected profile 1.
            EXPECT_FLOAT_EQ(f.m().derived.tensionLegLengthsUsed[q], k.least);
        }
    }
}

// Required leg of profile q: h_ef - max(c_nom, h_ch) + k d (k 10 straight, 7 hooked), d = 6:
//   p1  45 - 25 + 60 = 80      p6  179 - 49 + 60 = 190      p9  156 - 34 + 60 = 182
//   hooked: p1 45 - 25 + 42 = 62, p6 179 - 49 + 42 = 172
TEST(HangerPanel, LegLengthTakesEachProfilesRequiredLength) {
    // p1, p6 and p9 are the legs stored for those profiles after one entry. The shown text is that
    // of the selected profile, not the text typed.
    struct Case {
        int shape;
        std::string typed;
        float p1, p6, p9;
        std::string shown; // profile 6 selected
    };
    // Each profile stores the larger of the entry and its own required length. Typed 185 with
    // straight bars: p1 needs 80 and keeps 185, p6 needs 190 and gets 190, p9 needs 182 and keeps
    // 185.
    const std::vector<Case> cases = {
        {0, "50", 80, 190, 182, "190"},
        {0, "185", 185, 190, 185, "190"},
        {0, "250", 250, 250, 250, "250"},
        {1, "50", 62, 172, 164, "172"}, // p9 hooked: 156 - 34 + 42
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        ReinforcementFixture f;
        auto& h = f.hanger();
        f.selectProfile(6);
        // The expected legs are worked out from these depths, so the case stops here if they
        // differ instead of failing later with misleading lengths.
        ASSERT_FLOAT_EQ(f.m().design.calc.hefPerProfile[6], 179);
        ASSERT_FLOAT_EQ(f.m().design.calc.hefPerProfile[9], 156);
        h.get<ui::CheckBox>("ChB_Zbewehrung").click();
        // Straight is the shape shown at the start, so only the hooked case needs a choice. It
        // comes before the entry because the required length depends on the shape.
        if (k.shape == 1) f.choose(h.get<ui::ComboBox>("CB_Bugelform"), 1);
        f.enter(h.get<ui::Edit>("E_SchenkelLgZ"), k.typed);
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[1], k.p1);
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[6], k.p6);
        EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[9], k.p9);
        EXPECT_EQ(h.get<ui::Edit>("E_SchenkelLgZ").text(), k.shown);
    }
}

TEST(HangerPanel, EmptyLegShowsTheStoredLengthThenAppliesTheMinima) {
    ReinforcementFixture f;
    auto& h = f.hanger();
    f.selectProfile(1);
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    // 120 lies above the 80 mm that profile 1 needs, so it is stored as typed and can be told
    // apart from the minimum afterwards.
    f.enter(h.get<ui::Edit>("E_SchenkelLgZ"), "120");
    ASSERT_FLOAT_EQ(f.m().input.tensionLegLengths[1], 120);
    // empty: 120 again for profile 1; profile 6 needs 190 (179 - 49 + 60)
    f.enter(h.get<ui::Edit>("E_SchenkelLgZ"), "");
    // An empty text is not read as zero: zero would have been raised to the required 80, and the
    // box would show 80 instead of 120.
    EXPECT_EQ(h.get<ui::Edit>("E_SchenkelLgZ").text(), "120");
    EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[1], 120);
    EXPECT_FLOAT_EQ(f.m().input.tensionLegLengths[6], 190);
}

// ---- Edge reinforcement -----------------------------------------------------------------------

TEST(EdgePanel, KindsOneAndTwoStoreTheirBarsInEveryProfile) {
    // The kinds differ in spacing only; the bar diameter of 12 and the stirrup diameter of 8 are
    // the same for both.
    struct Case {
        int kind;
        float spacing;
    };
    for (const Case& k : std::vector<Case>{{1, 175}, {2, 100}}) {
        SCOPED_TRACE(k.kind);
        ReinforcementFixture f;
        f.choose(f.edge().get<ui::ComboBox>("CB_RandBewehrung"), k.kind);
        EXPECT_EQ(f.m().input.edgeReinforcementKind, k.kind);
        EXPECT_EQ(f.main().get<ui::CategoryPanel>("CategoryPanel6").height(),
                  TForm06_Randbewehrung::kShortHeight);
        for (size_t q = 1; q <= 10; ++q) {
            EXPECT_FLOAT_EQ(f.m().input.edgeStirrupSpacings[q], k.spacing);
            EXPECT_FLOAT_EQ(f.m().input.edgeBarDiameters[q], 12);
            EXPECT_FLOAT_EQ(f.m().input.edgeStirrupDiameters[q], 8);
        }
    }
}

// Kind 3: leg 10 * 6 + c - c_nom with c = c1,1 when C1,1 is there, else c1,2.
TEST(EdgePanel, KindThreeTicksHairpinsResetsToAutoAndComputesTheLeg) {
    // leg is the length expected in all ten profiles once kind 3 has been chosen for the second
    // time.
    struct Case {
        int c11Present;
        float leg;
    };
    // c1,1 150, c1,2 200: 60 + 150 - 25 = 185; without C1,1: 60 + 200 - 25 = 235
    for (const Case& k : std::vector<Case>{{1, 185}, {0, 235}}) {
        SCOPED_TRACE(k.c11Present);
        ReinforcementFixture f;
        auto& e = f.edge();
        // Kind 3 is chosen twice. The first time makes its controls available for settings that
        // differ from its defaults; the second time must bring every one of them back.
        f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 3);
        // an earlier choice of closed stirrups, a fixed diameter and a longer leg
        e.get<ui::RadioButton>("RB_GeschloseneBu").click();
        f.choose(e.get<ui::ComboBox>("CB_DurchmesBug"), 3);
        f.enter(e.get<ui::Edit>("E_SchenkelLgQ"), "500");
        // Makes sure the long leg really arrived, so that 185 or 235 later proves the choice of
        // kind replaces an old length and does not keep the larger one.
        ASSERT_FLOAT_EQ(f.m().input.shearLegLengths[4], 500);
        // The detour over kind 0 is needed because choosing kind 3 again while it is shown would
        // not change the list, and its handler would not run.
        f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 0);
        // (the longer leg moved the edges to fit it; the edges of this case)
        f.m().input.edgeC11Present = k.c11Present;
        // Both distances are set in both cases and differ, so the computed leg tells which of the
        // two was taken.
        f.m().input.edgeDistanceC11 = 150;
        f.m().input.edgeDistanceC12 = 200;
        f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 3);
        EXPECT_TRUE(e.get<ui::RadioButton>("RB_SteckerBu").checked());
        EXPECT_EQ(e.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 0);
        EXPECT_TRUE(e.get<ui::ComboBox>("CB_Bugelform2").enabled());
        EXPECT_EQ(e.get<ui::ComboBox>("CB_DurchmesBug").itemIndex(), 0);
        EXPECT_EQ(f.m().input.edgeBarDiameterAutomatic, 1);
        EXPECT_EQ(f.m().input.closedEdgeStirrups, 0);
        EXPECT_EQ(f.main().get<ui::CategoryPanel>("CategoryPanel6").height(),
                  TForm06_Randbewehrung::kTallHeight);
        // The two stirrup groups occupy the same place, so exactly one of them may be visible;
        // kind 4 shows the other one.
        EXPECT_TRUE(e.get<ui::GroupBox>("GrB_Buegel").visible());
        EXPECT_FALSE(e.get<ui::GroupBox>("GrB_AngeschwBew").visible());
        for (size_t q = 1; q <= 10; ++q) {
            // This is the value "auto" stores, and it is the 6 in the 10 * 6 of the expected leg.
            EXPECT_FLOAT_EQ(f.m().input.shearBarDiameters[q], 6);
            EXPECT_FLOAT_EQ(f.m().input.edgeStirrupSpacings[q], 100);
            EXPECT_FLOAT_EQ(f.m().input.shearLegLengths[q], k.leg);
        }
        EXPECT_EQ(e.get<ui::Edit>("E_SchenkelLgQ").text(), std::to_string(static_cast<int>(k.leg)));
    }
}

// The stored leg is the larger of the entry and the computed length. The short entry comes first
// because its expected 185 depends on the edge distance of 150, and a longer leg can move the
// edges.
TEST(EdgePanel, LongerEntryIsKeptInEveryProfile) {
    ReinforcementFixture f;
    auto& e = f.edge();
    f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 3);
    // shorter than the computed 10 * 6 + 150 - 25 = 185: the computed length
    f.enter(e.get<ui::Edit>("E_SchenkelLgQ"), "90");
    EXPECT_FLOAT_EQ(f.m().input.shearLegLengths[2], 185);
    EXPECT_EQ(e.get<ui::Edit>("E_SchenkelLgQ").text(), "185");
    f.enter(e.get<ui::Edit>("E_SchenkelLgQ"), "400");
    for (size_t q = 1; q <= 10; ++q)
        EXPECT_FLOAT_EQ(f.m().input.shearLegLengths[q], 400);
    EXPECT_EQ(e.get<ui::Edit>("E_SchenkelLgQ").text(), "400");
}

// Kind 4: l = alpha * 0.25 d f_yk / (n f_bd), the leg the next multiple of 100 above l.
TEST(EdgePanel, KindFourTakesTheAnchorageLengthToTheNextHundred) {
    // bars is a count, while bond and shape are list indices. Bond 0 and 1 stand for f_bd 3.0 and
    // 2.1, shape 0 and 1 for alpha 1.0 and 0.7.
    struct Case {
        const char* name;
        std::string yield;
        int bars;  // CB_AnzAnker item + 1
        int bond;  // CB_Verbund2 item
        int shape; // CB_Bugelform2 item
        float leg;
    };
    // The next hundred is strictly above l, so an exact multiple moves up as well: 300 becomes
    // 400, not 300. The two "exactly" cases guard against replacing this by an ordinary rounding
    // up.
    const std::vector<Case> cases = {
        // 1.0 * 0.25 * 8 * 500 / (1 * 3.0) = 333.3 -> 400
        {"good", "500", 1, 0, 0, 400},
        // 0.25 * 8 * 450 / 3.0 = 300 exactly -> 400
        {"exactly 300", "450", 1, 0, 0, 400},
        // 0.25 * 8 * 600 / 3.0 = 400 exactly -> 500
        {"exactly 400", "600", 1, 0, 0, 500},
        // moderate bond: 0.25 * 8 * 500 / 2.1 = 476.2 -> 500
        {"moderate", "500", 1, 1, 0, 500},
        // two bars: 333.3 / 2 = 166.7 -> 200
        {"two bars", "500", 2, 0, 0, 200},
        // hooked: 0.7 * 333.3 = 233.3 -> 300
        {"hooked", "500", 1, 0, 1, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ReinforcementFixture f;
        auto& e = f.edge();
        auto& options = f.app->window<TFormOptions>();
        // The yield strength must be entered before the kind. In the first three cases nothing
        // else is chosen afterwards, so the leg checked is the one computed by the choice of kind
        // 4.
        f.enter(options.get<ui::Edit>("E_Streckgrenze"), k.yield);
        f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 4);
        EXPECT_TRUE(e.get<ui::GroupBox>("GrB_AngeschwBew").visible());
        EXPECT_FALSE(e.get<ui::GroupBox>("GrB_Buegel").visible());
        // Each of the last three cases departs from the first in one list only. Item 0 is already
        // shown in the others, and choosing it again would not run a handler.
        if (k.bars == 2) f.choose(e.get<ui::ComboBox>("CB_AnzAnker"), 1);
        if (k.bond == 1) f.choose(e.get<ui::ComboBox>("CB_Verbund2"), 1);
        if (k.shape == 1) f.choose(e.get<ui::ComboBox>("CB_Bugelform2"), 1);
        for (size_t q = 1; q <= 10; ++q) {
            EXPECT_FLOAT_EQ(f.m().input.shearBarDiameters[q], 8);
            EXPECT_FLOAT_EQ(f.m().input.shearLegLengths[q], k.leg);
        }
        // a longer entry stands
        f.enter(e.get<ui::Edit>("E_SchenkelLgQ"), "700");
        // 700 is above the largest computed leg of 500, so it must be stored unchanged in every
        // case.
        EXPECT_FLOAT_EQ(f.m().input.shearLegLengths[10], 700);
    }
}

TEST(EdgePanel, StirrupTypeLocksOrUnlocksTheShape) {
    ReinforcementFixture f;
    auto& e = f.edge();
    f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 3);
    // Closed stirrups force the hooked shape and lock the list. Going back to hairpins must both
    // return to straight and unlock it, which is why the two clicks are tested as a pair.
    e.get<ui::RadioButton>("RB_GeschloseneBu").click();
    EXPECT_EQ(e.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 1);
    EXPECT_FALSE(e.get<ui::ComboBox>("CB_Bugelform2").enabled());
    // with kind 3 the stirrups take the shape shown, as after a choice in the list
    EXPECT_FLOAT_EQ(f.m().input.shearStirrupForms[1], 1);
    e.get<ui::RadioButton>("RB_SteckerBu").click();
    EXPECT_EQ(e.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 0);
    EXPECT_TRUE(e.get<ui::ComboBox>("CB_Bugelform2").enabled());
    EXPECT_FLOAT_EQ(f.m().input.shearStirrupForms[1], 0);
}

// ---- The calculation's three choices ----------------------------------------------------------

TEST(ReinforcementChoices, FollowTheControlsWhoeverChangesThem) {
    ReinforcementFixture f;
    auto& h = f.hanger();
    auto& e = f.edge();
    Document& m = f.m();
    // Reads the live document through the reference on every call, in the order hanger automatic,
    // edge automatic, closed stirrups.
    auto state = [&] {
        return std::vector<int>{m.input.hangerDiameterAutomatic, m.input.edgeBarDiameterAutomatic,
                                m.input.closedEdgeStirrups};
    };
    EXPECT_EQ(state(), (std::vector<int>{1, 1, 0}));
    // The hanger's diameter list is disabled until this box is ticked, so the click has to come
    // first.
    h.get<ui::CheckBox>("ChB_Zbewehrung").click();
    f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), 3);
    EXPECT_EQ(state(), (std::vector<int>{0, 1, 0}));
    // The kind has to be chosen before the diameter and the stirrup type: choosing kind 3 sets
    // "auto" and hairpins again and would undo both.
    f.choose(e.get<ui::ComboBox>("CB_RandBewehrung"), 3);
    f.choose(e.get<ui::ComboBox>("CB_DurchmesBug"), 4);
    e.get<ui::RadioButton>("RB_GeschloseneBu").click();
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 1}));
    // a welded-rebar grade click runs the same handler, but the stirrup buttons decide
    e.get<ui::RadioButton>("RB_AngeschweistBeVA").setEnabled(true);
    e.get<ui::RadioButton>("RB_AngeschweistBeVA").click();
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 1}));
    e.get<ui::RadioButton>("RB_SteckerBu").click();
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 0}));
    // The grade click is repeated with hairpins checked. Together with the one above it shows that
    // a grade leaves the closed flag alone at 1 as well as at 0.
    e.get<ui::RadioButton>("RB_AngeschweistBeBlanko").click();
    EXPECT_EQ(state(), (std::vector<int>{0, 0, 0}));
    // "auto" restores the search
    f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), 0);
    f.choose(e.get<ui::ComboBox>("CB_DurchmesBug"), 0);
    EXPECT_EQ(state(), (std::vector<int>{1, 1, 0}));
    // the reset of a new position leaves the members as its controls show
    f.choose(h.get<ui::ComboBox>("CB_DurchmesBug"), 2);
    e.get<ui::RadioButton>("RB_GeschloseneBu").click();
    ResetInputForms(*f.app, 0);
    EXPECT_EQ(h.get<ui::ComboBox>("CB_DurchmesBug").itemIndex(), 0);
    EXPECT_TRUE(e.get<ui::RadioButton>("RB_SteckerBu").checked());
    EXPECT_EQ(state(), (std::vector<int>{1, 1, 0}));
}

// ---- The choices reach the calculation --------------------------------------------------------

namespace {

// Profile 6 on its least length with a tension and a shear load towards edge C1,1 (150 mm).
void loadPositionForTheReinforcement(ReinforcementFixture& f) {
    Document& m = f.m();
    f.selectProfile(6);
    f.concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
    // The loads go straight into the document, after the profile and the edge have been set
    // through their controls. The tension is stored per profile and set alike for all ten, the
    // shear only once.
    for (size_t p = 1; p <= 10; ++p)
        m.input.loadNEdPerProfile[p][1] = 25;
    m.input.loadVyEd[1] = 8;
}

// Runs the calculation to its end before returning, so the callers read the results from the
// document straight afterwards.
void calculate(ReinforcementFixture& f) {
    DesignAppEnvironment env(*f.app, f.app->drawingPages());
    CalculateWithResultsWindow(*f.app, env, false);
}

} // namespace

// A chosen diameter stays through the calculation; "auto" lets the search choose (here a larger bar,
// since 10 mm already passes and 6 mm does not).
TEST(ReinforcementChoices, FixedHangerDiameterStaysThroughTheCalculation) {
    struct Case {
        int item;
        float stored; // 0: the search's choice
    };
    // The 6 mm case is the telling one: that bar does not pass under this load, yet a fixed choice
    // must keep it and not be replaced by the search.
    for (const Case& k : std::vector<Case>{{3, 10}, {1, 6}, {0, 0}}) {
        SCOPED_TRACE(k.item);
        ReinforcementFixture f;
        loadPositionForTheReinforcement(f);
        f.hanger().get<ui::CheckBox>("ChB_Zbewehrung").click();
        f.choose(f.hanger().get<ui::ComboBox>("CB_DurchmesBug"), k.item);
        calculate(f);
        if (k.stored > 0) {
            EXPECT_EQ(f.m().input.hangerDiameterAutomatic, 0);
            EXPECT_FLOAT_EQ(f.m().input.tensionStirrupDiameters[6], k.stored);
        } else {
            // The flag must stay 1 although the search has written its result into the diameter
            // array. The array alone cannot tell the two apart, since "auto" and a fixed 6 mm both
            // start with 6 stored.
            EXPECT_EQ(f.m().input.hangerDiameterAutomatic, 1);
            EXPECT_GT(f.m().input.tensionStirrupDiameters[6], 10);
        }
    }
}

// Edge kind 3 with d = 10: the lap's bond resistance is n pi d (leg - overlap start) / alpha1 f_bd,
// alpha1 = 0.7 for bars anchored as bent (closed stirrups), 1.0 for straight hairpins; f_bd 3.0.
TEST(ReinforcementChoices, ClosedEdgeStirrupsAreAnchoredAsBent) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        ReinforcementFixture f;
        loadPositionForTheReinforcement(f);
        f.choose(f.edge().get<ui::ComboBox>("CB_RandBewehrung"), 3);
        // A fixed diameter keeps the search from picking another bar, so the 10 in the expected
        // resistance holds. It follows the choice of kind, which would reset it to "auto".
        f.choose(f.edge().get<ui::ComboBox>("CB_DurchmesBug"), 3);
        if (closed) f.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
        EXPECT_EQ(f.m().input.closedEdgeStirrups, closed ? 1 : 0);
        calculate(f);
        const Document& m = f.m();
        EXPECT_FLOAT_EQ(m.input.shearBarDiameters[6], 10);
        const float alpha1 = closed ? 0.7f : 1.0f;
        // The leg and the overlap start are read back from the document, so the check is on the
        // relation between them and the resistance and not on fixed lengths.
        const float lap = m.input.shearLegLengths[6] - m.design.results.overlapStartPerProfile[6];
        // With no lap left the formula below would give zero or less and the comparison would say
        // nothing about the anchorage factor.
        ASSERT_GT(lap, 0);
        // Here n is 1, and the division by 1000 turns N into kN. A lap of 100 mm would give pi *
        // 10 * 100 * 3.0 / 1000 = 9.42 for hairpins and 9.42 / 0.7 = 13.46 for closed stirrups,
        // far more than the tolerance apart.
        EXPECT_NEAR(m.design.results.nRdBondLap[6], 3.14159265f * 10 * lap / alpha1 * 3.0f / 1000, 1e-3);
    }
}
