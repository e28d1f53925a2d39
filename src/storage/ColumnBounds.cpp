// What the program writes into each column of the project file, column by column, and the check of
// one stored row against it.
#include "storage/ColumnBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "model/Bindings.h"
#include "model/Document.h"
#include "model/EditNumbers.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "platform/base/Utf8.h"
#include "platform/ui/NumberEntry.h"
#include "storage/TableValues.h"

namespace storage {

namespace {

using enum Bound;

constexpr double kLargestQuantity = 9223372036854775807.0;
// A stored number is the value shown, rounded to its decimals; a single-precision member stored
// unrounded (2.1f as 2.0999999) lies well within this of it.
constexpr double kStoredSlack = 0.5e-6;

// clang-format off
constexpr ColumnBound kBounds[] = {
    {"Menu_Options", "PositionNames", Text},
    {"Menu_Options", "Streckgrenze", Edit},
    {"Menu_Options", "AuslastZulEnable", Switch},
    {"Menu_Options", "Options1", Switch},
    {"Menu_Options", "Options2", Switch},
    {"Menu_Options", "hefbenutzerdefEnable", Switch},
    {"Menu_Options", "hefbenutzerdef", Edit},
    {"Menu_Options", "BerRegel", ByBinding},
    {"Menu_Options", "maxKcrVEnable", Switch},
    {"Menu_Options", "DoppelkerbzahnschraubenEnable", Switch},

    {"Menu01_Projektverwaltung", "Bauvorhaben", Text},
    {"Menu01_Projektverwaltung", "Bauteil", Text},
    {"Menu01_Projektverwaltung", "BuroFirma", Text},
    {"Menu01_Projektverwaltung", "Bearbeiter", Text},
    {"Menu01_Projektverwaltung", "Datum", Text},

    // the bracket variant, checked with the position's tables
    {"Menu01_Position", "KonBerJ", ByBinding},
    {"Menu01_Position", "PositionNames", Text},
    // the quantity edit takes digits only, as many as an integer holds
    {"Menu01_Position", "PositionStuk", Range, 0, kLargestQuantity},

    {"Menu02_Schieneschraube", "PositionNames", Text},
    {"Menu02_Schieneschraube", "Material", ByBinding},
    {"Menu02_Schieneschraube", "Schienenprofil", ByBinding},
    {"Menu02_Schieneschraube", "TypLange", ByBinding},
    {"Menu02_Schieneschraube", "Lange", ByBinding},
    {"Menu02_Schieneschraube", "Edit_Lange", ByBinding},
    {"Menu02_Schieneschraube", "AnzahlAnkerEnable", Switch},
    {"Menu02_Schieneschraube", "ZusSchAnkerEnable", NotRead},
    {"Menu02_Schieneschraube", "AnzahlAnker", ByBinding},
    {"Menu02_Schieneschraube", "Anbauteildicke", Edit},
    {"Menu02_Schieneschraube", "Werkstoffgute", ByBinding},
    {"Menu02_Schieneschraube", "Durchmesser", ByBinding},
    {"Menu02_Schieneschraube", "AbstMontEnable", Switch},
    {"Menu02_Schieneschraube", "Abstand", Edit},
    {"Menu02_Schieneschraube", "Einspanngrad", Edit},
    {"Menu02_Schieneschraube", "KonsoleEnable", ByBinding},
    {"Menu02_Schieneschraube", "LanglochEnable", Switch},
    {"Menu02_Schieneschraube", "Zahnschebendicke", Edit},
    {"Menu02_Schieneschraube", "KonsoleEinspanngrad", Edit},
    {"Menu02_Schieneschraube", "VIRN_PlusEnable", Switch},
    {"Menu02_Schieneschraube", "VIRN_Z4122Enable", Switch},

    {"Menu03_Beton", "PositionNames", Text},
    {"Menu03_Beton", "BetonNormal", Switch},
    {"Menu03_Beton", "BetonLeicht", NotRead},
    {"Menu03_Beton", "zusBetonEnable", Switch},
    // the strengths, checked with the switch of typed strengths (concreteStrengthDamage)
    {"Menu03_Beton", "Fck", ByBinding},
    {"Menu03_Beton", "Fckcube", ByBinding},
    {"Menu03_Beton", "BInd", ByBinding},
    {"Menu03_Beton", "PsiC", ByBinding},
    {"Menu03_Beton", "Fbd1", ByBinding},
    {"Menu03_Beton", "Fbd2", ByBinding},
    {"Menu03_Beton", "Betongute", ClassName},
    {"Menu03_Beton", "BetonRohdichteEnable", NotRead},
    {"Menu03_Beton", "BetonRohdichte", NotRead},
    {"Menu03_Beton", "Vgrund", ByBinding},
    {"Menu03_Beton", "BetonDicke", Edit},
    {"Menu03_Beton", "BetonDeckung", Edit},
    {"Menu03_Beton", "Randabstand1Enable", Switch},
    {"Menu03_Beton", "Randabstand1", Edit},
    {"Menu03_Beton", "MinRandabstand1", Range, 0, 1},
    {"Menu03_Beton", "Randabstand2Enable", Switch},
    {"Menu03_Beton", "Randabstand2", Edit},
    {"Menu03_Beton", "MinRandabstand2", Range, 0, 1},
    {"Menu03_Beton", "Randabstand3Enable", Switch},
    {"Menu03_Beton", "Randabstand3", Edit},
    {"Menu03_Beton", "MinRandabstand3", Range, 0, 1},
    {"Menu03_Beton", "Randabstand4Enable", Switch},
    {"Menu03_Beton", "Randabstand4", Edit},
    {"Menu03_Beton", "MinRandabstand4", Range, 0, 1},

    {"Menu04_Bewehrung", "PositionNames", Text},
    {"Menu04_Bewehrung", "Unbewehrter", Switch},
    {"Menu04_Bewehrung", "Normal", Switch},
    {"Menu04_Bewehrung", "Dicht", Switch},

    {"Menu05_Zulagebewehrung", "PositionNames", Text},
    // the leg the design used grows with the loads
    {"Menu05_Zulagebewehrung", "zbzLb", Finite},
    {"Menu05_Zulagebewehrung", "ZbewehrungEnable", Switch},
    {"Menu05_Zulagebewehrung", "DurchmesBug", ByBinding},
    {"Menu05_Zulagebewehrung", "AnzAnker", ByBinding},
    {"Menu05_Zulagebewehrung", "minSchenkelLgZ", Edit},
    {"Menu05_Zulagebewehrung", "Verbund", ByBinding},
    {"Menu05_Zulagebewehrung", "Bugelform", ByBinding},

    {"Menu06_Rbewehrung", "PositionNames", Text},
    {"Menu06_Rbewehrung", "SteckerBu", Switch},
    {"Menu06_Rbewehrung", "GeschloseneBu", Switch},
    {"Menu06_Rbewehrung", "rbqLbZ", Finite},
    {"Menu06_Rbewehrung", "RandBewehrung", ByBinding},
    {"Menu06_Rbewehrung", "DurchmesRand2", ByBinding},
    {"Menu06_Rbewehrung", "DurchmesBug", ByBinding},
    {"Menu06_Rbewehrung", "AnzAnker", ByBinding},
    {"Menu06_Rbewehrung", "minSchenkelLgQ", Edit},
    {"Menu06_Rbewehrung", "Verbund2", ByBinding},
    {"Menu06_Rbewehrung", "Bugelform2", ByBinding},

    {"Menu07_Belastung", "PositionNames", Text},
    {"Menu07_Belastung", "Lasttyp", ByBinding},
    {"Menu07_Belastung", "BemesEnable", Switch},
    {"Menu07_Belastung", "WertYG", Edit},
    {"Menu07_Belastung", "WertYQ", Edit},
    {"Menu07_Belastung", "WertYFatf", Edit},
    {"Menu07_Belastung", "Lastabst", Edit},
    {"Menu07_Belastung", "AnzahlLast", Edit},
    {"Menu07_Belastung", "VerschibDefEnable", Switch},
    {"Menu07_Belastung", "BrandbelastungEnable", Switch},
    {"Menu07_Belastung", "FeuerWiderStDauer", ByBinding},
    {"Menu07_Belastung", "BeflammRichtung", ByBinding},
    {"Menu07_Belastung", "DynamEnable", Switch},
    {"Menu07_Belastung", "LastwechselzahlN", Edit},
    {"Menu07_Belastung", "deltaNEk", Edit},

    {"Menu07_deltaX", "PositionNames", Text},
    // the profile slot of the row
    {"Menu07_deltaX", "SchInd", Range, 1, 10},
    {"Menu07_deltaX", "E_VerschibDef", Edit},
    // the range of the row's own profile slot, bounded as the edit that shows it
    {"Menu07_deltaX", "deltaX", Edit},

    {"Menu07_LastGrid", "PositionNames", Text},
    {"Menu07_LastGrid", "LastNames", Text},
    {"Menu07_LastGrid", "KraftN", Finite},
    {"Menu07_LastGrid", "KraftVy", Finite},
    {"Menu07_LastGrid", "KraftVx", Finite},
    {"Menu07_LastGrid", "KraftX1", Finite},
    {"Menu07_LastGrid", "LastNg", Finite},
    {"Menu07_LastGrid", "LastNq", Finite},
    {"Menu07_LastGrid", "LastVyg", Finite},
    {"Menu07_LastGrid", "LastVyq", Finite},
    {"Menu07_LastGrid", "LastVxg", Finite},
    {"Menu07_LastGrid", "LastVxq", Finite},
    {"Menu07_LastGrid", "KraftX2", Finite},

    {"Menu09_1_Konsolenabmessungen", "PositionNames", Text},
    {"Menu09_1_Konsolenabmessungen", "KonAr1", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonAr2", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonH", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonB", Edit},
    {"Menu09_1_Konsolenabmessungen", "DruckpunktEnable", Switch},
    {"Menu09_1_Konsolenabmessungen", "KonBp", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonCp", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonBoltDs", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonBoltAnz", Edit},
    {"Menu09_1_Konsolenabmessungen", "KonDxEnable", Switch},
    {"Menu09_1_Konsolenabmessungen", "KonDx", Edit},

    {"Menu10_1_KonsolenBelastung", "PositionNames", Text},
    {"Menu10_1_KonsolenBelastung", "KonAx", Edit},
    {"Menu10_1_KonsolenBelastung", "KonAz", Edit},
    {"Menu10_1_KonsolenBelastung", "KonNd", Edit},
    {"Menu10_1_KonsolenBelastung", "KonVyd", Edit},
    {"Menu10_1_KonsolenBelastung", "KonVxd", Edit},
    {"Menu10_1_KonsolenBelastung", "BrandbelastungEnable", Switch},
    {"Menu10_1_KonsolenBelastung", "Feuerwiderst", ByBinding},
    {"Menu10_1_KonsolenBelastung", "Beflammungs", ByBinding},

    {"Menu09_2_Konsolenabmessungen", "PositionNames", Text},
    {"Menu09_2_Konsolenabmessungen", "KonAr1", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonAr2", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonH", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonB", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonRiAb", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonBoltDs", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonBoltAnz", Edit},
    {"Menu09_2_Konsolenabmessungen", "KonDxEnable", Switch},
    {"Menu09_2_Konsolenabmessungen", "KonDx", Edit},

    {"Menu10_2_KonsolenBelastung", "PositionNames", Text},
    {"Menu10_2_KonsolenBelastung", "KonAy", Edit},
    {"Menu10_2_KonsolenBelastung", "KonAz", Edit},
    {"Menu10_2_KonsolenBelastung", "KonNd", Edit},
    {"Menu10_2_KonsolenBelastung", "KonVyd", Edit},
    {"Menu10_2_KonsolenBelastung", "KonVxd", Edit},
    {"Menu10_2_KonsolenBelastung", "BrandbelastungEnable", Switch},
    {"Menu10_2_KonsolenBelastung", "Feuerwiderst", ByBinding},
    {"Menu10_2_KonsolenBelastung", "Beflammungs", ByBinding},

    {"Menu09_3_Konsolenabmessungen", "PositionNames", Text},
    {"Menu09_3_Konsolenabmessungen", "KonX", Edit},
    {"Menu09_3_Konsolenabmessungen", "KonAr1", Edit},
    {"Menu09_3_Konsolenabmessungen", "KonAr2", Edit},
    {"Menu09_3_Konsolenabmessungen", "KonB", Edit},
    {"Menu09_3_Konsolenabmessungen", "DruckpunktEnable", Switch},
    {"Menu09_3_Konsolenabmessungen", "KonBp", Edit},
    {"Menu09_3_Konsolenabmessungen", "KonCp", Edit},
    {"Menu09_3_Konsolenabmessungen", "KonDxEnable", Switch},
    {"Menu09_3_Konsolenabmessungen", "KonDx", Edit},

    {"Menu09_3_BoltGrid", "PositionNames", Text},
    {"Menu09_3_BoltGrid", "BoltNames", Text},
    {"Menu09_3_BoltGrid", "KonBoltX", ByBinding},

    {"Menu10_3_KonsolenBelastung", "PositionNames", Text},
    {"Menu10_3_KonsolenBelastung", "KonAx", Edit},
    {"Menu10_3_KonsolenBelastung", "KonAy", Edit},
    {"Menu10_3_KonsolenBelastung", "KonNd", Edit},
    {"Menu10_3_KonsolenBelastung", "KonVyd", Edit},
    {"Menu10_3_KonsolenBelastung", "KonVxd", Edit},
    {"Menu10_3_KonsolenBelastung", "KonMzd", Edit},
    {"Menu10_3_KonsolenBelastung", "KonMxd", Edit},
    {"Menu10_3_KonsolenBelastung", "KonMyd", Edit},
    {"Menu10_3_KonsolenBelastung", "BrandbelastungEnable", Switch},
    {"Menu10_3_KonsolenBelastung", "Feuerwiderst", ByBinding},
    {"Menu10_3_KonsolenBelastung", "Beflammungs", ByBinding},
};
// clang-format on

// The window whose panel writes a table's values (its binding table holds the limits of its edits).
const BindingTable* bindingOfTable(std::string_view table) {
    static const std::pair<std::string_view, const char*> windowOfTable[] = {
        {"Menu_Options", windows::kOptions.name},
        {"Menu02_Schieneschraube", windows::kChannelBolt.name},
        {"Menu03_Beton", windows::kConcrete.name},
        {"Menu05_Zulagebewehrung", windows::kHangerReinforcement.name},
        {"Menu06_Rbewehrung", windows::kEdgeReinforcement.name},
        {"Menu07_Belastung", windows::kLoads.name},
        {"Menu07_deltaX", windows::kLoads.name},
        {"Menu09_1_Konsolenabmessungen", windows::kBracketDimensions1.name},
        {"Menu09_2_Konsolenabmessungen", windows::kBracketDimensions2.name},
        {"Menu09_3_Konsolenabmessungen", windows::kBracketDimensions3.name},
        {"Menu10_1_KonsolenBelastung", windows::kBracketLoads1.name},
        {"Menu10_2_KonsolenBelastung", windows::kBracketLoads2.name},
        {"Menu10_3_KonsolenBelastung", windows::kBracketLoads3.name},
    };
    for (const auto& [t, window] : windowOfTable)
        if (t == table) return bindingTableOf(window);
    return nullptr;
}

// The binding row that writes a column (nullptr: none).
const ControlBinding* rowOfColumn(const BindingTable& binding, std::string_view column) {
    for (const ControlBinding& row : binding.rows)
        if (column == row.column) return &row;
    return nullptr;
}

// The limits of an edit whose commit takes them from a catalogue rule: the widest the rule gives,
// and past it what a rule writes itself; none known here: no limits but the edit's own.
std::pair<double, double> ruleLimits(std::string_view column, const BindingTable& binding,
                                     const Document& m) {
    const auto upperOf = [&](std::string_view stored) {
        const ControlBinding* row = rowOfColumn(binding, stored);
        return row ? row->upper : kNoLimit;
    };
    if (column == "BetonDicke") return {-kNoLimit, SetMemberThicknessLimits(m).highest};
    if (column == "Randabstand1" || column == "Randabstand2")
        return {-kNoLimit, SetEdgeDistanceLimits(m).highest};
    // the edges across the channel: the fit to an edge reinforcement of kind 3 or 4 raises them to
    // the leg plus up to twice the cover, past the edit's maximum (and c1,2 further with a leg a
    // design raised: raisedByDesign)
    if (column == "Randabstand3" || column == "Randabstand4")
        return {-kNoLimit, std::max<double>(SetEdgeDistanceLimits(m).highest,
                                            ui::kLargestWholeNumber + 2 * upperOf("BetonDeckung"))};
    return {-kNoLimit, kNoLimit};
}

// A column whose value a design raises past its edit's limits: the reinforcement verification
// raises the hanger and edge reinforcement legs to what the loads need (a design load of 1e6 kN
// needs legs of millions of millimetres) and stores them, and the design's fit to a calculated edge
// reinforcement with c1,1 alone raises c1,2 to such a leg plus twice the cover less c1,1. Bounded by
// the float its member holds alone.
bool raisedByDesign(std::string_view table, std::string_view column) {
    return (table == "Menu05_Zulagebewehrung" && column == "minSchenkelLgZ") ||
           (table == "Menu06_Rbewehrung" && column == "minSchenkelLgQ") ||
           (table == "Menu03_Beton" && column == "Randabstand3");
}

// The range of an edit's column: the limits the panel's commit holds the edit to; where the program
// writes past them the range widens to what it writes (an edge distance raised by the fit to the
// edge reinforcement). A whole-number edit holds no more than six digits.
std::pair<double, double> editRange(const ColumnBound& c, const Document& m) {
    const BindingTable* binding = bindingOfTable(c.table);
    const ControlBinding* b = editOf(c);
    if (!b) return {-kNoLimit, kNoLimit};
    const std::string_view column = c.column;
    double lower = b->lower, upper = b->upper;
    if (hasRuleLimits(*b)) std::tie(lower, upper) = ruleLimits(column, *binding, m);
    if (b->kind == BindingKind::WholeNumberEdit) {
        // a rule's widening above may pass the edit's own largest number
        lower = std::max<double>(lower, -ui::kLargestWholeNumber);
        if (std::isinf(upper)) upper = ui::kLargestWholeNumber;
    }
    if (raisedByDesign(c.table, column)) upper = kNoLimit;
    // values are stored as shown, rounded to the edit's decimals
    return {lower - kStoredSlack, upper + kStoredSlack};
}

// "C", digits, "/", digits: a class of the list or the class typed strengths make.
bool isClassName(std::string_view text) {
    const auto slash = text.find('/');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() <= 6 &&
               part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return text.size() > 1 && text.front() == 'C' && slash != std::string::npos &&
           digits(text.substr(1, slash - 1)) && digits(text.substr(slash + 1));
}

// A lowest and a largest number.
struct Span {
    double lower, upper;
    void widen(double v) {
        lower = std::min(lower, v);
        upper = std::max(upper, v);
    }
    bool holds(double v) const { return v >= lower - kStoredSlack && v <= upper + kStoredSlack; }
};

// The strengths typed strengths leave in the model: fck and fck,cube within their edits' limits,
// and the other strength as the class rule derives it from a whole number typed when the two fall
// into different classes (fck 89 lies in C80/95: fck,cube = 89 · 95 / 80 = 105.69, shown 106).
std::pair<Span, Span> typedStrengths(const Document& m) {
    const BindingTable& binding = *bindingOfTable("Menu03_Beton");
    const ControlBinding& fckEdit = *rowOfColumn(binding, "Fck");
    const ControlBinding& cubeEdit = *rowOfColumn(binding, "Fckcube");
    Span fck{fckEdit.lower, fckEdit.upper}, cube{cubeEdit.lower, cubeEdit.upper};
    const ProductCatalog& c = m.catalog;
    // the other strength of a whole number typed, as DeriveConcreteClass computes it
    const auto derived = [&](double typed, int32_t isCube) -> std::optional<double> {
        const int32_t cls = FindConcreteClassIndex(c, isCube, static_cast<float>(typed));
        if (cls < 1) return std::nullopt;
        const auto k = static_cast<std::size_t>(cls);
        const float ratio = c.fckByClass[k] / c.fckCubeByClass[k];
        const float other =
            isCube == 1 ? static_cast<float>(typed) * ratio : static_cast<float>(typed) / ratio;
        return EditShownValue(other, 0);
    };
    for (double v = std::ceil(fckEdit.lower); v <= fckEdit.upper; ++v)
        if (const auto d = derived(v, 0)) cube.widen(*d);
    for (double v = std::ceil(cubeEdit.lower); v <= cubeEdit.upper; ++v)
        if (const auto d = derived(v, 1)) fck.widen(*d);
    return {fck, cube};
}

} // namespace

std::string concreteStrengthDamage(const db::Row& r, const Document& m) {
    const auto holds = [&](const char* column) {
        const db::Value& v = r.value(column);
        if (std::holds_alternative<std::nullptr_t>(v))
            return std::string("column ") + column + " holds no value";
        return std::string("column ") + column + " holds " + db::textOf(v);
    };
    for (const char* column : {"Fck", "Fckcube"})
        if (r.isNull(column)) return holds(column);
    const ProductCatalog& c = m.catalog;
    if (table_values::isOn(r, "zusBetonEnable")) {
        const auto [fck, cube] = typedStrengths(m);
        if (!fck.holds(r.real("Fck"))) return holds("Fck");
        if (!cube.holds(r.real("Fckcube"))) return holds("Fckcube");
        // Typed strengths hold the class a strength falls in (never C100/115) and its values
        // interpolated at the stored fck between that class and the next. A cube strength typed
        // near the top of its class gives an fck of the next class (74 in C55/67: fck 61), so the
        // share passes 1 and the values pass the next class's (psi_c 3.05 over C60/75's 3.0): the
        // row holds what the class rule gives, to the two decimals it is stored with.
        constexpr std::int64_t kHighestStrengthClass = kConcreteClassCount - 1;
        if (std::string why = table_values::outside(r, "BInd", 1, kHighestStrengthClass); !why.empty())
            return why;
        const auto k = static_cast<std::size_t>(r.integer("BInd"));
        const double share = (r.real("Fck") - c.fckByClass[k]) / (c.fckByClass[k + 1] - c.fckByClass[k]);
        const std::pair<const char*, const std::array<float, kConcreteClassCount + 1>&> interpolated[] = {
            {"PsiC", c.psiCByClass}, {"Fbd1", c.fbdGoodByClass}, {"Fbd2", c.fbdPoorByClass}};
        for (const auto& [column, byClass] : interpolated) {
            if (r.isNull(column)) return holds(column);
            const double value = byClass[k] + (static_cast<double>(byClass[k + 1]) - byClass[k]) * share;
            if (!(std::abs(r.real(column) - value) <= 0.005 + kStoredSlack)) return holds(column);
        }
        return {};
    }
    // Without typed strengths the strengths are the class's own: the row of the stored class (the
    // load takes the class from BInd; the name beside it is only shown), or C30/37's, which a new
    // position's reset wrote under whichever class the list showed. Of the two, the one the row
    // holds in more columns (the stored class's of equals) is what the row was meant to be: the
    // row is sound when it holds all of that class's values, else the first column that differs
    // from it is named.
    if (std::string why = table_values::outside(r, "BInd", 1, kConcreteClassCount); !why.empty()) return why;
    constexpr std::size_t kResetClass = 5; // C30/37
    const auto storedClass = static_cast<std::size_t>(r.integer("BInd"));
    struct ClassColumn {
        const char* column;
        const std::array<float, kConcreteClassCount + 1>& byClass;
        int decimals; // as the table writes it
    };
    const ClassColumn columns[] = {{"Fck", c.fckByClass, 0},
                                   {"Fckcube", c.fckCubeByClass, 0},
                                   {"PsiC", c.psiCByClass, 2},
                                   {"Fbd1", c.fbdGoodByClass, 2},
                                   {"Fbd2", c.fbdPoorByClass, 2}};
    const auto differs = [&](const ClassColumn& col, std::size_t k) {
        return std::abs(r.real(col.column) - table_values::roundedTo(col.byClass[k], col.decimals)) >
               kStoredSlack;
    };
    std::size_t nearest = storedClass, fewest = std::size(columns) + 1;
    for (const std::size_t k : {storedClass, kResetClass}) {
        const auto differing = static_cast<std::size_t>(std::count_if(
            std::begin(columns), std::end(columns), [&](const ClassColumn& col) { return differs(col, k); }));
        if (differing < fewest) std::tie(nearest, fewest) = std::pair{k, differing};
    }
    for (const ClassColumn& col : columns)
        if (differs(col, nearest)) return holds(col.column);
    return {};
}

const ControlBinding* editOf(const ColumnBound& c) {
    const BindingTable* binding = bindingOfTable(c.table);
    if (!binding || c.bound != Edit) return nullptr;
    // a profile slot's own range is the one the range edit shows for that profile
    if (std::string_view(c.table) == "Menu07_deltaX" && std::string_view(c.column) == "deltaX")
        return rowOfColumn(*binding, "E_VerschibDef");
    return rowOfColumn(*binding, c.column);
}

std::span<const ColumnBound> columnBounds() {
    return kBounds;
}

const ColumnBound* columnBound(std::string_view table, std::string_view column) {
    for (const ColumnBound& c : kBounds)
        if (table == c.table && column == c.column) return &c;
    return nullptr;
}

RowCheck::RowCheck(const TableDef& t, const std::vector<std::string>& resultColumns, const Document& m)
    : table_(t.name) {
    for (const ColumnDef& c : t.columns) {
        const auto at = std::find(resultColumns.begin(), resultColumns.end(), std::string_view(c.name));
        if (at == resultColumns.end()) continue;
        const ColumnBound* bound = columnBound(t.name, c.name);
        if (bound && bound->bound == NotRead) continue;
        Column column{c.name, static_cast<std::size_t>(at - resultColumns.begin()), Column::Text};
        const std::string_view type = c.type;
        // a text no longer than its column (VARCHAR (n)): the program writes none longer
        constexpr std::string_view declared = "VARCHAR (";
        if (type.rfind(declared, 0) == 0) {
            column.width = std::stoul(std::string(type.substr(declared.size())));
            if (bound && bound->bound == Switch) column.kind = Column::Switch;
            if (bound && bound->bound == ClassName) column.kind = Column::ClassName;
            columns_.push_back(column);
            continue;
        }
        const bool integerColumn = type == "INTEGER";
        if (!integerColumn && type != "FLOAT") continue;
        column.kind = Column::Number;
        // a bracket position holds no restraint factor of its own until one is typed: 0, or one
        // within the edit's limits
        column.orZero = bound && bound->bound == Edit && std::string_view(c.name) == "KonsoleEinspanngrad";
        if (bound && bound->bound == Range) {
            column.lower = bound->lower;
            column.upper = bound->upper;
        } else {
            // a finite number that its member holds (a 32-bit integer, a single-precision float)
            // within the range of its bound
            const double limit = integerColumn ? 2147483647.0 : 3.4e38;
            std::pair<double, double> range{-kNoLimit, kNoLimit};
            if (bound && bound->bound == Edit) range = editRange(*bound, m);
            column.lower = std::max(-limit - (integerColumn ? 1 : 0), range.first);
            column.upper = std::min(limit, range.second);
        }
        columns_.push_back(column);
    }
}

namespace {

// A row's values in result order, read as the check reads them.
struct ValuesRead {
    std::span<const db::Value> values;
    bool has(std::size_t i) const { return i < values.size(); }
    db::Cursor::Kind kind(std::size_t i) const {
        const db::Value& v = values[i];
        if (std::holds_alternative<std::int64_t>(v)) return db::Cursor::Kind::Integer;
        if (std::holds_alternative<double>(v)) return db::Cursor::Kind::Float;
        if (std::holds_alternative<std::string>(v)) return db::Cursor::Kind::Text;
        return db::Cursor::Kind::Null;
    }
    std::int64_t integer(std::size_t i) const { return std::get<std::int64_t>(values[i]); }
    double real(std::size_t i) const { return std::get<double>(values[i]); }
    std::string_view text(std::size_t i) const { return std::get<std::string>(values[i]); }
    std::string textOf(std::size_t i) const { return db::textOf(values[i]); }
};

// A cursor's current row.
struct CursorRead {
    const db::Cursor& row;
    bool has(std::size_t i) const { return i < row.columns()->size(); }
    db::Cursor::Kind kind(std::size_t i) const { return row.kind(static_cast<int>(i)); }
    std::int64_t integer(std::size_t i) const { return row.integer(static_cast<int>(i)); }
    double real(std::size_t i) const { return row.real(static_cast<int>(i)); }
    std::string_view text(std::size_t i) const { return row.text(static_cast<int>(i)); }
    std::string textOf(std::size_t i) const { return db::textOf(row.value(static_cast<int>(i))); }
};

} // namespace

template <class Values> int RowCheck::firstDamaged(const Values& row) const {
    using Kind = db::Cursor::Kind;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const Column& c = columns_[k];
        if (!row.has(c.index)) continue;
        const Kind kind = row.kind(c.index);
        if (kind == Kind::Null) continue;
        if (c.kind != Column::Number) {
            // a number in a text column: the switch and class columns hold none; another text
            // column one as long as the number's text
            if (kind != Kind::Text) {
                if (c.kind != Column::Text || row.textOf(c.index).size() > c.width)
                    return static_cast<int>(k);
                continue;
            }
            const std::string_view text = row.text(c.index);
            if (utf8::length(text) > c.width) return static_cast<int>(k);
            if (c.kind == Column::Switch && text != "true" && text != "false") return static_cast<int>(k);
            if (c.kind == Column::ClassName && !text.empty() && !isClassName(text))
                return static_cast<int>(k);
            continue;
        }
        double number;
        if (kind == Kind::Integer) {
            number = static_cast<double>(row.integer(c.index));
        } else if (kind == Kind::Float) {
            number = row.real(c.index);
        } else {
            // a text that holds nothing ("", blanks) reads as 0
            const std::string_view text = row.text(c.index);
            if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
            const std::optional<double> typed = db::finiteNumber(text);
            if (!typed) return static_cast<int>(k);
            number = *typed;
        }
        if (c.orZero && number == 0) continue;
        if (!std::isfinite(number) || number < c.lower || number > c.upper) return static_cast<int>(k);
    }
    return -1;
}

std::optional<DamagePlace> RowCheck::damage(const std::string& position,
                                            std::span<const db::Value> row) const {
    const int k = firstDamaged(ValuesRead{row});
    if (k < 0) return std::nullopt;
    const Column& c = columns_[static_cast<std::size_t>(k)];
    return DamagePlace{position, table_, c.name, db::textOf(row[c.index])};
}

std::optional<DamagePlace> RowCheck::damage(const std::string& position, const db::Cursor& row) const {
    const int k = firstDamaged(CursorRead{row});
    if (k < 0) return std::nullopt;
    const Column& c = columns_[static_cast<std::size_t>(k)];
    return DamagePlace{position, table_, c.name, CursorRead{row}.textOf(c.index)};
}

} // namespace storage
