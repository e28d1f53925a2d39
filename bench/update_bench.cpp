// The update window against a local FTP server: the check (connectivity test, version file) and
// the download of a signed 6 MB installer with its signature check and verified save.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/Form_Update.h"
#include "model/ProjectModel.h"
#include "platform/net/FtpTransfer.h"
#include "platform/net/SignatureCheck.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalFtpServer.h"
#include "support/TestSigner.h"
#include "texts/LanguageRoutines.h"

using namespace testsupport;

namespace {

struct Setup {
    TempFolder root{"bench_server"};
    TempFolder updates{"bench_updates"};
    TestSigner signer;
    std::string installer;
    std::unique_ptr<LocalFtpServer> server;
    App app;

    Setup() : installer(6000000, '\0') {
        for (size_t i = 0; i < installer.size(); ++i)
            installer[i] = static_cast<char>((i * 131u) & 0xFF);
        const fs::path folder = root.path() / "vel-dor/DownloadUpdate/VIRN";
        writeText(folder / "setup_VIRN.ID", "2.0.0\r\n1001\r\n");
        writeText(folder / "setup_VIRN.exe", installer);
        writeText(folder / "setup_VIRN.exe.sig", signer.sign(installer));
        server = std::make_unique<LocalFtpServer>(root.path());
        ProjectModel& m = app.model();
        m.updateHost = "127.0.0.1";
        m.updatePort = server->port();
        m.updateUser = LocalFtpServer::user;
        m.updatePassword = LocalFtpServer::password;
        m.updateFolder = updates.str() + "/";
        applyLanguageIndex(0, app.texts(), m);
        TFormUpdate& w = app.window<TFormUpdate>();
        w.publicKeyPem = signer.publicKeyPem();
        w.versionInfo = [](const std::string& key) { return key == "Comments" ? "1000" : "1.9.0"; };
    }
};

void BM_UpdateCheck(benchmark::State& state) {
    Setup s;
    TFormUpdate& w = s.app.window<TFormUpdate>();
    for (auto _ : state) {
        w.BitBtn_PrufenClick();
        if (!w.BitBtn_Download.visible()) state.SkipWithError("the check found no newer version");
    }
}
BENCHMARK(BM_UpdateCheck)->Unit(benchmark::kMillisecond);

void BM_InstallerDownloadAndVerify(benchmark::State& state) {
    Setup s;
    TFormUpdate& w = s.app.window<TFormUpdate>();
    w.BitBtn_PrufenClick();
    for (auto _ : state) {
        w.BitBtn_DownloadClick();
        if (!w.BitBtn_Install.visible() || !s.app.scriptedHost()->messages.empty())
            state.SkipWithError("the installer was not saved");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 6000000);
}
BENCHMARK(BM_InstallerDownloadAndVerify)->Unit(benchmark::kMillisecond);

void BM_SignatureCheck6MB(benchmark::State& state) {
    Setup s;
    const std::string sig = s.signer.sign(s.installer);
    const std::string key = s.signer.publicKeyPem();
    for (auto _ : state)
        benchmark::DoNotOptimize(net::verifySignature(s.installer, sig, key));
}
BENCHMARK(BM_SignatureCheck6MB)->Unit(benchmark::kMillisecond);

} // namespace
