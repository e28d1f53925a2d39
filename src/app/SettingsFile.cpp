#include "app/SettingsFile.h"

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
    m.skinName = "Qorvane_Standard";
    m.hintsEnabled = 1;
    m.dxfFolder = programFolder + "Dxf/";
    m.pdfFolder = programFolder + "Pdf/";
    m.projectFolder = programFolder + "Projects/";
    m.updateFolder = programFolder + "Update/";
    m.projectFilePath.clear();
}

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
    m.skinName = ini.readString("Skin", "Skin", m.skinName);
    m.hintsEnabled = ini.readInteger("Standard", "HintEnab", m.hintsEnabled);
    m.firmaNom = ini.readInteger("Standard", "Firma_Nom", m.firmaNom);
    m.etaVariant = ini.readInteger("Standard", "QOR_ETA", m.etaVariant);
    m.dxfFolder = ini.readString("SavePfad", "Dxf_Pfad", m.dxfFolder);
    m.pdfFolder = ini.readString("SavePfad", "Pdf_Pfad", m.pdfFolder);
    m.projectFolder = ini.readString("SavePfad", "Prj_Pfad", m.projectFolder);
    m.updateFolder = ini.readString("SavePfad", "Update_Pfad", m.updateFolder);
}

void writeDefaultSettingsFile(ProjectModel& m, const std::string& programFolder) {
    setDefaultSettings(m, programFolder);
    writeSettingsFile(m, settingsFilePath(programFolder));
}
