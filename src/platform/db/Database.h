#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// What kind of failure an engine error is.
enum class Failure { Other, Locked, ReadOnly, DiskFull, NotADatabase, Corrupt };

// A failed open, statement, read or copy; the message names what failed and the engine's words.
// code() is the engine's extended result code (0 when the failure is not the engine's),
// engineText() its words without the statement.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what, int code = 0, std::string engineText = {})
        : std::runtime_error(what), code_(code), engineText_(std::move(engineText)) {}
    // A failure of the file around the engine (its lock, its temporary file) of a known kind.
    Error(const std::string& what, Failure failure, std::string details = {})
        : std::runtime_error(what), code_(0), engineText_(std::move(details)), failure_(failure) {}
    int code() const { return code_; }
    Failure failure() const;
    const std::string& engineText() const { return engineText_; }

private:
    int code_;
    std::string engineText_;
    std::optional<Failure> failure_;
};

// Statement text. Only a character array (a string literal) converts implicitly, never a
// std::string, so values are not pasted into it by accident; text composed from fixed
// identifiers (a declared schema) says so with composed().
class Sql {
public:
    template <std::size_t N> Sql(const char (&text)[N]) : text_(text) {}
    // Statement text built from identifiers the program itself declares (quoted with
    // quoteIdentifier); never from values.
    static Sql composed(std::string text) { return Sql(std::move(text), 0); }
    const std::string& text() const { return text_; }

private:
    Sql(std::string text, int) : text_(std::move(text)) {}
    std::string text_;
};

// A value bound to a named parameter: NULL, integer, float or text.
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
// Named parameters, written ":Name" in the statement.
using Params = std::vector<std::pair<std::string, Value>>;

// A value as Row::integer reads it.
std::int64_t integerOf(const Value& v);
// A value as Row::text reads it: a number in the engine's notation ("%.15g" for a float), NULL as
// an empty text.
std::string textOf(const Value& v);

// An identifier between double quotes, inner quotes doubled.
std::string quoteIdentifier(std::string_view name);

// One result row; fields by column name. A name the result does not have is an error.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    bool hasColumn(std::string_view name) const;
    bool isNull(std::string_view name) const;
    // NULL reads as 0 or as an empty text; a text that is not a finite number ("NaN", "inf",
    // "1e999", "abc") reads as 0, and so does a float that is not finite or that an integer
    // cannot hold.
    std::int64_t integer(std::string_view name) const;
    double real(std::string_view name) const;
    std::string text(std::string_view name) const;
    const Value& value(std::string_view name) const;
    const std::vector<std::string>& columns() const;
    // The values in the order of columns() (fewer, none, in the empty row of a query without
    // result: those missing read as NULL).
    const std::vector<Value>& values() const { return values_; }

private:
    std::size_t index(std::string_view name) const;
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Value> values_;
};

class Database;

// A query whose rows are read one at a time, column by column (Database::cursor): nothing of a row
// is copied but what its reader takes. What a row's text gives stays valid until the next step.
class Cursor {
public:
    ~Cursor();
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(Cursor&&) = delete;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Steps to the next row; false after the last.
    bool next();
    // The result's column names, shared with the rows made of it.
    const std::shared_ptr<const std::vector<std::string>>& columns() const { return columns_; }
    // What the current row holds at column i, as query() reads it (a binary value as a text).
    enum class Kind { Null, Integer, Float, Text };
    Kind kind(int i) const;
    // The stored value is a text (not a binary value).
    bool isText(int i) const;
    std::int64_t integer(int i) const;
    double real(int i) const;
    // The bytes of a text.
    std::string_view text(int i) const;
    Value value(int i) const;
    // The current row's values in column order, as query() reads them (the texts reuse the
    // vector's strings).
    void read(std::vector<Value>& values) const;
    // The rowid of the current row, of a cursor made by Database::cursorWithRowid.
    std::int64_t rowid() const;

private:
    friend class Database;
    Cursor(Database& db, sqlite3_stmt* statement, std::string sql, bool rowidLast = false);
    Database* db_;
    sqlite3_stmt* statement_;
    std::string sql_;
    std::shared_ptr<const std::vector<std::string>> columns_;
};

enum class OpenMode { ReadOnly, ReadWrite, Create };

// One connection to a database file.
class Database {
public:
    Database() = default;
    // Opens (or for Create makes) the file; a missing file with ReadOnly/ReadWrite is an error.
    Database(const std::string& path, OpenMode mode);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    // The connection cannot write (the file or its folder is read-only).
    bool isReadOnly() const;
    const std::string& path() const { return path_; }
    void close();

    // Runs one statement without result rows; returns the number of rows it changed.
    int execute(const Sql& sql, const Params& params = {});
    // Runs one SELECT (or PRAGMA) and returns all its rows.
    std::vector<Row> query(const Sql& sql, const Params& params = {});
    // The first row, or an empty Row (every field reads as NULL) when there is none.
    bool queryOne(const Sql& sql, const Params& params, Row& out);
    // Runs one SELECT whose rows are read one at a time.
    Cursor cursor(const Sql& sql, const Params& params = {});
    // The same for a SELECT whose last result column is the rowid ("SELECT *, rowid FROM ..."): it
    // is not one of the row's columns, Cursor::rowid reads it. (A table with a column of its own
    // named like the rowid gives that column there.)
    Cursor cursorWithRowid(const Sql& sql, const Params& params = {});

    // Names of the tables, without the engine's own (sqlite_%), in creation order.
    std::vector<std::string> listTables();
    bool hasTable(std::string_view name);
    // Column names of a table in declared order (empty when it does not exist).
    std::vector<std::string> columnsOf(std::string_view table);

    // PRAGMA integrity_check answered "ok".
    bool integrityOk();
    std::int32_t applicationId();
    std::int32_t userVersion();
    void setApplicationId(std::int32_t id);
    void setUserVersion(std::int32_t v);

    // Copies the whole database into the file at path and syncs it. A file there is emptied first,
    // not replaced, so that a lock held on it stays with it.
    void backupTo(const std::string& path);
    // For a file that is thrown away unless its writer syncs it and renames it into place: no
    // journal file and no sync at each commit (a transaction can still be rolled back).
    void writeWithoutJournalFile();

    bool inTransaction() const;
    // What has been run on this connection that may have changed the database: the statements run
    // through execute() and the rows changed. The same mark twice: no write in between.
    std::pair<std::int64_t, std::int64_t> writeMark() const;

    // Told of every row this connection inserts or updates in its main database (the table's name
    // and the row's rowid, while the statement runs) and of every rollback of a whole transaction.
    // Rows deleted are not told. The watch stays with the connection until it closes or another
    // takes its place; it must not throw.
    struct RowWatch {
        std::function<void(std::string_view table, std::int64_t rowid)> written;
        std::function<void()> rolledBack;
    };
    void watchRows(RowWatch watch);
    // The connection open here, told apart from every other this process opened (0: none). It
    // moves with the connection.
    std::uint64_t connection() const { return db_ ? connection_ : 0; }
    // What the schema declares of a column of a table of the main database; nullopt when the table
    // or the column does not exist. For "rowid" (or "oid", "_rowid_") that is the rowid itself,
    // unless a column of the table's own has the name and is not its integer primary key.
    struct ColumnDeclaration {
        std::string type;
        // the collating sequence it compares with ("BINARY" unless declared otherwise)
        std::string collation;
        bool primaryKey = false;
    };
    std::optional<ColumnDeclaration> columnDeclaration(std::string_view table, std::string_view column);

    // Called after every statement that may have written (not after reads); a test stops the
    // process there. Empty: none.
    void setWriteHook(std::function<void()> hook) { writeHook_ = std::move(hook); }
    // Called before every change becomes durable: before the COMMIT of a transaction, and for a
    // write outside a transaction, which then runs in one of its own, before its commit. The
    // check reads the database (passed to it) as the commit will leave it. Empty: none; close()
    // drops it.
    void setCommitCheck(std::function<void(Database&)> check) { commitCheck_ = std::move(check); }
    // Called whenever a statement that may have written the file (a write, a commit, a rollback)
    // has ended, done or failed, with no transaction open: the file holds what this connection
    // left in it. It must not throw. Empty: none; close() drops it.
    void setSettled(std::function<void(Database&)> settled) { settled_ = std::move(settled); }
    // Called before a statement that may write runs while no transaction is open (a BEGIN, or a
    // write that runs in a transaction of its own); it throws to stop the statement, which then
    // does not run. Empty: none; close() drops it.
    void setBeforeWrite(std::function<void(Database&)> gate) { beforeWrite_ = std::move(gate); }

private:
    friend class Cursor;
    sqlite3_stmt* prepare(const Sql& sql, const Params& params);
    [[noreturn]] void fail(const std::string& what) const;
    sqlite3* db_ = nullptr;
    std::string path_;
    // Column names of the last query, for the empty row of a query without result.
    std::shared_ptr<const std::vector<std::string>> emptyColumns_;
    std::int64_t executions_ = 0;
    std::function<void()> writeHook_;
    std::function<void(Database&)> commitCheck_;
    std::function<void(Database&)> settled_;
    std::function<void(Database&)> beforeWrite_;
    // Tells settled_ when the statement may have written and no transaction is open.
    void noteSettled(bool mayHaveWritten);
    // Steps a prepared statement of execute() to its end; returns the rows it changed.
    int run(sqlite3_stmt* statement, const Sql& sql);
    bool checking_ = false;
    void runCommitCheck();
    std::uint64_t connection_ = 0;
    // held apart from the connection, so that the engine's hooks point to it wherever it moves
    std::unique_ptr<RowWatch> rowWatch_;
};

// BEGIN IMMEDIATE on construction, ROLLBACK on destruction unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

// Writes a file's data and its folder entry to the disk.
void syncFile(const std::string& path);
void syncFolderOf(const std::string& path);

// A text that is a finite number in the engine's notation (blanks around it allowed); nullopt for
// anything else: words, "NaN", "inf", a value beyond the range of a double such as "1e999".
std::optional<double> finiteNumber(std::string_view text);

} // namespace db
