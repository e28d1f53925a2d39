#include <QMainWindow>
#include <QtTest>

#include "app/App.h"
#include "qt/QtApplication.h"

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void captionIsProgramName() {
        App app;
        QMainWindow* window = createQtMainWindow(app);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Qorvane"));
        delete window;
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
