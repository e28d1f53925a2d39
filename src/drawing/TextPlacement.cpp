/*
 * Holds back the texts of a drawing until its lines are known, then draws each at the place chosen
 * by placement::ChooseTextPlaces. DrawPlaced wraps the target in a PlacingCanvas: lines and shapes
 * go on to the target at once and are noted in the grid, while texts, labels and captions are only
 * collected. Finish has to follow the drawing; it settles the places, writes them back to
 * DrawingState, logs them if asked and draws the texts on top. texts_ and drawn_ run in parallel,
 * so entry i of both describes one text.
 */
#include "drawing/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "drawing/Primitives.h"
#include "model/DrawingState.h"

namespace drawing {

namespace {

constexpr canvas::Rgb kGround = 0xFFFFFF; // a white pen paints the ground, not a line

// Pens, brushes and fonts are read back as Rgb, but the canvas setters take a TColor, so each
// colour handed on passes through here.
canvas::TColor Bgr(canvas::Rgb c) {
    return color::bgr(color::rgbRed(c), color::rgbGreen(c), color::rgbBlue(c));
}

// The target takes the pen (brush) in force before a call drawn with it.
void UsePen(canvas::Canvas& c, const canvas::Pen& p) {
    // Compares with what the target has now, so a run of lines with one pen sets it once.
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
// Not owned. The vector must stay alive until LogPlacements is called with another one or with
// null, which turns logging off.
std::vector<PlacedText>* gLog = nullptr;
unsigned gDrawings = 0;
} // namespace

void LogPlacements(std::vector<PlacedText>* log) {
    gLog = log;
}

// Reuses the last choice if nothing that goes into it has changed: size, texts as drawn, views and
// every grid item. The comparison is exact, so the smallest shift leads to a new choice.
void PlacementMemo::Choose(placement::Grid& grid, std::vector<placement::Text>& texts, float width,
                           float height, const std::vector<placement::View>& views) {
    // the grid holds the drawing's lines and dots alone until the choice adds the texts
    const auto sameDrawing = [&] {
        if (drawing_.size() != grid.size()) return false;
        for (std::size_t i = 0; i < drawing_.size(); ++i)
            if (!(drawing_[i] == grid.item(i))) return false;
        return true;
    };
    // The item-by-item comparison of the grid stands last, so it runs only when the cheaper tests
    // have passed.
    if (kept_ && width_ == width && height_ == height && drawn_ == texts && views_ == views &&
        sameDrawing()) {
        // On reuse only the texts are replaced; the grid does not receive them as it would from a
        // new choice.
        texts = placed_;
        return;
    }
    // Cleared first and set again only at the end, so a choice broken off by an exception is not
    // taken for a valid one.
    kept_ = false;
    drawing_.clear();
    for (std::size_t i = 0; i < grid.size(); ++i)
        drawing_.push_back(grid.item(i));
    // The input has to be copied before the choice overwrites texts; drawn_ is the key and placed_
    // the result.
    drawn_ = texts;
    views_ = views;
    width_ = width;
    height_ = height;
    placement::ChooseTextPlaces(grid, texts, width, height, views);
    placed_ = texts;
    kept_ = true;
}

// Keeps references to target and m, so both must outlive this canvas. memo may be null, and then
// each drawing is chosen afresh.
PlacingCanvas::PlacingCanvas(canvas::Canvas& target, DrawingState& m, PlacementMemo* memo)
    : target_(target), m_(m), memo_(memo),
      grid_(static_cast<float>(target.width()), static_cast<float>(target.height())) {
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

// Font and brush are stored with the text because it is drawn only in Finish, when the current
// ones may have changed.
void PlacingCanvas::addText(placement::Text t, Drawn d) {
    // one character's width of its font: the room it keeps to a text on its line
    t.gap = static_cast<float>(textWidth("0"));
    // The index of the view begun last, or -1 for a text that comes before the first caption.
    t.view = static_cast<int>(views_.size()) - 1;
    d.font = font();
    d.brush = brushColor();
    texts_.push_back(std::move(t));
    drawn_.push_back(std::move(d));
}

void PlacingCanvas::grow(const placement::Box& b) {
    // Lines drawn before the first caption belong to no view.
    if (views_.empty()) return;
    const auto take = [&b](placement::Box& a) {
        a = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
             std::max(a.bottom, b.bottom)};
    };
    placement::View& v = views_.back();
    take(v.area);
    // An inverted box means no lines yet. Merging with it would pull the box to the canvas origin,
    // so the first box is taken as it is.
    if (v.lines.right < v.lines.left)
        v.lines = b;
    else
        take(v.lines);
}

void PlacingCanvas::drawLine(canvas::Point from, canvas::Point to) {
    grow({static_cast<float>(std::min(from.x, to.x)), static_cast<float>(std::min(from.y, to.y)),
          static_cast<float>(std::max(from.x, to.x)), static_cast<float>(std::max(from.y, to.y))});
    UsePen(target_, pen());
    target_.moveTo(from.x, from.y);
    target_.lineTo(to.x, to.y);
    // White lines still reach the target and enlarge the view, but texts need not keep clear of
    // them.
    if (pen().color != kGround)
        grid_.AddLine({static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                       static_cast<float>(to.y)});
}
void PlacingCanvas::drawRectangle(int left, int top, int right, int bottom) {
    grow({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom)});
    UsePen(target_, pen());
    UseBrush(target_, brushColor());
    target_.rectangle(left, top, right, bottom);
    // Decided by the pen alone: a filled area with a white outline, such as the concrete of the
    // section, does not keep texts away.
    if (pen().color == kGround) return;
    // the outline's four sides; the right and bottom edges of the box are excluded
    const auto a = static_cast<float>(left), b = static_cast<float>(top);
    // For a box from 0 to 10 the last row and column painted are 9, so the right and bottom sides
    // are noted there.
    const auto c = static_cast<float>(right - 1), d = static_cast<float>(bottom - 1);
    for (const placement::Segment& side : {placement::Segment{a, b, c, b}, placement::Segment{c, b, c, d},
                                           placement::Segment{c, d, a, d}, placement::Segment{a, d, a, b}})
        grid_.AddLine(side);
}
void PlacingCanvas::drawEllipse(int left, int top, int right, int bottom) {
    grow({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom)});
    UsePen(target_, pen());
    UseBrush(target_, brushColor());
    target_.ellipse(left, top, right, bottom);
    // Unlike a rectangle, an ellipse also counts by its fill, and its whole bounding box is noted.
    // Only white on white is left out.
    if (pen().color != kGround || brushColor() != kGround)
        grid_.AddBox({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom)},
                     false);
}
void PlacingCanvas::drawText(int x, int y, const std::string& text) {
    placement::Text t;
    t.left = static_cast<float>(x);
    t.top = static_cast<float>(y);
    // The canvas font's escapement serves as the rotation; length and thickness are measured in
    // that same font.
    t.rotation = font().escapement;
    t.length = static_cast<float>(textWidth(text));
    t.thickness = static_cast<float>(textHeight(text));
    addText(std::move(t), {text, {}, 0, 0, nullptr});
}

// The caller supplies the measured size. box is the index into viewLabelBoxes; spot may be null,
// and otherwise must live until Finish writes to it.
void PlacingCanvas::LabelOut(float left, float top, int rotation, float length, float thickness,
                             const std::string& text, std::size_t box, TLabelHotSpot* spot,
                             const LabelPart& part) {
    placement::Text t;
    t.part = part;
    t.left = left;
    t.top = top;
    t.rotation = rotation;
    t.length = length;
    t.thickness = thickness;
    t.kind = placement::Text::Label;
    addText(std::move(t), {text, {}, 0, box, spot});
}

void PlacingCanvas::CaptionOut(float left, float top, float width, float height, const std::string& text,
                               std::size_t box) {
    placement::Text t;
    t.left = left;
    t.top = top;
    t.length = width;
    t.thickness = height;
    t.kind = placement::Text::Caption;
    t.part.kind = LabelPart::Kind::Caption;
    // a caption begins its view
    views_.push_back(
        {{left, top, left + width, top + height}, {0, 0, -1, -1}, {left, top, left + width, top + height}});
    // Added after the view has been pushed, so the caption gets the index of its own view.
    addText(std::move(t), {text, {}, 0, box, nullptr});
}

template <class F> int PlacingCanvas::measuring(F f) const {
    // A copy, since the next call changes the target's font. The target does the measuring, so it
    // needs this canvas's font for that moment.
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

// Call once, after the last drawing call. Without it the texts never reach the target, as the
// destructor does not draw them; a second call would draw them twice.
void PlacingCanvas::Finish() {
    const auto w = static_cast<float>(width()), h = static_cast<float>(height());
    if (memo_)
        memo_->Choose(grid_, texts_, w, h, views_);
    else
        placement::ChooseTextPlaces(grid_, texts_, w, h, views_);
    // Needs the chosen places, so it follows the choice.
    writeRecords();
    // Counted even when nothing is logged; raised before logging, so the first drawing has number
    // 1.
    ++gDrawings;
    if (gLog) logPlacements();
    drawTexts();
}

void PlacingCanvas::writeRecords() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const placement::Text& t = texts_[i];
        const Drawn& d = drawn_[i];
        if (t.kind == placement::Text::Caption) {
            const placement::Box b = t.placedBox();
            // A caption that stayed put keeps the box already recorded. An index beyond the vector
            // is skipped.
            if (t.moved && d.box < m_.viewCaptionBoxes.size())
                m_.viewCaptionBoxes[d.box] = ViewTextBox{b.left, b.top, b.right, b.bottom};
        } else if (t.kind == placement::Text::Label && (t.moved || t.home)) {
            // a label back home takes the corner it was drawn at, unrounded
            const placement::Box b = t.moved ? t.placedBox() : t.at(t.left, t.top);
            if (d.box < m_.viewLabelBoxes.size())
                m_.viewLabelBoxes[d.box] = ViewTextBox{b.left, b.top, b.right, b.bottom};
            // The hot spot takes the same corner as the box, so the two stay together after a
            // move.
            if (d.spot) {
                d.spot->left = t.moved ? static_cast<float>(t.x) : t.left;
                d.spot->top = t.moved ? static_cast<float>(t.y) : t.top;
            }
        }
    }
}

PlacedText PlacedTextOf(const placement::Text& t, const std::string& text,
                        const std::vector<placement::View>& views) {
    PlacedText p;
    p.text = text;
    p.part = t.part;
    p.drawn = t.drawnBox();
    p.placed = t.placedBox();
    p.outcome = t.outcome;
    p.leader = t.leader;
    p.leaderLine = {static_cast<float>(t.lx1), static_cast<float>(t.ly1), static_cast<float>(t.lx2),
                    static_cast<float>(t.ly2)};
    p.turned = t.rotation != 0;
    // Sorts the views into the text's own one and the rest. With a view index of -1 none matches,
    // and they all go to otherViews.
    for (std::size_t v = 0; v < views.size(); ++v)
        if (static_cast<int>(v) == t.view)
            p.view = views[v];
        else
            p.otherViews.push_back(views[v]);
    return p;
}

void PlacingCanvas::logPlacements() const {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const placement::Text& t = texts_[i];
        // Plain texts are drawn but not reported.
        if (t.kind == placement::Text::Plain) continue;
        PlacedText p = PlacedTextOf(t, drawn_[i].text, views_);
        // Only the address is stored, to tell which canvas the text went to.
        p.canvas = &target_;
        p.drawing = gDrawings;
        gLog->push_back(std::move(p));
    }
}

// The texts over the drawing, in the order drawn, each after its leader; then the canvas takes
// this canvas's pen, brush, font and position.
void PlacingCanvas::drawTexts() {
    canvas::Canvas& c = target_;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const placement::Text& t = texts_[i];
        const Drawn& d = drawn_[i];
        if (t.leader) {
            // The leader takes the text's colour, always one unit wide and solid, whatever pen the
            // drawing used.
            UsePen(c, {d.font.color, 1, canvas::PenStyle::Solid});
            c.moveTo(t.lx1, t.ly1);
            c.lineTo(t.lx2, t.ly2);
        }
        UseBrush(c, d.brush);
        // The colour is set separately because setFont does not take it.
        if (!(c.font() == d.font)) {
            c.setFont(d.font.face, d.font.height, d.font.weight, d.font.escapement);
            c.setFontColor(Bgr(d.font.color));
        }
        c.textOut(t.x, t.y, d.text);
    }
    // Lets the caller go on drawing on the target as if the drawing had been made there directly.
    UsePen(c, pen());
    UseBrush(c, brushColor());
    c.setFont(font().face, font().height, font().weight, font().escapement);
    c.setFontColor(Bgr(font().color));
    c.moveTo(penPosition().x, penPosition().y);
}

// draw must use the canvas passed to it; anything drawn straight on c would be unknown to the
// placement.
void DrawPlaced(canvas::Canvas& c, DrawingState& m, const std::function<void(canvas::Canvas&)>& draw,
                PlacementMemo* memo) {
    // A canvas without area offers no places to choose from, so the drawing goes to it directly
    // and no records are rewritten by a placement.
    if (c.width() <= 0 || c.height() <= 0) {
        draw(c);
        return;
    }
    PlacingCanvas placing(c, m, memo);
    draw(placing);
    placing.Finish();
}

} // namespace drawing
