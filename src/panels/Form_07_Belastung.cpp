#include "panels/Form_07_Belastung.h"

#include "panels/PanelContext.h"

TForm07_Belastung::TForm07_Belastung(PanelContext& context)
    : ui::Form(context.ui(), "Form07_Belastung"), context_(context), CB_Lasttyp(add<ui::ComboBox>("CB_Lasttyp")),
      E_VerschibDef(add<ui::Edit>("E_VerschibDef")),
      ChB_Bemes(add<ui::CheckBox>("ChB_Bemes")),
      L_WertYG(add<ui::Label>("L_WertYG")),
      L_WertYQ(add<ui::Label>("L_WertYQ")),
      Label3(add<ui::Label>("Label3")),
      Label4(add<ui::Label>("Label4")),
      Label5(add<ui::Label>("Label5")),
      Label6(add<ui::Label>("Label6")),
      E_WertYG(add<ui::Edit>("E_WertYG")),
      E_WertYQ(add<ui::Edit>("E_WertYQ")),
      L_Lastabst(add<ui::Label>("L_Lastabst")),
      Label1(add<ui::Label>("Label1")),
      E_Lastabst(add<ui::Edit>("E_Lastabst")),
      L_AnzahlLast(add<ui::Label>("L_AnzahlLast")),
      Label2(add<ui::Label>("Label2")),
      E_AnzahlLast(add<ui::Edit>("E_AnzahlLast")),
      ChB_VerschibDef(add<ui::CheckBox>("ChB_VerschibDef")),
      ChB_Dynam(add<ui::CheckBox>("ChB_Dynam")),
      L_Lastwechselzahl(add<ui::Label>("L_Lastwechselzahl")),
      Label7(add<ui::Label>("Label7")),
      E_Lastwechselzahl(add<ui::Edit>("E_Lastwechselzahl")),
      L_Lastschwingbreite(add<ui::Label>("L_Lastschwingbreite")),
      Label13(add<ui::Label>("Label13")),
      Label14(add<ui::Label>("Label14")),
      E_Lastschwingbreite(add<ui::Edit>("E_Lastschwingbreite")),
      ChB_Brandbelastung07(add<ui::CheckBox>("ChB_Brandbelastung07")),
      L_FeuerWiderStDauer(add<ui::Label>("L_FeuerWiderStDauer")),
      CB_FeuerWiderStDauer(add<ui::ComboBox>("CB_FeuerWiderStDauer")),
      L_BeflammRichtung(add<ui::Label>("L_BeflammRichtung")),
      CB_BeflammRichtung(add<ui::ComboBox>("CB_BeflammRichtung")),
      StrGrid(add<ui::StringGrid>("StrGrid")) {}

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
