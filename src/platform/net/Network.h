#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/FtpTransfer.h"

namespace net {

// Everything the program does over the network or with the installers' signatures: the
// connectivity test, the FTP transfers and the signature check of a saved file.
class Network {
public:
    virtual ~Network() = default;
    // Whether the functions below can work; when not, `reason` says why (the calls then fail:
    // transfers with TransferError::Other and that reason, the checks with false).
    virtual bool available(std::string& reason) = 0;
    virtual bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) = 0;
    virtual TransferResult fetchFile(const FtpAccount& account, const std::string& path,
                                     const FtpTimeouts& timeouts, const TransferEvents& events,
                                     std::int64_t maxBytes) = 0;
    virtual TransferResult downloadFile(const FtpAccount& account, const std::string& path,
                                        const DownloadTarget& target, const FtpTimeouts& timeouts,
                                        const TransferEvents& events) = 0;
    virtual bool verifyFileSignature(const std::string& path, const std::string& signature,
                                     const std::string& publicKeyPem) = 0;
};

// The table of functions the network module hands out. The module is built with the program
// from the same sources; the version tells a module of another build, whose table may differ.
inline constexpr std::uint32_t kNetworkModuleVersion = 1;
struct NetworkFunctions {
    std::uint32_t version;
    bool (*canConnect)(const std::string& host, int port, std::chrono::milliseconds timeout);
    TransferResult (*fetchFile)(const FtpAccount& account, const std::string& path,
                                const FtpTimeouts& timeouts, const TransferEvents& events,
                                std::int64_t maxBytes);
    TransferResult (*downloadFile)(const FtpAccount& account, const std::string& path,
                                   const DownloadTarget& target, const FtpTimeouts& timeouts,
                                   const TransferEvents& events);
    bool (*verifyFileSignature)(const std::string& path, const std::string& signature,
                                const std::string& publicKeyPem);
};

// The module's file name and the C name of its one entry point, which returns its table.
inline constexpr const char* kNetworkModuleFileName = "libqorvane_net.so";
inline constexpr const char* kNetworkModuleEntry = "qorvane_network_functions";
extern "C" {
using NetworkModuleEntry = const NetworkFunctions* (*)();
}

// The table of the module at `path` (an absolute path: no search path, no working folder),
// loaded on the first call for that path and kept loaded; nullptr when it cannot be loaded, with
// the reason in `error`.
const NetworkFunctions* loadNetworkModule(const std::string& path, std::string& error);

// The folder of the running program's executable, ending with "/" (empty when it cannot be read).
std::string executableFolder();

// The network through the module at a path, loaded when the network is first used (the program
// starts without the client and crypto libraries, which only the network work needs).
class ModuleNetwork final : public Network {
public:
    explicit ModuleNetwork(std::string modulePath) : path_(std::move(modulePath)) {}
    const std::string& modulePath() const { return path_; }

    bool available(std::string& reason) override;
    bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) override;
    TransferResult fetchFile(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts,
                             const TransferEvents& events, std::int64_t maxBytes) override;
    TransferResult downloadFile(const FtpAccount& account, const std::string& path,
                                const DownloadTarget& target, const FtpTimeouts& timeouts,
                                const TransferEvents& events) override;
    bool verifyFileSignature(const std::string& path, const std::string& signature,
                             const std::string& publicKeyPem) override;

private:
    // The table, loading it on the first call (the transfers call from their worker thread).
    const NetworkFunctions* functions(std::string& reason);

    std::string path_;
    std::mutex mutex_;
    const NetworkFunctions* functions_ = nullptr;
};

// The program's network: the module beside the executable.
Network& programNetwork();

} // namespace net
