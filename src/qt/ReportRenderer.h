#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"

class QPainter;
class QPaintDevice;
class QImage;

// Paints report pages with QPainter. The preview, the printer and the PDF file all go through
// renderPage, so what the user sees is what comes out on paper.
class ReportRenderer {
public:
    explicit ReportRenderer(const printdoc::PrintDocument& document) : document_(document) {}

    // Paints page pageIndex (0-based) so that the whole sheet of paper fills paperRect (device
    // coordinates of the painter). The page-number fields count the document's pages.
    void renderPage(QPainter& painter, int pageIndex, const QRectF& paperRect) const;

    // Resource names of pictures that cannot be loaded (empty when every picture is found).
    QStringList missingPictures() const;

private:
    const printdoc::PrintDocument& document_;
};

// Paints one text object (fill, frame and text) in the painter's coordinates of its band or page,
// as renderPage does; the page-number fields read pageNumber of totalPages.
void paintReportText(QPainter& painter, const printdoc::TextObject& text, int pageNumber, int totalPages);

// The installed face that prints a report font name: Arial and Symbol print with a metric-compatible
// sans face, the other common faces with their metric-compatible counterparts.
QString reportFontFamily(const std::string& reportFontName);

// A font of the given report font, sized so that one point is 96/72 logical units when painted on a
// device of the given vertical resolution (the report's units are pixels at 96 dpi).
QFont reportQFont(const std::string& name, double pointSize, bool bold, double deviceDpiY);

// The picture of a resource of the picture pack (":/" + name, with ".png" added when the name has
// no suffix); a null image when the pack holds none.
QImage reportPicture(const std::string& resourceName);

// Measures texts with the fonts the report prints with, at 96 dpi, in whole units.
class QtReportTextMeasurer : public printdoc::TextMeasurer {
public:
    printdoc::TextExtent measure(const std::string& fontName, double fontSize, bool bold,
                                 const std::string& text) const override;
};
