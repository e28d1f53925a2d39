#include "platform/net/Connectivity.h"

#include <curl/curl.h>

#include <memory>

#include "platform/net/CurlGlobal.h"

namespace net {

bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    try {
        ensureCurlInitialised();
    } catch (const std::exception&) {
        return false;
    }
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), &curl_easy_cleanup);
    if (!h) return false;
    // A plain connection: with "connect only" the HTTP scheme stops after the TCP connection,
    // so a server that has not greeted yet still counts as reachable.
    const std::string url = "http://" + host + ":" + std::to_string(port) + "/";
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    return curl_easy_perform(c) == CURLE_OK;
}

} // namespace net
