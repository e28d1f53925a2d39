#pragma once

#include "panels/BindingTable.h"

// The bound controls of the options window (FormOptions): the options of the position that the
// row of Menu_Options keeps. The hint switch is a program setting and the utilisation and
// calculation-option choices are not plain values, so they have no row. The rows stand here, where
// the window's names of them are checked while compiling (BoundControl).
// clang-format off
inline constexpr ControlBinding kOptionsRows[] = {
    {"E_Streckgrenze", BindingKind::WholeNumberEdit, member<&ProjectInput::reinforcementYieldStrength>(), 0, 0, 400,
     600, 0, "L_Streckgrenze", "Streckgrenze"},
    {"ChB_hefbenutzerdef", BindingKind::CheckBox, member<&ProjectInput::userHefEnabled>(), 0, 0, -kNoLimit, kNoLimit,
     0, "ChB_hefbenutzerdef", "hefbenutzerdefEnable"},
    // at least the channel height of the selected profile
    {"E_hefbenutzerdef", BindingKind::WholeNumberEdit, member<&ProjectInput::userHefPerProfile>(), kSelectedProfile,
     0, kRuleLimits, kNoLimit, 0, "ChB_hefbenutzerdef", "hefbenutzerdef"},
    {"ChB_Doppelkerbzahnschrauben", BindingKind::CheckBox, member<&ProjectInput::doubleSerratedBolts>(), 0, 0,
     -kNoLimit, kNoLimit, 0, "ChB_Doppelkerbzahnschrauben", "DoppelkerbzahnschraubenEnable"},
    {"ChB_maxKcrV", BindingKind::CheckBox, member<&ProjectInput::maxKcrVEnabled>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_maxKcrV", "maxKcrVEnable"},
};
// clang-format on

extern const BindingTable kOptionsBindings;
