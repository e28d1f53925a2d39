// The program: the single-instance check, the App with all its windows on the Qt backend, the
// event loop. Exits with 0.

#include <QApplication>
#include <exception>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramEntry.h"
#include "platform/sys/Folders.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvane"));
    QtHost host;
    try {
        sys::ensureProgramFolders(sys::programFolder());
        auto lock = claimSingleInstance(host, sys::runtimeFolder());
        if (!lock) return 0;

        App app(host);
        QtControlRenderer renderer(app.ui());
        host.setRenderer(&renderer);
        for (ui::Form* window : app.windows())
            renderer.adopt(*window);
        app.mainWindow().show();
        QApplication::exec();
    } catch (const std::exception& e) {
        host.showException(e.what());
    } catch (...) {
        host.showException("");
    }
    return 0;
}
