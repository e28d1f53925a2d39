#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "BracketPosition.h"
#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "model/NoResistanceRatio.h"
#include "platform/printdoc/TextMarkup.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"

// The long report's layout on the page: lines clear of the footer, reference notes clear of the
// verdicts in every language, and the utilisation of a check without resistance.

namespace {

using namespace reporttest;

constexpr double kContentTop = 70; // the content band's origin below the printable area's top
constexpr double L = 13;
const std::string kInfinity = "\xE2\x88\x9E";

// Widths as the printed fonts give them, near enough: a CJK or full-width character is one em (the
// font's pixel size) wide, any other character 0.55 em.
class WideCharacterMeasurer : public printdoc::TextMeasurer {
public:
    printdoc::TextExtent measure(const std::string&, double size, bool,
                                 const std::string& text) const override {
        const double em = size * 4.0 / 3.0;
        double width = 0;
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // Three-byte sequences from U+2E80 on: CJK ideographs, punctuation and full-width forms.
            const bool wide =
                n >= 3 && (c > 0xE2 || (c == 0xE2 && static_cast<unsigned char>(text[i + 1]) >= 0xBA));
            width += wide ? em : 0.55 * em;
            i += n;
        }
        return {width, em};
    }
};

std::string withoutMarkup(const std::string& s) {
    return printdoc::plainText(printdoc::parseMarkup(s));
}

// A calculated scenario's long report in a language, measured with the wide-character widths.
struct MeasuredReport {
    std::unique_ptr<Document> m;
    printdoc::PrintDocument doc;
    WideCharacterMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel = GermanPanel();
    ReportSlotReader slots;
    // screenMarginLeft: the main window's left view margin that goes with the position.
    MeasuredReport(std::unique_ptr<Document> model, int language, float screenMarginLeft = 0)
        : m(std::move(model)), slots(reportTableReader(language)) {
        panel.screenMarginLeft = screenMarginLeft;
        ReportBuilder builder{engine, *m, panel, slots};
        LongReport(builder).BuildLongReport();
    }
};

// Every verdict line of the report: each reference note beside a right-aligned verdict ends at least
// 4 units before the verdict's text begins, as printed: a box prints its text 2 units inside each
// side, and the note wraps within its width less those. Returns the notes checked.
int ExpectNotesClearOfVerdicts(const printdoc::PrintDocument& doc, const printdoc::TextMeasurer& measurer) {
    int checked = 0;
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const auto& band : doc.page(i).bands) {
            if (band->kind != printdoc::BandKind::ColumnHeader) continue;
            for (const auto& ov : band->objects) {
                const auto* v = std::get_if<printdoc::TextObject>(&ov);
                if (!v || v->hAlign != printdoc::HAlign::Right) continue;
                const double verdictLeft = v->bounds.left + v->bounds.width - 2 -
                                           measurer.measure(v->font.name, v->font.size, true, v->text).width;
                for (const auto& on : band->objects) {
                    const auto* n = std::get_if<printdoc::TextObject>(&on);
                    if (!n || n == v || n->hAlign != printdoc::HAlign::Left) continue;
                    if (n->bounds.top < v->bounds.top || n->bounds.top > v->bounds.top + 4) continue;
                    if (n->bounds.left < L + 500) continue;
                    const double drawn =
                        measurer.measure(n->font.name, n->font.size, false, withoutMarkup(n->text)).width;
                    const double right = n->bounds.left + 2 + std::min(drawn, n->bounds.width - 4);
                    EXPECT_LE(right + 4, verdictLeft)
                        << doc.page(i).name << " " << n->text << " | " << v->text;
                    ++checked;
                }
            }
        }
    return checked;
}

// Under TR 047 the interaction lines carry their reference note at L + 550 beside the verdict; the
// Chinese "nicht OK!" (six full-width characters, 64 units at size 8) reaches left to 677 - 64 =
// 613, into "TR 047 ... (7.41)" (563 to about 633). In every language the note ends before it.
TEST(LongReportLayout, ReferenceNotesClearOfVerdicts) {
    int checked = 0;
    for (int language : {0, 1, 2, 3})
        for (const char* name : {"hanger + kind 3 TR 047", "hanger + kind 3 CEN/TS", "N + Vy + Vx TR 047"}) {
            SCOPED_TRACE(testing::Message() << name << ", language " << language);
            const auto& all = Scenarios();
            const auto s = std::find_if(all.begin(), all.end(),
                                        [&](const Scenario& x) { return x.name == std::string(name); });
            ASSERT_NE(s, all.end());
            MeasuredReport report(Calculated(*s), language);
            checked += ExpectNotesClearOfVerdicts(report.doc, report.measurer);
        }
    // Two loads 100 apart over the two anchors under TR 047: the concrete interaction fails, and its
    // "nicht OK!" stands right of "TR 047 Gl.(7.44)".
    const Scenario pair{"two loads 100 apart TR 047", [](Document& m) {
                            m.input.designRule = 1;
                            m.input.loadArrangement = 4;
                            m.input.loadCount = 2;
                            m.input.loadX[1] = m.input.gridLoadX[1] = 25;
                            m.input.loadX[2] = m.input.gridLoadX[2] = 125;
                            m.input.loadVyEd[2] = m.input.loadVyEd[1];
                        }};
    for (int language : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << pair.name << ", language " << language);
        MeasuredReport report(Calculated(pair), language);
        checked += ExpectNotesClearOfVerdicts(report.doc, report.measurer);
    }
    EXPECT_GT(checked, 0);
}

// The lowest text of every content page ends at least 4 units above the footer rule: content starts
// 70 below the printable area's top, a line of size s is s * 4/3 * 1.15 high (the font's line
// spacing), and the rule stands at the footer band's top (25 high, 55 with the notice lines). A page
// with the notice lines is full 30 earlier: its last line starts by 859 + 28 = 887 and ends at
// 70 + 887 + 12.3 = 969.3 against the rule at 1046.9 - 55 = 991.9 (at 890 it could start at 917 and
// end at 999.3, across the rule). Over every scenario and the bracket positions, whose bracket page
// carries the notice lines.
TEST(LongReportLayout, LinesClearOfTheFooterRule) {
    constexpr double kClearance = 4;
    const auto check = [](const printdoc::PrintDocument& doc) {
        for (int i = 0; i < doc.pageCount(); ++i) {
            const printdoc::Page& page = doc.page(i);
            double footerTop = page.printableHeight();
            for (const auto& band : page.bands)
                if (band->kind == printdoc::BandKind::PageFooter) footerTop = band->bounds.top;
            for (const auto& band : page.bands) {
                if (band->kind != printdoc::BandKind::ColumnHeader) continue;
                for (const auto& o : band->objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                        if (t->text.empty()) continue;
                        const double bottom = kContentTop + t->bounds.top + t->font.size * 4.0 / 3.0 * 1.15;
                        EXPECT_LE(bottom + kClearance, footerTop) << page.name << " |" << t->text << "|";
                    }
            }
        }
    };
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        CalculatedReport report(s);
        check(report.doc);
    }
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "bracket variant " << variant);
        auto m = brackettest::BracketPosition(variant);
        brackettest::Calculate(*m);
        MeasuredReport report(std::move(m), 0, sketchtest::kScreenMarginLeft);
        ASSERT_GE(report.doc.pageCount(), 3);
        check(report.doc);
    }
}

// A heading never stands alone at a page's foot: the lowest line of every content page is no bold
// heading (a block heading at L + 50 or a chapter or section heading at L) with its first line on the
// next page. Over every scenario in German and Chinese (other texts, other page breaks).
TEST(LongReportLayout, NoHeadingAloneAtAPageFoot) {
    int pagesChecked = 0;
    for (int language : {0, 2})
        for (const Scenario& s : Scenarios()) {
            SCOPED_TRACE(testing::Message() << s.name << ", language " << language);
            MeasuredReport report(Calculated(s), language);
            const printdoc::PrintDocument& doc = report.doc;
            for (int i = 0; i + 1 < doc.pageCount(); ++i) {
                const printdoc::Band* content = nullptr;
                for (const auto& band : doc.page(i).bands)
                    if (band->kind == printdoc::BandKind::ColumnHeader) content = band.get();
                if (!content || content->objects.empty()) continue;
                // The texts on the lowest line (the last memos placed and their line's top).
                double lowest = -1;
                for (const auto& o : content->objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o); t && !t->text.empty())
                        lowest = std::max(lowest, t->bounds.top);
                bool onlyHeading = true, anyHeading = false;
                std::string last;
                for (const auto& o : content->objects) {
                    const auto* t = std::get_if<printdoc::TextObject>(&o);
                    // The line's texts: its memos at the top and the reference note 4 below it.
                    if (!t || t->text.empty() || t->bounds.top < lowest - 4) continue;
                    const bool heading = t->font.bold && (t->bounds.left == L || t->bounds.left == L + 50) &&
                                         t->hAlign == printdoc::HAlign::Left;
                    const bool note = t->bounds.left >= L + 500 && !t->font.bold;
                    anyHeading = anyHeading || heading;
                    last += "|" + t->text;
                    onlyHeading = onlyHeading && (heading || note);
                }
                ++pagesChecked;
                EXPECT_FALSE(anyHeading && onlyHeading)
                    << doc.page(i).name << " ends with a heading: " << last;
            }
        }
    EXPECT_GT(pagesChecked, 50);
}

// The footer notice lines (a footer 30 higher) stand on the first page, on the bracket page and on
// the appendix page only.
TEST(LongReportLayout, NoticePages) {
    const auto noticePages = [](const printdoc::PrintDocument& doc) {
        std::vector<int> pages;
        for (int i = 0; i < doc.pageCount(); ++i)
            for (const auto& band : doc.page(i).bands)
                if (band->kind == printdoc::BandKind::PageFooter && band->bounds.height == 25 + 30)
                    pages.push_back(i + 1);
        return pages;
    };
    const auto& all = Scenarios();
    const auto named = [&](const char* name) {
        return *std::find_if(all.begin(), all.end(),
                             [&](const Scenario& x) { return x.name == std::string(name); });
    };
    {
        CalculatedReport report(named("default TR 047"));
        EXPECT_EQ(noticePages(report.doc), std::vector<int>{1});
    }
    {
        // The appendix is the last page.
        CalculatedReport report(named("TR 047 hanger stirrups"));
        EXPECT_EQ(noticePages(report.doc), (std::vector<int>{1, report.doc.pageCount()}));
    }
    {
        auto m = brackettest::BracketPosition(1);
        brackettest::Calculate(*m);
        MeasuredReport report(std::move(m), 0, sketchtest::kScreenMarginLeft);
        EXPECT_EQ(noticePages(report.doc), (std::vector<int>{1, 2}));
    }
}

// With a bracket the loads chapter follows the bracket chapter's last line after F + 2G = 28, on the
// bracket page, or at the top of the next page (y 8) when the page test finds that page full.
TEST(LongReportLayout, LoadsFollowTheBracketChapter) {
    const ReportSlotReader de = reportTableReader(0);
    for (const Scenario& s : Scenarios()) {
        if (std::string(s.name).rfind("bracket variant", 0) != 0) continue;
        SCOPED_TRACE(s.name);
        CalculatedReport report(s);
        std::string previousPage, headingPage;
        double previousTop = -1, headingTop = -1;
        for (int i = 0; i < report.doc.pageCount() && headingTop < 0; ++i)
            for (const auto& t : contentTexts(report.doc, report.doc.page(i).name)) {
                if (t.text == "3" + de(803)) {
                    headingPage = report.doc.page(i).name;
                    headingTop = t.top;
                    break;
                }
                previousPage = report.doc.page(i).name;
                previousTop = t.top;
            }
        ASSERT_GE(headingTop, 0);
        if (headingPage == previousPage) {
            EXPECT_EQ(headingTop, previousTop + 28);
        } else {
            EXPECT_EQ(headingTop, 8);
            EXPECT_GE(previousTop + 28, 890 - 30); // the bracket page carries the notice lines
        }
    }
}

// The "all channels" scenario is reported for the proposed profile, which is not the last candidate
// evaluated (galvanised steel: profiles 1 to 9), so that the report's values of that profile are not
// those the scan left from the last one (its cross-check runs with every scenario).
TEST(LongReportLayout, AllChannelsReportsTheProposedProfile) {
    const auto& all = Scenarios();
    const auto s = std::find_if(all.begin(), all.end(),
                                [](const Scenario& x) { return x.name == std::string("all channels"); });
    ASSERT_NE(s, all.end());
    CalculatedReport report(*s);
    EXPECT_EQ(report.m->input.profileIndex, report.m->design.results.autoChosenProfile);
    EXPECT_GE(report.m->input.profileIndex, 1);
    EXPECT_LT(report.m->input.profileIndex, 9);
}

// A check without resistance has no utilisation to print: the calculation's unbounded ratio reads as
// the infinity sign, never as a number, in its blocks, the summary and the first page's result line. Profile
// 1 holds no fatigue values, so every fatigue resistance of the "fatigue" scenario is 0.
TEST(LongReportLayout, NoResistancePrintsUnbounded) {
    const auto& all = Scenarios();
    const auto s = std::find_if(all.begin(), all.end(),
                                [](const Scenario& x) { return x.name == std::string("fatigue"); });
    ASSERT_NE(s, all.end());
    CalculatedReport report(*s);
    ASSERT_GE(report.m->design.results.utilisationPerProfile[1], kNoResistanceRatio);
    int unbounded = 0;
    bool summary = false, firstPage = false;
    for (int i = 0; i < report.doc.pageCount(); ++i)
        for (const auto& t : contentTexts(report.doc, report.doc.page(i).name)) {
            EXPECT_EQ(t.text.find("999.00"), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("99900"), std::string::npos) << t.text;
            if (t.text == "= " + kInfinity) ++unbounded;
            if (t.text == singleBlanks(report.de(889) + " " + kInfinity + " %")) summary = true;
            if (i == 0 && t.text.find(kInfinity + "%") != std::string::npos) firstPage = true;
        }
    // The four fatigue blocks.
    EXPECT_EQ(unbounded, 4);
    EXPECT_TRUE(summary);
    EXPECT_TRUE(firstPage);
    for (const auto& fault : longreport::CrossCheck(report.trace, report.doc, '.', report.de(767)))
        ADD_FAILURE() << fault;
}

// The summary's percentage over the stored utilisation: the ratio x 100 rounded once to five
// significant digits with 2 decimals (exponent form past five digits before the point), however
// large; the infinity sign only for the unbounded ratio of a check without resistance.
TEST(LongReportLayout, SummaryPercentages) {
    struct Case {
        float utilisation;
        int ok;
        std::string shown;
    };
    const Case cases[] = {
        {0.85f, 1, "85.00"},
        {1.5f, 0, "150.00"},
        {0.553846f, 1, "55.38"},              // 55.3846: rounded once at the second decimal
        {999.0f, 0, "99900.00"},              // a computed ratio of 999 is a number
        {1203.2f, 0, "1.2032E+5"},            // 120320: six digits before the point
        {2 * 999.0f * 999.0f, 0, "1.996E+8"}, // 199600200 -> 1.9960 * 10^8
        {kNoResistanceRatio, 0, kInfinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utilisation);
        printdoc::PrintDocument doc;
        printdoc::FixedPitchTextMeasurer measurer;
        ReportPageEngine engine{doc, &measurer};
        ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
        auto m = PositionWithResults();
        m->design.results.utilisationPerProfile[1] = c.utilisation;
        m->design.results.designOkPerProfile[1] = c.ok;
        const ReportSlotReader de = reportTableReader(0);
        ReportBuilder builder{engine, *m, panel, de};
        LongReport(builder).BuildLongReport();
        int found = 0;
        for (int i = 0; i < doc.pageCount(); ++i)
            for (const auto& t : contentTexts(doc, doc.page(i).name))
                found += t.text == singleBlanks(de(c.ok ? 888 : 889) + " " + c.shown + " %");
        EXPECT_EQ(found, 1);
    }
}

} // namespace
