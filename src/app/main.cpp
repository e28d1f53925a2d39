// The program: the data folder check, the single-instance check, the App with all its windows on
// the Qt backend, the event loop. Exits with 0, or non-zero when the start failed.

#include <QApplication>
#include <exception>
#include <string>
#include <vector>

#include "app/ProgramEntry.h"
#include "app/QtProgram.h"
#include "platform/sys/Folders.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtHost.h"

int main(int argc, char** argv) {
    prepareProgramHeap(); // before the first large block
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
        QStringList args = QApplication::arguments();
        args.removeFirst();
        std::vector<std::string> commandLine;
        for (const QString& a : args)
            commandLine.push_back(a.toStdString());
        QtProgram program(host, sys::executableFolder(), std::move(commandLine));
        program.start();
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
