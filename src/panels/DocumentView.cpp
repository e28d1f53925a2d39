/*
 * Shows document values in a window's controls without the controls answering. HeldEvents takes
 * the handlers out of a window and puts them back when it goes out of scope; the list helpers
 * write just what differs, and the edit helper formats a number.
 */
#include "panels/DocumentView.h"

#include "model/Document.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"

namespace {

constexpr int kEditPrecision = 6; // significant digits of the panels' edits

ui::NotifyEvent* changeEventOf(ui::Control& control) {
    if (auto* edit = dynamic_cast<ui::Edit*>(&control)) return &edit->OnChange;
    if (auto* list = dynamic_cast<ui::ComboBox*>(&control)) return &list->OnChange;
    return nullptr;
}

} // namespace

HeldEvents::HeldEvents(ui::Form& window) {
    // Moved, not copied: a handler of the window that runs now (a show in the middle of its steps)
    // keeps its function alive here until it is put back.
    for (ui::Control* c : window.controls(ui::FormLookup{})) {
        ui::NotifyEvent* change = changeEventOf(*c);
        Held h{c, std::move(c->OnClick), change ? std::move(*change) : ui::NotifyEvent{},
               std::move(c->OnStateChanged)};
        // A moved-from function may still hold something, so each event is emptied explicitly.
        c->OnClick = nullptr;
        c->OnStateChanged = nullptr;
        if (change) *change = nullptr;
        held_.push_back(std::move(h));
    }
}

HeldEvents::~HeldEvents() {
    // Holds may nest: an inner one saves empty handlers and puts empty ones back, and the
    // outermost restores the real ones. The controls must outlive the hold, and a handler assigned
    // during it is overwritten here.
    for (Held& h : held_) {
        h.control->OnClick = std::move(h.click);
        h.control->OnStateChanged = std::move(h.state);
        if (ui::NotifyEvent* change = changeEventOf(*h.control)) *change = std::move(h.change);
    }
}

void ShowInWindow(PanelServices& s, const WindowName& window, const Document& m) {
    s.ShowDocumentIn(window, m);
}

void ShowListItems(ui::ComboBox& list, const std::vector<std::string>& items, int selected) {
    if (list.items() != items) {
        list.clearItems();
        for (const std::string& item : items)
            list.addItem(item);
    }
    ShowListItem(list, selected);
}

void ShowListItem(ui::ComboBox& list, int selected) {
    if (selected < 0 || selected >= list.itemCount()) {
        if (list.itemIndex() == -1 && list.text().empty()) return;
        list.setText("");
        list.setItemIndex(-1);
        return;
    }
    const std::string& item = list.items()[static_cast<size_t>(selected)];
    // Index and text must both match, because a list's text can differ from its selected item.
    if (list.itemIndex() == selected && list.text() == item) return;
    list.setText(item);
    list.setItemIndex(selected);
}

void ShowEditNumber(ui::Edit& edit, double value, int decimals) {
    edit.setText(ui::formatFixed(value, kEditPrecision, decimals, edit.ui().decimalSeparator()));
}
