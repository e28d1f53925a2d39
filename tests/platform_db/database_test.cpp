/*
 * Drives the SQLite wrapper through real database files and checks what comes back. Each fixture
 * test opens a connection in its own temporary folder, writes through execute() and reads through
 * query(), queryOne() or a cursor. The cases fix how values convert on reading, which statements
 * count as writes, how a transaction ends, how failures are classified and what moves along with a
 * connection. Tests share no database, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/db/Database.h"

namespace fs = std::filesystem;
using db::Database;
using db::OpenMode;
using db::Params;

namespace {

// The test body's local connections are destroyed before TearDown() runs, so the folder is removed
// only after they have closed their files.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the test name
        // keeps the tests of one process apart, so each can call its file "a.db".
        dir_ = fs::temp_directory_path() / ("qorvane-db-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run can leave its folder behind and its process id can come round again; an old
        // "a.db" would then make CREATE TABLE fail.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

} // namespace

TEST_F(DatabaseTest, ValuesBindByKindAndReadBackByName) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (n INTEGER, f FLOAT, s VARCHAR (25), z INTEGER)");
    // Quotes, a semicolon, a line break and multi-byte UTF-8: text that would break a statement if
    // pasted into it. Bound as a value it must come back byte for byte.
    const std::string hostile = "O'Brien\"; DROP TABLE t;--\n\xe4\xb8\xad\xe6\x96\x87";
    // A parameter's name may be given with or without its colon, as "n" and ":f" show. The result
    // is the number of rows changed.
    EXPECT_EQ(d.execute("INSERT INTO t (n, f, s, z) VALUES (:n, :f, :s, :z)",
                        {{"n", std::int64_t{42}}, {":f", 2.5}, {"s", hostile}, {"z", nullptr}}),
              1);
    // typeof() reports the storage class the engine chose, which shows that each value was bound
    // as its own kind and not as text.
    auto rows = d.query("SELECT n, f, s, z, typeof(n) AS tn, typeof(f) AS tf, typeof(z) AS tz FROM t");
    ASSERT_EQ(rows.size(), 1u);
    const db::Row& r = rows[0];
    EXPECT_EQ(r.integer("n"), 42);
    EXPECT_DOUBLE_EQ(r.real("f"), 2.5);
    EXPECT_EQ(r.text("s"), hostile);
    EXPECT_EQ(r.text("tn"), "integer");
    EXPECT_EQ(r.text("tf"), "real");
    EXPECT_EQ(r.text("tz"), "null");
    // NULL reads as 0 and as an empty text.
    EXPECT_TRUE(r.isNull("z"));
    EXPECT_EQ(r.integer("z"), 0);
    EXPECT_EQ(r.text("z"), "");
    EXPECT_EQ(d.listTables(), std::vector<std::string>{"t"});
}

TEST_F(DatabaseTest, MissingColumnIsAnErrorNotZero) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (a INTEGER)");
    d.execute("INSERT INTO t (a) VALUES (:a)", {{"a", std::int64_t{1}}});
    db::Row r;
    ASSERT_TRUE(d.queryOne("SELECT * FROM t", {}, r));
    EXPECT_TRUE(r.hasColumn("a"));
    EXPECT_FALSE(r.hasColumn("b"));
    EXPECT_THROW(r.integer("b"), db::Error);
    // No row: every known field reads as NULL, an unknown one is still an error.
    EXPECT_FALSE(d.queryOne("SELECT * FROM t WHERE a = :a", {{"a", std::int64_t{7}}}, r));
    // r still held a = 1 from the first query, so reading NULL here proves that the lookup without
    // a result replaced the old values and kept the column names.
    EXPECT_TRUE(r.isNull("a"));
    EXPECT_EQ(r.integer("a"), 0);
    EXPECT_THROW(r.text("b"), db::Error);
    // A parameter the statement does not name is refused rather than ignored.
    EXPECT_THROW(d.execute("UPDATE t SET a = :a", {{"b", std::int64_t{1}}}), db::Error);
}

TEST_F(DatabaseTest, TextsReadAsNumbersTheWayTheColumnsConvertThem) {
    Database d(path("a.db"), OpenMode::Create);
    // A VARCHAR column has text affinity, so the engine stores the text unchanged and the
    // conversion to a number happens when the Row is read.
    d.execute("CREATE TABLE t (v VARCHAR (20))");
    // The whole text must be a number, apart from blanks around it: " +7 " gives 7 but "12abc"
    // gives 0. Fractions are cut, so "2.75" reads as integer 2. "1e999" overflows a double and
    // gives 0 both ways, while "1e300" fits a double but no 64-bit integer, so only its integer
    // reading is 0.
    struct Case {
        const char* text;
        std::int64_t asInt;
        double asReal;
    } cases[] = {{"12", 12, 12.0},   {"2.75", 2, 2.75},  {"-3", -3, -3.0},      {" +7 ", 7, 7.0},
                 {"abc", 0, 0.0},    {"", 0, 0.0},       {"12abc", 0, 0.0},     {"NaN", 0, 0.0},
                 {"nan", 0, 0.0},    {"inf", 0, 0.0},    {"-Infinity", 0, 0.0}, {"1e999", 0, 0.0},
                 {"-1e999", 0, 0.0}, {"1e300", 0, 1e300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Leaves just the current case in the table, since queryOne() is given no condition to
        // choose a row by.
        d.execute("DELETE FROM t");
        d.execute("INSERT INTO t (v) VALUES (:v)", {{"v", std::string(c.text)}});
        db::Row r;
        ASSERT_TRUE(d.queryOne("SELECT v FROM t", {}, r));
        EXPECT_EQ(r.integer("v"), c.asInt);
        EXPECT_DOUBLE_EQ(r.real("v"), c.asReal);
    }
}

// Stored floats that no integer holds read as 0 instead of an undefined conversion; a stored
// infinity reads as 0 as well.
TEST_F(DatabaseTest, FloatsBeyondTheIntegerRangeReadAsZero) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (v INTEGER)");
    // 9.3e18 lies just above the 64-bit maximum of about 9.22e18, so its integer reading is 0
    // while the real one keeps the value. -2147483649 is one below the 32-bit minimum and must not
    // be narrowed. 2.5 stays a float even in an INTEGER column and is cut to 2.
    struct Case {
        double stored;
        std::int64_t asInt;
        double asReal;
    } cases[] = {{1e300, 0, 1e300},
                 {-1e300, 0, -1e300},
                 {9.3e18, 0, 9.3e18},
                 {2.5, 2, 2.5},
                 {-2147483649.0, -2147483649, -2147483649.0},
                 {1.0 / 0.0, 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        d.execute("DELETE FROM t");
        d.execute("INSERT INTO t (v) VALUES (:v)", {{"v", c.stored}});
        db::Row r;
        ASSERT_TRUE(d.queryOne("SELECT v FROM t", {}, r));
        EXPECT_EQ(r.integer("v"), c.asInt);
        EXPECT_DOUBLE_EQ(r.real("v"), c.asReal);
    }
}

TEST_F(DatabaseTest, TableListLeavesOutTheEnginesOwnTables) {
    Database d(path("a.db"), OpenMode::Create);
    // AUTOINCREMENT makes the engine create its own table sqlite_sequence, which the list below
    // must not contain.
    d.execute("CREATE TABLE b (id INTEGER PRIMARY KEY AUTOINCREMENT, x INTEGER)");
    d.execute("CREATE TABLE \"a b\" (x INTEGER)");
    d.execute("INSERT INTO b (x) VALUES (1)");
    // The expected order is that of creation; sorted by name, "a b" would come first.
    EXPECT_EQ(d.listTables(), (std::vector<std::string>{"b", "a b"}));
    EXPECT_TRUE(d.hasTable("a b"));
    EXPECT_FALSE(d.hasTable("sqlite_sequence_x"));
    EXPECT_EQ(d.columnsOf("b"), (std::vector<std::string>{"id", "x"}));
    // An unknown table gives an empty list here, not an exception.
    EXPECT_TRUE(d.columnsOf("missing").empty());
}

TEST_F(DatabaseTest, ChangedRowsAndTransactions) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (k VARCHAR (25), v INTEGER)");
    for (const char* k : {"a", "b", "a"})
        d.execute("INSERT INTO t (k, v) VALUES (:k, 0)", {{"k", std::string(k)}});
    // The key "a" was inserted twice, so two rows change. A condition that matches nothing returns
    // 0 and is no error.
    EXPECT_EQ(d.execute("UPDATE t SET v = 1 WHERE k = :k", {{"k", std::string("a")}}), 2);
    EXPECT_EQ(d.execute("UPDATE t SET v = 1 WHERE k = :k", {{"k", std::string("none")}}), 0);
    {
        db::Transaction tx(d);
        d.execute("DELETE FROM t");
        // leaves the scope without commit: rolled back
    }
    EXPECT_EQ(d.query("SELECT * FROM t").size(), 3u);
    try {
        // When the second statement throws, tx is destroyed before the handler runs, which undoes
        // the DELETE that had already succeeded. That is why three rows are still counted
        // afterwards.
        db::Transaction tx(d);
        d.execute("DELETE FROM t WHERE k = 'b'");
        d.execute("INSERT INTO missing (x) VALUES (1)");
        tx.commit();
        FAIL() << "the failing statement must throw";
    } catch (const db::Error&) {
    }
    EXPECT_EQ(d.query("SELECT * FROM t").size(), 3u);
    {
        db::Transaction tx(d);
        d.execute("DELETE FROM t WHERE k = 'b'");
        tx.commit();
    }
    EXPECT_EQ(d.query("SELECT * FROM t").size(), 2u);
    EXPECT_FALSE(d.inTransaction());
}

TEST_F(DatabaseTest, BackupMakesACompleteIndependentCopy) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (v INTEGER)");
    d.execute("INSERT INTO t (v) VALUES (5)");
    // Both numbers are stored in the database file's header, not in a table, so the copy has to
    // carry them as well as the rows.
    d.setApplicationId(0x1234);
    d.setUserVersion(1);
    { std::ofstream(path("b.db")) << "not a database, to be replaced"; }
    d.backupTo(path("b.db"));
    // Written after the copy was made: the copy must still hold one row.
    d.execute("INSERT INTO t (v) VALUES (6)");

    Database c(path("b.db"), OpenMode::ReadOnly);
    EXPECT_TRUE(c.integrityOk());
    EXPECT_EQ(c.applicationId(), 0x1234);
    EXPECT_EQ(c.userVersion(), 1);
    EXPECT_EQ(c.query("SELECT v FROM t").size(), 1u);
    // In "delete" mode a closed database is a single file, so the copy can be moved without a
    // write-ahead log beside it.
    EXPECT_EQ(c.query("PRAGMA journal_mode")[0].text("journal_mode"), "delete");
}

TEST_F(DatabaseTest, OpeningWhatIsNotADatabaseFails) {
    // ReadWrite does not create a missing file; the other tests use Create for that.
    EXPECT_THROW(Database(path("missing.db"), OpenMode::ReadWrite), db::Error);
    { std::ofstream(path("text.qor")) << "hello, this is plain text and no database at all.........."; }
    // The engine may look at the file's header only at the first read, so the block covers both
    // opening and listing.
    EXPECT_THROW(
        {
            Database d(path("text.qor"), OpenMode::ReadOnly);
            d.listTables();
        },
        db::Error);
}

// The kind of a failure is told apart, so that the user hears what happened to the file.
TEST_F(DatabaseTest, FailuresSayWhetherTheFileIsLockedReadOnlyOrNoDatabase) {
    {
        Database d(path("a.db"), OpenMode::Create);
        d.execute("CREATE TABLE t (v INTEGER)");
    }
    // Runs the action and returns the kind of its error. ADD_FAILURE is used because the fatal
    // assertions need a function returning void; Other is returned just to complete the call.
    const auto failureOf = [](auto&& action) {
        try {
            action();
        } catch (const db::Error& e) {
            return e.failure();
        }
        ADD_FAILURE() << "no failure";
        return db::Failure::Other;
    };
    Database holder(path("a.db"), OpenMode::ReadWrite);
    holder.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(failureOf([&] { Database(path("a.db"), OpenMode::ReadWrite).query("SELECT * FROM t"); }),
              db::Failure::Locked);
    // Gives up the lock, so that the next failure comes from the read-only connection and not from
    // a locked file.
    holder.execute("ROLLBACK");

    Database reader(path("a.db"), OpenMode::ReadOnly);
    EXPECT_TRUE(reader.isReadOnly());
    EXPECT_FALSE(holder.isReadOnly());
    EXPECT_EQ(failureOf([&] { reader.execute("INSERT INTO t (v) VALUES (1)"); }), db::Failure::ReadOnly);

    { std::ofstream(path("text.db")) << std::string(4096, 'x'); }
    EXPECT_EQ(failureOf([&] { Database(path("text.db"), OpenMode::ReadWrite).query("SELECT * FROM t"); }),
              db::Failure::NotADatabase);
    // The engine's words come without the statement.
    try {
        reader.execute("INSERT INTO t (v) VALUES (1)");
    } catch (const db::Error& e) {
        // what() does contain the statement, so a message that must not show SQL has to be built
        // from engineText().
        EXPECT_EQ(e.engineText().find("INSERT"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("INSERT"), std::string::npos);
    }
}

// The write hook runs after statements that write, never after reads.
TEST_F(DatabaseTest, TheWriteHookRunsAfterWritesOnly) {
    Database d(path("a.db"), OpenMode::Create);
    int writes = 0;
    d.setWriteHook([&] { ++writes; });
    d.execute("CREATE TABLE t (v INTEGER)");
    EXPECT_EQ(writes, 1);
    d.query("SELECT * FROM t");
    // A SELECT passed to execute() leaves the count alone too: the statement decides, not the
    // method that runs it.
    d.execute("SELECT * FROM t");
    EXPECT_EQ(writes, 1);
    {
        db::Transaction tx(d);
        EXPECT_EQ(writes, 1);
        d.execute("INSERT INTO t (v) VALUES (1)");
        // Of the whole transaction only the INSERT counts; neither its start nor its commit runs
        // the hook.
        EXPECT_EQ(writes, 2);
        tx.commit();
    }
    EXPECT_EQ(writes, 2);
}

// Rows read once may be used again only while the write mark stays: every statement that may write
// moves it (one that changes no row or only the schema too), reads leave it.
TEST_F(DatabaseTest, TheWriteMarkMovesWithEveryWriteAndStaysOverReads) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (v INTEGER)");
    d.execute("INSERT INTO t (v) VALUES (1)");
    const auto read = d.writeMark();
    d.query("SELECT * FROM t");
    d.query("SELECT count(*) AS n FROM t");
    EXPECT_EQ(d.writeMark(), read);
    // The first UPDATE matches no row, as v is 1, and ALTER TABLE changes only the schema. A mark
    // based on the number of changed rows would miss both.
    const std::vector<std::string> writes = {"UPDATE t SET v = 2 WHERE v = 5",
                                             "ALTER TABLE t ADD COLUMN w INTEGER",
                                             "INSERT INTO t (v) VALUES (3)", "DELETE FROM t WHERE v = 3"};
    for (const std::string& statement : writes) {
        SCOPED_TRACE(statement);
        // Marks are compared only for being equal or not; nothing here relies on their size or
        // direction.
        const auto before = d.writeMark();
        d.execute(db::Sql::composed(statement));
        EXPECT_NE(d.writeMark(), before);
    }
    // the mark goes with the connection it belongs to
    const auto last = d.writeMark();
    Database moved = std::move(d);
    EXPECT_EQ(moved.writeMark(), last);
}

// A cursor reads what query() reads, row by row: each kind of value, a binary value as its bytes,
// a text with a zero byte in it whole; a row it kept is the same as the query's row.
TEST_F(DatabaseTest, ACursorReadsTheRowsAQueryReads) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (k VARCHAR (25), n INTEGER, f FLOAT)");
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    const std::string zero("a\0b", 3);
    d.execute("INSERT INTO t VALUES ('one', 7, 2.5), (NULL, -3, NULL), (:blob, NULL, 1e300), (:zero, 1, 'x')",
              {{"blob", std::string("bytes")}, {"zero", zero}});
    // Turns the third row's key into a binary value. Its kind is still Text, as for a string; only
    // isText() tells the two apart, hence the separate textKey column below.
    d.execute("UPDATE t SET k = CAST(k AS BLOB) WHERE k = 'bytes'");
    const auto rows = d.query("SELECT * FROM t ORDER BY rowid");
    using Kind = db::Cursor::Kind;
    struct Expected {
        Kind k, n, f;
        bool textKey;
    };
    const Expected expected[] = {{Kind::Text, Kind::Integer, Kind::Float, true},
                                 {Kind::Null, Kind::Integer, Kind::Null, false},
                                 {Kind::Text, Kind::Null, Kind::Float, false},
                                 {Kind::Text, Kind::Integer, Kind::Text, true}};
    db::Cursor cursor = d.cursor("SELECT * FROM t ORDER BY rowid");
    EXPECT_EQ(*cursor.columns(), (std::vector<std::string>{"k", "n", "f"}));
    std::vector<db::Value> values;
    std::size_t row = 0;
    while (cursor.next()) {
        // Stops before rows and expected are indexed past their end, should the cursor deliver
        // more rows than the query.
        ASSERT_LT(row, rows.size());
        SCOPED_TRACE(row);
        const Expected& e = expected[row];
        EXPECT_EQ(cursor.isText(0), e.textKey);
        EXPECT_EQ(cursor.kind(0), e.k);
        EXPECT_EQ(cursor.kind(1), e.n);
        EXPECT_EQ(cursor.kind(2), e.f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cursor.value(i), rows[row].values()[static_cast<std::size_t>(i)]);
        cursor.read(values);
        EXPECT_EQ(values, rows[row].values());
        const db::Row kept(cursor.columns(), values);
        EXPECT_EQ(kept.text("k"), rows[row].text("k"));
        ++row;
    }
    EXPECT_EQ(row, rows.size());
    // Asking again after the end gives false once more; it neither fails nor starts over.
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(std::get<std::string>(rows[2].value("k")), "bytes");
    EXPECT_EQ(std::get<std::string>(rows[3].value("k")), zero);
}

// A step the engine refuses (here an integer overflow in the second row) is an error, not the end.
TEST_F(DatabaseTest, ACursorThatCannotStepFails) {
    Database d(path("a.db"), OpenMode::Create);
    d.execute("CREATE TABLE t (a INTEGER)");
    d.execute("INSERT INTO t VALUES (0), (1)");
    // For a = 0 the result is 9223372036854775807, the largest 64-bit integer. For a = 1 the
    // argument is -9223372036854775808, whose absolute value no longer fits, so the engine reports
    // an error at the second step.
    db::Cursor cursor = d.cursor("SELECT abs(-9223372036854775807 - a) AS r FROM t ORDER BY rowid");
    ASSERT_TRUE(cursor.next());
    EXPECT_THROW(
        {
            while (cursor.next()) {
            }
        },
        db::Error);
}

TEST(QuoteIdentifier, DoublesInnerQuotes) {
    EXPECT_EQ(db::quoteIdentifier("Menu01_Position"), "\"Menu01_Position\"");
    // An inner quote is doubled, so a"b becomes "a""b" and stays one identifier.
    EXPECT_EQ(db::quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

// A watch of the rows written is told of each row inserted or updated (not deleted) and of a
// rollback, by the connection wherever it has moved; a closed connection tells nothing more.
TEST_F(DatabaseTest, ARowWatchIsToldOfEveryRowWrittenWhereverTheConnectionMoves) {
    Database first(path("a.db"), OpenMode::Create);
    first.execute("CREATE TABLE t (k VARCHAR (25) COLLATE NOCASE, v INTEGER)");
    std::vector<std::pair<std::string, std::int64_t>> told;
    int rollbacks = 0;
    // The watch is set before the connection moves, and the table name is copied into a string, so
    // the record does not depend on the view after the call.
    first.watchRows({[&](std::string_view table, std::int64_t rowid) { told.emplace_back(table, rowid); },
                     [&] { ++rollbacks; }});
    const std::uint64_t connection = first.connection();
    // The identity goes with the connection, and the object moved from reports 0, the same value
    // as after close().
    Database d(std::move(first));
    EXPECT_EQ(d.connection(), connection);
    EXPECT_EQ(first.connection(), 0u);
    d.execute("INSERT INTO t (k, v) VALUES ('a', 1), ('b', 2)");
    d.execute("UPDATE t SET v = 3 WHERE k = 'b'");
    d.execute("DELETE FROM t WHERE k = 'a'");
    {
        db::Transaction t(d);
        d.execute("INSERT INTO t (k, v) VALUES ('c', 4)");
    }
    // The INSERT tells rows 1 and 2, the UPDATE row 2 again, the DELETE nothing. Row 3 is told
    // although its transaction is then rolled back, so a listener must use the rollback call to
    // discard such rows.
    EXPECT_EQ(told,
              (std::vector<std::pair<std::string, std::int64_t>>{{"t", 1}, {"t", 2}, {"t", 2}, {"t", 3}}));
    EXPECT_EQ(rollbacks, 1);
    // what the schema declares of a column, and of the rowid
    const auto k = d.columnDeclaration("t", "k");
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->type, "VARCHAR (25)");
    EXPECT_EQ(k->collation, "NOCASE");
    // BINARY is the engine's default where a column declares no collation.
    EXPECT_EQ(d.columnDeclaration("t", "v")->collation, "BINARY");
    EXPECT_TRUE(d.columnDeclaration("t", "rowid")->primaryKey);
    EXPECT_FALSE(d.columnDeclaration("t", "missing").has_value());
    // a cursor with the rowid last keeps it out of the row
    db::Cursor rows = d.cursorWithRowid("SELECT *, rowid FROM t ORDER BY rowid");
    EXPECT_EQ(*rows.columns(), (std::vector<std::string>{"k", "v"}));
    ASSERT_TRUE(rows.next());
    std::vector<db::Value> values;
    rows.read(values);
    // Only "b" is left: "a" was deleted and "c" rolled back. Its rowid is read separately through
    // rowid().
    EXPECT_EQ(values, (std::vector<db::Value>{std::string("b"), std::int64_t{3}}));
    EXPECT_EQ(rows.rowid(), 2);
    EXPECT_FALSE(rows.next());
    // another connection is another
    Database other(path("a.db"), OpenMode::ReadWrite);
    EXPECT_NE(other.connection(), d.connection());
    d.close();
    EXPECT_EQ(d.connection(), 0u);
    // Written through the other connection, to which the watch does not belong, so the four
    // entries stay as they are.
    other.execute("INSERT INTO t (k, v) VALUES ('d', 5)");
    EXPECT_EQ(told.size(), 4u);
}
