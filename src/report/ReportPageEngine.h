#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"

struct DesignResults;

// The page engine of the report: every report page is built here, and every line of report text is
// placed by one of the memo primitives. A builder sets a few layout members (position, size, font,
// text) and then calls a primitive; none of the primitives moves cursorY.

// Distance of the content band's origin below the top of the printable area; the page header band
// ends there. Objects that a builder places on the page itself are offset by the same amount.
inline constexpr int32_t kContentBandTop = 70;
// Height of the page header band.
inline constexpr int32_t kPageHeaderHeight = 70;
// Width of the page for layout: the paper width of A4 in report units.
inline constexpr int32_t kLayoutPageWidth = 794;
// A page is full once cursorY reaches this value (less the footer reserve).
inline constexpr int32_t kPageBreakLimit = 890;
// The long report's overall result line stands at this fixed y below the first page's sketch,
// beyond the page limit.
inline constexpr int32_t kResultLineY = 905;

// What the page frame (header and footer) prints, as the report window takes it from the project
// data, the project tree, the settings and the text tables before a report is built.
struct ReportFrameInputs {
    int32_t firmaNom = 0;        // brand variant: 1 and 2 print the logo
    int32_t reportTableMode = 0; // 1: capacity-table printout header (the report window sets it)
    // Normal reports: office or firm (several lines), engineer, project, position.
    std::string officeText;
    std::string engineerCaption, engineerText;
    std::string projectCaption, projectText;
    std::string positionCaption, positionName;
    // Capacity-table printouts: title and the texts of the stored table printed.
    std::string tableTitle;
    std::string tableChannelText, tableHefText, tableBoltText;
    // Both.
    std::string dateCaption, dateText;
    std::string contactLine;
    std::array<std::string, 3> footerNoticeLines;
    std::string programVersion;
    // Words of the report's language the header and footer compose: the colon after a caption and
    // the caption before the program version.
    std::string captionColon = ":";
    std::string programVersionCaption = "Programmversion: ";
    // The report window's client size: header and footer texts are given this size so they never wrap.
    int32_t windowWidth = 1280;
    int32_t windowHeight = 1024;

    // Takes the values the design results hold: the texts of the stored capacity table numbered
    // storedTableCount (empty when there is no such table).
    void takeFromModel(const DesignResults& design);
};

// A caption with the colon of the report's language after it: a colon that brings its own blank
// (French) replaces the caption's trailing blanks.
std::string captionWithColon(std::string caption, const std::string& colon);

// The layout state the builders share, in report units unless stated.
struct ReportLayout {
    float unitsPerCm = static_cast<float>(printdoc::kUnitsPerCm);
    float rightReserve = 2.5f * static_cast<float>(printdoc::kUnitsPerCm);
    int32_t leftMargin = 0;
    int32_t baseFontSize = 0;
    int32_t lineGap = 0;
    std::array<float, 3> columnOffsets{};
    int32_t cursorY = 0;
    int32_t footerReserve = 0;
    int32_t pageCount = 0;
    int32_t pictureCount = 0;
    // Running number of the report's chapters: a chapter heading raises it, then prints it.
    int32_t chapterCounter = 0;
    int32_t headerTop = 0;
    int32_t symbolColumnLeft = 0;
    int32_t pageObjectOffset = 0;
    int32_t memoLeft = 0, memoTop = 0, memoWidth = 0, memoHeight = 0;
    std::string fontName;
    int32_t fontSize = 0;
    printdoc::Color fontColor = printdoc::kBlack;
    std::string memoText;

    // The reinforcement drawings of the appendix. Labels there are placed at drawing height y with
    // memoTop = y - labelBandOffset, the content band's origin; every length is a millimetre value
    // times reinforcementSketchScale. The five sketch values are shared between the section and the
    // front view; each report build starts them at 0.
    int32_t labelBandOffset = kContentBandTop;
    float reinforcementSketchScale = 1;
    float sketchEdgeScale = 0;
    float sketchBarLengthFactor = 0;
    float sketchChannelLength = 0;
    float sketchBarDiameter = 0;
    float sketchStirrupDiameter = 0;
};

class ReportPageEngine {
public:
    explicit ReportPageEngine(printdoc::PrintDocument& document,
                              const printdoc::TextMeasurer* measurer = nullptr);

    // Appends a page "Page" + pageCount with header, content band and footer, and makes it current.
    void NewReportPage();
    // Starts a new page when cursorY has reached the limit: 890 less the footer reserve, or less the
    // reserve the current page's footer was built with, whichever is larger, so that no line runs
    // into the taller footer of a page that carries the notice lines.
    // New page when the cursor has reached the page's foot; `ahead` more units are asked for the
    // lines that must stay on the page with the next one (a heading and its first line).
    void BreakPageIfFull(int32_t ahead = 0);
    // The extra footer height of the current page (30 on a page with the notice lines, else 0).
    int32_t currentPageFooterReserve() const { return pageFooterReserve_; }
    // True when the engine can measure texts (a measurer was given at construction).
    bool canMeasure() const { return measurer_ != nullptr; }

    // Text objects in the content band of the current page, from the layout members.
    void AddBoldMemo();
    void AddBoldMemoRight();
    void AddMemo();
    void AddRotatedMemo();
    // A framed, filled, bold table cell. Horizontal code 1 left, 2 centre, 3 right; vertical code
    // 1 bottom, 2 centre, 3 top; other codes centre.
    void AddTableCell(const std::string& text, int32_t horizontalCode, int32_t verticalCode, int32_t fontSize,
                      printdoc::Color fontColor, printdoc::Color fillColor, int32_t left, int32_t top,
                      int32_t width, int32_t height);

    // Width and height of a one-line text, for sizing drawing labels (needs the measurer given at
    // construction).
    printdoc::TextExtent MeasureText(int32_t fontSize, const std::string& fontName, const std::string& text,
                                     bool bold = false) const;

    int32_t currentPageWidth() const { return kLayoutPageWidth; }

    printdoc::PrintDocument& document() { return document_; }

    ReportLayout layout;
    ReportFrameInputs frame;
    // Called with 25 after every new page (the progress window raises its bar by that step).
    std::function<void(int)> onPageProgress;

    printdoc::Page* currentPage = nullptr;
    printdoc::Band* pageHeaderBand = nullptr;
    printdoc::Band* contentBand = nullptr;
    printdoc::Band* pageFooterBand = nullptr;

private:
    printdoc::TextObject memoFromLayout(bool bold) const;
    void addHeaderTexts();
    void addFooter();
    // Where the footer's program version starts.
    double programVersionLeft() const;

    printdoc::PrintDocument& document_;
    const printdoc::TextMeasurer* measurer_;
    int32_t pageFooterReserve_ = 0;
};

// Number of lines of a multi-line text as a memo control counts them: none for an empty text, and a
// line break at the very end opens no further line.
int32_t memoLineCount(const std::string& text);
// The lines of such a text, counted the same way ("\r\n", "\n" and "\r" break a line).
std::vector<std::string> memoLines(const std::string& text);
