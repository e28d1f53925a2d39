// The capacity table between two calculations of the default position: Calculate and Weiter, the
// short report; the capacity table, whose runs leave the short and long report items disabled (the
// print button's menu offers neither); Calculate again: the results window and the short report
// name the first bolt and give the first verdict.

#include <QMenu>

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_Ergebnis.h"
#include "platform/printdoc/PrintDocument.h"
#include "report/ReportWindow.h"

using namespace userpath;

class UserPathCapacityTableReports : public QObject {
    Q_OBJECT
private slots:
    // The default position: Calculate and Weiter, the short report; then the capacity table, whose
    // runs leave the short and long report items disabled; Calculate again: the results window and
    // the short report name the first bolt and give the first verdict.
    void capacityTableLeavesNoStaleReport() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& results = p.app().window<TFormErgebnis>();
        QString firstBolt;
        whenModal([&](QWidget*) {
            firstBolt = QString::fromStdString(results.get<ui::Label>("L_Schraube_Bez").caption());
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(!p.widget(results)->isVisible());
        QVERIFY(!firstBolt.isEmpty());
        QStringList first;
        shortReport(p, first);
        QVERIFY2(!first.isEmpty(), "no short report");
        shot("short-report-before-table");

        // the table's report window, left by its exit button
        auto& report = p.app().window<TForm_FR>();
        whenModal([&](QWidget* window) {
            QVERIFY(window == p.widget(report));
            shot("capacity-table");
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_FRTabelle")));
        QTRY_VERIFY(!p.widget(report)->isVisible());

        // the print button's menu offers neither report
        bool menuSeen = false;
        whenPopup([&](QMenu* menu) {
            menuSeen = true;
            shot("print-menu-after-table");
            for (QAction* a : menu->actions()) {
                const QString text = a->text().remove(u'&').trimmed();
                if (text == QStringLiteral("Kurzausdruck") || text == QStringLiteral("Langausdruck"))
                    QVERIFY2(!a->isEnabled(), qPrintable(text));
            }
            // a click on the disabled entry opens nothing and leaves the menu open; Escape closes it
            QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck")));
            QTest::qWait(200);
            QVERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Print")));
        QTRY_VERIFY(menuSeen);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!p.widget(report)->isVisible());
        QVERIFY(!p.main().get<ui::MenuItem>("Kurzform").enabled());
        QVERIFY(!p.main().get<ui::MenuItem>("Langform").enabled());

        QString secondBolt;
        whenModal([&](QWidget*) {
            secondBolt = QString::fromStdString(results.get<ui::Label>("L_Schraube_Bez").caption());
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(!p.widget(results)->isVisible());
        QCOMPARE(secondBolt, firstBolt);
        QStringList second;
        shortReport(p, second);
        shot("short-report-after-table");
        QCOMPARE(second, first);
    }

private:
    // The short report's bolt line and verdict, through the print button's menu; the window is left
    // by its exit button.
    static void shortReport(RunningProgram& p, QStringList& lines) {
        auto& report = p.app().window<TForm_FR>();
        lines.clear();
        whenModal([&](QWidget* window) {
            QVERIFY(window == p.widget(report));
            QTRY_VERIFY(
                !QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
            const QString dump = QString::fromStdString(printdoc::dumpDocument(report.document()));
            for (const QString& line : dump.split(u'\n'))
                if (line.contains(QStringLiteral("HS")) || line.contains(QStringLiteral("Auslastung")) ||
                    line.contains(QStringLiteral("OK")))
                    lines << line;
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
        });
        whenPopup([](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck"))); });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Print")));
        QTRY_VERIFY_WITH_TIMEOUT(!lines.isEmpty() && !p.widget(report)->isVisible(), 30000);
    }
};

USER_PATH_MAIN(UserPathCapacityTableReports, "capacity_table_reports")
#include "capacity_table_reports.moc"
