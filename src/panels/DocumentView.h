#pragma once

#include <functional>
#include <string>
#include <type_traits>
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

// What a panel that shows the values the catalogue rules derive into the document hands out: its
// showing of the document, and nothing else of the window. Whoever runs a rule asks the panels
// concerned to show the document afterwards (PanelServices::ShowDocumentIn); a panel writes its own
// controls. The window owns its view; the view is no base of the window and offers no way back to
// it, so no cast of a view reaches a window's controls.
class DocumentView final {
public:
    // The view of that window: showing calls its Show(const Document&), which writes the panel's
    // rule-derived controls from the document with the window's events held (HeldEvents), so
    // showing runs no handler and leaves the document as it is.
    template <class Window>
    requires(!std::is_same_v<Window, DocumentView>) explicit DocumentView(Window& window)
        : show_([&window](const Document& m) { window.Show(m); }) {}
    DocumentView(const DocumentView&) = delete;
    DocumentView& operator=(const DocumentView&) = delete;

    void Show(const Document& m) const { show_(m); }

private:
    std::function<void(const Document&)> show_;
};

// Asks the window of that constant (model/WindowNames.h) to show the document (nothing when there
// is no such window or it shows no document values): PanelServices::ShowDocumentIn.
void ShowInWindow(PanelServices& s, const WindowName& window, const Document& m);

// The list with these items and item `selected` (out of range: no item and an empty text), written
// only where it differs; selecting raises no change event.
void ShowListItems(ui::ComboBox& list, const std::vector<std::string>& items, int selected);
// Item `selected` of the list (out of range: no item and an empty text), where it differs.
void ShowListItem(ui::ComboBox& list, int selected);
// The value in the edits' number format: fixed notation with that many decimals.
void ShowEditNumber(ui::Edit& edit, double value, int decimals);
