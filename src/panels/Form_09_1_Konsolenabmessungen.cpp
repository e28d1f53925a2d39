#include "panels/Form_09_1_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_1_Konsolenabmessungen::TForm09_1_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_1_Konsolenabmessungen"), context_(context), E_Kon_Dx(add<ui::Edit>("E_Kon_Dx")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectModel::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Kon_Dx", "KonDx"},
};
// clang-format on
} // namespace

const BindingTable TForm09_1_Konsolenabmessungen::bindings{"Form09_1_Konsolenabmessungen", kRows};
