/*
 * Announces two reinforcement steps through PanelServices::Follow, and holds helpers that each
 * work on just the one list or edit handed to them.
 */
#include "panels/ReinforcementChoices.h"

#include "model/Document.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>
#include <string>

void ReadReinforcementChoices(PanelContext& context) {
    context.services().Follow(PanelStep::ReinforcementChoicesRead);
}

void ShowBondCondition(PanelContext& context) {
    context.services().Follow(PanelStep::BondConditionShown);
}

void ReadAutomaticChoice(const ui::ComboBox& list, int32_t& member) {
    // Item 0 stores 1, item 3 stores 0.
    if (list.itemIndex() >= 0) member = list.itemIndex() == 0 ? 1 : 0;
}

void ShowBondItem(ui::ComboBox& list, const ProjectInput& input) {
    // Condition 2 gives item 1, every other value item 0; a list too short for its item keeps its
    // state.
    const int item = input.bondCondition == 2 ? 1 : 0;
    if (item >= list.itemCount()) return;
    list.setItemIndex(item);
    list.setText(list.items()[static_cast<size_t>(item)]);
}

void ShowNumberItem(ui::ComboBox& list, float number) {
    // Items are compared as text: 11.6 rounds to "12" and selects the first item reading exactly
    // that.
    const std::string text = std::to_string(static_cast<int>(std::lround(number)));
    for (size_t i = 0; i < list.items().size(); ++i)
        if (list.items()[i] == text) {
            list.setItemIndex(static_cast<int>(i));
            list.setText(text);
            return;
        }
}

void ForgetUnreadableWholeNumber(ui::Edit& edit) {
    try {
        // The parsed number is dropped; only a failed conversion matters.
        ui::textToInt(edit.text());
    } catch (const ui::ConversionError&) {
        edit.setText("");
    }
}
