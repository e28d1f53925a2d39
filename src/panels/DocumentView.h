#pragma once

#include <string>
#include <vector>

struct Document;
class PanelServices;

namespace ui {
class ComboBox;
class Edit;
} // namespace ui

// A panel that shows the values the catalogue rules derive into the document. Whoever runs a rule
// asks the panels concerned to show the document afterwards; a panel writes its own controls.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // Writes the panel's rule-derived controls from the document. A control that already shows its
    // value is left alone, so showing raises no change event of its own.
    virtual void Show(const Document& m) = 0;
};

// Asks the window of that name to show the document (nothing when there is no such window or it
// shows no document values).
void ShowInWindow(PanelServices& s, const std::string& window, const Document& m);

// The list with these items and item `selected` (out of range: no item and an empty text), written
// only where it differs; selecting raises no change event.
void ShowListItems(ui::ComboBox& list, const std::vector<std::string>& items, int selected);
// Item `selected` of the list (out of range: no item and an empty text), where it differs.
void ShowListItem(ui::ComboBox& list, int selected);
// The value in the edits' number format: fixed notation with that many decimals.
void ShowEditNumber(ui::Edit& edit, double value, int decimals);
