// The project database's check of a position's rows before they are loaded: every value one the
// program can write (the bound of its column) and one its panel's binding accepts.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "platform/base/Utf8.h"
#include "storage/ColumnBounds.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"

using db::Sql;
using storage::q;

namespace {

// The place of a table binding's finding ("column X holds Y", "column X holds no value", "the
// position has no row", a count of rows).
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
    } else if (!storage::readRowCountFinding(why, place)) {
        place.value = why;
    }
    return place;
}

// The first value of the rows that the program cannot have written, column by column.
std::optional<storage::DamagePlace> valueDamage(const std::string& position, const storage::TableDef& t,
                                                const std::vector<db::Row>& rows, const Document& m) {
    if (rows.empty()) return std::nullopt;
    const storage::RowCheck check(t, rows.front().columns(), m);
    for (const db::Row& r : rows)
        if (auto place = check.damage(position, r)) return place;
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

// The check of a position's row in the position list (nullptr: it has none), its values by the
// list's check.
std::optional<storage::DamagePlace> positionRowDamage(const std::string& name, const db::Row* position,
                                                      const storage::RowCheck& check) {
    using storage::DamagePlace;
    if (!position) return noRowIn(name, "Menu01_Position");
    if (auto place = check.damage(name, *position)) return place;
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

// Names looked up without a copy of the text read.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};
template <class T> using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// The place of the position key among a result's columns.
int keyColumnOf(const db::Cursor& rows, const char* table) {
    const auto& columns = *rows.columns();
    const auto at = std::find(columns.begin(), columns.end(), std::string_view(storage::kKeyColumn));
    if (at == columns.end())
        throw db::Error(std::string("no column ") + storage::kKeyColumn + " in " + table);
    return static_cast<int>(at - columns.begin());
}

// The rows of a table in stored order, with their rowids; only those whose key is stored as text
// are a position's (NULL and binary keys match no name).
db::Cursor storedRows(db::Database& d, const char* table) {
    return d.cursorWithRowid(Sql::composed("SELECT *, rowid FROM " + q(table) + " ORDER BY rowid"));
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

Sql TDataModule1::positionRowsQuery(db::Database& d, const char* columns, const char* table,
                                    const std::string& name) {
    std::string where = q(storage::kKeyColumn) + " = :name";
    if (&d == &live_)
        if (const auto rowids = keyRows_.rowsOf(d, table, storage::kKeyColumn, name)) {
            // the rows whose key may be the name, found by their rowids, then selected by the key
            std::string list;
            for (const std::int64_t rowid : *rowids)
                list += (list.empty() ? "" : ",") + std::to_string(rowid);
            where = "rowid IN (" + list + ") AND " + where;
        }
    return Sql::composed(std::string("SELECT ") + columns + " FROM " + q(table) + " WHERE " + where +
                         " ORDER BY rowid");
}

std::optional<storage::DamagePlace>
TDataModule1::damageIn(db::Database& d, const std::string& name,
                       std::map<std::string, std::vector<db::Row>>* read) {
    db::Row position;
    const bool listed =
        d.queryOne(positionRowsQuery(d, "*", "Menu01_Position", name), {{"name", name}}, position);
    const storage::RowCheck listCheck(storage::tableDef("Menu01_Position"), position.columns(), model_);
    if (auto place = positionRowDamage(name, listed ? &position : nullptr, listCheck)) return place;
    const auto rowsOf = [&](const char* table) {
        auto rows = d.query(positionRowsQuery(d, "*", table, name), {{"name", name}});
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
    if (!d.queryOne(positionRowsQuery(d, "1 AS one", storage::variantMarkerTable(variant), name),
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
// within a position its row in the list, the base tables, then its bracket tables). Positions of
// one name have the same rows: the first of them stands for all.
std::optional<storage::DamagePlace> TDataModule1::damageInProject(db::Database& d, CheckedRows* shown) {
    using storage::DamagePlace;
    // The listed names, the first position of each name, and the check of each name's first row in
    // the list: its damage, else the variant whose tables it loads.
    std::vector<std::string> names;
    ByName<std::size_t> positionOf;
    struct ListedRow {
        std::optional<DamagePlace> damage;
        int variant = 0;
    };
    ByName<ListedRow> listed;
    {
        const storage::TableDef& t = storage::tableDef("Menu01_Position");
        db::Cursor rows = storedRows(d, t.name);
        const int key = keyColumnOf(rows, t.name);
        const storage::RowCheck check(t, *rows.columns(), model_);
        storage::KeyRowIndex::TableRows index = keyRows_.readWhole(d, t.name, storage::kKeyColumn);
        std::vector<db::Value> values;
        while (rows.next()) {
            const bool textKey = rows.isText(key);
            rows.read(values);
            std::string name = db::textOf(values[static_cast<std::size_t>(key)]);
            if (textKey)
                index.textKey(name, rows.rowid());
            else
                index.otherKey(rows, key);
            if (textKey && !listed.contains(name)) {
                const db::Row row(rows.columns(), values);
                ListedRow& checked = listed[name];
                checked.damage = positionRowDamage(name, &row, check);
                if (!checked.damage) checked.variant = variantOf(row);
            }
            positionOf.try_emplace(name, names.size());
            names.push_back(std::move(name));
        }
        index.done();
    }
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
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto it = listed.find(names[i]);
        if (it == listed.end()) {
            found(i, 0, noRowIn(names[i], "Menu01_Position"));
            break;
        }
        if (it->second.damage) {
            found(i, 0, std::move(*it->second.damage));
            break;
        }
        variants[i] = it->second.variant;
    }
    listed.clear();
    // The first position of each name.
    std::vector<bool> firstOfName(names.size());
    for (const auto& [name, position] : positionOf)
        firstOfName[position] = true;
    // The position an Open shows, whose rows are kept.
    const std::size_t shownPosition = shown && !names.empty() ? positionOf.at(names.back()) : names.size();
    if (shown) *shown = CheckedRows{names.empty() ? std::string() : names.back(), {}};
    // One table's rows of the positions that load it (those before the first damage so far): the
    // first damage among them, as rowsDamage finds it position by position. A value's damage ends
    // the reading of the positions after it; the binding checks each earlier position's rows.
    const auto checkTable = [&](const storage::TableDef& t, int table, const auto& loads, bool rowNeeded) {
        TableBinding* binding = nullptr;
        if (const auto it = bindings_.find(t.name);
            it != bindings_.end() && it->second && it->second->checksRows())
            binding = it->second;
        std::size_t end = firstPosition;
        std::optional<DamagePlace> damageAtEnd;
        std::vector<bool> hasRow(end);
        std::vector<std::vector<db::Row>> rowsOf(binding ? end : 0);
        std::vector<db::Row>* shownRows =
            shownPosition < end && loads(shownPosition) ? &shown->tables[t.name] : nullptr;
        db::Cursor rows = storedRows(d, t.name);
        const int key = keyColumnOf(rows, t.name);
        const storage::RowCheck check(t, *rows.columns(), model_);
        storage::KeyRowIndex::TableRows index = keyRows_.readWhole(d, t.name, storage::kKeyColumn);
        while (rows.next()) {
            if (!rows.isText(key)) {
                index.otherKey(rows, key);
                continue;
            }
            const std::string_view name = rows.text(key);
            index.textKey(name, rows.rowid());
            const auto it = positionOf.find(name);
            if (it == positionOf.end() || it->second >= end || !loads(it->second)) continue;
            const std::size_t i = it->second;
            hasRow[i] = true;
            // a row that is kept is read once and checked as read
            const bool kept = binding || i == shownPosition;
            std::vector<db::Value> values;
            if (kept) rows.read(values);
            if (auto place = kept ? check.damage(names[i], values) : check.damage(names[i], rows)) {
                end = i;
                damageAtEnd = std::move(place);
                continue;
            }
            if (!kept) continue;
            db::Row row(rows.columns(), std::move(values));
            if (i == shownPosition) shownRows->push_back(row);
            if (binding) rowsOf[i].push_back(std::move(row));
        }
        index.done();
        for (std::size_t i = 0; i < end; ++i) {
            if (!firstOfName[i] || !loads(i)) continue;
            if (!hasRow[i] && rowNeeded) return found(i, table, noRowIn(names[i], t.name));
            if (binding)
                if (std::string why = binding->damage(rowsOf[i]); !why.empty())
                    return found(i, table, placeOf(names[i], t.name, why));
        }
        if (damageAtEnd) found(end, table, std::move(*damageAtEnd));
    };
    int table = 0;
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        if (!t.keyed() || std::string_view(t.name) == "Menu01_Position") continue;
        ++table;
        if (firstPosition == 0) return first;
        checkTable(
            t, table, [](std::size_t) { return true; }, true);
    }
    // The bracket tables, after every base table of a position: those of the positions of the
    // variant with their row in the variant's marker table.
    for (int variant = 1; variant <= 3; ++variant) {
        if (firstPosition == 0) return first;
        if (std::find(variants.begin(), variants.end(), variant) == variants.end() ||
            !d.hasTable(storage::variantMarkerTable(variant)))
            continue;
        std::vector<bool> marked(names.size());
        {
            db::Cursor markers = storedRows(d, storage::variantMarkerTable(variant));
            const int key = keyColumnOf(markers, storage::variantMarkerTable(variant));
            storage::KeyRowIndex::TableRows index =
                keyRows_.readWhole(d, storage::variantMarkerTable(variant), storage::kKeyColumn);
            while (markers.next()) {
                index.row(markers, key);
                if (markers.isText(key))
                    if (const auto it = positionOf.find(markers.text(key)); it != positionOf.end())
                        marked[it->second] = true;
            }
            index.done();
        }
        const auto loads = [&](std::size_t i) { return variants[i] == variant && marked[i]; };
        int variantTable = table;
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
            ++variantTable;
            if (!d.hasTable(t.name)) continue;
            checkTable(t, variantTable, loads, false);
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
    // Another program's change to the file is seen before anything of it is read.
    const bool changed = liveFileReplaced();
    CheckedRows read{name, {}};
    if (const auto place = damageIn(live(), name, &read.tables)) {
        // rows another program renamed, removed or wrote: the file changed, it is not damaged
        if (changed || liveFileReplaced()) throw fileError(storage::FileProblem::Replaced, liveDatabaseFile);
        throw fileError(storage::FileProblem::Damaged, liveDatabaseFile, {}, &*place);
    }
    knowCheckedRows(read);
}

void TDataModule1::knowCheckedRows(const CheckedRows& rows) {
    for (const auto& [table, tableRows] : rows.tables)
        noteReadRows(live_, rows.position, table, tableRows);
}
