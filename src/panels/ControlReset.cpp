/*
 * Applies a table of reset rows to a window's controls, found by name and written in row order.
 * Without a held document a row just sets its control, and the control's own events do the rest.
 * With one, the events are held while the row is applied, then the choices are written to that
 * document and the window's step for a changed tick is run by hand. MissingResetControls checks a
 * table against a window without writing anything.
 */
#include "panels/ControlReset.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "model/Document.h"
#include "panels/DocumentView.h"
#include "panels/PanelChoiceRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

// The reset rows are applied to the window that hands itself to them: they find its controls by
// name.
struct ResetRowLookup {
    static constexpr ui::FormLookup key{};
};

namespace {

constexpr int kEditPrecision = 6; // significant digits of the panels' edits

} // namespace

int ResetProfileIndex(const ProjectInput& input) {
    // Keeps the index within 0 to 10, so a stored 12 reads profile 10 and a negative one entry 0.
    return std::clamp(input.profileIndex, 0, 10);
}

namespace {

// Whether the control is a box or radio that is on (false for any other control).
bool tickedOn(const ui::Control& c) {
    if (const auto* box = dynamic_cast<const ui::CheckBox*>(&c)) return box->checked();
    if (const auto* radio = dynamic_cast<const ui::RadioButton*>(&c)) return radio->checked();
    return false;
}

void applyRow(ui::Form& form, ui::Control& control, const ControlResetRow& row, const Document& m,
              const ControlResetOptions& options) {
    using Op = ControlResetRow::Op;
    ui::Control* c = &control;
    switch (row.op) {
    case Op::Item:
        if (auto* box = dynamic_cast<ui::ComboBox*>(c)) {
            // An item past the end of the list clears the selection instead; the text is then left
            // as it was.
            box->setItemIndex(row.arg < box->itemCount() ? row.arg : -1);
            if (box->itemIndex() >= 0) box->setText(box->items()[static_cast<size_t>(box->itemIndex())]);
        }
        break;
    case Op::Checked:
        if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->setChecked(row.arg != 0);
        if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) radio->setChecked(row.arg != 0);
        break;
    case Op::Enabled:
        c->setEnabled(row.arg != 0);
        // The label is found by swapping the prefix: E_Abstand gives L_Abstand. An edit without
        // such a label is passed over.
        if (options.labelsFollowEdits && std::string(row.control).rfind("E_", 0) == 0)
            if (ui::Control* label =
                    form.findControl(ResetRowLookup::key, "L_" + std::string(row.control).substr(2)))
                label->setEnabled(row.arg != 0);
        break;
    case Op::Visible:
        c->setVisible(row.arg != 0);
        break;
    case Op::DropDownList:
        if (auto* box = dynamic_cast<ui::ComboBox*>(c)) box->setStyle(ui::ComboStyle::DropDownList);
        break;
    case Op::Number:
        c->setText(ui::formatFixed(row.value(m), kEditPrecision, row.arg, c->ui().decimalSeparator()));
        break;
    case Op::WholeNumber:
        // The cast cuts decimals off rather than rounding: 3.9 shows 3.
        c->setText(std::to_string(static_cast<int>(row.value(m))));
        break;
    }
}

// The row applied with the window's events held; the choices it sets written and its tick's step
// run (ControlResetOptions::held).
void applyHeldRow(ui::Form& form, ui::Control& c, const ControlResetRow& row, const Document& m,
                  const ControlResetOptions& options) {
    // Read before the row is applied, since only a comparison with the state afterwards tells
    // whether the row really changed the tick.
    const bool wasOn = tickedOn(c);
    const bool clicks = static_cast<bool>(c.OnClick);
    const auto* radio = dynamic_cast<const ui::RadioButton*>(&c);
    // Setting one radio can turn a sibling off, so those that are on now are remembered and the
    // ones found off later get their choice written too.
    std::vector<const ui::Control*> radiosOn;
    if (radio && c.parent())
        for (const ui::Control* sibling : c.parent()->children())
            if (sibling != &c && dynamic_cast<const ui::RadioButton*>(sibling) && tickedOn(*sibling))
                radiosOn.push_back(sibling);
    {
        const HeldEvents held(form);
        applyRow(form, c, row, m, options);
    }
    WriteShownChoice(c, *options.held);
    for (const ui::Control* other : radiosOn)
        if (!tickedOn(*other)) WriteShownChoice(*other, *options.held);
    const bool isOn = tickedOn(c);
    // A radio counts when it goes on, not when it goes off; a box counts both ways. A row that
    // finds its box already as asked runs no step.
    const bool ticked = row.op == ControlResetRow::Op::Checked && isOn != wasOn && (!radio || isOn);
    if (!ticked || !clicks) return;
    if (!options.ticked || !options.ticked(row))
        throw std::logic_error(std::string("a reset ticks a box with no step for it: ") + row.control);
}

} // namespace

void ApplyControlResetRows(ui::Form& form, std::span<const ControlResetRow> rows, const Document& m,
                           const ControlResetOptions& options) {
    for (const ControlResetRow& row : rows) {
        if (ui::Control* c = form.findControl(ResetRowLookup::key, row.control)) {
            if (options.held)
                applyHeldRow(form, *c, row, m, options);
            else
                applyRow(form, *c, row, m, options);
        }
        // Runs for a row whose control is missing as well, so a step tied to a row is not lost
        // with its control.
        if (options.after) options.after(row);
    }
}

std::vector<std::string> MissingResetControls(const ui::Form& form, std::span<const ControlResetRow> rows) {
    std::vector<std::string> missing;
    for (const ControlResetRow& row : rows)
        if (!form.findControl(ResetRowLookup::key, row.control) &&
            std::find(missing.begin(), missing.end(), row.control) == missing.end())
            missing.emplace_back(row.control);
    return missing;
}
