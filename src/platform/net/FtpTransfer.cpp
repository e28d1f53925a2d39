/*
 * Runs blocking FTP transfers through libcurl and delivers a file either into a string or, by way
 * of a temporary file, under its final name on disk. fetchFile and downloadFile each put their own
 * sink into a Receiver; perform configures the handle, and libcurl then calls receive for the
 * arriving blocks on the same thread. The Receiver is the state both sides share: a stop decided
 * in the callback is recorded there, and perform reads it before libcurl's own code. Failed local
 * writes travel as SaveError and leave the public functions as a TransferResult.
 */
#include "platform/net/FtpTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/net/CurlGlobal.h"

namespace net {

namespace {

namespace fs = std::filesystem;

struct CurlHandleDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

// A local write that failed; its text is the system's.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes the bytes of one transfer: counts them, enforces the size limit and hands them on.
struct Receiver {
    CURL* handle = nullptr;
    const TransferEvents* events = nullptr;
    std::int64_t maxBytes = 0;
    // The sink of the caller; it takes the whole block or throws, SaveError when the disk is the
    // reason.
    std::function<void(const char*, size_t)> put;
    // Counts only bytes that put has taken, so a refused block is not included.
    std::int64_t received = 0;
    std::int64_t announced = -1; // the size the server gave, -1 when none
    bool begun = false;
    TransferError failure = TransferError::None; // why the receiver stopped the transfer
    std::string failureText;                     // the system's reason of a failed save

    // Before the first byte: false when the announced size is over the limit (nothing begins).
    bool begin() {
        begun = true;
        curl_off_t total = -1;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK) total = -1;
        announced = total >= 0 ? static_cast<std::int64_t>(total) : -1;
        // An unknown size (-1) passes here; receive then enforces the limit block by block.
        if (announced > maxBytes) return refuseAsTooLarge();
        if (events->begin) events->begin(announced);
        return true;
    }
    bool refuseAsTooLarge() {
        failure = TransferError::TooLarge;
        return false;
    }
    // A refusal as too large, with the sizes the caller words.
    TransferResult tooLarge() const {
        TransferResult r{TransferError::TooLarge, {}, {}, maxBytes};
        r.announced = announced;
        r.received = received;
        return r;
    }
};

// libcurl's write callback: any return other than n makes libcurl abort the transfer, so each
// refusal records its reason in the Receiver first and then returns 0.
size_t receive(char* bytes, size_t size, size_t count, void* user) {
    auto* r = static_cast<Receiver*>(user);
    const size_t n = size * count;
    // No exception may pass through libcurl's C frames, so whatever the sink or an event handler
    // throws ends here and becomes a recorded failure.
    try {
        if (!r->begun && !r->begin()) return 0;
        // Tested before the block is handed on, so the sink never holds more than maxBytes: with a
        // limit of 1000 and 900 received, a block of 200 is refused and received stays 900.
        if (r->received + static_cast<std::int64_t>(n) > r->maxBytes) {
            r->refuseAsTooLarge();
            return 0;
        }
        r->put(bytes, n);
        r->received += static_cast<std::int64_t>(n);
        if (r->events->work) r->events->work(r->received);
    } catch (const SaveError& e) {
        r->failure = TransferError::SaveFailed;
        r->failureText = e.what();
        return 0;
    } catch (...) {
        // Running out of memory in the string sink ends here too.
        r->failure = TransferError::Other; // an event handler failed: the transfer is abandoned
        return 0;                          // makes the client library stop with a write error
    }
    return n;
}

// Groups libcurl's codes into the kinds callers tell apart. A refused access counts as
// FileMissing, and TimedOut is provisional: perform turns it into TimeLimit when the total limit
// ran out.
TransferError errorKind(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return TransferError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return TransferError::NoConnection;
    case CURLE_LOGIN_DENIED:
        return TransferError::LoginRefused;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
        return TransferError::FileMissing;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferError::TimedOut;
    default:
        return TransferError::Other;
    }
}

// Each part of the path escaped on its own, so that a blank or a '#' stays part of a name.
std::string escapedPath(CURL* h, const std::string& path) {
    std::string out;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Escaping the whole path would turn its slashes into %2F as well; part by part, "my
        // files/a#1" becomes "my%20files/a%231". The returned string is libcurl's and must go back
        // through curl_free.
        char* e = curl_easy_escape(h, part.c_str(), static_cast<int>(part.size()));
        if (!e) throw std::bad_alloc();
        if (!out.empty()) out += '/';
        out += e;
        curl_free(e);
    }
    return out;
}

// Runs one transfer into the receiver; the connection is closed before it returns. The result
// carries the failure, never data; a complete transfer has received the announced size.
TransferResult perform(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts,
                       Receiver& receiver) {
    ensureCurlInitialised();
    CurlHandle h(curl_easy_init());
    if (!h) return {TransferError::Other, "the network library could not start a transfer", {}};
    // libcurl keeps a pointer to this buffer during the transfer. It starts empty, so an empty
    // first character later means that libcurl wrote no text and curl_easy_strerror has to supply
    // one.
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string url = "ftp://" + account.host + ":" + std::to_string(account.port) + "/" +
                            escapedPath(h.get(), normaliseServerPath(path));
    receiver.handle = h.get();
    // libcurl takes 0 as "no limit", so a total of zero or less becomes 1 ms. The same value
    // serves below to recognise and report the limit.
    const long totalMs = std::max<long>(static_cast<long>(timeouts.total.count()), 1);

    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Name and password go in as options, not in the URL, so their special characters need no
    // escaping.
    curl_easy_setopt(c, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L); // plain PASV, as every server speaks it
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // The server gets the whole path in one command instead of a change of folder for each part.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // Keeps libcurl from using signals for its time-outs, which would not suit a transfer on a
    // worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    // This option counts whole seconds, so the milliseconds are rounded up: 1500 gives 2499 / 1000
    // = 2, and 15000 stays 15. Rounding down would make 0 of anything below a second.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>((timeouts.response.count() + 999) / 1000));
    // Works only together with the time set next: the speed must stay below the limit for that
    // long.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.lowSpeed.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    // Taken right around the transfer, so that the elapsed time covers what libcurl's total limit
    // covers and the setup above does not count.
    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(c);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    h.reset(); // the connection is closed here, before any event or message

    TransferResult result;
    // Must come before the test of code: after a stop by receive libcurl reports just a write
    // error, which errorKind would turn into Other and so hide a TooLarge or SaveFailed.
    if (receiver.failure != TransferError::None) {
        if (receiver.failure == TransferError::TooLarge) return receiver.tooLarge();
        result.error = receiver.failure;
        result.message = !receiver.failureText.empty() ? receiver.failureText
                         : errorText[0]                ? errorText
                                                       : curl_easy_strerror(code);
        return result;
    }
    if (code != CURLE_OK) {
        result.error = errorKind(code);
        // The same code ends a transfer at any of its time-outs; the one that ran out at the
        // total limit is the limit's.
        if (code == CURLE_OPERATION_TIMEDOUT &&
            endedAtTotalLimit(elapsed, std::chrono::milliseconds(totalMs))) {
            // With a total of 60000 ms, an end after 59996 ms counts as the limit, while a connect
            // time-out after 10000 ms stays TimedOut.
            result.error = TransferError::TimeLimit;
            result.limit = totalMs;
        }
        result.message = errorText[0] ? errorText : curl_easy_strerror(code);
        return result;
    }
    if (!receiver.begun && !receiver.begin()) // an empty file
        return receiver.tooLarge();
    // Without an announced size there is nothing to compare, and libcurl's success has to do.
    if (receiver.announced >= 0 && receiver.received != receiver.announced) {
        result.error = TransferError::Incomplete;
        result.announced = receiver.announced;
        result.received = receiver.received;
        return result;
    }
    return result;
}

// write may take fewer bytes than asked: of 8192 it may take 5000, and the loop goes on with the
// other 3192. A call interrupted by a signal is repeated.
void writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SaveError(std::strerror(errno));
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

// Temporary files of a name: "." + name + "." + six characters, as mkstemp makes them.
void removeTemporariesOf(const fs::path& folder, const std::string& name) {
    const std::string prefix = "." + name + ".";
    std::error_code ec;
    // A failed removal does not end the loop, since increment overwrites ec before the condition
    // reads it; a folder that cannot be opened or read does.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The exact length keeps longer names out: for "setup.bin" the prefix has 11 characters,
        // so only entries of 17 match.
        if (entry.size() == prefix.size() + 6 && entry.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    }
}

// The temporary file of one download: removed when the download does not end in its rename.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, const std::string& name) {
        // Beside the target, so that the later rename stays within one file system, where it
        // replaces the old file in one step.
        path_ = (folder / ("." + name + ".XXXXXX")).string();
        // mkostemp writes the chosen characters over the X's in path_ itself. O_CLOEXEC keeps the
        // descriptor out of programs started meanwhile.
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) throw SaveError(std::strerror(errno));
    }
    // Covers every early way out of downloadFile: a failed transfer, a rejected check or an
    // exception.
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    // A copy would close the descriptor and unlink the file a second time.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Flushed to disk, given its permissions and closed.
    void finish(unsigned mode) {
        if (::fsync(fd_) != 0 || ::fchmod(fd_, static_cast<mode_t>(mode)) != 0)
            throw SaveError(std::strerror(errno));
        const int rc = ::close(fd_);
        // Cleared before rc is examined: even after a failed close the destructor must not close
        // this number again, as it may by then belong to another file.
        fd_ = -1;
        if (rc != 0) throw SaveError(std::strerror(errno));
    }
    void renameTo(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) throw SaveError(std::strerror(errno));
        // Set only after a successful rename; a failed one leaves the file to the destructor.
        kept_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

// Makes the rename itself last through a crash. Errors are ignored because the file already has
// its name by then.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

TransferResult fetchFile(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts,
                         const TransferEvents& events, std::int64_t maxBytes) {
    TransferResult result;
    try {
        std::string data;
        Receiver receiver;
        receiver.events = &events;
        receiver.maxBytes = maxBytes;
        // Captures by reference, so data has to outlive perform.
        receiver.put = [&data](const char* bytes, size_t n) { data.append(bytes, n); };
        result = perform(account, path, timeouts, receiver);
        if (!result.ok()) return result;
        // Moved over only after success, so a failed fetch returns none of the bytes that had
        // arrived.
        result.data = std::move(data);
    } catch (const std::bad_alloc&) {
        return {TransferError::Other, "out of memory", {}};
    } catch (const std::exception& e) {
        return {TransferError::Other, e.what(), {}};
    }
    if (events.end) events.end();
    return result;
}

// The order carries the guarantee: receive, flush and close, check, rename. The target's name is
// not touched before the last step, so each return ahead of it leaves an older file in place.
TransferResult downloadFile(const FtpAccount& account, const std::string& path, const DownloadTarget& target,
                            const FtpTimeouts& timeouts, const TransferEvents& events) {
    try {
        const fs::path final(target.path);
        const std::string name = final.filename().string();
        // A bare file name has no parent path; the working folder stands in.
        const fs::path folder = final.has_parent_path() ? final.parent_path() : fs::path(".");
        if (name.empty() || name == "." || name == "..")
            return {TransferError::SaveFailed, "no file name", {}};
        // Has to run before the new temporary file exists, whose name would match as well.
        removeTemporariesOf(folder, name);
        TemporaryFile temp(folder, name);
        Receiver receiver;
        receiver.events = &events;
        receiver.maxBytes = target.maxBytes;
        receiver.put = [&temp](const char* bytes, size_t n) { writeAll(temp.fd(), bytes, n); };
        TransferResult result = perform(account, path, timeouts, receiver);
        if (!result.ok()) return result;
        // Closed before the check, which opens the file by its path and must find all bytes there.
        temp.finish(target.mode);
        if (target.check) {
            const std::string why = target.check(temp.path());
            if (!why.empty()) return {TransferError::Rejected, why, {}};
        }
        temp.renameTo(final.string());
        syncFolder(folder);
    } catch (const SaveError& e) {
        // Comes from the temporary file's own steps; a failed write during the transfer was
        // already turned into a result by receive and perform. SaveError and bad_alloc must be
        // caught ahead of their base std::exception.
        return {TransferError::SaveFailed, e.what(), {}};
    } catch (const std::bad_alloc&) {
        return {TransferError::Other, "out of memory", {}};
    } catch (const std::exception& e) {
        return {TransferError::Other, e.what(), {}};
    }
    // Raised after the rename, so a handler finds the file under its final name.
    if (events.end) events.end();
    return {};
}

} // namespace net
