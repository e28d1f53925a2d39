// The project database's panel tables: their rows written from and loaded into the panels'
// bindings, by table name, and the concrete table's override columns that older files lack.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "model/Bindings.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"
#include "storage/StoredForm.h"

using db::Params;
using db::Sql;
using storage::q;

// The binding is kept as a plain pointer and not owned, so it must outlive its use here. Setting a
// null pointer has the same effect as having no binding: inserts, updates and loads all test for
// it.
void TDataModule1::setBinding(const std::string& table, TableBinding* binding) {
    storage::tableDef(table);
    bindings_[table] = binding;
}

namespace {

using storage::StoredColumn;

// The pointer returned points into `columns` and lasts no longer than that vector; null means no
// column has exactly this name.
const StoredColumn* columnNamed(const std::vector<StoredColumn>& columns, const std::string& name) {
    for (const StoredColumn& c : columns)
        if (c.name == name) return &c;
    return nullptr;
}

// The rows of a position that inserts of `rows` leave, as they read back; nullopt where a value's
// stored form is not certain.
std::optional<std::vector<db::Row>> rowsAsStored(const std::vector<StoredColumn>& columns,
                                                 const std::string& position,
                                                 const std::vector<Params>& rows) {
    // One list of names is shared by all the rows built here, so it is complete before the first
    // row takes it.
    auto names = std::make_shared<std::vector<std::string>>();
    for (const StoredColumn& c : columns)
        names->push_back(c.name);
    std::vector<db::Row> stored;
    for (const Params& values : rows) {
        std::vector<db::Value> row;
        for (const StoredColumn& c : columns) {
            std::optional<db::Value> v;
            if (c.name == storage::kKeyColumn) {
                v = storage::storedForm(position, c.affinity);
            } else if (const auto it = std::find_if(values.begin(), values.end(),
                                                    [&](const auto& entry) { return entry.first == c.name; });
                       it != values.end()) {
                // The value is compared in the form its column gives it, not as the binding handed
                // it over: SQLite, for one, stores the integer 5 in a TEXT column as the text "5".
                v = storage::storedForm(it->second, c.affinity);
            } else if (c.nullByDefault) {
                v = db::Value{nullptr};
            }
            // One uncertain column gives up the whole result. This happens for a column the insert
            // leaves out whose default is not null, and for a value with no certain stored form.
            // The caller then treats the rows as changed.
            if (!v) return std::nullopt;
            row.push_back(std::move(*v));
        }
        stored.emplace_back(names, std::move(row));
    }
    return stored;
}

// The same rows in the same order, each column alike.
bool sameRows(const std::vector<db::Row>& a, const std::vector<db::Row>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::vector<std::string>& columns = b[i].columns();
        // With equal counts, finding each name of b in a is enough, and the order of the columns
        // within a row does not matter. The order of the rows does.
        if (a[i].columns().size() != columns.size()) return false;
        for (const std::string& c : columns)
            if (!a[i].hasColumn(c) || !storage::sameStoredValue(a[i].value(c), b[i].value(c))) return false;
    }
    return true;
}

// Each row with `values` written into it, as it reads back; nullopt where that is not certain.
std::optional<std::vector<db::Row>> rowsUpdated(const std::vector<db::Row>& rows,
                                                const std::vector<StoredColumn>& columns,
                                                const Params& values) {
    std::vector<db::Row> updated;
    for (const db::Row& r : rows) {
        auto names = std::make_shared<std::vector<std::string>>(r.columns());
        std::vector<db::Value> row;
        for (const std::string& c : *names)
            row.push_back(r.value(c));
        for (const auto& [column, value] : values) {
            const StoredColumn* live = columnNamed(columns, column);
            const auto at = std::find(names->begin(), names->end(), column);
            // A column absent from the live table or from the row read earlier makes the outcome
            // unknown, which is not the same as unchanged.
            if (!live || at == names->end()) return std::nullopt;
            auto v = storage::storedForm(value, live->affinity);
            if (!v) return std::nullopt;
            row[static_cast<std::size_t>(at - names->begin())] = std::move(*v);
        }
        updated.emplace_back(std::move(names), std::move(row));
    }
    return updated;
}

// The binding's column names must be columns of the table: they become quoted identifiers.
void checkColumns(const storage::TableDef& t, const Params& values) {
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        const bool known = std::any_of(t.columns.begin(), t.columns.end(),
                                       [&](const storage::ColumnDef& c) { return name == c.name; });
        // The key column is refused as well, because the statements set it themselves and would
        // otherwise name it twice.
        if (!known || name == storage::kKeyColumn)
            throw std::logic_error("no column " + name + " to write in " + t.name);
    }
}
} // namespace

void TDataModule1::createTable(const std::string& table) {
    live().execute(storage::createStatement(storage::tableDef(table)));
}

void TDataModule1::insertRowsInto(db::Database& d, const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    // This has to come before the INSERT: checkColumns tests names against the schema, not the
    // file, so an override column an older file lacks would pass there and fail in the statement.
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    refuseLongName(tree_.currentName());
    std::vector<Params> rows;
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
        rows = it->second->insertRows();
    } else if (table == "Menu07_deltaX") {
        // Without a binding this table still gets ten rows, numbered 1 to 10 in SchInd.
        for (std::int64_t k = 1; k <= 10; ++k)
            rows.push_back({{"SchInd", k}});
    } else {
        // An empty set of values still inserts one row, holding the key, with the table's defaults
        // in its other columns.
        rows.push_back({});
    }
    insertGivenRowsInto(d, t, rows);
}

// Writes the rows under the tree's current name, whichever key they had before. Values {A: 1, B:
// 2} give the columns key, "A", "B" with the parameters :key, :v0, :v1. Values are bound, but
// column names cannot be, so each row passes checkColumns before its names are quoted into the
// text.
void TDataModule1::insertGivenRowsInto(db::Database& d, const storage::TableDef& t,
                                       const std::vector<Params>& rows) {
    const std::string name = tree_.currentName();
    // The order of `rows` matters, since loadRows reads them back by rowid.
    for (const Params& values : rows) {
        checkColumns(t, values);
        std::string cols = q(storage::kKeyColumn);
        std::string params = ":key";
        Params bound{{"key", name}};
        int i = 0;
        for (const auto& [col, value] : values) {
            cols += ", " + db::quoteIdentifier(col);
            params += ", :v" + std::to_string(i);
            bound.emplace_back("v" + std::to_string(i++), value);
        }
        d.execute(Sql::composed("INSERT INTO " + q(t.name) + " (" + cols + ") VALUES (" + params + ")"),
                  bound);
    }
}

void TDataModule1::insertRows(const std::string& table) {
    insertRowsInto(live(), table);
}

// Takes one of three ways: the key alone without a binding, delete and insert for a table of
// several rows, or a single UPDATE. Each way asks probed() before its first write, so
// writesNothing can run this method without touching the file; a new branch must do the same. Rows
// are looked up by the stored key and written under the current name, and the two differ after a
// rename.
void TDataModule1::updateRowsIn(db::Database& d, const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    const std::string name = tree_.currentName();
    refuseLongName(name);
    auto it = bindings_.find(table);
    TableBinding* binding = it != bindings_.end() ? it->second : nullptr;
    if (!binding) {
        // the key alone, which changes only with the position's name
        if (probed(name != tree_.storedPositionKey)) return;
        // A copy is taken because knownRows returns a pointer into the very store that
        // noteWrittenRows changes. With the name unchanged, the statement leaves the rows as they
        // were, so the copy can be noted again.
        std::optional<std::vector<db::Row>> same;
        if (const auto* known = knownRows(d, name, table)) same = *known;
        const auto before = d.writeMark();
        d.execute(Sql::composed("UPDATE " + q(t.name) + " SET " + q(storage::kKeyColumn) + " = :name WHERE " +
                                q(storage::kKeyColumn) + " = :stored"),
                  {{"name", name}, {"stored", tree_.storedPositionKey}});
        if (name == tree_.storedPositionKey)
            noteWrittenRows(d, before, name, table, std::move(same));
        else
            knownRows_.reset();
        return;
    }
    if (t.multiRow()) {
        // Several rows: the position's rows are written anew, unless they are stored as they are.
        const std::vector<Params> rows = binding->insertRows();
        // All rows are checked before the delete, so a wrong column name throws while the old rows
        // are still there.
        for (const Params& values : rows)
            checkColumns(t, values);
        if (name != tree_.storedPositionKey) {
            // a renamed position
            if (probed(true)) return;
            // What is known is dropped before the first statement, so a failure halfway leaves no
            // outdated rows behind.
            knownRows_.reset();
            deleteRowsIn(d, t, tree_.storedPositionKey);
            insertGivenRowsInto(d, t, rows);
            return;
        }
        // what the rows will read back as, when that is certain
        std::optional<std::vector<db::Row>> written;
        // The live file's column list says nothing certain about another database, so there
        // `written` stays empty and a probe reports a change.
        if (&d == &live_) written = rowsAsStored(liveColumnsOf(t.name), name, rows);
        const auto* known = knownRows(d, name, table);
        // The comparison serves the probe. Outside one, probed() returns false and the rows are
        // deleted and inserted even if they are the same.
        if (probed(!known || !written || !sameRows(*known, *written))) return;
        const auto before = d.writeMark();
        deleteRowsIn(d, t, name);
        insertGivenRowsInto(d, t, rows);
        noteWrittenRows(d, before, name, table, std::move(written));
        return;
    }
    // A table of one row uses the first row of the binding; with none, the UPDATE sets just the
    // key.
    const std::vector<Params> rows = binding->rows();
    const Params values = rows.empty() ? Params{} : rows.front();
    checkColumns(t, values);
    std::string sets = q(storage::kKeyColumn) + " = :name";
    Params bound{{"name", name}, {"stored", tree_.storedPositionKey}};
    int i = 0;
    for (const auto& [col, value] : values) {
        sets += ", " + db::quoteIdentifier(col) + " = :v" + std::to_string(i);
        bound.emplace_back("v" + std::to_string(i++), value);
    }
    const Sql update = Sql::composed("UPDATE " + q(t.name) + " SET " + sets + " WHERE " +
                                     q(storage::kKeyColumn) + " = :stored");
    if (name != tree_.storedPositionKey) {
        // a renamed position: its rows take the new key
        if (probed(true)) return;
        d.execute(update, bound);
        knownRows_.reset();
        return;
    }
    updateKnownRows(d, name, table, update, bound, values);
}

void TDataModule1::updateRows(const std::string& table) {
    updateRowsIn(live(), table);
}

// Leaves the known rows alone; the caller has to drop them or note the new ones afterwards.
void TDataModule1::deleteRowsIn(db::Database& d, const storage::TableDef& t, const std::string& name) {
    d.execute(Sql::composed("DELETE FROM " + q(t.name) + " WHERE " + q(storage::kKeyColumn) + " = :stored"),
              {{"stored", name}});
}

// ---- the rows known to be stored

namespace {
// The one table without a position key: its rows are the project's, whichever position is known.
bool projectWide(const std::string& table) {
    return table == "Menu01_Projektverwaltung";
}
} // namespace

// Known rows count only for the live database, with the same file, write mark and transaction
// state. The mark is a parameter because noteWrittenRows asks about the moment before its write,
// while reads ask about now.
bool TDataModule1::knownRowsHold(db::Database& d, std::pair<std::int64_t, std::int64_t> mark) const {
    return &d == &live_ && d.isOpen() && knownRows_ && knownRows_->file == d.path() &&
           knownRows_->mark == mark && knownRows_->inTransaction == d.inTransaction();
}

// Needs knownRows_ to be set, which callers make sure of through knownRowsHold.
void TDataModule1::knowRowsOf(const std::string& position) {
    if (knownRows_->position == position) return;
    // another position: of what is known, the project's own rows stay
    std::map<std::string, std::vector<db::Row>> kept;
    for (auto& [table, rows] : knownRows_->tables)
        if (projectWide(table)) kept.emplace(table, std::move(rows));
    knownRows_->tables = std::move(kept);
    knownRows_->position = position;
}

// Null means not known, whereas a pointer to an empty vector means the position is known to have
// no rows. The pointer is good until the known rows are next changed or dropped.
const std::vector<db::Row>* TDataModule1::knownRows(db::Database& d, const std::string& position,
                                                    const std::string& table) {
    if (!knownRowsHold(d, d.writeMark()) || (knownRows_->position != position && !projectWide(table)))
        return nullptr;
    const auto it = knownRows_->tables.find(table);
    return it == knownRows_->tables.end() ? nullptr : &it->second;
}

void TDataModule1::noteReadRows(db::Database& d, const std::string& position, const std::string& table,
                                const std::vector<db::Row>& rows) {
    if (&d != &live_ || !d.isOpen() || (position.empty() && !projectWide(table))) return;
    // If the mark has moved on, nothing known earlier can be relied on, so the store starts again
    // with this one table.
    if (!knownRowsHold(d, d.writeMark()))
        knownRows_ = KnownRows{d.path(), position, d.writeMark(), d.inTransaction(), {}};
    else if (!projectWide(table))
        knowRowsOf(position);
    knownRows_->tables[table] = rows;
}

// Call it after the write, with the mark taken before it. If the known rows held at that mark,
// this write is the one difference, so the other tables' rows are kept and the mark moves forward.
// Otherwise they are all dropped. Passing no rows forgets just this table, and the next load
// queries it again.
void TDataModule1::noteWrittenRows(db::Database& d, std::pair<std::int64_t, std::int64_t> before,
                                   const std::string& position, const std::string& table,
                                   std::optional<std::vector<db::Row>> rows) {
    if (&d != &live_) return;
    if (!knownRowsHold(d, before)) {
        knownRows_.reset();
        if (!rows) return;
        // The empty mark and transaction state are placeholders, filled in just below.
        knownRows_ = KnownRows{d.path(), position, {}, {}, {}};
    } else if (!projectWide(table)) {
        knowRowsOf(position);
    }
    knownRows_->mark = d.writeMark();
    knownRows_->inTransaction = d.inTransaction();
    if (rows)
        knownRows_->tables[table] = std::move(*rows);
    else
        knownRows_->tables.erase(table);
}

void TDataModule1::keepKnownRowsOver(std::pair<std::int64_t, std::int64_t> before, bool wasInTransaction) {
    if (!knownRows_ || knownRows_->mark != before || knownRows_->inTransaction != wasInTransaction) return;
    const auto now = live_.writeMark();
    // From a mark of (7, 3), the known rows survive at (7, 3) or (8, 3); (9, 3) or (7, 4) drops
    // them.
    if (now == before || (now.first == before.first + 1 && now.second == before.second)) {
        knownRows_->mark = now;
        knownRows_->inTransaction = live_.inTransaction();
    } else {
        knownRows_.reset();
    }
}

// Column lists are cached for one file at a time and cleared when the live path changes. Code that
// alters a table must erase its entry, as addConcreteOverrideColumnsIn does.
const std::vector<storage::StoredColumn>& TDataModule1::liveColumnsOf(const std::string& table) {
    if (liveColumnsFile_ != live_.path()) {
        liveColumns_.clear();
        liveColumnsFile_ = live_.path();
    }
    if (const auto it = liveColumns_.find(table); it != liveColumns_.end()) return it->second;
    std::vector<storage::StoredColumn> columns = storage::storedColumns(live_, table);
    // a table the file does not hold (yet) is looked at again
    if (columns.empty()) {
        static const std::vector<storage::StoredColumn> none;
        return none;
    }
    return liveColumns_.emplace(table, std::move(columns)).first->second;
}

// Works out the rows after the UPDATE before running it, so a probe can compare them with the
// known ones. A position known to have no rows compares as unchanged, just as the UPDATE would
// touch nothing.
void TDataModule1::updateKnownRows(db::Database& d, const std::string& position, const std::string& table,
                                   const Sql& statement, const Params& bound, const Params& values) {
    const std::vector<db::Row>* known = knownRows(d, position, table);
    std::optional<std::vector<db::Row>> updated;
    if (known) updated = rowsUpdated(*known, liveColumnsOf(table), values);
    // `updated` is set only when `known` is not null, so the dereference is reached only with both
    // present.
    if (probed(!updated || !sameRows(*known, *updated))) return;
    const auto before = d.writeMark();
    d.execute(statement, bound);
    noteWrittenRows(d, before, position, table, std::move(updated));
}

// True tells the caller to return before writing. During a probe, one reported change sticks,
// whatever later calls report; outside a probe the argument is ignored.
bool TDataModule1::probed(bool changes) {
    if (!probe_) return false;
    probe_->changes = probe_->changes || changes;
    return true;
}

// Runs `writes` as a trial and tells whether it would leave the file as it is. `writes` may use
// only methods that ask probed() before they write, such as updateRows; insertRows and deleteRows
// would run their statements for real. A call during another probe answers false.
bool TDataModule1::writesNothing(const std::function<void()>& writes) {
    // without rows known, every write counts as a change
    if (!knownRows_ || probe_) return false;
    probe_ = StoreProbe{};
    // Ends the probe even if `writes` throws; otherwise later updates would return without
    // writing. The result is read before this destructor runs.
    struct Done {
        std::optional<StoreProbe>& probe;
        ~Done() { probe.reset(); }
    } done{probe_};
    writes();
    return !probe_->changes;
}

void TDataModule1::deleteRows(const std::string& table, const std::string& name) {
    const storage::TableDef& t = storage::tableDef(table);
    live().execute(
        Sql::composed("DELETE FROM " + q(t.name) + " WHERE " + q(storage::kKeyColumn) + " = :name"),
        {{"name", name}});
}

void TDataModule1::loadRows(const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    const std::string name = tree_.currentName();
    // the rows known to be stored (those a check has just read among them)
    const std::vector<db::Row>* known = knownRows(live(), name, table);
    // The rows are copied in both cases, so neither noteReadRows nor the binding's load works on a
    // vector inside the store that may change meanwhile.
    const auto rows = known ? *known
                            : live().query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                         q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                           {{"name", name}});
    noteReadRows(live_, name, table, rows);
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
        // Counts the loads in progress; a counter, unlike a flag, stays right when one load starts
        // another, and it is lowered on an exception too.
        struct Running {
            int& count;
            explicit Running(int& c) : count(c) { ++count; }
            ~Running() { --count; }
        } running(tableLoads_);
        it->second->load(rows);
    }
}

void TDataModule1::AddMenu03_BetonMinRandabstandColumns() {
    addConcreteOverrideColumnsIn(live());
}

// A file from before the override columns gets them at its first write, never at a load.
void TDataModule1::addConcreteOverrideColumnsIn(db::Database& d) {
    const std::vector<std::string> present = d.columnsOf("Menu03_Beton");
    std::vector<std::string> missing;
    for (const char* column : {"MinRandabstand1", "MinRandabstand2", "MinRandabstand3", "MinRandabstand4"})
        if (std::find(present.begin(), present.end(), column) == present.end()) missing.emplace_back(column);
    // In a probe, a missing column counts as a change and the table is not altered.
    if (missing.empty() || probed(true)) return;
    std::optional<db::Transaction> tx;
    // A transaction already open is used and left to its owner to commit, since SQLite does not
    // nest BEGIN. Otherwise the missing columns are committed together: a file with the first two
    // gets the third and fourth, null in existing rows.
    if (!d.inTransaction()) tx.emplace(d);
    for (const std::string& column : missing)
        d.execute(Sql::composed("ALTER TABLE " + q("Menu03_Beton") + " ADD COLUMN " +
                                db::quoteIdentifier(column) + " INTEGER"));
    // The cached column list no longer matches the table and must be read again before rows are
    // compared.
    liveColumns_.erase("Menu03_Beton");
    if (tx) tx->commit();
}
