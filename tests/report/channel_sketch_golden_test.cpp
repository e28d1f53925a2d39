#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SketchTestSupport.h"
#include "report/ReportSketch.h"

using namespace printdoc;
using sketchtest::ReportFixture;

namespace {

struct ChannelSketchTest : sketchtest::SketchFixture {
    std::string Draw() {
        f.page().objects.clear();
        Sketch();
        std::string out;
        for (const auto& line : f.objectLines())
            out += line + "\n";
        return out;
    }
    // Number of objects whose dump line holds the fragment.
    size_t CountWith(const std::string& fragment) {
        const auto lines = f.objectLines();
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != l.npos; }));
    }
    void EdgeReinforcement(int32_t kind, int32_t item, const std::string& text) {
        m->input.edgeReinforcementKind = kind;
        f.panel.randBewehrungIndex = item;
        f.panel.randBewehrungText = text;
        m->input.edgeC11Present = 1;
        m->input.edgeStirrupSpacings[1] = 200;
    }
    void WeldedBars(float form, float count) {
        m->input.edgeReinforcementKind = 4;
        f.panel.randBewehrungIndex = 4;
        m->input.edgeC12Present = 1;
        m->input.shearBarDiameters[1] = 8;
        m->input.shearLegLengths[1] = 120;
        m->derived.weldedRebarLengthPerProfile[1] = 90;
        m->input.shearStirrupForms[1] = form;
        m->input.shearStirrupCounts[1] = count;
    }
};

} // namespace

// The default position: s = 574/650 = 0.88308 (the height decides), x0 = (794 − 450·s)/2 = 198.31,
// y0 = 336. No edge exists, so every member edge is dashed and no edge distance is dimensioned; one load,
// so the depth view has two position dimensions (100 and 50).
TEST_F(ChannelSketchTest, DefaultPosition) {
    const std::string dump = Draw();
    sketchtest::ExpectGolden(dump, "channel_sketch_default.txt");
    EXPECT_EQ(CountWith("\"100\""), 2u); // anchor spacing and the load's position
    EXPECT_EQ(CountWith("\"50\""), 1u);
    // A load without V_x keeps its arrow and "Vxd" label in the face view, and gets no arrow in the depth
    // view: five green lines in all. No stand-off: the fixture's "10" is the only one.
    EXPECT_EQ(CountWith("\"Vxd1=0.00kN\""), 1u);
    EXPECT_EQ(CountWith("solid #1DDC22"), 5u);
    EXPECT_EQ(CountWith("\"10\""), 1u);
    // Dashed: the four edges of the face view and the two ends of the depth view.
    const auto lines = f.objectLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(" dash"); }),
        6);
}

// Edges C2,1 and C1,1 exist (C1,1 of 300, drawn 150 and labelled "300*"), C2,2 and C1,2 do not.
TEST_F(ChannelSketchTest, EdgesPresentAndMissing) {
    m->input.edgeC21Present = 1;
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 300;
    sketchtest::ExpectGolden(Draw(), "channel_sketch_edges.txt");
    EXPECT_EQ(CountWith("\"300*\""), 1u);
    EXPECT_EQ(CountWith("\"150\""), 2u); // c2,1 and L: c1,2 and c2,2 are missing
}

// Kind 2 (edge bar with stirrups), list item 2: the depth view's title is the top-view caption with the
// item in brackets; stirrups every 200 mm and the two bars. Kind 1 draws the same with its own title.
TEST_F(ChannelSketchTest, EdgeReinforcementWithStirrups) {
    EdgeReinforcement(2, 2, " mit Randbewehrung und Bügel a ≤ 100 mm ");
    const std::string kind2 = Draw();
    sketchtest::ExpectGolden(kind2, "channel_sketch_stirrups.txt");
    EXPECT_EQ(CountWith("\" Draufsicht  (  mit Randbewehrung und Bügel a ≤ 100 mm  )\""), 1u);

    EdgeReinforcement(1, 1, " gerade Randbewehrung ");
    const std::string kind1 = Draw();
    EXPECT_EQ(CountWith("\" Draufsicht  (  gerade Randbewehrung  )\""), 1u);
    EXPECT_EQ(std::count(kind1.begin(), kind1.end(), '\n'), std::count(kind2.begin(), kind2.end(), '\n'));

    // With a bracket the title is the front-view caption.
    m->input.bracketVariant = 1;
    Draw();
    EXPECT_EQ(CountWith("\" Vorderansicht \""), 1u);
    EXPECT_EQ(CountWith("\" Draufsicht \""), 1u); // the face view's title
}

// Kind 4: straight bars, one per anchor; hooked bars, two per anchor. The edge C1,2 exists and C1,1 not,
// so the bars lie on the C1,2 side (o = −1).
TEST_F(ChannelSketchTest, WeldedBars) {
    WeldedBars(0, 1);
    sketchtest::ExpectGolden(Draw(), "channel_sketch_welded_straight.txt");
    WeldedBars(1, 2);
    sketchtest::ExpectGolden(Draw(), "channel_sketch_welded_hooked.txt");
    // Two white bar ends per anchor in the depth view.
    EXPECT_EQ(CountWith("fill#FFFFFF"), 4u);
}

// A stand-off of 10: its dimension and label appear, and the bolt assembly moves down by 10·s. A negative
// tension turns the arrow upward: from y_m + l back to the fixture's middle y_m.
TEST_F(ChannelSketchTest, StandOff) {
    m->input.standoffDistance = 10;
    m->geometry.drawnInstallationDistance = 10;
    m->input.boltLength = 70;
    m->input.loadNEdPerProfile[1][1] = -4;
    sketchtest::ExpectGolden(Draw(), "channel_sketch_standoff.txt");
    EXPECT_EQ(CountWith("\"10\""), 2u); // stand-off and fixture
}

// The screen's single-view margin of 300 moves the vertical dimensions of the face view and the thickness
// dimension to x0 − 150·s instead of x0 − 50·s.
TEST_F(ChannelSketchTest, SingleViewMargin) {
    m->input.edgeC12Present = 1;
    Draw();
    const auto before = f.texts();
    f.panel.screenMarginLeft = 300;
    Draw();
    const auto after = f.texts();
    ASSERT_EQ(before.size(), after.size());
    size_t moved = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const double dx = after[i].bounds.left - before[i].bounds.left;
        if (std::abs(dx) < 1e-6) continue;
        EXPECT_NEAR(dx, -100 * state.sketchScale, 1e-3) << after[i].text;
        ++moved;
    }
    EXPECT_EQ(moved, 2u); // the c1,2 label and the thickness label
}

// Over extreme positions, every object of the sketch stays between the content origin (70) and the top
// of page 1's footer.
TEST_F(ChannelSketchTest, ExtremePositionsStayOnThePage) {
    struct Case {
        const char* what;
        std::function<void(Document&)> set;
        int32_t tableMode = 0;
    };
    const std::vector<Case> cases = {
        {"long channel",
         [](Document& p) {
             p.input.channelLength = 6000;
             p.input.anchorCountPerProfile[1] = 25;
             p.derived.anchorSpacingPerProfile[1] = 248;
             p.input.loadCount = 3;
             p.input.loadX[2] = 3000;
             p.input.loadX[3] = 5900;
         }},
        {"thick member", [](Document& p) { p.input.memberThickness = 3000; }},
        {"large edges",
         [](Document& p) {
             p.input.edgeC11Present = p.input.edgeC12Present = p.input.edgeC21Present =
                 p.input.edgeC22Present = 1;
             p.input.edgeDistanceC11 = p.input.edgeDistanceC12 = p.input.edgeDistanceC21 =
                 p.input.edgeDistanceC22 = 2000;
         }},
        {"all of them, table mode",
         [](Document& p) {
             p.input.channelLength = 6000;
             p.input.memberThickness = 3000;
             p.input.edgeC11Present = p.input.edgeC21Present = 1;
             p.input.edgeDistanceC11 = p.input.edgeDistanceC21 = 2000;
         },
         1},
    };
    const double footerTop = f.engine.pageFooterBand->bounds.top;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = sketchtest::DefaultPosition();
        c.set(*m);
        f.engine.frame.reportTableMode = c.tableMode;
        Draw();
        ASSERT_FALSE(f.page().objects.empty());
        for (const auto& object : f.page().objects) {
            const Rect r = std::visit([](const auto& o) { return o.bounds; }, object);
            const double top = std::min(r.top, r.top + r.height), bottom = std::max(r.top, r.top + r.height);
            EXPECT_GE(top, 70) << dumpObject(object);
            EXPECT_LE(bottom, footerTop) << dumpObject(object);
        }
    }
}
