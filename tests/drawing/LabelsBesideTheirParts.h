#pragma once
// Where the labels of one drawing stand against their own parts, as the placement logged them
// (drawing::LogPlacements): a moved label must stand beside its own part, nearer its own bolt,
// dimension or load than any like one and within its part's span, and not be cut by the canvas's
// edge where its view's place was not. A label that found no place along its part and went to the
// free space near it (Near) stands within a few of its text heights of its part's box, with a
// leader from its box to its part's point (a bolt's centre, a dimension line's middle, an arrow's
// point; where a text stands on that point, a point of the part's line). Every moved label (along
// its part or near it) stays in its own view (not above its top, on no other view's lines or
// caption), within a few of its text heights of its part's box, and where it ended up farther than
// the leader gap from where it was drawn without touching its part, its leader runs from its box to
// its part's point and crosses no other text.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/TextPlacement.h"

namespace labels_beside_parts {

using drawing::LabelPart;
using drawing::PlacedText;

// Parts whose labels could be taken for each other: the same kind and, but for bolts, running the
// same way (a bolt's number names the bolt's centre, a dimension value its line's middle, a load
// label the load's point).
inline bool Alike(const LabelPart& a, const LabelPart& b) {
    if (a.kind != b.kind || a.kind == LabelPart::Kind::None || a.kind == LabelPart::Kind::Caption)
        return false;
    const auto level = [](const LabelPart& p) { return std::abs(p.x2 - p.x1) >= std::abs(p.y2 - p.y1); };
    return a.kind == LabelPart::Kind::Bolt || level(a) == level(b);
}
inline float AnchorX(const LabelPart& p) {
    return p.kind == LabelPart::Kind::Dimension ? (p.x1 + p.x2) / 2 : p.x1;
}
inline float AnchorY(const LabelPart& p) {
    return p.kind == LabelPart::Kind::Dimension ? (p.y1 + p.y2) / 2 : p.y1;
}

inline std::string Where(const char* what, const PlacedText& p) {
    return std::string(what) + " \"" + p.text + "\" drawn at " + std::to_string(p.drawn.left) + ',' +
           std::to_string(p.drawn.top) + ", stands at " + std::to_string(p.placed.left) + ',' +
           std::to_string(p.placed.top);
}

// What is wrong with a label placed in the free space near its part (nothing: empty): it stands
// within kNearHeights of its thickness of its part's box, and its leader runs from its box's edge
// to its part's point or, where a text stands on that, to a point of the part's line.
inline std::string NearItsPart(const PlacedText& p) {
    const drawing::placement::Box& b = p.placed;
    const LabelPart& part = p.part;
    const float thickness = p.turned ? b.right - b.left : b.bottom - b.top;
    const float reach = drawing::placement::kNearHeights * thickness + 1;
    const float gapX =
        std::max({0.0f, std::min(part.x1, part.x2) - b.right, b.left - std::max(part.x1, part.x2)});
    const float gapY =
        std::max({0.0f, std::min(part.y1, part.y2) - b.bottom, b.top - std::max(part.y1, part.y2)});
    if (gapX > reach || gapY > reach) return Where("farther from its part than a few text heights:", p);
    if (!p.leader) return Where("moved off its part with no leader:", p);
    const drawing::placement::Segment& l = p.leaderLine;
    const auto at = [](float x, float y, float px, float py) {
        return std::abs(x - px) <= 1 && std::abs(y - py) <= 1;
    };
    const auto onEdge = [&](float x, float y) {
        const bool inX = x >= b.left - 1 && x <= b.right + 1, inY = y >= b.top - 1 && y <= b.bottom + 1;
        return inX && inY &&
               (std::abs(x - b.left) <= 1 || std::abs(x - b.right) <= 1 || std::abs(y - b.top) <= 1 ||
                std::abs(y - b.bottom) <= 1);
    };
    // on the part: its point, or (where a text stands on that) a point of its line
    const auto onPart = [&](float x, float y) {
        if (at(x, y, part.leaderX(), part.leaderY())) return true;
        if (part.kind == LabelPart::Kind::Bolt) return false;
        const float dx = part.x2 - part.x1, dy = part.y2 - part.y1, length2 = dx * dx + dy * dy;
        const float t =
            length2 > 0 ? std::clamp(((x - part.x1) * dx + (y - part.y1) * dy) / length2, 0.0f, 1.0f) : 0;
        return at(x, y, part.x1 + t * dx, part.y1 + t * dy);
    };
    if (!(onEdge(l.x1, l.y1) && onPart(l.x2, l.y2)) && !(onEdge(l.x2, l.y2) && onPart(l.x1, l.y1)))
        return Where("its leader does not run from its box to its part:", p);
    return {};
}

// What is wrong with where a moved label of a part stands against its view and its part, and with
// its leader (nothing: empty): in its own view, within kNearHeights of its thickness of its part's
// box; where it needs a leader (drawing::placement::NeedsLeader), one from its box to its part that
// crosses none of the other texts of `placed`.
inline std::vector<std::string> MovedLabelFaults(const PlacedText& p, const std::vector<PlacedText>& placed) {
    using drawing::placement::Box;
    std::vector<std::string> out;
    const Box& b = p.placed;
    const LabelPart& part = p.part;
    const float thickness = p.turned ? b.right - b.left : b.bottom - b.top;
    const float reach = drawing::placement::kNearHeights * thickness + 1;
    const float gapX =
        std::max({0.0f, std::min(part.x1, part.x2) - b.right, b.left - std::max(part.x1, part.x2)});
    const float gapY =
        std::max({0.0f, std::min(part.y1, part.y2) - b.bottom, b.top - std::max(part.y1, part.y2)});
    if (gapX > reach || gapY > reach)
        out.push_back(Where("farther from its part than a few text heights:", p));
    const auto valid = [](const Box& x) { return x.left <= x.right; };
    if (valid(p.view.area) && b.top < p.view.area.top) out.push_back(Where("above the top of its view:", p));
    for (const drawing::placement::View& o : p.otherViews)
        for (const Box& x : {o.lines, o.caption})
            if (valid(x) && drawing::placement::Meet(x, b))
                out.push_back(Where("in another view:", p) + " on " + std::to_string(x.left) + ',' +
                              std::to_string(x.top) + " to " + std::to_string(x.right) + ',' +
                              std::to_string(x.bottom));
    if (!drawing::placement::NeedsLeader(part, p.drawn, b)) return out;
    if (p.outcome != PlacedText::Outcome::Near) {
        const std::string near = NearItsPart(p);
        if (!near.empty() && near.find("farther") == std::string::npos) out.push_back(near);
    }
    if (p.leader)
        for (const PlacedText& o : placed)
            if (&o != &p && drawing::placement::Through(p.leaderLine, o.placed))
                out.push_back(Where("its leader crosses a text:", p) + ", \"" + o.text + "\" (outcome " +
                              std::to_string(static_cast<int>(o.outcome)) + ")");
    return out;
}

// The labels of one drawing (on a canvas of width x height) that moved away from their parts.
inline std::vector<std::string> AwayFromTheirParts(const std::vector<PlacedText>& placed, float width,
                                                   float height) {
    std::vector<std::string> out;
    const auto inside = [&](const drawing::placement::Box& b) {
        return b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height;
    };
    for (const PlacedText& p : placed) {
        if (p.drawn == p.placed) continue;
        const drawing::placement::Box& drawn = p.drawn;
        const drawing::placement::Box& now = p.placed;
        const float cx = (now.left + now.right) / 2, cy = (now.top + now.bottom) / 2;
        const LabelPart& part = p.part;
        if ((p.outcome == PlacedText::Outcome::Near || p.outcome == PlacedText::Outcome::Moved) &&
            part.kind != LabelPart::Kind::None && part.kind != LabelPart::Kind::Caption)
            for (std::string& f : MovedLabelFaults(p, placed))
                out.push_back(std::move(f));
        if (p.outcome == PlacedText::Outcome::Near) {
            if (NearItsPart(p).empty()) {
                if (inside(drawn) && !inside(now)) out.push_back(Where("cut by the canvas's edge:", p));
            } else {
                out.push_back(NearItsPart(p));
            }
            continue;
        }
        if (part.kind != LabelPart::Kind::Caption) {
            const float own = std::hypot(cx - AnchorX(part), cy - AnchorY(part));
            for (const PlacedText& o : placed)
                if (Alike(part, o.part) &&
                    (AnchorX(o.part) != AnchorX(part) || AnchorY(o.part) != AnchorY(part)) &&
                    !(own < std::hypot(cx - AnchorX(o.part), cy - AnchorY(o.part))))
                    out.push_back(Where("nearer another part's anchor than its own:", p) + ", \"" + o.text +
                                  "\"");
        }
        // within its part's span (a pixel for the whole-pixel corner): a bolt's number on the
        // vertical through its bolt; a dimension value within its line's extent, on its side of
        // the line or mirrored to the other; a load label on its arrow's line, within the arrow's
        // extent or on the side of the load where it was drawn; a caption within its height of
        // where it was drawn
        const auto within = [](float v, float a, float b) {
            return v >= std::min(a, b) - 1 && v <= std::max(a, b) + 1;
        };
        const auto near = [](float a, float b) { return std::abs(a - b) <= 1; };
        const bool level = std::abs(part.x2 - part.x1) >= std::abs(part.y2 - part.y1);
        const float drawnX = (drawn.left + drawn.right) / 2, drawnY = (drawn.top + drawn.bottom) / 2;
        bool inSpan = true;
        switch (part.kind) {
        case LabelPart::Kind::Bolt:
            inSpan = near(cx, part.x1);
            break;
        case LabelPart::Kind::Dimension:
            inSpan =
                level ? within(cx, part.x1, part.x2) && (near(cy, drawnY) || near(cy, 2 * part.y1 - drawnY))
                      : within(cy, part.y1, part.y2) && (near(cx, drawnX) || near(cx, 2 * part.x1 - drawnX));
            break;
        case LabelPart::Kind::Load: {
            const float c = level ? cx : cy, was = level ? drawnX : drawnY;
            const float load = level ? part.x1 : part.y1, end = level ? part.x2 : part.y2;
            // the side where it was drawn; drawn at the load (to a pixel), the way the arrow runs
            const float side = std::abs(was - load) > 1 ? was - load : end - load;
            inSpan = (level ? near(cy, drawnY) : near(cx, drawnX)) &&
                     (within(c, load, end) || (c - load) * side > 0);
            break;
        }
        case LabelPart::Kind::Caption:
            inSpan = std::abs(cy - drawnY) <= drawn.bottom - drawn.top;
            break;
        case LabelPart::Kind::None:
            inSpan = false;
            break;
        }
        if (!inSpan) out.push_back(Where("outside its part's span:", p));
        if (inside(drawn) && !inside(now)) out.push_back(Where("cut by the canvas's edge:", p));
    }
    return out;
}

// The entries of the last drawing placed on `canvas` in the log.
inline std::vector<PlacedText> LastDrawing(const std::vector<PlacedText>& log, const void* canvas) {
    unsigned last = 0;
    for (const PlacedText& p : log)
        if (p.canvas == canvas) last = std::max(last, p.drawing);
    std::vector<PlacedText> out;
    for (const PlacedText& p : log)
        if (p.canvas == canvas && p.drawing == last) out.push_back(p);
    return out;
}

} // namespace labels_beside_parts
