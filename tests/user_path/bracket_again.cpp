// The front bracket chosen, then "Keine Konsole", then the front bracket again, from the bracket
// button: the channel panel shows the slotted-hole box where a fresh bracket shows it, and no
// stand-off box; the user ticks the slotted hole there and its two edits open.

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"

using namespace userpath;

class UserPathBracketAgain : public QObject {
    Q_OBJECT
private slots:
    void frontBracketAfterNoBracket() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QWidget* slotted = p.widget(channel.get<ui::CheckBox>("ChB_Langloch"));
        QWidget* standoff = p.widget(channel.get<ui::CheckBox>("ChB_AbstMont"));
        QVERIFY(slotted && standoff);

        QVERIFY(chooseBracketVariant(p, 2));
        QVERIFY(p.openFold(2));
        shot("front-bracket");
        QTRY_VERIFY(slotted->isVisible());
        const QPoint slottedAt = slotted->mapToGlobal(slotted->rect().center());
        QVERIFY(!standoff->isVisible());

        QVERIFY(chooseBracketVariant(p, 0));
        QVERIFY(p.openFold(2));
        shot("no-bracket");
        QTRY_VERIFY(standoff->isVisible());
        QVERIFY(!slotted->isVisible());

        QVERIFY(chooseBracketVariant(p, 2));
        QVERIFY(p.openFold(2));
        shot("front-bracket-again");
        QTRY_VERIFY(slotted->isVisible());
        QVERIFY(!standoff->isVisible());
        // where a fresh front bracket shows it, and it is the box the user sees there
        QCOMPARE(slotted->mapToGlobal(slotted->rect().center()), slottedAt);
        QWidget* seen = widgetSeenAt(slottedAt);
        QVERIFY2(seen == slotted || slotted->isAncestorOf(seen), qPrintable(describe(seen)));

        QVERIFY(p.click(channel.get<ui::CheckBox>("ChB_Langloch")));
        QTRY_COMPARE(app.model().input.slottedHoleEnabled, 1);
        QVERIFY(p.widget(channel.get<ui::Edit>("E_Zahnschebendicke"))->isEnabled());
        QVERIFY(p.widget(channel.get<ui::Edit>("E_KonsoleEinspanngrad"))->isEnabled());
        shot("slotted-hole-ticked");
    }
};

USER_PATH_MAIN(UserPathBracketAgain, "bracket_again")
#include "bracket_again.moc"
