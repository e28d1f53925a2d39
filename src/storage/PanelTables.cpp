#include "storage/PanelTables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/RulesPlacement.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_10_1_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/NumberEntry.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace table_values {

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

const char* columnOf(const BindingTable& table, const char* control) {
    const ControlBinding* row = table.find(control);
    if (!row || !*row->column)
        throw std::logic_error(std::string("no database column for ") + table.window + "." + control);
    return row->column;
}

std::string outside(const db::Row& r, const char* column, std::int64_t lower, std::int64_t upper) {
    const db::Value& value = r.value(column);
    if (std::holds_alternative<std::nullptr_t>(value))
        return std::string("column ") + column + " holds no value";
    const std::int64_t v = db::integerOf(value);
    if (v < lower || v > upper) return std::string("column ") + column + " holds " + db::textOf(value);
    return {};
}

} // namespace table_values

namespace {

const std::vector<std::string> kStandardLengths = {"100", "150", "200", "250", "300", "350",  "400",  "450",
                                                   "550", "650", "800", "850", "900", "1050", "3050", "6050"};
constexpr int kEndDistanceColumn = 3;

// The shortest length the length edit takes with any profile.
double shortestTypedChannel(const ProductCatalog& catalog) {
    const auto& lengths = catalog.minChannelLengthPerProfile;
    return *std::min_element(lengths.begin() + 1, lengths.end());
}

} // namespace

// ---------------------------------------------------------------- channel and bolt

std::vector<db::Params> ChannelBoltTable::values(bool insert) {
    TForm02_SchieneSchraube& p = panel_;
    const Document& m = p.context().model();
    const auto sel = static_cast<size_t>(m.input.profileIndex);
    db::Params v;
    v.emplace_back("Material", std::int64_t{p.CB_Material.itemIndex()});
    // A new row holds the selected item; every update the profile in use, so that a profile picked
    // in the results window (the list still showing all channels) comes back with the position,
    // whatever has happened to the results since.
    v.emplace_back("Schienenprofil",
                   std::int64_t{insert ? p.CB_Schienenprofil.itemIndex() : m.input.profileIndex});
    const bool standard = p.CB_TypLange.itemIndex() == 0;
    v.emplace_back("TypLange", std::int64_t{p.CB_TypLange.itemIndex()});
    if (standard)
        v.emplace_back("Lange", std::int64_t{p.CB_Lange.itemIndex()});
    else
        v.emplace_back("Edit_Lange", roundedTo(m.input.channelLength, 0));
    v.emplace_back("AnzahlAnkerEnable", switchText(p.E_AnzahlAnker.enabled()));
    v.emplace_back("AnzahlAnker", std::int64_t{m.input.anchorCountPerProfile.at(sel)});
    v.emplace_back("Anbauteildicke", whole(m.input.fixtureThickness));
    v.emplace_back("Werkstoffgute", std::int64_t{p.CB_Werkstoffgute.itemIndex()});
    if (m.design.results.hasValidResults != 0)
        v.emplace_back("Durchmesser", std::int64_t{m.input.boltSizePerProfile.at(sel)});
    else
        v.emplace_back("Durchmesser", std::int64_t{p.CB_Durchmesser.itemIndex()});
    if (m.input.bracketVariant == 0) {
        v.emplace_back("AbstMontEnable", switchText(p.ChB_AbstMont.checked()));
        v.emplace_back("Abstand", whole(m.input.standoffDistance));
        v.emplace_back("Einspanngrad", roundedTo(m.input.restraintFactor, 1));
        v.emplace_back("KonsoleEnable", "false");
    } else {
        v.emplace_back("KonsoleEnable", "true");
        v.emplace_back("LanglochEnable", switchText(p.ChB_Langloch.checked()));
        v.emplace_back("Zahnschebendicke", whole(m.input.serratedWasherThickness));
        v.emplace_back("KonsoleEinspanngrad", roundedTo(m.input.bracketRestraintFactor, 1));
    }
    v.emplace_back("VIRN_PlusEnable", switchText(p.ChB_VIRN_Plus.checked()));
    v.emplace_back("VIRN_Z4122Enable", switchText(p.ChB_VIRN_Z4122.checked()));
    return {v};
}

std::string ChannelBoltTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    const Document& m = panel_.context().model();
    const std::string konsole = r.isNull("KonsoleEnable") ? std::string() : r.text("KonsoleEnable");
    if (konsole != "true" && konsole != "false") return "column KonsoleEnable holds \"" + konsole + "\"";
    for (std::string why : {outside(r, "Material", 0, 1), outside(r, "Schienenprofil", 0, 10),
                            outside(r, "TypLange", 0, 1), outside(r, "Werkstoffgute", 0, 1),
                            outside(r, "Durchmesser", 0, 7), outside(r, "AnzahlAnker", 2, INT32_MAX)})
        if (!why.empty()) return why;
    double length = 0;
    if (r.integer("TypLange") == 0) {
        if (std::string why = outside(r, "Lange", 0, static_cast<std::int64_t>(kStandardLengths.size()) - 1);
            !why.empty())
            return why;
        length = ui::textToInt(kStandardLengths.at(static_cast<size_t>(r.integer("Lange"))));
    } else if (r.isNull("Edit_Lange")) {
        return "column Edit_Lange holds no value";
    } else if (const auto typed = db::finiteNumber(r.text("Edit_Lange"));
               typed && *typed >= shortestTypedChannel(m.catalog) - 0.5 &&
               *typed <= LongestTypedChannel(m.catalog) + 0.5) {
        // a typed length lies within the limits of its edit
        length = *typed;
    } else {
        return "column Edit_Lange holds " + r.text("Edit_Lange");
    }
    // The anchor count follows the channel's length (the count typed is taken back to the
    // smallest spacing of its profile): at most one anchor per smallest spacing of any profile
    // along the channel, plus one.
    float smallestSpacing = m.catalog.sMinPerProfile[1];
    for (size_t i = 2; i <= 10; ++i)
        smallestSpacing = std::min(smallestSpacing, m.catalog.sMinPerProfile[i]);
    const double mostAnchors = std::max(2.0, std::floor(length / smallestSpacing) + 1);
    if (static_cast<double>(r.integer("AnzahlAnker")) > mostAnchors)
        return "column AnzahlAnker holds " + r.text("AnzahlAnker");
    return {};
}

void ChannelBoltTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    TForm02_SchieneSchraube& p = panel_;
    Document& m = p.context().model();
    PanelServices& services = p.context().services();
    // 1. material, then the profile list for it
    const std::int64_t material = r.integer("Material");
    selectItem(p.CB_Material, material);
    m.input.channelMaterial = material == 0 ? 1 : 2;
    m.input.boltGrade = material == 0 ? 1 : 2;
    FillChannelProfileList(m, services, m.input.profileIndex);
    // 2. the two channel variants: state and flag only
    m.input.plusChannelEnabled = isOn(r, "VIRN_PlusEnable") ? 1 : 0;
    p.ChB_VIRN_Plus.setChecked(m.input.plusChannelEnabled != 0);
    FillChannelProfileList(m, services, m.input.profileIndex);
    // Z41/22: state and flag only; profile slot 3's values follow the flag where they are read.
    if (isOn(r, "VIRN_Z4122Enable"))
        p.TickZ4122Channel();
    else
        p.UntickZ4122Channel();
    FillChannelProfileList(m, services, m.input.profileIndex);
    // 3. profile, as a selection does
    const std::int64_t profile = r.integer("Schienenprofil");
    selectItem(p.CB_Schienenprofil, profile);
    if (profile >= 1) {
        m.input.profileIndex = static_cast<int32_t>(profile);
        m.input.profilesToEvaluate = 1;
    } else {
        m.input.profileIndex = 1;
        m.input.profilesToEvaluate = m.design.calc.candidateProfileCount;
    }
    const auto sel = static_cast<size_t>(m.input.profileIndex);
    // 4. length
    const std::int64_t typed = r.integer("TypLange");
    selectItem(p.CB_TypLange, typed);
    if (typed != 0) {
        p.CB_Lange.setStyle(ui::ComboStyle::DropDown);
        p.CB_Lange.hide();
        p.ChB_AnzahlAnker.setEnabled(true);
        p.E_Lange.show();
        m.input.channelLength = static_cast<float>(std::llround(r.real("Edit_Lange")));
    } else {
        p.CB_Lange.setStyle(ui::ComboStyle::DropDownList);
        p.CB_Lange.show();
        p.ChB_AnzahlAnker.setEnabled(false);
        setChecked(p.ChB_AnzahlAnker, false);
        p.E_Lange.hide();
        selectItem(p.CB_Lange, r.integer("Lange"));
        m.input.channelLength = static_cast<float>(ui::textToInt(p.CB_Lange.text()));
    }
    showNumber(p.E_Lange, m.input.channelLength, 0);
    // 5. anchor count
    const bool countTyped = isOn(r, "AnzahlAnkerEnable");
    const auto count = static_cast<int32_t>(r.integer("AnzahlAnker"));
    setChecked(p.ChB_AnzahlAnker, countTyped);
    p.E_AnzahlAnker.setEnabled(countTyped);
    m.input.anchorCountPerProfile.at(sel) = count;
    p.E_AnzahlAnker.setText(std::to_string(count));
    if (countTyped)
        m.derived.anchorSpacingPerProfile.at(sel) =
            (m.input.channelLength - 2 * m.catalog.profileTable[sel][kEndDistanceColumn]) /
            static_cast<float>(count - 1);
    // 6. fixture, bolt grade and size
    m.input.fixtureThickness = static_cast<float>(r.integer("Anbauteildicke"));
    showNumber(p.E_Anbauteildicke, m.input.fixtureThickness, 0);
    const std::int64_t grade = r.integer("Werkstoffgute");
    selectItem(p.CB_Werkstoffgute, grade);
    m.input.boltGrade = grade == 0 ? 1 : 2;
    const std::int64_t size = r.integer("Durchmesser");
    selectItem(p.CB_Durchmesser, size);
    for (size_t i = 1; i <= 10; ++i)
        m.input.boltSizePerProfile.at(i) = size == 0 ? 1 : static_cast<int32_t>(size);
    // 7. the restraint of a stand-off installation, kept with a bracket too (nothing of the position
    // shown before stays), then the rows without or with a bracket
    m.input.restraintFactor = static_cast<float>(r.isNull("Einspanngrad") ? 1.0 : r.real("Einspanngrad"));
    showNumber(p.E_Einspanngrad, m.input.restraintFactor, 1);
    PanelServices& s = p.context().services();
    ui::Control* standoffRows[] = {&p.L_Abstand, &p.E_Abstand, &p.L_Einspanngrad, &p.E_Einspanngrad};
    ui::Control* slotRows[] = {&p.ChB_Langloch, &p.L_Zahnschebendicke, &p.E_Zahnschebendicke,
                               &p.L_KonsoleEinspanngrad, &p.E_KonsoleEinspanngrad};
    for (int n = 1; n <= 10; ++n)
        s.categoryPanel(n).collapse();
    if (r.text("KonsoleEnable") == "false") {
        p.ChB_AbstMont.show();
        for (ui::Control* c : standoffRows)
            c->show();
        for (ui::Control* c : slotRows)
            c->hide();
        s.categoryPanel(10).hide();
        s.categoryPanel(9).hide();
        const bool standoff = isOn(r, "AbstMontEnable");
        setChecked(p.ChB_AbstMont, standoff);
        for (ui::Control* c : standoffRows)
            c->setEnabled(standoff);
        // The distance is shown either way; without the box it is not in force, as its clearing
        // leaves it (a file of an earlier version may hold one beside a cleared box).
        m.input.standoffDistance = static_cast<float>(r.isNull("Abstand") ? 0 : r.integer("Abstand"));
        showNumber(p.E_Abstand, m.input.standoffDistance, 0);
        if (!standoff) m.input.standoffDistance = 0;
    } else {
        setChecked(p.ChB_AbstMont, false);
        p.ChB_AbstMont.hide();
        for (ui::Control* c : standoffRows)
            c->hide();
        for (ui::Control* c : slotRows)
            c->show();
        s.categoryPanel(9).show();
        s.categoryPanel(9).expand();
        bracketDimensions_.DockIntoCategoryPanel();
        s.categoryPanel(10).show();
        s.categoryPanel(10).expand();
        bracketLoads_.DockIntoCategoryPanel();
        s.RefreshBracketViews();
        s.ShowBracketPage();
        const bool slot = isOn(r, "LanglochEnable");
        setChecked(p.ChB_Langloch, slot);
        m.input.slottedHoleEnabled = slot ? 1 : 0;
        for (ui::Control* c : slotRows)
            if (c != &p.ChB_Langloch) c->setEnabled(slot);
        p.ChB_Langloch.setTop(75);
        p.E_Zahnschebendicke.setTop(98);
        p.L_Zahnschebendicke.setTop(106);
        p.E_KonsoleEinspanngrad.setTop(125);
        p.L_KonsoleEinspanngrad.setTop(134);
        m.input.serratedWasherThickness =
            static_cast<float>(r.isNull("Zahnschebendicke") ? 0 : r.integer("Zahnschebendicke"));
        showNumber(p.E_Zahnschebendicke, m.input.serratedWasherThickness, 0);
        m.input.bracketRestraintFactor =
            static_cast<float>(r.isNull("KonsoleEinspanngrad") ? 1.0 : r.real("KonsoleEinspanngrad"));
        showNumber(p.E_KonsoleEinspanngrad, m.input.bracketRestraintFactor, 1);
    }
}
