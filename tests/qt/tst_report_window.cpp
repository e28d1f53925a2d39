#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include <functional>
#include <variant>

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
#include "panels/Form_06_Randbewehrung.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "qt/ReportOutput.h"
#include "qt/ReportPreview.h"
#include "report/ReportDrawing.h"
#include "report/ReportSketch.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/ReportTexts.h"
#include "texts/TextStore.h"

namespace {

// The number of pages of a PDF as pdfinfo reads it; -1 when it could not be read.
int pdfPageCount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto match = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of a PDF as pdftotext reads it; empty when it could not be read.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

// Renders page `page` (from 1) of a PDF at 96 dpi; a null image when the tool fails.
QImage renderPage(const QString& pdf, int page, const QString& stem) {
    QProcess p;
    p.start("pdftoppm", {"-r", "96", "-f", QString::number(page), "-l", QString::number(page), "-png",
                         "-singlefile", pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(stem + ".png");
}

// Shapes the position of a report test before its calculation.
using PositionSetup = std::function<void(Document&, App&)>;

} // namespace

Q_DECLARE_METATYPE(PositionSetup)

class TestReportWindow : public QObject {
    Q_OBJECT

    // A designed position in an App drawn by the Qt backend, the report printing through Qt.
    struct Fixture : ReportAppFixture {
        explicit Fixture(int language) : ReportAppFixture(language) {}

        // C1,1 = 60 and fatigue: the report's three pages.
        void designEdgeAndFatigue() {
            app.window<TForm03_Beton>().get<ui::CheckBox>("ChB_Randabstand4").setChecked(true);
            m.input.edgeDistanceC11 = 60;
            m.input.edgeC11Present = 1;
            m.input.fatigueEnabled = 1;
            m.input.fatigueCycles = 1000000;
            m.input.fatigueLoadRange = 1.0f;
            CalculateWithResultsWindow(app, env, false);
        }

        // Shows the report window in its long form and writes its PDF; returns the document's page
        // count (0 when the window never showed).
        int writeLongReportPdf(const QString& pdf) {
            app.window<TForm_FR>().reportForm = 0;
            app.window<TForm_FR>().reportTableMode = 0;
            ui::ScriptedHost& host = *app.scriptedHost();
            QFile::remove(pdf);
            host.fileAnswers.push_back(pdf.toStdString());
            int pages = 0;
            host.modalAnswers.push_back([&](ui::Form& form) {
                auto& report = static_cast<TForm_FR&>(form);
                pages = report.document().pageCount();
                report.get<ui::SpeedButton>("SpBtn_PDF").click();
                report.get<ui::SpeedButton>("SpBtn_ListExit").click();
                return ui::ModalResult::None;
            });
            app.window<TForm_FR>().showModal();
            return pages;
        }
    };

    // The edge C1,1 of 60 mm, ticked in the concrete window.
    static void edgeC11(Document& m, App& app) {
        app.window<TForm03_Beton>().get<ui::CheckBox>("ChB_Randabstand4").setChecked(true);
        m.input.edgeDistanceC11 = 60;
        m.input.edgeC11Present = 1;
    }

private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    // The short report through the main window's command: the preview shows its pages, the PDF
    // button writes the file under the position's name.
    void shortReportPreviewAndPdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << 0 << "short_report_de";
        QTest::newRow("Chinese") << 2 << "short_report_zh";
    }
    void shortReportPreviewAndPdf() {
        QFETCH(int, language);
        QFETCH(QString, name);
        Fixture f(language);
        f.designEdgeAndFatigue();
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        QFile::remove(pdf);
        host.fileAnswers.push_back(pdf.toStdString());
        int previewPages = -1, documentPages = -1;
        std::string label;
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            auto* preview = qobject_cast<ReportPreview*>(
                f.renderer.existingWidget(report.get<ui::DocumentPreview>("frxPreview1")));
            previewPages = preview ? preview->pageCount() : -2;
            documentPages = report.document().pageCount();
            label = report.get<ui::SpeedButton>("SpBtn_PageN").caption();
            report.get<ui::SpeedButton>("SpBtn_PDF").click();
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        f.app.mainWindow().get<ui::MenuItem>("Kurzform").click();
        QCOMPARE(host.modalForms.back(), std::string("Form_FR"));
        QVERIFY(documentPages >= 2);
        QCOMPARE(previewPages, documentPages);
        QCOMPARE(label, "1 / " + std::to_string(documentPages));
        QCOMPARE(host.fileRequests.back().options.fileName, std::string("Pos 1.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        for (int page = 1; page <= documentPages; ++page)
            QVERIFY(
                !renderPage(pdf, page, outputFolder() + "/" + name + "_p" + QString::number(page)).isNull());
    }

    // The long report of the default position through the main window's command: numbered
    // chapters, the load and anchor tables with their marks, the summary and the notes.
    void longReportPreviewAndPdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bracket");
        QTest::newRow("German") << 0 << "long_report_de" << 0;
        QTest::newRow("Chinese") << 2 << "long_report_zh" << 0;
        // the bracket page and its chapter come after the input data; every later chapter is one up
        QTest::newRow("German, bracket variant 1") << 0 << "long_report_bracket1_de" << 1;
    }
    void longReportPreviewAndPdf() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(int, bracket);
        Fixture f(language);
        f.m.input.bracketVariant = bracket;
        CalculateWithResultsWindow(f.app, f.env, false);
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        QFile::remove(pdf);
        host.fileAnswers.push_back(pdf.toStdString());
        int previewPages = -1, documentPages = -1;
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            auto* preview = qobject_cast<ReportPreview*>(
                f.renderer.existingWidget(report.get<ui::DocumentPreview>("frxPreview1")));
            previewPages = preview ? preview->pageCount() : -2;
            documentPages = report.document().pageCount();
            report.get<ui::SpeedButton>("SpBtn_PDF").click();
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        f.app.mainWindow().get<ui::MenuItem>("Langform").click();
        QVERIFY(documentPages >= 2);
        QCOMPARE(previewPages, documentPages);
        QProcess p;
        p.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const auto slot = [&](int s) {
            return QString::fromStdString(f.app.window<TForm_FR>().builder().text(s)).trimmed();
        };
        QVERIFY2(text.contains(QString::number(2 + bracket) + slot(803)), qPrintable(text));
        QVERIFY2(text.contains(QString::number(3 + bracket) + slot(816).left(4)), qPrintable(text));
        QVERIFY2(text.contains(QString::number(7 + bracket) + slot(887).left(4)), qPrintable(text));
        QVERIFY(text.contains("(1)"));
        QVERIFY(text.contains("(2)"));
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("<sup>"));
        for (int page = 1; page <= documentPages; ++page)
            QVERIFY(
                !renderPage(pdf, page, outputFolder() + "/" + name + "_p" + QString::number(page)).isNull());
    }

    // The long report in every language, for a channel with hanger stirrups, edge bars and fatigue
    // and for a bracket of variant 1: written as PDF, every page rendered for a look; the chapters
    // are numbered (the bracket chapter and the fatigue chapter each put the summary one up) and no
    // mark-up tag reaches the page.
    void longReportEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<PositionSetup>("setup");
        QTest::addColumn<int>("summary");
        const PositionSetup reinforcedWithFatigue = [](Document& m, App& app) {
            edgeC11(m, app);
            m.input.designRule = 1;
            m.input.tensionReinforcementEnabled = 1;
            m.input.edgeReinforcementKind = 3;
            app.window<TForm06_Randbewehrung>().get<ui::RadioButton>("RB_SteckerBu").setChecked(true);
            m.input.closedEdgeStirrups = 0;
            m.input.loadNq[1] = 12;
            m.input.loadVyEd[1] = 9;
            m.input.fatigueEnabled = 1;
            m.input.fatigueCycles = 1000000;
            m.input.fatigueLoadRange = 1.0f;
        };
        const PositionSetup bracket = [](Document& m, App&) { m.input.bracketVariant = 1; };
        const char* suffixes[] = {"de", "en", "zh", "fr"};
        for (int language = 0; language < 4; ++language) {
            const QString suffix = suffixes[language];
            QTest::newRow(qPrintable("hanger, edge bars, fatigue " + suffix))
                << language << "long_full_" + suffix << reinforcedWithFatigue << 8;
            QTest::newRow(qPrintable("bracket variant 1 " + suffix))
                << language << "long_bracket1_" + suffix << bracket << 8;
        }
    }
    void longReportEveryLanguage() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(PositionSetup, setup);
        QFETCH(int, summary);
        Fixture f(language);
        setup(f.m, f.app);
        CalculateWithResultsWindow(f.app, f.env, false);
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        const int pages = f.writeLongReportPdf(pdf);
        QVERIFY(pages >= 3);
        const QString text = pdfText(pdf);
        QVERIFY(!text.isEmpty());
        const auto slot = [&](int s) {
            return QString::fromStdString(f.app.window<TForm_FR>().builder().text(s)).trimmed();
        };
        QVERIFY2(text.contains(QString::number(summary) + slot(887).left(4)), qPrintable(text));
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("<sup>"));
        for (int page = 1; page <= pages; ++page)
            QVERIFY(
                !renderPage(pdf, page, outputFolder() + "/" + name + "_p" + QString::number(page)).isNull());
    }

    // Every word the report composes around its slots is the program's language's: the report
    // window of a program set to each language holds the words of that language's table.
    void everyReportWordInTheProgramsLanguage() {
        for (int language = 0; language < 4; ++language) {
            Fixture f(language);
            const ReportWords& words = f.app.window<TForm_FR>().builder().words;
            for (const ReportWordKey& k : kReportWordKeys)
                QVERIFY2(words.*k.word == reportWindowText(language, k.key),
                         qPrintable(QString("%1 in language %2").arg(k.key).arg(language)));
        }
    }

    // Fatigue on profile 1, which has no fatigue resistance values: the long and the short report
    // that the program shows say why in the program's language (twice in the long report, in the
    // fatigue chapter and below the summary; once below the short report's summary), never in
    // German.
    void fatigueNoteInTheProgramsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
        QTest::newRow("French") << 3;
    }
    void fatigueNoteInTheProgramsLanguage() {
        QFETCH(int, language);
        Fixture f(language);
        f.designEdgeAndFatigue();
        const std::string note = reportWindowText(language, "fatigueNoValuesText");
        const std::string german = reportWindowText(0, "fatigueNoValuesText");
        QVERIFY(!note.empty());
        const auto printed = [](const printdoc::PrintDocument& doc, const std::string& text) {
            int n = 0;
            const auto add = [&](const auto& objects) {
                for (const auto& o : objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o)) n += t->text == text;
            };
            for (int i = 0; i < doc.pageCount(); ++i) {
                add(doc.page(i).objects);
                for (const auto& band : doc.page(i).bands)
                    add(band->objects);
            }
            return n;
        };
        ui::ScriptedHost& host = *f.app.scriptedHost();
        int notes = -1, germanNotes = -1;
        const auto count = [&](ui::Form& form) {
            const auto& doc = static_cast<TForm_FR&>(form).document();
            notes = printed(doc, note);
            germanNotes = printed(doc, german);
            static_cast<TForm_FR&>(form).get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        };
        host.modalAnswers.push_back(count);
        f.app.mainWindow().get<ui::MenuItem>("Langform").click();
        QCOMPARE(notes, 2);
        if (language != 0) QCOMPARE(germanNotes, 0);
        host.modalAnswers.push_back(count);
        f.app.mainWindow().get<ui::MenuItem>("Kurzform").click();
        QCOMPARE(notes, 1);
        if (language != 0) QCOMPARE(germanNotes, 0);
    }

    // The capacity table in table mode, coloured by the allowed utilisation (L = 1.0).
    void capacityTablePdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << 0 << "capacity_table_de";
        QTest::newRow("Chinese") << 2 << "capacity_table_zh";
    }
    void capacityTablePdf() {
        QFETCH(int, language);
        QFETCH(QString, name);
        Fixture f(language);
        CalculateWithResultsWindow(f.app, f.env, false);
        Document& m = f.m;
        f.app.window<TForm_FR>().reportTableMode = 1;
        const ReportProductLines lines = f.app.window<TForm_FR>().ProductLineTexts();
        m.design.capacity.tableChannelTexts[1] = lines.channel;
        m.design.capacity.tableBoltTexts[1] = lines.bolt;
        m.design.capacity.tableHefTexts[1] = lines.hef;
        m.design.capacity.storedTableCount = 1;
        m.design.capacity.tableType = 1;
        m.design.capacity.tableStepCount = 20;
        m.input.allowedUtilisation = 1.0f;
        for (int s = 0; s <= 20; ++s) {
            m.design.capacity.tableNdValues[1][s] = 0.5f * s;
            m.design.capacity.tableVydValues[1][s] = 0.5f * s;
            for (int c = 0; c <= 20; ++c)
                m.design.capacity.tableUtilisations[1][s][c] = 0.1f * (s + c) / 2.0f;
        }
        m.design.capacity.tableUtilisations[1][0][0] = 0.5f;  // green
        m.design.capacity.tableUtilisations[1][0][1] = 1.02f; // yellow
        m.design.capacity.tableUtilisations[1][0][2] = 1.2f;  // light red
        f.app.window<TForm_FR>().reportForm = 0;
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        QFile::remove(pdf);
        host.fileAnswers.push_back(pdf.toStdString());
        host.modalAnswers.push_back([](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            report.get<ui::SpeedButton>("SpBtn_PDF").click();
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        f.app.window<TForm_FR>().showModal();
        const QImage page = renderPage(pdf, 1, outputFolder() + "/" + name + "_p1");
        QVERIFY(!page.isNull());
        // Cell centres: body column c at x = 43 + 30 c + 15, row 0 at y = 592 + 8, below the 70-high
        // header band; the printable area starts 37.8 units (10 mm) in.
        const auto probe = [&](int column) {
            return page.pixelColor(qRound(37.8 + 43 + 30 * column + 3), qRound(37.8 + 70 + 592 + 3));
        };
        const auto near = [](QColor c, int r, int g, int b) {
            return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 &&
                   std::abs(c.blue() - b) <= 12;
        };
        QVERIFY2(near(probe(0), 0xAA, 0xFF, 0xAA), qPrintable(probe(0).name()));
        QVERIFY2(near(probe(1), 0xFF, 0xFF, 0x00), qPrintable(probe(1).name()));
        QVERIFY2(near(probe(2), 0xFF, 0xAA, 0xAA), qPrintable(probe(2).name()));
    }

    // A load along the channel without the option: the warning and no report, from the button, F2
    // and F3 alike.
    void longitudinalLoadRefused() {
        Fixture f(0);
        CalculateWithResultsWindow(f.app, f.env, false);
        f.m.input.loadVxEd[1] = 1.0f;
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const size_t modals = host.modalForms.size();
        f.app.mainWindow().get<ui::SpeedButton>("SpBtn_Print").click();
        QVERIFY(f.app.ui().functionKey(2));
        QVERIFY(f.app.ui().functionKey(3));
        QCOMPARE(host.modalForms.size(), modals);
        QCOMPARE(host.popupPositions.size(), size_t(0));
        QCOMPARE(host.messages.size(), size_t(3));
        QCOMPARE(host.messages[0].text, f.app.texts().text(kMainWindow, "msgLongitudinalLoadNeedsOption"));
        QCOMPARE(host.messages[0].caption, std::string("Qorvane"));
        QVERIFY(host.messages[0].icon == ui::MessageIcon::Warning);
        // With double-serrated bolts the print menu opens.
        f.m.input.doubleSerratedBolts = 1;
        f.app.mainWindow().get<ui::SpeedButton>("SpBtn_Print").click();
        QCOMPARE(host.popupPositions.size(), size_t(1));
    }

    // A disabled report item does nothing; F2 runs the short report.
    void disabledItemAndShortcut() {
        Fixture f(0);
        CalculateWithResultsWindow(f.app, f.env, false);
        ui::ScriptedHost& host = *f.app.scriptedHost();
        f.app.mainWindow().get<ui::MenuItem>("Langform").setEnabled(false);
        const size_t modals = host.modalForms.size();
        // The capacity-table printout with no table stored leaves the table mode set.
        f.m.design.capacity.storedTableCount = 0;
        f.app.mainWindow().Drucken1Click();
        QVERIFY(f.app.mainWindow().capacityTableMode());
        QVERIFY(f.app.ui().functionKey(3));
        QCOMPARE(host.modalForms.size(), modals);
        QVERIFY(!f.app.mainWindow().capacityTableMode());
        host.modalAnswers.push_back([](ui::Form& form) {
            static_cast<TForm_FR&>(form).get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        QVERIFY(f.app.ui().functionKey(2));
        QCOMPARE(host.modalForms.back(), std::string("Form_FR"));
        QCOMPARE(f.app.window<TForm_FR>().reportForm, 1);
    }

    void reinforcementAndInteractionPdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<PositionSetup>("setup");
        const PositionSetup openBars = [](Document& m, App& app) {
            edgeC11(m, app);
            m.input.designRule = 1;
            m.input.tensionReinforcementEnabled = 1;
            m.input.edgeReinforcementKind = 3;
            app.window<TForm06_Randbewehrung>().get<ui::RadioButton>("RB_SteckerBu").setChecked(true);
            m.input.closedEdgeStirrups = 0;
            m.input.loadNq[1] = 12;
            m.input.loadVyEd[1] = 9;
        };
        const PositionSetup closedStirrups = [](Document& m, App& app) {
            edgeC11(m, app);
            m.input.designRule = 0;
            m.input.edgeDistanceC12 = 300;
            m.input.edgeC12Present = 1;
            m.input.edgeReinforcementKind = 3;
            app.window<TForm06_Randbewehrung>().get<ui::RadioButton>("RB_GeschloseneBu").setChecked(true);
            m.input.closedEdgeStirrups = 1;
            m.input.loadVyEd[1] = 9;
        };
        const PositionSetup threeComponents = [](Document& m, App&) {
            m.input.designRule = 1;
            m.input.loadVxEd[1] = 2;
        };
        const PositionSetup threeComponentsCen = [](Document& m, App&) {
            m.input.designRule = 0;
            m.input.loadVxEd[1] = 2;
        };
        const PositionSetup welded = [](Document& m, App& app) {
            edgeC11(m, app);
            m.input.designRule = 1;
            m.input.edgeReinforcementKind = 4;
        };
        for (int language : {0, 2}) {
            const QString suffix = language == 0 ? "_de" : "_zh";
            QTest::newRow(qPrintable("open U-bars" + suffix))
                << language << "long_reinforcement_open" + suffix << openBars;
            QTest::newRow(qPrintable("closed stirrups" + suffix))
                << language << "long_reinforcement_closed" + suffix << closedStirrups;
            QTest::newRow(qPrintable("N+Vy+Vx TR 047" + suffix))
                << language << "long_interaction_tr047" + suffix << threeComponents;
            QTest::newRow(qPrintable("N+Vy+Vx CEN/TS" + suffix))
                << language << "long_interaction_cen" + suffix << threeComponentsCen;
            QTest::newRow(qPrintable("welded" + suffix)) << language << "long_welded" + suffix << welded;
        }
    }

    // The long report's reinforcement blocks, interaction chapter and appendix through the report
    // window's long form, written as PDF and rendered; its text shows the interaction symbols with
    // their mark-up resolved.
    void reinforcementAndInteractionPdf() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(PositionSetup, setup);
        Fixture f(language);
        setup(f.m, f.app);
        CalculateWithResultsWindow(f.app, f.env, false);
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        const int pages = f.writeLongReportPdf(pdf);
        QVERIFY(pages >= 2);
        const QString text = pdfText(pdf);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.contains(QString::fromUtf8("η")), qPrintable(text));
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("<sup>"));
        for (int page = 1; page <= pages; ++page)
            QVERIFY(
                !renderPage(pdf, page, outputFolder() + "/" + name + "_p" + QString::number(page)).isNull());
    }

    // Print with options, "print to file (PDF)": the printer the dialog set up (PDF, its file, its
    // copies) is the one printed on. The file holds the report's pages once per copy (a file cannot
    // make copies itself), and the plain print button keeps the printer remembered before.
    void printWithOptionsIntoAFile_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::newRow("one copy") << 1 << true;
        QTest::newRow("two copies") << 2 << true;
        QTest::newRow("two copies, not collated") << 2 << false;
    }
    void printWithOptionsIntoAFile() {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        Fixture f(3);
        f.designEdgeAndFatigue();
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const QString file =
            outputFolder() + QString("/printed_to_file_%1%2.pdf").arg(copies).arg(collate ? "" : "_n");
        QFile::remove(file);
        // The printer as the dialog leaves it after "print to file" and a number of copies.
        QPrinter dialogPrinter;
        dialogPrinter.setOutputFormat(QPrinter::PdfFormat);
        dialogPrinter.setOutputFileName(file);
        dialogPrinter.setCopyCount(copies);
        dialogPrinter.setCollateCopies(collate);
        ui::PrinterChoice choice;
        QtHost::takePrinterChoice(dialogPrinter, choice);
        QCOMPARE(choice.copies, copies);
        host.printerAnswers.push_back(choice);
        int pages = 0;
        std::string remembered;
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            pages = report.document().pageCount();
            report.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
            remembered = report.printerName;
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        f.app.mainWindow().get<ui::MenuItem>("Kurzform").click();
        QVERIFY2(host.exceptions.empty(), host.exceptions.empty() ? "" : host.exceptions.front().c_str());
        QVERIFY(pages >= 2);
        QCOMPARE(pdfPageCount(file), pages * copies);
        QCOMPARE(remembered, std::string("Default"));
        // The second sheet: the report's second page when the copies are collated, else its first again.
        QProcess second;
        second.start("pdftotext", {"-f", "2", "-l", "2", "-raw", "-enc", "UTF-8", file, "-"});
        QVERIFY(second.waitForFinished(60000));
        const QString secondSheet = QString::fromUtf8(second.readAllStandardOutput());
        const int expectedNumber = copies > 1 && !collate ? 1 : 2;
        QVERIFY2(secondSheet.contains(QString("%1 / %2").arg(expectedNumber).arg(pages)),
                 qPrintable(secondSheet));
        QVERIFY(
            !renderPage(file, 1, outputFolder() + QString("/printed_to_file_%1_p1").arg(copies)).isNull());
    }

    // A printer that cannot be started, or a print file that cannot be written, is told in the error
    // box in the interface language, naming the printer or the file; nothing is printed.
    void printerThatCannotStartIsToldInTheInterfaceLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString missingFolder = outputFolder() + "/no/such/folder/x.pdf";
        QTest::newRow("French, unknown printer")
            << 3 << "No Such Printer 4711"
            << "" << QString::fromUtf8("L'imprimante No Such Printer 4711 n'a pas pu être démarrée.");
        QTest::newRow("German, unknown printer")
            << 0 << "No Such Printer 4711"
            << ""
            << "Der Drucker No Such Printer 4711 konnte nicht gestartet werden.";
        // Only where the system has no printer: elsewhere it would print.
        QTest::newRow("French, the default printer where there is none")
            << 3 << "Default"
            << "" << QString::fromUtf8("L'imprimante Default n'a pas pu être démarrée.");
        QTest::newRow("French, file in a missing folder")
            << 3 << "" << missingFolder
            << QString::fromUtf8("Le fichier PDF %1 n'a pas pu être écrit.").arg(missingFolder);
    }
    void printerThatCannotStartIsToldInTheInterfaceLanguage() {
        QFETCH(int, language);
        QFETCH(QString, printer);
        QFETCH(QString, file);
        QFETCH(QString, message);
        if (printer == "Default" && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("the system has a printer");
        Fixture f(language);
        f.designEdgeAndFatigue();
        ui::ScriptedHost& host = *f.app.scriptedHost();
        host.printerAnswers.push_back(ui::PrinterChoice{printer.toStdString(), 1, file.toStdString()});
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            report.get<ui::SpeedButton>("SpBtn_PrintOpt").click();
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        f.app.mainWindow().get<ui::MenuItem>("Kurzform").click();
        QCOMPARE(host.exceptions.size(), size_t(1));
        QCOMPARE(QString::fromStdString(host.exceptions.front()), message);
        if (!file.isEmpty()) QVERIFY(!QFile::exists(file));
    }

    // The long report's bracket page with the report's own fonts: every object of its views ends above
    // the footer's top rule and inside the right margin, for the brackets that ran over the footer or
    // past the margin at the channel sketch's scale (variant 2 with an upper overhang of 350 drew its
    // section through the footer's notice lines). Page 2 is rendered for a look.
    void bracketPageAboveItsFooter_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("name");
        for (int language : {0, 3})
            for (int variant : {1, 2, 3})
                QTest::newRow(
                    qPrintable(QString("variant %1, %2").arg(variant).arg(language == 0 ? "de" : "fr")))
                    << language << variant
                    << QString("long_bracket%1_overhang350_%2").arg(variant).arg(language == 0 ? "de" : "fr");
    }
    void bracketPageAboveItsFooter() {
        QFETCH(int, language);
        QFETCH(int, variant);
        QFETCH(QString, name);
        Fixture f(language);
        f.m.input.bracketVariant = variant;
        f.m.input.bracketAr1 = 350;
        CalculateWithResultsWindow(f.app, f.env, false);
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        QFile::remove(pdf);
        ui::ScriptedHost& host = *f.app.scriptedHost();
        host.fileAnswers.push_back(pdf.toStdString());
        TForm_FR& window = f.app.window<TForm_FR>();
        window.reportForm = 0;
        window.reportTableMode = 0;
        int pages = 0;
        double footerTop = 0, rightMargin = 0;
        std::vector<std::string> outside; // the objects of the views that reach too far
        size_t drawn = 0;
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            pages = report.document().pageCount();
            const printdoc::Page* page = report.document().findPage(kSecondPageName);
            if (page) {
                for (const auto& band : page->bands)
                    if (band->kind == printdoc::BandKind::PageFooter) footerTop = band->bounds.top;
                rightMargin = report.engine().currentPageWidth() - report.engine().layout.rightReserve;
                drawn = page->objects.size();
                for (const auto& o : page->objects) {
                    printdoc::Page one;
                    one.objects.push_back(o);
                    const DrawnReach r = DrawnExtent(report.engine(), one, 0);
                    if (r.bottom > footerTop || r.right > rightMargin)
                        outside.push_back(printdoc::dumpObject(o));
                }
            }
            report.get<ui::SpeedButton>("SpBtn_PDF").click();
            report.get<ui::SpeedButton>("SpBtn_ListExit").click();
            return ui::ModalResult::None;
        });
        window.showModal();
        QVERIFY(pages >= 3);
        QVERIFY(footerTop > 0);
        QVERIFY(drawn > 0);
        QVERIFY2(outside.empty(), outside.empty() ? "" : outside.front().c_str());
        QVERIFY(!renderPage(pdf, 2, outputFolder() + "/" + name + "_p2").isNull());
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
