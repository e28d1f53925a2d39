// Draws the pictures of the picture pack that the program makes itself and writes them, with
// generated.qrc listing them for the resource compiler, into a folder at build time:
// - the picture hints: a demonstration position drawn through the channel views (front, top,
//   section), faded but for what the hint is about, which is outlined; captions from the
//   language tables (German, English, French; 71 to 73 carry no words and serve all languages);
//   the concrete class, the crack state and the two reinforcement densities as small sketches;
// - the language flags (two sizes) and the two design-rule glyphs, as vector drawings.
// "--contact-sheet FILE" also writes all hint pictures side by side into FILE; "--layout FILE" what
// each hint drawn from a view cut out of it and the boxes of the texts the view drew.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/ChannelLayout.h"
#include "drawing/ChannelViews.h"
#include "drawing/Primitives.h"
#include "engine/InputChecks.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/HintPictures.h"
#include "model/InitialState.h"
#include "model/ViewInput.h"
#include "model/WindowNames.h"
#include "qt/HintCaption.h"
#include "qt/QtCanvas.h"
#include "texts/TextTable.h"

namespace {

constexpr int kHintSize = hintcaption::kHintSize;
constexpr int kCaptionBand = hintcaption::kBandHeight; // the caption band at the bottom of every hint
const QColor kAccent(230, 110, 0);
const QColor kCaptionInk(31, 78, 140);
const QColor kBandFill(236, 240, 246);
const QColor kConcrete(0xA8, 0xA9, 0xAB);

// ---- The refresh's progress ------------------------------------------------------------------

// The refresh advances a progress window; here nobody shows one.
struct NoProgress : RefreshProgress {
    void AdvanceProgressBar(int) override {}
};

// A bitmap canvas that keeps the box of every text drawn on it (labels, dimensions, captions),
// in canvas pixels: a level text reaches its width to the right and its height down from its
// corner, a turned one (reading upwards) its height to the right and its width up.
class TextBoxCanvas : public QtCanvas {
public:
    std::vector<QRectF> texts;

protected:
    void drawText(int x, int y, const std::string& text) override {
        const auto w = static_cast<qreal>(measureWidth(text));
        const auto h = static_cast<qreal>(measureHeight(text));
        texts.push_back(font().escapement != 0 ? QRectF(x, y - w, h, w) : QRectF(x, y, w, h));
        QtCanvas::drawText(x, y, text);
    }
};

// The channel canvas of the refresh, a bitmap sized by the zoomed layout.
struct ImageViews : ChannelViewsTarget {
    TextBoxCanvas canvas;
    drawing::ViewSettings settings;
    int width = 0, height = 0;
    CanvasSize SizeChannelCanvas(int w, int h) override {
        width = w;
        height = h;
        return {width, height};
    }
    void ClearChannelCanvas() override {
        canvas.resize(width, height);
        drawing::ClearChannelCanvas(canvas, width, height);
    }
    void DrawChannelFrontView(ViewInput& d, float l, float t) override {
        drawing::DrawChannelFrontView(canvas, d, settings, l, t);
    }
    void DrawChannelTopView(ViewInput& d, float l, float t) override {
        drawing::DrawChannelTopView(canvas, d, settings, l, t);
    }
    void DrawChannelSection(ViewInput& d, float l, float t) override {
        drawing::DrawChannelSection(canvas, d, settings, l, t);
    }
    void ClearScene() override {}
    void BuildScene() override {}
};

// ---- The demonstration position ----------------------------------------------------------------

enum ViewMode { kFront = 1, kTop = 2, kSection = 3 };

// A new project's position made to show every input: a 38/17 channel 300 long with two anchors,
// the edges C1,1 and C2,1 present, one load with tension, shear across and shear along.
std::unique_ptr<Document> DemonstrationPosition() {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->input.profileIndex = 2;
    m->input.channelLength = 300;
    m->input.memberThickness = 200;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 110;
    m->input.edgeC21Present = 1;
    m->input.edgeDistanceC21 = 120;
    m->input.edgeDistanceC12 = 150;
    m->input.edgeDistanceC22 = 150;
    m->input.designLoadsEntered = 1;
    m->input.loadCount = 1;
    for (auto& perProfile : m->input.loadNEdPerProfile)
        perProfile[1] = 8;
    m->input.loadVyEd[1] = 5;
    m->input.loadVxEd[1] = 3;
    return m;
}

// A position as shown: the document and the drawing state the views left.
struct ShownPosition : Document, DrawingState {};

// A position drawn in one view at a fixed scale (px per mm): the bitmap, and the model and the
// drawing state as the views left them (layout, label records).
struct Drawn {
    QImage image;
    std::unique_ptr<ShownPosition> m;
    std::vector<QRectF> texts; // the boxes of the texts the views drew
};

Drawn Draw(const Document& position, int viewMode, float scale) {
    Drawn d{{}, std::make_unique<ShownPosition>(ShownPosition{position, {}}), {}};
    NoProgress progress;
    ImageViews views;
    d.m->viewMode = viewMode;
    d.m->isZoomed = 1;
    d.m->viewScale = scale;
    ShowInputOutcome(d.m->input,
                     Derive(d.m->input, d.m->catalog, d.m->design, d.m->geometry, d.m->derived, progress));
    KeepCheckedValues(d.m->derived, Check(*d.m));
    drawing::DrawChannelViews(*d.m, *d.m, views, CanvasSize{});
    d.image = views.canvas.image().convertToFormat(QImage::Format_ARGB32);
    d.texts = std::move(views.canvas.texts);
    return d;
}

QRectF LabelRect(const DrawingState& m, int record) {
    const drawing::LabelBox b = drawing::LabelBoxOf(m.channelLabelHotSpots[static_cast<size_t>(record)]);
    return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}

// ---- Composing a hint ------------------------------------------------------------------------

// What a hint shows of a drawn view: the part of the bitmap cut out, the colours that stay vivid
// everywhere, the areas that stay vivid and are outlined, and extra marks drawn on top (canvas px).
struct Focus {
    QRectF cut;
    std::vector<QRgb> vividColours;
    std::vector<QRectF> areas;
    std::function<void(QPainter&)> marks;
};

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60;
}

// The cut grown until no text of the view is cut in two: a text it reaches shows whole.
QRectF WholeTexts(QRectF cut, const std::vector<QRectF>& texts) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRectF& text : texts)
            if (cut.intersects(text) && !cut.contains(text)) {
                cut = cut.united(text);
                grown = true;
            }
    }
    return cut;
}

// Per hint drawn from a view, what was cut out and the boxes of the texts the view drew (canvas
// px), one line each: "hint <id> <left> <top> <right> <bottom>", then "text ..." lines.
std::string& Layout() {
    static std::string layout;
    return layout;
}
void AddToLayout(int id, const QRectF& cut, const std::vector<QRectF>& texts) {
    auto box = [](const char* kind, const QRectF& r) {
        return std::string(kind) + " " + std::to_string(r.left()) + " " + std::to_string(r.top()) + " " +
               std::to_string(r.right()) + " " + std::to_string(r.bottom()) + "\n";
    };
    Layout() += box(("hint " + std::to_string(id)).c_str(), cut);
    for (const QRectF& text : texts)
        Layout() += box("text", text);
}

// Fades what is not in focus towards white, outlines the focus areas, and scales the cut (grown to
// whole texts) into the picture area (the hint less its caption band).
QImage Compose(const Drawn& d, const Focus& f, int areaHeight, int id) {
    const QRect within = WholeTexts(f.cut, d.texts).toAlignedRect();
    AddToLayout(id, within, d.texts);
    QImage cut = d.image.copy(within);
    const QPointF origin = within.topLeft();
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            const QPointF at = origin + QPointF(x, y);
            bool vivid = false;
            for (const QRectF& r : f.areas)
                vivid = vivid || r.adjusted(-4, -4, 4, 4).contains(at);
            for (QRgb colour : f.vividColours)
                vivid = vivid || Near(line[x], colour);
            if (vivid) continue;
            const QRgb p = line[x];
            auto fade = [](int v) { return v + (255 - v) * 62 / 100; };
            line[x] = qRgb(fade(qRed(p)), fade(qGreen(p)), fade(qBlue(p)));
        }
    }
    {
        QPainter p(&cut);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-origin);
        const double pen = std::max(2.0, 2.5 * cut.width() / kHintSize);
        p.setPen(QPen(kAccent, pen));
        p.setBrush(Qt::NoBrush);
        for (const QRectF& r : f.areas)
            p.drawRoundedRect(r.adjusted(-4, -4, 4, 4), 6, 6);
        if (f.marks) f.marks(p);
    }
    QImage area(kHintSize, areaHeight, QImage::Format_ARGB32);
    area.fill(Qt::white);
    const QImage scaled =
        cut.scaled(kHintSize - 8, areaHeight - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&area);
    p.drawImage((kHintSize - scaled.width()) / 2, (areaHeight - scaled.height()) / 2, scaled);
    return area;
}

// The finished hint: the picture area above, the caption band below with what `caption` paints
// into the band's inner rectangle.
QImage Finish(const QImage& area, const std::function<void(QPainter&, const QRectF&)>& caption) {
    QImage hint(kHintSize, kHintSize, QImage::Format_ARGB32);
    hint.fill(Qt::white);
    QPainter p(&hint);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, area);
    p.fillRect(hintcaption::band(), kBandFill);
    p.setPen(kCaptionInk);
    caption(p, hintcaption::textArea());
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kHintSize - 1, kHintSize - 1));
    return hint;
}

// A worded caption: bold, as large as fits, wrapped and centred.
QImage Finish(const QImage& area, const QString& caption) {
    return Finish(area, [&caption](QPainter& p, const QRectF&) { hintcaption::draw(p, caption); });
}

// A caption without words, the same in every language: a load component's symbol with its index
// lowered and smaller (V and y give V_y), then its unit in brackets, centred in the band.
QImage FinishWithSymbol(const QImage& area, const QString& symbol, const QString& index,
                        const QString& unit) {
    return Finish(area, [&](QPainter& p, const QRectF& text) {
        QFont large(QStringLiteral("DejaVu Sans")), small(large);
        large.setBold(true);
        large.setPixelSize(18);
        small.setBold(true);
        small.setPixelSize(12);
        const QFontMetricsF bigMetrics(large), smallMetrics(small);
        const QString tail = QStringLiteral(" [") + unit + u']';
        const qreal width = bigMetrics.horizontalAdvance(symbol) + smallMetrics.horizontalAdvance(index) +
                            bigMetrics.horizontalAdvance(tail);
        qreal x = text.center().x() - width / 2;
        const qreal baseline = text.center().y() + (bigMetrics.ascent() - bigMetrics.descent()) / 2;
        p.setFont(large);
        p.drawText(QPointF(x, baseline), symbol);
        x += bigMetrics.horizontalAdvance(symbol);
        p.setFont(small);
        p.drawText(QPointF(x, baseline + 0.3 * smallMetrics.ascent()), index);
        x += smallMetrics.horizontalAdvance(index);
        p.setFont(large);
        p.drawText(QPointF(x, baseline), tail);
    });
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    const double head = 4 * width;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - d * head + n * head / 2);
    tip.lineTo(to - d * head - n * head / 2);
    tip.closeSubpath();
    p.fillPath(tip, colour);
}

void Tag(QPainter& p, QPointF at, const QString& text, double px) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(px));
    p.setFont(font);
    const QRectF box = QFontMetricsF(font).boundingRect(text).translated(at).adjusted(-3, -1, 3, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(kAccent);
    p.drawText(at, text);
}

// ---- The hints drawn from the views ------------------------------------------------------------

// Scale of the views the hints are cut from, px per mm.
constexpr float kScale = 1.6f;

// The section view's anchor axis and concrete surface, px.
struct SectionFrame {
    float x0, yA, s;
};
SectionFrame SectionOf(const ShownPosition& m) {
    return {m.sectionViewOriginX, m.viewMarginTop + m.input.edgeDistanceC12 * m.viewScale, m.viewScale};
}

QImage StandOffHint() {
    auto position = DemonstrationPosition();
    position->input.standoffDistance = 40;
    position->input.fixtureThickness = 10;
    const Drawn d = Draw(*position, kSection, kScale);
    const SectionFrame frame = SectionOf(*d.m);
    const float x0 = frame.x0, yA = frame.yA, s = frame.s;
    const float b = d.m->catalog.profileTable[2][1];
    const float C = d.m->input.standoffDistance, t = d.m->input.fixtureThickness;
    Focus f;
    f.cut = QRectF(x0 - (C + t + 70) * s, yA - 130 * s, (C + t + 170) * s, 230 * s);
    const QRectF label = LabelRect(*d.m, 12);
    f.areas = {label.united(QRectF(x0 - C * s, label.bottom(), C * s, 12))};
    f.marks = [=](QPainter& p) {
        QColor fill = kAccent;
        fill.setAlpha(70);
        p.fillRect(QRectF(x0 - C * s, yA - b * s, C * s, 2 * b * s), fill);
    };
    return Compose(d, f, kHintSize - kCaptionBand, 21);
}

// The member's corner at the channel's start in the front view: the edges along the channel
// (c1,1 and c1,2) and beyond its end (c2,1) with their dimensions.
QImage EdgeDistanceHint() {
    auto position = DemonstrationPosition();
    position->input.channelLength = 150; // short enough to show whole beside the corner
    position->input.edgeC12Present = 1;
    position->input.edgeDistanceC12 = 80;
    position->input.edgeDistanceC11 = 100;
    position->input.edgeDistanceC21 = 90;
    const Drawn d = Draw(*position, kFront, 1.6f);
    Focus f;
    const ShownPosition& m = *d.m;
    const float s = m.viewScale;
    const float x0 = m.viewMarginLeft, y0 = m.viewMarginTop;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const float ya = y0 + m.input.edgeDistanceC12 * s;
    const float dimX = x0 - 0.5f * m.viewMarginLeft * s, dimY = y0 - 40 * s;
    const float xs = x0 + m.input.edgeDistanceC21 * s;
    const std::pair<int, const char*> edges[] = {{1, "c2,1"}, {2, "c1,2"}, {3, "c1,1"}};
    f.cut = QRectF(QPointF(dimX - 60, dimY - 70),
                   QPointF(xs + (m.input.channelLength + 25) * s, y0 + across * s + 20));
    for (const auto& [record, name] : edges)
        f.areas.push_back(LabelRect(m, record));
    f.areas.push_back(QRectF(x0, dimY - 3, m.input.edgeDistanceC21 * s, 6));
    f.areas.push_back(QRectF(dimX - 3, y0, 6, across * s));
    f.marks = [=](QPainter& p) {
        p.setPen(QPen(kAccent, 5));
        p.drawLine(QPointF(x0, y0 - 2), QPointF(x0, y0 + across * s + 2));
        p.drawLine(QPointF(x0, y0), QPointF(f.cut.right(), y0));
        p.drawLine(QPointF(x0, y0 + across * s), QPointF(f.cut.right(), y0 + across * s));
        p.setPen(QPen(kAccent, 3, Qt::DashLine));
        p.drawLine(QPointF(dimX, ya), QPointF(xs, ya));
        p.drawLine(QPointF(xs, dimY), QPointF(xs, ya));
        for (const auto& [record, name] : edges) {
            const QRectF r = LabelRect(m, record);
            const bool rotated = m.channelLabelHotSpots[static_cast<size_t>(record)].rotation != 0;
            Tag(p,
                rotated ? QPointF(r.right() + 16, r.center().y() + 10)
                        : QPointF(r.right() + 14, r.bottom() - 2),
                QString::fromLatin1(name), 30);
        }
    };
    return Compose(d, f, kHintSize - kCaptionBand, 33);
}

// The front view around the channel: from the channel's start to its end, with room for the
// shear labels above and below.
QRectF AroundChannel(const ShownPosition& m, float above, float below) {
    const float s = m.viewScale;
    const float xs = m.viewMarginLeft + m.input.edgeDistanceC21 * s;
    const float ya = m.viewMarginTop + m.input.edgeDistanceC12 * s;
    return QRectF(xs - 30, ya - above * s, m.input.channelLength * s + 60, (above + below) * s);
}

// The hanger stirrups around the anchor, in the section.
QImage SupplementaryReinforcementHint() {
    auto position = DemonstrationPosition();
    position->input.tensionReinforcementEnabled = 1;
    const Drawn d = Draw(*position, kSection, 1.6f);
    const SectionFrame frame = SectionOf(*d.m);
    const float x0 = frame.x0, yA = frame.yA, s = frame.s;
    const ShownPosition& m = *d.m;
    const float reach = std::min(m.input.tensionLegLengths[2], m.input.memberThickness) + 20;
    Focus f;
    f.cut = QRectF(x0 - 70 * s, yA - 95 * s, (reach + 85) * s, 190 * s);
    f.areas = {QRectF(x0 + 8 * s, yA - 40 * s, (reach - 10) * s, 80 * s)};
    return Compose(d, f, kHintSize - kCaptionBand, 51);
}

// The edge reinforcement between the channel and the edge C1,1, in the section.
QImage EdgeReinforcementHint() {
    auto position = DemonstrationPosition();
    position->input.edgeReinforcementKind = 2;
    const Drawn d = Draw(*position, kSection, 1.6f);
    const SectionFrame frame = SectionOf(*d.m);
    const float x0 = frame.x0, yA = frame.yA, s = frame.s;
    const ShownPosition& m = *d.m;
    Focus f;
    const float c11 = m.input.edgeDistanceC11;
    f.cut = QRectF(x0 - 70 * s, yA - 60 * s, 210 * s, (c11 + 80) * s);
    f.areas = {QRectF(x0 + 4 * s, yA + 12 * s, 120 * s, (c11 - 8) * s)};
    return Compose(d, f, kHintSize - kCaptionBand, 61);
}

// The load grid's headers: the load component's arrow stays in its colour and is outlined, all
// else fades. N and V_y in the section view, V_x in the front view.
enum class Component { N, Vy, Vx };
QImage LoadComponentHint(Component component) {
    auto position = DemonstrationPosition();
    const Drawn d = Draw(*position, component == Component::Vx ? kFront : kSection, 1.6f);
    const ShownPosition& m = *d.m;
    const float A = m.geometry.loadArrowLength;
    Focus f;
    if (component == Component::Vx) {
        const float s = m.viewScale;
        const float xj = m.viewMarginLeft + (m.input.edgeDistanceC21 + m.input.loadX[1]) * s;
        const float ya = m.viewMarginTop + m.input.edgeDistanceC12 * s;
        f.vividColours = {qRgb(0x22, 0xDC, 0x1D)};
        f.cut = AroundChannel(m, 60, 110);
        f.areas = {QRectF(xj, ya - 8, A * s + 6, 16)};
        return Compose(d, f, kHintSize - kCaptionBand, 73);
    }
    const SectionFrame frame = SectionOf(m);
    const float x0 = frame.x0, yA = frame.yA, s = frame.s;
    const float b = m.catalog.profileTable[2][1], C = m.input.standoffDistance, t = m.input.fixtureThickness;
    f.cut = QRectF(x0 - 110 * s, yA - 70 * s, 230 * s, 170 * s);
    if (component == Component::N) {
        f.vividColours = {qRgb(255, 0, 0)};
        f.areas = {QRectF(x0 - (t + C + A) * s, yA - 8, (t + C + A) * s, 16)};
    } else {
        const float xm = x0 - (t / 2 + C) * s;
        f.vividColours = {qRgb(0, 0, 255)};
        f.areas = {QRectF(xm - 8, yA, 16, 1.7f * b * s)};
    }
    return Compose(d, f, kHintSize - kCaptionBand, component == Component::N ? 71 : 72);
}

QImage DisplacementRangeHint() {
    auto position = DemonstrationPosition();
    position->input.displacementRangeEnabled = 1;
    for (auto& range : position->input.displacementRangePerProfile)
        range = 60;
    const Drawn d = Draw(*position, kFront, 1.2f);
    const ShownPosition& m = *d.m;
    const float s = m.viewScale;
    const float xs = m.viewMarginLeft + m.input.edgeDistanceC21 * s;
    const float ya = m.viewMarginTop + m.input.edgeDistanceC12 * s;
    Focus f;
    f.cut = AroundChannel(m, 50, 80);
    const float start = m.derived.slidingRangeStart[2], end = m.derived.slidingRangeEnd[2];
    const float y = ya + (m.catalog.profileTable[2][1] / 2 + 4) * s;
    f.areas = {QRectF(xs + start * s, y - 2, (end - start) * s, 14 * s)};
    f.marks = [=](QPainter& p) {
        const double w = 3;
        const float ym = y + 30 * s;
        Arrow(p, QPointF(xs + m.input.loadX[1] * s, ym), QPointF(xs + start * s, ym), kAccent, w);
        Arrow(p, QPointF(xs + m.input.loadX[1] * s, ym), QPointF(xs + end * s, ym), kAccent, w);
    };
    return Compose(d, f, kHintSize - kCaptionBand, 74);
}

QImage LoadPositionHint() {
    auto position = DemonstrationPosition();
    position->input.loadArrangement = 4;
    position->input.loadX[1] = position->input.gridLoadX[1] = 190;
    const Drawn d = Draw(*position, kFront, 1.2f);
    const ShownPosition& m = *d.m;
    const float s = m.viewScale;
    const float xs = m.viewMarginLeft + m.input.edgeDistanceC21 * s;
    const float ya = m.viewMarginTop + m.input.edgeDistanceC12 * s;
    Focus f;
    f.cut = AroundChannel(m, 50, 110);
    const float x = xs + m.input.loadX[1] * s;
    const QRectF label = LabelRect(m, 8);
    f.areas = {label.united(QRectF(xs, ya + 80 * s - 6, m.input.loadX[1] * s, 12)),
               QRectF(x - 8, ya - 8, 16, 16)};
    f.marks = [=](QPainter& p) {
        Tag(p, QPointF(label.right() + 8, label.bottom() - 2), QStringLiteral("x"), 22);
    };
    return Compose(d, f, kHintSize - kCaptionBand, 75);
}

// ---- The sketches ----------------------------------------------------------------------------

// A block of concrete seen from above the front corner, its faces shaded.
void Block(QPainter& p, QRectF front, double depth) {
    const QPointF off(depth, -depth * 0.6);
    QPolygonF top{front.topLeft(), front.topLeft() + off, front.topRight() + off, front.topRight()};
    QPolygonF side{front.topRight(), front.topRight() + off, front.bottomRight() + off, front.bottomRight()};
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(kConcrete.lighter(115));
    p.drawPolygon(top);
    p.setBrush(kConcrete.darker(110));
    p.drawPolygon(side);
    p.setBrush(kConcrete);
    p.drawRect(front);
    // a few pores
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 140, 140));
    const double pores[][2] = {{.2, .3}, {.7, .2}, {.45, .65}, {.8, .75}, {.15, .8}, {.55, .4}};
    for (const auto& q : pores)
        p.drawEllipse(QPointF(front.left() + q[0] * front.width(), front.top() + q[1] * front.height()), 2,
                      2);
}

QImage ConcreteClassHint() {
    QImage area(kHintSize, kHintSize - kCaptionBand, QImage::Format_ARGB32);
    area.fill(Qt::white);
    QPainter p(&area);
    p.setRenderHint(QPainter::Antialiasing);
    Block(p, QRectF(40, 70, 130, 120), 45);
    // the class plate
    const QRectF plate(70, 105, 120, 44);
    p.setPen(QPen(kAccent, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(plate, 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(kCaptionInk);
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("C25/30"));
    return area;
}

QImage CrackHint(const QString& uncracked, const QString& cracked) {
    QImage area(kHintSize, kHintSize - kCaptionBand, QImage::Format_ARGB32);
    area.fill(Qt::white);
    QPainter p(&area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF left(14, 60, 100, 110), right(142, 60, 100, 110);
    for (const QRectF& r : {left, right}) {
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(kConcrete);
        p.drawRect(r);
    }
    // cracks: jagged lines from the tension face into the member
    p.setPen(QPen(QColor(40, 40, 40), 2));
    const double xs[] = {0.2, 0.5, 0.8};
    for (double k : xs) {
        QPainterPath crack;
        const double x = right.left() + k * right.width();
        crack.moveTo(x, right.bottom());
        crack.lineTo(x - 4, right.bottom() - 18);
        crack.lineTo(x + 3, right.bottom() - 34);
        crack.lineTo(x - 2, right.bottom() - 52);
        crack.lineTo(x + 2, right.bottom() - 64);
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
    }
    p.setPen(QPen(kAccent, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(right.adjusted(-5, -5, 5, 5), 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(left.left() - 8, 12, left.width() + 16, 44), Qt::AlignCenter | Qt::TextWordWrap,
               uncracked);
    p.drawText(QRectF(right.left() - 8, 12, right.width() + 16, 44), Qt::AlignCenter | Qt::TextWordWrap,
               cracked);
    return area;
}

// Member reinforcement near the channel: the section view with the bars of the member's
// reinforcement at the spacing of the kind.
QImage MemberReinforcementHint(bool dense) {
    auto position = DemonstrationPosition();
    const Drawn d = Draw(*position, kSection, 1.0f);
    const SectionFrame frame = SectionOf(*d.m);
    const float x0 = frame.x0, s = frame.s;
    const ShownPosition& m = *d.m;
    const float h = m.input.memberThickness;
    const float top = m.viewMarginTop, bottom = top + (m.input.edgeDistanceC12 + m.input.edgeDistanceC11) * s;
    Focus f;
    f.cut = QRectF(x0 - 60 * s, top - 20, (h + 90) * s, bottom - top + 40);
    const float spacing = (dense ? 40.0f : 100.0f) * s;
    const float cover = m.input.concreteCover * s;
    const float bar = 5 * s;
    f.marks = [=](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(QColor(60, 60, 60));
        for (const float x : {x0 + cover + bar, x0 + h * s - cover - bar}) {
            p.drawLine(QPointF(x + (x < x0 + h * s / 2 ? bar : -bar), top + 4),
                       QPointF(x + (x < x0 + h * s / 2 ? bar : -bar), bottom - 4));
            for (float y = top + spacing / 2; y < bottom; y += spacing)
                p.drawEllipse(QPointF(x, y), bar, bar);
        }
        // the spacing between two bars of the far face
        const float xd = x0 + h * s - cover - bar - 18;
        const float y1 = top + spacing / 2 + spacing, y2 = y1 + spacing;
        p.setPen(QPen(kAccent, 3));
        p.drawLine(QPointF(xd, y1), QPointF(xd, y2));
        p.drawLine(QPointF(xd - 6, y1), QPointF(xd + 6, y1));
        p.drawLine(QPointF(xd - 6, y2), QPointF(xd + 6, y2));
        Tag(p, QPointF(xd - 26, (y1 + y2) / 2 + 6), QStringLiteral("s"), 18);
    };
    return Compose(d, f, kHintSize - kCaptionBand, dense ? 42 : 41);
}

// ---- Flags and glyphs ------------------------------------------------------------------------

QImage Flag(const std::string& code, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (code == "DE") {
        const QColor bands[] = {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(0, i * h / 3.0, w, h / 3.0 + 0.5), bands[i]);
    } else if (code == "FR") {
        const QColor bands[] = {QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(i * w / 3.0, 0, w / 3.0 + 0.5, h), bands[i]);
    } else if (code == "EN") {
        p.fillRect(QRectF(0, 0, w, h), QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, h / 5.0));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
        p.setPen(QPen(QColor(200, 16, 46), h / 12.0));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(w * 0.41, 0, w * 0.18, h), Qt::white);
        p.fillRect(QRectF(0, h * 0.35, w, h * 0.30), Qt::white);
        p.fillRect(QRectF(w * 0.45, 0, w * 0.10, h), QColor(200, 16, 46));
        p.fillRect(QRectF(0, h * 0.41, w, h * 0.18), QColor(200, 16, 46));
    } else if (code == "CH") {
        p.fillRect(QRectF(0, 0, w, h), QColor(222, 41, 16));
        auto star = [&](double cx, double cy, double r, double turn) {
            QPolygonF pts;
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + turn + k * M_PI / 5;
                const double rr = k % 2 == 0 ? r : r * 0.4;
                pts << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            p.setBrush(QColor(255, 222, 0));
            p.drawPolygon(pts);
        };
        const double u = h / 20.0;
        star(5 * u * w / h * 0.67, 5 * u, 3 * u, 0);
        const double small[][2] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
        for (const auto& s : small)
            star(s[0] * u * w / h * 0.67, s[1] * u, u, 0.3);
    }
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

// A design-rule glyph: a grey tile with the rule's short name on two lines.
QImage RuleGlyph(const QString& first, const QString& second) {
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 7, 7);
    p.setBrush(QColor(232, 119, 34));
    p.drawRect(QRectF(6, 19, 28, 2));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4, 40, 14), Qt::AlignCenter, first);
    p.drawText(QRectF(0, 22, 40, 14), Qt::AlignCenter, second);
    return img;
}

// ---- Texts -----------------------------------------------------------------------------------

// The text of a language (0 German, 1 English, 3 French) of a row of the interface tables.
QString Text(const char* window, const char* key, int slot, int language) {
    for (const TextRow& row : interfaceTextRows()) {
        if (std::string(row.window) != window || std::string(row.key) != key || row.slot != slot) continue;
        const char* text = language == 0 ? row.de : language == 1 ? row.en : row.fr;
        if (text == kNotSet) break;
        return QString::fromUtf8(text).simplified();
    }
    std::cerr << "no text " << window << "." << key << " " << slot << "\n";
    std::exit(1);
}

// ---- Output ----------------------------------------------------------------------------------

struct Pack {
    std::string dir;
    std::string qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    std::vector<std::pair<std::string, QImage>> hints;
    bool ok = true;

    void add(const std::string& name, const QImage& image, bool isHint = false) {
        const std::string file = name + ".png";
        if (!image.save(QString::fromStdString(dir + "/" + file), "PNG")) {
            std::cerr << "cannot write " << dir << "/" << file << "\n";
            ok = false;
        }
        qrc += "    <file alias=\"" + file + "\">" + dir + "/" + file + "</file>\n";
        if (isHint) hints.emplace_back(name, image);
    }
    bool finish() {
        qrc += "  </qresource>\n</RCC>\n";
        std::ofstream out(dir + "/generated.qrc", std::ios::binary);
        out << qrc;
        return ok && static_cast<bool>(out);
    }
};

void ContactSheet(const std::vector<std::pair<std::string, QImage>>& hints, const QString& file) {
    constexpr int columns = 6, label = 18, gap = 8;
    const int rows = static_cast<int>((hints.size() + columns - 1) / columns);
    QImage sheet(columns * (kHintSize + gap) + gap, rows * (kHintSize + label + gap) + gap,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    for (size_t i = 0; i < hints.size(); ++i) {
        const int x = gap + static_cast<int>(i % columns) * (kHintSize + gap);
        const int y = gap + static_cast<int>(i / columns) * (kHintSize + label + gap);
        p.drawText(x, y + 13, QString::fromStdString(hints[i].first));
        p.drawImage(x, y + label, hints[i].second);
    }
    sheet.save(file);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::string dir, sheet, layout;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--contact-sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (arg == "--layout" && i + 1 < argc)
            layout = argv[++i];
        else
            dir = arg;
    }
    if (dir.empty()) {
        std::cerr << "usage: qorvane_picturepack <output folder> [--contact-sheet FILE] [--layout FILE]\n";
        return 2;
    }
    Pack pack;
    pack.dir = dir;

    // Hints drawn once for every language, captioned per language.
    const QImage standOff = StandOffHint(), edges = EdgeDistanceHint();
    const QImage concreteClass = ConcreteClassHint();
    const QImage normal = MemberReinforcementHint(false), dense = MemberReinforcementHint(true);
    const QImage supplementary = SupplementaryReinforcementHint(),
                 edgeReinforcement = EdgeReinforcementHint();
    const QImage displacement = DisplacementRangeHint(), loadPosition = LoadPositionHint();
    const std::pair<int, const char*> languages[] = {{0, "_De"}, {1, "_En"}, {3, "_Fr"}};
    for (const auto& entry : languages) {
        const int language = entry.first;
        const char* const suffix = entry.second;
        auto hint = [&](int id, const QImage& area) {
            const HintCaptionRow& row = *HintCaptionRowOf(id);
            const QString caption = hintcaption::captionText(
                Text(row.window, row.key, row.slot, language).toStdString(), row.withoutUnit);
            pack.add("PngImage_" + std::to_string(id) + suffix, Finish(area, caption), true);
        };
        hint(21, standOff);
        hint(31, concreteClass);
        hint(32, CrackHint(Text(windows::kConcrete.className, "uncrackedConcreteText", 0, language),
                           Text(windows::kConcrete.className, "crackedConcreteText", 0, language)));
        hint(33, edges);
        hint(41, normal);
        hint(42, dense);
        hint(51, supplementary);
        hint(61, edgeReinforcement);
        hint(74, displacement);
        hint(75, loadPosition);
    }
    // The load grid's component hints carry no words: one picture for every language.
    const QString kN = QStringLiteral("kN");
    pack.add("PngImage_71", FinishWithSymbol(LoadComponentHint(Component::N), QStringLiteral("N"), {}, kN),
             true);
    pack.add("PngImage_72",
             FinishWithSymbol(LoadComponentHint(Component::Vy), QStringLiteral("V"), QStringLiteral("y"), kN),
             true);
    pack.add("PngImage_73",
             FinishWithSymbol(LoadComponentHint(Component::Vx), QStringLiteral("V"), QStringLiteral("x"), kN),
             true);

    for (const char* code : {"DE", "EN", "CH", "FR"}) {
        pack.add(std::string(code) + "_Flag", Flag(code, 40, 26));
        pack.add(std::string(code) + "_Flag24x24", Flag(code, 24, 24));
    }
    pack.add("CEN_TS_BerRegel_QOR", RuleGlyph(QStringLiteral("CEN/TS"), QStringLiteral("1992-4")));
    pack.add("TR047_BerRegel_QOR", RuleGlyph(QStringLiteral("TR 047"), QStringLiteral("EN 1992")));

    if (!sheet.empty()) ContactSheet(pack.hints, QString::fromStdString(sheet));
    if (!layout.empty() && !(std::ofstream(layout, std::ios::binary) << Layout())) {
        std::cerr << "cannot write " << layout << "\n";
        return 1;
    }
    return pack.finish() ? 0 : 1;
}
