#include <array>

#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "panels/PanelContext.h"
#include "storage/ColumnBounds.h"
#include "storage/PanelTables.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace {

// One member edge: 4 = c1,1, 3 = c1,2, 1 = c2,1, 2 = c2,2.
struct Edge {
    int n;
    float ProjectInput::*distance;
    int32_t ProjectInput::*present;
    int32_t ProjectInput::*overrideOn;
};

// The edges in the order the table writes and loads them.
constexpr std::array<Edge, 4> kEdges = {{
    {4, &ProjectInput::edgeDistanceC11, &ProjectInput::edgeC11Present,
     &ProjectInput::edgeC11MinOverrideEnabled},
    {3, &ProjectInput::edgeDistanceC12, &ProjectInput::edgeC12Present,
     &ProjectInput::edgeC12MinOverrideEnabled},
    {1, &ProjectInput::edgeDistanceC21, &ProjectInput::edgeC21Present,
     &ProjectInput::edgeC21MinOverrideEnabled},
    {2, &ProjectInput::edgeDistanceC22, &ProjectInput::edgeC22Present,
     &ProjectInput::edgeC22MinOverrideEnabled},
}};

// The class list holds C12/15 to C90/105, classes 1 to 14; class 15 only typed strengths reach.
constexpr int kListedClasses = 14;
constexpr int kClasses = 15;

std::string nth(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

} // namespace

std::vector<db::Params> ConcreteTable::values(bool insert) {
    TForm03_Beton& p = panel_;
    const Document& m = p.context().model();
    const BindingTable& b = TForm03_Beton::bindings;
    db::Params v;
    v.emplace_back("BetonNormal", switchText(p.RB_BetonNormal.checked()));
    v.emplace_back("BetonLeicht", switchText(p.RB_BetonLeicht.checked()));
    v.emplace_back(columnOf(b, "ChB_zusBeton"), switchText(p.ChB_zusBeton.checked()));
    v.emplace_back(columnOf(b, "E_fck"), roundedTo(m.input.fck, 0));
    v.emplace_back(columnOf(b, "E_fckcube"), roundedTo(m.input.fckCube, 0));
    v.emplace_back(columnOf(b, "CB_Beton"), std::int64_t{m.input.concreteClassIndex});
    v.emplace_back("PsiC", roundedTo(m.derived.psiC, 2));
    v.emplace_back("Fbd1", roundedTo(m.derived.fbdGood, 2));
    v.emplace_back("Fbd2", roundedTo(m.derived.fbdPoor, 2));
    v.emplace_back("Betongute", p.E_Betongute.text());
    v.emplace_back("BetonRohdichteEnable", switchText(p.CB_BetonRohdichte.enabled()));
    v.emplace_back("BetonRohdichte", std::int64_t{p.CB_BetonRohdichte.itemIndex()});
    v.emplace_back("Vgrund", std::int64_t{p.CB_Vgrund.itemIndex()});
    v.emplace_back(columnOf(b, "E_BetonDicke"),
                   roundedTo(editNumber(p.E_BetonDicke, m.input.memberThickness), 0));
    v.emplace_back(columnOf(b, "E_BetonDeckung"),
                   roundedTo(editNumber(p.E_BetonDeckung, m.input.concreteCover), 0));
    for (const Edge& e : kEdges) {
        const bool present = p.get<ui::CheckBox>(nth("ChB_Randabstand", e.n)).checked();
        v.emplace_back(nth("Randabstand", e.n) + "Enable", switchText(present));
        // A cleared edge: the insert takes the model's distance, the update leaves the column.
        const std::string edit = nth("E_Randabstand", e.n);
        if (present)
            v.emplace_back(columnOf(b, edit.c_str()),
                           roundedTo(editNumber(p.get<ui::Edit>(edit), m.input.*e.distance), 0));
        else if (insert)
            v.emplace_back(columnOf(b, edit.c_str()), roundedTo(m.input.*e.distance, 0));
        v.emplace_back(nth("MinRandabstand", e.n), std::int64_t{m.input.*e.overrideOn == 1 ? 1 : 0});
    }
    return {v};
}

std::string ConcreteTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    for (std::string why : {outside(r, "BInd", 1, kClasses), outsideList(r, "Vgrund", panel_.CB_Vgrund),
                            storage::concreteStrengthDamage(r, panel_.context().model())})
        if (!why.empty()) return why;
    return {};
}

void ConcreteTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    TForm03_Beton& p = panel_;
    Document& m = p.context().model();
    PanelServices& s = p.context().services();
    // 1. the concrete type; lightweight concrete is not read
    if (isOn(r, "BetonNormal"))
        p.RB_BetonNormal.setChecked(true);
    else
        p.RB_BetonNormal.setChecked(false);
    // 2. typed strengths or the class's
    setChecked(p.ChB_zusBeton, isOn(r, "zusBetonEnable"));
    m.input.userConcreteStrengthEnabled = p.ChB_zusBeton.checked() ? 1 : 0;
    // 3. the panel opens as the user would open it
    s.categoryPanel(3).expand();
    // 4. strengths, class and its values
    m.input.fck = static_cast<float>(r.real("Fck"));
    showNumber(p.E_fck, m.input.fck, 0);
    m.input.fckCube = static_cast<float>(r.real("Fckcube"));
    showNumber(p.E_fckcube, m.input.fckCube, 0);
    m.input.concreteClassIndex = static_cast<int32_t>(r.integer("BInd"));
    m.derived.psiC = static_cast<float>(r.real("PsiC"));
    m.derived.fbdGood = static_cast<float>(r.real("Fbd1"));
    m.derived.fbdPoor = static_cast<float>(r.real("Fbd2"));
    p.E_Betongute.setText(r.text("Betongute"));
    // the class list shows the class, as everywhere else in the panel
    if (m.input.concreteClassIndex >= 1 && m.input.concreteClassIndex <= kListedClasses)
        selectItem(p.CB_Beton, m.input.concreteClassIndex - 1);
    // 5. cracked or uncracked
    const std::int64_t cracked = r.integer("Vgrund");
    selectItem(p.CB_Vgrund, cracked);
    m.input.isCrackedConcrete = cracked == 0 ? 1 : 0;
    // 6. member thickness and cover
    m.input.memberThickness = static_cast<float>(r.real("BetonDicke"));
    showNumber(p.E_BetonDicke, m.input.memberThickness, 0);
    m.input.concreteCover = static_cast<float>(r.real("BetonDeckung"));
    showNumber(p.E_BetonDeckung, m.input.concreteCover, 0);
    // 7. the edges; a file from before the overrides existed loads them off
    for (const Edge& e : kEdges) {
        const std::string column = nth("Randabstand", e.n);
        const std::string overrideColumn = nth("MinRandabstand", e.n);
        const auto distance = static_cast<float>(r.real(column));
        m.input.*e.distance = distance;
        m.input.*e.overrideOn = r.hasColumn(overrideColumn) && r.integer(overrideColumn) == 1 ? 1 : 0;
        auto& edit = p.get<ui::Edit>(nth("E_Randabstand", e.n));
        showNumber(edit, distance, 0);
        setChecked(p.get<ui::CheckBox>(nth("ChB_Randabstand", e.n)), isOn(r, (column + "Enable").c_str()));
        m.input.*e.present = isOn(r, (column + "Enable").c_str()) ? 1 : 0;
        // The tick's fitting follows the edge reinforcement of the position shown before; the
        // stored distance is the one in force.
        m.input.*e.distance = distance;
        showNumber(edit, distance, 0);
    }
    // 8. the edge and thickness check (with the other input checks)
    s.RunInputChecks();
}
