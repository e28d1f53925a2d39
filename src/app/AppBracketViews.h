#pragma once

#include <string>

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

// What a label click does, on the controls of every window of the App, found by name; a control
// that no window holds is passed over.
class AppLabelInputs : public drawing::LabelInputActions {
public:
    explicit AppLabelInputs(App& app) : app_(app) {}
    void OpenPanel(int n) override;
    void CollapsePanel(int n) override;
    void SetChecked(const std::string& checkBox) override;
    void RunClick(const std::string& checkBox) override;
    void FocusEdit(const std::string& control) override;
    void SetEnabled(const std::string& control) override;
    bool IsVisible(const std::string& control) const override;
    bool IsChecked(const std::string& checkBox) const override;
    void SetItemIndex(const std::string& combo, int index) override;
    void SetTextToItem(const std::string& combo, int item) override;
    void RunChange(const std::string& combo) override;
    void SelectLoadGridCell(int column, int row) override;
    bool LoadTypeIsItem3() const override;

private:
    template <class T> T* find(const std::string& name) const;
    App& app_;
};
