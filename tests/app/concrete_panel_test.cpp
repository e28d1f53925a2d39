/*
 * Drives the concrete panel through its controls and compares the stored input with what the panel
 * shows afterwards. Each test builds its own fixture, so ticks, overrides and typed values never
 * carry over from one test or table row to the next. Entries pass through the fixture's enter or
 * choose, which run the panel's handlers, while a few preconditions are written straight into the
 * document. Order matters for edges: the edge box is ticked first, then the override is toggled,
 * and then the distance is entered, because the limits act on the entry and not on a value already
 * stored.
 */
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "panels/Form_06_Randbewehrung.h"

// Profile 1 (the start-up selection): c_min 40, end distance 25, channel height 15.

TEST(ConcretePanel, DockFillsTheListsAndMovesTheGroupIntoTheThirdPanel) {
    PanelFixture f;
    auto& b = f.concrete();
    EXPECT_TRUE(b.isDocked);
    // The panel's own lookup still finds the group by name although its parent is now a panel of
    // the main window.
    EXPECT_EQ(b.get<ui::GroupBox>("GrB_Beton").parent(), &f.main().get<ui::CategoryPanel>("CategoryPanel3"));
    EXPECT_EQ(b.get<ui::ComboBox>("CB_Beton").itemCount(), 14);
    EXPECT_EQ(b.get<ui::ComboBox>("CB_Beton").text(), "C30/37");
    EXPECT_EQ(b.get<ui::ComboBox>("CB_Vgrund").items(),
              (std::vector<std::string>{" gerissener Beton ", " ungerissener Beton "}));
    // Index -1 means that no density is selected, which goes with the list being disabled.
    EXPECT_EQ(b.get<ui::ComboBox>("CB_BetonRohdichte").itemIndex(), -1);
    EXPECT_FALSE(b.get<ui::ComboBox>("CB_BetonRohdichte").enabled());
    EXPECT_EQ(b.get<ui::Edit>("E_BetonDicke").text(), "240");
}

TEST(ConcretePanel, ClassC90ShowsItsStrengths) {
    PanelFixture f;
    auto& b = f.concrete();
    f.choose(b.get<ui::ComboBox>("CB_Beton"), 13);
    // The list counts from 0 and the stored class index from 1, so item 13 is stored as class 14.
    EXPECT_EQ(f.m().input.concreteClassIndex, 14);
    EXPECT_EQ(b.get<ui::Edit>("E_fck").text(), "90");
    EXPECT_EQ(b.get<ui::Edit>("E_fckcube").text(), "105");
    EXPECT_FLOAT_EQ(f.m().input.fckCube, 105);
    EXPECT_EQ(b.get<ui::Edit>("E_Betongute").text(), "C90/105");
}

// The limits are the lowest and highest classes of the table: 12 to 90 for fck and 15 to 105 for
// the cube strength. A value beyond them is moved to the nearer limit and not refused, so 95 is
// stored as 90 and 10 as cube strength 15.
TEST(ConcretePanel, TypedStrengthsAreClampedToTheClassRange) {
    struct Case {
        bool cube;
        std::string typed;
        float stored;
    };
    for (const Case& k :
         std::vector<Case>{{false, "5", 12}, {false, "95", 90}, {true, "200", 105}, {true, "10", 15}}) {
        SCOPED_TRACE(k.typed);
        PanelFixture f;
        auto& b = f.concrete();
        // The strength edits belong to the user-strength mode, so the box has to be ticked before
        // anything is typed into them.
        b.get<ui::CheckBox>("ChB_zusBeton").click();
        EXPECT_TRUE(b.get<ui::Edit>("E_fck").enabled());
        EXPECT_TRUE(b.get<ui::Edit>("E_Betongute").visible());
        f.enter(k.cube ? b.get<ui::Edit>("E_fckcube") : b.get<ui::Edit>("E_fck"), k.typed);
        EXPECT_FLOAT_EQ(k.cube ? f.m().input.fckCube : f.m().input.fck, k.stored);
    }
}

TEST(ConcretePanel, UserStrengthsOffReturnToTheClassTable) {
    PanelFixture f;
    auto& b = f.concrete();
    b.get<ui::CheckBox>("ChB_zusBeton").click();
    f.enter(b.get<ui::Edit>("E_fck"), "42"); // falls into C40/50 (40 <= 42 < 45)
    // Typing a strength also moves the class index, counted from 1. This class decides which table
    // row comes back when the box is cleared.
    EXPECT_EQ(f.m().input.concreteClassIndex, 7);
    b.get<ui::CheckBox>("ChB_zusBeton").click();
    EXPECT_EQ(f.m().input.userConcreteStrengthEnabled, 0);
    // The typed 42 is dropped: both strengths come from the row of the class it fell into, not
    // from the class selected before the box was ticked.
    EXPECT_FLOAT_EQ(f.m().input.fck, 40);
    EXPECT_FLOAT_EQ(f.m().input.fckCube, 50);
    EXPECT_EQ(b.get<ui::ComboBox>("CB_Beton").text(), "C40/50");
    EXPECT_TRUE(b.get<ui::ComboBox>("CB_Beton").visible());
}

TEST(ConcretePanel, DecimalSeparatorsAreNotTyped) {
    PanelFixture f;
    auto& b = f.concrete();
    for (ui::Edit* e : {&b.get<ui::Edit>("E_fck"), &b.get<ui::Edit>("E_fckcube"),
                        &b.get<ui::Edit>("E_BetonDicke"), &b.get<ui::Edit>("E_BetonDeckung"),
                        &b.get<ui::Edit>("E_Randabstand1"), &b.get<ui::Edit>("E_Randabstand2"),
                        &b.get<ui::Edit>("E_Randabstand3"), &b.get<ui::Edit>("E_Randabstand4")}) {
        SCOPED_TRACE(e->name());
        // A result of 0 means that the key was swallowed. The digit afterwards shows that the
        // filter stops the separators and not every key.
        EXPECT_EQ(e->keyPress(U'.'), 0u);
        EXPECT_EQ(e->keyPress(U','), 0u);
        EXPECT_EQ(e->keyPress(U'7'), U'7');
    }
}

TEST(ConcretePanel, CoverRestoresOnEmptyAndKeepsTwentyToHundred) {
    struct Case {
        std::string typed;
        float stored;
    };
    for (const Case& k : std::vector<Case>{{"", 30}, {"10", 20}, {"150", 100}, {"45", 45}}) {
        SCOPED_TRACE(k.typed);
        PanelFixture f;
        auto& b = f.concrete();
        // Entering 30 first gives the empty case a known value to return to. The other rows
        // replace it: 10 is raised to 20, 150 is cut to 100 and 45 lies in the range.
        f.enter(b.get<ui::Edit>("E_BetonDeckung"), "30");
        f.enter(b.get<ui::Edit>("E_BetonDeckung"), k.typed);
        EXPECT_FLOAT_EQ(f.m().input.concreteCover, k.stored);
        EXPECT_EQ(b.get<ui::Edit>("E_BetonDeckung").text(), std::to_string(static_cast<int>(k.stored)));
    }
}

TEST(ConcretePanel, EdgeDistanceFloorsWithAndWithoutOverride) {
    // C1 edges: at least c_min = 40, or 20 with the override; C2 edges (from the channel's end):
    // at least c_min - end distance = 40 - 25 = 15, or 10 with the override; at most 2000.
    struct Case {
        int edge;
        // The letter pressed with Ctrl toggles the minimum override of this one edge; U, O, L and
        // R belong to edges 4, 3, 1 and 2.
        char shortcut;
        bool overrideOn;
        std::string typed;
        float stored;
    };
    const std::vector<Case> cases = {
        {4, 'U', false, "25", 40},     {4, 'U', true, "25", 25},  {4, 'U', true, "5", 20},
        {3, 'O', false, "30", 40},     {3, 'O', true, "5", 20},   {1, 'L', false, "5", 15},
        {1, 'L', true, "5", 10},       {2, 'R', false, "12", 15}, {2, 'R', true, "12", 12},
        {4, 'U', false, "2500", 2000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.edge) + " " + k.typed + (k.overrideOn ? " override" : ""));
        PanelFixture f;
        auto& b = f.concrete();
        auto& box = b.get<ui::CheckBox>("ChB_Randabstand" + std::to_string(k.edge));
        auto& edit = b.get<ui::Edit>("E_Randabstand" + std::to_string(k.edge));
        box.click();
        EXPECT_TRUE(edit.enabled());
        // The override has to be on before the value is entered, or the floor without override
        // would already have raised it: for edge 4 a typed 25 would be stored as 40.
        if (k.overrideOn) {
            EXPECT_TRUE(f.app->ui().ctrlShortcut(k.shortcut));
        }
        f.enter(edit, k.typed);
        // The binding row found by the edit's name leads to the document field behind it, so one
        // loop can check all four edges without naming their fields.
        const ControlBinding& row = *TForm03_Beton::bindings.find(edit.name());
        EXPECT_FLOAT_EQ(static_cast<float>(readBound(row, f.m())), k.stored);
        EXPECT_EQ(edit.text(), std::to_string(static_cast<int>(k.stored)));
    }
}

TEST(ConcretePanel, OverriddenEdgeBelowTheMinimumIsAWarning) {
    PanelFixture f;
    auto& b = f.concrete();
    b.get<ui::CheckBox>("ChB_Randabstand4").click();
    // With the override on, 25 passes the floor of 20 and is stored as typed. It is still below
    // c_min 40, so the checks report it as outside the approval and not as too small.
    f.app->ui().ctrlShortcut('U');
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "25");
    f.main().RunInputChecks();
    EXPECT_TRUE(f.listed(f.mainText("msgEdgeDistanceOutsideApproval", 0)));
    EXPECT_FALSE(f.listed(f.mainText("msgEdgeDistanceTooSmall", 0)));
    // Ctrl+U again: the override is off, the flag back as it was
    f.app->ui().ctrlShortcut('U');
    EXPECT_EQ(f.m().input.edgeC11MinOverrideEnabled, 0);
    EXPECT_EQ(f.m().input.edgeDistanceC11, 25); // the toggle alone changes nothing stored
}

TEST(ConcretePanel, ThicknessKeepsAThinMemberAndCutsAbove1000) {
    PanelFixture f;
    auto& b = f.concrete();
    // profile 1 needs h_ch + (h_ef + head - h_ch) = 15 + (45 + 2 - 15) = 47
    f.enter(b.get<ui::Edit>("E_BetonDicke"), "40");
    // A member that is too thin is stored as typed and reported, unlike an edge distance, which is
    // raised to its floor.
    EXPECT_FLOAT_EQ(f.m().input.memberThickness, 40);
    EXPECT_TRUE(f.listed(f.mainText("msgMemberTooThin")));
    EXPECT_EQ(f.main().drawingState().channelLabelTexts[11], "40");
    // Exactly the needed thickness passes, so the limit of 47 is inclusive.
    f.enter(b.get<ui::Edit>("E_BetonDicke"), "47");
    EXPECT_FALSE(f.listed(f.mainText("msgMemberTooThin")));
    f.enter(b.get<ui::Edit>("E_BetonDicke"), "1500");
    EXPECT_FLOAT_EQ(f.m().input.memberThickness, 1000);
    EXPECT_FALSE(f.listed(f.mainText("msgMemberTooThin")));
}

// The main window marks the control a finding names, in the finding's colour, for as long as the
// finding stands; a mended input gives the control its own background back.
TEST(ConcretePanel, FindingsMarkTheirControlsWhileTheyStand) {
    PanelFixture f;
    auto& b = f.concrete();
    // A colour other than the default lets the test tell a restored background from one merely
    // reset to the default.
    const ui::Color own = ui::rgb(250, 250, 240);
    b.get<ui::Edit>("E_Randabstand4").setColor(own);
    // 40 < 47 (see above): an error on the thickness
    f.enter(b.get<ui::Edit>("E_BetonDicke"), "40");
    EXPECT_EQ(b.get<ui::Edit>("E_BetonDicke").color(), kFindingErrorColor);
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").color(), own);
    // C1,1 = 25 < c_min 40 with its override on: a warning on the edge, the error stays
    b.get<ui::CheckBox>("ChB_Randabstand4").click();
    f.app->ui().ctrlShortcut('U');
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "25");
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").color(), kFindingWarningColor);
    EXPECT_EQ(b.get<ui::Edit>("E_BetonDicke").color(), kFindingErrorColor);
    // the thickness mended: its mark goes, the other stays
    f.enter(b.get<ui::Edit>("E_BetonDicke"), "200");
    // No colour was set on this edit, so its own background is the default one.
    EXPECT_EQ(b.get<ui::Edit>("E_BetonDicke").color(), ui::colorDefault);
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").color(), kFindingWarningColor);
    // the override off: the same edge is now an error
    f.app->ui().ctrlShortcut('U');
    // The toggle leaves the stored 25 alone. Running the checks judges the same distance again
    // without the override, which turns the warning into an error.
    f.main().RunInputChecks();
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").color(), kFindingErrorColor);
    // the edge mended: its own background again
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "100");
    EXPECT_TRUE(f.main().get<ui::ListBox>("LB_Feler_Meldungen").items().empty());
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").color(), own);
}

TEST(ConcretePanel, UntickingC12WithHairpinsMakesRoomForTheLeg) {
    // kind 3 with hairpins, leg 300, c1,1 = 100, c1,2 = 100, c_nom = 25:
    // 100 + 100 - 50 = 150 < 300, so c1,2 := 2 x 25 + 300 - 100 = 250
    PanelFixture f;
    auto& b = f.concrete();
    Document& m = f.m();
    // This first click ticks the edge; the second one, after the values are set, clears it and is
    // the step under test.
    b.get<ui::CheckBox>("ChB_Randabstand3").click();
    m.input.edgeReinforcementKind = 3;
    f.app->window<TForm06_Randbewehrung>().get<ui::RadioButton>("RB_SteckerBu").setChecked(true);
    // These values go straight into the document so that no exit handler adjusts them before the
    // edge is cleared. The sum of the edges less twice the cover must fall short of the leg, or
    // there would be nothing to raise.
    m.input.shearLegLengths[1] = 300;
    m.input.edgeDistanceC11 = 100;
    m.input.edgeDistanceC12 = 100;
    m.input.concreteCover = 25;
    b.get<ui::CheckBox>("ChB_Randabstand3").click();
    EXPECT_EQ(m.input.edgeC12Present, 0);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 250);
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand3").text(), "250");
}

TEST(ConcretePanel, ProfileChangeRunsTheTickedEdgesAgain) {
    // c1,1 = 40 fits profile 1 (c_min 40); profile 6 needs 150. C1,2 is not ticked and keeps its value.
    PanelFixture f;
    auto& b = f.concrete();
    b.get<ui::CheckBox>("ChB_Randabstand4").click();
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "40");
    // Profile 6 would not accept 60 on a ticked edge. That it stays 60 shows that the profile
    // change passes over edges whose box is clear.
    f.m().input.edgeDistanceC12 = 60;
    f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), 6);
    EXPECT_FLOAT_EQ(f.m().input.edgeDistanceC11, 150);
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").text(), "150");
    EXPECT_FLOAT_EQ(f.m().input.edgeDistanceC12, 60);
}

TEST(ConcretePanel, ExitsUnderCalculateStoreWithoutRedraw) {
    PanelFixture f;
    auto& b = f.concrete();
    // An edge edit takes input only while its box is ticked, so all four are ticked before the
    // loop.
    for (int n : {1, 2, 3, 4})
        b.get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)).click();
    for (const std::string name : {"E_Randabstand4", "E_Randabstand3", "E_Randabstand1", "E_Randabstand2",
                                   "E_BetonDicke", "E_BetonDeckung"}) {
        SCOPED_TRACE(name);
        b.get<ui::Edit>(name).setFocus();
        // The text is set while the edit has the focus and has not been left, so the value is
        // still uncommitted when the calculation asks for it.
        b.get<ui::Edit>(name).setText("500");
        // Marking the drawing sets the point from which redrawn counts, so redraws caused by the
        // ticks or by earlier rounds do not matter.
        f.markDrawing();
        f.main().CommitOpenEditForCalculation();
        EXPECT_FALSE(f.redrawn());
        // stored all the same
        const ControlBinding& row = *TForm03_Beton::bindings.find(name);
        // The stored number differs between the edits, since 500 fits the edges and the thickness
        // but the cover is held to 100. The check therefore asks only for a value other than 0.
        EXPECT_NE(readBound(row, f.m()), 0);
        // outside the calculate road the same exit redraws
        f.markDrawing();
        ui::Edit& edit = b.get<ui::Edit>(name);
        // The value was committed above, so this redraw does not depend on a newly typed text.
        edit.OnExit(edit); // the edit's exit once more
        EXPECT_TRUE(f.redrawn());
    }
}

TEST(ConcretePanel, UnreadablePasteShowsOneBoxAndTheStoredDistance) {
    PanelFixture f;
    auto& b = f.concrete();
    b.get<ui::CheckBox>("ChB_Randabstand4").click();
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "80");
    // Counting from here ties the one new box to the unreadable entry, whatever was shown before
    // it.
    const auto boxesBefore = f.host.exceptions.size();
    f.enter(b.get<ui::Edit>("E_Randabstand4"), "abc");
    EXPECT_EQ(f.host.exceptions.size(), boxesBefore + 1);
    // Text that is no number leaves the stored 80 untouched and is replaced by it in the edit, so
    // the panel and the document agree again.
    EXPECT_EQ(b.get<ui::Edit>("E_Randabstand4").text(), "80");
    EXPECT_FLOAT_EQ(f.m().input.edgeDistanceC11, 80);
}
