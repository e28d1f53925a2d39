#include "drawing/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "drawing/Primitives.h"
#include "model/DrawingState.h"

namespace drawing {

namespace placement {

constexpr canvas::Rgb kGround = 0xFFFFFF; // a white pen paints the ground, not a line
constexpr float kClearance = 4;           // px kept between a moved text and what it moved off
constexpr std::size_t kMostAcross = 16;   // places across tried, nearest first
constexpr float kMostReach = 320;         // px a text moves at most along its direction
// The searches do a bounded amount of work per drawing (things looked at), so that a drawing
// crowded with texts (hundreds of anchors' spacings on a long channel) stays quick: past it the
// texts left stay where they were drawn. An ordinary drawing needs a few ten thousand.
constexpr std::size_t kWorkPerDrawing = 25000;
constexpr std::size_t kWorkPerText = 16000;

struct Box {
    float left, top, right, bottom;
};
struct Segment {
    float x1, y1, x2, y2;
};

bool Meet(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment passes through the inside of the box (along or onto its edge is not through).
bool Through(const Segment& s, const Box& b) {
    float t0 = 0, t1 = 1;
    const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {s.x1 - b.left, b.right - s.x1, s.y1 - b.top, b.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

// The part of the segment within the band between `low` and `high` (in y when bandInY, else in x),
// as its extent along the other axis; false when it does not pass through the band.
bool ExtentInBand(const Segment& s, bool bandInY, float low, float high, float& from, float& to) {
    const float a1 = bandInY ? s.y1 : s.x1, a2 = bandInY ? s.y2 : s.x2;
    const float b1 = bandInY ? s.x1 : s.y1, b2 = bandInY ? s.x2 : s.y2;
    if (std::max(a1, a2) <= low || std::min(a1, a2) >= high) return false;
    float t0 = 0, t1 = 1;
    if (a1 != a2) {
        const float ta = (low - a1) / (a2 - a1), tb = (high - a1) / (a2 - a1);
        t0 = std::max(0.0f, std::min(ta, tb));
        t1 = std::min(1.0f, std::max(ta, tb));
    }
    const float e1 = b1 + (b2 - b1) * t0, e2 = b1 + (b2 - b1) * t1;
    from = std::min(e1, e2);
    to = std::max(e1, e2);
    return true;
}

// The shortest segment between two boxes that do not overlap: from the point of `from` nearest to
// `to` to the point of `to` nearest to that.
Segment Between(const Box& from, const Box& to) {
    auto axis = [](float aLow, float aHigh, float bLow, float bHigh, float& a, float& b) {
        if (aHigh <= bLow) {
            a = aHigh;
            b = bLow;
        } else if (bHigh <= aLow) {
            a = aLow;
            b = bHigh;
        } else {
            a = b = std::floor((std::max(aLow, bLow) + std::min(aHigh, bHigh)) / 2);
        }
    };
    Segment s{};
    axis(from.left, from.right, to.left, to.right, s.x1, s.x2);
    axis(from.top, from.bottom, to.top, to.bottom, s.y1, s.y2);
    return s;
}

float Length(const Segment& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

// A thing of the drawing a text keeps clear of: a line or a box (a dot, a placed text).
constexpr int kNobody = -1; // a thing of no text's own
constexpr int kGone = -2;   // the box of a text that has moved on: nothing keeps clear of it

struct Item {
    Box box{}; // a line's bounds
    bool line = false;
    bool text = false;   // the box of a placed text
    bool rising = false; // a line from the bounds' lower left to their upper right
    int owner = kNobody; // the text whose box it is while the text waits for its place
    Segment segment() const {
        return rising ? Segment{box.left, box.bottom, box.right, box.top}
                      : Segment{box.left, box.top, box.right, box.bottom};
    }
};

// The things of a drawing in square cells over the canvas, so that a box looks only at the few
// things in the cells it covers. The lines and dots of the drawing are added first and sealed into
// the cells at once; the texts placed and their leaders, few, are added after and looked at one by
// one.
class Grid {
public:
    Grid(float width, float height)
        : cell_(std::max(32.0f, std::ceil(std::max(width, height) / 128))),
          columns_(std::max(1, static_cast<int>(std::ceil(width / cell_)))),
          rows_(std::max(1, static_cast<int>(std::ceil(height / cell_)))) {
        items_.reserve(16384);
    }

    const Item& item(std::size_t i) const { return items_[i]; }
    // Lists a search fills, kept from one search to the next so that it need not allocate them.
    struct Scratch {
        std::vector<std::size_t> things;
        std::vector<std::pair<float, float>> acrossExtents;
        std::vector<std::vector<std::uint32_t>> bins;
        std::vector<unsigned> looked;
        unsigned look = 0;
        std::vector<std::pair<float, float>> blocked;
        std::vector<float> places;
        std::vector<float> acrossPlaces;
    } scratch;
    std::size_t work = 0; // things the searches looked at

    void AddBox(const Box& b, bool text, int owner = kNobody) { add({b, false, text, false, owner}); }
    // The boxes of `owner` added since the seal count no more.
    void Drop(int owner) {
        for (std::size_t id = sealed_; id < items_.size(); ++id)
            if (items_[id].owner == owner) items_[id].owner = kGone;
    }
    void AddLine(const Segment& s) {
        add({{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)},
             true,
             false,
             (s.x1 < s.x2) != (s.y1 < s.y2) && s.x1 != s.x2 && s.y1 != s.y2,
             kNobody});
    }

    // Puts the things added so far into their cells.
    void Seal() {
        const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
        offsets_.assign(cellCount + 1, 0);
        for (std::uint32_t id = 0; id < items_.size(); ++id)
            ForCells(items_[id], [&](std::size_t cell) { ++offsets_[cell + 1]; });
        for (std::size_t c = 0; c < cellCount; ++c)
            offsets_[c + 1] += offsets_[c];
        ids_.resize(offsets_[cellCount]);
        std::vector<std::uint32_t> filled(offsets_.begin(), offsets_.end() - 1);
        for (std::uint32_t id = 0; id < items_.size(); ++id)
            ForCells(items_[id], [&](std::size_t cell) { ids_[filled[cell]++] = id; });
        sealed_ = items_.size();
        seen_.assign(items_.size(), 0);
    }

    // Calls f(index) once for each thing in the cells that `area` covers and each thing added since
    // the seal that meets it, until f returns true; returns whether one did.
    template <class F> bool Any(const Box& area, F f) {
        ++stamp_;
        const auto [c0, c1] = Span(area.left, area.right, columns_);
        const auto [r0, r1] = Span(area.top, area.bottom, rows_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                                         static_cast<std::size_t>(c);
                for (std::uint32_t k = offsets_[cell]; k < offsets_[cell + 1]; ++k) {
                    ++work;
                    const std::uint32_t id = ids_[k];
                    if (seen_[id] == stamp_) continue;
                    seen_[id] = stamp_;
                    if (f(id)) return true;
                }
            }
        for (std::size_t id = sealed_; id < items_.size(); ++id) {
            ++work;
            const Box& b = items_[id].box;
            if (b.left <= area.right && area.left <= b.right && b.top <= area.bottom &&
                area.top <= b.bottom && f(id))
                return true;
        }
        return false;
    }

private:
    void add(const Item& item) {
        const Box& b = item.box;
        // wholly outside the canvas: nothing there to keep clear of
        if (b.right < 0 || b.bottom < 0 || b.left > static_cast<float>(columns_) * cell_ ||
            b.top > static_cast<float>(rows_) * cell_)
            return;
        items_.push_back(item);
    }
    // Calls f(cell) for each cell the thing lies in.
    template <class F> void ForCells(const Item& it, F f) const {
        const Box& b = it.box;
        const auto [c0, c1] = Span(b.left, b.right, columns_);
        const auto [r0, r1] = Span(b.top, b.bottom, rows_);
        const auto cell = [&](int c, int r) {
            f(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c));
        };
        const Segment s = it.segment();
        if (!it.line || c0 == c1 || s.y1 == s.y2) {
            for (int c = c0; c <= c1; ++c)
                for (int r = r0; r <= r1; ++r)
                    cell(c, r);
            return;
        }
        for (int c = c0; c <= c1; ++c) {
            // the rows the line passes through within this column
            const float xa = std::max(b.left, static_cast<float>(c) * cell_);
            const float xb = std::min(b.right, static_cast<float>(c + 1) * cell_);
            const float ya = s.y1 + (s.y2 - s.y1) * (xa - s.x1) / (s.x2 - s.x1);
            const float yb = s.y1 + (s.y2 - s.y1) * (xb - s.x1) / (s.x2 - s.x1);
            const auto [first, last] =
                Span(std::max(b.top, std::min(ya, yb) - 1), std::min(b.bottom, std::max(ya, yb) + 1), rows_);
            for (int r = first; r <= last; ++r)
                cell(c, r);
        }
    }
    // The cells from `low` to `high` (px) along an axis of `count` cells, kept within the grid;
    // first > last when the span lies wholly outside.
    std::pair<int, int> Span(float low, float high, int count) const {
        if (!(high >= 0) || !(low < static_cast<float>(count) * cell_)) return {1, 0};
        const int first = std::max(0, static_cast<int>(std::floor(low / cell_)));
        const int last = std::min(count - 1, static_cast<int>(std::floor(high / cell_)));
        return {first, last};
    }

    float cell_;
    int columns_, rows_;
    std::vector<Item> items_;
    std::size_t sealed_ = 0;
    std::vector<std::uint32_t> offsets_; // cell c holds ids_[offsets_[c]] up to ids_[offsets_[c + 1]]
    std::vector<std::uint32_t> ids_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

// Where a text goes: its corner, and whether a place clear of everything was found.
struct Place {
    float left = 0, top = 0;
    bool found = false;
};

// The least move of a text of `length` by `thick` px turned by `rotation` from its corner (left,
// top) to a place inside a canvas of `right` x `bottom` px where it stands on nothing of `grid`
// and its leader, if it needs one, crosses no text: along its own direction if there is one
// within reach, else across and along.
Place Search(Grid& grid, float left, float top, int rotation, float length, float thick, float right,
             float bottom, int self) {
    // what a text keeps clear of: the drawing, the texts placed, and where the captions drawn
    // before it stand as drawn (a caption drawn after it keeps clear of it)
    const auto other = [self](const Item& it) {
        return it.owner == kNobody || (it.owner >= 0 && it.owner != self && it.owner < self);
    };
    const bool level = rotation == 0;
    auto boxAt = [&](float l, float t) {
        return level ? Box{l, t, l + length, t + thick} : Box{l, t - length, l + thick, t};
    };
    // a drawing that used up its search stays as drawn from here on
    if (grid.work > kWorkPerDrawing) return {left, top, false};
    const std::size_t enough = std::min(grid.work + kWorkPerText, kWorkPerDrawing);
    const Box start = boxAt(left, top);
    const bool inside = start.left >= 0 && start.top >= 0 && start.right <= right && start.bottom <= bottom;
    if (inside && !grid.Any(start, [&](std::size_t i) {
            const Item& it = grid.item(i);
            return other(it) && (it.line ? Through(it.segment(), start) : Meet(it.box, start));
        }))
        return {left, top, true};

    // What lies near: along the text's own direction up to a few of its lengths, across it up to a
    // few of its thicknesses.
    const float along = std::min(3 * length + 30, kMostReach),
                across = std::min(4 * thick + 30, kMostReach / 2);
    const Box near =
        level ? Box{start.left - along, start.top - across, start.right + along, start.bottom + across}
              : Box{start.left - across, start.top - along, start.right + across, start.bottom + along};
    Grid::Scratch& k = grid.scratch;
    std::vector<std::size_t>& things = k.things;
    things.clear();
    // their extents across (y of a level text, x of a rotated one), for a quick look past those
    // that miss a band
    std::vector<std::pair<float, float>>& acrossExtents = k.acrossExtents;
    acrossExtents.clear();
    grid.Any(near, [&](std::size_t i) {
        const Item& it = grid.item(i);
        if (other(it) && it.box.left <= near.right && near.left <= it.box.right &&
            it.box.top <= near.bottom && near.top <= it.box.bottom) {
            things.push_back(i);
            acrossExtents.emplace_back(level ? it.box.top : it.box.left,
                                       level ? it.box.bottom : it.box.right);
        }
        return false;
    });

    // The things in bands across, each as thick as the text, so that a place across looks only at
    // those in its one or two bands.
    const float binLow = level ? near.top : near.left;
    const float binSize = std::max(thick, 1.0f);
    const auto binOf = [&](float v) { return static_cast<int>(std::floor((v - binLow) / binSize)); };
    const int binCount = binOf(level ? near.bottom : near.right) + 1;
    std::vector<std::vector<std::uint32_t>>& bins = k.bins;
    if (bins.size() < static_cast<std::size_t>(std::max(binCount, 1)))
        bins.resize(static_cast<std::size_t>(binCount));
    for (int b = 0; b < binCount; ++b)
        bins[static_cast<std::size_t>(b)].clear();
    for (std::size_t i = 0; i < things.size(); ++i) {
        const int first = std::max(0, binOf(acrossExtents[i].first));
        const int last = std::min(binCount - 1, binOf(acrossExtents[i].second));
        for (int b = first; b <= last; ++b)
            bins[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(i));
        grid.work += static_cast<std::size_t>(std::max(0, last - first + 1));
    }
    std::vector<unsigned>& looked = k.looked;
    if (looked.size() < things.size()) looked.resize(things.size(), k.look);
    unsigned& look = k.look;

    // A leader, where the text needs one at (l, t), crosses no text.
    auto leaderClear = [&](float l, float t) {
        const Box b = boxAt(l, t);
        if (Meet(b, start)) return true;
        const Segment leader = Between(start, b);
        if (Length(leader) <= PlacingCanvas::kLeaderGap) return true;
        const Box reach{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                        std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
        return !grid.Any(reach, [&](std::size_t i) {
            const Item& it = grid.item(i);
            return other(it) && it.text && Through(leader, it.box);
        });
    };

    // The corner along the text's direction (x of a level text, y of a rotated one) runs within
    // the canvas and the reach.
    const float was = level ? left : top;
    const float lowest = std::max(level ? 0.0f : length, was - along);
    const float highest = std::min(level ? right - length : bottom, was + along);
    // The nearest whole place to `was` in each stretch along where the text, its corner across at
    // `at`, stands kClearance clear of everything near; nearest first.
    std::vector<std::pair<float, float>>& blocked = k.blocked;
    std::vector<float>& places = k.places;
    auto placesAlong = [&](float at) {
        places.clear();
        blocked.clear();
        ++look;
        for (int bin = std::max(0, binOf(at)); bin <= std::min(binCount - 1, binOf(at + thick)); ++bin)
            for (const std::uint32_t j : bins[static_cast<std::size_t>(bin)]) {
                ++grid.work;
                if (looked[j] == look) continue;
                looked[j] = look;
                if (acrossExtents[j].second < at || acrossExtents[j].first > at + thick) continue;
                const Item& it = grid.item(things[j]);
                float from = 0, to = 0;
                if (it.line) {
                    if (!ExtentInBand(it.segment(), level, at, at + thick, from, to)) continue;
                } else {
                    const Box& o = it.box;
                    if (level ? !(o.top < at + thick && at < o.bottom)
                              : !(o.left < at + thick && at < o.right))
                        continue;
                    from = level ? o.left : o.top;
                    to = level ? o.right : o.bottom;
                }
                // the corners at which the text would meet it
                if (level)
                    blocked.emplace_back(from - length - kClearance, to + kClearance);
                else
                    blocked.emplace_back(from - kClearance, to + length + kClearance);
            }
        std::sort(blocked.begin(), blocked.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        grid.work += 4 * blocked.size();
        auto take = [&](float low, float high) {
            const float v = std::clamp(was, std::ceil(low), std::floor(high));
            if (v >= low && v <= high) places.push_back(v);
        };
        float free = lowest;
        for (const auto& [low, high] : blocked) {
            if (free > highest) break;
            if (low > free) take(free, std::min(low, highest));
            free = std::max(free, high);
        }
        if (free <= highest) take(free, highest);
        std::sort(places.begin(), places.end(), [&](float a, float c) {
            return std::abs(a - was) < std::abs(c - was) || (std::abs(a - was) == std::abs(c - was) && a < c);
        });
    };

    // along its own direction first
    const float acrossAt = level ? top : left;
    placesAlong(acrossAt);
    for (const float v : places)
        if (level ? leaderClear(v, top) : leaderClear(left, v))
            return level ? Place{v, top, true} : Place{left, v, true};

    // else the least move across and along, inside the canvas
    if (grid.work > enough) return {left, top, false};
    const float acrossHighest = (level ? bottom : right) - thick;
    std::vector<float>& acrossPlaces = k.acrossPlaces;
    acrossPlaces.clear();
    auto addAcross = [&](float v) {
        v = std::floor(v);
        if (std::abs(v - acrossAt) <= across && v >= 0 && v <= acrossHighest) acrossPlaces.push_back(v);
    };
    for (const std::size_t i : things) {
        const Box& o = grid.item(i).box;
        if (level) {
            addAcross(o.bottom + kClearance);
            addAcross(o.top - kClearance - thick);
        } else {
            addAcross(o.right + kClearance);
            addAcross(o.left - kClearance - thick);
        }
    }
    const auto nearer = [&](float a, float c) {
        return std::abs(a - acrossAt) < std::abs(c - acrossAt) ||
               (std::abs(a - acrossAt) == std::abs(c - acrossAt) && a < c);
    };
    std::sort(acrossPlaces.begin(), acrossPlaces.end());
    acrossPlaces.erase(std::unique(acrossPlaces.begin(), acrossPlaces.end()), acrossPlaces.end());
    if (acrossPlaces.size() > kMostAcross) {
        std::nth_element(acrossPlaces.begin(), acrossPlaces.begin() + kMostAcross, acrossPlaces.end(),
                         nearer);
        acrossPlaces.resize(kMostAcross);
    }
    std::sort(acrossPlaces.begin(), acrossPlaces.end(), nearer);
    Place best{left, top, false};
    float bestMove = -1;
    for (const float a : acrossPlaces) {
        if (grid.work > enough || (bestMove >= 0 && std::abs(a - acrossAt) >= bestMove)) break;
        placesAlong(a);
        for (const float v : places) {
            const float move = std::abs(a - acrossAt) + std::abs(v - was);
            if (bestMove >= 0 && move >= bestMove) break;
            if (level ? leaderClear(v, a) : leaderClear(a, v)) {
                bestMove = move;
                best = level ? Place{v, a, true} : Place{a, v, true};
                break;
            }
        }
    }
    return best;
}

} // namespace placement

namespace {

canvas::TColor Bgr(canvas::Rgb c) {
    return color::bgr(color::rgbRed(c), color::rgbGreen(c), color::rgbBlue(c));
}

// The target takes the pen (brush) in force before a call drawn with it.
void UsePen(canvas::Canvas& c, const canvas::Pen& p) {
    if (c.pen() == p) return;
    c.setPenColor(Bgr(p.color));
    c.setPenWidth(p.width);
    c.setPenStyle(p.style);
}
void UseBrush(canvas::Canvas& c, canvas::Rgb b) {
    if (c.brushColor() != b) c.setBrushColor(Bgr(b));
}

} // namespace

PlacingCanvas::PlacingCanvas(canvas::Canvas& target, DrawingState& m)
    : target_(target), m_(m), grid_(std::make_unique<placement::Grid>(static_cast<float>(target.width()),
                                                                      static_cast<float>(target.height()))) {
    resize(target.width(), target.height());
    // the drawing goes on with the pen, brush and font in force
    setPenColor(Bgr(target.pen().color));
    setPenWidth(target.pen().width);
    setPenStyle(target.pen().style);
    setBrushColor(Bgr(target.brushColor()));
    const canvas::Font& f = target.font();
    setFont(f.face, f.height, f.weight, f.escapement);
    setFontColor(Bgr(f.color));
    moveTo(target.penPosition().x, target.penPosition().y);
}

PlacingCanvas::~PlacingCanvas() = default;

void PlacingCanvas::addText(Text t) {
    t.font = font();
    t.brush = brushColor();
    texts_.push_back(std::move(t));
}

void PlacingCanvas::drawLine(canvas::Point from, canvas::Point to) {
    UsePen(target_, pen());
    target_.moveTo(from.x, from.y);
    target_.lineTo(to.x, to.y);
    if (pen().color != placement::kGround)
        grid_->AddLine({static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                        static_cast<float>(to.y)});
}
void PlacingCanvas::drawRectangle(int left, int top, int right, int bottom) {
    UsePen(target_, pen());
    UseBrush(target_, brushColor());
    target_.rectangle(left, top, right, bottom);
    if (pen().color == placement::kGround) return;
    // the outline's four sides; the right and bottom edges of the box are excluded
    const auto a = static_cast<float>(left), b = static_cast<float>(top);
    const auto c = static_cast<float>(right - 1), d = static_cast<float>(bottom - 1);
    for (const placement::Segment& side : {placement::Segment{a, b, c, b}, placement::Segment{c, b, c, d},
                                           placement::Segment{c, d, a, d}, placement::Segment{a, d, a, b}})
        grid_->AddLine(side);
}
void PlacingCanvas::drawEllipse(int left, int top, int right, int bottom) {
    UsePen(target_, pen());
    UseBrush(target_, brushColor());
    target_.ellipse(left, top, right, bottom);
    if (pen().color != placement::kGround || brushColor() != placement::kGround)
        grid_->AddBox({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                       static_cast<float>(bottom)},
                      false);
}
void PlacingCanvas::drawText(int x, int y, const std::string& text) {
    Text t;
    t.text = text;
    t.left = static_cast<float>(x);
    t.top = static_cast<float>(y);
    t.rotation = font().escapement;
    t.length = static_cast<float>(textWidth(text));
    t.thickness = static_cast<float>(textHeight(text));
    addText(std::move(t));
}

void PlacingCanvas::LabelOut(float left, float top, int rotation, float length, float thickness,
                             const std::string& text, std::size_t box, TLabelHotSpot* spot) {
    Text t;
    t.text = text;
    t.left = left;
    t.top = top;
    t.rotation = rotation;
    t.length = length;
    t.thickness = thickness;
    t.kind = Text::Label;
    t.box = box;
    t.spot = spot;
    addText(std::move(t));
}

void PlacingCanvas::CaptionOut(float left, float top, float width, float height, const std::string& text,
                               std::size_t box) {
    Text t;
    t.text = text;
    t.left = left;
    t.top = top;
    t.length = width;
    t.thickness = height;
    t.kind = Text::Caption;
    t.box = box;
    addText(std::move(t));
}

template <class F> int PlacingCanvas::measuring(F f) const {
    const canvas::Font saved = target_.font();
    target_.setFont(font().face, font().height, font().weight, font().escapement);
    const int value = f();
    target_.setFont(saved.face, saved.height, saved.weight, saved.escapement);
    return value;
}
int PlacingCanvas::measureWidth(const std::string& text) const {
    return measuring([&] { return target_.textWidth(text); });
}
int PlacingCanvas::measureHeight(const std::string& text) const {
    return measuring([&] { return target_.textHeight(text); });
}

void PlacingCanvas::Finish() {
    using namespace placement;
    Grid& grid = *grid_;
    const auto right = static_cast<float>(width());
    const auto bottom = static_cast<float>(height());
    auto boxOf = [](const Text& t, float left, float top) {
        return t.rotation == 0 ? Box{left, top, left + t.length, top + t.thickness}
                               : Box{left, top - t.length, left + t.thickness, top};
    };
    // a text no label or caption drew stays where it is
    for (Text& t : texts_) {
        t.x = Px(t.left);
        t.y = Px(t.top);
        if (t.kind == Text::Plain)
            grid.AddBox(boxOf(t, static_cast<float>(t.x), static_cast<float>(t.y)), true);
    }
    grid.Seal();
    // A label back where it was drawn, its box and record with it.
    const auto Unplace = [&](Text& t) {
        t.moved = t.leader = false;
        t.x = Px(t.left);
        t.y = Px(t.top);
        const Box drawn = boxOf(t, t.left, t.top);
        if (t.box < m_.viewLabelBoxes.size())
            m_.viewLabelBoxes[t.box] = ViewTextBox{drawn.left, drawn.top, drawn.right, drawn.bottom};
        if (t.spot) {
            t.spot->left = t.left;
            t.spot->top = t.top;
        }
    };
    // The labels first, in the order drawn, clear of where the captions drawn before them stand
    // as drawn; then the captions, clear of the labels as placed: a caption, large, moves only onto
    // room no label takes.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (const Text& t = texts_[i]; t.kind == Text::Caption)
            grid.AddBox(boxOf(t, static_cast<float>(t.x), static_cast<float>(t.y)), true,
                        static_cast<int>(i));
    for (const Text::Kind kind : {Text::Label, Text::Caption})
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            Text& t = texts_[i];
            if (t.kind != kind) continue;
            const auto x = static_cast<float>(t.x), y = static_cast<float>(t.y);
            const Place to =
                Search(grid, x, y, t.rotation, t.length, t.thickness, right, bottom, static_cast<int>(i));
            // A caption with no place clear stays where it was drawn, clear of the labels as they
            // were drawn: a label placed onto it goes back there.
            if (kind == Text::Caption && !to.found)
                for (Text& label : texts_)
                    if (label.kind == Text::Label && label.moved &&
                        Meet(boxOf(label, static_cast<float>(label.x), static_cast<float>(label.y)),
                             boxOf(t, x, y)))
                        Unplace(label);
            if (to.found && (to.left != x || to.top != y)) {
                t.moved = true;
                t.x = Px(to.left);
                t.y = Px(to.top);
                const Box from = boxOf(t, x, y), now = boxOf(t, to.left, to.top);
                if (!Meet(from, now)) {
                    const Segment leader = Between(from, now);
                    if (Length(leader) > kLeaderGap) {
                        t.leader = true;
                        t.lx1 = Px(leader.x1);
                        t.ly1 = Px(leader.y1);
                        t.lx2 = Px(leader.x2);
                        t.ly2 = Px(leader.y2);
                        grid.AddLine(leader);
                    }
                }
            }
            const Box placed = boxOf(t, static_cast<float>(t.x), static_cast<float>(t.y));
            if (t.kind == Text::Caption) grid.Drop(static_cast<int>(i));
            grid.AddBox(placed, true);
            if (!t.moved) continue;
            const ViewTextBox box{placed.left, placed.top, placed.right, placed.bottom};
            if (t.kind == Text::Label) {
                if (t.box < m_.viewLabelBoxes.size()) m_.viewLabelBoxes[t.box] = box;
                if (t.spot) {
                    t.spot->left = static_cast<float>(t.x);
                    t.spot->top = static_cast<float>(t.y);
                }
            } else if (t.box < m_.viewCaptionBoxes.size()) {
                m_.viewCaptionBoxes[t.box] = box;
            }
        }

    // the texts over the drawing, in the order drawn, each after its leader
    canvas::Canvas& c = target_;
    for (const Text& t : texts_) {
        if (t.leader) {
            UsePen(c, {t.font.color, 1, canvas::PenStyle::Solid});
            c.moveTo(t.lx1, t.ly1);
            c.lineTo(t.lx2, t.ly2);
        }
        UseBrush(c, t.brush);
        if (!(c.font() == t.font)) {
            c.setFont(t.font.face, t.font.height, t.font.weight, t.font.escapement);
            c.setFontColor(Bgr(t.font.color));
        }
        c.textOut(t.x, t.y, t.text);
    }
    UsePen(c, pen());
    UseBrush(c, brushColor());
    c.setFont(font().face, font().height, font().weight, font().escapement);
    c.setFontColor(Bgr(font().color));
    c.moveTo(penPosition().x, penPosition().y);
}

void DrawPlaced(canvas::Canvas& c, DrawingState& m, const std::function<void(canvas::Canvas&)>& draw) {
    if (c.width() <= 0 || c.height() <= 0) {
        draw(c);
        return;
    }
    PlacingCanvas placing(c, m);
    draw(placing);
    placing.Finish();
}

} // namespace drawing
