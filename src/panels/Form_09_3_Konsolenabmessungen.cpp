#include "panels/Form_09_3_Konsolenabmessungen.h"

#include "panels/PanelContext.h"

TForm09_3_Konsolenabmessungen::TForm09_3_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), "Form09_3_Konsolenabmessungen"), context_(context), E_3_Kon_Dx(add<ui::Edit>("E_3_Kon_Dx")),
      GrB_Konsole3(add<ui::GroupBox>("GrB_Konsole3")),
      GrB_Schrauben3(add<ui::GroupBox>("GrB_Schrauben3")),
      E_3_KonX(add<ui::Edit>("E_3_KonX")),
      E_3_KonAr1(add<ui::Edit>("E_3_KonAr1")),
      E_3_KonAr2(add<ui::Edit>("E_3_KonAr2")),
      E_3_KonB(add<ui::Edit>("E_3_KonB")),
      ChB_3_Druckpunkt(add<ui::CheckBox>("ChB_3_Druckpunkt")),
      E_3_KonBp(add<ui::Edit>("E_3_KonBp")),
      E_3_KonCp(add<ui::Edit>("E_3_KonCp")),
      ChB_3_Kon_Dx(add<ui::CheckBox>("ChB_3_Kon_Dx")),
      Label21(add<ui::Label>("Label21")),
      BitBtn_3_Hinzufugen(add<ui::Button>("BitBtn_3_Hinzufugen")),
      StrGrid_3_Kon(add<ui::StringGrid>("StrGrid_3_Kon")) {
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
