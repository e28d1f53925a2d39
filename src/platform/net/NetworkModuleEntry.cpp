// The one entry point of the network module: the program loads the module when it first uses the
// network and reaches the client and crypto libraries through this table only.
#include "platform/net/Connectivity.h"
#include "platform/net/Network.h"
#include "platform/net/SignatureCheck.h"

namespace {

bool canConnectOf(const std::string& host, int port, std::chrono::milliseconds timeout) {
    return net::canConnect(host, port, timeout);
}

const net::NetworkFunctions kFunctions{
    net::kNetworkModuleVersion, &canConnectOf, &net::fetchFile, &net::downloadFile, &net::verifyFileSignature,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const net::NetworkFunctions* qorvane_network_functions() {
    return &kFunctions;
}
