#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppBracketViews.h"
#include "app/Form_00_Haupt.h"
#include "drawing/LabelHotSpots.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "texts/LanguageRoutines.h"

namespace {

// The main window's own bracket refresh: analysis on the real model, then the views on Image2.
struct BracketCanvasFixture {
    App app;
    Document& m = app.model();
    TForm00_Haupt& main = app.mainWindow();
    BracketCanvasFixture() {
        ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
        InitialiseProjectData(m, nullptr);
        main.ArrangeMainWindowLayout();
        m.input.bracketVariant = 1;
        main.drawingState().viewMode = 1;
        m.input.bracketBoltCount = 2;
        m.input.bracketB = 200;
        m.input.bracketAr1 = 60;
        m.input.bracketAr2 = 450;
        m.input.bracketH = 150;
        m.input.bracketAx = 100;
        m.input.bracketBoltX[1] = 50;
        m.input.bracketBoltX[2] = 150;
        m.input.loadX[1] = 100;
        m.input.loadX[2] = 200;
        m.input.bracketVyd = 20;
        m.input.edgeDistanceC11 = 1200;
        m.input.edgeC11Present = 1;
    }
};

// C1,1 of 1200 is drawn at 400 and labelled "1200*"; the analysis before the views saw 1200: the
// plate's reach a_r2 = 450 bears fully (overhang 450 - min(1200, 450) = 0, with 400 it would be 50).
TEST(BracketCanvas, RefreshAnalysesTheRealEdgesAndDrawsTheLimited) {
    BracketCanvasFixture f;
    f.main.app().drawingPages().RefreshBracketViews();
    EXPECT_EQ(f.main.drawingState().bracketLabelTexts[3], "1200*");
    EXPECT_EQ(f.m.input.edgeDistanceC11, 1200);
    EXPECT_EQ(f.m.design.results.bracketOverhangC11, 0);
    EXPECT_GT(f.main.get<ui::Image>("Image2").width(), 0);
    EXPECT_EQ(f.main.get<ui::Image>("Image2").canvas().width(),
              f.main.get<ui::Panel>("Panel_Image2").width());
}

// A click on the C1,1 label of an edge switched off in the same view mode ticks the concrete
// panel's box back on (the edge returns) and focuses its edit with the text selected.
TEST(BracketCanvas, ClickOnASwitchedOffEdgeLabelBringsTheEdgeBack) {
    BracketCanvasFixture f;
    f.main.app().drawingPages().RefreshBracketViews();
    auto& concrete = f.app.window<TForm03_Beton>();
    concrete.get<ui::CheckBox>("ChB_Randabstand4").setChecked(false);
    f.m.input.edgeC11Present = 0;
    f.main.app().drawingPages().RefreshBracketViews();
    const TLabelHotSpot spot = f.main.drawingState().bracketLabelHotSpots[3];
    AppLabelInputs inputs(f.app);
    drawing::ClickBracketLabelAt(f.m, f.main.drawingState(), inputs, spot.left + 1, spot.top - 1);
    EXPECT_EQ(f.main.drawingState().bracketLabelHit, 3);
    EXPECT_FALSE(f.main.get<ui::CategoryPanel>("CategoryPanel3").collapsed());
    EXPECT_TRUE(concrete.get<ui::CheckBox>("ChB_Randabstand4").checked());
    EXPECT_TRUE(concrete.get<ui::Edit>("E_Randabstand4").focused());
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand4").selText(),
              concrete.get<ui::Edit>("E_Randabstand4").text());
}

// A click on a load label selects the label's cell of the load grid and focuses that grid; the
// project window's hidden position grid, which shares the grid's name, keeps its selection.
TEST(BracketCanvas, LoadLabelSelectsTheCellOfTheLoadGrid) {
    BracketCanvasFixture f;
    auto& grid = f.app.window<TForm07_Belastung>().get<ui::StringGrid>("StrGrid");
    AppLabelInputs inputs(f.app);
    inputs.SelectLoadGridCell(7, 1);
    EXPECT_EQ(grid.selection().left, 7);
    EXPECT_EQ(grid.selection().top, 1);
    EXPECT_EQ(grid.selection().right, 7);
    EXPECT_EQ(grid.selection().bottom, 1);
    EXPECT_TRUE(grid.focused());
}

} // namespace
