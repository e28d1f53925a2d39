// The main window on the Qt backend after a real start-up: key handling, the picture pack and
// (with QORVANE_SCREENSHOT_DIR set) pictures of the windows for a person to look at.
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <fstream>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Hint.h"
#include "app/Form_ProgressBar.h"
#include "app/Form_Uber.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "started_app.h"

namespace {

// The start-up with the picture hints switched on.
struct Started : StartedApp<> {
    explicit Started(int language = 0) : StartedApp(language, 1) {}
};

} // namespace

// The tests share one loaded picture pack, but each starts a program of its own, so windows and
// model values do not carry over. A test that unloads the pack has to load it again for whatever
// follows.
class TestMainWindowStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. If the pack does not load, Qt Test skips the test
    // functions, so none of them reports a missing picture for that reason.
    void initTestCase() {
        InstallQtImageCanvases();
        QVERIFY(picturepack::load(packPath()));
    }
    void cleanupTestCase() { picturepack::unload(); }

    void startsOnScreenWithGlyphsAndTheStyle() {
        Started s;
        auto& main = s.app->mainWindow();
        QWidget* window = s.widget(main);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // on screen in the work area, its top edge at the area's top (below the title bar where a
        // window manager frames it): filling the work area, the window is maximised and the
        // model holds its client area
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Polled rather than checked once, since a window manager may apply the maximised size
        // some time after the window is exposed.
        QTRY_VERIFY(area.contains(window->geometry()));
        QVERIFY(window->frameGeometry().top() == area.top() || window->geometry().top() == area.top());
        QVERIFY(window->isMaximized());
        QCOMPARE(main.top(), window->geometry().top());
        QCOMPARE(s.host.exceptions, 0);
        // The cast gives null for a missing widget or one of another class, so it is checked
        // before the icon is read.
        auto* calc = qobject_cast<QToolButton*>(s.widget(main.get<ui::SpeedButton>("SpBtn_Calc")));
        QVERIFY(calc);
        QVERIFY(!calc->icon().isNull());
        QVERIFY(!qApp->styleSheet().isEmpty());
        shoot(window, QStringLiteral("main_de"));
    }

    // Adds two edits to a panel of the running main window and checks that Return in the first
    // moves on to the second.
    void returnInAPanelEditMovesTheFocus() {
        Started s;
        auto& main = s.app->mainWindow();
        auto& first = main.add<ui::Edit>("E_First", &main.get<ui::CategoryPanel>("CategoryPanel2"));
        auto& second = main.add<ui::Edit>("E_Second", &main.get<ui::CategoryPanel>("CategoryPanel2"));
        first.setBounds(10, 10, 100, 24);
        second.setBounds(10, 40, 100, 24);
        // Edits in a collapsed panel would be hidden, and a hidden widget can take neither the
        // click nor the focus.
        main.get<ui::CategoryPanel>("CategoryPanel2").expand();
        QVERIFY(QTest::qWaitForWindowExposed(s.widget(main)));
        QWidget* firstWidget = s.widget(first);
        QTest::mouseClick(firstWidget, Qt::LeftButton);
        // The focus has to arrive before Return is sent, or the key would be tried from the wrong
        // starting point.
        QTRY_VERIFY(first.focused());
        QTest::keyClick(firstWidget, Qt::Key_Return);
        QTRY_VERIFY(second.focused());
        // Compares Qt's own focus too, so that the program's control and the widget on screen
        // cannot disagree unnoticed.
        QTRY_COMPARE(QApplication::focusWidget(), s.widget(second));
    }

    void chineseStartShowsChineseCaptions() {
        Started s(2);
        auto& main = s.app->mainWindow();
        QWidget* window = s.widget(main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Only the beginning is compared, as the start-up adds the project's name to the caption.
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Qorvane预埋槽道计算程序")));
        shoot(window, QStringLiteral("main_zh"));
    }

    void smallWindows() {
        for (int language : {0, 1}) {
            Started s(language);
            auto& about = s.app->window<TFormUber>();
            about.show();
            QWidget* w = s.widget(about);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // The expected height depends on the language: 224 for German and 498 for English.
            QCOMPARE(w->height(), language == 0 ? 224 : 498);
            shoot(w, language == 0 ? QStringLiteral("about_de") : QStringLiteral("about_en"));
            about.hide();
            // The windows below are pictured in the German pass only. Their picture names carry no
            // language, so a second pass would use the same names again.
            if (language == 1) continue;
            auto& splash = s.app->window<TForm_VideoLaden>();
            splash.setBounds(0, 0, 770, 490);
            splash.show();
            splash.FormShow();
            shoot(s.widget(splash), QStringLiteral("splash"));
            splash.hide();
            auto& progress = s.app->window<TFormProgressBar>();
            progress.Start();
            progress.Advance(27);
            progress.Advance(27);
            shoot(s.widget(progress), QStringLiteral("progress"));
            progress.End();
            auto& hint = s.app->window<TFormHint>();
            hint.ShowPictureHint(33, 1);
            shoot(s.widget(hint), QStringLiteral("hint_33"));
        }
    }

    void withoutThePackTheProgramRunsWithoutPictures() {
        // The pack must be gone before the program starts, because the start-up is what reads the
        // style and the glyphs from it.
        picturepack::unload();
        {
            Started s;
            auto& main = s.app->mainWindow();
            // Exactly one: the missing style is reported, while the missing button pictures merely
            // leave the icons empty, as checked below.
            QCOMPARE(s.host.exceptions, 1); // the style the pack would hold
            auto* calc = qobject_cast<QToolButton*>(s.widget(main.get<ui::SpeedButton>("SpBtn_Calc")));
            QVERIFY(calc);
            QVERIFY(calc->icon().isNull());
            QVERIFY(!main.get<ui::Panel>("Panel_Group_Blink_Aus").visible()); // the start-up ran to its end
        }
        // Loaded again only after the block has ended and the program started without pictures is
        // destroyed.
        QVERIFY(picturepack::load(packPath()));
    }
};

// Supplies main() with the application object that widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestMainWindowStartup)
#include "tst_main_window_startup.moc"
