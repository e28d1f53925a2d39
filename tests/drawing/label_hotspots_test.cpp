#include <map>

#include "drawing/BracketFixture.h"
#include "drawing/LabelHotSpots.h"

namespace {

// Records what a click asks of the panels.
struct RecordingInputs : drawing::LabelInputActions {
    std::vector<std::string> log;
    bool loadsShown = true, designLoads = true, lengthListShown = false;
    void OpenPanel(int n) override { log.push_back("open " + std::to_string(n)); }
    void CollapsePanel(int n) override { log.push_back("collapse " + std::to_string(n)); }
    void SetChecked(const std::string& b) override { log.push_back("tick " + b); }
    void RunClick(const std::string& b) override { log.push_back("click " + b); }
    void FocusEdit(const std::string& e) override { log.push_back("focus " + e); }
    void SetEnabled(const std::string& c) override { log.push_back("enable " + c); }
    bool IsVisible(const std::string&) const override { return lengthListShown; }
    bool IsChecked(const std::string&) const override { return designLoads; }
    void SetItemIndex(const std::string& c, int i) override {
        log.push_back("index " + c + " " + std::to_string(i));
    }
    void SetTextToItem(const std::string& c, int i) override {
        log.push_back("text " + c + " " + std::to_string(i));
    }
    void RunChange(const std::string& c) override { log.push_back("change " + c); }
    void SelectLoadGridCell(int col, int row) override {
        log.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
    }
    bool LoadTypeIsItem3() const override { return loadsShown; }
    std::string joined() const {
        std::string s;
        for (const auto& l : log)
            s += (s.empty() ? "" : "; ") + l;
        return s;
    }
};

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

// The channel labels: records 1..12 opened as the channel panels hold them, with design loads and
// the arbitrary load type; the load labels open nothing under another load type (still a hit).
TEST_F(HotSpotTest, ChannelLabelInputs) {
    const std::map<int, std::string> expected = {
        {1, "open 3; collapse 1; tick ChB_Randabstand1; click ChB_Randabstand1; focus E_Randabstand1"},
        {2, "open 3; collapse 1; tick ChB_Randabstand3; click ChB_Randabstand3; focus E_Randabstand3"},
        {3, "open 3; collapse 1; tick ChB_Randabstand4; click ChB_Randabstand4; focus E_Randabstand4"},
        {4, "open 2; collapse 1; focus E_Lange"},
        {5, "open 3; collapse 1; tick ChB_Randabstand2; click ChB_Randabstand2; focus E_Randabstand2"},
        {6, "open 7; collapse 1; cell 2,1"},
        {7, "open 7; collapse 1; cell 3,1"},
        {8, "open 7; collapse 1; text CB_Lasttyp 3; index CB_Lasttyp 3; change CB_Lasttyp; cell 4,1"},
        {9, "open 2; collapse 1; index CB_TypLange 1; change CB_TypLange; enable ChB_AnzahlAnker; "
            "tick ChB_AnzahlAnker; enable E_AnzahlAnker; focus E_AnzahlAnker"},
        {10, "open 7; collapse 1; cell 1,1"},
        {11, "open 3; collapse 1; focus E_BetonDicke"},
        {12, "open 2; collapse 1; tick ChB_AbstMont; focus E_Abstand"},
    };
    for (const auto& [record, actions] : expected) {
        inputs.log.clear();
        view.channelLabelHit = record;
        drawing::OpenChannelLabelInput(view, inputs);
        EXPECT_EQ(inputs.joined(), actions) << record;
    }
    // characteristic loads pick the other columns; the standard-length list takes the focus
    inputs.designLoads = false;
    inputs.lengthListShown = true;
    for (const auto& [record, actions] : std::map<int, std::string>{{4, "open 2; collapse 1; focus CB_Lange"},
                                                                    {6, "open 7; collapse 1; cell 7,1"},
                                                                    {7, "open 7; collapse 1; cell 9,1"},
                                                                    {10, "open 7; collapse 1; cell 5,1"}}) {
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
}

// The bracket labels 1..24 by variant: the panel opens (only expanded), a box is ticked (and its
// click handler run once more), the edit focused; "-" where the variant names no edit.
TEST_F(HotSpotTest, BracketLabelInputs) {
    struct Row {
        int record, panel;
        const char* v[3];
    };
    const Row rows[] = {
        {1, 2, {"E_Anbauteildicke", "E_Anbauteildicke", "E_Anbauteildicke"}},
        {2, 9, {"E_KonH", "E_2_KonH", "-"}},
        {3,
         3,
         {"+ChB_Randabstand4 E_Randabstand4", "+ChB_Randabstand4 E_Randabstand4",
          "+ChB_Randabstand4 E_Randabstand4"}},
        {4, 9, {"E_KonAr1", "E_2_KonAr1", "E_3_KonAr1"}},
        {5, 9, {"E_KonAr2", "E_2_KonAr2", "E_3_KonAr2"}},
        {6, 10, {"E_KonVyd", "E_2_KonVyd", "E_3_KonVyd"}},
        {7, 10, {"E_KonVxd", "E_2_KonVxd", "E_3_KonVxd"}},
        {8, 9, {"E_KonDS", "E_2_KonDS", "-"}},
        {9, 9, {"E_KonAnz", "E_2_KonAnz", "-"}},
        {10, 10, {"E_KonNd", "E_2_KonNd", "E_3_KonNd"}},
        {11, 3, {"E_BetonDicke", "E_BetonDicke", "E_BetonDicke"}},
        {12,
         2,
         {"+ChB_Langloch E_Zahnschebendicke", "+ChB_Langloch E_Zahnschebendicke",
          "+ChB_Langloch E_Zahnschebendicke"}},
        {13, 9, {"E_KonB", "E_2_KonB", "E_3_KonB"}},
        {14, 10, {"E_KonAx", "-", "E_3_KonAx"}},
        {15, 10, {"E_KonAz", "E_2_KonAz", "-"}},
        {16, 9, {"+ChB_Druckpunkt E_KonBp", "-", "+ChB_3_Druckpunkt E_3_KonBp"}},
        {17, 9, {"+ChB_Druckpunkt E_KonCp", "-", "+ChB_3_Druckpunkt E_3_KonCp"}},
        {18, 10, {"-", "E_2_KonAy", "E_3_KonAy"}},
        {19, 9, {"-", "-", "E_3_KonX"}},
        {20, 10, {"-", "-", "E_3_KonMzd"}},
        {21, 10, {"-", "-", "E_3_KonMyd"}},
        {22, 10, {"-", "-", "E_3_KonMxd"}},
        {23,
         3,
         {"+ChB_Randabstand3 E_Randabstand3", "+ChB_Randabstand3 E_Randabstand3",
          "+ChB_Randabstand3 E_Randabstand3"}},
        {24, 9, {"-", "E_2_KonA", "-"}},
    };
    for (const Row& row : rows) {
        for (int v = 1; v <= 3; ++v) {
            std::string want = "open " + std::to_string(row.panel);
            std::string cell = row.v[v - 1];
            if (cell[0] == '+') {
                const auto space = cell.find(' ');
                const std::string box = cell.substr(1, space - 1);
                want += "; tick " + box + "; click " + box;
                cell = cell.substr(space + 1);
            }
            if (cell != "-") want += "; focus " + cell;
            inputs.log.clear();
            m.input.bracketVariant = v;
            view.bracketLabelHit = row.record;
            drawing::OpenBracketLabelInput(m, view, inputs);
            EXPECT_EQ(inputs.joined(), want) << row.record << " v" << v;
        }
    }
    // the offset's edit only before a calculation
    inputs.log.clear();
    m.input.bracketVariant = 3;
    m.design.results.hasValidResults = 1;
    view.bracketLabelHit = 19;
    drawing::OpenBracketLabelInput(m, view, inputs);
    EXPECT_EQ(inputs.joined(), "open 9");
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
    EXPECT_EQ(inputs.joined(), "open 3; tick ChB_Randabstand4; click ChB_Randabstand4; focus E_Randabstand4");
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
