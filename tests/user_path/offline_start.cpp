// A user on a machine without Internet access starts the program, on a bare X server and on a
// desktop with a window manager. The box that tells of the missing access comes over the splash;
// the user clicks its OK at once (a real click, made by the X server at the place where the button
// is seen), and the main window comes on screen when the splash ends. Start after start, in German
// and in Chinese.

#include "user_path/UserPath.h"

#include "model/Document.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace userpath;

namespace {

// A port of this machine where nothing listens: the connectivity test is refused at once, as
// without Internet access, whatever network the machine has.
int closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 9; // discard: nothing listens there on a test machine
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (s >= 0) ::close(s);
    return port;
}

// The settings file a user of the language has after earlier starts, with the update server
// set to a place that cannot be reached.
bool writeSettings(int language) {
    if (!QDir().mkpath(dataFolder())) return false;
    QFile file(dataFolder() + QStringLiteral("/Qorvane.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QString text = QStringLiteral("[Language]\nLanguage=%1\n[Update]\nHost=127.0.0.1\nPort=%2\n")
                             .arg(language)
                             .arg(closedPort());
    return file.write(text.toUtf8()) > 0;
}

// Where a window stood each time it came on screen or moved after that, as the window system
// told the program.
class PlacementWatch : public QObject {
public:
    explicit PlacementWatch(QWidget* w) : QObject(w), window_(w) { w->installEventFilter(this); }
    QList<QRect> places; // after each show and each move while shown

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || (e->type() == QEvent::Move && window_->isVisible()))
            places << window_->geometry();
        return false;
    }

private:
    QWidget* window_;
};

// The program's main window (the widget named after its form), once made.
QWidget* mainWindowWidget() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form00_Haupt")) return w;
    return nullptr;
}

} // namespace

class UserPathOfflineStart : public QObject {
    Q_OBJECT
    WindowManager windowManager_;

private slots:
    // Each start finds no working copy of an earlier one (it would be offered as recovered).
    void init() {
        const QDir projects(dataFolder() + QStringLiteral("/Projects"));
        for (const QString& file : projects.entryList({QStringLiteral("*.qor1")}, QDir::Files))
            QFile::remove(projects.filePath(file));
    }

    void mainWindowComesAfterAnEarlyOk_data() {
        QTest::addColumn<bool>("desktop"); // with a window manager (started once, for the rest)
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("delay"); // ms from the box on screen to the click on its OK
        const struct {
            const char* name;
            bool desktop;
            int language, delay;
        } starts[] = {{"bare-de", false, 0, 300}, {"bare-zh", false, 2, 200}, {"de-1", true, 0, 200},
                      {"de-2", true, 0, 500},     {"de-3", true, 0, 900},     {"de-4", true, 0, 300},
                      {"zh-1", true, 2, 200},     {"zh-2", true, 2, 500},     {"zh-3", true, 2, 900}};
        for (const auto& start : starts)
            QTest::newRow(start.name) << start.desktop << start.language << start.delay;
    }
    void mainWindowComesAfterAnEarlyOk() {
        QFETCH(bool, desktop);
        QFETCH(int, language);
        QFETCH(int, delay);
        if (desktop && !windowManager_.running()) QVERIFY(windowManager_.start());
        QVERIFY(writeSettings(language));
        QPointer<PlacementWatch> watch;
        RunningProgram p([delay, &watch](QWidget* window) {
            // from here on: where the main window comes on screen, and where it goes then
            QWidget* main = mainWindowWidget();
            QVERIFY(main && !main->isVisible());
            watch = new PlacementWatch(main);
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QVERIFY(ok);
            QTest::qWait(delay);
            QVERIFY(xClickAt(ok->mapToGlobal(ok->rect().center())));
        });
        const QString offline = language == 0
                                    ? QStringLiteral("Der Rechner zur Zeit kein Internet-Zugang hat")
                                    : QStringLiteral("计算机当前无法访问互联网。");
        QCOMPARE(p.startMessages(), QStringList{offline});
        QVERIFY2(p.started(), "the main window did not come on screen after the offline box's OK");
        // On screen and staying there: the whole window within the screen, the title bar too, as
        // the window manager has placed it (a moment for its last word).
        QWidget* main = p.widget(p.main());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (int look = 0; look < 4; ++look) {
            QTest::qWait(400);
            const QRect frame = main->frameGeometry();
            QVERIFY2(main->isVisible() && screen.contains(frame) && frame.height() > screen.height() / 2,
                     qPrintable(QStringLiteral("the main window stands at %1,%2 (%3 x %4)")
                                    .arg(frame.left())
                                    .arg(frame.top())
                                    .arg(frame.width())
                                    .arg(frame.height())));
        }
        // It came on screen where it stands, and no report of the window system took it off
        // screen again (a window mapped at its off-screen place first is reported there).
        QVERIFY(watch && !watch->places.isEmpty());
        for (const QRect& place : std::as_const(watch->places))
            QVERIFY2(screen.contains(place.center()) && place.top() >= 0,
                     qPrintable(QStringLiteral("the main window came to %1,%2 (%3 x %4)")
                                    .arg(place.left())
                                    .arg(place.top())
                                    .arg(place.width())
                                    .arg(place.height())));
        QCOMPARE(p.app().settings().languageIndex, language);
        shot(QStringLiteral("main-window-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathOfflineStart, "offline_start")
#include "offline_start.moc"
