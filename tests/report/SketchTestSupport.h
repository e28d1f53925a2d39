#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SketchPosition.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"

namespace sketchtest {

// A document with "Page1" made by the page engine, measured with the fixed-pitch measurer.
struct ReportFixture {
    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel;

    ReportFixture() {
        engine.NewReportPage();
        panel.screenMarginLeft = kScreenMarginLeft;
    }

    printdoc::Page& page(const char* name = "Page1") {
        printdoc::Page* p = doc.findPage(name);
        if (!p) throw std::logic_error(std::string("no page ") + name);
        return *p;
    }
    // The objects placed on a page itself (the drawings), one dump line each.
    std::vector<std::string> objectLines(const char* name = "Page1") {
        std::vector<std::string> out;
        for (const auto& o : page(name).objects)
            out.push_back(printdoc::dumpObject(o));
        return out;
    }
    std::vector<printdoc::LineObject> lines(const char* name = "Page1") {
        std::vector<printdoc::LineObject> out;
        for (const auto& o : page(name).objects)
            if (const auto* l = std::get_if<printdoc::LineObject>(&o)) out.push_back(*l);
        return out;
    }
    std::vector<printdoc::TextObject> texts(const char* name = "Page1") {
        std::vector<printdoc::TextObject> out;
        for (const auto& o : page(name).objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o)) out.push_back(*t);
        return out;
    }
};

// The default position on a fresh first page, sketched below y 326 (where the input data end on a test
// page).
struct SketchFixture : ::testing::Test {
    ReportFixture f;
    std::unique_ptr<Document> m = DefaultPosition();
    ReportSketchState state{326};

    void Sketch(int32_t kind = 1, const BracketPageWriter& bracket = {}) {
        DrawSketch(kind, f.engine, *m, state, f.panel, bracket);
    }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares a dump with its golden file under tests/data/report and prints a line diff on failure.
// QORVANE_UPDATE_GOLDEN=1 writes the file instead (review it by hand before committing).
inline void ExpectGolden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(QORVANE_TEST_DATA) + "/report/" + name;
    if (const char* update = std::getenv("QORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(path) << actual;
        return;
    }
    const std::string expected = readFile(path);
    if (expected == actual) return;
    auto split = [](const std::string& s) {
        std::vector<std::string> v;
        std::istringstream in(s);
        for (std::string line; std::getline(in, line);)
            v.push_back(line);
        return v;
    };
    const auto e = split(expected), a = split(actual);
    std::ostringstream diff;
    size_t shown = 0;
    for (size_t i = 0; i < std::max(e.size(), a.size()) && shown < 30; ++i) {
        const std::string el = i < e.size() ? e[i] : "<none>";
        const std::string al = i < a.size() ? a[i] : "<none>";
        if (el == al) continue;
        diff << "line " << i + 1 << "\n  - " << el << "\n  + " << al << "\n";
        ++shown;
    }
    ADD_FAILURE() << "golden " << path << " differs (" << e.size() << " expected lines, " << a.size()
                  << " actual):\n"
                  << diff.str();
}

} // namespace sketchtest
