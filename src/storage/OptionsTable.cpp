#include "model/Document.h"
#include "model/ProfileLists.h"
#include "panels/OptionsBindings.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Form.h"
#include "storage/PanelTables.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace {

constexpr size_t kProfiles = 10;
// Raised allowed utilisation, in the single precision every verdict compares with.
constexpr float kRaisedUtilisation = 1.03f;

} // namespace

std::vector<db::Params> OptionsTable::rows() {
    ui::Form& o = options_;
    const Document& m = context_.model();
    const BindingTable& b = kOptionsBindings;
    const auto sel = static_cast<size_t>(
        m.input.profileIndex >= 1 && m.input.profileIndex <= 10 ? m.input.profileIndex : 1);
    db::Params v;
    v.emplace_back(
        columnOf(b, "E_Streckgrenze"),
        roundedTo(editNumber(o.get<ui::Edit>("E_Streckgrenze"), m.input.reinforcementYieldStrength), 0));
    v.emplace_back("AuslastZulEnable", switchText(o.get<ui::CheckBox>("ChB_AuslastZul").checked()));
    v.emplace_back("Options1", switchText(o.get<ui::RadioButton>("RB_Options1").checked()));
    v.emplace_back("Options2", switchText(o.get<ui::RadioButton>("RB_Options2").checked()));
    v.emplace_back(columnOf(b, "ChB_hefbenutzerdef"),
                   switchText(o.get<ui::CheckBox>("ChB_hefbenutzerdef").checked()));
    v.emplace_back(
        columnOf(b, "E_hefbenutzerdef"),
        roundedTo(editNumber(o.get<ui::Edit>("E_hefbenutzerdef"), m.input.userHefPerProfile.at(sel)), 0));
    v.emplace_back("BerRegel", std::int64_t{m.input.designRule});
    v.emplace_back(columnOf(b, "ChB_maxKcrV"), switchText(o.get<ui::CheckBox>("ChB_maxKcrV").checked()));
    v.emplace_back(columnOf(b, "ChB_Doppelkerbzahnschrauben"),
                   switchText(o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").checked()));
    return {v};
}

std::string OptionsTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    return outside(rows.front(), "BerRegel", 0, 1);
}

void OptionsTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ui::Form& o = options_;
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // 1. yield strength
    m.input.reinforcementYieldStrength = static_cast<float>(r.real("Streckgrenze"));
    showNumber(o.get<ui::Edit>("E_Streckgrenze"), m.input.reinforcementYieldStrength, 0);
    // 2. allowed utilisation
    const bool raised = isOn(r, "AuslastZulEnable");
    setChecked(o.get<ui::CheckBox>("ChB_AuslastZul"), raised);
    m.input.allowedUtilisation = raised ? kRaisedUtilisation : 1.0f;
    // 3. calculation option: option 2 decides
    auto& option1 = o.get<ui::RadioButton>("RB_Options1");
    auto& option2 = o.get<ui::RadioButton>("RB_Options2");
    option1.setChecked(isOn(r, "Options1"));
    option2.setChecked(isOn(r, "Options2"));
    m.input.calculationOption = isOn(r, "Options2") ? 2 : 1;
    // 4. user-defined effective anchorage depth
    const bool userHef = isOn(r, "hefbenutzerdefEnable");
    setChecked(o.get<ui::CheckBox>("ChB_hefbenutzerdef"), userHef);
    m.input.userHefEnabled = userHef ? 1 : 0;
    // 5. design rule: the button's picture and the profile list for it
    m.input.designRule = static_cast<int32_t>(r.integer("BerRegel"));
    s.ShowDesignRuleButton();
    FillChannelProfileList(m, s, m.input.profileIndex);
    // 6. the depth in every profile slot
    const auto hef = static_cast<float>(r.real("hefbenutzerdef"));
    showNumber(o.get<ui::Edit>("E_hefbenutzerdef"), hef, 0);
    for (size_t q = 1; q <= kProfiles; ++q)
        m.input.userHefPerProfile.at(q) = hef;
    // 7. k_cr,V, then the double-serrated bolts without the product switch-over of a user's tick
    setChecked(o.get<ui::CheckBox>("ChB_maxKcrV"), isOn(r, "maxKcrVEnable"));
    m.input.maxKcrVEnabled = isOn(r, "maxKcrVEnable") ? 1 : 0;
    setChecked(o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben"), isOn(r, "DoppelkerbzahnschraubenEnable"));
    m.input.doubleSerratedBolts = isOn(r, "DoppelkerbzahnschraubenEnable") ? 1 : 0;
}
