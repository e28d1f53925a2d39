#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ReportBuilderSupport.h"
#include "model/NoResistanceRatio.h"

namespace {

using namespace reporttest;

struct ShortReport : BuilderFixture {
    std::string t(int slot) { return de(slot); }

    // The memos on the line whose first memo (at the left margin) reads `name`, by offset from the
    // left margin; the first such line of the report.
    std::map<int, TextAt> row(const std::string& name) {
        const auto texts = all();
        for (const auto& [pg, first] : texts) {
            if (first.text != name || first.left != 13) continue;
            std::map<int, TextAt> out;
            for (const auto& [pg2, t] : texts)
                if (pg2 == pg && t.top == first.top) out.emplace(static_cast<int>(t.left) - 13, t);
            return out;
        }
        return {};
    }
};

// Chapters run 1 to 4 whatever the counter held before the build.
TEST_F(ShortReport, ChaptersNumberedOneToFour) {
    engine.layout.chapterCounter = 7;
    builder.BuildShortReport();
    EXPECT_EQ(where("1. " + t(776)), (std::vector<std::pair<std::string, double>>{{"Page1", 8}}));
    // The loads chapter starts at the top of page 2.
    EXPECT_EQ(where("2" + t(803)), (std::vector<std::pair<std::string, double>>{{"Page2", 8}}));
    EXPECT_TRUE(contains(t(922)));
    EXPECT_TRUE(contains("4" + t(887)));
    EXPECT_EQ(engine.layout.chapterCounter, 4);
}

// One verification line (anchor steel in tension) for several utilisations and actions.
TEST_F(ShortReport, CheckLineNumbers) {
    struct Case {
        float beta, action;
        std::string percent, resistance;
        bool lessOrEqual;
    };
    const std::vector<Case> cases = {
        // beta 0: the resistance is 0 and printed after the three-blank prefix; 0 <= 0.
        {0.0f, 0.0f, "= 0.00 %", "=   0.00 kN", true},
        // beta 0 with an action: R = 0 < A.
        {0.0f, 5.0f, "= 0.00 %", "=   0.00 kN", false},
        // R = 4.995 / 0.5 = 9.99 < 10: three blanks.
        {0.5f, 4.995f, "= 50.00 %", "=   9.99 kN", true},
        // R = 5 / 0.5 = 10.00: one blank.
        {0.5f, 5.0f, "= 50.00 %", "= 10.00 kN", true},
        // 12.34567 is 1234.567 %, rounded to five significant digits first: 1234.6.
        {12.34567f, 1.0f, "= 1234.60 %", "=   0.08 kN", false},
        // 1.02 with A = 1.02 gives R = 1.00 < A: " >" whatever the allowed utilisation.
        {1.02f, 1.02f, "= 102.00 %", "=   1.00 kN", false},
    };
    m->input.allowedUtilisation = 1.03f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent + " " + c.resistance);
        doc.clear();
        m->design.results.betaN1PerAnchor[1][1] = c.beta;
        m->design.results.anchorNEd[1][1] = c.action;
        builder.BuildShortReport();
        auto r = row(t(925));
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r[300].text, "ß<sub>N1</sub>");
        EXPECT_EQ(r[333].text, c.percent);
        EXPECT_EQ(r[540].text, c.resistance);
        if (c.lessOrEqual) {
            EXPECT_EQ(r[480].font, "Symbol");
            EXPECT_EQ(r[480].text, " \xC2\xA3");
        } else {
            EXPECT_EQ(r[480].font, "Arial");
            EXPECT_EQ(r[480].text, " >");
        }
        EXPECT_EQ(r[500].font, "Arial");
    }
}

TEST_F(ShortReport, ShearAndBendingLines) {
    auto& r = m->design.results;
    r.anchorVEdY[1][1] = -3.0f;
    r.betaV2yPerAnchor[1][1] = 0.25f;
    r.betaV6yPerAnchor[1][1] = 0.5f;
    r.betaN5PerProfile[1] = 0.5f;
    r.mEdChannelPerProfile[1] = 12345.6f;
    m->input.standoffDistance = 10;
    r.betaV5PerLoad[1][1] = 0.3f;
    r.betaV1PerLoad[1][1] = 0.9f;
    m->input.loadVyEd[1] = 3.0f;
    builder.BuildShortReport();

    // Anchor shear across: the action prints as its absolute value; R = 3 / 0.25 = 12.
    auto v2 = row(t(928));
    EXPECT_EQ(v2[400].text, "V<sup>a<sub>Ed,y</sub></sup> = 3.00 kN ");
    EXPECT_EQ(v2[540].text, "= 12.00 kN");
    // Pry-out prints the signed action; R = |−3| / 0.5 = 6 and 3 <= 6. Its two lines name their
    // direction after the one pry-out text.
    std::string pryOut = t(932);
    pryOut.erase(pryOut.find_last_not_of(' ') + 1);
    EXPECT_TRUE(row(t(932)).empty());
    EXPECT_FALSE(row(pryOut + " X ").empty());
    auto v6 = row(pryOut + " Y ");
    EXPECT_EQ(v6[400].text, "V<sup>a<sub>Ed,y</sub></sup> = -3.00 kN ");
    EXPECT_EQ(v6[540].text, "=   6.00 kN");
    EXPECT_EQ(v6[480].font, "Symbol");
    // Channel bending in Nm without decimals: M = 12346 (five significant digits), R = 24691.
    auto n5 = row(t(939));
    EXPECT_EQ(n5[400].text, "M<sub>Ed</sub> = 12346 Nm ");
    EXPECT_EQ(n5[540].text, "= 24691 Nm");
    // Stand-off: the bolt shear line takes the lever-arm utilisation.
    auto bolt = row(t(940));
    EXPECT_EQ(bolt[300].text, "ß<sub>V5</sub>");
    EXPECT_EQ(bolt[333].text, "= 30.00 %");
}

// Lines by the edge flags: 12 anchor lines without edge checks, 16 with all four.
TEST_F(ShortReport, EdgeLinesFollowTheirFlags) {
    const auto count = [&] { return static_cast<int>(where("ß<sub>V7,y</sub>").size()); };
    builder.BuildShortReport();
    EXPECT_EQ(count(), 0);
    doc.clear();
    m->design.results.edgeCheckC11Required = m->design.results.edgeCheckC12Required =
        m->design.results.edgeCheckC21Required = m->design.results.edgeCheckC22Required = 1;
    m->design.results.betaV7yPerAnchor[1][1][1] = 0.1f;
    m->design.results.betaV7yPerAnchor[1][2][1] = 0.2f;
    m->design.results.betaV7yPerAnchor[1][3][1] = 0.3f;
    builder.BuildShortReport();
    EXPECT_EQ(count(), 4);
    // C1,1 and C1,2 both read edge case 1.
    EXPECT_EQ(row(t(933) + "<sub>1,1</sub>")[333].text, "= 10.00 %");
    EXPECT_EQ(row(t(933) + "<sub>1,2</sub>")[333].text, "= 10.00 %");
    EXPECT_EQ(row(t(933) + "<sub>2,1</sub>")[333].text, "= 20.00 %");
    EXPECT_EQ(row(t(933) + "<sub>2,2</sub>")[333].text, "= 30.00 %");
}

TEST_F(ShortReport, InteractionLines) {
    m->design.results.etaK4oForm[1][1] = 0;
    m->design.results.etaK4o2[1][1] = 0.05f;
    m->design.results.etaK3[1][1] = 0.5f;
    builder.BuildShortReport();
    auto k4 = row(t(935));
    EXPECT_EQ(k4[300].text, "η<sub>K4o.2</sub>");
    EXPECT_EQ(k4[400].text, "(ß<sub>N</sub> + ß<sub>V,y</sub> + ß<sub>V,x</sub>) / 1,20 ");
    // 5 % is below 10: three blanks.
    EXPECT_EQ(k4[540].text, "=   5.00 %");
    EXPECT_EQ(row(t(934))[540].text, "= 50.00 %");
}

// A utilisation of five digits before the point (fire steel at 100 times its resistance prints
// 10000.00 %) pushes the action or formula after it one blank further right instead of running into
// it; up to four digits the column stays at 400. With the fixed pitch at 8 pt a character is 5.33
// wide: "= 10000.00 %" and a blank are 13 characters, 69.3 (69 as measured), so the next text starts
// at 333 + 69.
TEST_F(ShortReport, WideUtilisationKeepsClearOfTheTextAfterIt) {
    struct Case {
        float ratio;
        int next;
    };
    for (const Case& c : {Case{0.5f, 400}, Case{12.34567f, 400}, Case{100.0f, 402}}) {
        SCOPED_TRACE(c.ratio);
        doc.clear();
        m->design.results.betaN1PerAnchor[1][1] = c.ratio;
        m->design.results.anchorNEd[1][1] = 1.0f;
        m->design.results.etaK2[1][1] = c.ratio;
        builder.BuildShortReport();
        for (int slot : {925, 943}) {
            const auto r = row(t(slot));
            ASSERT_EQ(r.count(333), 1u);
            EXPECT_EQ(r.count(c.next), 1u) << slot;
            EXPECT_EQ(r.count(540), 1u) << slot;
        }
    }
}

// A reset marker in a verification line prints slot 766 in place of the numbers.
TEST_F(ShortReport, ResetMarkerPrintsNotDecisive) {
    m->design.results.betaN6PerAnchor[1][1] = kAnchorUtilisationStart;
    builder.BuildShortReport();
    auto r = row(t(926));
    EXPECT_EQ(r[333].text, t(766));
    EXPECT_EQ(r.count(540), 0u);
}

// A maximum that holds no value prints "nicht maßgebend" alone: no percent sign after the words, in
// the anchor's and the load point's block heading and in the summary.
TEST_F(ShortReport, UnprintableMaximaPrintNoPercentSign) {
    m->design.results.maxAnchorUtilisation[1] = kUtilisationStart;
    m->design.results.maxUtilisationPerLoadPoint[1][1] = std::numeric_limits<float>::quiet_NaN();
    m->design.results.utilisationPerProfile[1] = kUtilisationStart;
    builder.BuildShortReport();
    EXPECT_EQ(row(t(923) + "1").at(343).text, t(766));
    EXPECT_EQ(row(t(936) + "1").at(343).text, t(766));
    EXPECT_TRUE(contains(singleBlanks(t(888) + " " + t(766))));
    for (const auto& [pg, tx] : all())
        EXPECT_EQ(tx.text.find(t(766) + "%"), std::string::npos) << tx.text;
}

// Large finite utilisations print as numbers (five significant digits, exponent form past five digits
// before the point); only a check without resistance prints the infinity sign. The same ratio stands
// in the load point's interaction line, its heading's maximum and the summary.
TEST_F(ShortReport, UnboundedOnlyWithoutResistance) {
    struct Case {
        float ratio;
        std::string shown;
    };
    const Case cases[] = {
        {999.0f, "99900.00"},   // five digits before the point
        {1203.2f, "1.2032E+5"}, // 120320: six digits, 1.2032 * 10^5
        {1.0e5f, "1E+7"},       // 10^7, trailing zeros dropped
        {kNoResistanceRatio, "\xE2\x88\x9E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        doc.clear();
        m->design.results.etaK2[1][1] = c.ratio;
        m->design.results.maxUtilisationPerLoadPoint[1][1] = c.ratio;
        m->design.results.utilisationPerProfile[1] = c.ratio;
        m->design.results.designOkPerProfile[1] = 0;
        builder.BuildShortReport();
        EXPECT_EQ(row(t(943)).at(333).text, "= " + c.shown + " %");
        EXPECT_EQ(row(t(943)).at(540).text, "= " + c.shown + " %");
        EXPECT_EQ(row(t(936) + "1").at(343).text, c.shown + " %");
        EXPECT_TRUE(contains(singleBlanks(t(889) + " " + c.shown + " %")));
    }
}

TEST_F(ShortReport, BracketSubtitleAndStress) {
    m->input.bracketVariant = 1;
    m->design.results.bracketConcreteStress[3] = -2.5f;
    builder.BuildShortReport();
    EXPECT_TRUE(contains("2" + t(806)));
    EXPECT_TRUE(contains(t(813) + "2.50 N/mm²"));
}

// An analysis that did not settle for the profile's bolt size is flagged after the stress; one of
// another size is not.
TEST_F(ShortReport, BracketNotConvergedWarning) {
    m->input.bracketVariant = 1;
    builder.bracketNotConvergedText = "Warnung";
    m->design.results.bracketNotConverged[4] = 1;
    builder.BuildShortReport();
    EXPECT_FALSE(contains("Warnung"));
    doc.clear();
    m->design.results.bracketNotConverged[3] = 1;
    builder.BuildShortReport();
    const auto stress = where(t(813) + "0.00 N/mm²");
    const auto warning = where("Warnung");
    ASSERT_EQ(stress.size(), 1u);
    ASSERT_EQ(warning.size(), 1u);
    // The stress at cursorY + 8, the warning one line gap further down.
    EXPECT_EQ(warning[0].second, stress[0].second + 10);
}

TEST_F(ShortReport, FatigueTable) {
    m->input.fatigueEnabled = 1;
    m->input.fatigueCycles = 2000000;
    m->input.fatigueLoadRange = 2.0f;
    m->input.gammaFFat = 1.25f;
    m->input.loadCount = 2;
    m->input.loadX[2] = 200;
    m->input.loadNEdPerProfile[1][2] = 6;
    m->input.designLoadsEntered = 0;
    m->input.loadNg[1] = 1;
    m->input.loadNg[2] = 2;
    m->input.gammaG = 1.35f;
    builder.BuildShortReport();
    EXPECT_TRUE(contains("2" + t(804)));
    EXPECT_TRUE(contains("2" + t(805) + "2000000 )"));
    // ΔN_Ed = 2 × 1.25 in every row; N_Ed,min = N_g × 1.35 without design loads.
    EXPECT_EQ(where("2.50").size(), 2u);
    EXPECT_TRUE(contains("1.35"));
    EXPECT_TRUE(contains("2.70"));
    EXPECT_TRUE(contains("         (<sup>1</sup>)"));
}

// Fifty loads run over the page end: the rows continue on the next page, the header stays on the
// first.
TEST_F(ShortReport, ManyLoadsContinueWithoutRepeatedHeader) {
    m->input.loadCount = 50;
    for (int j = 1; j <= 50; ++j) {
        m->input.loadX[j] = 10.0f * j;
        m->input.loadNEdPerProfile[1][j] = 1;
    }
    builder.BuildShortReport();
    EXPECT_EQ(where("x [mm]").size(), 1u);
    // Rows from y 8 + 28 (header) + 18 per row on page 2: row j at 36 + 18 j; the page is full at 890
    // (no footer reserve after the first page), so row 47 (882) is the last there; row 48 reaches 900,
    // the check starts page 3 and the row stands at its top, 8.
    const auto row47 = where("470.00");
    ASSERT_EQ(row47.size(), 1u);
    EXPECT_EQ(row47[0], (std::pair<std::string, double>{"Page2", 882}));
    const auto row48 = where("480.00");
    ASSERT_EQ(row48.size(), 1u);
    EXPECT_EQ(row48[0].first, "Page3");
    EXPECT_EQ(row48[0].second, 8);
}

// The notes describe the position being reported, not a long report built before.
TEST_F(ShortReport, NoteFlagsAreComputedForThisPosition) {
    builder.boltNoteRequired = 1;
    builder.slotValues.alphaPNoteRequired = 1;
    builder.BuildShortReport();
    EXPECT_EQ(builder.boltNoteRequired, 0);
    EXPECT_EQ(builder.slotValues.alphaPNoteRequired, 0);
    EXPECT_FALSE(contains(t(913)));

    doc.clear();
    builder.etaVariant = 2; // profile 1 with an M12 bolt is outside the older approval
    builder.BuildShortReport();
    EXPECT_EQ(builder.boltNoteRequired, 1);
    // The note begins with its designation (a note too long for the sheet goes on in a further line).
    const auto texts = all();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& x) {
        return x.second.text.rfind(t(905) + "ZO 28/15 R12", 0) == 0;
    }));
}

TEST_F(ShortReport, SummaryPassingAndFailing) {
    builder.BuildShortReport();
    EXPECT_TRUE(contains(singleBlanks(t(888) + " 85.00 %")));
    EXPECT_TRUE(contains(t(890)));
    doc.clear();
    m->design.results.designOkPerProfile[1] = 0;
    builder.BuildShortReport();
    EXPECT_TRUE(contains(singleBlanks(t(889) + " 85.00 %")));
    EXPECT_FALSE(contains(t(890)));
}

} // namespace
