/*
 * Creates the QApplication before the main window, as Qt widgets require, blocks in the event
 * loop, then deletes the window while the application object still exists.
 */
#include "qt/QtApplication.h"

#include <QApplication>
#include <QMainWindow>

#include "app/App.h"

QMainWindow* createQtMainWindow(App& /*app*/) {
    auto* window = new QMainWindow();
    window->setWindowTitle(QStringLiteral("Qorvane"));
    window->resize(1280, 800);
    return window;
}

int runQtApplication(App& app, int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvane"));
    QMainWindow* window = createQtMainWindow(app);
    window->show();
    const int rc = QApplication::exec();
    delete window;
    return rc;
}
