#include "storage/KeyRowIndex.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <strings.h>
#include <utility>

#include "storage/StoredForm.h"

namespace storage {

namespace {

// Rows written since a table was read beyond which it is read again.
constexpr std::size_t kMaxWritten = 1024;

// The entries, given in the order of their rowids, in the order of their hashes (a byte of the hash
// at a time, the lower first, each pass stable): then ascending.
void sortByHash(std::vector<std::uint64_t>& entries) {
    std::vector<std::uint64_t> to(entries.size());
    for (int shift = 32; shift < 48; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (const std::uint64_t e : entries)
            ++start[((e >> shift) & 0xFF) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (const std::uint64_t e : entries)
            to[start[(e >> shift) & 0xFF]++] = e;
        entries.swap(to);
    }
}

std::int64_t dataVersionOf(db::Database& d) {
    const std::vector<db::Row> rows = d.query("PRAGMA data_version");
    return rows.empty() ? -1 : rows.front().integer("data_version");
}

} // namespace

void KeyRowIndex::clear() {
    tables_.clear();
    connection_ = 0;
    dataVersion_ = 0;
    rolledBack_ = false;
}

void KeyRowIndex::follow(db::Database& d) {
    clear();
    connection_ = d.connection();
    dataVersion_ = dataVersionOf(d);
    db::Database::RowWatch watch;
    const std::uint64_t connection = connection_;
    watch.written = [this, connection](std::string_view table, std::int64_t rowid) {
        if (connection != connection_) return;
        try {
            written(table, rowid);
        } catch (...) {
            rolledBack_ = true; // nothing read can be trusted any more
        }
    };
    watch.rolledBack = [this, connection] {
        if (connection == connection_) rolledBack_ = true;
    };
    d.watchRows(std::move(watch));
}

void KeyRowIndex::written(std::string_view table, std::int64_t rowid) {
    const auto it = tables_.find(table);
    if (it == tables_.end() || !it->second.usable) return;
    if (it->second.written.size() >= kMaxWritten) {
        tables_.erase(it);
        return;
    }
    it->second.written.push_back(rowid);
}

void KeyRowIndex::checkStillHeld(db::Database& d) {
    if (connection_ != d.connection() || rolledBack_ || dataVersionOf(d) != dataVersion_) follow(d);
}

KeyRowIndex::TableRows::TableRows(KeyRowIndex& index, std::string table, bool usable)
    : index_(&index), connection_(index.connection_), table_(std::move(table)), usable_(usable) {}

KeyRowIndex::TableRows::TableRows(TableRows&& other) noexcept
    : index_(std::exchange(other.index_, nullptr)), connection_(other.connection_),
      table_(std::move(other.table_)), usable_(other.usable_), entries_(std::move(other.entries_)),
      done_(other.done_) {}

KeyRowIndex::TableRows::~TableRows() {
    if (index_ && !done_ && index_->connection_ == connection_) index_->tables_.erase(table_);
}

void KeyRowIndex::TableRows::row(const db::Cursor& rows, int key) {
    if (rows.isText(key))
        textKey(rows.text(key), rows.rowid());
    else
        otherKey(rows, key);
}

void KeyRowIndex::TableRows::otherKey(const db::Cursor& rows, int key) {
    // NULL and a binary value equal no text; a number may
    const db::Cursor::Kind kind = rows.kind(key);
    if (kind == db::Cursor::Kind::Integer || kind == db::Cursor::Kind::Float) usable_ = false;
}

void KeyRowIndex::TableRows::done() {
    if (!index_ || done_) return;
    done_ = true;
    if (index_->connection_ != connection_) return; // the index has moved on to another database
    Table t;
    t.usable = usable_;
    if (usable_) {
        // rows a cursor steps in the order of their rowids need one sort by hash only
        if (std::is_sorted(entries_.begin(), entries_.end(), [](std::uint64_t a, std::uint64_t b) {
                return (a & 0xFFFFFFFF) < (b & 0xFFFFFFFF);
            }))
            sortByHash(entries_);
        else
            std::sort(entries_.begin(), entries_.end());
        t.hashes.reserve(entries_.size());
        t.rowids.reserve(entries_.size());
        for (const std::uint64_t e : entries_) {
            t.hashes.push_back(static_cast<std::uint16_t>(e >> 32));
            t.rowids.push_back(static_cast<std::uint32_t>(e));
        }
        entries_ = {};
    }
    index_->tables_.insert_or_assign(table_, std::move(t));
}

KeyRowIndex::TableRows KeyRowIndex::readWhole(db::Database& d, std::string_view table, const char* key) {
    // Only a key the database compares as a text, byte for byte, is found by its text's hash; a
    // column of the table named like the rowid hides it.
    if (d.connection() != connection_ || connection_ == 0) return TableRows(); // not the database followed
    const auto declared = d.columnDeclaration(table, key);
    bool usable = declared && affinityOf(declared->type) == Affinity::Text &&
                  ::strcasecmp(declared->collation.c_str(), "BINARY") == 0;
    for (const char* rowid : {"rowid", "_rowid_", "oid"}) {
        const auto r = usable ? d.columnDeclaration(table, rowid) : std::nullopt;
        usable = r && r->primaryKey;
    }
    return TableRows(*this, std::string(table), usable);
}

std::optional<std::vector<std::int64_t>> KeyRowIndex::rowsOf(db::Database& d, std::string_view table,
                                                             const char* key, std::string_view name) {
    checkStillHeld(d);
    auto it = tables_.find(table);
    if (it == tables_.end()) {
        try {
            db::Cursor rows =
                d.cursorWithRowid(db::Sql::composed("SELECT " + db::quoteIdentifier(key) + ", rowid FROM " +
                                                    db::quoteIdentifier(std::string(table))));
            TableRows read = readWhole(d, table, key);
            while (rows.next())
                read.row(rows, 0);
            read.done();
        } catch (const db::Error&) {
            tables_.insert_or_assign(std::string(table),
                                     Table{{}, {}, {}, false}); // no such table, or no rowid
        }
        it = tables_.find(table);
        if (it == tables_.end()) return std::nullopt;
    }
    const Table& t = it->second;
    if (!t.usable) return std::nullopt;
    const auto [from, to] = std::equal_range(t.hashes.begin(), t.hashes.end(), hashOf(name));
    std::vector<std::int64_t> rowids(t.rowids.begin() + (from - t.hashes.begin()),
                                     t.rowids.begin() + (to - t.hashes.begin()));
    rowids.insert(rowids.end(), t.written.begin(), t.written.end());
    std::sort(rowids.begin(), rowids.end());
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
    return rowids;
}

} // namespace storage
