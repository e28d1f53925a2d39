#include <gtest/gtest.h>

#include "ReportBuilderSupport.h"
#include "platform/printdoc/DocumentOutput.h"
#include "platform/ui/ScriptedHost.h"
#include "report/ReportWindow.h"

namespace {

using namespace reporttest;

// The report window with a scripted host and a recording output, German texts.
struct ReportWindow : ::testing::Test {
    ui::ScriptedHost host;
    ui::UiContext ui{host};
    std::unique_ptr<Document> m = PositionWithResults();
    ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
    printdoc::RecordingDocumentOutput output;
    TForm_FR form{ui, *m, panel, output};
    int progressShown = 0, progressClosed = 0, progressSteps = 0;

    ReportWindow() {
        form.slotText = reportTableReader(0);
        form.showProgress = [this] { ++progressShown; };
        form.advanceProgress = [this](int step) { progressSteps += step; };
        form.closeProgress = [this] { ++progressClosed; };
        form.mainWindowWidth = [] { return 1200; };
    }

    // Shows the window modally with the short report; `whileShown` works the toolbar.
    void show(std::function<void(TForm_FR&)> whileShown, int form_ = 1) {
        form.reportForm = form_;
        host.modalAnswers.push_back([whileShown](ui::Form& f) {
            whileShown(static_cast<TForm_FR&>(f));
            return ui::ModalResult::None;
        });
        form.showModal();
    }
};

TEST_F(ReportWindow, ShowBuildsTheShortReportAndLabelsThePages) {
    std::string label;
    int pages = 0;
    show([&](TForm_FR& f) {
        label = f.get<ui::SpeedButton>("SpBtn_PageN").caption();
        pages = f.document().pageCount();
    });
    // Page 1 input data; page 2 loads, verifications, summary and notes.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(label, "1 / 2");
    EXPECT_EQ(progressShown, 1);
    EXPECT_EQ(progressClosed, 1);
    EXPECT_EQ(progressSteps, 2 * 25);
    EXPECT_EQ(form.get<ui::SpeedButton>("SpBtn_Print").glyph(), "ausgabe_druck");
    EXPECT_EQ(form.get<ui::SpeedButton>("SpBtn_ListExit").glyph(), "exit_druck");
    // Placed at the top left over the whole screen less the task bar; the toolbar 22 narrower than
    // the main window.
    EXPECT_EQ(form.bounds(), (ui::Rect{0, 0, 1920, 1040}));
    EXPECT_EQ(form.get<ui::Panel>("Panel_SpBtn_Druck").bounds(), (ui::Rect{2, 2, 1178, 50}));
    // the preview below the toolbar (2 + 50 and a gap of 2), down to the window's foot
    EXPECT_EQ(form.get<ui::DocumentPreview>("frxPreview1").bounds(), (ui::Rect{0, 54, 1920, 1040 - 54}));
    EXPECT_EQ(form.engine().layout.chapterCounter, 0);
}

TEST_F(ReportWindow, PagingUpdatesTheLabel) {
    std::vector<std::string> labels;
    show([&](TForm_FR& f) {
        f.get<ui::SpeedButton>("SpBtn_NextPage").click();
        labels.push_back(f.get<ui::SpeedButton>("SpBtn_PageN").caption());
        f.get<ui::SpeedButton>("SpBtn_NextPage").click(); // already on the last page
        labels.push_back(f.get<ui::SpeedButton>("SpBtn_PageN").caption());
        f.get<ui::SpeedButton>("SpBtn_PagePrior").click();
        labels.push_back(f.get<ui::SpeedButton>("SpBtn_PageN").caption());
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"2 / 2", "2 / 2", "1 / 2"}));
}

// The zoom buttons step previewZoom by 0.5 without limits; the fit buttons set 1.0 and 2.0.
TEST_F(ReportWindow, ZoomSteps) {
    using M = ui::DocumentPreview::ZoomMode;
    std::vector<double> zooms;
    M afterWhole{}, afterWidth{};
    double afterWholeIn = 0, afterWidthIn = 0, after100 = 0;
    show([&](TForm_FR& f) {
        for (int i = 0; i < 3; ++i) {
            f.get<ui::SpeedButton>("SpBtn_ListZoomOut").click();
            zooms.push_back(f.get<ui::DocumentPreview>("frxPreview1").zoom());
        }
        f.get<ui::SpeedButton>("SpBtn_ListZoom").click();
        afterWhole = f.get<ui::DocumentPreview>("frxPreview1").zoomMode();
        f.get<ui::SpeedButton>("SpBtn_ListZoomIn").click();
        afterWholeIn = f.get<ui::DocumentPreview>("frxPreview1").zoom();
        f.get<ui::SpeedButton>("SpBtn_ListWidthMax").click();
        afterWidth = f.get<ui::DocumentPreview>("frxPreview1").zoomMode();
        f.get<ui::SpeedButton>("SpBtn_ListZoomIn").click();
        afterWidthIn = f.get<ui::DocumentPreview>("frxPreview1").zoom();
        f.get<ui::SpeedButton>("SpBtn_List100").click();
        after100 = f.get<ui::DocumentPreview>("frxPreview1").zoom();
    });
    EXPECT_EQ(zooms, (std::vector<double>{0.5, 0.0, -0.5}));
    EXPECT_EQ(afterWhole, M::WholePage);
    EXPECT_EQ(afterWholeIn, 1.5);
    EXPECT_EQ(afterWidth, M::PageWidth);
    EXPECT_EQ(afterWidthIn, 2.5);
    EXPECT_EQ(after100, 1.0);
}

TEST_F(ReportWindow, ExitLeavesNoPage) {
    ui::ModalResult result{};
    form.reportForm = 1;
    host.modalAnswers.push_back([](ui::Form& f) {
        static_cast<TForm_FR&>(f).get<ui::SpeedButton>("SpBtn_ListExit").click();
        return ui::ModalResult::None;
    });
    result = form.showModal();
    EXPECT_EQ(result, ui::ModalResult::Cancel);
    EXPECT_EQ(form.document().pageCount(), 0);
    // The next showing numbers its pages from 1 again.
    show([](TForm_FR&) {});
    EXPECT_NE(form.document().findPage("Page1"), nullptr);
    EXPECT_NE(form.document().findPage("Page2"), nullptr);
}

TEST_F(ReportWindow, PdfNamedByThePosition) {
    host.fileAnswers.push_back(std::string("/tmp/somewhere/Pos 1.pdf"));
    host.fileAnswers.push_back(std::nullopt);
    show([](TForm_FR& f) {
        f.get<ui::SpeedButton>("SpBtn_PDF").click();
        f.get<ui::SpeedButton>("SpBtn_PDF").click(); // cancelled
    });
    ASSERT_EQ(host.fileRequests.size(), 2u);
    EXPECT_TRUE(host.fileRequests[0].save);
    EXPECT_EQ(host.fileRequests[0].options.fileName, "Pos 1.pdf");
    EXPECT_EQ(host.fileRequests[0].options.title, "Pos 1.pdf");
    EXPECT_EQ(host.fileRequests[0].options.defaultExt, "");
    ASSERT_EQ(output.exported.size(), 1u);
    EXPECT_EQ(output.exported[0].fileName, "/tmp/somewhere/Pos 1.pdf");
    EXPECT_EQ(output.exported[0].pageCount, 2);
    EXPECT_EQ(output.exported[0].info.author, "Qorvane-VIRQ");
    EXPECT_EQ(output.exported[0].info.creator, "Qorvane-VIRQ");
    EXPECT_EQ(output.exported[0].info.subject, "Qorvane-VIRQ PDF export");
}

TEST_F(ReportWindow, ChosenPrinterIsKept) {
    host.printerAnswers.push_back(std::nullopt); // the first dialog is cancelled
    host.printerAnswers.push_back(
        ui::PrinterChoice{.printerName = "Buero-Laser", .copies = 1, .outputFileName = {}});
    show([](TForm_FR& f) {
        f.get<ui::SpeedButton>("SpBtn_Print").click();
        f.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
        f.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
        f.get<ui::SpeedButton>("SpBtn_Print").click();
    });
    EXPECT_EQ(output.printed, (std::vector<std::string>{"Default", "Buero-Laser", "Buero-Laser"}));
}

// The printer dialog's whole choice reaches the output: a printer with its copies, or a print into a
// file. A print into a file leaves the plain print button on the printer chosen before.
TEST_F(ReportWindow, PrintWithOptionsPrintsWhatTheDialogSetUp) {
    host.printerAnswers.push_back(ui::PrinterChoice{"Buero-Laser", 3, ""});
    host.printerAnswers.push_back(ui::PrinterChoice{"", 2, "/tmp/somewhere/Pos 1.pdf"});
    show([](TForm_FR& f) {
        f.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
        f.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
        f.get<ui::SpeedButton>("SpBtn_Print").click();
    });
    const std::vector<printdoc::PrintJob> expected{
        {"Buero-Laser", "", 3}, {"", "/tmp/somewhere/Pos 1.pdf", 2}, {"Buero-Laser", "", 1}};
    EXPECT_EQ(output.printJobs, expected);
}

// Table mode: the label reads "1 / 1" however many pages; Next shows the true page count.
TEST_F(ReportWindow, TableModeLabel) {
    form.reportTableMode = 1;
    m->design.capacity.storedTableCount = 1;
    m->design.capacity.tableStepCount = 20;
    std::string label;
    show([&](TForm_FR& f) { label = f.get<ui::SpeedButton>("SpBtn_PageN").caption(); }, 0);
    EXPECT_EQ(label, "1 / 1");
}

// The long report is the long-report builder's; the window only calls it.
TEST_F(ReportWindow, LongReportCallsItsBuilder) {
    int calls = 0;
    form.BuildLongReport = [&](ReportBuilder& b) {
        ++calls;
        b.engine.layout.footerReserve = 30;
        b.WriteInputDataChapter();
    };
    int pages = 0;
    show([&](TForm_FR& f) { pages = f.document().pageCount(); }, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pages, 1);
}

// The capacity-table command takes the three product lines as texts.
TEST_F(ReportWindow, ProductLinesForTheCapacityTable) {
    form.reportTableMode = 1;
    const ReportProductLines lines = form.ProductLineTexts();
    EXPECT_EQ(form.document().pageCount(), 0);
    EXPECT_EQ(lines.hef, "h<sub>ef</sub> = 45 mm ");
    EXPECT_FALSE(lines.channel.empty());
    EXPECT_FALSE(lines.bolt.empty());
}

} // namespace
