// The bracket page on its page: views drawn at the channel sketch's scale that would reach into the
// footer or past the right margin are drawn smaller, centred; views that fit stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BracketPageSupport.h"

using namespace printdoc;

namespace {

struct FitLanguage {
    const char* name;
    int32_t index;
    const char* topView;
    const char* section;
};
const FitLanguage kFitLanguages[] = {{"de", 0, " Draufsicht ", " Schnitt "},
                                     {"fr", 3, " Vue de dessus ", " Coupe "}};

struct FitMember {
    const char* name;
    float thickness; // 0: the reset member (240)
    float c1;        // 0: the reset edges across the channel (missing); else both present, this long
};
const FitMember kFitMembers[] = {{"reset member", 0, 0}, {"thick member", 2000, 0}, {"long c1", 0, 1000}};

// The upper overhang: none, the reset bracket's, the largest the dimension panels take.
const float kFitUpperOverhangs[] = {0, 35, 350};

struct FittedPage {
    sketchtest::ReportFixture f;
    ReportSketchState state{326};
    double footerTop = 0;
    double rightMargin = 0;

    // "Page2" as the long report makes it (with the footer's notice lines), drawn through the sketch
    // dispatcher.
    FittedPage(Document& m, const FitLanguage& language) {
        brackettest::SetInputDataLayout(f.engine.layout);
        f.engine.layout.footerReserve = 30;
        f.engine.NewReportPage();
        f.panel.separator = ',';
        const BracketPageTexts texts{reportTableReader(language.index), "NOT SETTLED"};
        DrawSketch(2, f.engine, m, state, f.panel,
                   [&](ReportDrawing& d, float x0, float y0) { WriteBracketPage(d, texts, x0, y0); });
        for (const auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::PageFooter) footerTop = band->bounds.top;
        rightMargin = f.engine.currentPageWidth() - f.engine.layout.rightReserve;
    }

    // How far one object reaches, its label measured as printed.
    DrawnReach reach(const ReportObject& o) const {
        Page one;
        one.objects.push_back(o);
        return DrawnExtent(f.engine, one, 0);
    }
    DrawnReach all() { return DrawnExtent(f.engine, f.page("Page2"), 0); }
    // The member in the top view: the first concrete-grey rectangle.
    Rect member() {
        for (const auto& o : f.page("Page2").objects)
            if (const auto* s = std::get_if<ShapeObject>(&o); s && s->fill && *s->fill == kConcreteGrey)
                return s->bounds;
        return {};
    }
};

std::unique_ptr<Document> fitBracketOf(int32_t variant, float upperOverhang, const FitMember& member,
                                       const FitLanguage& language) {
    auto m = brackettest::BracketPosition(variant);
    m->geometry.captionTopView = language.topView;
    m->geometry.captionSectionView = language.section;
    m->input.bracketAr1 = upperOverhang;
    if (member.thickness > 0) m->input.memberThickness = member.thickness;
    if (member.c1 > 0) {
        m->input.edgeC11Present = m->input.edgeC12Present = 1;
        m->input.edgeDistanceC11 = m->input.edgeDistanceC12 = member.c1;
    }
    brackettest::Calculate(*m);
    return m;
}

} // namespace

// Every object of the bracket page (lines with half their width, shapes, the printed glyphs of the
// labels) ends above the footer's top rule and at or left of the right margin, for each variant, upper
// overhang and member, in German and French. At the channel sketch's scale the front-face bracket with
// an upper overhang of 350 drew its section through the footer's notice lines and off the page.
TEST(BracketPageFit, EveryObjectEndsAboveTheFooterAndInsideTheMargin) {
    for (const FitLanguage& language : kFitLanguages)
        for (int32_t variant : {1, 2, 3})
            for (float ar1 : kFitUpperOverhangs)
                for (const FitMember& member : kFitMembers) {
                    SCOPED_TRACE(std::string(language.name) + " variant " + std::to_string(variant) +
                                 " a_r1 " + std::to_string(ar1) + " " + member.name);
                    auto m = fitBracketOf(variant, ar1, member, language);
                    FittedPage page(*m, language);
                    ASSERT_GT(page.footerTop, 0);
                    for (const auto& o : page.f.page("Page2").objects) {
                        const DrawnReach r = page.reach(o);
                        EXPECT_LE(r.bottom, page.footerTop) << dumpObject(o);
                        EXPECT_LE(r.right, page.rightMargin) << dumpObject(o);
                    }
                    // The chapter below the drawing stays above the footer of its page too.
                    for (const auto& band : page.f.page("Page2").bands)
                        if (band->kind == BandKind::ColumnHeader)
                            for (const auto& o : band->objects)
                                if (const auto* t = std::get_if<TextObject>(&o)) {
                                    EXPECT_LE(band->bounds.top + t->bounds.top + 16, page.footerTop)
                                        << t->text;
                                }
                }
}

// A page that had to shrink is drawn at the largest scale that fits, not smaller: its lowest or its
// rightmost reach ends within 3 % of the room left (the scale shrinks by at most 1 % a step and the
// reach falls nearly with it), and its member is centred on the page as the channel sketch centres it.
// The reset brackets (the goldens bracket_page_variant1-3.txt) fit at the sketch's scale and keep it.
TEST(BracketPageFit, ShrunkPageUsesTheRoomAndIsCentred) {
    const FitLanguage& german = kFitLanguages[0];
    struct Case {
        int32_t variant;
        float ar1;
        FitMember member;
        bool shrinks;
    };
    const Case cases[] = {
        {2, 350, kFitMembers[0], true}, // the front-face bracket that ran over the footer
        {1, 350, kFitMembers[0], true}, // down to the footer
        {2, 0, kFitMembers[1], true},   // the section beside the top view reached past the margin
        {3, 350, kFitMembers[2], true}, // past the margin
        {1, 35, kFitMembers[0], false},  {2, 35, kFitMembers[0], false}, {3, 35, kFitMembers[0], false},
        {1, 350, kFitMembers[1], false}, // the sketch's scale is small enough already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " a_r1 " + std::to_string(c.ar1) + " " +
                     c.member.name);
        auto m = fitBracketOf(c.variant, c.ar1, c.member, german);
        FittedPage page(*m, german);
        const float length = m->input.edgeDistanceC21 + m->input.channelLength + m->input.edgeDistanceC22;
        const Rect member = page.member();
        // The member's drawn length against the channel sketch's scale.
        const double scale = member.width / length;
        if (!c.shrinks) {
            EXPECT_NEAR(scale, page.state.sketchScale, 1e-4);
            continue;
        }
        EXPECT_LT(scale, page.state.sketchScale * 0.99);
        const DrawnReach r = page.all();
        const double roomDown = page.footerTop - 90, roomRight = page.rightMargin - 794.0 / 2;
        const bool usesHeight = r.bottom - 90 >= 0.97 * roomDown;
        const bool usesWidth = r.right - 794.0 / 2 >= 0.97 * roomRight;
        EXPECT_TRUE(usesHeight || usesWidth) << "bottom " << r.bottom << " right " << r.right;
        EXPECT_NEAR(member.left + member.width / 2, 794.0 / 2, 0.01);
    }
}
