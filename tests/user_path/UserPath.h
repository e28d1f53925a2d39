#pragma once
// The harness of the user-path suites: the real program (the same App on the same Qt backend as
// the program's main) on a real X server, driven only as a user drives it.
//
// - Every suite runs in a private home: HOME and the XDG folders point into the build folder
//   (tests/user_path/home/<suite>), emptied when the suite starts, so the suite's test functions
//   share one home (a later function can start the program again and open what an earlier one
//   saved) and no suite sees another's files.
// - Clicks land where the control is seen: clickAt() maps the point to the screen and fails when
//   QApplication::widgetAt() there is not the intended widget (or one of its children), e.g. when
//   another widget covers it; then the click goes to the widget found.
// - Keys go to QApplication::focusWidget() (typeText, pressKey), never to a named widget.
// - Modal windows (message boxes, Qt's own file dialog, the program's modal windows, popup menus)
//   run their own event loop: whenModal()/whenPopup() arrange, before the click that opens one,
//   what the user does inside it; a QTimer runs it from inside that loop.
// - shot() writes a picture of the whole screen per step into the build folder
//   (tests/user_path/shots/<suite>/NN-<step>.png).
//
// A suite is one .cpp file in this folder with a QObject test class and
// USER_PATH_MAIN(Class, "<file name>"); tests/CMakeLists.txt makes it the ctest test
// user_path_<file name>, run under xvfb-run. ProgramSteps.h adds this program's own steps
// (positions, bracket variants, languages, Save as, Open, Calculate) and the two views of a
// project that paths compare (what the panels show, what the file holds).
//
// Helpers return false and print the reason (qWarning) when the user could not do the step;
// wrap them in QVERIFY.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramEntry.h"
#include "app/QtProgram.h"
#include "platform/sys/Folders.h"
#include "platform/sys/InstanceLock.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtHost.h"
#include "texts/TextStore.h"

namespace userpath {

// ---------------------------------------------------------------------------------------------
// Folders

// The build folder of this suite family.
inline QString buildFolder() {
    return QStringLiteral(QORVANE_BINARY_DIR "/tests/user_path");
}

inline QString& suiteName() {
    static QString name;
    return name;
}

// The private home of the running suite.
inline QString homeFolder() {
    return buildFolder() + QStringLiteral("/home/") + suiteName();
}

// The program's per-user data folder inside the private home (settings file, "Projects").
inline QString dataFolder() {
    return homeFolder() + QStringLiteral("/.local/share/Qorvane");
}

// A fresh private home for the suite, HOME and the XDG folders pointing into it. Called before
// the QApplication exists.
inline void preparePrivateHome(const QString& suite) {
    suiteName() = suite;
    QDir(homeFolder()).removeRecursively();
    const QString home = homeFolder();
    for (const char* sub : {"", "/.local/share", "/.config", "/.cache", "/runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toLocal8Bit());
    qunsetenv("QORVANE_HOME");
    qunsetenv("QORVANE_AUTOCLOSE_MESSAGES");
}

// The number of driver steps running inside modal windows now (see whenModal).
inline int& drivingSteps() {
    static int steps = 0;
    return steps;
}

// ---------------------------------------------------------------------------------------------
// Waiting and pictures

// Lets events run until `done` holds or `ms` passed; says whether it holds.
inline bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return done();
        QTest::qWait(20);
    }
    return true;
}

// A picture of the whole screen (what the user sees) as step NN-<step>.png of the suite.
inline void shot(const QString& step) {
    static int counter = 0;
    QTest::qWait(150);
    QCoreApplication::processEvents();
    const QString dir = buildFolder() + QStringLiteral("/shots/") + suiteName();
    if (counter == 0) QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QString file = dir + QStringLiteral("/%1-%2.png").arg(++counter, 2, 10, QLatin1Char('0')).arg(step);
    screen->grabWindow(0).save(file);
}

// A step the user could not take: the reason as a warning, and a picture of the screen.
inline bool stepFailed(const QString& reason) {
    qWarning("%s", qPrintable(reason));
    shot(QStringLiteral("failed"));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Mouse

// The widget the user hits at a screen point.
inline QWidget* widgetSeenAt(const QPoint& global) {
    return QApplication::widgetAt(global);
}

inline QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QStringLiteral(" '") + w->objectName() + u'\'';
    if (const QWidget* p = w->parentWidget(); p && !p->objectName().isEmpty())
        s += QStringLiteral(" in '") + p->objectName() + u'\'';
    return s;
}

// Clicks `button` at `local` (the centre when not given) of `target`, as the user does: the point
// must show `target` or one of its children on screen, else the click fails.
inline bool clickAt(QWidget* target, std::optional<QPoint> local = std::nullopt,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
    if (!target) {
        qWarning("clickAt: no widget to click");
        return false;
    }
    if (!waitFor([&] { return target->isVisible(); }, 5000))
        return stepFailed(QStringLiteral("clickAt: %1 is not on screen").arg(describe(target)));
    const QPoint point = local.value_or(target->rect().center());
    const QPoint global = target->mapToGlobal(point);
    // the mouse goes there first (what it leaves reacts, a picture hint goes), then the user looks
    QTest::mouseMove(target, point);
    QTest::qWait(30);
    // A window just shown may take the screen's top a moment later on a busy machine: the user waits
    // for it, a while.
    QWidget* hit = nullptr;
    waitFor(
        [&] {
            hit = widgetSeenAt(global);
            return hit == target || target->isAncestorOf(hit);
        },
        2000);
    if (hit != target && !target->isAncestorOf(hit))
        return stepFailed(QStringLiteral("clickAt: at (%1,%2) the user sees %3, not %4")
                              .arg(global.x())
                              .arg(global.y())
                              .arg(describe(hit), describe(target)));
    // Click to focus, as a desktop's window manager does: a click into a window that does not
    // have the keyboard gives it the keyboard (without a window manager nothing else would, once
    // a dialog has gone).
    QWidget* window = hit->window();
    if (window->windowType() != Qt::Popup && QApplication::activeWindow() != window) {
        window->activateWindow();
        waitFor([&] { return QApplication::activeWindow() == window; }, 2000);
    }
    QTest::mouseMove(hit, hit->mapFromGlobal(global));
    QTest::mouseClick(hit, button, modifiers, hit->mapFromGlobal(global));
    QCoreApplication::processEvents();
    return true;
}

// The widget the Qt backend shows for a control of the program, made when missing.
inline QWidget* widgetOf(QtProgram& program, ui::Control& control) {
    return program.renderer().widget(control);
}

// Clicks the point of an item view's viewport where the item of `index` is drawn.
inline bool clickIndex(QAbstractItemView* view, const QModelIndex& index) {
    if (!view || !index.isValid()) {
        qWarning("clickIndex: no such item");
        return false;
    }
    view->scrollTo(index);
    QCoreApplication::processEvents();
    const QRect r = view->visualRect(index);
    return clickAt(view->viewport(), r.center());
}

// Picks the item `text` of a combo box (the first that holds `text` when none reads exactly so):
// a click opens the list, a click on the item picks it.
inline bool chooseComboItem(QWidget* comboWidget, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(comboWidget);
    if (!combo) {
        qWarning("chooseComboItem: %s is not a combo box", qPrintable(describe(comboWidget)));
        return false;
    }
    int row = combo->findText(text);
    if (row < 0) row = combo->findText(text, Qt::MatchContains);
    if (row < 0) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        qWarning("chooseComboItem: '%s' not among %s", qPrintable(text), qPrintable(items.join(" | ")));
        return false;
    }
    if (!clickAt(combo)) return false;
    QAbstractItemView* list = combo->view();
    if (!waitFor([&] { return list->isVisible(); }, 3000)) {
        qWarning("chooseComboItem: the list of %s did not open", qPrintable(describe(combo)));
        return false;
    }
    // the open list takes no release within a double-click time of its opening click
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    if (!clickIndex(list, list->model()->index(row, combo->modelColumn(), list->rootIndex()))) return false;
    if (!waitFor([&] { return !list->isVisible(); }, 3000)) {
        qWarning("chooseComboItem: the list of %s stayed open after the click on '%s'",
                 qPrintable(describe(combo)), qPrintable(combo->itemText(row)));
        return false;
    }
    return true;
}

// Clicks the first item of a tree whose column `column` reads `text` (or, when none does, holds
// it), waiting up to 30 s for it to appear.
inline bool clickTreeItem(QWidget* treeWidget, const QString& text, int column = 0) {
    auto* tree = qobject_cast<QTreeWidget*>(treeWidget);
    if (!tree) {
        qWarning("clickTreeItem: %s is not a tree", qPrintable(describe(treeWidget)));
        return false;
    }
    QList<QTreeWidgetItem*> found;
    // a tree that is being filled (a calculation still running) gets the time to show the item
    waitFor(
        [&] {
            found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, column);
            if (found.isEmpty())
                found = tree->findItems(text, Qt::MatchContains | Qt::MatchRecursive, column);
            return !found.isEmpty();
        },
        30000);
    if (found.isEmpty()) {
        qWarning("clickTreeItem: no item '%s'", qPrintable(text));
        return false;
    }
    return clickIndex(tree, tree->indexFromItem(found.first(), column));
}

// Clicks a cell of a table (a string grid).
inline bool clickCell(QWidget* tableWidget, int row, int column) {
    auto* table = qobject_cast<QTableWidget*>(tableWidget);
    if (!table) {
        qWarning("clickCell: %s is not a table", qPrintable(describe(tableWidget)));
        return false;
    }
    return clickIndex(table, table->model()->index(row, column));
}

// ---------------------------------------------------------------------------------------------
// Keyboard

// Types `text` into whatever has the keyboard focus, key by key (a key can move the focus, as
// the first key typed into a grid cell opens the cell's editor).
inline bool typeText(const QString& text) {
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return stepFailed(QStringLiteral("typeText: no widget has the focus (the active window is %1)")
                                  .arg(describe(QApplication::activeWindow())));
        QTest::keyClicks(w, QString(ch));
        QCoreApplication::processEvents();
    }
    return true;
}

// Presses one key on whatever has the keyboard focus (the active window when nothing has).
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w) return stepFailed(QStringLiteral("pressKey: no window has the keyboard"));
    QTest::keyClick(w, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

// Selects the whole text of the focused edit (Home, then Shift+End) and types over it. (Ctrl+A
// is not used: QTest gives it the text "a", where a keyboard gives a control character.)
inline bool replaceText(const QString& text) {
    return pressKey(Qt::Key_Home) && pressKey(Qt::Key_End, Qt::ShiftModifier) && typeText(text);
}

// ---------------------------------------------------------------------------------------------
// Modal windows and popups

// Notes that a window was hidden.
class HideWatch : public QObject {
public:
    explicit HideWatch(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) seen = true;
        return false;
    }
};

// What the user does inside a modal window once it is on screen.
using ModalStep = std::function<void(QWidget* window)>;

// Runs `step` from inside the event loop of the next modal window that `match` accepts (any
// modal window but the one active now when `match` is empty), once it is exposed. When no such
// window shows within `ms`, or the step leaves it open for `ms` more, the test fails and the
// window is closed so that the test ends instead of hanging.
// Returns the timer that waits, so that a caller can drop a wait for a window that may not come.
inline QPointer<QTimer> whenModal(ModalStep step, std::function<bool(QWidget*)> match = {}, int ms = 30000) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // The step runs in the window's own event loop, one level below this one: not while the
    // program, about to enter it, still lets events through from a show handler.
    const int level = QThread::currentThread()->loopLevel();
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, qApp, [=]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        const bool fits = modal && modal->isVisible() && QThread::currentThread()->loopLevel() > level &&
                          (match ? match(modal) : modal != before.data());
        if (!fits) {
            if (elapsed->elapsed() > ms) {
                timer->deleteLater();
                timer->stop();
                QTest::qFail("whenModal: the expected modal window did not appear", __FILE__, __LINE__);
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (!QTest::qWaitForWindowExposed(modal))
            qWarning("whenModal: %s was not exposed", qPrintable(describe(modal)));
        QTest::qWait(50);
        QPointer<QWidget> guard(modal);
        auto* hidden = new HideWatch(modal);
        ++drivingSteps();
        step(modal);
        --drivingSteps();
        // The window's loop ends once this step has returned. A step that failed (or forgot)
        // must not leave the loop running: unless the window has gone `ms` later, it is closed.
        const int wait = QTest::currentTestFailed() ? 0 : ms;
        QTimer::singleShot(wait, qApp, [guard, hidden = QPointer<HideWatch>(hidden)] {
            if (!guard || !hidden || hidden->seen) {
                delete hidden.data();
                return;
            }
            delete hidden.data();
            if (!guard->isVisible()) return;
            if (!QTest::currentTestFailed())
                QTest::qFail("whenModal: the modal window stayed open", __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                dialog->reject();
            else
                guard->close();
        });
    });
    timer->start();
    return timer;
}

// Runs `step` once a popup menu is open (a popup menu runs its own loop too).
inline void whenPopup(std::function<void(QMenu*)> step, int ms = 10000) {
    const int level = QThread::currentThread()->loopLevel();
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || QThread::currentThread()->loopLevel() <= level) {
            if (elapsed->elapsed() > ms) {
                timer->stop();
                timer->deleteLater();
                QTest::qFail("whenPopup: no popup menu appeared", __FILE__, __LINE__);
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QTest::qWait(50);
        QPointer<QMenu> guard(menu);
        step(menu);
        if (guard && guard->isVisible()) {
            QTest::qFail("whenPopup: the menu stayed open", __FILE__, __LINE__);
            guard->close();
        }
    });
    timer->start();
}

// Clicks the entry `text` of an open popup menu (the '&' marks are ignored).
inline bool clickMenuEntry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text().remove(u'&').trimmed() == text.trimmed())
            return clickAt(menu, menu->actionGeometry(a).center());
    }
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << a->text();
    qWarning("clickMenuEntry: '%s' not among %s", qPrintable(text), qPrintable(entries.join(" | ")));
    return false;
}

// Clicks the button of a message box.
inline bool clickBoxButton(QWidget* window, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box) {
        qWarning("clickBoxButton: %s is not a message box", qPrintable(describe(window)));
        return false;
    }
    return clickAt(box->button(which));
}

// The text of a message box ("" for other windows).
inline QString boxText(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    return box ? box->text() : QString();
}

inline bool isMessageBox(QWidget* w) {
    return qobject_cast<QMessageBox*>(w) != nullptr;
}
inline bool isFileDialog(QWidget* w) {
    return qobject_cast<QFileDialog*>(w) != nullptr;
}

// In Qt's own file dialog: types the file's full path into the name field (which has the focus
// when the dialog opens) and presses Return. An overwrite question that follows is answered Yes.
inline bool enterFileName(QWidget* window, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    if (!dialog) {
        qWarning("enterFileName: %s is not Qt's file dialog", qPrintable(describe(window)));
        return false;
    }
    if (!waitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }, 3000)) {
        qWarning("enterFileName: the name field does not have the focus (%s has)",
                 qPrintable(describe(QApplication::focusWidget())));
        return false;
    }
    // A save dialog asks before it overwrites a file; the question comes, and is answered, while
    // Return is being handled, so a wait for it that is still pending after Return is dropped.
    QPointer<QTimer> overwrite;
    if (dialog->acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path))
        overwrite =
            whenModal([](QWidget* box) { clickBoxButton(box, QMessageBox::Yes); }, isMessageBox, 5000);
    if (!replaceText(path)) {
        delete overwrite.data();
        return false;
    }
    shot(QStringLiteral("file-dialog"));
    const bool pressed = pressKey(Qt::Key_Return);
    delete overwrite.data();
    return pressed;
}

// ---------------------------------------------------------------------------------------------
// The window system

// A window manager on the suite's X server (openbox), as on a desktop: it frames, places and
// focuses the windows, and the window system's events then come in the order a desktop sends
// them. Ends with the suite.
class WindowManager {
public:
    // Starts the window manager and waits until it frames a window; false (with the reason) when
    // it does not.
    bool start() {
        process_.setProgram(QStringLiteral("openbox"));
        process_.setArguments({QStringLiteral("--sm-disable")});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted(10000)) return stepFailed(QStringLiteral("openbox does not start"));
        // A window shown once it has taken the screen gets its frame. How long that takes depends
        // on the machine's load: a window shown before may stay unframed, so it is shown again
        // until it is framed.
        QWidget probe;
        probe.resize(200, 100);
        QElapsedTimer clock;
        clock.start();
        bool framed = false;
        while (!framed && running() && clock.elapsed() < 60000) {
            probe.show();
            framed = waitFor([&] { return probe.frameGeometry().size() != probe.geometry().size(); }, 3000);
            if (!framed) probe.hide();
        }
        if (!framed) return stepFailed(QStringLiteral("openbox frames no window"));
        return true;
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    ~WindowManager() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

// A click of the left mouse button at a point of the screen, made by the X server itself (the
// XTest extension, through xdotool): the event reaches the program as a real click does, through
// the window manager and the window that the server finds at the point. Returns at once; the
// click comes when the event loop runs.
inline bool xClickAt(const QPoint& global) {
    const bool started = QProcess::startDetached(QStringLiteral("xdotool"),
                                                 {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(global.x()), QString::number(global.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
    if (!started) qWarning("xClickAt: xdotool does not start");
    return started;
}

// ---------------------------------------------------------------------------------------------
// The running program

// The program as its main starts it: the data-folder and single-instance checks, the picture
// pack, the App on the Qt backend, the splash; then the start-up connectivity message of an
// offline machine, answered with OK; then the main window on screen.
class RunningProgram {
public:
    // What the user does with a message box of the start: by default a click on its OK.
    using StartBoxAnswer = std::function<void(QWidget* box)>;

    // `arguments` is the program's command line (a project file to open).
    explicit RunningProgram(StartBoxAnswer answer = {}, std::vector<std::string> arguments = {}) {
        if (!answer) answer = [](QWidget* box) { QVERIFY(clickBoxButton(box, QMessageBox::Ok)); };
        const std::string folder = sys::programFolder();
        if (prepareDataFolder(host_, folder) != 0) {
            QTest::qFail("the program's data folder cannot be used", __FILE__, __LINE__);
            return;
        }
        lock_ = claimSingleInstance(host_, folder);
        if (!lock_) {
            QTest::qFail("another copy of the program holds the private home", __FILE__, __LINE__);
            return;
        }
        picturepack::load(packFolder() + QStringLiteral("Qorvane_Bib.rcc"));
        program_ = std::make_unique<QtProgram>(host_, packFolder().toStdString(), std::move(arguments));
        // The main window's show runs the connectivity test; offline, its box waits for OK
        // before the start goes on (and so does the note on a project recovered from a run
        // that did not end). Every box of the start is answered OK; startMessages() has them.
        std::function<void()> answerNext;
        QPointer<QTimer> pending;
        answerNext = [&] {
            pending = whenModal(
                [&](QWidget* box) {
                    startMessages_ << boxText(box);
                    shot(QStringLiteral("start-box"));
                    answerNext();
                    answer(box);
                },
                isMessageBox);
        };
        answerNext();
        program_->start();
        delete pending.data(); // no further box came
        // the splash's timer brings the main window on screen
        QWidget* main = widget(app().mainWindow());
        if (!waitFor([&] { return main->isVisible(); }, 30000) || !QTest::qWaitForWindowExposed(main)) {
            qWarning("RunningProgram: the main window did not come on screen");
            return;
        }
        if (!waitFor([] { return !QApplication::activeModalWidget(); }, 10000)) {
            qWarning("RunningProgram: a modal window stays open after the start: %s",
                     qPrintable(describe(QApplication::activeModalWidget())));
            return;
        }
        started_ = !QTest::currentTestFailed();
        if (started_) {
            QApplication::setActiveWindow(main);
            QTest::qWait(100);
        }
    }
    ~RunningProgram() {
        program_.reset();
        picturepack::unload();
        QCoreApplication::processEvents();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The main window is on screen, the start-up boxes answered.
    bool started() const { return started_; }
    // The texts of the message boxes the start showed (offline: the connectivity message).
    const QStringList& startMessages() const { return startMessages_; }
    // Ends the program as the user does: its exit button; the save question, when it comes,
    // answered with `answer`. True when the main window has gone.
    bool exit(QMessageBox::StandardButton answer = QMessageBox::No) {
        QPointer<QTimer> question =
            whenModal([answer](QWidget* box) { QVERIFY(clickBoxButton(box, answer)); }, isMessageBox, 10000);
        QWidget* main = widget(app().mainWindow());
        const bool gone = click(app().mainWindow().get<ui::SpeedButton>("SpBtn_Exit")) &&
                          waitFor([&] { return !main->isVisible(); });
        delete question.data();
        return gone;
    }
    App& app() { return program_->app(); }
    TForm00_Haupt& main() { return program_->app().mainWindow(); }
    QtProgram& program() { return *program_; }
    QWidget* widget(ui::Control& c) { return widgetOf(*program_, c); }
    // Clicks a control of the program where it is seen.
    bool click(ui::Control& c) { return clickAt(widget(c)); }
    // Clicks an edit where it is seen and types over its text; `commit` presses Return after.
    bool enter(ui::Control& edit, const QString& text, bool commit = true) {
        if (!click(edit) || !replaceText(text)) return false;
        return !commit || pressKey(Qt::Key_Return);
    }
    bool choose(ui::Control& combo, const QString& text) { return chooseComboItem(widget(combo), text); }
    // Opens fold `n` of the accordion by a click on its header (nothing when it is open).
    bool openFold(int n) {
        ui::CategoryPanel& fold = main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n));
        if (!fold.collapsed()) return true;
        QWidget* w = widget(fold);
        auto* header = w ? w->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return clickAt(header) && waitFor([&] { return !fold.collapsed(); }, 3000);
    }
    // The texts of the message list under the drawings.
    QStringList messages() {
        QStringList out;
        for (const std::string& line : main().get<ui::ListBox>("LB_Feler_Meldungen").items())
            out << QString::fromStdString(line);
        return out;
    }
    QtHost& host() { return host_; }

    static QString packFolder() { return QStringLiteral(QORVANE_BINARY_DIR "/src/app/"); }

private:
    QtHost host_;
    std::optional<sys::InstanceLock> lock_;
    std::unique_ptr<QtProgram> program_;
    QStringList startMessages_;
    bool started_ = false;
};

// The suite's main: a private home, Qt's own dialogs, the canvases of the Qt backend, then the
// test functions in order.
inline int runSuite(int argc, char** argv, QObject& suite, const char* name) {
    preparePrivateHome(QString::fromLatin1(name));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvane"));
    InstallQtImageCanvases();
    // A modal window that no step drives (an unexpected message box) fails the test after 20 s
    // and is closed, instead of holding the test until its time runs out.
    QTimer watchdog;
    QPointer<QWidget> waiting;
    QElapsedTimer since;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || drivingSteps() > 0 || modal != waiting) {
            waiting = modal;
            since.start();
            return;
        }
        if (since.elapsed() < 20000) return;
        shot(QStringLiteral("undriven-modal"));
        const QString text = boxText(modal);
        QTest::qFail(qPrintable(QStringLiteral("a modal window nobody drives: ") + describe(modal) +
                                (text.isEmpty() ? QString() : QStringLiteral(" \"") + text + u'"')),
                     __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watchdog.start(500);
    if (qEnvironmentVariableIsSet("QORVANE_USER_PATH_TRACE"))
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](QWindow* w) {
            qWarning("focus window: %s", w ? qPrintable(w->objectName()) : "none");
        });
    return QTest::qExec(&suite, argc, argv);
}

} // namespace userpath

#define USER_PATH_MAIN(TestClass, name)                                                                      \
    int main(int argc, char** argv) {                                                                        \
        TestClass suite;                                                                                     \
        return userpath::runSuite(argc, argv, suite, name);                                                  \
    }
