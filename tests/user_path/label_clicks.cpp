// A click on a label of the 2D views, as the user makes it where the label is seen: the channel's
// length label opens the channel fold and puts the cursor into the length the channel panel shows;
// the general bracket's M_yd label opens its load fold with the cursor in the M_yd edit.

#include "user_path/LabelsOnScreen.h"

#include <QApplication>

#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_10_KonsolenBelastung.h"

using namespace userpath;

namespace {

// Clicks the label where the user sees it, once it stands whole in the canvas seen.
bool clickLabel(QWidget* canvas, const TLabelHotSpot& spot, const QString& what) {
    if (!labelSeenWhole(canvas, spot, what)) return false;
    return clickAt(canvas, canvas->mapFromGlobal(labelOnScreen(canvas, spot).center()));
}

} // namespace

class UserPathLabelClicks : public QObject {
    Q_OBJECT
private slots:
    void channelLengthLabelOpensTheLength() {
        RunningProgram p;
        QVERIFY(p.started());
        TForm00_Haupt& main = p.main();
        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        QWidget* canvas = p.widget(main.get<ui::Image>("Image1"));
        const DrawingState& view = main.drawingState();
        QTRY_VERIFY(view.channelLabelMarks[4] != 0);
        QVERIFY(main.get<ui::CategoryPanel>("CategoryPanel2").collapsed());
        shot(QStringLiteral("channel-views"));
        QVERIFY(clickLabel(canvas, view.channelLabelHotSpots[4], QStringLiteral("the length label")));
        QTRY_VERIFY(!main.get<ui::CategoryPanel>("CategoryPanel2").collapsed());
        // the list of standard lengths while the panel shows it, else the user's length
        ui::Control& length = channel.get<ui::ComboBox>("CB_Lange").visible()
                                  ? static_cast<ui::Control&>(channel.get<ui::ComboBox>("CB_Lange"))
                                  : channel.get<ui::Edit>("E_Lange");
        QWidget* shown = p.widget(length);
        QTRY_VERIFY(QApplication::focusWidget() == shown || shown->isAncestorOf(QApplication::focusWidget()));
        shot(QStringLiteral("length-focused"));
        finish(p);
    }

    void generalBracketMomentLabelOpensItsEdit() {
        RunningProgram p;
        QVERIFY(p.started());
        TForm00_Haupt& main = p.main();
        QVERIFY(chooseBracketVariant(p, 3));
        QTest::qWait(300);
        auto& loads = p.app().window<TForm10_3_KonsolenBelastung>();
        QWidget* canvas = p.widget(main.get<ui::Image>("Image2"));
        const DrawingState& view = main.drawingState();
        QTRY_VERIFY(view.bracketLabelMarks[21] != 0);
        QVERIFY(clickLabel(canvas, view.bracketLabelHotSpots[21], QStringLiteral("the M_yd label")));
        QTRY_VERIFY(!main.get<ui::CategoryPanel>("CategoryPanel10").collapsed());
        QTRY_COMPARE(QApplication::focusWidget(), p.widget(loads.get<ui::Edit>("E_3_KonMyd")));
        // its text selected: what the user types replaces it
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->selectedText(), edit->text());
        shot(QStringLiteral("myd-focused"));
        finish(p);
    }
};

USER_PATH_MAIN(UserPathLabelClicks, "label_clicks")
#include "label_clicks.moc"
