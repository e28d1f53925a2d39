#pragma once

// Checks a page header for texts printed over each other or over the rule along its bottom, with
// the line boxes a text measurer gives (one box per line of a text, stacked at the measured
// height) and the box of the logo. Shared by the layout test and the test with the fonts the program prints
// with.

#include <string>
#include <variant>
#include <vector>

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/ReportPageEngine.h"

namespace headercheck {

struct LineBox {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline std::vector<LineBox> lineBoxes(const printdoc::Band& header, const printdoc::TextMeasurer& measurer) {
    std::vector<LineBox> boxes;
    for (const auto& object : header.objects) {
        if (const auto* p = std::get_if<printdoc::PictureObject>(&object); p && !p->resourceName.empty())
            boxes.push_back({"picture " + p->resourceName, p->bounds.left, p->bounds.top,
                             p->bounds.left + p->bounds.width, p->bounds.top + p->bounds.height});
        const auto* t = std::get_if<printdoc::TextObject>(&object);
        if (!t) continue;
        double top = t->bounds.top;
        for (const std::string& line : memoLines(t->text)) {
            const printdoc::TextExtent e = measurer.measure(t->font.name, t->font.size, t->font.bold, line);
            if (!line.empty())
                boxes.push_back({line, t->bounds.left, top, t->bounds.left + e.width, top + e.height});
            top += e.height;
        }
    }
    return boxes;
}

// One sentence per clash; empty when the header is clean.
inline std::vector<std::string> clashes(const printdoc::Band& header, const printdoc::TextMeasurer& measurer,
                                        double ruleTop) {
    std::vector<std::string> found;
    const std::vector<LineBox> boxes = lineBoxes(header, measurer);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const LineBox& a = boxes[i];
        if (a.bottom > ruleTop) found.push_back("\"" + a.text + "\" crosses the rule");
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const LineBox& b = boxes[j];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                found.push_back("\"" + a.text + "\" overlaps \"" + b.text + "\"");
        }
    }
    return found;
}

// An office text of n lines ("Büro Zeile 1", "Büro Zeile 2", ...).
inline std::string officeLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\n" : "") + std::string("Büro Zeile ") + std::to_string(i);
    return text;
}

} // namespace headercheck
