#include "qt/QtCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>

#include "platform/ui/Controls.h"

namespace {

QColor ToQColor(canvas::Rgb color) {
    return QColor::fromRgb(static_cast<QRgb>(color & 0xFFFFFF));
}

QFont ToQFont(const canvas::Font& font) {
    QFont f(QString::fromStdString(font.face));
    f.setPixelSize(font.height > 0 ? font.height : 1);
    f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QPen ToQPen(const canvas::Pen& pen) {
    QPen p(ToQColor(pen.color));
    p.setWidth(pen.width);
    p.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    switch (pen.style) {
    case canvas::PenStyle::Solid:
        p.setStyle(Qt::SolidLine);
        break;
    case canvas::PenStyle::Dot:
        p.setDashPattern({1, 1});
        break;
    case canvas::PenStyle::DashDot:
        p.setDashPattern({6, 3, 1, 3});
        break;
    }
    if (pen.style != canvas::PenStyle::Solid) p.setCosmetic(true);
    return p;
}

// GDI-style box: the right and bottom edges belong to the neighbour.
QRect Box(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

} // namespace

QtCanvas::QtCanvas() : image_(0, 0, QImage::Format_RGB32) {}

void QtCanvas::painted() const {
    if (onPainted_) onPainted_();
}

void QtCanvas::onResize(int width, int height) {
    if (painter_.isActive()) painter_.end();
    // A canvas nothing was drawn on keeps no bitmap: it is made, white, when first drawn on or shown
    // (an image showing a picture of the pack never needs one).
    if (image_.isNull()) return;
    if (width > 0 && height > 0 && width <= image_.width() && height <= image_.height()) {
        // A smaller canvas is the top-left part of the same pixels: the bitmap it had stays, no new
        // one is made and nothing is copied (the window's first resize after it came on screen).
        QImage whole = std::move(image_);
        uchar* pixels = whole.bits(); // its own pixels: a copy still shown elsewhere keeps the old ones
        auto* kept = new QImage(std::move(whole));
        image_ = QImage(
            pixels, width, height, kept->bytesPerLine(), QImage::Format_RGB32,
            [](void* bitmap) { delete static_cast<QImage*>(bitmap); }, kept);
        return;
    }
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!grown.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

bool QtCanvas::ready() const {
    if (image_.isNull() && width() > 0 && height() > 0) {
        image_ = QImage(width(), height(), QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    return !image_.isNull();
}

const QImage& QtCanvas::image() const {
    // what was drawn is all in the bitmap once the painter is done with it
    if (painter_.isActive()) painter_.end();
    ready();
    return image_;
}

// One painter draws every call in a row (a view is hundreds of them), from the first until the
// bitmap is read or resized; each call sets what it draws with and starts untransformed.
QPainter& QtCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    painter_.resetTransform();
    return painter_;
}

void QtCanvas::drawLine(canvas::Point from, canvas::Point to) {
    if (!ready()) return;
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.drawLine(from.x, from.y, to.x, to.y);
    painted();
}

void QtCanvas::drawRectangle(int left, int top, int right, int bottom) {
    if (!ready()) return;
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.setBrush(ToQColor(brushColor()));
    p.drawRect(Box(left, top, right, bottom));
    painted();
}

void QtCanvas::drawEllipse(int left, int top, int right, int bottom) {
    if (!ready()) return;
    QPainter& p = painter();
    p.setPen(ToQPen(pen()));
    p.setBrush(ToQColor(brushColor()));
    p.drawEllipse(Box(left, top, right, bottom));
    painted();
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
    if (!ready()) return;
    const QString s = QString::fromStdString(text);
    const QFont f = ToQFont(font());
    const QFontMetrics metrics(f);
    QPainter& p = painter();
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(x, y);
    // Escapement turns counter-clockwise on the screen about the cell's top-left corner.
    p.rotate(-font().escapement / 10.0);
    const QRect cell(0, 0, metrics.horizontalAdvance(s), metrics.height());
    p.fillRect(cell, ToQColor(brushColor()));
    p.setFont(f);
    p.setPen(ToQColor(font().color));
    p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    painted();
}

int QtCanvas::measureWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(font())).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::measureHeight(const std::string&) const {
    return QFontMetrics(ToQFont(font())).height();
}

void InstallQtImageCanvases() {
    ui::Image::setCanvasFactory([] { return std::make_unique<QtCanvas>(); });
}

namespace {

class CanvasImageLabel : public QLabel {
public:
    CanvasImageLabel(ui::Image& image, QWidget* parent) : QLabel(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // an image showing a picture of the pack paints that picture, not its canvas
        auto* canvas = image_.picture().empty() ? dynamic_cast<QtCanvas*>(&image_.canvas()) : nullptr;
        if (!canvas) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.drawImage(event->rect().topLeft(), canvas->image(), event->rect());
    }

private:
    ui::Image& image_;
};

} // namespace

QLabel* CreateCanvasImageWidget(ui::Image& image, QWidget* parent) {
    auto* label = new CanvasImageLabel(image, parent);
    if (auto* canvas = dynamic_cast<QtCanvas*>(&image.canvas())) {
        QPointer<QLabel> shown(label);
        canvas->setOnPainted([shown] {
            if (shown) shown->update();
        });
    }
    return label;
}
