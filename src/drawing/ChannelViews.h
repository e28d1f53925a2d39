#pragma once

#include "drawing/Primitives.h"
#include "platform/canvas/Canvas.h"

struct ViewInput;

// The channel views on the channel canvas. Each reads `drawn`, the refresh's value copy of the
// model and the screen's drawing state with edge distances, member thickness and legs as the
// drawing shows them, and writes only its drawing state into it (font heights, hot-spot records
// 1..10 and their texts, the reinforcement values of the top view); the refresh carries the labels
// and fonts back into the screen's drawing state and the reinforcement values into the project
// model. This is the seam the main window's ChannelViewsTarget forwards to.
namespace drawing {

// Paints the whole channel canvas white for a panel of the given size.
void ClearChannelCanvas(canvas::Canvas& canvas, int panelWidth, int panelHeight);

// Front view with its origin (x0, y0) in px: member, edges, channel, anchors, welded bars, bolts,
// V_y and V_x loads, edge and length dimensions (records 1..8), sliding range.
void DrawChannelFrontView(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0,
                          float y0);
// One welded bar with a bent end (direction k, side q: +1 or -1; x, y px; diameter, leg, bar
// length and shortening in mm).
void DrawWeldedBarBend(canvas::Canvas& canvas, ViewInput& drawn, int k, int q, float x, float y, float db,
                       float lg, float lb, float shortening);

// Top view with its origin (x0, y0) in px: member cut along the channel, channel, anchors and
// reinforcement, spacing chain (record 9), bolts, nuts, fixtures, N (record 10) and V_x loads,
// thickness dimension, sliding range.
void DrawChannelTopView(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0,
                        float y0);
// Anchors and reinforcement, the first anchor's axis at x0a, the back of the channel at yb.
void DrawTopViewAnchors(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0a,
                        float yb);
void DrawTensionStirrupSide(canvas::Canvas& canvas, ViewInput& drawn, float x, float y, float ds, float form,
                            float leg);
void DrawTensionStirrupBent(canvas::Canvas& canvas, ViewInput& drawn, float x, float y, float ds, float form,
                            float leg);
void DrawEdgeStirrupsTopView(canvas::Canvas& canvas, ViewInput& drawn, float x0, float y);
void DrawTopViewBolt(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y);
void DrawNutSideView(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y);

// Section across the channel at an anchor, x0 at the concrete surface and y0 at the C1,2 edge:
// member, channel with anchor and reinforcement, fixture, washer, nuts, bolt, N and V_y loads,
// member thickness (record 11) and stand-off (record 12) dimensions.
void DrawChannelSection(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0,
                        float y0);
// The lying pieces of the section, depth running right, the axis at yA.
void DrawSectionProfile(canvas::Canvas& canvas, const ViewInput& drawn, float x0, float yA);
// Profiles 7 and above, about the axis at yA.
void DrawSectionProfileRectangular(canvas::Canvas& canvas, const ViewInput& drawn, float x0, float yA);
// Nut across corners, (xr, yr) the corner of its bearing face on the C1,2 side.
void DrawNutElevation(canvas::Canvas& canvas, const ViewInput& drawn, float xr, float yr);
void DrawSectionBolt(canvas::Canvas& canvas, const ViewInput& drawn, float x0, float yA);
// Anchor, tension and edge reinforcement behind the channel back at xB, the axis at yA.
void DrawSectionReinforcement(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings,
                              float xB, float yA);
// A tension stirrup at x in the section whose channel back is at xB.
void DrawTensionStirrup(canvas::Canvas& canvas, ViewInput& drawn, float xB, float x, float y, float diameter,
                        float form, float leg);
void DrawTensionBarBeside(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y, float diameter,
                          float form, float leg);

} // namespace drawing
