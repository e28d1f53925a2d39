#pragma once

// The program's two colour encodings in one place, with the conversion between them.
//  - Rgb: 0x00RRGGBB, as the windows' controls and the screen take a colour.
//  - Bgr: 0x00BBGGRR, red in the low byte, as the drawings and the report name their colours.
// (The 3D scene's colours are floating-point RGBA of their own, made from these where needed.)

#include <cstdint>

namespace color {

using Rgb = std::uint32_t;
using Bgr = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
    return (Rgb(r & 0xFF) << 16) | (Rgb(g & 0xFF) << 8) | Rgb(b & 0xFF);
}
constexpr int rgbRed(Rgb c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int rgbGreen(Rgb c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int rgbBlue(Rgb c) {
    return static_cast<int>(c & 0xFF);
}

constexpr Bgr bgr(int r, int g, int b) {
    return (Bgr(b & 0xFF) << 16) | (Bgr(g & 0xFF) << 8) | Bgr(r & 0xFF);
}
constexpr int bgrRed(Bgr c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int bgrGreen(Bgr c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int bgrBlue(Bgr c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr Rgb toRgb(Bgr c) {
    return rgb(bgrRed(c), bgrGreen(c), bgrBlue(c));
}

static_assert(toRgb(0x0000FF) == 0xFF0000); // red
static_assert(toRgb(0x123456) == 0x563412);

} // namespace color
