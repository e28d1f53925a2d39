#include "app/SettingsFile.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ProgramSettings.h"
#include "app/UpdateBuildSettings.h"
#include "platform/sys/IniFile.h"

std::string settingsFilePath(const std::string& programFolder) {
    return programFolder + "Qorvane.ini";
}

void SetDefaultSettings(ProgramSettings& s, const std::string& programFolder) {
    s.firmaNom = 1;
    s.etaVariant = 1;
    s.languageIndex = 0;
    s.skinNumber = 2;
    s.skinName = kDefaultStyleName;
    s.hintsEnabled = 1;
    s.dxfFolder = programFolder + "Dxf/";
    s.pdfFolder = programFolder + "Pdf/";
    s.projectFolder = programFolder + "Projects/";
    s.updateFolder = programFolder + "Update/";
    setDefaultUpdateAccount(s);
}

void setDefaultUpdateAccount(ProgramSettings& s) {
    s.updateHost = buildsettings::updateHost();
    s.updatePort = buildsettings::updatePort();
    s.updateUser = buildsettings::updateUser();
    s.updatePassword = buildsettings::updatePassword();
}

namespace {

// The settings as the file holds them; a file larger than the program ever writes (a few hundred
// bytes, a kilobyte with long folders) counts as no file, so that a runaway file cannot hold up
// the start: its values are the defaults, and the next write replaces it.
constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

sys::IniFile loadSettings(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kLargestSettingsFile) return {};
    return sys::IniFile::load(path);
}

void writeUpdateSection(sys::IniFile& ini, const ProgramSettings& s) {
    ini.eraseSection("Update");
    ini.writeString("Update", "Host", s.updateHost);
    ini.writeInteger("Update", "Port", s.updatePort);
    ini.writeString("Update", "User", s.updateUser);
    ini.writeString("Update", "Password", s.updatePassword);
}

// The file's bytes when it is a regular file the program may write, else nothing.
std::optional<std::string> writableFileBytes(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
        ::access(path.c_str(), W_OK) != 0)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

namespace {

// Our four sections, each replaced whole, keys in their order.
void writeOwnSections(sys::IniFile& ini, const ProgramSettings& s) {
    for (const char* section : {"Language", "Skin", "Standard", "SavePfad"})
        ini.eraseSection(section);
    ini.writeInteger("Language", "Language", s.languageIndex);
    ini.writeString("Skin", "SkinN", std::to_string(s.skinNumber));
    ini.writeString("Skin", "Skin", s.skinName);
    ini.writeInteger("Standard", "HintEnab", s.hintsEnabled);
    ini.writeInteger("Standard", "Firma_Nom", s.firmaNom);
    ini.writeInteger("Standard", "QOR_ETA", s.etaVariant);
    ini.writeString("SavePfad", "Dxf_Pfad", s.dxfFolder);
    ini.writeString("SavePfad", "Pdf_Pfad", s.pdfFolder);
    ini.writeString("SavePfad", "Prj_Pfad", s.projectFolder);
    ini.writeString("SavePfad", "Update_Pfad", s.updateFolder);
}

// The program folder of a settings file's path (with its "/").
std::string programFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Reads the keys of our sections; a key that is missing or cannot be read takes its default.
// Returns whether every key could be read.
bool readOwnSections(const sys::IniFile& ini, ProgramSettings& s, const ProgramSettings& defaults) {
    bool complete = true;
    const auto integer = [&](const char* section, const char* key, int32_t& member, int32_t fallback,
                             int32_t least, int32_t most) {
        // A value outside the range is no value of its key either (a brand variant 0 selects no
        // brand).
        constexpr int32_t kUnread = INT32_MIN;
        const int32_t value = ini.readInteger(section, key, kUnread);
        const bool readable = value != kUnread && value >= least && value <= most;
        member = readable ? value : fallback;
        complete = complete && readable;
    };
    const auto text = [&](const char* section, const char* key, std::string& member,
                          const std::string& fallback) {
        // no style or folder has an empty name
        const std::string value = ini.readString(section, key, "");
        member = value.empty() ? fallback : value;
        complete = complete && !value.empty();
    };
    // a language without a text table would leave every caption empty
    integer("Language", "Language", s.languageIndex, defaults.languageIndex, 0, 3);
    integer("Skin", "SkinN", s.skinNumber, defaults.skinNumber, INT32_MIN + 1, INT32_MAX);
    text("Skin", "Skin", s.skinName, defaults.skinName);
    // 1 on, 0 off: another number is neither
    integer("Standard", "HintEnab", s.hintsEnabled, defaults.hintsEnabled, 0, 1);
    integer("Standard", "Firma_Nom", s.firmaNom, defaults.firmaNom, 1, 3);
    integer("Standard", "QOR_ETA", s.etaVariant, defaults.etaVariant, INT32_MIN + 1, INT32_MAX);
    text("SavePfad", "Dxf_Pfad", s.dxfFolder, defaults.dxfFolder);
    text("SavePfad", "Pdf_Pfad", s.pdfFolder, defaults.pdfFolder);
    text("SavePfad", "Prj_Pfad", s.projectFolder, defaults.projectFolder);
    text("SavePfad", "Update_Pfad", s.updateFolder, defaults.updateFolder);
    return complete;
}

} // namespace

void WriteSettingsFile(const ProgramSettings& s, const std::string& path) {
    sys::IniFile ini = loadSettings(path);
    writeOwnSections(ini, s);
    // Every start writes the settings: a file that holds these bytes already stays as it is (a
    // read-only one is still told).
    if (const auto bytes = writableFileBytes(path); bytes && *bytes == ini.text()) return;
    ini.save(path);
}

void ReadSettingsFile(ProgramSettings& s, const std::string& path) {
    if (!std::filesystem::exists(path)) {
        // no file: the members stay, the update account is the build's
        setDefaultUpdateAccount(s);
        return;
    }
    const sys::IniFile ini = loadSettings(path);
    ProgramSettings defaults;
    SetDefaultSettings(defaults, programFolderOf(path));
    const bool complete = readOwnSections(ini, s, defaults);
    const bool withAccount = ini.hasSection("Update");
    if (withAccount) {
        s.updateHost = ini.readString("Update", "Host", s.updateHost);
        s.updatePort = ini.readInteger("Update", "Port", s.updatePort);
        // a port no connection can use would make the server look unreachable: the build's port
        // serves (the file keeps what it holds)
        if (s.updatePort < 1 || s.updatePort > 65535) s.updatePort = buildsettings::updatePort();
        s.updateUser = ini.readString("Update", "User", s.updateUser);
        s.updatePassword = ini.readString("Update", "Password", s.updatePassword);
    } else {
        // a file from before the section gets it with the build's values
        setDefaultUpdateAccount(s);
    }
    if (complete && withAccount) return;
    // The file is completed with the values now held: the defaults of what it lacked.
    sys::IniFile written = ini;
    if (!complete) writeOwnSections(written, s);
    if (!withAccount) writeUpdateSection(written, s);
    try {
        written.save(path);
    } catch (const std::exception&) {
        // a read-only file: the values hold for this run all the same
    }
}

void WriteDefaultSettingsFile(ProgramSettings& s, const std::string& programFolder) {
    SetDefaultSettings(s, programFolder);
    WriteSettingsFile(s, settingsFilePath(programFolder));
    const std::string path = settingsFilePath(programFolder);
    sys::IniFile ini = loadSettings(path);
    writeUpdateSection(ini, s);
    ini.save(path);
}
