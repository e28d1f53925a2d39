// The program started with a project file it refuses on its command line: a damaged file, and
// one another program holds. The refusal is told in a box at the start, and the window's title
// then names the project that is open (the fresh one), not the refused file.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include "user_path/UserPath.h"

using namespace userpath;

class UserPathRefusedOpenTitle : public QObject {
    Q_OBJECT
    WindowManager windowManager_;

private slots:
    void initTestCase() { QVERIFY(windowManager_.start()); }

    void titleNamesWhatIsOpen_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("damaged") << false;
        QTest::newRow("held-by-another-program") << true;
    }
    void titleNamesWhatIsOpen() {
        QFETCH(bool, held);
        const QString refused =
            homeFolder() + (held ? QStringLiteral("/Halle7.qor") : QStringLiteral("/Halle6.qor"));
        {
            QFile f(refused);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is no project database");
        }
        const int holder = held ? ::open(QFile::encodeName(refused).constData(), O_RDWR) : -1;
        if (held) QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);

        // the refusal comes in a box once the main window is on screen; the user reads it and
        // clicks OK
        const QString name = QFileInfo(refused).fileName();
        QString told;
        whenModal(
            [&](QWidget* box) {
                told = boxText(box);
                shot(QStringLiteral("refusal"));
                QVERIFY(clickBoxButton(box, QMessageBox::Ok));
            },
            [&](QWidget* w) { return isMessageBox(w) && boxText(w).contains(name); }, 60000);
        RunningProgram p({}, {refused.toStdString()});
        const bool started = p.started();
        QVERIFY2(waitFor([&] { return !told.isEmpty(); }, 20000), "the refusal was not told");
        if (holder >= 0) ::close(holder);
        QVERIFY(started);
        shot(QStringLiteral("%1-started").arg(held ? QStringLiteral("held") : QStringLiteral("damaged")));

        const QString title = p.widget(p.main())->windowTitle();
        QVERIFY2(!title.contains(name), qPrintable(title));
        const QString fresh = QDir(dataFolder()).filePath(QStringLiteral("Projects/Project.qor"));
        QVERIFY2(title.contains(fresh), qPrintable(title));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathRefusedOpenTitle, "refused_open_title")
#include "refused_open_title.moc"
