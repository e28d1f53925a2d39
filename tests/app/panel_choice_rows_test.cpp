#include "PanelTestSupport.h"

#include "model/ProfileLists.h"
#include "model/ShowingDocument.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelChoiceRows.h"

#include <gtest/gtest.h>

#include <vector>

// The model's panel choices follow the controls whatever changes them: the user, a handler or a
// routine that sets a list in code (which raises no change event).
TEST(PanelChoiceRows, ChoicesFollowTheListsWhoeverSetsThem) {
    PanelFixture f;
    auto& c = f.channel();
    const PanelChoices& s = f.m().input.choices;

    PanelFixture::choose(c.get<ui::ComboBox>("CB_Durchmesser"), 3);
    EXPECT_EQ(s.boltItem, 3);
    c.get<ui::ComboBox>("CB_Durchmesser").setItemIndex(0); // in code: no change event
    EXPECT_EQ(s.boltItem, 0);

    c.get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(0);
    EXPECT_EQ(s.profileItem, 0);
    c.get<ui::ComboBox>("CB_Schienenprofil").setItem(2, "VIRN-CE xx/xx- fv"); // a placeholder is no profile
    EXPECT_EQ(s.profileOffered[2], 0);
    EXPECT_EQ(s.profileOffered[1], 1);
    EXPECT_FALSE(ProfileListOffers(f.m().input, 2));
    c.get<ui::ComboBox>("CB_Schienenprofil").clearItems();
    EXPECT_EQ(s.profileItem, -1);
    EXPECT_EQ(s.profileOffered[1], 0);

    c.get<ui::ComboBox>("CB_Material").setItemIndex(1);
    EXPECT_EQ(s.materialItem, 1);
    c.get<ui::CheckBox>("ChB_AbstMont").click(); // the user's tick
    EXPECT_EQ(s.standoffMountingTicked, 1);
}

TEST(PanelChoiceRows, TicksAndTheLoadTypeFollowTheirControls) {
    PanelFixture f;
    const PanelChoices& s = f.m().input.choices;
    auto& concrete = f.concrete();
    struct Edge {
        ui::CheckBox& box;
        const int32_t& ticked;
    };
    // ChB_Randabstand4 is C1,1, 3 is C1,2, 1 is C2,1, 2 is C2,2.
    for (Edge e : {Edge{concrete.get<ui::CheckBox>("ChB_Randabstand4"), s.edgeC11Ticked},
                   Edge{concrete.get<ui::CheckBox>("ChB_Randabstand3"), s.edgeC12Ticked},
                   Edge{concrete.get<ui::CheckBox>("ChB_Randabstand1"), s.edgeC21Ticked},
                   Edge{concrete.get<ui::CheckBox>("ChB_Randabstand2"), s.edgeC22Ticked}}) {
        SCOPED_TRACE(e.box.name());
        e.box.click();
        EXPECT_EQ(e.ticked, e.box.checked() ? 1 : 0);
        e.box.click();
        EXPECT_EQ(e.ticked, e.box.checked() ? 1 : 0);
    }

    // A radio button the user's click on its sibling turns off raises nothing, and its choice
    // follows all the same.
    auto& edge = f.app->window<TForm06_Randbewehrung>();
    ui::RadioButton* sibling = &edge.get<ui::RadioButton>("RB_GeschloseneBu");
    edge.get<ui::RadioButton>("RB_SteckerBu").click();
    EXPECT_EQ(s.plugStirrupsChecked, 1);
    sibling->click();
    EXPECT_FALSE(edge.get<ui::RadioButton>("RB_SteckerBu").checked());
    EXPECT_EQ(s.plugStirrupsChecked, 0);

    auto& hanger = f.app->window<TForm05_Zulagebewehrung>();
    hanger.get<ui::ComboBox>("CB_Bugelform").setItemIndex(1);
    EXPECT_EQ(s.tensionStirrupFormItem, 1);
    edge.get<ui::ComboBox>("CB_Bugelform2").setItemIndex(1);
    EXPECT_EQ(s.shearStirrupFormItem, 1);
    edge.get<ui::ComboBox>("CB_RandBewehrung").setItemIndex(3);
    EXPECT_EQ(s.edgeReinforcementItem, 3);

    // The load type is the item whose text the list shows.
    auto& loads = f.app->window<TForm07_Belastung>();
    ASSERT_GE(loads.get<ui::ComboBox>("CB_Lasttyp").itemCount(), 4);
    loads.get<ui::ComboBox>("CB_Lasttyp").setItemIndex(2);
    EXPECT_EQ(s.loadTypeArrangement, 3);
    loads.get<ui::ComboBox>("CB_Lasttyp").setText("no such type");
    EXPECT_EQ(s.loadTypeArrangement, 0);
}

// The channel length's kind and standard item follow their lists; whether the anchor count is
// typed follows its edit's enabling, whoever sets it (its box's click or a step in code).
TEST(PanelChoiceRows, TheLengthChoicesFollowTheirControls) {
    PanelFixture f;
    auto& c = f.channel();
    const PanelChoices& s = f.m().input.choices;
    c.get<ui::ComboBox>("CB_TypLange").setItemIndex(1);
    EXPECT_EQ(s.lengthTypeItem, 1);
    c.get<ui::ComboBox>("CB_TypLange").setItemIndex(0);
    EXPECT_EQ(s.lengthTypeItem, 0);
    c.get<ui::ComboBox>("CB_Lange").setItemIndex(5);
    EXPECT_EQ(s.standardLengthItem, 5);
    c.get<ui::CheckBox>("ChB_AnzahlAnker").setEnabled(true);
    c.get<ui::CheckBox>("ChB_AnzahlAnker").setChecked(true); // its click enables the edit
    EXPECT_EQ(s.anchorCountTyped, 1);
    c.get<ui::CheckBox>("ChB_AnzahlAnker").setChecked(false);
    EXPECT_EQ(s.anchorCountTyped, 0);
    // enabled in code, not by the box's click: no choice of the user's
    c.get<ui::Edit>("E_AnzahlAnker").setEnabled(true);
    EXPECT_EQ(s.anchorCountTyped, 0);
}

// The ticks, radios, the density list and the anchor count's edit write their member on the user's
// own change only: the same change made in code, outside any showing and with the control's click
// held, leaves the document as it was (a step that changes one in code writes its member itself).
TEST(PanelChoiceRows, AStateSetInCodeWritesNothingThroughTheRow) {
    PanelFixture f;
    auto& edge = f.app->window<TForm06_Randbewehrung>();
    auto& hanger = f.app->window<TForm05_Zulagebewehrung>();
    auto& concrete = f.concrete();
    auto& channel = f.channel();
    std::vector<ui::Control*> controls = {
        &channel.get<ui::CheckBox>("ChB_AbstMont"),
        &concrete.get<ui::CheckBox>("ChB_Randabstand1"),
        &concrete.get<ui::CheckBox>("ChB_Randabstand2"),
        &concrete.get<ui::CheckBox>("ChB_Randabstand3"),
        &concrete.get<ui::CheckBox>("ChB_Randabstand4"),
        &concrete.get<ui::RadioButton>("RB_BetonLeicht"),
        &concrete.get<ui::RadioButton>("RB_BetonNormal"),
        &concrete.get<ui::ComboBox>("CB_BetonRohdichte"),
        &hanger.get<ui::CheckBox>("ChB_Zbewehrung"),
        &edge.get<ui::RadioButton>("RB_GeschloseneBu"),
        &edge.get<ui::RadioButton>("RB_SteckerBu"),
        &edge.get<ui::RadioButton>("RB_AngeschweistBeVA"),
        &edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko"),
        &channel.get<ui::Edit>("E_AnzahlAnker"),
    };
    for (ui::Control* control : controls) {
        SCOPED_TRACE(control->name());
        const PanelChoices before = f.m().input.choices;
        ui::NotifyEvent click = std::move(control->OnClick);
        control->OnClick = nullptr;
        if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            box->setChecked(!box->checked());
        } else if (auto* radio = dynamic_cast<ui::RadioButton*>(control)) {
            radio->setChecked(!radio->checked());
        } else if (auto* list = dynamic_cast<ui::ComboBox*>(control)) {
            list->setEnabled(!list->enabled());
            list->setItemIndex(list->itemIndex() == 1 ? 2 : 1);
        } else {
            control->setEnabled(!control->enabled());
        }
        control->OnClick = std::move(click);
        EXPECT_TRUE(f.m().input.choices == before);
    }
}

// A change of the channel material checks the welded rebar's grade radio the material gives: the
// material's step writes that grade into the document (the radios' rows write only the user's
// click), so the document and the radios agree after either material.
TEST(PanelChoiceRows, TheWeldedRebarGradeAMaterialChecksReachesTheDocument) {
    PanelFixture f;
    const PanelChoices& s = f.m().input.choices;
    auto& edge = f.app->window<TForm06_Randbewehrung>();
    auto& plain = edge.get<ui::RadioButton>("RB_AngeschweistBeVA");
    auto& graded = edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko");
    auto& material = f.channel().get<ui::ComboBox>("CB_Material");
    ASSERT_GE(material.itemCount(), 2);
    for (int item : {1, 0, 1}) {
        SCOPED_TRACE(item);
        PanelFixture::choose(material, item);
        // item 1 is stainless steel: B500NR, the other grade is the galvanised channel's
        EXPECT_EQ(plain.checked(), item == 1);
        EXPECT_EQ(s.weldedRebarNrChecked, plain.checked() ? 1 : 0);
        EXPECT_EQ(s.weldedRebarAChecked, graded.checked() ? 1 : 0);
    }
}

// While the program puts the document on its windows, a list set or a box ticked in code writes no
// choice by itself: the showing step writes what it shows. A tick shown writes its row, and the
// rows of the radios it turns off, before its click runs, as a tick's own rows do. Afterwards the
// rows follow the controls again.
TEST(PanelChoiceRows, AStateSetWhileTheDocumentIsShownWritesOnlyThroughTheShowingStep) {
    PanelFixture f;
    const PanelChoices& s = f.m().input.choices;
    auto& bolts = f.channel().get<ui::ComboBox>("CB_Durchmesser");
    ASSERT_GE(bolts.itemCount(), 4);
    auto& box = f.concrete().get<ui::CheckBox>("ChB_Randabstand4");
    auto& edge = f.app->window<TForm06_Randbewehrung>();
    auto& plain = edge.get<ui::RadioButton>("RB_AngeschweistBeVA");
    auto& graded = edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko");
    const int32_t bolt = s.boltItem;
    const bool ticked = box.checked();
    {
        const ShowingDocument showing(f.m());
        bolts.setItemIndex(bolt == 3 ? 2 : 3);
        EXPECT_EQ(s.boltItem, bolt);
        WriteShownChoice(bolts, f.m());
        EXPECT_EQ(s.boltItem, bolts.itemIndex());

        box.setChecked(!ticked);
        EXPECT_EQ(s.edgeC11Ticked, ticked ? 1 : 0);
        box.setChecked(ticked);
        int32_t seenByClick = -1;
        ui::NotifyEvent click = std::move(box.OnClick);
        box.OnClick = [&](ui::Control&) { seenByClick = s.edgeC11Ticked; };
        ShowTick(box, !ticked, f.m());
        box.OnClick = std::move(click);
        EXPECT_EQ(s.edgeC11Ticked, ticked ? 0 : 1);
        EXPECT_EQ(seenByClick, ticked ? 0 : 1);

        ShowTick(plain, true, f.m());
        ShowTick(graded, true, f.m());
        EXPECT_FALSE(plain.checked());
        EXPECT_EQ(s.weldedRebarNrChecked, 0);
        EXPECT_EQ(s.weldedRebarAChecked, 1);
    }
    box.click(); // the user's tick
    EXPECT_EQ(s.edgeC11Ticked, ticked ? 1 : 0);
    bolts.setItemIndex(bolt);
    EXPECT_EQ(s.boltItem, bolt);
}

// Every row names a control its window has.
TEST(PanelChoiceRows, EveryRowFindsItsControl) {
    PanelFixture f;
    for (const ChoiceRow& row : choiceRows()) {
        SCOPED_TRACE(row.control);
        bool found = false;
        for (ui::Form* window : f.app->windows())
            if (window->name() == row.window && window->findControl(row.control) != nullptr) found = true;
        EXPECT_TRUE(found);
    }
}
