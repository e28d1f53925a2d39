// The long report's edge reinforcement, welded rebar, interaction chapter and reinforcement appendix.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "design/DesignTestSupport.h"
#include "engine/DesignDriver.h"
#include "report/LongReport.h"
#include "report/ReinforcementAppendix.h"
#include "report/ReportNumberFormat.h"

namespace {

using namespace reporttest;

constexpr double L = 13; // left margin of the report
constexpr int p = 1;

struct Chapter : BuilderFixture {
    FormulaTrace trace;
    std::string t(int slot) { return de(slot); }

    void SetUp() override {
        m->input.anchorCountPerProfile[p] = 2;
        m->design.results.decisiveAnchor[p] = 1;
        m->design.results.anchorMaxShearY[p] = 2;
    }
    void build() {
        doc.clear();
        engine.layout = ReportLayout{};
        trace = LongReport(builder).BuildLongReport();
    }
    // The first text that starts with `prefix`, after the first text that starts with `after`.
    const TextAt* find(const std::string& prefix, const std::string& after = "") {
        bool open = after.empty();
        for (const auto& [pg, tx] : all()) {
            if (!open && tx.text.rfind(after, 0) == 0) open = true;
            if (open && tx.text.rfind(prefix, 0) == 0) {
                found_.push_back(tx);
                foundPage_ = pg;
                return &found_.back();
            }
        }
        return nullptr;
    }
    // The texts of the line of `anchor` (tops within 5 units, for sub- and superscript pieces),
    // from left to right.
    std::string lineOf(const TextAt* anchor) {
        if (!anchor) return "<none>";
        std::string out;
        for (const auto& tx : page(foundPage_))
            if (std::fabs(tx.top - anchor->top) <= 5) out += (out.empty() ? "" : "|") + tx.text;
        return out;
    }
    // The text at x on the line of the text found last.
    std::string atX(double x, const TextAt* anchor) {
        return anchor ? textAtOrEmpty(page(foundPage_), x, anchor->top) : "<none>";
    }
    std::string line(const std::string& prefix, const std::string& after = "") {
        return lineOf(find(prefix, after));
    }
    // Texts holding the needle; with `from`, only those after the first text holding `from`.
    int count(const std::string& needle, const std::string& from = "") {
        int n = 0;
        bool inside = from.empty();
        for (auto& [pg, tx] : all()) {
            inside = inside || tx.text.find(from) != std::string::npos;
            if (inside && tx.text.find(needle) != std::string::npos) ++n;
        }
        return n;
    }

private:
    std::deque<TextAt> found_; // stable addresses
    std::string foundPage_;
};

// ---- Calculated edge reinforcement (kind 3) ---------------------------------------------------------

struct EdgeBlocks : Chapter {
    void SetUp() override {
        Chapter::SetUp();
        Document& x = *m;
        ResultArrays& r = x.design.results;
        x.input.edgeReinforcementKind = 3;
        x.input.designRule = 1;
        x.design.results.vEdAReinforcement[p] = -10; // toward the other edge
        r.kChPerProfile[p] = 2.5f;
        catalog.gammaMc = 1.5f;
        r.vRkCPerAnchor[2][p] = 12;    // anchor S
        r.kChVRkCPerAnchor[2][p] = 30; // 2.5 * 12
        r.vRkCPerAnchor[1][p] = 99;    // anchor A: never printed
        r.kChVRkCPerAnchor[1][p] = 247.5f;
        x.design.results.esEdgeReinforcement[p] = 38;
        x.design.results.zEdgeReinforcement[p] = 200;
        x.design.results.nEdRe[p] = 11.9f; // 10 * (38 / 200 + 1)
        x.input.shearStirrupCounts[p] = 2;
        x.input.shearBarDiameters[p] = 8;
        x.input.reinforcementYieldStrength = 500;
        x.input.psi1Reinforcement = 0.67f;
        catalog.gammaMsRe = 1.15f;
        x.design.results.nRkReShear[p] = 33.68f;
        x.design.results.psi2Shear[p] = 0.8f;
        x.design.results.psi3Shear[p] = 1.0f;
        x.input.fck = 30;
        x.design.results.nRkHookShear[p] = 27.44f;
        x.design.results.bondTermShear[p] = 71;
        x.design.results.nBondShear[p] = 6.2f;
        x.design.calc.crackedFactor = 0.7f;
        x.design.results.nRdHookBondShear[p] = 23.55f;
        x.derived.shearLegLengthsUsed[p] = 120;
        x.design.results.nRdAShear[p] = 11.6f;
        x.derived.fbdGood = 2.7f;
        x.derived.fbdPoor = 1.9f;
        x.input.bondCondition = 1;
        x.input.shearStirrupForms[p] = 0;
        x.input.closedEdgeStirrups = 0;
        r.anchorNEd[1][p] = 4.5f;
        r.anchorNEd[2][p] = 1.25f;
        r.betaV8[p] = 0.41f;
        r.betaV9[p] = 0.52f;
        r.betaV10PerAnchor[1][1][p] = 0.9f; // A
        r.betaV10PerAnchor[2][1][p] = 0.4f; // S
        x.input.shearLegLengths[p] = 400;
        r.c1EdgeC1[p] = 150;
        x.input.concreteCover = 25;
        x.design.results.overlapLengthPerProfile[p] = 354.7f; // the lap the engine formed N_Rd,bond with
        x.design.results.nRdBondLap[p] = 29.75f;
    }
};

// Both rules print the three blocks for anchor S with reference 999; the action shows |V|.
TEST_F(EdgeBlocks, HeadingsAndUnsignedShear) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        build();
        for (int slot : {847, 848, 849}) {
            EXPECT_EQ(line(t(slot)), t(slot) + "2)|" + t(999));
        }
        EXPECT_EQ(line("V<sup>a<sub>Ed</sub></sup>", t(847)), "V<sup>a<sub>Ed</sub></sup>|= 10.00 kN");
        EXPECT_NE(line("N<sup>a<sub>Ed,re</sub>", t(847)).find("= 10.00 * ( 38.0 / 200.0 + 1 ) = 11.90 kN |"),
                  std::string::npos);
    }
    // Kinds other than 3 print none of them.
    for (int kind : {0, 1, 2, 4}) {
        m->input.edgeReinforcementKind = kind;
        build();
        EXPECT_EQ(count(t(847)), 0) << kind;
        EXPECT_EQ(count(t(849)), 0) << kind;
    }
}

// TR 047: the upper limit k_ch * gamma_Mc * V_Rd,c with V_Rd,c = V_Rk,c / gamma_Mc of anchor S of
// this profile: 12 / 1.5 = 8, 2.5 * 1.5 * 8 = 30; the utilisation against the smaller of the two.
// CEN/TS: the engine has no upper limit, so neither the line nor the min() is printed.
TEST_F(EdgeBlocks, UpperLimitUnderTr047Only) {
    build();
    EXPECT_EQ(line("V<sub>Rk,re,max</sub>", t(847)),
              "V<sub>Rk,re,max</sub>|= kch *|g|Mc| * V<sub>Rd,c</sub> = 2.50 * 1.50 * 8.00 = 30.00 kN");
    EXPECT_EQ(line("ß<sub>V8</sub>", t(847)),
              "ß<sub>V8</sub>|=  N<sup>a<sub>Ed,re</sub></sup>|/ min(N<sup>a<sub>Rd,re</sub></sup>; "
              "V<sub>Rk,re,max</sub>) = 0.41| \xC2\xA3|OK| 1.00");
    EXPECT_NE(
        line("ß<sub>V9</sub>", t(848)).find("/ min(N<sub>Rd,hook+bond</sub>; V<sub>Rk,re,max</sub>) = 0.52"),
        std::string::npos);

    m->input.designRule = 0;
    build();
    EXPECT_EQ(count("V<sub>Rk,re,max</sub> = "), 0);
    EXPECT_EQ(count("kch"), 0);
    EXPECT_EQ(line("ß<sub>V8</sub>", t(847)), "ß<sub>V8</sub>|=  N<sup>a<sub>Ed,re</sub></sup>|/ "
                                              "N<sup>a<sub>Rd,re</sub></sup> = 0.41| \xC2\xA3|OK| 1.00");
}

// A_s,i = 8^2 * pi / 4 = 50.27 mm^2: 0 decimals in the TR 047 steel line, 2 in its hook line;
// f_bd in the general format under CEN/TS (2.7 as stored in 32 bits), 1 decimal under TR 047.
TEST_F(EdgeBlocks, AreaAndBondStrengthFormats) {
    build();
    EXPECT_NE(line("N<sup>a<sub>Rk,re</sub></sup>", t(847)).find(" = 2 * 0.67 * 50 * 500 = 33.68 kN"),
              std::string::npos);
    EXPECT_EQ(count("= 2 * 0.67 * 0.80 * 1.00 * 50.27 * 500 * (30 / 25)<sup>0.1</sup> = 27.44 kN"), 1);
    EXPECT_NE(line("N<sub>Rk,bond</sub>", t(848)).find(" = 2 * 3.14 * 8 * 71 * 2.7 * 1.15 = 6.20 kN"),
              std::string::npos);
    m->input.designRule = 0;
    build();
    EXPECT_EQ(count("= 2 * 8 * 3.14 * 120 / 1.0 * 2.70000004768372 = 11.60 kN"), 1);
    // The CEN/TS anchorage block also shows the tension of the decisive anchor A (not S).
    EXPECT_EQ(line("N<sup>a<sub>Ed</sub></sup>", t(848)), "N<sup>a<sub>Ed</sub></sup>|= 4.50 kN");
    // Moderate bond takes f_bd,poor.
    m->input.bondCondition = 2;
    build();
    EXPECT_EQ(count(" / 1.0 * 1.89999997615814 = 11.60 kN"), 1);
}

// k = 0.7 for bent bars (form 1) or closed stirrups, in the CEN/TS anchorage line and in the overlap
// line alike; 1.0 otherwise.
TEST_F(EdgeBlocks, AnchorageFactorByFormAndClosedStirrups) {
    struct Case {
        int rule, form, closed;
        const char* k;
    };
    const Case cases[] = {{0, 0, 0, "1.0"}, {0, 1, 0, "0.7"}, {0, 0, 1, "0.7"},
                          {1, 0, 0, "1.0"}, {1, 1, 0, "0.7"}, {1, 0, 1, "0.7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << c.form << c.closed);
        m->input.designRule = c.rule;
        m->input.shearStirrupForms[p] = static_cast<float>(c.form);
        m->input.closedEdgeStirrups = c.closed;
        build();
        if (c.rule == 0) {
            EXPECT_EQ(count(std::string("= 2 * 8 * 3.14 * 120 / ") + c.k + " * "), 1);
        }
        EXPECT_NE(line("N<sub>Rd,bond</sub>", t(849)).find(std::string(" / ") + c.k + " * "),
                  std::string::npos);
    }
}

// The overlap block prints the lap the engine formed N_Rd,bond with (354.7 -> 355), not the leg less
// the edge part (400 - (150 - 25) = 275), and anchor S's ratio (0.40), not A's (0.90).
TEST_F(EdgeBlocks, OverlapLengthAndRatioOfAnchorS) {
    build();
    EXPECT_EQ(line("N<sub>Rd,bond</sub>", t(849)),
              "N<sub>Rd,bond</sub>|= n *|p|* ds * l<sub>b</sub> / k * f<sub>bd</sub>|= 2 * 3.14 * 8 * 355 / "
              "1.0 * 2.7 = 29.75 kN");
    EXPECT_EQ(line("ß<sub>V10</sub>", t(849)),
              "ß<sub>V10</sub>|= N<sub>Ed,re</sub> / N<sub>Rd,bond</sub>|= 0.40| \xC2\xA3|OK| 1.00");
    m->design.results.betaV10PerAnchor[2][1][p] = 0;
    build();
    EXPECT_EQ(line(t(766), t(849)), t(766));
    EXPECT_EQ(count("N<sub>Rd,bond</sub>|"), 0);
}

// Failing lines: the steel block compares with " >", the anchorage and overlap blocks with " > ".
TEST_F(EdgeBlocks, FailingComparisons) {
    m->design.results.betaV8[p] = 1.2f;
    m->design.results.betaV9[p] = 1.3f;
    m->design.results.betaV10PerAnchor[2][1][p] = 1.4f;
    build();
    EXPECT_EQ(atX(L + 280, find("ß<sub>V8</sub>")), " >");
    EXPECT_EQ(atX(L + 300, find("ß<sub>V9</sub>")), " > ");
    EXPECT_EQ(atX(L + 230, find("ß<sub>V10</sub>")), " > ");
    EXPECT_EQ(count(t(767)), 3);
}

} // namespace

namespace {

// ---- Welded rebar (kind 4) ----------------------------------------------------------------------------

struct Welded : EdgeBlocks {
    void SetUp() override {
        EdgeBlocks::SetUp();
        m->input.edgeReinforcementKind = 4;
        catalog.bChPerProfile[p] = 28;
        catalog.fykChannel = 275;
        m->design.results.nRdWeld[p] = 43.9f; // 2 * 6 * 18 * 0.85 * 275 / 1.15 / 1000
        m->design.calc.weldFactor = 0.6f;
        m->input.shearLegLengths[p] = 200;
        m->design.results.nBondShear[p] = 9.1f;
        m->design.results.betaV10PerAnchor[1][1][p] = 0.27f; // A
    }
};

// The section carries the shear chapter's number; its blocks name the decisive anchor A while the
// upper limit is that of anchor S (2.5 * 12 = 30); A_s with no decimals (8 mm: 50.27 -> 50; 12 mm:
// 113.10 -> 113); the weld line's fixed numbers and fv from the weld factor.
TEST_F(Welded, Section) {
    build();
    EXPECT_EQ(count("5" + t(917)), 1);
    EXPECT_EQ(line(t(918)), t(918) + "1)");
    EXPECT_EQ(line(t(920)), t(920) + "1)");
    EXPECT_EQ(count("<sub>1</sub> * A <sub>s</sub> * f<sub>yk</sub> = 2 * 0.67 * 50 * 500 = 33.68 kN"), 1);
    EXPECT_EQ(count("= k<sub>ch</sub> * V<sub>Rk,c</sub> = 2.50 * 12.00 kN = 30.00 kN"), 1);
    EXPECT_EQ(count("= 2 * 3.14 * 8 * 200 / 1.0 * 2.7 * 0.6 = 9.10 kN"), 1);
    EXPECT_EQ(count("= 2 * (2 * 3,0) * (28 - 10) * 0,85 * 275 / 1.15 = 43.90 kN"), 1);
    EXPECT_EQ(line("ß<sub>V10</sub>", t(920)),
              "ß<sub>V10</sub>|= N<sub>Ed,re</sub> / N<sub>Rd,w</sub>|= 0.27| \xC2\xA3|OK| 1.00");
    EXPECT_EQ(count(t(847)), 0);

    m->input.shearBarDiameters[p] = 12;
    m->design.calc.weldFactor = 1.0f;
    m->input.closedEdgeStirrups = 1;
    build();
    EXPECT_EQ(count("= 2 * 0.67 * 113 * 500 = 33.68 kN"), 1);
    EXPECT_EQ(count("= 2 * 3.14 * 12 * 200 / 0.7 * 2.7 * 1.0 = 9.10 kN"), 1);
}

// Under CEN/TS the engine has no welded-rebar check: its ratios stay 0 and every block says so.
TEST_F(Welded, NoCheckUnderCenTs) {
    m->input.designRule = 0;
    m->design.results.betaV8[p] = m->design.results.betaV9[p] = 0;
    m->design.results.betaV10PerAnchor[1][1][p] = 0;
    build();
    for (int slot : {918, 919, 920}) {
        const TextAt* heading = find(t(slot));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(line(t(766), t(slot)), t(766));
    }
    EXPECT_EQ(count("N<sub>Rd,w</sub>"), 0);
}

// ---- Interaction, CEN/TS ------------------------------------------------------------------------------

struct InteractionCenTs : Chapter {
    void SetUp() override {
        Chapter::SetUp();
        ResultArrays& r = m->design.results;
        m->input.designRule = 0;
        m->design.results.loadComponentCase = 1;
        r.concreteOkWithoutReinforcement[1][p] = 1;
        r.etaK4oForm[1][p] = 1;
        r.betaNConcrete[1][p] = 0.4f;
        r.betaVyConcretePerAnchor[1][p] = 0.3f;
        r.betaVxConcretePerAnchor[1][p] = 0.2f;
        // 0.4^1.5 + 0.3^1.5 + 0.2^1.5 = 0.252982 + 0.164317 + 0.089443 = 0.506742
        r.etaK4o1[1][p] = 0.506742f;
        r.etaK4o2[1][p] = 0.583333f; // (0.4 + 0.3) / 1.2
        r.betaN1PerAnchor[1][p] = -0.2f;
        r.betaN2PerAnchor[1][p] = -0.1f;
        r.betaV2yPerAnchor[1][p] = 0.3f;
        r.betaV3yPerAnchor[1][p] = 0.4f;
        r.betaV2xPerAnchor[1][p] = 0.2f;
        r.betaV3xPerAnchor[1][p] = 0.1f;
        r.etaK3[p][1] = 0.2f; // 0 + 0.16 + 0.04
        r.betaN4PerLoad[1][p] = -0.5f;
        r.betaV1PerLoad[1][p] = 0.3f;
        r.betaV5PerLoad[1][p] = 0.5f;
        r.etaK1[p][1] = 0.09f;
    }
};

// Every position prints the four blocks, whatever the load components.
TEST_F(InteractionCenTs, FourBlocksAlways) {
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8}) {
        m->design.results.loadComponentCase = c;
        build();
        // counted in the interaction chapter: the tension chapter has a block of the same name
        EXPECT_EQ(count(t(875) + "1)", t(874)), 1) << c;
        EXPECT_EQ(count(t(877) + "1)", t(874)), 1) << c;
        EXPECT_EQ(count(t(879) + "1)", t(874)), 1) << c;
        EXPECT_EQ(count(t(881) + "1)", t(874)), 1) << c;
        EXPECT_EQ(count(t(769)), 0) << c;
    }
}

// eta_K4o.1 adds the terms of the load case: with shear along the channel (cases 1, 3, 4) its term
// is printed; with three terms the values stand on a second line.
TEST_F(InteractionCenTs, UnreinforcedConcreteTermsByLoadCase) {
    const std::string n = "max(ß<sub>N6</sub>; ß<sub>N7</sub>)<sup>1,5</sup>";
    const std::string y = "max(ß<sub>V6,y</sub>; ß<sub>V7,y</sub>)<sup>1,5</sup>";
    const std::string x = "max(ß<sub>V6,x</sub>; ß<sub>V7,x</sub>)<sup>1,5</sup>";
    struct Case {
        int loadCase;
        std::string text;
    };
    // With two or three terms the values stand on a line of their own below the formula.
    const Case cases[] = {
        {1, "= 0.40<sup>1,5</sup> + 0.30<sup>1,5</sup> + 0.20<sup>1,5</sup> = 0.51"},
        {2, "= 0.40<sup>1,5</sup> + 0.30<sup>1,5</sup> = 0.51"},
        {3, "= 0.40<sup>1,5</sup> + 0.20<sup>1,5</sup> = 0.51"},
        {4, "= 0.30<sup>1,5</sup> + 0.20<sup>1,5</sup> = 0.51"},
    };
    const std::string formulas[] = {"", "= " + n + " + " + y + " + " + x, "= " + n + " + " + y,
                                    "= " + n + " + " + x, "= " + y + " + " + x};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadCase);
        m->design.results.loadComponentCase = c.loadCase;
        build();
        EXPECT_EQ(count(c.text), 1);
        EXPECT_EQ(count(formulas[c.loadCase]), 1);
        EXPECT_NE(line(c.text).find("|" + t(990)), std::string::npos);
    }
    // The form divided by 1,20: (0.40 + 0.30) / 1,20 = 0.58.
    m->design.results.loadComponentCase = 2;
    m->design.results.etaK4oForm[1][p] = 0;
    build();
    EXPECT_EQ(line("η<sub>K4o.2</sub>"), "η<sub>K4o.2</sub>|= (max(ß<sub>N6</sub>; ß<sub>N7</sub>) + "
                                         "max(ß<sub>V6</sub>; ß<sub>V7</sub>)) / 1,20 = "
                                         "(0.40 + 0.30) / 1,20 = 0.58| \xC2\xA3|OK| 1.00|" +
                                             t(991));
    EXPECT_EQ(count("η<sub>K4o.1</sub>"), 0);
}

// Negative tension ratios count as 0 in the steel, channel and bolt terms; the steel terms are the
// larger ratio of each direction; the bolt's shear term is the one of the mounting.
TEST_F(InteractionCenTs, SteelChannelAndBoltTerms) {
    build();
    EXPECT_EQ(count("= 0.00<sup>2,0</sup> + 0.40<sup>2,0</sup> + 0.20<sup>2,0</sup> = 0.20"), 1);
    EXPECT_EQ(count("= 0.00<sup>2,0</sup> + 0.30<sup>2,0</sup> = 0.09"), 1);
    m->input.standoffDistance = 10;
    build();
    EXPECT_EQ(count("= 0.00<sup>2,0</sup> + 0.50<sup>2,0</sup> = 0.09"), 1);
}

// The reinforced line by the reinforcement chosen; welded rebar has no check under CEN/TS, so with
// hanger stirrups the interaction formed is eta_K4z.
TEST_F(InteractionCenTs, ReinforcedLineByReinforcement) {
    struct Case {
        int rule, hangers, kind;
        const char* symbol;
    };
    const Case cases[] = {
        {0, 1, 3, "η<sub>K4zq</sub>"},
        {0, 1, 4, "η<sub>K4z</sub>"},
        {0, 1, 0, "η<sub>K4z</sub>"},
        {0, 0, 3, "η<sub>K4q</sub>"},
        {0, 0, 4, "η<sub>K4q</sub>"},
        {0, 0, 0, nullptr},
        {1, 1, 3, "η<sub>K4zq</sub>"},
        {1, 1, 4, "η<sub>K4zq</sub>"},
        {1, 1, 2, "η<sub>K4z</sub>"},
        {1, 0, 4, "η<sub>K4q</sub>"},
        {1, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << c.hangers << c.kind);
        m->input.designRule = c.rule;
        m->input.tensionReinforcementEnabled = c.hangers;
        m->input.edgeReinforcementKind = c.kind;
        build();
        int lines = 0;
        for (const char* s : {"η<sub>K4zq</sub>", "η<sub>K4z</sub>", "η<sub>K4q</sub>"})
            lines += count(s) > 0;
        EXPECT_EQ(lines, c.symbol ? 1 : 0);
        if (c.symbol) {
            EXPECT_EQ(count(c.symbol), 1);
        }
    }
}

// The reinforced line adds the terms its value is formed of, from the ratios of anchor A; the
// running maxima over the scan are not shown. eta = max(0.30; 0.35) + max(0.20; 0.25) = 0.60.
// When the concrete holds without reinforcement the engine forms none: " **", no number.
TEST_F(InteractionCenTs, ReinforcedTermsAndTheMark) {
    ResultArrays& r = m->design.results;
    m->input.tensionReinforcementEnabled = 1;
    m->input.edgeReinforcementKind = 3;
    r.concreteOkWithoutReinforcement[1][p] = 0;
    r.betaN10PerAnchor[1][p] = 0.3f;
    r.betaN11PerAnchor[1][p] = 0.35f;
    r.betaN10PerAnchor[2][p] = 0.8f;
    r.maxBetaNReinforced[1][p] = 0.8f;
    r.maxBetaVReinforced[1][p] = 0.7f;
    r.betaV8[p] = 0.2f;
    r.betaV9[p] = 0.25f;
    r.etaK4Reinforced[1][p] = 0.6f;
    build();
    EXPECT_EQ(line("η<sub>K4zq</sub>"), "η<sub>K4zq</sub>|= max(ß<sub>N10</sub>; ß<sub>N11</sub>) + "
                                        "max(ß<sub>V8</sub>; ß<sub>V9</sub>) = 0.35 + "
                                        "0.25 = 0.60| \xC2\xA3|OK| 1.00|" +
                                            t(992));
    EXPECT_EQ(count("η<sub>K4o.1</sub>"), 0);

    r.concreteOkWithoutReinforcement[1][p] = 1;
    r.reinforcementNotConsidered[1][p] = 1;
    r.etaK4Reinforced[1][p] = 0;
    r.maxBetaNReinforced[1][p] = r.maxBetaVReinforced[1][p] = -1000000;
    build();
    EXPECT_EQ(line("η<sub>K4zq</sub>"), "η<sub>K4zq</sub>|" + t(766) + " **");
    EXPECT_EQ(count("η<sub>K4o.1</sub>"), 1);
    EXPECT_TRUE(longreport::UnprintableNumbers(doc).empty());
}

// The alpha-p note belongs to the build whose passing line meets the condition; a later build of
// another position does not inherit it.
TEST_F(InteractionCenTs, AlphaPNoteOnlyInItsBuild) {
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 100;
    m->derived.cMinPerProfile[p] = 50;
    m->design.results.etaK4o1[1][p] = 0.85f; // the profile's utilisation
    build();
    EXPECT_EQ(count(t(913)), 1);
    m->design.results.etaK4o1[1][p] = 0.5f;
    build();
    EXPECT_EQ(count(t(913)), 0);
    // A failing line never sets it.
    m->design.results.etaK4o1[1][p] = 1.2f;
    m->design.results.utilisationPerProfile[p] = 1.2f;
    build();
    EXPECT_EQ(count(t(913)), 0);
    // Nor does the reinforced line of welded rebar, which has no verdict when the engine formed no
    // reinforced interaction, though the edge failure governs.
    m->input.edgeReinforcementKind = 4;
    m->design.results.betaV7yPerAnchor[1][1][p] = 1.2f;
    build();
    EXPECT_EQ(line("η<sub>K4q</sub>"), "η<sub>K4q</sub>|" + t(766) + " **");
    EXPECT_EQ(count(t(913)), 0);
}

// ---- Interaction, TR 047 ------------------------------------------------------------------------------

struct InteractionTr047 : InteractionCenTs {
    void SetUp() override {
        InteractionCenTs::SetUp();
        m->input.designRule = 1;
        m->design.calc.interactionExponentLoadPerProfile[p] = 1.0f;
        m->design.calc.interactionExponentAnchorPerProfile[p] = 2.0f;
        m->design.results.betaN3PerLoad[1][p] = 0.3f;
        m->design.results.betaV4yPerLoad[1][p] = 0.2f;
        m->design.results.betaV4xPerLoad[1][p] = 0.1f;
    }
};

// Cases 5 to 8 print "entfällt" under each symbol and nothing more; references follow the case.
TEST_F(InteractionTr047, LoadCasesAndReferences) {
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE(c);
        m->design.results.loadComponentCase = c;
        build();
        const bool applies = c <= 4;
        EXPECT_EQ(count(t(769)), applies ? 0 : 4);
        EXPECT_EQ(count("η<sub>K1</sub>"), applies ? 1 : 0);
        EXPECT_EQ(count("η<sub>K4o.1</sub>"), applies ? 1 : 0);
        for (int slot : {1004, 1005, 1006, 948})
            EXPECT_EQ(count(t(slot)), c == 2 ? 1 : 0) << slot;
        for (int slot : {1009, 1010, 1011, 1012})
            EXPECT_EQ(count(t(slot)), applies && c != 2 ? 1 : 0) << slot;
        for (int slot : {881, 880, 878, 875})
            EXPECT_EQ(count(t(slot)), 1) << slot;
    }
}

// Exponents from the profile's values with one decimal; lips and anchor cases 1 and 2 as stated.
TEST_F(InteractionTr047, Exponents) {
    m->design.results.loadComponentCase = 1;
    build();
    // Lips: (0.30^1 + 0.20^1) / (1 - 0.10)^1; anchor: (0^2 + 0.4^2) / (1 - 0.2)^2.
    EXPECT_EQ(count("= (0.30<sup>1.0</sup> + 0.20 <sup>1.0</sup>) / (1 - 0.10)<sup>1.0</sup> = "), 1);
    EXPECT_EQ(count("= (0.00<sup>2.0</sup> + 0.40 <sup>2.0</sup>) / (1 - 0.20) <sup>2.0</sup> = 0.20"), 1);
    EXPECT_EQ(count("k<sub>13</sub>"), 3);
    EXPECT_EQ(count("k<sub>14</sub>"), 3);
    m->design.results.loadComponentCase = 2;
    build();
    EXPECT_EQ(count("= 0.30<sup>1.0</sup> + 0.20 <sup>1.0</sup>  = "), 1);
    EXPECT_EQ(count("= 0.00<sup>2.0</sup> + 0.40 <sup>2.0</sup> = 0.20"), 1);
}

// An edge verdict of 2 (edge failure taken by the edge reinforcement) leaves that edge's ratio out
// of the symbols.
TEST_F(InteractionTr047, SymbolPiecesByEdgeVerdict) {
    m->design.results.loadComponentCase = 1;
    build();
    EXPECT_EQ(
        count("= max(ß<sub>N6</sub>; ß<sub>N7</sub>; ß<sub>N9</sub>)<sup>1,5</sup> + max(ß<sub>V6,y</sub>; "
              "ß<sub>V7,y</sub>)<sup>1,5</sup> +  max(ß<sub>V6,x</sub>;ß<sub>V7,x</sub>)<sup>1,5</sup>"),
        1);
    m->design.results.edgeVxVerdict[1][p] = 2;
    m->design.results.edgeVyVerdict[1][p] = 2;
    build();
    EXPECT_EQ(count("= max(ß<sub>N6</sub>; ß<sub>N9</sub>)<sup>1,5</sup> + ß<sub>V6,y</sub><sup>1,5</sup> +  "
                    "ß<sub>V6,x</sub><sup>1,5</sup>"),
              1);
    EXPECT_EQ(count("= 0.40<sup>1,5</sup> + 0.30<sup>1,5</sup> + 0.20<sup>1,5</sup> = 0.51"), 1);
}

// Under TR 047 the reinforced terms include beta_V10 of A; the line has no reference.
TEST_F(InteractionTr047, ReinforcedTermsWithOverlap) {
    ResultArrays& r = m->design.results;
    m->input.edgeReinforcementKind = 3;
    r.concreteOkWithoutReinforcement[1][p] = 0;
    r.betaV8[p] = 0.2f;
    r.betaV9[p] = 0.25f;
    r.betaV10PerAnchor[1][1][p] = 0.45f;
    r.etaK4q[1][p] = 0.85f; // 0.40 + 0.45
    build();
    EXPECT_EQ(line("η<sub>K4q</sub>"), "η<sub>K4q</sub>|= max(ß<sub>N6</sub>;ß<sub>N7</sub>; ß<sub>N9</sub>) "
                                       "+ max(ß<sub>V8</sub>; ß<sub>V9</sub>; "
                                       "ß<sub>V10</sub>) = 0.40 + 0.45 = 0.85| \xC2\xA3|OK| 1.00");
}

} // namespace

namespace {

// ---- Reinforcement appendix ---------------------------------------------------------------------------

// The members the appendix must leave as it found them.
struct DrawingMembers {
    float c11, c12, c21, c22, h, legT, legS, z;
    static DrawingMembers of(const Document& m) {
        return {m.input.edgeDistanceC11,    m.input.edgeDistanceC12,
                m.input.edgeDistanceC21,    m.input.edgeDistanceC22,
                m.input.memberThickness,    m.input.tensionLegLengths[p],
                m.input.shearLegLengths[p], m.design.results.zEdgeReinforcement[p]};
    }
    bool operator==(const DrawingMembers&) const = default;
};

struct Appendix : Chapter {
    void SetUp() override {
        Chapter::SetUp();
        m->input.tensionReinforcementEnabled = 1;
        m->input.tensionStirrupCounts[p] = 1;
        m->input.tensionStirrupDiameters[p] = 8;
        m->input.edgeReinforcementKind = 3;
        m->input.shearStirrupCounts[p] = 1;
        m->input.shearBarDiameters[p] = 10;
        m->design.results.esEdgeReinforcement[p] = 38;
        m->design.results.zEdgeReinforcement[p] = 170;
        m->design.results.overlapStartPerProfile[p] = 47.3f;
        m->input.shearLegLengths[p] = 400;
        m->input.edgeDistanceC11 = 150;
        m->input.edgeDistanceC12 = 150;
        m->geometry.captionSectionView = " Schnitt ";
        engine.frame.footerNoticeLines = {"notice one", "notice two", "notice three"};
    }
    const printdoc::Page& lastPage() { return doc.page(doc.pageCount() - 1); }
    std::vector<TextAt> appendixTexts() { return page(lastPage().name); }
    // The list: the texts left of the section, in order.
    std::string list() {
        std::string out;
        for (const auto& tx : appendixTexts())
            if (tx.left < 300 && tx.top < 400) out += tx.text + "\n";
        return out;
    }
};

// The appendix opens a page of its own with the notices; the list shows what is to be built.
TEST_F(Appendix, PageAndList) {
    build();
    const auto texts = appendixTexts();
    EXPECT_EQ(textAtOrEmpty(texts, L, 8), t(1038));
    EXPECT_EQ(textAtOrEmpty(texts, 300, 8), " Schnitt ");
    int notices = 0;
    for (const auto& band : lastPage().bands)
        if (band->kind == printdoc::BandKind::PageFooter)
            for (const auto& o : band->objects)
                if (const auto* tx = std::get_if<printdoc::TextObject>(&o))
                    notices += tx->text == "notice one";
    EXPECT_EQ(notices, 1);
    // Tension and shear: 1039 at 8 + 18 + 2 = 28, e1 at 46, b at 64 (two bars), the stirrup at 82;
    // 1040 at 100, then e_s, z, C, l1 (open U-bars: l0) and the bar.
    const std::string le = " \xE2\x89\xA4 ";
    EXPECT_EQ(textAtOrEmpty(texts, L, 28), t(1039));
    EXPECT_EQ(textAtOrEmpty(texts, L + 10, 44), "e<sub>1</sub>");
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 46), le + "30 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 64), le + "60 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 6, 80), t(822) + "\xC3\x98"
                                                        "8");
    EXPECT_EQ(textAtOrEmpty(texts, L, 100), t(1040));
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 118), " = 38.0 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 136), " = 170.0 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 154), " = 25 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 172), " = 47 mm");
    EXPECT_EQ(textAtOrEmpty(texts, L + 6, 188), t(822) + "\xC3\x98"
                                                         "10");
    EXPECT_EQ(count("l<sub>0</sub>"), 0);

    panel.steckerBu = true; // open U-bars: l0 = 400 - 47.3
    build();
    EXPECT_EQ(textAtOrEmpty(appendixTexts(), L + 25, 190), " = 353 mm");
}

// Without tension reinforcement: no " - Zentrischer Zug ", the e1 line 2 units lower, no b line for
// one bar; e_s or z of 0 leave their lines out.
TEST_F(Appendix, ShearOnlyList) {
    m->input.tensionReinforcementEnabled = 0;
    m->design.results.esEdgeReinforcement[p] = 0;
    m->design.results.zEdgeReinforcement[p] = 0;
    build();
    const auto texts = appendixTexts();
    EXPECT_EQ(count(t(1039)), 0);
    EXPECT_EQ(textAtOrEmpty(texts, L + 25, 28), " \xE2\x89\xA4 30 mm"); // 8 + 18 + 2
    EXPECT_EQ(textAtOrEmpty(texts, L, 46), t(1040));
    EXPECT_EQ(textAtOrEmpty(texts, L + 10, 62), "C");
    EXPECT_EQ(count("e<sub>s</sub>"), 0);
    for (const auto& tx : texts)
        EXPECT_NE(tx.text, "b");
    // Welded rebar alone gives no appendix.
    m->input.edgeReinforcementKind = 4;
    build();
    EXPECT_EQ(count(t(1038)), 0);
}

// The drawings work on a copy: thickness, edges and legs shortened for the page never reach the
// model, and the end distances above 250 in all are scaled together (250 / (200 + 300) = 0.5).
TEST_F(Appendix, ModelUnchangedAndEndDistancesScaled) {
    m->input.memberThickness = 900; // wider than the page right of the section
    m->input.edgeDistanceC11 = 400; // beyond the drawing limit of 250
    m->input.edgeDistanceC12 = 300;
    m->input.edgeDistanceC21 = 200;
    m->input.edgeDistanceC22 = 300;
    m->input.tensionLegLengths[p] = 800;
    const DrawingMembers before = DrawingMembers::of(*m);
    build();
    EXPECT_TRUE(DrawingMembers::of(*m) == before);
    EXPECT_FLOAT_EQ(engine.layout.sketchEdgeScale, 0.5f);
    // The section's shortened thickness reaches to the right reserve, not past it.
    for (const auto& band : lastPage().bands)
        for (const auto& o : band->objects)
            if (const auto* line = std::get_if<printdoc::LineObject>(&o)) {
                EXPECT_LE(line->bounds.left + std::max(0.0, line->bounds.width),
                          engine.currentPageWidth() + 1e-3);
            }
}

// A drawing that fails leaves the model as it was: the section refuses a profile outside the tables.
TEST_F(Appendix, ModelUnchangedWhenADrawingThrows) {
    m->input.memberThickness = 900;
    m->input.edgeDistanceC11 = 400;
    m->input.profileIndex = 11;
    const DrawingMembers before = DrawingMembers::of(*m);
    engine.NewReportPage();
    EXPECT_THROW(WriteReinforcementAppendix(builder), std::out_of_range);
    EXPECT_TRUE(DrawingMembers::of(*m) == before);
}

// Close edges bring the front view up; its caption then still stands below the list (one line below
// its last line at the least), and the view below its caption.
TEST_F(Appendix, CaptionBelowTheList) {
    m->input.edgeDistanceC11 = 40;
    m->input.edgeDistanceC12 = 50;
    panel.steckerBu = true;
    build();
    double lastList = 0, caption = -1;
    for (const auto& tx : appendixTexts()) {
        if (tx.left < 300 && tx.text.rfind(t(822), 0) == 0) lastList = std::max(lastList, tx.top);
        if (tx.text.rfind(" Vorderansicht : (", 0) == 0) caption = tx.top;
    }
    ASSERT_GT(caption, 0);
    // The last list line (the bar, written 2 above its line) and one line of 8 + 10 below it.
    EXPECT_GE(caption, lastList + 2 + 18);
    EXPECT_EQ(count(" Vorderansicht : (" + t(1041) + " + " + t(1042) + ")"), 1);
}

// A front-view caption too long for the sheet (French, with both reinforcement kinds) goes on in a
// second line 16 lower, each line ending 5 mm inside the paper's edge: with the fixed pitch at 10 pt
// (6.67 units a character) a line at 13 has 794 - 37.8 - 18.9 - 13 - 2 = 722.3 units, 108
// characters. Nothing of the caption is lost.
TEST_F(Appendix, LongCaptionGoesOnInASecondLine) {
    const ReportSlotReader fr = reportTableReader(3);
    builder.slotText = fr;
    m->geometry.captionFrontView = " Vue de face ";
    build();
    const std::string caption = " Vue de face : (" + fr(1041) + " + " + fr(1042) + ")";
    ASSERT_GT(printdoc::utf8Length(caption), 108u);
    const auto texts = appendixTexts();
    const auto first = std::find_if(texts.begin(), texts.end(),
                                    [](const TextAt& x) { return x.text.rfind(" Vue de face : (", 0) == 0; });
    ASSERT_NE(first, texts.end());
    const auto second = std::find_if(texts.begin(), texts.end(), [&](const TextAt& x) {
        return x.left == first->left && x.top == first->top + 16;
    });
    ASSERT_NE(second, texts.end());
    for (const auto* line : {&*first, &*second})
        EXPECT_LE(printdoc::utf8Length(line->text) * 20.0 / 3.0, 722.3) << line->text;
    const auto words = [](std::string x) {
        x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
        return x;
    };
    EXPECT_EQ(words(first->text + second->text), words(caption));
}

// The caption's colon and brackets in the report's language: German, English and French as the
// layout composes them (French with its blank before the colon), Chinese with the full-width colon
// and brackets (no blank before the closing one), never the half-width ": (" after Chinese words.
TEST_F(Appendix, CaptionColonInTheReportsLanguage) {
    struct Case {
        int language;
        const char* view;
        const char *open, *close;
    };
    for (const Case& c :
         {Case{0, " Vorderansicht ", " Vorderansicht : (", ")"},
          Case{1, " Front view ", " Front view : (", ")"}, Case{2, "前视图", "前视图：（", "）"},
          Case{3, " Vue de face ", " Vue de face : (", ")"}}) {
        SCOPED_TRACE(c.language);
        const ReportSlotReader slots = reportTableReader(c.language);
        builder.slotText = slots;
        builder.words = reportWords(c.language);
        m->geometry.captionFrontView = c.view;
        build();
        const std::string caption = std::string(c.open) + slots(1041) + " + " + slots(1042) + c.close;
        std::string printed;
        for (const auto& tx : appendixTexts())
            if (tx.text.rfind(c.open, 0) == 0 ||
                (!printed.empty() && printed.find(c.close) == std::string::npos && tx.left == L))
                printed += tx.text;
        const auto words = [](std::string x) {
            x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
            return x;
        };
        EXPECT_EQ(words(printed), words(caption));
        EXPECT_EQ(printed.find(" \xEF\xBC\x89"), std::string::npos) << "a blank before the closing bracket";
    }
}

// ---- Engine values the report prints ------------------------------------------------------------------

// V_Rk,c of the C1 edge is kept per profile: after a design over every channel, each profile's value
// still gives its own k_ch * V_Rk,c.
TEST(EdgeResistancePerProfile, KeptForEveryProfile) {
    auto m = NewModel();
    m->input.designRule = 1;
    m->input.edgeDistanceC11 = 60;
    m->input.edgeC11Present = 1;
    m->input.edgeReinforcementKind = 3;
    FakeDesignEnvironment env(*m);
    env.profileItem = 0; // every channel
    for (int q = 1; q <= 10; ++q)
        m->derived.anchorLengthBelowChannelPerProfile[q] = AnchorLengthBelowChannel(*m, q);
    CalculateOn(*m, env);
    const ResultArrays& r = m->design.results;
    std::set<float> distinct;
    int profiles = 0;
    for (int q = 1; q <= m->design.calc.candidateProfileCount; ++q) {
        if (!(r.kChPerProfile[q] > 0)) continue;
        ++profiles;
        for (int i = 1; i <= m->input.anchorCountPerProfile[q]; ++i) {
            SCOPED_TRACE(testing::Message() << "profile " << q << " anchor " << i);
            EXPECT_NEAR(r.kChPerProfile[q] * r.vRkCPerAnchor[i][q], r.kChVRkCPerAnchor[i][q],
                        1e-5 * r.kChVRkCPerAnchor[i][q]);
            distinct.insert(r.vRkCPerAnchor[i][q]);
        }
    }
    EXPECT_GE(profiles, 2);
    EXPECT_GE(distinct.size(), 2u);
}

// ---- The calculated scenarios -------------------------------------------------------------------------

// Over the reinforcement and interaction scenarios: the lines named are traced (and so recomputed
// by the cross-check of every scenario) under their rule, and the interaction of the concrete adds
// up whenever it is printed.
TEST(LongReportReinforcementScenarios, TracedLines) {
    for (const Scenario& s : Scenarios()) {
        const std::string name = s.name;
        SCOPED_TRACE(name);
        CalculatedReport report(s);
        const Document& m = *report.m;
        const ReportSlotReader& de = report.de;
        std::set<std::pair<std::string, std::string>> lines;
        for (const FormulaRecord& rec : report.trace)
            lines.insert({rec.block, rec.formula});
        const bool tr047 = m.input.designRule == 1;
        // eta_K1, eta_K2, eta_K3 whenever their lines are printed.
        if (!tr047 || (m.design.results.loadComponentCase >= 1 && m.design.results.loadComponentCase <= 4)) {
            EXPECT_TRUE(lines.count({de(881), "squares"}));
            EXPECT_TRUE(lines.count({de(tr047 ? 878 : 877),
                                     tr047 && m.design.results.loadComponentCase >= 3 ? "sum" : "squares"}) ||
                        lines.count({de(878), "powerK"}) || lines.count({de(878), "powerKOverRest"}));
        }
        const int32_t a = m.design.results.decisiveAnchor[1];
        const bool ok = m.design.results.concreteOkWithoutReinforcement[a][1] == 1.0f;
        const bool reinforced =
            m.input.tensionReinforcementEnabled == 1 || m.input.edgeReinforcementKind >= 3;
        if (ok && (!tr047 || m.design.results.loadComponentCase <= 4)) {
            EXPECT_TRUE(lines.count({de(875), "power15"}) || lines.count({de(875), "sumOver1.2"}));
        }
        if (reinforced && !ok) {
            EXPECT_TRUE(lines.count({de(875), "sum"}));
        }
        if (m.input.edgeReinforcementKind == 3) {
            EXPECT_TRUE(lines.count({de(847), tr047 ? "utilisationMin" : "utilisation"}));
            EXPECT_TRUE(lines.count({de(848), tr047 ? "utilisationMin" : "utilisation"}));
            if (tr047) {
                EXPECT_TRUE(lines.count({de(849), "utilisation"}));
            }
        }
        if (m.input.edgeReinforcementKind == 4 && tr047) {
            for (int slot : {918, 919, 920})
                EXPECT_TRUE(lines.count({de(slot), slot == 918 ? "utilisationMin" : "utilisation"})) << slot;
        }
        if (name == "reinforcement present but not needed") {
            EXPECT_TRUE(ok);
            int marks = 0;
            for (int i = 0; i < report.doc.pageCount(); ++i)
                for (const auto& tx : contentTexts(report.doc, report.doc.page(i).name))
                    marks += tx.text == de(766) + " **";
            EXPECT_EQ(marks, 1);
        }
    }
}

} // namespace
