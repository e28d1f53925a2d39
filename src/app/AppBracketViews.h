#pragma once

#include "drawing/BracketViews.h"
#include "drawing/LabelHotSpots.h"

class App;
class TForm00_Haupt;

// The bracket canvas of the main window: the panels that give the available area and
// Panel_Image2 with its client-aligned Image2.
class AppBracketViews : public drawing::BracketViewsTarget {
public:
    explicit AppBracketViews(TForm00_Haupt& main) : main_(main) {}
    int Panel_SpBtnWidth() const override;
    int Panel_SpBtnHeight() const override;
    int Panel_GroupWidth() const override;
    int Panel_GroupHeight() const override;
    void SetPanel_Image2Size(int width, int height) override;
    int Panel_Image2Width() const override;
    int Panel_Image2Height() const override;
    canvas::Canvas& bracketCanvas() override;

private:
    TForm00_Haupt& main_;
};

// What a label click does: the accordion's panels, and the input a label names handed to the window
// that takes it (the bracket panels' windows of the variant in use), which acts on its own controls.
class AppLabelInputs : public drawing::LabelInputActions {
public:
    explicit AppLabelInputs(App& app) : app_(app) {}
    void OpenPanel(int n) override;
    void CollapsePanel(int n) override;
    void OpenInput(int panel, InputField input) override;
    void OpenLoadValue(LoadGridValue value, int load) override;
    bool LoadTypeIsItem3() const override;
    // Selects the single cell (column, row) of the load grid and focuses the grid.
    void SelectLoadGridCell(int column, int row);

private:
    App& app_;
};
