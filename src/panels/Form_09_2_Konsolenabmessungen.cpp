#include "panels/Form_09_2_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_2_Konsolenabmessungen::TForm09_2_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_2_Konsolenabmessungen"), context_(context), E_2_Kon_Dx(add<ui::Edit>("E_2_Kon_Dx")) {
}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_2_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectModel::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_2_Kon_Dx", "KonDx"},
};
// clang-format on
} // namespace

const BindingTable TForm09_2_Konsolenabmessungen::bindings{"Form09_2_Konsolenabmessungen", kRows};
