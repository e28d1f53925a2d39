#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the built program several times on one program folder, with and without a runtime folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private:
    QTemporaryDir temp;
    QString runtimeDir;

    void start(QProcess& p, bool withRuntimeDir = true, const QString& home = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QORVANE_HOME", home.isEmpty() ? temp.path() + "/home" : home);
        if (withRuntimeDir)
            env.insert("XDG_RUNTIME_DIR", runtimeDir);
        else
            env.remove("XDG_RUNTIME_DIR");
        env.insert("QORVANE_AUTOCLOSE_MESSAGES", "1");
        env.insert("LANG", "C.UTF-8");
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QORVANE_BINARY_DIR "/src/app/qorvane"), {});
        QVERIFY(p.waitForStarted(10000));
    }
    // The first copy holds the lock once its lock file exists (it locks right after creating it).
    void waitUntilRunning(QProcess& p) {
        const QString lockFile = temp.path() + "/home/Qorvane-VIRN.lock";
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
        start(second, false); // another environment, the same program folder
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

    // A data folder that cannot be used, or a lock that is not a plain file, stops the start with
    // a message that names the path, and a non-zero exit status, before any window.
    void unusableFoldersAndLocksStopTheStart() {
        const QString base = temp.path() + "/bad";
        QVERIFY(QDir().mkpath(base + "/projects-file"));
        QFile(base + "/file").open(QIODevice::WriteOnly);
        QFile(base + "/projects-file/Projects").open(QIODevice::WriteOnly);
        QVERIFY(QDir().mkpath(base + "/link-lock"));
        QVERIFY(QFile::link(base + "/elsewhere", base + "/link-lock/Qorvane-VIRN.lock"));
        QVERIFY(QDir().mkpath(base + "/dir-lock/Qorvane-VIRN.lock"));
        struct Case {
            QString home;
            int exitCode;
            QString message;
        };
        // LANG=C.UTF-8 names no language of the program: its default, German.
        const QList<Case> cases = {
            {base + "/file", 2, "„" + base + "/file“ ist eine Datei"},
            {base + "/file/sub", 2, "Der Datenordner „" + base + "/file/sub“ kann nicht angelegt werden"},
            {base + "/projects-file", 2, "„" + base + "/projects-file/Projects“ ist eine Datei"},
            {base + "/link-lock", 1,
             "Die Sperrdatei " + base +
                 "/link-lock/Qorvane-VIRN.lock ist keine gewöhnliche Datei "
                 "(symbolische Verknüpfung)"},
            {base + "/dir-lock", 1,
             "Die Sperrdatei " + base + "/dir-lock/Qorvane-VIRN.lock ist keine gewöhnliche Datei (Ordner)"},
        };
        for (const Case& c : cases) {
            QProcess p;
            start(p, true, c.home);
            QVERIFY2(p.waitForFinished(20000), qPrintable(c.home));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), c.exitCode);
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(err.contains("message box [Qorvane]: " + c.message), qPrintable(c.home + ": " + err));
            QCOMPARE(err.count("message box"), 1);
        }
        QVERIFY2(!QFileInfo::exists(base + "/elsewhere"), "the link was not followed");
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
