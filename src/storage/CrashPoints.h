#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Database.h"

namespace storage {

// Named steps of a file write ("created", "written", "synced", "journal settled", "renamed",
// "stored", and those of StoreTransaction). A test sets a hook to stop the process at one of them;
// the program never sets one.
void setCrashPointHook(std::function<void(std::string_view step)> hook);
void crashPoint(std::string_view step);

// The transaction of one named store with its two crash points: "<name>: row written" after its
// first write and "<name>: commit" just before the commit. Rolled back unless committed. Inside a
// transaction already open it is part of that one (and commits nothing of its own).
class StoreTransaction {
public:
    StoreTransaction(db::Database& d, std::string name);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
    void commit();

private:
    db::Database& db_;
    std::string name_;
    std::optional<db::Transaction> tx_;
};

} // namespace storage
