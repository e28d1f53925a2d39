// A position with two arbitrary loads, shown after a switch from another position and in a project
// opened after the program started again: the remove button is on and a click on it removes the
// selected load, as right after the second load was added.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"

using namespace userpath;

namespace {

QString projectFile() {
    return dataFolder() + QStringLiteral("/Projects/TwoLoads.qor");
}

// A 300 mm channel and "beliebige Last" with the loads 8 / 4 at 80 and 6 / 2 at 200; the second
// load added with the add button.
bool twoArbitraryLoads(RunningProgram& p) {
    auto& loads = p.app().window<TForm07_Belastung>();
    return p.openFold(2) &&
           p.choose(p.app().window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Lange"), "300") &&
           p.openFold(7) && p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last") &&
           typeLoad(p, 1, {"8", "4", "0", "80"}) && p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")) &&
           waitFor([&] { return p.app().model().input.loadCount == 2; }) &&
           typeLoad(p, 2, {"6", "2", "0", "200"});
}

// The remove button seen on, then clicked with load 2 selected: one load is left and the button
// goes off.
void removeTheSecondLoad(RunningProgram& p) {
    auto& loads = p.app().window<TForm07_Belastung>();
    const Document& m = p.app().model();
    QVERIFY(p.openFold(7));
    QCOMPARE(m.input.loadCount, 2);
    QVERIFY(p.widget(loads.get<ui::Button>("BitBtn_Entfernen"))->isEnabled());
    QVERIFY(clickCell(p.widget(loads.get<ui::StringGrid>("StrGrid")), 2, 0));
    QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Entfernen")));
    QTRY_COMPARE(m.input.loadCount, 1);
    QVERIFY(!p.widget(loads.get<ui::Button>("BitBtn_Entfernen"))->isEnabled());
    QCOMPARE(m.input.gridLoadX[1], 80.0f);
}

} // namespace

class UserPathRemoveLoad : public QObject {
    Q_OBJECT
private slots:
    // The first position gets two arbitrary loads, the second keeps its one load; the project is
    // saved with the second shown, and the first one is shown again.
    void afterAPositionSwitch() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(twoArbitraryLoads(p));
        QVERIFY(addPosition(p, "Position 2"));
        QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
        QVERIFY(saveAs(p, projectFile()));
        QVERIFY(switchToPosition(p, "Position 1"));
        QVERIFY(p.openFold(7));
        shot("two-loads-after-switch");
        removeTheSecondLoad(p);
        shot("one-load-left-after-switch");
        // the second load added again: the project keeps two loads in its first position
        auto& loads = p.app().window<TForm07_Belastung>();
        QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
        QTRY_COMPARE(p.app().model().input.loadCount, 2);
        QVERIFY(typeLoad(p, 2, {"6", "2", "0", "200"}));
        QVERIFY(p.exit());
    }

    // The project opens on its second position (one load); the first is shown from the tree.
    void afterOpen() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(openProject(p, projectFile()));
        QVERIFY(switchToPosition(p, "Position 1"));
        QVERIFY(p.openFold(7));
        shot("two-loads-after-open");
        removeTheSecondLoad(p);
        shot("one-load-left-after-open");
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathRemoveLoad, "remove_load")
#include "remove_load.moc"
