/*
 * Stacks the pages in one column of content coordinates and shows a scrolled window onto it. Page
 * positions derive from effectiveZoom through pageRect, so the scroll ranges must be recomputed
 * when the document, the zoom or the viewport size changes. The vertical scroll bar holds the
 * reading position: pageNo reads it and setPageNo moves it. Scrolling comes back through
 * scrollContentsBy, which repaints and lets notifyPage signal a new page.
 */
#include "qt/ReportPreview.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "qt/ReportRenderer.h"

ReportPreview::ReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void ReportPreview::setDocument(const printdoc::PrintDocument* document) {
    document_ = document;
    // Forgets the last signalled page, so that page 1 of the new document is signalled even when
    // the old one also stood at page 1.
    lastPage_ = 0;
    documentChanged();
    verticalScrollBar()->setValue(0);
    notifyPage();
}

void ReportPreview::documentChanged() {
    updateScrollBars();
    viewport()->update();
    notifyPage();
}

void ReportPreview::setZoomMode(ZoomMode mode) {
    // Read before the mode changes, because pageNo depends on the zoom; setPageNo then brings the
    // same page back to the top at the new scale.
    const int page = pageNo();
    mode_ = mode;
    updateScrollBars();
    if (page > 0) setPageNo(page);
    viewport()->update();
}

void ReportPreview::setZoom(double factor) {
    const int page = pageNo();
    zoom_ = factor;
    mode_ = ZoomMode::Factor;
    updateScrollBars();
    if (page > 0) setPageNo(page);
    viewport()->update();
}

int ReportPreview::pageCount() const {
    return document_ ? document_->pageCount() : 0;
}

QSizeF ReportPreview::pageSize(int index) const {
    const printdoc::Page& page = document_->page(index);
    return QSizeF(page.paperWidth(), page.paperHeight());
}

double ReportPreview::effectiveZoom() const {
    if (mode_ == ZoomMode::Factor || pageCount() == 0) return std::max(zoom_, kMinimumShownZoom);
    // The first page sets the scale for the whole document. A viewport 820 wide and a page of 800
    // units give (820 - 20) / 800 = 1.0; the lower bound keeps the scale positive when the
    // viewport is smaller than the gaps.
    const QSizeF size = pageSize(0);
    const double byWidth = (viewport()->width() - 2.0 * kPageGap) / size.width();
    const double byHeight = (viewport()->height() - 2.0 * kPageGap) / size.height();
    const double fit = mode_ == ZoomMode::PageWidth ? byWidth : std::min(byWidth, byHeight);
    return std::max(fit, 0.05);
}

// At zoom 0.5 with pages 1000 units high, index 0 spans 10 to 510 and index 1 starts at 520. The
// index must be below pageCount().
QRectF ReportPreview::pageRect(int index) const {
    const double z = effectiveZoom();
    double top = kPageGap;
    for (int i = 0; i < index; ++i)
        top += pageSize(i).height() * z + kPageGap;
    const QSizeF size = pageSize(index) * z;
    const double left = std::max<double>(kPageGap, (viewport()->width() - size.width()) / 2.0);
    return QRectF(left, top, size.width(), size.height());
}

double ReportPreview::contentHeight() const {
    if (pageCount() == 0) return 0;
    return pageRect(pageCount() - 1).bottom() + kPageGap;
}

double ReportPreview::contentWidth() const {
    double width = 0;
    for (int i = 0; i < pageCount(); ++i)
        width = std::max(width, pageSize(i).width() * effectiveZoom());
    return width + 2 * kPageGap;
}

void ReportPreview::updateScrollBars() {
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(std::ceil(contentHeight())) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(std::ceil(contentWidth())) - viewport()->width()));
}

int ReportPreview::pageNo() const {
    if (pageCount() == 0) return 0;
    // The page that holds the line a little below the top of the view.
    const double y = verticalScrollBar()->value() + kPageGap + 1;
    // The extra 1 in y makes up for the rounding down in setPageNo: a page top at 520.7 gives
    // scroll value 510 and y 521, which is past 520.7, so that page is found and not the one
    // before.
    for (int i = 0; i < pageCount(); ++i)
        if (y < pageRect(i).bottom() + kPageGap) return i + 1;
    return pageCount();
}

void ReportPreview::setPageNo(int pageNumber) {
    if (pageCount() == 0) return;
    pageNumber = std::clamp(pageNumber, 1, pageCount());
    // The bar limits the value to its range, so a last page shorter than the view may not reach
    // the top.
    verticalScrollBar()->setValue(static_cast<int>(std::floor(pageRect(pageNumber - 1).top())) - kPageGap);
    notifyPage();
}

void ReportPreview::next() {
    setPageNo(pageNo() + 1);
}

void ReportPreview::prior() {
    setPageNo(pageNo() - 1);
}

void ReportPreview::notifyPage() {
    const int page = pageNo();
    if (page != lastPage_) {
        lastPage_ = page;
        emit pageChanged(page);
    }
}

void ReportPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    if (!document_) return;
    ReportRenderer renderer(*document_);
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRectF visible = viewport()->rect();
    for (int i = 0; i < pageCount(); ++i) {
        QRectF rect = pageRect(i).translated(offset);
        // Once the content is wider than the view, narrower pages line up at the left too instead
        // of being centred in the viewport.
        if (contentWidth() > viewport()->width()) rect.moveLeft(kPageGap + offset.x());
        if (!rect.intersects(visible)) continue;
        painter.fillRect(rect.translated(2, 2), QColor(80, 80, 80));
        painter.fillRect(rect, Qt::white);
        renderer.renderPage(painter, i, rect);
    }
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // In the fit modes the scale follows the viewport, so the content size changes as well.
    updateScrollBars();
}

void ReportPreview::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / 120;
        // Starts from the scale shown, so zooming goes on smoothly from a fit mode: one notch
        // (120) at 0.85 gives 0.95.
        if (steps != 0) setZoom(std::max(kWheelZoomMinimum, effectiveZoom() + steps * kWheelZoomStep));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ReportPreview::scrollContentsBy(int, int) {
    viewport()->update();
    notifyPage();
}
