// The approval document command against a local FTP server: connectivity test, transfer of a 6 MB
// document, save through a temporary file in the document folder, hand-over to the link opener.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalUpdateServer.h"

using namespace testsupport;

namespace {

// Stands in for the link opener and only counts the calls, so no viewer starts and the hand-overs
// can be checked after the loop.
struct CountingOpener : UrlOpener {
    int opened = 0;
    void OpenUrl(const std::string&) override { ++opened; }
};

void BM_DocumentDownload(benchmark::State& state) {
    TempFolder folder{"bench_documents"};
    TempFolder pdf{"bench_documents_pdf"};
    fs::create_directories(folder.path() / "Projects");
    ui::ScriptedHost host;
    App app(host);
    app.setProgramFolder(folder.str());
    app.start();
    host.runPosted();
    LocalUpdateServer server;
    server.connect(app, folder.str() + "/");
    CountingOpener urls;
    app.services().urls = &urls;
    app.settings().pdfFolder = pdf.str() + "/";
    // The size must equal the factor in SetBytesProcessed below, or the reported throughput is
    // wrong.
    const std::string document = patternBytes(6000000, 13);
    // The file goes two levels above the server's folder, under Documents.
    writeText(server.folder().parent_path().parent_path() / "Documents/ETA-19-9386-de-2018-06-26.pdf",
              document);
    // Drops messages left from the start and the connection, because the loop takes any message as
    // a failed save.
    host.messages.clear();
    for (auto _ : state) {
        app.mainWindow().get<ui::MenuItem>("Pdf1").click();
        if (!host.messages.empty()) state.SkipWithError("the document was not saved");
    }
    // Each click must reach the opener exactly once: 10 iterations need 10 opens.
    if (urls.opened != static_cast<int>(state.iterations()))
        state.SkipWithError("the document was not opened");
    // Widened before multiplying, since 358 downloads already exceed 32 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 6000000);
}
BENCHMARK(BM_DocumentDownload)->Unit(benchmark::kMillisecond);

} // namespace
