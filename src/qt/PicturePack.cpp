#include "qt/PicturePack.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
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

// The entry of each picture name asked for while the pack is loaded (empty when the pack has
// none): the windows ask for the same glyphs each time they are filled.
QHash<QString, QString> picturePaths;

QString pictureEntry(const std::string& name) {
    const QString key = QString::fromStdString(name);
    auto it = picturePaths.constFind(key);
    if (it == picturePaths.constEnd()) it = picturePaths.insert(key, findEntry(name, pictureSuffixes()));
    return it.value();
}

// Decodes an entry in the format its suffix names. Qt's own detection first asks every image
// plugin of the system whether it reads the format (loading each of them at the first picture of
// the run); an entry whose content is not of its suffix still gets that detection.
QPixmap decode(const QString& path) {
    QImageReader reader(path, path.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return QPixmap(path);
    return QPixmap::fromImage(std::move(image));
}

// The pictures of another pack (or of none) must not be served from the cache.
void forgetPictures() {
    if (!picturePaths.isEmpty() && QGuiApplication::instance()) QPixmapCache::clear();
    picturePaths.clear();
}

} // namespace

bool load(const QString& rccPath) {
    unload();
    forgetPictures();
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
    forgetPictures();
}

bool loaded() {
    return !registered.isEmpty();
}

bool hasPicture(const std::string& name) {
    return !pictureEntry(name).isEmpty();
}

QPixmap picture(const std::string& name) {
    const QString path = pictureEntry(name);
    if (path.isEmpty()) return QPixmap();
    // decoded once: a glyph set again on every show of a window costs no decoding
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = decode(path);
        if (!pixmap.isNull()) QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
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
