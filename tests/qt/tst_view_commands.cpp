// The zoom bar and the dragging of the channel drawing on the Qt backend, with real mouse events;
// with QORVANE_SCREENSHOT_DIR set, the zoomed and dragged drawing is saved for a look.
#include <QWidget>
#include <QtTest>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "started_app.h"

class TestViewCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallQtImageCanvases();
        QVERIFY(picturepack::load(packPath()));
    }
    void cleanupTestCase() { picturepack::unload(); }

    // Two zoom steps enlarge the drawing panel; a drag with the mouse moves it by the travel.
    void zoomedDrawingFollowsTheMouse() {
        StartedApp<> s;
        TForm00_Haupt& main = s.main();
        QWidget* window = s.widget(main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int fittedWidth = main.get<ui::Panel>("Panel_Image").width();
        QTest::mouseClick(s.widget(main.get<ui::SpeedButton>("SpBtn_ZoomIn")), Qt::LeftButton);
        QTest::mouseClick(s.widget(main.get<ui::SpeedButton>("SpBtn_ZoomIn")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(main.drawingState().isZoomed, 1);
        QVERIFY(main.get<ui::Panel>("Panel_Image").width() > fittedWidth);

        QWidget* image = s.widget(main.get<ui::Image>("Image1"));
        QVERIFY(image);
        const int left = main.get<ui::Panel>("Panel_Image").left();
        const int top = main.get<ui::Panel>("Panel_Image").top();
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseMove(image, QPoint(170, 180));
        QCoreApplication::processEvents();
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(170, 180));
        QCoreApplication::processEvents();
        QCOMPARE(main.get<ui::Panel>("Panel_Image").left(), left - 30);
        QCOMPARE(main.get<ui::Panel>("Panel_Image").top(), top - 20);
        QCOMPARE(s.widget(main.get<ui::Panel>("Panel_Image"))->pos(), QPoint(left - 30, top - 20));
        QCOMPARE(s.host.exceptions, 0);
        shoot(window, QStringLiteral("channel_zoomed_dragged"));
    }
};

QTEST_MAIN(TestViewCommands)

#include "tst_view_commands.moc"
