// A DXF or PDF export that cannot write its file says so in the interface language, naming the
// file, with the system's reason on a details line.
#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "report/ReportWindow.h"
#include "texts/LanguageRoutines.h"

namespace {

namespace fs = std::filesystem;

// The program started in a program folder of its own.
struct ExportingProgram {
    // Declared before the app, which is built on it, so that it is destroyed after the app.
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    explicit ExportingProgram(const fs::path& folder) {
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string() + "/");
        app->start();
        host.runPosted();
    }
};

// A PDF output whose file cannot be written, for the reason the system gives.
struct UnwritablePdf : printdoc::RecordingDocumentOutput {
    // Writes nothing and ignores the path. The text is the system's wording for a missing folder,
    // so the PDF message ends in the same reason as the DXF one, whose write really fails on disk.
    void exportPdf(const printdoc::PrintDocument&, const std::string&) override {
        throw std::runtime_error("No such file or directory");
    }
};

TEST(ExportFailures, DxfAndPdfFailuresAreToldInTheInterfaceLanguage) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() / ("qorvane_export_failure_" + std::to_string(::getpid()));
    // A failed ASSERT leaves the test before the removal at its end, so a folder may remain from
    // an earlier run with the same id.
    fs::remove_all(folder);
    // Only "Projects" is made; "missing" must not exist, or the DXF export would succeed.
    fs::create_directories(folder / "Projects");
    {
        // The block ends the program before its folder is removed.
        ExportingProgram p(folder);
        const std::string dxf = (folder / "missing" / "position.dxf").string();
        const std::string pdf = (folder / "missing" / "report.pdf").string();
        auto& report = p.app->window<TForm_FR>();
        UnwritablePdf output;
        report.setOutput(output);
        struct Case {
            int language;
            std::string dxf;
            std::string pdf;
        };
        const Case cases[] = {
            {0, "Die DXF-Datei " + dxf + " konnte nicht geschrieben werden.\n\nDetails: ",
             "Die PDF-Datei " + pdf + " konnte nicht geschrieben werden.\n\nDetails: "},
            {1, "The DXF file " + dxf + " could not be written.\n\nDetails: ",
             "The PDF file " + pdf + " could not be written.\n\nDetails: "},
            {2, "无法写入 DXF 文件 " + dxf + "。\n\n详细信息：",
             "无法写入 PDF 文件 " + pdf + "。\n\n详细信息："},
            {3, "Le fichier DXF " + dxf + " n'a pas pu être écrit.\n\nDétails : ",
             "Le fichier PDF " + pdf + " n'a pas pu être écrit.\n\nDétails : "},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            applyLanguageIndex(c.language, p.app->texts(), p.app->model().input, p.app->settings().firmaNom);
            // Drops the previous language's messages, so that index 0 is the DXF message and index
            // 1 the PDF one.
            p.host.messages.clear();
            // The file name must be queued before the click that asks for it.
            p.host.fileAnswers.push_back(dxf);
            p.app->mainWindow().get<ui::SpeedButton>("SpBtn_Dxf").click();
            p.host.fileAnswers.push_back(pdf);
            report.get<ui::SpeedButton>("SpBtn_PDF").click();
            // Stops here on a different count, since the next lines index both messages.
            ASSERT_EQ(p.host.messages.size(), 2u);
            EXPECT_EQ(p.host.messages[0].text, c.dxf + "No such file or directory");
            EXPECT_EQ(p.host.messages[1].text, c.pdf + "No such file or directory");
            // A folder created by an export would also let the next language's DXF write succeed.
            EXPECT_FALSE(fs::exists(folder / "missing"));
        }
    }
    fs::remove_all(folder);
}

} // namespace
