#include "panels/Form_05_Zulagebewehrung.h"

#include "panels/PanelContext.h"

TForm05_Zulagebewehrung::TForm05_Zulagebewehrung(PanelContext& context)
    : ui::Form(context.ui(), "Form05_Zulagebewehrung"), context_(context),
      ChB_Zbewehrung(add<ui::CheckBox>("ChB_Zbewehrung")), CB_Bugelform(add<ui::ComboBox>("CB_Bugelform")),
      E_SchenkelLgZ(add<ui::Edit>("E_SchenkelLgZ")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"ChB_Zbewehrung", BindingKind::CheckBox, member<&ProjectModel::tensionReinforcementEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_Zbewehrung", ""},
    {"CB_Bugelform", BindingKind::ComboItem, member<&ProjectModel::tensionStirrupForms>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Bugelform", "Bugelform"},
    {"E_SchenkelLgZ", BindingKind::WholeNumberEdit, member<&ProjectModel::tensionLegLengths>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_SchenkelLgZ", "minSchenkelLgZ"},
};
// clang-format on
} // namespace

const BindingTable TForm05_Zulagebewehrung::bindings{"Form05_Zulagebewehrung", kRows};
