/*
 * Runs SQL on one SQLite connection and hands results out as whole rows or through a cursor that
 * steps row by row. Statements are compiled and bound in prepare; execute then runs them and calls
 * the hooks around them: beforeWrite_ ahead of a write made outside a transaction, commitCheck_
 * ahead of a commit, writeHook_ after a successful write and settled_ once no transaction is open.
 * A failing statement ends in an Error with SQLite's code, which failure() sorts into a few kinds.
 * A Cursor keeps a pointer to its Database, so the Database has to stay in place while the cursor
 * steps.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace db {

// A kind given explicitly wins over the code. Extended codes carry the primary code in their low
// byte, so SQLITE_BUSY_SNAPSHOT (517) masks to 5, SQLITE_BUSY, and counts as Locked.
Failure Error::failure() const {
    if (failure_) return *failure_;
    switch (code_ & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Failure::ReadOnly;
    case SQLITE_FULL:
        return Failure::DiskFull;
    case SQLITE_NOTADB:
        return Failure::NotADatabase;
    case SQLITE_CORRUPT:
        return Failure::Corrupt;
    default:
        return Failure::Other;
    }
}

// Inner quotes are doubled, as SQL asks: a"b becomes "a""b".
std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// ---- Row ----

const std::vector<std::string>& Row::columns() const {
    // The method returns a reference, so a row without a column list needs an empty one that
    // outlives the call.
    static const std::vector<std::string> none;
    return columns_ ? *columns_ : none;
}

bool Row::hasColumn(std::string_view name) const {
    for (const auto& c : columns())
        if (c == name) return true;
    return false;
}

// With two columns of the same name the first one wins.
std::size_t Row::index(std::string_view name) const {
    const auto& cols = columns();
    // most names differ in length or in their first letter: those are passed without a compare
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].size() == name.size() && (name.empty() || cols[i][0] == name[0]) && cols[i] == name)
            return i;
    throw Error("no column " + std::string(name) + " in the result");
}

const Value& Row::value(std::string_view name) const {
    static const Value null = nullptr;
    const std::size_t i = index(name);
    // A row can have names but no values, as queryOne leaves it for an empty result. Its known
    // columns then read as null, while an unknown name still throws in index.
    return i < values_.size() ? values_[i] : null;
}

bool Row::isNull(std::string_view name) const {
    return std::holds_alternative<std::nullptr_t>(value(name));
}

// Takes the text as a whole or not at all: " +1.5 " gives 1.5, "1.5x" gives nothing. The plus sign
// is removed because from_chars does not accept one.
std::optional<double> finiteNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Digits or a point must follow the sign: "nan", "inf" and "infinity" are no numbers here.
    const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= lead || !(std::isdigit(static_cast<unsigned char>(text[lead])) || text[lead] == '.'))
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for a double, such as "1e999", sets ec and gives nothing.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// The integer a double names when it is whole-number-castable; 0 otherwise (NaN, infinities and
// values beyond the 64-bit range would be undefined to cast).
std::int64_t wholeOf(double d) {
    // The bounds differ on purpose: 2^63 is one past the largest 64-bit integer, while -2^63 is
    // the smallest and can still be cast.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return 0;
    return static_cast<std::int64_t>(d);
}
} // namespace

std::int64_t Row::integer(std::string_view name) const {
    return integerOf(value(name));
}

// Reals and numeric texts are cut toward zero, so "2.9" gives 2 and "-2.9" gives -2. Null and
// texts that are no number give 0.
std::int64_t integerOf(const Value& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return wholeOf(*d);
    if (auto* s = std::get_if<std::string>(&v)) return wholeOf(finiteNumber(*s).value_or(0.0));
    return 0;
}

// Falls back to 0.0 where there is no finite number: null, other text or a stored infinity.
double Row::real(std::string_view name) const {
    const Value& v = value(name);
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? *d : 0.0;
    if (auto* s = std::get_if<std::string>(&v)) return finiteNumber(*s).value_or(0.0);
    return 0.0;
}

std::string Row::text(std::string_view name) const {
    return textOf(value(name));
}

std::string textOf(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        // the text "%.15g" writes, without the formatted-output machinery
        char buf[32];
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3. The longest
        // results, such as -1.23456789012345e-100, take 22 characters and fit the buffer.
        const auto written = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::general, 15);
        return std::string(buf, written.ptr);
    }
    return {};
}

// ---- Database ----

namespace {
// Finalizes the statement on every way out of a scope, exceptions included. SQLite accepts a null
// statement here, which prepare returns for an empty text.
struct StmtGuard {
    sqlite3_stmt* s;
    ~StmtGuard() { sqlite3_finalize(s); }
};
} // namespace

Database::Database(const std::string& path, OpenMode mode) : path_(path) {
    // Without SQLite's own mutex, two threads must not use the same connection at the same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    if (const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails. The message and code live in it,
        // so they are read before it is closed.
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error("cannot open " + path + ": " + msg, code, msg);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Numbers start at 1; 0 marks an object whose connection was moved away.
    static std::atomic<std::uint64_t> opened{0};
    connection_ = ++opened;
    // Files come from outside: their schema may run nothing of its own.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A lock held by another connection is waited for up to two seconds before the statement fails
    // as busy.
    sqlite3_busy_timeout(db_, 2000);
    try {
        execute("PRAGMA synchronous=FULL");
        // Skipped for read-only files, since leaving another mode such as WAL has to change the
        // file itself.
        if (mode != OpenMode::ReadOnly) query("PRAGMA journal_mode=DELETE");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle is closed here.
        close();
        throw;
    }
}

Database::~Database() {
    close();
}

// The row watch moves by pointer, so the address registered with SQLite's hooks stays valid in the
// new object.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)),
      emptyColumns_(std::move(other.emptyColumns_)), executions_(std::exchange(other.executions_, 0)),
      writeHook_(std::move(other.writeHook_)), commitCheck_(std::move(other.commitCheck_)),
      settled_(std::move(other.settled_)), beforeWrite_(std::move(other.beforeWrite_)),
      connection_(std::exchange(other.connection_, 0)), rowWatch_(std::move(other.rowWatch_)) {}

Database& Database::operator=(Database&& other) noexcept {
    // Without this test, assigning an object to itself would close its own connection.
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        emptyColumns_ = std::move(other.emptyColumns_);
        executions_ = std::exchange(other.executions_, 0);
        writeHook_ = std::move(other.writeHook_);
        commitCheck_ = std::move(other.commitCheck_);
        settled_ = std::move(other.settled_);
        beforeWrite_ = std::move(other.beforeWrite_);
        connection_ = std::exchange(other.connection_, 0);
        rowWatch_ = std::move(other.rowWatch_);
    }
    return *this;
}

// The hooks are taken off first because SQLite holds a bare pointer to the row watch, and
// sqlite3_close_v2 keeps the connection alive while a cursor still has a statement. A second call
// does no harm.
void Database::close() {
    if (db_) {
        sqlite3_update_hook(db_, nullptr, nullptr);
        sqlite3_rollback_hook(db_, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    db_ = nullptr;
    commitCheck_ = nullptr;
    settled_ = nullptr;
    beforeWrite_ = nullptr;
    rowWatch_.reset();
}

void Database::watchRows(RowWatch watch) {
    if (!db_) throw Error("no database open");
    auto held = std::make_unique<RowWatch>(std::move(watch));
    sqlite3_update_hook(
        db_,
        [](void* w, int op, const char* database, const char* table, sqlite3_int64 rowid) {
            const auto& watch = *static_cast<RowWatch*>(w);
            // Deletes are passed over, as are rows of temporary or attached databases.
            if (op != SQLITE_DELETE && watch.written && std::strcmp(database, "main") == 0)
                watch.written(table, rowid);
        },
        held.get());
    sqlite3_rollback_hook(
        db_,
        [](void* w) {
            const auto& watch = *static_cast<RowWatch*>(w);
            if (watch.rolledBack) watch.rolledBack();
        },
        held.get());
    // Assigned after both hooks point to the new watch: this frees the old one, which SQLite would
    // otherwise still hold.
    rowWatch_ = std::move(held);
}

std::optional<Database::ColumnDeclaration> Database::columnDeclaration(std::string_view table,
                                                                       std::string_view column) {
    if (!db_) throw Error("no database open");
    const char* type = nullptr;
    const char* collation = nullptr;
    int primaryKey = 0;
    // SQLite wants zero-terminated names, which a string_view does not promise.
    const std::string t(table), c(column);
    if (sqlite3_table_column_metadata(db_, "main", t.c_str(), c.c_str(), &type, &collation, nullptr,
                                      &primaryKey, nullptr) != SQLITE_OK)
        return std::nullopt;
    // A column without a declared type gives an empty type text.
    return ColumnDeclaration{type ? type : "", collation ? collation : "BINARY", primaryKey != 0};
}

// Message and code are those of the connection's latest error. They are copied into the Error
// before unwinding finalizes statements or rolls back.
void Database::fail(const std::string& what) const {
    const std::string engine = db_ ? sqlite3_errmsg(db_) : "no database open";
    throw Error(what + ": " + engine, db_ ? sqlite3_extended_errcode(db_) : 0, engine);
}

// Asks SQLite instead of the open mode, because a write-protected file opened for reading and
// writing can end up read-only.
bool Database::isReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

// The caller owns the returned statement and must finalize it. A text that is empty or just a
// comment gives null.
sqlite3_stmt* Database::prepare(const Sql& sql, const Params& params) {
    if (!db_) throw Error("no database open");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.text().c_str(), -1, &s, nullptr) != SQLITE_OK)
        fail("statement failed (" + sql.text() + ")");
    if (!s) return nullptr;
    for (const auto& [name, value] : params) {
        // The colon is optional in the given name: "t" and ":t" both bind :t.
        const std::string key = name.empty() || name[0] != ':' ? ":" + name : name;
        const int i = sqlite3_bind_parameter_index(s, key.c_str());
        // Index 0 means the statement has no such parameter, so a misspelt name throws. A
        // parameter that gets no value stays null.
        if (i == 0) {
            sqlite3_finalize(s);
            throw Error("no parameter " + key + " in (" + sql.text() + ")");
        }
        // SQLITE_TRANSIENT makes SQLite copy a text, so the parameters may be gone by the time a
        // cursor steps.
        int rc = SQLITE_OK;
        if (auto* n = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(s, i, *n);
        else if (auto* d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(s, i, *d);
        else if (auto* t = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(s, i, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(s, i);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(s);
            fail("binding " + key);
        }
    }
    return s;
}

namespace {
// BEGIN, COMMIT, ROLLBACK: they write no row of their own.
bool isTransactionControl(const std::string& sql) {
    // rfind at position 0 is a prefix test: the word must open the text, in capitals.
    for (const char* word : {"BEGIN", "COMMIT", "ROLLBACK", "END"})
        if (sql.rfind(word, 0) == 0) return true;
    return false;
}
// A statement that, run with no transaction open, writes or opens a transaction that may (not a
// COMMIT or ROLLBACK, which then have nothing to end).
bool startsWrite(const std::string& sql) {
    for (const char* word : {"COMMIT", "ROLLBACK", "END"})
        if (sql.rfind(word, 0) == 0) return false;
    return true;
}
} // namespace

void Database::runCommitCheck() {
    // checking_ keeps the statements that the check itself runs from starting another check.
    if (!commitCheck_ || checking_) return;
    checking_ = true;
    try {
        const auto check = commitCheck_; // the check may drop itself
        check(*this);
    } catch (...) {
        // The flag is cleared on failure too, or later commits would go unchecked. The exception
        // goes on to the caller and stops the commit.
        checking_ = false;
        throw;
    }
    checking_ = false;
}

// Two equal marks mean that between them execute was not called and no row was inserted, updated
// or deleted, not even through query.
std::pair<std::int64_t, std::int64_t> Database::writeMark() const {
    return {executions_, db_ ? static_cast<std::int64_t>(sqlite3_total_changes64(db_)) : 0};
}

void Database::noteSettled(bool mayHaveWritten) {
    // Autocommit is on when no transaction is open, so writes inside a transaction are reported
    // after its COMMIT or ROLLBACK.
    if (settled_ && mayHaveWritten && db_ && sqlite3_get_autocommit(db_)) settled_(*this);
}

int Database::execute(const Sql& sql, const Params& params) {
    // Counted before prepare, so a statement that fails to compile counts as well.
    ++executions_;
    StmtGuard g{prepare(sql, params)};
    if (!g.s) return 0;
    // SQLite calls a plain BEGIN, COMMIT or ROLLBACK read-only, so these are recognised by their
    // text.
    const bool mayWrite = !sqlite3_stmt_readonly(g.s) || isTransactionControl(sql.text());
    // For a transaction this fires at its BEGIN; the writes inside find autocommit off and skip
    // it. If the hook throws, the statement is not run.
    if (beforeWrite_ && mayWrite && sqlite3_get_autocommit(db_) && startsWrite(sql.text()))
        beforeWrite_(*this);
    try {
        const int changed = run(g.s, sql);
        noteSettled(mayWrite);
        return changed;
    } catch (...) {
        // A failing statement can also end a transaction, so the settled state is looked at on
        // this path too.
        noteSettled(mayWrite);
        throw;
    }
}

int Database::run(sqlite3_stmt* statement, const Sql& sql) {
    // With a commit check set there are three cases: a commit is checked and then run below, a
    // lone write gets a transaction of its own, and the rest goes straight on. The check's own
    // statements skip all this.
    if (commitCheck_ && !checking_) {
        const std::string& text = sql.text();
        if (inTransaction() && (text.rfind("COMMIT", 0) == 0 || text.rfind("END", 0) == 0)) {
            // If the check throws, COMMIT is not run and the transaction stays open for its owner
            // to roll back.
            runCommitCheck();
        } else if (!inTransaction() && !sqlite3_stmt_readonly(statement) && !isTransactionControl(text)) {
            // a write of its own: in a transaction, so that the check runs before its commit
            Transaction own(*this);
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE) fail("statement failed (" + text + ")");
            // Read before the hook, whose own statements could replace the count.
            const int changed = sqlite3_changes(db_);
            if (writeHook_) writeHook_();
            // Comes back through execute and run as a COMMIT, where the check is made. If it
            // throws, own rolls the write back.
            own.commit();
            return changed;
        }
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail("statement failed (" + sql.text() + ")");
    const int changed = sqlite3_changes(db_);
    if (writeHook_ && !sqlite3_stmt_readonly(statement) && !isTransactionControl(sql.text())) writeHook_();
    return changed;
}

namespace {

// The list is shared, so the rows of one result hold a single copy of the names. A null statement
// gives an empty list.
std::shared_ptr<const std::vector<std::string>> resultColumns(sqlite3_stmt* s) {
    auto cols = std::make_shared<std::vector<std::string>>();
    const int n = s ? sqlite3_column_count(s) : 0;
    for (int i = 0; i < n; ++i)
        cols->emplace_back(sqlite3_column_name(s, i));
    return cols;
}

// What column i of the statement's current row holds (a binary value read as a text).
Cursor::Kind kindOf(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return Cursor::Kind::Integer;
    case SQLITE_FLOAT:
        return Cursor::Kind::Float;
    case SQLITE_NULL:
        return Cursor::Kind::Null;
    default:
        return Cursor::Kind::Text;
    }
}

// The value of column i of the statement's current row into v (a text into v's own string).
void readValue(sqlite3_stmt* s, int i, Value& v) {
    // The kind is asked first, since SQLite leaves a column's type undefined once its value has
    // been converted.
    switch (kindOf(s, i)) {
    case Cursor::Kind::Integer:
        v = static_cast<std::int64_t>(sqlite3_column_int64(s, i));
        break;
    case Cursor::Kind::Float:
        v = sqlite3_column_double(s, i);
        break;
    case Cursor::Kind::Null:
        v = nullptr;
        break;
    case Cursor::Kind::Text: {
        // The text comes before the byte count: fetching it may convert the value, and the count
        // must be that of the converted text.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const auto n = static_cast<std::size_t>(sqlite3_column_bytes(s, i));
        // A string already in v keeps its buffer, which saves an allocation when Cursor::read
        // fills the same values row after row.
        if (auto* text = std::get_if<std::string>(&v))
            text->assign(p ? p : "", n);
        else
            v.emplace<std::string>(p ? p : "", n);
    }
    }
}

} // namespace

std::vector<Row> Database::query(const Sql& sql, const Params& params) {
    StmtGuard g{prepare(sql, params)};
    std::vector<Row> rows;
    if (!g.s) return rows;
    const int n = sqlite3_column_count(g.s);
    const auto cols = resultColumns(g.s);
    int rc;
    while ((rc = sqlite3_step(g.s)) == SQLITE_ROW) {
        std::vector<Value> vals(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            readValue(g.s, i, vals[static_cast<std::size_t>(i)]);
        rows.emplace_back(cols, std::move(vals));
    }
    // The loop also ends on an error; the rows read so far are then thrown away.
    if (rc != SQLITE_DONE) fail("query failed (" + sql.text() + ")");
    // Kept so that queryOne can name the columns of a result without rows.
    emptyColumns_ = cols;
    return rows;
}

// The cursor takes over the statement and finalizes it.
Cursor Database::cursor(const Sql& sql, const Params& params) {
    return Cursor(*this, prepare(sql, params), sql.text());
}

// The SELECT must name the rowid as its last column. It is left out of the cursor's columns and
// read through rowid().
Cursor Database::cursorWithRowid(const Sql& sql, const Params& params) {
    return Cursor(*this, prepare(sql, params), sql.text(), true);
}

// ---- Cursor ----

Cursor::Cursor(Database& db, sqlite3_stmt* statement, std::string sql, bool rowidLast)
    : db_(&db), statement_(statement), sql_(std::move(sql)), columns_(resultColumns(statement)) {
    if (rowidLast) {
        if (columns_->empty()) {
            // The destructor does not run when a constructor throws, so the statement is finalized
            // here.
            sqlite3_finalize(statement_);
            throw Error("no rowid column in (" + sql_ + ")");
        }
        // The shared list is const, so a shortened copy takes its place.
        auto shown = std::make_shared<std::vector<std::string>>(*columns_);
        shown->pop_back();
        columns_ = std::move(shown);
    }
}

std::int64_t Cursor::rowid() const {
    // The shortened list's size is the index of the hidden column: of three selected columns two
    // are listed, and the rowid is at index 2.
    return sqlite3_column_int64(statement_, static_cast<int>(columns_->size()));
}

// The source is left without a statement, so just one destructor finalizes it.
Cursor::Cursor(Cursor&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)), sql_(std::move(other.sql_)),
      columns_(std::move(other.columns_)) {}

Cursor::~Cursor() {
    sqlite3_finalize(statement_);
}

bool Cursor::next() {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) db_->fail("query failed (" + sql_ + ")");
    // Finalizing at the last row frees the read lock without waiting for the destructor. Further
    // calls return false, and the column readers must not be used any more.
    sqlite3_finalize(std::exchange(statement_, nullptr));
    return false;
}

Cursor::Kind Cursor::kind(int i) const {
    return kindOf(statement_, i);
}

std::int64_t Cursor::integer(int i) const {
    return sqlite3_column_int64(statement_, i);
}

double Cursor::real(int i) const {
    return sqlite3_column_double(statement_, i);
}

Value Cursor::value(int i) const {
    Value v;
    readValue(statement_, i, v);
    return v;
}

// A binary value gives false here, although kind() reports it as Text.
bool Cursor::isText(int i) const {
    return sqlite3_column_type(statement_, i) == SQLITE_TEXT;
}

// The view points into SQLite's memory and ends with the next step or the end of the statement;
// copy what must last longer.
std::string_view Cursor::text(int i) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(statement_, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(statement_, i)))
             : std::string_view();
}

// Pass the same vector for each row to reuse its strings. A hidden rowid is not among the values.
void Cursor::read(std::vector<Value>& values) const {
    const auto n = columns_->size();
    values.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        readValue(statement_, static_cast<int>(i), values[i]);
}

bool Database::queryOne(const Sql& sql, const Params& params, Row& out) {
    // The whole result is read although one row is kept, so a LIMIT in the SQL pays off for large
    // tables.
    auto rows = query(sql, params);
    if (rows.empty()) {
        out = Row(emptyColumns_, {});
        return false;
    }
    out = std::move(rows.front());
    return true;
}

std::vector<std::string> Database::listTables() {
    std::vector<std::string> names;
    // An underscore is a wildcard in LIKE. Escaped, it leaves out sqlite_sequence but keeps a
    // table called sqliteX.
    for (const Row& r :
         query("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
               "ESCAPE '\\' ORDER BY rowid"))
        names.push_back(r.text("name"));
    return names;
}

bool Database::hasTable(std::string_view name) {
    Row r;
    return queryOne("SELECT 1 AS present FROM sqlite_schema WHERE type = 'table' AND name = :name",
                    {{"name", std::string(name)}}, r);
}

std::vector<std::string> Database::columnsOf(std::string_view table) {
    std::vector<std::string> cols;
    for (const Row& r :
         query("SELECT name FROM pragma_table_info(:t) ORDER BY cid", {{"t", std::string(table)}}))
        cols.push_back(r.text("name"));
    return cols;
}

bool Database::integrityOk() {
    auto rows = query("PRAGMA integrity_check");
    // SQLite answers with the single row "ok" when it finds no problem, and otherwise with
    // descriptions of the problems.
    return rows.size() == 1 && rows[0].text(rows[0].columns().at(0)) == "ok";
}

std::int32_t Database::applicationId() {
    auto rows = query("PRAGMA application_id");
    return rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].integer("application_id"));
}

std::int32_t Database::userVersion() {
    auto rows = query("PRAGMA user_version");
    return rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].integer("user_version"));
}

void Database::setApplicationId(std::int32_t id) {
    // PRAGMA takes no parameters; the value is a number formatted here, never outside text.
    execute(Sql::composed("PRAGMA application_id=" + std::to_string(id)));
}

void Database::setUserVersion(std::int32_t v) {
    execute(Sql::composed("PRAGMA user_version=" + std::to_string(v)));
}

bool Database::inTransaction() const {
    // SQLite is asked each time because some errors, such as a full disk, can end a transaction
    // without a ROLLBACK from here.
    return db_ && !sqlite3_get_autocommit(db_);
}

void Database::backupTo(const std::string& path) {
    if (!db_) throw Error("no database open");
    // An existing target is emptied first, so the copy does not start from its old content. A
    // failure here does not throw.
    if (std::error_code ec; std::filesystem::exists(path, ec)) std::filesystem::resize_file(path, 0, ec);
    Database dst(path, OpenMode::Create);
    sqlite3_backup* b = sqlite3_backup_init(dst.db_, "main", db_, "main");
    // SQLite leaves the error of a failed start in the destination connection, hence dst.fail.
    if (!b) dst.fail("cannot copy the database to " + path);
    // -1 copies all pages in one step; a result other than SQLITE_DONE, busy included, counts as
    // failure.
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        dst.close();
        // Removes the partial copy, after its connection has been closed.
        std::remove(path.c_str());
        throw Error("cannot copy the database to " + path + ": " + sqlite3_errstr(rc), rc,
                    sqlite3_errstr(rc));
    }
    // The header is copied too, so a source in WAL mode would pass that mode on.
    dst.query("PRAGMA journal_mode=DELETE");
    dst.close();
    // The sync waits for the close because closing another descriptor of the file would drop the
    // POSIX locks this process holds on it.
    syncFile(path);
}

// Trades safety for speed: a crash during a write can leave the file damaged, with no journal on
// disk to restore it. Call it outside a transaction, where SQLite does not let synchronous change.
void Database::writeWithoutJournalFile() {
    if (!db_) throw Error("no database open");
    execute("PRAGMA synchronous=OFF");
    query("PRAGMA journal_mode=MEMORY");
}

// ---- Transaction ----

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock now, so a busy database shows here and not at a later write.
    // SQLite does not nest BEGIN, so a second Transaction on the same connection throws.
    db_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // SQLite may have rolled back by itself, and a second ROLLBACK would fail. Errors are
    // swallowed because a destructor must not throw.
    if (!done_ && db_.inTransaction()) {
        try {
            db_.execute("ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    // Reached when COMMIT succeeded; after a failure the destructor still rolls back.
    done_ = true;
}

// ---- files ----

void syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Error("cannot open " + path + " to sync it");
    // The result is kept until the descriptor is closed, so that the throw does not leak it.
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) throw Error("cannot write " + path + " to the disk");
}

// Syncing the folder makes a new or renamed entry last through a power loss, which syncing the
// file alone does not promise. Failures are passed over, unlike in syncFile.
void syncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "/a/b.db" gives "/a", "/b.db" gives "/" and "b.db" gives ".".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace db
