#pragma once

#include <string>

namespace sys {

// The per-user folder that holds the settings file and the sub-folders "Projects", "Dxf", "Pdf"
// and "Update": $QORVANE_HOME when set, else $XDG_DATA_HOME/Qorvane, else ~/.local/share/Qorvane.
// Written with "/" and ending with "/". The install folder is never written.
std::string programFolder();
// Creates the program folder and its sub-folders when missing; throws std::runtime_error when
// that fails.
void ensureProgramFolders(const std::string& folder);

// Where the single-instance lock lives: $XDG_RUNTIME_DIR when set, else the program folder.
std::string runtimeFolder();

// The folder of the running program file, ending with "/" (the resource packs lie there).
std::string executableFolder();

// A resource pack ("Qorvane_Bib.rcc", "Qorvane_Bib3D.rcc") beside the running program.
std::string resourcePackPath(const std::string& fileName);

// The decimal separator of the user's number format (from the locale environment), "." when
// that cannot be read. The process's own locale is left untouched.
char userDecimalSeparator();

// Appends "/" when missing.
std::string withTrailingSlash(std::string folder);

} // namespace sys
