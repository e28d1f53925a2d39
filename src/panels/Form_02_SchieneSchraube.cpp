#include "panels/Form_02_SchieneSchraube.h"

#include "panels/PanelContext.h"

TForm02_SchieneSchraube::TForm02_SchieneSchraube(PanelContext& context)
    : ui::Form(context.ui(), "Form02_SchieneSchraube"), context_(context), CB_Material(add<ui::ComboBox>("CB_Material")),
      CB_Schienenprofil(add<ui::ComboBox>("CB_Schienenprofil")),
      CB_Werkstoffgute(add<ui::ComboBox>("CB_Werkstoffgute")),
      CB_Durchmesser(add<ui::ComboBox>("CB_Durchmesser")), ChB_AbstMont(add<ui::CheckBox>("ChB_AbstMont")) {
    CB_Durchmesser.setItems({"auto", "M8", "M10", "M12", "M16", "M20", "M24", "M30"});
    CB_Durchmesser.setItemIndex(0);
}

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_Material", BindingKind::ComboItem, member<&ProjectModel::channelMaterial>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Material", "Material"},
    {"CB_Schienenprofil", BindingKind::ComboItem, member<&ProjectModel::profileIndex>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_Schienenprofil", "Schienenprofil"},
    {"CB_Durchmesser", BindingKind::ComboItem, member<&ProjectModel::boltSizePerProfile>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Durchmesser", "Durchmesser"},
};
// clang-format on
} // namespace

const BindingTable TForm02_SchieneSchraube::bindings{"Form02_SchieneSchraube", kRows};
