// The update window against a local FTP server: the check (connectivity test, version file) and
// the download of a signed 6 MB installer with its signature check and verified save.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/Form_Update.h"
#include "platform/net/FtpTransfer.h"
#include "platform/net/SignatureCheck.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalUpdateServer.h"

using namespace testsupport;

namespace {

// Member order matters: destruction runs in reverse, so the app and then the server are gone
// before the folder whose path connect() was given.
struct Setup {
    TempFolder updates{"bench_updates"};
    // The size must stay equal to the 6000000 that the download benchmark multiplies by, or its
    // throughput comes out wrong.
    std::string installer = patternBytes(6000000);
    LocalUpdateServer server;
    App app;

    Setup() {
        server.putSignedInstaller(installer);
        server.connect(app, updates.str() + "/");
    }
};

void BM_UpdateCheck(benchmark::State& state) {
    Setup s;
    TFormUpdate& w = s.app.window<TFormUpdate>();
    for (auto _ : state) {
        w.get<ui::Button>("BitBtn_Prufen").click();
        if (!w.get<ui::Button>("BitBtn_Download").visible())
            state.SkipWithError("the check found no newer version");
    }
}
BENCHMARK(BM_UpdateCheck)->Unit(benchmark::kMillisecond);

void BM_InstallerDownloadAndVerify(benchmark::State& state) {
    Setup s;
    TFormUpdate& w = s.app.window<TFormUpdate>();
    // One check ahead of the loop brings up the download button and stays out of the measured
    // time.
    w.get<ui::Button>("BitBtn_Prufen").click();
    for (auto _ : state) {
        w.get<ui::Button>("BitBtn_Download").click();
        // Messages are not cleared between iterations, so a single one marks the run as failed.
        if (!w.get<ui::Button>("BitBtn_Install").visible() || !s.app.scriptedHost()->messages.empty())
            state.SkipWithError("the installer was not saved");
    }
    // Total over the run, from which the library derives bytes per second: 10 iterations count as
    // 60,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 6000000);
}
BENCHMARK(BM_InstallerDownloadAndVerify)->Unit(benchmark::kMillisecond);

void BM_SignatureCheck6MB(benchmark::State& state) {
    Setup s;
    // Signing and key export happen before the loop, so only the verification is timed.
    const std::string sig = s.server.signer.sign(s.installer);
    const std::string key = s.server.signer.publicKeyPem();
    for (auto _ : state)
        benchmark::DoNotOptimize(net::verifySignature(s.installer, sig, key));
}
BENCHMARK(BM_SignatureCheck6MB)->Unit(benchmark::kMillisecond);

} // namespace
