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

// The free space searched for a text with no place along its part: within this many of its text
// heights (its thickness) of its part's box.
constexpr float kNearHeights = 6;

// AsDrawn: it stood on nothing where drawn; Moved: it moved along its part; Near: no place along its
// part was clear, so it moved to free space near its part, with a leader to the part; Crowded: it
// stood on something there and stayed without the search near its part (the drawing's search used
// up); NoPlace: neither along its part nor in the free space near it was a place clear, so it
// stayed where drawn.
enum class Outcome { AsDrawn, Moved, Crowded, Near, NoPlace };

// A view of a drawing: the box its lines, dots and caption fill, the box its lines and dots alone
// fill and its caption's box as drawn (none yet: empty, right of left).
struct View {
    Box area{};
    Box lines{0, 0, -1, -1};
    Box caption{0, 0, -1, -1};
    bool operator==(const View&) const = default;
};

// A text of a drawing as the choice sees it: where it was drawn and how large, and, once chosen,
// where it stands.
struct Text {
    enum Kind { Plain, Label, Caption } kind = Plain; // a plain text stays where it is
    float left = 0, top = 0;                          // the corner as drawn
    int rotation = 0;                // 0 or turned (a rotated text's corner is its lower left)
    float length = 0, thickness = 0; // along its direction and across it (px)
    float gap = 0;                   // a character's width (px): the room it keeps along its line
    LabelPart part;
    int view = -1; // the view it belongs to (none: -1)
    // the choice: where it is drawn (px) and, when it moved far, its leader
    int x = 0, y = 0;
    bool moved = false;
    bool home = false;   // moved, then back where it was drawn
    bool leader = false; // from its old box to its new one, or (Near) to its part
    int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    Outcome outcome = Outcome::AsDrawn;

    bool operator==(const Text&) const = default;

    // Its box with the corner at (left, top).
    Box at(float left, float top) const {
        return rotation == 0 ? Box{left, top, left + length, top + thickness}
                             : Box{left, top - length, left + thickness, top};
    }
    Box drawnBox() const { return at(static_cast<float>(Px(left)), static_cast<float>(Px(top))); }
    Box placedBox() const { return at(static_cast<float>(x), static_cast<float>(y)); }
};

// Where a label that leaves where its view drew it may stand: its box inside `room` (the canvas,
// within kNearHeights of its thickness of its part's box, inside its view's area grown by that much
// but not above its top, where the caption heads the view) and meeting none of `keepOut` (every
// other view's lines and dots and its caption as drawn).
struct Bound {
    Box room{};
    std::vector<Box> keepOut;
};
Bound BoundOf(const Text& t, const std::vector<View>& views, float width, float height);

// Whether a label moved from `from` to `to` needs a leader to its part: it ends up farther than
// kLeaderGap from where it was drawn and its box does not touch its part.
bool NeedsLeader(const LabelPart& part, const Box& from, const Box& to);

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
// (TooNear). A text standing on nothing stays; else it takes the first clear place along its part (a
// label: within its bound, BoundOf), with a leader where it needs one (a label: NeedsLeader, to its
// part's point; a caption: farther than kLeaderGap, from its old box), or stays where no place is clear. A
// caption that stays sends the moved labels on it back where they were drawn; then a label moved off
// something that has since moved on goes back where it was drawn when it stands on nothing there.
// Then a label standing on or beside a text that found no place (or whose leader crosses it)
// takes another place along its own part where there is one, and that text looks once more. Last,
// each label that still has no place looks for free space near its part (NearPart) and goes there
// with a leader to its part; one that finds none stays where drawn (NoPlace). `views` holds the
// views the texts' `view` numbers name (none: a text may stand in any view's room).
void ChooseTextPlaces(Grid& grid, std::vector<Text>& texts, float width, float height,
                      const std::vector<View>& views = {});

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
// crosses no text, meeting none of `keepOut` (where given); not found where none is or the search's
// work (Grid::work) is past `bound` (the drawing's, unless given).
Place AlongRuns(Grid& grid, const std::vector<Run>& runs, const Box& drawn, int self, const Along& along = {},
                const std::vector<Box>* keepOut = nullptr, std::size_t bound = kWorkPerDrawing);

// The free place nearest its part for the text numbered `self` with no place along its part, on a
// canvas of width x height: within kNearHeights of its thickness of its part's box, inside its
// view's area grown by that much but not above its top (where the caption heads the view) and
// clear of the box of every other view's lines and dots and of its caption (BoundOf); standing kClearance
// clear of everything of `grid` (of a text on its line, the larger of their gaps), with a leader from its box
// to its part's point (LabelPart::leaderX/leaderY; where a text stands on that point, the nearest point of
// the part's line that no text stands on) that crosses no text. A dimension's value first tries its own line
// outside its extension lines, on either side; then the places nearest the part's point come first. A place
// nearer its own part's anchor than any alike part's in `parts` comes before one that is not, and
// (clearOfNeighbours) one neither level nor in line with the point of a neighbouring alike part (in
// its room), where that part's leader would run, before one that is. Not found where
// no place is.
Place NearPart(Grid& grid, const Text& t, int self, const std::vector<LabelPart>& parts,
               const std::vector<View>& views, float width, float height, bool clearOfNeighbours = false);

// The free places near its part for the text numbered `self`, as NearPart looks for them: at most
// `most`; half of them in the order it prefers them, each at least half the text's size across or
// along from those before it; then places a size and a half apart from all before, so that a few
// stand for the far ends of the room; then places a quarter of its size apart, so that labels of
// neighbouring parts may stand in steps beside each other.
std::vector<Box> NearPlaces(Grid& grid, const Text& t, int self, const std::vector<LabelPart>& parts,
                            const std::vector<View>& views, float width, float height, bool clearOfNeighbours,
                            std::size_t most);

// The searches near parts do a bounded amount of work per drawing, as the searches along them.
constexpr std::size_t kNearWorkPerDrawing = 1500000;
// Labels left with no place look near their parts once more, the heap of crowded labels gone, in
// a drawing of at most this many texts (a long channel's hundreds of spacings are not searched twice).
constexpr std::size_t kLookAgainTexts = 200;

} // namespace drawing::placement
