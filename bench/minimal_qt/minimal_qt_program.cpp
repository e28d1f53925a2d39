// The minimal Qt program startup_bench compares the program's start with: a QApplication and an
// empty QMainWindow shown. Like the program's start in the bench, it writes one byte to
// descriptor 3 once its window is on screen with the event loop idle, and ends there.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 30000) return 1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents();
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(3, &byte, 1);
    _exit(0);
}
