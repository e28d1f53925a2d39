#pragma once

// The program as its main starts it, for the benchmarks that time what a user waits for: the
// data-folder and single-instance checks, the picture pack, the App on the Qt backend (QtProgram,
// as main and the user-path suites build it), the start; the update check over the network is left
// out, and the splash window's 8 s are not waited for. Needs a QApplication; on the offscreen platform unless
// the environment names another. Every message box is answered at once (and printed), so a bench never waits
// for a user.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "app/ProgramEntry.h"
#include "app/QtProgram.h"
#include "platform/sys/Folders.h"
#include "platform/sys/InstanceLock.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtHost.h"

namespace benchprogram {

// The folder of the packs the build writes beside the program.
inline std::string packFolder() {
    return QORVANE_BINARY_DIR "/src/app/";
}

// The environment of a bench run: the offscreen platform, message boxes answered at once, and a
// data folder of the bench's own (a fresh one per process unless QORVANE_HOME is set already), so
// that no user's settings or projects take part.
inline void prepareEnvironment() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QORVANE_AUTOCLOSE_MESSAGES", "1", 1);
    if (!std::getenv("QORVANE_HOME")) {
        static char folder[] = "/tmp/qorvane-bench-XXXXXX";
        if (mkdtemp(folder)) {
            setenv("QORVANE_HOME", folder, 1);
            // gone with the bench process (the children of startup_bench share it)
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
            });
        }
    }
}

// Lets events run until `done` holds or `ms` passed; says whether it holds.
inline bool waitFor(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the event loop until it has nothing left to do: two passes over everything posted so far
// (a posted call may post again, as the show of the splash does).
inline void settle() {
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents();
}

// A left click at the middle of a widget, as the mouse gives it (press and release through the
// event filters of the Qt backend).
inline void click(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

class StartedProgram {
public:
    // Builds and starts the program; `started()` tells whether its main window came on screen.
    StartedProgram() {
        const std::string folder = sys::programFolder();
        if (prepareDataFolder(host_, folder) != 0) return;
        lock_ = claimSingleInstance(host_, folder);
        if (!lock_) return;
        picturepack::load(QString::fromStdString(packFolder() + "Qorvane_Bib.rcc"));
        program_ = std::make_unique<QtProgram>(host_, packFolder(), std::vector<std::string>{});
        program_->app().services().updateSource = nullptr; // no check over the network
        program_->start();
        settle();
        // The splash window's timer brings the main window on screen 8 s after the start; the
        // bench does not wait for that: its tick runs now.
        auto& timer = program_->app().window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden");
        timer.OnTimer(timer);
        QWidget* main = widget(program_->app().mainWindow());
        started_ = main && waitFor([main] {
                       return main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed();
                   });
        settle();
    }
    ~StartedProgram() {
        program_.reset();
        picturepack::unload();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return started_; }
    App& app() { return program_->app(); }
    QtProgram& program() { return *program_; }
    QWidget* widget(ui::Control& c) { return program_->renderer().widget(c); }

private:
    QtHost host_;
    std::optional<sys::InstanceLock> lock_;
    std::unique_ptr<QtProgram> program_;
    bool started_ = false;
};

} // namespace benchprogram
