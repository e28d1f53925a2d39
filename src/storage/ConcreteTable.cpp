#include <array>

#include "model/Document.h"
#include "model/RulesMember.h"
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

// Classes 1 to 14 are C12/15 to C90/105; class 15 only typed strengths reach.
constexpr int kClasses = 15;
// The cracked-or-uncracked list: item 0 cracked, item 1 uncracked.
constexpr int kCrackedItems = 2;

std::string nth(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

} // namespace

std::vector<db::Params> ConcreteTable::values(bool) {
    const ProjectInput& in = m_.input;
    const PanelChoices& type = in.choices;
    db::Params v;
    v.emplace_back("BetonNormal", switchText(type.concreteNormalChecked == 1));
    v.emplace_back("BetonLeicht", switchText(type.concreteLightweightChecked == 1));
    v.emplace_back("zusBetonEnable", switchText(in.userConcreteStrengthEnabled == 1));
    v.emplace_back("Fck", roundedTo(in.fck, 0));
    v.emplace_back("Fckcube", roundedTo(in.fckCube, 0));
    v.emplace_back("BInd", std::int64_t{in.concreteClassIndex});
    v.emplace_back("PsiC", roundedTo(m_.derived.psiC, 2));
    v.emplace_back("Fbd1", roundedTo(m_.derived.fbdGood, 2));
    v.emplace_back("Fbd2", roundedTo(m_.derived.fbdPoor, 2));
    v.emplace_back("Betongute", ConcreteDesignation(in));
    v.emplace_back("BetonRohdichteEnable", switchText(type.concreteDensityEnabled == 1));
    v.emplace_back("BetonRohdichte", std::int64_t{type.concreteDensityItem});
    v.emplace_back("Vgrund", std::int64_t{in.isCrackedConcrete == 1 ? 0 : 1});
    v.emplace_back("BetonDicke", roundedTo(in.memberThickness, 0));
    v.emplace_back("BetonDeckung", roundedTo(in.concreteCover, 0));
    for (const Edge& e : kEdges) {
        const bool present = in.*e.present == 1;
        v.emplace_back(nth("Randabstand", e.n) + "Enable", switchText(present));
        // A cleared edge keeps its distance too, as its disabled edit shows it: a distance the fit
        // to the edge reinforcement raised stays raised when the edge is ticked again, after Open as
        // before it.
        v.emplace_back(nth("Randabstand", e.n), roundedTo(in.*e.distance, 0));
        v.emplace_back(nth("MinRandabstand", e.n), std::int64_t{in.*e.overrideOn == 1 ? 1 : 0});
    }
    return {v};
}

std::string ConcreteTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    for (std::string why : {outside(r, "BInd", 1, kClasses), outside(r, "Vgrund", 0, kCrackedItems - 1),
                            storage::concreteStrengthDamage(r, m_)})
        if (!why.empty()) return why;
    return {};
}

void ConcreteTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    // 1.-3. the concrete type (lightweight concrete is not read), typed strengths or the class's,
    // and the panel opened as the user would open it
    in.userConcreteStrengthEnabled = isOn(r, "zusBetonEnable") ? 1 : 0;
    in.choices.concreteNormalChecked = isOn(r, "BetonNormal") ? 1 : 0;
    views_.showConcreteType(m_);
    // 4. strengths, class and its values
    in.fck = static_cast<float>(r.real("Fck"));
    in.fckCube = static_cast<float>(r.real("Fckcube"));
    in.concreteClassIndex = static_cast<int32_t>(r.integer("BInd"));
    m_.derived.psiC = static_cast<float>(r.real("PsiC"));
    m_.derived.fbdGood = static_cast<float>(r.real("Fbd1"));
    m_.derived.fbdPoor = static_cast<float>(r.real("Fbd2"));
    // Typed strengths: the row holds the class values interpolated at fck to two decimals (the
    // damage check holds it to them); the design reads them as the derivation gives them, so an
    // anchorage length or a pull-out resistance is the one the session computed before the save.
    if (in.userConcreteStrengthEnabled == 1) InterpolateClassValues(m_);
    // 5. cracked or uncracked
    in.isCrackedConcrete = r.integer("Vgrund") == 0 ? 1 : 0;
    // 6. member thickness and cover
    in.memberThickness = static_cast<float>(r.real("BetonDicke"));
    in.concreteCover = static_cast<float>(r.real("BetonDeckung"));
    // the designation names the strengths: the stored one is not read
    views_.showConcrete(m_);
    // 7. the edges; a file from before the overrides existed loads them off
    for (const Edge& e : kEdges) {
        const std::string column = nth("Randabstand", e.n);
        const std::string overrideColumn = nth("MinRandabstand", e.n);
        const auto distance = static_cast<float>(r.real(column));
        in.*e.distance = distance;
        in.*e.overrideOn = r.hasColumn(overrideColumn) && r.integer(overrideColumn) == 1 ? 1 : 0;
        in.*e.present = isOn(r, (column + "Enable").c_str()) ? 1 : 0;
        views_.showConcreteEdge(m_, e.n);
        // The tick's fitting follows the edge reinforcement of the position shown before; the
        // stored distance is the one in force.
        in.*e.distance = distance;
        views_.showConcreteEdge(m_, e.n);
    }
    // 8. the edge and thickness check (with the other input checks)
    views_.runInputChecks();
}
