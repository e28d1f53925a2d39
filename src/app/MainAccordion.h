#pragma once

#include <array>
#include <functional>

#include "platform/ui/Controls.h"

namespace ui {
class Form;
}

// The main window's accordion: the ten category panels stacked in their group, 1 to 8 for a
// position without a bracket, 9 and 10 (the bracket's) on top where a bracket variant shows them;
// the input panels dock their boxes into them. A cover over the group hides it while a project
// loads. The App holds it for the parts that fold or dock (the panels' services, the storage, the
// language steps); the main window builds its controls and answers their unfolding.
class MainAccordion {
public:
    static constexpr int kPanelCount = 10;

    // The main window's group and cover; the ten category panels are made in the group, owned by
    // `window`, all folded. The group stacks its folds in the order they are made: the two bracket
    // folds on top, then 1 to 8; the reset gives panels 1 to 8 their heights. 9 and 10 stay hidden.
    // Once, before any other step.
    void Build(ui::Form& window, ui::CategoryPanelGroup& group, ui::Panel& cover);
    // What the unfolding of panel n runs (n 1 to 10), and the folding of panel n.
    void WhenExpanded(int n, std::function<void()> run);
    void WhenCollapsed(int n, std::function<void()> run);

    // Category panel n (1 to 10): unfolded; unfolded when folded; folded; its height; whether it
    // is folded; shown or hidden; its width.
    void Expand(int n);
    void Open(int n);
    void Collapse(int n);
    void SetHeight(int n, int height);
    bool Collapsed(int n) const;
    void Show(int n, bool shown);
    int Width(int n) const;
    // A box of another window moves into category panel n.
    void DockInto(int n, ui::Control& box);

    // Category panel n's top in the group.
    void SetTop(int n, int top);

    // Every panel folded, in their numbers' order; every panel but n folded.
    void CollapseAll();
    void CollapseAllBut(int n);
    // Every panel hidden, then those a position with or without a bracket offers shown again; each
    // keeps its place in the group's stack, so the order is the one a fresh start shows.
    void Restack(bool bracket);
    // Every panel is folded.
    bool AllCollapsed() const;

    // The group's size.
    int Width() const;
    int Height() const;
    // The cover over the group shown or hidden.
    void ShowCover(bool on);

private:
    ui::CategoryPanel& panel(int n) { return *panels_.at(static_cast<size_t>(n - 1)); }
    const ui::CategoryPanel& panel(int n) const { return *panels_.at(static_cast<size_t>(n - 1)); }
    ui::CategoryPanelGroup* group_ = nullptr;
    ui::Panel* cover_ = nullptr;
    std::array<ui::CategoryPanel*, kPanelCount> panels_{};
};
