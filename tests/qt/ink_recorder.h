#pragma once
// Where the report renderer's texts print: a paint device that records the ink of every glyph run.
// Shared by the suites that look for texts overprinting texts or drawn lines, with the test whether a
// drawn line runs through a text's box.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTextItem>
#include <algorithm>
#include <limits>
#include <vector>

// A paint device that prints nothing: it keeps, for every glyph run the renderer draws on it, the
// tight box of the run's glyphs in the painter's coordinates (turned texts turned with them). 96 dpi,
// so that one unit is one report unit, as on the report's own pages.
class InkRecorder : public QPaintDevice {
public:
    InkRecorder() : engine_(*this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<QRectF> runs;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 4000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(InkRecorder& device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            QPainterPath outlines;
            outlines.addText(at, item.font(), item.text());
            const QRectF glyphs = outlines.boundingRect();
            if (glyphs.isEmpty()) return; // blanks print nothing
            device_.runs.push_back(painter()->combinedTransform().mapRect(glyphs));
        }

    private:
        InkRecorder& device_;
    };
    mutable Engine engine_;
};

// True when the segment from (x0, y0) to (x1, y1) passes through the rectangle (clipped as
// Liang-Barsky does).
inline bool SegmentCrosses(double x0, double y0, double x1, double y1, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}
