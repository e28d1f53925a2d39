#include "app/SettingsFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/UpdateBuildSettings.h"
#include "model/Document.h"
#include "platform/sys/IniFile.h"

std::string settingsFilePath(const std::string& programFolder) {
    return programFolder + "Qorvane.ini";
}

void setDefaultSettings(Document& m, const std::string& programFolder) {
    m.settings.firmaNom = 1;
    m.settings.etaVariant = 1;
    m.settings.languageIndex = 0;
    m.settings.skinNumber = 2;
    m.settings.skinName = kDefaultStyleName;
    m.settings.hintsEnabled = 1;
    m.settings.dxfFolder = programFolder + "Dxf/";
    m.settings.pdfFolder = programFolder + "Pdf/";
    m.settings.projectFolder = programFolder + "Projects/";
    m.settings.updateFolder = programFolder + "Update/";
    m.session.projectFilePath.clear();
    setDefaultUpdateAccount(m);
}

void setDefaultUpdateAccount(Document& m) {
    m.settings.updateHost = buildsettings::updateHost();
    m.settings.updatePort = buildsettings::updatePort();
    m.settings.updateUser = buildsettings::updateUser();
    m.settings.updatePassword = buildsettings::updatePassword();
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

void writeUpdateSection(sys::IniFile& ini, const Document& m) {
    ini.eraseSection("Update");
    ini.writeString("Update", "Host", m.settings.updateHost);
    ini.writeInteger("Update", "Port", m.settings.updatePort);
    ini.writeString("Update", "User", m.settings.updateUser);
    ini.writeString("Update", "Password", m.settings.updatePassword);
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

void writeSettingsFile(const Document& m, const std::string& path) {
    sys::IniFile ini = loadSettings(path);
    for (const char* section : {"Language", "Skin", "Standard", "SavePfad"})
        ini.eraseSection(section);
    ini.writeInteger("Language", "Language", m.settings.languageIndex);
    ini.writeString("Skin", "SkinN", std::to_string(m.settings.skinNumber));
    ini.writeString("Skin", "Skin", m.settings.skinName);
    ini.writeInteger("Standard", "HintEnab", m.settings.hintsEnabled);
    ini.writeInteger("Standard", "Firma_Nom", m.settings.firmaNom);
    ini.writeInteger("Standard", "QOR_ETA", m.settings.etaVariant);
    ini.writeString("SavePfad", "Dxf_Pfad", m.settings.dxfFolder);
    ini.writeString("SavePfad", "Pdf_Pfad", m.settings.pdfFolder);
    ini.writeString("SavePfad", "Prj_Pfad", m.settings.projectFolder);
    ini.writeString("SavePfad", "Update_Pfad", m.settings.updateFolder);
    // Every start writes the settings: a file that holds these bytes already stays as it is (a
    // read-only one is still told).
    if (const auto bytes = writableFileBytes(path); bytes && *bytes == ini.text()) return;
    ini.save(path);
}

void readSettingsFile(Document& m, const std::string& path) {
    const sys::IniFile ini = loadSettings(path);
    m.settings.languageIndex = ini.readInteger("Language", "Language", m.settings.languageIndex);
    m.settings.skinNumber = ini.readInteger("Skin", "SkinN", m.settings.skinNumber);
    if (std::filesystem::exists(path)) {
        const std::string style = ini.readString("Skin", "Skin", "");
        m.settings.skinName = style.empty() ? std::string(kDefaultStyleName) : style;
    }
    m.settings.hintsEnabled = ini.readInteger("Standard", "HintEnab", m.settings.hintsEnabled);
    m.settings.firmaNom = ini.readInteger("Standard", "Firma_Nom", m.settings.firmaNom);
    m.settings.etaVariant = ini.readInteger("Standard", "QOR_ETA", m.settings.etaVariant);
    m.settings.dxfFolder = ini.readString("SavePfad", "Dxf_Pfad", m.settings.dxfFolder);
    m.settings.pdfFolder = ini.readString("SavePfad", "Pdf_Pfad", m.settings.pdfFolder);
    m.settings.projectFolder = ini.readString("SavePfad", "Prj_Pfad", m.settings.projectFolder);
    m.settings.updateFolder = ini.readString("SavePfad", "Update_Pfad", m.settings.updateFolder);
    // The update account: a file from before the section gets it with the build's values.
    if (!ini.hasSection("Update")) {
        setDefaultUpdateAccount(m);
        if (!std::filesystem::exists(path)) return;
        sys::IniFile withAccount = ini;
        writeUpdateSection(withAccount, m);
        try {
            withAccount.save(path);
        } catch (const std::exception&) {
            // a read-only file: the account holds for this run all the same
        }
        return;
    }
    m.settings.updateHost = ini.readString("Update", "Host", m.settings.updateHost);
    m.settings.updatePort = ini.readInteger("Update", "Port", m.settings.updatePort);
    m.settings.updateUser = ini.readString("Update", "User", m.settings.updateUser);
    m.settings.updatePassword = ini.readString("Update", "Password", m.settings.updatePassword);
}

void writeDefaultSettingsFile(Document& m, const std::string& programFolder) {
    setDefaultSettings(m, programFolder);
    writeSettingsFile(m, settingsFilePath(programFolder));
    const std::string path = settingsFilePath(programFolder);
    sys::IniFile ini = loadSettings(path);
    writeUpdateSection(ini, m);
    ini.save(path);
}
