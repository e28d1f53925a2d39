/*
 * Derives text extents from character count and font size alone, so a multi-byte UTF-8 character
 * counts once, while font name and bold flag have no effect.
 */
#include "platform/printdoc/TextMeasurer.h"

#include <cmath>

#include "platform/base/Utf8.h"

namespace printdoc {

size_t utf8Length(const std::string& text) {
    return utf8::length(text);
}

TextExtent FixedPitchTextMeasurer::measure(const std::string&, double fontSize, bool,
                                           const std::string& text) const {
    double pixelSize = fontSize * 4.0 / 3.0;
    return TextExtent{std::round(static_cast<double>(utf8Length(text)) * pixelSize / 2.0),
                      std::round(pixelSize)};
}

} // namespace printdoc
