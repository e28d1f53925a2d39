#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace net {

// The account of an FTP server.
struct FtpAccount {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
};

// How long each wait of a transfer, and the whole transfer, may last.
struct FtpTimeouts {
    std::chrono::milliseconds connect{10000};  // connection and greeting
    std::chrono::milliseconds response{15000}; // each server response
    std::chrono::seconds lowSpeed{15};         // below 1 byte/s for this long ends the transfer
    std::chrono::milliseconds total{60000};    // the whole transfer, connection included
};

enum class TransferError {
    None,
    NoConnection, // host unknown, connection refused or not answered
    LoginRefused,
    FileMissing,
    TimedOut,
    Busy, // another transfer is running; this one did not start
    Other,
    TimeLimit,  // the transfer ran longer than its total time limit
    TooLarge,   // the file is larger than its kind may be
    SaveFailed, // the local file could not be written
    Rejected,   // the complete file failed its check (its signature)
    Incomplete, // the server closed the transfer before the size it announced had arrived
};

struct TransferResult {
    TransferError error = TransferError::None;
    std::string message; // the client library's (or the check's) text for the failure
    std::string data;    // the file's bytes (fetchFile only; empty on failure)
    // TimeLimit: the limit in milliseconds; TooLarge: the largest size allowed, in bytes.
    std::int64_t limit = 0;
    // TooLarge, Incomplete: the size the server announced (-1 when it gave none) and the bytes
    // that arrived.
    std::int64_t announced = -1;
    std::int64_t received = 0;
    bool ok() const { return error == TransferError::None; }
};

// Transfer events, raised on the thread that runs the transfer.
struct TransferEvents {
    // Before the first byte: the size the server gave (-1 when it gave none).
    std::function<void(std::int64_t total)> begin;
    // After each block: the bytes received so far.
    std::function<void(std::int64_t done)> work;
    // After the last byte (not after a failure).
    std::function<void()> end;
};

// Whether a transfer the client library ended with its time-out code ran out at the total limit
// (and not at the connect, response or low-speed limit). The library rounds its elapsed time up
// to whole milliseconds, so it can end a transfer up to a millisecond before our own clock
// reaches the limit.
bool endedAtTotalLimit(std::chrono::steady_clock::duration elapsed, std::chrono::milliseconds total);

// The largest file fetchFile takes into memory unless told otherwise.
inline constexpr std::int64_t kDefaultMemoryFetchLimit = 1 << 20;

// A path on the server as the program names it ("//folder//file"): empty parts dropped, "/"
// between the others, relative to the account's start folder.
std::string normaliseServerPath(const std::string& path);

// Fetches one small file into memory: passive, binary, IPv4, no proxy. A file larger than
// maxBytes is refused (TooLarge) when the server announces its size, else as soon as more has
// arrived. The connection is closed and every buffer released before it returns, on every path;
// failures come back as kinds, never as exceptions.
TransferResult fetchFile(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts = {},
                         const TransferEvents& events = {}, std::int64_t maxBytes = kDefaultMemoryFetchLimit);

// Where a download goes and what it must pass before it gets its name.
struct DownloadTarget {
    std::string path;      // the file's full name; its folder must exist
    std::int64_t maxBytes; // a larger file is refused before any byte is written
    unsigned mode = 0644;  // the permissions of the saved file
    // Checks the complete file (given its temporary path) before the rename: empty when it
    // passes, else the reason, and the download ends Rejected with that text.
    std::function<std::string(const std::string& tempPath)> check;
};

// Downloads one file straight to disk: the bytes go to a temporary file beside the target
// (".<name>.XXXXXX"), whose size must match the size the server announced; then the check runs
// and the file is renamed to its name, replacing an older one. On any failure the temporary file
// is removed and an existing file of the name stays as it was. Temporary files that an earlier,
// interrupted download of the same name left are removed first. Holds one block in memory.
TransferResult downloadFile(const FtpAccount& account, const std::string& path, const DownloadTarget& target,
                            const FtpTimeouts& timeouts = {}, const TransferEvents& events = {});

} // namespace net
