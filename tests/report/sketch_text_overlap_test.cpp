// No text of a report sketch stands on another text or is crossed by a line of the sketch: the
// bracket page of each variant (the slab-front bracket also with the largest upper overhang) and
// the channel sketch (also with two loads 25 mm apart), each text at its printed box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BracketPageSupport.h"

using namespace printdoc;

namespace sketch_text_overlap {

// The printed box of a text (as the renderer places it: 2 in from the reading start, 1 below the
// top; a turned text reads upwards from the box's bottom).
Rect PrintedBox(const TextObject& t, const TextMeasurer& measurer) {
    const TextExtent e = measurer.measure(t.font.name, t.font.size, t.font.bold, t.text);
    const Rect& b = t.bounds;
    if (t.rotation == 90) return {b.left + 1, b.top + b.height - 2 - e.width, e.height, e.width};
    return {b.left + 2, b.top + 1, e.width, e.height};
}

bool Meet(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Whether the line from the box's top-left to its bottom-right corner passes through the inside
// of `b` (along or onto its edge is not through).
bool Through(const Rect& line, const Rect& b) {
    double t0 = 0, t1 = 1;
    const double p[4] = {-line.width, line.width, -line.height, line.height};
    const double q[4] = {line.left - b.left, b.left + b.width - line.left, line.top - b.top,
                         b.top + b.height - line.top};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

struct Drawn {
    std::vector<TextObject> texts; // in page coordinates
    std::vector<Rect> lines;
};

// The texts (of the page and of its column-header band) and the lines of a sketch page.
Drawn Read(Page& page) {
    Drawn d;
    for (const auto& o : page.objects) {
        if (const auto* t = std::get_if<TextObject>(&o); t && !t->text.empty()) d.texts.push_back(*t);
        if (const auto* l = std::get_if<LineObject>(&o); l && l->color != kWhite)
            d.lines.push_back(l->bounds);
    }
    for (const auto& band : page.bands) {
        if (band->kind != BandKind::ColumnHeader) continue;
        for (const auto& o : band->objects)
            if (const auto* t = std::get_if<TextObject>(&o); t && !t->text.empty()) {
                TextObject onPage = *t;
                onPage.bounds.left += band->bounds.left;
                onPage.bounds.top += band->bounds.top;
                d.texts.push_back(onPage);
            }
    }
    return d;
}

std::vector<std::string> Collisions(const Drawn& d, const TextMeasurer& measurer) {
    std::vector<std::string> out;
    for (size_t i = 0; i < d.texts.size(); ++i) {
        const Rect box = PrintedBox(d.texts[i], measurer);
        for (size_t k = i + 1; k < d.texts.size(); ++k)
            if (Meet(box, PrintedBox(d.texts[k], measurer)))
                out.push_back("\"" + d.texts[i].text + "\" on \"" + d.texts[k].text + "\"");
        if (std::any_of(d.lines.begin(), d.lines.end(), [&](const Rect& l) { return Through(l, box); }))
            out.push_back("\"" + d.texts[i].text + "\" crossed by a line");
    }
    return out;
}

struct SketchTextOverlap : brackettest::BracketPageFixture {
    ReportSketchState state{326};
};

TEST_F(SketchTextOverlap, NoTextStandsOnAnotherTextOrALine) {
    struct Case {
        const char* what;
        int32_t variant; // 0: the channel sketch
        std::function<void(Document&)> set;
    };
    const Case cases[] = {
        {"bracket on the slab top", 1, [](Document&) {}},
        {"bracket at the slab front", 2, [](Document&) {}},
        {"bracket at the slab front, upper overhang 350", 2, [](Document& d) { d.input.bracketAr1 = 350; }},
        {"general bracket", 3, [](Document&) {}},
        {"channel", 0, [](Document&) {}},
        {"channel, two loads 25 apart", 0,
         [](Document& d) {
             d.input.loadArrangement = 4;
             d.input.loadCount = 2;
             d.input.loadX[1] = 100;
             d.input.loadX[2] = 125;
             for (auto& profile : d.input.loadNEdPerProfile)
                 profile[1] = profile[2] = 4;
             d.input.loadVyEd[1] = d.input.loadVyEd[2] = 2;
             d.input.loadVxEd[1] = d.input.loadVxEd[2] = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = c.variant != 0 ? brackettest::BracketPosition(c.variant) : sketchtest::DefaultPosition();
        c.set(*m);
        if (c.variant != 0) brackettest::Calculate(*m);
        const char* pageName = c.variant != 0 ? "Page2" : "Page1";
        Page& page = f.page(pageName);
        page.objects.clear();
        for (auto& band : page.bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        DrawSketch(c.variant != 0 ? 2 : 1, f.engine, *m, state, f.panel,
                   [&](ReportDrawing& d, float x0, float y0) { WriteBracketPage(d, texts, x0, y0); });
        const Drawn drawn = Read(page);
        ASSERT_FALSE(drawn.texts.empty());
        ASSERT_FALSE(drawn.lines.empty());
        for (const std::string& collision : Collisions(drawn, f.measurer))
            ADD_FAILURE() << collision;
    }
}

} // namespace sketch_text_overlap
