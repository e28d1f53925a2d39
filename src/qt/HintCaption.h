#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <string>

class QPainter;

// The caption band of a picture hint: the bottom 40 px of the 256 px picture, holding the words
// of what the hint shows, bold, as large as fits (14 px down to 8 px), wrapped and centred.
namespace hintcaption {

inline constexpr int kHintSize = 256;
inline constexpr int kBandHeight = 40;

// The band, and the part of it the words may fill (6 px in from the sides, 2 px from top and
// bottom).
QRectF band();
QRectF textArea();

// The words of a text row as the caption shows them: blanks simplified, without the unit "[mm]"
// when `withoutUnit`.
QString captionText(const std::string& row, bool withoutUnit);

// How a caption is set: the font, the room the wrapped words need and whether that lies within
// the text area (at the smallest size when no size fits).
struct Layout {
    QFont font;
    QRectF needed;
    bool fits = false;
};
Layout layout(const QString& caption);

// Paints the caption into the band of a hint picture (the band filled before).
void draw(QPainter& p, const QString& caption);

} // namespace hintcaption
