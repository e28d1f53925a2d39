/*
 * Keeps the drawing state shared by the backends and leaves the painting to their overrides.
 */
#include "platform/canvas/Canvas.h"

namespace canvas {

Rgb ToUiColor(TColor color) {
    // This value is no BGR triple: toRgb would turn it into 0x160000.
    if (color == cl3DLight) return 0xE3E3E3;
    return color::toRgb(color);
}

void Canvas::resize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    onResize(width_, height_);
}

void Canvas::setFont(const std::string& face, int height, int weight, int escapement) {
    font_.face = face;
    font_.height = height;
    font_.weight = weight;
    font_.escapement = escapement;
}

void Canvas::lineTo(int x, int y) {
    const Point to{x, y};
    drawLine(position_, to);
    position_ = to;
}

} // namespace canvas
