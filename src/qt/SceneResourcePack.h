#pragma once

#include <QString>

#include "platform/scene/SceneResources.h"

// The 3D resource pack on disk: a Qt binary resource file (Qorvane_Bib3D.rcc) registered under its own
// root, read by resource name. A pack that could not be loaded finds nothing, so every read raises the
// missing-resource error.
class SceneResourcePack : public scene::ResourceSource {
public:
    // Registers the binary resource file; loaded() tells whether that worked.
    explicit SceneResourcePack(const QString& rccPath);
    ~SceneResourcePack() override;
    SceneResourcePack(const SceneResourcePack&) = delete;
    SceneResourcePack& operator=(const SceneResourcePack&) = delete;

    bool loaded() const { return loaded_; }
    std::optional<std::string> find(const std::string& name, scene::ResourceKind kind) const override;

private:
    QString rccPath_;
    QString root_;
    bool loaded_ = false;
};
