#pragma once

#include <map>
#include <string>

// The 3D resource pack's contents, made from the product tables: every mesh as Wavefront OBJ text
// (millimetres, scene axes) and the two pictures as BMP files.
//  - channels: 1 mm long over X -0.5..0.5, across Y +-b/2, from the slot (Z 0) to the back (Z h);
//  - anchors: origin on the axis at the channel back, shaft towards +Z, head ending at Z = anchor
//    length - h;
//  - T-bolt heads: across the channel, origin in the middle of the bearing face, body towards +Z;
//  - nuts: origin at the bearing face, body towards -Z;
//  - "Beton2": speckled concrete; "Armatura": a ribbed bar.
// Anchors and stand-off nuts come with three coarser stand-ins (meshLevelName, levels 1 to 3), whose
// round parts take at most 12, 8 and 6 sides.
namespace scene3d {

std::map<std::string, std::string> GenerateMeshes();
std::map<std::string, std::string> GeneratePictures();

} // namespace scene3d
