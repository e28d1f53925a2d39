#include "panels/Form_09_2_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_2_Konsolenabmessungen::TForm09_2_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_2_Konsolenabmessungen"), context_(context), E_2_Kon_Dx(add<ui::Edit>("E_2_Kon_Dx")),
      GrB_Konsole2(add<ui::GroupBox>("GrB_Konsole2")),
      GrB_Schrauben2(add<ui::GroupBox>("GrB_Schrauben2")),
      E_2_KonAr1(add<ui::Edit>("E_2_KonAr1")),
      E_2_KonAr2(add<ui::Edit>("E_2_KonAr2")),
      E_2_KonH(add<ui::Edit>("E_2_KonH")),
      E_2_KonB(add<ui::Edit>("E_2_KonB")),
      E_2_KonA(add<ui::Edit>("E_2_KonA")),
      E_2_KonDS(add<ui::Edit>("E_2_KonDS")),
      E_2_KonAnz(add<ui::Edit>("E_2_KonAnz")),
      ChB_2_Kon_Dx(add<ui::CheckBox>("ChB_2_Kon_Dx")),
      Label21(add<ui::Label>("Label21")) {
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
