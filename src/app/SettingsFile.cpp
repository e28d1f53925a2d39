#include "app/SettingsFile.h"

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

void setDefaultSettings(ProgramSettings& s, const std::string& programFolder) {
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

void writeSettingsFile(const ProgramSettings& s, const std::string& path) {
    sys::IniFile ini = loadSettings(path);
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
    // Every start writes the settings: a file that holds these bytes already stays as it is (a
    // read-only one is still told).
    if (const auto bytes = writableFileBytes(path); bytes && *bytes == ini.text()) return;
    ini.save(path);
}

void readSettingsFile(ProgramSettings& s, const std::string& path) {
    const sys::IniFile ini = loadSettings(path);
    s.languageIndex = ini.readInteger("Language", "Language", s.languageIndex);
    s.skinNumber = ini.readInteger("Skin", "SkinN", s.skinNumber);
    if (std::filesystem::exists(path)) {
        const std::string style = ini.readString("Skin", "Skin", "");
        s.skinName = style.empty() ? std::string(kDefaultStyleName) : style;
    }
    s.hintsEnabled = ini.readInteger("Standard", "HintEnab", s.hintsEnabled);
    s.firmaNom = ini.readInteger("Standard", "Firma_Nom", s.firmaNom);
    s.etaVariant = ini.readInteger("Standard", "QOR_ETA", s.etaVariant);
    s.dxfFolder = ini.readString("SavePfad", "Dxf_Pfad", s.dxfFolder);
    s.pdfFolder = ini.readString("SavePfad", "Pdf_Pfad", s.pdfFolder);
    s.projectFolder = ini.readString("SavePfad", "Prj_Pfad", s.projectFolder);
    s.updateFolder = ini.readString("SavePfad", "Update_Pfad", s.updateFolder);
    // The update account: a file from before the section gets it with the build's values.
    if (!ini.hasSection("Update")) {
        setDefaultUpdateAccount(s);
        if (!std::filesystem::exists(path)) return;
        sys::IniFile withAccount = ini;
        writeUpdateSection(withAccount, s);
        try {
            withAccount.save(path);
        } catch (const std::exception&) {
            // a read-only file: the account holds for this run all the same
        }
        return;
    }
    s.updateHost = ini.readString("Update", "Host", s.updateHost);
    s.updatePort = ini.readInteger("Update", "Port", s.updatePort);
    s.updateUser = ini.readString("Update", "User", s.updateUser);
    s.updatePassword = ini.readString("Update", "Password", s.updatePassword);
}

void writeDefaultSettingsFile(ProgramSettings& s, const std::string& programFolder) {
    setDefaultSettings(s, programFolder);
    writeSettingsFile(s, settingsFilePath(programFolder));
    const std::string path = settingsFilePath(programFolder);
    sys::IniFile ini = loadSettings(path);
    writeUpdateSection(ini, s);
    ini.save(path);
}
