#include "panels/Form_06_Randbewehrung.h"

#include "panels/PanelContext.h"

TForm06_Randbewehrung::TForm06_Randbewehrung(PanelContext& context)
    : ui::Form(context.ui(), "Form06_Randbewehrung"), context_(context),
      CB_RandBewehrung(add<ui::ComboBox>("CB_RandBewehrung")),
      RB_SteckerBu(add<ui::RadioButton>("RB_SteckerBu")), CB_Bugelform2(add<ui::ComboBox>("CB_Bugelform2")),
      E_SchenkelLgQ(add<ui::Edit>("E_SchenkelLgQ")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_RandBewehrung", BindingKind::ComboItem, member<&ProjectModel::edgeReinforcementKind>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "", "RandBewehrung"},
    {"CB_Bugelform2", BindingKind::ComboItem, member<&ProjectModel::shearStirrupForms>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Bugelform2", "Bugelform2"},
    {"E_SchenkelLgQ", BindingKind::WholeNumberEdit, member<&ProjectModel::shearLegLengths>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_SchenkelLgQ", "minSchenkelLgQ"},
};
// clang-format on
} // namespace

const BindingTable TForm06_Randbewehrung::bindings{"Form06_Randbewehrung", kRows};
