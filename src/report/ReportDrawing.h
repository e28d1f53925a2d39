#pragma once

#include <cstdint>
#include <string>

#include "model/ViewInput.h"
#include "platform/printdoc/PrintDocument.h"

class ReportPageEngine;

// The drawing operations the report's scaled drawings share: text measuring, styled lines, arrows,
// arcs of short lines, dimension lines, the nut in side view, the load labels and the bolt assembly
// with its tension labels.
//
// Positions are report units on the page (x right, y down, relative to the printable area); lengths
// of the position are millimetres times sketchScale. Every operation creates its objects on the page
// it names and keeps no reference to them. The model is the one the drawing reads: a sketch passes
// its own value copy, and the operations write only its out-value barDrawLength.

// Page selectors: each call names the page it draws on.
struct OnFirstPage {};
struct OnSecondPage {};
inline constexpr OnFirstPage Page1{};
inline constexpr OnSecondPage Page2{};

inline constexpr const char* kFirstPageName = "Page1";
inline constexpr const char* kSecondPageName = "Page2";

// Colours of the report drawings (blue in the high byte).
inline constexpr printdoc::Color kLoadGreen = 0x1DDC22; // red 34, green 220, blue 29
inline constexpr printdoc::Color kConcreteGrey = 0xABA9A8;
inline constexpr printdoc::Color kChannelLight = 0xE3E3E3; // the light 3D colour of the desktop
// The face the drawing labels use: the report's default face, as the page engine names it.
inline constexpr const char* kDrawingFontName = "Arial";

// Colour of a second-page colour code: 0 load green, 1 blue, 2 red, anything else black.
printdoc::Color colourOfCode(int32_t code);

class ReportDrawing {
public:
    ReportDrawing(ReportPageEngine& engine, ViewInput& model, float sketchScale, char decimalSeparator);

    ReportPageEngine& engine;
    ViewInput& model;
    float sketchScale; // s, report units per mm
    char decimalSeparator;

    // Width and height of the text in that font.
    struct TextSize {
        float width = 0;
        float height = 0;
    };
    TextSize MeasureText(int32_t fontSize, const std::string& fontName, const std::string& text);

    // One line on the current page. Style 1 solid, 2 dotted, 3 dash-dot, any other solid; colour -1
    // is white. colour is a colour value (blue in the high byte).
    void AddStyledLine(int32_t lineWidth, int32_t style, int32_t colour, float left, float top, float width,
                       float height);

    // Arrows of five lines (shaft, two barbs, two inner lines); direction 1 runs toward -x (-y), any
    // other value toward +x (+y); the tip is at the far end.
    void DrawHorizontalArrow(OnFirstPage, int32_t direction, float x, float y, float length); // load green
    void DrawHorizontalArrow(OnSecondPage, int32_t direction, int32_t colourCode, float x, float y,
                             float length);
    // Colour flag 0 blue, any other value red.
    void DrawVerticalArrow(OnFirstPage, int32_t direction, int32_t colourFlag, float x, float y,
                           float length);
    void DrawVerticalArrow(OnSecondPage, int32_t direction, int32_t colourCode, float x, float y,
                           float length);

    // The one arc primitive: whole steps of `step` degrees from `start` toward `end` (counter-clockwise
    // for a positive step, 0 degrees pointing right, 90 up), one line per step. A step of 0, or a
    // non-finite step or angle, draws nothing.
    void drawArc(const std::string& pageName, float cx, float cy, float r, float start, float end, float step,
                 printdoc::Color colour);
    // Its spellings: black on the first page; colour code on the second page; the appendix's argument
    // order on the current page and on the first page.
    void DrawArc(OnFirstPage, float cx, float cy, float r, float start, float end, float step);
    void DrawArc(OnSecondPage, int32_t colourCode, float cx, float cy, float r, float start, float end,
                 float step);
    void DrawArc(float step, float end, float start, float r, float cy, float cx);
    void DrawFirstPageArc(float step, float end, float start, float r, float cy, float cx);

    // Dimension lines from (x, y) to the right or downward: two extension lines, the dimension line and
    // two grey end dots. Side flag 0 puts 0.4 of the extension length before the line, others 0.6.
    void DrawHorizontalDimension(OnFirstPage, int32_t side, float x, float y, float length);
    void DrawHorizontalDimension(OnSecondPage, int32_t side, float x, float y, float length);
    void DrawVerticalDimension(OnFirstPage, int32_t side, float x, float y, float length);
    void DrawVerticalDimension(OnSecondPage, int32_t side, float x, float y, float length);

    // Eighteen lines of a hexagon nut of bolt size m standing on y, its left side at x (current page).
    void DrawNutSideView(int32_t boltSize, float x, float y);

    // Load labels of load j on the first page (font size - 2, bold, measured at the full size).
    void AddShearYLabels(int32_t j, int32_t fontSize, float x, float y);
    void AddShearXLabels(int32_t j, int32_t fontSize, float x, float y);
    // Tension labels (first page) and the bolt assembly (current page); (x, y) is the middle of the
    // fixture at the load.
    void DrawTensionLabelsAndBolt(int32_t j, int32_t fontSize, float x, float y);

    // One welded bar with a 90-degree bend and a tail along the channel, on the named page: side o
    // (+1 bar above the point, -1 below), direction sigma (+1 tail toward -x, -1 toward +x), the bar's
    // foot (x, y), diameter d, leg length lq, welded length lw, reduction b.
    void drawWeldedBarHook(const std::string& pageName, int32_t side, int32_t direction, float x, float y,
                           float d, float legLength, float weldedLength, float reduction);
    // The same on the first page.
    void DrawWeldedBarWithBend(int32_t side, int32_t direction, float x, float y, float d, float legLength,
                               float weldedLength, float reduction);

    // Object helpers for the drawings built on these operations.
    printdoc::Page& pageNamed(const std::string& pageName) const;
    printdoc::Page& currentPage() const;
    void line(printdoc::Page& page, float left, float top, float width, float height,
              printdoc::Color colour = printdoc::kBlack, double lineWidth = 1,
              printdoc::LineStyle style = printdoc::LineStyle::Solid);
    void shape(printdoc::Page& page, printdoc::ShapeKind kind, float left, float top, float width,
               float height, printdoc::Color fill, printdoc::Color frameColour = printdoc::kBlack);
    // A bold label; rotation 0 or 90.
    void label(printdoc::Page& page, const std::string& text, int32_t fontSize, printdoc::Color colour,
               int rotation, float left, float top, float width, float height);

    // "Vyd3=12.50kN": name, load number, "=", value with two decimals, "kN".
    std::string loadLabelText(const std::string& name, int32_t j, float value) const;
    // A length label: fixed, no decimals.
    std::string lengthText(float value) const;

private:
    void drawArrow(const std::string& pageName, bool vertical, int32_t direction, printdoc::Color colour,
                   float x, float y, float length);
    void drawDimension(const std::string& pageName, bool vertical, int32_t side, float x, float y,
                       float length);
};
