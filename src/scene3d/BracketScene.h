#pragma once

#include "scene3d/SceneBuildContext.h"

// The three bracket variants in the scene: seven builders each, every one setting its built flag.
// The bracket on the slab top and the one at the front face stand about the centre of their bolt
// group; the general bracket's plate has its +X edge at the first bolt plus its grid distance.
namespace scene3d {

void BuildBracket1Body3D(BuildContext& b);
void BuildBracket1WidthDimension3D(BuildContext& b);
void BuildBracket1BoltSpacingDimension3D(BuildContext& b);
void BuildBracket1EndDistanceDimension3D(BuildContext& b);
void BuildBracket1CrossDimensions3D(BuildContext& b);
void BuildBracket1LoadPoint3D(BuildContext& b);
void BuildBracket1LoadLabels3D(BuildContext& b);

void BuildBracket2Body3D(BuildContext& b);
void BuildBracket2WidthDimension3D(BuildContext& b);
void BuildBracket2SpacingDimensions3D(BuildContext& b);
void BuildBracket2EndDistanceDimension3D(BuildContext& b);
void BuildBracket2CrossDimensions3D(BuildContext& b);
void BuildBracket2LoadPoint3D(BuildContext& b);
void BuildBracket2LoadLabels3D(BuildContext& b);

void BuildBracket3Plate3D(BuildContext& b);
void BuildBracket3Dimensions3D(BuildContext& b);
void BuildBracket3BoltGridDimensions3D(BuildContext& b);
void BuildBracket3FirstBoltDimension3D(BuildContext& b);
void BuildBracket3CrossDimensions3D(BuildContext& b);
void BuildBracket3LoadPoint3D(BuildContext& b);
void BuildBracket3LoadLabels3D(BuildContext& b);

// Whether the body (plate) of the variant exists; 1..3, false for any other variant.
bool BracketBodyBuilt(const SceneState& st, int variant);
// The body of the variant (when its flag is clear) and then its other six parts, each only while its
// flag is clear. The caller removes the fixture plates and load markers before a body is built.
void BuildBracketParts3D(BuildContext& b, int variant);

} // namespace scene3d
