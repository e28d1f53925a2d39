#pragma once

#include "platform/base/Color.h"
#include <cstdint>
#include <string>

namespace canvas {

// A colour as the interface shows it: 0x00RRGGBB.
using Rgb = color::Rgb;

// Colours as the views name them: 0x00BBGGRR, red in the low byte.
using TColor = color::Bgr;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor cl3DLight = 0xFF000016; // system colour, drawn as the fixed grey 0xE3E3E3

// The one conversion from a view colour to the interface's colour.
Rgb ToUiColor(TColor color);

enum class PenStyle { Solid, Dot, DashDot };

struct Pen {
    Rgb color = 0x000000;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Font {
    std::string face = "Liberation Sans";
    int height = 13;    // pixel height of the text cell
    int weight = 400;   // 400 normal, 700 bold, 1000 the label weight
    int escapement = 0; // tenths of a degree counter-clockwise; 899 reads upwards
    Rgb color = 0x000000;
    bool operator==(const Font&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A stateful 2D surface in whole pixels, x to the right and y downwards. Lines, outlines and text
// use the pen, brush and font in force. rectangle and ellipse fill the box with the brush and
// outline it with the pen; the right and bottom edges of the box are excluded. textOut fills the
// text cell with the brush colour first (opaque) and places the cell's top-left corner at (x, y),
// the corner about which a rotated font turns.
class Canvas {
public:
    virtual ~Canvas() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Sets the surface size; a backend keeps what it painted where the new size still covers it.
    void resize(int width, int height);

    const Pen& pen() const { return pen_; }
    Rgb brushColor() const { return brush_; }
    const Font& font() const { return font_; }
    Point penPosition() const { return position_; }

    void setPenColor(TColor color) { pen_.color = ToUiColor(color); }
    void setPenWidth(int width) { pen_.width = width; }
    void setPenStyle(PenStyle style) { pen_.style = style; }
    void setBrushColor(TColor color) { brush_ = ToUiColor(color); }
    void setFontColor(TColor color) { font_.color = ToUiColor(color); }
    void setFontHeight(int height) { font_.height = height; }
    void setFontBold(bool bold) { font_.weight = bold ? 700 : 400; }
    // Replaces face, height, weight and escapement; the font colour stays.
    void setFont(const std::string& face, int height, int weight, int escapement);

    void moveTo(int x, int y) { position_ = {x, y}; }
    void lineTo(int x, int y);
    void rectangle(int left, int top, int right, int bottom) { drawRectangle(left, top, right, bottom); }
    void ellipse(int left, int top, int right, int bottom) { drawEllipse(left, top, right, bottom); }
    void textOut(int x, int y, const std::string& text) { drawText(x, y, text); }
    // Size of the text cell with the current font, unrotated.
    int textWidth(const std::string& text) const { return measureWidth(text); }
    int textHeight(const std::string& text) const { return measureHeight(text); }

protected:
    virtual void onResize(int width, int height) = 0;
    virtual void drawLine(Point from, Point to) = 0;
    virtual void drawRectangle(int left, int top, int right, int bottom) = 0;
    virtual void drawEllipse(int left, int top, int right, int bottom) = 0;
    virtual void drawText(int x, int y, const std::string& text) = 0;
    virtual int measureWidth(const std::string& text) const = 0;
    virtual int measureHeight(const std::string& text) const = 0;

private:
    int width_ = 0;
    int height_ = 0;
    Pen pen_;
    Rgb brush_ = 0xFFFFFF;
    Font font_;
    Point position_;
};

} // namespace canvas
