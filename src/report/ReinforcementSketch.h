#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Document;
struct ReportLayout;
class ReportDrawing;
class ReportPanelState;

// The two scaled drawings of the reinforcement: a section through the member at an anchor (channel
// profile, anchor, hanger stirrups, edge reinforcement) and a front view along the channel (member,
// channel, anchors and the reinforcement at every anchor), with their dimension lines.
//
// Both draw on the current page. Positions are page units (x right, y down, 0 degrees right and 90
// up); every length is a millimetre value times reinforcementSketchScale of the layout. The geometry
// comes from `drawing.model`, the caller's value copy with the edge distances, thickness and leg
// lengths already shortened for the page and with ComputeReinforcementGeometry run on it. The drawings
// write only the copy's barDrawLength and the layout's shared sketch values (sketchBarDiameter,
// sketchStirrupDiameter, sketchChannelLength).
class ReinforcementSketch {
public:
    ReinforcementSketch(ReportDrawing& drawing, const ReportPanelState& panel);

    // Arcs of short lines (current page, and "Page1"), in the argument order of the report sketches.
    void DrawArc(float step, float endAngle, float startAngle, float radius, float centreY, float centreX);
    void DrawFirstPageArc(float step, float endAngle, float startAngle, float radius, float centreY,
                          float centreX);
    // Blue dimension lines with grey end dots, from (x, y) to the right or downward. Flag 0 puts the
    // shorter part of the extension lines above (left of) the dimension line, any other value below
    // (right of) it.
    void DrawDimensionX(int32_t flag, float length, float y, float x);
    void DrawDimensionY(int32_t flag, float length, float y, float x);

    // The section: the member face with the channel at x = X0, the edge C1,2 at y = Y0; the channel
    // axis lies at Y0 + c1,2.
    void DrawReinforcementSection(float Y0, float X0);
    // The channel profile's cross-section, open toward the member face at faceX.
    void DrawChannelProfileSection(float axisY, float faceX);
    // Hanger stirrups and edge reinforcement of the section; yA the channel axis, xB the channel back.
    void DrawTensionReinforcementSection(float yA, float xB);
    void DrawEdgeReinforcementSection(float yA, float xB);

    // The front view: the far face at y = Y0, the member end C2,1 at x = X0. thicknessShortened: the
    // thickness was shortened to the page (the far face is drawn thin and dashed). A view wider than
    // the page's width right of X0 (less the right reserve) is drawn at the scale that fits.
    void DrawReinforcementFrontView(int32_t thicknessShortened, float Y0, float X0);
    // One anchor's reinforcement in the front view; yB the channel back, x the anchor axis.
    void DrawTensionReinforcementFront(float yB, float x);
    void DrawEdgeReinforcementFront(float yB, float x);

    // The scale of the front view's geometry for a view of `lengthMm` that starts at X0: the layout's
    // scale, or less when the view would reach into the right reserve.
    float frontViewScale(float lengthMm, float X0) const;

private:
    // The hanger stirrups of the selected profile, scaled.
    struct Hangers {
        float ds, n, Lt, hef, o, gap;
        bool hooked;
    };
    Hangers hangers() const;
    float P(int column) const;
    void dimension(bool vertical, int32_t flag, float length, float y, float x);
    size_t profile() const;
    float L(float mm) const { return mm * s_; }

    void line(float x1, float y1, float x2, float y2);
    void styledLine(float x1, float y1, float x2, float y2, double width, int style, uint32_t colour = 0);
    void greyDot(float cx, float cy, float r);
    void mandrel(float cx, float cy, float r);
    void label(const std::string& text, float left, float top, bool rotated);
    // Where a drawing's objects and labels start; once it is drawn, its labels move off its lines, dots
    // and other texts by the smallest shift that clears them.
    struct LabelsFrom {
        size_t objects, labels;
    };
    LabelsFrom labelsFrom() const;
    void clearLabels(const LabelsFrom& from);
    std::string wholeNumber(float value) const;
    // The straight hanger-stirrup bar of the front view, rounded at the channel; its axis at xs.
    void frontStirrupBar(float xs, float yE, float m);

    ReportDrawing& d_;
    ViewInput& m_;
    ReportLayout& layout_;
    const ReportPanelState& panel_;
    float s_; // mm to page units for the drawing in progress
};
