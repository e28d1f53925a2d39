#include "app/Form_Update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/InternetConnection.h"
#include "app/UpdateBuildSettings.h"
#include "model/ProjectModel.h"
#include "platform/net/SignatureCheck.h"
#include "platform/ui/Host.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWindowClass = "TFormUpdate";
constexpr std::int64_t kUnknownSizeMaximum = 5419956; // the gauge's maximum when the server gives no size
constexpr ui::Color kGaugeRed = ui::rgb(255, 0, 0);

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string fileNameOf(const std::string& serverPath) {
    const std::string normal = net::normaliseServerPath(serverPath);
    const size_t slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

} // namespace

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool parseBuildNumber(const std::string& text, int32_t& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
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
    layout();
}

void UpdateGauge::setMaximum(std::int64_t max) {
    maximum_ = std::max<std::int64_t>(max, 1);
    progress_ = std::min(progress_, maximum_);
    layout();
}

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

void UpdateGauge::layout() {
    const int inner = std::max(frame_.width() - 2, 0);
    const int filled = static_cast<int>(static_cast<double>(inner) * static_cast<double>(progress_) /
                                        static_cast<double>(maximum_));
    bar_.setBounds(1, 1, filled, std::max(frame_.height() - 2, 0));
    bar_.setVisible(filled > 0);
}

// ---- window ----

TFormUpdate::TFormUpdate(App& app)
    : ui::Form(app.ui(), "FormUpdate"), launcher(&spawnLauncher_), app_(app),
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

    publicKeyPem = buildsettings::updatePublicKeyPem();
    versionInfo = &GetVersionInfoValue;

    TextStore& texts = app.texts();
    texts.attach(kWindowClass, "updateCurrentMessage", 0, updateCurrentMessage);
    texts.attach(kWindowClass, "updateAvailableStart", 0, updateAvailableStart);
    texts.attach(kWindowClass, "updateAvailableEnd", 0, updateAvailableEnd);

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

std::string TFormUpdate::transferFailureText(const std::string& fileName,
                                             const net::TransferResult& r) const {
    if (r.ok()) return {};
    // the cause text of each kind, in the order of net::TransferError
    static constexpr const char* causeKeys[] = {
        "",          "causeNoConnection", "causeLoginRefused", "causeFileMissing", "causeTimedOut",
        "causeBusy", "causeOther"};
    std::string cause = text(causeKeys[static_cast<int>(r.error)]);
    if (!r.message.empty() && r.error != net::TransferError::Busy) cause += " (" + r.message + ")";
    return replaceAll(replaceAll(text("msgTransferFailed"), "%1", fileName), "%2", cause);
}

net::TransferResult TFormUpdate::FetchFromServer(const std::string& serverPath, bool withGauge,
                                                 const net::FtpTimeouts& timeouts) {
    const ProjectModel& m = app_.model();
    const net::FtpAccount account{m.updateHost, m.updatePort, m.updateUser, m.updatePassword};
    net::TransferEvents events;
    if (withGauge) {
        events.begin = [this](std::int64_t total) { IdFTP1WorkBegin(total); };
        events.work = [this](std::int64_t done) { IdFTP1Work(done); };
        events.end = [this] { IdFTP1WorkEnd(); };
    }
    return runner_.fetch(account, serverPath, timeouts, events);
}

// ---- handlers ----

void TFormUpdate::FormShow() {
    Image_Logo_U.setPicture("Load_Bild");
    L_AVer.setCaption(versionInfo("FileVersion"));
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
        if (window->name() == "Form_VideoLaden") {
            window->setWidth(0);
            window->setHeight(0);
            window->close();
        }
}

bool TFormUpdate::ReadServerVersion(const net::FtpTimeouts& timeouts, std::string& failure) {
    const std::string fileName = fileNameOf(kUpdateVersionFilePath);
    net::TransferResult r = FetchFromServer(kUpdateVersionFilePath, gaugeFollows_, timeouts);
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
    ownBuildNumber = parseBuildNumber(L_AVerNum.caption(), own) ? own : 0;
    return true;
}

bool TFormUpdate::StartupVersionCheck(std::string& failure) {
    gaugeFollows_ = false;
    return ReadServerVersion(startupTimeouts, failure);
}

void TFormUpdate::BitBtn_PrufenClick() {
    Memo1.clear();
    if (CheckInternetConnection(app_) != 0) return;
    std::string failure;
    gaugeFollows_ = true;
    const bool read = ReadServerVersion(transferTimeouts, failure);
    gaugeFollows_ = false;
    if (!read) {
        BitBtn_Download.hide();
        BitBtn_Install.hide();
        BitBtn_Close.show();
        showError(failure);
        return;
    }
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

void TFormUpdate::BitBtn_DownloadClick() {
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
    const std::string folder = app_.model().updateFolder;
    std::error_code ec;
    if (folder.empty() || !fs::path(folder).is_absolute() || !fs::is_directory(folder, ec)) {
        BitBtn_Close.show();
        showError(replaceAll(text("msgUpdateFolderInvalid"), "%1", folder));
        return;
    }
    savedInstaller_.clear();
    installerSignature_.clear();
    std::string failure;
    {
        net::TransferResult installer = FetchFromServer(kUpdateInstallerPath, true, transferTimeouts);
        if (!installer.ok()) {
            failure = transferFailureText(kUpdateInstallerName, installer);
        } else {
            const std::string sigPath = std::string(kUpdateInstallerPath) + net::signatureSuffix;
            net::TransferResult sig = FetchFromServer(sigPath, false, transferTimeouts);
            if (sig.error != net::TransferError::None && sig.error != net::TransferError::FileMissing) {
                failure = transferFailureText(fileNameOf(sigPath), sig);
            } else if (!net::verifySignature(installer.data, sig.data, publicKeyPem)) {
                failure = replaceAll(text("msgSignatureInvalid"), "%1", kUpdateInstallerName);
            } else {
                try {
                    saveVerifiedInstaller(installer.data, sig.data);
                } catch (const std::exception& e) {
                    failure = replaceAll(replaceAll(text("msgSaveFailed"), "%1", kUpdateInstallerName), "%2",
                                         e.what());
                }
            }
        }
    } // the downloaded bytes are released here, before any message
    if (!failure.empty()) {
        BitBtn_Install.hide();
        BitBtn_Close.show();
        showError(failure);
        return;
    }
    BitBtn_Install.setTop(BitBtn_Download.top());
    BitBtn_Download.hide();
    BitBtn_Install.show();
    BitBtn_Close.show();
}

// Written under a temporary name in the update folder and renamed once complete, executable.
void TFormUpdate::saveVerifiedInstaller(const std::string& data, const std::string& signature) {
    const std::string folder = fs::path(app_.model().updateFolder).string();
    const std::string target = (fs::path(folder) / kUpdateInstallerName).string();
    std::string temp = (fs::path(folder) / (std::string(".") + kUpdateInstallerName + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw std::runtime_error(std::strerror(errno));
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error(std::strerror(err));
    };
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::fchmod(fd, 0755) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error(std::strerror(err));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error(std::strerror(err));
    }
    savedInstaller_ = target;
    installerSignature_ = signature;
}

void TFormUpdate::BitBtn_InstallClick() {
    // The file is checked again just before it starts: what runs is what was verified.
    std::string data;
    if (savedInstaller_.empty() || !readWholeFile(savedInstaller_, data) ||
        !net::verifySignature(data, installerSignature_, publicKeyPem)) {
        showError(replaceAll(text("msgInstallerChanged"), "%1",
                             savedInstaller_.empty() ? kUpdateInstallerName : savedInstaller_));
        return;
    }
    data.clear();
    std::string error;
    if (!launcher->launch({savedInstaller_}, error)) {
        showError(
            replaceAll(replaceAll(text("msgInstallerStartFailed"), "%1", savedInstaller_), "%2", error));
        return;
    }
    close();
    host().requestQuit();
}

void TFormUpdate::BitBtn_CloseClick() {
    close();
}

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
