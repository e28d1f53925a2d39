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
// a control's state, except while the window shows the document with its events held (HeldEvents)
// and while the program puts the document on its windows (ShowingDocument,
// model/ShowingDocument.h): what is shown then writes the document through the steps below. The
// ticks and radios of the channel, concrete, hanger and edge panels, the density list and the
// anchor count's edit write only on the user's own change of the control: a step that changes one
// in code writes its member itself (WriteChangedChoice, SetTick).
void bindChoiceRows(ui::Form& window, Document& m);

// A list or an edit of a choice row set in code to what the document asks: its row writes the
// member it follows (not what a new selection of the list ends; nothing for a control without a
// row).
void WriteShownChoice(const ui::Control& control, Document& m);
// A box ticked or a radio checked (or cleared) in code as the document asks: the state is set,
// the rows of the control and of the radios it turns off write the document, then its click runs,
// as a tick's own rows and click run. Nothing where the control shows that state already.
void ShowTick(ui::Control& control, bool on, Document& m);

// A control of a choice row changed in code by what a user's action runs: its row writes the
// member, as ShowTick and WriteShownChoice do, except while the program puts the document on its
// windows (then the showing step writes what it shows).
void WriteChangedChoice(const ui::Control& control, Document& m);
void SetTick(ui::Control& control, bool on, Document& m);
