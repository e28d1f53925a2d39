// The parts of the FTP transfers that need no client library: the program names server paths
// with these before any transfer runs.
#include <sstream>

#include "platform/net/FtpTransfer.h"

namespace net {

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

bool endedAtTotalLimit(std::chrono::steady_clock::duration elapsed, std::chrono::milliseconds total) {
    // A few milliseconds of slack; another limit is mistaken for the total only if the two are
    // set within those milliseconds of each other.
    return elapsed + std::chrono::milliseconds(5) >= total;
}

} // namespace net
