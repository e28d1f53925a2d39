// The project database's check of a position's rows before they are loaded: every value one the
// program can write (the bound of its column) and one its panel's binding accepts.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/Document.h"
#include "platform/base/Utf8.h"
#include "storage/ColumnBounds.h"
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

// The first value of the rows that the program cannot have written, column by column.
std::optional<storage::DamagePlace> valueDamage(const std::string& position, const storage::TableDef& t,
                                                const std::vector<db::Row>& rows, const Document& m) {
    for (const db::Row& r : rows)
        if (auto place = storage::rowDamage(position, t, r, m)) return place;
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
std::optional<storage::DamagePlace> positionRowDamage(const std::string& name, const db::Row* position,
                                                      const Document& m) {
    using storage::DamagePlace;
    if (!position) return noRowIn(name, "Menu01_Position");
    if (auto place = storage::rowDamage(name, storage::tableDef("Menu01_Position"), *position, m))
        return place;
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
    if (auto place = valueDamage(name, t, rows, model_)) return place;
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
    if (auto place = positionRowDamage(name, listed ? &position : nullptr, model_)) return place;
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
        if (auto place = positionRowDamage(names[i], row, model_))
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
