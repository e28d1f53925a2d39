#include <QDir>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include <memory>

#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/BracketPage.h"
#include "report/BracketPosition.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"

namespace {

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

struct Rendered {
    QImage png;
    QPointF plate;                             // a point inside the plate, away from its lines
    QPointF loadPoint;                         // beside the centre of the top view's load point
    std::vector<printdoc::TextObject> chapter; // the input data's texts, each at its place on its page
};

// Page 2 of a long report with the bracket page of the calculated reset bracket of that variant, in
// German (0), Chinese (2) or French (3), as PDF and as PNG at 96 dpi (one report unit is one pixel; the
// printable area starts 10 mm = 37.8 px from the paper's corner).
Rendered render(int32_t variant, int32_t language) {
    auto m = brackettest::BracketPosition(variant);
    m->input.edgeC12Present = 1;
    m->input.edgeDistanceC12 = 120;
    m->input.slottedHoleEnabled = 1;
    m->input.bracketVyd = 6.5f;
    m->input.bracketVxd = 3;
    m->input.bracketMxd = 1;
    m->input.bracketMyd = 0.5f;
    m->input.bracketMzd = -0.75f;
    if (language == 2) {
        m->geometry.captionTopView = "顶视图";
        m->geometry.captionSectionView = "截面";
    }
    brackettest::Calculate(*m);

    printdoc::PrintDocument doc;
    QtReportTextMeasurer measurer;
    ReportPageEngine engine(doc, &measurer);
    engine.NewReportPage();
    brackettest::SetInputDataLayout(engine.layout);
    engine.layout.footerReserve = 30;
    engine.NewReportPage();
    ReportPanelValues panel;
    ReportSketchState state{326};
    const BracketPageTexts texts{reportTableReader(language), bracketNotConvergedText(language)};
    DrawSketch(2, engine, *m, state, panel,
               [&](ReportDrawing& d, float x0, float y0) { WriteBracketPage(d, texts, x0, y0); });
    doc.removePage("Page1");

    Rendered r;
    const double margin = 10 * printdoc::kUnitsPerMm;
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const auto& band : doc.page(i).bands)
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                    r.chapter.push_back(*t);
                    r.chapter.back().bounds.left += band->bounds.left;
                    r.chapter.back().bounds.top += band->bounds.top;
                }
    for (const auto& o : doc.findPage("Page2")->objects) {
        const auto* s = std::get_if<printdoc::ShapeObject>(&o);
        if (!s || !s->fill) continue;
        const auto& b = s->bounds;
        if (*s->fill == 0x808000 && r.plate.isNull())
            r.plate = QPointF(margin + b.left + 0.1 * b.width, margin + b.top + 0.8 * b.height);
        if (*s->fill == 0x00FF00 && r.loadPoint.isNull())
            r.loadPoint = QPointF(margin + b.left + 0.3 * b.width, margin + b.top + 0.3 * b.height);
    }
    const QString name = QStringLiteral("bracket_page_%1_%2")
                             .arg(variant)
                             .arg(language == 2   ? "zh"
                                  : language == 3 ? "fr"
                                                  : "de");
    const QString pdf = outputFolder() + "/" + name + ".pdf";
    exportReportPdf(doc, pdf);
    const QString prefix = outputFolder() + "/" + name;
    QProcess tool;
    tool.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix});
    if (tool.waitForFinished(60000) && tool.exitCode() == 0) r.png = QImage(prefix + ".png");
    return r;
}

int pixelsNear(const QImage& image, int red, int green, int blue) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - red) < 30 && std::abs(c.green() - green) < 30 &&
                std::abs(c.blue() - blue) < 30)
                ++count;
        }
    return count;
}

} // namespace

class TestBracketPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    void pages_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("language");
        for (int language : {0, 2})
            for (int variant : {1, 2, 3})
                QTest::addRow("%s %d", language ? "zh" : "de", variant) << variant << language;
    }
    // The teal plate and the lime load point at their computed pixels; red, blue and load-green ink.
    void pages() {
        QFETCH(int, variant);
        QFETCH(int, language);
        const Rendered r = render(variant, language);
        QVERIFY(!r.png.isNull());
        const QColor plate = r.png.pixelColor(r.plate.toPoint());
        QVERIFY2(plate.red() < 30 && std::abs(plate.green() - 128) < 30 && std::abs(plate.blue() - 128) < 30,
                 qPrintable(plate.name()));
        const QColor point = r.png.pixelColor(r.loadPoint.toPoint());
        QVERIFY2(point.red() < 60 && point.green() > 200 && point.blue() < 60, qPrintable(point.name()));
        QVERIFY(pixelsNear(r.png, 255, 0, 0) > 20);   // tension arrow and the outline
        QVERIFY(pixelsNear(r.png, 0, 0, 255) > 50);   // V_yd and the sliding range
        QVERIFY(pixelsNear(r.png, 34, 220, 29) > 20); // V_xd, M_xd
    }

    // The French caption of the bolt table (" Distances des boulons par rapport au" / " bord gauche de
    // la console : ") is wider than its column: its last word goes on the second line, so that its first
    // line ends a blank before the head of the bolt numbers' column, and no word is lost.
    void frenchBoltCaptionClearOfTheBoltColumn() {
        const Rendered r = render(1, 3);
        const printdoc::TextObject *caption = nullptr, *goesOn = nullptr, *head = nullptr;
        for (const auto& t : r.chapter) {
            if (t.text.rfind(" Distances des boulons", 0) == 0) caption = &t;
            if (t.text.find("bord gauche de la console") != std::string::npos) goesOn = &t;
            if (t.text == " Boulon n\u00b0") head = &t;
        }
        QVERIFY(caption && goesOn && head);
        const QtReportTextMeasurer measurer;
        const double end =
            caption->bounds.left +
            measurer.measure(caption->font.name, caption->font.size, false, caption->text).width;
        // A blank (4) between the caption's end and the head's start.
        QVERIFY2(end + 4 <= head->bounds.left, qPrintable(QString::number(end)));
        QCOMPARE(QString::fromStdString(caption->text + goesOn->text).simplified(),
                 QStringLiteral("Distances des boulons par rapport au bord gauche de la console :"));
    }
};

QTEST_MAIN(TestBracketPage)
#include "tst_bracket_page.moc"
