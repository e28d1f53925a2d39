#pragma once

#include <QMovie>
#include <QPixmap>
#include <QString>

#include <memory>
#include <string>

// The picture pack "Qorvane_Bib.rcc" beside the program: glyphs, flags, logos, hint pictures,
// the splash picture and animation, and the visual styles (style sheets). Pictures are found by
// their bare name; a missing pack or name gives an empty picture.
namespace picturepack {

// Loads the pack file; false when it cannot be read (the program then runs without pictures).
bool load(const QString& rccPath);
// The pack beside the running program.
bool loadDefault();
void unload();
bool loaded();

// The picture of that name (".png", ".bmp", ".ico" or ".gif" in the pack), null when missing.
QPixmap picture(const std::string& name);
// An animation of that name (".gif"), null when missing.
std::unique_ptr<QMovie> movie(const std::string& name);
// The style sheet of a visual style (".qss"); throws std::runtime_error when the pack has none.
QString styleSheet(const std::string& name);
// Whether the pack holds an entry of that name with one of the picture suffixes.
bool hasPicture(const std::string& name);

} // namespace picturepack
