/*
 * Calculates a project for each data row, has the program write its long report as PDF and checks
 * the text read back from that file. The scenario number picks the profile, the design rule and
 * the extra options, and later which additional symbols the text must hold. The fixture's pdf()
 * queues its answers on the scripted host before it clicks the menu item, since the report window
 * is worked from inside that click. The calculation has to be done by then. The tools pdftotext
 * and pdftoppm must be found on the machine, or the rows fail.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include "ReportAppFixture.h"
#include "app/App.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "app/design/ProgramDesignSetup.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "qt/ReportOutput.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/LanguageRoutines.h"

namespace {

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

// Tells failure from silence: a null string means that the tool did not finish in 60 seconds or
// returned a non-zero code, an empty one that it succeeded without printing.
QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // No output converts to a null string, which would look like a failure, so it is replaced by
    // an empty one that is not null. The pdftoppm call at the end of the test depends on this.
    return out.isNull() ? QStringLiteral("") : out;
}

} // namespace

// The long report's tension and fatigue chapters through the program and the Qt PDF output, in
// German and Chinese; the pages are kept as PNG files for a look by eye.
class TestLongReportTensionPdf : public QObject {
    Q_OBJECT

    struct Fixture : ReportAppFixture {
        using ReportAppFixture::ReportAppFixture;

        // Builds the long report and writes it as PDF; returns the page count.
        int pdf(const QString& file) {
            // Both answers are queued before the click that uses them. The old file is removed
            // first, so a report that was not written cannot pass as the one from the last run.
            ui::ScriptedHost& host = *app.scriptedHost();
            QFile::remove(file);
            host.fileAnswers.push_back(file.toStdString());
            // Remains -1 if the report window does not open, which the caller's page check rejects
            // just as it does a short report.
            int pages = -1;
            host.modalAnswers.push_back([&](ui::Form& form) {
                auto& report = static_cast<TForm_FR&>(form);
                pages = report.document().pageCount();
                report.get<ui::SpeedButton>("SpBtn_PDF").click();
                report.get<ui::SpeedButton>("SpBtn_ListExit").click();
                return ui::ModalResult::None;
            });
            // The modal answer above has run by the time this click returns, so the page count is
            // set.
            app.mainWindow().get<ui::MenuItem>("Langform").click();
            return pages;
        }
        // Gives a report text by its slot number as the report's builder holds it, without outer
        // blanks. The test searches the PDF for just its first letters.
        QString slot(int s) {
            return QString::fromStdString(app.window<TForm_FR>().builder().text(s)).trimmed();
        }
    };

private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    // Language 0 is German and 2 Chinese. The fatigue scenario has a German row only.
    void tensionChapter_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("scenario"); // 0 CEN/TS default, 1 TR 047 fire + Z41/22, 2 fatigue on profile 7
        QTest::addColumn<QString>("name");
        QTest::newRow("CEN/TS German") << 0 << 0 << "tension_cen_de";
        QTest::newRow("CEN/TS Chinese") << 2 << 0 << "tension_cen_zh";
        QTest::newRow("fire Z41/22 German") << 0 << 1 << "tension_fire_z4122_de";
        QTest::newRow("fire Z41/22 Chinese") << 2 << 1 << "tension_fire_z4122_zh";
        QTest::newRow("fatigue German") << 0 << 2 << "fatigue_p7_de";
    }
    void tensionChapter() {
        QFETCH(int, language);
        QFETCH(int, scenario);
        QFETCH(QString, name);
        // The nested choice gives 1 for scenario 0, 3 for scenario 1 and 7 for scenario 2. The
        // design rule is 0 for the first scenario alone and 1 for the other two.
        Fixture f(language, scenario == 1 ? 3 : scenario == 2 ? 7 : 1);
        f.m.input.designRule = scenario == 0 ? 0 : 1;
        if (scenario == 1) {
            f.m.input.fireDesignEnabled = 1;
            f.m.input.z4122ChannelEnabled = 1;
        }
        if (scenario == 2) {
            f.m.input.fatigueEnabled = 1;
            f.m.input.fatigueCycles = 2000001;
            f.m.input.fatigueLoadRange = 2.0f;
        }
        // The expert-report approval variant with an M12 bolt: the bolt verdict carries the footnote
        // on 28/15 and on the Z41/22 slot.
        f.app.settings().etaVariant = 2;
        // The list is filled before an index is chosen. Counting from "auto" as 0, index 3 is M12;
        // the fatigue scenario does not choose an entry.
        auto& bolts = f.app.window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Durchmesser");
        bolts.setItems({"auto", "M8", "M10", "M12", "M16", "M20", "M24", "M30"});
        if (scenario != 2) bolts.setItemIndex(3);
        CalculateWithResultsWindow(f.app, f.env, false);
        const QString file = outputFolder() + "/" + name + ".pdf";
        const int pages = f.pdf(file);
        QVERIFY(pages >= 3);
        const QString text = run("pdftotext", {"-raw", "-enc", "UTF-8", file, "-"});
        // Catches a failed pdftotext as well as a PDF without text, since a null string also
        // counts as empty.
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.contains(f.slot(836).left(3)), qPrintable(text));
        for (const char* glyph : {"γ", "ψ", "≤"})
            QVERIFY2(text.contains(QString::fromUtf8(glyph)), glyph);
        // The pass verdict in the report's language ("OK", Chinese 满足要求).
        const std::string ok = f.app.window<TForm_FR>().builder().words.verdictOk;
        // The word is compared before it is searched for, because an empty verdict would be found
        // in any text.
        QCOMPARE(QString::fromStdString(ok), QString::fromUtf8(language == 2 ? "满足要求" : "OK"));
        QVERIFY2(text.contains(QString::fromStdString(ok)), ok.c_str());
        if (scenario == 1) QVERIFY(text.contains(",fi"));
        if (scenario == 2) {
            QVERIFY(text.contains(QString::fromUtf8("Δ")));
            QVERIFY(text.contains(QString::fromUtf8("η")));
            QVERIFY(text.contains(f.slot(882).left(4)));
        }
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("<sup>"));
        const QString prefix = outputFolder() + "/" + name;
        // Without a page range the tool draws every page and adds the page number to the prefix.
        // It prints nothing on success, so the test is for null and not for empty.
        QVERIFY(!run("pdftoppm", {"-r", "110", "-png", file, prefix}).isNull());
    }
};

QTEST_MAIN(TestLongReportTensionPdf)
#include "tst_long_report_tension_pdf.moc"
