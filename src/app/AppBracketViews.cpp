/*
 * Answers the drawing code's questions about the bracket canvas and carries out clicks on drawing
 * labels. AppBracketViews reads sizes from the main window's toolbar and accordion and passes
 * canvas size and access on to the drawing pages. AppLabelInputs opens or collapses accordion
 * panels and hands the clicked input to the window that edits it. Both hold just a reference and
 * look their target up at each call, so the main window must have built its accordion and drawing
 * pages before the first call.
 */
#include "app/AppBracketViews.h"

#include "app/App.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"

int AppBracketViews::Panel_SpBtnWidth() const {
    return main_.ToolbarWidth();
}
int AppBracketViews::Panel_SpBtnHeight() const {
    return main_.ToolbarHeight();
}
int AppBracketViews::Panel_GroupWidth() const {
    return main_.app().accordion().Width();
}
int AppBracketViews::Panel_GroupHeight() const {
    return main_.app().accordion().Height();
}
void AppBracketViews::SetPanel_Image2Size(int width, int height) {
    main_.app().drawingPages().SetBracketCanvasSize(width, height);
}
int AppBracketViews::Panel_Image2Width() const {
    return main_.app().drawingPages().BracketCanvasWidth();
}
int AppBracketViews::Panel_Image2Height() const {
    return main_.app().drawingPages().BracketCanvasHeight();
}
canvas::Canvas& AppBracketViews::bracketCanvas() {
    return main_.app().drawingPages().BracketCanvas();
}

void AppLabelInputs::OpenPanel(int n) {
    app_.accordion().Open(n);
}
void AppLabelInputs::CollapsePanel(int n) {
    app_.accordion().Collapse(n);
}
// Panels 2 and 3 have one window each, while 9 and 10 have one per bracket variant: panel 9 with
// variant 2 reaches TForm09_2_Konsolenabmessungen. A variant outside 1 to 3, or another panel
// number, does nothing.
void AppLabelInputs::OpenInput(int panel, InputField input) {
    // Read from the model at each click, so a variant changed since the last click is followed at
    // once.
    const int variant = app_.model().input.bracketVariant;
    switch (panel) {
    case 2:
        app_.window<TForm02_SchieneSchraube>().OpenLabelInput(input);
        break;
    case 3:
        app_.window<TForm03_Beton>().OpenLabelInput(input);
        break;
    case 9:
        if (variant == 1) app_.window<TForm09_1_Konsolenabmessungen>().OpenLabelInput(input);
        if (variant == 2) app_.window<TForm09_2_Konsolenabmessungen>().OpenLabelInput(input);
        if (variant == 3) app_.window<TForm09_3_Konsolenabmessungen>().OpenLabelInput(input);
        break;
    case 10:
        if (variant == 1) app_.window<TForm10_1_KonsolenBelastung>().OpenLabelInput(input);
        if (variant == 2) app_.window<TForm10_2_KonsolenBelastung>().OpenLabelInput(input);
        if (variant == 3) app_.window<TForm10_3_KonsolenBelastung>().OpenLabelInput(input);
        break;
    default:
        break;
    }
}
void AppLabelInputs::OpenLoadValue(LoadGridValue value, int load) {
    TForm07_Belastung& loads = app_.window<TForm07_Belastung>();
    // the window chooses the value's column (and, for the position, the arrangement) on the first
    // load's row; a later load's label moves on to that load's row of the same column
    loads.OpenLoadLabel(value);
    // Load 1 stays where OpenLoadLabel put it; load 3 needs this second step, which must come
    // after the column has been chosen.
    if (load > 1) loads.FocusLoadGridRow(load);
}
// Column and row go to the grid unchanged, with no range check or offset applied here.
void AppLabelInputs::SelectLoadGridCell(int column, int row) {
    app_.window<TForm07_Belastung>().FocusLoadGridCell(column, row);
}
bool AppLabelInputs::LoadTypeIsItem3() const {
    return app_.window<TForm07_Belastung>().LoadTypeIsItem3();
}
