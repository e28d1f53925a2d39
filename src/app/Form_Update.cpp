// The update window and the transfers of the update server. Check reads the server's version file
// and compares its build number with the program's own; Download fetches the newer installer's
// signature, then the installer, which gets its name in the update folder only once its signature
// holds; Install checks the saved file once more, starts it and ends the program. The start-up's
// version check and the toolbar's downloads use the same transfers, without the window's red gauge.
#include "app/Form_Update.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/InternetConnection.h"
#include "app/UpdateBuildSettings.h"
#include "model/WindowNames.h"
#include "platform/net/SignatureCheck.h"
#include "platform/ui/Host.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;

namespace {

// Both the attached strings and text() look up under this class name, so it has to match the one
// the text store uses for this window.
constexpr const char* kWindowClass = windows::kUpdate.className;
constexpr std::int64_t kUnknownSizeMaximum = 5419956; // the gauge's maximum when the server gives no size
constexpr ui::Color kGaugeRed = ui::rgb(255, 0, 0);

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again: "%1" replaced by "a%1" gives "a%1" and stops. The pattern must not be
// empty, as an empty one would match at every position and the loop would never end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Gives the part after the last slash of the normalised path, for use in messages. A path without
// a slash comes back whole.
std::string fileNameOf(const std::string& serverPath) {
    const std::string normal = net::normaliseServerPath(serverPath);
    const size_t slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

} // namespace

// Blank lines inside the text are kept as empty entries, so positions stay true for
// ReadServerVersion, which reads by index. For example "4.2\r\n118\r\n" gives "4.2" and "118"; the
// final break adds no third entry.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // Steps over the break. For a last line without one, end is the text's size, so start
        // passes it and the loop ends.
        start = end + 1;
    }
    return lines;
}

// The caller's value is written only on success. " 118 " gives 118, while "118a" fails because
// parsing stops before the end, and "3000000000" fails because it does not fit 32 bits. A leading
// minus is accepted, a leading plus is not.
bool parseBuildNumber(const std::string& text, int32_t& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, and base() turns its result into the position just
    // behind the last non-blank character. For a text of blanks only, both ends meet.
    auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    // This test has to come before &*first, since the end of the string must not be dereferenced
    // through its iterator.
    if (first == last) return false;
    const char* b = &*first;
    const char* e = b + (last - first);
    int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || ptr != e) return false;
    value = v;
    return true;
}

// ---- gauge ----

UpdateGauge::UpdateGauge(ui::Panel& frame, ui::Panel& bar) : frame_(frame), bar_(bar) {
    // The bar is measured against the frame's present size. That is why TFormUpdate sets the
    // frame's bounds inside its initialiser list, in a comma expression, before handing the frame
    // over.
    layout();
}

// The maximum is kept at 1 or more, because layout divides by it and setProgress clamps up to it.
// A smaller maximum also pulls the position down, so progress never exceeds it.
void UpdateGauge::setMaximum(std::int64_t max) {
    maximum_ = std::max<std::int64_t>(max, 1);
    progress_ = std::min(progress_, maximum_);
    layout();
}

// Positions outside the range stop at its ends, so a transfer that brings more bytes than the
// assumed maximum leaves the bar full instead of running out of the frame.
void UpdateGauge::setProgress(std::int64_t position) {
    progress_ = std::clamp<std::int64_t>(position, 0, maximum_);
    layout();
}

bool UpdateGauge::visible() const {
    return frame_.visible();
}
void UpdateGauge::setVisible(bool on) {
    frame_.setVisible(on);
}

// One pixel on each side stays free as the frame's border. A frame 480 wide leaves 478, so
// position 25 of 100 gives 119.5, cut to 119. The sum runs in double, which avoids both integer
// division and overflow with large byte counts. At zero width the bar is hidden.
void UpdateGauge::layout() {
    const int inner = std::max(frame_.width() - 2, 0);
    const int filled = static_cast<int>(static_cast<double>(inner) * static_cast<double>(progress_) /
                                        static_cast<double>(maximum_));
    bar_.setBounds(1, 1, filled, std::max(frame_.height() - 2, 0));
    bar_.setVisible(filled > 0);
}

// ---- window ----

TFormUpdate::TFormUpdate(App& app)
    : ui::Form(app.ui(), windows::kUpdate.name), launcher(&spawnLauncher_), app_(app),
      runner_([this] { host().processMessages(); }), Image_Logo_U(add<ui::Image>("Image_Logo_U")),
      L_AktuelleVer(add<ui::Label>("L_AktuelleVer")), L_AVer(add<ui::Label>("L_AVer")),
      L_NVer(add<ui::Label>("L_NVer")), L_AVerNum(add<ui::Label>("L_AVerNum")),
      L_Hinweis(add<ui::Label>("L_Hinweis")), ProgressBar_Frame(add<ui::Panel>("ProgressBar_Update")),
      ProgressBar_Bar(add<ui::Panel>("ProgressBar_Update_Bar", &ProgressBar_Frame)),
      ProgressBar_Update((ProgressBar_Frame.setBounds(10, 541, 480, 18), ProgressBar_Frame), ProgressBar_Bar),
      BitBtn_Prufen(add<ui::Button>("BitBtn_Prufen")), BitBtn_Download(add<ui::Button>("BitBtn_Download")),
      BitBtn_Install(add<ui::Button>("BitBtn_Install")), BitBtn_Close(add<ui::Button>("BitBtn_Close")) {
    setCaption("Qorvane-VIRN Update");
    setBounds(0, 0, 774, 565);
    Image_Logo_U.setBounds(2, 0, 770, 490);
    Image_Logo_U.setStretch(true);
    L_AktuelleVer.setBounds(10, 497, 140, 18);
    L_AVer.setBounds(150, 497, 120, 18);
    L_NVer.setBounds(280, 497, 120, 18);
    L_NVer.hide();
    L_AVerNum.setBounds(410, 497, 80, 18);
    L_AVerNum.hide();
    L_Hinweis.setBounds(10, 518, 480, 18);
    L_Hinweis.hide();
    ProgressBar_Frame.setColor(ui::rgb(255, 255, 255));
    ProgressBar_Bar.setColor(kGaugeRed);
    ProgressBar_Update.setProgress(0);
    BitBtn_Prufen.setBounds(520, 495, 244, 20);
    BitBtn_Download.setBounds(520, 518, 244, 20);
    BitBtn_Download.hide();
    BitBtn_Install.setBounds(520, 541, 120, 20);
    BitBtn_Install.hide();
    BitBtn_Close.setBounds(644, 541, 120, 20);
    BitBtn_Close.setCaption("Schlissen");

    // Both are public members read at the time of use, so a key or version source set after
    // construction counts from the next check or download on.
    publicKeyPem = buildsettings::updatePublicKeyPem();
    versionInfo = &GetVersionInfoValue;

    TextStore& texts = app.texts();
    // Nothing else in this file fills these three strings, which end up in L_Hinweis; error
    // messages are fetched by key through text() instead.
    texts.attach(kWindowClass, "updateCurrentMessage", 0, updateCurrentMessage);
    texts.attach(kWindowClass, "updateAvailableStart", 0, updateAvailableStart);
    texts.attach(kWindowClass, "updateAvailableEnd", 0, updateAvailableEnd);

    // FormShow runs the whole version check, including any error box, before it returns.
    // FormActivate therefore closes the splash window only after the check.
    OnShow = [this](ui::Control&) {
        FormShow();
        FormActivate();
    };
    BitBtn_Prufen.OnClick = [this](ui::Control&) { BitBtn_PrufenClick(); };
    BitBtn_Download.OnClick = [this](ui::Control&) { BitBtn_DownloadClick(); };
    BitBtn_Install.OnClick = [this](ui::Control&) { BitBtn_InstallClick(); };
    BitBtn_Close.OnClick = [this](ui::Control&) { BitBtn_CloseClick(); };
}

std::string TFormUpdate::text(const char* key) const {
    return app_.texts().text(kWindowClass, key);
}

void TFormUpdate::showError(const std::string& message) {
    host().messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
}

// Builds the message from templates in which %1 stands for the file and %2 for the cause. Failed
// saves and rejected files return early with templates of their own; the others go through the
// switch, which chooses the cause, and any detail in r.message follows it in brackets. A
// successful result gives an empty string.
std::string TFormUpdate::transferFailureText(const std::string& fileName,
                                             const net::TransferResult& r) const {
    using net::TransferError;
    if (r.ok()) return {};
    if (r.error == TransferError::SaveFailed)
        return replaceAll(replaceAll(text("msgSaveFailed"), "%1", fileName), "%2", r.message);
    // r.message is not used here, so the word "signature" that the installer's check returns does
    // not reach the user.
    if (r.error == TransferError::Rejected) return replaceAll(text("msgSignatureInvalid"), "%1", fileName);
    std::string cause;
    switch (r.error) {
    case TransferError::NoConnection:
        cause = text("causeNoConnection");
        break;
    case TransferError::LoginRefused:
        cause = text("causeLoginRefused");
        break;
    case TransferError::FileMissing:
        cause = text("causeFileMissing");
        break;
    case TransferError::TimedOut:
        cause = text("causeTimedOut");
        break;
    case TransferError::Busy:
        cause = text("causeBusy");
        break;
    case TransferError::TimeLimit: // the limit in whole seconds, rounded up
        // In numbers: a limit of 1500 gives 2499 / 1000 = 2, and 2000 gives 2999 / 1000 = 2.
        cause = replaceAll(text("causeTimeLimit"), "%1", std::to_string((r.limit + 999) / 1000));
        break;
    case TransferError::TooLarge:
        cause = replaceAll(text("causeTooLarge"), "%1", std::to_string(r.limit));
        // A negative size means there is none to quote, so the extra sentence is left off.
        if (r.announced >= 0)
            cause += replaceAll(text("causeAnnouncedSize"), "%1", std::to_string(r.announced));
        break;
    case TransferError::Incomplete:
        cause = replaceAll(replaceAll(text("causeIncomplete"), "%1", std::to_string(r.received)), "%2",
                           std::to_string(r.announced));
        break;
    default:
        cause = text("causeOther");
        break;
    }
    if (!r.message.empty() && r.error != TransferError::Busy) cause += " (" + r.message + ")";
    return replaceAll(replaceAll(text("msgTransferFailed"), "%1", fileName), "%2", cause);
}

// Only the total time and the size limit come from the build settings; the remaining time-outs
// keep the defaults of net::FtpTimeouts.
TFormUpdate::ServerFileLimits TFormUpdate::limitsOf(buildsettings::ServerFile kind) {
    const buildsettings::TransferLimit limit = buildsettings::transferLimit(kind);
    ServerFileLimits out;
    out.timeouts.total = limit.time;
    out.maxBytes = limit.maxBytes;
    return out;
}

// Works on its own copy, so the version file's time-outs stay unchanged. The class initialises
// startupTimeouts from versionFileLimits through this function, so that member must stay declared
// first, and later changes to it do not carry over.
net::FtpTimeouts TFormUpdate::startupTimeoutsOf(net::FtpTimeouts timeouts) {
    timeouts.connect = std::chrono::seconds(5);
    return timeouts;
}

// The account is put together from the settings on each call, so changed access data counts from
// the next transfer. Without the gauge the events stay empty. The file's content comes back in the
// result's data.
net::TransferResult TFormUpdate::FetchFromServer(const std::string& serverPath, bool withGauge,
                                                 const ServerFileLimits& limits) {
    const ProgramSettings& s = app_.settings();
    const net::FtpAccount account{s.updateHost, s.updatePort, s.updateUser, s.updatePassword};
    net::TransferEvents events;
    if (withGauge) {
        events.begin = [this](std::int64_t total) { IdFTP1WorkBegin(total); };
        events.work = [this](std::int64_t done) { IdFTP1Work(done); };
        events.end = [this] { IdFTP1WorkEnd(); };
    }
    return runner_.fetch(*network, account, serverPath, limits.timeouts, events, limits.maxBytes);
}

// The check receives the path of the temporary file and returns an empty string to accept it or a
// reason to reject it. The mode is the file's permissions; the installer passes 0755 because it
// has to be executable.
net::TransferResult TFormUpdate::DownloadFromServer(const std::string& serverPath,
                                                    const std::string& targetPath, bool withGauge,
                                                    const ServerFileLimits& limits, unsigned mode,
                                                    std::function<std::string(const std::string&)> check) {
    const ProgramSettings& s = app_.settings();
    const net::FtpAccount account{s.updateHost, s.updatePort, s.updateUser, s.updatePassword};
    net::TransferEvents events;
    if (withGauge) {
        events.begin = [this](std::int64_t total) { IdFTP1WorkBegin(total); };
        events.work = [this](std::int64_t done) { IdFTP1Work(done); };
        events.end = [this] { IdFTP1WorkEnd(); };
    }
    const net::DownloadTarget target{targetPath, limits.maxBytes, mode, std::move(check)};
    return runner_.download(*network, account, serverPath, target, limits.timeouts, events);
}

// ---- handlers ----

void TFormUpdate::FormShow() {
    Image_Logo_U.setPicture("Load_Bild");
    L_AVer.setCaption(versionInfo("FileVersion"));
    // The window object outlives its closing, so the buttons, hint and gauge left from an earlier
    // showing are put away before the new check decides which of them to show.
    L_NVer.hide();
    L_Hinweis.setCaption(updateCurrentMessage);
    L_Hinweis.hide();
    BitBtn_Download.hide();
    BitBtn_Install.hide();
    ProgressBar_Update.setVisible(false);
    BitBtn_PrufenClick();
}

void TFormUpdate::FormActivate() {
    for (ui::Form* window : app_.windows())
        if (window->name() == windows::kSplash.name) {
            window->setWidth(0);
            window->setHeight(0);
            window->close();
        }
}

// The labels and build numbers change only after the file has been fetched and its second line
// parsed, so after a failure they still hold the values of the last successful read. Memo1 is
// already replaced by then if the fetch itself worked.
bool TFormUpdate::ReadServerVersion(const net::FtpTimeouts& timeouts, std::string& failure) {
    const std::string fileName = fileNameOf(kUpdateVersionFilePath);
    ServerFileLimits limits = versionFileLimits;
    // The caller chooses the time-outs, but the size limit of the version file applies to both
    // callers.
    limits.timeouts = timeouts;
    net::TransferResult r = FetchFromServer(kUpdateVersionFilePath, gaugeFollows_, limits);
    if (!r.ok()) {
        failure = transferFailureText(fileName, r);
        return false;
    }
    Memo1 = splitLines(r.data);
    r.data.clear();
    int32_t serverBuild = 0;
    if (Memo1.size() < 2 || !parseBuildNumber(Memo1[1], serverBuild)) {
        failure = replaceAll(text("msgBadBuildNumber"), "%1", fileName);
        return false;
    }
    L_NVer.setCaption(Memo1[0]);
    serverBuildNumber = serverBuild;
    L_AVerNum.setCaption(versionInfo("Comments"));
    int32_t own = 0;
    // An own build that cannot be read counts as 0, so any positive server build is then offered
    // as newer.
    ownBuildNumber = parseBuildNumber(L_AVerNum.caption(), own) ? own : 0;
    return true;
}

bool TFormUpdate::StartupVersionCheck(std::string& failure) {
    gaugeFollows_ = false;
    return ReadServerVersion(startupTimeouts, failure);
}

void TFormUpdate::BitBtn_PrufenClick() {
    Memo1.clear();
    // A nonzero result ends the check here, with the buttons and the hint left as they are.
    if (CheckInternetConnection(app_) != 0) return;
    std::string failure;
    gaugeFollows_ = true;
    const bool read = ReadServerVersion(versionFileLimits.timeouts, failure);
    // Switched off before the outcome is looked at, so the failure path cannot leave the flag set
    // for a later read.
    gaugeFollows_ = false;
    if (!read) {
        BitBtn_Download.hide();
        BitBtn_Install.hide();
        BitBtn_Close.show();
        showError(failure);
        return;
    }
    // Equal builds count as current: own 118 against server 118 shows the current message, against
    // 119 it offers the download.
    if (ownBuildNumber >= serverBuildNumber) {
        L_Hinweis.setCaption(updateCurrentMessage);
        L_Hinweis.show();
        BitBtn_Download.hide();
        BitBtn_Install.hide();
        return;
    }
    L_Hinweis.setCaption(updateAvailableStart + L_NVer.caption() + updateAvailableEnd);
    L_Hinweis.show();
    BitBtn_Download.show();
    BitBtn_Close.show();
    BitBtn_Install.hide();
}

// Runs in fixed order: busy test, build comparison, connection, folder, signature, installer. The
// Close button is hidden meanwhile, and the later paths that leave the window open show it again.
// Failures of the two transfers are collected in one string and reported at a single place.
void TFormUpdate::BitBtn_DownloadClick() {
    // The runner is given a callback that processes window messages, so a click can arrive during
    // a transfer. Testing this before any control is touched keeps the running transfer's gauge
    // and buttons as they are.
    if (runner_.busy()) {
        showError(transferFailureText(kUpdateInstallerName, {net::TransferError::Busy, {}, {}}));
        return;
    }
    BitBtn_Close.hide();
    ProgressBar_Update.setProgress(0);
    ProgressBar_Update.setVisible(true);
    if (ownBuildNumber >= serverBuildNumber) {
        close();
        return;
    }
    if (CheckInternetConnection(app_) != 0) {
        BitBtn_Close.show();
        return;
    }
    const std::string folder = app_.settings().updateFolder;
    std::error_code ec;
    // A relative folder is refused because it would depend on the working directory. With the
    // error code passed in, is_directory returns false instead of throwing, so a folder that
    // cannot be examined is reported like a missing one.
    if (folder.empty() || !fs::path(folder).is_absolute() || !fs::is_directory(folder, ec)) {
        BitBtn_Close.show();
        showError(replaceAll(text("msgUpdateFolderInvalid"), "%1", folder));
        return;
    }
    // Forgets an earlier download before the new one starts, so that after a failure Install finds
    // no file name and refuses.
    savedInstaller_.clear();
    installerSignature_.clear();
    std::string failure;
    // The signature first: without one the installer is not fetched at all. The installer then
    // streams to a temporary file that gets its name only once its signature holds.
    const std::string sigPath = std::string(kUpdateInstallerPath) + net::signatureSuffix;
    const net::TransferResult sig = FetchFromServer(sigPath, false, signatureLimits);
    // A missing signature file and one of the wrong length both count as an invalid signature and
    // name the installer. Other errors, such as a time-out, name the signature file and give their
    // cause.
    if (sig.error == net::TransferError::FileMissing || (sig.ok() && sig.data.size() != net::signatureSize)) {
        failure = replaceAll(text("msgSignatureInvalid"), "%1", kUpdateInstallerName);
    } else if (!sig.ok()) {
        failure = transferFailureText(fileNameOf(sigPath), sig);
    } else {
        const std::string target = (fs::path(folder) / kUpdateInstallerName).string();
        // The key and the network are copied into locals for the check, so it keeps using them
        // even if the members change during the transfer. The signature is captured by reference,
        // which holds because DownloadFromServer returns before sig goes out of scope.
        const std::string key = publicKeyPem;
        net::Network* checker = network;
        const net::TransferResult installer =
            DownloadFromServer(kUpdateInstallerPath, target, true, installerLimits, 0755,
                               [&sig, key, checker](const std::string& temp) {
                                   return checker->verifyFileSignature(temp, sig.data, key)
                                              ? std::string()
                                              : std::string("signature");
                               });
        if (installer.ok()) {
            // Path and signature are set together and only after success, since
            // BitBtn_InstallClick needs both for its own check.
            savedInstaller_ = target;
            installerSignature_ = sig.data;
        } else {
            failure = transferFailureText(kUpdateInstallerName, installer);
        }
    }
    if (!failure.empty()) {
        BitBtn_Install.hide();
        BitBtn_Close.show();
        showError(failure);
        return;
    }
    // Install takes over the place of the Download button, which is hidden next.
    BitBtn_Install.setTop(BitBtn_Download.top());
    BitBtn_Download.hide();
    BitBtn_Install.show();
    BitBtn_Close.show();
}

// An empty file name is caught first, so the signature check never runs on it, and the message
// then falls back to the installer's plain name. Each failure returns with the window still open.
void TFormUpdate::BitBtn_InstallClick() {
    // The file is checked again just before it starts: what runs is what was verified.
    if (savedInstaller_.empty() ||
        !network->verifyFileSignature(savedInstaller_, installerSignature_, publicKeyPem)) {
        showError(replaceAll(text("msgInstallerChanged"), "%1",
                             savedInstaller_.empty() ? kUpdateInstallerName : savedInstaller_));
        return;
    }
    std::string error;
    if (!launcher->launch({savedInstaller_}, error)) {
        showError(
            replaceAll(replaceAll(text("msgInstallerStartFailed"), "%1", savedInstaller_), "%2", error));
        return;
    }
    // Reached only once the installer has started; a failed launch must not end the program, or
    // the user would be left with neither.
    close();
    host().requestQuit();
}

void TFormUpdate::BitBtn_CloseClick() {
    close();
}

// A total of 0 or less counts as unknown and uses the assumed maximum. The position then returns
// to 0, so a second transfer does not begin with the bar of the first.
void TFormUpdate::IdFTP1WorkBegin(std::int64_t total) {
    ProgressBar_Update.setMaximum(total > 0 ? total : kUnknownSizeMaximum);
    ProgressBar_Update.setProgress(0);
}

void TFormUpdate::IdFTP1Work(std::int64_t done) {
    ProgressBar_Update.setProgress(done);
}

void TFormUpdate::IdFTP1WorkEnd() {
    // The buttons follow the outcome (check or verified save), not the end of the bytes.
}

// L_NVer stays hidden in this window and serves as the store for this text. After a later check
// that fails, it still gives the version read before.
std::string TFormUpdate::ServerVersionText() const {
    return L_NVer.caption();
}

TFormUpdate::GaugeShown TFormUpdate::DownloadGaugeShown() const {
    return {ProgressBar_Update.maximum(), ProgressBar_Update.progress(), ProgressBar_Update.visible()};
}
