#pragma once

#include <string>

// Measuring a text in report units, as the drawing labels need it before they size their boxes.
// The program measures with the fonts it prints with; builder tests use the fixed-pitch measurer,
// whose results are easy to derive by hand.
namespace printdoc {

struct TextExtent {
    double width = 0;
    double height = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height of a one-line text (no mark-up) in the given font and size (points).
    virtual TextExtent measure(const std::string& fontName, double fontSize, bool bold,
                               const std::string& text) const = 0;
};

// Every character is size × 2/3 units wide (half of the 96-dpi pixel size of the font), the height is
// size × 4/3 units (the pixel size); both rounded to whole units, bold or not.
// Example: 10 characters at size 9 measure 60 × 12.
class FixedPitchTextMeasurer : public TextMeasurer {
public:
    TextExtent measure(const std::string& fontName, double fontSize, bool bold,
                       const std::string& text) const override;
};

// Number of characters (Unicode code points) of a UTF-8 text.
size_t utf8Length(const std::string& text);

} // namespace printdoc
