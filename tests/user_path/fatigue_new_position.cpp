// Fatigue typed in one position, then a new position with fatigue ticked: its edits show the new
// position's own cycles and load range, the numbers the calculation takes, and the first position
// keeps the ones typed there.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_07_Belastung.h"

using namespace userpath;

namespace {

// The number an edit shows, either decimal separator.
double shown(RunningProgram& p, ui::Control& edit) {
    auto* line = qobject_cast<QLineEdit*>(p.widget(edit));
    if (!line) return -1;
    QString text = line->text();
    return text.replace(u',', u'.').toDouble();
}

} // namespace

class UserPathFatigueNewPosition : public QObject {
    Q_OBJECT
private slots:
    void aNewPositionShowsItsOwnFatigueValues() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& loads = p.app().window<TForm07_Belastung>();
        const Document& m = p.app().model();
        QVERIFY(p.openFold(7));
        QVERIFY(p.click(loads.get<ui::CheckBox>("ChB_Dynam")));
        QTRY_COMPARE(m.input.fatigueEnabled, 1);
        QVERIFY(p.enter(loads.get<ui::Edit>("E_Lastwechselzahl"), "20000"));
        QVERIFY(p.enter(loads.get<ui::Edit>("E_Lastschwingbreite"), "3,5"));
        QTRY_COMPARE(m.input.fatigueCycles, 20000);
        QTRY_COMPARE(m.input.fatigueLoadRange, 3.5f);
        shot("fatigue-typed");

        QVERIFY(addPosition(p, "Position 2"));
        QVERIFY(p.openFold(7));
        QVERIFY(p.click(loads.get<ui::CheckBox>("ChB_Dynam")));
        QTRY_COMPARE(m.input.fatigueEnabled, 1);
        shot("fatigue-ticked-in-new-position");
        // what the edits show is what the new position holds: n = 2E6, ΔN_Ek = 0
        QCOMPARE(m.input.fatigueCycles, 2000000);
        QCOMPARE(m.input.fatigueLoadRange, 0.0f);
        QCOMPARE(shown(p, loads.get<ui::Edit>("E_Lastwechselzahl")), 2000000.0);
        QCOMPARE(shown(p, loads.get<ui::Edit>("E_Lastschwingbreite")), 0.0);

        QVERIFY(switchToPosition(p, "Position 1"));
        QVERIFY(p.openFold(7));
        shot("first-position-again");
        QCOMPARE(m.input.fatigueCycles, 20000);
        QCOMPARE(m.input.fatigueLoadRange, 3.5f);
        QCOMPARE(shown(p, loads.get<ui::Edit>("E_Lastwechselzahl")), 20000.0);
        QCOMPARE(shown(p, loads.get<ui::Edit>("E_Lastschwingbreite")), 3.5);
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathFatigueNewPosition, "fatigue_new_position")
#include "fatigue_new_position.moc"
