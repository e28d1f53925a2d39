#pragma once

#include "platform/canvas/Canvas.h"

struct Document;
struct ViewInput;

// The fastening in section, written once for an upright frame (channel opening up, depth running
// down the screen) and reused lying (depth running right) by exchanging the two offsets.
namespace drawing {

// Places piece offsets, given in mm across (a) and into the member (b), at
// (x0 + a·s, y0 + b·s) upright or (x0 + b·s, y0 + a·s) exchanged; an arc from θ1 to θ2 upright
// runs from 270° − θ2 to 270° − θ1 exchanged, with the same step.
class PieceFrame {
public:
    PieceFrame(canvas::Canvas& canvas, float x0, float y0, float scale, bool exchanged)
        : canvas_(canvas), x0_(x0), y0_(y0), s_(scale), exchanged_(exchanged) {}
    canvas::Canvas& canvas() const { return canvas_; }
    void moveTo(float a, float b) const;
    void lineTo(float a, float b) const;
    void line(float a1, float b1, float a2, float b2) const;
    // Arc about (a, b) of radius r (all mm) in 5-degree steps.
    void arc(float a, float b, float r, float from, float to) const;
    // Circle of radius r (mm) about (a, b), filled with the brush.
    void circle(float a, float b, float r) const;

private:
    float x(float a, float b) const;
    float y(float a, float b) const;
    canvas::Canvas& canvas_;
    float x0_, y0_, s_;
    bool exchanged_;
};

// Clearance between a shaped bolt head and the channel wall: 2.5 mm for profiles 5 and 6, 1.5 mm
// for profile 4, 0.5 mm otherwise.
float BoltHeadClearance(int profile);

// Anchor below the channel back at the frame's origin: dash-dot axis, neck, shaft and head.
void DrawSectionAnchorPiece(const PieceFrame& f, const ViewInput& m);
// Profiles 1 to 6 (flat lips 1-2, inclined 3-6) with the frame's origin on the axis at the face.
void DrawSectionProfilePiece(const PieceFrame& f, const ViewInput& m);
// Profiles 7 and above.
void DrawSectionProfileRectangularPiece(const PieceFrame& f, const ViewInput& m);
// Nut across corners, the origin at the right corner of its underside, reaching up and left.
void DrawNutElevationPiece(const PieceFrame& f, const ViewInput& m);
// The bolt head inside the channel (groups 1-2 rectangular, 3-5 shaped).
void DrawBoltHeadPiece(const PieceFrame& f, const ViewInput& m);

// The upright pieces on the bracket canvas.
// The anchor below the channel back at (x, y).
void DrawBracketSectionAnchor(canvas::Canvas& canvas, const ViewInput& m, float x, float y);
void DrawBracketSectionProfile(canvas::Canvas& canvas, const ViewInput& m, float x0, float y0);
void DrawBracketSectionProfileRectangular(canvas::Canvas& canvas, const ViewInput& m, float x0, float y0);
void DrawBracketNutElevation(canvas::Canvas& canvas, const ViewInput& m, float x0, float y0);
void DrawBracketSectionBolt(canvas::Canvas& canvas, const ViewInput& m, float x0, float y0);

} // namespace drawing
