/*
 * Checks the main window without a display: where it lies beside a task bar, how its folds open
 * and restack, which drawings a refresh asks for, and how a language switch takes effect. Most
 * tests build a fresh fixture that holds a whole App on a scripted host, drive a control as a user
 * would, and then read the controls, the Document or the call log. The drawing routines leave
 * their names in that log, so its content and order stand for what was drawn. Tests clear the log,
 * or build a new fixture for each case, so that earlier drawing does not count.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RulesPlacement.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/ScreenPlacement.h"
#include "texts/LanguageRoutines.h"

namespace {

// An App with German texts, freshly initialised project data and a main window that is already
// laid out. The base class creates the App first, which is why the main reference can be bound in
// the initialiser list.
struct MainFixture : AppFixture {
    TForm00_Haupt& main;
    MainFixture() : main(app->mainWindow()) {
        ApplyGermanTexts(app->texts(), app->model().input, app->settings().firmaNom);
        InitialiseProjectData(app->model(), nullptr);
        // The brand has to be set before the layout call, because that call picks the glyphs and
        // the enabled menu items by it.
        app->settings().firmaNom = 1;
        main.ArrangeMainWindowLayout();
        // Drops whatever the set-up itself logged, so that a test sees only the calls it causes.
        log.calls.clear();
    }
    // Counts the open folds among all ten, hidden ones included; each comparison adds 0 or 1.
    int expanded() const {
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += !main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(i)).collapsed();
        return n;
    }
    // The numbers of the visible folds in the order the group holds them, so both a changed order
    // and a hidden fold show up in one comparison.
    std::vector<int> stack() const {
        std::vector<int> order;
        // "CategoryPanel" has 13 characters, so "CategoryPanel10" leaves "10". A panel in this
        // group whose name has no number there would make stoi throw.
        for (ui::CategoryPanel* p : main.get<ui::CategoryPanelGroup>("Panel_Group").panels())
            if (p->visible()) order.push_back(std::stoi(p->name().substr(13)));
        return order;
    }
};

} // namespace

// The bar is worked out from the difference between the screen and the work area. When that gives
// no single bar along one edge, the bounds passed in come back unchanged.
TEST(Layout, TheFourTaskBarRulesAndOthersKeepTheBounds) {
    const ui::Rect screen{0, 0, 1920, 1080};
    const ui::Rect before{10, 20, 1280, 800};
    struct Case {
        const char* name;
        ui::Rect work;
        ui::Rect expected;
    };
    // Rectangles are left, top, width and height: "left 60" starts at 60 and is 1860 wide, which
    // ends at 1920. "two bars" starts at 30 and is 1010 high, ending at 1040, so 30 is taken at
    // the top and 40 at the bottom, and no rule applies.
    const Case cases[] = {
        {"bottom 40", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
        {"top 30", {0, 30, 1920, 1050}, {0, 30, 1920, 1050}},
        {"left 60", {60, 0, 1860, 1080}, {60, 0, 1860, 1080}},
        {"right 60", {0, 0, 1860, 1080}, {0, 0, 1860, 1080}},
        {"none", {0, 0, 1920, 1080}, before},
        {"two bars", {0, 30, 1920, 1010}, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::fitBesideTaskBar(screen, ui::taskBarRect(screen, c.work), before), c.expected);
    }
    // a bar rectangle no rule knows (a floating bar)
    EXPECT_EQ(ui::fitBesideTaskBar(screen, ui::EdgeRect{100, 100, 600, 140}, before), before);
}

// A window that fills the screen beside the task bar: by the four rules where one bar is
// recognised; with none (an X server without panels, an auto-hidden bar) or with panels along
// several edges, the work area itself, so the window is never left at its design size.
TEST(Layout, FillingTheScreenBesideTheTaskBar) {
    const ui::Rect screen{0, 0, 1920, 1080};
    struct Case {
        const char* name;
        ui::Rect work;
        ui::Rect expected;
    };
    // The last three rows differ from the fitting test above: with no single bar the result is the
    // work area and not the earlier bounds. The dock case loses 70 at the left and 27 at the top
    // (70 + 1850 = 1920, 27 + 1053 = 1080).
    const Case cases[] = {
        {"bottom 40", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
        {"left 60", {60, 0, 1860, 1080}, {60, 0, 1860, 1080}},
        {"none", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {"top panel and left dock", {70, 27, 1850, 1053}, {70, 27, 1850, 1053}},
        {"top and bottom", {0, 30, 1920, 1010}, {0, 30, 1920, 1010}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::fillBesideTaskBar(screen, c.work), c.expected);
    }
}

TEST(Layout, StartUpFitsBesideTheBottomBarThenGoesOffScreen) {
    MainFixture f;
    f.host.screen = {0, 0, 1920, 1080};
    f.host.work = {0, 0, 1920, 1040};
    f.main.ArrangeMainWindowLayout();
    // The size is the one that fits beside the bar, while the top is moved to -10000, so the
    // window is laid out at full size but stays out of sight.
    EXPECT_EQ(f.main.bounds(), (ui::Rect{0, -10000, 1920, 1040}));
    EXPECT_EQ(f.main.caption(), "Qorvane Ankerschienen Bemessungsprogramm QOR-ARV v1.2.2.1, Datei - ");
    EXPECT_FALSE(f.main.get<ui::TabSheet>("TabSheet2").tabVisible());
    EXPECT_TRUE(f.main.get<ui::TabSheet>("TabSheet3").tabVisible());
    EXPECT_EQ(f.main.get<ui::PageControl>("PageControl1").activePageIndex(), 0);
    // the accordion, the pages and the message list never overlap and end inside the window
    EXPECT_EQ(f.main.get<ui::Panel>("Panel_SpBtn").height(), 50);
    EXPECT_EQ(f.main.get<ui::CategoryPanelGroup>("Panel_Group").width(), 350);
    EXPECT_LE(f.main.get<ui::CategoryPanelGroup>("Panel_Group").top() +
                  f.main.get<ui::CategoryPanelGroup>("Panel_Group").height(),
              f.main.get<ui::Panel>("Panel_Meldung").top());
    EXPECT_LE(f.main.get<ui::PageControl>("PageControl1").top() +
                  f.main.get<ui::PageControl>("PageControl1").height(),
              f.main.get<ui::Panel>("Panel_Meldung").top());
    // Control positions count from the window's own corner, so the message list ends at the window
    // height of 1040 even though the window lies at -10000.
    EXPECT_EQ(f.main.get<ui::Panel>("Panel_Meldung").top() + f.main.get<ui::Panel>("Panel_Meldung").height(),
              1040);
}

// Without a recognised task bar the main window takes the work area (not its design bounds).
TEST(Layout, StartUpWithoutATaskBarFillsTheWorkArea) {
    MainFixture f;
    f.host.screen = f.host.work = {0, 0, 1280, 800};
    // Starts from a size unlike the work area, so that bounds left untouched would fail the check
    // below.
    f.main.setBounds(0, 0, 1024, 700);
    f.main.ArrangeMainWindowLayout();
    EXPECT_EQ(f.main.bounds(), (ui::Rect{0, -10000, 1280, 800}));
    EXPECT_EQ(f.main.get<ui::Panel>("Panel_Meldung").top() + f.main.get<ui::Panel>("Panel_Meldung").height(),
              800);
}

TEST(Layout, ABarAtTheSideLeavesUsableHeights) {
    MainFixture f;
    f.host.screen = {0, 0, 1920, 1080};
    f.host.work = {60, 0, 1860, 1080};
    f.main.ArrangeMainWindowLayout();
    // The bar takes 60 at the left (60 + 1860 = 1920), and only the top is moved off the screen,
    // so the left edge stays beside the bar.
    EXPECT_EQ(f.main.left(), 60);
    EXPECT_GT(f.main.get<ui::CategoryPanelGroup>("Panel_Group").height(), 800);
    f.main.setBounds(0, 0, 300, 90); // smaller than the bars: nothing negative
    // The change of size lays the controls out again. With 90 for the whole window, subtracting
    // the bars from it could go below zero, so the heights have to stop at 0.
    for (ui::Control* c : f.main.controls())
        EXPECT_GE(c->height(), 0) << c->name();
}

// Uses the plain fixture, as MainFixture would already have laid the window out for brand 1. Brand
// 3 has no calculate glyph and is the one with the bracket item enabled; the zoom and flag
// pictures are the same for all three.
TEST(Layout, GlyphsByBrand) {
    for (int brand : {1, 2, 3}) {
        SCOPED_TRACE(brand);
        AppFixture f;
        f.app->settings().firmaNom = brand;
        f.app->mainWindow().ArrangeMainWindowLayout();
        auto& main = f.app->mainWindow();
        EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_Calc").glyph(), brand == 3 ? "" : "05_calculate_QOR");
        EXPECT_EQ(main.get<ui::MenuItem>("KonsoleV0").enabled(), brand == 3);
        EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_ZoomIn").glyph(), "zoomin");
        EXPECT_EQ(main.get<ui::MenuItem>("English1").bitmap(), "EN_Flag24x24");
    }
}

// A resize adds 0.03 to the scale unless the window became narrower, which takes off 0.04: 1.00,
// 1.03, 0.99, then 1.02. The document and the scene viewer have to hold the same value.
TEST(Layout, ResizeStepsTheSceneScaleWithinItsRange) {
    MainFixture f;
    Document& m = f.app->model();
    m.geometry.sceneScale3D = 1.0f;
    f.main.setWidth(f.main.width() + 100); // a change of size runs the resize handler
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 1.03f);
    f.main.setWidth(f.main.width() - 100); // narrower than at the last paint
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 0.99f);
    f.main.setHeight(f.main.height() - 100); // only the height changed: as wider
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 1.02f);
    EXPECT_FLOAT_EQ(f.main.get<ui::SceneViewer>("GLSceneViewer1").sceneScale(), 1.02f);
    f.main.setLeft(f.main.left() + 5); // a move is no resize
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 1.02f);
    // From 1.02, 13 steps of 0.04 reach 0.5; the remaining ones press against the lower limit.
    for (int i = 0; i < 200; ++i)
        f.main.setWidth(f.main.width() - 1);
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 0.5f) << "shrinking stops at 0.5";
    // With the width unchanged each call counts as growing. From 0.5, 83 steps of 0.03 give 2.99,
    // and the next would pass 3, so it is cut to the limit.
    for (int i = 0; i < 200; ++i)
        f.main.FormResize();
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 3.0f) << "growing stops at 3";
}

TEST(Accordion, OnePanelOpenEachExpandInvalidatesTheResults) {
    MainFixture f;
    Document& m = f.app->model();
    for (int n : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(n);
        // The previous round cleared the flag and disabled both report items, so they are set
        // again for this fold to clear.
        m.design.results.hasValidResults = 1;
        f.main.get<ui::MenuItem>("Kurzform").setEnabled(true);
        f.main.get<ui::MenuItem>("Langform").setEnabled(true);
        f.main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).expand();
        EXPECT_EQ(f.expanded(), 1);
        EXPECT_FALSE(f.main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapsed());
        EXPECT_EQ(m.design.results.hasValidResults, 0);
        EXPECT_FALSE(f.main.get<ui::MenuItem>("Kurzform").enabled());
        EXPECT_FALSE(f.main.get<ui::MenuItem>("Langform").enabled());
    }
    EXPECT_TRUE(f.main.get<ui::Edit>("E_FocusAus").focused()) << "panels 2 to 7 hand the focus to the sink";
}

// The restack of the first fold offers the folds of the position's kind and keeps the order a
// fresh start shows: without a bracket 1 to 8, with one the bracket folds on top and the loads
// fold 7 left out.
TEST(Accordion, PanelsOfferedWithAndWithoutABracket) {
    MainFixture f;
    // Folds 9 and 10 exist but are hidden here, so they are missing from the list.
    EXPECT_EQ(f.stack(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "as made";
    f.main.get<ui::CategoryPanel>("CategoryPanel1").expand();
    EXPECT_EQ(f.stack(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    f.main.get<ui::CategoryPanel>("CategoryPanel1").collapse();
    // The variant is read when a fold opens, so it is set while fold 1 is closed and takes effect
    // with the next expand.
    f.app->model().input.bracketVariant = 1;
    f.main.get<ui::CategoryPanel>("CategoryPanel1").expand();
    EXPECT_EQ(f.stack(), (std::vector<int>{9, 10, 1, 2, 3, 4, 5, 6, 8}));
    f.main.get<ui::CategoryPanel>("CategoryPanel1").collapse();
    f.app->model().input.bracketVariant = 0;
    f.main.get<ui::CategoryPanel>("CategoryPanel1").expand();
    EXPECT_EQ(f.stack(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Accordion, RefreshesByPanelAndBracket) {
    struct Case {
        int panel;
        int bracket;
        bool channel; // the channel views were drawn
        bool bracketViews;
    };
    // The channel views are redrawn for fold 2 in either case, but for the bracket folds 9 and 10
    // only with a bracket. Fold 9 without one draws nothing, and the bracket views need a bracket
    // whichever fold opens.
    const Case cases[] = {{2, 0, true, false},
                          {2, 1, true, true},
                          {9, 0, false, false},
                          {9, 1, true, true},
                          {10, 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.panel) + (c.bracket ? " with bracket" : ""));
        MainFixture f;
        f.app->model().input.bracketVariant = c.bracket;
        f.main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(c.panel)).expand();
        EXPECT_EQ(f.log.has("front"), c.channel);
        EXPECT_EQ(f.log.has("bracket views"), c.bracketViews);
    }
}

TEST(Accordion, FoldingTheLoadsPanelSelectsTheCurrentGridRow) {
    MainFixture f;
    auto& grid = f.app->window<TForm07_Belastung>().get<ui::StringGrid>("StrGrid");
    grid.setColCount(12);
    grid.setRowCount(4);
    grid.selectCell(3, 2);
    f.main.get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.main.get<ui::CategoryPanel>("CategoryPanel7").collapse();
    // The single cell in column 3 of row 2 has grown to the full row, columns 0 to 11 of the 12.
    EXPECT_EQ(grid.selection(), (ui::GridRect{0, 2, 11, 2}));
}

TEST(Accordion, ReturnWithAllFoldedOpensTheFirstPanelAndMovesOn) {
    MainFixture f;
    f.main.show();
    for (int i = 1; i <= 10; ++i)
        f.main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(i)).collapse();
    // The three controls are added in the order in which Return is to visit them: edit, combo box,
    // edit.
    auto& edit = f.main.add<ui::Edit>("E_One", &f.main.get<ui::CategoryPanel>("CategoryPanel1"));
    auto& combo = f.main.add<ui::ComboBox>("CB_Two", &f.main.get<ui::CategoryPanel>("CategoryPanel1"));
    auto& last = f.main.add<ui::Edit>("E_Three", &f.main.get<ui::CategoryPanel>("CategoryPanel1"));
    EXPECT_EQ(f.main.keyPress(ui::keyReturn), 0u) << "Return is consumed";
    EXPECT_FALSE(f.main.get<ui::CategoryPanel>("CategoryPanel1").collapsed());
    EXPECT_TRUE(f.log.has("FocusPositionTree"));
    edit.setFocus();
    // False means the character did not reach the edit; Return moved the focus on instead.
    EXPECT_FALSE(edit.typeChar(ui::keyReturn)); // from an edit: the window previews the key
    EXPECT_TRUE(combo.focused());
    EXPECT_EQ(combo.keyPress(ui::keyReturn), 0u); // from a combo box
    EXPECT_TRUE(last.focused());
}

TEST(Accordion, RightReleaseReturnsToTheThreeViews) {
    for (int bracket : {0, 2}) {
        SCOPED_TRACE(bracket);
        MainFixture f;
        f.main.FormCreate();
        f.main.drawingState().viewMode = 3;
        f.app->model().input.bracketVariant = bracket;
        // Cleared after FormCreate, so the log shows just what the release of the button draws:
        // the bracket views or the channel views, not both.
        f.log.calls.clear();
        f.app->ui().rightButtonReleased();
        EXPECT_EQ(f.main.drawingState().viewMode, 0);
        EXPECT_EQ(f.log.has("bracket views"), bracket != 0);
        EXPECT_EQ(f.log.has("front"), bracket == 0);
    }
}

TEST(Seams, ARefreshSizesThePanelAndDrawsTheSceneOnlyOnThe3DTab) {
    MainFixture f;
    f.main.setBounds(0, 0, 1600, 900);
    f.log.calls.clear();
    f.main.app().drawingPages().RefreshChannelViews();
    // drawing area: toolbar width - accordion width - toolbar height - 2, accordion height - 4, as
    // far as the page shows it (the canvas stands 2 px in from the scroll box's corner, the tab
    // control's 2 px frame ends the page before the box's far edges): nothing covers it
    const int w = std::min(f.main.get<ui::Panel>("Panel_SpBtn").width() - 350 - 50 - 2,
                           f.main.get<ui::ScrollBox>("ScrollBox1").width() - 2 - 2);
    const int h = std::min(f.main.get<ui::CategoryPanelGroup>("Panel_Group").height() - 4,
                           f.main.get<ui::ScrollBox>("ScrollBox1").height() - 2 - 2);
    // Proves that the scroll box is the tighter limit for the height here, so the check below
    // would fail if the size came from the accordion alone.
    EXPECT_LT(h, f.main.get<ui::CategoryPanelGroup>("Panel_Group").height() - 4);
    EXPECT_EQ(f.main.get<ui::Panel>("Panel_Image").width(), w);
    EXPECT_EQ(f.main.get<ui::Panel>("Panel_Image").height(), h);
    // Compares the whole log, so a scene call made while the 3D tab is not shown would fail here.
    EXPECT_EQ(f.log.calls,
              (std::vector<std::string>{"ClearChannelCanvas " + std::to_string(w) + "x" + std::to_string(h),
                                        "front", "top", "section"}));
    f.main.get<ui::PageControl>("PageControl1").selectByUser(2);
    EXPECT_FALSE(f.main.get<ui::Panel>("Panel_Zoom").visible());
    // Changing the page may draw by itself; clearing the log leaves the one refresh that is
    // counted.
    f.log.calls.clear();
    f.main.app().drawingPages().RefreshChannelViews();
    EXPECT_EQ(f.log.count("ClearScene"), 1);
    EXPECT_EQ(f.log.count("BuildScene"), 1);
}

TEST(Seams, TheBracketRefreshAnalysesFirstInEveryViewMode) {
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        MainFixture f;
        Document& m = f.app->model();
        m.input.bracketVariant = 1;
        f.main.drawingState().viewMode = mode;
        m.input.bracketBoltCount = 3;
        // Starts with a count other than the expected 3, so the check below shows that the
        // analysis replaced it.
        m.input.loadCount = 1;
        m.input.bracketVyd = 30;
        f.app->window<TForm07_Belastung>().get<ui::ComboBox>("CB_Lasttyp").setItems({"a", "b", "c", "d"});
        f.main.app().drawingPages().RefreshBracketViews();
        // the analysis makes one channel load of each bracket bolt: 30 kN shared by 3 bolts
        EXPECT_EQ(m.input.loadCount, 3);
        // Loads are numbered from 1. The sum is checked, not the share of each bolt, with a
        // tolerance for float rounding.
        EXPECT_NEAR(m.input.loadVyEd[1] + m.input.loadVyEd[2] + m.input.loadVyEd[3], 30.0f, 1e-3);
        // Unlike the channel refresh, this one rebuilds the scene although the first tab is still
        // the active one, and it draws no channel views of its own.
        EXPECT_EQ(f.log.calls, (std::vector<std::string>{"bracket views", "ClearScene", "BuildScene"}));
    }
}

TEST(Seams, PlacingTheLoadsAdvancesTheBarBy27UpTo100) {
    MainFixture f;
    auto& bar = f.app->window<TFormProgressBar>().get<ui::ProgressBar>("ProgressBar1");
    f.app->window<TFormProgressBar>().Start();
    PanelServices& controls = f.app->panelContext().services();
    // Each placing adds 27; the fourth would give 108 and is held at 100, as is the fifth.
    const int expected[] = {27, 54, 81, 100, 100};
    for (int pos : expected) {
        PlaceLoadsAlongChannel(f.app->model(), controls);
        EXPECT_EQ(bar.position(), pos);
    }
    f.app->window<TFormProgressBar>().Start();
    EXPECT_EQ(bar.position(), 0) << "a new start while shown begins at 0";
    EXPECT_TRUE(f.app->window<TFormProgressBar>().visible());
}

TEST(Language, AMenuItemSwitchesRedrawsAndStoresTheLanguage) {
    MainFixture f;
    // The fixture starts with German texts, so the English caption below can only come from this
    // click.
    f.main.get<ui::MenuItem>("English1").click();
    EXPECT_EQ(f.app->settings().languageIndex, 1);
    EXPECT_EQ(f.main.get<ui::SpeedButton>("SpBtn_Lng").glyph(), "EN_Flag");
    EXPECT_EQ(f.main.get<ui::CategoryPanel>("CategoryPanel2").caption(), " Channel and bolt ");
    EXPECT_TRUE(f.main.get<ui::Edit>("E_FocusAus").focused());
    EXPECT_FALSE(f.main.get<ui::CategoryPanel>("CategoryPanel1").collapsed());
    EXPECT_TRUE(f.log.has("front")) << "the channel views were redrawn";
    sys::IniFile ini = sys::IniFile::load(f.settingsPath());
    // Reads the file back from disk; the default of -1 makes a missing entry fail instead of
    // passing as a language.
    EXPECT_EQ(ini.readInteger("Language", "Language", -1), 1);
    f.main.get<ui::SpeedButton>("SpBtn_Lng").click();
    ASSERT_EQ(f.host.popupPositions.size(), 1u);
    // window left + button left + 8, window top + button top + toolbar height + 20
    EXPECT_EQ(f.host.popupPositions[0],
              (ui::Point{f.main.left() + f.main.get<ui::SpeedButton>("SpBtn_Lng").left() + 8,
                         f.main.top() + f.main.get<ui::SpeedButton>("SpBtn_Lng").top() + 50 + 20}));
}
