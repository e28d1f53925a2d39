#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

struct Document;
struct ProjectInput;

// One control write of a window's reset to a new position: a list to an item, a box ticked or
// not, a control enabled, shown, or an edit showing a model value with fixed decimals.
struct ControlResetRow {
    enum class Op { Item, Checked, Enabled, Visible, Number, WholeNumber, DropDownList };
    const char* control; // the name of a control of the window the row belongs to
    Op op;
    int arg = 0;                               // item index, 0/1 for the flags, decimals
    float (*value)(const Document&) = nullptr; // for Number and WholeNumber
};

// The profile whose per-profile values a reset row shows (the model's, kept inside the tables).
int ResetProfileIndex(const ProjectInput& input);

// How the rows are applied: in the bracket panels an edit's label follows the edit's enabled
// state; `after` runs after each row, for a window's own step that follows one of its rows.
struct ControlResetOptions {
    bool labelsFollowEdits = false;
    std::function<void(const ControlResetRow&)> after = {};
    // The document being reset, where each row is applied with the window's events held (no
    // handler runs, no choice row observes it): the choice rows (panels/PanelChoiceRows.h) of the
    // control the row sets, and of the radios it turns off, write the document, and where the row
    // turns a box on or off, or a radio on, the window's step for that tick runs (`ticked`).
    // nullptr: the rows raise the controls' events as the same change in code does.
    Document* held = nullptr;
    // The window's step for a tick a row changed, run by the name of its control; false where the
    // window has none. A tick whose control has a click handler and no step is refused (a logic
    // error), so that no reset leaves out what its tick asks.
    std::function<bool(const ControlResetRow&)> ticked = {};
};

// Writes the rows to the controls of `form`, in order; a row naming a control the window does not
// have is passed over. No list raises a change event.
void ApplyControlResetRows(ui::Form& form, std::span<const ControlResetRow> rows, const Document& m,
                           const ControlResetOptions& options = {});

// The names of the rows that `form` has no control for, each once (empty when complete).
std::vector<std::string> MissingResetControls(const ui::Form& form, std::span<const ControlResetRow> rows);
