#include "qt/RememberedScrollBars.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <cmath>

namespace rememberedscrollbars {
namespace {

long picturePaintCount = 0;

// The last paint of one bar and what decided its look.
struct Picture {
    bool seen = false;
    QImage image;             // made at the second paint of the same look
    bool translucent = false; // the look shows what lies under the bar: painted every time
    QImage::Format format = QImage::Format_Invalid;
    QSize size;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qint64 palette = 0;
    QStyle::SubControls subControls;
    QStyle::SubControls activeSubControls;
    Qt::Orientation orientation = Qt::Vertical;
    int minimum = 0;
    int maximum = 0;
    int sliderPosition = 0;
    int sliderValue = 0;
    int singleStep = 0;
    int pageStep = 0;
    bool upsideDown = false;
};

bool sameLook(const Picture& p, const QStyleOptionSlider& o, QImage::Format format) {
    return p.seen && p.format == format && p.size == o.rect.size() && p.state == o.state &&
           p.direction == o.direction && p.palette == o.palette.cacheKey() &&
           p.subControls == o.subControls && p.activeSubControls == o.activeSubControls &&
           p.orientation == o.orientation && p.minimum == o.minimum && p.maximum == o.maximum &&
           p.sliderPosition == o.sliderPosition && p.sliderValue == o.sliderValue &&
           p.singleStep == o.singleStep && p.pageStep == o.pageStep && p.upsideDown == o.upsideDown;
}

Picture lookOf(const QStyleOptionSlider& o, QImage::Format format) {
    Picture p;
    p.seen = true;
    p.format = format;
    p.size = o.rect.size();
    p.state = o.state;
    p.direction = o.direction;
    p.palette = o.palette.cacheKey();
    p.subControls = o.subControls;
    p.activeSubControls = o.activeSubControls;
    p.orientation = o.orientation;
    p.minimum = o.minimum;
    p.maximum = o.maximum;
    p.sliderPosition = o.sliderPosition;
    p.sliderValue = o.sliderValue;
    p.singleStep = o.singleStep;
    p.pageStep = o.pageStep;
    p.upsideDown = o.upsideDown;
    return p;
}

// The format of the image a painter draws into when a picture can stand in for its drawing: a
// raster image of an opaque format, drawn unscaled at whole pixels, fully opaque, in source-over
// mode. Otherwise Format_Invalid.
QImage::Format plainTarget(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return QImage::Format_Invalid;
    const QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return QImage::Format_Invalid;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return QImage::Format_Invalid;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return QImage::Format_Invalid;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return QImage::Format_Invalid;
    return format;
}

// Paints every bar through its base style, and a remembered bar from its picture while its look
// is the same.
class RememberingStyle : public QProxyStyle {
public:
    explicit RememberingStyle(QStyle* base) : QProxyStyle(base) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const QImage::Format format = painter ? plainTarget(*painter) : QImage::Format_Invalid;
        if (control != CC_ScrollBar || !bar || !widget || format == QImage::Format_Invalid ||
            bar->rect.isEmpty() || proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        Picture& picture = pictures_[widget];
        if (!sameLook(picture, *bar, format)) {
            // A new look is painted as before and only noted: a bar being scrolled or pointed at
            // changes its look from paint to paint, and a picture pays only for a look that stays.
            picture = lookOf(*bar, format);
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        if (picture.image.isNull()) {
            if (picture.translucent) {
                QProxyStyle::drawComplexControl(control, option, painter, widget);
                return;
            }
            // The bar painted over black and over white: the same pixels say that it covers its
            // whole rectangle and its picture may stand for it over any background.
            QImage overBlack = paintOver(Qt::black, format, *bar, *painter, widget);
            if (overBlack != paintOver(Qt::white, format, *bar, *painter, widget)) {
                picture.translucent = true;
                QProxyStyle::drawComplexControl(control, option, painter, widget);
                return;
            }
            picture.image = std::move(overBlack);
        }
        ++picturePaintCount;
        painter->drawImage(bar->rect.topLeft(), picture.image);
    }

    void forget(const QObject* widget) { pictures_.remove(widget); }
    void forgetAll() { pictures_.clear(); }

private:
    QImage paintOver(Qt::GlobalColor background, QImage::Format format, const QStyleOptionSlider& bar,
                     const QPainter& like, const QWidget* widget) const {
        QImage image(bar.rect.size(), format);
        image.fill(background);
        QPainter p(&image);
        p.setRenderHints(like.renderHints());
        p.setFont(like.font());
        p.setPen(like.pen());
        p.setBrush(like.brush());
        p.setBackground(like.background());
        p.setBackgroundMode(like.backgroundMode());
        p.setLayoutDirection(like.layoutDirection());
        // the bar drawn at the same place relative to whole pixels as on the widget
        p.translate(-bar.rect.topLeft());
        p.setBrushOrigin(like.brushOrigin());
        QProxyStyle::drawComplexControl(CC_ScrollBar, &bar, &p, widget);
        return image;
    }

    mutable QHash<const QObject*, Picture> pictures_;
};

RememberingStyle* sharedStyle() {
    // made for the first remembered bar and kept to the end of the process: bars of any window
    // may use it until their last paint
    static RememberingStyle* style = [] {
        // the program's style by its name; under the program's style sheet the name is hidden,
        // and without a base the proxy takes the style the application itself starts with
        const QString name = QApplication::style()->name();
        return new RememberingStyle(name.isEmpty() ? nullptr : QStyleFactory::create(name));
    }();
    return style;
}

} // namespace

void remember(QScrollBar* bar) {
    RememberingStyle* style = sharedStyle();
    if (!bar) return;
    bar->setStyle(style);
    QObject::connect(bar, &QObject::destroyed, style, [style](QObject* o) { style->forget(o); });
}

long picturePaints() {
    return picturePaintCount;
}

void forgetPictures() {
    sharedStyle()->forgetAll();
}

} // namespace rememberedscrollbars
