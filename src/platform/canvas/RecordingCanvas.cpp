/*
 * Turns drawing calls into a log and the log into text. The draw overrides pass their coordinates
 * to record, which stores them with a copy of the pen, brush and font of that moment, so later
 * state changes leave earlier entries alone. dump walks the log in order and writes state lines
 * just where the state in use has changed. Text sizes are computed from the character count, with
 * no real font involved.
 */
#include "platform/canvas/RecordingCanvas.h"

#include "platform/base/Utf8.h"
#include <cstdio>
#include <optional>
#include <sstream>

namespace canvas {

namespace {

std::string hex(Rgb color) {
    // Exactly enough for '#', six digits and the closing zero; the mask below keeps the number to
    // six digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
    return buffer;
}

const char* styleName(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return "solid";
    case PenStyle::Dot:
        return "dot";
    case PenStyle::DashDot:
        return "dashdot";
    }
    return "?";
}

} // namespace

int RecordingCanvas::formulaWidth(const std::string& text, int height) {
    // A character is 0.6 of the height wide, rounded to the nearest pixel at the end: 3 characters
    // at height 13 give (234 + 5) / 10 = 23.
    return (static_cast<int>(utf8::length(text)) * height * 6 + 5) / 10;
}

void RecordingCanvas::record(const char* op, int a, int b, int c, int d, const std::string& text) {
    calls_.push_back(Call{op, a, b, c, d, text, pen(), brushColor(), font()});
}

void RecordingCanvas::onResize(int, int) {}
void RecordingCanvas::drawLine(Point from, Point to) {
    record("line", from.x, from.y, to.x, to.y);
}
void RecordingCanvas::drawRectangle(int left, int top, int right, int bottom) {
    record("rect", left, top, right, bottom);
}
void RecordingCanvas::drawEllipse(int left, int top, int right, int bottom) {
    record("ellipse", left, top, right, bottom);
}
void RecordingCanvas::drawText(int x, int y, const std::string& text) {
    record("text", x, y, 0, 0, text);
}
int RecordingCanvas::measureWidth(const std::string& text) const {
    return formulaWidth(text, font().height);
}
int RecordingCanvas::measureHeight(const std::string&) const {
    return font().height;
}

std::string RecordingCanvas::dump() const {
    std::ostringstream out;
    // An empty optional differs from every value, so the first call that uses a state writes it
    // out.
    std::optional<Pen> pen;
    std::optional<Rgb> brush;
    std::optional<Font> font;
    const Call* previous = nullptr;
    for (const Call& call : calls_) {
        // A line that goes on from where the last one ended, with the same pen, extends its line.
        const bool continues = call.op == "line" && previous && previous->op == "line" &&
                               previous->pen == call.pen && previous->c == call.a && previous->d == call.b;
        // Set before the continue below, so that a third line is compared with the second and not
        // with the start of the chain.
        previous = &call;
        if (continues) {
            out.seekp(-1, std::ios_base::cur);
            out << ' ' << call.c << ',' << call.d << '\n';
            continue;
        }
        const bool usesPen = call.op == "line" || call.op == "rect" || call.op == "ellipse";
        const bool usesBrush = call.op == "rect" || call.op == "ellipse" || call.op == "text";
        if (usesPen && pen != call.pen) {
            pen = call.pen;
            out << "pen " << hex(pen->color) << ' ' << pen->width << ' ' << styleName(pen->style) << '\n';
        }
        if (usesBrush && brush != call.brush) {
            brush = call.brush;
            out << "brush " << hex(*brush) << '\n';
        }
        if (call.op == "text" && font != call.font) {
            font = call.font;
            out << "font " << font->height << " w" << font->weight << " e" << font->escapement << ' '
                << hex(font->color) << ' ' << font->face << '\n';
        }
        out << call.op << ' ';
        if (call.op == "text")
            out << call.a << ',' << call.b << " \"" << call.text << "\"\n";
        else
            out << call.a << ',' << call.b << ' ' << call.c << ',' << call.d << '\n';
    }
    return out.str();
}

} // namespace canvas
