#include "app/ScenePick.h"

#include <array>

namespace scenepick {

namespace {

using S = scene3d::SceneState;
using C = Condition;

// clang-format off
#define OBJ(member) [](const S& s) { return s.member; }, #member
#define LABEL(member) [](const S& s) { return s.member(); }, #member
constexpr std::array kTable = {
    Row{OBJ(railMesh3D),                   C::Always,  {}, 0, 2, "CB_Schienenprofil"},
    Row{LABEL(railLengthLabel3D),          C::Always,  {}, 0, 2, "CB_Lange"},
    Row{LABEL(memberThicknessLabel3D),     C::Always,  {}, 0, 3, "E_BetonDicke"},
    Row{LABEL(edgeC12Label3D),             C::Ticked,  "ChB_Randabstand3", 0, 3, "E_Randabstand3"},
    Row{LABEL(edgeC11Label3D),             C::Ticked,  "ChB_Randabstand4", 0, 3, "E_Randabstand4"},
    Row{LABEL(edgeC21Label3D),             C::Ticked,  "ChB_Randabstand1", 0, 3, "E_Randabstand1"},
    Row{LABEL(edgeC22Label3D),             C::Ticked,  "ChB_Randabstand2", 0, 3, "E_Randabstand2"},

    Row{LABEL(bracket1TfixLabel3D),        C::Variant, {}, 1, 2,  "E_Anbauteildicke"},
    Row{LABEL(bracket1BLabel3D),           C::Variant, {}, 1, 9,  "E_KonB"},
    Row{LABEL(bracket1DsLabel3D),          C::Variant, {}, 1, 9,  "E_KonDS"},
    Row{LABEL(bracket1Ar1Label3D),         C::Variant, {}, 1, 9,  "E_KonAr1"},
    Row{LABEL(bracket1Ar2Label3D),         C::Variant, {}, 1, 9,  "E_KonAr2"},
    Row{LABEL(bracket1HLabel3D),           C::Variant, {}, 1, 9,  "E_KonH"},
    Row{LABEL(bracket1AzLabel3D),          C::Variant, {}, 1, 10, "E_KonAz"},
    Row{LABEL(bracket1AxLabel3D),          C::Variant, {}, 1, 10, "E_KonAx"},
    Row{LABEL(bracket1NdLabel3D),          C::Variant, {}, 1, 10, "E_KonNd"},
    Row{LABEL(bracket1VydLabel3D),         C::Variant, {}, 1, 10, "E_KonVyd"},
    Row{LABEL(bracket1VxdLabel3D),         C::Variant, {}, 1, 10, "E_KonVxd"},

    Row{LABEL(bracket2TfixLabel3D),        C::Variant, {}, 2, 2,  "E_Anbauteildicke"},
    Row{LABEL(bracket2Ar1Label3D),         C::Variant, {}, 2, 9,  "E_2_KonAr1"},
    Row{LABEL(bracket2Ar2Label3D),         C::Variant, {}, 2, 9,  "E_2_KonAr2"},
    Row{LABEL(bracket2BLabel3D),           C::Variant, {}, 2, 9,  "E_2_KonB"},
    Row{LABEL(bracket2HLabel3D),           C::Variant, {}, 2, 9,  "E_2_KonH"},
    Row{LABEL(bracket2ALabel3D),           C::Variant, {}, 2, 9,  "E_2_KonA"},
    Row{LABEL(bracket2DsLabel3D),          C::Variant, {}, 2, 9,  "E_2_KonDS"},
    Row{LABEL(bracket2AzLabel3D),          C::Variant, {}, 2, 10, "E_2_KonAz"},
    Row{LABEL(bracket2AyLabel3D),          C::Variant, {}, 2, 10, "E_2_KonAy"},
    Row{LABEL(bracket2NdLabel3D),          C::Variant, {}, 2, 10, "E_2_KonNd"},
    Row{LABEL(bracket2VydLabel3D),         C::Variant, {}, 2, 10, "E_2_KonVyd"},
    Row{LABEL(bracket2VxdLabel3D),         C::Variant, {}, 2, 10, "E_2_KonVxd"},

    Row{LABEL(bracket3TfixLabel3D),        C::Variant, {}, 3, 2,  "E_Anbauteildicke"},
    Row{LABEL(bracket3Ar1Label3D),         C::Variant, {}, 3, 9,  "E_3_KonAr1"},
    Row{LABEL(bracket3Ar2Label3D),         C::Variant, {}, 3, 9,  "E_3_KonAr2"},
    Row{LABEL(bracket3BLabel3D),           C::Variant, {}, 3, 9,  "E_3_KonB"},
    Row{LABEL(bracket3XLabel3D),           C::Variant, {}, 3, 9,  "E_3_KonX"},
    Row{LABEL(bracket3BoltALabel3D),       C::Variant, {}, 3, 9,  "StrGrid_3_Kon"},
    Row{LABEL(bracket3BoltBLabel3D),       C::Variant, {}, 3, 9,  "StrGrid_3_Kon"},
    Row{LABEL(bracket3AxLabel3D),          C::Variant, {}, 3, 10, "E_3_KonAx"},
    Row{LABEL(bracket3AyLabel3D),          C::Variant, {}, 3, 10, "E_3_KonAy"},
    Row{LABEL(bracket3NdLabel3D),          C::Variant, {}, 3, 10, "E_3_KonNd"},
    Row{LABEL(bracket3MzdLabel3D),         C::Variant, {}, 3, 10, "E_3_KonMzd"},
    Row{LABEL(bracket3VydLabel3D),         C::Variant, {}, 3, 10, "E_3_KonVyd"},
    Row{LABEL(bracket3MydLabel3D),         C::Variant, {}, 3, 10, "E_3_KonMyd"},
    Row{LABEL(bracket3VxdLabel3D),         C::Variant, {}, 3, 10, "E_3_KonVxd"},
    Row{LABEL(bracket3MxdLabel3D),         C::Variant, {}, 3, 10, "E_3_KonMxd"},
};
#undef OBJ
#undef LABEL
// clang-format on

} // namespace

std::span<const Row> Table() {
    return kTable;
}

const Row* Match(const scene3d::SceneState& state, scene3d::NodeRef picked, int bracketVariant,
                 const std::function<bool(std::string_view checkBox)>& ticked) {
    if (picked == 0) return nullptr;
    for (const Row& row : kTable) {
        if (row.object(state) != picked) continue;
        switch (row.condition) {
        case Condition::Always:
            return &row;
        case Condition::Ticked:
            return ticked(row.checkBox) ? &row : nullptr;
        case Condition::Variant:
            return bracketVariant == row.variant ? &row : nullptr;
        }
    }
    return nullptr;
}

} // namespace scenepick
