/*
 * Moves values between a window's controls and the document, driven by table rows that name a
 * control, its kind and the member behind it. The commits share one routine, which takes the
 * control's entry and writes it to the document; showing runs the other way. The public commits
 * differ in where their limits come from and in whether the value is rounded to the edit's text.
 */
#include "panels/BindingTable.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "panels/OptionsBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"

std::span<const BindingTable* const> bindingTables() {
    // one line per window with a binding table
    static const BindingTable* const all[] = {
        &kChannelBoltBindings,
        &kConcreteBindings,
        &kHangerReinforcementBindings,
        &kEdgeReinforcementBindings,
        &kLoadsBindings,
        &kBracketDimensions1Bindings,
        &kBracketDimensions2Bindings,
        &kBracketDimensions3Bindings,
        &kBracketLoads1Bindings,
        &kBracketLoads2Bindings,
        &kBracketLoads3Bindings,
        &kOptionsBindings,
    };
    return all;
}

// Compares names by their text and returns null for a window without a table, so callers must test
// the result.
const BindingTable* bindingTableOf(const std::string& window) {
    for (const BindingTable* table : bindingTables())
        if (window == table->window) return table;
    return nullptr;
}

// The binding rows are applied to the window that hands itself to them: they find its controls by
// name.
struct BindingRowLookup {
    static constexpr ui::FormLookup key{};
};

namespace {

// Maps the "no limit" marks to the ends of int before the cast, since casting a double outside
// int's range is undefined. Other limits lose their fraction toward zero: 2.7 becomes 2.
int clampToInt(double limit) {
    if (limit <= -kNoLimit) return std::numeric_limits<int>::min();
    if (limit >= kNoLimit) return std::numeric_limits<int>::max();
    return static_cast<int>(limit);
}

double commitRow(ui::Form& window, const ControlBinding& row, Document& m, double lower, double upper,
                 bool asShown) {
    // Taken once before the write, so that reading and writing address the same element even if
    // the write changes the input it comes from.
    const int index = bindingIndex(row, m.input);
    const double stored = row.member.read(m, index);
    double value = stored;
    switch (row.kind) {
    case BindingKind::DecimalEdit:
        value = ui::commitDecimalEdit(window.get<ui::Edit>(BindingRowLookup::key, row.control),
                                      {row.decimals, row.precision}, stored, lower, upper);
        // the number the edit now shows: its text is the value in the row's format
        if (asShown) value = ui::asFormattedFixed(value, row.precision, row.decimals);
        break;
    case BindingKind::WholeNumberEdit:
        value = ui::commitWholeNumberEdit(window.get<ui::Edit>(BindingRowLookup::key, row.control),
                                          static_cast<int>(stored), clampToInt(lower), clampToInt(upper));
        break;
    case BindingKind::ComboItem:
        // With an offset of 1, item index 0 is stored as 1; showBound subtracts the same offset.
        value = window.get<ui::ComboBox>(BindingRowLookup::key, row.control).itemIndex() + row.itemOffset;
        break;
    case BindingKind::CheckBox:
        value = window.get<ui::CheckBox>(BindingRowLookup::key, row.control).checked() ? 1 : 0;
        break;
    case BindingKind::RadioButton:
        value = window.get<ui::RadioButton>(BindingRowLookup::key, row.control).checked() ? 1 : 0;
        break;
    }
    // Writes even when the value is unchanged, and returns the value handed over, not one read
    // back from the member.
    row.member.write(m, index, value);
    return value;
}

} // namespace

double commitBound(ui::Form& window, const ControlBinding& row, Document& m) {
    // Throws before the control or the document is touched.
    if (hasRuleLimits(row))
        throw std::logic_error(std::string("the commit of ") + row.control + " needs the limits of its rule");
    return commitBound(window, row, m, row.lower, row.upper);
}

double commitBound(ui::Form& window, const ControlBinding& row, Document& m, double lower, double upper) {
    return commitRow(window, row, m, lower, upper, false);
}

double commitBoundAsShown(ui::Form& window, const ControlBinding& row, Document& m) {
    // Other kinds are refused because commitRow rounds to the shown text only for decimal edits
    // and would ignore the request.
    if (row.kind != BindingKind::DecimalEdit || hasRuleLimits(row))
        throw std::logic_error(std::string("the commit as shown of ") + row.control +
                               " needs a decimal edit with limits of its own");
    return commitRow(window, row, m, row.lower, row.upper, true);
}

void showBound(ui::Form& window, const ControlBinding& row, const Document& m) {
    const double value = readBound(row, m);
    switch (row.kind) {
    case BindingKind::DecimalEdit:
    case BindingKind::WholeNumberEdit: {
        ui::Edit& edit = window.get<ui::Edit>(BindingRowLookup::key, row.control);
        // Uses the same precision and decimals as commitBoundAsShown, so the text and the value
        // committed there agree.
        edit.setText(ui::formatFixed(value, row.precision, row.decimals, edit.ui().decimalSeparator()));
        break;
    }
    case BindingKind::ComboItem:
        window.get<ui::ComboBox>(BindingRowLookup::key, row.control)
            .setItemIndex(static_cast<int>(value) - row.itemOffset);
        break;
    case BindingKind::CheckBox:
        window.get<ui::CheckBox>(BindingRowLookup::key, row.control).setChecked(value != 0);
        // Any nonzero value shows as checked, but a commit stores 1, so a stored 2 would come back
        // as 1.
        break;
    case BindingKind::RadioButton:
        window.get<ui::RadioButton>(BindingRowLookup::key, row.control).setChecked(value != 0);
        break;
    }
}
