// Calculate again after a pick: two loads typed on 49/30, Calculate over every profile, 54/33
// picked in the results window, Weiter, the loads fold opened, Calculate once more. The load at
// 275 lies beyond 54/33's end distances (300 - 35 = 265): it stays as typed, and the program
// refuses the calculation with the messages that say so.

#include <algorithm>
#include <string>

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"

using namespace userpath;

// Drives one running program through its own widgets, from typed inputs to a second calculation,
// in a single test slot. The steps build on each other: folds are opened before their controls are
// used, and both loads must be in the grid before the first calculation swaps the profile. The
// document reference taken at the start stays in use throughout, so the same model is compared
// before and after the pick. The closing checks look at the model, the visible grid and the
// message list in turn.
class UserPathCalculateAgain : public QObject {
    Q_OBJECT
private slots:
    void calculateAgainKeepsTheTypedLoads() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        Document& m = app.model();

        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "49/30"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), "M16"));
        auto& concrete = app.window<TForm03_Beton>();
        QVERIFY(p.openFold(3));
        QVERIFY(p.choose(concrete.get<ui::ComboBox>("CB_Beton"), "C25/30"));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "200"));
        QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "100"));

        auto& loads = app.window<TForm07_Belastung>();
        QVERIFY(p.openFold(7));
        QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last"));
        QWidget* grid = p.widget(loads.get<ui::StringGrid>("StrGrid"));
        QVERIFY(clickCell(grid, 1, 1));
        // Return moves the entry on to the next column, so four values started in column 1 end
        // with the position in column 4: 80 here, 275 in row 2.
        for (const char* value : {"8", "4", "0", "80"}) {
            QVERIFY(typeText(value));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
        // Row 2 is clicked next, so the test waits until the model counts the second load.
        QTRY_COMPARE(m.input.loadCount, 2);
        QVERIFY(clickCell(grid, 2, 1));
        for (const char* value : {"6", "2.5", "0", "275"}) {
            QVERIFY(typeText(value));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        // Shows that 275 was accepted on the 300 channel before the profile changes; without this,
        // the later comparison could not tell a kept value from one never entered.
        QCOMPARE(m.input.gridLoadX[2], 275.0f);

        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "Alle Schienen"));
        const CalculateOutcome first = calculate(p, QStringLiteral("54/33"));
        QVERIFY(first.resultsWindow);
        QVERIFY2(first.chosenProfile.contains("54"), qPrintable(first.chosenProfile));

        // the loads fold opened again; its grid's current cell is a load cell of row 2
        QVERIFY(p.openFold(7));
        shot("loads-fold-after-weiter");
        const CalculateOutcome second = calculate(p);
        shot("calculate-again");
        QVERIFY(!second.resultsWindow);
        QVERIFY2(!second.refusal.isEmpty(), "no refusal");
        QCOMPARE(m.input.gridLoadX[1], 80.0f);
        QCOMPARE(m.input.gridLoadX[2], 275.0f);
        QVERIFY(p.openFold(7));
        auto* table = qobject_cast<QTableWidget*>(grid);
        // The cell is compared as well as the model, since either could change without the other.
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("275"));
        QVERIFY(listedMessage(p, " Es befinden sich Lasten außerhalb der Schiene!"));
    }

private:
    // Matches the whole entry, so the leading space in the expected text counts.
    static bool listedMessage(RunningProgram& p, const char* text) {
        const auto& items = p.main().get<ui::ListBox>("LB_Feler_Meldungen").items();
        return std::find(items.begin(), items.end(), std::string(text)) != items.end();
    }
};

USER_PATH_MAIN(UserPathCalculateAgain, "calculate_again")
#include "calculate_again.moc"
