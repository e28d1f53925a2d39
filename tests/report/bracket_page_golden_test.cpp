// The bracket page as the long report draws it: "Page2" made, then the sketch dispatcher with kind 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "BracketPageSupport.h"

using namespace printdoc;

namespace {

struct BracketPageDispatch : brackettest::BracketPageFixture {
    ReportSketchState state{326};

    void Draw() {
        DrawSketch(2, f.engine, *m, state, f.panel,
                   [&](ReportDrawing& d, float x0, float y0) { WriteBracketPage(d, texts, x0, y0); });
    }

    std::string dumpPage2() {
        std::string out;
        for (const auto& o : f.page("Page2").objects)
            out += dumpObject(o) + "\n";
        for (const auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader)
                for (const auto& o : band->objects)
                    out += "content " + dumpObject(o) + "\n";
        return out;
    }
};

} // namespace

TEST_F(BracketPageDispatch, GoldenResetBrackets) {
    for (int32_t variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        m = brackettest::BracketPosition(variant);
        brackettest::Calculate(*m);
        f.page("Page2").objects.clear();
        for (auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        Draw();
        sketchtest::ExpectGolden(dumpPage2(), "bracket_page_variant" + std::to_string(variant) + ".txt");
    }
}

TEST_F(BracketPageDispatch, GoldenGridOfFourBolts) {
    m = brackettest::BracketPosition(3);
    m->input.channelLength = 400;
    m->input.bracketX = 50;
    m->input.bracketB = 260;
    m->input.bracketBoltCount = 4;
    m->input.bracketBoltX[1] = 20;
    m->input.bracketBoltX[2] = 50;
    m->input.bracketBoltX[3] = 120;
    m->input.bracketBoltX[4] = 230;
    brackettest::Calculate(*m);
    Draw();
    sketchtest::ExpectGolden(dumpPage2(), "bracket_page_grid4.txt");
}

// Existing edges across the channel far beyond the plate are drawn at most max(150, a_r + 50) mm, with
// the real value and "*" in their dimension, so nothing of page 2 rises into the page header (y < 70)
// or sinks into the footer. The first case is the one that put the member over the header when drawn
// at its real distance.
TEST_F(BracketPageDispatch, LongEdgesStayOnThePage) {
    struct Case {
        float c12, ar1, c11;
        const char* c12Label;
        const char* c11Label; // nullptr: c1,1 missing
    };
    const Case cases[] = {
        {300, 100, 150, "300*", nullptr},
        {600, 50, 800, "600*", "800*"},
        {120, 35, 160, "120", "160"}, // within the limit: real values, no mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c12Label);
        m = brackettest::BracketPosition(1);
        m->input.edgeC12Present = 1;
        m->input.edgeDistanceC12 = c.c12;
        m->input.bracketAr1 = c.ar1;
        m->input.edgeC11Present = c.c11Label ? 1 : 0;
        m->input.edgeDistanceC11 = c.c11;
        brackettest::Calculate(*m);
        f.page("Page2").objects.clear();
        for (auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        Draw();
        // the model keeps its real values
        EXPECT_EQ(m->input.edgeDistanceC12, c.c12);
        EXPECT_NE(text(c.c12Label), nullptr);
        if (c.c11Label) {
            EXPECT_NE(text(c.c11Label), nullptr);
        }

        Page& page = f.page("Page2");
        double footerTop = 0;
        for (const auto& band : page.bands)
            if (band->kind == BandKind::PageFooter) footerTop = band->bounds.top;
        auto check = [&](const Rect& r, double dy, const std::string& what) {
            const double top = dy + std::min(r.top, r.top + r.height);
            const double bottom = dy + std::max(r.top, r.top + r.height);
            EXPECT_GE(top, 70 - 1e-3) << what;
            EXPECT_LE(bottom, footerTop + 1e-3) << what;
        };
        for (const auto& o : page.objects)
            std::visit([&](const auto& x) { check(x.bounds, 0, dumpObject(o)); }, o);
        for (const auto& band : page.bands)
            if (band->kind == BandKind::ColumnHeader)
                for (const auto& o : band->objects)
                    std::visit(
                        [&](const auto& x) {
                            check({x.bounds.left, x.bounds.top, x.bounds.width, 16}, band->bounds.top,
                                  dumpObject(o));
                        },
                        o);
    }
}
