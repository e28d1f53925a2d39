// The reinforcement panels and the options dialog on the Qt backend after a real start-up: the
// dialog opens modally from the toolbar with a single fixed border, Return moves on, a keyboard
// toggle of double-serrated bolts reaches the model; panel 6 changes its height by kind. With
// QORVANE_SCREENSHOT_DIR set, pictures of the panels and the dialog for a person to look at.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <fstream>
#include <functional>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "qt/PicturePack.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "started_app.h"

namespace {

// Each test makes its own instance, so a model changed by one test does not reach the next; only
// the picture pack is shared.
struct Started : StartedApp<QtHost> {
    using StartedApp::StartedApp;
    TFormOptions& options() { return app->window<TFormOptions>(); }
    // Runs the steps while the options dialog is up, after the toolbar button opened it.
    void withOptionsDialog(const std::function<void()>& steps) {
        // The toolbar click blocks in the dialog's own event loop, so the steps are queued first
        // and run from inside that loop. A dialog that did not block would let the click return
        // with this still false, and the check after it would fail.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = widget(options());
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // A failed check inside the steps returns from their lambda only, so the close button
            // below is still pressed and the modal loop ends.
            steps();
            ran = true;
            QTest::mouseClick(widget(options().get<ui::Button>("BitBtn_Close")), Qt::LeftButton);
        });
        main().get<ui::SpeedButton>("SpBtn_Option").click();
        QVERIFY(ran);
        QVERIFY(!widget(options())->isVisible());
    }
};

} // namespace

class TestReinforcementOptions : public QObject {
    Q_OBJECT
private slots:
    // Loaded once before the first test and unloaded after the last, since the pack is global and
    // not tied to one app instance.
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    void optionsDialogIsModalWithASingleBorder() {
        Started s;
        s.withOptionsDialog([&] {
            QWidget* w = s.widget(s.options());
            QVERIFY(w->isModal());
            QVERIFY(w->windowFlags().testFlag(Qt::Dialog));
            QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(s.options().get<ui::Edit>("E_Streckgrenze").focused());
        });
        // Read after the dialog has closed: opening and closing it without an edit must not mark
        // results as valid.
        QCOMPARE(s.app->model().design.results.hasValidResults, 0);
    }

    void returnMovesOnAndAKeyboardToggleOfDoubleSerratedBoltsChangesTheModel() {
        Started s;
        // Pins the starting value, so the 1 expected later can only come from the toggle.
        QCOMPARE(s.app->model().input.doubleSerratedBolts, 0);
        s.withOptionsDialog([&] {
            QWidget* yield = s.widget(s.options().get<ui::Edit>("E_Streckgrenze"));
            QTest::keyClicks(yield, QStringLiteral("x"));
            QTest::keyClick(yield, Qt::Key_Return);
            QTRY_VERIFY(!s.options().get<ui::Edit>("E_Streckgrenze").focused());
            QWidget* box = s.widget(s.options().get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben"));
            box->setFocus();
            // Space toggles the box only if it has the keyboard, and focus may arrive a little
            // after the request.
            QTRY_VERIFY(box->hasFocus());
            QTest::keyClick(box, Qt::Key_Space);
            // Checked while the dialog is still up, so the change reaches the model without
            // waiting for the close button.
            QTRY_COMPARE(s.app->model().input.doubleSerratedBolts, 1);
        });
        // the user's tick ran the profile reset
        QCOMPARE(s.app->model().input.profileIndex, 7);
    }

    // Goes from kind 3 back to kind 0 in one app, so both growing and shrinking are covered. The
    // panel has to be open first, because a widget counts as visible only when its parents are.
    void edgePanelHeightFollowsTheKind() {
        Started s;
        s.open(6);
        auto& edge = s.app->window<TForm06_Randbewehrung>();
        edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
        QCoreApplication::processEvents();
        QTRY_COMPARE(s.widget(s.main().get<ui::CategoryPanel>("CategoryPanel6"))->height(),
                     TForm06_Randbewehrung::kTallHeight);
        QVERIFY(s.widget(edge.get<ui::RadioButton>("RB_SteckerBu"))->isVisible());
        edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(0);
        QCoreApplication::processEvents();
        QTRY_COMPARE(s.widget(s.main().get<ui::CategoryPanel>("CategoryPanel6"))->height(),
                     TForm06_Randbewehrung::kShortHeight);
    }

    void screenshots() {
        // The number picks both the start-up language and the file name tag: 3 gives "fr", hence
        // "panel4_fr". The app is torn down at the end of each pass, before the next language
        // starts.
        for (int language : {0, 3}) {
            Started s(language);
            const QString tag = QStringList{"de", "en", "zh", "fr"}.at(language);
            s.open(4);
            shoot(s.widget(s.main()), QStringLiteral("panel4_") + tag);
            s.open(5);
            s.app->window<TForm05_Zulagebewehrung>().get<ui::CheckBox>("ChB_Zbewehrung").click();
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel5_") + tag);
            s.open(6);
            auto& edge = s.app->window<TForm06_Randbewehrung>();
            edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel6_kind3_") + tag);
            edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(4);
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel6_kind4_") + tag);
            // The picture is taken inside the steps because the dialog is hidden again once the
            // helper returns.
            s.withOptionsDialog([&] { shoot(s.widget(s.options()), QStringLiteral("options_") + tag); });
        }
    }
};

// Runs the private slots in the order they are declared. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestReinforcementOptions)
#include "tst_reinforcement_options.moc"
