#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "report/ReportPageEngine.h"

namespace {

std::string goldenPath(const char* name) {
    // The source folder comes from the build: __FILE__ may be relative to the build folder (ccache).
    return std::string(QORVANE_TEST_SOURCE) + "/report/golden/" + name;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two pages of a long report: the first with the notice lines and the logo, the second after a break.
// Every position in the golden file follows from the page layout (header 70 high, content origin 70,
// footer at the bottom of the 1046.9-unit printable height, rules shortened by the right reserve).
TEST(ReportPageGolden, FirstAndSecondPageFrame) {
    printdoc::PrintDocument doc;
    ReportPageEngine engine(doc);
    ReportFrameInputs& f = engine.frame;
    f.firmaNom = 2;
    f.officeText = "Buero\nNord";
    f.engineerCaption = "Bearbeiter";
    f.engineerText = "A";
    f.projectCaption = "Bauvorhaben";
    f.projectText = "B";
    f.positionCaption = "Bauteil";
    f.positionName = "Pos 1";
    f.dateCaption = "Datum";
    f.dateText = "1.1.2026";
    f.contactLine = "Kontakt";
    f.footerNoticeLines = {"H1", "H2", "H3"};
    f.programVersion = "1.0";
    f.windowWidth = 1000;
    f.windowHeight = 800;
    engine.layout.rightReserve = 2 * engine.layout.unitsPerCm;
    engine.layout.footerReserve = 30;
    engine.NewReportPage();
    engine.layout.fontName = "Arial";
    engine.layout.fontSize = 8;
    engine.layout.memoLeft = 13;
    engine.layout.memoTop = 8;
    engine.layout.memoWidth = engine.currentPageWidth();
    engine.layout.memoHeight = 20;
    engine.layout.memoText = "N<sub>Ed</sub>";
    engine.AddMemo();
    engine.layout.rightReserve = 2.5f * engine.layout.unitsPerCm;
    engine.layout.cursorY = 890;
    engine.BreakPageIfFull();
    EXPECT_EQ(printdoc::dumpDocument(doc), readFile(goldenPath("page_frame.txt")));
}

} // namespace
