#pragma once

// The Qt GUI application that benchmarks drawing through Qt need; on the offscreen platform unless
// the environment names another.
#include <QGuiApplication>
#include <cstdlib>

inline QGuiApplication& OffscreenGuiApp() {
    static int argc = 1;
    static char name[] = "qorvane_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
    return app;
}
