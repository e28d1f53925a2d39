#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/printdoc/PrintDocument.h"
#include "texts/ReportTexts.h"

struct ViewInput;
class ReportDrawing;

// The bracket page of the long report: the top view of the member with channel, plate, bolts and
// loads, the section of the bracket's variant below it and the chapter of the bracket's input data.
// Drawing objects go onto the page "Page2" in page coordinates; the chapter's lines go through the
// memo primitives into the content band of the current page.

// What the bracket page reads of the report window's texts.
struct BracketPageTexts {
    ReportSlotReader slot;           // reportTexts by slot number
    std::string notConvergedWarning; // the warning printed when the analysis did not settle
};

// Writes the whole bracket page for the drawn copy `drawing.model` (edge distances as the sketch
// dispatcher leaves them). x0 is the sketch's left offset, y0 the top of the top-view title (90). The
// views are drawn at the drawing's scale; where they would then reach into the page's footer or past
// its right margin (an engine that can measure texts tells), they are drawn smaller, centred, to end
// above the footer and inside the margin; `fitToPage` false keeps them at the drawing's scale whatever
// they reach (the views' geometry measured at a chosen scale).
void WriteBracketPage(ReportDrawing& drawing, const BracketPageTexts& texts, float x0, float y0,
                      bool fitToPage = true);

// The running state of one bracket page: the running origin, the load offsets and small object
// helpers shared by the top view, the sections and the chapter.
class BracketPage {
public:
    BracketPage(ReportDrawing& drawing, const BracketPageTexts& texts, float x0, float y0);

    ReportDrawing& d;
    ViewInput& m;
    const BracketPageTexts& texts;
    printdoc::Page& page;
    float s;      // report units per mm
    float X0, Y0; // running origin
    float loadOffsetX = 0, loadOffsetY = 0, loadOffsetZ = 0;
    // The lowest point a section drew below its member (a load arrow and its label); the chapter
    // after the drawing starts below it.
    float drawingBottom = 0;
    // Labels of the edges across the channel: the real value, with "*" when the drawing caps it.
    std::string c11Label, c12Label;

    // Load offsets of the load application point (mm).
    void computeLoadOffsets();
    // Caps existing edges across the channel to max(150, plate extent + 50) mm for drawing.
    void capEdgesAcrossChannel();

    void line(float left, float top, float width, float height,
              printdoc::LineStyle style = printdoc::LineStyle::Solid, double lineWidth = 1,
              printdoc::Color colour = printdoc::kBlack);
    // A line from point to point.
    void lineTo(float x1, float y1, float x2, float y2,
                printdoc::LineStyle style = printdoc::LineStyle::Solid, double lineWidth = 1) {
        line(x1, y1, x2 - x1, y2 - y1, style, lineWidth);
    }
    void rect(float left, float top, float width, float height, printdoc::Color fill,
              printdoc::Color frame = printdoc::kBlack);
    void ellipse(float left, float top, float width, float height, std::optional<printdoc::Color> fill);
    // A member edge: solid of width 2 when present, dashed of width 1 when not.
    void edge(bool present, float left, float top, float width, float height);
    // Measures a text at that size in the drawing face; returns (width, height).
    std::pair<float, float> measure(const std::string& text, int32_t size);
    void label(const std::string& text, int32_t size, printdoc::Color colour, int rotation, float left,
               float top, float width, float height);
    std::string lengthText(float value) const;
    // "name" + value with two decimals + unit, no blank before the unit.
    std::string loadText(const std::string& name, float value, const std::string& unit) const;

    // Row of the selected profile, its bolt size and profile group, checked against the tables.
    size_t profile() const;
    size_t boltSize() const;
    size_t group() const;
    float P(int column) const;
    float B(int column) const;
    float K(int column) const;
};

// Parts of the page, in the order the page writes them.
void DrawBracketTopView(BracketPage& page);
void DrawSlabBracketSection(BracketPage& page);      // variants 1 and 3
void DrawFrontFaceBracketSection(BracketPage& page); // variant 2
void WriteBracketInputData(BracketPage& page);

// The warning text of an analysis that did not settle, in a language (0 German .. 3 French), from
// the report texts.
std::string bracketNotConvergedText(int32_t languageIndex);
