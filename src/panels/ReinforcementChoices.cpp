#include "panels/ReinforcementChoices.h"

#include <utility>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"
#include "platform/ui/Form.h"

namespace {

void readAutomatic(ui::Form* window, int32_t& member) {
    const auto* list = window ? window->find<ui::ComboBox>("CB_DurchmesBug") : nullptr;
    if (list && list->itemIndex() >= 0) member = list->itemIndex() == 0 ? 1 : 0;
}

} // namespace

void ReadReinforcementChoices(PanelContext& context) {
    Document& m = context.model();
    PanelServices& s = context.services();
    readAutomatic(s.window(windows::kHangerReinforcement.name), m.input.hangerDiameterAutomatic);
    ui::Form* edge = s.window(windows::kEdgeReinforcement.name);
    readAutomatic(edge, m.input.edgeBarDiameterAutomatic);
    if (const auto* closed = edge ? edge->find<ui::RadioButton>("RB_GeschloseneBu") : nullptr)
        m.input.closedEdgeStirrups = closed->checked() ? 1 : 0;
}

void ShowBondCondition(PanelContext& context) {
    const int item = context.model().input.bondCondition == 2 ? 1 : 0;
    PanelServices& s = context.services();
    for (auto [window, name] : {std::pair{windows::kHangerReinforcement.name, "CB_Verbund"},
                                std::pair{windows::kEdgeReinforcement.name, "CB_Verbund2"}}) {
        ui::Form* form = s.window(window);
        auto* list = form ? form->find<ui::ComboBox>(name) : nullptr;
        if (!list || item >= list->itemCount()) continue;
        list->setItemIndex(item);
        list->setText(list->items()[static_cast<size_t>(item)]);
    }
}
