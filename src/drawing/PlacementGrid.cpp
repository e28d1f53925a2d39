/*
 * Holds the geometric tests the searches for text places rely on, and the grid that narrows those
 * tests to things nearby. Things are first appended to one list; Seal then sorts their numbers
 * into cells, and whatever is added later stays outside the cells and is scanned one by one. Seal
 * has to run before a search with Any, which reads the cell tables it builds. A thing's number is
 * its index in the list, so it holds until DropAdded cuts the list back.
 */
#include "drawing/PlacementGrid.h"

#include <algorithm>
#include <cmath>

namespace drawing::placement {

bool Meet(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool TooNear(const Box& a, bool aTurned, const Box& b, bool bTurned, float gap) {
    if (Meet(a, b)) return true;
    if (aTurned != bTurned || !(gap > 0)) return false;
    // Only one of the two differences can be positive, so the larger is the room between them: a
    // ending at 50 and b starting at 53 leave 3, too near for a gap of 6.
    if (!aTurned)
        return a.top < b.bottom && b.top < a.bottom && std::max(b.left - a.right, a.left - b.right) < gap;
    return a.left < b.right && b.left < a.right && std::max(b.top - a.bottom, a.top - b.bottom) < gap;
}

Box Grown(const Box& b, float by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// Clips the segment against the four edges in turn, keeping the stretch t0 to t1 of it that is
// still inside. From x 0 to 10 against a box from 2 to 4 leaves 0.2 to 0.4.
bool Through(const Segment& s, const Box& b) {
    float t0 = 0, t1 = 1;
    const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {s.x1 - b.left, b.right - s.x1, s.y1 - b.top, b.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: no crossing to compute, and dividing would be by zero. On the
        // edge or beyond it counts as outside.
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
    // Strict, so a segment that only touches a corner, where both ends are equal, is not through.
    return t0 < t1;
}

bool ExtentInBand(const Segment& s, bool bandInY, float low, float high, float& from, float& to) {
    const float a1 = bandInY ? s.y1 : s.x1, a2 = bandInY ? s.y2 : s.x2;
    const float b1 = bandInY ? s.x1 : s.y1, b2 = bandInY ? s.x2 : s.y2;
    if (std::max(a1, a2) <= low || std::min(a1, a2) >= high) return false;
    float t0 = 0, t1 = 1;
    // A segment level with the band lies in it whole and keeps 0 to 1. Otherwise, from (0,0) to
    // (100,50) with a band in y of 10 to 20, the shares are 0.2 and 0.4, giving 20 to 40.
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

namespace {

// Along one axis: the facing ends of two extents, or, where they overlap, the middle of the overlap.
void FacingEnds(float aLow, float aHigh, float bLow, float bHigh, float& a, float& b) {
    if (aHigh <= bLow) {
        a = aHigh;
        b = bLow;
    } else if (bHigh <= aLow) {
        a = aLow;
        b = bHigh;
    } else {
        // One shared coordinate keeps the segment straight across this axis: 0 to 10 and 4 to 20
        // overlap from 4 to 10 and give 7.
        a = b = std::floor((std::max(aLow, bLow) + std::min(aHigh, bHigh)) / 2);
    }
}

} // namespace

Segment Between(const Box& from, const Box& to) {
    Segment s{};
    FacingEnds(from.left, from.right, to.left, to.right, s.x1, s.x2);
    FacingEnds(from.top, from.bottom, to.top, to.bottom, s.y1, s.y2);
    return s;
}

float Length(const Segment& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

// Cells grow with the canvas so that neither side has more than 128: a longer side of 5000 px
// gives cells of 40 px.
Grid::Grid(float width, float height)
    : cell_(std::max(32.0f, std::ceil(std::max(width, height) / 128))),
      columns_(std::max(1, static_cast<int>(std::ceil(width / cell_)))),
      rows_(std::max(1, static_cast<int>(std::ceil(height / cell_)))) {
    items_.reserve(16384);
}

void Grid::AddLine(const Segment& s) {
    // The bounds lose the direction of the line, so the flag records which diagonal it was. Level
    // and upright lines need none.
    add({{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)},
         true,
         false,
         (s.x1 < s.x2) != (s.y1 < s.y2) && s.x1 != s.x2 && s.y1 != s.y2,
         false,
         0,
         kNobody});
}

void Grid::AddText(const Box& b, bool turned, float gap, int owner) {
    add({b, false, true, false, turned, gap, owner});
    // Never lowered when texts are dropped, so it stays an upper limit for the texts still there.
    reach_ = std::max(reach_, gap);
}

void Grid::Drop(int owner) {
    // The entry keeps its place so that other numbers stay valid. Any still passes it on, so the
    // callback has to check the owner.
    for (std::size_t id = sealed_; id < items_.size(); ++id)
        if (items_[id].owner == owner) items_[id].owner = kGone;
}

void Grid::DropAdded() {
    // gone for good: a search need not step over them
    items_.resize(sealed_);
}

void Grid::SetGone(std::size_t id, bool gone) {
    if (id >= sealed_ && id < items_.size()) items_[id].owner = gone ? kGone : kNobody;
}

template <class F> void Grid::ForCells(const Item& it, F f) const {
    const Box& b = it.box;
    const auto [c0, c1] = Span(b.left, b.right, columns_);
    const auto [r0, r1] = Span(b.top, b.bottom, rows_);
    const Segment s = it.segment();
    // Bounds one column wide or level are filled cell by cell. This also takes every upright line,
    // so the division by x2 - x1 below is never by zero.
    if (!it.line || c0 == c1 || s.y1 == s.y2) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r)
                f(Cell(c, r));
        return;
    }
    for (int c = c0; c <= c1; ++c) {
        // the rows the line passes through within this column
        const float xa = std::max(b.left, static_cast<float>(c) * cell_);
        const float xb = std::min(b.right, static_cast<float>(c + 1) * cell_);
        const float ya = s.y1 + (s.y2 - s.y1) * (xa - s.x1) / (s.x2 - s.x1);
        const float yb = s.y1 + (s.y2 - s.y1) * (xb - s.x1) / (s.x2 - s.x1);
        // The extra pixel each way absorbs rounding at cell borders. With 32 px cells, a line from
        // (0,0) to (320,320) takes rows 4 to 6 in column 5, not all eleven.
        const auto [first, last] =
            Span(std::max(b.top, std::min(ya, yb) - 1), std::min(b.bottom, std::max(ya, yb) + 1), rows_);
        for (int r = first; r <= last; ++r)
            f(Cell(c, r));
    }
}

void Grid::Seal() {
    const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    // Counts are stored one slot ahead, so the running sum turns them into starts: 2, 0 and 3
    // things become 0, 2, 2, 5.
    offsets_.assign(cellCount + 1, 0);
    for (std::uint32_t id = 0; id < items_.size(); ++id)
        ForCells(items_[id], [&](std::size_t cell) { ++offsets_[cell + 1]; });
    for (std::size_t c = 0; c < cellCount; ++c)
        offsets_[c + 1] += offsets_[c];
    ids_.resize(offsets_[cellCount]);
    // A separate write position per cell, as offsets_ must keep the starts. Both passes must visit
    // the same cells, or the lists would overrun.
    std::vector<std::uint32_t> filled(offsets_.begin(), offsets_.end() - 1);
    for (std::uint32_t id = 0; id < items_.size(); ++id)
        ForCells(items_[id], [&](std::size_t cell) { ids_[filled[cell]++] = id; });
    sealed_ = items_.size();
    // Any raises its stamp before comparing, so zero means not yet seen. Later things need no
    // mark, being scanned once each.
    seen_.assign(items_.size(), 0);
}

void Grid::add(const Item& item) {
    const Box& b = item.box;
    // wholly outside the canvas: nothing there to keep clear of
    if (b.right < 0 || b.bottom < 0 || b.left > static_cast<float>(columns_) * cell_ ||
        b.top > static_cast<float>(rows_) * cell_)
        return;
    items_.push_back(item);
}

std::pair<int, int> Grid::Span(float low, float high, int count) const {
    // Written as negations so that a NaN also gives the empty span, over which the callers' loops
    // do not run.
    if (count <= 0 || !(high >= 0) || !(low < static_cast<float>(count) * cell_)) return {1, 0};
    // bounded before the conversion: a coordinate far off the canvas is no whole number of cells
    const auto cellOf = [&](float v) {
        return static_cast<int>(std::clamp(std::floor(v / cell_), 0.0f, static_cast<float>(count - 1)));
    };
    return {cellOf(low), cellOf(high)};
}

} // namespace drawing::placement
