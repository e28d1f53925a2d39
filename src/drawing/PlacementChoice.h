#pragma once

#include <vector>

#include "drawing/PlacementCandidates.h"
#include "drawing/PlacementGrid.h"
#include "drawing/Primitives.h"

// Where each text of a drawing stands: where it was drawn when it stands on nothing there, else the
// first clear place on the runs along its own part (PlacementCandidates.h), kept clear of the
// drawing and of the texts placed before it (PlacementGrid.h).
namespace drawing::placement {

constexpr float kClearance = 4; // px kept between a moved text and what it moved off
constexpr float kLeaderGap = 6; // px between the old and the new box past which a leader is drawn
// The searches do a bounded amount of work per drawing (things looked at), so that a drawing
// crowded with texts (hundreds of anchors' spacings on a long channel) stays quick: past it the
// texts left stay where they were drawn. An ordinary drawing needs a few ten thousand.
constexpr std::size_t kWorkPerDrawing = 25000;
constexpr std::size_t kWorkPerText = 16000;

// AsDrawn: it stood on nothing where drawn; Moved: it moved along its part; Crowded: it stood on
// something there and no place along its part was clear, so it stayed.
enum class Outcome { AsDrawn, Moved, Crowded };

// A text of a drawing as the choice sees it: where it was drawn and how large, and, once chosen,
// where it stands.
struct Text {
    enum Kind { Plain, Label, Caption } kind = Plain; // a plain text stays where it is
    float left = 0, top = 0;                          // the corner as drawn
    int rotation = 0;                // 0 or turned (a rotated text's corner is its lower left)
    float length = 0, thickness = 0; // along its direction and across it (px)
    float gap = 0;                   // a character's width (px): the room it keeps along its line
    LabelPart part;
    // the choice: where it is drawn (px) and, when it moved far, its leader
    int x = 0, y = 0;
    bool moved = false;
    bool home = false; // moved, then back where it was drawn
    bool leader = false;
    int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    Outcome outcome = Outcome::AsDrawn;

    // Its box with the corner at (left, top).
    Box at(float left, float top) const {
        return rotation == 0 ? Box{left, top, left + length, top + thickness}
                             : Box{left, top - length, left + thickness, top};
    }
    Box drawnBox() const { return at(static_cast<float>(Px(left)), static_cast<float>(Px(top))); }
    Box placedBox() const { return at(static_cast<float>(x), static_cast<float>(y)); }
};

// How a text reads and the room it keeps along its line to the texts on that line (a character's
// width), so that two texts side by side are not read as one; 0: none beyond not meeting.
struct Along {
    bool turned = false;
    float gap = 0;
};

// Chooses where the texts stand, in the order drawn, on a canvas of width x height whose lines and
// dots `grid` holds (not sealed yet): the labels first, clear of where the captions drawn before
// them stand as drawn; then the captions, clear of the labels as placed. A text stands on another
// text also where the two run the same way on one line less than the larger of their gaps apart
// (TooNear). A text standing on nothing stays; else it takes the first clear place along its part, with a
// leader when it ends up farther than kLeaderGap from where it was drawn, or stays where no place is clear. A
// caption that stays sends the moved labels on it back where they were drawn; then a label moved off
// something that has since moved on goes back where it was drawn when it stands on nothing there.
// Last, a label standing on or beside a text that found no place (or whose leader crosses it)
// takes another place along its own part where there is one, and that text looks once more.
void ChooseTextPlaces(Grid& grid, std::vector<Text>& texts, float width, float height);

// Where a text goes: its box, and whether a place clear of everything was found.
struct Place {
    Box box{};
    bool found = false;
};

// Whether the text numbered `self` standing at `box` and reading as `along` says stands on nothing
// of `grid` it keeps clear of: the drawing, the texts placed, and where the captions drawn before
// it stand as drawn; a text on its line the larger of their gaps away.
bool ClearAt(Grid& grid, const Box& box, int self, const Along& along = {});

// The first place on the runs, nearest its start on each run and run by run, where the text
// numbered `self` drawn at `drawn` stands kClearance clear of everything of `grid` (of a text on
// its line, the larger of their gaps when that is more) and its leader, where it needs one,
// crosses no text; not found where none is or the drawing's search is used up.
Place AlongRuns(Grid& grid, const std::vector<Run>& runs, const Box& drawn, int self,
                const Along& along = {});

} // namespace drawing::placement
