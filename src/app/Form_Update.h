#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/UpdateBuildSettings.h"
#include "platform/net/FtpTransfer.h"
#include "platform/net/Network.h"
#include "platform/net/ProcessLauncher.h"
#include "platform/net/TransferRunner.h"
#include "platform/ui/Form.h"

class App;

// Paths on the update server and the installer's name in the update folder.
inline constexpr const char* kUpdateVersionFilePath = "//vel-dor//DownloadUpdate//VIRN//setup_VIRN.ID";
inline constexpr const char* kUpdateInstallerPath = "//vel-dor//DownloadUpdate//VIRN//setup_VIRN.exe";
inline constexpr const char* kUpdateInstallerName = "setup_VIRN.exe";

// The download gauge: a framed panel with a red bar that grows from position 0 to maximum.
class UpdateGauge {
public:
    UpdateGauge(ui::Panel& frame, ui::Panel& bar);
    std::int64_t maximum() const { return maximum_; }
    void setMaximum(std::int64_t max);
    std::int64_t progress() const { return progress_; }
    void setProgress(std::int64_t position);
    bool visible() const;
    void setVisible(bool on);

private:
    void layout();
    ui::Panel& frame_;
    ui::Panel& bar_;
    std::int64_t maximum_ = 100;
    std::int64_t progress_ = 0;
};

// The update window: compares the program's build with the one on the update server, downloads a
// newer installer, checks its signature, saves it in the update folder and starts it while the
// program ends. Its transfer service also serves the start-up check and the toolbar downloads.
class TFormUpdate : public ui::Form {
public:
    explicit TFormUpdate(App& app);

    void FormShow();
    void FormActivate();
    void IdFTP1WorkBegin(std::int64_t total);
    void IdFTP1Work(std::int64_t done);
    void IdFTP1WorkEnd();

    // Limits of one kind of file of the update server: the time-outs (the whole transfer's time
    // limit among them) and the largest size accepted. Set from the build settings.
    struct ServerFileLimits {
        net::FtpTimeouts timeouts;
        std::int64_t maxBytes = 0;
    };
    static ServerFileLimits limitsOf(buildsettings::ServerFile kind);

    // The transfer service on the update account of the settings: one small file of the update
    // server into memory (FetchFromServer), or one file streamed to targetPath through a
    // temporary file beside it and checked before its rename (DownloadFromServer). The gauge
    // follows only when withGauge is set (the window's own transfers); a transfer while another
    // runs is refused (error Busy).
    net::TransferResult FetchFromServer(const std::string& serverPath, bool withGauge,
                                        const ServerFileLimits& limits);
    net::TransferResult DownloadFromServer(const std::string& serverPath, const std::string& targetPath,
                                           bool withGauge, const ServerFileLimits& limits,
                                           unsigned mode = 0644,
                                           std::function<std::string(const std::string&)> check = {});

    // The check's steps 3 to 5: fetches the version file, sets L_NVer, serverBuildNumber,
    // L_AVerNum and ownBuildNumber. On failure returns false with the message in the current
    // language (naming the file and the cause); nothing is shown.
    bool ReadServerVersion(const net::FtpTimeouts& timeouts, std::string& failure);

    // The start-up check: ReadServerVersion with startupTimeouts; the gauge does not follow.
    bool StartupVersionCheck(std::string& failure);

    // The failure message of a transfer of a file in the current language: the file and the cause
    // (a local write that failed and a signature that does not hold have messages of their own).
    std::string transferFailureText(const std::string& fileName, const net::TransferResult& result) const;

    int32_t serverBuildNumber = 0;
    int32_t ownBuildNumber = 0;
    std::string updateCurrentMessage;
    std::string updateAvailableStart;
    std::string updateAvailableEnd;

    // Hidden memo: the lines of the version file.
    std::vector<std::string> Memo1;

    // The limits of each kind of file, and the time-outs of the start-up check (the version
    // file's, with a connection time-out of 5 s).
    ServerFileLimits versionFileLimits = limitsOf(buildsettings::ServerFile::VersionFile);
    ServerFileLimits signatureLimits = limitsOf(buildsettings::ServerFile::Signature);
    ServerFileLimits installerLimits = limitsOf(buildsettings::ServerFile::Installer);
    ServerFileLimits documentLimits = limitsOf(buildsettings::ServerFile::Document);
    ServerFileLimits cadArchiveLimits = limitsOf(buildsettings::ServerFile::CadArchive);
    net::FtpTimeouts startupTimeouts = startupTimeoutsOf(versionFileLimits.timeouts);
    // The key installers must verify against (the build's key).
    std::string publicKeyPem;
    // Starts the installer (the real launcher unless a test sets another).
    net::ProcessLauncher* launcher;
    // The network of every transfer, of the connectivity test and of the installer's signature
    // check: the program's network module unless a test sets another.
    net::Network* network = &net::programNetwork();
    // The program's version values by key ("FileVersion", "Comments").
    std::function<std::string(const std::string& key)> versionInfo;

    // The server's version as the version file names it (empty before a check read it).
    std::string ServerVersionText() const;
    // What the download gauge shows: its maximum, its position and whether it is visible.
    struct GaugeShown {
        std::int64_t maximum = 0;
        std::int64_t progress = 0;
        bool visible = false;
    };
    GaugeShown DownloadGaugeShown() const;

    // The installer saved by the last verified download (empty when none).
    const std::string& savedInstaller() const { return savedInstaller_; }
    const net::TransferRunner& runner() const { return runner_; }

private:
    App& app_;
    // The event handlers of the window's controls.
    void BitBtn_PrufenClick();
    void BitBtn_DownloadClick();
    void BitBtn_InstallClick();
    void BitBtn_CloseClick();
    net::TransferRunner runner_;
    net::SpawnLauncher spawnLauncher_;
    bool gaugeFollows_ = false;
    std::string savedInstaller_;
    std::string installerSignature_;

    static net::FtpTimeouts startupTimeoutsOf(net::FtpTimeouts timeouts);
    void showError(const std::string& text);
    std::string text(const char* key) const;

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Image& Image_Logo_U;
    ui::Label& L_AktuelleVer;
    ui::Label& L_AVer;
    ui::Label& L_NVer;
    ui::Label& L_AVerNum;
    ui::Label& L_Hinweis;
    ui::Panel& ProgressBar_Frame;
    ui::Panel& ProgressBar_Bar;
    UpdateGauge ProgressBar_Update;
    ui::Button& BitBtn_Prufen;
    ui::Button& BitBtn_Download;
    ui::Button& BitBtn_Install;
    ui::Button& BitBtn_Close;
};

// Splits a text into lines at CR LF or LF (a last line without a break counts).
std::vector<std::string> splitLines(const std::string& text);
// A whole decimal number (blanks around it allowed) that fits 32 bits.
bool parseBuildNumber(const std::string& text, int32_t& value);
