#include "panels/OptionsBindings.h"

#include "model/WindowNames.h"

namespace {

// clang-format off
constexpr ControlBinding kRows[] = {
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

} // namespace

const BindingTable kOptionsBindings{windows::kOptions.name, kRows};
