/*
 * Builds the pages of a printed report and places text on them. NewReportPage has to run first: it
 * adds a page, fills its header and footer from the frame values and sets contentBand, to which
 * the Add methods append. The memos take their place, font and wording from the shared layout
 * fields at the moment of the call and change none of them, so callers move the cursor themselves;
 * table cells bring their own values instead. BreakPageIfFull starts the next page once the cursor
 * nears the bottom. The text measurer is optional.
 */
#include "report/ReportPageEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "texts/ReportTexts.h"

using namespace printdoc;

namespace {

constexpr int32_t kFooterBaseHeight = 25;
// Left edge of the header's second column (project data beside an office text of several lines).
constexpr int32_t kHeaderSecondColumnLeft = 300;
constexpr int32_t kLogoLeft = 600, kLogoTop = 13, kLogoWidth = 109, kLogoHeight = 48;
constexpr const char* kLogoResource = "Qorvane_Logo";

TextObject plainText(double left, double top, double width, double height, double size, std::string text) {
    TextObject t;
    t.bounds = {left, top, width, height};
    t.font.name = "Arial";
    t.font.size = size;
    t.text = std::move(text);
    return t;
}

LineObject horizontalRule(double left, double top, double width) {
    LineObject line;
    line.bounds = {left, top, width, 0};
    return line;
}

} // namespace

// Copies the three table header texts of the entry that storedTableCount indexes. A negative
// index, or one past the stored channel texts, empties all three, so nothing of an earlier call
// remains.
void ReportFrameInputs::takeFromModel(const DesignResults& design) {
    const int32_t k = design.capacity.storedTableCount;
    const bool stored = k >= 0 && k < static_cast<int32_t>(design.capacity.tableChannelTexts.size());
    tableChannelText = stored ? design.capacity.tableChannelTexts[static_cast<size_t>(k)] : std::string();
    tableHefText = stored ? design.capacity.tableHefTexts[static_cast<size_t>(k)] : std::string();
    tableBoltText = stored ? design.capacity.tableBoltTexts[static_cast<size_t>(k)] : std::string();
}

// Splits at LF, CR or CR LF, the pair counting as one break. Blank lines inside the text are kept,
// but a break at the very end adds no further line: "a", two breaks, "b" and a last break give
// three lines, the middle one empty.
std::vector<std::string> memoLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

int32_t memoLineCount(const std::string& text) {
    return static_cast<int32_t>(memoLines(text).size());
}

ReportPageEngine::ReportPageEngine(PrintDocument& document, const TextMeasurer* measurer)
    : document_(document), measurer_(measurer) {}

void ReportPageEngine::NewReportPage() {
    // These values are reset on each page, including one started by BreakPageIfFull, so a caller's
    // own margin or base font size does not last past a break. rightReserve and unitsPerCm are
    // read below but not set here; they must be in place beforehand.
    ReportLayout& l = layout;
    l.cursorY = 8;
    l.headerTop = 5;
    l.leftMargin = 13;
    l.symbolColumnLeft = 362;
    l.baseFontSize = 8;
    l.pageCount += 1;
    l.pictureCount += 1;

    Page& page = document_.addPage("Page" + std::to_string(l.pageCount));
    page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 10;
    // addFooter works on currentPage, so this has to be set before it is called.
    currentPage = &page;
    const double pageWidth = kLayoutPageWidth;

    // Page header: logo, project data or table title, date, and the rule along its bottom.
    pageHeaderBand = &document_.addBand(page, BandKind::PageHeader, document_.uniqueName("PageHeader"),
                                        {0, 0, pageWidth, kPageHeaderHeight});
    PictureObject logo;
    // The picture object is added for any firmaNom, but only 1 and 2 give it a place and a
    // resource.
    if (frame.firmaNom == 1 || frame.firmaNom == 2) {
        logo.bounds = {kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight};
        logo.resourceName = kLogoResource;
    }
    document_.add(*pageHeaderBand, logo);
    document_.add(*pageHeaderBand, horizontalRule(0, kPageHeaderHeight, pageWidth - l.rightReserve + 10));
    addHeaderTexts();

    // Content band: the origin of every text the primitives place.
    const double contentWidth = pageWidth - (0.5 * l.unitsPerCm + l.rightReserve) - 10;
    contentBand = &document_.addBand(page, BandKind::ColumnHeader, document_.uniqueName("ColumnHeader"),
                                     {0, kContentBandTop, contentWidth, 20});

    addFooter();
    // The reserve holds for this page alone. addFooter has already used it, so it is kept for
    // BreakPageIfFull and then cleared; clearing it earlier would drop the notice lines from the
    // footer.
    pageFooterReserve_ = std::max(0, l.footerReserve);
    l.footerReserve = 0;
    if (onPageProgress) onPageProgress(25);
}

// A colon that brings its own leading blank replaces the blanks at the caption's end: "Date " with
// " :" gives "Date :", not two blanks. With any other colon the caption stays as it is.
std::string captionWithColon(std::string caption, const std::string& colon) {
    if (!colon.empty() && colon.front() == ' ')
        while (!caption.empty() && caption.back() == ' ')
            caption.pop_back();
    return caption + colon;
}

void ReportPageEngine::addHeaderTexts() {
    ReportLayout& l = layout;
    const double w = frame.windowWidth, h = frame.windowHeight;
    const int32_t small = l.baseFontSize - 1;
    const int32_t dateTop = kPageHeaderHeight - (l.baseFontSize + 5);
    auto add = [&](double left, double top, std::string text) {
        document_.add(*pageHeaderBand, plainText(left, top, w, h, small, std::move(text)));
    };
    // A full-width colon needs no blank after it.
    const auto captioned = [&](const std::string& caption, const std::string& value) {
        const std::string& colon = frame.captionColon;
        // In UTF-8 the bytes of a multi-byte character are all 0x80 or above, so the last byte is
        // enough to tell the two kinds of colon apart. The cast is needed because char may be
        // signed.
        const bool asciiEnd = !colon.empty() && static_cast<unsigned char>(colon.back()) < 0x80;
        return captionWithColon(caption, colon) + (asciiEnd ? " " : "") + value;
    };
    const std::string engineer = captioned(frame.engineerCaption, frame.engineerText);
    const std::string project = captioned(frame.projectCaption, frame.projectText);
    const std::string position = captioned(frame.positionCaption, frame.positionName);
    const std::string date = captioned(frame.dateCaption, frame.dateText);

    if (frame.reportTableMode == 1) {
        // Reads headerTop when called, so each step of headerTop below must come before the text
        // it is meant for. With base size 8 the three lines stand at 5, 25 and 41.
        auto bold = [&](double size, std::string text) {
            TextObject t = plainText(l.leftMargin, l.headerTop, w, h, size, std::move(text));
            t.font.bold = true;
            t.allowMarkup = true;
            document_.add(*pageHeaderBand, std::move(t));
        };
        bold(l.baseFontSize + 2, frame.tableTitle);
        l.headerTop = static_cast<int32_t>(std::trunc(l.headerTop + 2.5 * l.baseFontSize));
        bold(l.baseFontSize, frame.tableChannelText + ",  " + frame.tableHefText);
        l.headerTop += 2 * l.baseFontSize;
        bold(l.baseFontSize, frame.tableBoltText);
        add(l.leftMargin, dateTop, date);
        return;
    }

    const std::vector<std::string> office = memoLines(frame.officeText);
    if (office.size() <= 1) {
        // One column: the office line, engineer, project and position, then the date at the
        // bottom. With an office line the rows close up to 13 apart so that five fit above it.
        const int32_t pitch = office.empty() ? 14 : 13;
        // With one office line the rows stand at 5, 18, 31 and 44. With none, this adds an empty
        // text and engineer, project and position stand at 5, 19 and 33.
        add(l.leftMargin, l.headerTop, frame.officeText);
        l.headerTop += pitch * static_cast<int32_t>(office.size());
        for (const std::string* row : {&engineer, &project, &position}) {
            add(l.leftMargin, l.headerTop, *row);
            l.headerTop += pitch;
        }
        // Takes back the loop's last step, leaving headerTop at the position row.
        l.headerTop -= pitch;
        add(l.leftMargin, dateTop, date);
        return;
    }
    // Two columns: the office lines keep the left one, 12 apart so that five end above the rule
    // (more close up further); engineer, project, position and date stand in a second column.
    const int32_t count = static_cast<int32_t>(office.size());
    // At least two lines get here, so the divisor is never zero. Five lines give 48 / 4 = 12,
    // seven give 48 / 6 = 8.
    const double officePitch = std::min(12.0, 48.0 / (count - 1));
    for (int32_t i = 0; i < count; ++i)
        add(l.leftMargin, l.headerTop + officePitch * i, office[static_cast<size_t>(i)]);
    int32_t top = l.headerTop;
    // The rows stand at 5, 19, 33 and 47; the date joins this column instead of using dateTop.
    for (const std::string* row : {&engineer, &project, &position, &date}) {
        add(kHeaderSecondColumnLeft, top, *row);
        top += 14;
    }
}

void ReportPageEngine::addFooter() {
    ReportLayout& l = layout;
    const double pageWidth = kLayoutPageWidth;
    // The band grows by the reserve and its top moves up by the same amount, so its lower edge
    // stays put.
    const double bandHeight = kFooterBaseHeight + l.footerReserve;
    // The footer sits at the bottom of the printable area.
    pageFooterBand =
        &document_.addBand(*currentPage, BandKind::PageFooter, document_.uniqueName("PageFooter"),
                           {0, currentPage->printableHeight() - bandHeight, pageWidth, bandHeight});
    Band& band = *pageFooterBand;
    const double h = frame.windowHeight;
    document_.add(band, horizontalRule(0, 0, pageWidth - l.rightReserve));
    document_.add(band, plainText(3, 7, pageWidth, h, l.baseFontSize, frame.contactLine));
    // The notices are printed only with a reserve, which must also make room for them: the page
    // number stands at reserve + 33, so a reserve of 17 would put it on the third notice at 50.
    if (l.footerReserve > 0) {
        const double tops[3] = {20, 35, 50};
        for (int i = 0; i < 3; ++i)
            document_.add(band,
                          plainText(3, tops[i], pageWidth, h, l.baseFontSize, frame.footerNoticeLines[i]));
    }
    TextObject pageNumber =
        plainText(3, l.footerReserve + 33, pageWidth, h, l.baseFontSize - 1, "[PAGE#] / [TOTALPAGES#]");
    // The total is unknown while pages are still being added, so both numbers stay placeholders
    // for the document to fill in.
    pageNumber.allowExpressions = true;
    document_.add(band, std::move(pageNumber));
    document_.add(band, plainText(programVersionLeft(), l.footerReserve + 33, pageWidth, h,
                                  l.baseFontSize - 1, frame.programVersionCaption + frame.programVersion));
}

double ReportPageEngine::programVersionLeft() const {
    // At 612 the German caption and version end at the printable edge; a longer caption (French)
    // starts further left by what it is longer, so that it ends there as well.
    constexpr double kLeft = 612;
    if (!canMeasure()) return kLeft;
    // Must be the size addFooter prints the caption in, or the measured difference would not fit.
    // A caption 20 wider than the German one starts at 592; a shorter one stays at 612.
    const int32_t size = layout.baseFontSize - 1;
    const double longer = MeasureText(size, "Arial", frame.programVersionCaption).width -
                          MeasureText(size, "Arial", reportWindowText(0, "programVersionText")).width;
    return kLeft - std::max(0.0, longer);
}

void ReportPageEngine::BreakPageIfFull(int32_t ahead) {
    // Counts both the reserve already built into this page's footer and one a caller has set since
    // for the next page; the larger decides.
    const int32_t reserve = std::max(layout.footerReserve, currentPage ? pageFooterReserve_ : 0);
    // Reaching the limit exactly also breaks. A new page puts cursorY back to 8 but leaves memoTop
    // alone, so callers must set memoTop from the cursor again before placing text.
    if (layout.cursorY + ahead >= kPageBreakLimit - reserve) NewReportPage();
}

// Snapshot of the layout fields as a text object. Markup such as <sub> is interpreted, while
// expressions are off, so square brackets in a memo print as they are.
TextObject ReportPageEngine::memoFromLayout(bool bold) const {
    const ReportLayout& l = layout;
    TextObject t;
    t.bounds = {static_cast<double>(l.memoLeft), static_cast<double>(l.memoTop),
                static_cast<double>(l.memoWidth), static_cast<double>(l.memoHeight)};
    t.font.name = l.fontName;
    t.font.size = l.fontSize;
    t.font.color = l.fontColor;
    t.font.bold = bold;
    t.text = l.memoText;
    t.allowMarkup = true;
    t.allowExpressions = false;
    return t;
}

void ReportPageEngine::AddBoldMemo() {
    document_.add(*contentBand, memoFromLayout(true));
}

// The width shrinks by ten for each unit of the left edge: memoWidth 700 with memoLeft 20 leaves
// 500, and from memoLeft 70 on it is 0.
void ReportPageEngine::AddBoldMemoRight() {
    TextObject t = memoFromLayout(true);
    t.hAlign = HAlign::Right;
    // A left edge far to the right leaves no width rather than a negative one.
    t.bounds.width = std::max(0.0, layout.memoWidth - 10.0 * layout.memoLeft);
    document_.add(*contentBand, std::move(t));
}

void ReportPageEngine::AddMemo() {
    TextObject t = memoFromLayout(false);
    // Gives running text three times the layout's height, 48 for a memoHeight of 16; the layout
    // field itself keeps its value.
    t.bounds.height = 3.0 * layout.memoHeight;
    document_.add(*contentBand, std::move(t));
}

void ReportPageEngine::AddRotatedMemo() {
    TextObject t = memoFromLayout(false);
    // The fixed box replaces the layout's width and height; only the position is taken from there.
    t.bounds.width = 20;
    t.bounds.height = 30;
    t.hAlign = HAlign::Center;
    t.vAlign = VAlign::Center;
    t.rotation = 90;
    document_.add(*contentBand, std::move(t));
}

void ReportPageEngine::AddTableCell(const std::string& text, int32_t horizontalCode, int32_t verticalCode,
                                    int32_t fontSize, Color fontColor, Color fillColor, int32_t left,
                                    int32_t top, int32_t width, int32_t height) {
    TextObject t = plainText(left, top, width, height, fontSize, text);
    t.font.bold = true;
    t.font.color = fontColor;
    t.fill = fillColor;
    t.frame.setAll(true);
    // Code 1 is left and 3 is right, but vertically 1 is bottom and 3 is top. Any other code
    // centres.
    t.hAlign = horizontalCode == 1 ? HAlign::Left : horizontalCode == 3 ? HAlign::Right : HAlign::Center;
    t.vAlign = verticalCode == 1 ? VAlign::Bottom : verticalCode == 3 ? VAlign::Top : VAlign::Center;
    document_.add(*contentBand, std::move(t));
}

TextExtent ReportPageEngine::MeasureText(int32_t fontSize, const std::string& fontName,
                                         const std::string& text, bool bold) const {
    // Callers that can do without a width ask canMeasure first, as programVersionLeft does, and
    // fall back to a fixed position.
    if (!measurer_) throw std::logic_error("report text measuring used without a measurer");
    return measurer_->measure(fontName, fontSize, bold, text);
}
