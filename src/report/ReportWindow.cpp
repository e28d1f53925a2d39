/*
 * Shows the report window and owns the document it displays. Each showing runs FormShow, which
 * empties the document, collects the page frame inputs, lets one builder fill the pages through
 * engine_ and then tells the preview the page count. FormActivate follows and fits window, toolbar
 * and preview to the screen. The buttons work on the same document_, and closing with the exit
 * button empties it again. Whatever clears or refills document_ must also call documentChanged on
 * the preview.
 */
#include "report/ReportWindow.h"

#include <algorithm>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "platform/ui/Host.h"
#include "platform/ui/ScreenPlacement.h"
#include "report/ReportPanelState.h"

namespace {

constexpr const char* kProjectDataWindow = windows::kProjectData.className;

// A message of the interface language with its "%1" filled in.
std::string filled(std::string pattern, const std::string& value) {
    // Only the first "%1" is replaced, and a pattern without one comes back unchanged. With the
    // default pattern "%1" the result is the bare value.
    if (const auto at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

} // namespace

// The member order in the class matters here: measurer_ is bound to the pointer output_ itself,
// not to the object it points to, so a later setOutput also redirects text measuring. document_
// and measurer_ must exist before engine_, and engine_ before builder_.
TForm_FR::TForm_FR(ui::UiContext& ui, Document& model, const ReportPanelState& panel,
                   printdoc::DocumentOutput& output)
    : ui::Form(ui, windows::kReport.name), Panel_SpBtn_Druck(add<ui::Panel>("Panel_SpBtn_Druck")),
      SpBtn_Print(add<ui::SpeedButton>("SpBtn_Print", &Panel_SpBtn_Druck)),
      SpBtn_PrintOpt(add<ui::SpeedButton>("SpBtn_PrintOpt", &Panel_SpBtn_Druck)),
      SpBtn_PDF(add<ui::SpeedButton>("SpBtn_PDF", &Panel_SpBtn_Druck)),
      SpBtn_List100(add<ui::SpeedButton>("SpBtn_List100", &Panel_SpBtn_Druck)),
      SpBtn_ListWidthMax(add<ui::SpeedButton>("SpBtn_ListWidthMax", &Panel_SpBtn_Druck)),
      SpBtn_ListZoom(add<ui::SpeedButton>("SpBtn_ListZoom", &Panel_SpBtn_Druck)),
      SpBtn_ListZoomIn(add<ui::SpeedButton>("SpBtn_ListZoomIn", &Panel_SpBtn_Druck)),
      SpBtn_ListZoomOut(add<ui::SpeedButton>("SpBtn_ListZoomOut", &Panel_SpBtn_Druck)),
      SpBtn_PagePrior(add<ui::SpeedButton>("SpBtn_PagePrior", &Panel_SpBtn_Druck)),
      SpBtn_PageN(add<ui::SpeedButton>("SpBtn_PageN", &Panel_SpBtn_Druck)),
      SpBtn_NextPage(add<ui::SpeedButton>("SpBtn_NextPage", &Panel_SpBtn_Druck)),
      SpBtn_ListExit(add<ui::SpeedButton>("SpBtn_ListExit", &Panel_SpBtn_Druck)),
      frxPreview1(add<ui::DocumentPreview>("frxPreview1")), model_(model), panel_(panel), output_(&output),
      engine_(document_, &measurer_), builder_(engine_, model, panel, {}) {
    setText(windows::kReport.name);
    setBorderless(true);
    // The toolbar in front (the preview begins below it, see FormActivate).
    moveChildToEnd(&Panel_SpBtn_Druck);
    // Left edges in the toolbar. Within a group the buttons are 46 apart, 40 of width and 6 of
    // gap; the page label is 80 wide, so its neighbour starts at 482 + 80 + 6 = 568.
    const std::pair<ui::SpeedButton*, int> buttons[] = {
        {&SpBtn_Print, 2},        {&SpBtn_PrintOpt, 48},      {&SpBtn_PDF, 94},
        {&SpBtn_List100, 162},    {&SpBtn_ListWidthMax, 208}, {&SpBtn_ListZoom, 254},
        {&SpBtn_ListZoomIn, 322}, {&SpBtn_ListZoomOut, 368},  {&SpBtn_PagePrior, 436},
        {&SpBtn_PageN, 482},      {&SpBtn_NextPage, 568},     {&SpBtn_ListExit, 632},
    };
    for (const auto& [button, left] : buttons) {
        button->setBounds(left, 5, button == &SpBtn_PageN ? 80 : 40, 40);
        button->setShowHint(true);
    }
    frxPreview1.setDocument(&document_);

    // SpBtn_PageN gets no handler: it only carries the page label.
    SpBtn_Print.OnClick = [this](ui::Control&) { SpBtn_PrintClick(); };
    SpBtn_PrintOpt.OnClick = [this](ui::Control&) { SpBtn_PrintOptClick(); };
    SpBtn_PDF.OnClick = [this](ui::Control&) { SpBtn_PDFClick(); };
    SpBtn_List100.OnClick = [this](ui::Control&) { SpBtn_List100Click(); };
    SpBtn_ListWidthMax.OnClick = [this](ui::Control&) { SpBtn_ListWidthMaxClick(); };
    SpBtn_ListZoom.OnClick = [this](ui::Control&) { SpBtn_ListZoomClick(); };
    SpBtn_ListZoomIn.OnClick = [this](ui::Control&) { SpBtn_ListZoomInClick(); };
    SpBtn_ListZoomOut.OnClick = [this](ui::Control&) { SpBtn_ListZoomOutClick(); };
    SpBtn_PagePrior.OnClick = [this](ui::Control&) { SpBtn_PagePriorClick(); };
    SpBtn_NextPage.OnClick = [this](ui::Control&) { SpBtn_NextPageClick(); };
    SpBtn_ListExit.OnClick = [this](ui::Control&) { SpBtn_ListExitClick(); };
    // The report is built first and the window is fitted to the screen afterwards, so nothing in
    // the build may rely on the bounds that FormActivate sets.
    OnShow = [this](ui::Control&) {
        FormShow();
        FormActivate();
    };
    // The callbacks are public members that the caller sets after construction, so they are looked
    // up at the time of each call. An empty std::function would throw when called, hence the tests
    // here and for slotText.
    engine_.onPageProgress = [this](int step) {
        if (advanceProgress) advanceProgress(step);
    };
    builder_.slotText = [this](int32_t slot) { return slotText ? slotText(slot) : std::string(); };
}

// Copies everything the page frame prints into the engine before a build, so a changed project
// text or variant takes effect at the next showing. Captions come from the project data window,
// values from the panel state.
void TForm_FR::takeFrame() {
    ReportFrameInputs& f = engine_.frame;
    f.takeFromModel(model_.design);
    f.firmaNom = firmaNom;
    f.reportTableMode = reportTableMode;
    const ReportProjectTexts project = panel_.projectTexts();
    f.officeText = project.office;
    f.engineerCaption = panel_.windowText(kProjectDataWindow, "L_Bearbeiter");
    f.engineerText = project.engineer;
    f.projectCaption = panel_.windowText(kProjectDataWindow, "L_Bauvorhaben");
    f.projectText = project.project;
    f.positionCaption = panel_.windowText(kProjectDataWindow, "L_Bauteil");
    f.positionName = panel_.positionName();
    f.dateCaption = panel_.windowText(kProjectDataWindow, "L_Datum");
    f.dateText = project.date;
    f.tableTitle = builder_.text(777);
    f.contactLine = reportContactLine();
    f.footerNoticeLines = footerNoticeLines;
    f.programVersion = programVersion;
    // At least 1, so that the engine never gets a zero or negative window size.
    f.windowWidth = std::max(width(), 1);
    f.windowHeight = std::max(height(), 1);
}

// The engine points into the document's pages. These pointers are reset together with the
// clearing, as they would otherwise refer to pages that are gone.
void TForm_FR::clearDocument() {
    document_.clear();
    engine_.currentPage = nullptr;
    engine_.pageHeaderBand = engine_.contentBand = engine_.pageFooterBand = nullptr;
}

void TForm_FR::build() {
    clearDocument();
    // A fresh layout drops cursor, margins and font settings left by the previous report; it has
    // to come before any builder changes them.
    engine_.layout = ReportLayout{};
    takeFrame();
    // Every build numbers its chapters from 1.
    engine_.layout.chapterCounter = 0;
    builder_.etaVariant = etaVariant;
    // The first match wins: reportForm 1 gives the short report even when reportTableMode is 1.
    // Without a BuildLongReport callback the long form leaves the document empty.
    if (reportForm == 1)
        builder_.BuildShortReport();
    else if (reportTableMode == 1)
        builder_.BuildUtilisationTableReport();
    else if (BuildLongReport)
        BuildLongReport(builder_);
}

void TForm_FR::FormShow() {
    // This is only the value the zoom buttons step from, while the view itself opens at page
    // width. The first zoom in therefore sets 1.0 + 0.5 = 1.5.
    previewZoom = 1.0f;
    clearDocument();
    // The preview drops the old pages before the build starts to add new ones.
    frxPreview1.documentChanged(0);
    frxPreview1.setZoomMode(ui::DocumentPreview::ZoomMode::PageWidth);
    const std::pair<ui::SpeedButton*, const char*> toolbarGlyphs[] = {
        {&SpBtn_Print, "ausgabe_druck"},           {&SpBtn_PrintOpt, "ausgabe_druck_extra"},
        {&SpBtn_List100, "pagesetup1_druck"},      {&SpBtn_PDF, "pdf_druck"},
        {&SpBtn_ListWidthMax, "pagesetup2_druck"}, {&SpBtn_ListZoom, "pagesetup3_druck"},
        {&SpBtn_ListZoomIn, "zoomin_druck"},       {&SpBtn_ListZoomOut, "zoomout_druck"},
        {&SpBtn_PagePrior, "arrow_left_druck"},    {&SpBtn_NextPage, "arrow_right_druck"},
        {&SpBtn_ListExit, "exit_druck"},
    };
    for (const auto& [button, glyph] : toolbarGlyphs)
        button->setGlyph(glyph);

    if (showProgress) showProgress();
    try {
        build();
    } catch (...) {
        // A failed build must not leave the progress window standing; the exception then goes on
        // to the caller.
        if (closeProgress) closeProgress();
        throw;
    }
    if (closeProgress) closeProgress();

    frxPreview1.documentChanged(document_.pageCount());
    document_.info.title = panel_.positionName();
    // Table mode always reads "1 / 1", however many pages the tables take.
    if (reportTableMode == 1)
        SpBtn_PageN.setCaption("1 / 1");
    else
        showPageLabel(1);
}

void TForm_FR::FormActivate() {
    const ui::Rect screen = host().screenRect();
    const ui::Rect work = host().workArea();
    // The whole screen less the task bar.
    setBounds(ui::fillBesideTaskBar(screen, work));
    Panel_SpBtn_Druck.setCaption("");
    // Without a mainWindowWidth callback the screen width is used: 1920 gives a toolbar of 1898.
    Panel_SpBtn_Druck.setBounds(2, 2, (mainWindowWidth ? mainWindowWidth() : screen.width) - 22, 50);
    // The preview begins below the toolbar: lying under it, it had the top of the page behind the
    // toolbar in the fitting views.
    const int previewTop = Panel_SpBtn_Druck.top() + Panel_SpBtn_Druck.height() + 2;
    frxPreview1.setBounds(0, previewTop, width(), std::max(0, height() - previewTop));
    engine_.layout.chapterCounter = 0;
}

void TForm_FR::showPageLabel(int current) {
    SpBtn_PageN.setCaption(std::to_string(current) + " / " + std::to_string(document_.pageCount()));
}

void TForm_FR::applyZoom() {
    frxPreview1.setZoom(previewZoom);
}

void TForm_FR::SpBtn_PrintClick() {
    // The empty file name sends the job to the printer, here as one copy.
    printJob({printerName, "", 1});
    frxPreview1.setZoomMode(ui::DocumentPreview::ZoomMode::PageWidth);
}

void TForm_FR::SpBtn_PrintOptClick() {
    ui::PrinterChoice choice;
    choice.printerName = printerName;
    // Cancelling leaves the remembered printer and the current view as they are.
    if (!host().choosePrinter(choice)) return;
    // A printer chosen there serves the plain print button too from now on; a print into a file
    // leaves the remembered printer as it was.
    if (choice.outputFileName.empty()) printerName = choice.printerName;
    printJob({choice.printerName, choice.outputFileName, choice.copies, choice.collate});
    frxPreview1.setZoomMode(ui::DocumentPreview::ZoomMode::PageWidth);
}

void TForm_FR::printJob(const printdoc::PrintJob& job) {
    try {
        // Only a printer or file that could not be started is handled here; other exceptions pass
        // through to the caller.
        output_->print(document_, job);
    } catch (const printdoc::PrinterNotStarted& e) {
        // The error box of the event loop, with its sentence in the interface language.
        host().showException(
            e.toFile ? filled(pdfNotWrittenMessage, e.target)
                     : filled(printerNotStartedMessage, e.target.empty() ? printerName : e.target));
    }
}

void TForm_FR::SpBtn_PDFClick() {
    const std::string name = panel_.positionName() + ".pdf";
    ui::FileDialogOptions options;
    options.title = name;
    options.fileName = name;
    const std::optional<std::string> chosen = host().saveFileName(options);
    // No name means the dialog was cancelled, and the document information stays unchanged.
    if (!chosen) return;
    document_.info.author = "Qorvane-VIRQ";
    document_.info.creator = "Qorvane-VIRQ";
    document_.info.subject = "Qorvane-VIRQ PDF export";
    try {
        output_->exportPdf(document_, *chosen);
    } catch (const std::exception& e) {
        std::string message = filled(pdfNotWrittenMessage, *chosen);
        // An exception with an empty text adds no details line, so the box shows just the sentence
        // with the file name.
        if (*e.what()) message += "\n\n" + filled(exportDetailsLine, e.what());
        host().messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
    }
}

void TForm_FR::SpBtn_List100Click() {
    previewZoom = 1.0f;
    applyZoom();
}

void TForm_FR::SpBtn_ListWidthMaxClick() {
    frxPreview1.setZoomMode(ui::DocumentPreview::ZoomMode::PageWidth);
    // The fitted view sets its own scale; 2.0 is just the base for the next step, so zooming out
    // from here gives 1.5. The whole-page view uses 1.0 in the same way.
    previewZoom = 2.0f;
}

void TForm_FR::SpBtn_ListZoomClick() {
    frxPreview1.setZoomMode(ui::DocumentPreview::ZoomMode::WholePage);
    previewZoom = 1.0f;
}

void TForm_FR::SpBtn_ListZoomInClick() {
    previewZoom += 0.5f;
    applyZoom();
}

void TForm_FR::SpBtn_ListZoomOutClick() {
    previewZoom -= 0.5f;
    applyZoom();
}

void TForm_FR::SpBtn_PagePriorClick() {
    frxPreview1.prior();
    // The number is read back after the move, so the label follows the page the preview reports.
    showPageLabel(frxPreview1.pageNo());
}

void TForm_FR::SpBtn_NextPageClick() {
    frxPreview1.next();
    showPageLabel(frxPreview1.pageNo());
}

void TForm_FR::SpBtn_ListExitClick() {
    // The window object can be shown again, since FormShow builds the report anew.
    clearDocument();
    frxPreview1.documentChanged(0);
    close();
}

ReportProductLines TForm_FR::ProductLineTexts() const {
    return builder_.ProductLineTexts();
}

ReportProductLines TForm_FR::ProductLineTexts(const Document& m) const {
    return builder_.ProductLineTexts(m);
}
