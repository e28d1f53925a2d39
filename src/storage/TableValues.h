#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "model/Bindings.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

// What the panel tables share: how a stored value goes into a control and how a control's value
// is written, and what marks a stored value as damaged.
namespace table_values {

// A value rounded to a number of decimals, as it is shown.
double roundedTo(double value, int decimals);

inline std::int64_t whole(double value) {
    return static_cast<std::int64_t>(std::llround(value));
}

// A switch column's text.
inline const char* switchText(bool on) {
    return on ? "true" : "false";
}

// A switch column counts as on only when it holds exactly "true".
inline bool isOn(const db::Row& r, const char* column) {
    return !r.isNull(column) && r.text(column) == "true";
}

inline void showNumber(ui::Edit& edit, double value, int decimals) {
    edit.setText(ui::formatFixed(value, 6, decimals, edit.ui().decimalSeparator()));
}

// Selects a list item as the user sees it, without the list's change behaviour.
inline void selectItem(ui::ComboBox& box, std::int64_t item) {
    const int i = static_cast<int>(item);
    if (i >= 0 && i < box.itemCount()) box.setText(box.items()[static_cast<size_t>(i)]);
    box.setItemIndex(i);
}

// Ticks or clears a box; a change of state has the effect of the user's click.
inline void setChecked(ui::CheckBox& box, bool on) {
    box.setChecked(on);
}

// The number an edit shows (either decimal separator); a text without one: fallback.
inline double editNumber(const ui::Edit& edit, double fallback) {
    try {
        return ui::textToFloat(ui::normaliseNumericText(edit.text(), '.'), '.');
    } catch (const ui::ConversionError&) {
        return fallback;
    }
}

// The number an item of a diameter or count list names ("auto" names none: fallback).
inline float itemNumber(const ui::ComboBox& box, float fallback) {
    const int i = box.itemIndex();
    if (i < 0 || i >= box.itemCount()) return fallback;
    try {
        return static_cast<float>(ui::textToInt(box.items()[static_cast<size_t>(i)]));
    } catch (const ui::ConversionError&) {
        return fallback;
    }
}

// The database column of a bound control (its row in the window's binding table); a control
// without a column is a programming error.
const char* columnOf(const BindingTable& table, const char* control);

// "column X holds Y" when an integer column is NULL or outside [lower, upper]; empty otherwise.
std::string outside(const db::Row& r, const char* column, std::int64_t lower, std::int64_t upper);
// The same for a list: the stored index must name one of its items.
inline std::string outsideList(const db::Row& r, const char* column, const ui::ComboBox& list) {
    return outside(r, column, 0, list.itemCount() - 1);
}

} // namespace table_values
