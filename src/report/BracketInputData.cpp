#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/Document.h"
#include "report/BracketPage.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"

namespace {

constexpr int32_t kQuantityColumn = 200;
constexpr int32_t kValueOffset = 23;
constexpr const char* kPlusMinus = "\xC2\xB1"; // ±

// The chapter of the bracket's input data, line by line through the memo primitives.
class InputDataChapter {
public:
    explicit InputDataChapter(BracketPage& pg) : pg_(pg), m_(pg.m), e_(pg.d.engine), l_(pg.d.engine.layout) {}

    void write() {
        // The member's height in the section just drawn.
        const float E = m_.input.bracketVariant == 2 ? m_.input.edgeDistanceC11 + m_.input.edgeDistanceC12
                                                     : m_.input.memberThickness;
        l_.cursorY = static_cast<int32_t>(std::trunc(pg_.Y0 + E * pg_.s - 40));
        // The heading (one step below the cursor) stands at least 4 below what the drawing put
        // lower than the member (the load arrow of a front-face bracket and its label). The drawing
        // is placed on the page, the chapter in the content band below the page header.
        const float bandTop = e_.contentBand ? static_cast<float>(e_.contentBand->bounds.top) : 0.0f;
        const float clear =
            pg_.drawingBottom - bandTop + 4 - static_cast<float>(l_.baseFontSize + l_.lineGap);
        if (static_cast<float>(l_.cursorY) < clear) l_.cursorY = static_cast<int32_t>(std::ceil(clear));
        const bool front = m_.input.bracketVariant == 2;

        step(false);
        l_.memoLeft = l_.leftMargin;
        l_.memoTop = l_.cursorY;
        l_.fontSize = l_.baseFontSize + 2;
        // The chapter takes the next number; the long report counts it once the page is done.
        l_.memoText = std::to_string(l_.chapterCounter + 1) + pg_.texts.slot(1048);
        e_.AddBoldMemo();

        line(true, 1049, front ? 1052 : 1050, "a", {{"r1", 8, 4}}, f0(m_.input.bracketAr1) + " mm");
        line(false, 0, front ? 1053 : 1051, "a", {{"r2", 8, 4}}, f0(m_.input.bracketAr2) + " mm");
        line(false, 0, 1058, "h", {}, f0(m_.input.bracketH) + " mm");
        line(false, 0, 1059, "b", {}, f0(m_.input.bracketB) + " mm");
        line(false, 0, 1060, "t", {}, f0(m_.input.fixtureThickness) + " mm");
        line(true, 1054, 1055, "d", {{"s", 8, 4}},
             f0(m_.input.bracketBoltX[2] - m_.input.bracketBoltX[1]) + " mm");
        line(false, 0, 1056, "n", {}, f0(static_cast<float>(m_.input.bracketBoltCount)));
        toleranceLine();
        line(true, 1061, 1062, "a", {{"x", 8, 4}}, f0(m_.design.results.bracketAxUsed) + " mm");
        line(false, 0, 1063, "a", {{"z", 8, 4}}, f0(m_.design.results.bracketAzUsed) + " mm");
        line(false, 0, 1064, "a", {{"y", 8, 4}}, f0(m_.design.results.bracketAyUsed) + " mm");
        line(false, 0, 1065, "N", {{"Ed", 11, 4}}, f2(m_.input.bracketNd) + " kN");
        line(false, 0, 1066, "V", {{"y", 9, -4}, {"Ed", 11, 4}}, f2(m_.input.bracketVyd) + " kN");
        line(false, 0, 1067, "V", {{"x", 9, -4}, {"Ed", 11, 4}}, f2(m_.input.bracketVxd) + " kN");
        if (m_.input.bracketVariant == 3) {
            line(false, 0, 1075, "M", {{"z", 10, -4}, {"Ed", 11, 4}}, f2(m_.input.bracketMzd) + " kNm");
            line(false, 0, 1077, "M", {{"x", 10, -4}, {"Ed", 11, 4}}, f2(m_.input.bracketMxd) + " kNm");
            line(false, 0, 1078, "M", {{"y", 10, -4}, {"Ed", 11, 4}}, f2(m_.input.bracketMyd) + " kNm");
        }
        boltTable();
        notConvergedWarning();
    }

private:
    struct Index {
        const char* text;
        int32_t dx, dy;
    };

    std::string f0(float v) const { return reportF(v, 5, 0, pg_.d.decimalSeparator); }
    std::string f2(float v) const { return reportF(v, 5, 2, pg_.d.decimalSeparator); }

    void step(bool group) {
        e_.BreakPageIfFull();
        l_.cursorY += l_.baseFontSize + (group ? 2 : 1) * l_.lineGap;
    }
    void memo(int32_t left, const std::string& text, int32_t dy = 0, int32_t size = 0) {
        l_.memoLeft = left;
        l_.memoTop = l_.cursorY + dy;
        l_.fontSize = size > 0 ? size : l_.baseFontSize;
        l_.memoText = text;
        e_.AddMemo();
    }
    void line(bool group, int32_t groupSlot, int32_t quantitySlot, const char* symbol,
              std::initializer_list<Index> indices, const std::string& value) {
        step(group);
        if (group) memo(l_.leftMargin, pg_.texts.slot(groupSlot));
        memo(kQuantityColumn, pg_.texts.slot(quantitySlot));
        memo(l_.symbolColumnLeft, symbol);
        for (const Index& i : indices)
            memo(l_.symbolColumnLeft + i.dx, i.text, i.dy, l_.baseFontSize - 2);
        memo(l_.symbolColumnLeft + kValueOffset, "= " + value);
    }

    void toleranceLine() {
        step(false);
        memo(kQuantityColumn, pg_.texts.slot(1057));
        l_.fontName = "Symbol";
        memo(l_.symbolColumnLeft, "D", -2);
        l_.fontName = "Arial";
        memo(l_.symbolColumnLeft + 8, "x", 2, l_.baseFontSize - 2);
        const size_t p = pg_.profile();
        memo(l_.symbolColumnLeft + kValueOffset,
             std::string("= ") + kPlusMinus +
                 reportG(m_.derived.loadTravelPerProfile[p], pg_.d.decimalSeparator) + " mm");
    }

    // The bolt table's caption runs over two lines, beside the head row and the first bolt. A first line
    // too wide to end a blank (4) before the bolt numbers' column carries its last words over to the start
    // of the second line.
    std::pair<std::string, std::string> boltCaption() const {
        std::string first = pg_.texts.slot(1068), second = pg_.texts.slot(1070);
        if (!e_.canMeasure()) return {first, second};
        const auto wide = [&](const std::string& t) {
            return e_.MeasureText(l_.baseFontSize, l_.fontName, t, false).width >
                   kQuantityColumn - l_.leftMargin - 4;
        };
        while (wide(first)) {
            const size_t end = first.find_last_not_of(' ');
            const size_t blank = end == std::string::npos ? end : first.find_last_of(' ', end);
            if (blank == std::string::npos || first.find_first_not_of(' ') > blank) break;
            const std::string carried = first.substr(blank + 1, end - blank);
            second = " " + carried + (second.empty() || second.front() == ' ' ? "" : " ") + second;
            first.erase(blank);
        }
        return {first, second};
    }

    void boltTable() {
        const auto [caption, captionGoesOn] = boltCaption();
        step(true);
        memo(l_.leftMargin, caption);
        memo(kQuantityColumn, pg_.texts.slot(1069));
        memo(l_.symbolColumnLeft, "x [mm]");
        const int32_t n = m_.input.bracketBoltCount;
        if (n < 0 || n > kMaxLoads) throw std::out_of_range("bracket page: bolt count");
        float x = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const size_t ii = static_cast<size_t>(i);
            if (m_.input.bracketVariant == 3)
                x = i == 1 ? m_.input.bracketBoltX[1]
                           : x + m_.input.bracketBoltX[ii] - m_.input.bracketBoltX[ii - 1];
            else
                x = (m_.input.bracketB - static_cast<float>(n - 1) * m_.input.bracketBoltSpacing) / 2 +
                    static_cast<float>(i - 1) * m_.input.bracketBoltSpacing;
            step(false);
            if (i == 1) memo(l_.leftMargin, captionGoesOn);
            memo(kQuantityColumn, std::to_string(i));
            memo(l_.symbolColumnLeft, f0(x));
        }
    }

    // Bolt forces from an analysis that did not settle are not reliable: say so below the table.
    void notConvergedWarning() {
        if (m_.design.results.bracketNotConverged[pg_.boltSize()] != 1) return;
        step(true);
        memo(l_.leftMargin, pg_.texts.notConvergedWarning);
    }

    BracketPage& pg_;
    ViewInput& m_;
    ReportPageEngine& e_;
    ReportLayout& l_;
};

} // namespace

void WriteBracketInputData(BracketPage& page) {
    InputDataChapter(page).write();
}
