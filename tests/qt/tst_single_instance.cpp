#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built program several times, each with its own program and runtime folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    QTemporaryDir temp;
    QString runtimeDir;

    void start(QProcess& p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QORVANE_HOME", temp.path() + "/home");
        env.insert("XDG_RUNTIME_DIR", runtimeDir);
        env.insert("QORVANE_AUTOCLOSE_MESSAGES", "1");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QORVANE_BINARY_DIR "/src/app/qorvane"), {});
        QVERIFY(p.waitForStarted(10000));
    }
    // The first copy holds the lock once its lock file exists (it locks right after creating it).
    void waitUntilRunning(QProcess& p) {
        const QString lockFile = runtimeDir + "/Qorvane-VIRN.lock";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile) || p.state() != QProcess::Running, 20000);
        QTest::qWait(500);
        QCOMPARE(p.state(), QProcess::Running);
    }
    void stop(QProcess& p) {
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(temp.isValid());
        runtimeDir = temp.path() + "/run";
        QVERIFY(QDir().mkpath(runtimeDir));
    }

    void secondStartIsRefusedThenAStartAfterTheFirstEndedSucceeds() {
        QProcess first;
        start(first);
        waitUntilRunning(first);

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QString err = QString::fromUtf8(second.readAllStandardError());
        QVERIFY2(err.contains("message box [Qorvane]: Neu starten kann die Anwendung nicht"),
                 qPrintable(err));
        QCOMPARE(first.state(), QProcess::Running); // the first copy is not disturbed
        stop(first);

        QProcess third;
        start(third);
        waitUntilRunning(third);
        QVERIFY(!third.waitForFinished(1000)); // still running: it was not refused
        QVERIFY(!QString::fromUtf8(third.readAllStandardError()).contains("Neu starten"));
        stop(third);
        // the program made its folders in the per-user program folder
        for (const char* sub : {"Projects", "Dxf", "Pdf", "Update"})
            QVERIFY2(QFileInfo(temp.path() + "/home/" + sub).isDir(), sub);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
