#pragma once

#include <chrono>
#include <string>

namespace net {

// Whether a connection to host and port can be made within the time, name lookup included.
// Only the connection is made: nothing is sent and no greeting is awaited.
bool canConnect(const std::string& host, int port,
                std::chrono::milliseconds timeout = std::chrono::seconds(3));

} // namespace net
