// The project database's positions: the position list and the project-data rows, the row sets of
// the first and of an added position, the loads of a position's tables, the bracket variants'
// tables, and the rename, removal and load-row copy of a position.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "model/Document.h"
#include "storage/CrashPoints.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectSchema.h"

using db::Sql;
using storage::panelBaseTables;
using storage::q;

namespace {

// A cell's number as an integer parameter; empty or not a whole number: NULL.
db::Value integerOrNull(const std::string& text) {
    if (text.empty()) return nullptr;
    // stoll stops at the first character that is no digit and reports how many it used, so only a
    // text used up whole counts: "12" gives 12, while "12a" uses 2 of 3 characters and becomes
    // NULL.
    std::size_t used = 0;
    // stoll throws for a text without a leading number and for a number beyond long long; both end
    // as NULL, so a bad cell does not stop a store.
    try {
        const long long v = std::stoll(text, &used);
        if (used == text.size()) return static_cast<std::int64_t>(v);
    } catch (const std::exception&) {
    }
    return nullptr;
}

// The project's keyed tables the file holds.
std::vector<const storage::TableDef*> keyedTablesIn(db::Database& d) {
    // The order is that of the schema. A table the file lacks, such as one of a bracket variant
    // not chosen yet, is left out, so the statements of a rename or removal do not fail on it.
    std::vector<const storage::TableDef*> present;
    const std::vector<std::string> names = d.listTables();
    for (const storage::TableDef& def : storage::projectTables())
        if (def.keyed() && std::find(names.begin(), names.end(), def.name) != names.end())
            present.push_back(&def);
    return present;
}

} // namespace

// Writes the whole first row set in one transaction, committed after the last table.
void TDataModule1::InsertStartupRows() {
    db::Database& d = live();
    storage::StoreTransaction tx(d, "start-up rows");
    insertProjectDataInto(d, true);
    insertPositionRowInto(d);
    for (const std::string& n : panelBaseTables())
        insertRowsInto(d, n);
    insertRowsInto(d, "Menu_Options");
    tx.commit();
    // The key is set once the rows stand in the file, because the later updates of the position's
    // row search for it by this key and not by the name in the list.
    tree_.storedPositionKey = tree_.currentName();
    WatchWorkingCopyForChanges();
}

// One row set of the current position, in the order of New.
void TDataModule1::insertRowSet(db::Database& d) {
    // Opens no transaction of its own; NewProject wraps the call in one. insertPositionRowInto
    // takes the last list row, so the position meant here must be the last in the list.
    insertRowsInto(d, "Menu_Options");
    insertProjectDataInto(d, true);
    insertPositionRowInto(d);
    for (const std::string& n : panelBaseTables())
        insertRowsInto(d, n);
}

// Expects the new position to be in the tree already, both as the last row and as the current one:
// the position row is written from the last, the load rows are copied to the current name. The
// project data is left alone, as it has one row for all positions.
void TDataModule1::InsertAddedPositionRows() {
    db::Database& d = live();
    const std::string name = tree_.currentName();
    refuseLongName(name);
    // The load rows come from the position listed above the new one.
    const int above = tree_.currentPositionRow - 1;
    // List rows count from 1. With row 3 current the source is row 2; with row 1 current there is
    // no row above and no name is looked up.
    const std::string source = above >= 1 ? tree_.positionName(above) : std::string();
    // Stands before the transaction because it may save the project elsewhere and make that file
    // the live one. The reference d names the member live_, so the writes below then go to the new
    // file.
    requireWritableLive();
    try {
        storage::StoreTransaction tx(d, "add position");
        insertPositionRowInto(d);
        for (const std::string& n : panelBaseTables()) {
            if (n == "Menu07_LastGrid")
                copyLoadGridRowsIn(d, source, name);
            else
                insertRowsInto(d, n);
        }
        insertRowsInto(d, "Menu_Options");
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

// Writes the added position afresh: each listed table loses its rows of that name and gets them
// again from the present input, so rows from an earlier insert are replaced and not doubled.
void TDataModule1::StoreAddedPosition() {
    if (suppressStores_ > 0) return;
    db::Database& d = live();
    // A refusal ends the method quietly, whereas requireWritableLive throws. The input stays in
    // the windows for a later store.
    if (!mayWriteLive()) return;
    const std::string name = tree_.currentName();
    refuseLongName(name);
    try {
        storage::StoreTransaction tx(d, "store");
        std::vector<std::string> tables = panelBaseTables();
        tables.emplace_back("Menu_Options");
        for (const std::string& n : tables) {
            // A table or column name cannot be a bound parameter, so these are quoted into the
            // text; the position's name is bound.
            d.execute(Sql::composed("DELETE FROM " + q(n.c_str()) + " WHERE " + q(storage::kKeyColumn) +
                                    " = :name"),
                      {{"name", name}});
            insertRowsInto(d, n);
        }
        // Brings in what the loop does not write: the position's list row, the project data and
        // the tables of the chosen bracket variant.
        storeInto(d);
        storage::crashPoint("stored");
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
    // Taken after the commit, since the baseline holds the database's write mark and counts as
    // valid only while that mark is unchanged.
    takeStoreBaseline();
}

void TDataModule1::CreateMenu01_PositionTable() {
    live().execute(storage::createStatement(storage::tableDef("Menu01_Position")));
}

// Writes the last row of the list, whichever position is current; an empty list writes nothing.
void TDataModule1::insertPositionRowInto(db::Database& d) {
    const int last = tree_.positionCount();
    if (last < 1) return;
    const std::string name = tree_.positionName(last);
    refuseLongName(name);
    d.execute("INSERT INTO \"Menu01_Position\" (\"KonBerJ\", \"PositionNames\", \"PositionStuk\") "
              "VALUES (:KonBerJ, :PositionNames, :PositionStuk)",
              {{"KonBerJ", integerOrNull(tree_.positionVariant(last))},
               {"PositionNames", name},
               {"PositionStuk", integerOrNull(tree_.positionQuantity(last))}});
}

void TDataModule1::InsertMenu01_PositionRow() {
    insertPositionRowInto(live());
}

// Finds the row by the stored key and not by the listed name, so a name changed in the list still
// reaches its old row. A current row outside 1 to the count writes nothing.
void TDataModule1::updatePositionRowIn(db::Database& d) {
    const int row = tree_.currentPositionRow;
    if (row < 1 || row > tree_.positionCount()) return;
    const std::string name = tree_.positionName(row);
    refuseLongName(name);
    // The order of the two entries matters: the parameters below pick the quantity as values[0]
    // and the variant as values[1].
    const db::Params values{{"PositionStuk", integerOrNull(tree_.positionQuantity(row))},
                            {"KonBerJ", integerOrNull(tree_.positionVariant(row))}};
    const db::Sql update(
        "UPDATE \"Menu01_Position\" SET \"PositionNames\" = :name, \"PositionStuk\" = :quantity, "
        "\"KonBerJ\" = :variant WHERE \"PositionNames\" = :stored");
    const db::Params bound{{"name", name},
                           {"quantity", values[0].second},
                           {"variant", values[1].second},
                           {"stored", tree_.storedPositionKey}};
    // Known rows are kept by position name, so a changed name cannot be compared with them. The
    // update is then run directly, unless a probe is only asking whether a store would write.
    if (name != tree_.storedPositionKey) {
        if (probed(true)) return;
        d.execute(update, bound);
        // The row now stands under another name, so what was noted under the old one no longer
        // fits the file.
        knownRows_.reset();
        return;
    }
    updateKnownRows(d, name, "Menu01_Position", update, bound, values);
}

void TDataModule1::UpdateMenu01_PositionRow() {
    updatePositionRowIn(live());
}

// Writes the variant alone and searches by the stored key, so it works even when the list shows a
// new name that is not stored yet.
void TDataModule1::updateKonBerJIn(db::Database& d) {
    const int row = tree_.currentPositionRow;
    if (row < 1 || row > tree_.positionCount()) return;
    const db::Value variant = integerOrNull(tree_.positionVariant(row));
    updateKnownRows(d, tree_.storedPositionKey, "Menu01_Position",
                    "UPDATE \"Menu01_Position\" SET \"KonBerJ\" = :variant WHERE \"PositionNames\" = :stored",
                    {{"variant", variant}, {"stored", tree_.storedPositionKey}}, {{"KonBerJ", variant}});
}

void TDataModule1::UpdateMenu01_PositionKonBerJ() {
    db::Database& d = live();
    // nothing written when the position's row holds the variant already
    if (writesNothing([&] { updateKonBerJIn(d); })) return;
    updateKonBerJIn(d);
}

// Removes the list row only; DeletePositionRows clears the position from every keyed table in the
// file.
void TDataModule1::DeleteMenu01_PositionRow(const std::string& name) {
    live().execute("DELETE FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name", {{"name", name}});
}

void TDataModule1::LoadMenu01_PositionRow() {
    const std::string name = tree_.currentName();
    const auto rows = live().query(
        "SELECT * FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name ORDER BY rowid", {{"name", name}});
    // Noting the rows lets a later store compare its values with them without reading the table
    // again.
    noteReadRows(live_, name, "Menu01_Position", rows);
    // Without a row the variant is 0, for which RunVariantTableStep does nothing. If several rows
    // share the name, the one with the lowest rowid counts.
    model_.input.bracketVariant = rows.empty() ? 0 : static_cast<int32_t>(rows.front().integer("KonBerJ"));
}

void TDataModule1::LoadAllMenu01_PositionRows() {
    const auto rows = live().query("SELECT * FROM \"Menu01_Position\" ORDER BY rowid");
    tree_.setPositionCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The query result counts from 0 and the list from 1: rows[0] fills list row 1.
        const int row = static_cast<int>(i) + 1;
        tree_.setPositionRow(row, rows[i].text("PositionNames"), rows[i].text("PositionStuk"),
                             std::to_string(rows[i].integer("KonBerJ")));
    }
    if (rows.empty()) {
        model_.input.bracketVariant = 0;
        tree_.storedPositionKey.clear();
    } else {
        // The last position read supplies the variant and the stored key. loadOpenedProject uses
        // this variant right afterwards to run the bracket step.
        model_.input.bracketVariant = static_cast<int32_t>(rows.back().integer("KonBerJ"));
        tree_.storedPositionKey = rows.back().text("PositionNames");
    }
    tree_.RebuildPositionTree();
    // the row of the position now current, among those just read
    const std::string current = tree_.currentName();
    // Picked from the rows at hand, which saves a second query. The name is asked for after the
    // tree was rebuilt, as the rebuild may settle which position is current.
    std::vector<db::Row> currentRows;
    for (const db::Row& r : rows)
        if (r.text("PositionNames") == current) currentRows.push_back(r);
    noteReadRows(live_, current, "Menu01_Position", currentRows);
}

void TDataModule1::CreateMenu01_ProjektverwaltungTable() {
    live().execute(storage::createStatement(storage::tableDef("Menu01_Projektverwaltung")));
}

// The title comes from the tree only if the caller wants it and the tree has a project column;
// otherwise it is the project data window's, like the other four texts.
void TDataModule1::insertProjectDataInto(db::Database& d, bool titleFromTree) {
    const TForm01_Projektdaten::Texts texts = projectData_.texts();
    const std::string title = titleFromTree && tree_.hasProjectColumn() ? tree_.projectTitle() : texts.title;
    d.execute("INSERT INTO \"Menu01_Projektverwaltung\" (\"Bauvorhaben\", \"Bauteil\", \"BuroFirma\", "
              "\"Bearbeiter\", "
              "\"Datum\") VALUES (:Bauvorhaben, :Bauteil, :BuroFirma, :Bearbeiter, :Datum)",
              {{"Bauvorhaben", title},
               {"Bauteil", texts.component},
               {"BuroFirma", texts.office},
               {"Bearbeiter", texts.personInCharge},
               {"Datum", texts.date}});
}

void TDataModule1::InsertMenu01_ProjektverwaltungRow() {
    insertProjectDataInto(live(), true);
}

// The statement has no WHERE, so it needs no position. The same values serve as its parameters and
// as the columns to compare with the known row.
void TDataModule1::updateProjectDataIn(db::Database& d) {
    const TForm01_Projektdaten::Texts texts = projectData_.texts();
    const db::Params values{{"Bauvorhaben", texts.title},
                            {"Bauteil", texts.component},
                            {"BuroFirma", texts.office},
                            {"Bearbeiter", texts.personInCharge},
                            {"Datum", texts.date}};
    // The table has one row for the whole project: it is known with any position's rows.
    updateKnownRows(
        d, tree_.currentName(), "Menu01_Projektverwaltung",
        "UPDATE \"Menu01_Projektverwaltung\" SET \"Bauvorhaben\" = :Bauvorhaben, \"Bauteil\" = :Bauteil, "
        "\"BuroFirma\" = :BuroFirma, \"Bearbeiter\" = :Bearbeiter, \"Datum\" = :Datum",
        values, values);
}

void TDataModule1::UpdateMenu01_ProjektverwaltungRow() {
    updateProjectDataIn(live());
}

// Leaves exactly one row, whether the table held none or several before; an UPDATE would change
// nothing in an empty table. The transaction joins removal and insert.
void TDataModule1::RewriteMenu01_ProjektverwaltungRow() {
    db::Database& d = live();
    if (!mayWriteLive()) return;
    storage::StoreTransaction tx(d, "project data");
    d.execute("DELETE FROM \"Menu01_Projektverwaltung\"");
    insertProjectDataInto(d, false);
    tx.commit();
}

void TDataModule1::LoadMenu01_ProjektverwaltungRow() {
    db::Row r;
    const auto rows = live().query("SELECT * FROM \"Menu01_Projektverwaltung\" ORDER BY rowid");
    noteReadRows(live_, tree_.currentName(), "Menu01_Projektverwaltung", rows);
    if (rows.empty())
        live().queryOne("SELECT * FROM \"Menu01_Projektverwaltung\" ORDER BY rowid", {}, r);
    else
        r = rows.front();
    projectData_.showTexts({r.text("Bauvorhaben"), r.text("Bauteil"), r.text("BuroFirma"),
                            r.text("Bearbeiter"), r.text("Datum")});
    if (tree_.hasProjectColumn()) tree_.showProjectTitle(r.text("Bauvorhaben"));
}

void TDataModule1::ResetProjectData() {
    projectData_.clearTextsButDate();
    SetProjectDateToToday();
    // Keeps at most the first position: a count of 4 becomes 1, a count of 0 stays 0.
    tree_.setPositionCount(std::min(tree_.positionCount(), 1));
}

void TDataModule1::SetProjectDateToToday() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // Day and month with two digits and a year with four make 10 characters with the dots, plus
    // the closing zero.
    char date[16];
    std::strftime(date, sizeof date, "%d.%m.%Y", &tm);
    projectData_.showDate(date);
}

// loadOpenedProject passes false because it has just read the project data and all position rows
// itself. The variant's own tables are not loaded here but by RunVariantTableStep.
void TDataModule1::LoadPositionTables(bool withPositionRow) {
    loadRows("Menu_Options");
    if (withPositionRow) {
        LoadMenu01_PositionRow();
        LoadMenu01_ProjektverwaltungRow();
    }
    for (const std::string& n : panelBaseTables())
        loadRows(n);
}

// The table step goes first: a store updates only those variant tables that exist, so they must be
// created before it runs.
void TDataModule1::RunVariantStorageStep(int variant) {
    RunVariantTableStep(variant);
    RecordVariantAndStore(variant);
}

TDataModule1::VariantRows TDataModule1::variantRowsOfCurrentPosition(int variant) {
    db::Database& d = live();
    // One marker table answers for the variant's whole group of tables, first for its existence
    // and then for a row of the current position.
    if (!d.hasTable(storage::variantMarkerTable(variant))) return VariantRows::NoTables;
    db::Row r;
    const bool hasRow =
        d.queryOne(Sql::composed("SELECT 1 AS one FROM " + q(storage::variantMarkerTable(variant)) +
                                 " WHERE " + q(storage::kKeyColumn) + " = :name"),
                   {{"name", tree_.currentName()}}, r);
    return hasRow ? VariantRows::Present : VariantRows::NoRows;
}

void TDataModule1::LoadPanelBaseTables() {
    for (const std::string& n : panelBaseTables())
        loadRows(n);
}

// On the first choice of a variant the position gets new rows in the variant's tables; once it has
// them, the stored rows are loaded into the panels instead. A variant outside 1 to 3 has no
// tables.
void TDataModule1::RunVariantTableStep(int variant) {
    if (variant < 1 || variant > 3) return;
    db::Database& d = live();
    const auto tables = storage::tablesOf(storage::variantKind(variant));
    const VariantRows found = variantRowsOfCurrentPosition(variant);
    if (found != VariantRows::Present) {
        // A read-only file (and an Open, which writes nothing) gets no rows: the panels keep theirs.
        if (d.isReadOnly() || suppressStores_ > 0) return;
        // Creation and rows are committed together, because later calls judge the whole group by
        // its marker table. If the tables exist and only this position's rows are missing, just
        // the inserts run.
        storage::StoreTransaction tx(d, "variant rows");
        if (found == VariantRows::NoTables)
            for (const storage::TableDef& t : tables)
                d.execute(storage::createStatement(t));
        for (const storage::TableDef& t : tables)
            insertRowsInto(d, t.name);
        tx.commit();
    } else {
        if (variant == 3) loadRows("Menu_Options");
        LoadPanelBaseTables();
        for (const storage::TableDef& t : tables)
            loadRows(t.name);
    }
}

void TDataModule1::RecordVariantAndStore(int variant) {
    const int row = tree_.currentPositionRow;
    // The list is set even while stores are held back, since updateKonBerJIn and
    // updatePositionRowIn take the variant from there.
    if (row >= 1 && row <= tree_.positionCount()) tree_.setPositionVariant(row, std::to_string(variant));
    if (suppressStores_ > 0) return;
    // the variant goes with the store (which writes nothing when the rows hold it already)
    StoreCurrentPosition();
}

void TDataModule1::RenamePositionRows(const std::string& from, const std::string& to) {
    refuseLongName(to);
    db::Database& d = live();
    requireWritableLive();
    storage::StoreTransaction tx(d, "rename rows");
    renameRowsIn(d, from, to);
    tx.commit();
}

// Runs inside the caller's transaction, so the tables change their key together. Nothing here
// checks whether the new name is taken; the caller must have made sure it is free.
void TDataModule1::renameRowsIn(db::Database& d, const std::string& from, const std::string& to) {
    for (const storage::TableDef* t : keyedTablesIn(d))
        d.execute(Sql::composed("UPDATE " + q(t->name) + " SET " + q(storage::kKeyColumn) + " = :to WHERE " +
                                q(storage::kKeyColumn) + " = :from"),
                  {{"to", to}, {"from", from}});
}

// Leaves tree_.storedPositionKey as it is. Later updates search by that key, so the caller has to
// set it to the new name if the current position was renamed.
void TDataModule1::RenamePosition(const std::string& from, const std::string& to,
                                  const std::string& quantity) {
    refuseLongName(to);
    db::Database& d = live();
    requireWritableLive();
    try {
        storage::StoreTransaction tx(d, "rename position");
        renameRowsIn(d, from, to);
        // Runs after the rename and therefore searches for the new name; the old one would no
        // longer match. A quantity that is not a whole number is stored as NULL.
        d.execute(
            "UPDATE \"Menu01_Position\" SET \"PositionStuk\" = :quantity WHERE \"PositionNames\" = :name",
            {{"quantity", integerOrNull(quantity)}, {"name", to}});
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

// Tables without a position key, and those the file lacks, are passed over. A name without rows
// removes nothing and is no error.
void TDataModule1::DeletePositionRows(const std::string& name) {
    db::Database& d = live();
    requireWritableLive();
    try {
        storage::StoreTransaction tx(d, "remove position");
        for (const storage::TableDef* t : keyedTablesIn(d))
            d.execute(
                Sql::composed("DELETE FROM " + q(t->name) + " WHERE " + q(storage::kKeyColumn) + " = :name"),
                {{"name", name}});
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

void TDataModule1::copyLoadGridRowsIn(db::Database& d, const std::string& from, const std::string& to) {
    const storage::TableDef& t = storage::tableDef("Menu07_LastGrid");
    // Each column is added with a leading comma because the key column stands before the list in
    // both halves of the statement: columns A and B give , "A", "B".
    std::string columns;
    for (const storage::ColumnDef& c : t.columns)
        if (std::string_view(c.name) != storage::kKeyColumn) columns += ", " + q(c.name);
    // The new name takes the place of the key and all other columns are copied as they are, in
    // rowid order. Rows the target already has stay, so a second call would add the set again; a
    // source without rows adds none.
    d.execute(Sql::composed("INSERT INTO " + q(t.name) + " (" + q(storage::kKeyColumn) + columns +
                            ") SELECT :to" + columns + " FROM " + q(t.name) + " WHERE " +
                            q(storage::kKeyColumn) + " = :from ORDER BY rowid"),
              {{"to", to}, {"from", from}});
}

void TDataModule1::CopyMenu07_LastGridRows(const std::string& from, const std::string& to) {
    refuseLongName(to);
    copyLoadGridRowsIn(live(), from, to);
}
