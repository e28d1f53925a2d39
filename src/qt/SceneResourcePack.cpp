#include "qt/SceneResourcePack.h"

#include <QFile>
#include <QResource>
#include <QStringList>

#include <atomic>

namespace {

// Each pack gets a root of its own, so two packs (or the same file opened twice) never shadow each other.
QString newRoot() {
    static std::atomic<int> counter{0};
    return QStringLiteral("/qorvane_scene_pack_%1").arg(++counter);
}

} // namespace

SceneResourcePack::SceneResourcePack(const QString& rccPath) : rccPath_(rccPath), root_(newRoot()) {
    loaded_ = QResource::registerResource(rccPath_, root_);
}

SceneResourcePack::~SceneResourcePack() {
    if (loaded_) QResource::unregisterResource(rccPath_, root_);
}

std::optional<std::string> SceneResourcePack::find(const std::string& name, scene::ResourceKind kind) const {
    if (!loaded_ || name.empty()) return std::nullopt;
    const QString base = QString::fromStdString(name);
    // A name is a plain file name inside the pack, never a path.
    if (base.contains(u'/') || base.contains(u'\\') || base.startsWith(u'.')) return std::nullopt;
    const QStringList suffixes = kind == scene::ResourceKind::Mesh
                                     ? QStringList{QStringLiteral(".obj")}
                                     : QStringList{QStringLiteral(".png"), QStringLiteral(".bmp")};
    for (const QString& suffix : suffixes) {
        QFile file(QStringLiteral(":") + root_ + u'/' + base + suffix);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return std::nullopt;
}
