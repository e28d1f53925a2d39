#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <iostream>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ReportAppFixture.h"
#include "app/DesignAppEnvironment.h"
#include "platform/ui/ScriptedHost.h"
#include "report/ReportWindow.h"

// The DXF and PDF exports of the real program (Qt's PDF writer, the program's DXF writer) in a
// child process whose writes fail as on a full disk, or that may not write into the folder: each
// failure is told in the interface language, naming the file with the system's reason, and no file
// is left behind.

namespace {

constexpr const char* kChildSwitch = "--export-child";

// The child: calculates the default position, exports the DXF and the short report's PDF to the
// given files and prints each message it was shown, separated by a record separator.
int exportInChild(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc"))) return 3;
    ReportAppFixture f(std::atoi(argv[2]));
    CalculateWithResultsWindow(f.app, f.env, false);
    ui::ScriptedHost& host = *f.app.scriptedHost();
    host.messages.clear();
    host.fileAnswers.push_back(std::string(argv[3]));
    f.app.mainWindow().get<ui::SpeedButton>("SpBtn_Dxf").click();
    host.fileAnswers.push_back(std::string(argv[4]));
    host.modalAnswers.push_back([](ui::Form& form) {
        auto& report = static_cast<TForm_FR&>(form);
        report.get<ui::SpeedButton>("SpBtn_PDF").click();
        report.get<ui::SpeedButton>("SpBtn_ListExit").click();
        return ui::ModalResult::None;
    });
    f.app.mainWindow().get<ui::MenuItem>("Kurzform").click();
    for (const auto& m : host.messages)
        std::cout << m.text << '\x1e';
    std::cout.flush();
    return 0;
}

struct ChildLimits {
    rlim_t largestFile = RLIM_INFINITY;
    bool unprivileged = false; // root writes into any folder: the child drops to user 65534
};

// The messages the child was shown; the child's limits are set between fork and exec.
QStringList runChild(int language, const QString& dxf, const QString& pdf, ChildLimits limits) {
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({kChildSwitch, QString::number(language), dxf, pdf});
    p.setChildProcessModifier([limits] {
        // A write past the limit then fails with an error as on a full disk (no signal).
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limits.largestFile, limits.largestFile};
        if (limits.largestFile != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &l) != 0) ::_exit(4);
        if (limits.unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(5);
    });
    p.start();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "child failed" << p.exitCode() << p.readAllStandardError();
        return {QStringLiteral("<child failed>")};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x1e), Qt::SkipEmptyParts);
}

struct ExportLanguage {
    int index;
    const char* dxf; // the message's start, %1 the file
    const char* pdf;
    const char* details;
};

const ExportLanguage kLanguages[] = {
    {0, "Die DXF-Datei %1 konnte nicht geschrieben werden.",
     "Die PDF-Datei %1 konnte nicht geschrieben werden.", "\n\nDetails: "},
    {1, "The DXF file %1 could not be written.", "The PDF file %1 could not be written.", "\n\nDetails: "},
    {2, "无法写入 DXF 文件 %1。", "无法写入 PDF 文件 %1。", "\n\n详细信息："},
    {3, "Le fichier DXF %1 n'a pas pu être écrit.", "Le fichier PDF %1 n'a pas pu être écrit.",
     "\n\nDétails : "},
};

// The message of a failed export: the file named, then the system's reason on a details line.
bool toldFailure(const QString& message, const char* start, const char* details, const QString& file) {
    const QString head = QString::fromUtf8(start).arg(file) + QString::fromUtf8(details);
    return message.startsWith(head) && message.size() > head.size();
}

} // namespace

class TestExportFullDisk : public QObject {
    Q_OBJECT

private slots:
    // Both exports onto a disk that takes less than half of either file, then into a folder the
    // program may not write, in each language.
    void failedWritesAreToldAndLeaveNoFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // the unprivileged child reaches the folder through it
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));
        const QString folder = dir.path() + "/out";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        const QString dxf = folder + "/position.dxf";
        const QString pdf = folder + "/report.pdf";

        // Unlimited, the child writes both files and is told nothing: their sizes set the limit.
        QCOMPARE(runChild(0, dxf, pdf, {}), QStringList());
        const qint64 dxfSize = QFileInfo(dxf).size();
        const qint64 pdfSize = QFileInfo(pdf).size();
        QVERIFY(dxfSize > 1000);
        QVERIFY(pdfSize > 1000);
        QVERIFY(QFile::remove(dxf) && QFile::remove(pdf));

        for (const ExportLanguage& l : kLanguages) {
            const QString row = "full disk, language " + QString::number(l.index);
            const QStringList told =
                runChild(l.index, dxf, pdf, {static_cast<rlim_t>(std::min(dxfSize, pdfSize) / 2), false});
            QVERIFY2(told.size() == 2, qPrintable(row + ": " + told.join(" | ")));
            QVERIFY2(toldFailure(told[0], l.dxf, l.details, dxf), qPrintable(row + ": " + told[0]));
            QVERIFY2(toldFailure(told[1], l.pdf, l.details, pdf), qPrintable(row + ": " + told[1]));
            QVERIFY2(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty(),
                     qPrintable(row + ": " + QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", ")));
        }

        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
        for (const ExportLanguage& l : kLanguages) {
            const QString row = "read-only folder, language " + QString::number(l.index);
            const QStringList told = runChild(l.index, dxf, pdf, {RLIM_INFINITY, true});
            QVERIFY2(told.size() == 2, qPrintable(row + ": " + told.join(" | ")));
            QVERIFY2(toldFailure(told[0], l.dxf, l.details, dxf), qPrintable(row + ": " + told[0]));
            QVERIFY2(toldFailure(told[1], l.pdf, l.details, pdf), qPrintable(row + ": " + told[1]));
            QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    }
};

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == kChildSwitch) return exportInChild(argc, argv);
    QApplication application(argc, argv);
    TestExportFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_full_disk.moc"
