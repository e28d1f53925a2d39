/*
 * Sets up libcurl for the whole process on first demand, whichever thread asks.
 */
#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>
#include <mutex>
#include <stdexcept>

namespace net {

void ensureCurlInitialised() {
    static std::once_flag once;
    // A throw leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("the network library could not be initialised");
    });
}

} // namespace net
