#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SketchTestSupport.h"
#include "model/RulesMember.h"
#include "model/ViewInput.h"
#include "report/ReportDrawing.h"
#include "report/ReportSketch.h"

using namespace printdoc;
using sketchtest::ReportFixture;

namespace {

struct SketchTest : sketchtest::SketchFixture {
    void Draw(int32_t kind = 1, const BracketPageWriter& bracket = {}) { Sketch(kind, bracket); }
    // The model as DrawSketch must leave it: the members that outlast the call written, nothing else.
    std::unique_ptr<Document> Expected(float thicknessLimit) {
        auto e = std::make_unique<Document>(*m);
        e->geometry.drawingMemberThicknessLimit = thicknessLimit;
        e->geometry.drawingEdgeDistanceLimit = 250;
        return e;
    }
    bool HasText(const std::string& text) {
        const auto texts = f.texts();
        return std::any_of(texts.begin(), texts.end(), [&](const TextObject& t) { return t.text == text; });
    }
};

} // namespace

// All edges 150, L = 1000, t = 200, sketchTop 326, page width 794:
// H = 30 + 150 + 150 + 50 + 200 + 30 = 610, W = 150 + 1000 + 150 = 1300, available 900 − 326 = 574;
// k_h = 574/610 = 0.94098, k_w = (794 − 94.488 − 100)/1300 = 0.46116, so s = 0.46116 (the width decides);
// spare = 574 − 610·0.46116 − 40 = 252.7, half of it ≥ 120, so the offsets are 60;
// x0 = (794 − 1300·0.46116)/2 = 97.24, y0 = 326 + 10 + 60 = 396.
TEST_F(SketchTest, WorkedExample) {
    m->input.channelLength = 1000;
    m->input.memberThickness = 200;
    const auto l = ComputeSketchLayout(m->input, 326, 794, 94.488f, false);
    EXPECT_TRUE(l.fits);
    EXPECT_NEAR(l.scale, 0.46116, 5e-5);
    EXPECT_NEAR(l.x0, 97.24, 5e-3);
    EXPECT_FLOAT_EQ(l.y0, 396);
    EXPECT_FLOAT_EQ(l.topOffset, 60);

    Draw();
    EXPECT_NEAR(state.sketchScale, 0.46116, 5e-5);
    EXPECT_FLOAT_EQ(state.sketchAvailableHeight, 574);
    EXPECT_FLOAT_EQ(state.sketchTopOffset, 60);
    EXPECT_FLOAT_EQ(state.sketchGapOffset, 60);
    EXPECT_NEAR(f.engine.layout.rightReserve, 94.488, 1e-3);
    // The first title sits at (x0, y0).
    const auto texts = f.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, " Vorderansicht ");
    EXPECT_NEAR(texts.front().bounds.left, 97.24, 5e-3);
    EXPECT_NEAR(texts.front().bounds.top, 396, 1e-3);
}

// Half the spare height, but 60 once the half reaches 120, nothing without spare.
TEST(SketchOffsets, FromTheSpareHeight) {
    const std::pair<float, float> cases[] = {{238, 119}, {240, 60}, {500, 60}, {0, 0}, {-30, 0}, {1, 0.5f}};
    for (const auto& [spare, offset] : cases)
        EXPECT_FLOAT_EQ(sketchTopOffsetFor(spare), offset) << spare;
}

// Default position: H = 30 + 150 + 150 + 50 + 240 + 30 = 650, W = 450; k_h = 574/650 = 0.8831,
// k_w = 599.512/450 = 1.3322: the height decides, so both offsets are 0. In table mode the available
// height is 570 − 326 = 244 and k_h = 244/650 = 0.37538.
TEST_F(SketchTest, HeightDecidesAndTableMode) {
    Draw();
    EXPECT_NEAR(state.sketchScale, 574.0 / 650, 1e-5);
    EXPECT_FLOAT_EQ(state.sketchTopOffset, 0);
    EXPECT_FLOAT_EQ(state.sketchGapOffset, 0);

    f.engine.frame.reportTableMode = 1;
    m->geometry.drawingEdgeDistanceLimit = 77;
    Draw();
    EXPECT_FLOAT_EQ(state.sketchAvailableHeight, 244);
    EXPECT_NEAR(state.sketchScale, 244.0 / 650, 1e-5);
    EXPECT_FLOAT_EQ(m->geometry.drawingEdgeDistanceLimit, 250);
}

// Nothing above 150 and a member below its limit: nothing is shortened and the model keeps every value.
// The thickness limit is 15 + 10 + 0 + 100, raised to 1000.
TEST_F(SketchTest, NothingShortenedUpTo150) {
    m->input.edgeC11Present = m->input.edgeC12Present = m->input.edgeC21Present = m->input.edgeC22Present = 1;
    m->input.memberThickness = 900;
    m->input.tensionLegLengths[1] = 0;
    const auto expected = Expected(1000);
    Draw();
    EXPECT_TRUE(*m == *expected);
    EXPECT_TRUE(HasText("150"));
    EXPECT_TRUE(HasText("900"));
}

// c1,1 = 400 on an existing edge: drawn as 150 (the member is (150 + 150)·s high), labelled "400*", the
// flag set; the model holds 400 throughout, also while the bracket page is drawn, which gets the real
// distance on its copy. The drawing offset of the reinforcement is cover 25 − channel height 15 = 10, so a
// thickness of 1300 over the limit of max(15 + 10 + 1000 + 100, 1000) = 1125 is drawn with 1125 and
// labelled "1300*".
TEST_F(SketchTest, LongEdgeAndThickMemberAreDrawnShortened) {
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 400;
    m->input.memberThickness = 1300;
    m->input.tensionLegLengths[1] = 1000;
    m->input.bracketVariant = 1;
    const auto expected = Expected(1125);
    Draw();
    EXPECT_TRUE(*m == *expected);
    EXPECT_TRUE(HasText("400*"));
    EXPECT_TRUE(HasText("1300*"));
    const auto& member = std::get<ShapeObject>(f.page().objects.at(1));
    EXPECT_NEAR(member.bounds.height, 300 * state.sketchScale, 1e-3);

    int calls = 0;
    Draw(2, [&](ReportDrawing& drawing, float, float y0) {
        ++calls;
        EXPECT_EQ(m->input.edgeDistanceC11, 400);
        EXPECT_EQ(drawing.model.input.edgeDistanceC11, 400);
        EXPECT_EQ(drawing.model.input.memberThickness, 1125);
        // The flags and the real lengths live on the sketch's copy only.
        EXPECT_EQ(drawing.model.edgeC11DrawnShortened, 1);
        EXPECT_EQ(drawing.model.edgeC12DrawnShortened, 0);
        EXPECT_EQ(drawing.model.memberThicknessDrawnShortened, 1);
        EXPECT_EQ(drawing.model.savedMemberThickness, 1300);
        EXPECT_EQ(y0, 90);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(*m == *expected);
}

// A drawing that fails half-way leaves the model as it was: nothing was shortened in it.
TEST_F(SketchTest, ExceptionLeavesTheModelUnchanged) {
    m->input.edgeDistanceC21 = 700;
    m->input.edgeC21Present = 1;
    m->input.bracketVariant = 2;
    const auto expected = Expected(1000);
    EXPECT_THROW(Draw(2, [](ReportDrawing&, float, float) { throw std::runtime_error("page failed"); }),
                 std::runtime_error);
    EXPECT_TRUE(*m == *expected);
    EXPECT_EQ(m->input.edgeDistanceC21, 700);
}

// sketchTop at or below the available limit leaves no height: no sketch, the model unchanged (without
// this guard the scale would become 0 or negative and the sketch would be drawn upside down).
TEST_F(SketchTest, NoRoomDrawsNothing) {
    const std::pair<int32_t, int32_t> cases[] = {{900, 0}, {1000, 0}, {570, 1}, {600, 1}};
    for (const auto& [top, table] : cases) {
        SCOPED_TRACE(testing::Message() << "sketchTop " << top << ", table mode " << table);
        f.engine.frame.reportTableMode = table;
        m->input.edgeDistanceC11 = 400;
        const Document before = *m;
        state.sketchTop = top;
        Draw();
        EXPECT_TRUE(f.page().objects.empty());
        EXPECT_TRUE(*m == before);
    }
}

// Edge stirrups stop once the next position would not advance. Default position: cover 25, stirrup
// d = 8, anchor axes at 150 + 25 = 175 and 275 (c2,1 drawn 150), a stirrup within b = 6/2 + 8 = 11 before
// an axis moves back by 11, within 11 after it forward by 11 (the second test wins on the axis itself);
// stirrups while u ≤ 450 − 8 − 25 = 417.
// - spacing 75: u = 25, 100, 175 → 186, 261, 336, 411: 6 stirrups;
// - spacing 11: 25, 36, ..., 157; then 168 lies before the axis and goes back to 157: 13 stirrups (as
//   written it stays at 157 for ever);
// - spacing 0 never moves and a negative spacing goes back: one stirrup (without the guard the row would
// never end).
TEST_F(SketchTest, EdgeStirrupsAlwaysEnd) {
    struct Case {
        float spacing;
        size_t stirrups;
    };
    const Case cases[] = {{75, 6}, {11, 13}, {0, 1}, {-5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing);
        f.page().objects.clear();
        m->input.edgeStirrupSpacings[1] = c.spacing;
        ViewInput drawn(*m);
        ReportDrawing d(f.engine, drawn, 1, '.');
        DrawEdgeStirrupsInSection(d, 0, 500);
        // Each stirrup: 36 + 36 arc lines and two legs.
        EXPECT_EQ(f.lines().size(), c.stirrups * 74);
    }
}

// Edge bars at scale 0.5 below a face at y = 800: bar d_b = 12 (drawn 6 high), stirrup d = 8, cover 25,
// channel height 15, so m = max(25, 15) = 25 and z = (2·8 − 12/2)/√2 = 7.0711. Near bar: lower edge
// 800 − (25 + 24 − 7.0711)·0.5 + 12·0.5/2 = 782.036 (not d_b·s²/2 = 1.5, which would give 780.536); far bar:
// upper edge 800 − (240 − 25 − 24 + 7.0711)·0.5 − 3 = 697.964. Both run from x0 + 25·0.5 over
// (450 − 50)·0.5 = 200.
TEST_F(SketchTest, EdgeBarsInTheDepthView) {
    ViewInput drawn(*m);
    ReportDrawing d(f.engine, drawn, 0.5f, '.');
    DrawEdgeBarsInSection(d, 100, 800);
    const auto lines = f.lines();
    ASSERT_EQ(lines.size(), 8u);
    const Rect expected[] = {{112.5, 776.036, 0, 6},   {112.5, 782.036, 200, 0}, {312.5, 776.036, 0, 6},
                             {112.5, 776.036, 200, 0}, {112.5, 697.964, 0, 6},   {112.5, 703.964, 200, 0},
                             {312.5, 697.964, 0, 6},   {112.5, 697.964, 200, 0}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].bounds.left, expected[i].left, 1e-3);
        EXPECT_NEAR(lines[i].bounds.top, expected[i].top, 1e-3);
        EXPECT_NEAR(lines[i].bounds.width, expected[i].width, 1e-3);
        EXPECT_NEAR(lines[i].bounds.height, expected[i].height, 1e-3);
    }
}

// With the displacement range the sliding range runs from its start to (end − start)/2 past the last load
// (kept on purpose): start 40, end 110, load at 100 gives ticks at 40 and 35 + 100 = 135 mm from the
// channel start. Without it, from the outer anchor's end distance 25 to L − 25 = 125.
TEST_F(SketchTest, SlidingRangeEnds) {
    struct Case {
        int32_t enabled;
        float a, b;
    };
    const Case cases[] = {{1, 40, 135}, {0, 25, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        f.page().objects.clear();
        m->input.displacementRangeEnabled = c.enabled;
        m->derived.slidingRangeStart[1] = 40;
        m->derived.slidingRangeEnd[1] = 110;
        Draw();
        // The face view's blue ticks, 15·s high, at a and b.
        const float s = state.sketchScale;
        std::vector<LineObject> ticks;
        for (const auto& l : f.lines())
            if (l.color == kBlue && l.bounds.width == 0 && std::abs(l.bounds.height - 15 * s) < 1e-3)
                ticks.push_back(l);
        ASSERT_EQ(ticks.size(), 2u);
        const float x0 = (794 - 450 * s) / 2;
        EXPECT_NEAR(ticks[0].bounds.left, x0 + (150 + c.a) * s, 1e-3);
        EXPECT_NEAR(ticks[1].bounds.left, x0 + (150 + c.b) * s, 1e-3);
    }
}
