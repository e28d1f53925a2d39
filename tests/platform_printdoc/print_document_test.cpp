/*
 * Tests the in-memory print document: pages, the bands and objects placed on them, paper sizes and
 * the text dump. Each test builds a small document and reads it back by name, index, measure or
 * dump.
 */
#include <gtest/gtest.h>

#include "platform/printdoc/PrintDocument.h"

using namespace printdoc;

namespace {

TEST(PrintDocument, PagesAreFoundAndRemovedByName) {
    PrintDocument doc;
    doc.addPage("Page1");
    doc.addPage("Page2");
    ASSERT_NE(doc.findPage("Page2"), nullptr);
    EXPECT_EQ(doc.findPage("Page3"), nullptr);
    EXPECT_TRUE(doc.removePage("Page1"));
    // Removing the same name again is no error but reports that nothing was there.
    EXPECT_FALSE(doc.removePage("Page1"));
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.page(0).name, "Page2");
}

TEST(PrintDocument, ObjectsGetUniqueNamesAcrossPagesAndBands) {
    PrintDocument doc;
    Page& p1 = doc.addPage("Page1");
    Band& band = doc.addBand(p1, BandKind::ColumnHeader, "ColumnHeader1", {0, 70, 600, 20});
    // p1 and band are used again after this call, so adding a page must leave earlier references
    // valid.
    Page& p2 = doc.addPage("Page2");
    std::vector<std::string> names = {
        objectName(doc.add(band, TextObject{})), objectName(doc.add(p1, LineObject{})),
        objectName(doc.add(p2, TextObject{})), objectName(doc.add(p2, ShapeObject{})),
        objectName(doc.add(p2, PictureObject{}))};
    // Sorting brings equal names together, which adjacent_find needs to detect a duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 5u);
    // A given name is kept.
    TextObject named;
    named.name = "Title";
    EXPECT_EQ(objectName(doc.add(p2, named)), "Title");
}

TEST(PrintDocument, A4WithTenMillimetreMarginsInReportUnits) {
    Page page;
    // 210 mm × 3.77953 = 793.7; 297 mm -> 1122.5; printable 190 × 277 mm -> 718.1 × 1046.9.
    EXPECT_NEAR(page.paperWidth(), 793.70, 0.01);
    EXPECT_NEAR(page.paperHeight(), 1122.52, 0.01);
    // Both margins come off: 793.70 less twice 37.80 leaves 718.11.
    EXPECT_NEAR(page.printableWidth(), 718.11, 0.01);
    EXPECT_NEAR(page.printableHeight(), 1046.93, 0.01);
}

TEST(PrintDocument, DumpShowsEveryObject) {
    PrintDocument doc;
    Page& page = doc.addPage("Page1");
    Band& header = doc.addBand(page, BandKind::PageHeader, "PageHeader1", {0, 0, 794, 70});
    TextObject text;
    text.bounds = {13, 5, 100, 20};
    // The quote and the line break test the escaping, which keeps each object on one line of the
    // dump.
    text.text = "a\"b\nc";
    text.font.size = 7;
    text.font.bold = true;
    text.hAlign = HAlign::Right;
    doc.add(header, text);
    LineObject line;
    line.bounds = {0, 70, 728.4, 0};
    line.style = LineStyle::DashDot;
    line.color = kBlue;
    doc.add(page, line);
    ShapeObject ellipse;
    ellipse.kind = ShapeKind::Ellipse;
    ellipse.bounds = {1, 2, 3, 3};
    ellipse.fill = kMedGray;
    doc.add(page, ellipse);
    // Objects in a band are indented below it, those on the page stand level with it. Whole
    // numbers print without decimals, while 728.4 keeps its own. kBlue appears as #FF0000, so the
    // blue byte is written first.
    EXPECT_EQ(dumpDocument(doc), "page Page1\n"
                                 "  band header 0,0 794x70\n"
                                 "    text 13,5 100x20 Arial 7 bold right \"a\\\"b\\nc\"\n"
                                 "  line 0,70 728.4x0 w1 dashdot #FF0000\n"
                                 "  ellipse 1,2 3x3 fill#A4A0A0\n");
}

} // namespace
