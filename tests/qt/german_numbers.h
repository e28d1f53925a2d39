#pragma once

// Switches the C library's number formatting to German (a decimal comma), as a desktop with a German
// language setting does for every Qt program: QCoreApplication takes the environment's locale. Where
// the German locale is not installed it is built into a folder of the test's own (needs the locale
// sources and localedef); false when neither works. The caller restores LC_NUMERIC.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

inline bool useGermanNumbers() {
    const auto comma = [] {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::strcmp(text, "0,5") == 0;
    };
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && comma()) return true;
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() || !folder->isValid()) return false;
        QProcess::execute(localedef,
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), folder->filePath(QStringLiteral("de_DE.UTF-8"))});
    }
    if (!QDir(folder->filePath(QStringLiteral("de_DE.UTF-8"))).exists()) return false;
    qputenv("LOCPATH", QFile::encodeName(folder->path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && comma();
}
