#include "panels/Form_07_Belastung.h"

#include "panels/PanelContext.h"

TForm07_Belastung::TForm07_Belastung(PanelContext& context)
    : ui::Form(context.ui(), "Form07_Belastung"), context_(context), CB_Lasttyp(add<ui::ComboBox>("CB_Lasttyp")),
      E_VerschibDef(add<ui::Edit>("E_VerschibDef")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_Lasttyp", BindingKind::ComboItem, member<&ProjectModel::loadArrangement>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Lasttyp", "Lasttyp"},
    {"E_VerschibDef", BindingKind::DecimalEdit, member<&ProjectModel::displacementRangePerProfile>(), kSelectedProfile,
     0, -kNoLimit, kNoLimit, 0, "ChB_VerschibDef", "E_VerschibDef"},
};
// clang-format on
} // namespace

const BindingTable TForm07_Belastung::bindings{"Form07_Belastung", kRows};
