/*
 * Translates a press on an object of the 3D view into the input control that edits its value. A
 * constant table ties each object to a condition, a panel number and an input; Match finds the row
 * for the pressed node id under the current bracket variant and edge ticks, and FocusInput then
 * sends that row's input to the window that owns it. The table stores accessors rather than ids,
 * so it stays valid when the scene is rebuilt and its ids change.
 */
#include "app/ScenePick.h"

#include <array>

#include "app/App.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"

namespace scenepick {

namespace {

using S = scene3d::SceneState;
using C = Condition;
using I = SceneInput;

// clang-format off
#define OBJ(member) [](const S& s) { return s.member; }, #member
// Both macros expand to two initialisers of a Row, the accessor and the member's name as text. OBJ
// reads a data member and LABEL calls a member function; the lambdas capture nothing, so they
// convert to the plain function pointer that Row holds.
#define LABEL(member) [](const S& s) { return s.member(); }, #member
// The columns after the name are condition, variant, panel and input. The variant is 0 where the
// condition does not use it. Several objects may share an input, as the two bolt labels of variant
// 3 do, and the fixture thickness of each variant leads to panel 2, not to the bracket panels. A
// row with a new panel number also needs a case in FocusInput, or its press focuses nothing.
constexpr std::array kTable = {
    Row{OBJ(railMesh3D),                    C::Always,  0, 2,  I::ChannelProfile},
    Row{LABEL(railLengthLabel3D),           C::Always,  0, 2,  I::ChannelLength},
    Row{LABEL(memberThicknessLabel3D),      C::Always,  0, 3,  I::MemberThickness},
    Row{LABEL(edgeC12Label3D),              C::Ticked,  0, 3,  I::EdgeC12},
    Row{LABEL(edgeC11Label3D),              C::Ticked,  0, 3,  I::EdgeC11},
    Row{LABEL(edgeC21Label3D),              C::Ticked,  0, 3,  I::EdgeC21},
    Row{LABEL(edgeC22Label3D),              C::Ticked,  0, 3,  I::EdgeC22},

    Row{LABEL(bracket1TfixLabel3D),         C::Variant, 1, 2,  I::FixtureThickness},
    Row{LABEL(bracket1BLabel3D),            C::Variant, 1, 9,  I::BracketWidth},
    Row{LABEL(bracket1DsLabel3D),           C::Variant, 1, 9,  I::BracketBoltSpacing},
    Row{LABEL(bracket1Ar1Label3D),          C::Variant, 1, 9,  I::BracketAr1},
    Row{LABEL(bracket1Ar2Label3D),          C::Variant, 1, 9,  I::BracketAr2},
    Row{LABEL(bracket1HLabel3D),            C::Variant, 1, 9,  I::BracketHeight},
    Row{LABEL(bracket1AzLabel3D),           C::Variant, 1, 10, I::LoadAz},
    Row{LABEL(bracket1AxLabel3D),           C::Variant, 1, 10, I::LoadAx},
    Row{LABEL(bracket1NdLabel3D),           C::Variant, 1, 10, I::LoadNd},
    Row{LABEL(bracket1VydLabel3D),          C::Variant, 1, 10, I::LoadVyd},
    Row{LABEL(bracket1VxdLabel3D),          C::Variant, 1, 10, I::LoadVxd},

    Row{LABEL(bracket2TfixLabel3D),         C::Variant, 2, 2,  I::FixtureThickness},
    Row{LABEL(bracket2Ar1Label3D),          C::Variant, 2, 9,  I::BracketAr1},
    Row{LABEL(bracket2Ar2Label3D),          C::Variant, 2, 9,  I::BracketAr2},
    Row{LABEL(bracket2BLabel3D),            C::Variant, 2, 9,  I::BracketWidth},
    Row{LABEL(bracket2HLabel3D),            C::Variant, 2, 9,  I::BracketHeight},
    Row{LABEL(bracket2ALabel3D),            C::Variant, 2, 9,  I::BracketA},
    Row{LABEL(bracket2DsLabel3D),           C::Variant, 2, 9,  I::BracketBoltSpacing},
    Row{LABEL(bracket2AzLabel3D),           C::Variant, 2, 10, I::LoadAz},
    Row{LABEL(bracket2AyLabel3D),           C::Variant, 2, 10, I::LoadAy},
    Row{LABEL(bracket2NdLabel3D),           C::Variant, 2, 10, I::LoadNd},
    Row{LABEL(bracket2VydLabel3D),          C::Variant, 2, 10, I::LoadVyd},
    Row{LABEL(bracket2VxdLabel3D),          C::Variant, 2, 10, I::LoadVxd},

    Row{LABEL(bracket3TfixLabel3D),         C::Variant, 3, 2,  I::FixtureThickness},
    Row{LABEL(bracket3Ar1Label3D),          C::Variant, 3, 9,  I::BracketAr1},
    Row{LABEL(bracket3Ar2Label3D),          C::Variant, 3, 9,  I::BracketAr2},
    Row{LABEL(bracket3BLabel3D),            C::Variant, 3, 9,  I::BracketWidth},
    Row{LABEL(bracket3XLabel3D),            C::Variant, 3, 9,  I::BracketX},
    Row{LABEL(bracket3BoltALabel3D),        C::Variant, 3, 9,  I::BracketBolts},
    Row{LABEL(bracket3BoltBLabel3D),        C::Variant, 3, 9,  I::BracketBolts},
    Row{LABEL(bracket3AxLabel3D),           C::Variant, 3, 10, I::LoadAx},
    Row{LABEL(bracket3AyLabel3D),           C::Variant, 3, 10, I::LoadAy},
    Row{LABEL(bracket3NdLabel3D),           C::Variant, 3, 10, I::LoadNd},
    Row{LABEL(bracket3MzdLabel3D),          C::Variant, 3, 10, I::LoadMzd},
    Row{LABEL(bracket3VydLabel3D),          C::Variant, 3, 10, I::LoadVyd},
    Row{LABEL(bracket3MydLabel3D),          C::Variant, 3, 10, I::LoadMyd},
    Row{LABEL(bracket3VxdLabel3D),          C::Variant, 3, 10, I::LoadVxd},
    Row{LABEL(bracket3MxdLabel3D),          C::Variant, 3, 10, I::LoadMxd},
};
#undef OBJ
#undef LABEL
// clang-format on

} // namespace

// The span views a constant with static lifetime, so it and the row pointers from Match never
// dangle.
std::span<const Row> Table() {
    return kTable;
}

const Row* Match(const scene3d::SceneState& state, scene3d::NodeRef picked, int bracketVariant,
                 const std::function<bool(SceneInput edge)>& ticked) {
    // Id 0 is turned away first; otherwise it would match the first row whose object currently has
    // the id 0.
    if (picked == 0) return nullptr;
    for (const Row& row : kTable) {
        // The accessor is evaluated against the state passed in, so the comparison uses the ids of
        // the scene as it is now.
        if (row.object(state) != picked) continue;
        // The first row with the id decides: when its condition fails the result is null and no
        // later row is tried, so an object needs a single row.
        switch (row.condition) {
        case Condition::Always:
            return &row;
        case Condition::Ticked:
            // The callback is asked only here, about the edge named by the row's input, so an
            // Always or Variant row does not touch it.
            return ticked(row.input) ? &row : nullptr;
        case Condition::Variant:
            // With variant 2 active, a press on the height label of bracket 1 gives null, although
            // its id matches.
            return bracketVariant == row.variant ? &row : nullptr;
        }
    }
    return nullptr;
}

// Chooses the window by panel number and, for panels 9 and 10, by the row's own variant rather
// than the active one; a row from Match has already been checked against it. The moment label Mzd
// of bracket 3, for example, has panel 10 and variant 3 and so goes to TForm10_3_KonsolenBelastung
// with LoadMzd.
bool FocusInput(App& app, const Row& row) {
    switch (row.panel) {
    case 2:
        // The variant is not looked at for panels 2 and 3: the thickness rows of all three
        // brackets end in this one window.
        return app.window<TForm02_SchieneSchraube>().FocusInput(row.input);
    case 3:
        return app.window<TForm03_Beton>().FocusInput(row.input);
    case 9:
        if (row.variant == 1) return app.window<TForm09_1_Konsolenabmessungen>().FocusInput(row.input);
        if (row.variant == 2) return app.window<TForm09_2_Konsolenabmessungen>().FocusInput(row.input);
        if (row.variant == 3) return app.window<TForm09_3_Konsolenabmessungen>().FocusInput(row.input);
        // A variant outside 1 to 3 has no dimension window, so it reports that nothing took the
        // focus, as an unknown panel does.
        return false;
    case 10:
        if (row.variant == 1) return app.window<TForm10_1_KonsolenBelastung>().FocusInput(row.input);
        if (row.variant == 2) return app.window<TForm10_2_KonsolenBelastung>().FocusInput(row.input);
        if (row.variant == 3) return app.window<TForm10_3_KonsolenBelastung>().FocusInput(row.input);
        return false;
    default:
        return false;
    }
}

} // namespace scenepick
