#include <QDir>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include <memory>

#include "model/InitialState.h"
#include "model/RulesMember.h"
#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/ReinforcementPageDrawing.h"

namespace {

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

struct Language {
    const char* tag;
    const char* section;
    const char* front;
};
const Language kGerman = {"de", " Schnitt ", " Vorderansicht "};
const Language kChinese = {"zh", "剖面图", "前视图"};

// Positions with the values a calculation gives them (28/15 channel, member 240, cover 25):
// 0 two hooked 8 mm hangers beside the anchor (edge C1,2 100 present, legs 76); 1 two open U-bars of
// 10 mm with hooked ends (l1 47.3, leg 225, used leg 22, z 90); 2 a closed stirrup of 10 mm (leg 195,
// used 31); 3 a 1200 mm channel with five anchors in a 600 mm member, one straight hanger (leg 100).
std::unique_ptr<Document> position(int which, ReportPanelValues& panel) {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    const size_t p = 1;
    m->derived.anchorSpacingPerProfile[p] = 100;
    auto hangers = [&](float count, float form, float leg) {
        m->input.tensionReinforcementEnabled = 1;
        m->input.tensionStirrupDiameters[p] = 8;
        m->input.tensionStirrupCounts[p] = count;
        m->input.tensionStirrupForms[p] = form;
        m->input.tensionLegLengths[p] = leg;
    };
    auto shearBars = [&](float count, float leg, float used) {
        m->input.edgeReinforcementKind = 3;
        m->input.edgeC11Present = 1;
        m->input.shearBarDiameters[p] = m->input.shearBarDiameters2[p] = 10;
        m->input.shearStirrupCounts[p] = count;
        m->input.shearLegLengths[p] = leg;
        m->derived.shearLegLengthsUsed[p] = used;
        m->design.results.overlapStartPerProfile[p] = 47.3f;
        m->design.results.zEdgeReinforcement[p] = 90;
    };
    switch (which) {
    case 0:
        hangers(2, 1, 76);
        m->input.edgeC12Present = 1;
        m->input.edgeDistanceC12 = 100;
        break;
    case 1:
        shearBars(2, 225, 22);
        panel.steckerBu = true;
        panel.bugelform2Index = 1;
        break;
    case 2:
        shearBars(1, 195, 31);
        m->input.closedEdgeStirrups = 1;
        break;
    default:
        hangers(1, 0, 100);
        m->input.channelLength = 1200;
        m->input.anchorCountPerProfile[p] = 5;
        m->derived.anchorSpacingPerProfile[p] = 287.5f;
        m->input.memberThickness = 600;
        m->input.edgeC21Present = m->input.edgeC22Present = 1;
        m->input.edgeDistanceC21 = 100;
        break;
    }
    m->derived.anchorLengthBelowChannelPerProfile[p] = AnchorLengthBelowChannel(*m, 1);
    return m;
}

// Renders the drawings on a page to PDF and PNG (96 dpi); returns the PNG.
QImage render(const QString& name, const Language& language, const Document& m,
              const ReportPanelValues& panel) {
    printdoc::PrintDocument doc;
    QtReportTextMeasurer measurer;
    ReportPageEngine engine(doc, &measurer);
    engine.NewReportPage();
    sketchtest::ReinforcementPageDrawing page;
    page.draw(engine, panel, m);
    // The captions the page writes above each drawing.
    ReportLayout& l = engine.layout;
    l.fontSize = 10;
    l.memoText = language.section;
    l.memoLeft = 300;
    l.memoTop = 8;
    engine.AddBoldMemo();
    l.memoText = language.front;
    l.memoLeft = l.leftMargin;
    l.memoTop = static_cast<int32_t>(page.frontTop) - 80 - 28;
    engine.AddBoldMemo();

    const QString pdf = outputFolder() + "/" + name + ".pdf";
    exportReportPdf(doc, pdf);
    const QString prefix = outputFolder() + "/" + name;
    QProcess tool;
    tool.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return QImage();
    return QImage(prefix + ".png");
}

int pixelsNear(const QImage& image, int r, int g, int b, int fromX = 0) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - r) < 30 && std::abs(c.green() - g) < 30 && std::abs(c.blue() - b) < 30)
                ++count;
        }
    return count;
}

// Pixels darker than light grey right of x, between the rows y0 and y1.
int inkRightOf(const QImage& image, int x0, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < std::min(y1, image.height()); ++y)
        for (int x = x0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) ++count;
    return count;
}

} // namespace

class TestReinforcementSketch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    void pages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("which");
        for (int language : {0, 1})
            for (int which : {0, 1, 2, 3})
                QTest::addRow("%s %d", language ? "zh" : "de", which) << language << which;
    }
    // Blue dimension lines, grey dots, and nothing past the right margin: at 96 dpi the page's
    // printable area runs from 10 mm (38 px) to 38 + 718 = 756 px.
    void pages() {
        QFETCH(int, language);
        QFETCH(int, which);
        const Language& l = language ? kChinese : kGerman;
        ReportPanelValues panel;
        auto m = position(which, panel);
        const QString name = QStringLiteral("reinforcement_%1_%2").arg(l.tag).arg(which);
        const QImage png = render(name, l, *m, panel);
        QVERIFY2(!png.isNull(), qPrintable(name));
        QVERIFY(pixelsNear(png, 0, 0, 255) > 200);
        QVERIFY(pixelsNear(png, 0xA0, 0xA0, 0xA4) > 20);
        QCOMPARE(inkRightOf(png, 758, 38 + 110, 38 + 900), 0);
    }
};

QTEST_MAIN(TestReinforcementSketch)
#include "tst_reinforcement_sketch.moc"
