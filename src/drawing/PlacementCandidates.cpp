#include "drawing/PlacementCandidates.h"

#include <algorithm>
#include <cmath>

namespace drawing::placement {

bool Alike(const LabelPart& a, const LabelPart& b) {
    using Kind = LabelPart::Kind;
    if (a.kind != b.kind || a.kind == Kind::None || a.kind == Kind::Caption) return false;
    return a.kind == Kind::Bolt || a.level() == b.level();
}

namespace {

// Collects the runs of one label: each run is kept inside the canvas and cut to the places that
// keep the box's centre nearer the label's own anchor than any alike part's.
class Runs {
public:
    const float w, h; // the box's size

    Runs(const LabelPart& part, const Box& drawn, float width, float height,
         const std::vector<LabelPart>& others)
        : w(drawn.right - drawn.left), h(drawn.bottom - drawn.top), part_(part), others_(others),
          width_(width), height_(height) {}

    void Add(bool inX, float at, float from, float to, float start) {
        // inside the canvas, across and along
        if (at < 0 || at > (inX ? height_ - h : width_ - w)) return;
        from = std::max(from, 0.0f);
        to = std::min(to, inX ? width_ - w : height_ - h);
        if (!NearerOwnAnchor(inX, at, from, to)) return;
        if (from <= to) runs_.push_back({inX, at, from, to, start});
    }
    std::vector<Run> Take() { return std::move(runs_); }

private:
    // Cuts [from, to] to the places where the box's centre is nearer its own anchor than the anchor
    // of each alike part; false when no place is. With the centre c = base + t e,
    // |c - A|^2 < |c - B|^2 is 2 t e.(B - A) < |B|^2 - |A|^2 - 2 base.(B - A) (1 px kept).
    bool NearerOwnAnchor(bool inX, float at, float& from, float& to) const {
        const float ax = part_.anchorX(), ay = part_.anchorY();
        const double baseX = inX ? w / 2.0 : at + w / 2.0, baseY = inX ? at + h / 2.0 : h / 2.0;
        for (const LabelPart& o : others_) {
            if (!Alike(part_, o)) continue;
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
                return false;
        }
        return true;
    }

    const LabelPart& part_;
    const std::vector<LabelPart>& others_;
    float width_, height_;
    std::vector<Run> runs_;
};

// Down the vertical through the bolt, away from it; then the same on its other side.
void BoltRuns(Runs& runs, const LabelPart& part, const Box& drawn) {
    const float h = runs.h, ay = part.anchorY();
    const float reach = 4 * h + 20;
    const bool below = (drawn.top + drawn.bottom) / 2 >= ay;
    const float mirrored = 2 * ay - (below ? drawn.bottom : drawn.top) - (below ? 0 : h);
    if (below) {
        runs.Add(false, drawn.left, drawn.top, drawn.top + reach, drawn.top);
        runs.Add(false, drawn.left, mirrored - reach, mirrored, mirrored);
    } else {
        runs.Add(false, drawn.left, drawn.top - reach, drawn.top, drawn.top);
        runs.Add(false, drawn.left, mirrored, mirrored + reach, mirrored);
    }
}

// Along the line, the centre within its extent; then the same on its other side.
void DimensionRuns(Runs& runs, const LabelPart& part, const Box& drawn) {
    const float w = runs.w, h = runs.h;
    if (part.level()) {
        const float from = std::min(part.x1, part.x2) - w / 2, to = std::max(part.x1, part.x2) - w / 2;
        runs.Add(true, drawn.top, from, to, drawn.left);
        runs.Add(true, 2 * part.y1 - drawn.bottom, from, to, drawn.left);
    } else {
        const float from = std::min(part.y1, part.y2) - h / 2, to = std::max(part.y1, part.y2) - h / 2;
        runs.Add(false, drawn.left, from, to, drawn.top);
        runs.Add(false, 2 * part.x1 - drawn.right, from, to, drawn.top);
    }
}

// Along the arrow's line, the centre within the arrow's extent or, on the side where it was drawn,
// as far as there and a few of its lengths on.
void LoadRuns(Runs& runs, const LabelPart& part, const Box& drawn) {
    const bool inX = part.level();
    const float size = inX ? runs.w : runs.h;
    const float c = inX ? (drawn.left + drawn.right) / 2 : (drawn.top + drawn.bottom) / 2;
    const float load = inX ? part.x1 : part.y1, end = inX ? part.x2 : part.y2;
    const float reach = std::min(3 * size + 30, 320.0f);
    float low = std::min({load, end, c}), high = std::max({load, end, c});
    // a label drawn at its load (to a pixel) goes on the way the arrow runs
    const bool onward = std::abs(c - load) > 1 ? c > load : end >= load;
    (onward ? high : low) += onward ? reach : -reach;
    runs.Add(inX, inX ? drawn.top : drawn.left, low - size / 2, high - size / 2,
             inX ? drawn.left : drawn.top);
}

// Along its row, a few of its lengths; then along the rows up to its own height lower or higher, a
// quarter of it at a time, the nearer first (it stays at the head of its view).
void CaptionRuns(Runs& runs, const Box& drawn) {
    const float reach = std::min(3 * runs.w + 30, 320.0f);
    for (int step = 0; step <= 4; ++step)
        for (const float side : {1.0f, -1.0f}) {
            if (step == 0 && side < 0) continue;
            const float at = std::floor(drawn.top + side * static_cast<float>(step) * runs.h / 4);
            runs.Add(true, at, drawn.left - reach, drawn.left + reach, drawn.left);
        }
}

} // namespace

std::vector<Run> RunsAlong(const LabelPart& part, const Box& drawn, float width, float height,
                           const std::vector<LabelPart>& others) {
    using Kind = LabelPart::Kind;
    Runs runs(part, drawn, width, height, others);
    switch (part.kind) {
    case Kind::None:
        break;
    case Kind::Bolt:
        BoltRuns(runs, part, drawn);
        break;
    case Kind::Dimension:
        DimensionRuns(runs, part, drawn);
        break;
    case Kind::Load:
        LoadRuns(runs, part, drawn);
        break;
    case Kind::Caption:
        CaptionRuns(runs, drawn);
        break;
    }
    return runs.Take();
}

} // namespace drawing::placement
