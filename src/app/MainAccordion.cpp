/*
 * Folds, sizes, docks into and shows ten category panels that the window owns, while this class
 * holds only bare pointers to them, panel n at index n - 1. Build fills these pointers together
 * with those of the group and the cover, and the other methods dereference them unchecked, so it
 * has to run first. A number outside 1 to 10 ends in std::out_of_range from the array's at(), 0
 * included, since n - 1 then wraps to a huge index.
 */
#include "app/MainAccordion.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/InitialState.h"
#include "platform/ui/Form.h"

namespace {

constexpr int kBracketPanelHeight = 400;

} // namespace

void MainAccordion::Build(ui::Form& window, ui::CategoryPanelGroup& group, ui::Panel& cover) {
    group_ = &group;
    cover_ = &cover;
    // The group stacks in creation order while panels_ is indexed by number, so changing this list
    // moves panels on screen but leaves panel(n) right.
    for (int i : {9, 10, 1, 2, 3, 4, 5, 6, 7, 8}) {
        auto& made = window.add<ui::CategoryPanel>("CategoryPanel" + std::to_string(i), group_);
        made.setHeight(i <= 8 ? kInitialCategoryPanelHeights[i - 1] : kBracketPanelHeight);
        made.collapse();
        panels_[static_cast<size_t>(i - 1)] = &made;
    }
    panel(9).hide();
    panel(10).hide();
}

void MainAccordion::WhenExpanded(int n, std::function<void()> run) {
    panel(n).OnExpand = [run = std::move(run)](ui::Control&) { run(); };
}

void MainAccordion::WhenCollapsed(int n, std::function<void()> run) {
    panel(n).OnCollapse = [run = std::move(run)](ui::Control&) { run(); };
}

void MainAccordion::Expand(int n) {
    panel(n).expand();
}
void MainAccordion::Open(int n) {
    if (panel(n).collapsed()) panel(n).expand();
}
void MainAccordion::Collapse(int n) {
    panel(n).collapse();
}
void MainAccordion::SetHeight(int n, int height) {
    panel(n).setHeight(height);
}
bool MainAccordion::Collapsed(int n) const {
    return panel(n).collapsed();
}
void MainAccordion::Show(int n, bool shown) {
    panel(n).setVisible(shown);
}
int MainAccordion::Width(int n) const {
    return panel(n).width();
}
void MainAccordion::DockInto(int n, ui::Control& box) {
    box.setParent(&panel(n));
}

void MainAccordion::SetTop(int n, int top) {
    panel(n).setTop(top);
}

void MainAccordion::CollapseAll() {
    for (ui::CategoryPanel* p : panels_)
        p->collapse();
}

void MainAccordion::CollapseAllBut(int n) {
    for (int i = 1; i <= kPanelCount; ++i)
        if (i != n) panel(i).collapse();
}

void MainAccordion::Restack(bool bracket) {
    for (ui::CategoryPanel* p : panels_)
        p->hide();
    // Panel 7 is left out with a bracket, 9 and 10 without one; what is not listed stays hidden
    // from the loop above.
    const std::vector<int> offered =
        bracket ? std::vector<int>{9, 10, 8, 1, 2, 3, 4, 5, 6} : std::vector<int>{8, 1, 2, 3, 4, 5, 6, 7};
    for (int i : offered)
        panel(i).show();
}

bool MainAccordion::AllCollapsed() const {
    return std::all_of(panels_.begin(), panels_.end(),
                       [](const ui::CategoryPanel* p) { return p->collapsed(); });
}

int MainAccordion::Width() const {
    return group_->width();
}
int MainAccordion::Height() const {
    return group_->height();
}
void MainAccordion::ShowCover(bool on) {
    cover_->setVisible(on);
}
