#include "app/AppBracketViews.h"

#include <algorithm>

#include "app/App.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_07_Belastung.h"
#include "platform/ui/Controls.h"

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

template <class T> T* AppLabelInputs::find(const std::string& name) const {
    for (ui::Form* form : app_.windows())
        if (T* control = form->find<T>(name)) return control;
    return nullptr;
}

void AppLabelInputs::OpenPanel(int n) {
    app_.accordion().Open(n);
}
void AppLabelInputs::CollapsePanel(int n) {
    app_.accordion().Collapse(n);
}
void AppLabelInputs::SetChecked(const std::string& name) {
    if (auto* box = find<ui::CheckBox>(name)) box->setChecked(true);
}
void AppLabelInputs::RunClick(const std::string& name) {
    if (auto* box = find<ui::CheckBox>(name); box && box->OnClick) box->OnClick(*box);
}
void AppLabelInputs::FocusEdit(const std::string& name) {
    auto* control = find<ui::Control>(name);
    if (!control) return;
    app_.ui().setFocus(control);
    if (auto* edit = dynamic_cast<ui::Edit*>(control)) edit->selectAll();
}
void AppLabelInputs::SetEnabled(const std::string& name) {
    if (auto* control = find<ui::Control>(name)) control->setEnabled(true);
}
bool AppLabelInputs::IsVisible(const std::string& name) const {
    auto* control = find<ui::Control>(name);
    return control && control->visible();
}
bool AppLabelInputs::IsChecked(const std::string& name) const {
    auto* box = find<ui::CheckBox>(name);
    return box && box->checked();
}
void AppLabelInputs::SetItemIndex(const std::string& name, int index) {
    if (auto* combo = find<ui::ComboBox>(name)) combo->setItemIndex(index);
}
void AppLabelInputs::SetTextToItem(const std::string& name, int item) {
    auto* combo = find<ui::ComboBox>(name);
    if (combo && item >= 0 && item < combo->itemCount())
        combo->setText(combo->items()[static_cast<size_t>(item)]);
}
void AppLabelInputs::RunChange(const std::string& name) {
    if (auto* combo = find<ui::ComboBox>(name); combo && combo->OnChange) combo->OnChange(*combo);
}
void AppLabelInputs::SelectLoadGridCell(int column, int row) {
    app_.window<TForm07_Belastung>().FocusLoadGridCell(column, row);
}
bool AppLabelInputs::LoadTypeIsItem3() const {
    return app_.window<TForm07_Belastung>().LoadTypeIsItem3();
}
