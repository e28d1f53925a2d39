#include "platform/net/FtpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <sstream>

#include "platform/net/CurlGlobal.h"

namespace net {

namespace {

struct CurlHandleDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

struct Receiver {
    CURL* handle = nullptr;
    const TransferEvents* events = nullptr;
    std::string data;
    bool begun = false;
    bool failed = false; // an event handler or the buffer failed: the transfer is abandoned

    void begin() {
        begun = true;
        curl_off_t total = -1;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK) total = -1;
        if (events->begin) events->begin(total >= 0 ? static_cast<std::int64_t>(total) : -1);
    }
};

size_t receive(char* bytes, size_t size, size_t count, void* user) {
    auto* r = static_cast<Receiver*>(user);
    const size_t n = size * count;
    try {
        if (!r->begun) r->begin();
        r->data.append(bytes, n);
        if (r->events->work) r->events->work(static_cast<std::int64_t>(r->data.size()));
    } catch (...) {
        r->failed = true;
        return 0; // makes the client library stop with a write error
    }
    return n;
}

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
        char* e = curl_easy_escape(h, part.c_str(), static_cast<int>(part.size()));
        if (!e) throw std::bad_alloc();
        if (!out.empty()) out += '/';
        out += e;
        curl_free(e);
    }
    return out;
}

} // namespace

std::string normaliseServerPath(const std::string& path) {
    std::string out;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

TransferResult fetchFile(const FtpAccount& account, const std::string& path, const FtpTimeouts& timeouts,
                         const TransferEvents& events) {
    TransferResult result;
    try {
        ensureCurlInitialised();
        CurlHandle h(curl_easy_init());
        if (!h) return {TransferError::Other, "the network library could not start a transfer", {}};
        char errorText[CURL_ERROR_SIZE] = {};
        const std::string url = "ftp://" + account.host + ":" + std::to_string(account.port) + "/" +
                                escapedPath(h.get(), normaliseServerPath(path));
        Receiver receiver;
        receiver.handle = h.get();
        receiver.events = &events;

        CURL* c = h.get();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_USERNAME, account.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, account.password.c_str());
        curl_easy_setopt(c, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
        curl_easy_setopt(c, CURLOPT_PROXY, "");
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L); // plain PASV, as every server speaks it
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         static_cast<long>((timeouts.response.count() + 999) / 1000));
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.lowSpeed.count()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

        const CURLcode code = curl_easy_perform(c);
        h.reset(); // the connection is closed here, before any event or message
        if (code != CURLE_OK || receiver.failed) {
            result.error = receiver.failed ? TransferError::Other : errorKind(code);
            result.message = errorText[0] ? errorText : curl_easy_strerror(code);
            return result;
        }
        if (!receiver.begun) receiver.begin(); // an empty file
        result.data = std::move(receiver.data);
    } catch (const std::bad_alloc&) {
        return {TransferError::Other, "out of memory", {}};
    } catch (const std::exception& e) {
        return {TransferError::Other, e.what(), {}};
    }
    if (events.end) events.end();
    return result;
}

} // namespace net
