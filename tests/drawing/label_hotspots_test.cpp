#include <map>

#include "drawing/BracketFixture.h"
#include "drawing/LabelHotSpots.h"

namespace {

// Records what a click asks of the panels: the panels opened and the inputs named.
struct RecordingInputs : drawing::LabelInputActions {
    std::vector<std::string> log;
    bool loadsShown = true;
    void OpenPanel(int n) override { log.push_back("open " + std::to_string(n)); }
    void CollapsePanel(int n) override { log.push_back("collapse " + std::to_string(n)); }
    void OpenInput(int panel, InputField input) override {
        log.push_back("input " + std::to_string(panel) + " " + std::to_string(static_cast<int>(input)));
    }
    void OpenLoadValue(LoadGridValue value, int load) override {
        log.push_back("load " + std::to_string(static_cast<int>(value)) + " of " + std::to_string(load));
    }
    bool LoadTypeIsItem3() const override { return loadsShown; }
    std::string joined() const {
        std::string s;
        for (const auto& l : log)
            s += (s.empty() ? "" : "; ") + l;
        return s;
    }
};

std::string Input(int panel, InputField input) {
    return "input " + std::to_string(panel) + " " + std::to_string(static_cast<int>(input));
}
std::string Load(LoadGridValue value, int load = 1) {
    return "load " + std::to_string(static_cast<int>(value)) + " of " + std::to_string(load);
}

class HotSpotTest : public BracketTest {
protected:
    // Places record r of a list as drawn: a horizontal box (left, top) 40 x 20, or a turned one.
    static void Place(std::array<TLabelHotSpot, 26>& spots, std::array<int32_t, 26>& marks, int r, float left,
                      float top, float rotation = 0) {
        spots[static_cast<size_t>(r)] = TLabelHotSpot{left, top, 20, 40, rotation, 0};
        marks[static_cast<size_t>(r)] = 1;
    }
    RecordingInputs inputs;
};

// Boxes include both ends: a horizontal box 40 x 20 at (100, 50) spans x 100..140, y 50..70; a
// turned one at (200, 300) spans x 200..220 and y 260..300 (its text reads upwards from the
// corner). Overlapping boxes: the lower number wins. A record the last drawing did not draw (no
// mark) does not answer, not even at (0, 0) where unfilled records sit.
TEST_F(HotSpotTest, HitTestTable) {
    view.bracketLabelHotSpots = {};
    view.bracketLabelMarks = {};
    Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 5, 100, 50);
    Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 9, 200, 300, 899);
    Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 7, 120, 60); // overlaps 5 at 120..140 x 60..70
    Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 3, 400, 400);
    view.bracketLabelMarks[3] = 0; // drawn by an earlier drawing only
    struct Case {
        float x, y;
        int hit;
    };
    const Case cases[] = {{100, 50, 5},  {140, 70, 5},  {141, 70, 7},  {99, 50, 0},   {130, 65, 5},
                          {150, 80, 7},  {161, 80, 0},  {200, 300, 9}, {220, 260, 9}, {221, 280, 0},
                          {210, 259, 0}, {210, 301, 0}, {410, 410, 0}, {0, 0, 0}};
    for (const Case& k : cases) {
        EXPECT_EQ(drawing::HitBracketLabel(view, k.x, k.y), k.hit) << k.x << "," << k.y;
        DrawingState copy = view;
        drawing::ClickBracketLabelAt(m, copy, inputs, k.x, k.y);
        EXPECT_EQ(copy.bracketLabelHit, k.hit);
    }
}

// Where two boxes still overlap, the record whose text was drawn last (on top: the later of the last
// drawing's label boxes, in the order drawn) answers, as the user reads that text; outside the
// overlap each answers for itself, and records whose boxes the drawing does not hold (drawn by no
// drawing that kept them) keep the lower number.
TEST_F(HotSpotTest, OverlappingBoxesAnswerForTheTextOnTop) {
    const ViewTextBox five{100, 50, 140, 70}, seven{120, 60, 160, 80}, other{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<ViewTextBox> drawn;
        int hit;
    };
    const Case cases[] = {{"5 drawn first", {five, other, seven}, 7},
                          {"7 drawn first", {seven, five}, 5},
                          {"neither kept", {other}, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        view.bracketLabelHotSpots = {};
        view.bracketLabelMarks = {};
        Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 5, 100, 50);
        Place(view.bracketLabelHotSpots, view.bracketLabelMarks, 7, 120, 60);
        view.viewLabelBoxes = k.drawn;
        EXPECT_EQ(drawing::HitBracketLabel(view, 130, 65), k.hit);
        EXPECT_EQ(drawing::HitBracketLabel(view, 105, 55), 5);
        EXPECT_EQ(drawing::HitBracketLabel(view, 150, 75), 7);
        DrawingState copy = view;
        drawing::ClickBracketLabelAt(m, copy, inputs, 130, 65);
        EXPECT_EQ(copy.bracketLabelHit, k.hit);
    }
}

// The channel labels: records 1..12 open the panel of their input (the first collapses) and name
// the input; the load labels name a value of the first load, and open nothing under another
// arrangement than the arbitrary one (still a hit). Which control that is stays the window's
// business (tested with the program's windows).
TEST_F(HotSpotTest, ChannelLabelInputs) {
    using F = InputField;
    const std::string channel = "open 2; collapse 1; ", concrete = "open 3; collapse 1; ",
                      loads = "open 7; collapse 1; ";
    const std::map<int, std::string> expected = {
        {1, concrete + Input(3, F::EdgeDistanceC21)},  {2, concrete + Input(3, F::EdgeDistanceC12)},
        {3, concrete + Input(3, F::EdgeDistanceC11)},  {4, channel + Input(2, F::ChannelLength)},
        {5, concrete + Input(3, F::EdgeDistanceC22)},  {6, loads + Load(LoadGridValue::Vy)},
        {7, loads + Load(LoadGridValue::Vx)},          {8, loads + Load(LoadGridValue::Position)},
        {9, channel + Input(2, F::AnchorCount)},       {10, loads + Load(LoadGridValue::N)},
        {11, concrete + Input(3, F::MemberThickness)}, {12, channel + Input(2, F::StandoffDistance)},
    };
    for (const auto& [record, actions] : expected) {
        inputs.log.clear();
        view.channelLabelHit = record;
        drawing::OpenChannelLabelInput(view, inputs);
        EXPECT_EQ(inputs.joined(), actions) << record;
    }
    inputs.loadsShown = false;
    for (int record : {6, 7, 8, 10}) {
        inputs.log.clear();
        view.channelLabelHit = record;
        drawing::OpenChannelLabelInput(view, inputs);
        EXPECT_TRUE(inputs.log.empty()) << record;
    }
    for (int record : {0, 13}) {
        inputs.log.clear();
        view.channelLabelHit = record;
        drawing::OpenChannelLabelInput(view, inputs);
        EXPECT_TRUE(inputs.log.empty()) << record;
    }
}

// The bracket labels 1..24: the panel of the input opens (only expanded) and the input is named to
// the window of that panel, whatever the variant (a variant without that input leaves it); the
// general bracket's offset only while no results are valid; no label outside 1..24 or without a
// bracket opens anything.
TEST_F(HotSpotTest, BracketLabelInputs) {
    using F = InputField;
    struct Row {
        int record, panel;
        InputField input;
    };
    const Row rows[] = {
        {1, 2, F::FixtureThickness}, {2, 9, F::BracketH},           {3, 3, F::EdgeDistanceC11},
        {4, 9, F::BracketAr1},       {5, 9, F::BracketAr2},         {6, 10, F::BracketVyd},
        {7, 10, F::BracketVxd},      {8, 9, F::BracketBoltSpacing}, {9, 9, F::BracketBoltCount},
        {10, 10, F::BracketNd},      {11, 3, F::MemberThickness},   {12, 2, F::SerratedWasherThickness},
        {13, 9, F::BracketB},        {14, 10, F::BracketLoadAx},    {15, 10, F::BracketLoadAz},
        {16, 9, F::BracketBp},       {17, 9, F::BracketCp},         {18, 10, F::BracketLoadAy},
        {19, 9, F::Bracket3X},       {20, 10, F::BracketMzd},       {21, 10, F::BracketMyd},
        {22, 10, F::BracketMxd},     {23, 3, F::EdgeDistanceC12},   {24, 9, F::BracketA},
    };
    for (const Row& row : rows) {
        for (int v = 1; v <= 3; ++v) {
            inputs.log.clear();
            m.input.bracketVariant = v;
            view.bracketLabelHit = row.record;
            drawing::OpenBracketLabelInput(m, view, inputs);
            EXPECT_EQ(inputs.joined(),
                      "open " + std::to_string(row.panel) + "; " + Input(row.panel, row.input))
                << row.record << " v" << v;
        }
    }
    // the offset's edit only before a calculation
    inputs.log.clear();
    m.input.bracketVariant = 3;
    m.design.results.hasValidResults = 1;
    view.bracketLabelHit = 19;
    drawing::OpenBracketLabelInput(m, view, inputs);
    EXPECT_EQ(inputs.joined(), "open 9");
    m.design.results.hasValidResults = 0;
    const struct { int record, variant; } none[] = {{0, 1}, {25, 1}, {3, 0}, {3, 4}};
    for (const auto& c : none) {
        inputs.log.clear();
        m.input.bracketVariant = c.variant;
        view.bracketLabelHit = c.record;
        drawing::OpenBracketLabelInput(m, view, inputs);
        EXPECT_TRUE(inputs.log.empty()) << c.record << " v" << c.variant;
    }
}

// Three-view selection on the channel canvas (mL 100, mT 100, s 1, gaps 200): front 100..600 x
// 100..430, top 100..600 x 630..870, section 800..1040 x 100..430, ends inside. Where the front
// and section rectangles overlap (gap -100: section from 500) the later one wins. With a bracket
// only the front and the bracket's top rectangle (x 100 + (150 + 100 - 200) = 150 .. 100 + 150 +
// 200 + 80 + 150 = 680, y 100 + 300 + 150 + 80 = 630 .. 870) answer: a point in the section
// rectangle changes nothing.
TEST_F(HotSpotTest, SelectViewAtTable) {
    view.viewMarginLeft = view.viewMarginTop = 100;
    view.viewGapFrontToTop = view.viewGapFrontToSection = 200;
    m.input.memberThickness = 240;
    struct Case {
        int variant;
        float gap, x, y;
        int mode;
    };
    const Case cases[] = {{0, 200, 100, 100, 1},  {0, 200, 600, 430, 1},  {0, 200, 601, 430, 9},
                          {0, 200, 300, 630, 2},  {0, 200, 300, 870, 2},  {0, 200, 300, 871, 9},
                          {0, 200, 800, 100, 3},  {0, 200, 1040, 430, 3}, {0, 200, 700, 300, 9},
                          {0, -100, 550, 200, 3}, {1, 200, 900, 200, 9},  {1, 200, 680, 630, 2},
                          {1, 200, 149, 700, 9},  {1, 200, 300, 200, 1}};
    for (const Case& k : cases) {
        m.input.bracketVariant = k.variant;
        view.viewGapFrontToSection = k.gap;
        view.viewMode = 9;
        drawing::SelectViewAt(m.input, view, k.x, k.y);
        EXPECT_EQ(view.viewMode, k.mode) << k.variant << " " << k.x << "," << k.y;
    }
}

// Hover on the bracket canvas after a real top view: over the V_x label the labels are repainted
// once, the label in fuchsia; staying on it repaints nothing; blank canvas repaints nothing
// while nothing was lit, and everything in its own colour once when the mouse leaves a label.
TEST_F(HotSpotTest, HoverRepaintsOnlyOnChange) {
    Top();
    const TLabelHotSpot vx = view.bracketLabelHotSpots[7];
    const int x = static_cast<int>(vx.left) + 5, y = static_cast<int>(vx.top) + 5;
    view.bracketLabelHit = 0;

    views.canvas.clear();
    drawing::HighlightBracketLabelAt(views.canvas, m.input, view, 5, 5);
    EXPECT_TRUE(views.canvas.calls().empty());

    drawing::HighlightBracketLabelAt(views.canvas, m.input, view, x, y);
    EXPECT_EQ(view.bracketLabelHit, 7);
    const auto texts = Named("text");
    ASSERT_FALSE(texts.empty());
    int fuchsia = 0;
    for (const auto& t : texts)
        fuchsia += t.font.color == canvas::ToUiColor(canvas::clFuchsia);
    EXPECT_EQ(fuchsia, 1);
    ASSERT_NE(Text("Vxd = 5.00kN"), nullptr);
    EXPECT_EQ(Text("Vxd = 5.00kN")->font.color, canvas::ToUiColor(canvas::clFuchsia));
    // record 14 (A_x) is repainted in variant 1, record 24 never was drawn
    EXPECT_NE(Text("120"), nullptr);

    views.canvas.clear();
    drawing::HighlightBracketLabelAt(views.canvas, m.input, view, x + 1, y);
    EXPECT_TRUE(views.canvas.calls().empty());

    drawing::HighlightBracketLabelAt(views.canvas, m.input, view, 5, 5);
    EXPECT_EQ(view.bracketLabelHit, 0);
    ASSERT_NE(Text("Vxd = 5.00kN"), nullptr);
    EXPECT_EQ(Text("Vxd = 5.00kN")->font.color, canvas::ToUiColor(drawing::kShearXGreen));
}

// A repaint skips records whose condition fails: the C1,1 label after its edge was switched off
// stays live for a click but is not painted again.
TEST_F(HotSpotTest, RepaintSkipsLabelsNotShown) {
    Top();
    m.input.edgeC11Present = 0;
    views.canvas.clear();
    drawing::RedrawBracketTopViewLabels(views.canvas, m.input, view, 0);
    EXPECT_EQ(Text(view.bracketLabelTexts[3]), nullptr);
    EXPECT_NE(Text(view.bracketLabelTexts[4]), nullptr);
    const TLabelHotSpot c11 = view.bracketLabelHotSpots[3];
    drawing::ClickBracketLabelAt(m, view, inputs, c11.left + 1, c11.top - 1);
    EXPECT_EQ(view.bracketLabelHit, 3);
    EXPECT_EQ(inputs.joined(), "open 3; " + Input(3, InputField::EdgeDistanceC11));
}

} // namespace

namespace {

// The channel refresh marks what it draws: the section's thickness label answers in the
// three-view layout and no longer once the front view is shown alone, though its box stays.
TEST_F(DrawingTest, ChannelHitsOnlyWhatTheLastRefreshDrew) {
    view.viewMode = 0;
    Refresh();
    const TLabelHotSpot thickness = view.channelLabelHotSpots[11];
    const float x = thickness.left + 1, y = thickness.top + 1;
    EXPECT_EQ(drawing::HitChannelLabel(view, x, y), 11);
    view.viewMode = 1;
    Refresh();
    EXPECT_EQ(view.channelLabelHotSpots[11], thickness);
    EXPECT_EQ(drawing::HitChannelLabel(view, x, y), 0);
}

} // namespace

namespace {

// Every load's value labels answer for their own load: on a real three-view refresh of three loads
// at any places (x 150, 500 and 850 on a 1000 mm channel, their labels apart), the V_y, V_x,
// spacing and N labels of load k hit their record with load k; a click names load k's value, and
// the mouse on one paints that label alone in fuchsia (load 1's labels of the same records stay in
// their colours).
TEST_F(DrawingTest, EachLoadsLabelsAnswerForTheirLoad) {
    m.input.choices.loadTypeArrangement = 4;
    m.input.designLoadsEntered = 1;
    m.input.channelLength = 1000;
    m.input.loadCount = 3;
    const float xs[] = {0, 150, 500, 850};
    for (std::size_t k = 1; k <= 3; ++k) {
        m.input.gridLoadX[k] = xs[k];
        m.input.loadNEdPerProfile[1][k] = 4;
        m.input.loadVyEd[k] = 3;
        m.input.loadVxEd[k] = 2;
    }
    view.viewMode = 0;
    Refresh();
    struct Value {
        int record;
        LoadGridValue value;
    };
    const Value values[] = {
        {6, LoadGridValue::Vy}, {7, LoadGridValue::Vx}, {8, LoadGridValue::Position}, {10, LoadGridValue::N}};
    for (int load = 1; load <= 3; ++load)
        for (const Value& v : values) {
            SCOPED_TRACE(testing::Message() << "record " << v.record << " of load " << load);
            const TLabelHotSpot* spot = nullptr;
            std::string text;
            if (load == 1) {
                spot = &view.channelLabelHotSpots[static_cast<std::size_t>(v.record)];
                text = view.channelLabelTexts[static_cast<std::size_t>(v.record)];
            }
            for (const LoadLabelHotSpot& l : view.loadLabelHotSpots)
                if (l.record == v.record && l.load == load) {
                    ASSERT_EQ(spot, nullptr) << "twice";
                    spot = &l.spot;
                    text = l.text;
                }
            ASSERT_NE(spot, nullptr);
            const drawing::LabelBox box = drawing::LabelBoxOf(*spot);
            const float x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
            EXPECT_EQ(drawing::HitChannelLabelOf(view, x, y), (drawing::ChannelLabelHit{v.record, load}));
            RecordingInputs inputs;
            drawing::ClickChannelLabelAt(view, inputs, x, y);
            EXPECT_EQ(inputs.joined(), "open 7; collapse 1; " + Load(v.value, load));
            // hovered from blank canvas: this label alone in fuchsia
            drawing::HighlightChannelLabelAt(views.canvas, m.input, view, true, 1, 1);
            views.canvas.clear();
            drawing::HighlightChannelLabelAt(views.canvas, m.input, view, true, static_cast<int>(x),
                                             static_cast<int>(y));
            std::vector<std::string> lit;
            for (const auto& t : Named("text"))
                if (t.font.color == canvas::ToUiColor(canvas::clFuchsia)) lit.push_back(t.text);
            EXPECT_EQ(lit, std::vector<std::string>{text});
        }
}

} // namespace
