// The chapter of the bracket's input data at the end of the bracket page.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "BracketPageSupport.h"

using namespace printdoc;
using brackettest::BracketPageFixture;

namespace {

struct BracketInputData : BracketPageFixture {
    ReportSlotReader T = reportTableReader(0);

    // A calculated reset bracket with distinct values on every line, so each line shows it reads its
    // own member.
    void Position(int32_t variant) {
        m = brackettest::BracketPosition(variant);
        brackettest::Calculate(*m);
        f.engine.layout.chapterCounter = 2;
        m->design.results.bracketAxUsed = 101;
        m->design.results.bracketAzUsed = 36;
        m->design.results.bracketAyUsed = 111;
        m->input.bracketNd = 4;
        m->input.bracketVyd = 12.5f;
        m->input.bracketVxd = -3;
        m->input.bracketMzd = 1.25f;
        m->input.bracketMxd = 2;
        m->input.bracketMyd = -0.5f;
    }

    // "top left text" of every chapter memo on a page, in the order written.
    std::vector<std::string> memos(const char* pageName) {
        std::vector<std::string> out;
        for (const auto& band : f.page(pageName).bands) {
            if (band->kind != BandKind::ColumnHeader) continue;
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<TextObject>(&o)) {
                    std::ostringstream line;
                    line << t->bounds.top << " " << t->bounds.left << " " << t->text;
                    out.push_back(line.str());
                }
        }
        return out;
    }
    std::string at(int top, int left, const std::string& text) {
        return std::to_string(top) + " " + std::to_string(left) + " " + text;
    }
};

} // namespace

// Variant 3 at s = 0.5 from y0 = 90: the top view leaves Y0 = 90 + 18 + (90 - 150 + 35) 0.5 = 95.5,
// the section Y_S = 95.5 + 340 * 0.5 + 30 + 8 + 90 * 0.5 = 348.5; the chapter starts at
// trunc(348.5 + 240 * 0.5 - 40) = 428, the title one line step (8 + 10) below, lines 18 apart and
// groups 28. Indices stand 4 below (or above) their line; the value column is 362 + 23.
TEST_F(BracketInputData, EveryLineOfVariant3) {
    Position(3);
    m->derived.loadTravelPerProfile[1] = 2.5f;
    Write(0.5f);
    const std::vector<std::string> expected = {
        at(446, 13, "3" + T(1048)),
        at(474, 13, T(1049)),
        at(474, 200, T(1050)),
        at(474, 362, "a"),
        at(478, 370, "r1"),
        at(474, 385, "= 35 mm"),
        at(492, 200, T(1051)),
        at(492, 362, "a"),
        at(496, 370, "r2"),
        at(492, 385, "= 140 mm"),
        at(510, 200, T(1058)),
        at(510, 362, "h"),
        at(510, 385, "= 40 mm"),
        at(528, 200, T(1059)),
        at(528, 362, "b"),
        at(528, 385, "= 200 mm"),
        at(546, 200, T(1060)),
        at(546, 362, "t"),
        at(546, 385, "= 10 mm"),
        // bolt spacing from bracketBoltX[2] - [1] = 150 - 50
        at(574, 13, T(1054)),
        at(574, 200, T(1055)),
        at(574, 362, "d"),
        at(578, 370, "s"),
        at(574, 385, "= 100 mm"),
        at(592, 200, T(1056)),
        at(592, 362, "n"),
        at(592, 385, "= 2"),
        at(610, 200, T(1057)),
        at(608, 362, "D"),
        at(612, 370, "x"),
        at(610, 385,
           "= \xC2\xB1"
           "2.5 mm"),
        at(638, 13, T(1061)),
        at(638, 200, T(1062)),
        at(638, 362, "a"),
        at(642, 370, "x"),
        at(638, 385, "= 101 mm"),
        at(656, 200, T(1063)),
        at(656, 362, "a"),
        at(660, 370, "z"),
        at(656, 385, "= 36 mm"),
        at(674, 200, T(1064)),
        at(674, 362, "a"),
        at(678, 370, "y"),
        at(674, 385, "= 111 mm"),
        at(692, 200, T(1065)),
        at(692, 362, "N"),
        at(696, 373, "Ed"),
        at(692, 385, "= 4.00 kN"),
        at(710, 200, T(1066)),
        at(710, 362, "V"),
        at(706, 371, "y"),
        at(714, 373, "Ed"),
        at(710, 385, "= 12.50 kN"),
        at(728, 200, T(1067)),
        at(728, 362, "V"),
        at(724, 371, "x"),
        at(732, 373, "Ed"),
        at(728, 385, "= -3.00 kN"),
        // the torsion moment in kNm like the other two
        at(746, 200, T(1075)),
        at(746, 362, "M"),
        at(742, 372, "z"),
        at(750, 373, "Ed"),
        at(746, 385, "= 1.25 kNm"),
        at(764, 200, T(1077)),
        at(764, 362, "M"),
        at(760, 372, "x"),
        at(768, 373, "Ed"),
        at(764, 385, "= 2.00 kNm"),
        at(782, 200, T(1078)),
        at(782, 362, "M"),
        at(778, 372, "y"),
        at(786, 373, "Ed"),
        at(782, 385, "= -0.50 kNm"),
        at(810, 13, T(1068)),
        at(810, 200, T(1069)),
        at(810, 362, "x [mm]"),
        // variant 3: the grid positions
        at(828, 13, T(1070)),
        at(828, 200, "1"),
        at(828, 362, "50"),
        at(846, 200, "2"),
        at(846, 362, "150"),
    };
    EXPECT_EQ(memos("Page2"), expected);
    // The page prints the next chapter number; the long report counts it once the page is done.
    EXPECT_EQ(f.engine.layout.chapterCounter, 2);
    EXPECT_EQ(f.engine.layout.cursorY, 846);
    EXPECT_EQ(f.engine.layout.fontName, "Arial");
}

// Variants 1 and 2: no moment lines, the bolts centred on the plate ((b - (n - 1) d_s) / 2 + (i - 1)
// d_s with d_s = bracketBoltSpacing), variant 2 names the overhangs top and bottom. The variant-2
// chapter starts from the section's member height c11 + c12 whatever the member thickness:
// y_S = 95.5 + 170 + 30 + 8 + (30 + 40) 0.5 = 338.5, start trunc(338.5 + 300 * 0.5 - 40) = 448.
TEST_F(BracketInputData, VariantsOneAndTwo) {
    struct Case {
        int32_t variant;
        float thickness;
        int title;
        int32_t topSlot, bottomSlot;
    };
    const Case cases[] = {
        // variant 1: Y_S = 348.5, start trunc(348.5 + 120 - 40) = 428
        {1, 240, 446, 1050, 1051},
        // variant 2: the chapter would start at 466 - 18 = 448, but V_y = 12.5 points down from the
        // load point and its arrow and label end lower (see FrontFaceChapterClearsTheShearArrow)
        {2, 240, 0, 1052, 1053},
        {2, 500, 0, 1052, 1053},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.thickness);
        Position(c.variant);
        m->input.memberThickness = c.thickness;
        m->input.bracketBoltSpacing = 80; // bolts at (200 - 80) / 2 = 60 and 140
        m->input.bracketBoltX[1] = 40;    // the spacing line still reads 150 - 40 = 110
        f.engine.layout.cursorY = 0;
        for (auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        Write(0.5f);
        const auto lines = memos("Page2");
        ASSERT_FALSE(lines.empty());
        const int title = c.title != 0 ? c.title : std::stoi(lines[0]);
        EXPECT_EQ(lines[0], at(title, 13, "3" + T(1048)));
        const int first = title + 28;
        EXPECT_EQ(lines[2], at(first, 200, T(c.topSlot)));
        EXPECT_EQ(lines[6], at(first + 18, 200, T(c.bottomSlot)));
        auto has = [&](const std::string& s) {
            return std::find(lines.begin(), lines.end(), s) != lines.end();
        };
        // spacing group: title + 28 + 4 * 18 + 28
        EXPECT_TRUE(has(at(first + 100, 385, "= 110 mm")));
        // loads group from first + 164; the shear along the channel is its sixth line, then the table
        const int vx = first + 164 + 5 * 18;
        EXPECT_TRUE(has(at(vx, 385, "= -3.00 kN")));
        EXPECT_TRUE(has(at(vx + 28, 362, "x [mm]")));
        EXPECT_TRUE(has(at(vx + 46, 362, "60")));
        EXPECT_TRUE(has(at(vx + 64, 362, "140")));
        EXPECT_FALSE(has(at(vx + 18, 200, T(1075))));
        for (const auto& l : lines)
            EXPECT_EQ(l.find("kNm"), std::string::npos) << l;
    }
}

// Variant 2 draws the shear across the channel as an arrow from the load point downwards with its
// label beside it; with a long arrow both end below the member. The chapter's title then starts the
// smallest step lower that leaves 4 units between them and its top: its top (band origin 70 below the
// page's) is at most one unit more than 4 below the lowest blue line or label.
TEST_F(BracketInputData, FrontFaceChapterClearsTheShearArrow) {
    for (const float vyd : {12.5f, -12.5f, 0.0f}) {
        SCOPED_TRACE(vyd);
        Position(2);
        m->input.bracketVyd = vyd;
        f.engine.layout.cursorY = 0;
        for (auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        f.page("Page2").objects.clear();
        Write(0.5f);
        double lowest = 0;
        for (const auto& o : f.page("Page2").objects) {
            if (const auto* l = std::get_if<LineObject>(&o); l && l->color == 0xFF0000)
                lowest = std::max(lowest, l->bounds.top + std::max(0.0, l->bounds.height));
            if (const auto* t = std::get_if<TextObject>(&o); t && t->font.color == 0xFF0000)
                lowest = std::max(lowest, t->bounds.top + t->bounds.height);
        }
        ASSERT_GT(lowest, 0);
        const auto lines = memos("Page2");
        ASSERT_FALSE(lines.empty());
        const double titleTop = 70 + std::stod(lines[0]);
        EXPECT_GE(titleTop, lowest + 4) << lines[0];
        // Where nothing reaches below the member, the title keeps its place (466).
        if (titleTop > 70 + 466) {
            EXPECT_LE(titleTop, lowest + 5) << lines[0];
        }
    }
}

// A variant-3 grid of four bolts with unequal spacings: the table shows the real positions.
TEST_F(BracketInputData, GridWithUnequalSpacings) {
    Position(3);
    m->input.bracketBoltCount = 4;
    m->input.bracketBoltX[1] = 20;
    m->input.bracketBoltX[2] = 50;
    m->input.bracketBoltX[3] = 120;
    m->input.bracketBoltX[4] = 180;
    for (size_t i = 1; i <= 4; ++i)
        m->input.loadX[i] = m->input.bracketBoltX[i];
    m->input.loadCount = 4;
    Write(0.5f);
    const auto lines = memos("Page2");
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has(at(574, 385, "= 30 mm")));
    EXPECT_TRUE(has(at(828, 362, "20")));
    EXPECT_TRUE(has(at(846, 362, "50")));
    EXPECT_TRUE(has(at(864, 362, "120")));
    EXPECT_TRUE(has(at(882, 362, "180")));
}

// The sliding tolerance prints as entered: 0 as "±0 mm", 0.1 with the digits of its single-precision
// value.
TEST_F(BracketInputData, SlidingTolerance) {
    const std::pair<float, std::string> cases[] = {{0, "= \xC2\xB1"
                                                       "0 mm"},
                                                   {0.1f, "= \xC2\xB1"
                                                          "0.100000001490116 mm"},
                                                   {2.5f, "= \xC2\xB1"
                                                          "2.5 mm"}};
    for (const auto& [tolerance, expected] : cases) {
        SCOPED_TRACE(expected);
        Position(3);
        m->derived.loadTravelPerProfile[1] = tolerance;
        for (auto& band : f.page("Page2").bands)
            if (band->kind == BandKind::ColumnHeader) band->objects.clear();
        Write(0.5f);
        const auto lines = memos("Page2");
        EXPECT_NE(std::find(lines.begin(), lines.end(), at(610, 385, expected)), lines.end());
    }
}

// Page breaks: a start below the page limit puts the title at 8 + 8 + 10 = 26 on the new page; a
// break inside the bolt table goes on without the head, the label of the table only on the first
// row. At s = 1 (variant 1, Y_S = 551) the start is trunc(551 + h_m - 40).
TEST_F(BracketInputData, PageBreakBeforeTheTitle) {
    Position(1);
    m->input.memberThickness = 400; // start 911: beyond 890
    Write();
    ASSERT_NE(f.doc.findPage("Page3"), nullptr);
    EXPECT_TRUE(memos("Page2").empty());
    EXPECT_EQ(memos("Page3").at(0), at(26, 13, "3" + T(1048)));
}

TEST_F(BracketInputData, PageBreakInsideTheBoltTable) {
    Position(1);
    // start trunc(551 + 40 - 40) = 551: title 569, the groups of 5, 3 and 6 (or 9) lines, the
    // table head at 551 + 18 + 3 * 28 + 11 * 18 + 28 = 879, bolt 1 at 897, bolt 2 after the break at 26
    m->input.memberThickness = 40;
    Write();
    const auto page2 = memos("Page2");
    const auto page3 = memos("Page3");
    EXPECT_EQ(page2.back(), at(897, 362, "50"));
    EXPECT_NE(std::find(page2.begin(), page2.end(), at(897, 13, T(1070))), page2.end());
    const std::vector<std::string> rest = {at(26, 200, "2"), at(26, 362, "150")};
    EXPECT_EQ(page3, rest);
}

// An analysis that did not settle for the bolt size: the warning follows the bolt table, in the
// language of the report (the report window's warning text).
TEST_F(BracketInputData, NotConvergedWarning) {
    EXPECT_FALSE(bracketNotConvergedText(0).empty());
    EXPECT_FALSE(bracketNotConvergedText(2).empty());
    EXPECT_NE(bracketNotConvergedText(0), bracketNotConvergedText(2));
    EXPECT_NE(bracketNotConvergedText(1), bracketNotConvergedText(3));
    Position(3);
    const size_t k = static_cast<size_t>(m->input.boltSizePerProfile[1]);
    m->design.results.bracketNotConverged[k] = 1;
    Write(0.5f);
    EXPECT_EQ(memos("Page2").back(), at(874, 13, "NOT SETTLED"));

    for (auto& band : f.page("Page2").bands)
        if (band->kind == BandKind::ColumnHeader) band->objects.clear();
    m->design.results.bracketNotConverged[k] = 0;
    Write(0.5f);
    EXPECT_EQ(memos("Page2").back(), at(846, 362, "150"));
}
