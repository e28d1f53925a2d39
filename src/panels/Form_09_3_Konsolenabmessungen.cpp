#include "panels/Form_09_3_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_3_Konsolenabmessungen::TForm09_3_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_3_Konsolenabmessungen"), context_(context), E_3_Kon_Dx(add<ui::Edit>("E_3_Kon_Dx")) {
}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_3_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectModel::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_3_Kon_Dx", "KonDx"},
};
// clang-format on
} // namespace

const BindingTable TForm09_3_Konsolenabmessungen::bindings{"Form09_3_Konsolenabmessungen", kRows};
