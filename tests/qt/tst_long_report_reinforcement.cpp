// The long report's reinforcement blocks, interaction chapter and appendix written as PDF through
// the Qt backend, in German and Chinese, and rendered page by page for a look.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QtTest>

#include <functional>

#include "app/App.h"
#include "app/AppRuleControls.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "design/ProgramDesignSetup.h"
#include "engine/DesignDriver.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/ProjectModel.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "qt/ReportOutput.h"
#include "report/Form_Seitenansiht.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"

namespace {

// Names the folder in the build tree that takes the PDFs and page pictures. mkpath also makes
// missing parent folders and succeeds when the folder is already there, so a call at any point of
// the test is fine.
QString outputFolder() {
    const QString dir = QStringLiteral(QORVANE_BINARY_DIR "/tests/report_output");
    QDir().mkpath(dir);
    return dir;
}

// Runs a tool to its end and gives its standard output read as UTF-8. A tool that does not start,
// needs more than 60 seconds or ends with a non-zero code gives a null string, which pdf() sees as
// a text without η.
QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// For tools whose result is files rather than output. The exit status is asked as well as the
// code, because Qt's exit code means nothing after a crash.
bool succeeds(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

using Setup = std::function<void(ProjectModel&, App&)>;

} // namespace

// Lets the test's data table carry a Setup as a column, which addColumn and QFETCH need. It
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Setup)

class TestLongReportReinforcement : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared first because the renderer, the rule controls, the environment and the model
        // reference below are all built from it. Moving it down would hand them an object not yet
        // constructed.
        App app;
        QtControlRenderer renderer{app.ui()};
        QtDocumentOutput output;
        AppRuleControls controls{app};
        NoChannelViews views;
        DesignAppEnvironment env{app, controls, views};
        ProjectModel& m = app.model();

        // Brings the app to a state that can be calculated without a full start-up: project data
        // first, then the windows, the language and the lists. The combo's items are there before
        // an index is chosen, and a row's own setup runs only after all this, so its values win.
        explicit Fixture(int language) {
            InitialiseProjectData(m, nullptr);
            app.setReportOutput(output);
            for (ui::Form* w : app.windows())
                renderer.adopt(*w);
            applyLanguageIndex(language, app.texts(), m);
            auto& channel = app.window<TForm02_SchieneSchraube>();
            FillMaterialList(m, controls);
            FillChannelProfileList(m, controls, 1);
            channel.CB_Werkstoffgute.setItems({channel.galvanisedBoltGradesText, channel.stainlessBoltGradesText});
            channel.CB_Werkstoffgute.setItemIndex(0);
            auto& concrete = app.window<TForm03_Beton>();
            concrete.E_Betongute.setText("C30/37");
            concrete.CB_Vgrund.setText(concrete.crackedConcreteText);
            app.window<TForm01_Projektverwaltung>().setPositionCount(1);
            app.window<TForm01_Projektverwaltung>().StrGrid.setCell(0, 1, "Pos 1");
        }
    };

    // Sets edge C1,1 to 60 in both places that hold it: the check box of the concrete window and
    // the distance and flag of the model. The two interaction setups do not call it and so keep
    // the edge state the fixture left.
    static void edgeC11(ProjectModel& m, App& app) {
        app.window<TForm03_Beton>().ChB_Randabstand4.setChecked(true);
        m.edgeDistanceC11 = 60;
        m.edgeC11Present = 1;
    }

private slots:
    void initTestCase() {
        QVERIFY(QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc")));
    }

    // Five setups in two languages make ten rows. The name column becomes the file name, so it
    // must differ between rows or one report would overwrite another.
    void pdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Setup>("setup");
        // Design rule 1 is the one the interaction rows call TR 047, rule 0 CEN/TS. The stirrup
        // shape is set twice, as radio button and as model flag, and the two must agree: here open
        // bars with the flag 0, in the next setup closed ones with 1.
        const Setup openBars = [](ProjectModel& m, App& app) {
            edgeC11(m, app);
            m.designRule = 1;
            m.tensionReinforcementEnabled = 1;
            m.edgeReinforcementKind = 3;
            app.window<TForm06_Randbewehrung>().RB_SteckerBu.setChecked(true);
            m.closedEdgeStirrups = 0;
            m.loadNq[1] = 12;
            m.loadVyEd[1] = 9;
        };
        const Setup closedStirrups = [](ProjectModel& m, App& app) {
            edgeC11(m, app);
            m.designRule = 0;
            m.edgeDistanceC12 = 300;
            m.edgeC12Present = 1;
            m.edgeReinforcementKind = 3;
            app.window<TForm06_Randbewehrung>().RB_GeschloseneBu.setChecked(true);
            m.closedEdgeStirrups = 1;
            m.loadVyEd[1] = 9;
        };
        // Only the Vx load is set. The other components named in the row's title keep the values
        // from the fixture's initial project data.
        const Setup threeComponents = [](ProjectModel& m, App&) {
            m.designRule = 1;
            m.loadVxEd[1] = 2;
        };
        const Setup threeComponentsCen = [](ProjectModel& m, App&) {
            m.designRule = 0;
            m.loadVxEd[1] = 2;
        };
        const Setup welded = [](ProjectModel& m, App& app) {
            edgeC11(m, app);
            m.designRule = 1;
            m.edgeReinforcementKind = 4;
        };
        // Language 0 gives the suffix _de and 2 gives _zh. In the rows below + binds tighter than
        // <<, so name and suffix reach the table as one string, such as long_welded_zh.
        for (int language : {0, 2}) {
            const QString suffix = language == 0 ? "_de" : "_zh";
            QTest::newRow(qPrintable("open U-bars" + suffix)) << language << "long_reinforcement_open" + suffix << openBars;
            QTest::newRow(qPrintable("closed stirrups" + suffix))
                << language << "long_reinforcement_closed" + suffix << closedStirrups;
            QTest::newRow(qPrintable("N+Vy+Vx TR 047" + suffix))
                << language << "long_interaction_tr047" + suffix << threeComponents;
            QTest::newRow(qPrintable("N+Vy+Vx CEN/TS" + suffix))
                << language << "long_interaction_cen" + suffix << threeComponentsCen;
            QTest::newRow(qPrintable("welded" + suffix)) << language << "long_welded" + suffix << welded;
        }
    }

    // The report through the report window's long form, written as PDF and rendered; its text shows
    // the interaction symbols with their mark-up resolved.
    void pdf() {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(Setup, setup);
        Fixture f(language);
        // The setup has to come before the calculation, which works on the model as it stands at
        // that moment. The report is opened only afterwards, on the finished results.
        setup(f.m, f.app);
        RunDesignCalculation(f.m, f.env);
        f.m.reportForm = 0;
        f.m.reportTableMode = 0;
        ui::ScriptedHost& host = *f.app.scriptedHost();
        const QString pdf = outputFolder() + "/" + name + ".pdf";
        // Removes the PDF of an earlier run, so that the text checks cannot pass on an old file.
        QFile::remove(pdf);
        host.fileAnswers.push_back(pdf.toStdString());
        int pages = 0;
        // Runs while showModal below is still active, so the locals it captures by reference are
        // alive. The page count is read before the exit button is clicked.
        host.modalAnswers.push_back([&](ui::Form& form) {
            auto& report = static_cast<TForm_FR&>(form);
            pages = report.document().pageCount();
            report.SpBtn_PDF.click();
            report.SpBtn_ListExit.click();
            return ui::ModalResult::None;
        });
        f.app.window<TForm_FR>().showModal();
        // Stays 0 if the modal answer was not called, so this also catches a window that did not
        // open.
        QVERIFY(pages >= 2);
        const QString text = run("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
        // Must come before the two mark-up checks: an empty text, as run() gives on failure, would
        // satisfy both of those but fails here.
        QVERIFY2(text.contains(QString::fromUtf8("η")), qPrintable(text));
        QVERIFY(!text.contains("<sub>"));
        QVERIFY(!text.contains("<sup>"));
        // Each page gets a call of its own with equal first and last page. With -singlefile the
        // tool adds no page number, so the name carries it: page 3 of long_welded_de becomes
        // long_welded_de_p3.png.
        for (int page = 1; page <= pages; ++page)
            QVERIFY(succeeds("pdftoppm", {"-r", "96", "-f", QString::number(page), "-l", QString::number(page), "-png",
                                          "-singlefile", pdf, outputFolder() + "/" + name + "_p" + QString::number(page)}));
    }
};

QTEST_MAIN(TestLongReportReinforcement)
#include "tst_long_report_reinforcement.moc"
