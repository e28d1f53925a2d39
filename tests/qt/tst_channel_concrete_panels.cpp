// The channel-and-bolt and concrete panels on the Qt backend after a real start-up: typing and
// leaving an edit, a list choice by mouse, a keyboard toggle, Ctrl+U; and (with
// QORVANE_SCREENSHOT_DIR set) pictures of both panels for a person to look at.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "qt/PicturePack.h"
#include "typed_panels.h"

namespace {

// The inherited constructors let a test write Started s or Started s(language). Each test builds
// its own instance, so an input changed in one test doesn't carry into the next through the model.
struct Started : StartedApp<> {
    using StartedApp::StartedApp;
    TForm02_SchieneSchraube& channel() { return app->window<TForm02_SchieneSchraube>(); }
    TForm03_Beton& concrete() { return app->window<TForm03_Beton>(); }
};

} // namespace

class TestChannelConcretePanels : public QObject {
    Q_OBJECT
private slots:
    // The picture pack is loaded once for the whole run. A failure here makes Qt Test skip the
    // test functions.
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    void typingAndLeavingCommitsAndShowsTheStoredValue() {
        Started s;
        s.open(3);
        auto& b = s.concrete();
        QVERIFY(s.widget(b.get<ui::Edit>("E_BetonDeckung"))->isVisible());
        // Leaving the edit for E_BetonDicke commits the entry. The typed 150 is not kept: the
        // model holds 100, and the edit has to show that stored value, not the typed one.
        typeInto(s, b.get<ui::Edit>("E_BetonDeckung"), QStringLiteral("150"),
                 b.get<ui::Edit>("E_BetonDicke"));
        QCOMPARE(s.app->model().input.concreteCover, 100.0f);
        QTRY_COMPARE(static_cast<QLineEdit*>(s.widget(b.get<ui::Edit>("E_BetonDeckung")))->text(),
                     QStringLiteral("100"));
        // the decimal point never reaches a whole-number edit
        typeInto(s, b.get<ui::Edit>("E_BetonDicke"), QStringLiteral("3.5"),
                 b.get<ui::Edit>("E_BetonDeckung"));
        // The keys 3, point and 5 leave the digits 3 and 5, so the stored thickness is 35, neither
        // 3.5 nor 3.
        QCOMPARE(s.app->model().input.memberThickness, 35.0f);
    }

    void aListChoiceByMouseRunsItsHandler() {
        Started s;
        s.open(3);
        auto* combo = qobject_cast<QComboBox*>(s.widget(s.concrete().get<ui::ComboBox>("CB_Beton")));
        QVERIFY(combo);
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        // Rows count from 0, while concreteClassIndex is 7 for this row.
        const QModelIndex item = view->model()->index(6, 0); // C40/50
        // Until the popup is laid out the item has no valid rectangle, and a click at its centre
        // would miss it.
        QTRY_VERIFY(view->visualRect(item).isValid());
        // the popup ignores a release that comes within a double-click time of its opening
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QTRY_COMPARE(s.app->model().input.concreteClassIndex, 7);
        // The handler does more than store the index: choosing C40/50 also sets fck to 40 in the
        // model and in the E_fck edit.
        QCOMPARE(s.app->model().input.fck, 40.0f);
        QTRY_COMPARE(static_cast<QLineEdit*>(s.widget(s.concrete().get<ui::Edit>("E_fck")))->text(),
                     QStringLiteral("40"));
    }

    void aKeyboardToggleOfPlusChangesTheModel() {
        Started s;
        s.open(2);
        QWidget* plus = s.widget(s.channel().get<ui::CheckBox>("ChB_VIRN_Plus"));
        plus->setFocus();
        // Focus can arrive late if the window is still being activated, hence the wait before the
        // Space key.
        QTRY_VERIFY(plus->hasFocus());
        QTest::keyClick(plus, Qt::Key_Space);
        QTRY_COMPARE(s.app->model().input.plusChannelEnabled, 1);
        QVERIFY(s.channel().get<ui::CheckBox>("ChB_VIRN_Plus").checked());
    }

    void ctrlUFlipsTheOverrideWhereverTheFocusIs() {
        Started s;
        s.open(3);
        QWidget* edit = s.widget(s.concrete().get<ui::Edit>("E_BetonDicke"));
        QTest::mouseClick(edit, Qt::LeftButton);
        // The key goes to the focused edit, yet has to act as a shortcut. The second press brings
        // the flag back to 0, so both directions are covered.
        QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(s.app->model().input.edgeC11MinOverrideEnabled, 1);
        QTest::keyClick(edit, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(s.app->model().input.edgeC11MinOverrideEnabled, 0);
    }

    void screenshots() {
        // The numbers index the tag list below: 0 gives de, 2 gives zh and 3 gives fr.
        for (int language : {0, 2, 3}) {
            Started s(language);
            const QString tag = QStringList{"de", "en", "zh", "fr"}.at(language);
            s.open(2);
            shoot(s.widget(s.main()), QStringLiteral("panel2_standard_") + tag);
            s.channel().get<ui::ComboBox>("CB_TypLange").selectByUser(1);
            s.channel().get<ui::CheckBox>("ChB_AnzahlAnker").click();
            // Pending events are handled first so that the picture shows the panel after the two
            // changes above.
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel2_user_") + tag);
            s.open(3);
            s.concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
            s.concrete().get<ui::CheckBox>("ChB_Randabstand1").click();
            s.concrete().get<ui::CheckBox>("ChB_zusBeton").click();
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel3_") + tag);
        }
    }
};

QTEST_MAIN(TestChannelConcretePanels)
#include "tst_channel_concrete_panels.moc"
