#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include <memory>

#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"
#include "report/SketchPosition.h"

namespace {

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

struct Language {
    const char* tag;
    const char* front;
    const char* top;
    const char* stirrupItem;
    const char* weldedItem;
};

const Language kGerman = {"de", " Vorderansicht ", " Draufsicht ", " mit Randbewehrung und Bügel a ≤ 100 mm ",
                          " Angeschweißte Bewehrung neben dem Anker "};
const Language kChinese = {"zh", "前视图", "顶视图", "含边缘钢筋和箍筋 a ≤ 100 mm",
                           " Welded rebar next to the anchor"};

// The default position (L = 150, two anchors, one load, no edge given) or, with `more`, a position with a
// little of everything: L = 450 with four anchors, two loads, edges C2,1 and C1,1 given.
std::unique_ptr<Document> position(const Language& language, bool more) {
    auto m = sketchtest::DefaultPosition();
    const size_t p = 1;
    m->geometry.captionFrontView = language.front;
    m->geometry.captionTopView = language.top;
    if (!more) return m;
    m->input.channelLength = 450;
    m->input.anchorCountPerProfile[p] = 4;
    m->derived.anchorSpacingPerProfile[p] = 133;
    m->input.loadCount = 2;
    m->input.loadX[1] = 150;
    m->input.loadX[2] = 300;
    m->input.loadVxEd[2] = 2;
    m->input.edgeC21Present = 1;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 300;
    return m;
}

// Renders page 1 with the sketch to PDF and PNG; returns the PNG. `texts` receives the page's texts with
// the boxes their printed text covers, as the report's own measurer sizes it.
QImage render(const QString& name, Document& m, const ReportPanelValues& panel, int32_t sketchTop = 326,
              std::vector<std::pair<std::string, printdoc::Rect>>* texts = nullptr, bool tableMode = false) {
    printdoc::PrintDocument doc;
    QtReportTextMeasurer measurer;
    ReportPageEngine engine(doc, &measurer);
    engine.frame.dateCaption = "Datum";
    engine.frame.dateText = "13.12.2026";
    engine.NewReportPage();
    engine.frame.reportTableMode = tableMode ? 1 : 0;
    ReportSketchState state;
    state.sketchTop = sketchTop;
    DrawSketch(1, engine, m, state, panel);
    if (texts)
        for (const auto& o : doc.findPage("Page1")->objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                // Where the renderer sets the text: 2 in from its start, 1 below the top; turned texts read
                // upwards from the box's bottom.
                const printdoc::TextExtent e =
                    measurer.measure(t->font.name, t->font.size, t->font.bold, t->text);
                const printdoc::Rect& b = t->bounds;
                texts->emplace_back(t->text, t->rotation == 90
                                                 ? printdoc::Rect{b.left + 1, b.top + b.height - 2 - e.width,
                                                                  e.height, e.width}
                                                 : printdoc::Rect{b.left + 2, b.top + 1, e.width, e.height});
            }
    const QString pdf = outputFolder() + "/" + name + ".pdf";
    exportReportPdf(doc, pdf);
    const QString prefix = outputFolder() + "/" + name;
    QProcess tool;
    tool.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return QImage();
    return QImage(prefix + ".png");
}

// Number of pixels close to the colour (red, green, blue).
int pixelsNear(const QImage& image, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - r) < 20 && std::abs(c.green() - g) < 20 && std::abs(c.blue() - b) < 20)
                ++count;
        }
    return count;
}

} // namespace

class TestReportSketch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    // The default position, edge reinforcement kind 2 and welded bars with hooks (kind 4), each showing the
    // grey member, red tension and blue shear arrows and green V_x labels.
    void pages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        for (int language : {0, 1})
            for (int kind : {0, 2, 4})
                QTest::addRow("%s kind %d", language ? "zh" : "de", kind) << language << kind;
    }
    void pages() {
        QFETCH(int, language);
        QFETCH(int, kind);
        const Language& l = language ? kChinese : kGerman;
        auto m = position(l, kind != 0);
        ReportPanelValues panel;
        panel.screenMarginLeft = sketchtest::kScreenMarginLeft;
        panel.randBewehrungIndex = kind == 4 ? 4 : kind;
        panel.randBewehrungText = kind == 4 ? l.weldedItem : l.stirrupItem;
        m->input.edgeReinforcementKind = kind;
        if (kind == 4) {
            m->input.edgeC11Present = 0;
            m->input.edgeC12Present = 1;
            m->input.shearBarDiameters[1] = 8;
            m->input.shearLegLengths[1] = 120;
            m->derived.weldedRebarLengthPerProfile[1] = 90;
            m->input.shearStirrupForms[1] = 1;
            m->input.shearStirrupCounts[1] = 2;
        }
        const QString name = kind == 0 ? QStringLiteral("sketch_%1_default").arg(l.tag)
                                       : QStringLiteral("sketch_%1_kind%2").arg(l.tag).arg(kind);
        const QImage png = render(name, *m, panel);
        QVERIFY2(!png.isNull(), qPrintable(name));
        QVERIFY(pixelsNear(png, 0xA8, 0xA9, 0xAB) > 5000); // the member, in both views
        QVERIFY(pixelsNear(png, 255, 0, 0) > 20);          // tension arrows and labels
        QVERIFY(pixelsNear(png, 0, 0, 255) > 20);          // shear arrows and labels
        QVERIFY(pixelsNear(png, 34, 220, 29) > 20);        // V_x arrows and labels
    }

    // Crowded sketches printed with the real face: a 6050 mm channel with 31 anchors and 50 loads 120 mm
    // apart, and the small sketch of a capacity table. No two printed texts of the sketch overlap.
    void crowdedLabels_data() {
        QTest::addColumn<bool>("table");
        QTest::addRow("long channel") << false;
        QTest::addRow("capacity table") << true;
    }
    void crowdedLabels() {
        QFETCH(bool, table);
        auto m = position(kGerman, false);
        if (!table) {
            m->input.channelLength = 6050;
            m->input.anchorCountPerProfile[1] = 31;
            m->derived.anchorSpacingPerProfile[1] = 200;
            m->input.loadCount = 50;
            for (size_t j = 1; j <= 50; ++j) {
                m->input.loadX[j] = 100 + 120 * static_cast<float>(j - 1);
                m->input.loadNEdPerProfile[1][j] = 2;
                m->input.loadVyEd[j] = 1;
                m->input.loadVxEd[j] = 0.5f;
            }
        }
        std::vector<std::pair<std::string, printdoc::Rect>> texts;
        const QString name =
            table ? QStringLiteral("sketch_de_table_small") : QStringLiteral("sketch_de_6050");
        ReportPanelValues panel;
        panel.screenMarginLeft = sketchtest::kScreenMarginLeft;
        const QImage png = render(name, *m, panel, table ? 380 : 326, &texts, table);
        QVERIFY2(!png.isNull(), qPrintable(name));
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t k = i + 1; k < texts.size(); ++k) {
                const printdoc::Rect &a = texts[i].second, &b = texts[k].second;
                const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                                     a.top < b.top + b.height && b.top < a.top + a.height;
                QVERIFY2(!overlap,
                         qPrintable(QString::fromStdString(texts[i].first + " on " + texts[k].first)));
            }
    }
};

QTEST_MAIN(TestReportSketch)
#include "tst_report_sketch.moc"
