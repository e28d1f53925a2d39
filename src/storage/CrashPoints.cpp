/*
 * Keeps one process-wide hook that is told of named steps, and wraps a database transaction so
 * that its first write and its commit are such steps.
 */
#include "storage/CrashPoints.h"

namespace storage {

namespace {
std::function<void(std::string_view)>& hook() {
    static std::function<void(std::string_view)> h;
    return h;
}
} // namespace

void setCrashPointHook(std::function<void(std::string_view step)> h) {
    hook() = std::move(h);
}

void crashPoint(std::string_view step) {
    if (hook()) hook()(step);
}

StoreTransaction::StoreTransaction(db::Database& d, std::string name) : db_(d), name_(std::move(name)) {
    // With a transaction already open tx_ stays empty, so commit() and the destructor do nothing
    // here.
    if (d.inTransaction()) return;
    tx_.emplace(d);
    if (!hook()) return;
    db_.setWriteHook([this, first = true]() mutable {
        if (!first) return;
        first = false;
        crashPoint(name_ + ": row written");
    });
}

StoreTransaction::~StoreTransaction() {
    if (tx_) db_.setWriteHook({});
}

void StoreTransaction::commit() {
    if (!tx_) return;
    crashPoint(name_ + ": commit");
    db_.setWriteHook({});
    tx_->commit();
}

} // namespace storage
