#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Values fixed when the program is built (CMake cache variables QORVANE_UPDATE_HOST, _PORT,
// _USER, _PASSWORD and QORVANE_UPDATE_PUBLIC_KEY, the PEM file of the installer signing key; the
// transfer limits QORVANE_<KIND>_SECONDS and QORVANE_<KIND>_MAX_BYTES).
// The account values are only the defaults of the settings file's [Update] section.
namespace buildsettings {

std::string updateHost();
int updatePort();
std::string updateUser();
std::string updatePassword();
// The public key that every downloaded installer must verify against.
std::string updatePublicKeyPem();

// The kinds of file the program takes from the update server.
enum class ServerFile { VersionFile, Signature, Installer, Document, CadArchive };

// How long a transfer of a kind may take in all, and the largest file of the kind accepted.
struct TransferLimit {
    std::chrono::seconds time;
    std::int64_t maxBytes;
};
TransferLimit transferLimit(ServerFile kind);
// How long the connectivity test may wait for its connection.
std::chrono::seconds connectivityTestLimit();

// The web site of a brand variant (1, 2 or 3; empty for any other), and the address the manual
// pages' names are appended to.
std::string webSite(int brand);
std::string manualBase();

} // namespace buildsettings
