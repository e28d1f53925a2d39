// The program: the data folder check, the single-instance check, the App with all its windows on
// the Qt backend, the event loop. Exits with 0, or non-zero when the start failed.

#include <QApplication>
#include <exception>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppUpdate.h"
#include "app/DesktopUrlOpener.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramEntry.h"
#include "platform/sys/Folders.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "qt/ReportOutput.h"
#include "qt/SceneResourcePack.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvane"));
    QtHost host;
    InstallQtImageCanvases();
    try {
        const std::string folder = sys::programFolder();
        if (const int status = prepareDataFolder(host, folder); status != 0) return status;
        auto lock = claimSingleInstance(host, folder);
        if (!lock) return 0;

        picturepack::loadDefault(); // without the pack the program runs without pictures
        // the 3D meshes and pictures; without the pack the 3D view says what it misses
        const SceneResourcePack scenePack(QString::fromStdString(sys::resourcePackPath("Qorvane_Bib3D.rcc")));
        App app(host);
        app.setScenePack(scenePack);
        app.services().updateSource = &app.update();
        net::SpawnLauncher urlLauncher;
        DesktopUrlOpener urls(urlLauncher, [&host](const std::string& cause) {
            host.messageBox(cause, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
        });
        app.services().urls = &urls;
        QtDocumentOutput reportOutput;
        app.setReportOutput(reportOutput);
        QStringList args = QApplication::arguments();
        args.removeFirst();
        std::vector<std::string> commandLine;
        for (const QString& a : args)
            commandLine.push_back(a.toStdString());
        app.setCommandLine(std::move(commandLine));
        QtControlRenderer renderer(app.ui());
        host.setRenderer(&renderer);
        for (ui::Form* window : app.windows())
            renderer.adopt(*window);
        app.start();
        QApplication::exec();
    } catch (const std::exception& e) {
        host.showException(e.what());
        return 1;
    } catch (...) {
        host.showException("");
        return 1;
    }
    return 0;
}
