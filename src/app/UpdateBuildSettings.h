#pragma once

#include <string>

// Values fixed when the program is built (CMake cache variables QORVANE_UPDATE_HOST, _PORT,
// _USER, _PASSWORD and QORVANE_UPDATE_PUBLIC_KEY, the PEM file of the installer signing key).
// The account values are only the defaults of the settings file's [Update] section.
namespace buildsettings {

std::string updateHost();
int updatePort();
std::string updateUser();
std::string updatePassword();
// The public key that every downloaded installer must verify against.
std::string updatePublicKeyPem();

// The web site of a brand variant (1, 2 or 3; empty for any other), and the address the manual
// pages' names are appended to.
std::string webSite(int brand);
std::string manualBase();

} // namespace buildsettings
