#pragma once

#include <optional>
#include <string>

namespace sys {

// The per-user folder that holds the settings file and the sub-folders "Projects", "Dxf", "Pdf"
// and "Update": $QORVANE_HOME when set, else $XDG_DATA_HOME/Qorvane, else ~/.local/share/Qorvane.
// Written with "/" and ending with "/". The install folder is never written.
std::string programFolder();

// Why the program cannot keep its files in a folder.
enum class FolderProblem { None, CannotCreate, NotAFolder, NotWritable };

// Creates the folder (with its parents) when missing and says whether the program can create and
// write files in it.
FolderProblem prepareFolder(const std::string& folder);

struct UnusableFolder {
    std::string folder; // as given, ending with "/"
    FolderProblem problem = FolderProblem::None;
};
// Creates the program folder and its sub-folders when missing. Gives the first of the program
// folder and its "Projects" folder that cannot be used, or nothing when both can; "Dxf", "Pdf" and
// "Update" are created where possible (a failure there shows where one is used).
std::optional<UnusableFolder> ensureProgramFolders(const std::string& folder);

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
