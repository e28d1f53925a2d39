#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "report/LongReport.h"
#include "report/ReportNumberFormat.h"

namespace {

using namespace reporttest;

constexpr double L = 13; // left margin of the report

// Fatigue on profile 1 with values set by hand: fatigue anchor 2, fatigue load 1, steel cycle
// class 4 and concrete class 4.
struct FatigueReport : BuilderFixture {
    FormulaTrace trace;
    LongReport::ConeValues cone;
    std::string t(int slot) { return de(slot); }

    void SetUp() override {
        Document& s = *m;
        ResultArrays& r = s.design.results;
        s.input.designRule = 1;
        s.input.fatigueEnabled = 1;
        s.input.fatigueCycles = 2000000;
        s.input.fatigueLoadRange = 2.5f;
        s.input.gammaFFat = 1.2f;
        s.input.anchorCountPerProfile[1] = 2;
        r.fatigueGoverningAnchorPerProfile[1] = 2;
        r.fatigueGoverningLoadPerProfile[1] = 1;
        r.fatigueSteelCycleClass = 4;
        r.fatigueConcreteCycleClass = 4;
        s.design.calc.deltaNRkS0Fat[4][1] = 10;
        catalog.etaFatConcreteTable[4][1] = 0.582f;
        catalog.gammaMsFat = 1.35f;
        catalog.gammaMcFat = 1.5f;
        catalog.gammaMc = 1.5f;
        s.design.calc.nRkSC[1] = 13;
        s.design.calc.gammaMsAnchorPerProfile[1] = 1.8f;
        s.design.calc.nRkSL[1] = 13;
        s.design.calc.gammaMsL = 1.8f;
        s.design.calc.nRkP[1] = 10;
        r.anchorNEdMin[2][1] = 2;
        r.anchorDeltaNEd[2][1] = 1.5f;
        r.nEdMinPerLoad[1][1] = 2;
        // Cone: N0_Rk,c = 7.7 * 30^0.5 * 45^1.5 / 1000 = 12.731, decisive anchor 1 with psi_ch,c,N 1,
        // fatigue anchor 2 with 0.5: N_Rk,c there 6.3656.
        s.design.calc.hefPerProfile[1] = 45;
        s.design.calc.k1PerProfile[1] = 7.7f;
        s.input.fck = 30;
        r.psiChSNPerProfile[1] = r.psiChENPerProfile[1] = r.psiReNPerProfile[1] = 1;
        r.psiChCNPerAnchor[1][1] = 1;
        r.psiChCNPerAnchor[2][1] = 0.5f;
        // The stored resistances as the calculation forms them (the printed lines are checked against
        // hand values in the tests):
        //   steel   10 / 1.35 * (1 - 2 / (13 / 1.8)) = 7.40741 * 0.723077 = 5.35613
        //   pull-out 0.582 * 10 / 1.5 * (1 - 2 / (10 / 1.5)) = 3.88 * 0.7 = 2.716
        //   cone    0.582 * 6.3656 / 1.5 * (1 - 2 / (6.3656 / 1.5)) = 2.46985 * 0.52872 = 1.30586
        const auto fatigue = [](float range, float nMin, float rd) { return range * (1.0f - nMin / rd); };
        const float nRkC = 7.7f * std::sqrt(30.0f) * std::pow(45.0f, 1.5f) / 1000.0f * 0.5f;
        r.deltaNRdSPerAnchor[2][1] = r.deltaNRdSPerLoad[1][1] = fatigue(10 / 1.35f, 2, 13 / 1.8f);
        r.deltaNRdPPerAnchor[2][1] = fatigue(0.582f * 10 / 1.5f, 2, 10 / 1.5f);
        r.deltaNRdCPerAnchor[2][1] = fatigue(0.582f * nRkC / 1.5f, 2, nRkC / 1.5f);
        r.betaNsFatPerAnchor[2][1] = 1.5f / r.deltaNRdSPerAnchor[2][1];
        r.betaNsFatPerLoad[1][1] = 3.0f / r.deltaNRdSPerLoad[1][1];
        r.betaNpFatPerAnchor[2][1] = 1.5f / r.deltaNRdPPerAnchor[2][1];
        r.betaNcFatPerAnchor[2][1] = 1.5f / r.deltaNRdCPerAnchor[2][1];
    }

    void build() {
        doc.clear();
        engine.layout = ReportLayout{};
        LongReport report(builder);
        trace = report.BuildLongReport();
        cone = report.decisiveCone;
    }

    // The fatigue chapter's texts, from its heading to the summary's.
    std::vector<TextAt> chapter() {
        std::vector<TextAt> out;
        bool inside = false;
        for (auto& [pg, tx] : all()) {
            if (tx.text.find(t(882)) != std::string::npos) inside = true;
            if (tx.text.find(t(887)) != std::string::npos) break;
            if (inside) out.push_back(tx);
        }
        return out;
    }
    static bool has(const std::vector<TextAt>& texts, const std::string& text) {
        for (const auto& tx : texts)
            if (tx.text == text) return true;
        return false;
    }
    static std::vector<std::string> at(const std::vector<TextAt>& texts, double x) {
        std::vector<std::string> out;
        for (const auto& tx : texts)
            if (tx.left == L + x) out.push_back(tx.text);
        return out;
    }
};

// The four blocks in their order with the fatigue anchor and load; the value lines with eta to 3
// decimals and the design load range 2.5 * 1.2 = 3.00.
TEST_F(FatigueReport, FourBlocks) {
    build();
    const auto c = chapter();
    ASSERT_FALSE(c.empty());
    std::vector<std::string> headings;
    for (const auto& tx : c)
        if (tx.bold && tx.left == L + 50) headings.push_back(tx.text);
    EXPECT_EQ(headings,
              (std::vector<std::string>{t(883) + "2)", t(884) + "1)", t(886) + "2)", t(885) + "2)"}));
    EXPECT_TRUE(has(c, "= 1.50 kN"));
    EXPECT_TRUE(has(c, "= 3.00 kN"));
    const auto values = at(c, 86);
    const std::vector<std::string> expected = {
        "= 10.00 kN / 1.35 * (1 - (2.00 kN / (13.00 kN / 1.80))) = 5.36 kN",
        "= 10.00 kN / 1.35 * (1 - (2.00 kN / (13.00 kN / 1.80))) = 5.36 kN",
        "= 0.582 * 10.00 kN / 1.50 * (1 - (2.00 kN / (10.00 kN / 1.50))) = 2.72 kN",
        "= 0.582 * 6.37 kN / 1.50 * (1 - (2.00 kN / (6.37 kN / 1.50))) = 1.31 kN",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(values.begin(), values.end(), line), values.end()) << line;
    // The utilisation lines: Delta glyphs at 96 and 135, the symbols, the ratio at 170.
    EXPECT_EQ(at(c, 170), (std::vector<std::string>{"= 0.28", "= 0.56", "= 0.55", "= 1.15"}));
    EXPECT_EQ(at(c, 104)[0],
              "N<sub>Rk,s,0</sub> / γ<sub>Ms,fat,n</sub> * (1 - (N<sup>a</sup><sub>Ed,min</sub> / "
              "(N<sub>Rk,s,c</sub> / γ<sub>Ms</sub>)))");
    EXPECT_EQ(at(c, 103).size(), 2u); // the formulas after eta
    // The failing cone: " > " and "nicht OK!".
    EXPECT_EQ(at(c, 220), (std::vector<std::string>{" \xC2\xA3", " \xC2\xA3", " \xC2\xA3", " > "}));
    EXPECT_TRUE(has(c, t(767)));
    EXPECT_TRUE(longreport::CrossCheck(trace, doc, '.', t(767)).empty());
}

// The cone block forms N_Rk,c at the fatigue anchor; the static cone values of the decisive anchor
// stay for pry-out.
TEST_F(FatigueReport, ConeAtTheFatigueAnchor) {
    build();
    EXPECT_NEAR(cone.nRkC, 12.731, 1e-3);
    const auto c = chapter();
    EXPECT_TRUE(has(c, "= 0.582 * 6.37 kN / 1.50 * (1 - (2.00 kN / (6.37 kN / 1.50))) = 1.31 kN"));
    EXPECT_FALSE(has(c, "= 0.582 * 12.73 kN / 1.50 * (1 - (2.00 kN / (12.73 kN / 1.50))) = 1.31 kN"));
}

// All four blocks always: zero ratios print their lines, never "nicht maßgebend".
TEST_F(FatigueReport, NoZeroTest) {
    ResultArrays& r = m->design.results;
    r.betaNsFatPerAnchor[2][1] = r.betaNsFatPerLoad[1][1] = r.betaNpFatPerAnchor[2][1] = 0;
    r.betaNcFatPerAnchor[2][1] = 0;
    build();
    const auto c = chapter();
    EXPECT_FALSE(has(c, t(766)));
    EXPECT_EQ(at(c, 170), (std::vector<std::string>{"= 0.00", "= 0.00", "= 0.00", "= 0.00"}));
    m->input.fatigueEnabled = 0;
    build();
    EXPECT_TRUE(chapter().empty());
}

// A fatigue resistance of 0 (the calculation's failing case, stand-in ratio 999) prints the
// resistance, an unbounded utilisation and "nicht OK!"; its records fail by definition and the
// check asks for the failing verdict.
TEST_F(FatigueReport, ResistanceOfZeroFails) {
    ResultArrays& r = m->design.results;
    r.deltaNRdPPerAnchor[2][1] = 0;
    r.betaNpFatPerAnchor[2][1] = 999;
    build();
    const auto c = chapter();
    EXPECT_TRUE(has(c, "= 0.582 * 10.00 kN / 1.50 * (1 - (2.00 kN / (10.00 kN / 1.50))) = 0.00 kN"));
    EXPECT_TRUE(has(c, "= \xE2\x88\x9E"));
    EXPECT_FALSE(has(c, "= 999.00"));
    int failing = 0;
    for (const FormulaRecord& rec : trace)
        if (rec.block == t(886)) {
            EXPECT_TRUE(rec.failsByDefinition);
            ++failing;
            if (rec.formula == "utilisation") {
                EXPECT_EQ(rec.verdict, t(767));
            }
        }
    EXPECT_EQ(failing, 2);
    EXPECT_TRUE(longreport::CrossCheck(trace, doc, '.', t(767)).empty());
}

// The cycle classes the calculation chose select the printed resistances (profile 7, which holds
// fatigue values): 2,000,000 is steel and
// concrete class 4, 2,000,001 class 5, 200,000,000 steel class 7 and concrete class 6.
TEST(LongReportFatigueScenarios, CycleClassBoundaries) {
    struct Case {
        long long cycles;
        int steel, concrete;
    };
    for (const Case& c : {Case{2000000, 4, 4}, Case{2000001, 5, 5}, Case{200000000, 7, 6}}) {
        SCOPED_TRACE(c.cycles);
        const Scenario s{"fatigue",
                         [&](Document& m) {
                             m.input.fatigueEnabled = 1;
                             m.input.fatigueCycles = static_cast<int32_t>(c.cycles);
                             m.input.fatigueLoadRange = 1.0f;
                             m.input.gammaFFat = 1.0f;
                         },
                         7};
        CalculatedReport report(s);
        const Document& m = *report.m;
        EXPECT_EQ(m.design.results.fatigueSteelCycleClass, c.steel);
        EXPECT_EQ(m.design.results.fatigueConcreteCycleClass, c.concrete);
        ASSERT_EQ(m.input.profileIndex, 7);
        const std::string steel = reportF(m.design.calc.deltaNRkS0Fat[c.steel][7], 5, 2, '.');
        const std::string eta = reportF(m.catalog.etaFatConcreteTable[c.concrete][7], 5, 3, '.');
        int steelLines = 0, etaLines = 0;
        for (int i = 0; i < report.doc.pageCount(); ++i)
            for (const auto& tx : contentTexts(report.doc, report.doc.page(i).name)) {
                if (tx.text.rfind("= " + steel + " kN / ", 0) == 0) ++steelLines;
                if (tx.text.rfind("= " + eta + " * ", 0) == 0) ++etaLines;
            }
        EXPECT_EQ(steelLines, 2);
        EXPECT_EQ(etaLines, 2);
        for (const auto& fault : longreport::CrossCheck(report.trace, report.doc, '.', report.de(767)))
            ADD_FAILURE() << fault;
    }
}

} // namespace
