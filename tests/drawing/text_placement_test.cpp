// Texts drawn through a placing canvas: where nothing collides the canvas receives what a direct
// drawing gives it, the texts over the drawing; a label or caption standing on a line, a dot or
// another text, drawn before or after it, moves clear along its own part by the least shift, its
// box and record with it, and one moved far gets a leader that ends at its box. The grid, the runs
// along a part and the choice are checked on their own (placement_*_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Primitives.h"
#include "drawing/TextPlacement.h"
#include "model/DrawingState.h"
#include "platform/canvas/RecordingCanvas.h"

namespace text_placement_test {

using Call = canvas::RecordingCanvas::Call;

struct Box {
    int left, top, right, bottom;
};

// The box of a recorded text, as the recording canvas measures it.
Box BoxOf(const Call& text) {
    const int h = text.font.height, w = canvas::RecordingCanvas::formulaWidth(text.text, h);
    return text.font.escapement != 0 ? Box{text.a, text.b - w, text.a + h, text.b}
                                     : Box{text.a, text.b, text.a + w, text.b + h};
}

bool Meet(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// An axis-parallel line through the inside of the box.
bool Through(const Call& line, const Box& b) {
    if (line.a == line.c)
        return line.a > b.left && line.a < b.right && std::max(line.b, line.d) > b.top &&
               std::min(line.b, line.d) < b.bottom;
    return line.b > b.top && line.b < b.bottom && std::max(line.a, line.c) > b.left &&
           std::min(line.a, line.c) < b.right;
}

const Call& TextCall(const canvas::RecordingCanvas& c, const std::string& text) {
    for (const Call& call : c.calls())
        if (call.op == "text" && call.text == text) return call;
    static const Call none{};
    ADD_FAILURE() << "no text " << text;
    return none;
}

// A canvas of 400 x 300 with the label heights of a single view at scale 1 (labels 24 px high).
struct Scene {
    canvas::RecordingCanvas canvas;
    DrawingState m;
    Scene() {
        canvas.resize(400, 300);
        m.viewMode = 1;
        m.viewScale = 1;
        drawing::StartView(m);
    }
    void Label(const std::string& text, float left, float top, int rotation, int record, canvas::Canvas& on,
               const drawing::LabelPart& part = {}) {
        drawing::Label label(on, m, drawing::LabelKind::Dimension, text);
        label.Draw(left, top, rotation, record, part);
    }
    // Draws `draw` through a placing canvas.
    void Placed(const std::function<void(canvas::Canvas&)>& draw) { drawing::DrawPlaced(canvas, m, draw); }
};

// Where every text stands clear the canvas receives what a direct drawing gives it, the texts
// (same places, fonts and brushes) after the lines and dots, in their order; the drawing state and
// the canvas's pen, brush, font and position afterwards are the same.
TEST(TextPlacement, ADrawingWhoseTextsStandClearIsPassedOnUnchanged) {
    auto draw = [](Scene& s, canvas::Canvas& c) {
        c.setPenColor(canvas::clBlack);
        drawing::DrawLine(c, 20, 200, 380, 200);
        drawing::DrawViewCaption(c, s.m, 150, 10, "Schnitt");
        s.Label("150", 40, 160, 0, 1, c);
        c.setBrushColor(canvas::clMedGray);
        drawing::DrawCircle(c, 300, 150, 4);
        c.setBrushColor(canvas::clWhite);
        s.Label("Nd", 200, 280, drawing::kRotatedEscapement, 2, c);
        c.setPenColor(canvas::clRed);
        c.rectangle(320, 220, 380, 260);
    };
    Scene direct, placed;
    draw(direct, direct.canvas);
    placed.Placed([&](canvas::Canvas& c) { draw(placed, c); });
    auto split = [](const canvas::RecordingCanvas& c) {
        std::vector<const Call*> drawing, texts;
        for (const Call& call : c.calls())
            (call.op == "text" ? texts : drawing).push_back(&call);
        return std::pair{drawing, texts};
    };
    const auto [directDrawing, directTexts] = split(direct.canvas);
    const auto [placedDrawing, placedTexts] = split(placed.canvas);
    auto same = [](const std::vector<const Call*>& a, const std::vector<const Call*>& b, bool text) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i]->op, b[i]->op);
            EXPECT_EQ(std::vector<int>({a[i]->a, a[i]->b, a[i]->c, a[i]->d}),
                      std::vector<int>({b[i]->a, b[i]->b, b[i]->c, b[i]->d}));
            EXPECT_EQ(a[i]->brush, b[i]->brush);
            if (text) {
                EXPECT_EQ(a[i]->text, b[i]->text);
                EXPECT_EQ(a[i]->font, b[i]->font);
            } else {
                EXPECT_EQ(a[i]->pen, b[i]->pen);
            }
        }
    };
    same(placedDrawing, directDrawing, false);
    same(placedTexts, directTexts, true);
    ASSERT_EQ(placed.canvas.calls().size(), direct.canvas.calls().size());
    EXPECT_EQ(placed.canvas.calls()[placedDrawing.size()].op, "text"); // the texts last
    EXPECT_TRUE(placed.m == direct.m);
    EXPECT_EQ(placed.canvas.pen(), direct.canvas.pen());
    EXPECT_EQ(placed.canvas.brushColor(), direct.canvas.brushColor());
    EXPECT_EQ(placed.canvas.font(), direct.canvas.font());
    EXPECT_EQ(placed.canvas.penPosition(), direct.canvas.penPosition());
}

// Each case draws the text "150" (43 x 24 px level) at (x, y) where something else stands, before
// or after it, as the value of a dimension; it ends up clear of everything, moved by the least
// shift (`move` px) along its dimension line or, where that is blocked, to the line's other side,
// its record and box where it is drawn.
TEST(TextPlacement, ATextStandingOnSomethingMovesClearByTheLeastShift) {
    struct Case {
        const char* what;
        float x, y;
        int rotation;
        std::function<void(Scene&, canvas::Canvas&)> before, after;
        int move;
    };
    // a level dimension line 6 px under the level text, 60..250; a vertical one right of the rotated
    using drawing::LabelPart;
    const LabelPart level = LabelPart::Dimension(60, 130, 250, 130);
    const LabelPart upright = LabelPart::Dimension(130, 100, 130, 260);
    const auto nothing = [](Scene&, canvas::Canvas&) {};
    const Case cases[] = {
        // 10 px into the text: 10 + 4 to the right of the line
        {"a level label on a line drawn after it", 100, 100, 0, nothing,
         [](Scene&, canvas::Canvas& c) { drawing::DrawLine(c, 110, 80, 110, 140); }, 14},
        // 8 px from its right end: 8 + 4 to the left
        {"a level label on a line drawn before it", 100, 100, 0,
         [](Scene&, canvas::Canvas& c) { drawing::DrawLine(c, 135, 80, 135, 140); }, nothing, 12},
        // "110" at 100..143 on its line: 33 + 14 (a character's width, more than 4) on to its right
        {"a label on another label (the later one moves)", 110, 100, 0,
         [](Scene& s, canvas::Canvas& c) { s.Label("110", 100, 100, 0, 2, c); }, nothing, 47},
        // x 100..124, y 157..200; the dot y 191..199: 9 + 4 up
        {"a rotated label on a dot drawn after it", 100, 200, drawing::kRotatedEscapement, nothing,
         [](Scene&, canvas::Canvas& c) { drawing::DrawCircle(c, 110, 195, 4); }, 13},
        // y 100..124 crossed at 110 by a line across the canvas: no place along; mirrored about
        // the dimension line at 130, top 2 x 130 - 124 = 136, 36 down
        {"a level label on a line along it", 100, 100, 0, nothing,
         [](Scene&, canvas::Canvas& c) { drawing::DrawLine(c, 0, 110, 400, 110); }, 36},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        s.Placed([&](canvas::Canvas& c) {
            k.before(s, c);
            s.Label("150", k.x, k.y, k.rotation, 1, c, k.rotation == 0 ? level : upright);
            k.after(s, c);
        });
        const Call& text = TextCall(s.canvas, "150");
        const Box box = BoxOf(text);
        for (const Call& call : s.canvas.calls()) {
            if (call.op == "line") {
                EXPECT_FALSE(Through(call, box)) << call.a << ',' << call.b;
            } else if (call.op == "ellipse") {
                EXPECT_FALSE(Meet({call.a, call.b, call.c, call.d}, box));
            } else if (call.op == "text" && call.text != "150") {
                EXPECT_FALSE(Meet(BoxOf(call), box));
            }
        }
        EXPECT_EQ(std::abs(text.a - static_cast<int>(k.x)) + std::abs(text.b - static_cast<int>(k.y)),
                  k.move);
        const TLabelHotSpot& spot = s.m.channelLabelHotSpots[1];
        EXPECT_EQ(spot.left, text.a);
        EXPECT_EQ(spot.top, text.b);
        EXPECT_EQ(s.m.viewLabelBoxes.back(),
                  (ViewTextBox{static_cast<float>(box.left), static_cast<float>(box.top),
                               static_cast<float>(box.right), static_cast<float>(box.bottom)}));
    }
}

// A bolt's number in a row of close vertical lines has no place beside them; it moves down the
// vertical through its bolt, farther than a leader's gap, and a leader in its colour runs from its
// new box to the point it names, the bolt's centre (121, 120), drawn just before it.
TEST(TextPlacement, ALabelMovedFarGetsALeaderToItsPart) {
    Scene s;
    s.Placed([&](canvas::Canvas& c) {
        c.setFontColor(canvas::clBlue);
        // x 100..143, y 150..174: a bolt's number, the bolt above it
        s.Label("150", 100, 150, 0, 1, c, drawing::LabelPart::Bolt(121, 120));
        for (int x = 0; x <= 400; x += 30)
            drawing::DrawLine(c, static_cast<float>(x), 140, static_cast<float>(x), 185);
    });
    const std::vector<Call>& calls = s.canvas.calls();
    std::size_t at = 0;
    while (at < calls.size() && calls[at].text != "150")
        ++at;
    ASSERT_LT(at, calls.size());
    ASSERT_GT(at, 0u);
    const Call& text = calls[at];
    const Call& leader = calls[at - 1];
    ASSERT_EQ(leader.op, "line");
    // above or below the lines, clear of them
    const Box box = BoxOf(text);
    EXPECT_TRUE(box.bottom <= 140 || box.top >= 185) << box.top;
    EXPECT_EQ(leader.pen.color, text.font.color);
    EXPECT_EQ(leader.pen.width, 1);
    // from the new box's edge, across, to the bolt's centre
    EXPECT_EQ(leader.a, leader.c);
    EXPECT_NEAR(leader.c, 121, 1);
    EXPECT_NEAR(leader.d, 120, 1);
    EXPECT_TRUE(leader.b == box.top || leader.b == box.bottom) << leader.b;
    EXPECT_GE(leader.a, box.left);
    EXPECT_LE(leader.a, box.right);
}

// Where no place along its part nor near it is clear (the whole canvas hatched), or the label names
// no part, a text stays where it was drawn, and its placement says its search found no place.
TEST(TextPlacement, ATextWithNoPlaceClearStaysWhereDrawn) {
    using drawing::LabelPart;
    struct Case {
        const char* what;
        LabelPart part;
        int first, lines; // vertical lines 8 px apart from x = first
    };
    const Case cases[] = {
        {"a dimension value in a hatched canvas", LabelPart::Dimension(0, 180, 400, 180), 0, 51},
        {"a bolt number in a hatched canvas", LabelPart::Bolt(121, 120), 0, 51},
        {"a label of no part on one line", {}, 110, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        std::vector<drawing::PlacedText> log;
        drawing::LogPlacements(&log);
        s.Placed([&](canvas::Canvas& c) {
            for (int i = 0; i < k.lines; ++i)
                drawing::DrawLine(c, static_cast<float>(k.first + i * 8), 0,
                                  static_cast<float>(k.first + i * 8), 300);
            s.Label("150", 100, 150, 0, 1, c, k.part);
        });
        drawing::LogPlacements(nullptr);
        const Call& text = TextCall(s.canvas, "150");
        EXPECT_EQ(text.a, 100);
        EXPECT_EQ(text.b, 150);
        EXPECT_EQ(s.canvas.calls().size(), static_cast<std::size_t>(k.lines) + 1); // no leader
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].outcome, drawing::PlacedText::Outcome::NoPlace);
    }
}

// A caption drawn first that a dimension's end dot, drawn later, would stand on steps aside.
TEST(TextPlacement, ACaptionKeepsClearOfWhatIsDrawnAfterIt) {
    Scene s;
    s.Placed([&](canvas::Canvas& c) {
        drawing::DrawViewCaption(c, s.m, 100, 50, "Vorderansicht"); // 40 px high
        c.setBrushColor(canvas::clBlack);
        drawing::DrawCircle(c, 150, 80, 4);
    });
    const Call& caption = TextCall(s.canvas, "Vorderansicht");
    const Box box = BoxOf(caption);
    EXPECT_FALSE(Meet(box, {146, 76, 154, 84}));
    EXPECT_EQ(s.m.viewCaptionBoxes.back(),
              (ViewTextBox{static_cast<float>(box.left), static_cast<float>(box.top),
                           static_cast<float>(box.right), static_cast<float>(box.bottom)}));
}

} // namespace text_placement_test

namespace text_placement_test {

// Two bolts 30 px apart, their numbers under them, and the second number's place crossed by a
// line: it moves down the vertical through its own bolt (never beside the first number), or,
// with that blocked, above its bolt; a load label kept off another load's label moves along its
// own arrow and stays nearer its own load.
TEST(TextPlacement, AMovedLabelStaysBesideItsOwnPart) {
    using drawing::LabelPart;
    struct Case {
        const char* what;
        std::function<void(Scene&, canvas::Canvas&)> draw;
        const char* label;
        float anchorX, anchorY;           // the label's own anchor
        std::vector<float> otherAnchorsX; // the alike anchors, at the same height
        bool below;                       // below the anchor (else above)
    };
    const auto bolts = [](float blockedFrom, float blockedTo) {
        return [=](Scene& s, canvas::Canvas& c) {
            // numbers 16 px wide: "1" at 92..108, "2" at 122..138, top 60 (bolts at y 50)
            s.Label("1", 100 - 8, 60, 0, 1, c, LabelPart::Bolt(100, 50));
            s.Label("2", 130 - 8, 60, 0, 0, c, LabelPart::Bolt(130, 50));
            for (float y = blockedFrom; y <= blockedTo; y += 6)
                drawing::DrawLine(c, 118, y, 145, y);
        };
    };
    const Case cases[] = {
        {"the second bolt's number on a line", bolts(70, 70), "2", 130, 50, {100}, true},
        {"the second bolt's number with all below it hatched", bolts(58, 300), "2", 130, 50, {100}, false},
        {"the second of two close loads' labels",
         [](Scene& s, canvas::Canvas& c) {
             // loads at x 100 and 125, arrows 120 px to the right; the labels 40 px right of
             // the loads, on each other: the second moves right along its arrow
             s.Label("Vxd1", 140, 200, 0, 0, c, LabelPart::Load(100, 190, 220, 190));
             s.Label("Vxd2", 165, 200, 0, 0, c, LabelPart::Load(125, 190, 245, 190));
         },
         "Vxd2",
         125,
         190,
         {100},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        std::vector<drawing::PlacedText> log;
        drawing::LogPlacements(&log);
        s.Placed([&](canvas::Canvas& c) { k.draw(s, c); });
        drawing::LogPlacements(nullptr);
        const auto it = std::find_if(log.begin(), log.end(),
                                     [&](const drawing::PlacedText& p) { return p.text == k.label; });
        ASSERT_NE(it, log.end());
        EXPECT_EQ(it->outcome, drawing::PlacedText::Outcome::Moved);
        const Box box = BoxOf(TextCall(s.canvas, k.label));
        const float cx = static_cast<float>(box.left + box.right) / 2;
        const float cy = static_cast<float>(box.top + box.bottom) / 2;
        const float own = std::hypot(cx - k.anchorX, cy - k.anchorY);
        for (const float x : k.otherAnchorsX)
            EXPECT_LT(own, std::hypot(cx - x, cy - k.anchorY)) << "centre " << cx << ',' << cy;
        EXPECT_EQ(cy > k.anchorY, k.below) << cy;
        // clear of every other text and line
        for (const Call& call : s.canvas.calls()) {
            if (call.op == "line") {
                EXPECT_FALSE(Through(call, box)) << call.a << ',' << call.b;
            }
            if (call.op == "text" && call.text != k.label) {
                EXPECT_FALSE(Meet(BoxOf(call), box)) << call.text;
            }
        }
    }
}

} // namespace text_placement_test

namespace text_placement_test {

// Two texts running the same way on one line, less than a character's width apart, read as one
// number ("140 2" for a bolt's number "1" left of a "40"; "5025" for two values side by side). A
// text drawn so moves along its own part until a character's width (14 px for these 24 px labels)
// lies between the two; one beside another on a line of its own, or turned across it, stays.
TEST(TextPlacement, TextsOnOneLineKeepACharactersWidthApart) {
    using drawing::LabelPart;
    using Outcome = drawing::PlacedText::Outcome;
    struct Case {
        const char* what;
        std::function<void(Scene&, canvas::Canvas&)> draw;
        const char* label; // the text drawn last
        Outcome outcome;
    };
    // "40" (29 x 24) at 110..139, top 100, the value of a dimension 100..160 at y 140
    const auto forty = [](Scene& s, canvas::Canvas& c) {
        drawing::DrawLine(c, 100, 140, 160, 140);
        s.Label("40", 110, 100, 0, 1, c, LabelPart::Dimension(100, 140, 160, 140));
    };
    const Case cases[] = {
        // "1" (14 px) at 95..109, 1 px left of "40": down the vertical through its bolt
        {"a bolt's number flush left of a dimension value",
         [=](Scene& s, canvas::Canvas& c) {
             forty(s, c);
             s.Label("1", 95, 100, 0, 2, c, LabelPart::Bolt(102, 60));
         },
         "1", Outcome::Moved},
        // "50" at 70..99 and "25" at 99..128 on the dimensions 60..110 and 110..135 at y 130
        {"two dimension values side by side",
         [](Scene& s, canvas::Canvas& c) {
             drawing::DrawLine(c, 60, 130, 135, 130);
             for (const float x : {60.0f, 110.0f, 135.0f})
                 drawing::DrawLine(c, x, 126, x, 140);
             s.Label("50", 70, 100, 0, 1, c, LabelPart::Dimension(60, 130, 110, 130));
             s.Label("25", 99, 100, 0, 2, c, LabelPart::Dimension(110, 130, 135, 130));
         },
         "25", Outcome::Moved},
        {"a bolt's number on the line under a dimension value",
         [=](Scene& s, canvas::Canvas& c) {
             forty(s, c);
             s.Label("1", 95, 142, 0, 2, c, LabelPart::Bolt(102, 60));
         },
         "1", Outcome::AsDrawn},
        // turned, "1" stands at 85..109 across, 76..100 along
        {"a turned number flush left of a level value",
         [=](Scene& s, canvas::Canvas& c) {
             forty(s, c);
             s.Label("1", 85, 124, drawing::kRotatedEscapement, 2, c, LabelPart::Bolt(97, 60));
         },
         "1", Outcome::AsDrawn},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        std::vector<drawing::PlacedText> log;
        drawing::LogPlacements(&log);
        s.Placed([&](canvas::Canvas& c) { k.draw(s, c); });
        drawing::LogPlacements(nullptr);
        const auto it = std::find_if(log.begin(), log.end(),
                                     [&](const drawing::PlacedText& p) { return p.text == k.label; });
        ASSERT_NE(it, log.end());
        EXPECT_EQ(it->outcome, k.outcome);
        const int gap = canvas::RecordingCanvas::formulaWidth("0", 24);
        ASSERT_EQ(gap, 14);
        std::vector<const Call*> texts;
        for (const Call& call : s.canvas.calls())
            if (call.op == "text") texts.push_back(&call);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Call &a = *texts[i], &b = *texts[j];
                const Box p = BoxOf(a), q = BoxOf(b);
                EXPECT_FALSE(Meet(p, q)) << a.text << " on " << b.text;
                if ((a.font.escapement != 0) != (b.font.escapement != 0) || a.font.escapement != 0) continue;
                if (p.top < q.bottom && q.top < p.bottom) {
                    EXPECT_GE(std::max(q.left - p.right, p.left - q.right), gap)
                        << a.text << " beside " << b.text;
                }
            }
    }
}

} // namespace text_placement_test

namespace placement_memo_test {

using text_placement_test::Call;

// A bolt's number among vertical lines 30 px apart (from y = 140 to `linesTo`), which moves off them
// along the vertical through its bolt with a leader; drawn on a recording canvas of 400 x `height`,
// through `memo` where given. The canvas's calls, then the label's record and box.
struct Drawing {
    float labelX;
    int linesTo;
    int height;
};

std::string Drawn(const Drawing& d, drawing::PlacementMemo* memo) {
    canvas::RecordingCanvas c;
    c.resize(400, d.height);
    DrawingState m;
    m.viewMode = 1;
    m.viewScale = 1;
    drawing::StartView(m);
    drawing::DrawPlaced(
        c, m,
        [&](canvas::Canvas& on) {
            drawing::Label label(on, m, drawing::LabelKind::Dimension, "150");
            label.Draw(d.labelX, 150, 0, 1, drawing::LabelPart::Bolt(d.labelX + 21, 120));
            for (int x = 0; x <= 400; x += 30)
                drawing::DrawLine(on, static_cast<float>(x), 140, static_cast<float>(x),
                                  static_cast<float>(d.linesTo));
        },
        memo);
    const TLabelHotSpot& spot = m.channelLabelHotSpots[1];
    const ViewTextBox& box = m.viewLabelBoxes.back();
    return c.dump() + "record " + std::to_string(spot.left) + ',' + std::to_string(spot.top) + " box " +
           std::to_string(box.left) + ',' + std::to_string(box.top) + ',' + std::to_string(box.right) + ',' +
           std::to_string(box.bottom);
}

// A canvas keeping its places draws each of a row of drawings as a canvas without a memo does: the
// same drawing again, and each that differs from the one before in its lines, its canvas's size or
// where its label was drawn (the label then stands elsewhere, so places kept from the drawing
// before would show).
TEST(PlacementMemo, EachDrawingIsPlacedAsWithoutTheMemo) {
    struct Case {
        const char* what;
        Drawing drawing;
        bool movesTheLabel; // its label stands elsewhere than in the drawing before
    };
    const Case cases[] = {
        {"the first drawing", {100, 185, 300}, false},
        {"the same drawing again", {100, 185, 300}, false},
        {"the lines reaching lower", {100, 215, 300}, true},
        {"the canvas too low for a place below the lines", {100, 215, 230}, true},
        {"the label drawn farther right", {190, 215, 230}, true},
        {"the first drawing once more", {100, 185, 300}, true},
    };
    drawing::PlacementMemo memo;
    std::string before;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string fresh = Drawn(k.drawing, nullptr);
        EXPECT_EQ(Drawn(k.drawing, &memo), fresh);
        if (!before.empty()) {
            const auto label = [](const std::string& dump) { return dump.substr(dump.find("record")); };
            EXPECT_EQ(label(fresh) != label(before), k.movesTheLabel)
                << label(fresh) << " / " << label(before);
        }
        before = fresh;
    }
}

} // namespace placement_memo_test
