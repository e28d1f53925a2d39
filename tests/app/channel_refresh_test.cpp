#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ChannelRedraw.h"
#include "model/ViewInput.h"
#include "rules/RulesFixture.h"

namespace {

// Records the refresh's calls into the main window; each view call also notes the member thickness
// and the edge distance C1,1 that the drawing sees.
struct RecordingViews : ChannelViewsTarget {
    explicit RecordingViews(const Document& model) : m(model) {}

    const Document& m;
    int toolbarWidth = 1600, toolbarHeight = 40, accordionWidth = 300, accordionHeight = 804;
    int imageWidth = 0, imageHeight = 0;
    int page = 0;
    std::vector<std::string> calls;

    // The page as the main window measures it: 1600 - 300 - 40 - 2 by 804 - 4 px.
    ChannelViewsPlace Place() const {
        return {toolbarWidth - accordionWidth - toolbarHeight - 2, accordionHeight - 4, page == 2};
    }
    CanvasSize SizeChannelCanvas(int width, int height) override {
        imageWidth = width;
        imageHeight = height;
        Record("size " + std::to_string(width) + "x" + std::to_string(height));
        return {imageWidth, imageHeight};
    }
    void ClearChannelCanvas() override { Record("clear"); }
    void DrawChannelFrontView(ViewInput& drawn, float left, float top) override {
        View("front", drawn, left, top);
    }
    void DrawChannelTopView(ViewInput& drawn, float left, float top) override {
        View("top", drawn, left, top);
    }
    void DrawChannelSection(ViewInput& drawn, float left, float top) override {
        View("section", drawn, left, top);
    }
    void ClearScene() override { Record("clear scene"); }
    void BuildScene() override { Record("build scene"); }

    void Record(const std::string& call) { calls.push_back(call); }
    void View(const char* name, const ViewInput& drawn, float left, float top) {
        std::ostringstream text;
        text.precision(5);
        text << name << " " << left << "," << top;
        Record(text.str());
        drawnThickness = drawn.input.memberThickness;
        drawnC11 = drawn.input.edgeDistanceC11;
        drawnLengths = drawn;
        drawnShearLeg = drawn.input.shearLegLengths[drawn.input.profileIndex];
        drawnAnchors = drawn.input.anchorCountPerProfile[drawn.input.profileIndex];
        modelC11 = m.input.edgeDistanceC11;
        if (throwFromView) throw std::runtime_error("view failed");
    }
    float drawnThickness = 0, drawnC11 = 0, drawnShearLeg = 0;
    int32_t drawnAnchors = 0;
    float modelC11 = 0;        // the model's own C1,1 while a view draws
    DrawnLengths drawnLengths; // the real lengths and shortened flags the views drew with
    bool throwFromView = false;
};

class InputRefresh : public RulesTest {
protected:
    void Refresh() { RefreshChannelViews(m, view, progress, views, views.Place()); }
    // Characteristic input with load 1's permanent and variable parts.
    void CharacteristicLoad(float ng, float nq, float vyg, float vyq, float vxg, float vxq) {
        m.input.designLoadsEntered = 0;
        m.input.loadNg[1] = ng;
        m.input.loadNq[1] = nq;
        m.input.loadVyg[1] = vyg;
        m.input.loadVyq[1] = vyq;
        m.input.loadVxg[1] = vxg;
        m.input.loadVxq[1] = vxq;
    }
    RecordingViews views{m};
};

TEST_F(InputRefresh, CharacteristicLoadsGiveDesignLoadsInEveryProfileRow) {
    CharacteristicLoad(3, 4, 1, 2, 0.5f, 0);
    Refresh();
    for (int p = 1; p <= 10; ++p)
        EXPECT_NEAR(m.input.loadNEdPerProfile[p][1], 10.05, 1e-5) << "profile " << p; // 3 * 1.35 + 4 * 1.5
    EXPECT_NEAR(m.input.loadVyEd[1], 4.35, 1e-5);                                     // 1.35 + 3
    EXPECT_NEAR(m.input.loadVxEd[1], 0.675, 1e-5);                                    // 0.5 * 1.35
}

// With a bracket its bolts are the loads, with the forces its analysis gives them: the hidden grid's
// characteristic loads (which would give N = 10.05, V_y = 4.35, V_x = 3.75) replace none of them, and
// other characteristic loads leave the bolts' tensions as they were.
TEST_F(InputRefresh, ABracketsBoltLoadsStandUnderCharacteristicInput) {
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        m.input.bracketVariant = variant;
        CharacteristicLoad(3, 4, 1, 2, 0, 2.5f);
        m.input.loadVyEd[1] = 1.25f;
        m.input.loadVxEd[1] = 0;
        Refresh();
        const ProfileByLoad tensions = m.input.loadNEdPerProfile;
        CharacteristicLoad(30, 40, 1, 2, 0, 2.5f);
        Refresh();
        for (int p = 1; p <= 10; ++p) {
            EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[p][1], tensions[p][1]) << "profile " << p;
            EXPECT_GT(std::fabs(m.input.loadNEdPerProfile[p][1] - 10.05f), 0.01f) << "profile " << p;
        }
        EXPECT_FLOAT_EQ(m.input.loadVyEd[1], 1.25f);
        EXPECT_FLOAT_EQ(m.input.loadVxEd[1], 0);
    }
}

TEST_F(InputRefresh, DesignInputIsLeftAsEntered) {
    m.input.loadNEdPerProfile[2][1] = 7;
    Refresh();
    EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[2][1], 7);
}

TEST_F(InputRefresh, LoadsStayWhileResultsAreValid) {
    m.input.loadX[1] = 60;
    m.design.results.hasValidResults = 1;
    Refresh();
    EXPECT_FLOAT_EQ(m.input.loadX[1], 60);
    m.design.results.hasValidResults = 0; // a panel was opened
    Refresh();
    EXPECT_FLOAT_EQ(m.input.loadX[1], 75); // single load at L / 2
}

TEST_F(InputRefresh, DerivedChannelAndBoltValues) {
    struct Case {
        int profile, boltSize, anchors;
        float length;
        int slotted;
        int group;
        float boltLength, spacing, anchorBelow;
    };
    const Case cases[] = {
        // 10 + 2.2 + 17.3 = 29.5 -> 30; (150 - 50) / 1; 45 + 2 - 15.
        {1, 3, 2, 150, 0, 1, 30, 100, 32},
        // With the serrated washer 29.5 + 5 = 34.5 -> 35.
        {1, 3, 2, 150, 1, 1, 35, 100, 32},
        // 10 + 9 + 35.8 = 54.8 -> 55, raised to the 70 of M30 on 72/49; (300 - 70) / 2; 179 + 3 - 49.
        {6, 7, 3, 300, 0, 5, 70, 115, 133},
        // 10 + 6 + 21.8 = 37.8 -> 40; (450 - 50) / 2; 76 + 2 - 22.
        {7, 4, 3, 450, 0, 3, 40, 200, 56},
        // 10 + 11.5 + 27 = 48.5 -> 50 (M20 on 52/34 from 30); (400 - 70) / 2; 156 + 2 - 34.
        {9, 5, 3, 400, 0, 4, 50, 165, 124},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << k.profile);
        m.input.profileIndex = k.profile;
        m.input.choices.boltItem = k.boltSize; // a size chosen (on "auto" the slot is no input)
        m.input.boltSizePerProfile[k.profile] = k.boltSize;
        m.input.anchorCountPerProfile[k.profile] = k.anchors;
        m.input.channelLength = k.length;
        m.input.slottedHoleEnabled = k.slotted;
        m.input.memberThickness = 400;
        Refresh();
        EXPECT_EQ(m.derived.profileGroup, k.group);
        EXPECT_FLOAT_EQ(m.derived.anchorSpacingPerProfile[k.profile], k.spacing);
        EXPECT_FLOAT_EQ(m.derived.anchorLengthBelowChannelPerProfile[k.profile], k.anchorBelow);
        EXPECT_FLOAT_EQ(m.input.boltLength, k.boltLength);
    }
}

// The checks judge the values the refresh has just derived: a stale anchor spacing of 0 is not
// reported, the spacing of (150 - 50) / 1 = 100 is checked instead.
TEST_F(InputRefresh, ChecksSeeTheDerivedValues) {
    m.derived.anchorSpacingPerProfile[1] = 0;
    EXPECT_EQ(RefreshChannelViews(m, view, progress, views, views.Place()), InputFindings{});
    m.input.channelLength = 600; // (600 - 50) / 1 = 550 > 200
    EXPECT_EQ(RefreshChannelViews(m, view, progress, views, views.Place()),
              (InputFindings{{InputField::AnchorCount, InputMessage::AnchorSpacingTooLarge, 0,
                              FindingSeverity::Error}}));
    EXPECT_EQ(m.derived.hasInputErrors, 1);
}

TEST_F(InputRefresh, LargeEdgeDistanceDrawnShortened) {
    m.input.edgeDistanceC11 = 400;
    Refresh();
    EXPECT_FLOAT_EQ(views.drawnC11, 250);
    EXPECT_EQ(views.drawnLengths.edgeC11DrawnShortened, 1);
    EXPECT_FLOAT_EQ(views.drawnLengths.savedEdgeDistanceC11, 400);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, 400);
    EXPECT_EQ(views.drawnLengths.edgeC12DrawnShortened, 0);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[1], 185);
    // Shear leg drawn as a + b: a = (400 - 25) * 250 / 400 = 234.375, b = 185 - 375 = -190.
    EXPECT_FLOAT_EQ(views.drawnShearLeg, 234.375f - 190);
}

TEST_F(InputRefresh, ThickMemberDrawnShortened) {
    m.input.memberThickness = 2000;
    Refresh();
    // channel height + draw offset + max(leg, 1000) + cover, the offset coming from this refresh's
    // cover: 25 - 15 = 10, so 15 + 10 + max(180, 1000) + 25 = 1050.
    EXPECT_FLOAT_EQ(m.geometry.drawingMemberThicknessLimit, 1050);
    EXPECT_FLOAT_EQ(views.drawnThickness, 1050);
    EXPECT_EQ(views.drawnLengths.memberThicknessDrawnShortened, 1);
    EXPECT_FLOAT_EQ(views.drawnLengths.savedMemberThickness, 2000);
    EXPECT_FLOAT_EQ(m.input.memberThickness, 2000);
    EXPECT_FLOAT_EQ(m.input.tensionLegLengths[1], 180);
}

TEST_F(InputRefresh, WeldedRebarLength) {
    struct Case {
        int c11Present, c12Present;
        float c11, c12;
        float profile1, profile6;
    };
    // Edge - 25 - 15, at most 100, at least half the channel width (14 for 28/15, 36 for 72/49).
    const Case cases[] = {{0, 1, 150, 50, 14, 36},  {0, 1, 150, 300, 100, 100}, {0, 1, 150, 100, 60, 60},
                          {1, 1, 100, 300, 60, 60}, {1, 0, 70, 150, 30, 36},    {0, 0, 50, 50, 100, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c11 << " " << k.c12);
        m.input.edgeReinforcementKind = 4;
        m.input.edgeC11Present = k.c11Present;
        m.input.edgeC12Present = k.c12Present;
        m.input.edgeDistanceC11 = k.c11;
        m.input.edgeDistanceC12 = k.c12;
        Refresh();
        EXPECT_FLOAT_EQ(m.derived.weldedRebarLengthPerProfile[1], k.profile1);
        EXPECT_FLOAT_EQ(m.derived.weldedRebarLengthPerProfile[6], k.profile6);
    }
}

TEST_F(InputRefresh, DrawnStandOff) {
    struct Case {
        float standOff, drawn;
    };
    // M12: drawn bolt 12.2, washer 2.5.
    const Case cases[] = {{40, 2.5f}, {20, 7.8f}, {10, 10}, {0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.standOff);
        m.input.standoffDistance = k.standOff;
        Refresh();
        EXPECT_NEAR(m.geometry.drawnInstallationDistance, k.drawn, 1e-5);
    }
}

TEST_F(InputRefresh, ThreeViewLayout) {
    ChooseBolt(3); // M12 chosen: a 30 mm bolt
    Refresh();
    // Window 1600 - 300 - 40 - 2 = 1258 by 804 - 4 = 800. Bolt length 30.
    // X = 150 + 150 + 150 + 200 + 30 + 240 = 920; Y = 150 + 150 + 200 + 240 + 30 = 770.
    // Scale = min((1258 - 200) / 920, (800 - 230) / 770) = 570 / 770.
    const double scale = 570.0 / 770.0;
    EXPECT_NEAR(view.viewScale, scale, 1e-6);
    EXPECT_NEAR(view.topViewOriginY, 500 * scale + 100, 1e-3);
    EXPECT_NEAR(view.sectionViewOriginX, 680 * scale + 100, 1e-3);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"size 1258x800", "clear", "front 100,100",
                                                     "top 100,470.13", "section 603.38,100"}));
}

TEST_F(InputRefresh, TopViewFitsWithTheBottomMarginAsMillimetres) {
    ChooseBolt(3); // M12 chosen: a 30 mm bolt
    view.viewMode = 2;
    Refresh();
    // Margins left 300, right 100, top 150, bottom 130; X = 450, Y = 240 + 30 + 130 = 400.
    // Scale = min((1258 - 400) / 450, (800 - 280) / 400) = 1.3.
    EXPECT_NEAR(view.viewScale, 1.3, 1e-6);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"size 1258x800", "clear", "top 300,150"}));
    EXPECT_FLOAT_EQ(view.topViewOriginY, 150);
}

TEST_F(InputRefresh, SectionScaleIgnoresTheChannelLength) {
    ChooseBolt(3); // M12 chosen: a 30 mm bolt
    view.viewMode = 3;
    Refresh();
    // X = 240 + 30, Y = 300: min((1258 - 400) / 270, (800 - 280) / 300) = 520 / 300.
    EXPECT_NEAR(view.viewScale, 520.0 / 300.0, 1e-6);
    const float first = view.viewScale;
    m.input.channelLength = 6050;
    m.input.anchorCountPerProfile[1] = 31;
    views.calls.clear();
    Refresh();
    EXPECT_FLOAT_EQ(view.viewScale, first);
    EXPECT_NEAR(view.sectionViewOriginX, 30 * first + 300, 1e-3);
    EXPECT_EQ(views.calls.back(), "section 352,150");
}

TEST_F(InputRefresh, ZoomedPanelSizedFromTheDrawing) {
    view.viewMode = 1;
    view.isZoomed = 1;
    view.viewScale = 2;
    Refresh();
    // Width (450 + 100) * 2 + 300 + 150 = 1550; height (300 + 130) * 2 + 150 + 150 = 1160.
    EXPECT_FLOAT_EQ(view.viewScale, 2);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"size 1550x1160", "clear", "front 300,150"}));
    view.viewScale = 0.5f; // a drawing smaller than the window keeps the window's size
    views.calls.clear();
    Refresh();
    EXPECT_EQ(views.calls.front(), "size 1258x800");
}

TEST_F(InputRefresh, SceneRebuiltOnlyOnThe3DTab) {
    ChooseBolt(3); // M12 chosen: a 30 mm bolt
    views.page = 2;
    Refresh();
    ASSERT_GE(views.calls.size(), 2u);
    EXPECT_EQ(views.calls[views.calls.size() - 2], "clear scene");
    EXPECT_EQ(views.calls.back(), "build scene");
    views.page = 1;
    views.calls.clear();
    Refresh();
    EXPECT_EQ(views.calls.back(), "section 603.38,100");
}

} // namespace

namespace {

TEST_F(InputRefresh, BrokenIndicesAreRefusedNotRead) {
    m.input.profileIndex = 11;
    EXPECT_THROW(Refresh(), std::out_of_range);
    m.input.profileIndex = 1;
    m.input.boltSizePerProfile[1] = 8;
    EXPECT_THROW(Refresh(), std::out_of_range);
    // size 0 is no broken index: a design left the profile without a bolt, drawn with the stand-in
    m.input.boltSizePerProfile[1] = 0;
    EXPECT_NO_THROW(Refresh());
    EXPECT_EQ(m.input.boltSizePerProfile[1], 0);
}

} // namespace

// The views draw from a copy: the model's own C1,1 stays 400 while they draw and afterwards, also
// when a view throws; a second refresh of the same input changes nothing in the model.
TEST_F(InputRefresh, ViewsDrawFromACopy) {
    m.input.edgeDistanceC11 = 400;
    m.input.memberThickness = 2000;
    Refresh();
    EXPECT_FLOAT_EQ(views.drawnC11, 250);
    EXPECT_FLOAT_EQ(views.modelC11, 400);
    const Document afterFirst = m;
    Refresh();
    EXPECT_TRUE(m == afterFirst);

    views.throwFromView = true;
    EXPECT_THROW(Refresh(), std::runtime_error);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, 400);
    EXPECT_FLOAT_EQ(m.input.memberThickness, 2000);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[1], afterFirst.input.shearLegLengths[1]);
}

// The zoom limit measures the same shortened copy as the refresh: with both C1 edges beyond the
// drawing limit (400 > 250) the shear leg is scaled by limit / real edge, never by limit / 0.
TEST_F(InputRefresh, ZoomLimitShortensWithTheRealEdgeDistances) {
    m.input.edgeDistanceC11 = 400;
    m.input.edgeDistanceC12 = 400;
    for (const int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        view.viewMode = mode;
        std::feclearexcept(FE_ALL_EXCEPT);
        const float scale = drawing::MaxZoomedViewScale(m, view);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
        EXPECT_GT(scale, 0);
    }
}

// A damaged file's anchor count (here 328960 on the channel) is not drawn anchor by anchor: the views
// draw at most kMostAnchorsDrawn of them, and the model keeps the count it holds.
TEST_F(InputRefresh, AnAnchorCountBeyondAnyChannelIsDrawnInPart) {
    const size_t p = static_cast<size_t>(m.input.profileIndex);
    for (const int32_t count : {2, 50, kMostAnchorsDrawn, 328960}) {
        SCOPED_TRACE(count);
        m.input.anchorCountPerProfile[p] = count;
        Refresh();
        EXPECT_EQ(views.drawnAnchors, std::min(count, kMostAnchorsDrawn));
        EXPECT_EQ(m.input.anchorCountPerProfile[p], count);
    }
}

// The reinforcement values follow the input in every view mode, not only when the top view is
// drawn: front view alone, cover 40 over a 15 mm channel gives an offset of 25.
TEST_F(InputRefresh, ReinforcementValuesCurrentInEveryViewMode) {
    view.viewMode = 1;
    m.input.concreteCover = 40;
    Refresh();
    EXPECT_FLOAT_EQ(m.geometry.reinforcementDrawOffset, 25);
}
