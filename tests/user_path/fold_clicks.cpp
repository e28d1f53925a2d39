// The accordion as a user works it, under a window manager and with the X server's own clicks: a
// click on a radio button or a check box inside the open fold, then one click on another fold's
// header. That one click opens the fold, though the picture hint of the control just clicked
// still lies over the header when the hand moves there and clicks.

#include "user_path/UserPath.h"

#include "app/Form_Hint.h"
#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"

using namespace userpath;

namespace {

QToolButton* headerOf(RunningProgram& p, int fold) {
    QWidget* w = p.widget(p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(fold)));
    return w ? w->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The pointer moves to the centre of `w` and clicks there at once (the X server's click, through
// the window manager), as a hand does. The user sees `w` there, or the picture hint of the control
// the pointer leaves.
bool moveAndClick(RunningProgram& p, QWidget* w) {
    if (!w || !waitFor([&] { return w->isVisible(); }, 5000))
        return stepFailed(QStringLiteral("moveAndClick: not on screen"));
    const QPoint global = w->mapToGlobal(w->rect().center());
    QWidget* seen = widgetSeenAt(global);
    QWidget* hint = p.widget(p.app().window<TFormHint>());
    const bool underHint = hint->isVisible() && hint->geometry().contains(global);
    if (seen != w && !w->isAncestorOf(seen) && !underHint)
        return stepFailed(
            QStringLiteral("moveAndClick: the user sees %1, not %2").arg(describe(seen), describe(w)));
    return xClickAt(global);
}

} // namespace

class UserPathFoldClicks : public QObject {
    Q_OBJECT
    WindowManager windowManager_;

private slots:
    void initTestCase() { QVERIFY(windowManager_.start()); }

    void oneHeaderClickAfterAChoiceInsideTheFold_data() {
        QTest::addColumn<int>("fold");
        QTest::addColumn<int>("nextFold");
        // "dicht bewehrter Beton", then the "Randbewehrung Querzug" header
        QTest::newRow("dense-reinforcement-then-edge-reinforcement") << 4 << 6;
        // the c1,2 check box, then the "Belastung" header
        QTest::newRow("edge-c12-then-loads") << 3 << 7;
    }
    void oneHeaderClickAfterAChoiceInsideTheFold() {
        QFETCH(int, fold);
        QFETCH(int, nextFold);
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        const ProjectInput& input = app.model().input;
        QVERIFY(p.openFold(fold));
        if (fold == 4) {
            QVERIFY(
                moveAndClick(p, p.widget(app.window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Dicht"))));
            QTRY_COMPARE(input.reinforcementType, 3);
        } else {
            QVERIFY(
                moveAndClick(p, p.widget(app.window<TForm03_Beton>().get<ui::CheckBox>("ChB_Randabstand3"))));
            QTRY_COMPARE(input.edgeC12Present, 1);
        }
        // the control's picture hint comes while the pointer rests on it
        QTRY_VERIFY(p.widget(app.window<TFormHint>())->isVisible());
        shot(QStringLiteral("fold-%1-choice").arg(fold));

        ui::CategoryPanel& next = p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(nextFold));
        QVERIFY(next.collapsed());
        QVERIFY(moveAndClick(p, headerOf(p, nextFold)));
        // one click: the fold opens, the fold of the choice closes
        QVERIFY2(waitFor([&] { return !next.collapsed(); }, 3000), "the first click on the header was lost");
        QTRY_VERIFY(p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(fold)).collapsed());
        shot(QStringLiteral("fold-%1-opened").arg(nextFold));
    }
};

USER_PATH_MAIN(UserPathFoldClicks, "fold_clicks")
#include "fold_clicks.moc"
