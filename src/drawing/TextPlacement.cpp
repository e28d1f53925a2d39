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
// The searches do a bounded amount of work per drawing (things looked at), so that a drawing
// crowded with texts (hundreds of anchors' spacings on a long channel) stays quick: past it the
// texts left stay where they were drawn. An ordinary drawing needs a few ten thousand.
constexpr std::size_t kWorkPerDrawing = 25000;
constexpr std::size_t kWorkPerText = 16000;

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
    // Whether the thing is one of the drawing's own (added before the seal).
    bool Drawn(std::size_t i) const { return i < sealed_; }
    // Lists a search fills, kept from one search to the next so that it need not allocate them.
    struct Scratch {
        std::vector<std::pair<float, float>> blocked;
        std::vector<float> places;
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

bool Alike(const LabelPart& a, const LabelPart& b) {
    using Kind = LabelPart::Kind;
    if (a.kind != b.kind || a.kind == Kind::None || a.kind == Kind::Caption) return false;
    return a.kind == Kind::Bolt || a.level() == b.level();
}

std::vector<Run> RunsAlong(const LabelPart& part, const Box& drawn, float width, float height,
                           const std::vector<LabelPart>& others) {
    using Kind = LabelPart::Kind;
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    const float ax = part.anchorX(), ay = part.anchorY();
    std::vector<Run> runs;
    const auto add = [&](bool inX, float at, float from, float to, float start) {
        // inside the canvas, across and along
        if (at < 0 || at > (inX ? height - h : width - w)) return;
        from = std::max(from, 0.0f);
        to = std::min(to, inX ? width - w : height - h);
        // nearer its own anchor than the anchor of any alike part: with the box's centre
        // c = base + t e, |c - A|^2 < |c - B|^2 is 2 t e.(B - A) < |B|^2 - |A|^2 - 2 base.(B - A)
        const double baseX = inX ? w / 2.0 : at + w / 2.0, baseY = inX ? at + h / 2.0 : h / 2.0;
        for (const LabelPart& o : others) {
            if (!Alike(part, o)) continue;
            const double bx = o.anchorX(), by = o.anchorY();
            if (bx == ax && by == ay) continue;
            const double dx = bx - ax, dy = by - ay;
            const double k = inX ? dx : dy;
            const double r = (bx * bx + by * by - ax * ax - ay * ay) - 2 * (baseX * dx + baseY * dy) - 1;
            if (k > 0)
                to = std::min(to, static_cast<float>(std::floor(r / (2 * k))));
            else if (k < 0)
                from = std::max(from, static_cast<float>(std::ceil(r / (2 * k))));
            else if (r < 0)
                return;
        }
        if (from <= to) runs.push_back({inX, at, from, to, start});
    };
    switch (part.kind) {
    case Kind::None:
        break;
    case Kind::Bolt: {
        // down the vertical through the bolt, away from it; then the same on its other side
        const float reach = 4 * h + 20;
        const bool below = (drawn.top + drawn.bottom) / 2 >= ay;
        const float mirrored = 2 * ay - (below ? drawn.bottom : drawn.top) - (below ? 0 : h);
        if (below) {
            add(false, drawn.left, drawn.top, drawn.top + reach, drawn.top);
            add(false, drawn.left, mirrored - reach, mirrored, mirrored);
        } else {
            add(false, drawn.left, drawn.top - reach, drawn.top, drawn.top);
            add(false, drawn.left, mirrored, mirrored + reach, mirrored);
        }
        break;
    }
    case Kind::Dimension:
        // along the line, the centre within its extent; then the same on its other side
        if (part.level()) {
            const float from = std::min(part.x1, part.x2) - w / 2, to = std::max(part.x1, part.x2) - w / 2;
            add(true, drawn.top, from, to, drawn.left);
            add(true, 2 * part.y1 - drawn.bottom, from, to, drawn.left);
        } else {
            const float from = std::min(part.y1, part.y2) - h / 2, to = std::max(part.y1, part.y2) - h / 2;
            add(false, drawn.left, from, to, drawn.top);
            add(false, 2 * part.x1 - drawn.right, from, to, drawn.top);
        }
        break;
    case Kind::Load: {
        // along the arrow's line, the centre within the arrow's extent or, on the side where it
        // was drawn, as far as there and a few of its lengths on
        const bool inX = part.level();
        const float size = inX ? w : h;
        const float c = inX ? (drawn.left + drawn.right) / 2 : (drawn.top + drawn.bottom) / 2;
        const float load = inX ? part.x1 : part.y1, end = inX ? part.x2 : part.y2;
        const float reach = std::min(3 * size + 30, 320.0f);
        float low = std::min({load, end, c}), high = std::max({load, end, c});
        // a label drawn at its load (to a pixel) goes on the way the arrow runs
        const bool onward = std::abs(c - load) > 1 ? c > load : end >= load;
        (onward ? high : low) += onward ? reach : -reach;
        add(inX, inX ? drawn.top : drawn.left, low - size / 2, high - size / 2, inX ? drawn.left : drawn.top);
        break;
    }
    case Kind::Caption: {
        // along its row, a few of its lengths; then along the rows up to its own height lower or
        // higher, a quarter of it at a time, the nearer first (it stays at the head of its view)
        const float reach = std::min(3 * w + 30, 320.0f);
        for (int step = 0; step <= 4; ++step)
            for (const float side : {1.0f, -1.0f}) {
                if (step == 0 && side < 0) continue;
                const float at = std::floor(drawn.top + side * static_cast<float>(step) * h / 4);
                add(true, at, drawn.left - reach, drawn.left + reach, drawn.left);
            }
        break;
    }
    }
    return runs;
}

// Where a text goes: its box, and whether a place clear of everything was found.
struct Place {
    Box box{};
    bool found = false;
};

// What a text keeps clear of: the drawing, the texts placed, and where the captions drawn before
// it stand as drawn (a caption drawn after it keeps clear of it).
bool Other(const Item& it, int self) {
    return it.owner == kNobody || (it.owner >= 0 && it.owner != self && it.owner < self);
}

// Whether a text standing at `box` stands on nothing of `grid`.
bool ClearAt(Grid& grid, const Box& box, int self) {
    return !grid.Any(box, [&](std::size_t i) {
        const Item& it = grid.item(i);
        return Other(it, self) && (it.line ? Through(it.segment(), box) : Meet(it.box, box));
    });
}

// The first place on the runs, nearest its start on each run and run by run, where a text drawn at
// `drawn` stands kClearance clear of everything of `grid` and its leader, where it needs one,
// crosses no text; not found where none is or the drawing's search is used up.
Place AlongRuns(Grid& grid, const std::vector<Run>& runs, const Box& drawn, int self) {
    if (grid.work > kWorkPerDrawing) return {drawn, false};
    const std::size_t enough = std::min(grid.work + kWorkPerText, kWorkPerDrawing);
    const float w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
    auto leaderClear = [&](const Box& b) {
        if (Meet(b, drawn)) return true;
        const Segment leader = Between(drawn, b);
        if (Length(leader) <= PlacingCanvas::kLeaderGap) return true;
        const Box reach{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                        std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
        return !grid.Any(reach, [&](std::size_t i) {
            const Item& it = grid.item(i);
            return Other(it, self) && it.text && Through(leader, it.box);
        });
    };
    std::vector<std::pair<float, float>>& blocked = grid.scratch.blocked;
    std::vector<float>& places = grid.scratch.places;
    for (const Run& run : runs) {
        if (grid.work > enough) break;
        const float size = run.inX ? w : h, thick = run.inX ? h : w;
        const Box sweep = run.inX ? Box{run.from - kClearance, run.at, run.to + w + kClearance, run.at + h}
                                  : Box{run.at, run.from - kClearance, run.at + w, run.to + h + kClearance};
        // the places along the run at which the box would meet something, kClearance kept
        blocked.clear();
        grid.Any(sweep, [&](std::size_t i) {
            const Item& it = grid.item(i);
            if (!Other(it, self)) return false;
            float from = 0, to = 0;
            if (it.line) {
                if (!ExtentInBand(it.segment(), run.inX, run.at, run.at + thick, from, to)) return false;
            } else {
                const Box& o = it.box;
                if (run.inX ? !(o.top < run.at + thick && run.at < o.bottom)
                            : !(o.left < run.at + thick && run.at < o.right))
                    return false;
                from = run.inX ? o.left : o.top;
                to = run.inX ? o.right : o.bottom;
            }
            blocked.emplace_back(from - size - kClearance, to + kClearance);
            return false;
        });
        std::sort(blocked.begin(), blocked.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        grid.work += 4 * blocked.size();
        // the whole place nearest the run's start in each free stretch, nearest first
        places.clear();
        auto take = [&](float low, float high) {
            const float v = std::clamp(run.start, std::ceil(low), std::floor(high));
            if (v >= low && v <= high) places.push_back(v);
        };
        float free = run.from;
        for (const auto& [low, high] : blocked) {
            if (free > run.to) break;
            if (low > free) take(free, std::min(low, run.to));
            free = std::max(free, high);
        }
        if (free <= run.to) take(free, run.to);

        std::sort(places.begin(), places.end(), [&](float a, float c) {
            const float da = std::abs(a - run.start), dc = std::abs(c - run.start);
            return da < dc || (da == dc && a < c);
        });
        for (const float v : places) {
            const Box b = run.inX ? Box{v, run.at, v + w, run.at + h} : Box{run.at, v, run.at + w, v + h};
            if (leaderClear(b)) return {b, true};
        }
    }
    return {drawn, false};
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

namespace {
std::vector<PlacedText>* gLog = nullptr;
unsigned gDrawings = 0;
} // namespace

void LogPlacements(std::vector<PlacedText>* log) {
    gLog = log;
}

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
                             const std::string& text, std::size_t box, TLabelHotSpot* spot,
                             const LabelPart& part) {
    Text t;
    t.part = part;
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
    t.part.kind = LabelPart::Kind::Caption;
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
    // the parts of the labels, each kept nearer its own than an alike one
    std::vector<LabelPart> parts;
    for (const Text& t : texts_)
        if (t.kind == Text::Label && t.part.kind != LabelPart::Kind::None) parts.push_back(t.part);
    std::vector<PlacedText::Outcome> outcomes(texts_.size(), PlacedText::Outcome::AsDrawn);
    for (const Text::Kind kind : {Text::Label, Text::Caption})
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            Text& t = texts_[i];
            if (t.kind != kind) continue;
            const auto x = static_cast<float>(t.x), y = static_cast<float>(t.y);
            const Box from = boxOf(t, x, y);
            const int self = static_cast<int>(i);
            Place to{from, true};
            if (!ClearAt(grid, from, self)) {
                to = AlongRuns(grid, RunsAlong(t.part, from, right, bottom, parts), from, self);
                outcomes[i] = to.found ? PlacedText::Outcome::Moved : PlacedText::Outcome::Crowded;
            }
            // A caption with no place clear stays where it was drawn, clear of the labels as they
            // were drawn: a label placed onto it goes back there.
            if (kind == Text::Caption && !to.found)
                for (std::size_t k = 0; k < texts_.size(); ++k)
                    if (Text& label = texts_[k];
                        label.kind == Text::Label && label.moved &&
                        Meet(boxOf(label, static_cast<float>(label.x), static_cast<float>(label.y)), from)) {
                        Unplace(label);
                        outcomes[k] = PlacedText::Outcome::Crowded;
                    }
            if (to.found && !(to.box == from)) {
                t.moved = true;
                // the corner of a rotated text is its box's lower left
                t.x = Px(to.box.left);
                t.y = Px(t.rotation == 0 ? to.box.top : to.box.bottom);
                if (!Meet(from, to.box)) {
                    const Segment leader = Between(from, to.box);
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
    // A label moved off something that has since moved on (a caption) goes back where it was
    // drawn, when it stands on nothing there now: the drawing's lines and dots, the other texts as
    // they stand and their leaders.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            Text& t = texts_[i];
            if (t.kind != Text::Label || !t.moved) continue;
            const Box drawn = boxOf(t, static_cast<float>(Px(t.left)), static_cast<float>(Px(t.top)));
            const bool onDrawing = grid.Any(drawn, [&](std::size_t k) {
                const Item& it = grid.item(k);
                return grid.Drawn(k) && (it.line ? Through(it.segment(), drawn) : Meet(it.box, drawn));
            });
            const bool onText = std::any_of(texts_.begin(), texts_.end(), [&](const Text& o) {
                if (&o == &t) return false;
                const Segment leader{static_cast<float>(o.lx1), static_cast<float>(o.ly1),
                                     static_cast<float>(o.lx2), static_cast<float>(o.ly2)};
                return Meet(boxOf(o, static_cast<float>(o.x), static_cast<float>(o.y)), drawn) ||
                       (o.leader && Through(leader, drawn));
            });
            if (onDrawing || onText) continue;
            Unplace(t);
            outcomes[i] = PlacedText::Outcome::AsDrawn;
            again = true;
        }
    }
    ++gDrawings;
    if (gLog)
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const Text& t = texts_[i];
            if (t.kind == Text::Plain) continue;
            gLog->push_back({&target_, gDrawings, t.text, t.part,
                             boxOf(t, static_cast<float>(Px(t.left)), static_cast<float>(Px(t.top))),
                             boxOf(t, static_cast<float>(t.x), static_cast<float>(t.y)), outcomes[i]});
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
