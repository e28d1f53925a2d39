#pragma once

#include <array>
#include <functional>
#include <string>

class App;
struct DrawingState;

// The main window's file commands: the toolbar's project file buttons (new, open, save, save as,
// exit; the storage binds what they run), the drawing's export to a DXF file the user names, and
// the downloads of the CAD archive and the approval documents from the update server into the
// folders of the settings.
class FileCommands {
public:
    enum class Command { New, Open, Save, SaveAs, Exit };
    // The approval documents' file names, as their menu items show them.
    static constexpr const char* kGermanDocumentName = "ETA-19-9386-de-2018-06-26.pdf";
    static constexpr const char* kEnglishDocumentName = "ETA-19-9386-en-2018-06-26.pdf";

    // `networkCommandsEnabled` enables or disables the commands that reach the network while a
    // download runs.
    FileCommands(App& app, std::function<void(bool on)> networkCommandsEnabled);

    // What a press of the command's button runs (the window's buttons run Run); a command bound to
    // nothing does nothing.
    void Bind(Command command, std::function<void()> run);
    void Run(Command command) const;
    // The position's drawing exported to a DXF file the user names.
    void ExportDxf(const DrawingState& drawing);
    // The CAD archive saved into the DXF folder; the German or English approval document saved into
    // the PDF folder and opened.
    void DownloadCadArchive();
    void DownloadGermanDocument();
    void DownloadEnglishDocument();

private:
    // Streams the server's file into `folder`; false (the user told) when it failed.
    bool downloadToFolder(const std::string& serverPath, const std::string& folder, std::string& saved);
    App& app_;
    std::array<std::function<void()>, 5> bound_;
    std::function<void(bool on)> networkCommandsEnabled_;
};
