#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"

// Where a position's rows stand in the keyed tables of one connection's database: for a name, the
// rowids of every row whose key may be that name. The file has no index on the key, so a read of
// one position's rows would otherwise step through every row of the table.
//
// A table's rowids are read once (its rowid and key, no other column) and kept current from the
// connection itself: every row it inserts or updates afterwards counts as a row of every name until
// the table is read again. Rows deleted stay listed. So the rowids given are a superset, and their
// reader selects by the key as well; only a row whose key is the name and that is not listed would
// be missed, and none can be: a rollback of a transaction, a write by another connection (the
// file's data version) or another connection in the database's place drops everything read.
namespace storage {

class KeyRowIndex {
public:
    // The hash by which a key's text is looked up (short: a name shared by a few rows more costs a
    // look-up little, where the index is held for every row of the project).
    static std::uint16_t hashOf(std::string_view key) {
        const std::uint64_t h = std::hash<std::string_view>{}(key);
        return static_cast<std::uint16_t>(h ^ h >> 16 ^ h >> 32 ^ h >> 48);
    }

    KeyRowIndex() = default;
    KeyRowIndex(const KeyRowIndex&) = delete;
    KeyRowIndex& operator=(const KeyRowIndex&) = delete;

    // The rowids, ascending, of the rows of `table` in `d` whose column `key` may hold `name` (as
    // the database compares it with a text); nullopt where that is not known, and the table is to
    // be read whole: a table whose key column is not a text compared byte for byte, holds numbers,
    // or has no rowid. A table not read since `d` became the database followed is read here.
    std::optional<std::vector<std::int64_t>> rowsOf(db::Database& d, std::string_view table, const char* key,
                                                    std::string_view name);
    // From here on the index is of `d`: what was read of any other database is dropped, and the
    // rows `d` writes are followed.
    void follow(db::Database& d);
    // Forgets every table read (the database is another, or it failed to open).
    void clear();

    // The rows of one table as a reader that steps through all of them takes them (a cursor made
    // with their rowid, Database::cursorWithRowid), for the database followed. The table counts
    // as read once every row has been stepped (done()); a reader left before is forgotten.
    class TableRows {
    public:
        TableRows(TableRows&& other) noexcept;
        TableRows& operator=(TableRows&&) = delete;
        ~TableRows();
        // The cursor's current row; `key` the place of the key among its columns.
        void row(const db::Cursor& rows, int key);
        // The same for a row whose key is stored as a text (`key`), or as anything else.
        void textKey(std::string_view key, std::int64_t rowid) {
            if (!usable_) return;
            if (rowid < 0 || rowid > 0xFFFFFFFF)
                usable_ = false; // beyond what the program's own rows reach
            else
                entries_.push_back(std::uint64_t{hashOf(key)} << 32 | static_cast<std::uint64_t>(rowid));
        }
        void otherKey(const db::Cursor& rows, int key);
        // Every row has been stepped.
        void done();

    private:
        friend class KeyRowIndex;
        TableRows() = default; // takes nothing
        TableRows(KeyRowIndex& index, std::string table, bool usable);
        KeyRowIndex* index_ = nullptr;
        std::uint64_t connection_ = 0;
        std::string table_;
        bool usable_ = false;
        // each row's key hash (above bit 32) and rowid (below)
        std::vector<std::uint64_t> entries_;
        bool done_ = false;
    };
    // The rows of `table` of `d` as a reader steps through them (nothing is taken unless `d` is the
    // database followed).
    TableRows readWhole(db::Database& d, std::string_view table, const char* key);

private:
    struct Table {
        // the rows' key hashes ascending, with each row's rowid at the same place
        std::vector<std::uint16_t> hashes;
        std::vector<std::uint32_t> rowids;
        // rows inserted or updated since the table was read
        std::vector<std::int64_t> written;
        // false: its rows are read whole
        bool usable = true;
    };
    // The rows read are still those of `d`: follows `d` anew when not.
    void checkStillHeld(db::Database& d);
    void written(std::string_view table, std::int64_t rowid);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Table, NameHash, std::equal_to<>> tables_;
    std::uint64_t connection_ = 0;
    std::int64_t dataVersion_ = 0;
    // a transaction was rolled back since the tables were read
    bool rolledBack_ = false;
};

} // namespace storage
