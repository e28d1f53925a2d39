// A click on a label of the 2D views in the started program: the category panel of the input opens,
// the box that enables the input is ticked, and the input's control takes the focus with its text
// selected, on the window that shows it (for the bracket labels, the windows of the variant in use).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "panels/Form_07_Belastung.h"

namespace {

struct LabelClickFixture : PanelFixture {
    // Collapses every category panel but the first, moves the focus to the main window's sink and
    // clicks the label of `record` (placed alone at 10..50 x 10..30 on the canvas) with the left
    // button.
    void clickLabel(const char* image, int record, int keepOpen = 1) {
        for (int n = 1; n <= 10; ++n)
            if (n != keepOpen) app->accordion().Collapse(n);
        app->accordion().Open(keepOpen);
        main().get<ui::Edit>("E_FocusAus").setFocus();
        DrawingState& v = main().drawingState();
        const bool channel = std::string(image) == "Image1";
        auto place = [record](auto& spots, auto& marks) {
            marks = {};
            spots[static_cast<size_t>(record)] = TLabelHotSpot{10, 10, 20, 40, 0, 0};
            marks[static_cast<size_t>(record)] = 1;
        };
        if (channel)
            place(v.channelLabelHotSpots, v.channelLabelMarks);
        else
            place(v.bracketLabelHotSpots, v.bracketLabelMarks);
        auto& canvas = main().get<ui::Image>(image);
        canvas.OnMouseUp(canvas, ui::MouseButton::Left, {}, 20, 20);
    }
    // As clickLabel, the label of `record`'s value of load `load` (2 ..) of the channel canvas.
    void clickLoadLabel(int record, int load) {
        for (int n = 1; n <= 10; ++n)
            if (n != 1) app->accordion().Collapse(n);
        app->accordion().Open(1);
        main().get<ui::Edit>("E_FocusAus").setFocus();
        DrawingState& v = main().drawingState();
        v.channelLabelMarks = {};
        v.loadLabelHotSpots = {{record, load, TLabelHotSpot{10, 10, 20, 40, 0, 0}, "label"}};
        auto& canvas = main().get<ui::Image>("Image1");
        canvas.OnMouseUp(canvas, ui::MouseButton::Left, {}, 20, 20);
    }
    // "Window.Control" of the focused control.
    std::string focused() {
        const ui::Control* c = app->ui().focused();
        if (!c) return "";
        for (ui::Form* window : app->windows())
            if (window->findControl(c->name()) == c) return window->name() + "." + c->name();
        return "?." + c->name();
    }
    bool panelOpen(int n) {
        return !main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapsed();
    }
    ui::CheckBox& box(const std::string& window, const std::string& name) {
        return WindowNamed(*app, window).get<ui::CheckBox>(name);
    }
    // Unticks the user's way (a click) where the box is ticked.
    void untick(const std::string& window, const std::string& name) {
        ui::CheckBox& b = box(window, name);
        b.setEnabled(true);
        if (b.checked()) b.click();
    }
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    ui::StringGrid& loadGrid() { return loads().get<ui::StringGrid>("StrGrid"); }
    void expectFocusedWithTextSelected(const std::string& name) {
        EXPECT_EQ(focused(), name);
        if (auto* edit = dynamic_cast<ui::Edit*>(app->ui().focused())) {
            EXPECT_EQ(edit->selText(), edit->text());
        }
    }
};

// One label: its category panel, the box ticked before the focus ("" none) and the control focused
// ("" none: the focus stays where it was), each as "Window.Control".
struct LabelCase {
    int record;
    int panel;
    std::string tick;
    std::string focus;
};

// The channel labels with their edges off: the edge labels tick the edge back on; the thickness,
// the stand-off distance (its box ticked) and the anchor count (a user's length, the count's box
// enabled and ticked).
TEST(LabelClickInputs, ChannelLabelsOpenTheirInputs) {
    LabelClickFixture f;
    const std::vector<LabelCase> cases = {
        {1, 3, "Form03_Beton.ChB_Randabstand1", "Form03_Beton.E_Randabstand1"},
        {2, 3, "Form03_Beton.ChB_Randabstand3", "Form03_Beton.E_Randabstand3"},
        {3, 3, "Form03_Beton.ChB_Randabstand4", "Form03_Beton.E_Randabstand4"},
        {5, 3, "Form03_Beton.ChB_Randabstand2", "Form03_Beton.E_Randabstand2"},
        {11, 3, "", "Form03_Beton.E_BetonDicke"},
        {12, 2, "Form02_SchieneSchraube.ChB_AbstMont", "Form02_SchieneSchraube.E_Abstand"},
        {9, 2, "Form02_SchieneSchraube.ChB_AnzahlAnker", "Form02_SchieneSchraube.E_AnzahlAnker"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.record);
        if (!c.tick.empty()) {
            const auto dot = c.tick.find('.');
            f.untick(c.tick.substr(0, dot), c.tick.substr(dot + 1));
        }
        if (c.record == 9) {
            auto& count = f.channel().get<ui::CheckBox>("ChB_AnzahlAnker");
            count.setEnabled(false);
            f.channel().get<ui::Edit>("E_AnzahlAnker").setEnabled(false);
        }
        f.clickLabel("Image1", c.record);
        EXPECT_EQ(f.main().drawingState().channelLabelHit, c.record);
        EXPECT_TRUE(f.panelOpen(c.panel));
        EXPECT_FALSE(f.panelOpen(1));
        if (!c.tick.empty()) {
            const auto dot = c.tick.find('.');
            const ui::CheckBox& b = f.box(c.tick.substr(0, dot), c.tick.substr(dot + 1));
            EXPECT_TRUE(b.checked());
            EXPECT_TRUE(b.enabled());
        }
        f.expectFocusedWithTextSelected(c.focus);
    }
    // the anchor count's label chose the user's length, whose edit now shows
    EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_TypLange").itemIndex(), 1);
    EXPECT_TRUE(f.channel().get<ui::Edit>("E_Lange").visible());
    EXPECT_FALSE(f.channel().get<ui::ComboBox>("CB_Lange").visible());
    EXPECT_EQ(f.m().input.edgeC21Present, 1);
    EXPECT_EQ(f.m().input.edgeC22Present, 1);
}

// A box already ticked has its click handler run once more: an edge whose edit stands disabled
// (the box ticked in code without its handler) gets its edit back, focused.
TEST(LabelClickInputs, AnEdgeTickedAlreadyRunsItsBoxOnceMore) {
    LabelClickFixture f;
    auto& box = f.concrete().get<ui::CheckBox>("ChB_Randabstand4");
    auto& edit = f.concrete().get<ui::Edit>("E_Randabstand4");
    if (!box.checked()) box.click();
    ASSERT_TRUE(box.checked());
    edit.setEnabled(false);
    f.clickLabel("Image1", 3);
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(edit.enabled());
    f.expectFocusedWithTextSelected("Form03_Beton.E_Randabstand4");
}

// The length's label focuses the list of standard lengths while it shows, else the length's edit.
TEST(LabelClickInputs, LengthLabelFocusesTheLengthShown) {
    LabelClickFixture f;
    auto& kind = f.channel().get<ui::ComboBox>("CB_TypLange");
    PanelFixture::choose(kind, 0);
    ASSERT_TRUE(f.channel().get<ui::ComboBox>("CB_Lange").visible());
    f.clickLabel("Image1", 4);
    EXPECT_TRUE(f.panelOpen(2));
    EXPECT_EQ(f.focused(), "Form02_SchieneSchraube.CB_Lange");
    PanelFixture::choose(kind, 1);
    ASSERT_FALSE(f.channel().get<ui::ComboBox>("CB_Lange").visible());
    f.clickLabel("Image1", 4);
    f.expectFocusedWithTextSelected("Form02_SchieneSchraube.E_Lange");
}

// The load labels under the arbitrary arrangement select their load's cell of their value in the
// load grid: the design loads' columns while they are entered, else the characteristic ones; the
// spacing's label chooses the arbitrary arrangement again and selects its load's position. Under
// another arrangement the load labels open nothing.
TEST(LabelClickInputs, LoadLabelsSelectTheirCellOfTheLoadGrid) {
    LabelClickFixture f;
    auto& arrangement = f.loads().get<ui::ComboBox>("CB_Lasttyp");
    PanelFixture::choose(arrangement, 3);
    ASSERT_TRUE(f.loads().LoadTypeIsItem3());
    auto& design = f.loads().get<ui::CheckBox>("ChB_Bemes");
    struct LoadCase {
        int record;
        bool design;
        int column;
    };
    // three loads: a label of load 1 is its record's, one of a later load names its load
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    ASSERT_EQ(f.m().input.loadCount, 3);
    const LoadCase cases[] = {{10, true, 1},  {6, true, 2},  {7, true, 3},  {8, true, 4},
                              {10, false, 5}, {6, false, 7}, {7, false, 9}, {8, false, 4}};
    for (const int load : {1, 3, 2}) {
        for (const LoadCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.record) + (c.design ? " design" : " characteristic") + " load " +
                         std::to_string(load));
            if (design.checked() != c.design) design.click();
            ASSERT_EQ(design.checked(), c.design);
            if (load == 1)
                f.clickLabel("Image1", c.record);
            else
                f.clickLoadLabel(c.record, load);
            EXPECT_EQ(f.main().drawingState().channelLabelHit, c.record);
            EXPECT_EQ(f.main().drawingState().channelLabelHitLoad, load);
            EXPECT_TRUE(f.panelOpen(7));
            EXPECT_FALSE(f.panelOpen(1));
            EXPECT_EQ(arrangement.itemIndex(), 3);
            EXPECT_EQ(f.loadGrid().selection().left, c.column);
            EXPECT_EQ(f.loadGrid().selection().right, c.column);
            EXPECT_EQ(f.loadGrid().selection().top, load);
            EXPECT_EQ(f.loadGrid().selection().bottom, load);
            EXPECT_EQ(f.loadGrid().row(), load);
            EXPECT_EQ(f.focused(), "Form07_Belastung.StrGrid");
        }
    }
    PanelFixture::choose(arrangement, 0);
    for (int record : {6, 7, 8, 10}) {
        SCOPED_TRACE(record);
        f.clickLabel("Image1", record);
        EXPECT_EQ(f.main().drawingState().channelLabelHit, record);
        EXPECT_FALSE(f.panelOpen(7));
        EXPECT_TRUE(f.panelOpen(1));
        EXPECT_EQ(arrangement.itemIndex(), 0);
        EXPECT_EQ(f.focused(), "Form00_Haupt.E_FocusAus");
    }
}

// The bracket labels of each variant: per record, the panel and, per variant 1..3, "+Box Control"
// (a box of the variant's window ticked first), "Control" or "-" where the variant has none (the
// panel opens, the focus stays). The windows: the channel (2), the concrete (3) and the variant's
// dimension (9) and load (10) windows.
TEST(LabelClickInputs, BracketLabelsOpenTheInputOfTheVariantInUse) {
    struct Row {
        int record, panel;
        const char* v[3];
    };
    const Row rows[] = {
        {1, 2, {"E_Anbauteildicke", "E_Anbauteildicke", "E_Anbauteildicke"}},
        {2, 9, {"E_KonH", "E_2_KonH", "-"}},
        {3,
         3,
         {"+ChB_Randabstand4 E_Randabstand4", "+ChB_Randabstand4 E_Randabstand4",
          "+ChB_Randabstand4 E_Randabstand4"}},
        {4, 9, {"E_KonAr1", "E_2_KonAr1", "E_3_KonAr1"}},
        {5, 9, {"E_KonAr2", "E_2_KonAr2", "E_3_KonAr2"}},
        {6, 10, {"E_KonVyd", "E_2_KonVyd", "E_3_KonVyd"}},
        {7, 10, {"E_KonVxd", "E_2_KonVxd", "E_3_KonVxd"}},
        {8, 9, {"E_KonDS", "E_2_KonDS", "-"}},
        {9, 9, {"E_KonAnz", "E_2_KonAnz", "-"}},
        {10, 10, {"E_KonNd", "E_2_KonNd", "E_3_KonNd"}},
        {11, 3, {"E_BetonDicke", "E_BetonDicke", "E_BetonDicke"}},
        {12,
         2,
         {"+ChB_Langloch E_Zahnschebendicke", "+ChB_Langloch E_Zahnschebendicke",
          "+ChB_Langloch E_Zahnschebendicke"}},
        {13, 9, {"E_KonB", "E_2_KonB", "E_3_KonB"}},
        {14, 10, {"E_KonAx", "-", "E_3_KonAx"}},
        {15, 10, {"E_KonAz", "E_2_KonAz", "-"}},
        {16, 9, {"+ChB_Druckpunkt E_KonBp", "-", "+ChB_3_Druckpunkt E_3_KonBp"}},
        {17, 9, {"+ChB_Druckpunkt E_KonCp", "-", "+ChB_3_Druckpunkt E_3_KonCp"}},
        {18, 10, {"-", "E_2_KonAy", "E_3_KonAy"}},
        {19, 9, {"-", "-", "E_3_KonX"}},
        {20, 10, {"-", "-", "E_3_KonMzd"}},
        {21, 10, {"-", "-", "E_3_KonMyd"}},
        {22, 10, {"-", "-", "E_3_KonMxd"}},
        {23,
         3,
         {"+ChB_Randabstand3 E_Randabstand3", "+ChB_Randabstand3 E_Randabstand3",
          "+ChB_Randabstand3 E_Randabstand3"}},
        {24, 9, {"-", "E_2_KonA", "-"}},
    };
    const std::string dimensions[] = {"Form09_1_Konsolenabmessungen", "Form09_2_Konsolenabmessungen",
                                      "Form09_3_Konsolenabmessungen"};
    const std::string bracketLoads[] = {"Form10_1_KonsolenBelastung", "Form10_2_KonsolenBelastung",
                                        "Form10_3_KonsolenBelastung"};
    for (int v = 1; v <= 3; ++v) {
        LabelClickFixture f;
        f.app->ui().setDecimalSeparator('.');
        f.main().get<ui::MenuItem>("KonsoleV" + std::to_string(v)).click();
        ASSERT_EQ(f.m().input.bracketVariant, v);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(row.record) + " v" + std::to_string(v));
            const std::string window = row.panel == 2   ? "Form02_SchieneSchraube"
                                       : row.panel == 3 ? "Form03_Beton"
                                       : row.panel == 9 ? dimensions[v - 1]
                                                        : bracketLoads[v - 1];
            std::string cell = row.v[v - 1];
            std::string tick;
            if (cell[0] == '+') {
                const auto space = cell.find(' ');
                tick = cell.substr(1, space - 1);
                cell = cell.substr(space + 1);
                f.untick(window, tick);
            }
            f.clickLabel("Image2", row.record);
            EXPECT_EQ(f.main().drawingState().bracketLabelHit, row.record);
            EXPECT_TRUE(f.panelOpen(row.panel));
            if (!tick.empty()) {
                EXPECT_TRUE(f.box(window, tick).checked());
            }
            f.expectFocusedWithTextSelected(cell == "-" ? "Form00_Haupt.E_FocusAus" : window + "." + cell);
        }
    }
}

// The general bracket's offset x takes the focus only while no results are valid: with valid
// results and its panel open the label leaves the focus; opening the panel makes the results
// invalid, so from a collapsed panel it focuses.
TEST(LabelClickInputs, BracketOffsetLabelFocusesOnlyWithoutValidResults) {
    LabelClickFixture f;
    f.app->ui().setDecimalSeparator('.');
    f.main().get<ui::MenuItem>("KonsoleV3").click();
    f.clickLabel("Image2", 2, 9); // a label without an edit here: the focus is on the main window's sink
    ASSERT_EQ(f.focused(), "Form00_Haupt.E_FocusAus");
    f.m().design.results.hasValidResults = 1;
    f.clickLabel("Image2", 19, 9);
    EXPECT_TRUE(f.panelOpen(9));
    EXPECT_EQ(f.m().design.results.hasValidResults, 1);
    EXPECT_EQ(f.focused(), "Form00_Haupt.E_FocusAus");
    f.clickLabel("Image2", 19);
    EXPECT_TRUE(f.panelOpen(9));
    EXPECT_EQ(f.m().design.results.hasValidResults, 0);
    f.expectFocusedWithTextSelected("Form09_3_Konsolenabmessungen.E_3_KonX");
}

} // namespace
