// The crowded drawings of loads a few millimetres apart, as the program drew them on a user's screen
// (recorded: the canvas's size, its lines and dots, its views and its texts where their views drew
// them), placed again: every label finds a place, none stands on another, and every moved label
// keeps to its view, within six of its text heights of its part, its leader crossing no text. One
// by one, labels of neighbouring loads took the places the others needed and some stayed where
// drawn, on each other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LabelsBesideTheirParts.h"
#include "drawing/PlacementChoice.h"

namespace placement_crowded_test {

using drawing::LabelPart;
using drawing::PlacedText;
using drawing::placement::Box;
using drawing::placement::Grid;
using drawing::placement::Outcome;
using drawing::placement::Text;
using drawing::placement::View;

// A drawing as recorded: "size w h", "line x1 y1 x2 y2", "box l t r b text", "view" with its area,
// lines and caption boxes, "text kind left top rotation length thickness gap part x1 y1 x2 y2
// pointsAtLoad view words".
struct Recorded {
    float width = 0, height = 0;
    std::vector<std::pair<bool, Box>> things; // a line (its ends as the box's corners) or a dot
    std::vector<View> views;
    std::vector<Text> texts;
    std::vector<std::string> words;
};

Recorded Read(const std::string& path) {
    Recorded r;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string what;
        s >> what;
        if (what == "size") {
            s >> r.width >> r.height;
        } else if (what == "line" || what == "box") {
            Box b;
            s >> b.left >> b.top >> b.right >> b.bottom;
            r.things.emplace_back(what == "line", b);
        } else if (what == "view") {
            View v;
            for (Box* b : {&v.area, &v.lines, &v.caption})
                s >> b->left >> b->top >> b->right >> b->bottom;
            r.views.push_back(v);
        } else if (what == "text") {
            Text t;
            int kind = 0, part = 0, pointsAtLoad = 0;
            s >> kind >> t.left >> t.top >> t.rotation >> t.length >> t.thickness >> t.gap >> part >>
                t.part.x1 >> t.part.y1 >> t.part.x2 >> t.part.y2 >> pointsAtLoad >> t.view;
            t.kind = static_cast<Text::Kind>(kind);
            t.part.kind = static_cast<LabelPart::Kind>(part);
            t.part.pointsAtLoad = pointsAtLoad != 0;
            std::string words;
            std::getline(s >> std::ws, words);
            r.texts.push_back(t);
            r.words.push_back(words);
        }
    }
    return r;
}

TEST(PlacementCrowded, LabelsOfNeighbouringLoadsAllFindTheirPlaces) {
    struct Case {
        const char* file;
        std::size_t labels; // of parts
    };
    // two loads: "50", "25", "150", "100", "1000" twice, per load V_y, V_x, N_d and the top view's
    // V_x, and the section's two; five loads: the spacings "25" four times and "19", "150", "100",
    // "1000" twice, 5 x 4 load labels and the section's two
    // On 1280 x 800 (fitted, five loads; a step out, two loads) the labels' search used up the
    // drawing's bound on the work, and the top view's and the section's captions stayed where drawn,
    // one on the front view, one on the front view's caption; on 1280 x 800 and 1440 x 900 an
    // upright V_y label found no place: the labels placed together had only the places nearest
    // their parts to choose among, and their search stopped at its bound on the tries.
    const Case cases[] = {
        {"crowded_two_loads_1366x768.txt", 16},
        {"crowded_five_loads_1600x1000.txt", 31},
        {"crowded_two_loads_1280x800_zoomed_out.txt", 16},
        {"crowded_five_loads_1280x800.txt", 31},
        {"crowded_five_loads_1440x900.txt", 31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        Recorded r = Read(std::string(QORVANE_TEST_DATA) + "/drawing/" + k.file);
        Grid grid(r.width, r.height);
        for (const auto& [line, b] : r.things)
            if (line)
                grid.AddLine({b.left, b.top, b.right, b.bottom});
            else
                grid.AddBox(b, false);
        std::size_t labels = 0;
        for (const Text& t : r.texts)
            labels += t.kind == Text::Label && t.part.kind != LabelPart::Kind::None;
        EXPECT_EQ(labels, k.labels);
        drawing::placement::ChooseTextPlaces(grid, r.texts, r.width, r.height, r.views);

        std::vector<PlacedText> placed;
        for (std::size_t i = 0; i < r.texts.size(); ++i) {
            const Text& t = r.texts[i];
            if (t.kind == Text::Plain) continue;
            EXPECT_TRUE(t.outcome != Outcome::NoPlace && t.outcome != Outcome::Crowded)
                << '"' << r.words[i] << "\" stays where drawn, outcome " << static_cast<int>(t.outcome);
            placed.push_back(drawing::PlacedTextOf(t, r.words[i], r.views));
        }
        for (const std::string& fault : labels_beside_parts::AwayFromTheirParts(placed, r.width, r.height))
            ADD_FAILURE() << fault;
        // no two read as one: apart, and a character's width apart on one line
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t k2 = i + 1; k2 < placed.size(); ++k2) {
                const float gap = 7; // the labels' character width (px), the least of them
                EXPECT_FALSE(drawing::placement::TooNear(placed[i].placed, placed[i].turned,
                                                         placed[k2].placed, placed[k2].turned, gap))
                    << '"' << placed[i].text << "\" on or beside \"" << placed[k2].text << '"';
            }
    }
}

} // namespace placement_crowded_test
