#include "platform/printdoc/TextMeasurer.h"

#include <cmath>

namespace printdoc {

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

TextExtent FixedPitchTextMeasurer::measure(const std::string&, double fontSize, bool,
                                           const std::string& text) const {
    double pixelSize = fontSize * 4.0 / 3.0;
    return TextExtent{std::round(static_cast<double>(utf8Length(text)) * pixelSize / 2.0),
                      std::round(pixelSize)};
}

}  // namespace printdoc
