#pragma once

#include <functional>

#include "platform/net/FtpTransfer.h"
#include "platform/net/Network.h"

namespace net {

// Runs one transfer at a time on a worker thread while the calling (user-interface) thread waits
// and lets the screen paint: every transfer event is handed to the caller's thread and followed
// by one call of processMessages, and a quiet transfer still gets one call per tick. Progress
// events that the caller has not taken yet are merged into the latest, so a slow screen never
// falls behind a fast transfer. The wait ends when the transfer does, which its time-outs and its
// total time limit bound.
class TransferRunner {
public:
    using Transfer = std::function<TransferResult(const TransferEvents& events)>;

    explicit TransferRunner(std::function<void()> processMessages);

    bool busy() const { return busy_; }

    // Runs the transfer; events are raised on the calling thread. While a transfer runs, a
    // further call (from a handler that processMessages let run) is refused with Busy at once.
    // An exception of an event handler is thrown again once the transfer has ended.
    TransferResult run(const Transfer& transfer, const TransferEvents& events);

    // The network's fetchFile on the worker thread.
    TransferResult fetch(Network& network, const FtpAccount& account, const std::string& path,
                         const FtpTimeouts& timeouts, const TransferEvents& events,
                         std::int64_t maxBytes = kDefaultMemoryFetchLimit);
    // The network's downloadFile on the worker thread (the target's check runs there too).
    TransferResult download(Network& network, const FtpAccount& account, const std::string& path,
                            const DownloadTarget& target, const FtpTimeouts& timeouts,
                            const TransferEvents& events);

private:
    std::function<void()> processMessages_;
    bool busy_ = false;
};

} // namespace net
