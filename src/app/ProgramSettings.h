#pragma once

#include <cstdint>
#include <string>

// The program's settings: what the settings file holds from one run to the next (language, skin,
// picture hints, brand and approval variant, folders and the update account). Read at start-up,
// written when the user changes them; no project file stores them. Held by the App beside the
// document.
struct ProgramSettings {
    int32_t languageIndex = 0; // 0 German, 1 English, 2 Chinese, 3 French
    int32_t skinNumber = 0;
    std::string skinName;
    int32_t hintsEnabled = 0;  // picture hints on (settings default 1)
    int32_t firmaNom = 0;      // brand variant, settings key "Firma_Nom" (1, 2 or 3)
    int32_t etaVariant = 0;    // approval document variant, settings key "QOR_ETA" (default 1)
    std::string dxfFolder;     // folder for DXF files
    std::string pdfFolder;     // folder for downloaded documents
    std::string projectFolder; // folder for project files
    std::string updateFolder;  // folder for the update installer
    std::string updateHost;    // update server, settings section [Update]
    int32_t updatePort = 21;
    std::string updateUser;     // the update account
    std::string updatePassword; // kept in the settings file only, never shown

    bool operator==(const ProgramSettings&) const = default;
};
