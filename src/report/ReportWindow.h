#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/printdoc/DocumentOutput.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/ui/Form.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"
#include "texts/ReportTexts.h"

struct Document;
class ReportPanelState;

// The report window: builds the report that the caller chose each time it is shown modally, shows
// it in the preview, prints it, exports it as PDF, and frees the pages when the user leaves.
class TForm_FR : public ui::Form {
public:
    TForm_FR(ui::UiContext& ui, Document& model, const ReportPanelState& panel,
             printdoc::DocumentOutput& output);

    // Printer and PDF file go there from now on (it measures the report's texts too).
    void setOutput(printdoc::DocumentOutput& output) { output_ = &output; }

    void FormShow();
    void FormActivate();

    // The channel, bolt and h_ef lines of the input data as texts, for the capacity-table command.
    ReportProductLines ProductLineTexts() const;
    // The same for the position as `m` holds it (the capacity table's own copy of the model).
    ReportProductLines ProductLineTexts(const Document& m) const;

    // The report's document and the shared builder state (note flags, working slots).
    printdoc::PrintDocument& document() { return document_; }
    ReportPageEngine& engine() { return engine_; }
    ReportBuilder& builder() { return builder_; }

    // A PDF file that could not be written: the sentence naming it (%1) and the line with the
    // system's reason (%1), in the interface language.
    std::string pdfNotWrittenMessage = "%1";
    std::string exportDetailsLine = "%1";
    // A printer that could not be started (%1 its name), in the interface language.
    std::string printerNotStartedMessage = "%1";

    float previewZoom = 1.0f;
    std::array<std::string, 3> footerNoticeLines;
    std::string programVersion;
    std::string printerName = "Default";

    // The texts of the current language by report slot.
    ReportSlotReader slotText;
    // What the next build makes, as the caller sets it before it shows the window: the report form
    // (0 long, 1 short), the brand variant (1 and 2 print the logo) and the approval document
    // variant (2: the notes of the expert report's bolts).
    int32_t reportForm = 0;
    int32_t firmaNom = 0;
    int32_t etaVariant = 0;
    // 1: the next build is the capacity-table printout (its own header, no product lines); the
    // caller sets it before it shows the window.
    int32_t reportTableMode = 0;
    // The long report (reportForm 0, not in table mode); the long-report builder sets it.
    std::function<void(ReportBuilder&)> BuildLongReport;
    // The progress window: shown with its bar at 0 of 100, raised per page, closed.
    std::function<void()> showProgress;
    std::function<void(int)> advanceProgress;
    std::function<void()> closeProgress;
    // Width of the main window (the toolbar is 22 narrower).
    std::function<int()> mainWindowWidth;

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Panel& Panel_SpBtn_Druck;
    ui::SpeedButton& SpBtn_Print;
    ui::SpeedButton& SpBtn_PrintOpt;
    ui::SpeedButton& SpBtn_PDF;
    ui::SpeedButton& SpBtn_List100;
    ui::SpeedButton& SpBtn_ListWidthMax;
    ui::SpeedButton& SpBtn_ListZoom;
    ui::SpeedButton& SpBtn_ListZoomIn;
    ui::SpeedButton& SpBtn_ListZoomOut;
    ui::SpeedButton& SpBtn_PagePrior;
    ui::SpeedButton& SpBtn_PageN;
    ui::SpeedButton& SpBtn_NextPage;
    ui::SpeedButton& SpBtn_ListExit;
    ui::DocumentPreview& frxPreview1;

    // The event handlers of the window's controls.
    void SpBtn_PrintClick();
    void SpBtn_PrintOptClick();
    void SpBtn_PDFClick();
    void SpBtn_List100Click();
    void SpBtn_ListWidthMaxClick();
    void SpBtn_ListZoomClick();
    void SpBtn_ListZoomInClick();
    void SpBtn_ListZoomOutClick();
    void SpBtn_PagePriorClick();
    void SpBtn_NextPageClick();
    void SpBtn_ListExitClick();

    void build();
    void clearDocument();
    void takeFrame();
    void showPageLabel(int current);
    void applyZoom();
    // Prints the report as the job says; a printer or file that cannot be started goes to the error
    // box in the interface language.
    void printJob(const printdoc::PrintJob& job);

    Document& model_;
    const ReportPanelState& panel_;
    printdoc::DocumentOutput* output_;
    // Measures with the fonts of the output the window has at the time.
    class OutputMeasurer : public printdoc::TextMeasurer {
    public:
        explicit OutputMeasurer(printdoc::DocumentOutput* const& output) : output_(output) {}
        printdoc::TextExtent measure(const std::string& fontName, double fontSize, bool bold,
                                     const std::string& text) const override {
            return output_->measurer().measure(fontName, fontSize, bold, text);
        }

    private:
        printdoc::DocumentOutput* const& output_;
    };
    OutputMeasurer measurer_{output_};
    printdoc::PrintDocument document_;
    ReportPageEngine engine_;
    ReportBuilder builder_;
};
