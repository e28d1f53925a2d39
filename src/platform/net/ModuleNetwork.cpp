/*
 * Opens the network module with dlopen on first use and forwards the Network calls to the function
 * table it returns. Each ModuleNetwork call first asks functions() for the table, which turns to
 * loadNetworkModule until one load has succeeded; without a table the call fails in its own way,
 * with a reason or with false. Tables are remembered twice, per object under mutex_ and per path
 * for the process under a static mutex.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "platform/net/Network.h"

namespace net {

const NetworkFunctions* loadNetworkModule(const std::string& path, std::string& error) {
    // One load per path for the whole process; the module stays loaded (the client library keeps
    // global state that must not be unloaded under a running program).
    static std::mutex mutex;
    // Holds successful loads only, so a failed path is tried afresh. The tables lie in the
    // modules' own memory and stay valid because a module entered here is not closed.
    static std::map<std::string, const NetworkFunctions*> loaded;
    // Held during the load too: a second thread asking meanwhile waits and then finds the entry.
    std::lock_guard lock(mutex);
    const auto known = loaded.find(path);
    if (known != loaded.end()) return known->second;

    const std::string prefix = "the network module " + path + " could not be loaded: ";
    // dlopen would look up a bare name in the library search path and a relative one from the
    // working folder.
    if (path.empty() || path.front() != '/') {
        error = prefix + "its path is not absolute";
        return nullptr;
    }
    if (access(path.c_str(), R_OK) != 0) {
        error = prefix + "the file is missing";
        return nullptr;
    }
    // RTLD_NOW resolves the functions at once, so a missing library shows up here and not in the
    // middle of a call; RTLD_LOCAL keeps the module's symbols out of later lookups.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Called once and kept, because dlerror clears its message when read.
        const char* why = dlerror();
        error = prefix + (why ? why : "unknown error");
        return nullptr;
    }
    const auto entry = reinterpret_cast<NetworkModuleEntry>(dlsym(handle, kNetworkModuleEntry));
    const NetworkFunctions* table = entry ? entry() : nullptr;
    if (!table) {
        dlclose(handle);
        error = prefix + "it has no entry point " + kNetworkModuleEntry;
        return nullptr;
    }
    // The version is compared first: with another version the fields behind it may be laid out
    // differently, and the || stops before reading them.
    if (table->version != kNetworkModuleVersion || !table->canConnect || !table->fetchFile ||
        !table->downloadFile || !table->verifyFileSignature) {
        dlclose(handle);
        error = prefix + "it belongs to another build of the program";
        return nullptr;
    }
    loaded.emplace(path, table);
    return table;
}

std::string executableFolder() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path without an error and adds no terminating zero, so a completely
    // filled buffer counts as too long.
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return {};
    std::string path(buffer.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    // Keeps the slash: "/opt/app/prog" gives "/opt/app/", ready for a file name.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The lock covers the lookup only, not the later call through the table, so a long transfer does
// not hold up other calls. reason is written only on failure.
const NetworkFunctions* ModuleNetwork::functions(std::string& reason) {
    // A module that could not be loaded is looked for again at the next use: a user who restores
    // the file need not restart the program.
    std::lock_guard lock(mutex_);
    if (!functions_) functions_ = loadNetworkModule(path_, reason);
    return functions_;
}

// Loads the module if that has not happened yet, so the first call can take longer.
bool ModuleNetwork::available(std::string& reason) {
    return functions(reason) != nullptr;
}

// False stands for a missing module as well as for a failed connection; available() tells them
// apart.
bool ModuleNetwork::canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    std::string reason;
    const NetworkFunctions* f = functions(reason);
    return f && f->canConnect(host, port, timeout);
}

TransferResult ModuleNetwork::fetchFile(const FtpAccount& account, const std::string& path,
                                        const FtpTimeouts& timeouts, const TransferEvents& events,
                                        std::int64_t maxBytes) {
    std::string reason;
    const NetworkFunctions* f = functions(reason);
    if (!f) return {TransferError::Other, reason, {}};
    return f->fetchFile(account, path, timeouts, events, maxBytes);
}

TransferResult ModuleNetwork::downloadFile(const FtpAccount& account, const std::string& path,
                                           const DownloadTarget& target, const FtpTimeouts& timeouts,
                                           const TransferEvents& events) {
    std::string reason;
    const NetworkFunctions* f = functions(reason);
    if (!f) return {TransferError::Other, reason, {}};
    return f->downloadFile(account, path, target, timeouts, events);
}

// Without the module no signature passes.
bool ModuleNetwork::verifyFileSignature(const std::string& path, const std::string& signature,
                                        const std::string& publicKeyPem) {
    std::string reason;
    const NetworkFunctions* f = functions(reason);
    return f && f->verifyFileSignature(path, signature, publicKeyPem);
}

Network& programNetwork() {
    // Built on the first call, which loads nothing yet. If the folder cannot be read, the path is
    // a bare file name, which loadNetworkModule refuses as not absolute.
    static ModuleNetwork network(executableFolder() + kNetworkModuleFileName);
    return network;
}

} // namespace net
