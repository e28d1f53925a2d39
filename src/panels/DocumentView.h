#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

struct Document;
struct WindowName;
class PanelServices;

namespace ui {
class ComboBox;
class Edit;
class Form;
} // namespace ui

// Holds the events of a window's controls for its lifetime, as a signal blocker does: a state set
// in code then raises none of their events (OnClick, OnChange) and reaches no state observer (the
// choice rows), so showing the document runs no handler and writes nothing back.
class HeldEvents {
public:
    explicit HeldEvents(ui::Form& window);
    ~HeldEvents();
    HeldEvents(const HeldEvents&) = delete;
    HeldEvents& operator=(const HeldEvents&) = delete;

private:
    struct Held {
        ui::Control* control;
        ui::NotifyEvent click;
        ui::NotifyEvent change;
        std::function<void(ui::Control&, ui::Change)> state;
    };
    std::vector<Held> held_;
};

// A panel that shows the values the catalogue rules derive into the document. Whoever runs a rule
// asks the panels concerned to show the document afterwards; a panel writes its own controls.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // Writes the panel's rule-derived controls from the document, with the window's events held
    // (HeldEvents): showing runs no handler and leaves the document as it is.
    virtual void Show(const Document& m) = 0;
};

// Asks the window of that constant (model/WindowNames.h) to show the document (nothing when there
// is no such window or it shows no document values).
void ShowInWindow(PanelServices& s, const WindowName& window, const Document& m);

// The list with these items and item `selected` (out of range: no item and an empty text), written
// only where it differs; selecting raises no change event.
void ShowListItems(ui::ComboBox& list, const std::vector<std::string>& items, int selected);
// Item `selected` of the list (out of range: no item and an empty text), where it differs.
void ShowListItem(ui::ComboBox& list, int selected);
// The value in the edits' number format: fixed notation with that many decimals.
void ShowEditNumber(ui::Edit& edit, double value, int decimals);
