// Where a position's rows stand: the rowids the index gives for a name, selected by the key, must
// be exactly the rows a whole-table read selects, whatever the connection wrote, rolled back or
// another connection changed since the table was read. A row missed here is a row a switch does
// not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "storage/KeyRowIndex.h"
#include "support/PrivateTemp.h"

namespace key_row_index_test {
namespace {

using db::Database;
using db::OpenMode;
using storage::KeyRowIndex;

const std::vector<std::string> kNames{"A", "B", "C", "D", "new", "renamed", "absent", ""};

std::string fileFor(const std::string& test) {
    const auto path = privateTempFolder() / ("key-rows-" + test + ".db");
    std::filesystem::remove(path);
    return path.string();
}

// A table as the project file declares its keyed tables, three names with one, two and three rows.
void makeTable(Database& d, const std::string& declared = "k VARCHAR (25), v INTEGER") {
    d.execute(db::Sql::composed("CREATE TABLE t (" + declared + ")"));
    for (const char* k : {"A", "B", "B", "C", "C", "C"})
        d.execute("INSERT INTO t (k, v) VALUES (:k, 1)", {{"k", std::string(k)}});
}

std::vector<std::int64_t> rowidsOf(Database& d, const std::string& where, const std::string& name) {
    std::vector<std::int64_t> rowids;
    for (const db::Row& r :
         d.query(db::Sql::composed("SELECT rowid AS r FROM t WHERE " + where + " ORDER BY rowid"),
                 {{"name", name}}))
        rowids.push_back(r.integer("r"));
    return rowids;
}

// Every name's rows through the index equal its rows read whole.
void expectEveryNameFound(KeyRowIndex& index, Database& d) {
    for (const std::string& name : kNames) {
        SCOPED_TRACE("name '" + name + "'");
        const auto candidates = index.rowsOf(d, "t", "k", name);
        ASSERT_TRUE(candidates.has_value());
        std::string list;
        for (const std::int64_t rowid : *candidates)
            list += (list.empty() ? "" : ",") + std::to_string(rowid);
        EXPECT_EQ(rowidsOf(d, "rowid IN (" + list + ") AND k = :name", name), rowidsOf(d, "k = :name", name));
    }
}

struct Change {
    const char* what;
    std::function<void(Database& d, const std::string& file, KeyRowIndex& index)> run;
};

void runIgnoringFailure(Database& d, const std::string& sql) {
    try {
        d.execute(db::Sql::composed(sql));
    } catch (const db::Error&) {
    }
}

const Change kChanges[] = {
    {"rows inserted for a name read and for a new one",
     [](Database& d, const std::string&, KeyRowIndex&) {
         d.execute("INSERT INTO t (k, v) VALUES ('A', 2), ('new', 2)");
     }},
    {"a name's rows given another name",
     [](Database& d, const std::string&, KeyRowIndex&) {
         d.execute("UPDATE t SET k = 'renamed' WHERE k = 'C'");
     }},
    {"rows deleted and the last rowid taken again by another name",
     [](Database& d, const std::string&, KeyRowIndex&) {
         d.execute("DELETE FROM t WHERE k = 'C'");
         d.execute("INSERT INTO t (k, v) VALUES ('A', 3)");
     }},
    {"rows written anew as a store does (delete, then insert)",
     [](Database& d, const std::string&, KeyRowIndex&) {
         db::Transaction t(d);
         d.execute("DELETE FROM t WHERE k = 'B'");
         d.execute("INSERT INTO t (k, v) VALUES ('B', 4), ('B', 5), ('B', 6)");
         t.commit();
     }},
    {"a deletion rolled back",
     [](Database& d, const std::string&, KeyRowIndex&) {
         db::Transaction t(d);
         d.execute("DELETE FROM t WHERE k = 'C'");
         d.execute("INSERT INTO t (k, v) VALUES ('D', 1)");
     }},
    {"rows looked up amid a deletion and an insertion that were rolled back",
     [](Database& d, const std::string&, KeyRowIndex& index) {
         db::Transaction t(d);
         d.execute("DELETE FROM t WHERE k IN ('B', 'C')");
         // more rows than the index follows: the table is read again amid the transaction
         for (int i = 0; i < 1500; ++i)
             d.execute("INSERT INTO t (k, v) VALUES ('A', 7)");
         expectEveryNameFound(index, d);
     }},
    {"an insertion and a renaming rolled back",
     [](Database& d, const std::string&, KeyRowIndex&) {
         db::Transaction t(d);
         d.execute("INSERT INTO t (k, v) VALUES ('A', 7)");
         d.execute("UPDATE t SET k = 'renamed' WHERE k = 'B'");
     }},
    {"every row deleted at once, then rows inserted",
     [](Database& d, const std::string&, KeyRowIndex&) {
         d.execute("DELETE FROM t");
         d.execute("INSERT INTO t (k, v) VALUES ('C', 1), ('D', 1)");
     }},
    {"rows another connection inserted and renamed",
     [](Database&, const std::string& file, KeyRowIndex&) {
         Database other(file, OpenMode::ReadWrite);
         other.execute("INSERT INTO t (k, v) VALUES ('A', 8)");
         other.execute("UPDATE t SET k = 'D' WHERE k = 'B'");
     }},
    {"more rows written than the index follows",
     [](Database& d, const std::string&, KeyRowIndex&) {
         db::Transaction t(d);
         for (int i = 0; i < 1500; ++i)
             d.execute("INSERT INTO t (k, v) VALUES (:k, 1)", {{"k", std::string(i % 2 ? "A" : "new")}});
         t.commit();
     }},
    {"a statement that failed after its first rows",
     [](Database& d, const std::string&, KeyRowIndex&) {
         runIgnoringFailure(d, "INSERT INTO t (k, v) VALUES ('A', 9), ('D', 9), ('new', NULL)");
         runIgnoringFailure(d, "UPDATE t SET k = 'renamed', v = CASE WHEN k = 'C' THEN NULL ELSE v END");
     }},
};

// The table is read once (whole, as an Open's check reads it, or by the first look-up), then
// changed; every later look-up still finds every row.
TEST(KeyRowIndex, EveryRowOfANameIsFoundAfterWhateverChangedTheTable) {
    for (const bool readByOpen : {false, true})
        for (const Change& change : kChanges) {
            SCOPED_TRACE(std::string(change.what) + (readByOpen ? ", read whole first" : ", read on demand"));
            const std::string file = fileFor("changes");
            Database d(file, OpenMode::Create);
            // the NOT NULL lets a statement fail half way
            makeTable(d, "k VARCHAR (25), v INTEGER NOT NULL");
            KeyRowIndex index;
            index.follow(d);
            if (readByOpen) {
                db::Cursor rows = d.cursorWithRowid("SELECT *, rowid FROM t ORDER BY rowid");
                KeyRowIndex::TableRows read = index.readWhole(d, "t", "k");
                while (rows.next())
                    read.row(rows, 0);
                read.done();
            }
            expectEveryNameFound(index, d);
            change.run(d, file, index);
            expectEveryNameFound(index, d);
            // and again after a second change of the same kind
            change.run(d, file, index);
            expectEveryNameFound(index, d);
        }
}

// A database that takes the place of the one the index read (its file changed meanwhile) is read
// anew.
TEST(KeyRowIndex, AnotherConnectionInThePlaceOfTheOneReadIsReadAnew) {
    const std::string file = fileFor("reopened");
    KeyRowIndex index;
    {
        Database d(file, OpenMode::Create);
        makeTable(d);
        expectEveryNameFound(index, d);
    }
    {
        Database writer(file, OpenMode::ReadWrite);
        writer.execute("INSERT INTO t (k, v) VALUES ('A', 2)");
    }
    Database d(file, OpenMode::ReadWrite);
    expectEveryNameFound(index, d);
}

// Where the database would compare the key otherwise than byte for byte, or the rowid is not the
// table's own, nothing is promised: the table is read whole.
TEST(KeyRowIndex, AKeyNotComparedAsATextOrATableWithoutItsOwnRowidIsReadWhole) {
    const struct {
        const char* declared;
        bool withoutRowid;
    } cases[] = {
        {"k VARCHAR (25) COLLATE NOCASE, v INTEGER", false},
        {"k INTEGER, v INTEGER", false},
        {"k, v INTEGER", false},
        {"k VARCHAR (25), v INTEGER, rowid INTEGER", false},
        {"k VARCHAR (25) PRIMARY KEY, v INTEGER", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        Database d(fileFor("unusable"), OpenMode::Create);
        if (c.withoutRowid) {
            d.execute(db::Sql::composed(std::string("CREATE TABLE t (") + c.declared + ") WITHOUT ROWID"));
            d.execute("INSERT INTO t (k, v) VALUES ('A', 1)");
        } else {
            makeTable(d, c.declared);
        }
        KeyRowIndex index;
        EXPECT_FALSE(index.rowsOf(d, "t", "k", "A").has_value());
        EXPECT_FALSE(index.rowsOf(d, "missing", "k", "A").has_value());
    }
}

} // namespace
} // namespace key_row_index_test
