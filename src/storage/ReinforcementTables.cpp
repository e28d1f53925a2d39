#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/PanelContext.h"
#include "panels/ReinforcementChoices.h"
#include "panels/RuleViews.h"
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

std::vector<db::Params> TensionReinforcementTable::values(bool insert) {
    TForm05_Zulagebewehrung& p = panel_;
    const Document& m = p.context().model();
    const BindingTable& b = TForm05_Zulagebewehrung::bindings;
    const bool on = p.ChB_Zbewehrung.checked();
    db::Params v;
    v.emplace_back("zbzLb", static_cast<double>(m.derived.tensionLegLengthsUsed.at(selected(m.input))));
    v.emplace_back(columnOf(b, "ChB_Zbewehrung"), switchText(on));
    v.emplace_back("DurchmesBug", std::int64_t{p.CB_DurchmesBug.itemIndex()});
    v.emplace_back(columnOf(b, "CB_AnzAnker"), std::int64_t{p.CB_AnzAnker.itemIndex()});
    // Without the reinforcement the insert takes the model's leg, the update leaves the column.
    if (on)
        v.emplace_back(
            columnOf(b, "E_SchenkelLgZ"),
            roundedTo(editNumber(p.E_SchenkelLgZ, m.input.tensionLegLengths.at(selected(m.input))), 0));
    else if (insert)
        v.emplace_back(columnOf(b, "E_SchenkelLgZ"),
                       roundedTo(m.input.tensionLegLengths.at(selected(m.input)), 0));
    v.emplace_back(columnOf(b, "CB_Verbund"), std::int64_t{p.CB_Verbund.itemIndex()});
    v.emplace_back(columnOf(b, "CB_Bugelform"), std::int64_t{p.CB_Bugelform.itemIndex()});
    return {v};
}

std::string TensionReinforcementTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    TForm05_Zulagebewehrung& p = panel_;
    for (std::string why :
         {outsideList(r, "DurchmesBug", p.CB_DurchmesBug), outsideList(r, "AnzAnker", p.CB_AnzAnker),
          outsideList(r, "Verbund", p.CB_Verbund), outsideList(r, "Bugelform", p.CB_Bugelform)})
        if (!why.empty()) return why;
    return {};
}

void TensionReinforcementTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    TForm05_Zulagebewehrung& p = panel_;
    Document& m = p.context().model();
    const bool on = isOn(r, "ZbewehrungEnable");
    setChecked(p.ChB_Zbewehrung, on);
    m.input.tensionReinforcementEnabled = on ? 1 : 0;
    for (ui::Control* c : p.GrB_Zulagebewehrung.children())
        if (c != &p.ChB_Zbewehrung) c->setEnabled(on);
    m.derived.tensionLegLengthsUsed.at(selected(m.input)) = static_cast<float>(r.real("zbzLb"));
    selectItem(p.CB_DurchmesBug, r.integer("DurchmesBug"));
    setEveryProfile(m.input.tensionStirrupDiameters,
                    r.integer("DurchmesBug") == 0 ? 6.0f : itemNumber(p.CB_DurchmesBug, 6));
    selectItem(p.CB_AnzAnker, r.integer("AnzAnker"));
    setEveryProfile(m.input.tensionStirrupCounts, itemNumber(p.CB_AnzAnker, 1));
    m.input.tensionLegLengths.at(selected(m.input)) = static_cast<float>(r.real("minSchenkelLgZ"));
    showNumber(p.E_SchenkelLgZ, m.input.tensionLegLengths.at(selected(m.input)), 0);
    selectItem(p.CB_Verbund, r.integer("Verbund"));
    m.input.bondCondition = static_cast<float>(r.integer("Verbund") + 1);
    selectItem(p.CB_Bugelform, r.integer("Bugelform"));
    setEveryProfile(m.input.tensionStirrupForms, static_cast<float>(r.integer("Bugelform")));
    ReadReinforcementChoices(p.context());
}

// ---------------------------------------------------------------- edge reinforcement

std::vector<db::Params> EdgeReinforcementTable::rows() {
    TForm06_Randbewehrung& p = panel_;
    const Document& m = p.context().model();
    const BindingTable& b = TForm06_Randbewehrung::bindings;
    const int kind = p.CB_RandBewehrung.itemIndex();
    db::Params v;
    // The pair of the kind; other kinds leave both columns as they are.
    if (kind == 3) {
        v.emplace_back("SteckerBu", switchText(p.RB_SteckerBu.checked()));
        v.emplace_back("GeschloseneBu", switchText(p.RB_GeschloseneBu.checked()));
    } else if (kind == 4) {
        v.emplace_back("SteckerBu", switchText(p.RB_AngeschweistBeVA.checked()));
        v.emplace_back("GeschloseneBu", switchText(p.RB_AngeschweistBeBlanko.checked()));
    }
    v.emplace_back("rbqLbZ", static_cast<double>(m.derived.shearLegLengthsUsed.at(selected(m.input))));
    v.emplace_back(columnOf(b, "CB_RandBewehrung"), std::int64_t{kind});
    v.emplace_back("DurchmesRand2", std::int64_t{p.CB_DurchmesRand2.itemIndex()});
    v.emplace_back("DurchmesBug", std::int64_t{p.CB_DurchmesBug.itemIndex()});
    v.emplace_back(columnOf(b, "CB_AnzAnker"), std::int64_t{p.CB_AnzAnker.itemIndex()});
    v.emplace_back(columnOf(b, "E_SchenkelLgQ"),
                   roundedTo(editNumber(p.E_SchenkelLgQ, m.input.shearLegLengths.at(selected(m.input))), 0));
    v.emplace_back(columnOf(b, "CB_Verbund2"), std::int64_t{p.CB_Verbund2.itemIndex()});
    v.emplace_back(columnOf(b, "CB_Bugelform2"), std::int64_t{p.CB_Bugelform2.itemIndex()});
    return {v};
}

std::string EdgeReinforcementTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    TForm06_Randbewehrung& p = panel_;
    for (std::string why :
         {outsideList(r, "RandBewehrung", p.CB_RandBewehrung),
          outsideList(r, "DurchmesRand2", p.CB_DurchmesRand2),
          outsideList(r, "DurchmesBug", p.CB_DurchmesBug), outsideList(r, "AnzAnker", p.CB_AnzAnker),
          outsideList(r, "Verbund2", p.CB_Verbund2), outsideList(r, "Bugelform2", p.CB_Bugelform2)})
        if (!why.empty()) return why;
    return {};
}

void EdgeReinforcementTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    TForm06_Randbewehrung& p = panel_;
    Document& m = p.context().model();
    ui::CategoryPanel& fold = p.context().services().categoryPanel(6);
    // 1. the kind and the panel's height for it
    const auto kind = static_cast<int>(r.integer("RandBewehrung"));
    selectItem(p.CB_RandBewehrung, kind);
    m.input.edgeReinforcementKind = kind;
    fold.expand();
    fold.setHeight(kind >= 3 ? TForm06_Randbewehrung::kTallHeight : TForm06_Randbewehrung::kShortHeight);
    if (kind == 3 || kind == 4) {
        p.GrB_Buegel.setVisible(kind == 3);
        p.GrB_AngeschwBew.setVisible(kind == 4);
        p.ShowStoredStirrupType(kind, isOn(r, "SteckerBu"), isOn(r, "GeschloseneBu"));
    }
    fold.collapse();
    // the spacings the kind's choice sets
    if (kind == 1 || kind == 2) {
        setEveryProfile(m.input.edgeStirrupSpacings, kind == 1 ? 175.0f : 100.0f);
        setEveryProfile(m.input.edgeStirrupDiameters, 8);
    } else if (kind == 3) {
        setEveryProfile(m.input.edgeStirrupSpacings, 100);
    }
    // 2. leg length used, diameters, count
    m.derived.shearLegLengthsUsed.at(selected(m.input)) = static_cast<float>(r.real("rbqLbZ"));
    selectItem(p.CB_DurchmesRand2, r.integer("DurchmesRand2"));
    setEveryProfile(m.input.edgeBarDiameters, itemNumber(p.CB_DurchmesRand2, 12));
    selectItem(p.CB_DurchmesBug, r.integer("DurchmesBug"));
    // "auto" starts welded rebar at 8 mm and every other kind at 6 mm, as the list's choice does
    const float automatic = kind == 4 ? 8.0f : 6.0f;
    const float bar = r.integer("DurchmesBug") == 0 ? automatic : itemNumber(p.CB_DurchmesBug, automatic);
    setEveryProfile(m.input.shearBarDiameters, bar);
    setEveryProfile(m.input.edgeStirrupDiameters, kind == 1 || kind == 2 ? 8.0f : bar);
    setEveryProfile(m.input.shearBarDiameters2, bar);
    selectItem(p.CB_AnzAnker, r.integer("AnzAnker"));
    setEveryProfile(m.input.shearStirrupCounts, itemNumber(p.CB_AnzAnker, 1));
    // 3. the entered leg length, bond and form
    m.input.shearLegLengths.at(selected(m.input)) = static_cast<float>(r.real("minSchenkelLgQ"));
    showNumber(p.E_SchenkelLgQ, m.input.shearLegLengths.at(selected(m.input)), 0);
    p.ForgetLegLengthEntry();
    selectItem(p.CB_Verbund2, r.integer("Verbund2"));
    m.input.bondCondition = static_cast<float>(r.integer("Verbund2") + 1);
    ShowBondCondition(p.context());
    selectItem(p.CB_Bugelform2, r.integer("Bugelform2"));
    setEveryProfile(m.input.shearStirrupForms, static_cast<float>(r.integer("Bugelform2")));
    ReadReinforcementChoices(p.context());
    // 4. welded rebar: the edge distances as its leg fitted them (an edge not ticked is stored as
    // it was before the fit)
    if (kind == 4) FitEdgeDistancesToEdgeReinforcement(m, p.context().services(), m.input.profileIndex);
    // 5. the channel profile list, loaded before the kind, names the series of the loaded kind;
    // its items and the loaded profile stay
    NameSeriesOfEdgeReinforcement(m.input);
    ShowInWindow(p.context().services(), windows::kChannelBolt, m);
}
