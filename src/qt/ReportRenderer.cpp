/*
 * Paints report pages in report units and supplies the fonts, pictures and text sizes that go with
 * them. renderPage maps the sheet onto the painter and hands the objects of the bands, then those
 * of the page, to paintObject. Text goes on to paintReportText and TextPainter, which parses the
 * markup, breaks lines and draws them. Drawing and QtReportTextMeasurer both take their fonts from
 * reportQFont, so a change there affects the measured sizes as well as the painted text.
 */
#include "qt/ReportRenderer.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "platform/printdoc/TextMarkup.h"

using namespace printdoc;

namespace {

// Inner padding of a text object between its bounds and its text.
constexpr double kGapX = 2.0;
constexpr double kGapY = 1.0;
// Sub- and superscripts print at two thirds of the size, shifted by these parts of the pixel size.
constexpr double kScriptScale = 2.0 / 3.0;
// Y grows downwards, so the positive shift lowers and the negative one raises. A 12 point font has
// a pixel size of 16: subscripts move down by 4, superscripts up by 6.4, and both print at 8
// points.
constexpr double kSubShift = 0.25;
constexpr double kSuperShift = -0.4;

QColor toQColor(Color c) {
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

Qt::PenStyle toPenStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        return Qt::SolidLine;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

// The width is in report units and scales with the page. Flat caps end a line exactly at its end
// points, and mitred joins keep the corners of rectangles sharp.
QPen reportPen(Color color, double width, LineStyle style) {
    QPen pen(toQColor(color), width, toPenStyle(style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QRectF toQRect(const Rect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

// One piece of a printed line in one style.
struct Fragment {
    // Text as displayed, after the conversion of symbol characters; the width is measured in the
    // fragment's own script and weight.
    QString text;
    Script script = Script::Baseline;
    bool bold = false;
    double width = 0;
};

struct VisualLine {
    std::vector<Fragment> fragments;
    double width = 0;
};

// Lays out and paints one text object in logical coordinates of report units.
class TextPainter {
public:
    TextPainter(QPainter& painter, const TextObject& object, int pageNumber, int totalPages)
        : painter_(painter), object_(object) {
        // Must be set before font() is called below, which sizes the font by it.
        dpiY_ = painter.device() ? painter.device()->logicalDpiY() : 96;
        symbol_ = isSymbolFont(object.font.name);
        std::string text =
            object.allowExpressions ? substitutePageFields(object.text, pageNumber, totalPages) : object.text;
        // The page fields are already filled in here, so the markup parser sees the final text.
        // Each resulting TextLine is wrapped on its own in paint().
        lines_ = parseMarkup(text, object.allowMarkup);
        const QFont base = font(Script::Baseline, false);
        QFontMetricsF fm(base, painter.device());
        ascent_ = fm.ascent();
        // The line height comes from the baseline font alone, so lines with sub- or superscripts
        // are spaced like the others.
        lineHeight_ = fm.lineSpacing();
        pixelSize_ = object.font.size * 96.0 / 72.0;
    }

    void paint() {
        const Rect& b = object_.bounds;
        painter_.save();
        double boxWidth = b.width, boxHeight = b.height;
        if (object_.rotation == 90) {
            // Turned counter-clockwise: the text reads from the bottom to the top of the box.
            painter_.translate(b.left, b.top + b.height);
            // After the turn x runs up the box and y runs to the right, hence the swapped sizes: a
            // box 20 wide and 100 high is laid out as one 100 wide and 20 high.
            painter_.rotate(-90);
            std::swap(boxWidth, boxHeight);
        } else {
            painter_.translate(b.left, b.top);
        }
        const double available = boxWidth - 2 * kGapX;
        std::vector<VisualLine> lines;
        for (const TextLine& line : lines_)
            wrap(line, available, lines);

        // The line count must be known before the first line can be placed. Two lines of 15 in a
        // box 40 high start at 5 when centred and at 40 - 1 - 30 = 9 at the bottom. Nothing is
        // clipped here, so text taller than its box runs over the edges.
        const double total = lineHeight_ * static_cast<double>(lines.size());
        double y = kGapY;
        if (object_.vAlign == VAlign::Center) y = (boxHeight - total) / 2;
        if (object_.vAlign == VAlign::Bottom) y = boxHeight - kGapY - total;
        for (const VisualLine& line : lines) {
            double x = kGapX;
            if (object_.hAlign == HAlign::Center) x = (boxWidth - line.width) / 2;
            if (object_.hAlign == HAlign::Right) x = boxWidth - kGapX - line.width;
            const double baseline = y + ascent_;
            for (const Fragment& f : merged(line.fragments)) {
                painter_.setFont(font(f.script, f.bold));
                painter_.setPen(toQColor(object_.font.color));
                double shift = f.script == Script::Sub     ? kSubShift * pixelSize_
                               : f.script == Script::Super ? kSuperShift * pixelSize_
                                                           : 0.0;
                painter_.drawText(QPointF(x, baseline + shift), f.text);
                // Advances by the widths measured in wrap(), the same ones that make up
                // line.width, so alignment and drawing agree.
                x += f.width;
            }
            y += lineHeight_;
        }
        painter_.restore();
    }

private:
    // A run's bold adds to the object's own bold and cannot switch it off.
    QFont font(Script script, bool bold) const {
        double size = object_.font.size * (script == Script::Baseline ? 1.0 : kScriptScale);
        return reportQFont(object_.font.name, size, object_.font.bold || bold, dpiY_);
    }

    // Neighbouring pieces of one style are drawn as one string, so that blanks stay in the text.
    static std::vector<Fragment> merged(const std::vector<Fragment>& fragments) {
        std::vector<Fragment> out;
        for (const Fragment& f : fragments) {
            if (!out.empty() && out.back().script == f.script && out.back().bold == f.bold) {
                out.back().text += f.text;
                // The widths are summed, not measured again. Kerning is off in reportQFont, so no
                // pair adjustment arises where two pieces meet.
                out.back().width += f.width;
            } else {
                out.push_back(f);
            }
        }
        return out;
    }

    double advance(const QString& text, Script script, bool bold) const {
        return QFontMetricsF(font(script, bold), painter_.device()).horizontalAdvance(text);
    }

    QString displayText(const std::string& utf8) const {
        // Symbol text has to become Unicode because reportFontFamily prints that font with an
        // ordinary sans face.
        return QString::fromStdString(symbol_ ? symbolToUnicode(utf8) : utf8);
    }

    // Breaks one logical line into printed lines at blanks; a word wider than the line is broken
    // between characters.
    void wrap(const TextLine& line, double available, std::vector<VisualLine>& out) const {
        // A stretch of only blanks or of no blanks. It may hold several fragments, since a word
        // can change style in the middle, and it is kept together when lines are broken.
        struct Atom {
            std::vector<Fragment> fragments;
            bool blank = false;
            double width = 0;
        };
        std::vector<Atom> atoms;
        for (const TextRun& run : line) {
            const QString text = displayText(run.text);
            int start = 0;
            while (start < text.size()) {
                const bool blank = text[start] == QLatin1Char(' ');
                int end = start;
                while (end < text.size() && (text[end] == QLatin1Char(' ')) == blank)
                    ++end;
                Fragment f{text.mid(start, end - start), run.script, run.bold, 0};
                f.width = advance(f.text, f.script, f.bold);
                // A word continues across a change of style ("N" followed by a subscript "Ed").
                if (!atoms.empty() && atoms.back().blank == blank && start == 0) {
                    atoms.back().fragments.push_back(f);
                    atoms.back().width += f.width;
                } else {
                    atoms.push_back(Atom{{f}, blank, f.width});
                }
                start = end;
            }
        }

        VisualLine current;
        // Blanks wait here until the next word shows whether the line goes on. If it breaks,
        // flush() drops them, so the new line starts with the word.
        std::vector<Fragment> pendingBlank;
        double pendingWidth = 0;
        auto append = [](VisualLine& l, const Fragment& f) {
            l.fragments.push_back(f);
            l.width += f.width;
        };
        auto flush = [&] {
            out.push_back(std::move(current));
            current = VisualLine{};
            pendingBlank.clear();
            pendingWidth = 0;
        };
        for (const Atom& atom : atoms) {
            if (atom.blank) {
                pendingBlank.insert(pendingBlank.end(), atom.fragments.begin(), atom.fragments.end());
                pendingWidth += atom.width;
                continue;
            }
            const bool wraps = object_.wordWrap && available > 0;
            // With 100 available, a line at 60, a blank of 5 and a word of 40 make 105, so the
            // word moves to the next line. The check for an empty line avoids an empty printed
            // line before the first word.
            if (wraps && !current.fragments.empty() && current.width + pendingWidth + atom.width > available)
                flush();
            for (const Fragment& f : pendingBlank)
                append(current, f);
            pendingBlank.clear();
            pendingWidth = 0;
            // Reached with an overflow only when the line is empty or holds nothing but leading
            // blanks; in the other cases the word was found to fit or the line was flushed above.
            if (wraps && current.width + atom.width > available) {
                // Too long for a line of its own: break between characters.
                for (const Fragment& f : atom.fragments) {
                    for (int i = 0; i < f.text.size(); ++i) {
                        Fragment ch{f.text.mid(i, 1), f.script, f.bold, 0};
                        ch.width = advance(ch.text, ch.script, ch.bold);
                        // A line takes at least one character, even one wider than the space. With
                        // 25 available and characters 10 wide, each line gets two. The last
                        // characters stay in current, so the following word can share their line.
                        if (!current.fragments.empty() && current.width + ch.width > available) flush();
                        append(current, ch);
                    }
                }
            } else {
                for (const Fragment& f : atom.fragments)
                    append(current, f);
            }
        }
        // Blanks at the end of the text are kept (they may matter for right alignment).
        for (const Fragment& f : pendingBlank)
            append(current, f);
        // Pushed even when empty, so that an empty line of the text still takes up one line
        // height.
        out.push_back(std::move(current));
    }

    QPainter& painter_;
    const TextObject& object_;
    std::vector<TextLine> lines_;
    double dpiY_ = 96;
    bool symbol_ = false;
    double ascent_ = 0;
    double lineHeight_ = 0;
    double pixelSize_ = 0;
};

} // namespace

void paintReportText(QPainter& painter, const TextObject& t, int pageNumber, int totalPages) {
    const QRectF r = toQRect(t.bounds);
    // Fill first, then frame, then text, so that the later parts stay visible over the earlier
    // ones.
    if (t.fill) painter.fillRect(r, toQColor(*t.fill));
    if (t.frame.any()) {
        painter.setPen(reportPen(t.frame.color, t.frame.width, t.frame.style));
        if (t.frame.top) painter.drawLine(r.topLeft(), r.topRight());
        if (t.frame.bottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (t.frame.left) painter.drawLine(r.topLeft(), r.bottomLeft());
        if (t.frame.right) painter.drawLine(r.topRight(), r.bottomRight());
    }
    TextPainter(painter, t, pageNumber, totalPages).paint();
}

namespace {

// Each kind sets the pen it needs, as the pen left by the previous object is still active.
// Coordinates are relative to the origin that renderPage has set for the band or the page.
void paintObject(QPainter& painter, const ReportObject& object, int pageNumber, int totalPages) {
    if (const auto* t = std::get_if<TextObject>(&object)) {
        paintReportText(painter, *t, pageNumber, totalPages);
    } else if (const auto* l = std::get_if<LineObject>(&object)) {
        painter.setPen(reportPen(l->color, l->lineWidth, l->style));
        const Rect& b = l->bounds;
        // Runs from the top left corner of the bounds to the opposite one, so a height of 0 gives
        // a horizontal line and a width of 0 a vertical one.
        painter.drawLine(QPointF(b.left, b.top), QPointF(b.left + b.width, b.top + b.height));
    } else if (const auto* s = std::get_if<ShapeObject>(&object)) {
        painter.setPen(reportPen(s->frameColor, s->frameWidth, s->frameStyle));
        painter.setBrush(s->fill ? QBrush(toQColor(*s->fill)) : QBrush(Qt::NoBrush));
        if (s->kind == ShapeKind::Ellipse)
            painter.drawEllipse(toQRect(s->bounds));
        else
            painter.drawRect(toQRect(s->bounds));
        painter.setBrush(Qt::NoBrush);
    } else if (const auto* p = std::get_if<PictureObject>(&object)) {
        if (p->resourceName.empty()) return;
        const QImage image = reportPicture(p->resourceName);
        // A picture that cannot be loaded is skipped without an error; missingPictures() is the
        // way to find it beforehand.
        if (image.isNull()) return;
        const QRectF bounds = toQRect(p->bounds);
        if (p->stretched) {
            painter.drawImage(bounds, image);
        } else {
            // Natural size (one image pixel per report unit), cut to the object's bounds.
            painter.save();
            // Intersecting keeps a clip already set on the painter. An image of 150 by 80 pixels
            // in bounds of 100 by 100 shows its left 100 columns and leaves the lowest 20 units
            // empty.
            painter.setClipRect(bounds, Qt::IntersectClip);
            painter.drawImage(QRectF(bounds.topLeft(), QSizeF(image.width(), image.height())), image);
            painter.restore();
        }
    }
}

} // namespace

// Names are compared without regard to case, an empty name counts as Arial, and a name not listed
// here is passed on unchanged.
QString reportFontFamily(const std::string& reportFontName) {
    const QString name = QString::fromStdString(reportFontName);
    if (name.isEmpty() || name.compare("Arial", Qt::CaseInsensitive) == 0 ||
        name.compare("Symbol", Qt::CaseInsensitive) == 0 ||
        name.compare("Helvetica", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
    if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    return name;
}

QFont reportQFont(const std::string& name, double pointSize, bool bold, double deviceDpiY) {
    QFont font;
    // Chinese texts fall back to the CJK face.
    font.setFamilies({reportFontFamily(name), QStringLiteral("WenQuanYi Micro Hei")});
    // Cancels the device resolution: 12 points at 600 dpi become 1.92 points, which are 16 pixels
    // there, just as 12 points are at 96 dpi. The painter's scale then does the enlarging.
    font.setPointSizeF(pointSize * 96.0 / deviceDpiY);
    font.setBold(bold);
    // Hinting would fit the glyphs to the pixels of one device, so that widths and line breaks
    // could differ between screen and paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QImage reportPicture(const std::string& resourceName) {
    QString path = QString::fromStdString(resourceName);
    if (!path.startsWith(QLatin1Char(':'))) path.prepend(QStringLiteral(":/"));
    // "logo" becomes ":/logo.png", while "logo.bmp" keeps its suffix. The image is loaded again on
    // each call.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    return QImage(path);
}

void ReportRenderer::renderPage(QPainter& painter, int pageIndex, const QRectF& paperRect) const {
    const Page& page = document_.page(pageIndex);
    const int pageNumber = pageIndex + 1;
    const int total = document_.pageCount();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.translate(paperRect.topLeft());
    // The width alone sets the scale for both directions, so paperRect should have the proportions
    // of the paper. A sheet of 800 units in a rectangle 400 wide is painted at 0.5.
    const double scale = paperRect.width() / page.paperWidth();
    painter.scale(scale, scale);
    // Everything is placed relative to the printable area.
    painter.translate(page.marginLeftMm * kUnitsPerMm, page.marginTopMm * kUnitsPerMm);
    for (const auto& band : page.bands) {
        painter.save();
        // Objects in a band are placed relative to the band; the restore below undoes this shift
        // before the next band.
        painter.translate(band->bounds.left, band->bounds.top);
        for (const auto& object : band->objects)
            paintObject(painter, object, pageNumber, total);
        painter.restore();
    }
    // Painted after the bands, so the page's own objects lie on top of them.
    for (const auto& object : page.objects)
        paintObject(painter, object, pageNumber, total);
    painter.restore();
}

// Tries to load each named picture in the document, so the cost grows with their number. A name
// used several times is listed once, and pictures without a name are ignored, as they are when
// painting.
QStringList ReportRenderer::missingPictures() const {
    QStringList missing;
    auto check = [&](const ReportObject& object) {
        const auto* p = std::get_if<PictureObject>(&object);
        if (p && !p->resourceName.empty() && reportPicture(p->resourceName).isNull()) {
            const QString name = QString::fromStdString(p->resourceName);
            if (!missing.contains(name)) missing << name;
        }
    };
    for (int i = 0; i < document_.pageCount(); ++i) {
        const Page& page = document_.page(i);
        for (const auto& band : page.bands)
            for (const auto& object : band->objects)
                check(object);
        for (const auto& object : page.objects)
            check(object);
    }
    return missing;
}

TextExtent QtReportTextMeasurer::measure(const std::string& fontName, double fontSize, bool bold,
                                         const std::string& text) const {
    // A 96-dpi device, so that the metrics come out in report units.
    QImage device(1, 1, QImage::Format_ARGB32);
    // 3780 dots per metre are 96.01 dpi, which the image reports as 96.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const QFont font = reportQFont(fontName, fontSize, bold, device.logicalDpiY());
    QFontMetricsF fm(font, &device);
    // The text is measured as a single line: markup is not parsed and no line is broken. The
    // symbol conversion must match the one in TextPainter, or the width would belong to other
    // characters.
    const QString display = QString::fromStdString(isSymbolFont(fontName) ? symbolToUnicode(text) : text);
    // Rounded up so that the text fits the size returned: 41.2 by 14.3 gives 42 by 15. The padding
    // that TextPainter keeps inside the bounds is not included.
    return TextExtent{std::ceil(fm.horizontalAdvance(display)), std::ceil(fm.height())};
}
