#include "qt/ReportOutput.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <stdexcept>

#include "qt/ReportRenderer.h"

using namespace printdoc;

namespace {

void checkPictures(const ReportRenderer& renderer) {
    const QStringList missing = renderer.missingPictures();
    if (!missing.isEmpty())
        throw std::runtime_error("Picture resource not found: " + missing.join(", ").toStdString());
}

QPageLayout a4WithoutMargins() {
    // The renderer places the margins itself, so the painter covers the whole sheet.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QString xmlEscaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Paints all pages on a paged device whose painter covers the whole sheet.
template <typename NewPage>
void paintPages(const PrintDocument& document, QPainter& painter, const QRectF& sheet, NewPage newPage) {
    ReportRenderer renderer(document);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !newPage()) throw std::runtime_error("Could not start a new page");
        renderer.renderPage(painter, i, sheet);
    }
}

} // namespace

QByteArray reportXmpMetadata(const DocumentInfo& info) {
    const QString date = QDateTime::currentDateTime().toString(Qt::ISODate);
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
            "      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
            "      <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "      <dc:description><rdf:Alt><rdf:li "
            "xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
            "    </rdf:Description>\n"
            "    <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""
            " xmp:CreatorTool=\"%4\" xmp:CreateDate=\"%5\" xmp:ModifyDate=\"%5\"/>\n"
            "    <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
            " pdf:Producer=\"%4\"/>\n"
            "  </rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end=\"w\"?>")
            .arg(xmlEscaped(info.title), xmlEscaped(info.author), xmlEscaped(info.subject),
                 xmlEscaped(info.creator), date);
    return xmp.toUtf8();
}

void exportReportPdf(const PrintDocument& document, const QString& fileName) {
    ReportRenderer renderer(document);
    checkPictures(renderer);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Cannot write " + fileName.toStdString() + ": " +
                                 file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setTitle(QString::fromStdString(document.info.title));
        writer.setCreator(QString::fromStdString(document.info.creator));
        writer.setDocumentXmpMetadata(reportXmpMetadata(document.info));
        writer.setResolution(1200);
        writer.setPageLayout(a4WithoutMargins());
        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error("Cannot start the PDF file");
        const QRectF sheet(0, 0, writer.width(), writer.height());
        paintPages(document, painter, sheet, [&] { return writer.newPage(); });
        painter.end();
    }
    if (!file.commit())
        throw std::runtime_error("Cannot write " + fileName.toStdString() + ": " +
                                 file.errorString().toStdString());
}

void printReport(const PrintDocument& document, QPrinter& printer) {
    ReportRenderer renderer(document);
    checkPictures(renderer);
    printer.setFullPage(true);
    printer.setPageLayout(a4WithoutMargins());
    printer.setDocName(QString::fromStdString(document.info.title));
    printer.setCreator(QString::fromStdString(document.info.creator));
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Cannot open the printer");
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    paintPages(document, painter, QRectF(0, 0, sheet.width(), sheet.height()),
               [&] { return printer.newPage(); });
    painter.end();
}

void printReportTo(const PrintDocument& document, const QString& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty() && printerName != QLatin1String("Default")) {
        if (QPrinterInfo::printerInfo(printerName).isNull())
            throw std::runtime_error("Printer not found: " + printerName.toStdString());
        printer.setPrinterName(printerName);
    }
    printReport(document, printer);
}
