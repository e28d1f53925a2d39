/*
 * Runs the actions stored for the file buttons, exports the drawing to DXF and fetches server
 * files into the settings' folders. The download commands share downloadToFolder, which checks the
 * connection, the folder and the transfer runner in that order before it streams; each command
 * then goes on only after success. The network commands are switched off just before the transfer
 * and on again before a failure is told.
 */
#include "app/FileCommands.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/App.h"
#include "app/AppServices.h"
#include "app/Form_Update.h"
#include "drawing/DxfExport.h"
#include "model/DrawingState.h"
#include "platform/ui/Host.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCadArchivePath = "//vel-dor//CAD//VIRN-ETA-Querschnitte.zip";
constexpr const char* kDocumentGermanPath = "//vel-dor//Documents//ETA-19-9386-de-2018-06-26.pdf";
constexpr const char* kDocumentEnglishPath = "//vel-dor//Documents//ETA-19-9386-en-2018-06-26.pdf";

// Takes what follows the last slash: "//vel-dor//CAD//VIRN-ETA-Querschnitte.zip" gives
// "VIRN-ETA-Querschnitte.zip". A path without a slash is returned whole.
std::string downloadFileName(const std::string& serverPath) {
    const size_t slash = serverPath.find_last_of('/');
    return slash == std::string::npos ? serverPath : serverPath.substr(slash + 1);
}

} // namespace

FileCommands::FileCommands(App& app, std::function<void(bool on)> networkCommandsEnabled)
    : app_(app), networkCommandsEnabled_(std::move(networkCommandsEnabled)) {}

// A second Bind for the same command replaces the first.
void FileCommands::Bind(Command command, std::function<void()> run) {
    bound_.at(static_cast<size_t>(command)) = std::move(run);
}

void FileCommands::Run(Command command) const {
    if (const auto& run = bound_.at(static_cast<size_t>(command))) run();
}

void FileCommands::ExportDxf(const DrawingState& drawing) {
    ui::Host& host = app_.host();
    ui::runGuarded(host, [&] {
        drawing::ExportDxfWithDialog(app_.model(), drawing.viewMarginLeft, host,
                                     {app_.settings().dxfFolder, app_.session().dxfFileName},
                                     app_.programFolder(),
                                     {app_.texts().text(kMainWindow, "msgDxfNotWritten"),
                                      app_.texts().text(kMainWindow, "msgExportDetails")});
    });
}

// `saved` is written only on success, so a caller may read it only after true.
bool FileCommands::downloadToFolder(const std::string& serverPath, const std::string& folder,
                                    std::string& saved) {
    AppServices& s = app_.services();
    if (!s.updateWindow->ConnectivityTest()) return false;
    TFormUpdate& update = app_.window<TFormUpdate>();
    const std::string name = downloadFileName(serverPath);
    auto fail = [this](const std::string& message) {
        app_.host().messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
        return false;
    };
    // With the error_code overload a folder that is missing or cannot be examined gives false
    // instead of an exception, and ends as a SaveFailed message.
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return fail(update.transferFailureText(name, {net::TransferError::SaveFailed, folder, {}}));
    // Checked before the network commands are switched off; a return between that switch and the
    // one after the transfer would leave them off.
    if (update.runner().busy())
        return fail(update.transferFailureText(name, {net::TransferError::Busy, {}, {}}));

    // streamed to a temporary file in the folder, renamed once complete
    const std::string target = (fs::path(folder) / name).string();
    // The comparison is by content, since one side is a std::string. The archive gets its own
    // limits, any other path those of the documents.
    const auto& limits = serverPath == kCadArchivePath ? update.cadArchiveLimits : update.documentLimits;
    networkCommandsEnabled_(false);
    const net::TransferResult r = update.DownloadFromServer(serverPath, target, false, limits);
    networkCommandsEnabled_(true);
    if (!r.ok()) return fail(update.transferFailureText(name, r));
    saved = target;
    return true;
}

void FileCommands::DownloadCadArchive() {
    std::string saved;
    if (!downloadToFolder(kCadArchivePath, app_.settings().dxfFolder, saved)) return;
    const int32_t language = app_.settings().languageIndex;
    if (language == 1)
        app_.host().messageBox("Download complete", "Qorvane-VIRN", ui::MessageIcon::Information, ui::mbOk);
    else if (language == 3)
        app_.host().messageBox("Téléchargement complet", "Qorvane-VIRN", ui::MessageIcon::Information,
                               ui::mbOk);
}

void FileCommands::DownloadGermanDocument() {
    std::string saved;
    if (downloadToFolder(kDocumentGermanPath, app_.settings().pdfFolder, saved))
        app_.services().urls->OpenUrl(saved);
}

void FileCommands::DownloadEnglishDocument() {
    std::string saved;
    if (downloadToFolder(kDocumentEnglishPath, app_.settings().pdfFolder, saved))
        app_.services().urls->OpenUrl(saved);
}
