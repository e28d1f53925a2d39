/*
 * Draws each text into a picture of its own, then packs those pictures into one. The packing takes
 * two passes: the first only settles a corner for each picture, so that the total height is known
 * and checked before the large image is allocated, and the second copies the pixels. Texts,
 * pictures and corners are matched by index, so the three lists must stay in step.
 */
#include "qt/SceneTextAtlas.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

QImage sceneTextImage(const std::string& text, const scene::BitmapFont& font) {
    const int cellW = std::max(1, static_cast<int>(font.cellWidth * 2));
    const int cellH = std::max(1, static_cast<int>(font.cellHeight * 2));
    // Whole code points, so that a character beyond 16 bits still takes one cell.
    const QList<uint> chars = QString::fromStdString(text).toUcs4();
    // An empty text still gets a picture one pixel wide, which the painter can open.
    QImage image(std::max<int>(1, cellW * static_cast<int>(chars.size())), cellH, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont qfont(QString::fromStdString(font.family));
    qfont.setStyleHint(QFont::TypeWriter);
    qfont.setPixelSize(cellH * 7 / 8);
    painter.setFont(qfont);
    painter.setPen(Qt::white);
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
        const uint c = chars[i];
        // A character outside the font's range leaves its cell blank; those after it keep their
        // places.
        if (c < static_cast<uint>(font.firstChar) || c > static_cast<uint>(font.lastChar)) continue;
        painter.drawText(QRect(i * cellW, 0, cellW, cellH), Qt::AlignCenter,
                         QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
    }
    painter.end();
    return image;
}

SceneTextAtlas makeSceneTextAtlas(const std::vector<std::string>& texts, const scene::BitmapFont& font,
                                  int maxSize) {
    SceneTextAtlas atlas;
    std::vector<QImage> images;
    int widest = 0;
    for (const std::string& text : texts) {
        images.push_back(sceneTextImage(text, font));
        widest = std::max(widest, images.back().width() + 2);
    }
    // Rows of one height (every text is one cell high), as wide as the texture may be or 2048.
    const int width = std::min(maxSize, std::max(2048, widest));
    const int rowHeight = images.empty() ? 1 : images.front().height() + 2;
    int x = 0, y = 0;
    std::vector<QPoint> corners;
    for (const QImage& image : images) {
        // With a width of 2048 and pictures 1000 wide, two take 2004 and the third starts a new
        // row. A row's first picture never wraps.
        if (x > 0 && x + image.width() + 2 > width) {
            x = 0;
            y += rowHeight;
        }
        corners.emplace_back(x + 1, y + 1);
        x += image.width() + 2;
    }
    const int height = y + rowHeight;
    if (height > maxSize || widest > maxSize) {
        qWarning("The %zu texts of the 3D view do not fit into one texture", texts.size());
        return atlas;
    }
    atlas.image = QImage(width, height, QImage::Format_RGBA8888);
    atlas.image.fill(Qt::transparent);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        const QPoint c = corners[i];
        const int w = image.width(), h = image.height();
        auto pixelAt = [&](int px, int py) {
            return reinterpret_cast<const quint32*>(
                image.constScanLine(std::clamp(py, 0, h - 1)))[std::clamp(px, 0, w - 1)];
        };
        // Runs one pixel past each side; the clamp in pixelAt turns -1 into 0 and h into h - 1.
        for (int py = -1; py <= h; ++py) {
            auto* line = reinterpret_cast<quint32*>(atlas.image.scanLine(c.y() + py));
            for (int px = -1; px <= w; ++px)
                line[c.x() + px] = pixelAt(px, py);
        }
        // A repeated text is drawn again, and its last place is the one kept.
        atlas.at[texts[i]] = QRect(c, image.size());
    }
    return atlas;
}
