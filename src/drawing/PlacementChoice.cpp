#include "drawing/PlacementChoice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace drawing::placement {

namespace {

// What a text keeps clear of: the drawing, the texts placed, and where the captions drawn before
// it stand as drawn (a caption drawn after it keeps clear of it).
bool Other(const Item& it, int self) {
    return it.owner == kNobody || (it.owner >= 0 && it.owner != self && it.owner < self);
}

// Whether a text moved from `drawn` to `b` needs no leader or one that crosses no text.
bool LeaderClear(Grid& grid, const Box& drawn, const Box& b, int self) {
    if (Meet(b, drawn)) return true;
    const Segment leader = Between(drawn, b);
    if (Length(leader) <= kLeaderGap) return true;
    const Box reach{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                    std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
    return !grid.Any(reach, [&](std::size_t i) {
        const Item& it = grid.item(i);
        return Other(it, self) && it.text && Through(leader, it.box);
    });
}

// The sweep of a run: the area in which the things a box of w x h on it would meet lie.
Box SweepOf(Grid& grid, const Run& run, float w, float h, const Along& along) {
    return Grown(run.inX ? Box{run.from - kClearance, run.at, run.to + w + kClearance, run.at + h}
                         : Box{run.at, run.from - kClearance, run.at + w, run.to + h + kClearance},
                 std::max(along.gap, grid.reach()));
}

// The stretch of the run at which a box of w x h reading as `along` says would meet the thing, in
// `blocked`, where it lies across the run (see BlockedAlong).
void AddBlocked(const Item& it, const Run& run, float w, float h, int self, const Along& along,
                std::vector<std::pair<float, float>>& blocked) {
    if (!Other(it, self)) return;
    const float size = run.inX ? w : h, thick = run.inX ? h : w;
    float from = 0, to = 0, keep = kClearance;
    if (it.line) {
        if (!ExtentInBand(it.segment(), run.inX, run.at, run.at + thick, from, to)) return;
    } else {
        Box o = it.box;
        if (it.text && it.turned == along.turned) {
            // a text on the same line keeps the larger gap along it: along the run when the
            // run follows the line, else the other text's box reaches that far across the run
            const float gap = std::max(along.gap, it.gap);
            if (run.inX != along.turned)
                keep = std::max(keep, gap);
            else
                o = run.inX ? Box{o.left, o.top - gap, o.right, o.bottom + gap}
                            : Box{o.left - gap, o.top, o.right + gap, o.bottom};
        }
        if (run.inX ? !(o.top < run.at + thick && run.at < o.bottom)
                    : !(o.left < run.at + thick && run.at < o.right))
            return;
        from = run.inX ? o.left : o.top;
        to = run.inX ? o.right : o.bottom;
    }
    blocked.emplace_back(from - size - keep, to + keep);
}

// The blocked stretches, gathered: the room of other views (a box there may touch it, not enter
// it) joins them, all ordered by their start.
void FinishBlocked(Grid& grid, const Run& run, float w, float h,
                   std::vector<std::pair<float, float>>& blocked, const std::vector<Box>* keepOut) {
    const float size = run.inX ? w : h, thick = run.inX ? h : w;
    if (keepOut)
        for (const Box& o : *keepOut) {
            if (run.inX ? !(o.top < run.at + thick && run.at < o.bottom)
                        : !(o.left < run.at + thick && run.at < o.right))
                continue;
            blocked.emplace_back((run.inX ? o.left : o.top) - size, run.inX ? o.right : o.bottom);
        }
    std::sort(blocked.begin(), blocked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    grid.work += 4 * blocked.size();
}

// The stretches of the run at which a box of w x h reading as `along` says would meet something of
// `grid`, kClearance kept (from a text on its line, the larger of their gaps when that is more),
// in `blocked`, ordered by their start.
void BlockedAlong(Grid& grid, const Run& run, float w, float h, int self, const Along& along,
                  std::vector<std::pair<float, float>>& blocked, const std::vector<Box>* keepOut = nullptr) {
    blocked.clear();
    grid.Any(SweepOf(grid, run, w, h, along), [&](std::size_t i) {
        AddBlocked(grid.item(i), run, w, h, self, along, blocked);
        return false;
    });
    FinishBlocked(grid, run, w, h, blocked, keepOut);
}

// BlockedAlong for many runs of one direction, one beside the other across the room, whose sweeps
// cover the same cells along the runs: the drawing's things in each line of cells across them are
// gathered once, each with its extent across the runs, so that a run looks only at those that lie
// across it. The work counted and the stretches found are BlockedAlong's.
class RunsAcross {
public:
    RunsAcross(Grid& grid, float w, float h, int self, const Along& along, const std::vector<Box>* keepOut)
        : grid_(grid), w_(w), h_(h), self_(self), along_(along), keepOut_(keepOut),
          seen_(grid.sealed(), kNever) {}

    void Blocked(const Run& run, std::vector<std::pair<float, float>>& blocked) {
        const Box sweep = SweepOf(grid_, run, w_, h_, along_);
        // along the runs (columns for a run in x), then across them
        const auto along = run.inX ? grid_.Cells(true, sweep.left, sweep.right)
                                   : grid_.Cells(false, sweep.top, sweep.bottom);
        const auto across = run.inX ? grid_.Cells(false, sweep.top, sweep.bottom)
                                    : grid_.Cells(true, sweep.left, sweep.right);
        if (lines_.empty() || along != along_cells_ || run.inX != inX_) {
            lines_.clear();
            along_cells_ = along;
            inX_ = run.inX;
        }
        blocked.clear();
        const float thick = run.inX ? h_ : w_, low = run.at, high = run.at + thick;
        if (along.first <= along.second) {
            for (int a = across.first; a <= across.second; ++a)
                gather(a);
            ++call_;
            for (int a = across.first; a <= across.second; ++a) {
                const Line& line = lines_[static_cast<std::size_t>(a)];
                grid_.work += line.looks;
                for (const Thing& t : line.things) {
                    if (seen_[t.id] == call_) continue;
                    seen_[t.id] = call_;
                    // ExtentInBand's test for a line, the test across the run for a box
                    if (t.line ? (t.high <= low || t.low >= high) : !(t.low < high && low < t.high)) continue;
                    AddBlocked(grid_.item(t.id), run, w_, h_, self_, along_, blocked);
                }
            }
        }
        for (std::size_t id = grid_.sealed(); id < grid_.size(); ++id) {
            ++grid_.work;
            const Box& b = grid_.item(id).box;
            if (b.left <= sweep.right && sweep.left <= b.right && b.top <= sweep.bottom &&
                sweep.top <= b.bottom)
                AddBlocked(grid_.item(id), run, w_, h_, self_, along_, blocked);
        }
        FinishBlocked(grid_, run, w_, h_, blocked, keepOut_);
    }

private:
    static constexpr std::uint32_t kNever = 0;
    // a thing of the drawing that lies across a run between `low` and `high`, where it may
    // block it (none that is the text's own)
    struct Thing {
        std::uint32_t id;
        bool line;
        float low, high;
    };
    struct Line {
        bool gathered = false;
        std::size_t looks = 0; // the things Any looks at in its cells
        std::vector<Thing> things;
    };
    // the things of the line of cells `a` across the runs, gathered where not yet
    void gather(int a) {
        const std::size_t k = static_cast<std::size_t>(a);
        if (lines_.size() <= k) lines_.resize(k + 1);
        Line& line = lines_[k];
        if (line.gathered) return;
        line.gathered = true;
        ++call_;
        for (int b = along_cells_.first; b <= along_cells_.second; ++b) {
            const auto [first, last] = inX_ ? grid_.InCell(b, a) : grid_.InCell(a, b);
            line.looks += static_cast<std::size_t>(last - first);
            for (const std::uint32_t* id = first; id != last; ++id) {
                if (seen_[*id] == call_) continue;
                seen_[*id] = call_;
                const Item& it = grid_.item(*id);
                if (!Other(it, self_)) continue;
                Thing t{*id, it.line, 0, 0};
                if (it.line) {
                    const Segment s = it.segment();
                    t.low = std::min(inX_ ? s.y1 : s.x1, inX_ ? s.y2 : s.x2);
                    t.high = std::max(inX_ ? s.y1 : s.x1, inX_ ? s.y2 : s.x2);
                } else {
                    Box o = it.box;
                    if (it.text && it.turned == along_.turned && inX_ == along_.turned) {
                        const float gap = std::max(along_.gap, it.gap);
                        o = inX_ ? Box{o.left, o.top - gap, o.right, o.bottom + gap}
                                 : Box{o.left - gap, o.top, o.right + gap, o.bottom};
                    }
                    t.low = inX_ ? o.top : o.left;
                    t.high = inX_ ? o.bottom : o.right;
                }
                line.things.push_back(t);
            }
        }
    }

    Grid& grid_;
    const float w_, h_;
    const int self_;
    const Along along_;
    const std::vector<Box>* keepOut_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t call_ = kNever;
    std::vector<Line> lines_;
    std::pair<int, int> along_cells_{1, 0};
    bool inX_ = true;
};

// Calls `take(low, high)` for each stretch of the run that the blocked stretches (sorted by their
// start) leave free.
template <class Take>
void ForEachFreeStretch(const Run& run, const std::vector<std::pair<float, float>>& blocked, Take&& take) {
    float free = run.from;
    for (const auto& [low, high] : blocked) {
        if (free > run.to) break;
        if (low > free) take(free, std::min(low, run.to));
        free = std::max(free, high);
    }
    if (free <= run.to) take(free, run.to);
}

// The whole place nearest the run's start in each free stretch between the blocked ones, in
// `places`, nearest the start first.
void FreePlaces(const Run& run, const std::vector<std::pair<float, float>>& blocked,
                std::vector<float>& places) {
    places.clear();
    auto take = [&](float low, float high) {
        const float v = std::clamp(run.start, std::ceil(low), std::floor(high));
        if (v >= low && v <= high) places.push_back(v);
    };
    ForEachFreeStretch(run, blocked, take);
    std::sort(places.begin(), places.end(), [&](float a, float c) {
        const float da = std::abs(a - run.start), dc = std::abs(c - run.start);
        return da < dc || (da == dc && a < c);
    });
}

// Places in each free stretch of the run between the blocked ones, every `step` px from the one
// nearest the run's start both ways to the stretch's ends, in `places`.
void PlacesAcross(const Run& run, const std::vector<std::pair<float, float>>& blocked, float step,
                  std::vector<float>& places) {
    places.clear();
    auto take = [&](float low, float high) {
        low = std::ceil(low);
        high = std::floor(high);
        if (low > high) return;
        const float first = std::clamp(run.start, low, high);
        places.push_back(first);
        for (float v = first - step; v >= low; v -= step)
            places.push_back(v);
        for (float v = first + step; v <= high; v += step)
            places.push_back(v);
        if (places.back() != high) places.push_back(high);
        if (first != low) places.push_back(low);
    };
    ForEachFreeStretch(run, blocked, take);
}

Along AlongOf(const Text& t) {
    return {t.rotation != 0, t.gap};
}

// A moved text back where it was drawn.
void SendHome(Text& t) {
    t.moved = t.leader = false;
    t.home = true;
    t.x = Px(t.left);
    t.y = Px(t.top);
}

// The point of its part a leader from the text numbered `self` runs to: the part's point
// (LabelPart::leaderX/leaderY) or, where a text of `grid` stands on it, the nearest point of the
// part's line (a dimension line, an arrow) that no text stands on; none: the part's point.
struct Point {
    float x = 0, y = 0;
};
Point LeaderEnd(Grid& grid, const LabelPart& part, int self);
// The leader from a box to the point, in the whole pixels it is drawn at (a leader that misses a
// text by a fraction of a pixel may cross it as drawn).
Segment LeaderTo(const Box& b, const Point& p) {
    const Segment s = Between(b, Box{p.x, p.y, p.x, p.y});
    const auto whole = [](float v) { return static_cast<float>(Px(v)); };
    return {whole(s.x1), whole(s.y1), whole(s.x2), whole(s.y2)};
}

// A label of a part (a bolt, a dimension, a load), which a leader joins to its part.
bool OfAPart(const Text& t) {
    return t.kind == Text::Label && t.part.kind != LabelPart::Kind::None &&
           t.part.kind != LabelPart::Kind::Caption;
}

// The text moves from `from` to `to`. A label of a part that needs a leader (NeedsLeader) gets one
// from its box to its part's point; any other text one from its old box to its new one when it ends
// up farther than kLeaderGap. The leader is kept clear of from now on.
void MoveTo(Grid& grid, Text& t, const Box& from, const Box& to, int self) {
    t.moved = true;
    t.leader = false;
    // the corner of a rotated text is its box's lower left
    t.x = Px(to.left);
    t.y = Px(t.rotation == 0 ? to.top : to.bottom);
    Segment leader{};
    if (OfAPart(t)) {
        if (!NeedsLeader(t.part, from, to)) return;
        leader = LeaderTo(to, LeaderEnd(grid, t.part, self));
        if (!(Length(leader) > 0)) return;
    } else {
        if (Meet(from, to)) return;
        leader = Between(from, to);
        if (Length(leader) <= kLeaderGap) return;
    }
    t.leader = true;
    t.lx1 = Px(leader.x1);
    t.ly1 = Px(leader.y1);
    t.lx2 = Px(leader.x2);
    t.ly2 = Px(leader.y2);
    grid.AddLine(leader);
}

// The run cut to the places where a box of w x h lies inside the room; from > to where none is.
Run Within(const Run& run, const Box& room, float w, float h) {
    Run r = run;
    const bool across = run.inX ? (run.at >= room.top && run.at + h <= room.bottom)
                                : (run.at >= room.left && run.at + w <= room.right);
    if (!across) {
        r.from = 1;
        r.to = 0;
        return r;
    }
    r.from = std::max(run.from, run.inX ? room.left : room.top);
    r.to = std::min(run.to, run.inX ? room.right - w : room.bottom - h);
    return r;
}

// Whether a leader crosses a text of `grid` other than the one numbered `self`.
bool LeaderCrossesText(Grid& grid, const Segment& leader, int self);

// The first place along its own part, in its view's bound, for the label numbered `self` drawn at
// `drawn`: the runs along its part (RunsAlong) cut to its bound, kClearance clear of everything, with
// its leader to its part (where it needs one) crossing no text. Not found where none is or the
// drawing's search is used up.
Place AlongPart(Grid& grid, const Text& t, const Box& drawn, int self, const std::vector<LabelPart>& parts,
                const std::vector<View>& views, float width, float height) {
    if (grid.work > kWorkPerDrawing || !OfAPart(t)) return {drawn, false};
    const std::size_t enough = std::min(grid.work + kWorkPerText, kWorkPerDrawing);
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    const Bound bound = BoundOf(t, views, width, height);
    const Along along{t.rotation != 0, t.gap};
    const Point end = LeaderEnd(grid, t.part, self);
    for (const Run& whole : RunsAlong(t.part, drawn, width, height, parts)) {
        if (grid.work > enough) break;
        const Run run = Within(whole, bound.room, w, h);
        if (run.from > run.to) continue;
        BlockedAlong(grid, run, w, h, self, along, grid.scratch.blocked, &bound.keepOut);
        FreePlaces(run, grid.scratch.blocked, grid.scratch.places);
        for (const float v : grid.scratch.places) {
            const Box b = run.inX ? Box{v, run.at, v + w, run.at + h} : Box{run.at, v, run.at + w, v + h};
            if (!NeedsLeader(t.part, drawn, b) || !LeaderCrossesText(grid, LeaderTo(b, end), self))
                return {b, true};
        }
    }
    return {drawn, false};
}

// A caption with no place clear stays where it was drawn, clear of the labels as they were drawn:
// a label placed onto it goes back there.
void SendLabelsOffCaptionHome(std::vector<Text>& texts, const Box& caption) {
    for (Text& label : texts)
        if (label.kind == Text::Label && label.moved && Meet(label.placedBox(), caption)) {
            SendHome(label);
            label.outcome = Outcome::Crowded;
        }
}

// Places text i: where it stands if clear, else along its part; its box joins the grid.
void PlaceOne(Grid& grid, std::vector<Text>& texts, std::size_t i, const std::vector<LabelPart>& parts,
              const std::vector<View>& views, float width, float height) {
    Text& t = texts[i];
    const Box from = t.placedBox();
    const int self = static_cast<int>(i);
    const Along along = AlongOf(t);
    Place to{from, true};
    if (!ClearAt(grid, from, self, along)) {
        if (t.kind == Text::Caption) {
            // a caption moves within its own view: on none of another view's lines or caption; one
            // of a drawing's few, it searches within a bound of its own, so that the labels' search
            // used up does not leave it on another view
            const std::vector<Box> keepOut = BoundOf(t, views, width, height).keepOut;
            to = AlongRuns(grid, RunsAlong(t.part, from, width, height, parts), from, self, along, &keepOut,
                           grid.work + kWorkPerText);
        } else {
            to = AlongPart(grid, t, from, self, parts, views, width, height);
        }
        t.outcome = to.found ? Outcome::Moved : Outcome::Crowded;
    }
    if (t.kind == Text::Caption && !to.found) SendLabelsOffCaptionHome(texts, from);
    if (to.found && !(to.box == from)) MoveTo(grid, t, from, to.box, self);
    if (t.kind == Text::Caption) grid.Drop(self);
    grid.AddText(t.placedBox(), along.turned, along.gap);
}

// Whether a moved text, were it back at `drawn`, would stand on nothing: the drawing's lines and
// dots, the other texts as they stand and their leaders.
bool ClearWhereDrawn(Grid& grid, const std::vector<Text>& texts, const Text& t, const Box& drawn) {
    const bool onDrawing = grid.Any(drawn, [&](std::size_t k) {
        const Item& it = grid.item(k);
        return grid.Drawn(k) && (it.line ? Through(it.segment(), drawn) : Meet(it.box, drawn));
    });
    if (onDrawing) return false;
    return std::none_of(texts.begin(), texts.end(), [&](const Text& o) {
        if (&o == &t) return false;
        const Segment leader{static_cast<float>(o.lx1), static_cast<float>(o.ly1), static_cast<float>(o.lx2),
                             static_cast<float>(o.ly2)};
        return TooNear(o.placedBox(), o.rotation != 0, drawn, t.rotation != 0, std::max(o.gap, t.gap)) ||
               (o.leader && Through(leader, drawn));
    });
}

// A label (a caption too, when asked) moved off something that has since moved on goes back where
// it was drawn, when it stands on nothing there now; until no more does.
void SendLabelsHomeWhereClear(Grid& grid, std::vector<Text>& texts, bool captionsToo = false) {
    for (bool again = true; again;) {
        again = false;
        for (Text& t : texts) {
            if (!(t.kind == Text::Label || (captionsToo && t.kind == Text::Caption)) || !t.moved ||
                !ClearWhereDrawn(grid, texts, t, t.drawnBox()))
                continue;
            SendHome(t);
            t.outcome = Outcome::AsDrawn;
            again = true;
        }
    }
}

// The leader of a moved text, as drawn.
Segment LeaderOf(const Text& t) {
    return {static_cast<float>(t.lx1), static_cast<float>(t.ly1), static_cast<float>(t.lx2),
            static_cast<float>(t.ly2)};
}

// A text that found no place and stays where it was drawn may still stand beside or on a label (or
// that label's leader) that has another place along its own part: the label takes the first such
// place clear of everything, the crowded text where it stands among it, so that the two are not
// read as one. Then the crowded text, where it now stands clear, stands as drawn; else it looks
// once more for a place along its own part. A label with no other place stays.
void MakeRoomBesideCrowded(Grid& grid, std::vector<Text>& texts, const std::vector<LabelPart>& parts,
                           const std::vector<View>& views, float width, float height) {
    // past the drawing's bound on the search's work the texts left stay where they are
    if (grid.work > kWorkPerDrawing ||
        std::none_of(texts.begin(), texts.end(), [](const Text& t) { return t.outcome == Outcome::Crowded; }))
        return;
    // the texts and leaders as they stand now, each one's things known
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> boxOf(texts.size(), kNone), leaderOf(texts.size(), kNone);
    grid.DropAdded();
    const auto add = [&](std::size_t i) {
        const Text& t = texts[i];
        if (t.leader) {
            leaderOf[i] = grid.size();
            grid.AddLine(LeaderOf(t));
            if (grid.size() == leaderOf[i]) leaderOf[i] = kNone;
        }
        boxOf[i] = grid.size();
        grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
        if (grid.size() == boxOf[i]) boxOf[i] = kNone;
    };
    const auto gone = [&](std::size_t i, bool g) {
        for (const std::size_t id : {boxOf[i], leaderOf[i]})
            if (id != kNone) grid.SetGone(id, g);
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].kind != Text::Plain) add(i);
    // the place along its part of the text numbered i, its own things gone
    const auto findPlace = [&](std::size_t i) {
        const Text& t = texts[i];
        const Box drawn = t.drawnBox();
        const int self = static_cast<int>(i);
        if (ClearAt(grid, drawn, self, AlongOf(t))) return Place{drawn, true};
        return AlongPart(grid, t, drawn, self, parts, views, width, height);
    };
    const auto takePlace = [&](std::size_t i, const Place& to) {
        Text& t = texts[i];
        const Box drawn = t.drawnBox();
        t.moved = t.leader = t.home = false;
        t.x = Px(t.left);
        t.y = Px(t.top);
        leaderOf[i] = kNone;
        if (to.box == drawn) {
            t.outcome = Outcome::AsDrawn;
        } else {
            t.outcome = Outcome::Moved;
            const std::size_t before = grid.size();
            MoveTo(grid, t, drawn, to.box, static_cast<int>(i));
            if (grid.size() > before) leaderOf[i] = before;
        }
        boxOf[i] = grid.size();
        grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
        if (grid.size() == boxOf[i]) boxOf[i] = kNone;
    };
    for (std::size_t c = 0; c < texts.size(); ++c) {
        if (texts[c].outcome != Outcome::Crowded) continue;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const Text& t = texts[k];
            const Text& crowded = texts[c];
            if (k == c || t.kind != Text::Label || t.outcome == Outcome::Crowded) continue;
            const Box b = crowded.placedBox();
            if (!TooNear(t.placedBox(), t.rotation != 0, b, crowded.rotation != 0,
                         std::max(t.gap, crowded.gap)) &&
                !(t.leader && Through(LeaderOf(t), b)))
                continue;
            gone(k, true);
            const Place to = findPlace(k);
            if (to.found)
                takePlace(k, to);
            else
                gone(k, false);
        }
        gone(c, true);
        const Place to = findPlace(c);
        if (to.found)
            takePlace(c, to);
        else
            gone(c, false);
    }
}

// Whether a leader crosses a text of `grid` other than the one numbered `self`.
bool LeaderCrossesText(Grid& grid, const Segment& leader, int self) {
    const Box reach{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                    std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
    return grid.Any(reach, [&](std::size_t i) {
        const Item& it = grid.item(i);
        return Other(it, self) && it.text && Through(leader, it.box);
    });
}

Point LeaderEnd(Grid& grid, const LabelPart& part, int self) {
    const auto covered = [&](float x, float y) {
        return grid.Any(Box{x, y, x, y}, [&](std::size_t i) {
            const Item& it = grid.item(i);
            return Other(it, self) && it.text && Meet(Grown(it.box, 1), Box{x, y, x, y});
        });
    };
    const Point p{part.leaderX(), part.leaderY()};
    if (!covered(p.x, p.y) || part.kind == LabelPart::Kind::Bolt) return p;
    const float length = std::hypot(part.x2 - part.x1, part.y2 - part.y1);
    if (!(length > 0)) return p;
    const float ux = (part.x2 - part.x1) / length, uy = (part.y2 - part.y1) / length;
    // the point's place along the line, then outward from it a pixel at a time, both ways
    const float at = (p.x - part.x1) * ux + (p.y - part.y1) * uy;
    for (float d = 1; d <= length; ++d)
        for (const float side : {-1.0f, 1.0f}) {
            const float v = at + side * d;
            if (v < 0 || v > length) continue;
            const float x = part.x1 + ux * v, y = part.y1 + uy * v;
            if (!covered(x, y)) return {x, y};
        }
    return p;
}

// The labels that still have no place, each in the order drawn, look for free space near their
// parts (NearPart), among the texts and leaders as they stand now (with heapAway, the crowded
// labels yet to look stand nowhere, since each will leave where it was drawn, and each keeps out of
// the way of its neighbours' leaders); a label that finds some goes
// there with a leader to its part (Near), one that finds none, and a caption with no place, stays
// (NoPlace); a label that stays looks once more when all have looked. One that stands on nothing
// where drawn, now that another has moved off, stays there. Then a label that still has no place
// and stands on labels of other parts (such as the labels of neighbouring loads), or whose part's
// point a label covers, goes to free space with them: each of them, in the order drawn (else the
// other way round), looks for free space near its own part as if none of them stood where it
// does, so that the leaders of all run clear of the others; where one of them finds none either
// way, all stay as they were. Last, a label whose leader a text that stays where drawn stands on
// looks once more. Past the bound on the search's work the texts left stay crowded.
void PlaceNearParts(Grid& grid, std::vector<Text>& texts, const std::vector<LabelPart>& parts,
                    const std::vector<View>& views, float width, float height, bool heapAway) {
    if (std::none_of(texts.begin(), texts.end(), [](const Text& t) { return t.outcome == Outcome::Crowded; }))
        return;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> boxOf(texts.size(), kNone);
    // the texts and leaders as they stand, but for those `away`
    const auto rebuild = [&](const std::vector<bool>& away) {
        grid.DropAdded();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Text& t = texts[i];
            boxOf[i] = kNone;
            if (t.kind == Text::Plain || away[i]) continue;
            if (t.leader) grid.AddLine(LeaderOf(t));
            boxOf[i] = grid.size();
            grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
            if (grid.size() == boxOf[i]) boxOf[i] = kNone;
        }
    };
    // heapAway: the crowded labels yet to look stand nowhere, each will stand where it finds its
    // place, so that those looking first need not keep clear of (or lead around) the heap where all
    // were drawn
    std::vector<bool> pending(texts.size(), false);
    for (std::size_t i = 0; i < texts.size(); ++i)
        pending[i] = heapAway && texts[i].outcome == Outcome::Crowded && OfAPart(texts[i]);
    rebuild(pending);
    const std::size_t start = grid.work;
    // text c, its box not in the grid, stays where drawn when clear there (unless `away`, where it
    // stood on the others of its group), else looks near its part; its leader and box join the grid
    const auto look = [&](std::size_t c, bool away = false) {
        Text& t = texts[c];
        const int self = static_cast<int>(c);
        t.moved = t.leader = t.home = false;
        t.x = Px(t.left);
        t.y = Px(t.top);
        const Box drawn = t.drawnBox();
        if (!away && ClearAt(grid, drawn, self, AlongOf(t))) {
            t.outcome = Outcome::AsDrawn;
        } else if (OfAPart(t)) {
            const Place to = NearPart(grid, t, self, parts, views, width, height, heapAway);
            t.outcome = to.found ? Outcome::Near : Outcome::NoPlace;
            if (to.found) {
                t.moved = true;
                t.x = Px(to.box.left);
                t.y = Px(t.rotation == 0 ? to.box.top : to.box.bottom);
                const Segment leader = LeaderTo(t.placedBox(), LeaderEnd(grid, t.part, self));
                t.leader = Length(leader) > 0;
                t.lx1 = Px(leader.x1);
                t.ly1 = Px(leader.y1);
                t.lx2 = Px(leader.x2);
                t.ly2 = Px(leader.y2);
                if (t.leader) grid.AddLine(leader);
            }
        } else {
            t.outcome = Outcome::NoPlace;
        }
        boxOf[c] = grid.size();
        grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
        if (grid.size() == boxOf[c]) boxOf[c] = kNone;
    };
    // twice: a label that found no place looks once more after those after it have moved off
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t c = 0; c < texts.size(); ++c) {
            Text& t = texts[c];
            const bool again = pass == 1 && t.outcome == Outcome::NoPlace && t.kind == Text::Label;
            if (!(pass == 0 && t.outcome == Outcome::Crowded) && !again) continue;
            if (grid.work - start > kNearWorkPerDrawing) continue;
            pending[c] = false;
            if (boxOf[c] != kNone) grid.SetGone(boxOf[c], true);
            if (!t.moved) {
                look(c);
                continue;
            }
            // moved along its part before: looks from where it was drawn, its leader gone
            std::vector<bool> away = pending;
            away[c] = true;
            rebuild(away);
            look(c);
        }
    // past the bound on the work, those that did not look stand where drawn again
    if (std::find(pending.begin(), pending.end(), true) != pending.end())
        rebuild(std::vector<bool>(texts.size(), false));
    // a label with no place on labels of neighbouring alike parts: all to free space together
    for (std::size_t c = 0; c < texts.size(); ++c) {
        if (texts[c].outcome != Outcome::NoPlace || !OfAPart(texts[c])) continue;
        if (grid.work - start > kNearWorkPerDrawing) break;
        std::vector<bool> group(texts.size(), false);
        group[c] = true;
        const Text& t = texts[c];
        bool others = false;
        const Box point{t.part.leaderX(), t.part.leaderY(), t.part.leaderX(), t.part.leaderY()};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const Text& o = texts[k];
            if (k == c || !OfAPart(o)) continue;
            const bool on = TooNear(o.placedBox(), o.rotation != 0, t.drawnBox(), t.rotation != 0,
                                    std::max(o.gap, t.gap));
            // the labels it stands on, and any label on the point its leader runs to
            if (!on && !Meet(Grown(o.placedBox(), 1), point)) continue;
            group[k] = others = true;
        }
        if (!others) continue;
        const std::vector<Text> before = texts;
        // in the order drawn, else the other way round
        bool all = false;
        for (const bool reversed : {false, true}) {
            rebuild(group);
            all = true;
            for (std::size_t n = 0; n < texts.size() && all; ++n) {
                const std::size_t k = reversed ? texts.size() - 1 - n : n;
                if (!group[k]) continue;
                look(k, true);
                all = texts[k].outcome != Outcome::NoPlace;
            }
            if (all) break;
            texts = before;
        }
        if (!all) rebuild(std::vector<bool>(texts.size(), false));
    }
    // a leader that a text placed after it (one that stays where drawn) stands on: its label looks
    // once more, among the texts as they stand
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].leader || !OfAPart(texts[i]) || grid.work - start > kNearWorkPerDrawing) continue;
        const Segment leader = LeaderOf(texts[i]);
        const bool crossed = std::any_of(texts.begin(), texts.end(), [&](const Text& o) {
            return &o != &texts[i] && o.kind != Text::Plain && Through(leader, o.placedBox());
        });
        if (!crossed) continue;
        std::vector<bool> away(texts.size(), false);
        away[i] = true;
        rebuild(away);
        look(i, true);
    }
}

// Whether a label or caption stays where drawn on something.
bool Unplaced(const Text& t) {
    return t.outcome == Outcome::NoPlace || t.outcome == Outcome::Crowded;
}

// How many stay where drawn on something.
std::size_t Unplaced(const std::vector<Text>& texts) {
    return static_cast<std::size_t>(
        std::count_if(texts.begin(), texts.end(), [](const Text& t) { return Unplaced(t); }));
}

// How many times a text that found its place (a text that stays on something where drawn has
// none already) is crossed by a leader (first) and stood on by a text with no place (second).
std::pair<std::size_t, std::size_t> PlacedTextsHidden(const std::vector<Text>& texts) {
    std::pair<std::size_t, std::size_t> n{0, 0};
    for (const Text& o : texts) {
        if (o.kind == Text::Plain || Unplaced(o)) continue;
        const Box b = o.placedBox();
        for (const Text& t : texts) {
            if (&t == &o) continue;
            if (t.leader && Through(LeaderOf(t), b)) ++n.first;
            if (Unplaced(t) &&
                TooNear(t.placedBox(), t.rotation != 0, b, o.rotation != 0, std::max(t.gap, o.gap)))
                ++n.second;
        }
    }
    return n;
}

// How many texts cannot be read: those that stay where drawn on something and those they stand on.
std::size_t Unreadable(const std::vector<Text>& texts) {
    std::size_t n = 0;
    for (const Text& o : texts) {
        if (o.kind == Text::Plain) continue;
        const Box b = o.placedBox();
        n += Unplaced(o) || std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
                 return &t != &o && Unplaced(t) &&
                        TooNear(t.placedBox(), t.rotation != 0, b, o.rotation != 0, std::max(t.gap, o.gap));
             });
    }
    return n;
}

// The texts and leaders of `texts` as they stand, but for those `away`, are the grid's texts.
void StandAsPlaced(Grid& grid, const std::vector<Text>& texts, const std::vector<bool>& away) {
    grid.DropAdded();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& t = texts[i];
        if (t.kind == Text::Plain || away[i]) continue;
        if (t.leader) grid.AddLine(LeaderOf(t));
        grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
    }
}

// A place a label of a heap may take: its box, how it got there and its leader to its part (none
// where it is drawn).
struct HeapPlace {
    Box box;
    Outcome outcome = Outcome::AsDrawn;
    bool leader = false;
    Segment line{};
    // the bounds of the box and its leader
    Box reach() const {
        Box r = box;
        if (leader)
            r = {std::min({r.left, line.x1, line.x2}), std::min({r.top, line.y1, line.y2}),
                 std::max({r.right, line.x1, line.x2}), std::max({r.bottom, line.y1, line.y2})};
        return r;
    }
};

// Whether two labels of a heap may take their places together: neither stands on (or beside, on
// its line) the other, kClearance kept, and neither's leader crosses the other's box or runs
// within a pixel of it (a thin line beside a text's cell stays clear of its letters; more room
// would keep neighbours' labels from standing in steps, each leader passing the next).
bool Together(const Text& a, const HeapPlace& pa, const Text& b, const HeapPlace& pb) {
    constexpr float kLeaderOff = 1;
    if (TooNear(Grown(pa.box, kClearance), a.rotation != 0, pb.box, b.rotation != 0, std::max(a.gap, b.gap)))
        return false;
    if (pa.leader && Through(pa.line, Grown(pb.box, kLeaderOff))) return false;
    return !(pb.leader && Through(pb.line, Grown(pa.box, kLeaderOff)));
}

// Labels left with no place, and the labels of their views that left where they were drawn or
// stand on them, take their places together: each's free places near its part (NearPlaces, a few
// that stand for its room), found with none of them standing anywhere, are tried against the
// places the others take, so that no one takes the place another needs and no leader runs through
// another's box; the most of them that find a place so (within a bound on the tries, after which
// the best is mended move by move) take it, the rest stay where drawn. That is kept where fewer are left with
// no place and no more texts that found their place are crossed by a leader or stood on.
void PlaceHeapTogether(Grid& grid, std::vector<Text>& texts, const std::vector<LabelPart>& parts,
                       const std::vector<View>& views, float width, float height) {
    const std::size_t left = Unplaced(texts);
    if (left == 0) return;
    std::vector<bool> heap(texts.size(), false), viewCrowded(views.size() + 1, false);
    for (const Text& t : texts)
        if (Unplaced(t) && OfAPart(t)) viewCrowded[static_cast<std::size_t>(t.view + 1)] = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& t = texts[i];
        if (!OfAPart(t) || !viewCrowded[static_cast<std::size_t>(t.view + 1)]) continue;
        bool on = Unplaced(t) || t.moved;
        for (std::size_t k = 0; k < texts.size() && !on; ++k)
            on = k != i && Unplaced(texts[k]) && OfAPart(texts[k]) &&
                 TooNear(t.placedBox(), t.rotation != 0, texts[k].drawnBox(), texts[k].rotation != 0,
                         std::max(t.gap, texts[k].gap));
        heap[i] = on;
    }
    StandAsPlaced(grid, texts, heap);
    // each one's places: where it was drawn, when clear, then those near its part
    using Mask = std::uint64_t;
    constexpr std::size_t kPlacesEach = 64;
    struct Member {
        std::size_t text;
        std::vector<HeapPlace> places;
        Box reach; // of its boxes and leaders
    };
    std::vector<Member> members;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!heap[i]) continue;
        const Text& t = texts[i];
        const int self = static_cast<int>(i);
        Member m{i, {}, {}};
        if (ClearAt(grid, Grown(t.drawnBox(), kClearance), self, AlongOf(t)))
            m.places.push_back({t.drawnBox()});
        // where it stands now, having found its place
        if (t.moved && !Unplaced(t)) m.places.push_back({t.placedBox(), t.outcome, t.leader, LeaderOf(t)});
        const Point end = LeaderEnd(grid, t.part, self);
        for (const Box& b :
             NearPlaces(grid, t, self, parts, views, width, height, false, kPlacesEach - m.places.size()))
            m.places.push_back({b, Outcome::Near, true, LeaderTo(b, end)});
        if (m.places.empty()) continue;
        m.reach = m.places.front().reach();
        for (const HeapPlace& p : m.places) {
            const Box b = p.reach();
            m.reach = {std::min(m.reach.left, b.left), std::min(m.reach.top, b.top),
                       std::max(m.reach.right, b.right), std::max(m.reach.bottom, b.bottom)};
        }
        members.push_back(std::move(m));
    }
    const std::size_t n = members.size();
    if (n == 0) return;
    // fits(a, c)[b]: the places of member b that may stand beside member a at its place c; members
    // that may stand in each other's way are of one cluster
    std::vector<std::size_t> first(n + 1, 0);
    for (std::size_t a = 0; a < n; ++a)
        first[a + 1] = first[a] + members[a].places.size();
    std::vector<Mask> fitsAll(first[n] * n, 0);
    const auto fits = [&](std::size_t a, std::size_t c) { return &fitsAll[(first[a] + c) * n]; };
    std::vector<std::size_t> cluster(n);
    for (std::size_t a = 0; a < n; ++a)
        cluster[a] = a;
    const auto root = [&](std::size_t a) {
        while (cluster[a] != a)
            a = cluster[a] = cluster[cluster[a]];
        return a;
    };
    const auto every = [&](std::size_t a) {
        return members[a].places.size() >= 64 ? ~Mask{0} : (Mask{1} << members[a].places.size()) - 1;
    };
    std::vector<Box> reachOf;
    for (const Member& m : members)
        for (const HeapPlace& p : m.places)
            reachOf.push_back(p.reach());
    for (std::size_t a = 0; a < n; ++a) {
        const Text& ta = texts[members[a].text];
        for (std::size_t c = 0; c < members[a].places.size(); ++c)
            fits(a, c)[a] = every(a);
        for (std::size_t b = a + 1; b < n; ++b) {
            const Text& tb = texts[members[b].text];
            const float keep = kClearance + std::max(ta.gap, tb.gap) + 1;
            const bool apart = !Meet(Grown(members[a].reach, keep), members[b].reach);
            if (!apart) cluster[root(a)] = root(b);
            for (std::size_t c = 0; c < members[a].places.size(); ++c) {
                if (apart) {
                    fits(a, c)[b] = every(b);
                    continue;
                }
                const Box near = Grown(reachOf[first[a] + c], keep);
                for (std::size_t d = 0; d < members[b].places.size(); ++d)
                    if (!Meet(near, reachOf[first[b] + d]) ||
                        Together(ta, members[a].places[c], tb, members[b].places[d])) {
                        fits(a, c)[b] |= Mask{1} << d;
                        fits(b, d)[a] |= Mask{1} << c;
                    }
                grid.work += members[b].places.size();
            }
            if (apart)
                for (std::size_t d = 0; d < members[b].places.size(); ++d)
                    fits(b, d)[a] = every(a);
        }
    }
    // in each cluster the most members placed, each in the first of its places the others leave:
    // the member with the fewest places left first; one with none left stays where drawn
    constexpr int kStays = -1;
    constexpr std::size_t kSteps = 50000; // tries per cluster
    std::vector<int> taken(n, kStays), best(n, kStays);
    std::vector<bool> done(n, true), inCluster(n, false);
    std::size_t bestCount = 0, steps = 0, clusterSize = 0;
    bool found = false;
    const auto search = [&](const auto& self, std::vector<Mask>& left, std::size_t count) -> void {
        ++steps;
        std::size_t next = n, hopeful = 0;
        int fewest = 65;
        for (std::size_t a = 0; a < n; ++a) {
            if (done[a] || left[a] == 0) continue;
            ++hopeful;
            const int k = std::popcount(left[a]);
            if (k < fewest) {
                fewest = k;
                next = a;
            }
        }
        if (found && count + hopeful <= bestCount) return;
        if (next == n) {
            found = true;
            bestCount = count;
            for (std::size_t a = 0; a < n; ++a)
                if (inCluster[a]) best[a] = taken[a];
            return;
        }
        done[next] = true;
        // its places that leave no place to the fewest others first, each in the order preferred
        std::vector<std::pair<std::size_t, std::size_t>> order; // (others left with none, place)
        for (Mask m = left[next]; m != 0; m &= m - 1) {
            const std::size_t c = static_cast<std::size_t>(std::countr_zero(m));
            std::size_t none = 0;
            for (std::size_t a = 0; a < n; ++a)
                none += !done[a] && left[a] != 0 && (left[a] & fits(next, c)[a]) == 0;
            order.emplace_back(none, c);
        }
        // the counting is work too
        steps += order.size() * n / 64;
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Mask> narrowed(n);
        for (const auto& [none, c] : order) {
            if (steps > kSteps || (found && count + 1 + hopeful - 1 - none <= bestCount)) continue;
            for (std::size_t a = 0; a < n; ++a)
                narrowed[a] = done[a] ? left[a] : left[a] & fits(next, c)[a];
            taken[next] = static_cast<int>(c);
            self(self, narrowed, count + 1);
            if (bestCount == clusterSize) break;
        }
        taken[next] = kStays;
        // or it stays where drawn
        if (bestCount < clusterSize && steps <= kSteps) {
            const Mask keep = left[next];
            left[next] = 0;
            self(self, left, count);
            left[next] = keep;
        }
        done[next] = false;
    };
    // Where the search leaves some of a cluster with no place, its best is mended step by step: each
    // member takes a place (one that stays, its first), then, again and again, one standing in
    // another's way takes the place in the way of the fewest others (among those alike, one at
    // random; now and then any place, so as not to go round in circles), until none stands in
    // another's way or the bound on the moves is reached. Then each takes the first place it
    // prefers that stands in no one's way. Where some are still in each other's way, those in the
    // way of the most stay where drawn, one by one, until the rest stand clear; that is taken where
    // more find a place than the search's best. The moves follow a fixed sequence, so that a drawing
    // comes out the same each time. Returns the moves made.
    const auto repair = [&](std::uint32_t state, bool fromFirst) -> std::size_t {
        constexpr std::size_t kMoves = 6000;
        std::vector<std::size_t> in;
        for (std::size_t a = 0; a < n; ++a)
            if (inCluster[a]) in.push_back(a);
        std::vector<std::size_t> at(n, 0);
        for (const std::size_t a : in)
            at[a] = best[a] == kStays || fromFirst ? 0 : static_cast<std::size_t>(best[a]);
        const auto clash = [&](std::size_t a, std::size_t c, std::size_t b, std::size_t d) {
            return ((fits(a, c)[b] >> d) & 1) == 0;
        };
        const auto inTheWay = [&](std::size_t a, std::size_t c, const std::vector<bool>* staying = nullptr) {
            std::size_t k = 0;
            for (const std::size_t b : in)
                k += b != a && !(staying && (*staying)[b]) && clash(a, c, b, at[b]);
            return k;
        };
        const auto random = [&state](std::size_t below) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return static_cast<std::size_t>(state % static_cast<std::uint32_t>(below));
        };
        std::vector<std::size_t> clashing, alike;
        std::size_t moves = 0;
        for (; moves < kMoves; ++moves) {
            clashing.clear();
            for (const std::size_t a : in)
                if (inTheWay(a, at[a]) > 0) clashing.push_back(a);
            if (clashing.empty()) break;
            const std::size_t a = clashing[random(clashing.size())];
            const std::size_t places = members[a].places.size();
            if (random(10) == 0) {
                at[a] = random(places);
                continue;
            }
            std::size_t fewest = n + 1;
            alike.clear();
            for (std::size_t c = 0; c < places; ++c) {
                const std::size_t k = inTheWay(a, c);
                if (k < fewest) {
                    fewest = k;
                    alike.clear();
                }
                if (k == fewest) alike.push_back(c);
            }
            at[a] = alike[random(alike.size())];
        }
        std::vector<bool> staying(n, false);
        if (clashing.empty()) {
            for (const std::size_t a : in)
                for (std::size_t c = 0; c < at[a]; ++c)
                    if (inTheWay(a, c) == 0) {
                        at[a] = c;
                        break;
                    }
        } else {
            for (;;) {
                std::size_t worst = n, most = 0;
                for (const std::size_t a : in) {
                    if (staying[a]) continue;
                    const std::size_t k = inTheWay(a, at[a], &staying);
                    if (k > most) {
                        most = k;
                        worst = a;
                    }
                }
                if (worst == n) break;
                staying[worst] = true;
            }
        }
        std::size_t count = 0;
        for (const std::size_t a : in)
            count += !staying[a];
        if (count > bestCount) {
            bestCount = count;
            for (const std::size_t a : in)
                best[a] = staying[a] ? kStays : static_cast<int>(at[a]);
        }
        return moves;
    };
    for (std::size_t r = 0; r < n; ++r) {
        if (root(r) != r) continue;
        std::vector<Mask> open(n, 0);
        clusterSize = 0;
        for (std::size_t a = 0; a < n; ++a) {
            inCluster[a] = root(a) == r;
            done[a] = !inCluster[a];
            if (inCluster[a]) {
                open[a] = every(a);
                ++clusterSize;
            }
        }
        found = false;
        bestCount = steps = 0;
        search(search, open, 0);
        grid.work += steps * n;
        // mended from the search's best, then afresh from each one's first place and from the best
        // again, each time along another sequence of moves
        constexpr std::uint32_t kSequences[] = {2463534242u, 12345u, 20264u, 28183u};
        for (std::size_t k = 0; k < std::size(kSequences) && bestCount < clusterSize; ++k)
            grid.work += repair(kSequences[k], k % 2 == 1) * n;
    }
    std::vector<Text> now = texts;
    for (std::size_t d = 0; d < n; ++d) {
        Text& t = now[members[d].text];
        t.moved = t.leader = t.home = false;
        t.x = Px(t.left);
        t.y = Px(t.top);
        if (best[d] == kStays) {
            t.outcome = Outcome::NoPlace;
            continue;
        }
        const HeapPlace& p = members[d].places[static_cast<std::size_t>(best[d])];
        t.outcome = p.outcome;
        if (p.outcome == Outcome::AsDrawn) continue;
        t.moved = true;
        t.x = Px(p.box.left);
        t.y = Px(t.rotation == 0 ? p.box.top : p.box.bottom);
        t.leader = Length(p.line) > 0;
        t.lx1 = Px(p.line.x1);
        t.ly1 = Px(p.line.y1);
        t.lx2 = Px(p.line.x2);
        t.ly2 = Px(p.line.y2);
    }
    const auto before = PlacedTextsHidden(texts), after = PlacedTextsHidden(now);
    if (Unplaced(now) < left && after.first <= before.first && Unreadable(now) <= Unreadable(texts))
        texts = std::move(now);
}

} // namespace

Bound BoundOf(const Text& t, const std::vector<View>& views, float width, float height) {
    const Box drawn = t.drawnBox();
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    const LabelPart& part = t.part;
    const float reach = kNearHeights * t.thickness;
    const Box partBox{std::min(part.x1, part.x2), std::min(part.y1, part.y2), std::max(part.x1, part.x2),
                      std::max(part.y1, part.y2)};
    Bound bound;
    // within `reach` of the part's box, inside the canvas
    Box& room = bound.room;
    room = {std::max(partBox.left - reach - w, 0.0f), std::max(partBox.top - reach - h, 0.0f),
            std::min(partBox.right + reach + w, width), std::min(partBox.bottom + reach + h, height)};
    if (t.view < 0 || static_cast<std::size_t>(t.view) >= views.size()) return bound;
    // inside its view's area grown by `reach` but not above its top; clear of every other view
    const View& own = views[static_cast<std::size_t>(t.view)];
    room = {std::max(room.left, own.area.left - reach), std::max(room.top, own.area.top),
            std::min(room.right, own.area.right + reach), std::min(room.bottom, own.area.bottom + reach)};
    for (const View& o : views) {
        if (&o == &own) continue;
        for (const Box& b : {o.lines, o.caption})
            if (b.left <= b.right) bound.keepOut.push_back(b);
    }
    return bound;
}

bool NeedsLeader(const LabelPart& part, const Box& from, const Box& to) {
    if (Meet(from, to) || Length(Between(from, to)) <= kLeaderGap) return false;
    // touching its part: the part's line (its point, for a bolt) within a pixel of the box
    return !Through(Segment{part.x1, part.y1, part.x2, part.y2}, Grown(to, 1.5f));
}

Place NearPart(Grid& grid, const Text& t, int self, const std::vector<LabelPart>& parts,
               const std::vector<View>& views, float width, float height, bool clearOfNeighbours) {
    const std::vector<Box> places =
        NearPlaces(grid, t, self, parts, views, width, height, clearOfNeighbours, 1);
    if (places.empty()) return {t.drawnBox(), false};
    return {places.front(), true};
}

std::vector<Box> NearPlaces(Grid& grid, const Text& t, int self, const std::vector<LabelPart>& parts,
                            const std::vector<View>& views, float width, float height, bool clearOfNeighbours,
                            std::size_t most) {
    std::vector<Box> found;
    const Box drawn = t.drawnBox();
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    const LabelPart& part = t.part;
    const Bound bound = BoundOf(t, views, width, height);
    const Box& room = bound.room;
    const Box partBox{std::min(part.x1, part.x2), std::min(part.y1, part.y2), std::max(part.x1, part.x2),
                      std::max(part.y1, part.y2)};
    if (room.right - room.left < w || room.bottom - room.top < h) return found;
    const Along along = AlongOf(t);
    const Point end = LeaderEnd(grid, part, self);
    const float px = end.x, py = end.y;
    const float ax = part.anchorX(), ay = part.anchorY();

    // the anchors of the other alike parts, and the points of those in its room, where their
    // leaders run
    std::vector<Point> alikeAnchors, alikePoints;
    for (const LabelPart& o : parts) {
        if (!Alike(part, o) || (o.anchorX() == ax && o.anchorY() == ay)) continue;
        alikeAnchors.push_back({o.anchorX(), o.anchorY()});
        const float ox = o.leaderX(), oy = o.leaderY();
        if (!(ox < room.left || ox > room.right || oy < room.top || oy > room.bottom))
            alikePoints.push_back({ox, oy});
    }
    if (!clearOfNeighbours) alikePoints.clear();

    struct Candidate {
        Box box;
        bool shadow;  // in the way of a neighbouring alike part's leader
        int order;    // 0: a dimension's value on its own line, outside its extension lines
        float length; // of its leader
    };
    std::vector<Candidate> candidates;
    RunsAcross runsAcross(grid, w, h, self, along, &bound.keepOut);
    const auto consider = [&](const Run& run, int order) {
        if (run.from > run.to) return;
        if (order == 0)
            BlockedAlong(grid, run, w, h, self, along, grid.scratch.blocked, &bound.keepOut);
        else
            runsAcross.Blocked(run, grid.scratch.blocked);
        // a few places across each free stretch: the one nearest the part's point may have its
        // leader cross a text where another does not
        PlacesAcross(run, grid.scratch.blocked, 6, grid.scratch.places);
        for (const float v : grid.scratch.places) {
            const Box b = run.inX ? Box{v, run.at, v + w, run.at + h} : Box{run.at, v, run.at + w, v + h};
            // level with or in line with a neighbouring alike part's point: in the way of its leader
            const bool shadow = std::any_of(alikePoints.begin(), alikePoints.end(), [&](const Point& o) {
                return (b.top - kClearance <= o.y && o.y <= b.bottom + kClearance) ||
                       (b.left - kClearance <= o.x && o.x <= b.right + kClearance);
            });
            candidates.push_back({b, shadow, order, Length(LeaderTo(b, end))});
        }
    };
    // a run of places for the box's corner across the room: in x at `at` (a row), else in y
    const auto run = [&](bool inX, float at, float from, float to, float start) {
        if (inX ? (at < room.top || at + h > room.bottom) : (at < room.left || at + w > room.right))
            return Run{inX, at, 1, 0, 0};
        const float low = inX ? room.left : room.top, high = inX ? room.right - w : room.bottom - h;
        return Run{inX, at, std::max(from, low), std::min(to, high), start};
    };
    const float far = 1e6f;
    if (part.kind == LabelPart::Kind::Dimension) {
        // on its own line (or its mirror across the dimension line), outside the extension lines
        if (part.level()) {
            for (const float at : {drawn.top, 2 * part.y1 - drawn.bottom}) {
                consider(run(true, std::floor(at), -far, partBox.left - w, partBox.left - w), 0);
                consider(run(true, std::floor(at), partBox.right, far, partBox.right), 0);
            }
        } else {
            for (const float at : {drawn.left, 2 * part.x1 - drawn.right}) {
                consider(run(false, std::floor(at), -far, partBox.top - h, partBox.top - h), 0);
                consider(run(false, std::floor(at), partBox.bottom, far, partBox.bottom), 0);
            }
        }
    }
    // rows (a level text) or columns (a turned one) across the room, 2 px apart
    constexpr float kStep = 2;
    if (t.rotation == 0) {
        for (float at = std::ceil(room.top); at + h <= room.bottom; at += kStep)
            consider(run(true, at, -far, far, px - w / 2), 1);
    } else {
        for (float at = std::ceil(room.left); at + w <= room.right; at += kStep)
            consider(run(false, at, -far, far, py - h / 2), 1);
    }
    // The places in the order preferred, taken one by one as the passes below look at them: those
    // nearer its own part's anchor than any alike part's first, then those that are not in the way
    // of a neighbour's leader, a dimension's value on its own line, the shorter leader; alike
    // places in the order found (the row it was drawn on first, the left first). Whether a place is
    // nearer an alike part's anchor is worked out only for the places taken from the heap.
    const auto before = [&](std::size_t a, std::size_t b) {
        const Candidate &ca = candidates[a], &cb = candidates[b];
        if (ca.shadow != cb.shadow) return cb.shadow;
        if (ca.order != cb.order) return ca.order < cb.order;
        if (ca.length < cb.length) return true;
        if (cb.length < ca.length) return false;
        return a < b;
    };
    const auto after = [&](std::size_t a, std::size_t b) { return before(b, a); };
    std::vector<std::size_t> heap(candidates.size());
    for (std::size_t k = 0; k < heap.size(); ++k)
        heap[k] = k;
    std::make_heap(heap.begin(), heap.end(), after);
    const auto foreign = [&](const Box& b) {
        const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        const float own = std::hypot(cx - ax, cy - ay);
        return std::any_of(alikeAnchors.begin(), alikeAnchors.end(),
                           [&](const Point& o) { return !(own < std::hypot(cx - o.x, cy - o.y)); });
    };
    std::vector<std::size_t> ordered, foreignOnes;
    std::size_t foreignTaken = 0;
    ordered.reserve(candidates.size());
    // the k-th place in the order preferred (k at most the number ordered so far)
    const auto nth = [&](std::size_t k) -> const Candidate& {
        while (ordered.size() <= k) {
            if (heap.empty()) {
                ordered.push_back(foreignOnes[foreignTaken++]);
                break;
            }
            std::pop_heap(heap.begin(), heap.end(), after);
            const std::size_t c = heap.back();
            heap.pop_back();
            if (foreign(candidates[c].box))
                foreignOnes.push_back(c);
            else
                ordered.push_back(c);
        }
        return candidates[ordered[k]];
    };
    // the texts a leader from the room to its part's point may cross, gathered once
    std::vector<Box> texts;
    const Box reach{std::min(room.left, px) - 1, std::min(room.top, py) - 1, std::max(room.right, px) + 1,
                    std::max(room.bottom, py) + 1};
    grid.Any(reach, [&](std::size_t i) {
        const Item& it = grid.item(i);
        if (Other(it, self) && it.text) texts.push_back(it.box);
        return false;
    });
    const auto crossesText = [&](const Segment& leader) {
        grid.work += texts.size();
        return std::any_of(texts.begin(), texts.end(), [&](const Box& b) { return Through(leader, b); });
    };
    // The places taken, each clear (kClearance kept across the run too, so that the text stands off
    // its own part and its leader shows) and its leader crossing no text, in three passes over the
    // candidates: half of `most` at least half the text's size across or along from each taken
    // before, the nearest first; then, up to `most`, places a size and a half apart, so that a few
    // stand for the far ends of the room too; then places a quarter of its size apart, so that
    // neighbours may stand in steps beside each other.
    std::vector<char> clear(candidates.size(), 0); // 0: not looked at, 1: clear, 2: not
    // (how far apart, in halves of its size; how many of each 64 of `most`)
    constexpr std::pair<float, std::size_t> kPasses[] = {{1.0f, 32}, {3.0f, 64}, {0.5f, 64}};
    for (const auto& pass : kPasses) {
        const float spread = pass.first;
        const std::size_t share = pass.second;
        const std::size_t quota = std::max<std::size_t>(1, most * share / 64);
        for (std::size_t k = 0; k < candidates.size() && found.size() < quota; ++k) {
            if (clear[k] == 2) continue;
            const Candidate& c = nth(k);
            const float cx = c.box.left + c.box.right, cy = c.box.top + c.box.bottom;
            if (std::any_of(found.begin(), found.end(), [&](const Box& f) {
                    return std::abs(f.left + f.right - cx) < w * spread &&
                           std::abs(f.top + f.bottom - cy) < h * spread;
                }))
                continue;
            if (clear[k] == 0)
                clear[k] =
                    ClearAt(grid, Grown(c.box, kClearance), self, along) && !crossesText(LeaderTo(c.box, end))
                        ? 1
                        : 2;
            if (clear[k] == 1) found.push_back(c.box);
        }
    }
    return found;
}

bool ClearAt(Grid& grid, const Box& box, int self, const Along& along) {
    return !grid.Any(Grown(box, std::max(along.gap, grid.reach())), [&](std::size_t i) {
        const Item& it = grid.item(i);
        if (!Other(it, self)) return false;
        if (it.line) return Through(it.segment(), box);
        if (it.text) return TooNear(box, along.turned, it.box, it.turned, std::max(along.gap, it.gap));
        return Meet(it.box, box);
    });
}

Place AlongRuns(Grid& grid, const std::vector<Run>& runs, const Box& drawn, int self, const Along& along,
                const std::vector<Box>* keepOut, std::size_t bound) {
    if (grid.work > bound) return {drawn, false};
    const std::size_t enough = std::min(grid.work + kWorkPerText, bound);
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    for (const Run& run : runs) {
        if (grid.work > enough) break;
        BlockedAlong(grid, run, w, h, self, along, grid.scratch.blocked, keepOut);
        FreePlaces(run, grid.scratch.blocked, grid.scratch.places);
        for (const float v : grid.scratch.places) {
            const Box b = run.inX ? Box{v, run.at, v + w, run.at + h} : Box{run.at, v, run.at + w, v + h};
            if (LeaderClear(grid, drawn, b, self)) return {b, true};
        }
    }
    return {drawn, false};
}

void ChooseTextPlaces(Grid& grid, std::vector<Text>& texts, float width, float height,
                      const std::vector<View>& views) {
    // a text no label or caption drew stays where it is
    for (Text& t : texts) {
        t.x = Px(t.left);
        t.y = Px(t.top);
        if (t.kind == Text::Plain) grid.AddText(t.placedBox(), t.rotation != 0, t.gap);
    }
    grid.Seal();
    // the captions as drawn, until each takes its place: a caption, large, moves only onto room no
    // label takes
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].kind == Text::Caption)
            grid.AddText(texts[i].placedBox(), false, texts[i].gap, static_cast<int>(i));
    // the parts of the labels, each kept nearer its own than an alike one
    std::vector<LabelPart> parts;
    for (const Text& t : texts)
        if (t.kind == Text::Label && t.part.kind != LabelPart::Kind::None) parts.push_back(t.part);
    for (const Text::Kind kind : {Text::Label, Text::Caption})
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].kind == kind) PlaceOne(grid, texts, i, parts, views, width, height);
    SendLabelsHomeWhereClear(grid, texts);
    MakeRoomBesideCrowded(grid, texts, parts, views, width, height);
    const std::vector<Text> crowded = texts;
    PlaceNearParts(grid, texts, parts, views, width, height, false);
    // labels left with no place may find one when the heap of crowded labels moves off together
    // (not in a drawing of hundreds of texts, whose searches stay within their bound on the work),
    // each keeping out of the way of its neighbours' leaders: that is taken where fewer are left
    // and no more texts that found their place are crossed by a leader or stood on
    const std::size_t left = Unplaced(texts);
    if (left > 0 && texts.size() <= kLookAgainTexts) {
        std::vector<Text> first = std::move(texts);
        texts = crowded;
        PlaceNearParts(grid, texts, parts, views, width, height, true);
        const auto before = PlacedTextsHidden(first), now = PlacedTextsHidden(texts);
        if (!(Unplaced(texts) < left && now.first <= before.first && now.second <= before.second))
            texts = std::move(first);
    }
    if (texts.size() <= kLookAgainTexts) PlaceHeapTogether(grid, texts, parts, views, width, height);
    // a label or caption moved off one that has since gone to free space goes back where it was
    // drawn
    SendLabelsHomeWhereClear(grid, texts, true);
}

} // namespace drawing::placement
