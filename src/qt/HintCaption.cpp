/*
 * Fits a caption into the bottom band of a hint picture; draw() takes its font from layout() and
 * uses the same area and flags, so the text wraps as it was measured.
 */
#include "qt/HintCaption.h"

#include <QFontMetricsF>
#include <QPainter>

namespace hintcaption {

namespace {

constexpr int kLargest = 14;
constexpr int kSmallest = 8;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

QRectF band() {
    return QRectF(0, kHintSize - kBandHeight, kHintSize, kBandHeight);
}

QRectF textArea() {
    return band().adjusted(6, 2, -6, -2);
}

QString captionText(const std::string& row, bool withoutUnit) {
    QString text = QString::fromStdString(row);
    if (withoutUnit) text.remove(QStringLiteral("[mm]"));
    // Runs after the removal to close the gap it leaves: "Width [mm] left" becomes "Width left".
    return text.simplified();
}

Layout layout(const QString& caption) {
    const QRectF area = textArea();
    Layout out;
    out.font = QFont(QStringLiteral("DejaVu Sans"));
    out.font.setBold(true);
    // Tries the largest size first and stops at the first that fits; if none does, the 8 px font
    // and its measure remain with fits false.
    for (int px = kLargest; px >= kSmallest; --px) {
        out.font.setPixelSize(px);
        out.needed = QFontMetricsF(out.font).boundingRect(area, kFlags, caption);
        out.fits = out.needed.height() <= area.height() && out.needed.width() <= area.width();
        if (out.fits) break;
    }
    return out;
}

void draw(QPainter& p, const QString& caption) {
    p.setFont(layout(caption).font);
    p.drawText(textArea(), kFlags, caption);
}

} // namespace hintcaption
