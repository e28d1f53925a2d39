#pragma once

#include <optional>
#include <string>

struct Document;

namespace ui {
class Host;
}

// The channel drawing of the current position as an ASCII DXF file at full scale in mm: front,
// top and section views of the member with channel and anchors, in LINE, ARC and CIRCLE entities.
namespace drawing {

// A real as the DXF file writes it: %g with six significant digits, point separator, whatever
// the locale (210, 148.839, 1.23457e+06, 1e-05).
std::string DxfReal(double value);

// The whole file text, every line ending in CR LF. Edge distances and member thickness are taken
// at their real values (no drawing limits). The front view's left edge lies at x = leftMargin, the
// left margin of the views on the screen.
std::string DxfText(const Document& m, float leftMargin);

// Where the DXF files go, as the program keeps it: the folder the save dialog opens in (a program
// setting) and the file last written. The export updates both.
struct DxfFiles {
    std::string& folder;
    std::string& lastFile;
};

// Sets the folder to the program folder and the last file to the path, then writes the file
// through a temporary file beside it that replaces the target only when complete. Returns nothing
// when the file was written, else the system's reason (empty when it gives none); on failure no
// file is left behind.
std::optional<std::string> ExportDxf(const Document& m, float leftMargin, const std::string& path,
                                     DxfFiles files, const std::string& programFolder);

// The failure message of an export in the interface language: the sentence naming the file (%1)
// and the line that gives the system's reason (%1).
struct ExportFailureTexts {
    std::string notWritten;
    std::string details;
};

// The DXF button: the save dialog in the DXF folder ("*.dxf", extension added when missing, asks
// before replacing); a confirmed name is exported, a failure reported in a message box; a
// cancel does nothing.
void ExportDxfWithDialog(const Document& m, float leftMargin, ui::Host& host, DxfFiles files,
                         const std::string& programFolder, const ExportFailureTexts& failure);

} // namespace drawing
