#pragma once

#include <QAbstractScrollArea>

#include "platform/printdoc/PrintDocument.h"

// The report preview: the pages one below the other on a grey ground, painted by ReportRenderer.
// At zoom 1 one report unit is one screen pixel. The zoom either fits the page (whole page or page
// width) or is a factor; factors below 0.25 show at 0.25.
class ReportPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Factor, WholePage, PageWidth };

    explicit ReportPreview(QWidget* parent = nullptr);

    // The document shown; it must outlive the preview or be replaced first. Shows the first page.
    void setDocument(const printdoc::PrintDocument* document);
    // Call after pages were added to or removed from the document shown.
    void documentChanged();

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return mode_; }
    // Sets a zoom factor and leaves the fit modes.
    void setZoom(double factor);
    double zoom() const { return zoom_; }
    // The scale actually shown (screen pixels per report unit).
    double effectiveZoom() const;

    int pageCount() const;
    // The page at the top of the view, counting from 1 (0 without pages).
    int pageNo() const;
    void setPageNo(int pageNumber);
    void next();
    void prior();

    static constexpr double kMinimumShownZoom = 0.25;
    static constexpr double kWheelZoomStep = 0.1;
    static constexpr double kWheelZoomMinimum = 0.3;
    static constexpr int kPageGap = 10;

signals:
    void pageChanged(int pageNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QRectF pageRect(int index) const; // in content coordinates (before scrolling)
    QSizeF pageSize(int index) const; // in report units
    double contentHeight() const;
    double contentWidth() const;
    void updateScrollBars();
    void notifyPage();

    const printdoc::PrintDocument* document_ = nullptr;
    ZoomMode mode_ = ZoomMode::PageWidth;
    double zoom_ = 1.0;
    int lastPage_ = 0;
};
