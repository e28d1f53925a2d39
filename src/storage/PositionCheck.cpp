// The project database's check of a position's rows before they are loaded: every number usable,
// within the limits its panel holds an edit to, and every value one its panel's binding accepts.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <unordered_map>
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

namespace {

// The place of a position without its row in a table.
storage::DamagePlace noRowIn(const std::string& position, const char* table) {
    storage::DamagePlace place{position, table, {}, {}};
    place.noRow = true;
    return place;
}

// The check of a position's row in the position list (nullptr: it has none).
std::optional<storage::DamagePlace> positionRowDamage(const std::string& name, const db::Row* position) {
    using storage::DamagePlace;
    if (!position) return noRowIn(name, "Menu01_Position");
    if (auto place = textDamage(name, storage::tableDef("Menu01_Position"), {*position})) return place;
    if (auto place = numberDamage(name, storage::tableDef("Menu01_Position"), {*position})) return place;
    if (position->isNull("KonBerJ") || position->integer("KonBerJ") < 0 || position->integer("KonBerJ") > 3) {
        DamagePlace place{name, "Menu01_Position", "KonBerJ", position->text("KonBerJ")};
        place.noValue = position->isNull("KonBerJ");
        return place;
    }
    return std::nullopt;
}

// The bracket variant whose tables a position loads, from its (checked) row in the position list.
int variantOf(const db::Row& position) {
    return static_cast<int>(position.integer("KonBerJ"));
}

// A table's rows by position key, each position's in stored order: the rows a query for the key
// finds (a key stored as text; NULL and binary keys match no name).
using RowsByKey = std::unordered_map<std::string, std::vector<db::Row>>;
RowsByKey rowsByKey(db::Database& d, const char* table) {
    RowsByKey byKey;
    const std::string key = q(storage::kKeyColumn);
    for (db::Row& r : d.query(Sql::composed("SELECT * FROM " + q(table) + " WHERE typeof(" + key +
                                            ") = 'text' ORDER BY rowid")))
        byKey[std::get<std::string>(r.value(storage::kKeyColumn))].push_back(std::move(r));
    return byKey;
}

} // namespace

std::optional<storage::DamagePlace> TDataModule1::rowsDamage(const std::string& name,
                                                             const storage::TableDef& t,
                                                             const std::vector<db::Row>& rows) {
    if (auto place = textDamage(name, t, rows)) return place;
    if (auto place = numberDamage(name, t, rows)) return place;
    if (auto place = limitDamage(name, t, rows, model_)) return place;
    if (auto it = bindings_.find(t.name); it != bindings_.end() && it->second)
        if (std::string why = it->second->damage(rows); !why.empty()) return placeOf(name, t.name, why);
    return std::nullopt;
}

std::optional<storage::DamagePlace>
TDataModule1::damageIn(db::Database& d, const std::string& name,
                       std::map<std::string, std::vector<db::Row>>* read) {
    db::Row position;
    const bool listed = d.queryOne("SELECT * FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name",
                                   {{"name", name}}, position);
    if (auto place = positionRowDamage(name, listed ? &position : nullptr)) return place;
    const auto rowsOf = [&](const char* table) {
        auto rows = d.query(Sql::composed("SELECT * FROM " + q(table) + " WHERE " + q(storage::kKeyColumn) +
                                          " = :name ORDER BY rowid"),
                            {{"name", name}});
        if (read) (*read)[table] = rows;
        return rows;
    };
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        if (!t.keyed() || std::string_view(t.name) == "Menu01_Position") continue;
        const auto rows = rowsOf(t.name);
        if (rows.empty()) return noRowIn(name, t.name);
        if (auto place = rowsDamage(name, t, rows)) return place;
    }
    // The bracket tables the position's variant loads, when it has its rows there.
    const int variant = variantOf(position);
    if (variant == 0 || !d.hasTable(storage::variantMarkerTable(variant))) return std::nullopt;
    db::Row marker;
    if (!d.queryOne(Sql::composed("SELECT 1 AS one FROM " + q(storage::variantMarkerTable(variant)) +
                                  " WHERE " + q(storage::kKeyColumn) + " = :name"),
                    {{"name", name}}, marker))
        return std::nullopt;
    for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
        if (!d.hasTable(t.name)) continue;
        if (auto place = rowsDamage(name, t, rowsOf(t.name))) return place;
    }
    return std::nullopt;
}

// The same check of every listed position, each table read once: the first damage in the order in
// which damageIn, run position by position down the list, finds it (the positions in stored order,
// within a position its row in the list, the base tables, then its bracket tables).
std::optional<storage::DamagePlace> TDataModule1::damageInProject(db::Database& d) {
    using storage::DamagePlace;
    // The listed names, and each one's first row in the list.
    std::vector<std::string> names;
    for (const db::Row& r : d.query("SELECT \"PositionNames\" FROM \"Menu01_Position\" ORDER BY rowid"))
        names.push_back(r.text("PositionNames"));
    RowsByKey listed = rowsByKey(d, "Menu01_Position");
    // The first damage found so far: its position in the list and the table's place in the order.
    std::size_t firstPosition = names.size();
    int firstTable = 0;
    std::optional<DamagePlace> first;
    const auto found = [&](std::size_t position, int table, DamagePlace place) {
        if (position < firstPosition || (position == firstPosition && table < firstTable)) {
            firstPosition = position;
            firstTable = table;
            first = std::move(place);
        }
    };
    // Each position's variant whose tables it loads (0: none, -1: its row is damaged).
    std::vector<int> variants(names.size(), -1);
    for (std::size_t i = 0; i < names.size() && i <= firstPosition; ++i) {
        const auto it = listed.find(names[i]);
        const db::Row* row = it == listed.end() ? nullptr : &it->second.front();
        if (auto place = positionRowDamage(names[i], row))
            found(i, 0, std::move(*place));
        else
            variants[i] = variantOf(*row);
    }
    listed.clear();
    int table = 0;
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        if (!t.keyed() || std::string_view(t.name) == "Menu01_Position") continue;
        ++table;
        const RowsByKey rows = rowsByKey(d, t.name);
        for (std::size_t i = 0; i < names.size() && i <= firstPosition; ++i) {
            const auto it = rows.find(names[i]);
            if (it == rows.end()) {
                found(i, table, noRowIn(names[i], t.name));
                break;
            }
            if (auto place = rowsDamage(names[i], t, it->second)) {
                found(i, table, std::move(*place));
                break;
            }
        }
    }
    // The bracket tables, after every base table of a position.
    for (int variant = 1; variant <= 3; ++variant) {
        if (std::find(variants.begin(), variants.end(), variant) == variants.end() ||
            !d.hasTable(storage::variantMarkerTable(variant)))
            continue;
        const RowsByKey markers = rowsByKey(d, storage::variantMarkerTable(variant));
        int variantTable = table;
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
            ++variantTable;
            if (!d.hasTable(t.name)) continue;
            const RowsByKey rows = rowsByKey(d, t.name);
            const std::vector<db::Row> none;
            for (std::size_t i = 0; i < names.size() && i <= firstPosition; ++i) {
                if (variants[i] != variant || !markers.contains(names[i])) continue;
                const auto it = rows.find(names[i]);
                if (auto place = rowsDamage(names[i], t, it == rows.end() ? none : it->second)) {
                    found(i, variantTable, std::move(*place));
                    break;
                }
            }
        }
    }
    return first;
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
    checkedRows_.reset();
    std::map<std::string, std::vector<db::Row>> read;
    if (const auto place = damageIn(live(), name, &read))
        throw fileError(storage::FileProblem::Damaged, liveDatabaseFile, {}, &*place);
    checkedRows_ = CheckedRows{name, live_.writeMark(), std::move(read)};
}
