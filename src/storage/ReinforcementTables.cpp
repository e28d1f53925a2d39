#include <iterator>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/ReinforcementGeometry.h"
#include "storage/PanelTables.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace {

constexpr size_t kProfiles = 10;

template <class Array> void setEveryProfile(Array& slots, float value) {
    for (size_t q = 1; q <= kProfiles; ++q)
        slots.at(q) = value;
}

size_t selected(const ProjectInput& input) {
    return static_cast<size_t>(input.profileIndex);
}

} // namespace

// ---------------------------------------------------------------- member reinforcement

namespace {
// The type each switch column stands for.
struct TypeColumn {
    const char* column;
    int32_t type;
};
constexpr TypeColumn kTypeColumns[] = {{"Unbewehrter", 1}, {"Normal", 2}, {"Dicht", 3}};
} // namespace

std::vector<db::Params> ReinforcementTable::rows() {
    db::Params v;
    for (const TypeColumn& c : kTypeColumns)
        v.emplace_back(c.column, switchText(m_.input.reinforcementType == c.type));
    return {v};
}

void ReinforcementTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    for (const TypeColumn& c : kTypeColumns)
        if (isOn(r, c.column)) m_.input.reinforcementType = c.type;
    views_.showReinforcementType(m_);
}

// ---------------------------------------------------------------- supplementary reinforcement

namespace {
// The hanger panel's lists, as their item indices are stored: the stirrup diameters after "auto"
// (item 0), in item order (mm), and the number of items of each list.
constexpr float kHangerDiameters[] = {6, 8, 10, 12, 14};
constexpr std::int64_t kHangerDiameterItems = 1 + static_cast<std::int64_t>(std::size(kHangerDiameters));
constexpr std::int64_t kCountItems = 2; // one or two stirrups per anchor
constexpr std::int64_t kBondItems = 2;  // good, moderate
constexpr std::int64_t kFormItems = 2;  // straight, hooked

// The diameter list's item of the document's stirrup diameter: 0 while "auto" is chosen.
std::int64_t hangerDiameterItem(const ProjectInput& in) {
    if (in.hangerDiameterAutomatic == 1) return 0;
    const float d = in.tensionStirrupDiameters.at(selected(in));
    for (size_t i = 0; i < std::size(kHangerDiameters); ++i)
        if (kHangerDiameters[i] == d) return static_cast<std::int64_t>(i) + 1;
    return 0;
}
} // namespace

std::vector<db::Params> TensionReinforcementTable::rows() {
    const ProjectInput& in = m_.input;
    const size_t sel = selected(in);
    const bool on = in.tensionReinforcementEnabled == 1;
    db::Params v;
    v.emplace_back("zbzLb", static_cast<double>(m_.derived.tensionLegLengthsUsed.at(sel)));
    v.emplace_back("ZbewehrungEnable", switchText(on));
    v.emplace_back("DurchmesBug", hangerDiameterItem(in));
    v.emplace_back("AnzAnker", whole(in.tensionStirrupCounts.at(sel)) - 1);
    // The leg of the profile in hand, with the reinforcement or without: the load takes it back
    // whatever the switch, so the disabled edit shows after Open what it showed here.
    v.emplace_back("minSchenkelLgZ", roundedTo(in.tensionLegLengths.at(sel), 0));
    v.emplace_back("Verbund", whole(in.bondCondition) - 1);
    v.emplace_back("Bugelform", whole(in.tensionStirrupForms.at(sel)));
    return {v};
}

std::string TensionReinforcementTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    for (std::string why :
         {outside(r, "DurchmesBug", 0, kHangerDiameterItems - 1), outside(r, "AnzAnker", 0, kCountItems - 1),
          outside(r, "Verbund", 0, kBondItems - 1), outside(r, "Bugelform", 0, kFormItems - 1)})
        if (!why.empty()) return why;
    return {};
}

void TensionReinforcementTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    const size_t sel = selected(in);
    // 1. the switch, shown at once: switching it runs what its click runs
    const bool on = isOn(r, "ZbewehrungEnable");
    in.tensionReinforcementEnabled = on ? 1 : 0;
    in.choices.tensionReinforcementTicked = on ? 1 : 0;
    views_.showHangerSwitch(m_);
    // 2. every other column, whatever the switch
    m_.derived.tensionLegLengthsUsed.at(sel) = static_cast<float>(r.real("zbzLb"));
    const std::int64_t diameter = r.integer("DurchmesBug");
    in.hangerDiameterAutomatic = diameter == 0 ? 1 : 0;
    setEveryProfile(in.tensionStirrupDiameters,
                    diameter == 0 ? 6.0f : kHangerDiameters[static_cast<size_t>(diameter) - 1]);
    setEveryProfile(in.tensionStirrupCounts, static_cast<float>(r.integer("AnzAnker") + 1));
    in.tensionLegLengths.at(sel) = static_cast<float>(r.real("minSchenkelLgZ"));
    in.bondCondition = static_cast<float>(r.integer("Verbund") + 1);
    const std::int64_t form = r.integer("Bugelform");
    setEveryProfile(in.tensionStirrupForms, static_cast<float>(form));
    in.choices.tensionStirrupFormItem = static_cast<int32_t>(form);
    views_.showHangerReinforcement(m_);
    views_.readReinforcementChoices();
}

// ---------------------------------------------------------------- edge reinforcement

namespace {
// The edge panel's lists, as their item indices are stored: the bar diameters of the edge bar list
// and of the bar list after its "auto" (item 0), in item order (mm), and the number of items of the
// other lists.
constexpr float kEdgeDiameters[] = {6, 8, 10, 12, 14, 16};
constexpr std::int64_t kEdgeDiameterItems = static_cast<std::int64_t>(std::size(kEdgeDiameters));
constexpr std::int64_t kKindItems = 5; // none, straight bar, bar with stirrups, at the anchor, welded

// The item of a diameter list of numbers that names a diameter (none: -1).
std::int64_t edgeDiameterItem(float d) {
    for (size_t i = 0; i < std::size(kEdgeDiameters); ++i)
        if (kEdgeDiameters[i] == d) return static_cast<std::int64_t>(i);
    return -1;
}
} // namespace

std::vector<db::Params> EdgeReinforcementTable::rows() {
    const ProjectInput& in = m_.input;
    const size_t sel = selected(in);
    const int kind = in.edgeReinforcementKind;
    db::Params v;
    // The pair of the kind; other kinds leave both columns as they are.
    if (kind == 3) {
        v.emplace_back("SteckerBu", switchText(in.choices.plugStirrupsChecked == 1));
        v.emplace_back("GeschloseneBu", switchText(in.closedEdgeStirrups == 1));
    } else if (kind == 4) {
        v.emplace_back("SteckerBu", switchText(in.choices.weldedRebarNrChecked == 1));
        v.emplace_back("GeschloseneBu", switchText(in.choices.weldedRebarAChecked == 1));
    }
    v.emplace_back("rbqLbZ", static_cast<double>(m_.derived.shearLegLengthsUsed.at(sel)));
    v.emplace_back("RandBewehrung", std::int64_t{kind});
    v.emplace_back("DurchmesRand2", edgeDiameterItem(in.edgeBarDiameters.at(sel)));
    v.emplace_back("DurchmesBug",
                   in.edgeBarDiameterAutomatic == 1 ? 0 : edgeDiameterItem(in.shearBarDiameters.at(sel)) + 1);
    v.emplace_back("AnzAnker", whole(in.shearStirrupCounts.at(sel)) - 1);
    v.emplace_back("minSchenkelLgQ", roundedTo(in.shearLegLengths.at(sel), 0));
    v.emplace_back("Verbund2", whole(in.bondCondition) - 1);
    v.emplace_back("Bugelform2", whole(in.shearStirrupForms.at(sel)));
    return {v};
}

std::string EdgeReinforcementTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    for (std::string why :
         {outside(r, "RandBewehrung", 0, kKindItems - 1),
          outside(r, "DurchmesRand2", 0, kEdgeDiameterItems - 1),
          outside(r, "DurchmesBug", 0, kEdgeDiameterItems), outside(r, "AnzAnker", 0, kCountItems - 1),
          outside(r, "Verbund2", 0, kBondItems - 1), outside(r, "Bugelform2", 0, kFormItems - 1)})
        if (!why.empty()) return why;
    return {};
}

void EdgeReinforcementTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    // 1. the kind, the panel sized for it and the kind's pair of buttons checked as stored (a
    // button checked anew runs what its click runs)
    const auto kind = static_cast<int>(r.integer("RandBewehrung"));
    in.edgeReinforcementKind = kind;
    in.choices.edgeReinforcementItem = kind;
    views_.showEdgeReinforcementKind(m_, isOn(r, "SteckerBu"), isOn(r, "GeschloseneBu"));
    // the spacing the kind's choice sets
    setEveryProfile(in.edgeStirrupSpacings, EdgeStirrupSpacingOfKind(kind));
    if (kind == 1 || kind == 2) setEveryProfile(in.edgeStirrupDiameters, 8);
    // 2. leg length used, diameters, count
    const size_t sel = selected(in);
    m_.derived.shearLegLengthsUsed.at(sel) = static_cast<float>(r.real("rbqLbZ"));
    setEveryProfile(in.edgeBarDiameters, kEdgeDiameters[static_cast<size_t>(r.integer("DurchmesRand2"))]);
    // "auto" starts welded rebar at 8 mm and every other kind at 6 mm, as the list's choice does
    const std::int64_t barItem = r.integer("DurchmesBug");
    const float bar = barItem == 0 ? AutomaticEdgeBarDiameterOfKind(kind)
                                   : kEdgeDiameters[static_cast<size_t>(barItem) - 1];
    in.edgeBarDiameterAutomatic = barItem == 0 ? 1 : 0;
    setEveryProfile(in.shearBarDiameters, bar);
    setEveryProfile(in.edgeStirrupDiameters, kind == 1 || kind == 2 ? 8.0f : bar);
    setEveryProfile(in.shearBarDiameters2, bar);
    setEveryProfile(in.shearStirrupCounts, static_cast<float>(r.integer("AnzAnker") + 1));
    // 3. the entered leg length, bond and form
    in.shearLegLengths.at(sel) = static_cast<float>(r.real("minSchenkelLgQ"));
    in.bondCondition = static_cast<float>(r.integer("Verbund2") + 1);
    const std::int64_t form = r.integer("Bugelform2");
    setEveryProfile(in.shearStirrupForms, static_cast<float>(form));
    in.choices.shearStirrupFormItem = static_cast<int32_t>(form);
    views_.showEdgeReinforcement(m_);
    views_.showBondCondition();
    views_.readReinforcementChoices();
    // 4. the channel profile list, loaded before the kind, names the series of the loaded kind;
    // its items and the loaded profile stay
    NameSeriesOfEdgeReinforcement(in);
    views_.showChannelBolt(m_);
}
