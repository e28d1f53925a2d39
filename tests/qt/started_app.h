#pragma once
// A real start-up of the program on the Qt backend, in a program folder of its own, for the Qt
// suites that work on the main window and its panels; and the screenshot helper they share.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <fstream>
#include <memory>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"

// Counts the error boxes instead of showing them.
class CountingHost : public QtHost {
public:
    int exceptions = 0;
    void showException(const std::string&) override { ++exceptions; }
};

// The program started with the settings file of a language (0 German .. 3 French) and the hint
// switch, the splash timer's tick having brought the main window on screen.
template <class Host = CountingHost> struct StartedApp {
    QTemporaryDir dir;
    Host host;
    std::unique_ptr<App> app;
    std::unique_ptr<QtControlRenderer> renderer;

    explicit StartedApp(int language = 0, int hints = 0) {
        {
            std::ofstream(dir.path().toStdString() + "/Qorvane.ini")
                << "[Language]\nLanguage=" << language << "\n[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n"
                << "[Standard]\nHintEnab=" << hints << "\nFirma_Nom=1\nQOR_ETA=1\n";
        }
        QDir(dir.path()).mkpath(QStringLiteral("Projects"));
        app = std::make_unique<App>(host);
        app->setProgramFolder(dir.path().toStdString());
        renderer = std::make_unique<QtControlRenderer>(app->ui());
        host.setRenderer(renderer.get());
        app->start();
        QCoreApplication::processEvents(); // the posted splash
        app->window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden").tick();
        QCoreApplication::processEvents();
    }
    ~StartedApp() {
        renderer.reset();
        app.reset();
    }
    QWidget* widget(ui::Control& c) { return renderer->widget(c); }
    TForm00_Haupt& main() { return app->mainWindow(); }
    // Opens an accordion panel as the user does and waits for the window.
    void open(int panel) {
        main().template get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)).click();
        QVERIFY(QTest::qWaitForWindowExposed(widget(main())));
        QCoreApplication::processEvents();
    }
};

// Saves a picture of the widget into QORVANE_SCREENSHOT_DIR when that is set.
inline void shoot(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("QORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty() || !w) return;
    QTest::qWait(300);
    w->grab().save(QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png"));
}

// The picture pack the build makes.
inline QString packPath() {
    return QStringLiteral(QORVANE_BINARY_DIR) + QStringLiteral("/src/app/Qorvane_Bib.rcc");
}
