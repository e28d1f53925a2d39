#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SketchTestSupport.h"

using namespace printdoc;

namespace {

// The printed box of a label: its text as the measurer sizes it, at the place the renderer puts it
// (2 in from the reading start, 1 below the top edge; a turned label reads upwards from the box's
// bottom).
Rect InkBox(const TextObject& t, const TextMeasurer& measurer) {
    const TextExtent e = measurer.measure(t.font.name, t.font.size, t.font.bold, t.text);
    const Rect& b = t.bounds;
    if (t.rotation == 90) return {b.left + 1, b.top + b.height - 2 - e.width, e.height, e.width};
    return {b.left + 2, b.top + 1, e.width, e.height};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

struct SketchLabelTest : sketchtest::SketchFixture {
    std::vector<TextObject> Labels() {
        f.page().objects.clear();
        Sketch();
        return f.texts();
    }
    // Every pair of labels whose printed boxes overlap, one line each.
    std::vector<std::string> Overprints(const std::vector<TextObject>& labels) {
        std::vector<std::string> out;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t k = i + 1; k < labels.size(); ++k)
                if (Overlap(InkBox(labels[i], f.measurer), InkBox(labels[k], f.measurer)))
                    out.push_back("\"" + labels[i].text + "\" on \"" + labels[k].text + "\"");
        return out;
    }
    static size_t Count(const std::vector<TextObject>& labels, const std::string& text) {
        return static_cast<size_t>(
            std::count_if(labels.begin(), labels.end(), [&](const TextObject& t) { return t.text == text; }));
    }
};

// A 6050 mm channel with 31 anchors 200 apart (25 + 30·200 + 25) carrying 50 loads 120 mm apart:
// at the sketch's scale the loads stand a few units apart, far closer than their labels are wide.
void LongChannelFiftyLoads(Document& m) {
    m.input.channelLength = 6050;
    m.input.anchorCountPerProfile[1] = 31;
    m.derived.anchorSpacingPerProfile[1] = 200;
    m.input.loadCount = 50;
    for (size_t j = 1; j <= 50; ++j) {
        m.input.loadX[j] = 100 + 120 * static_cast<float>(j - 1);
        m.input.loadNEdPerProfile[1][j] = 2;
        m.input.loadVyEd[j] = 1;
        m.input.loadVxEd[j] = 0.5f;
    }
}

} // namespace

// No label of the first-page sketch prints over another one or over the dimension it belongs to: for a
// long channel with many loads (labels thinned out and staggered) and for the small sketch of the
// capacity table (hef, anchor length, channel height and fixture labels next to each other).
TEST_F(SketchLabelTest, LabelsNeverOverprint) {
    struct Case {
        const char* what;
        std::function<void(Document&)> set;
        std::vector<std::string> kept; // labels that must stay whatever is thinned out
        int32_t sketchTop = 326;
        int32_t tableMode = 0;
    };
    const std::vector<Case> cases = {
        {"6050 mm channel, 50 loads",
         LongChannelFiftyLoads,
         {"6050", "hef=45", "Vyd1=1.00kN", "Vyd50=1.00kN", "Nd50=2.00kN", "Vxd50=0.50kN"}},
        {"capacity table", [](Document&) {}, {"150", "hef=45", "10", "15", "32"}, 326, 1},
        // Longer input data leave the table's sketch 190 high: s = 190/650 = 0.29.
        {"capacity table, small sketch", [](Document&) {}, {"150", "hef=45", "10", "15", "32"}, 380, 1},
        {"capacity table, 6050 mm channel, 50 loads", LongChannelFiftyLoads, {"6050", "hef=45"}, 326, 1},
        {"default position", [](Document&) {}, {"150", "hef=45", "Vyd1=3.00kN", "Nd1=4.00kN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = sketchtest::DefaultPosition();
        c.set(*m);
        f.engine.frame.reportTableMode = c.tableMode;
        state.sketchTop = c.sketchTop;
        const auto labels = Labels();
        for (const std::string& overprint : Overprints(labels))
            ADD_FAILURE() << overprint;
        for (const std::string& text : c.kept)
            EXPECT_EQ(Count(labels, text), 1u) << text;
    }
}

// A sketch whose labels have room keeps every label: no load label is dropped when the loads stand
// apart.
TEST_F(SketchLabelTest, LabelsWithRoomAreAllKept) {
    m->input.loadCount = 3;
    m->input.channelLength = 1000;
    m->input.anchorCountPerProfile[1] = 3;
    m->derived.anchorSpacingPerProfile[1] = 475;
    for (size_t j = 1; j <= 3; ++j) {
        m->input.loadX[j] = 200 + 300 * static_cast<float>(j - 1);
        m->input.loadNEdPerProfile[1][j] = 4;
        m->input.loadVyEd[j] = 3;
    }
    const auto labels = Labels();
    EXPECT_TRUE(Overprints(labels).empty());
    for (const char* text : {"Vyd1=3.00kN", "Vyd2=3.00kN", "Vyd3=3.00kN", "Nd1=4.00kN", "Nd2=4.00kN",
                             "Nd3=4.00kN", "Vxd1=0.00kN", "Vxd3=0.00kN", "1000"})
        EXPECT_EQ(Count(labels, text), 1u) << text;
}
