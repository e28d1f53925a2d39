#pragma once

namespace net {

// Initialises the client library once per process (thread-safe; later calls do nothing).
void ensureCurlInitialised();

} // namespace net
