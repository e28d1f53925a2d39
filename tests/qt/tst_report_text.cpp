#include <QImage>
#include <QPainter>
#include <QtTest>

#include "qt/ReportRenderer.h"

// Text measuring and text placement of the Qt renderer.
class TestReportText : public QObject {
    Q_OBJECT
private slots:
    void arialIsMeasuredWithItsMetrics() {
        QtReportTextMeasurer measurer;
        // Size 9 at 96 dpi is 12 pixels. Arial's digits advance 1139/2048 em = 6.674 units each, so ten
        // digits are 66.74 -> 67; ascent 1854 + descent 434 of 2048 em give 13.41 -> 14.
        printdoc::TextExtent e = measurer.measure("Arial", 9, false, "0123456789");
        QCOMPARE(e.width, 67.0);
        QCOMPARE(e.height, 14.0);
        // Bold digits have the same advance in this face.
        QCOMPARE(measurer.measure("Arial", 9, true, "0123456789").width, 67.0);
        // A Symbol-font letter is measured as the Greek letter it prints.
        QCOMPARE(measurer.measure("Symbol", 9, false, "W").width,
                 measurer.measure("Arial", 9, false, "Ω").width);
        QVERIFY(measurer.measure("Symbol", 9, false, "W").width <
                measurer.measure("Arial", 9, false, "W").width);
        // Chinese characters fall back to the CJK face: a square em each, 12 units.
        QCOMPARE(measurer.measure("Arial", 9, false, "中文").width, 24.0);
    }

    void familiesOfReportFonts() {
        QCOMPARE(reportFontFamily("Arial"), QStringLiteral("Liberation Sans"));
        QCOMPARE(reportFontFamily("Symbol"), QStringLiteral("Liberation Sans"));
        QCOMPARE(reportFontFamily("Times New Roman"), QStringLiteral("Liberation Serif"));
        QCOMPARE(reportFontFamily(""), QStringLiteral("Liberation Sans"));
    }

    // Paints one text object on a white 96-dpi image and returns the box of its dark pixels.
    static QRect inkOf(const printdoc::TextObject& text) {
        printdoc::PrintDocument doc;
        printdoc::Page& page = doc.addPage("Page1");
        page.marginLeftMm = page.marginTopMm = page.marginRightMm = page.marginBottomMm = 0;
        doc.add(page, text);
        QImage image(qRound(page.paperWidth()), qRound(page.paperHeight()), QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter painter(&image);
        ReportRenderer(doc).renderPage(painter, 0, QRectF(0, 0, page.paperWidth(), page.paperHeight()));
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        return ink;
    }

    void alignmentRotationAndWrapping() {
        printdoc::TextObject t;
        t.bounds = {100, 100, 200, 40};
        t.text = "OK";
        t.font.size = 10;
        const QRect left = inkOf(t);
        QVERIFY(left.left() >= 101 && left.left() <= 104); // gap of 2 units
        t.hAlign = printdoc::HAlign::Right;
        const QRect right = inkOf(t);
        QVERIFY(right.right() <= 298 && right.right() >= 294);
        t.hAlign = printdoc::HAlign::Center;
        t.vAlign = printdoc::VAlign::Center;
        const QRect centre = inkOf(t);
        QVERIFY(std::abs(centre.center().x() - 200) <= 2);
        QVERIFY(std::abs(centre.center().y() - 120) <= 3);

        // Turned by 90 degrees the text runs upwards: taller than wide, inside the box.
        printdoc::TextObject turned;
        turned.bounds = {100, 100, 20, 120};
        turned.text = "Vyd1=2.00kN";
        turned.font.size = 10;
        turned.rotation = 90;
        turned.hAlign = printdoc::HAlign::Center;
        turned.vAlign = printdoc::VAlign::Center;
        const QRect up = inkOf(turned);
        QVERIFY(up.height() > 3 * up.width());
        QVERIFY(QRect(100, 100, 20, 120).contains(up));

        // Word wrap: a long text in a narrow box takes several lines; without wrap it runs on.
        printdoc::TextObject wrap;
        wrap.bounds = {100, 100, 120, 200};
        wrap.text = "ein längerer Satz, der umbrochen werden muss";
        wrap.font.size = 8;
        const QRect wrapped = inkOf(wrap);
        QVERIFY(wrapped.right() <= 220);
        QVERIFY(wrapped.height() > 25);
        wrap.wordWrap = false;
        const QRect oneLine = inkOf(wrap);
        QVERIFY(oneLine.right() > 220);
        QVERIFY(oneLine.height() < 15);
    }

    void subscriptSitsLowerAndSmaller() {
        printdoc::TextObject base;
        base.bounds = {100, 100, 200, 40};
        base.font.size = 12;
        base.allowMarkup = true;
        base.text = "N";
        const QRect n = inkOf(base);
        base.text = "<sub>N</sub>";
        const QRect sub = inkOf(base);
        base.text = "<sup>N</sup>";
        const QRect sup = inkOf(base);
        QVERIFY(sub.height() < n.height());
        QVERIFY(sub.bottom() > n.bottom());
        QVERIFY(sup.top() < n.top());
        // Mark-up off prints the tags.
        base.allowMarkup = false;
        base.text = "<sub>N</sub>";
        QVERIFY(inkOf(base).width() > 3 * n.width());
    }
};

QTEST_MAIN(TestReportText)
#include "tst_report_text.moc"
