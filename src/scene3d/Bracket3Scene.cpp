// The general bracket: a base plate anywhere along the channel with a free bolt grid, loads and
// moments about the three axes.
#include "scene3d/BracketScene.h"
#include "scene3d/BracketSceneParts.h"

namespace scene3d {

using namespace bracket;

void BuildBracket3Plate3D(BuildContext& b) {
    b.st.bracket3PlateBuilt3D = true;
    const Inputs in = inputs(b);
    Node& g = group(b, {});
    auto& plate = b.st.bracket3Plate3D;
    plate[0] = g.id();
    plates(b, g, in.edge - in.b / 2, plate[1], plate[2]);
}

void BuildBracket3Dimensions3D(BuildContext& b) {
    b.st.bracket3DimensionsBuilt3D = true;
    const Inputs in = inputs(b);
    auto& d = b.st.bracket3Dimensions3D;
    const float y = in.ar1 + 60;
    d.b = standardDimension(b, {in.edge - in.b / 2, y, -in.t}, in.b);
    // The plate's distance from the channel end holds for the entered position only: after a
    // calculation the plate stands at its bolts, and the distance is not shown.
    if (b.model.design.results.hasValidResults != 0) return;
    Node& g = *b.scene.find(d.b.group);
    const float x = in.x, half = in.b / 2;
    Node& arrow = dimensionArrow(b, g, x, {-in.t, 0, half + x / 2});
    Node& label = dimensionLabel(b, g, x, {-in.t + 1, 10, half + x / 2}, {1, 0, 0});
    Node& line = extensionLine(b, g, y - 10, {-in.t, -y / 2 + 5, half + x});
    d.x = {arrow.id(), label.id(), line.id(), extensionLineCopy(b, g, line, {0, 0, -x}).id()};
}

void BuildBracket3BoltGridDimensions3D(BuildContext& b) {
    b.st.bracket3BoltGridABuilt3D = true;
    const Inputs in = inputs(b);
    auto& d = b.st.bracket3BoltGridDimensions3D;
    const float y = in.ar1 + 30;
    Node& g = group(b, {-in.q1, y, -in.t});
    d.group = g.id();
    for (int i = 1; i <= in.n - 1; ++i) {
        // Gap i from bolt i + 1 (at -q(i+1)) the grid's distance d_i towards +X.
        const float di = in.u(i + 1) - in.u(i);
        const float z = in.q1 - in.q(i + 1) + di / 2;
        g.setDirection({1, 0, 0});
        Node& arrow = dimensionArrow(b, g, di, {0, 0, z});
        Node& label = dimensionLabel(b, g, di, {0, 10, z}, {1, 0, 0});
        Node& line = extensionLine(b, g, y - 10, {0, -y / 2 + 5, z + di / 2});
        Node& copy = extensionLineCopy(b, g, line, {0, 0, -di});
        d.arrow = arrow.id();
        d.label = label.id();
        d.extensionLine = line.id();
        d.extensionLineCopy = copy.id();
    }
}

void BuildBracket3FirstBoltDimension3D(BuildContext& b) {
    b.st.bracket3BoltGridBBuilt3D = true;
    const Inputs in = inputs(b);
    auto& d = b.st.bracket3FirstBoltDimension3D;
    // Between the plate's +X edge and bolt 1, centred on the span.
    const float u1 = in.u(1);
    const Vec3 alongX{1, 0, 0};
    Node& g = group(b, {-in.q1 + u1 / 2, in.ar1 + 20, -in.t}, &alongX);
    d.group = g.id();
    d.arrow = dimensionArrow(b, g, u1, {}).id();
    d.label = dimensionLabel(b, g, u1, {0, 10, 0}, alongX).id();
}

void BuildBracket3CrossDimensions3D(BuildContext& b) {
    b.st.bracket3EdgeDimensionsBuilt3D = true;
    const Inputs in = inputs(b);
    b.st.bracket3CrossDimensions3D = crossDimensions(b, {in.edge + 10, in.ar1 / 2, -in.t}, in, false);
}

void BuildBracket3LoadPoint3D(BuildContext& b) {
    b.st.bracket3OffsetDimensionsBuilt3D = true;
    const Inputs in = inputs(b);
    BracketLoadPoint3D& p = b.st.bracket3LoadPoint3D;
    // The load point a_x in from the plate's +X edge, a_y in from its a_r2 edge, on its top face.
    Node& g = group(b, {in.edge - in.ax, in.ay - in.ar2, -in.t});
    p.group = g.id();
    p.sphere = loadPointSphere(b, g).id();
    const float back = in.b - in.ax; // from the load point to the plate's -X edge
    const float hx = back + 30, hy = in.ay + 30, hz = in.az + 30;
    p.arrowX = directionArrow(b, g, kGreen, hx, {1, 0, 0}, {-hx / 2, 0, 0}, true).id();
    p.arcX = momentArc(b, g, kGreen, {1, 0, 0}, {-hx + 10, 0, 0}, false).id();
    p.arrowY = directionArrow(b, g, kBlue, hy, {0, 1, 0}, {0, -hy / 2, 0}, true).id();
    p.arcY = momentArc(b, g, kBlue, {0, 1, 0}, {0, -hy + 10, 0}, true).id();
    p.arrowZ = directionArrow(b, g, kRed, hz, {0, 0, -1}, {0, 0, hz / 2}, true).id();
    p.arcZ = momentArc(b, g, kRed, {0, 0, -1}, {0, 0, hz - 10}, true).id();

    // a_x to the plate's +X edge 10 outside its a_r2 edge, a_y from that edge 10 beyond the -X edge.
    p.ax = loadPointDimension(b, g, in.ax, {1, 0, 0}, {in.ax / 2, -hy + 20, 0}, {in.ax / 2, -hy + 30, 0}, 0,
                              10, {in.ax, -(hy - 25), 0}, 0);
    p.ay = loadPointDimension(b, g, in.ay, {0, 1, 0}, {-(back + 10), -in.ay / 2, 0}, {-back, -in.ay / 2, 0},
                              -90, 10, {-(back + 5), -in.ay, 0}, -90);
}

void BuildBracket3LoadLabels3D(BuildContext& b) {
    b.st.bracket3LoadsBuilt3D = true;
    const Inputs in = inputs(b);
    const Document& m = b.model;
    BracketLoadLabels3D& out = b.st.bracket3LoadLabels3D;
    const Node* y = b.scene.find(b.st.bracket3LoadPoint3D.arrowY);
    const float reach = (y ? y->arrow.height + y->arrow.topArrowHeadHeight : in.ay + 40) + 8;
    // At the load point's X, 4 beyond it towards +Y; every row as far out as the N_d text is long.
    loadLabels(b, out, {in.edge - in.ax, in.ay - in.ar2 + 4, -in.t},
               {{" Nd= " + load(b, m.input.bracketNd) + "  kN", kRed, 28, &out.nd},
                {"Mzd= " + load(b, m.input.bracketMzd) + " kNm", kRed, 21, &out.mzd},
                {"Vyd= " + load(b, m.input.bracketVyd) + "  kN", kBlue, 14, &out.vyd},
                {"Myd= " + load(b, m.input.bracketMyd) + " kNm", kBlue, 7, &out.myd},
                {"Vxd= " + load(b, m.input.bracketVxd) + "  kN", kGreen, 0, &out.vxd},
                {"Mxd= " + load(b, m.input.bracketMxd) + " kNm", kGreen, -7, &out.mxd}},
               reach, 0, 0);
}

// ---- dispatch -------------------------------------------------------------------------------------

bool BracketBodyBuilt(const SceneState& st, int variant) {
    switch (variant) {
    case 1:
        return st.bracket1Built3D;
    case 2:
        return st.bracket2Built3D;
    case 3:
        return st.bracket3PlateBuilt3D;
    default:
        return false;
    }
}

void BuildBracketParts3D(BuildContext& b, int variant) {
    SceneState& s = b.st;
    struct Step {
        bool& built;
        void (*build)(BuildContext&);
    };
    auto run = [&](std::initializer_list<Step> steps) {
        for (const Step& step : steps)
            if (!step.built) step.build(b);
    };
    switch (variant) {
    case 1:
        run({{s.bracket1Built3D, BuildBracket1Body3D},
             {s.bracket1BDimensionBuilt3D, BuildBracket1WidthDimension3D},
             {s.bracket1DsDimensionBuilt3D, BuildBracket1BoltSpacingDimension3D},
             {s.bracket1BoltSpacingDimensionBuilt3D, BuildBracket1EndDistanceDimension3D},
             {s.bracket1DimensionsBuilt3D, BuildBracket1CrossDimensions3D},
             {s.bracket1OffsetDimensionsBuilt3D, BuildBracket1LoadPoint3D},
             {s.bracket1LoadsBuilt3D, BuildBracket1LoadLabels3D}});
        break;
    case 2:
        run({{s.bracket2Built3D, BuildBracket2Body3D},
             {s.bracket2BDimensionBuilt3D, BuildBracket2WidthDimension3D},
             {s.bracket2DimensionsBuilt3D, BuildBracket2SpacingDimensions3D},
             {s.bracket2BoltSpacingDimensionBuilt3D, BuildBracket2EndDistanceDimension3D},
             {s.bracket2EdgeDimensionsBuilt3D, BuildBracket2CrossDimensions3D},
             {s.bracket2OffsetDimensionsBuilt3D, BuildBracket2LoadPoint3D},
             {s.bracket2LoadsBuilt3D, BuildBracket2LoadLabels3D}});
        break;
    case 3:
        run({{s.bracket3PlateBuilt3D, BuildBracket3Plate3D},
             {s.bracket3DimensionsBuilt3D, BuildBracket3Dimensions3D},
             {s.bracket3BoltGridABuilt3D, BuildBracket3BoltGridDimensions3D},
             {s.bracket3BoltGridBBuilt3D, BuildBracket3FirstBoltDimension3D},
             {s.bracket3EdgeDimensionsBuilt3D, BuildBracket3CrossDimensions3D},
             {s.bracket3OffsetDimensionsBuilt3D, BuildBracket3LoadPoint3D},
             {s.bracket3LoadsBuilt3D, BuildBracket3LoadLabels3D}});
        break;
    default:
        break;
    }
}

} // namespace scene3d
