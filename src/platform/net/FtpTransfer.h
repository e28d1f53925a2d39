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

// How long each wait of a transfer may last.
struct FtpTimeouts {
    std::chrono::milliseconds connect{10000};  // connection and greeting
    std::chrono::milliseconds response{15000}; // each server response
    std::chrono::seconds lowSpeed{15};         // below 1 byte/s for this long ends the transfer
};

enum class TransferError {
    None,
    NoConnection, // host unknown, connection refused or not answered
    LoginRefused,
    FileMissing,
    TimedOut,
    Busy, // another transfer is running; this one did not start
    Other,
};

struct TransferResult {
    TransferError error = TransferError::None;
    std::string message; // the client library's text for the failure
    std::string data;    // the file's bytes (empty on failure)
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

// A path on the server as the program names it ("//folder//file"): empty parts dropped, "/"
// between the others, relative to the account's start folder.
std::string normaliseServerPath(const std::string& path);

// Fetches one file into memory: passive, binary, IPv4, no proxy. The connection is closed and
// every buffer released before it returns, on every path; failures come back as kinds, never
// as exceptions.
TransferResult fetchFile(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts = {},
                         const TransferEvents& events = {});

} // namespace net
