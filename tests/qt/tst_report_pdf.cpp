#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/HeaderClashes.h"
#include "report_demo_document.h"

namespace {

// Runs a poppler tool and returns its standard output; a null text when it fails.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QString();
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.isNull() ? QStringLiteral("") : out;
}

int pdfPageCount(const QString& file) {
    const QString info = runTool("pdfinfo", {file});
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The folder where the rendered pages are kept for a look by eye.
QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

// Pixel of a rendered page at 96 dpi for a position in report units relative to the printable area
// (10 mm margins = 37.795 units; one report unit is one pixel at 96 dpi).
QPoint pixelAt(double x, double y) {
    const double margin = printdoc::kUnitsPerCm;
    return QPoint(qRound(margin + x), qRound(margin + y));
}

bool near(QColor actual, printdoc::Color expected, int tolerance = 12) {
    return std::abs(actual.red() - printdoc::colorRed(expected)) <= tolerance &&
           std::abs(actual.green() - printdoc::colorGreen(expected)) <= tolerance &&
           std::abs(actual.blue() - printdoc::colorBlue(expected)) <= tolerance;
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
        QVERIFY(!QImage(":/Qorvane_Logo.png").isNull());
        QVERIFY(dir_.isValid());
        demo::buildDemoDocument(doc_);
        pdf_ = outputFolder() + "/demo_report.pdf";
        QFile::remove(pdf_);
        exportReportPdf(doc_, pdf_);
        QVERIFY(QFile::exists(pdf_));
    }

    void infoShowsTwoA4PagesAndMetadata() {
        const QString info = runTool("pdfinfo", {pdf_});
        QCOMPARE(pdfPageCount(pdf_), 2);
        // A4 is 595.276 × 841.89 points (Qt writes whole points).
        QVERIFY2(info.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(PDF version:\s+1\.6)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(Title:\s+Pos 1\.pdf)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(Creator:\s+Qorvane-VIRQ)")), qPrintable(info));
        // Author and subject stand in the information dictionary itself, where every reader looks.
        QVERIFY2(info.contains(QRegularExpression(R"(Author:\s+Qorvane-VIRQ)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(Subject:\s+Report export)")), qPrintable(info));
        const QString meta = runTool("pdfinfo", {"-meta", pdf_});
        QVERIFY2(meta.contains("<dc:creator><rdf:Seq><rdf:li>Qorvane-VIRQ</rdf:li>"), qPrintable(meta));
        QVERIFY2(meta.contains(">Report export</rdf:li></rdf:Alt></dc:description>"), qPrintable(meta));
    }

    void everyFontIsEmbedded() {
        const QString fonts = runTool("pdffonts", {pdf_});
        const QStringList lines = fonts.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > 2, qPrintable(fonts));
        bool chinese = false;
        for (int i = 2; i < lines.size(); ++i) {
            // Columns: name type encoding emb sub uni object ID; the name has no blanks.
            const QStringList columns = lines[i].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7, qPrintable(lines[i]));
            QVERIFY2(columns[columns.size() - 5] == "yes", qPrintable("not embedded: " + lines[i]));
            if (lines[i].contains("WenQuanYi", Qt::CaseInsensitive) ||
                lines[i].contains("wqy", Qt::CaseInsensitive))
                chinese = true;
        }
        QVERIFY2(fonts.contains("LiberationSans"), qPrintable(fonts));
        QVERIFY2(chinese, qPrintable(fonts));
    }

    void textIsFound() {
        const QString text = runTool("pdftotext", {"-raw", "-enc", "UTF-8", pdf_, "-"});
        const QStringList pages = text.split('\f');
        QVERIFY(pages.size() >= 2);
        QVERIFY2(pages[0].contains("1 / 2"), qPrintable(pages[0]));
        QVERIFY2(pages[1].contains("2 / 2"), qPrintable(pages[1]));
        QVERIFY2(text.contains(QString::fromUtf8(demo::kChineseSentence)), qPrintable(text));
        QVERIFY(text.contains("[x] {y}"));
        QVERIFY(text.contains("a < b"));
        QVERIFY(text.contains(QString::fromUtf8("Größe, Maße, Übersicht")));
        QVERIFY(text.contains("Programmversion: 1.0.0.1"));
        // Greek letters written in the Symbol font come out as Greek letters.
        for (const char* letter : {"Δ", "α", "γ", "η", "π", "ψ", "≤"})
            QVERIFY2(pages[0].contains(QString::fromUtf8(letter)), letter);
        // Mark-up does not print.
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("</ sub>"));
        QVERIFY(!text.contains("[PAGE#]"));
        // The notice lines are on the first page only.
        QVERIFY(pages[0].contains("Technische Änderungen vorbehalten."));
        QVERIFY(!pages[1].contains("Technische Änderungen vorbehalten."));
    }

    void renderedPagesShowTheModel() {
        const QString prefix = outputFolder() + "/demo_report";
        QVERIFY(!runTool("pdftoppm", {"-r", "96", "-png", pdf_, prefix}).isNull());
        QImage page1(prefix + "-1.png");
        QImage page2(prefix + "-2.png");
        QVERIFY(!page1.isNull() && !page2.isNull());
        // A4 at 96 dpi: 793.7 × 1122.5 pixels.
        QVERIFY(std::abs(page1.width() - 794) <= 1);
        QVERIFY(std::abs(page1.height() - 1123) <= 1);

        // Header rule at y 70 of the printable area, from x 0 to 728: dark somewhere within ±1 pixel.
        for (double x : {20.0, 400.0, 700.0}) {
            const QPoint p = pixelAt(x, 70);
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, qGray(page1.pixel(p.x(), p.y() + dy)));
            QVERIFY2(darkest < 100, qPrintable(QString("rule at x %1: %2").arg(x).arg(darkest)));
        }
        // Above and below the rule (between header texts and content) the page is white.
        QVERIFY(qGray(page1.pixel(pixelAt(400, 64))) > 240);
        // The first cell's fill, right of its left-aligned text.
        const QPoint cell = pixelAt(demo::kCellLeft + 85, demo::kCellTop + 10);
        QVERIFY2(near(page1.pixelColor(cell), demo::kCellFill), qPrintable(page1.pixelColor(cell).name()));
        // The rectangle's and the ellipse's fill at their centres.
        const QPoint rect =
            pixelAt(demo::kRectLeft + demo::kRectWidth / 2, demo::kRectTop + demo::kRectHeight / 2);
        QVERIFY2(near(page1.pixelColor(rect), demo::kRectFill), qPrintable(page1.pixelColor(rect).name()));
        const QPoint ellipse = pixelAt(demo::kEllipseLeft + demo::kEllipseWidth / 2,
                                       demo::kEllipseTop + demo::kEllipseHeight / 2);
        QVERIFY2(near(page1.pixelColor(ellipse), demo::kEllipseFill),
                 qPrintable(page1.pixelColor(ellipse).name()));
        // The ellipse leaves the corner of its bounds empty; the rectangle fills its corner.
        QVERIFY(qGray(page1.pixel(pixelAt(demo::kEllipseLeft + 4, demo::kEllipseTop + 4))) > 240);
        QVERIFY(near(page1.pixelColor(pixelAt(demo::kRectLeft + 4, demo::kRectTop + 4)), demo::kRectFill));
        // Page 2 has the header rule too, but no cell.
        QVERIFY(qGray(page2.pixel(pixelAt(400, 70))) < 100 || qGray(page2.pixel(pixelAt(400, 70.5))) < 100 ||
                qGray(page2.pixel(pixelAt(400, 69.5))) < 100);
        QVERIFY(qGray(page2.pixel(cell)) > 240);
        // The logo (brand variant 1) at (600, 13) of the header: not white in its middle.
        QVERIFY(qGray(page1.pixel(pixelAt(600 + 20, 13 + 12))) < 200);
    }

    void printerInPdfModeGivesTheSamePageCount() {
        const QString file = outputFolder() + "/demo_printer.pdf";
        QFile::remove(file);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printReport(doc_, printer);
        QCOMPARE(pdfPageCount(file), pdfPageCount(pdf_));
        const QString text = runTool("pdftotext", {"-raw", "-enc", "UTF-8", file, "-"});
        QVERIFY(text.contains("2 / 2"));
        QVERIFY(text.contains(QString::fromUtf8(demo::kChineseSentence)));
    }

    void missingPictureRefusesAndWritesNothing() {
        printdoc::PrintDocument doc;
        printdoc::Page& page = doc.addPage("Page1");
        printdoc::PictureObject picture;
        picture.resourceName = "NoSuchPicture";
        doc.add(page, picture);
        const QString file = dir_.filePath("missing.pdf");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, exportReportPdf(doc, file));
        QVERIFY(!QFile::exists(file));
    }

    void unknownPrinterNameThrows() {
        QVERIFY_THROWS_EXCEPTION(printdoc::PrinterNotStarted,
                                 printReportTo(doc_, printdoc::PrintJob{"No Such Printer 4711", "", 1}));
    }

    void unwritableTargetThrows() {
        printdoc::PrintDocument doc;
        doc.addPage("Page1");
        // only the system's reason: the report window words the message in the interface language
        try {
            exportReportPdf(doc, dir_.filePath("no/such/dir/x.pdf"));
            QFAIL("no error");
        } catch (const std::runtime_error& e) {
            const QString reason = QString::fromUtf8(e.what());
            QVERIFY2(!reason.isEmpty() && !reason.contains("x.pdf") && !reason.startsWith("Cannot"),
                     qPrintable(reason));
        }
    }

    // With the fonts the program prints with, no header text runs into another, the logo or the rule,
    // for 0 to 5 office lines. The pages with 1, 2 and 3 lines are kept as pictures for a look.
    void headerTextsStayApartWithRealFonts() {
        const QtReportTextMeasurer measurer;
        printdoc::PrintDocument doc;
        ReportPageEngine e(doc, &measurer);
        ReportFrameInputs& f = e.frame;
        f.firmaNom = 1;
        f.engineerCaption = "Bearbeiter";
        f.engineerText = "Dipl.-Ing. Jürgen Weiß-Müller";
        f.projectCaption = "Bauvorhaben";
        f.projectText = "Lagerhalle Nord, Erweiterung Bauabschnitt 2";
        f.positionCaption = "Bauteil";
        f.positionName = "Pos 12.3 Konsole Achse B";
        f.dateCaption = "Datum";
        f.dateText = "13.12.2026";
        for (int lines = 0; lines <= 5; ++lines) {
            f.officeText = headercheck::officeLines(lines);
            e.NewReportPage();
            const std::vector<std::string> found =
                headercheck::clashes(*e.pageHeaderBand, measurer, kPageHeaderHeight);
            std::string all;
            for (const auto& c : found)
                all += c + "; ";
            QVERIFY2(found.empty(),
                     qPrintable(QString::number(lines) + " office lines: " + QString::fromStdString(all)));
            e.layout.memoLeft = 13;
            e.layout.memoTop = 8;
            e.layout.memoWidth = 700;
            e.layout.memoHeight = 20;
            e.layout.fontSize = 10;
            e.layout.fontName = "Arial";
            e.layout.memoText = "1. Eingabedaten";
            e.AddBoldMemo();
        }
        const QString pdf = outputFolder() + "/header_office_lines.pdf";
        exportReportPdf(doc, pdf);
        // Pages 2, 3 and 4 hold 1, 2 and 3 office lines.
        QVERIFY(!runTool("pdftoppm", {"-r", "150", "-f", "2", "-l", "4", "-y", "0", "-H", "260", "-W", "1654",
                                      "-png", pdf, outputFolder() + "/header_office_lines"})
                     .isNull());
        QVERIFY(!QImage(outputFolder() + "/header_office_lines-2.png").isNull());
    }

private:
    QTemporaryDir dir_;
    printdoc::PrintDocument doc_;
    QString pdf_;
};

QTEST_MAIN(TestReportPdf)
#include "tst_report_pdf.moc"
