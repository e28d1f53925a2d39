/*
 * Fills a PrintDocument with fixed content whose places and fills are shared constants, so that a
 * probe can use the same numbers as the drawing code. Texts and table cells go through the report
 * engine, with memo passing its arguments in the engine's layout fields; the turned label, the
 * lines and the shapes are added straight to the engine's current page. The order matters: frame
 * inputs and reserves are set first, then the page is opened, then content is placed on it.
 */
#pragma once

// A two-page report built through the page engine, with one of every kind of object the report
// uses. The positions below are the ones the pixel probes of the tests look for.

#include "platform/printdoc/PrintDocument.h"
#include "report/ReportPageEngine.h"

namespace demo {

inline constexpr const char* kChineseSentence = "锚固槽道的验算报告已生成";
// Positions in report units relative to the printable area.
inline constexpr double kCellLeft = 13, kCellTop = 70 + 420, kCellWidth = 100, kCellHeight = 20;
inline constexpr printdoc::Color kCellFill = 0x80FFFF; // red 255, green 255, blue 128
inline constexpr double kLabelLeft = 700, kLabelTop = 250;
inline constexpr double kRectLeft = 400, kRectTop = 270, kRectWidth = 100, kRectHeight = 50;
inline constexpr printdoc::Color kRectFill = 0xFFC080; // red 128, green 192, blue 255
// Starts 20 units right of the rectangle, whose right edge is at 400 + 100 = 500, and ends at 620,
// left of the label at 700, so no shape covers another's fill.
inline constexpr double kEllipseLeft = 520, kEllipseTop = 270, kEllipseWidth = 100, kEllipseHeight = 60;
inline constexpr printdoc::Color kEllipseFill = 0x1DDC22; // red 34, green 220, blue 29

// Writes all seven layout fields the engine reads its text from, then calls the chosen primitive,
// so a call takes over none of these values from the one before. The height is 20 for every memo,
// also for texts of several lines.
inline void memo(ReportPageEngine& e, int left, int top, int width, int size, const std::string& font,
                 const std::string& text,
                 void (ReportPageEngine::*primitive)() = &ReportPageEngine::AddMemo) {
    e.layout.memoLeft = left;
    e.layout.memoTop = top;
    e.layout.memoWidth = width;
    e.layout.memoHeight = 20;
    e.layout.fontSize = size;
    e.layout.fontName = font;
    e.layout.memoText = text;
    (e.*primitive)();
}

inline void buildDemoDocument(printdoc::PrintDocument& doc) {
    using namespace printdoc;
    doc.info.title = "Pos 1.pdf";
    doc.info.author = "Qorvane-VIRQ";
    doc.info.creator = "Qorvane-VIRQ";
    doc.info.subject = "Report export";

    ReportPageEngine e(doc);
    // A reference, so the values below land in the engine itself; they have to be there before
    // NewReportPage.
    ReportFrameInputs& f = e.frame;
    f.firmaNom = 1;
    f.officeText = "Ingenieurbüro Müller & Söhne";
    f.engineerCaption = "Bearbeiter";
    f.engineerText = "Jürgen Weiß";
    f.projectCaption = "Bauvorhaben";
    f.projectText = "Lagerhalle Nord";
    f.positionCaption = "Bauteil";
    f.positionName = "Pos 1";
    f.dateCaption = "Datum";
    f.dateText = "13.12.2026";
    f.contactLine = "Qorvane GmbH * Hauptstraße 1 * 12345 Musterstadt * www.example.com * Tel. 0123 4567 * "
                    "Fax 0123 4568";
    f.footerNoticeLines = {"Hinweis: Die Berechnung ersetzt keine Prüfung durch den Tragwerksplaner.",
                           "Alle Maße in mm, alle Kräfte in kN.", "Technische Änderungen vorbehalten."};
    f.programVersion = "1.0.0.1";

    e.layout.rightReserve = 2 * e.layout.unitsPerCm;
    e.layout.footerReserve = 30;
    e.NewReportPage();
    memo(e, 13, 8, 700, 10, "Arial", "1. Eingabedaten – Größe, Maße, Übersicht: äöü ÄÖÜ ß",
         &ReportPageEngine::AddBoldMemo);
    memo(e, 13, 30, 700, 8, "Arial",
         "Bemessungswert N<sub>Ed</sub> = 12,50 kN, Fläche A<sup>2</sup>, N<sup>a<sub>Ed</sub></sup> [kN], "
         "V <sub> x </ sub> quer");
    // In the Symbol font these Latin codes show Greek letters (D is a capital delta), and A3 is
    // the less-or-equal sign.
    const char* greek[] = {"D", "a", "g", "h", "p", "y", " \u00A3"};
    int x = 13;
    for (const char* letter : greek) {
        memo(e, x, 50, 20, 8, "Symbol", letter);
        x += 14;
    }
    // The loop leaves x at 13 + 7 * 14 = 111, so this caption starts at 115, on the same line.
    memo(e, x + 4, 50, 300, 8, "Arial", "1,00 (Symbol-Zeichen)");
    // The bare "<" signs are plain text, once with blanks around them and once without, unlike the
    // tags in the memo at 30.
    memo(e, 13, 70, 700, 8, "Arial", "Bewehrung [x] {y}, Vergleich a < b und c<d");
    // Arial has no Chinese glyphs, so this line depends on another font supplying them.
    memo(e, 13, 90, 700, 8, "Arial", kChineseSentence);
    memo(e, 13, 110, kLayoutPageWidth, 8, "Arial", "OK", &ReportPageEngine::AddBoldMemoRight);
    memo(e, 13, 130, 300, 8, "Arial", "Zeile eins\nZeile zwei");
    memo(e, 650, 180, 0, 10, "Symbol", "D", &ReportPageEngine::AddRotatedMemo);
    // A turned load label sized to its text, as the drawings make them.
    TextObject label;
    // Narrow and tall because the text is turned by 90 degrees: its length runs along the 90 units
    // of height.
    label.bounds = {kLabelLeft, kLabelTop, 16, 90};
    label.text = "Vyd1=2.00kN";
    label.font.size = 8;
    label.font.bold = true;
    label.font.color = kBlue;
    label.rotation = 90;
    doc.add(*e.currentPage, label);

    // Drawing objects on the page itself: every line style in widths 1 and 2, filled shapes.
    e.layout.pageObjectOffset = kContentBandTop;
    // Read in step with the colours below by the same index; both need the five entries the inner
    // loop counts.
    const LineStyle styles[] = {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot, LineStyle::DashDot,
                                LineStyle::DashDotDot};
    const Color colors[] = {kBlack, kBlue, kRed, 0x1DDC22, kBlack};
    // Runs on across both widths: width 1 takes tops 270 to 318, width 2 takes 330 to 378.
    int row = 0;
    for (int width = 1; width <= 2; ++width) {
        for (int s = 0; s < 5; ++s) {
            LineObject line;
            line.bounds = {40, 270.0 + row * 12, 300, 0};
            line.lineWidth = width;
            line.style = styles[s];
            line.color = colors[s];
            doc.add(*e.currentPage, line);
            ++row;
        }
    }
    LineObject diagonal;
    // The negative height makes the line rise to the right, from (40, 400) to (340, 380), just
    // below the last row at 378.
    diagonal.bounds = {40, 400, 300, -20};
    doc.add(*e.currentPage, diagonal);
    ShapeObject rect;
    rect.bounds = {kRectLeft, kRectTop, kRectWidth, kRectHeight};
    rect.fill = kRectFill;
    doc.add(*e.currentPage, rect);
    ShapeObject ellipse;
    ellipse.kind = ShapeKind::Ellipse;
    ellipse.bounds = {kEllipseLeft, kEllipseTop, kEllipseWidth, kEllipseHeight};
    ellipse.fill = kEllipseFill;
    ellipse.frameColor = kBlue;
    doc.add(*e.currentPage, ellipse);

    // A row of table cells.
    const char* cells[] = {"Profil", "12,5", "0,85", "OK"};
    const Color fills[] = {kCellFill, 0xC0C0C0, kWhite, 0xC0FFC0};
    // The first cell carries the probed fill at kCellLeft; the others follow without a gap at 113,
    // 213 and 313. The band top is subtracted because kCellTop counts from the printable area.
    // Width and height repeat kCellWidth and kCellHeight as plain numbers, so change them
    // together.
    for (int i = 0; i < 4; ++i)
        e.AddTableCell(cells[i], i == 0 ? 1 : 2, 2, 7, kBlack, fills[i],
                       static_cast<int>(kCellLeft) + i * 100, static_cast<int>(kCellTop) - kContentBandTop,
                       100, 20);

    // Moves the cursor far down the page instead of filling it with content, so that the check
    // below starts the second page; the memo tops then begin again at 8.
    e.layout.cursorY = 900;
    e.BreakPageIfFull();
    memo(e, 13, 8, 700, 10, "Arial", "2. Nachweise", &ReportPageEngine::AddBoldMemo);
    memo(e, 13, 30, 700, 8, "Arial",
         "Ausnutzung ß<sub>N</sub> = N<sub>Ed</sub> / N<sub>Rd,s</sub> = 0,62 ≤ 1,00; η = 0,4 ≥ 0,3 — "
         "ein längerer Satz, der am Ende der Zeile umbrochen werden muss, weil der Textkasten schmaler "
         "ist als der Text.");
}

} // namespace demo
