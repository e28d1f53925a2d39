#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "design/DesignTestSupport.h"
#include "engine/DesignDriver.h"
#include "model/RulesMember.h"
#include "report/LongReport.h"
#include "report/ReportNumberFormat.h"

namespace {

using namespace reporttest;

constexpr double L = 13; // left margin of the report

struct LongReportFixture : BuilderFixture {
    FormulaTrace trace;
    std::string t(int slot) { return de(slot); }
    void build() {
        doc.clear();
        engine.layout = ReportLayout{};
        LongReport report(builder);
        trace = report.BuildLongReport();
    }
    // The page and top of the first text that starts with `prefix`.
    std::pair<std::string, double> first(const std::string& prefix) {
        for (auto& [pg, tx] : all())
            if (tx.text.rfind(prefix, 0) == 0) return {pg, tx.top};
        return {"<none>", -1};
    }
    int count(const std::string& needle) {
        int n = 0;
        for (auto& [pg, tx] : all())
            if (tx.text.find(needle) != std::string::npos) ++n;
        return n;
    }
};

// Chapter numbers over bracket x fatigue x rule. The input data is chapter 1; a bracket adds its
// own chapter 2; fatigue adds chapter 7 before the summary.
TEST_F(LongReportFixture, ChapterNumbers) {
    struct Case {
        int bracket, fatigue, rule;
        int loads, anchors, tension, shear, interaction, fatigueChapter, summary;
    };
    const Case cases[] = {
        {0, 0, 0, 2, 3, 4, 5, 6, 0, 7}, {0, 0, 1, 2, 3, 4, 5, 6, 0, 7}, {0, 1, 0, 2, 3, 4, 5, 6, 7, 8},
        {0, 1, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 0, 3, 4, 5, 6, 7, 0, 8}, {1, 0, 1, 3, 4, 5, 6, 7, 0, 8},
        {1, 1, 0, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 3, 4, 5, 6, 7, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "bracket " << c.bracket << " fatigue " << c.fatigue << " rule " << c.rule);
        m->input.bracketVariant = c.bracket;
        m->input.fatigueEnabled = c.fatigue;
        m->input.designRule = c.rule;
        engine.layout.chapterCounter = 5; // an earlier build's count is not carried over
        build();
        EXPECT_EQ(count(std::to_string(c.loads) + t(803)), 1);
        EXPECT_EQ(count(std::to_string(c.anchors) + t(816)), 1);
        EXPECT_EQ(count(std::to_string(c.tension) + t(836)), 1);
        EXPECT_EQ(count(std::to_string(c.tension) + t(839)), 1);
        EXPECT_EQ(count(std::to_string(c.tension) + t(845)), 1);
        EXPECT_EQ(count(std::to_string(c.shear) + t(852)), 1);
        EXPECT_EQ(count(std::to_string(c.shear) + t(855)), 1);
        EXPECT_EQ(count(std::to_string(c.interaction) + t(874)), 1);
        EXPECT_EQ(count(t(882)), c.fatigueChapter ? 1 : 0);
        if (c.fatigueChapter) {
            EXPECT_EQ(count(std::to_string(c.fatigueChapter) + t(882)), 1);
        }
        EXPECT_EQ(count(std::to_string(c.summary) + t(887)), 1);
        // With fatigue and a bracket both ".1" sub-headings stand under the loads heading.
        EXPECT_EQ(count(std::to_string(c.loads) + t(804)), c.fatigue);
        EXPECT_EQ(count(std::to_string(c.loads) + t(806)), c.bracket);
        EXPECT_EQ(count(t(837)), c.rule == 0 ? 1 : 0);
        EXPECT_EQ(count(t(838)), c.rule == 0 ? 0 : 1);
        EXPECT_EQ(count(t(819)), c.rule == 0 ? 1 : 0);
        EXPECT_EQ(count(t(820)), c.rule == 0 ? 0 : 1);
    }
}

// Without a bracket the loads chapter opens page 2 at y 8; with one it follows the bracket chapter
// 28 (F + 2G) lower. Notice lines only on page 1 and the bracket page.
TEST_F(LongReportFixture, FirstContentLineAndNotices) {
    const auto notices = [&](const std::string& page) {
        int n = 0;
        const printdoc::Page* pg = doc.findPage(page);
        for (const auto& band : pg->bands)
            if (band->kind == printdoc::BandKind::PageFooter)
                for (const auto& o : band->objects)
                    if (const auto* tx = std::get_if<printdoc::TextObject>(&o))
                        if (tx->text == engine.frame.footerNoticeLines[0]) ++n;
        return n;
    };
    engine.frame.footerNoticeLines = {"notice one", "notice two", "notice three"};
    m->input.loadCount = 50; // a third page
    for (int bracket : {0, 1}) {
        SCOPED_TRACE(bracket);
        m->input.bracketVariant = bracket;
        build();
        const auto [page, top] = first("2" + t(803));
        const auto [bpage, btop] = first("3" + t(803));
        if (bracket == 0) {
            EXPECT_EQ(page, "Page2");
            EXPECT_EQ(top, 8);
        } else {
            // Below the bracket chapter (number 2) on the bracket page.
            const auto [hpage, htop] = first("2" + t(1048));
            EXPECT_EQ(hpage, "Page2");
            // The bracket chapter of this position runs past the page test: the loads follow on
            // the next page, through the page test.
            EXPECT_TRUE(bpage == "Page2" ? btop > htop + 28 : bpage == "Page3") << bpage << " " << btop;
        }
        ASSERT_GE(doc.pageCount(), 3);
        EXPECT_EQ(notices("Page1"), 1);
        EXPECT_EQ(notices("Page2"), bracket);
        for (int i = 2; i < doc.pageCount(); ++i)
            EXPECT_EQ(notices(doc.page(i).name), 0) << doc.page(i).name;
    }
}

// "(1)" marks the decisive load point only and "(2)" the decisive anchor only, in the static and
// the dynamic tables; "CEN Gl.(1)" twice under CEN/TS and never under TR 047.
TEST_F(LongReportFixture, LoadAndAnchorTables) {
    m->input.loadCount = 3;
    for (int i = 1; i <= 3; ++i) {
        m->input.loadX[i] = 100.0f * i;
        m->input.loadNEdPerProfile[1][i] = 2.0f * i;
        m->input.loadNg[i] = 1.0f * i;
    }
    m->input.anchorCountPerProfile[1] = 3;
    m->design.results.decisiveLoadPoint[1] = 2;
    m->design.results.decisiveAnchor[1] = 3;
    m->input.fatigueEnabled = 1;
    m->input.fatigueCycles = 2000000;
    m->input.fatigueLoadRange = 1.5f;
    m->input.gammaFFat = 1.0f;
    m->input.gammaG = 1.35f;
    for (int rule : {0, 1})
        for (int design : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "rule " << rule << " design loads " << design);
            m->input.designRule = rule;
            m->input.designLoadsEntered = design;
            build();
            const auto rows = page("Page2");
            // The marks follow the value in the last column of the static tables, and stand alone in
            // the dynamic ones.
            int loadMarks = 0, anchorMarks = 0;
            std::vector<double> loadMarkTops, anchorMarkTops;
            for (const auto& [pg, tx] : all()) {
                if (tx.text.find("(<sup>1</sup>)") != std::string::npos)
                    loadMarkTops.push_back(tx.top), ++loadMarks;
                if (tx.text.find("(<sup>2</sup>)") != std::string::npos)
                    anchorMarkTops.push_back(tx.top), ++anchorMarks;
            }
            EXPECT_EQ(loadMarks, 2);
            EXPECT_EQ(anchorMarks, 2);
            // Each mark stands on the row whose first cell is the decisive number.
            for (double top : loadMarkTops)
                EXPECT_EQ(textAtOrEmpty(rows, L, top), "2");
            for (double top : anchorMarkTops)
                EXPECT_EQ(textAtOrEmpty(rows, L, top), "3");
            EXPECT_EQ(count("CEN Gl.(1)"), rule == 0 ? 2 : 0);
            // N_Ed,min of load 3: characteristic 3 x 1.35 = 4.05; design 2 x 3 = 6.00.
            const auto [minPage, minTop] = first("2" + t(805));
            ASSERT_EQ(minPage, "Page2");
            const double row3 = minTop + 28 + 3 * 18;
            EXPECT_EQ(textAtOrEmpty(rows, L, row3), "3");
            EXPECT_EQ(textAtOrEmpty(rows, L + 450, row3), design ? "6.00" : "4.05");
            EXPECT_EQ(textAtOrEmpty(rows, L + 300, row3), "1.50");
            EXPECT_EQ(textAtOrEmpty(rows, L + 150, row3), "300.00");
        }
}

// 50 loads and 40 anchors run onto new pages through the page test at 890 less the reserve: no row
// starts at or below the limit, and the first row of a continued table stands at 8 + 18.
TEST_F(LongReportFixture, LongTablesBreakPages) {
    m->input.loadCount = 50;
    for (int i = 1; i <= 50; ++i)
        m->input.loadX[i] = 10.0f * i;
    m->input.anchorCountPerProfile[1] = 40;
    build();
    bool continued = false;
    for (const auto& [pg, tx] : all()) {
        if (pg == "Page1") continue;
        EXPECT_LT(tx.top, 890 + 18 + 18) << pg << " " << tx.text;
        if (tx.left == L && tx.top == 26) continued = true;
    }
    EXPECT_TRUE(continued);
    EXPECT_GE(doc.pageCount(), 4);
    // Every load and anchor number is printed once in the first column.
    int rows = 0;
    for (const auto& [pg, tx] : all())
        if (pg != "Page1" && tx.left == L && !tx.text.empty() &&
            std::isdigit(static_cast<unsigned char>(tx.text[0])) && tx.text.find('.') == std::string::npos)
            ++rows;
    EXPECT_EQ(rows, 50 + 40);
}

// The summary prints 888 followed by 890 for a passing profile, 889 alone otherwise; the percentage
// is the stored ratio x 100 with 2 decimals (0.85 -> 85.00).
TEST_F(LongReportFixture, Summary) {
    build();
    EXPECT_EQ(count(singleBlanks(t(888) + " 85.00 %")), 1);
    EXPECT_EQ(count(t(890)), 1);
    EXPECT_GT(first(t(890)).second, first(t(888)).second);
    m->design.results.designOkPerProfile[1] = 0;
    build();
    EXPECT_EQ(count(singleBlanks(t(889) + " 85.00 %")), 1);
    EXPECT_EQ(count(t(890)), 0);
}

// A utilisation that holds no value prints "nicht maßgebend" without a percent sign after it.
TEST_F(LongReportFixture, SummaryWithoutValue) {
    m->design.results.utilisationPerProfile[1] = kUtilisationStart;
    build();
    EXPECT_EQ(count(singleBlanks(t(888) + " " + t(766))), 1);
    EXPECT_EQ(count(singleBlanks(t(888) + " " + t(766) + " %")), 0);
}

// The sliding-range sentence of the loads chapter, short and long report, in each language: the
// sentence's full stop follows the unit without a blank (English and French give the stop alone as
// the sentence's end, ".", which the line joined with a blank: "x = ±2.5 mm .").
TEST(LoadsChapterLanguages, SlidingRangeSentenceEnds) {
    const char* ends[] = {"x = ±2.5 mm verschoben.", "x = ±2.5 mm.", "x = ±2.5 mm 内移动。", "x = ±2.5 mm."};
    for (int language = 0; language < 4; ++language) {
        for (bool longReport : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "language " << language << (longReport ? ", long" : ", short"));
            printdoc::PrintDocument doc;
            printdoc::FixedPitchTextMeasurer measurer;
            ReportPageEngine engine(doc, &measurer);
            auto m = PositionWithResults();
            m->derived.loadTravelPerProfile[1] = 2.5f;
            ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
            ReportBuilder builder(engine, *m, panel, reportTableReader(language));
            builder.words = reportWords(language);
            if (longReport) {
                LongReport report(builder);
                report.BuildLongReport();
            } else {
                builder.BuildShortReport();
            }
            std::vector<std::string> found;
            for (int i = 0; i < doc.pageCount(); ++i)
                for (const auto& t : contentTexts(doc, doc.page(i).name))
                    if (t.text.rfind("x = ±", 0) == 0) found.push_back(t.text);
            // page 1's sliding range, then the loads chapter's sentence
            ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
            EXPECT_EQ(found[1], ends[language]);
        }
    }
}

// Both note flags are computed at the start of the build, not kept from the previous report.
TEST_F(LongReportFixture, NoteFlagsAreComputedAtTheStart) {
    builder.boltNoteRequired = 1;
    builder.slotValues.alphaPNoteRequired = 1;
    builder.etaVariant = 1; // no bolt outside the approval
    build();
    EXPECT_EQ(builder.boltNoteRequired, 0);
    ReportBuilder fresh{engine, *m, panel, de};
    fresh.ComputeAlphaPNoteRequired();
    EXPECT_EQ(builder.slotValues.alphaPNoteRequired, fresh.slotValues.alphaPNoteRequired);
}

// ---- The verification block -------------------------------------------------------------------------

struct BlockKit : LongReportFixture {
    LongReport kit{builder};
    void SetUp() override {
        doc.clear();
        engine.layout = ReportLayout{};
        engine.NewReportPage();
        engine.layout.leftMargin = 13;
        engine.layout.baseFontSize = 8;
        engine.layout.lineGap = 10;
    }
    LongReport::Block block{"Stahlversagen Anker (Anker ", 2, "CEN Tab. 1, Fall 1 "};
    // Prints a full block: N = action, N_Rk = rk, gamma, beta.
    void full(float action, float rk, float gamma, float beta) {
        kit.blockHeading(block);
        const double rd =
            kit.resistanceLine(block, "N<sub>Rd,s,a</sub>", "N<sub>Rk,s,a</sub>", "Ms", rk, gamma, "");
        kit.actionLine("N<sup>a<sub>Ed</sub></sup>", action, " kN");
        kit.utilisationLine(block, "N1", "N<sup>a<sub>Ed</sub></sup>", "N<sub>Rd,s,a</sub>", action, rd, beta,
                            {});
    }
};

// Equality with the allowed utilisation passes with the less-or-equal sign; above it prints " > "
// and "nicht OK!"; the bolt's " **" follows the verdict.
TEST_F(BlockKit, Verdicts) {
    struct Case {
        float beta, allowed;
        const char* comparison;
        const char* font;
        std::string verdict;
        std::string suffix;
    };
    const Case cases[] = {
        {1.0f, 1.0f, " \xC2\xA3", "Symbol", "OK", ""},
        {1.03f, 1.03f, " \xC2\xA3", "Symbol", "OK", ""},
        {1.01f, 1.0f, " > ", "Arial", t(767), ""},
        {1.04f, 1.03f, " > ", "Arial", t(767) + " **", " **"},
    };
    for (const Case& c : cases) {
        SetUp();
        m->input.allowedUtilisation = c.allowed;
        LongReport::Verdict v;
        v.suffix = c.suffix;
        kit.lineAdvance();
        const double y = engine.layout.cursorY;
        EXPECT_EQ(kit.verdictMemos(c.beta, v), c.verdict);
        const auto texts = page();
        const TextAt* cmp = textAt(texts, L + 220, y);
        ASSERT_NE(cmp, nullptr);
        EXPECT_EQ(cmp->text, c.comparison);
        EXPECT_EQ(cmp->font, c.font);
        EXPECT_EQ(textAtOrEmpty(texts, L + 228, y), " " + reportF(c.allowed, 5, 2, '.'));
    }
}

// A utilisation of exactly 0 prints the heading, the reference and "nicht maßgebend" only.
TEST_F(BlockKit, ZeroTest) {
    kit.blockHeading(block);
    EXPECT_TRUE(kit.zeroTest(0.0f));
    EXPECT_FALSE(kit.zeroTest(1e-7f));
    const auto texts = page();
    EXPECT_EQ(textAtOrEmpty(texts, L + 50, 8 + 28), "Stahlversagen Anker (Anker 2)");
    EXPECT_EQ(textAtOrEmpty(texts, L + 550, 8 + 28 + 4), "CEN Tab. 1, Fall 1 ");
    EXPECT_EQ(textAtOrEmpty(texts, L + 50, 8 + 56), t(766));
}

// The fire shift moves the gamma by 8 and the numbers by 16; the symbols carry ",fi".
TEST_F(BlockKit, FireMarks) {
    for (int fire : {0, 1}) {
        SetUp();
        m->input.fireDesignEnabled = fire;
        kit.fireSubscript = fire ? "<sub>,fi</sub>" : "";
        kit.fireSuffix = fire ? ",fi" : "";
        kit.fireShift = fire ? 8 : 0;
        kit.lineAdvance();
        kit.resistanceLine(block, "N<sub>Rd,s</sub>", "N<sub>Rk,s</sub>", "Ms", 30.0f, 1.5f, "");
        const auto texts = page();
        const double y = 8 + 56, s = fire ? 8 : 0;
        const TextAt* gamma = textAt(texts, L + s + 134, y - 4);
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(gamma->text, "g");
        EXPECT_EQ(gamma->font, "Symbol");
        EXPECT_EQ(textAtOrEmpty(texts, L + s + 140, y + 4), fire ? "Ms,fi" : "Ms");
        EXPECT_EQ(textAtOrEmpty(texts, L + 50, y),
                  fire ? "N<sub>Rd,s</sub><sub>,fi</sub>" : "N<sub>Rd,s</sub>");
        // 30 / 1.5 = 20.
        EXPECT_EQ(textAtOrEmpty(texts, L + 2 * s + 165, y), "= 30.00 kN / 1.50 = 20.00 kN");
    }
}

// Number formats of the report: the general format shows the float as stored; the fixed format
// rounds to 5 significant digits and 2 decimals and turns to exponent form beyond 5 integer digits.
TEST(LongReportNumbers, Formats) {
    EXPECT_EQ(reportG(2.7f, '.'), "2.70000004768372");
    EXPECT_EQ(reportG(3.0f, '.'), "3");
    EXPECT_EQ(reportG(2.5f, ','), "2,5");
    EXPECT_EQ(reportF(12.345678, 5, 2, '.'), "12.35");
    EXPECT_EQ(reportF(12.345678, 5, 2, ','), "12,35");
    EXPECT_EQ(reportF(1234.5678, 5, 2, '.'), "1234.60"); // 5 digits: 1234.6
    const std::string big = reportF(123456.7, 5, 2, '.');
    EXPECT_NE(big.find('E'), std::string::npos) << big;
}

// Reset markers, NaN and minus infinity never print as numbers; plus infinity, the ratio of a check
// without resistance, prints as the infinity sign.
TEST_F(BlockKit, UnprintableValues) {
    for (float v : {-1000000.0f, std::nanf(""), -INFINITY})
        EXPECT_EQ(kit.number(v), t(766));
    EXPECT_EQ(kit.number(INFINITY), "\xE2\x88\x9E");
    EXPECT_EQ(kit.number(-12.5), "-12.50");
}

// The cross-check itself: a correct block passes; a wrong stored utilisation and a failing line
// printed "OK" are caught.
TEST_F(BlockKit, CrossCheckFindsFaults) {
    // 30 / 1.5 = 20 kN; 12 / 20 = 0.60.
    full(12.0f, 30.0f, 1.5f, 0.6f);
    ASSERT_EQ(kit.trace().size(), 2u);
    EXPECT_EQ(kit.trace()[0].formula, "quotient");
    EXPECT_EQ(kit.trace()[1].operands[1].text, "20.00");
    EXPECT_TRUE(longreport::CrossCheck(kit.trace(), doc, '.', t(767)).empty());

    // A stored utilisation of 0.7 against 12 / 20 printed.
    kit.utilisationLine(block, "N1", "N<sup>a<sub>Ed</sub></sup>", "N<sub>Rd,s,a</sub>", 12.0f, 20.0, 0.7f,
                        {});
    // A resistance of 0 fails by definition; a stored 0.5 would print "OK".
    kit.resistanceLine(block, "N<sub>Rd,s,a</sub>", "N<sub>Rk,s,a</sub>", "Ms", 0.0f, 1.5f, "");
    kit.actionLine("N<sup>a<sub>Ed</sub></sup>", 12.0f, " kN");
    kit.utilisationLine(block, "N1", "N<sup>a<sub>Ed</sub></sup>", "N<sub>Rd,s,a</sub>", 12.0f, 0.0, 0.5f,
                        {});
    const auto faults = longreport::CrossCheck(kit.trace(), doc, '.', t(767));
    ASSERT_EQ(faults.size(), 3u) << testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("outside the rounding"), std::string::npos);
    EXPECT_NE(faults[1].find("stored"), std::string::npos);
    EXPECT_NE(faults[2].find("failing line printed OK"), std::string::npos);
}

// Every scenario: the trace agrees with the printed numbers, and no reset marker, NaN or infinity
// is printed.
TEST(LongReportScenarios, CrossCheckAndScan) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        CalculatedReport report(s);
        const printdoc::PrintDocument& doc = report.doc;
        const FormulaTrace& trace = report.trace;
        const ReportSlotReader& de = report.de;
        for (const auto& fault : longreport::CrossCheck(trace, doc, '.', de(767)))
            ADD_FAILURE() << fault;
        for (const auto& text : longreport::UnprintableNumbers(doc))
            ADD_FAILURE() << "printed: " << text;
        EXPECT_GE(doc.pageCount(), 2);
    }
}

// The loads and anchor chapters of the calculated default position under both rules, as placed
// (page, left, top, bold, size, font, text), reviewed by hand.
TEST(LongReportScenarios, LoadsAndAnchorChaptersGolden) {
    for (const auto& [scenario, file] :
         {std::pair{0, "long_loads_anchors_tr047.txt"}, std::pair{1, "long_loads_anchors_cen.txt"}}) {
        SCOPED_TRACE(file);
        CalculatedReport report(Scenarios()[static_cast<size_t>(scenario)]);
        const printdoc::PrintDocument& doc = report.doc;
        const ReportSlotReader& de = report.de;
        std::ostringstream dump;
        bool inside = false;
        for (const auto& t : contentTexts(doc, "Page2")) {
            // From the loads heading to the note on the decisive anchor.
            if (t.text.rfind("2" + de(803), 0) == 0) inside = true;
            if (!inside) continue;
            dump << t.left << ' ' << t.top << ' ' << (t.bold ? 'B' : '-') << ' ' << t.size << ' ' << t.font
                 << " |" << t.text << "|\n";
            if (t.text.rfind(de(828), 0) == 0) break;
        }
        sketchtest::ExpectGolden(dump.str(), file);
    }
}

} // namespace

namespace {

// The texts of a chapter as placed (page, left, top, bold, size, font, text), from its heading up to
// the next chapter's heading.
std::string ChapterDump(const printdoc::PrintDocument& doc, const std::string& heading,
                        const std::string& nextHeading) {
    std::ostringstream dump;
    bool inside = false;
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const auto& t : contentTexts(doc, doc.page(i).name)) {
            if (!inside && t.text.rfind(heading, 0) == 0)
                inside = true;
            else if (inside && t.text.rfind(nextHeading, 0) == 0)
                return dump.str();
            if (!inside) continue;
            dump << doc.page(i).name << ' ' << t.left << ' ' << t.top << ' ' << (t.bold ? 'B' : '-') << ' '
                 << t.size << ' ' << t.font << " |" << t.text << "|\n";
        }
    return dump.str();
}

// The tension, shear, interaction and fatigue chapters and the summary with its closing notes, of the
// calculated default position under both rules (fatigue on the fatigue scenario), as placed,
// reviewed by hand.
TEST(LongReportScenarios, VerificationChaptersGolden) {
    struct Case {
        int scenario;
        int headingSlot, nextSlot;
        const char* chapter;
        const char* file;
    };
    const Case cases[] = {
        {0, 836, 852, "4", "long_tension_tr047.txt"},     {1, 836, 852, "4", "long_tension_cen.txt"},
        {0, 852, 874, "5", "long_shear_tr047.txt"},       {1, 852, 874, "5", "long_shear_cen.txt"},
        {0, 874, 887, "6", "long_interaction_tr047.txt"}, {1, 874, 887, "6", "long_interaction_cen.txt"},
        {2, 882, 887, "7", "long_fatigue.txt"},           {0, 887, 0, "7", "long_summary_tr047.txt"},
        {1, 887, 0, "7", "long_summary_cen.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CalculatedReport report(Scenarios()[static_cast<size_t>(c.scenario)]);
        const ReportSlotReader& de = report.de;
        // The summary runs to the end: its closing notes have no heading after them.
        const std::string next =
            c.nextSlot == 0 ? std::string("\x01") : std::to_string(std::atoi(c.chapter) + 1) + de(c.nextSlot);
        const std::string dump = ChapterDump(report.doc, c.chapter + de(c.headingSlot), next);
        EXPECT_GT(dump.size(), 0u);
        sketchtest::ExpectGolden(dump, c.file);
    }
}

} // namespace
