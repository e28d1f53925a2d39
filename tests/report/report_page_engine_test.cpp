/*
 * Builds report pages with ReportPageEngine and reads the resulting objects back from the
 * PrintDocument, without printing anything. The page tests follow one order: fill engine.frame and
 * engine.layout, call NewReportPage, then inspect the header, content or footer band of the page
 * just made. Frame texts and reserves must be set before that call, because the bands are built
 * during it. Memo and cell settings come after it, because a new page resets layout values.
 * Positions of texts and lines are relative to their band. The last tests cover the frame texts
 * taken from the model and the splitting of memo text into lines.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "report/HeaderClashes.h"
#include "report/ReportPageEngine.h"

using namespace printdoc;

namespace {

// The fixture starts with no page, so a test can still change frame and layout before its first
// NewReportPage. Tests that loop over cases build their own document and engine, so pages of one
// case cannot leak into the next.
class PageEngineTest : public ::testing::Test {
protected:
    // The engine gets a measurer here, which MeasureText needs. The frame values are the German
    // captions that the expected strings below are joined from, such as "Bauteil" and "Pos 1" to
    // "Bauteil: Pos 1". The office text is not set here.
    PageEngineTest() : engine(doc, &measurer) {
        engine.frame.engineerCaption = "Bearbeiter";
        engine.frame.engineerText = "E. Muster";
        engine.frame.projectCaption = "Bauvorhaben";
        engine.frame.projectText = "Halle 3";
        engine.frame.positionCaption = "Bauteil";
        engine.frame.positionName = "Pos 1";
        engine.frame.dateCaption = "Datum";
        engine.frame.dateText = "01.02.2026";
        engine.frame.contactLine = "Firma * Strasse 1 * 12345 Ort";
        engine.frame.footerNoticeLines = {"Hinweis 1", "Hinweis 2", "Hinweis 3"};
        engine.frame.programVersion = "1.0.0.7";
    }

    // Returns pointers into the band's own object list, in drawing order. They hold only as long
    // as nothing is added to or removed from the band.
    static std::vector<const TextObject*> texts(const Band& band) {
        std::vector<const TextObject*> out;
        for (const auto& o : band.objects)
            if (const auto* t = std::get_if<TextObject>(&o)) out.push_back(t);
        return out;
    }
    // Compares the whole text, not a part of it, and returns the first match or null. A caption
    // with the wrong separator is therefore not found, and equal texts in one band cannot be told
    // apart.
    static const TextObject* findText(const Band& band, const std::string& text) {
        for (const auto* t : texts(band))
            if (t->text == text) return t;
        return nullptr;
    }
    static std::vector<const PictureObject*> pictures(const Band& band) {
        std::vector<const PictureObject*> out;
        for (const auto& o : band.objects)
            if (const auto* p = std::get_if<PictureObject>(&o)) out.push_back(p);
        return out;
    }
    // Relies on the rule being the first line object in the header or footer band. A line drawn
    // ahead of it would be returned instead.
    static const LineObject* firstLine(const Band& band) {
        for (const auto& o : band.objects)
            if (const auto* l = std::get_if<LineObject>(&o)) return l;
        return nullptr;
    }
    // Throws std::bad_variant_access if the newest object is not a text. The result refers into
    // the object list, so copy it when another object will be added before the checks.
    const TextObject& lastContentText() { return std::get<TextObject>(engine.contentBand->objects.back()); }

    // Declaration order matters: engine is built from doc and measurer, so both must be declared
    // ahead of it, which also makes them outlive it on destruction.
    FixedPitchTextMeasurer measurer;
    PrintDocument doc;
    ReportPageEngine engine;
};

TEST_F(PageEngineTest, PagesAreNamedByOrdinalAndResetTheLayout) {
    int progress = 0;
    engine.onPageProgress = [&](int step) { progress += step; };
    // The layout is given wrong values on purpose, so that the checks for 8, 13 and 8 below prove
    // a reset and not just untouched defaults.
    engine.layout.cursorY = 500;
    engine.layout.leftMargin = 99;
    engine.layout.baseFontSize = 12;
    engine.NewReportPage();
    engine.NewReportPage();
    engine.NewReportPage();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.page(0).name, "Page1");
    EXPECT_EQ(doc.page(2).name, "Page3");
    EXPECT_EQ(engine.currentPage, doc.findPage("Page3"));
    EXPECT_EQ(engine.layout.pageCount, 3);
    EXPECT_EQ(engine.layout.pictureCount, 3);
    EXPECT_EQ(engine.layout.cursorY, 8);
    EXPECT_EQ(engine.layout.leftMargin, 13);
    EXPECT_EQ(engine.layout.baseFontSize, 8);
    EXPECT_EQ(engine.layout.symbolColumnLeft, 362);
    // The steps are summed over the three pages: 75 in total, which is 25 a page.
    EXPECT_EQ(progress, 75);
    const Page& page = doc.page(1);
    EXPECT_DOUBLE_EQ(page.marginLeftMm, 10);
    EXPECT_DOUBLE_EQ(page.marginBottomMm, 10);
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 210);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 297);
    // 210 mm at 37.7953 units per cm is 793.70, taken as 794 whole units.
    EXPECT_EQ(engine.currentPageWidth(), 794);
}

// A page is full at 890 less the reserve: the one set for the next page, or the one the current
// page's footer was built with (a page with the notice lines has a footer 30 higher, so its last
// line stops 30 higher too: 860).
TEST_F(PageEngineTest, BreakThresholds) {
    struct Case {
        int cursorY, footerReserve, pagesAfter;
        // Stays last and has a default, so rows with three values mean a current page made without
        // a reserve.
        int pageReserve = 0; // the reserve when the current page was made
    };
    const std::vector<Case> cases = {
        {889, 0, 1}, {890, 0, 2},     {900, 0, 2},     {859, 30, 1},     {860, 30, 2},
        {0, 0, 1},   {859, 0, 1, 30}, {860, 0, 2, 30}, {900, 30, 2, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursorY " << c.cursorY << " reserve " << c.footerReserve
                                        << " page reserve " << c.pageReserve);
        PrintDocument d;
        ReportPageEngine e(d);
        // The reserve of the current page must be set before NewReportPage, which stores it with
        // the page and clears the layout's value. The cursor and the next page's reserve can only
        // be set afterwards. Row {860, 0, 2, 30}: the page keeps 30, its limit is 890 - 30 = 860,
        // the cursor has reached it and a second page is made. At 859 it stays on the first.
        e.layout.footerReserve = c.pageReserve;
        e.NewReportPage();
        EXPECT_EQ(e.currentPageFooterReserve(), c.pageReserve);
        e.layout.cursorY = c.cursorY;
        e.layout.footerReserve = c.footerReserve;
        e.BreakPageIfFull();
        EXPECT_EQ(d.pageCount(), c.pagesAfter);
        // Only a new page puts the cursor back to 8; without a break it stays where the case put
        // it.
        if (c.pagesAfter == 2) {
            EXPECT_EQ(e.layout.cursorY, 8);
        }
    }
}

// An empty office text still produces one empty text object at 5, and a single line is printed as
// it was entered, with its trailing line break. Only two or more lines are split into one object
// each.
TEST_F(PageEngineTest, HeaderLinesFollowTheOfficeText) {
    struct Case {
        const char* office;
        std::vector<const char*> officeLines; // as printed, one text each (one text when it fits one line)
        std::vector<double> officeY;
        double rowsX, engineerY, projectY, positionY, dateY;
    };
    // No office line: rows 14 apart from 5, the date at 70 - (8 + 5) = 57. One office line: rows
    // 13 apart from 5 (5, 18, 31, 44), date at 57. Several: office lines 12 apart from 5 on the
    // left, the four rows 14 apart from 5 at x 300; six lines close up to 48 / 5 = 9.6 apart.
    const std::vector<Case> cases = {
        {"", {""}, {5}, 13, 5, 19, 33, 57},
        {"Buero Nord", {"Buero Nord"}, {5}, 13, 18, 31, 44, 57},
        {"A\n", {"A\n"}, {5}, 13, 18, 31, 44, 57},
        {"Buero Nord\nAbteilung 2", {"Buero Nord", "Abteilung 2"}, {5, 17}, 300, 5, 19, 33, 47},
        {"A\r\nB\r\nC", {"A", "B", "C"}, {5, 17, 29}, 300, 5, 19, 33, 47},
        {"1\n2\n3\n4\n5", {"1", "2", "3", "4", "5"}, {5, 17, 29, 41, 53}, 300, 5, 19, 33, 47},
        {"1\n2\n3\n4\n5\n6",
         {"1", "2", "3", "4", "5", "6"},
         {5, 14.6, 24.2, 33.8, 43.4, 53},
         300,
         5,
         19,
         33,
         47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.office);
        PrintDocument d;
        ReportPageEngine e(d);
        // The copy brings the captions and project data of the fixture; only the office text
        // differs between cases. Both must be in place before the page is built.
        e.frame = engine.frame;
        e.frame.officeText = c.office;
        e.NewReportPage();
        const Band& header = *e.pageHeaderBand;
        std::vector<const TextObject*> all;
        for (size_t i = 0; i < c.officeLines.size(); ++i) {
            const TextObject* line = findText(header, c.officeLines[i]);
            ASSERT_NE(line, nullptr) << c.officeLines[i];
            EXPECT_DOUBLE_EQ(line->bounds.left, 13);
            EXPECT_NEAR(line->bounds.top, c.officeY[i], 1e-9);
            all.push_back(line);
        }
        const TextObject* engineer = findText(header, "Bearbeiter: E. Muster");
        const TextObject* project = findText(header, "Bauvorhaben: Halle 3");
        const TextObject* position = findText(header, "Bauteil: Pos 1");
        const TextObject* date = findText(header, "Datum: 01.02.2026");
        // Stops this test before the pointers are dereferenced if one of the four rows is missing.
        ASSERT_TRUE(engineer && project && position && date);
        EXPECT_DOUBLE_EQ(engineer->bounds.top, c.engineerY);
        EXPECT_DOUBLE_EQ(project->bounds.top, c.projectY);
        EXPECT_DOUBLE_EQ(position->bounds.top, c.positionY);
        EXPECT_DOUBLE_EQ(date->bounds.top, c.dateY);
        for (const auto* t : {engineer, project, position, date}) {
            EXPECT_DOUBLE_EQ(t->bounds.left, c.rowsX);
            all.push_back(t);
        }
        for (const auto* t : all) {
            EXPECT_DOUBLE_EQ(t->font.size, 7);
            EXPECT_FALSE(t->font.bold);
            EXPECT_DOUBLE_EQ(t->bounds.width, e.frame.windowWidth);
        }
        // The list holds each text found so far, so a count that differs means an extra or doubled
        // text, which the lookups by content would not notice.
        EXPECT_EQ(texts(header).size(), all.size()) << "no other header text";
    }
}

TEST_F(PageEngineTest, HeaderTextsNeitherOverprintEachOtherNorTheRule) {
    // Long project data and a logo, as a real header has them.
    engine.frame.firmaNom = 1;
    engine.frame.engineerText = "Dipl.-Ing. Erika Mustermann-Beispiel";
    engine.frame.projectText = "Lagerhalle Nord, Erweiterung Bauabschnitt 2";
    engine.frame.positionName = "Pos 12.3 Konsole Achse B";
    // Covers the three header layouts: no office line, one line above the rows, and several lines
    // beside them.
    for (int lines = 0; lines <= 5; ++lines) {
        SCOPED_TRACE(std::to_string(lines) + " office lines");
        PrintDocument d;
        // The same measurer serves the engine and the clash check, so both work with the same text
        // widths.
        ReportPageEngine e(d, &measurer);
        e.frame = engine.frame;
        e.frame.officeText = headercheck::officeLines(lines);
        e.NewReportPage();
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the clashes found.
        EXPECT_EQ(headercheck::clashes(*e.pageHeaderBand, measurer, kPageHeaderHeight),
                  std::vector<std::string>{});
        // The header keeps its height of 70 however many office lines there are, so the content
        // starts at the same place.
        EXPECT_DOUBLE_EQ(e.contentBand->bounds.top, 70);
        EXPECT_DOUBLE_EQ(e.pageHeaderBand->bounds.height, 70);
    }
}

TEST_F(PageEngineTest, EmptyProjectDataStillPrintsTheLabels) {
    engine.frame.engineerText.clear();
    engine.frame.projectText.clear();
    engine.frame.positionName.clear();
    engine.frame.dateText.clear();
    engine.NewReportPage();
    // The separator belongs to the printed text even without a value, so the expected strings end
    // in a space.
    for (const char* text : {"Bearbeiter: ", "Bauvorhaben: ", "Bauteil: ", "Datum: "}) {
        SCOPED_TRACE(text);
        EXPECT_NE(findText(*engine.pageHeaderBand, text), nullptr);
    }
}

TEST_F(PageEngineTest, HeaderBandRuleDateAndContentOrigin) {
    // Must precede NewReportPage, because the widths of the rule and the content band are worked
    // out while the page is built.
    engine.layout.rightReserve = 2 * engine.layout.unitsPerCm; // 75.5906
    engine.NewReportPage();
    const Band& header = *engine.pageHeaderBand;
    EXPECT_EQ(header.bounds, (Rect{0, 0, 794, 70}));
    const LineObject* rule = firstLine(header);
    ASSERT_NE(rule, nullptr);
    // 794 - 75.5906 + 10 = 728.4094, at the bottom of the header band.
    EXPECT_NEAR(rule->bounds.left, 0, 1e-9);
    EXPECT_NEAR(rule->bounds.top, 70, 1e-9);
    EXPECT_NEAR(rule->bounds.width, 728.4094, 1e-3);
    EXPECT_DOUBLE_EQ(rule->bounds.height, 0);
    const TextObject* date = findText(header, "Datum: 01.02.2026");
    ASSERT_NE(date, nullptr);
    // 70 - (8 + 5) = 57, size 7.
    EXPECT_DOUBLE_EQ(date->bounds.top, 57);
    EXPECT_DOUBLE_EQ(date->font.size, 7);
    // Content band starts where the header ends; 794 - (0.5 × 37.7953 + 75.5906) - 10 = 689.5118.
    const Band& content = *engine.contentBand;
    EXPECT_EQ(content.kind, BandKind::ColumnHeader);
    EXPECT_DOUBLE_EQ(content.bounds.top, 70);
    EXPECT_NEAR(content.bounds.width, 689.5118, 1e-3);
    EXPECT_DOUBLE_EQ(content.bounds.height, 20);
}

// In table mode the title, the channel with the embedment text, and the bolt text take the place
// of the project rows; the date line stays.
TEST_F(PageEngineTest, TableModeHeader) {
    engine.frame.reportTableMode = 1;
    engine.frame.tableTitle = "Tragf<sub>a</sub>";
    engine.frame.tableChannelText = "Schiene K28";
    engine.frame.tableHefText = "hef = 91 mm";
    engine.frame.tableBoltText = "M12";
    engine.NewReportPage();
    const Band& header = *engine.pageHeaderBand;
    struct Expect {
        const char* text;
        double top, size;
    };
    // 5; trunc(5 + 2.5 × 8) = 25; 25 + 16 = 41.
    for (const Expect& x : {Expect{"Tragf<sub>a</sub>", 5, 10}, Expect{"Schiene K28,  hef = 91 mm", 25, 8},
                            Expect{"M12", 41, 8}}) {
        SCOPED_TRACE(x.text);
        const TextObject* t = findText(header, x.text);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->bounds.top, x.top);
        EXPECT_DOUBLE_EQ(t->font.size, x.size);
        EXPECT_TRUE(t->font.bold);
        // Markup is on so that tags such as <sub> are typeset, while expressions are off so that
        // square brackets in a text are not evaluated.
        EXPECT_TRUE(t->allowMarkup);
        EXPECT_FALSE(t->allowExpressions);
    }
    EXPECT_EQ(findText(header, "Bearbeiter: E. Muster"), nullptr);
    EXPECT_NE(findText(header, "Datum: 01.02.2026"), nullptr);
}

TEST_F(PageEngineTest, LogoOnlyForBrandVariantsOneAndTwo) {
    // The values 0, 3 and -1 lie around the two variants with a logo, so both ends of the range
    // are checked.
    for (int variant : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(variant);
        PrintDocument d;
        ReportPageEngine e(d);
        e.frame.firmaNom = variant;
        e.NewReportPage();
        // Two pages per variant show that the logo is placed on each page and not only on the
        // first.
        e.NewReportPage();
        EXPECT_EQ(e.layout.pictureCount, 2);
        for (int i = 0; i < 2; ++i) {
            auto pics = pictures(*d.page(i).bands.front());
            ASSERT_EQ(pics.size(), 1u);
            if (variant == 1 || variant == 2) {
                EXPECT_EQ(pics[0]->resourceName, "Qorvane_Logo");
                EXPECT_EQ(pics[0]->bounds, (Rect{600, 13, 109, 48}));
                EXPECT_FALSE(pics[0]->stretched);
            } else {
                // Without a logo the page still carries a picture object, with no resource name
                // and an empty rectangle. That keeps one picture per page, and pictureCount rises
                // in the same way for each variant.
                EXPECT_TRUE(pics[0]->resourceName.empty());
                EXPECT_EQ(pics[0]->bounds, Rect{});
            }
        }
    }
}

TEST_F(PageEngineTest, FooterAtTheBottomOfThePrintableAreaAndReserveClearedAfterOnePage) {
    // Printable height of A4 with 10 mm margins: 277 mm × 3.77953 = 1046.93.
    const double printable = 1046.93;
    engine.layout.rightReserve = 2 * engine.layout.unitsPerCm;
    engine.layout.footerReserve = 30;
    engine.NewReportPage();
    // Building the page uses up the reserve. That is why the second page below, made without
    // setting it again, gets the short footer: 55 - 30 = 25 high, no notice lines, and the bottom
    // texts at 63 - 30 = 33.
    EXPECT_EQ(engine.layout.footerReserve, 0);
    const Band& first = *engine.pageFooterBand;
    EXPECT_EQ(first.kind, BandKind::PageFooter);
    EXPECT_NEAR(first.bounds.top, printable - 55, 0.01);
    EXPECT_DOUBLE_EQ(first.bounds.height, 55);
    EXPECT_DOUBLE_EQ(first.bounds.width, 794);
    const LineObject* rule = firstLine(first);
    ASSERT_NE(rule, nullptr);
    // The header rule adds 10 to this width, the footer rule does not: 718.4094 here against
    // 728.4094 there.
    EXPECT_NEAR(rule->bounds.width, 794 - 75.5906, 1e-3); // band width less the right reserve
    EXPECT_DOUBLE_EQ(rule->bounds.top, 0);
    struct Expect {
        const char* text;
        double left, top, size;
    };
    for (const Expect& x :
         {Expect{"Firma * Strasse 1 * 12345 Ort", 3, 7, 8}, Expect{"Hinweis 1", 3, 20, 8},
          Expect{"Hinweis 2", 3, 35, 8}, Expect{"Hinweis 3", 3, 50, 8},
          Expect{"[PAGE#] / [TOTALPAGES#]", 3, 63, 7}, Expect{"Programmversion: 1.0.0.7", 612, 63, 7}}) {
        SCOPED_TRACE(x.text);
        const TextObject* t = findText(first, x.text);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->bounds.left, x.left);
        EXPECT_DOUBLE_EQ(t->bounds.top, x.top);
        EXPECT_DOUBLE_EQ(t->font.size, x.size);
    }
    // The page counter is stored as an expression and so must allow evaluation; the version is
    // plain text.
    EXPECT_TRUE(findText(first, "[PAGE#] / [TOTALPAGES#]")->allowExpressions);
    EXPECT_FALSE(findText(first, "Programmversion: 1.0.0.7")->allowExpressions);

    engine.NewReportPage();
    // pageFooterBand moves on to the new page, so it has to be read again after NewReportPage.
    const Band& second = *engine.pageFooterBand;
    EXPECT_NEAR(second.bounds.top, printable - 25, 0.01);
    EXPECT_DOUBLE_EQ(second.bounds.height, 25);
    EXPECT_EQ(findText(second, "Hinweis 1"), nullptr);
    EXPECT_DOUBLE_EQ(findText(second, "[PAGE#] / [TOTALPAGES#]")->bounds.top, 33);
    EXPECT_DOUBLE_EQ(findText(second, "Programmversion: 1.0.0.7")->bounds.top, 33);
}

// The program version ends where the German one does, whatever the language's caption: the German
// caption at 612, a longer one (French) further left by what it is longer (6 more characters of
// 4.67 units at 7 pt with the fixed pitch: 28 units), a shorter one (Chinese) at 612 as well.
TEST_F(PageEngineTest, ProgramVersionEndsWhereTheGermanOneEnds) {
    engine.layout.baseFontSize = 8;
    struct Case {
        const char* caption;
        double left;
    };
    // The French caption has 23 characters against 17 in German, which gives 612 - 28 = 584. The
    // Chinese one is shorter, and its left edge must not move right of 612.
    for (const Case& c : {Case{"Programmversion: ", 612}, Case{"Version du programme : ", 612 - 6 * 14.0 / 3},
                          Case{"程序版本：", 612}}) {
        SCOPED_TRACE(c.caption);
        engine.frame.programVersionCaption = c.caption;
        // Each case adds a page to the same document. The caption is read while the footer is
        // built, so it is set first.
        engine.NewReportPage();
        const TextObject* t = findText(*engine.pageFooterBand, std::string(c.caption) + "1.0.0.7");
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->bounds.left, c.left, 0.5);
    }
}

TEST_F(PageEngineTest, MemoPrimitivesTakeTheLayoutMembers) {
    engine.NewReportPage();
    ReportLayout& l = engine.layout;
    // Set after NewReportPage, because a new page resets parts of the layout. The memo calls below
    // take no arguments and read their position, font and text from these members.
    l.memoLeft = 13;
    l.memoTop = 26;
    l.memoWidth = 794;
    l.memoHeight = 20;
    l.fontName = "Arial";
    l.fontSize = 8;
    l.memoText = "N<sub>Ed</sub> [kN]";

    engine.AddBoldMemo();
    // A copy, because the next memo is added to the same list and could invalidate a reference.
    const TextObject bold = lastContentText();
    EXPECT_EQ(bold.bounds, (Rect{13, 26, 794, 20}));
    EXPECT_TRUE(bold.font.bold);
    EXPECT_EQ(bold.hAlign, HAlign::Left);
    EXPECT_TRUE(bold.allowMarkup);
    EXPECT_FALSE(bold.allowExpressions);
    EXPECT_EQ(bold.text, "N<sub>Ed</sub> [kN]");

    // Right-aligned: width 794 - 10 × 13 = 664, so the right edge is at 677, 117 inside the page width.
    engine.AddBoldMemoRight();
    const TextObject right = lastContentText();
    EXPECT_EQ(right.hAlign, HAlign::Right);
    EXPECT_DOUBLE_EQ(right.bounds.width, 664);
    EXPECT_DOUBLE_EQ(right.bounds.left + right.bounds.width, 794 - 117);
    EXPECT_TRUE(right.font.bold);

    engine.AddMemo();
    const TextObject memo = lastContentText();
    // A plain memo is three times memoHeight high, 3 × 20 = 60, and wraps its text, whereas the
    // bold one keeps the 20.
    EXPECT_EQ(memo.bounds, (Rect{13, 26, 794, 60}));
    EXPECT_FALSE(memo.font.bold);
    EXPECT_TRUE(memo.wordWrap);

    l.fontName = "Symbol";
    l.memoText = "D";
    engine.AddRotatedMemo();
    const TextObject rotated = lastContentText();
    // The turned memo takes only its corner from memoLeft and memoTop. Its box is 20 by 30, not
    // the 794 set as memoWidth.
    EXPECT_EQ(rotated.bounds, (Rect{13, 26, 20, 30}));
    EXPECT_EQ(rotated.rotation, 90);
    EXPECT_EQ(rotated.hAlign, HAlign::Center);
    EXPECT_FALSE(rotated.font.bold);
    EXPECT_EQ(rotated.font.name, "Symbol");

    // No primitive moves the cursor or changes the layout.
    EXPECT_EQ(l.cursorY, 8);
    EXPECT_EQ(l.memoWidth, 794);
    // One object for each of the four calls, so no primitive adds a helper object and the content
    // band of a new page starts empty.
    EXPECT_EQ(engine.contentBand->objects.size(), 4u);
}

TEST_F(PageEngineTest, TableCellAlignmentCodes) {
    engine.NewReportPage();
    struct Case {
        int h, v;
        HAlign hAlign;
        VAlign vAlign;
    };
    // Horizontally 1 is left and 3 is right; vertically 1 is bottom and 3 is top. Other codes,
    // here 0, 2 and 4, centre. The last row mixes 1 and 3 to show that the two codes are read
    // independently and in this order.
    const std::vector<Case> cases = {
        {1, 1, HAlign::Left, VAlign::Bottom},   {2, 2, HAlign::Center, VAlign::Center},
        {3, 3, HAlign::Right, VAlign::Top},     {0, 0, HAlign::Center, VAlign::Center},
        {4, 4, HAlign::Center, VAlign::Center}, {1, 3, HAlign::Left, VAlign::Top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "/" << c.v);
        engine.AddTableCell("12,5", c.h, c.v, 7, kRed, 0xC0FFC0, 100, 200, 50, 18);
        const TextObject& cell = lastContentText();
        EXPECT_EQ(cell.hAlign, c.hAlign);
        EXPECT_EQ(cell.vAlign, c.vAlign);
        EXPECT_EQ(cell.bounds, (Rect{100, 200, 50, 18}));
        EXPECT_EQ(cell.font.name, "Arial");
        EXPECT_DOUBLE_EQ(cell.font.size, 7);
        EXPECT_EQ(cell.font.color, kRed);
        EXPECT_TRUE(cell.font.bold);
        // Guards the dereference below, since reading an empty optional is undefined.
        ASSERT_TRUE(cell.fill.has_value());
        EXPECT_EQ(*cell.fill, 0xC0FFC0u);
        EXPECT_TRUE(cell.frame.left && cell.frame.top && cell.frame.right && cell.frame.bottom);
    }
}

TEST_F(PageEngineTest, MeasureTextUsesTheGivenMeasurer) {
    // "Vyd1=2.00kN" has 11 characters; size 9 -> 6 units each = 66, height 12.
    TextExtent e = engine.MeasureText(9, "Arial", "Vyd1=2.00kN");
    EXPECT_DOUBLE_EQ(e.width, 66);
    EXPECT_DOUBLE_EQ(e.height, 12);
    PrintDocument d;
    ReportPageEngine without(d);
    // The measurer is optional when constructing an engine, and other tests build pages without
    // one. Asking for a text size then has to fail loudly instead of returning zero.
    EXPECT_THROW(without.MeasureText(9, "Arial", "x"), std::logic_error);
}

TEST(ReportFrameInputs, TakenFromTheModel) {
    Document model;
    // storedTableCount serves as the index of the slot to read, so 1 selects the second of the two
    // slots.
    model.design.capacity.storedTableCount = 1;
    model.design.capacity.tableChannelTexts[1] = "K38/17";
    model.design.capacity.tableHefTexts[1] = "hef = 106 mm";
    model.design.capacity.tableBoltTexts[1] = "M16";
    ReportFrameInputs f;
    f.takeFromModel(model.design);
    EXPECT_EQ(f.tableChannelText, "K38/17");
    EXPECT_EQ(f.tableHefText, "hef = 106 mm");
    EXPECT_EQ(f.tableBoltText, "M16");
    // A table number outside the two slots leaves the texts empty instead of reading past them.
    model.design.capacity.storedTableCount = 5;
    // Uses the same object again, so the texts of the first call must be cleared and not merely
    // left alone.
    f.takeFromModel(model.design);
    EXPECT_EQ(f.tableChannelText, "");
    EXPECT_EQ(f.tableBoltText, "");
}

// A line break ends a line and does not open a new one: "a\nb\n" has two lines, and a lone "\n" is
// one empty line. An empty line between two others counts.
TEST(MemoLineCount, CountsAsAMemoControl) {
    EXPECT_EQ(memoLineCount(""), 0);
    EXPECT_EQ(memoLineCount("a"), 1);
    EXPECT_EQ(memoLineCount("a\r\nb"), 2);
    EXPECT_EQ(memoLineCount("a\nb\n"), 2);
    EXPECT_EQ(memoLineCount("\n"), 1);
    EXPECT_EQ(memoLineCount("a\n\nb"), 3);
    // "\r\n" is a single break, a lone "\r" is one as well, and the closing "\n" adds no fourth,
    // empty entry.
    EXPECT_EQ(memoLines("a\r\nb\rc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(memoLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

} // namespace
