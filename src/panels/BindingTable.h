#pragma once

#include "model/Bindings.h"

namespace ui {
class Form;
} // namespace ui

// The generic commit of a bound control on its window: an edit runs the edit commit pattern
// (empty or unreadable text: the stored value again; limits; the value written back in the edit's
// format) and stores the value; a combo box stores its item index plus the offset; a check box or
// radio button stores 1 or 0. Returns the value stored.
double commitBound(ui::Form& window, const ControlBinding& row, Document& m);
// The same with the limits a catalogue rule gives (rows with kRuleLimits).
double commitBound(ui::Form& window, const ControlBinding& row, Document& m, double lower, double upper);
// The commit of a decimal edit whose member holds the value as the edit shows it: the value is
// taken in the row's format (its decimals, at its significant digits) and stored once, so that a
// value typed with more digits than the edit shows is designed, and stored, as shown.
double commitBoundAsShown(ui::Form& window, const ControlBinding& row, Document& m);
// Shows the member in its control (the reverse of the commit; raises no change event of a combo box).
void showBound(ui::Form& window, const ControlBinding& row, const Document& m);
