#include "app/SettingsFile.h"

#include <filesystem>

#include "app/UpdateBuildSettings.h"
#include "model/ProjectModel.h"
#include "platform/sys/IniFile.h"

std::string settingsFilePath(const std::string& programFolder) {
    return programFolder + "Qorvane.ini";
}

void setDefaultSettings(ProjectModel& m, const std::string& programFolder) {
    m.firmaNom = 1;
    m.etaVariant = 1;
    m.languageIndex = 0;
    m.skinNumber = 2;
    m.skinName = kDefaultStyleName;
    m.hintsEnabled = 1;
    m.dxfFolder = programFolder + "Dxf/";
    m.pdfFolder = programFolder + "Pdf/";
    m.projectFolder = programFolder + "Projects/";
    m.updateFolder = programFolder + "Update/";
    m.projectFilePath.clear();
    setDefaultUpdateAccount(m);
}

void setDefaultUpdateAccount(ProjectModel& m) {
    m.updateHost = buildsettings::updateHost();
    m.updatePort = buildsettings::updatePort();
    m.updateUser = buildsettings::updateUser();
    m.updatePassword = buildsettings::updatePassword();
}

namespace {

void writeUpdateSection(sys::IniFile& ini, const ProjectModel& m) {
    ini.eraseSection("Update");
    ini.writeString("Update", "Host", m.updateHost);
    ini.writeInteger("Update", "Port", m.updatePort);
    ini.writeString("Update", "User", m.updateUser);
    ini.writeString("Update", "Password", m.updatePassword);
}

} // namespace

void writeSettingsFile(const ProjectModel& m, const std::string& path) {
    sys::IniFile ini = sys::IniFile::load(path);
    for (const char* section : {"Language", "Skin", "Standard", "SavePfad"})
        ini.eraseSection(section);
    ini.writeInteger("Language", "Language", m.languageIndex);
    ini.writeString("Skin", "SkinN", std::to_string(m.skinNumber));
    ini.writeString("Skin", "Skin", m.skinName);
    ini.writeInteger("Standard", "HintEnab", m.hintsEnabled);
    ini.writeInteger("Standard", "Firma_Nom", m.firmaNom);
    ini.writeInteger("Standard", "QOR_ETA", m.etaVariant);
    ini.writeString("SavePfad", "Dxf_Pfad", m.dxfFolder);
    ini.writeString("SavePfad", "Pdf_Pfad", m.pdfFolder);
    ini.writeString("SavePfad", "Prj_Pfad", m.projectFolder);
    ini.writeString("SavePfad", "Update_Pfad", m.updateFolder);
    ini.save(path);
}

void readSettingsFile(ProjectModel& m, const std::string& path) {
    const sys::IniFile ini = sys::IniFile::load(path);
    m.languageIndex = ini.readInteger("Language", "Language", m.languageIndex);
    m.skinNumber = ini.readInteger("Skin", "SkinN", m.skinNumber);
    if (std::filesystem::exists(path)) {
        const std::string style = ini.readString("Skin", "Skin", "");
        m.skinName = style.empty() ? std::string(kDefaultStyleName) : style;
    }
    m.hintsEnabled = ini.readInteger("Standard", "HintEnab", m.hintsEnabled);
    m.firmaNom = ini.readInteger("Standard", "Firma_Nom", m.firmaNom);
    m.etaVariant = ini.readInteger("Standard", "QOR_ETA", m.etaVariant);
    m.dxfFolder = ini.readString("SavePfad", "Dxf_Pfad", m.dxfFolder);
    m.pdfFolder = ini.readString("SavePfad", "Pdf_Pfad", m.pdfFolder);
    m.projectFolder = ini.readString("SavePfad", "Prj_Pfad", m.projectFolder);
    m.updateFolder = ini.readString("SavePfad", "Update_Pfad", m.updateFolder);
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
    m.updateHost = ini.readString("Update", "Host", m.updateHost);
    m.updatePort = ini.readInteger("Update", "Port", m.updatePort);
    m.updateUser = ini.readString("Update", "User", m.updateUser);
    m.updatePassword = ini.readString("Update", "Password", m.updatePassword);
}

void writeDefaultSettingsFile(ProjectModel& m, const std::string& programFolder) {
    setDefaultSettings(m, programFolder);
    writeSettingsFile(m, settingsFilePath(programFolder));
    const std::string path = settingsFilePath(programFolder);
    sys::IniFile ini = sys::IniFile::load(path);
    writeUpdateSection(ini, m);
    ini.save(path);
}
