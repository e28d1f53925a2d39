#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printdoc/TextMarkup.h"
#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/LongReportScenarios.h"

// The shear chapter of calculated positions printed as PDF in German and Chinese with the fonts the
// program prints with: no two texts of a line run into each other, and the pages are kept as PNG
// pictures for a look by eye.
namespace {

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

bool runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

const reporttest::Scenario& scenario(const std::string& name) {
    for (const auto& s : reporttest::Scenarios())
        if (name == s.name) return s;
    qFatal("no scenario %s", name.c_str());
}

// Extent of a memo's first line as the renderer lays it out (sub- and superscripts at 2/3 size),
// without its leading and trailing blanks: [left, right] from the memo's left edge.
std::pair<double, double> inkExtent(const printdoc::TextMeasurer& measurer, const printdoc::TextObject& t) {
    const auto lines = printdoc::parseMarkup(t.text);
    double x = 2.0; // the renderer's gap before the text
    double left = -1, right = 0;
    for (const printdoc::TextRun& run : lines.front()) {
        const double size = run.script == printdoc::Script::Baseline ? t.font.size : t.font.size * 2.0 / 3.0;
        const bool bold = t.font.bold || run.bold;
        const auto width = [&](const std::string& s) {
            return s.empty() ? 0.0 : measurer.measure(t.font.name, size, bold, s).width;
        };
        const size_t first = run.text.find_first_not_of(' ');
        if (first != std::string::npos) {
            const size_t last = run.text.find_last_not_of(' ');
            if (left < 0) left = x + width(run.text.substr(0, first));
            right = x + width(run.text.substr(0, last + 1));
        }
        x += width(run.text);
    }
    return {std::max(left, 0.0), right};
}

struct Box {
    std::string text;
    double left, right, top;
};

} // namespace

class TestLongReportShear : public QObject {
    Q_OBJECT
private slots:
    void shearChapterPages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        for (const char* name : {"edge C1,1 = 60 CEN/TS", "N + Vy + Vx TR 047 double-serrated", "stand-off",
                                 "N + Vy + Vx CEN/TS edges all round"})
            for (int language : {0, 2})
                QTest::newRow((std::string(name) + (language == 0 ? " de" : " zh")).c_str())
                    << name << language;
    }

    void shearChapterPages() {
        QFETCH(QString, name);
        QFETCH(int, language);
        auto m = reporttest::Calculated(scenario(name.toStdString()));
        printdoc::PrintDocument doc;
        const QtReportTextMeasurer measurer;
        ReportPageEngine engine(doc, &measurer);
        const ReportPanelValues panel = reporttest::GermanPanel();
        const ReportSlotReader texts = reportTableReader(language);
        ReportBuilder builder{engine, *m, panel, texts};
        LongReport(builder).BuildLongReport();

        // The pages from the shear chapter's heading to the last edge failure block.
        const std::string first = "5" + texts(852), last = texts(873);
        int from = -1, to = -1;
        std::vector<Box> boxes;
        std::vector<std::string> clashes;
        for (int i = 0; i < doc.pageCount(); ++i)
            for (const auto& band : doc.page(i).bands)
                for (const auto& o : band->objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                        if (from < 0 && t->text.rfind(first, 0) == 0) from = i;
                        if (from >= 0 && to < 0 && t->text.rfind(last, 0) == 0) to = i;
                    }
        QVERIFY2(from >= 0 && to >= from, qPrintable(name));
        for (int i = from; i <= to; ++i) {
            boxes.clear();
            for (const auto& band : doc.page(i).bands) {
                if (band->kind != printdoc::BandKind::ColumnHeader) continue;
                for (const auto& o : band->objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                        if (t->hAlign != printdoc::HAlign::Left)
                            continue; // the verdicts stand at the right edge
                        const auto [from, to] = inkExtent(measurer, *t);
                        boxes.push_back({t->text, t->bounds.left + from, t->bounds.left + to, t->bounds.top});
                    }
            }
            // The inked parts of the pieces of one line (the same top) must not run into each other;
            // glyph extents are rounded up to whole units, so a touch of one unit is no clash.
            for (size_t a = 0; a < boxes.size(); ++a)
                for (size_t b = a + 1; b < boxes.size(); ++b)
                    if (boxes[a].top == boxes[b].top &&
                        std::min(boxes[a].right, boxes[b].right) - std::max(boxes[a].left, boxes[b].left) >
                            1.0)
                        clashes.push_back(doc.page(i).name + ": \"" + boxes[a].text + "\" / \"" +
                                          boxes[b].text + "\"");
        }
        const QString base = outputFolder() + "/long_shear_" +
                             QString(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") +
                             (language == 0 ? "_de" : "_zh");
        exportReportPdf(doc, base + ".pdf");
        QVERIFY(runTool("pdftoppm", {"-r", "110", "-f", QString::number(from + 1), "-l",
                                     QString::number(to + 1), "-png", base + ".pdf", base}));
        for (const auto& c : clashes)
            qWarning("%s", c.c_str());
        QVERIFY2(clashes.empty(), qPrintable(QString::number(clashes.size()) + " clashes"));
    }
};

QTEST_MAIN(TestLongReportShear)
#include "tst_long_report_shear.moc"
