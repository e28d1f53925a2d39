// A profile picked in the results window takes its own bolt length: in French, every profile of a
// 300 mm channel in a member 250 thick with one load (N 3, V_y 1.5) calculated, the 40/25 row
// clicked. The window and the results fold show the length 40/25 needs with its M10 (10 + 6 + 13.9
// = 29.9 -> 30), not the proposal's 25, and the short report prints it after Weiter. Calculated
// again, 40/25 clicked and 40 chosen in the length list: the report prints 40.

#include <QLabel>

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_Ergebnis.h"
#include "platform/printdoc/PrintDocument.h"
#include "report/ReportWindow.h"

using namespace userpath;

namespace {

// The text the user sees in a label or a list.
QString seenText(RunningProgram& p, ui::Control& control) {
    QWidget* w = p.widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return QStringLiteral("<%1>").arg(describe(w));
}

// The items of a list as the user sees them when it opens.
QStringList seenItems(RunningProgram& p, ui::Control& control) {
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(p.widget(control)))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    return items;
}

// What the results window showed at Weiter.
struct Seen {
    bool shown = false;
    QString bolt;
    QString length;
    QStringList lengths;
};

// Calculate; in the results window the 40/25 row clicked, then `length` chosen in the length list
// when given; Weiter.
Seen calculatePicking4025(RunningProgram& p, const QString& step, const QString& length = {}) {
    Seen seen;
    auto& results = p.app().window<TFormErgebnis>();
    whenModal([&](QWidget* window) {
        seen.shown = window == p.widget(results);
        QVERIFY(seen.shown);
        shot(step + QStringLiteral("-proposal"));
        QVERIFY(clickTreeItem(p.widget(results.get<ui::TreeView>("VST")), QStringLiteral("40/25")));
        QTRY_VERIFY(seenText(p, results.get<ui::Label>("L_Schiene_Bez")).contains(QStringLiteral("40-0300")));
        shot(step + QStringLiteral("-40-25"));
        if (!length.isEmpty()) {
            QVERIFY(p.choose(results.get<ui::ComboBox>("CB_Lange"), length));
            shot(step + QStringLiteral("-length-chosen"));
        }
        seen.bolt = seenText(p, results.get<ui::Label>("L_Schraube_Bez"));
        seen.length = seenText(p, results.get<ui::ComboBox>("CB_Lange"));
        seen.lengths = seenItems(p, results.get<ui::ComboBox>("CB_Lange"));
        QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
    });
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc"))) return seen;
    waitFor([&] { return seen.shown && !QApplication::activeModalWidget(); }, 30000);
    return seen;
}

// The short report's texts, through the print button's menu; the window is left by its exit button.
QString shortReport(RunningProgram& p, const QString& step) {
    auto& report = p.app().window<TForm_FR>();
    QString text;
    bool shown = false;
    whenModal([&](QWidget* window) {
        shown = window == p.widget(report);
        QVERIFY(shown);
        QTRY_VERIFY(!QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
        text = QString::fromStdString(printdoc::dumpDocument(report.document()));
        shot(step);
        QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
    });
    whenPopup([](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Note de calcul abrégée"))); });
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Print"))) return {};
    waitFor([&] { return shown && !p.widget(report)->isVisible(); }, 30000);
    return text;
}

} // namespace

class UserPathResultsPickBoltLength : public QObject {
    Q_OBJECT
private slots:
    void thePickedProfilesBoltLengthIsShownAndPrinted() {
        RunningProgram p;
        QVERIFY(p.started());
        Document& m = p.app().model();
        QVERIFY(switchLanguage(p, 3));

        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "Tous les rails"));
        QVERIFY(p.openFold(3));
        QVERIFY(p.enter(p.app().window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke"), "250"));
        QVERIFY(p.openFold(7));
        QVERIFY(typeLoad(p, 1, {"3", "1,5", "0"}));
        QCOMPARE(m.input.channelLength, 300.0f);
        QCOMPARE(m.input.memberThickness, 250.0f);
        QCOMPARE(m.input.loadNEdPerProfile[1][1], 3.0f);
        QCOMPARE(m.input.loadVyEd[1], 1.5f);
        shot(QStringLiteral("position"));

        // 40/25 clicked: its own length, the list from there on
        const Seen picked = calculatePicking4025(p, QStringLiteral("first"));
        QVERIFY(picked.shown);
        QVERIFY2(picked.bolt.contains(QStringLiteral("M10x30")), qPrintable(picked.bolt));
        QCOMPARE(picked.length, QStringLiteral("30"));
        QVERIFY(!picked.lengths.isEmpty());
        QCOMPARE(picked.lengths.first(), QStringLiteral("30"));
        QCOMPARE(m.input.profileIndex, 3);
        QCOMPARE(m.input.boltLength, 30.0f);
        QVERIFY(p.openFold(8));
        shot(QStringLiteral("first-results-fold"));
        QCOMPARE(seenText(p, p.app().window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez")),
                 picked.bolt);
        const QString first = shortReport(p, QStringLiteral("first-short-report"));
        QVERIFY2(first.contains(QStringLiteral(" M10 x 30,")), qPrintable(first.left(3000)));
        QVERIFY2(!first.contains(QStringLiteral(" M10 x 25,")), qPrintable(first.left(3000)));

        // again, 40/25 clicked and 40 chosen in the list, which Weiter keeps
        const Seen chosen = calculatePicking4025(p, QStringLiteral("second"), QStringLiteral("40"));
        QVERIFY(chosen.shown);
        QVERIFY2(chosen.bolt.contains(QStringLiteral("M10x40")), qPrintable(chosen.bolt));
        QCOMPARE(chosen.length, QStringLiteral("40"));
        QCOMPARE(m.input.boltLength, 40.0f);
        QVERIFY(p.openFold(8));
        shot(QStringLiteral("second-results-fold"));
        QCOMPARE(seenText(p, p.app().window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez")),
                 chosen.bolt);
        const QString second = shortReport(p, QStringLiteral("second-short-report"));
        QVERIFY2(second.contains(QStringLiteral(" M10 x 40,")), qPrintable(second.left(3000)));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathResultsPickBoltLength, "results_pick_bolt_length")
#include "results_pick_bolt_length.moc"
