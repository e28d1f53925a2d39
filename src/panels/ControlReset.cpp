#include "panels/ControlReset.h"

#include <algorithm>

#include "model/Document.h"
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
    return std::clamp(input.profileIndex, 0, 10);
}

void ApplyControlResetRows(ui::Form& form, std::span<const ControlResetRow> rows, const Document& m,
                           const ControlResetOptions& options) {
    using Op = ControlResetRow::Op;
    for (const ControlResetRow& row : rows) {
        ui::Control* c = form.findControl(ResetRowLookup::key, row.control);
        if (c) {
            switch (row.op) {
            case Op::Item:
                if (auto* box = dynamic_cast<ui::ComboBox*>(c)) {
                    box->setItemIndex(row.arg < box->itemCount() ? row.arg : -1);
                    if (box->itemIndex() >= 0)
                        box->setText(box->items()[static_cast<size_t>(box->itemIndex())]);
                }
                break;
            case Op::Checked:
                if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->setChecked(row.arg != 0);
                if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) radio->setChecked(row.arg != 0);
                break;
            case Op::Enabled:
                c->setEnabled(row.arg != 0);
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
                c->setText(
                    ui::formatFixed(row.value(m), kEditPrecision, row.arg, c->ui().decimalSeparator()));
                break;
            case Op::WholeNumber:
                c->setText(std::to_string(static_cast<int>(row.value(m))));
                break;
            }
        }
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
