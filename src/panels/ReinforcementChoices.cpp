#include "panels/ReinforcementChoices.h"

#include "model/ProjectModel.h"
#include "panels/PanelContext.h"
#include "platform/ui/Form.h"

namespace {

void readAutomatic(ui::Form* window, int32_t& member) {
    const auto* list = window ? window->find<ui::ComboBox>("CB_DurchmesBug") : nullptr;
    if (list && list->itemIndex() >= 0) member = list->itemIndex() == 0 ? 1 : 0;
}

} // namespace

void ReadReinforcementChoices(PanelContext& context) {
    ProjectModel& m = context.model();
    PanelServices& s = context.services();
    readAutomatic(s.window("Form05_Zulagebewehrung"), m.hangerDiameterAutomatic);
    ui::Form* edge = s.window("Form06_Randbewehrung");
    readAutomatic(edge, m.edgeBarDiameterAutomatic);
    if (const auto* closed = edge ? edge->find<ui::RadioButton>("RB_GeschloseneBu") : nullptr)
        m.closedEdgeStirrups = closed->checked() ? 1 : 0;
}
