#pragma once

#include <span>

struct Document;
struct PanelChoices;

namespace ui {
class Control;
class Form;
} // namespace ui

// The panels' choice rows: the lists and boxes whose state the catalogue rules, the input checks
// and the design calculation need, each with the member of the model's panel choices it writes.
struct ChoiceRow {
    const char* window;  // the window's name (its class without the leading "T")
    const char* control; // the control's name on that window
    void (*write)(const ui::Control& control, PanelChoices& choices);
    // What a new selection of the list ends, beyond the member it writes (nullptr: nothing).
    void (*selected)(PanelChoices& choices) = nullptr;
};

// Every window's choice rows.
std::span<const ChoiceRow> choiceRows();

// Writes the members of the window's choice rows from its controls, now and after every change of
// a control's state (by the user or in code), except while the window shows the document with its
// events held (HeldEvents).
void bindChoiceRows(ui::Form& window, Document& m);
