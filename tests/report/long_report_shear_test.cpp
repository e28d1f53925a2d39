#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "report/LongReport.h"

// The shear chapter of the long report: steel failure of anchor, connection, lips and bolt,
// pry-out and concrete edge failure, written block by block from values set by hand.
namespace {

using namespace reporttest;

constexpr double L = 13; // left margin of the report

struct Placed {
    std::string page;
    TextAt t;
};

struct ShearBlocks : BuilderFixture {
    std::unique_ptr<LongReport> report;
    ResultArrays& r = m->design.results;
    LongReport& kit() { return *report; }

    void SetUp() override { fresh(); }
    // A fresh page with the long report's layout; fire marks as the prologue sets them.
    void fresh() {
        doc.clear();
        engine.layout = ReportLayout{};
        engine.NewReportPage();
        engine.layout.leftMargin = 13;
        engine.layout.baseFontSize = 8;
        engine.layout.lineGap = 10;
        report = std::make_unique<LongReport>(builder);
        const bool fire = m->input.fireDesignEnabled == 1;
        kit().fireSubscript = fire ? "<sub>,fi</sub>" : "";
        kit().fireSuffix = fire ? ",fi" : "";
        kit().fireShift = fire ? 8 : 0;
    }
    std::string t(int slot) { return de(slot); }

    // Every content text in placement order.
    std::vector<Placed> texts() {
        std::vector<Placed> out;
        for (auto& [pg, tx] : all())
            out.push_back({pg, tx});
        return out;
    }
    // Index of the first text from `from` on that starts with `prefix` (-1 when none).
    int find(const std::string& prefix, int from = 0) {
        const auto all = texts();
        for (int i = from; i < static_cast<int>(all.size()); ++i)
            if (all[static_cast<size_t>(i)].t.text.rfind(prefix, 0) == 0) return i;
        return -1;
    }
    int count(const std::string& text) {
        int n = 0;
        for (const auto& p : texts())
            if (p.t.text == text) ++n;
        return n;
    }
    int countContaining(const std::string& needle) {
        int n = 0;
        for (const auto& p : texts())
            if (p.t.text.find(needle) != std::string::npos) ++n;
        return n;
    }
    // The text on the line of text i (same page and top + dy) at L + x.
    std::string beside(int i, double x, double dy = 0) {
        const auto all = texts();
        if (i < 0) return "<no line>";
        const Placed& a = all[static_cast<size_t>(i)];
        for (const auto& p : all)
            if (p.page == a.page && p.t.top == a.t.top + dy && p.t.left == L + x) return p.t.text;
        return "<none>";
    }
    const TextAt* placed(int i, double x, double dy = 0) {
        static TextAt found;
        const auto all = texts();
        if (i < 0) return nullptr;
        const Placed& a = all[static_cast<size_t>(i)];
        for (const auto& p : all)
            if (p.page == a.page && p.t.top == a.t.top + dy && p.t.left == L + x) return &(found = p.t);
        return nullptr;
    }
    // The bold text on the line of text i: its verdict.
    std::string verdictOn(int i) {
        const auto all = texts();
        if (i < 0) return "<no line>";
        const Placed& a = all[static_cast<size_t>(i)];
        for (const auto& p : all)
            if (p.page == a.page && p.t.top == a.t.top && p.t.bold) return p.t.text;
        return "<none>";
    }
    // The text placed right after text i.
    std::string next(int i) {
        const auto all = texts();
        return i >= 0 && i + 1 < static_cast<int>(all.size()) ? all[static_cast<size_t>(i) + 1].t.text
                                                              : "<end>";
    }

    // The lip factor of the decisive load point.
    void lipFactor(float psi, int p = 1) { r.psiLNPerLoad[1][static_cast<size_t>(p)] = psi; }
};

// ---- Steel failure: anchor, connection, lips ------------------------------------------------------

// Each direction prints only with its own utilisation; the X headings of the connection and the
// lips only with an X ratio; "nicht maßgebend" only when both ratios are 0.
TEST_F(ShearBlocks, SteelLinesByDirection) {
    m->input.designRule = 1;
    struct Case {
        float y, x;
    };
    for (const Case c : {Case{0, 0}, Case{0.5f, 0}, Case{0, 0.4f}, Case{0.5f, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " x " << c.x);
        r.betaV2yPerAnchor[1][1] = r.betaV3yPerAnchor[1][1] = r.betaV4yPerLoad[1][1] = c.y;
        r.betaV2xPerAnchor[1][1] = r.betaV3xPerAnchor[1][1] = r.betaV4xPerLoad[1][1] = c.x;
        m->input.doubleSerratedBolts = 1;
        fresh();
        kit().ShearAnchorBlock();
        kit().ShearConnectionBlock();
        kit().ShearLipsBlock();
        for (const char* dir : {"y", "x"}) {
            const int expected = std::string(dir) == "y" ? (c.y != 0) : (c.x != 0);
            for (const char* beta : {"V2", "V3", "V4"})
                EXPECT_EQ(count(std::string("ß<sub>") + beta + "," + dir + "</sub>"), expected)
                    << beta << dir;
        }
        EXPECT_EQ(count(t(858) + "1)"), c.x != 0 ? 1 : 0);
        EXPECT_EQ(count(t(860) + "1)"), c.x != 0 ? 1 : 0);
        EXPECT_EQ(count(t(766)), c.y == 0 && c.x == 0 ? 3 : 0);
        // The three block headings always, with their code reference notes.
        EXPECT_EQ(beside(find(t(856)), 550, 4), t(1025));
        EXPECT_EQ(beside(find(t(857)), 550, 4), t(1028));
        EXPECT_EQ(beside(find(t(859)), 550, 4), t(1030));
    }
}

// V_Rd,s,a = 30 / 1.5 = 20 kN; the anchor shear is printed without its sign. Under fire the Y
// pieces move right by s = 8 (action and utilisation), 1.8 s = 14 (gamma), 2 s = 16 (subscript and
// numbers) and carry ",fi"; the X pieces stay.
TEST_F(ShearBlocks, AnchorBlockValuesAndFireShifts) {
    m->input.designRule = 1;
    for (int fire : {0, 1}) {
        SCOPED_TRACE(fire);
        m->input.fireDesignEnabled = fire;
        m->design.calc.vRkSAY[1] = 30;
        m->design.calc.vRkSAX[1] = 12;
        m->design.calc.gammaMsA = 1.5f;
        r.anchorVEdY[1][1] = -6;
        r.anchorVEdX[1][1] = 2;
        r.betaV2yPerAnchor[1][1] = 0.3f;
        r.betaV2xPerAnchor[1][1] = 0.25f;
        fresh();
        kit().ShearAnchorBlock();
        const double s = fire ? 8 : 0;
        const int action = find("V<sup>a<sub>Ed,y</sub></sup>");
        EXPECT_EQ(beside(action, s + 86), "= 6.00 kN");
        const int rd = find("V<sub>Rd,s,a</sub>");
        EXPECT_EQ(texts()[static_cast<size_t>(rd)].t.text,
                  fire ? "V<sub>Rd,s,a</sub><sub>,fi</sub>" : "V<sub>Rd,s,a</sub>");
        EXPECT_EQ(beside(rd, s + 86),
                  fire ? "= V<sub>Rk,s,a</sub><sub>,fi</sub> / " : "= V<sub>Rk,s,a</sub> / ");
        const TextAt* gamma = placed(rd, fire ? 154 : 140, -4);
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(gamma->font, "Symbol");
        EXPECT_EQ(beside(rd, 2 * s + 146, 4), fire ? "Ms,a,fi" : "Ms,a");
        EXPECT_EQ(beside(rd, 2 * s + 168), " = 30.00 kN / 1.50 = 20.00 kN");
        EXPECT_EQ(beside(rd, 550, 4), t(fire ? 1026 : 1029));
        const int beta = find("ß<sub>V2,y</sub>");
        EXPECT_EQ(beside(beta, s + 86), std::string("= V<sup>a<sub>Ed,y</sub></sup> / V<sub>Rd,s,a</sub>") +
                                            kit().fireSubscript + " = 0.30");
        EXPECT_EQ(beside(beta, s + 220), " \xC2\xA3");
        EXPECT_EQ(beside(beta, s + 228), " 1.00");
        // The X lines: 12 / 1.5 = 8 kN, no marks, no shift, the rule's approval table also under fire.
        const int rdX = find("V<sub>Rd,s,a</sub>", rd + 1);
        EXPECT_EQ(beside(rdX, 86), "= V<sub>Rk,s,a</sub> / ");
        EXPECT_NE(placed(rdX, 140, -4), nullptr);
        EXPECT_EQ(beside(rdX, 146, 4), "Ms,a");
        EXPECT_EQ(beside(rdX, 168), " = 12.00 kN / 1.50 = 8.00 kN");
        EXPECT_EQ(beside(rdX, 550, 4), t(1029));
        EXPECT_EQ(beside(find("ß<sub>V2,x</sub>"), 220), " \xC2\xA3");
    }
}

// Connection: 24 / 1.8 = 13.33 kN, numbers at 3 s + 168 (24 units right under fire); a failing
// ratio prints " >" without a trailing blank. Lips: the comparison at 2 s + 220.
TEST_F(ShearBlocks, ConnectionAndLipsPositions) {
    for (int fire : {0, 1}) {
        SCOPED_TRACE(fire);
        m->input.fireDesignEnabled = fire;
        m->design.calc.vRkSCY[1] = 24;
        m->design.calc.gammaMsCa = 1.8f;
        m->design.calc.vRkSLY[1] = 9;
        m->design.calc.gammaMsL = 1.8f;
        lipFactor(0.8f);
        r.anchorVEdY[1][1] = 15;
        r.betaV3yPerAnchor[1][1] = 1.13f;
        r.betaV4yPerLoad[1][1] = 0.5f;
        fresh();
        kit().ShearConnectionBlock();
        kit().ShearLipsBlock();
        const double s = fire ? 8 : 0;
        const int rd = find("V<sub>Rd,s,c</sub>");
        EXPECT_NE(placed(rd, 2 * s + 138, -4), nullptr);
        EXPECT_EQ(beside(rd, 2 * s + 144, 4), fire ? "Ms,ca,fi" : "Ms,ca");
        EXPECT_EQ(beside(rd, 3 * s + 168), " = 24.00 kN / 1.80 = 13.33 kN");
        const int beta = find("ß<sub>V3,y</sub>");
        EXPECT_EQ(beside(beta, s + 220), " >");
        EXPECT_EQ(beside(beta, s + 228), " 1.00");
        // Lips across: 9 x 0.8 / 1.8 = 4.00 kN, the psi glyph at 2 s + 137.
        const int lips = find("V<sub>Rd,s,l</sub>");
        EXPECT_EQ(beside(lips, 2 * s + 130), "*");
        const TextAt* psi = placed(lips, 2 * s + 137, -2);
        ASSERT_NE(psi, nullptr);
        EXPECT_EQ(psi->text, "y");
        EXPECT_EQ(psi->font, "Symbol");
        EXPECT_EQ(beside(lips, 2 * s + 171),
                  "<sub>Ms,l</sub>" + kit().fireSubscript + " = 9.00 kN * 0.80 / 1.80 = 4.00 kN");
        EXPECT_EQ(beside(find("ß<sub>V4,y</sub>"), 2 * s + 220), " \xC2\xA3");
        EXPECT_EQ(beside(find("ß<sub>V4,y</sub>"), 2 * s + 228), " 1.00");
    }
}

// The lips print the lip factor of the decisive load point (load 2: 0.6), not the one the
// calculation left from its last load: 9 x 0.6 / 1.8 = 3.00 kN, under both rules.
TEST_F(ShearBlocks, LipsFactorOfTheDecisiveLoadPoint) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        m->input.loadCount = 3;
        r.decisiveLoadPoint[1] = 2;
        r.psiLNPerLoad[1][1] = 0.8f;
        r.psiLNPerLoad[2][1] = 0.6f;
        r.psiLNPerLoad[3][1] = 0.9f;
        m->design.calc.psiLN = 0.9f;
        m->design.calc.vRkSLY[1] = 9;
        m->design.calc.gammaMsL = 1.8f;
        m->input.loadVyEd[2] = 1;
        r.betaV4yPerLoad[2][1] = 0.33333f;
        fresh();
        kit().ShearLipsBlock();
        EXPECT_EQ(beside(find("V<sub>Rd,s,l</sub>"), 171),
                  "<sub>Ms,l</sub> = 9.00 kN * 0.60 / 1.80 = 3.00 kN");
        EXPECT_EQ(count(t(859) + "2)"), 1);
        EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty());
    }
}

// With the Z41/22 channel both resistance lines carry the direction subscript and cite table 14 of
// the channel's approval (1022), under both rules and under fire.
TEST_F(ShearBlocks, Z4122SubscriptsAndReference) {
    for (int rule : {0, 1})
        for (int fire : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "rule " << rule << " fire " << fire);
            m->input.designRule = rule;
            m->input.fireDesignEnabled = fire;
            m->input.z4122ChannelEnabled = 1;
            r.betaV2yPerAnchor[1][1] = r.betaV3yPerAnchor[1][1] = r.betaV4yPerLoad[1][1] = 0.2f;
            r.betaV2xPerAnchor[1][1] = r.betaV3xPerAnchor[1][1] = r.betaV4xPerLoad[1][1] = 0.1f;
            fresh();
            kit().ShearAnchorBlock();
            kit().ShearConnectionBlock();
            kit().ShearLipsBlock();
            const std::string fi = fire ? "<sub>,fi</sub>" : "";
            EXPECT_EQ(count("= V<sub>Rk,s,a</sub><sub>,y</sub>" + fi + " / "), 1);
            EXPECT_EQ(count("= V<sub>Rk,s,a</sub><sub>,x</sub> / "), 1);
            EXPECT_EQ(count("= V<sub>Rk,s,c</sub><sub>,y</sub>" + fi + " /"), 1);
            EXPECT_EQ(count("= V<sub>Rk,s,c</sub><sub>,x</sub> /"), 1);
            // Anchor Y and X, connection Y and X, lips Y and X.
            EXPECT_EQ(count(t(1022)), 6);
        }
}

// Lips along the channel, by the bolts and the channel, with psi = 0.8 and gamma_Ms,l = 1.8:
// double-serrated M16 case 1: 10 x 0.8 / 3.6 = 2.22; other sizes case 2: 6 x 0.8 / 3.6 = 1.33;
// Z41/22 without serrated bolts: 9 x 0.8 / 1.8 = 4.00 (gamma not doubled). Under CEN/TS the same
// lines, since the calculation reduces the lips by psi under both rules.
TEST_F(ShearBlocks, LipsAlongTheChannel) {
    struct Case {
        int serrated, z4122, boltSize, rule;
        std::string values;
    };
    const Case cases[] = {
        {1, 0, 4, 1, "<sub>Ms,l</sub> = 10.00 kN * 0.80 / 3.60 = 2.22 kN"},
        {1, 0, 3, 1, "<sub>Ms,l</sub> = 6.00 kN * 0.80 / 3.60 = 1.33 kN"},
        {1, 0, 5, 0, "<sub>Ms,l</sub> = 6.00 kN * 0.80 / 3.60 = 1.33 kN"},
        {0, 1, 3, 1, "<sub>Ms,l</sub> = 9.00 kN * 0.80 / 1.80 = 4.00 kN"},
        {0, 1, 3, 0, "<sub>Ms,l</sub> = 9.00 kN * 0.80 / 1.80 = 4.00 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values + " rule " + std::to_string(c.rule) + " size " + std::to_string(c.boltSize));
        // The Z41/22 channel takes the slot of profile 3.
        const int p = c.z4122 ? 3 : 1;
        m->input.profileIndex = p;
        r.decisiveAnchor[p] = r.decisiveLoadPoint[p] = 1;
        m->input.designRule = c.rule;
        m->input.doubleSerratedBolts = c.serrated;
        m->input.z4122ChannelEnabled = c.z4122;
        m->input.boltSizePerProfile[p] = c.boltSize;
        m->design.calc.vRkSLXSerrated[p][1] = 10;
        m->design.calc.vRkSLXSerrated[p][2] = 6;
        m->design.calc.vRkSLY[p] = 9;
        m->design.calc.gammaMsL = 1.8f;
        lipFactor(0.8f, p);
        m->input.loadVxEd[1] = -1.5f;
        r.betaV4yPerLoad[1][p] = 0;
        r.betaV4xPerLoad[1][p] = 0.6f;
        fresh();
        kit().ShearLipsBlock();
        const int rd = find("V<sub>Rd,s,l</sub>");
        EXPECT_EQ(beside(rd, 171), c.values);
        EXPECT_EQ(beside(find("V<sup>cb</sup><sub>Ed,x</sub>"), 86), "= 1.50 kN");
        EXPECT_EQ(beside(rd, 550, 4), t(c.z4122 ? 1022 : (c.rule == 0 ? 976 : 951)));
        EXPECT_EQ(beside(find("ß<sub>V4,x</sub>"), 86),
                  "= V<sup>cb</sup><sub>Ed,x</sub> / V<sub>Rd,s,l</sub>  = 0.60");
    }
}

// ---- Bolt ---------------------------------------------------------------------------------------------

// The code reference by rule and stand-off; the stand-off prints its five lines and never the V1
// line, and the other way round.
TEST_F(ShearBlocks, BoltReferencesAndLines) {
    struct Case {
        int rule;
        float e;
        int slot;
    };
    for (const Case c : {Case{0, 0, 977}, Case{1, 0, 1031}, Case{0, 10, 1032}, Case{1, 10, 1033}}) {
        SCOPED_TRACE(c.slot);
        m->input.designRule = c.rule;
        m->input.standoffDistance = c.e;
        m->input.fixtureThickness = 10;
        r.betaV1PerLoad[1][1] = c.e == 0 ? 0.4f : 0;
        r.betaV5PerLoad[1][1] = c.e == 0 ? 0 : 0.4f;
        fresh();
        kit().ShearBoltBlock();
        EXPECT_EQ(beside(find(t(861)), 550, 4), t(c.slot));
        EXPECT_EQ(count("ß<sup>cb</sup><sub>V1</sub>"), c.e == 0 ? 1 : 0);
        EXPECT_EQ(count("ß<sup>cb</sup><sub>V5</sub>"), c.e == 0 ? 0 : 1);
        EXPECT_EQ(count("M<sub>Rk,s</sub>"), c.e == 0 ? 0 : 1);
    }
}

// Stand-off e = t = 10: the lever arm in metres with 3 decimals. N_Rd,s = 43.2 / 1.5 = 28.8 kN (a
// stored 1043.2 stands for 43.2); M_Rk,s = 50 (1 - 10 / 28.8) = 32.64 Nm; V_Rk,s = 2 x 32.64 /
// 0.015 / 1000 = 4.35 kN; V_Rd,s = 4.35 / 1.25 = 3.48 kN.
TEST_F(ShearBlocks, BoltWithLeverArm) {
    for (float stored : {43.2f, 1043.2f}) {
        SCOPED_TRACE(stored);
        m->input.standoffDistance = 10;
        m->input.fixtureThickness = 10;
        m->input.restraintFactor = 2;
        m->input.boltGrade = 1;
        m->input.boltSizePerProfile[1] = 3;
        catalog.boltNRkSTable[1][3][1] = stored;
        m->design.calc.gammaMsBoltTensionByGrade[2] = 1.5f;
        m->design.calc.gammaMsBoltShearByGrade[2] = 1.25f;
        m->input.loadNEdPerProfile[1][1] = 10;
        r.m0RkSPerProfile[1] = 50;
        r.mRkSPerLoad[1][1] = 32.638889f;
        r.vRkSMPerLoad[1][1] = 4.3518519f;
        r.betaV5PerLoad[1][1] = 0.5f;
        m->derived.loadVEd[1] = 1.7407407f; // 0.5 x 3.4814815
        fresh();
        kit().ShearBoltBlock();
        EXPECT_EQ(beside(find("M<sup>0<sub>Rk,s</sub></sup>"), 86),
                  "= min ( 0,5 * a * N<sub>Rk,s,l</sub> ;  0,5 * a * N<sub>Rk,s</sub> ; "
                  "M<sup>0</sup><sub>Rk,s</sub> ) "
                  "= 50.00 Nm");
        EXPECT_EQ(beside(find("M<sub>Rk,s</sub>"), 86),
                  "= M<sup>0<sub>Rk,s</sub></sup> * ( 1 - N<sup>cb</sup><sub>Ed</sub> / N<sub>Rd,s</sub> ) = "
                  "50.00 Nm * "
                  "( 1 - 10.00 / 28.80 ) = 32.64 Nm");
        const int vrk = find("V<sub>Rk,s</sub>");
        EXPECT_EQ(beside(vrk, 116),
                  " * M<sub>Rk,s</sub> / ( e + t / 2) = 2.00 * 32.64 Nm / ( 0.010 + 0.005 ) m = 4.35kN");
        EXPECT_EQ(beside(find("V<sub>Rd,s</sub>"), 168), " = 4.35 kN / 1.25 = 3.48 kN");
        EXPECT_EQ(beside(find("ß<sup>cb</sup><sub>V5</sub>"), 210), " \xC2\xA3");
        EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty())
            << testing::PrintToString(longreport::CrossCheck(kit().trace(), doc, '.', t(767)));
    }
}

// A profile without a valid bolt (size 0) reads no bolt table: V_Rk,s = 0, V_Rd,s prints 0.00, and
// the calculation's failing ratio fails by definition.
TEST_F(ShearBlocks, BoltWithoutValidSize) {
    m->input.boltSizePerProfile[1] = 0;
    m->design.calc.gammaMsBoltShearByGrade[2] = 1.25f;
    m->derived.loadVEd[1] = 3;
    r.betaV1PerLoad[1][1] = 999;
    fresh();
    kit().ShearBoltBlock();
    EXPECT_EQ(beside(find("V<sub>Rd,s</sub>"), 162), " = 0.00 kN / 1.25 = 0.00 kN");
    EXPECT_EQ(verdictOn(find("ß<sup>cb</sup><sub>V1</sub>")), t(767));
    ASSERT_FALSE(kit().trace().empty());
    EXPECT_TRUE(kit().trace().back().failsByDefinition);
    EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty());
}

// The shear components of the load stand above the resultant only when the decisive anchor carries
// shear along the channel; they keep their signs, also when the load point has no component of its
// own.
TEST_F(ShearBlocks, BoltComponentLines) {
    for (float anchorVx : {0.0f, -1.5f}) {
        SCOPED_TRACE(anchorVx);
        r.anchorVEdX[1][1] = anchorVx;
        m->input.loadVyEd[1] = -2;
        m->input.loadVxEd[1] = 0;
        m->derived.loadVEd[1] = 2;
        r.betaV1PerLoad[1][1] = 0.1f;
        fresh();
        kit().ShearBoltBlock();
        const int y = find("V<sup>cb</sup><sub>Ed,y</sub>");
        EXPECT_EQ(y >= 0, anchorVx != 0);
        if (anchorVx != 0) {
            EXPECT_EQ(beside(y, 86), "= -2.00 kN");
            EXPECT_EQ(beside(find("V<sup>cb</sup><sub>Ed,x</sub>"), 86), "= 0.00 kN");
        }
        EXPECT_EQ(beside(find("V<sup>cb</sup><sub>Ed</sub>"), 86), "= 2.00 kN");
    }
}

// The bolt footnote mark follows the V1 verdict when the bolt note is computed for the position
// (approval variant 2 with the 28/15 channel and an M12 bolt), not otherwise.
TEST_F(ShearBlocks, BoltFootnoteMarkFromTheBoltNote) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        builder.etaVariant = variant;
        r.betaV1PerLoad[1][1] = 0.4f;
        doc.clear();
        engine.layout = ReportLayout{};
        LongReport(builder).BuildLongReport();
        const int beta = find("ß<sup>cb</sup><sub>V1</sub>");
        ASSERT_GE(beta, 0);
        EXPECT_EQ(count("OK **"), variant == 2 ? 1 : 0);
        EXPECT_EQ(verdictOn(beta), variant == 2 ? "OK **" : "OK");
    }
}

// ---- Pry-out ------------------------------------------------------------------------------------------

// The resistance lines stand once: in the Y block, or in the X block when the Y ratio is 0.
TEST_F(ShearBlocks, PryOutResistanceLinesOnce) {
    struct Case {
        float y, x;
        int lines;
        bool inX;
    };
    for (const Case c : {Case{0.2f, 0, 1, false}, Case{0, 0.3f, 1, true}, Case{0.2f, 0.3f, 1, false},
                         Case{0, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.x);
        r.betaV6yPerAnchor[1][1] = c.y;
        r.betaV6xPerAnchor[1][1] = c.x;
        fresh();
        kit().PryOutBlocks();
        const int rd = find("V<sub>Rd,cp</sub>");
        EXPECT_EQ(count("V<sub>Rd,cp</sub>"), c.lines);
        if (c.lines) {
            EXPECT_EQ(rd > find(t(864)), c.inX);
        }
        EXPECT_EQ(count(t(766)), (c.y == 0) + (c.x == 0));
        EXPECT_EQ(count(t(1034)), 2);
    }
}

// TR 047: V_Rd,cp = 0.75 x 1.0 x 20 / 1.5 = 10 kN, cited as 7.29 with supplementary tension
// reinforcement, 7.28 without. CEN/TS: the calculation's k8 of 2.0: 2 x 20 / 1.5 = 26.67 kN, with
// the CEN/TS cone lines and no reference, whatever a TR 047 run left in the reduction factor. Cone
// values: h_ef = 100, f_ck = f_ck,cube = 25; TR 047 N0 = 5 x 5 x 1000 / 1000 = 25 kN; CEN/TS
// N0 = 8.5 x 0.588235 x 5 x 1000 / 1000 = 25 kN; N_Rk,c = 25 x 0.8 = 20 kN.
TEST_F(ShearBlocks, PryOutDesignResistance) {
    struct Case {
        int rule, reinforcement;
        std::string values;
        std::string reference;
        std::string factors;
        float beta; // 1.5 / V_Rd,cp
    };
    const Case cases[] = {
        {1, 0, " = 0.75 * 1.00 * 20.00 kN / 1.50 = 10.00 kN", t(946),
         "= 25.00 kN * 0.80 * 1.00 * 1.00 * 1.00 = 20.00 kN", 0.15f},
        {1, 1, " = 0.75 * 1.00 * 20.00 kN / 1.50 = 10.00 kN", t(947),
         "= 25.00 kN * 0.80 * 1.00 * 1.00 * 1.00 = 20.00 kN", 0.15f},
        {0, 0, " = 2.00 * 20.00 kN / 1.50 = 26.67 kN", "<none>",
         "= 25.00 kN * 0.80 * 1.00 * 1.00 * 1.00 * 1.00 = 20.00 kN", 0.05625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values + c.reference);
        m->input.designRule = c.rule;
        m->input.tensionReinforcementEnabled = c.reinforcement;
        m->design.calc.k8ReinforcementFactor = 0.75f; // under CEN/TS a value left from an earlier TR 047 run
        catalog.k8PerProfile[1] = 1;
        catalog.k8CenTs = 2;
        catalog.gammaMc = 1.5f;
        m->design.calc.hefPerProfile[1] = 100;
        m->input.fck = m->input.fckCube = 25;
        m->design.calc.k1PerProfile[1] = 5;
        catalog.alphaChPerProfile[1] = 0.588235f;
        r.psiChSNPerProfile[1] = r.psiChSNCenTsPerProfile[1] = 0.8f;
        r.psiChCNPerAnchor[1][1] = r.psiChCNCenTsPerAnchor[1][1] = 1;
        r.psiChENPerProfile[1] = r.psiChENCenTsPerProfile[1] = 1;
        r.psiReNPerProfile[1] = 1;
        m->design.calc.psiUcrN = 1;
        r.betaV6yPerAnchor[1][1] = c.beta;
        r.anchorVEdY[1][1] = -1.5f;
        fresh();
        kit().decisiveCone = {25, 20};
        kit().PryOutBlocks();
        const int rd = find("V<sub>Rd,cp</sub>");
        EXPECT_EQ(beside(rd, c.rule == 1 ? 210 : 179), c.values);
        EXPECT_EQ(beside(rd, 550, 4), c.reference);
        EXPECT_EQ(beside(find("V<sup>a</sup><sub>Ed,y</sub>"), 86), "= -1.50 kN");
        const int n0 = find("N<sup>0<sub>Rk,c</sub></sup>");
        EXPECT_EQ(beside(n0, 550, 4), t(c.rule == 1 ? 952 : 972));
        EXPECT_EQ(beside(find("N<sub>Rk,c</sub>"), 550, 4), t(c.rule == 1 ? 954 : 973));
        EXPECT_EQ(count(c.factors), 1);
        if (c.rule == 0) {
            // h_ef of 100 or more moves the exponent and the result 5 units right.
            EXPECT_EQ(beside(n0, 208), " = 8,5 * 0.59 * 25.00");
            EXPECT_EQ(beside(n0, 361, -4), "1,5");
            EXPECT_EQ(beside(n0, 375), " = 25.00 kN");
        }
        EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty())
            << testing::PrintToString(longreport::CrossCheck(kit().trace(), doc, '.', t(767)));
    }
}

// ---- Edge failure -------------------------------------------------------------------------------------

struct EdgeCase {
    const char* name;
    int c11Present, c12Present;
    int c11, c12, c21, c22; // check required
    int c1Case, c2Case;
    int loadCase;
    std::vector<int> applying; // block numbers 0..7 in print order
};

void SetEdgeCase(Document& m, const EdgeCase& c) {
    m.input.edgeC11Present = c.c11Present;
    m.input.edgeC12Present = c.c12Present;
    m.design.results.edgeCheckC11Required = c.c11;
    m.design.results.edgeCheckC12Required = c.c12;
    m.design.results.edgeCheckC21Required = c.c21;
    m.design.results.edgeCheckC22Required = c.c22;
    m.design.results.vxEdgeC1Case[1] = c.c1Case;
    m.design.results.vxEdgeC2Case[1] = c.c2Case;
    m.design.results.loadComponentCase = c.loadCase;
}

// Blocks: 0 C1,1 Vy, 1 C1,1 Vx, 2 C1,2 Vy, 3 C1,2 Vx, 4 C2,1 Vy, 5 C2,1 Vx, 6 C2,2 Vy, 7 C2,2 Vx.
const EdgeCase kEdgeCases[] = {
    {"NoEdge", 0, 0, 0, 0, 0, 0, 0, 0, 1, {}},
    {"C11BothDirections", 1, 0, 1, 0, 0, 0, 1, 0, 1, {0, 1}},
    {"C11WithoutShearAlong", 1, 0, 1, 0, 0, 0, 1, 0, 2, {0}},
    {"SelectorNamesC12", 1, 1, 0, 1, 0, 0, 2, 0, 3, {2, 3}},
    {"SelectorC1WithoutTheEdge", 0, 0, 0, 0, 0, 0, 1, 0, 4, {}},
    {"SelectorC21NotC22", 0, 0, 0, 0, 1, 1, 0, 1, 1, {4, 5, 6}},
    {"SelectorC22NotRequired", 0, 0, 0, 0, 1, 0, 0, 2, 4, {4}},
    {"EndEdgesVyOnly", 0, 0, 0, 0, 1, 1, 0, 2, 6, {4, 6}},
    {"AllAlongInCase3", 1, 0, 1, 0, 0, 1, 1, 2, 3, {0, 1, 6, 7}},
    {"LoadCase7HasNoVyFlags", 1, 0, 0, 0, 0, 0, 1, 0, 7, {}},
};

struct EdgeBlocks : ShearBlocks, testing::WithParamInterface<EdgeCase> {};

// Each of the eight blocks prints its heading with its reference note, then "nicht maßgebend" or a
// proof, by the edge flags, the selectors of the profile and the load case.
TEST_P(EdgeBlocks, Applicability) {
    const EdgeCase& c = GetParam();
    SetEdgeCase(*m, c);
    m->input.designRule = 1;
    fresh();
    kit().EdgeFailureBlocks();
    const int refs[8] = {1036, 986, 1036, 986, 1036, 1035, 1036, 1035};
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(b);
        const int heading = find(t(866 + b) + "1)");
        ASSERT_GE(heading, 0);
        EXPECT_EQ(beside(heading, 550, 4), t(refs[b]));
        const bool applies = std::find(c.applying.begin(), c.applying.end(), b) != c.applying.end();
        // After the heading and its reference: "nicht maßgebend" or the proof's first line.
        EXPECT_EQ(next(heading + 1) == t(766), !applies);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeBlocks, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The form by rule: under CEN/TS every Vy block in the cube form (C1,1 in load case 6 too), every Vx
// block in the form the calculation checked (k_9); under TR 047 the TR 047 forms throughout.
TEST_F(ShearBlocks, EdgeProofFormByRule) {
    struct Case {
        int rule, loadCase;
        int cube, tr047Y, along;
    };
    for (const Case c :
         {Case{0, 6, 2, 0, 0}, Case{0, 1, 2, 0, 1}, Case{1, 1, 0, 2, 1}, Case{1, 6, 0, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " case " << c.loadCase);
        SetEdgeCase(*m, {"", 1, 0, 1, 0, 1, 0, 1, 0, c.loadCase, {}});
        m->input.designRule = c.rule;
        fresh();
        kit().EdgeFailureBlocks();
        EXPECT_EQ(count("ck,cube"), c.cube);
        EXPECT_EQ(countContaining("= k<sub>12</sub>"), c.tr047Y);
        EXPECT_EQ(countContaining("= k<sub>9</sub>"), c.along);
    }
}

// Cube form: V0 = 3.0 x 37^0.5 x c1^1.5 / 1000: 18.25 kN at c1 = 100, 18.22 kN at 99.9; the
// exponent and the result move 5 units left below c1 = 100. V_Rd,c = 18.248 x 0.9 x 0.8 x 1.0 x 1.0
// / 1.5 = 8.76 kN at c1 = 100. Edge case 2 prints "2,1" and reads the channel-end factors but the C1
// member-thickness factor.
TEST_F(ShearBlocks, CubeFormPositionsAndValues) {
    struct Case {
        float c1;
        double sup, result;
        std::string c1Text, v0;
    };
    for (const Case& c :
         {Case{100, 344, 358, "* 100.00", "= 18.25 kN"}, Case{99.9f, 339, 353, "* 99.90", "= 18.22 kN"}}) {
        SCOPED_TRACE(c.c1);
        m->input.designRule = 0;
        SetEdgeCase(*m, {"", 1, 0, 1, 0, 1, 0, 0, 0, 2, {}});
        r.c1EdgeC1[1] = c.c1;
        r.c1EdgeC21PerAnchor[1][1] = c.c1;
        r.alphaP[1] = 3;
        m->input.fckCube = 37;
        r.psiChSVC1[1] = 0.9f;
        r.psiChCVC1PerAnchor[1][1] = 0.8f;
        r.psiChHVC1[1] = 1.0f;
        r.psiChSVC2 = 1.0f;
        r.psiChCVC21PerAnchor[1][1] = 0.7f;
        r.psiChHVPerEdgeCase[2][1] = 0.5f;
        r.psiCh90V = 2.5f;
        m->design.calc.edgeShearExtraFactor = 1.0f;
        catalog.gammaMc = 1.5f;
        r.anchorVEdY[1][1] = -3;
        r.anchorVEdX[1][1] = 4;
        r.anchorVEd[1][1] = 5;
        r.betaV7yPerAnchor[1][1][1] = 0.34f;
        fresh();
        kit().EdgeFailureBlocks();
        const int first = find("V<sup>a</sup><sub>Ed,y</sub>");
        EXPECT_GT(texts()[static_cast<size_t>(first)].t.top,
                  texts()[static_cast<size_t>(find(t(866)))].t.top);
        EXPECT_EQ(beside(first, 86), "= 3.00 kN");
        EXPECT_EQ(beside(find("V<sup>ax</sup><sub>Ed</sub>"), 86), "= 4.00 kN");
        EXPECT_EQ(beside(find("V<sup>a</sup><sub>Ed</sub>"), 86), "= 5.00 kN");
        const int v0 = find("= 3.00 * 37.00");
        ASSERT_GE(v0, 0);
        EXPECT_EQ(beside(v0, 304), c.c1Text);
        EXPECT_EQ(beside(v0, c.sup, -4), "1,5");
        EXPECT_EQ(beside(v0, c.result), c.v0);
        if (c.c1 == 100) {
            EXPECT_EQ(countContaining("= 18.25 kN * 0.90 * 0.80 * 1.00 * 1.00 / 1.50 = 8.76 kN"), 1);
        }
        // C2,1: 0.7 corner factor, the C1 thickness factor 1.0 (not row 2's 0.5), psi_ch,90 of 2.5.
        EXPECT_EQ(countContaining(" kN * 1.00 * 0.70 * 1.00 * 2.50 / 1.50 = "), 1);
        EXPECT_EQ(count("2,1"), 1);
        EXPECT_EQ(count("V7"), 2);
    }
}

// TR 047 form across the channel towards C2,1 with c1 = 150, k12 = 6.1, f_ck = 30:
// V0 = 6.1 x 30^0.5 x 150^1.333333 / 1000 = 26.63 kN; the member-thickness factor of row 2 (0.80);
// V_Rd,c = 26.628 x 1.0 x 0.9 x 0.8 x 2.5 x 1.0 / 1.5 = 31.95 kN.
TEST_F(ShearBlocks, Tr047FormAcross) {
    m->input.designRule = 1;
    SetEdgeCase(*m, {"", 0, 0, 0, 0, 1, 0, 0, 0, 2, {}});
    m->design.calc.k12PerProfile[1] = 6.1f;
    m->input.fck = 30;
    r.c1EdgeC21PerAnchor[1][1] = 150;
    r.psiChSVC2 = 1.0f;
    r.psiChCVC21PerAnchor[1][1] = 0.9f;
    r.psiChHVPerEdgeCase[1][1] = 0.95f;
    r.psiChHVPerEdgeCase[2][1] = 0.8f;
    r.psiChHVPerEdgeCase[3][1] = 0.7f;
    r.psiCh90V = 2.5f;
    r.psiReV = 1.0f;
    catalog.gammaMc = 1.5f;
    r.anchorVEdY[1][1] = -8;
    r.betaV7yPerAnchor[1][2][1] = 0.25036f; // 8 / 31.954
    fresh();
    kit().EdgeFailureBlocks();
    const int v0 = find("V<sup>0<sub>Rk,c</sub></sup>");
    EXPECT_EQ(beside(v0, 86), "= k<sub>12</sub> * f<sub>ck<sup>0,5</sup></sub> * c<sub>1<sup>4/3</sup></sub> "
                              "= 6.10 * 30<sup>0,5</sup> * "
                              "150<sup>4/3</sup> = 26.63 kN");
    EXPECT_EQ(beside(v0, 550, 4), t(1002));
    EXPECT_EQ(beside(find("V<sub>Rd,c</sub>"), 550, 4), t(1003));
    EXPECT_EQ(countContaining("= 26.63 kN * 1.00 * 0.90 * 0.80 * 2.50 * 1.00 / 1.50 = 31.95 kN"), 1);
    const int beta = find("ß<sub>V7,y</sub>");
    EXPECT_EQ(beside(beta, 86), "= V<sup>a<sub>Ed,y</sub></sup> / V<sub>Rd,c</sub>   =  8.00 / 31.95 = 0.25");
    EXPECT_EQ(beside(beta, 270), " \xC2\xA3");
    EXPECT_EQ(beside(beta, 278), " 1.00");
    EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty())
        << testing::PrintToString(longreport::CrossCheck(kit().trace(), doc, '.', t(767)));
}

// A failing check's verdict text by its code: the C1 edge across and the C1 check along the channel
// print 768 for code 1 and 770 for code 2; the channel-end checks and the cube form always 767.
TEST_F(ShearBlocks, EdgeVerdictTexts) {
    struct Case {
        int rule, block; // 0 C1,1 Vy, 1 C1,1 Vx, 4 C2,1 Vy, 5 C2,1 Vx
        int code;
        int slot;
    };
    const Case cases[] = {
        {1, 0, 0, 767}, {1, 0, 1, 768}, {1, 0, 2, 770}, {1, 4, 1, 767}, {1, 4, 2, 767},
        {1, 1, 1, 768}, {1, 1, 2, 770}, {1, 5, 1, 767}, {0, 0, 1, 767}, {0, 1, 2, 770},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " block " << c.block << " code " << c.code);
        m->input.designRule = c.rule;
        SetEdgeCase(*m, {"", 1, 0, 1, 0, 1, 0, 1, 1, 1, {}});
        for (int e = 1; e <= 3; ++e)
            r.betaV7yPerAnchor[1][e][1] = 1.2f;
        r.betaV7xC1[1] = r.betaV7xC2[1] = 1.2f;
        r.edgeVyVerdict[1][1] = r.edgeVxVerdict[1][1] = c.code;
        r.c1EdgeC1[1] = r.c1EdgeC21PerAnchor[1][1] = 100;
        m->design.results.vRdCVxC1[1] = r.vRdCVxC2[1] = 2;
        fresh();
        kit().EdgeFailureBlocks();
        // The utilisation line of the block: the first V7 line after its heading.
        const int heading = find(t(866 + c.block) + "1)");
        const bool cube = c.rule == 0 && (c.block == 0 || c.block == 4);
        const int beta = find(cube ? "ß" : "ß<sub>V7", heading);
        const double x = cube ? 220 : 270;
        EXPECT_EQ(beside(beta, x), " > ");
        EXPECT_EQ(beside(beta, x + 8), " 1.00");
        EXPECT_EQ(verdictOn(beta), t(c.slot));
    }
}

// Shear along the channel under CEN/TS: the proof of the calculation's check towards C1 with k_9
// and its ratio beta_V7,x, not the cube proof with beta_V7,y. Towards the channel end the members
// of that check with psi_90,V. V_Rd,c towards C1: 2 x 6.43 x 22950 / (2 x 16200) x 0.92 x 1.00 x
// 1.00 / 1.50 = 2.80 (members as stored: 5.56).
TEST_F(ShearBlocks, AlongTheChannelUnderBothRules) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        SetEdgeCase(*m, {"", 1, 0, 0, 0, 0, 1, 1, 2, 3, {}});
        m->design.calc.k9 = 1.7f;
        catalog.profileTable[1][6] = 6;
        m->design.calc.hefPerProfile[1] = 45;
        m->input.fck = 30;
        m->design.results.alphaVxC1[1] = 0.0866025f;
        m->design.results.betaVxC1[1] = 0.0630957f;
        r.c1VxC1[1] = 60;
        m->design.results.v0RkCVxC1[1] = 6.425944f;
        m->design.results.acVVxC1[1] = 22950;
        m->design.results.acV0VxC1[1] = 16200;
        m->input.anchorCountPerProfile[1] = 2;
        m->design.results.psiSVVxC1[1] = 0.916667f;
        m->design.results.psiHVVxC1[1] = 1;
        r.psiReV = 1;
        catalog.gammaMc = 1.5f;
        m->design.results.vRdCVxC1[1] = 5.563202f;
        r.betaV7xC1[1] = 0.269629f;
        r.betaV7yPerAnchor[1][1][1] = 0.11f;
        r.anchorVEdX[1][1] = -1.5f;
        // Towards C2,2 (c = 65): V_Rd,c = 7.17 x 15356 / 19013 x 0.88 x 1.00 x 1.00 x 1.00 / 1.50.
        m->design.results.c1VxC2[1] = 65;
        m->design.results.alphaVxC2[1] = 0.0832050f;
        m->design.results.betaVxC2[1] = 0.0620937f;
        m->design.results.v0RkCVxC2[1] = 7.174304f;
        m->design.results.acVVxC2[1] = 15356.25f;
        m->design.results.acV0VxC2[1] = 19012.5f;
        m->design.results.psiSVVxC2[1] = 0.884615f;
        m->design.results.psiHVVxC2[1] = 1;
        m->design.calc.edgeShearExtraFactor = 1;
        r.vRdCVxC2[1] = 3.417346f;
        r.betaV7xC2[1] = 0.438937f;
        // The C2,2 check across has no resistance here: the calculation's failing ratio.
        r.betaV7yPerAnchor[1][3][1] = 999;
        fresh();
        kit().EdgeFailureBlocks();
        const int heading = find(t(867) + "1)");
        EXPECT_EQ(next(heading + 1), "V<sup>a<sub>Ed,x</sub></sup>");
        EXPECT_EQ(countContaining("= 1.7 * 6.0<sup>0.09</sup> * 45.0<sup>0.06</sup> * 30<sup>0.5</sup> * "
                                  "60<sup>1.5</sup> = 6.43 kN"),
                  1);
        EXPECT_EQ(
            countContaining("= 2 * 6.43</sup> * 22950 / (2 * 16200) * 0.92 * 1.00 * 1.00 / 1.50 = 5.56 kN"),
            1);
        EXPECT_EQ(countContaining(" 1.50 / 5.56 = 0.27"), 1);
        EXPECT_EQ(countContaining("= 7.17</sup> * 15356 / 1901"), 1);
        EXPECT_EQ(countContaining(" * 0.88 * 1.00 * 1.00 * 1.00 / 1.50 = 3.42 kN"), 1);
        EXPECT_EQ(countContaining(" 1.50 / 3.42 = 0.44"), 1);
        EXPECT_EQ(countContaining("0.11"), 0);
        EXPECT_EQ(count(t(1007)), 2);
        EXPECT_EQ(count(t(1008)), 2);
        // The stored values disagree with their printed operands nowhere.
        EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty())
            << testing::PrintToString(longreport::CrossCheck(kit().trace(), doc, '.', t(767)));
    }
}

// An edge at distance 0: the basic and design resistances print 0.00, the verdict fails with the
// calculation's ratio, and the trace marks the line as failing by definition.
TEST_F(ShearBlocks, EdgeAtDistanceZero) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        SetEdgeCase(*m, {"", 1, 0, 1, 0, 0, 0, 0, 0, 2, {}});
        r.c1EdgeC1[1] = 0;
        r.alphaP[1] = 3;
        m->design.calc.k12PerProfile[1] = 6.1f;
        r.anchorVEdY[1][1] = 2;
        r.betaV7yPerAnchor[1][1][1] = 999;
        fresh();
        kit().EdgeFailureBlocks();
        EXPECT_GE(countContaining("= 0.00 kN"), 1);
        // V_Rd,c at the end of the value line; under TR 047 V0 ends its one memo the same way.
        EXPECT_EQ(countContaining(" = 0.00 kN"), rule == 0 ? 1 : 2);
        EXPECT_EQ(count(t(767)), 1);
        bool failing = false;
        for (const FormulaRecord& rec : kit().trace())
            if (rec.formula == "utilisation") {
                failing = rec.failsByDefinition;
                EXPECT_EQ(rec.result.text, "999.00");
            }
        EXPECT_TRUE(failing);
        EXPECT_TRUE(longreport::CrossCheck(kit().trace(), doc, '.', t(767)).empty())
            << testing::PrintToString(longreport::CrossCheck(kit().trace(), doc, '.', t(767)));
    }
}

} // namespace

namespace {

// The calculated scenarios reach every kind of shear line that the cross-check recomputes: the steel
// blocks in both directions, the bolt with and without lever arm, pry-out under both rules, the
// edge proofs in both forms across the channel and both checks along it.
TEST(LongReportShearScenarios, CrossCheckCoversEveryShearLine) {
    std::set<std::string> seen;
    const ReportSlotReader de = reportTableReader(0);
    for (const Scenario& s : Scenarios()) {
        CalculatedReport report(s);
        const int rule = report.m->input.designRule;
        for (const FormulaRecord& rec : report.trace) {
            seen.insert(rec.formula + " " + rec.block);
            if (rec.block == de(863)) seen.insert("pry-out rule " + std::to_string(rule));
        }
    }
    const auto has = [&](const std::string& formula, int slot) {
        return seen.count(formula + " " + de(slot)) > 0;
    };
    for (int slot : {856, 857, 858})
        EXPECT_TRUE(has("quotient", slot)) << slot;
    EXPECT_TRUE(has("scaledQuotient", 859));
    EXPECT_TRUE(has("scaledQuotient", 860));
    EXPECT_TRUE(has("quotient", 861));
    EXPECT_TRUE(has("leverArmShear", 861));
    EXPECT_TRUE(has("reducedBending", 861));
    EXPECT_TRUE(has("magnitudeUtilisation", 863));
    EXPECT_TRUE(has("magnitudeUtilisation", 864));
    EXPECT_EQ(seen.count("pry-out rule 0") + seen.count("pry-out rule 1"), 2u);
    EXPECT_TRUE(has("cubeEdgeBasic", 866));
    EXPECT_TRUE(has("tr047EdgeBasic", 866));
    EXPECT_TRUE(has("alongEdgeC1Design", 867));
    EXPECT_TRUE(has("alongEdgeEndDesign", 873) || has("alongEdgeEndDesign", 871));
}

} // namespace
