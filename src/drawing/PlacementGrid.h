#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// What the texts of a drawing keep clear of: the drawing's lines and dots and the texts placed,
// kept in square cells over the canvas so that a box looks only at the few things near it.
namespace drawing::placement {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box&) const = default;
};

struct Segment {
    float x1, y1, x2, y2;
};

// Whether two boxes overlap (touching edges do not).
bool Meet(const Box& a, const Box& b);
// Whether two texts stand too near to be read apart: their boxes overlap, or both run the same
// way (turned or level) on one line (their extents across it overlap) with less than `gap` px
// between them along it.
bool TooNear(const Box& a, bool aTurned, const Box& b, bool bTurned, float gap);
// The box grown by `by` px on every side.
Box Grown(const Box& b, float by);
// Whether the segment passes through the inside of the box (along or onto its edge is not through).
bool Through(const Segment& s, const Box& b);
// The part of the segment within the band between `low` and `high` (in y when bandInY, else in x),
// as its extent along the other axis; false when it does not pass through the band.
bool ExtentInBand(const Segment& s, bool bandInY, float low, float high, float& from, float& to);
// The shortest segment between two boxes that do not overlap: from the point of `from` nearest to
// `to` to the point of `to` nearest to that.
Segment Between(const Box& from, const Box& to);
float Length(const Segment& s);

// A thing of the drawing a text keeps clear of: a line or a box (a dot, a placed text).
constexpr int kNobody = -1; // a thing of no text's own
constexpr int kGone = -2;   // the box of a text that has moved on: nothing keeps clear of it

struct Item {
    Box box{}; // a line's bounds
    bool line = false;
    bool text = false;   // the box of a placed text
    bool rising = false; // a line from the bounds' lower left to their upper right
    bool turned = false; // a text that reads upwards
    float gap = 0;       // the room a text keeps along its line to another text: a character's width
    int owner = kNobody; // the text whose box it is while the text waits for its place
    Segment segment() const {
        return rising ? Segment{box.left, box.bottom, box.right, box.top}
                      : Segment{box.left, box.top, box.right, box.bottom};
    }
    bool operator==(const Item&) const = default;
};

// The things of a drawing in square cells over a canvas of width x height px. The lines and dots
// of the drawing are added first and sealed into the cells at once; the texts placed and their
// leaders, few, are added after and looked at one by one. A thing wholly outside the canvas is
// not kept.
class Grid {
public:
    Grid(float width, float height);

    const Item& item(std::size_t i) const { return items_[i]; }
    std::size_t size() const { return items_.size(); }
    // Whether the thing is one of the drawing's own (added before the seal).
    bool Drawn(std::size_t i) const { return i < sealed_; }
    // Lists a search fills, kept from one search to the next so that it need not allocate them.
    struct Scratch {
        std::vector<std::pair<float, float>> blocked;
        std::vector<float> places;
    } scratch;
    std::size_t work = 0; // things the searches looked at

    void AddBox(const Box& b, bool text, int owner = kNobody) {
        add({b, false, text, false, false, 0, owner});
    }
    // A text's box, reading upwards when turned, keeping `gap` px to the texts on its line.
    void AddText(const Box& b, bool turned, float gap, int owner = kNobody);
    // The largest room a text added keeps along its line (how far beyond a box to look for texts).
    float reach() const { return reach_; }
    void AddLine(const Segment& s);
    // The boxes of `owner` added since the seal count no more.
    void Drop(int owner);
    // The things added since the seal (texts and leaders) count no more, to be added again; the
    // numbers they had name nothing from now on.
    void DropAdded();
    // The thing added since the seal counts no more (gone), or again (not gone).
    void SetGone(std::size_t id, bool gone);
    // Puts the things added so far into their cells.
    void Seal();

    // Calls f(index) once for each thing in the cells that `area` covers and each thing added since
    // the seal that meets it, until f returns true; returns whether one did.
    template <class F> bool Any(const Box& area, F f);

    // The columns (in x, else the rows) of cells from `low` to `high` (px), as Any looks at them;
    // first > last where none is.
    std::pair<int, int> Cells(bool inX, float low, float high) const {
        return Span(low, high, inX ? columns_ : rows_);
    }
    // The things of the drawing (added before the seal) in the cell, one number each time Any looks
    // at one there.
    std::pair<const std::uint32_t*, const std::uint32_t*> InCell(int column, int row) const {
        const std::size_t cell = Cell(column, row);
        return {ids_.data() + offsets_[cell], ids_.data() + offsets_[cell + 1]};
    }
    std::size_t sealed() const { return sealed_; }

private:
    void add(const Item& item);
    // Calls f(cell) for each cell the thing lies in (a slanted line: those it passes through).
    template <class F> void ForCells(const Item& it, F f) const;
    // The cells from `low` to `high` (px) along an axis of `count` cells, kept within the grid;
    // first > last when the span lies wholly outside.
    std::pair<int, int> Span(float low, float high, int count) const;
    std::size_t Cell(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    float cell_;
    int columns_, rows_;
    std::vector<Item> items_;
    std::size_t sealed_ = 0;
    float reach_ = 0;
    std::vector<std::uint32_t> offsets_; // cell c holds ids_[offsets_[c]] up to ids_[offsets_[c + 1]]
    std::vector<std::uint32_t> ids_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

template <class F> bool Grid::Any(const Box& area, F f) {
    ++stamp_;
    const auto [c0, c1] = Span(area.left, area.right, columns_);
    const auto [r0, r1] = Span(area.top, area.bottom, rows_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = Cell(c, r);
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
        if (b.left <= area.right && area.left <= b.right && b.top <= area.bottom && area.top <= b.bottom &&
            f(id))
            return true;
    }
    return false;
}

} // namespace drawing::placement
