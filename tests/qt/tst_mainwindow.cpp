#include <QWidget>
#include <QtTest>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "qt/QtControlRenderer.h"

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void captionIsProgramName() {
        App app;
        QtControlRenderer renderer(app.ui());
        app.mainWindow().show();
        // the start-up keeps the window above the screen until the splash timer's tick
        app.window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden").tick();
        QWidget* window = renderer.existingWidget(app.mainWindow());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The start-up names the project in the caption; the window shows the form's caption.
        QCOMPARE(window->windowTitle(), QString::fromStdString(app.mainWindow().caption()));
        QVERIFY(window->isWindow());
        app.mainWindow().hide();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
