#pragma once

#include <cstdint>
#include <string>

// Opaque handle of a loaded resource module. 0 = none.
using ModuleHandle = std::uintptr_t;

// The state of this run of the program, which neither the project file nor the settings file
// stores: the loaded resource packs, the open project file and the window title's parts, and the
// flag that a project is being loaded. Held by the App beside the document.
struct SessionState {
    ModuleHandle resourceModule = 0;     // picture and style pack "Qorvane_Bib"
    ModuleHandle meshResourceModule = 0; // 3D mesh pack "Qorvane_Bib3D"
    std::string dxfFileName;             // the DXF file last written
    // Open project file; empty or defaultProjectName when unnamed. The settings file gives the
    // one opened at start-up.
    std::string projectFilePath;
    std::string defaultProjectName = "Project";
    std::string titlePrefix;
    std::string titleFileSeparator;
    std::string windowTitle;
    // 1 while a project or position is being read from the project file: the bracket variant
    // switch then stores nothing of the position being replaced.
    uint8_t isLoadingProject = 0;

    bool operator==(const SessionState&) const = default;
};
