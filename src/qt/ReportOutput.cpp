#include "qt/ReportOutput.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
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

// A PDF text string in UTF-16BE with its byte-order mark, written in hex: any language, no escapes.
QByteArray pdfTextString(const std::string& text) {
    QByteArray hex = "<FEFF";
    for (const QChar unit : QString::fromStdString(text))
        hex += QByteArray::number(static_cast<uint>(unit.unicode()), 16).rightJustified(4, '0').toUpper();
    return hex + ">";
}

} // namespace

QByteArray withAuthorAndSubject(const QByteArray& pdf, const DocumentInfo& info) {
    // The last trailer names the catalogue and the information dictionary; the last startxref
    // gives the cross-reference section the update points back to.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const auto number = [&](const QString& pattern) {
        const auto match = QRegularExpression(pattern).match(trailer);
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    };
    const qint64 size = number(R"(/Size\s+(\d+))");
    const qint64 root = number(R"(/Root\s+(\d+)\s+0\s+R)");
    const qint64 oldInfo = number(R"(/Info\s+(\d+)\s+0\s+R)");
    const auto previous =
        QRegularExpression(R"(startxref\s+(\d+))").match(QString::fromLatin1(pdf.mid(startAt)));
    if (size <= 0 || root <= 0 || !previous.hasMatch()) return pdf;

    // The entries of the old dictionary stay (title, creator, producer, dates); author and subject
    // are added after them.
    QByteArray entries;
    if (oldInfo > 0) {
        const QByteArray head = QByteArray::number(oldInfo) + " 0 obj";
        qsizetype at = pdf.lastIndexOf("\n" + head);
        if (at < 0 && pdf.startsWith(head)) at = 0;
        const qsizetype open = at < 0 ? -1 : pdf.indexOf("<<", at);
        const qsizetype end = at < 0 ? -1 : pdf.indexOf("endobj", at);
        const qsizetype close = end < 0 ? -1 : pdf.lastIndexOf(">>", end);
        if (open >= 0 && close > open && close < end) entries = pdf.mid(open + 2, close - open - 2).trimmed();
    }
    QByteArray out = pdf;
    if (!out.endsWith('\n')) out += '\n';
    const qint64 infoObject = size;
    const qint64 infoOffset = out.size();
    out += QByteArray::number(infoObject) + " 0 obj\n<<\n" + entries + "\n/Author " +
           pdfTextString(info.author) + "\n/Subject " + pdfTextString(info.subject) + "\n>>\nendobj\n";
    const qint64 xrefOffset = out.size();
    out += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(infoObject) + " 1\n" +
           QByteArray::number(infoOffset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(size + 1) + "\n/Root " + QByteArray::number(root) +
           " 0 R\n/Info " + QByteArray::number(infoObject) + " 0 R\n/Prev " +
           previous.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) +
           "\n%%EOF\n";
    return out;
}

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
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setTitle(QString::fromStdString(document.info.title));
        writer.setCreator(QString::fromStdString(document.info.creator));
        writer.setDocumentXmpMetadata(reportXmpMetadata(document.info));
        writer.setResolution(1200);
        writer.setPageLayout(a4WithoutMargins());
        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error(""); // no reason to give
        const QRectF sheet(0, 0, writer.width(), writer.height());
        paintPages(document, painter, sheet, [&] { return writer.newPage(); });
        painter.end();
    }
    // The writer puts only title and creator into the information dictionary: an incremental update
    // adds author and subject.
    // The bytes are flushed and checked before the commit: a commit does not see a failure of the
    // write it flushes itself (a full disk), and would rename an empty file over the target.
    const QByteArray bytes = withAuthorAndSubject(written.data(), document.info);
    QSaveFile file(fileName);
    const auto failed = [&file] {
        const std::string reason = file.errorString().toStdString(); // the system's reason
        file.cancelWriting();
        throw std::runtime_error(reason);
    };
    if (!file.open(QIODevice::WriteOnly)) failed();
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) failed();
    if (!file.commit()) throw std::runtime_error(file.errorString().toStdString());
}

void printReport(const PrintDocument& document, QPrinter& printer) {
    ReportRenderer renderer(document);
    checkPictures(renderer);
    printer.setFullPage(true);
    printer.setPageLayout(a4WithoutMargins());
    printer.setDocName(QString::fromStdString(document.info.title));
    printer.setCreator(QString::fromStdString(document.info.creator));
    // Without a printer on the system the printer is a PDF one without a file: that is a printer that
    // cannot start, not a file that cannot be written.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterNotStarted((toFile ? printer.outputFileName() : printer.printerName()).toStdString(),
                                toFile);
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    // A printer that makes the copies itself is given their number; for one that does not (a print
    // into a file) each copy is painted, the copies one after the other, or each page as often as
    // there are copies when they are not to be collated.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const QRectF page(0, 0, sheet.width(), sheet.height());
    bool first = true;
    const auto paint = [&](int index) {
        if (!first && !printer.newPage()) throw std::runtime_error("Could not start a new page");
        first = false;
        renderer.renderPage(painter, index, page);
    };
    if (copies == 1 || printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            for (int i = 0; i < document.pageCount(); ++i)
                paint(i);
    } else {
        for (int i = 0; i < document.pageCount(); ++i)
            for (int c = 0; c < copies; ++c)
                paint(i);
    }
    painter.end();
}

void setUpPrinter(QPrinter& printer, const PrintJob& job) {
    if (!job.outputFileName.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(job.outputFileName));
    } else {
        const QString name = QString::fromStdString(job.printerName);
        if (!name.isEmpty() && name != QLatin1String("Default")) {
            if (QPrinterInfo::printerInfo(name).isNull()) throw PrinterNotStarted(job.printerName, false);
            printer.setPrinterName(name);
        }
    }
    printer.setCopyCount(std::max(1, job.copies));
    printer.setCollateCopies(job.collate);
}

void printReportTo(const PrintDocument& document, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, job);
    printReport(document, printer);
}
