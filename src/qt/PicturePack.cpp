#include "qt/PicturePack.h"

#include <QFile>
#include <QResource>
#include <QStringList>

#include <stdexcept>

#include "platform/sys/Folders.h"

namespace picturepack {
namespace {

const QString kRoot = QStringLiteral("/Qorvane_Bib");
QString registered;

const QStringList& pictureSuffixes() {
    static const QStringList s{QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".ico"),
                               QStringLiteral(".gif")};
    return s;
}

// A name is a plain entry name, never a path.
bool plainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.');
}

QString entryPath(const QString& name, const QString& suffix) {
    return QStringLiteral(":") + kRoot + u'/' + name + suffix;
}

QString findEntry(const std::string& name, const QStringList& suffixes) {
    const QString base = QString::fromStdString(name);
    if (registered.isEmpty() || !plainName(base)) return {};
    for (const QString& suffix : suffixes)
        if (QFile::exists(entryPath(base, suffix))) return entryPath(base, suffix);
    return {};
}

} // namespace

bool load(const QString& rccPath) {
    unload();
    if (!QResource::registerResource(rccPath, kRoot)) return false;
    registered = rccPath;
    return true;
}

bool loadDefault() {
    return load(QString::fromStdString(sys::resourcePackPath("Qorvane_Bib.rcc")));
}

void unload() {
    if (!registered.isEmpty()) QResource::unregisterResource(registered, kRoot);
    registered.clear();
}

bool loaded() {
    return !registered.isEmpty();
}

bool hasPicture(const std::string& name) {
    return !findEntry(name, pictureSuffixes()).isEmpty();
}

QPixmap picture(const std::string& name) {
    const QString path = findEntry(name, pictureSuffixes());
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

std::unique_ptr<QMovie> movie(const std::string& name) {
    const QString path = findEntry(name, {QStringLiteral(".gif")});
    if (path.isEmpty()) return nullptr;
    auto m = std::make_unique<QMovie>(path);
    return m->isValid() ? std::move(m) : nullptr;
}

QString styleSheet(const std::string& name) {
    const QString path = findEntry(name, {QStringLiteral(".qss")});
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picture pack holds no visual style \"" + name + "\".");
    return QString::fromUtf8(file.readAll());
}

} // namespace picturepack
