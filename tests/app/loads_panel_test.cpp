// The loads panel and its load grid on a started App: edits and their limits, the arrangement
// rules, fatigue and fire, the grid's commit, sorting, adding and removing, header and hints.
#include "PanelTestSupport.h"

#include "app/Form_Hint.h"
#include "app/Form_Options.h"
#include "app/PanelReset.h"
#include "model/HintPictures.h"
#include "model/RulesBolt.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "texts/LanguageSwitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Product values used below: profile 5 has the end distance 35 mm, profile 1 25 mm.

namespace {

// Stands in for the panel's database writer and notes each call as text, in order. Tests compare
// the whole list, so a missing, extra or misplaced write shows up. The list only grows, so a test
// clears it just before the step it wants to watch.
struct RecordingPanelStorage : PanelStorage {
    std::vector<std::string> calls;
    void InsertMenu07_LastGridRow(int load) override { calls.push_back("insert " + std::to_string(load)); }
    void RewriteMenu07_LastGridRows() override { calls.push_back("rewrite"); }
    void UpdateMenu07_LastGridRows() override { calls.push_back("update"); }
    void UpdateMenu_OptionsRow() override { calls.push_back("options"); }
};

// Starts the App through PanelFixture and then puts the recording storage behind the loads panel.
// The constructor body runs after the base and the member rows exist, so the panel can be reached
// and the address handed over is already valid.
struct LoadsFixture : PanelFixture {
    RecordingPanelStorage rows;
    LoadsFixture() { loads().context().setStorage(&rows); }
    // The panel holds a plain pointer to rows. A destructor body runs before the members and the
    // base are destroyed, so the pointer is taken back while both are alive; otherwise the App
    // would still hold the address of a dead object while PanelFixture is torn down.
    ~LoadsFixture() { loads().context().setStorage(nullptr); }

    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    ui::StringGrid& grid() { return loads().get<ui::StringGrid>("StrGrid"); }

    // Profile 5 (end distance 35) on a standard length.
    void profile5Length(int lengthItem) {
        choose(channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
        // The argument is the item index in the list, not a length: item 4 gives L = 300, which
        // PositionsStayWithinTheEndDistances asserts before it relies on it.
        choose(channel().get<ui::ComboBox>("CB_Lange"), lengthItem);
    }
    // Types a cell of the grid and presses Return.
    void typeCell(int col, int row, const std::string& text) {
        // The cell is selected on each call because Return moves the current cell on: after a
        // commit in column 4 the grid stands in column 1. The row counts as it is before the
        // commit, since a new position can re-sort the rows.
        grid().selectCell(col, row);
        grid().editCellByUser(col, row, text);
        grid().keyDown(ui::keyReturn);
    }
    // List items count from 0 and the model's loadArrangement from 1, so item 3 becomes
    // arrangement 4. This arrangement opens the add button and gives the design layout its fifth
    // column, the position x.
    void arbitrary() { choose(loads().get<ui::ComboBox>("CB_Lasttyp"), 3); }
    // Leaves out row 0, the header. Comparing the result with a full vector therefore checks the
    // number of loads as well as their texts.
    std::vector<std::string> column(int col) {
        std::vector<std::string> out;
        for (int r = 1; r < grid().rowCount(); ++r)
            out.push_back(grid().cell(col, r));
        return out;
    }
    // Gives the picture name whether or not the hint window is showing, so tests check visible()
    // separately.
    std::string shownHint() { return app->window<TFormHint>().get<ui::Image>("Image_Hint").picture(); }
};

} // namespace

TEST(LoadsPanel, DockFillsListsAndGivesTheGridItsStartingLayout) {
    LoadsFixture f;
    auto& l = f.loads();
    EXPECT_TRUE(l.isDocked);
    EXPECT_EQ(l.get<ui::GroupBox>("GrB_Belastung").parent(),
              &f.main().get<ui::CategoryPanel>("CategoryPanel7"));
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel7").collapsed());
    EXPECT_EQ(l.get<ui::ComboBox>("CB_Lasttyp").items(),
              (std::vector<std::string>{" Einzellast ", " Lastpaar ", " regelmäßig ", " beliebige Last "}));
    EXPECT_EQ(l.get<ui::ComboBox>("CB_Lasttyp").itemIndex(), 0);
    // Design loads are the starting mode. That is why the partial factor edit E_WertYG is closed
    // further down; it opens when this box is unticked.
    EXPECT_TRUE(l.get<ui::CheckBox>("ChB_Bemes").checked());
    EXPECT_EQ(l.get<ui::ComboBox>("CB_FeuerWiderStDauer").items(),
              (std::vector<std::string>{"R30", "R60", "R90", "R120"}));
    // the bracket load panels' fire lists are filled the same way
    auto& b2 = f.app->window<TForm10_2_KonsolenBelastung>();
    EXPECT_EQ(b2.get<ui::ComboBox>("CB_2_Feuerwiderst").items(),
              l.get<ui::ComboBox>("CB_FeuerWiderStDauer").items());
    EXPECT_EQ(b2.get<ui::ComboBox>("CB_2_Beflammungs").items(),
              l.get<ui::ComboBox>("CB_BeflammRichtung").items());
    EXPECT_EQ(b2.get<ui::ComboBox>("CB_2_Beflammungs").itemIndex(), 0);
    EXPECT_EQ(l.get<ui::Edit>("E_WertYG").text(), "1.35");
    EXPECT_EQ(l.get<ui::Edit>("E_WertYQ").text(), "1.50");
    EXPECT_EQ(l.get<ui::Edit>("E_AnzahlLast").text(), "1");
    EXPECT_EQ(f.m().input.loadCount, 1);
    EXPECT_FALSE(l.get<ui::Edit>("E_WertYG").enabled());
    // A single load has no spacing to enter and no rows to add or remove, so these controls start
    // closed. A load pair opens the spacing edit, and arbitrary loads open the add button.
    EXPECT_FALSE(l.get<ui::Edit>("E_Lastabst").enabled());
    EXPECT_FALSE(l.get<ui::Button>("BitBtn_Hinzufugen").enabled());
    EXPECT_FALSE(l.get<ui::Button>("BitBtn_Entfernen").enabled());
    EXPECT_TRUE(l.get<ui::Label>("L_Lasttyp").enabled());
    EXPECT_EQ(l.get<ui::Label>("Label11").caption(), "Δ");
    EXPECT_EQ(l.get<ui::Label>("Label13").caption(), "ΔN");
    EXPECT_EQ(l.get<ui::Edit>("E_Lastabst").popupMenu(), &l.get<ui::PopupMenu>("PopupMenu1"));
    // the starting design layout: 130, 60, 60, 60
    auto& g = f.grid();
    ASSERT_EQ(g.colCount(), 4);
    EXPECT_EQ(g.colWidth(0), 130);
    EXPECT_EQ(g.colWidth(3), 60);
    // The header and one load, which agrees with the loadCount of 1 above.
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.rowHeight(0), 32);
    EXPECT_EQ(g.rowHeight(1), 16);
    EXPECT_EQ(g.cell(0, 1), " Last 1");
}

TEST(LoadsPanel, EditsKeepTheirLimitsAndFormats) {
    struct Case {
        const char* edit;
        std::string typed;
        std::string shown;
        // Reads the model field that belongs to the edit. Returning double lets fractional values
        // and whole counts share one table.
        std::function<double(const Document&)> stored;
        double expected;
    };
    // The limits differ from edit to edit: gammaG is held between 0 and 5, while gammaFFat stops
    // at 0 below but takes 7 as typed. A decimal comma is read like a point. The cycle count
    // 99999999999 is held at 2147483647, the largest signed 32-bit number, and the edit shows that
    // shortened to six digits.
    const std::vector<Case> cases = {
        {"E_WertYG", "7", "5.00", [](const Document& m) { return m.input.gammaG; }, 5},
        {"E_WertYG", "-1", "0.00", [](const Document& m) { return m.input.gammaG; }, 0},
        {"E_WertYQ", "0,5", "0.50", [](const Document& m) { return m.input.gammaQ; }, 0.5},
        {"E_WertYFatf", "-1", "0.00", [](const Document& m) { return m.input.gammaFFat; }, 0},
        {"E_WertYFatf", "7", "7.00", [](const Document& m) { return m.input.gammaFFat; }, 7},
        {"E_Lastschwingbreite", "-1", "0.00", [](const Document& m) { return m.input.fatigueLoadRange; }, 0},
        // the value as the edit shows it
        {"E_Lastschwingbreite", "12.345", "12.35", [](const Document& m) { return m.input.fatigueLoadRange; },
         12.35},
        // more than six digits before the point: the general exponent form
        {"E_Lastwechselzahl", "2000000", "2E6", [](const Document& m) { return m.input.fatigueCycles; },
         2000000},
        {"E_Lastwechselzahl", "99999999999", "2.14748E9",
         [](const Document& m) { return m.input.fatigueCycles; }, 2147483647},
        // the count fits the per-load arrays
        {"E_AnzahlLast", "0", "1", [](const Document& m) { return m.input.loadCount; }, 1},
        {"E_AnzahlLast", "75", "50", [](const Document& m) { return m.input.loadCount; }, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.edit) + " " + k.typed);
        // A new App for each row, so a value stored by one case cannot make the next one pass.
        LoadsFixture f;
        auto& edit = f.loads().get<ui::Edit>(k.edit);
        edit.setText(k.typed);
        // Setting the text only puts it in the edit. The exit handler does the commit: it limits
        // the value, stores it and rewrites the text.
        edit.OnExit(edit);
        EXPECT_EQ(edit.text(), k.shown);
        // The tolerance takes up the rounding of values such as 12.35 that have no exact binary
        // form.
        EXPECT_NEAR(k.stored(f.m()), k.expected, 1e-4);
    }
}

TEST(LoadsPanel, EmptiedSpacingShowsTheStoredValueAndStillPlaces) {
    LoadsFixture f;
    f.choose(f.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); // a load pair: the spacing edit is open
    ASSERT_TRUE(f.loads().get<ui::Edit>("E_Lastabst").enabled());
    // Both positions get a value the placement below cannot produce, so 25 and 125 can only come
    // from a new placement and not from the one made when the pair was chosen.
    f.m().input.loadX[1] = f.m().input.loadX[2] = -1;
    f.enter(f.loads().get<ui::Edit>("E_Lastabst"), "");
    EXPECT_EQ(f.loads().get<ui::Edit>("E_Lastabst").text(), "100.0");
    // L 150, a 100: x1 = (150 - 100) / 2 = 25, x2 = 125
    EXPECT_FLOAT_EQ(f.m().input.loadX[1], 25);
    EXPECT_FLOAT_EQ(f.m().input.loadX[2], 125);
}

// Calculate's commit places the typed count before the checks judge it, without drawing.
TEST(LoadsPanel, CountUnderTheCalculateRoadIsPlacedAndChecked) {
    LoadsFixture f;
    f.choose(f.loads().get<ui::ComboBox>("CB_Lasttyp"), 2); // regular loads
    // The edit keeps the focus and its exit handler is not called, so the 4 is still uncommitted
    // when the calculation's commit looks for an open edit.
    f.loads().get<ui::Edit>("E_AnzahlLast").setFocus();
    f.loads().get<ui::Edit>("E_AnzahlLast").setText("4");
    // Sets the mark that redrawn() is measured against. It comes after the arrangement change and
    // the typing, so drawing caused by those does not count.
    f.markDrawing();
    f.main().CommitOpenEditForCalculation();
    EXPECT_EQ(f.m().input.loadCount, 4);
    // L 150, a 100, four loads: x1 = (150 - 3 * 100) / 2 = -75, outside the channel
    EXPECT_FLOAT_EQ(f.m().input.loadX[1], -75);
    // The loads run from -75 to -75 + 3 * 100 = 225 on a channel of 150, so they stick out at both
    // ends. The message shows that the checks saw the new count and positions.
    EXPECT_TRUE(f.listed(f.mainText("msgLoadsOutsideChannelEnds")));
    EXPECT_FALSE(f.redrawn());
}

TEST(LoadsPanel, ArrangementStepsRunForTheOldAndTheNewArrangement) {
    // single -> arbitrary runs step 1 (it unticks the displacement range) and step 4
    LoadsFixture f;
    auto& l = f.loads();
    // The tick is set before the change of arrangement because its loss is the visible trace of
    // step 1. Step 4 alone leaves it standing, as the second half of this test shows.
    l.get<ui::CheckBox>("ChB_VerschibDef").toggleByUser(true);
    ASSERT_TRUE(l.get<ui::Edit>("E_VerschibDef").enabled());
    f.arbitrary();
    EXPECT_EQ(f.m().input.loadArrangement, 4);
    EXPECT_FALSE(l.get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_TRUE(l.get<ui::Button>("BitBtn_Hinzufugen").enabled());
    EXPECT_FALSE(l.get<ui::Edit>("E_Lastabst").enabled());
    EXPECT_EQ(f.grid().colCount(), 5);
    EXPECT_EQ(f.grid().colWidth(0), 90);
    EXPECT_EQ(f.grid().colWidth(4), 50);
    // arbitrary again (as a language switch does): step 4 alone, the tick stays
    l.get<ui::CheckBox>("ChB_VerschibDef").toggleByUser(true);
    // The old and the new arrangement are the same here, so the step that would clear the tick has
    // no reason to run. A language switch relies on this to keep the user's input.
    l.ApplyLoadType();
    EXPECT_TRUE(l.get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_TRUE(l.get<ui::Label>("Label11").enabled());
    // arbitrary -> pair: every row but the first goes
    l.get<ui::Button>("BitBtn_Hinzufugen").click();
    l.get<ui::Button>("BitBtn_Hinzufugen").click();
    ASSERT_EQ(l.loadRows(), 3);
    // The two clicks above stored rows of their own; without clearing, their entries would stand
    // in front of the ones expected below.
    f.rows.calls.clear();
    f.choose(l.get<ui::ComboBox>("CB_Lasttyp"), 1);
    EXPECT_EQ(l.loadRows(), 1);
    EXPECT_EQ(f.m().input.loadArrangement, 2);
    // A pair counts two loads but has one grid row, because both loads share its values. Outside
    // the arbitrary arrangement the load count must not be taken from the number of rows.
    EXPECT_EQ(f.m().input.loadCount, 2);
    EXPECT_EQ(l.get<ui::Edit>("E_AnzahlLast").text(), "2");
    // Going from three rows to one rewrites the stored rows twice and causes no insert and no
    // update.
    EXPECT_EQ(f.rows.calls, (std::vector<std::string>{"rewrite", "rewrite"}));
    EXPECT_FALSE(l.get<ui::Button>("BitBtn_Hinzufugen").enabled());
}

TEST(LoadsPanel, AddingStaysOffAtFiftyLoadsWhenTheArrangementIsApplied) {
    LoadsFixture f;
    f.arbitrary();
    // The panel starts with one load, so 49 clicks reach the limit of 50. The button switches
    // itself off at the last one.
    for (int i = 0; i < 49; ++i)
        f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    ASSERT_EQ(f.m().input.loadCount, 50);
    EXPECT_FALSE(f.loads().get<ui::Button>("BitBtn_Hinzufugen").enabled());
    // a click in the name column keeps it off
    f.grid().selectCell(0, 3);
    f.grid().click();
    EXPECT_FALSE(f.loads().get<ui::Button>("BitBtn_Hinzufugen").enabled());
    EXPECT_TRUE(f.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
    // The rectangle reads left column, top row, right column, bottom row: a click in the name
    // column marks row 3 across all five columns, 0 to 4.
    EXPECT_EQ(f.grid().selection(), (ui::GridRect{0, 3, 4, 3}));
    // applying the arrangement again (language switch, storage) does not open a 51st slot
    f.loads().ApplyLoadType();
    EXPECT_FALSE(f.loads().get<ui::Button>("BitBtn_Hinzufugen").enabled());
    // Clicks the closed button on purpose: the count must stay at 50, because the per-load arrays
    // have no room for another load.
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    EXPECT_EQ(f.m().input.loadCount, 50);
}

// 49/30 (h_ef 94): c_min 75, under fire from one side 2 * 94 = 188, from several sides 188 raised
// to 300.
TEST(LoadsPanel, FireSelectsTheMinimumEdgeDistanceOfTheFlameDirection) {
    LoadsFixture f;
    auto& l = f.loads();
    auto& m = f.m();
    // Written straight into the model before the box is ticked, because the tick handler picks the
    // edge distance for the direction it finds there. Direction 2 gives the larger of 188 and 300.
    m.input.flameDirection = 2;
    l.get<ui::CheckBox>("ChB_Brandbelastung07").toggleByUser(true);
    EXPECT_EQ(m.input.fireDesignEnabled, 1);
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[4], 300);
    EXPECT_TRUE(l.get<ui::ComboBox>("CB_BeflammRichtung").enabled());
    // The bracket load panels have fire boxes of their own that must show the same state, so a
    // change made here has to reach them too.
    EXPECT_TRUE(
        f.app->window<TForm10_1_KonsolenBelastung>().get<ui::CheckBox>("ChB_Brandbelastung").checked());
    EXPECT_TRUE(
        f.app->window<TForm10_3_KonsolenBelastung>().get<ui::CheckBox>("ChB_3_Brandbelastung").checked());
    // a direction change while fire is on takes that direction's c_min at once
    f.choose(l.get<ui::ComboBox>("CB_BeflammRichtung"), 0);
    // Item 0 is stored as direction 1, again one more than the list index. The edge distance falls
    // to 2 * 94 = 188 without the fire box being touched again.
    EXPECT_EQ(m.input.flameDirection, 1);
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[4], 188);
    EXPECT_EQ(f.app->window<TForm10_2_KonsolenBelastung>().get<ui::ComboBox>("CB_2_Beflammungs").itemIndex(),
              0);
    f.choose(l.get<ui::ComboBox>("CB_FeuerWiderStDauer"), 2);
    // Item 2 of R30, R60, R90, R120 is stored as class 3, and the bracket panel's list shows the
    // same R90.
    EXPECT_EQ(m.input.fireResistanceClass, 3);
    EXPECT_EQ(f.app->window<TForm10_1_KonsolenBelastung>().get<ui::ComboBox>("CB_Feuerwiderst").text(),
              "R90");
    // the panel reset unticks the box, whose handler puts the normal values back
    ResetInputForms(*f.app, 0);
    EXPECT_EQ(m.input.fireDesignEnabled, 0);
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[4], 75);
    EXPECT_FALSE(l.get<ui::ComboBox>("CB_BeflammRichtung").enabled());
    EXPECT_FALSE(
        f.app->window<TForm10_1_KonsolenBelastung>().get<ui::CheckBox>("ChB_Brandbelastung").checked());
}

TEST(LoadsPanel, FatigueTakesTheChannelOffZ4122AndBackToTheAutomaticBolt) {
    LoadsFixture f;
    auto& c = f.channel();
    auto& l = f.loads();
    auto& options = f.app->window<TFormOptions>();
    // The Z4122 channel and the option box below are switched on first, so that the fatigue tick
    // has something to take back.
    c.get<ui::CheckBox>("ChB_VIRN_Z4122").toggleByUser(true);
    ASSERT_EQ(f.m().input.z4122ChannelEnabled, 1);
    options.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").setChecked(true);
    l.get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
    EXPECT_EQ(f.m().input.fatigueEnabled, 1);
    EXPECT_FALSE(c.get<ui::CheckBox>("ChB_VIRN_Z4122").checked());
    EXPECT_EQ(f.m().input.z4122ChannelEnabled, 0);
    // The forced bolt is item 3 in the list and also the number 3 in the model's slot for the
    // selected profile. Here the two numberings agree, unlike the arrangement and fire lists.
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 3);
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Durchmesser").text(), "M12");
    EXPECT_EQ(f.m().input.boltSizePerProfile[static_cast<size_t>(f.m().input.profileIndex)], 3);
    EXPECT_TRUE(c.get<ui::CheckBox>("ChB_VIRN_Plus").checked());
    EXPECT_EQ(f.m().input.plusChannelEnabled, 1);
    // The option is both cleared and closed, so it cannot be chosen again while fatigue is on.
    // Unticking fatigue opens it again further down.
    EXPECT_FALSE(options.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").checked());
    EXPECT_FALSE(options.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").enabled());
    EXPECT_TRUE(l.get<ui::Edit>("E_Lastschwingbreite").enabled());
    EXPECT_TRUE(l.get<ui::Edit>("E_Lastschwingbreite").focused());
    for (auto* item : {&f.main().get<ui::MenuItem>("KonsoleV0"), &f.main().get<ui::MenuItem>("KonsoleV1"),
                       &f.main().get<ui::MenuItem>("KonsoleV2"), &f.main().get<ui::MenuItem>("KonsoleV3")})
        EXPECT_FALSE(item->enabled()) << item->name();
    // unticked: V1 to V3 again (not V0), the list and the model back on "auto"
    l.get<ui::CheckBox>("ChB_Dynam").toggleByUser(false);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("KonsoleV0").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("KonsoleV1").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("KonsoleV3").enabled());
    EXPECT_EQ(c.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 0);
    // the model holds what the automatic choice gives, not the forced M12
    const auto p = static_cast<size_t>(f.m().input.profileIndex);
    // The size is read before the list's handler runs again with "auto" selected. If the handler
    // leaves it unchanged, unticking fatigue had already stored the automatic choice and not just
    // reset the list's text.
    const int32_t size = f.m().input.boltSizePerProfile[p];
    {
        auto& sizes = c.get<ui::ComboBox>("CB_Durchmesser");
        sizes.OnChange(sizes);
    }
    EXPECT_EQ(f.m().input.boltSizePerProfile[p], size);
    // Profile slots count from 1 to 10. The slots of the profiles that are not selected hold 1, so
    // the forced M12 has not been left in any of them.
    for (size_t q = 1; q <= 10; ++q)
        if (q != p) {
            EXPECT_EQ(f.m().input.boltSizePerProfile[q], 1) << q;
        }
    EXPECT_TRUE(options.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").enabled());
    EXPECT_FALSE(l.get<ui::Edit>("E_Lastschwingbreite").enabled());
}

TEST(LoadsPanel, AdjustingTheSpacingWithOneLoadOutsideDividesByNothing) {
    LoadsFixture f;
    auto& m = f.m();
    // one load beyond the channel's end: the spread step is left out, the spacing stays finite
    m.input.loadCount = 1;
    // Far beyond the channel's end at 150, so the adjustment sees a load outside. With one load
    // there are no gaps, and sharing a length among loadCount - 1 = 0 of them would give an
    // infinite or undefined spacing.
    m.input.loadX[1] = 1000;
    m.input.loadSpacing = 0;
    f.loads().Anpassen1Click();
    EXPECT_TRUE(std::isfinite(m.input.loadSpacing));
    // the least spacing of the selected profile's bolt
    const float spacing = m.input.loadSpacing;
    // Works out the expected value with the product's own rule for the selected profile and bolt,
    // so the test needs no copied number.
    SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                          m.input.boltSizePerProfile[static_cast<size_t>(m.input.profileIndex)]);
    EXPECT_FLOAT_EQ(spacing, m.derived.minBoltSpacing);
    // The comparison above would also hold if both values were zero, so this asks for a real
    // spacing.
    EXPECT_GT(spacing, 0);
    // a pair beyond the ends: spread over L - 2 e = 150 - 50 = 100 for one gap
    f.choose(f.loads().get<ui::ComboBox>("CB_Lasttyp"), 1);
    // Only the second load is moved out. With two loads there is one gap, so the spread step runs
    // this time and gives 100 / 1 = 100.
    m.input.loadX[2] = 1000;
    f.loads().Anpassen1Click();
    EXPECT_FLOAT_EQ(m.input.loadSpacing, 100);
    EXPECT_EQ(f.loads().get<ui::Edit>("E_Lastabst").text(), "100.0");
}

TEST(LoadsPanel, PictureHintsOfTheDisplacementBoxAndTheGridHeader) {
    LoadsFixture f;
    auto& l = f.loads();
    // Hints are switched on explicitly so the test does not depend on the setting the App starts
    // with.
    f.app->settings().hintsEnabled = 1;
    l.get<ui::CheckBox>("ChB_VerschibDef").OnMouseEnter(l.get<ui::CheckBox>("ChB_VerschibDef"));
    EXPECT_TRUE(f.app->window<TFormHint>().visible());
    EXPECT_EQ(f.shownHint(), HintPictureName(74, 0));
    l.get<ui::CheckBox>("ChB_VerschibDef").OnMouseLeave(l.get<ui::CheckBox>("ChB_VerschibDef"));
    EXPECT_FALSE(f.app->window<TFormHint>().visible());

    // arbitrary, design: columns 90 | 50 | 50 | 50 | 50, header 32 high
    f.arbitrary();
    struct Case {
        int x, y, id; // id 0: hidden
    };
    // Sends the mouse to each point and compares window and picture. An id of 0 means that no hint
    // may appear, and then the picture is not looked at.
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
            // The window is hidden and its picture emptied before each move, so a hint left over
            // from the previous point cannot pass for a new one.
            f.app->window<TFormHint>().hide();
            f.app->window<TFormHint>().get<ui::Image>("Image_Hint").setPicture("");
            l.StrGridMouseMove(k.x, k.y);
            EXPECT_EQ(f.app->window<TFormHint>().visible(), k.id != 0);
            if (k.id) {
                EXPECT_EQ(f.shownHint(), HintPictureName(k.id, 0));
            }
        }
    };
    // The columns begin at 0, 90, 140, 190 and 240, so x = 160 lies in the third one and gives 72.
    // The last two points show nothing: 50 is in the name column, and y = 40 is below the 32 high
    // header.
    check({{100, 10, 71}, {160, 10, 72}, {200, 10, 73}, {250, 10, 75}, {50, 10, 0}, {100, 40, 0}});
    // on a border nothing is shown: 90 + 50 = 140
    f.app->window<TFormHint>().hide();
    l.StrGridMouseMove(140, 10);
    EXPECT_FALSE(f.app->window<TFormHint>().visible());
    // characteristic: 72 | four hidden | 35 x 6 | 40; col 5 from 72 to 107, col 7 from 142, col 9
    // from 212, col 11 from 282 to 322
    l.get<ui::CheckBox>("ChB_Bemes").toggleByUser(false);
    ASSERT_EQ(f.grid().colCount(), 12);
    // Two neighbouring columns share a hint here: 80 lies in column 5 and 110 in column 6, and
    // both give 71. The point at 60 is still in the name column.
    check({{80, 10, 71}, {110, 10, 71}, {150, 10, 72}, {220, 10, 73}, {290, 10, 75}, {60, 10, 0}});
}

// ---- The grid ------------------------------------------------------------------------------------

TEST(LoadGrid, CommitNormalisesKeepsTheModelOnEmptyOrUnreadableText) {
    struct Case {
        std::string typed;
        std::string shown;
        float stored;
        bool errorBox;
    };
    // Text with no digits (empty, a lone sign or a lone separator) puts the old value back
    // silently. Only "1.2.3", which has digits but is no number, also raises a message. Point and
    // comma are both read as the decimal sign, and the cell shows the one that is set.
    const std::vector<Case> cases = {
        {"12.5", "12,50", 12.5f, false}, {"12,5", "12,50", 12.5f, false}, {"-3", "-3,00", -3, false},
        {"", "4,00", 4, false},          {"-", "4,00", 4, false},         {",", "4,00", 4, false},
        {"1.2.3", "4,00", 4, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        LoadsFixture f;
        f.app->ui().setDecimalSeparator(',');
        // Gives the cell a known value of 4, so a refused text can be told from a stored one.
        // Messages are cleared afterwards so that only the commit under test is counted.
        f.typeCell(1, 1, "4");
        ASSERT_FLOAT_EQ(f.m().input.loadNEdPerProfile[7][1], 4);
        f.host.exceptions.clear();
        f.typeCell(1, 1, k.typed);
        EXPECT_EQ(f.grid().cell(1, 1), k.shown);
        // the design value goes into every profile's slot
        for (size_t p = 1; p <= 10; ++p)
            EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[p][1], k.stored) << p;
        EXPECT_EQ(f.host.exceptions.size(), k.errorBox ? 1u : 0u);
    }
}

TEST(LoadGrid, PositionsStayWithinTheEndDistances) {
    // profile 5, L = 300 (list item 4), e = 35: allowed 35 .. 265
    struct Case {
        std::string typed;
        std::string shown;
        float stored;
    };
    for (const Case& k : std::vector<Case>{{"10", "35", 35}, {"290", "265", 265}, {"150", "150", 150}}) {
        SCOPED_TRACE(k.typed);
        LoadsFixture f;
        f.profile5Length(4);
        ASSERT_FLOAT_EQ(f.m().input.channelLength, 300);
        f.arbitrary();
        f.typeCell(4, 1, k.typed);
        EXPECT_EQ(f.grid().cell(4, 1), k.shown);
        // The model keeps two positions for a load: gridLoadX is what the grid holds, loadX is
        // where the arrangement puts the load. Both must carry the limited value, not the typed
        // one.
        EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], k.stored);
        // arbitrary loads are placed where the grid says
        EXPECT_FLOAT_EQ(f.m().input.loadX[1], k.stored);
        // on to the next column, from the last back to the first value column
        EXPECT_EQ(f.grid().col(), 1);
    }
}

TEST(LoadGrid, AddingPlacesHalfwayToTheEndLimitAndSortingMovesRowsWithTheModel) {
    LoadsFixture f;
    f.profile5Length(4); // L 300, e 35
    f.arbitrary();
    f.typeCell(4, 1, "165");
    f.typeCell(1, 1, "1");
    // The two commits above may have stored rows; only the write made by adding is wanted here.
    f.rows.calls.clear();
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    // 165 + (300 - 35 - 165) / 2 = 215
    EXPECT_EQ(f.grid().cell(4, 2), "215");
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[2], 215);
    EXPECT_EQ(f.m().input.loadCount, 2);
    EXPECT_EQ(f.loads().get<ui::Edit>("E_AnzahlLast").text(), "2");
    EXPECT_TRUE(f.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
    // Adding stores just the new row. The rows already stored are not written again, as they are
    // when a load is removed.
    EXPECT_EQ(f.rows.calls, std::vector<std::string>{"insert 2"});
    // 215 + (265 - 215) / 2 = 240
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    EXPECT_EQ(f.grid().cell(4, 3), "240");
    // The loads are given 1, 2 and 3 as marks, so the order of column 1 shows where each row went
    // after sorting.
    f.typeCell(1, 3, "3");
    f.typeCell(1, 2, "2");
    // the third load moved before the others: its row goes up, the names are renumbered
    f.typeCell(4, 3, "50");
    EXPECT_EQ(f.column(4), (std::vector<std::string>{"50", "165", "215"}));
    // The values travel with their positions: the load marked 3 now stands first. The names in
    // column 0 do not travel; they are numbered again from the top.
    EXPECT_EQ(f.column(1), (std::vector<std::string>{"3.00", "1.00", "2.00"}));
    EXPECT_EQ(f.column(0), (std::vector<std::string>{" Last 1", " Last 2", " Last 3"}));
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 50);
    // The model's slots are re-sorted along with the grid: load 1 now has the 3 and load 3 the 2.
    // If only the grid moved, rows and slots would no longer belong together.
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[5][1], 3);
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[5][3], 2);
    EXPECT_FLOAT_EQ(f.m().input.loadX[1], 50);
}

TEST(LoadGrid, RemovingTheMiddleLoadKeepsTheOthersInOrder) {
    LoadsFixture f;
    f.profile5Length(4);
    f.arbitrary();
    f.typeCell(1, 1, "1");
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    f.typeCell(1, 2, "2");
    f.typeCell(1, 3, "3");
    // Kept before the removal, because afterwards this position has to be found in slot 2.
    const float x3 = f.m().input.gridLoadX[3];
    // The typing above left the grid in row 3. Removing works on the current row, so the middle
    // load has to be selected first.
    f.grid().selectCell(1, 2);
    f.rows.calls.clear();
    f.loads().get<ui::Button>("BitBtn_Entfernen").click();
    EXPECT_EQ(f.column(1), (std::vector<std::string>{"1.00", "3.00"}));
    EXPECT_EQ(f.column(0), (std::vector<std::string>{" Last 1", " Last 2"}));
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[1][2], 3);
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[2], x3);
    // The slot freed at the end is set to zero, so the old third load leaves no position behind
    // beyond the load count.
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[3], 0);
    EXPECT_EQ(f.m().input.loadCount, 2);
    // The selection stays on row 2, which is now the load that followed the removed one, so the
    // second click below removes that load.
    EXPECT_EQ(f.loads().selectedLoadRow, 2);
    EXPECT_EQ(f.grid().row(), 2);
    EXPECT_EQ(f.rows.calls, std::vector<std::string>{"rewrite"});
    // with one load left removing is off
    f.loads().get<ui::Button>("BitBtn_Entfernen").click();
    EXPECT_FALSE(f.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
    EXPECT_EQ(f.loads().loadRows(), 1);
}

TEST(LoadGrid, DesignAndCharacteristicSwitchRefillsEveryRow) {
    LoadsFixture f;
    f.arbitrary();
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    // One value in each row and in different columns, so a refill that handled only the first row
    // or one column would be noticed.
    f.typeCell(1, 1, "1");
    f.typeCell(2, 2, "2");
    // characteristic: the design commit stored zero parts, and the grid shows them
    f.loads().get<ui::CheckBox>("ChB_Bemes").toggleByUser(false);
    EXPECT_EQ(f.m().input.designLoadsEntered, 0);
    EXPECT_TRUE(f.loads().get<ui::Edit>("E_WertYG").enabled());
    ASSERT_EQ(f.grid().colCount(), 12);
    EXPECT_EQ(f.grid().colWidth(5), 35);
    // A width of -1 hides the design columns in this mode. They stay in the grid and keep their
    // texts, as the next checks read them.
    EXPECT_EQ(f.grid().colWidth(1), -1);
    EXPECT_EQ(f.column(5), (std::vector<std::string>{"0.00", "0.00"}));
    EXPECT_EQ(f.grid().cell(1, 1), "1.00");
    EXPECT_EQ(f.grid().cell(2, 2), "2.00");
    f.typeCell(7, 2, "5");
    // the characteristic commit sets the design values to zero; the input refresh then forms
    // them: V_yd = 5 * 1.35 + 0 * 1.50 = 6.75, N_d of load 1 = 0
    EXPECT_FLOAT_EQ(f.m().input.loadVyg[2], 5);
    EXPECT_FLOAT_EQ(f.m().input.loadVyEd[2], 6.75f);
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[3][1], 0);
    f.loads().get<ui::CheckBox>("ChB_Bemes").toggleByUser(true);
    EXPECT_EQ(f.grid().colCount(), 5);
    // The 1 typed at the start is gone: the characteristic parts of load 1 are zero, and the
    // design values are now formed from them. Only load 2's V_y is left, at 6.75.
    EXPECT_EQ(f.grid().cell(1, 1), "0.00");
    EXPECT_EQ(f.column(2), (std::vector<std::string>{"0.00", "6.75"}));
    EXPECT_FALSE(f.loads().get<ui::Edit>("E_WertYG").enabled());
}

TEST(LoadGrid, HeaderIsDrawnFromDataAndRowOneFollowsTheModel) {
    LoadsFixture f;
    f.arbitrary();
    // Changes the model behind the grid's back. Painting the header then brings row 1 up to date,
    // without any commit.
    f.m().input.loadVyEd[1] = 7;
    f.grid().paintFixedCells();
    const ui::GridHeaderCell* nd = f.grid().headerCell(1, 0);
    // The header cell is reached through a pointer that can be null, so the test stops here rather
    // than read through it.
    ASSERT_NE(nd, nullptr);
    EXPECT_EQ(*nd, (ui::GridHeaderCell{"Nd", "[kN]", ui::rgb(255, 0, 0), 16, 12}));
    EXPECT_EQ(*f.grid().headerCell(4, 0), (ui::GridHeaderCell{"x", "[mm]", ui::rgb(0, 0, 0), 18, 10}));
    EXPECT_EQ(f.grid().headerCell(0, 0)->first, " Last Nr.");
    EXPECT_EQ(f.grid().cell(2, 1), "7.00");
    f.loads().get<ui::CheckBox>("ChB_Bemes").toggleByUser(false);
    f.grid().paintFixedCells();
    EXPECT_EQ(*f.grid().headerCell(9, 0), (ui::GridHeaderCell{"Vxg", "[kN]", ui::rgb(0, 128, 0), 8, 6}));
    EXPECT_EQ(*f.grid().headerCell(11, 0), (ui::GridHeaderCell{"x", "[mm]", ui::rgb(0, 0, 0), 12, 4}));
}

TEST(LoadGrid, KeysMouseAndFocusCommit) {
    LoadsFixture f;
    auto& g = f.grid();
    // entering the grid turns the main window's Return handling off
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    ASSERT_TRUE(f.main().keyPreview());
    ASSERT_TRUE(g.setFocus());
    EXPECT_FALSE(f.main().keyPreview());
    // the key filter: digits, Backspace, Return, signs and separators pass
    g.selectCell(1, 1);
    // The filter returns the key it lets through and 0 for one it swallows. It looks at single
    // characters only, so "1.2.3" can still be typed and is judged at the commit.
    for (char32_t key : {U'7', U'\b', U'\r', U'+', U'-', U',', U'.'})
        EXPECT_EQ(g.keyPress(key), key);
    for (char32_t key : {U'a', U'E', U' '})
        EXPECT_EQ(g.keyPress(key), 0u);
    g.selectCell(0, 1);
    EXPECT_EQ(g.keyPress(U'7'), 0u); // the name column takes no typing

    // a mouse press of any button takes the cell over and stores the rows
    for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right}) {
        g.selectCell(2, 1);
        // The two buttons get different texts, so the value stored by the left press cannot make
        // the right one pass.
        g.editCellByUser(2, 1, button == ui::MouseButton::Left ? "3" : "4");
        f.rows.calls.clear();
        g.mouseActivate(button, {}, 10, 20);
        EXPECT_FLOAT_EQ(f.m().input.loadVyEd[1], button == ui::MouseButton::Left ? 3 : 4);
        // A commit by mouse brings the stored rows up to date with a single call; nothing is
        // inserted or rewritten.
        EXPECT_EQ(f.rows.calls, std::vector<std::string>{"update"});
    }
    // leaving the grid commits and turns the main window's Return handling on again
    g.selectCell(3, 1);
    g.editCellByUser(3, 1, "9");
    // Moving the focus to another control is the only trigger here: no Return is pressed, and the
    // 9 must still reach the model.
    f.main().get<ui::Edit>("E_FocusAus").setFocus();
    EXPECT_FLOAT_EQ(f.m().input.loadVxEd[1], 9);
    EXPECT_TRUE(f.main().keyPreview());
}

TEST(LoadGrid, LanguageSwitchReappliesTheArrangementAndKeepsTheRows) {
    LoadsFixture f;
    f.arbitrary();
    // Ticked after the change to arbitrary loads, which would have cleared it. It is still set
    // after the switch only if the arrangement was applied again as unchanged.
    f.loads().get<ui::CheckBox>("ChB_VerschibDef").toggleByUser(true);
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    f.typeCell(1, 2, "8");
    // Takes the user's way through the menu, so the whole switch runs and not just the part for
    // this panel.
    f.main().get<ui::MenuItem>("English1").click();
    auto& l = f.loads();
    EXPECT_EQ(l.get<ui::ComboBox>("CB_Lasttyp").itemIndex(), 3);
    EXPECT_EQ(f.m().input.loadArrangement, 4);
    EXPECT_EQ(l.loadRows(), 2);
    EXPECT_EQ(f.m().input.loadCount, 2);
    EXPECT_TRUE(l.get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_TRUE(l.get<ui::Button>("BitBtn_Hinzufugen").enabled());
    EXPECT_EQ(f.grid().cell(1, 2), "8.00");
    // the names carry the new prefix
    EXPECT_EQ(f.grid().cell(0, 1), l.loadNamePrefix + "1");
    // Makes sure the prefix really changed. Without this the name check above would also pass if
    // the switch had left everything in German.
    EXPECT_NE(l.loadNamePrefix, " Last ");
}
