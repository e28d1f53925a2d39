#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "storage/PanelTables.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace {

constexpr size_t kProfiles = 10;
// Raised allowed utilisation, in the single precision every verdict compares with.
constexpr float kRaisedUtilisation = 1.03f;

} // namespace

std::vector<db::Params> OptionsTable::rows() {
    const ProjectInput& in = m_.input;
    const auto sel = static_cast<size_t>(in.profileIndex >= 1 && in.profileIndex <= 10 ? in.profileIndex : 1);
    db::Params v;
    v.emplace_back("Streckgrenze", roundedTo(in.reinforcementYieldStrength, 0));
    v.emplace_back("AuslastZulEnable", switchText(in.allowedUtilisation > 1.0f));
    v.emplace_back("Options1", switchText(in.calculationOption != 2));
    v.emplace_back("Options2", switchText(in.calculationOption == 2));
    v.emplace_back("hefbenutzerdefEnable", switchText(in.userHefEnabled == 1));
    v.emplace_back("hefbenutzerdef", roundedTo(in.userHefPerProfile.at(sel), 0));
    v.emplace_back("BerRegel", std::int64_t{in.designRule});
    v.emplace_back("maxKcrVEnable", switchText(in.maxKcrVEnabled == 1));
    v.emplace_back("DoppelkerbzahnschraubenEnable", switchText(in.doubleSerratedBolts == 1));
    return {v};
}

std::string OptionsTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    return outside(rows.front(), "BerRegel", 0, 1);
}

void OptionsTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    const bool userHefBefore = in.userHefEnabled == 1;
    const bool maxKcrVBefore = in.maxKcrVEnabled == 1;
    // 1. yield strength
    in.reinforcementYieldStrength = static_cast<float>(r.real("Streckgrenze"));
    // 2. allowed utilisation
    in.allowedUtilisation = isOn(r, "AuslastZulEnable") ? kRaisedUtilisation : 1.0f;
    // 3. calculation option: option 2 decides; a row with neither is option 1, as the window then
    // shows it
    in.calculationOption = isOn(r, "Options2") ? 2 : 1;
    // 4. user-defined effective anchorage depth
    in.userHefEnabled = isOn(r, "hefbenutzerdefEnable") ? 1 : 0;
    // 5. design rule: the button's picture and the profile list for it
    in.designRule = static_cast<int32_t>(r.integer("BerRegel"));
    views_.showDesignRuleButton();
    views_.fillChannelProfileList(m_, in.profileIndex);
    // 6. the depth in every profile slot
    const auto hef = static_cast<float>(r.real("hefbenutzerdef"));
    for (size_t q = 1; q <= kProfiles; ++q)
        in.userHefPerProfile.at(q) = hef;
    // 7. k_cr,V and the double-serrated bolts (without the product switch-over of a user's tick)
    in.maxKcrVEnabled = isOn(r, "maxKcrVEnable") ? 1 : 0;
    in.doubleSerratedBolts = isOn(r, "DoppelkerbzahnschraubenEnable") ? 1 : 0;
    views_.showOptions(m_);
    // what switching the depth or k_cr,V on or off runs
    if ((in.userHefEnabled == 1) != userHefBefore) views_.setWorkingHef();
    if ((in.maxKcrVEnabled == 1) != maxKcrVBefore) {
        SetConcreteEdgeFactors(m_);
        views_.runInputChecks();
    }
}
