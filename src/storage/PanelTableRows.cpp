// The project database's panel tables: their rows written from and loaded into the panels'
// bindings, by table name, and the concrete table's override columns that older files lack.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "panels/BindingTable.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"

using db::Params;
using db::Sql;
using storage::q;

void TDataModule1::setBinding(const std::string& table, TableBinding* binding) {
    storage::tableDef(table);
    bindings_[table] = binding;
}

namespace {
// The binding's column names must be columns of the table: they become quoted identifiers.
void checkColumns(const storage::TableDef& t, const Params& values) {
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        const bool known = std::any_of(t.columns.begin(), t.columns.end(),
                                       [&](const storage::ColumnDef& c) { return name == c.name; });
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
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    const std::string name = tree_.currentName();
    refuseLongName(name);
    std::vector<Params> rows;
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
        rows = it->second->insertRows();
    } else if (table == "Menu07_deltaX") {
        for (std::int64_t k = 1; k <= 10; ++k)
            rows.push_back({{"SchInd", k}});
    } else {
        rows.push_back({});
    }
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

void TDataModule1::updateRowsIn(db::Database& d, const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    const std::string name = tree_.currentName();
    refuseLongName(name);
    auto it = bindings_.find(table);
    TableBinding* binding = it != bindings_.end() ? it->second : nullptr;
    if (!binding) {
        d.execute(Sql::composed("UPDATE " + q(t.name) + " SET " + q(storage::kKeyColumn) + " = :name WHERE " +
                                q(storage::kKeyColumn) + " = :stored"),
                  {{"name", name}, {"stored", tree_.storedPositionKey}});
        return;
    }
    const std::vector<Params> rows = binding->rows();
    if (t.multiRow()) {
        // Several rows: the position's rows are written anew.
        d.execute(
            Sql::composed("DELETE FROM " + q(t.name) + " WHERE " + q(storage::kKeyColumn) + " = :stored"),
            {{"stored", tree_.storedPositionKey}});
        insertRowsInto(d, table);
        return;
    }
    const Params values = rows.empty() ? Params{} : rows.front();
    checkColumns(t, values);
    std::string sets = q(storage::kKeyColumn) + " = :name";
    Params bound{{"name", name}, {"stored", tree_.storedPositionKey}};
    int i = 0;
    for (const auto& [col, value] : values) {
        sets += ", " + db::quoteIdentifier(col) + " = :v" + std::to_string(i);
        bound.emplace_back("v" + std::to_string(i++), value);
    }
    d.execute(Sql::composed("UPDATE " + q(t.name) + " SET " + sets + " WHERE " + q(storage::kKeyColumn) +
                            " = :stored"),
              bound);
}

void TDataModule1::updateRows(const std::string& table) {
    updateRowsIn(live(), table);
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
    // the rows the check of a switch has just read, while nothing has been written since
    const std::vector<db::Row>* checked = nullptr;
    if (checkedRows_ && checkedRows_->position == name && checkedRows_->mark == live().writeMark())
        if (auto it = checkedRows_->tables.find(table); it != checkedRows_->tables.end())
            checked = &it->second;
    const auto rows = checked
                          ? *checked
                          : live().query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                       q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                         {{"name", name}});
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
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
    if (missing.empty()) return;
    std::optional<db::Transaction> tx;
    if (!d.inTransaction()) tx.emplace(d);
    for (const std::string& column : missing)
        d.execute(Sql::composed("ALTER TABLE " + q("Menu03_Beton") + " ADD COLUMN " +
                                db::quoteIdentifier(column) + " INTEGER"));
    if (tx) tx->commit();
}
