/*
 * Drives a live ReportPreview over a demo document and checks its zoom arithmetic, page stepping,
 * wheel handling and painted pixels. The document is built once and shared read-only by the tests,
 * while each test gets a freshly shown preview, so zoom and page number never carry over. The
 * painting test also leaves two pictures in the report output folder for viewing.
 */
#include <QDir>
#include <QResource>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "qt/ReportPreview.h"
#include "report_demo_document.h"

class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. A failed QVERIFY returns at once, so without the resource file
    // the document is not built and QtTest runs none of the tests.
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
        demo::buildDemoDocument(doc_);
    }

    void init() {
        preview_ = std::make_unique<ReportPreview>();
        preview_->resize(900, 700);
        preview_->setDocument(&doc_);
        preview_->show();
        // Viewport sizes and grabs are only meaningful once the window is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(preview_.get()));
    }

    void cleanup() { preview_.reset(); }

    void fitModes() {
        const double paperWidth = doc_.page(0).paperWidth();   // 793.7
        const double paperHeight = doc_.page(0).paperHeight(); // 1122.5
        // Both expectations use this one size, less 20 for a 10 pixel gap on either side. A 900 x
        // 700 viewport would give 880 / 793.7 = 1.11 by width and 680 / 1122.5 = 0.61 by height,
        // so the whole page would take 0.61.
        const QSize view = preview_->viewport()->size();
        preview_->setZoomMode(ReportPreview::ZoomMode::PageWidth);
        QVERIFY(qFuzzyCompare(preview_->effectiveZoom(), (view.width() - 20.0) / paperWidth));
        preview_->setZoomMode(ReportPreview::ZoomMode::WholePage);
        QVERIFY(qFuzzyCompare(preview_->effectiveZoom(), std::min((view.width() - 20.0) / paperWidth,
                                                                  (view.height() - 20.0) / paperHeight)));
    }

    // The floor applies to the display only: zoom() hands back the factor as set, even 0 or -0.5,
    // while effectiveZoom() reports 0.25.
    void factorsBelowAQuarterShowAtAQuarter() {
        struct Case {
            double factor, shown;
        };
        for (const Case& c : {Case{1.0, 1.0}, Case{1.5, 1.5}, Case{0.5, 0.5}, Case{0.25, 0.25},
                              Case{0.0, 0.25}, Case{-0.5, 0.25}}) {
            preview_->setZoom(c.factor);
            QCOMPARE(preview_->zoomMode(), ReportPreview::ZoomMode::Factor);
            QCOMPARE(preview_->zoom(), c.factor);
            QCOMPARE(preview_->effectiveZoom(), c.shown);
        }
    }

    void nextAndPriorPage() {
        QSignalSpy spy(preview_.get(), &ReportPreview::pageChanged);
        preview_->setZoom(1.0);
        QCOMPARE(preview_->pageCount(), 2);
        QCOMPARE(preview_->pageNo(), 1);
        preview_->next();
        QCOMPARE(preview_->pageNo(), 2);
        preview_->next(); // stays on the last page
        QCOMPARE(preview_->pageNo(), 2);
        preview_->prior();
        QCOMPARE(preview_->pageNo(), 1);
        preview_->prior();
        QCOMPARE(preview_->pageNo(), 1);
        // Four steps but two signals: those at either end change no page and emit nothing. The spy
        // was attached before setZoom, so the count also shows that zooming emits none.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
    }

    void controlWheelZoomsInTenthsDownToPointThree() {
        preview_->setZoom(0.5);
        // Sends one wheel turn with Control held; 120 is a standard wheel notch. sendEvent
        // delivers synchronously, so the zoom can be read right after.
        auto wheel = [&](int delta) {
            const QPointF pos(100, 100);
            QWheelEvent event(pos, preview_->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(preview_->viewport(), &event);
        };
        wheel(120);
        QVERIFY(qFuzzyCompare(preview_->zoom(), 0.6));
        // Three notches down from 0.6 pass 0.5 and 0.4 to reach 0.3; the fourth, below, must leave
        // it there.
        wheel(-120);
        wheel(-120);
        wheel(-120);
        QVERIFY(qFuzzyCompare(preview_->zoom(), 0.3));
        wheel(-120);
        QVERIFY(qFuzzyCompare(preview_->zoom(), 0.3));
    }

    void pagesArePaintedWhereTheModelPutsThem() {
        preview_->setZoom(1.0);
        QApplication::processEvents();
        const QImage shot = preview_->viewport()->grab().toImage();
        const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
        QDir().mkpath(dir);
        shot.save(dir + "/preview_zoom100.png");
        // At zoom 1 a report unit is a pixel; the first page starts 10 pixels below the top, centred.
        const double pageLeft =
            std::max(10.0, (preview_->viewport()->width() - doc_.page(0).paperWidth()) / 2.0) -
            preview_->horizontalScrollBar()->value();
        const double margin = printdoc::kUnitsPerCm;
        // The header rule at y 70 of the printable area.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(
                darkest, qGray(shot.pixel(qRound(pageLeft + margin + 300), qRound(10 + margin + 70) + dy)));
        QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
        // The ellipse's fill at its centre.
        const QColor fill =
            shot.pixelColor(qRound(pageLeft + margin + demo::kEllipseLeft + demo::kEllipseWidth / 2),
                            qRound(10 + margin + demo::kEllipseTop + demo::kEllipseHeight / 2));
        QVERIFY2(std::abs(fill.red() - 34) < 12 && std::abs(fill.green() - 220) < 12 &&
                     std::abs(fill.blue() - 29) < 12,
                 qPrintable(fill.name()));
        // Grey ground left of the page.
        QCOMPARE(qGray(shot.pixel(2, 300)), qGray(qRgb(128, 128, 128)));

        preview_->setZoomMode(ReportPreview::ZoomMode::WholePage);
        QApplication::processEvents();
        preview_->viewport()->grab().save(dir + "/preview_whole_page.png");
    }

private:
    // Declared before the preview, which holds a pointer to it, so that it is destroyed after it.
    printdoc::PrintDocument doc_;
    std::unique_ptr<ReportPreview> preview_;
};

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
