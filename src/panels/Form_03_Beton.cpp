#include "panels/Form_03_Beton.h"

#include "panels/PanelContext.h"

TForm03_Beton::TForm03_Beton(PanelContext& context)
    : ui::Form(context.ui(), "Form03_Beton"), context_(context), E_fck(add<ui::Edit>("E_fck")),
      E_fckcube(add<ui::Edit>("E_fckcube")), E_Betongute(add<ui::Edit>("E_Betongute")),
      ChB_Randabstand1(add<ui::CheckBox>("ChB_Randabstand1")),
      ChB_Randabstand2(add<ui::CheckBox>("ChB_Randabstand2")),
      ChB_Randabstand3(add<ui::CheckBox>("ChB_Randabstand3")),
      ChB_Randabstand4(add<ui::CheckBox>("ChB_Randabstand4")),
      E_Randabstand3(add<ui::Edit>("E_Randabstand3")), E_Randabstand4(add<ui::Edit>("E_Randabstand4")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_fck", BindingKind::WholeNumberEdit, member<&ProjectModel::fck>(), 0, 0, 12, 90, 0, "", "Fck"},
    {"E_fckcube", BindingKind::WholeNumberEdit, member<&ProjectModel::fckCube>(), 0, 0, 15, 105, 0, "", "Fckcube"},
    {"ChB_Randabstand1", BindingKind::CheckBox, member<&ProjectModel::edgeC21Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand1", ""},
    {"ChB_Randabstand2", BindingKind::CheckBox, member<&ProjectModel::edgeC22Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand2", ""},
    {"ChB_Randabstand3", BindingKind::CheckBox, member<&ProjectModel::edgeC12Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand3", ""},
    {"ChB_Randabstand4", BindingKind::CheckBox, member<&ProjectModel::edgeC11Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand4", ""},
    // the edge distances take their limits from the catalogue rule of the selected profile
    {"E_Randabstand3", BindingKind::WholeNumberEdit, member<&ProjectModel::edgeDistanceC12>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand3"},
    {"E_Randabstand4", BindingKind::WholeNumberEdit, member<&ProjectModel::edgeDistanceC11>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand4"},
};
// clang-format on
} // namespace

const BindingTable TForm03_Beton::bindings{"Form03_Beton", kRows};
