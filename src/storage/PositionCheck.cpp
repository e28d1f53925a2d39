// The project database's check of a position's rows before they are loaded: every number usable,
// within the limits its panel holds an edit to, and every value one its panel's binding accepts.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/Document.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "panels/BindingTable.h"
#include "platform/base/Utf8.h"
#include "platform/ui/NumberEntry.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"

using db::Sql;
using storage::q;

namespace {

// The place of a table binding's finding ("column X holds Y", "column X holds no value", "the
// position has no row").
storage::DamagePlace placeOf(const std::string& position, const char* table, const std::string& why) {
    storage::DamagePlace place{position, table, {}, {}};
    const std::string column = "column ";
    if (why.rfind(column, 0) == 0) {
        const std::size_t end = why.find(' ', column.size());
        place.column = why.substr(column.size(), end - column.size());
        const std::string rest = end == std::string::npos ? std::string() : why.substr(end + 1);
        if (rest.rfind("holds ", 0) == 0) {
            place.value = rest.substr(6);
            if (place.value.size() >= 2 && place.value.front() == '"' && place.value.back() == '"')
                place.value = place.value.substr(1, place.value.size() - 2);
        } else {
            place.value = rest;
        }
        place.noValue = rest == "holds no value" || place.value.empty();
    } else if (why == "the position has no row") {
        place.noRow = true;
    } else {
        place.value = why;
    }
    return place;
}

// The cell of a number column (INTEGER or FLOAT as declared) that holds no usable number: a text
// that is not a finite number ("NaN", "inf", "1e999", a word), a float that is not finite or too
// large for the single-precision members, an integer column's value that no 32-bit member holds.
// NULL and an empty text read as 0 and pass.
std::optional<storage::DamagePlace> numberDamage(const std::string& position, const storage::TableDef& t,
                                                 const std::vector<db::Row>& rows) {
    for (const db::Row& r : rows)
        for (const storage::ColumnDef& c : t.columns) {
            const std::string_view type = c.type;
            const bool integerColumn = type == "INTEGER";
            if (!integerColumn && type != "FLOAT") continue;
            if (!r.hasColumn(c.name)) continue;
            const db::Value& v = r.value(c.name);
            std::optional<double> number;
            if (const auto* i = std::get_if<std::int64_t>(&v))
                number = static_cast<double>(*i);
            else if (const auto* f = std::get_if<double>(&v))
                number = *f;
            else if (const auto* text = std::get_if<std::string>(&v)) {
                if (text->find_first_not_of(" \t") == std::string::npos) continue;
                number = db::finiteNumber(*text);
            } else
                continue;
            const double limit = integerColumn ? 2147483647.0 : 3.4e38;
            if (!number || !std::isfinite(*number) || *number > limit ||
                *number < -limit - (integerColumn ? 1 : 0))
                return storage::DamagePlace{position, t.name, c.name, r.text(c.name)};
        }
    return std::nullopt;
}

// The cell of a text column longer than its declared width (VARCHAR (n)): the program writes none
// (a position name has at most 25 characters, a switch "true" or "false").
std::optional<storage::DamagePlace> textDamage(const std::string& position, const storage::TableDef& t,
                                               const std::vector<db::Row>& rows) {
    constexpr std::string_view declared = "VARCHAR (";
    for (const db::Row& r : rows)
        for (const storage::ColumnDef& c : t.columns) {
            const std::string_view type = c.type;
            if (type.rfind(declared, 0) != 0 || !r.hasColumn(c.name) || r.isNull(c.name)) continue;
            const std::size_t width = std::stoul(std::string(type.substr(declared.size())));
            if (const std::string text = r.text(c.name); utf8::length(text) > width)
                return storage::DamagePlace{position, t.name, c.name, text};
        }
    return std::nullopt;
}

// The window whose panel writes a table's values (its binding table holds the limits of its edits).
const BindingTable* bindingOfTable(std::string_view table) {
    static const std::pair<std::string_view, const char*> windowOfTable[] = {
        {"Menu_Options", windows::kOptions.name},
        {"Menu02_Schieneschraube", windows::kChannelBolt.name},
        {"Menu03_Beton", windows::kConcrete.name},
        {"Menu05_Zulagebewehrung", windows::kHangerReinforcement.name},
        {"Menu06_Rbewehrung", windows::kEdgeReinforcement.name},
        {"Menu07_Belastung", windows::kLoads.name},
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

// The limits of an edit whose commit takes them from a catalogue rule: the widest the rule gives,
// and past it what a rule writes itself; none known here: no limits but the edit's own.
std::pair<double, double> ruleLimits(const ControlBinding& b, const BindingTable& binding,
                                     const Document& m) {
    const std::string_view column = b.column;
    const auto upperOf = [&](const char* control) {
        const ControlBinding* row = binding.find(control);
        return row ? row->upper : kNoLimit;
    };
    if (column == "BetonDicke") return {-kNoLimit, SetMemberThicknessLimits(m).highest};
    if (column == "Randabstand1" || column == "Randabstand2")
        return {-kNoLimit, SetEdgeDistanceLimits(m).highest};
    // the edges across the channel: the fit to an edge reinforcement of kind 3 or 4 raises them to
    // the leg plus up to twice the cover, past the edit's maximum
    if (column == "Randabstand3" || column == "Randabstand4")
        return {-kNoLimit, std::max<double>(SetEdgeDistanceLimits(m).highest,
                                            ui::kLargestWholeNumber + 2 * upperOf("E_BetonDeckung"))};
    return {-kNoLimit, kNoLimit};
}

// A number outside the limits the panel's commit holds an edit to: the program never writes one,
// but where the program writes past the edit's limits the range widens to what it writes (the
// concrete class list sets the strengths of classes beyond the typed limits; a start value below
// the limits; an edge distance raised by the fit to the edge reinforcement). A whole-number edit
// holds no more than six digits.
std::optional<storage::DamagePlace> limitDamage(const std::string& position, const storage::TableDef& t,
                                                const std::vector<db::Row>& rows, const Document& m) {
    const BindingTable* binding = bindingOfTable(t.name);
    if (!binding) return std::nullopt;
    for (const ControlBinding& b : binding->rows) {
        if ((b.kind != BindingKind::DecimalEdit && b.kind != BindingKind::WholeNumberEdit) || !*b.column)
            continue;
        double lower = b.lower, upper = b.upper;
        if (hasRuleLimits(b)) std::tie(lower, upper) = ruleLimits(b, *binding, m);
        if (b.kind == BindingKind::WholeNumberEdit) {
            // a rule's widening above may pass the edit's own largest number
            lower = std::max<double>(lower, -ui::kLargestWholeNumber);
            if (std::isinf(upper)) upper = ui::kLargestWholeNumber;
        }
        if (std::isinf(lower) && std::isinf(upper)) continue;
        const auto widen = [&](const auto& byClass) {
            for (std::size_t c = 1; c < byClass.size(); ++c)
                if (byClass[c] > 0) {
                    lower = std::min(lower, static_cast<double>(byClass[c]));
                    upper = std::max(upper, static_cast<double>(byClass[c]));
                }
        };
        // a bracket position holds no restraint factor of its own until one is typed (0)
        if (std::string_view(b.column) == "KonsoleEinspanngrad") lower = std::min(lower, 0.0);
        if (std::string_view(b.column) == "Fck") widen(m.catalog.fckByClass);
        if (std::string_view(b.column) == "Fckcube") widen(m.catalog.fckCubeByClass);
        // values are stored as shown, rounded to the edit's decimals
        const double slack = 0.5 * std::pow(10.0, -std::max(b.decimals, 6));
        for (const db::Row& r : rows) {
            if (!r.hasColumn(b.column) || r.isNull(b.column)) continue;
            const auto number = db::finiteNumber(r.text(b.column));
            if (number && *number >= lower - slack && *number <= upper + slack) continue;
            if (number) return storage::DamagePlace{position, t.name, b.column, r.text(b.column)};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<storage::DamagePlace> TDataModule1::damageIn(db::Database& d, const std::string& name) {
    using storage::DamagePlace;
    db::Row position;
    if (!d.queryOne("SELECT * FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name", {{"name", name}},
                    position)) {
        DamagePlace place{name, "Menu01_Position", {}, {}};
        place.noRow = true;
        return place;
    }
    if (auto place = textDamage(name, storage::tableDef("Menu01_Position"), {position})) return place;
    if (auto place = numberDamage(name, storage::tableDef("Menu01_Position"), {position})) return place;
    if (position.isNull("KonBerJ") || position.integer("KonBerJ") < 0 || position.integer("KonBerJ") > 3) {
        DamagePlace place{name, "Menu01_Position", "KonBerJ", position.text("KonBerJ")};
        place.noValue = position.isNull("KonBerJ");
        return place;
    }
    const auto check = [&](const storage::TableDef& t,
                           const std::vector<db::Row>& rows) -> std::optional<DamagePlace> {
        if (auto place = textDamage(name, t, rows)) return place;
        if (auto place = numberDamage(name, t, rows)) return place;
        if (auto place = limitDamage(name, t, rows, model_)) return place;
        if (auto it = bindings_.find(t.name); it != bindings_.end() && it->second)
            if (std::string why = it->second->damage(rows); !why.empty()) return placeOf(name, t.name, why);
        return std::nullopt;
    };
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        if (!t.keyed() || std::string_view(t.name) == "Menu01_Position") continue;
        const auto rows = d.query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                  {{"name", name}});
        if (rows.empty()) {
            DamagePlace place{name, t.name, {}, {}};
            place.noRow = true;
            return place;
        }
        if (auto place = check(t, rows)) return place;
    }
    // The bracket tables the position's variant loads, when it has its rows there.
    const auto variant = static_cast<int>(position.integer("KonBerJ"));
    if (variant == 0 || !d.hasTable(storage::variantMarkerTable(variant))) return std::nullopt;
    db::Row marker;
    if (!d.queryOne(Sql::composed("SELECT 1 AS one FROM " + q(storage::variantMarkerTable(variant)) +
                                  " WHERE " + q(storage::kKeyColumn) + " = :name"),
                    {{"name", name}}, marker))
        return std::nullopt;
    for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
        if (!d.hasTable(t.name)) continue;
        const auto rows = d.query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                  {{"name", name}});
        if (auto place = check(t, rows)) return place;
    }
    return std::nullopt;
}

std::optional<storage::DamagePlace> TDataModule1::projectDataDamage(db::Database& d) {
    const char* table = "Menu01_Projektverwaltung";
    for (const db::Row& r : d.query(Sql::composed("SELECT * FROM " + q(table))))
        for (const storage::ProjectDataLimit& limit : storage::kProjectDataLimits) {
            if (!r.hasColumn(limit.column) || r.isNull(limit.column)) continue;
            const std::string text = r.text(limit.column);
            const bool tooManyLines = std::string_view(limit.column) == "BuroFirma" &&
                                      std::count(text.begin(), text.end(), '\n') >= storage::kMaxOfficeLines;
            if (utf8::length(text) <= limit.characters && !tooManyLines) continue;
            storage::DamagePlace place{{}, table, limit.column, text};
            place.projectData = true;
            return place;
        }
    return std::nullopt;
}

void TDataModule1::CheckPositionRows(const std::string& name) {
    if (const auto place = damageIn(live(), name))
        throw fileError(storage::FileProblem::Damaged, liveDatabaseFile, {}, &*place);
}
