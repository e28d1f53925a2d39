#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BracketPosition.h"
#include "SketchTestSupport.h"
#include "model/ViewInput.h"
#include "report/BracketPage.h"
#include "report/ReportDrawing.h"

namespace brackettest {

// "Page1" and "Page2" with the layout the input-data chapter leaves.
struct BracketPageFixture : ::testing::Test {
    sketchtest::ReportFixture f;
    std::unique_ptr<Document> m;
    std::unique_ptr<ViewInput> drawn; // the copy the page drew
    BracketPageTexts texts{reportTableReader(0), "NOT SETTLED"};

    BracketPageFixture() {
        f.engine.NewReportPage();
        SetInputDataLayout(f.engine.layout);
    }

    // The page at scale s from x0 = 100, y0 = 90, on a copy of the model as the dispatcher leaves
    // it (edges up to 150 mm here, so nothing is shortened); the views stay at that scale even where
    // they reach past the page's margin or footer.
    void Write(float s = 1) {
        drawn = std::make_unique<ViewInput>(*m);
        ReportDrawing d(f.engine, *drawn, s, '.');
        WriteBracketPage(d, texts, 100, 90, false);
    }

    std::vector<printdoc::ShapeObject> shapes(printdoc::Color fill) {
        std::vector<printdoc::ShapeObject> out;
        for (const auto& o : f.page("Page2").objects)
            if (const auto* s = std::get_if<printdoc::ShapeObject>(&o); s && s->fill && *s->fill == fill)
                out.push_back(*s);
        return out;
    }
    std::vector<printdoc::LineObject> lines(printdoc::Color colour) {
        std::vector<printdoc::LineObject> out;
        for (const auto& l : f.lines("Page2"))
            if (l.color == colour) out.push_back(l);
        return out;
    }
    const printdoc::TextObject* text(const std::string& t) {
        for (const auto& o : f.page("Page2").objects)
            if (const auto* x = std::get_if<printdoc::TextObject>(&o); x && x->text == t) return x;
        return nullptr;
    }
    std::optional<printdoc::TextObject> lastFound;
    const printdoc::TextObject* lastText(const std::string& t) {
        lastFound.reset();
        for (const auto& x : f.texts("Page2"))
            if (x.text == t) lastFound = x;
        return lastFound ? &*lastFound : nullptr;
    }
    std::vector<printdoc::TextObject> textsAt(double top) {
        std::vector<printdoc::TextObject> out;
        for (const auto& t : f.texts("Page2"))
            if (std::fabs(t.bounds.top - top) < 1e-3) out.push_back(t);
        return out;
    }
    // A line from (x1, y1) to (x2, y2) on page 2, in either direction.
    bool hasLine(double x1, double y1, double x2, double y2, double tol = 1e-3) {
        for (const auto& l : f.lines("Page2")) {
            const auto& b = l.bounds;
            auto near = [&](double a, double c) { return std::fabs(a - c) < tol; };
            if (near(b.left, x1) && near(b.top, y1) && near(b.left + b.width, x2) &&
                near(b.top + b.height, y2))
                return true;
            if (near(b.left, x2) && near(b.top, y2) && near(b.left + b.width, x1) &&
                near(b.top + b.height, y1))
                return true;
        }
        return false;
    }
    // The chapter's text objects in the content band of a page, by line top.
    std::map<int, std::vector<std::pair<double, std::string>>> chapter(const char* pageName) {
        std::map<int, std::vector<std::pair<double, std::string>>> rows;
        for (const auto& band : f.page(pageName).bands) {
            if (band->kind != printdoc::BandKind::ColumnHeader) continue;
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                    rows[static_cast<int>(t->bounds.top)].emplace_back(t->bounds.left, t->text);
        }
        return rows;
    }
};

} // namespace brackettest
