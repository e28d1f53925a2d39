// A fixture thicker than the smallest bolt can span, on a fresh program: the fixture thickness typed
// into the channel panel, Calculate. The design the program lets the user print takes a bolt whose
// length spans the fixture (never M8 with its 200 mm), or the calculation is refused and the print
// menu's reports stay disabled; the project saved as a file and opened again gives the same. A
// fixture no bolt of the profile spans is refused with the check's message, with no results shown.

#include "user_path/ProgramSteps.h"

#include <QListWidget>

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "texts/InterfaceTexts.h"

using namespace userpath;

namespace {

QString projectFile(const char* name) {
    QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
    return dataFolder() + QStringLiteral("/Projects/") + QString::fromLatin1(name);
}

// Whether the print button's menu offers the short and the long report: the menu opened by a click,
// looked at, and closed with Escape.
bool reportsOffered(RunningProgram& p, const QString& step) {
    bool offered = false;
    bool seen = false;
    whenPopup([&](QMenu* menu) {
        int enabled = 0;
        for (QAction* a : menu->actions()) {
            const QString text = a->text().remove(u'&').trimmed();
            if ((text == QStringLiteral("Kurzausdruck") || text == QStringLiteral("Langausdruck")) &&
                a->isEnabled())
                ++enabled;
        }
        offered = enabled == 2;
        seen = true;
        shot(step);
        // Escape goes to the open menu, which holds the keyboard while it is open
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(waitFor([menu] { return !menu->isVisible(); }, 3000));
    });
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Print"))) return false;
    waitFor([&] { return seen && !QApplication::activePopupWidget(); }, 10000);
    return offered;
}

// What Calculate left: the bolt size and length in use and whether the reports are offered.
struct Designed {
    CalculateOutcome outcome;
    int boltSize = 0;
    float boltLength = 0;
    bool reports = false;
};

Designed calculateAndLook(RunningProgram& p, const QString& step) {
    Designed d;
    d.outcome = calculate(p);
    const Document& m = p.app().model();
    d.boltSize = m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex));
    d.boltLength = m.input.boltLength;
    shot(step);
    d.reports = reportsOffered(p, step + QStringLiteral("-print-menu"));
    return d;
}

} // namespace

class UserPathFixtureBolt : public QObject {
    Q_OBJECT
private slots:
    void fixtureThickerThanTheSmallestBoltSpans() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        // a fresh program: 28/15, bolt "auto"
        QCOMPARE(app.model().input.profileIndex, 1);
        QCOMPARE(app.model().input.choices.boltItem, 0);
        QVERIFY(p.enter(channel.get<ui::Edit>("E_Anbauteildicke"), QStringLiteral("250")));
        QCOMPARE(app.model().input.fixtureThickness, 250.0f);
        shot("fixture-250");

        const Designed first = calculateAndLook(p, QStringLiteral("calculated"));
        // 28/15's M8 spans 200 - 2.2 - 11.3 = 186.5 mm at most; the design takes M10 (k = 13.9):
        // 250 + 2.2 + 13.9 = 266.1 -> 300
        if (first.outcome.resultsWindow) {
            QVERIFY2(first.reports, "a design shown with its reports disabled");
            QCOMPARE(first.boltSize, 2);
            QCOMPARE(first.boltLength, 300.0f);
        } else {
            QVERIFY(!first.outcome.refusal.isEmpty());
            QVERIFY(!first.reports);
        }

        const QString file = projectFile("FixtureBolt.qor");
        QVERIFY(saveAs(p, file));
        QVERIFY(openProject(p, file));
        shot("opened");
        const Designed again = calculateAndLook(p, QStringLiteral("calculated-after-open"));
        QCOMPARE(again.outcome.resultsWindow, first.outcome.resultsWindow);
        QCOMPARE(again.outcome.refusal, first.outcome.refusal);
        QCOMPARE(again.outcome.chosenProfile, first.outcome.chosenProfile);
        QCOMPARE(again.reports, first.reports);
        if (first.outcome.resultsWindow) {
            QCOMPARE(again.boltSize, first.boltSize);
            QCOMPARE(again.boltLength, first.boltLength);
        }
        QVERIFY(p.exit());
    }

    // 28/15's longest bolts span 186.5 (M8), 283.9 (M10) and 280.5 mm (M12) of fixture: 290 none.
    void fixtureNoBoltSpansIsRefused() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.enter(channel.get<ui::Edit>("E_Anbauteildicke"), QStringLiteral("290")));
        QCOMPARE(app.model().input.fixtureThickness, 290.0f);
        const Designed refused = calculateAndLook(p, QStringLiteral("refused"));
        QVERIFY(!refused.outcome.resultsWindow);
        QCOMPARE(refused.outcome.refusal.trimmed(),
                 QString::fromStdString(app.texts().text(kMainWindow, "msgRemoveErrors")).trimmed());
        QVERIFY(!refused.reports);
        QVERIFY(app.mainWindow().get<ui::CategoryPanel>("CategoryPanel8").collapsed());
        auto* list =
            qobject_cast<QListWidget*>(p.widget(app.mainWindow().get<ui::ListBox>("LB_Feler_Meldungen")));
        QVERIFY(list);
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        QVERIFY2(listed.contains(
                     QString::fromStdString(app.texts().text(kMainWindow, "msgNoBoltForSpacingAndFixture"))),
                 qPrintable(listed.join(u'|')));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathFixtureBolt, "fixture_bolt")
#include "fixture_bolt.moc"
