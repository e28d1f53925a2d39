#include "panels/Form_09_1_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_1_Konsolenabmessungen::TForm09_1_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_1_Konsolenabmessungen"), context_(context), E_Kon_Dx(add<ui::Edit>("E_Kon_Dx")),
      E_KonAr1(add<ui::Edit>("E_KonAr1")),
      E_KonAr2(add<ui::Edit>("E_KonAr2")),
      E_KonH(add<ui::Edit>("E_KonH")),
      E_KonB(add<ui::Edit>("E_KonB")),
      ChB_Druckpunkt(add<ui::CheckBox>("ChB_Druckpunkt")),
      E_KonBp(add<ui::Edit>("E_KonBp")),
      E_KonCp(add<ui::Edit>("E_KonCp")),
      E_KonDS(add<ui::Edit>("E_KonDS")),
      E_KonAnz(add<ui::Edit>("E_KonAnz")),
      ChB_Kon_Dx(add<ui::CheckBox>("ChB_Kon_Dx")) {}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectModel::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Kon_Dx", "KonDx"},
};
// clang-format on
} // namespace

const BindingTable TForm09_1_Konsolenabmessungen::bindings{"Form09_1_Konsolenabmessungen", kRows};
