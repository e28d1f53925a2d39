#pragma once

// The update server of the update window's tests and benchmarks: a local FTP server holding the
// version file (and, when given, an installer with its signature) at the program's paths, and an
// App pointed at it (account, update folder, the test key, own version 1.9.0, build 1000).

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Form_Update.h"
#include "model/Document.h"
#include "support/LocalFtpServer.h"
#include "support/TestSigner.h"
#include "texts/LanguageRoutines.h"

namespace testsupport {

// Bytes that show any loss: every byte value, CR LF and NUL among them.
inline std::string patternBytes(size_t size, unsigned factor = 131) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * factor + (i >> 12)) & 0xFF);
    return s;
}

class LocalUpdateServer {
public:
    // The version file offers 2.0.0, build 1001; the server runs from here on.
    explicit LocalUpdateServer(const FtpServerOptions& options = {}) {
        writeVersionFile("2.0.0\r\n1001\r\n");
        server_ = std::make_unique<LocalFtpServer>(root_.path(), options);
    }

    fs::path folder() const { return root_.path() / "vel-dor/DownloadUpdate/VIRN"; }
    fs::path versionFile() const { return folder() / "setup_VIRN.ID"; }
    void writeVersionFile(const std::string& text) const { writeText(versionFile(), text); }
    // The installer, and its signature file unless signature is empty.
    void putInstaller(const std::string& bytes, const std::string& signature) const {
        writeText(folder() / "setup_VIRN.exe", bytes);
        fs::remove(folder() / "setup_VIRN.exe.sig");
        if (!signature.empty()) writeText(folder() / "setup_VIRN.exe.sig", signature);
    }
    void putSignedInstaller(const std::string& bytes) const { putInstaller(bytes, signer.sign(bytes)); }

    // The App's update account, update folder and language (German), the window's key and version.
    void connect(App& app, const std::string& updateFolder) const {
        ProgramSettings& s = app.settings();
        s.updateHost = "127.0.0.1";
        s.updatePort = server_->port();
        s.updateUser = LocalFtpServer::user;
        s.updatePassword = LocalFtpServer::password;
        s.updateFolder = updateFolder;
        applyLanguageIndex(0, app.texts(), app.model().input, s.firmaNom);
        TFormUpdate& w = app.window<TFormUpdate>();
        w.publicKeyPem = signer.publicKeyPem();
        w.versionInfo = [](const std::string& key) { return key == "Comments" ? "1000" : "1.9.0"; };
    }

    LocalFtpServer& ftp() const { return *server_; }

    TestSigner signer;

private:
    TempFolder root_{"update_server"};
    std::unique_ptr<LocalFtpServer> server_;
};

} // namespace testsupport
