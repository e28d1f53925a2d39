#pragma once

#include <QImage>
#include <QRect>

#include <map>
#include <string>
#include <vector>

#include "platform/scene/SceneGraph.h"

// One flat text's glyphs: twice the font's cell size in pixels, one cell per character, white glyphs
// on transparent, the top row first.
QImage sceneTextImage(const std::string& text, const scene::BitmapFont& font);

// The glyphs of every flat text of a scene in one picture (one texture, bound once for all texts).
struct SceneTextAtlas {
    QImage image;                    // top row first; null when the texts do not fit
    std::map<std::string, QRect> at; // each text's image within it, its border left out
};

// Lays the texts' images (sceneTextImage) out in rows, each with a border of one pixel around it that
// repeats its edge pixels: linear filtering at an image's edge then blends the same pixels as it did
// at the edge of a texture of its own clamped there, and no neighbour bleeds in. The picture is at
// most `maxSize` pixels wide and high (a texture's limit); texts that do not fit give a null picture.
SceneTextAtlas makeSceneTextAtlas(const std::vector<std::string>& texts, const scene::BitmapFont& font,
                                  int maxSize);
