#include "platform/net/TransferRunner.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace net {

namespace {

// Calls handed from the worker to the waiting thread. Progress that the waiting thread has not
// taken yet is merged into one call with the latest count, so a fast transfer never piles up
// more than one pending progress call, whatever the speed of the screen.
class Mailbox {
public:
    void post(std::function<void()> call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
            pendingWork_.reset();
        }
        cv_.notify_one();
    }
    void postWork(std::int64_t done, const std::function<void(std::int64_t)>& handler) {
        {
            std::lock_guard lock(mutex_);
            if (pendingWork_) {
                *pendingWork_ = done;
                return;
            }
            auto value = std::make_shared<std::int64_t>(done);
            pendingWork_ = value;
            calls_.push_back([value, &handler] { handler(*value); });
        }
        cv_.notify_one();
    }
    void finish() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        cv_.notify_one();
    }
    // Waits up to one tick for calls; false once the worker has finished and all calls are taken.
    bool take(std::deque<std::function<void()>>& out, std::chrono::milliseconds tick) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, tick, [this] { return finished_ || !calls_.empty(); });
        out.swap(calls_);
        pendingWork_.reset();
        return !(finished_ && out.empty());
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> calls_;
    std::shared_ptr<std::int64_t> pendingWork_; // the count of the last call, while not taken
    bool finished_ = false;
};

constexpr std::chrono::milliseconds tick{50};

} // namespace

TransferRunner::TransferRunner(std::function<void()> processMessages)
    : processMessages_(std::move(processMessages)) {}

TransferResult TransferRunner::run(const Transfer& transfer, const TransferEvents& events) {
    if (busy_) return {TransferError::Busy, "another transfer is running", {}};
    busy_ = true;
    Mailbox mailbox;
    // The worker's events only post; the handlers run here, on the caller's thread.
    TransferEvents posted;
    if (events.begin)
        posted.begin = [&](std::int64_t total) { mailbox.post([&, total] { events.begin(total); }); };
    if (events.work) posted.work = [&](std::int64_t done) { mailbox.postWork(done, events.work); };
    if (events.end) posted.end = [&] { mailbox.post([&] { events.end(); }); };

    TransferResult result;
    std::thread worker([&] {
        try {
            result = transfer(posted);
        } catch (const std::exception& e) {
            result = {TransferError::Other, e.what(), {}};
        } catch (...) {
            result = {TransferError::Other, "transfer failed", {}};
        }
        mailbox.finish();
    });

    // Nothing may leave this loop while the worker runs: a handler's error waits for the end.
    std::exception_ptr handlerError;
    auto guarded = [&](const std::function<void()>& call) {
        if (handlerError || !call) return;
        try {
            call();
        } catch (...) {
            handlerError = std::current_exception();
        }
    };
    std::deque<std::function<void()>> calls;
    while (mailbox.take(calls, tick)) {
        if (calls.empty()) guarded(processMessages_);
        for (auto& call : calls) {
            guarded(call);
            guarded(processMessages_);
        }
        calls.clear();
    }
    worker.join();
    busy_ = false;
    if (handlerError) std::rethrow_exception(handlerError);
    return result;
}

TransferResult TransferRunner::fetch(Network& network, const FtpAccount& account, const std::string& path,
                                     const FtpTimeouts& timeouts, const TransferEvents& events,
                                     std::int64_t maxBytes) {
    return run(
        [&](const TransferEvents& posted) {
            return network.fetchFile(account, path, timeouts, posted, maxBytes);
        },
        events);
}

TransferResult TransferRunner::download(Network& network, const FtpAccount& account, const std::string& path,
                                        const DownloadTarget& target, const FtpTimeouts& timeouts,
                                        const TransferEvents& events) {
    return run(
        [&](const TransferEvents& posted) {
            return network.downloadFile(account, path, target, timeouts, posted);
        },
        events);
}

} // namespace net
