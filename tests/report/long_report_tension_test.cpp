#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LongReportCheck.h"
#include "LongReportScenarios.h"
#include "ReportBuilderSupport.h"
#include "report/LongReport.h"

namespace {

using namespace reporttest;

constexpr double L = 13; // left margin of the report

// A position with the tension values set by hand on profile p, anchor 1 and load 1 deciding, every
// tension ratio 0.5 (so every block prints its formula lines).
struct TensionReport : BuilderFixture {
    FormulaTrace trace;
    LongReport::ConeValues cone;
    int p = 1;

    std::string t(int slot) { return de(slot); }

    void SetUp() override { position(1); }

    void position(int profile) {
        p = profile;
        Document& s = *m;
        ResultArrays& r = s.design.results;
        s.input.profileIndex = p;
        r.decisiveAnchor[p] = r.decisiveLoadPoint[p] = 1;
        s.input.anchorCountPerProfile[p] = 2;
        s.input.loadCount = 1;
        s.design.results.designOkPerProfile[p] = 1;
        s.input.boltSizePerProfile[p] = 3; // M12
        s.input.boltGrade = 1;             // 8.8: table grade 1, factor index 2
        r.boltGradeIndexPerProfile[p] = 2;
        s.design.calc.gammaMsBoltTensionByGrade[2] = 1.5f;
        r.anchorNEd[1][p] = 6;
        s.input.loadNEdPerProfile[p][1] = 6;
        s.design.calc.nRkSA[p] = 14;
        s.design.calc.gammaMsAnchorPerProfile[p] = 1.8f;
        s.design.calc.nRkSC[p] = 13;
        s.design.calc.gammaMsCa = 1.8f;
        s.design.calc.nRkSL[p] = 13;
        s.design.calc.gammaMsL = 1.8f;
        r.psiLNPerLoad[1][p] = 0.9f;
        s.design.calc.psiLN = 0.5f; // another load's factor: never printed
        r.mEdChannelPerProfile[p] = 500;
        s.design.calc.mRkSFlexPerProfile[p] = 1150;
        catalog.gammaMsFlex = 1.15f;
        s.design.calc.nRkP[p] = 10;
        s.derived.psiC = 1.22f;
        s.design.calc.psiUcrN = 1.0f;
        catalog.gammaMc = 1.5f;
        s.design.calc.hefPerProfile[p] = 45;
        catalog.alphaChPerProfile[p] = 0.8f;
        s.design.calc.k1PerProfile[p] = 7.7f;
        s.input.fck = 30;
        s.input.fckCube = 37;
        for (LoadByProfile* beta : {&r.betaN1PerAnchor, &r.betaN2PerAnchor, &r.betaN6PerAnchor,
                                    &r.betaN7PerAnchor, &r.betaN9PerAnchor, &r.betaN10PerAnchor,
                                    &r.betaN11PerAnchor, &r.betaN3PerLoad, &r.betaN4PerLoad})
            (*beta)[1][p] = 0.5f;
        r.betaN5PerProfile[p] = 0.5f;
        r.psiChSNPerProfile[p] = r.psiChSNCenTsPerProfile[p] = 1;
        r.psiChCNPerAnchor[1][p] = r.psiChCNCenTsPerAnchor[1][p] = 1;
        r.psiChENPerProfile[p] = r.psiChENCenTsPerProfile[p] = 1;
        r.psiReNPerProfile[p] = 1;
    }

    void build() {
        doc.clear();
        engine.layout = ReportLayout{};
        LongReport report(builder);
        trace = report.BuildLongReport();
        cone = report.decisiveCone;
    }

    // Every content text in the order placed, with its page.
    std::vector<std::pair<std::string, TextAt>> texts() { return all(); }

    // The texts of the block with this heading (heading included), up to the next heading.
    std::vector<TextAt> block(const std::string& heading) {
        std::vector<TextAt> out;
        bool inside = false;
        for (auto& [pg, tx] : all()) {
            const bool isHeading =
                tx.bold && (tx.left == L + 50 || tx.left == L) && !tx.text.empty() &&
                (tx.text.back() == ')' || std::isdigit(static_cast<unsigned char>(tx.text[0])));
            if (inside && isHeading) break;
            if (tx.text == heading) inside = true;
            if (inside) out.push_back(tx);
        }
        return out;
    }
    static std::vector<std::string> at(const std::vector<TextAt>& b, double x) {
        std::vector<std::string> out;
        for (const auto& tx : b)
            if (tx.left == L + x) out.push_back(tx.text);
        return out;
    }
    static bool has(const std::vector<TextAt>& b, const std::string& text) {
        for (const auto& tx : b)
            if (tx.text == text) return true;
        return false;
    }
    static const TextAt* find(const std::vector<TextAt>& b, const std::string& text) {
        for (const auto& tx : b)
            if (tx.text == text) return &tx;
        return nullptr;
    }
    std::string heading(int slot, int number = 1) { return t(slot) + std::to_string(number) + ")"; }
    // The cross-check's faults of one block (the fixture's other ratios are set without their
    // resistances).
    std::vector<std::string> faults(int slot) {
        std::vector<std::string> out;
        for (const std::string& f : longreport::CrossCheck(trace, doc, '.', t(767)))
            if (f.rfind(t(slot), 0) == 0) out.push_back(f);
        return out;
    }
};

// ---- Every block: zero test and references ---------------------------------------------------------

struct BlockCase {
    const char* name;
    int slot;
    int cen, tr047; // code reference slots
    std::function<void(ResultArrays&, int)> zero;
};

const std::vector<BlockCase>& Blocks() {
    static const std::vector<BlockCase> all = {
        {"anchor", 840, 960, 1013, [](ResultArrays& r, int p) { r.betaN1PerAnchor[1][p] = 0; }},
        {"connection", 841, 961, 1014, [](ResultArrays& r, int p) { r.betaN2PerAnchor[1][p] = 0; }},
        {"lips", 842, 964, 1017, [](ResultArrays& r, int p) { r.betaN3PerLoad[1][p] = 0; }},
        {"bolt", 843, 966, 1018, [](ResultArrays& r, int p) { r.betaN4PerLoad[1][p] = 0; }},
        {"flexure", 844, 968, 1020, [](ResultArrays& r, int p) { r.betaN5PerProfile[p] = 0; }},
        {"pull-out", 846, 969, 1021, [](ResultArrays& r, int p) { r.betaN6PerAnchor[1][p] = 0; }},
        {"hanger steel", 847, 996, 996, [](ResultArrays& r, int p) { r.betaN10PerAnchor[1][p] = 0; }},
        {"hanger anchorage", 848, 996, 996, [](ResultArrays& r, int p) { r.betaN11PerAnchor[1][p] = 0; }},
        {"cone", 850, 971, 1023, [](ResultArrays& r, int p) { r.betaN7PerAnchor[1][p] = 0; }},
        {"blow-out", 851, 0, 945, [](ResultArrays& r, int p) { r.betaN9PerAnchor[1][p] = 0; }},
    };
    return all;
}

// A ratio of exactly 0 leaves the heading, its code reference and "nicht maßgebend"; otherwise the
// block prints its formula lines. Blow-out exists only under TR 047.
TEST_F(TensionReport, ZeroTestAndCodeReferenceOfEveryBlock) {
    m->input.tensionReinforcementEnabled = 1;
    for (const BlockCase& c : Blocks())
        for (int rule : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " rule " << rule);
            position(1);
            m->input.designRule = rule;
            build();
            if (c.cen == 0 && rule == 0) {
                EXPECT_TRUE(block(heading(c.slot)).empty());
                continue;
            }
            const auto full = block(heading(c.slot));
            ASSERT_FALSE(full.empty());
            EXPECT_EQ(at(full, 550).front(), t(rule == 0 ? c.cen : c.tr047));
            EXPECT_FALSE(has(full, t(766)));
            EXPECT_GT(full.size(), 6u);

            c.zero(m->design.results, 1);
            build();
            const auto zero = block(heading(c.slot));
            ASSERT_EQ(zero.size(), 3u) << zero.back().text;
            EXPECT_EQ(zero[1].text, t(rule == 0 ? c.cen : c.tr047));
            EXPECT_EQ(zero[2].text, t(766));
            EXPECT_EQ(zero[2].left, L + 50);
        }
}

// The approval reference of the resistance line: the rule's text, replaced by the fire text, replaced
// by the Z41/22 text; the Z41/22 text only on the profile the Z41/22 channel takes (profile 3).
TEST_F(TensionReport, ApprovalReferenceOrder) {
    struct Ref {
        int slot, rule0, rule1, fire, z4122;
    };
    const Ref refs[] = {
        {840, 962, 1015, 1026, 963},  {841, 962, 1015, 1026, 963}, {842, 965, 950, 1026, 963},
        {843, 967, 1019, 1026, 1016}, {844, 963, 1016, 0, 1015},   {846, 970, 1022, 0, 1019},
    };
    struct State {
        int rule, fire, z4122, profile;
    };
    const State states[] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 3},
                            {1, 1, 1, 3}, {1, 0, 1, 1}, {1, 1, 1, 1}};
    for (const State& st : states) {
        position(st.profile);
        m->input.designRule = st.rule;
        m->input.fireDesignEnabled = st.fire;
        m->input.z4122ChannelEnabled = st.z4122;
        build();
        for (const Ref& ref : refs) {
            SCOPED_TRACE(testing::Message()
                         << "block " << ref.slot << " rule " << st.rule << " fire " << st.fire << " Z41/22 "
                         << st.z4122 << " profile " << st.profile);
            int expected = st.rule == 0 ? ref.rule0 : ref.rule1;
            if (st.fire == 1 && ref.fire != 0) expected = ref.fire;
            if (st.z4122 == 1 && st.profile == 3) expected = ref.z4122;
            const auto notes = at(block(heading(ref.slot)), 550);
            ASSERT_EQ(notes.size(), 2u);
            EXPECT_EQ(notes[1], t(expected));
        }
    }
}

// Fire design: ",fi" on the steel symbols and partial factors, the gamma 8 and the numbers 16 further
// right; flexure and pull-out unchanged.
TEST_F(TensionReport, FireMarks) {
    m->input.designRule = 1;
    for (int fire : {0, 1}) {
        SCOPED_TRACE(fire);
        m->input.fireDesignEnabled = fire;
        m->design.calc.boltNRkSFirePerProfile[1] = 3.0f; // the bolt's fire value, whatever its size
        build();
        const double s = fire ? 8 : 0;
        const std::string fi = fire ? "<sub>,fi</sub>" : "";
        const auto anchor = block(heading(840));
        EXPECT_TRUE(has(anchor, "N<sub>Rd,s,a</sub>" + fi));
        EXPECT_TRUE(has(anchor, "= N<sub>Rk,s,a</sub>" + fi + " /"));
        const TextAt* gamma = find(anchor, "g");
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(gamma->left, L + 134 + s);
        EXPECT_EQ(gamma->font, "Symbol");
        EXPECT_EQ(at(anchor, 140 + s), std::vector<std::string>{fire ? "Ms,fi" : "Ms"});
        // 14 / 1.8 = 7.78.
        EXPECT_EQ(at(anchor, 165 + 2 * s), std::vector<std::string>{"= 14.00 kN / 1.80 = 7.78 kN"});
        EXPECT_TRUE(has(anchor, "= N<sup>a<sub>Ed</sub></sup> / N<sub>Rd,s,a</sub>" + fi + " = 0.50"));

        const auto connection = block(heading(841));
        EXPECT_TRUE(has(connection, "= N<sub>Rk,s,c</sub>" + fi + " / "));
        EXPECT_EQ(at(connection, 140 + s), std::vector<std::string>{fire ? "Ms,ca,fi" : "Ms,ca"});
        const auto lips = block(heading(842));
        EXPECT_EQ(at(lips, 171 + s), std::vector<std::string>{fire ? "Ms,l,fi" : "Ms,l"});
        // 13 * 0.9 / 1.8 = 6.50.
        EXPECT_EQ(at(lips, 197 + 2 * s), std::vector<std::string>{"= 13.00 kN * 0.90 / 1.80 = 6.50 kN"});
        const auto bolt = block(heading(843));
        EXPECT_EQ(at(bolt, 142 + s), std::vector<std::string>{fire ? "Ms,s,fi" : "Ms,s"});
        // 8.8 M12 on 28/15: 43.2 / 1.5 = 28.80; under fire the profile's value 3 / 1.5 = 2.00.
        EXPECT_EQ(at(bolt, 163 + 2 * s), std::vector<std::string>{fire ? "= 3.00 kN / 1.50 = 2.00 kN"
                                                                       : "= 43.20 kN / 1.50 = 28.80 kN"});

        // 1150 / 1.15 = 1000.
        const auto flexure = block(heading(844));
        EXPECT_EQ(at(flexure, 220).front(), "= 1150.00 Nm / 1.15 = 1000.00 Nm");
        EXPECT_EQ(at(flexure, 164), std::vector<std::string>{"Ms,flex"});
        const auto pullOut = block(heading(846));
        EXPECT_TRUE(has(pullOut, "N<sub>Rd,p</sub>"));
        EXPECT_EQ(at(pullOut, 202), std::vector<std::string>{"Mp"});
    }
}

// ---- Steel blocks --------------------------------------------------------------------------------

// Lips under both rules: the decisive load point's own lip factor in the resistance and a line that
// reproduces beta_N3 (6 / (13 * 0.9 / 1.8) = 0.923).
TEST_F(TensionReport, LipsShowTheDecisiveLoadsFactorUnderBothRules) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        m->design.results.betaN3PerLoad[1][1] = 6.0f / (13.0f * 0.9f / 1.8f);
        build();
        const auto lips = block(heading(842));
        const TextAt* psi = find(lips, "y");
        ASSERT_NE(psi, nullptr);
        EXPECT_EQ(psi->font, "Symbol");
        EXPECT_EQ(psi->left, L + 137);
        EXPECT_EQ(at(lips, 146), std::vector<std::string>{"l,N"});
        EXPECT_EQ(at(lips, 197), std::vector<std::string>{"= 13.00 kN * 0.90 / 1.80 = 6.50 kN"});
        EXPECT_TRUE(has(lips, "= N<sup>cb</sup><sub>Ed</sub> / N<sub>Rd,s,l</sub> = 0.92"));
        EXPECT_EQ(faults(842), std::vector<std::string>{});
    }
}

// The bolt reads the calculation's bolt selection: the Z41/22 serrated bolt only on profile 3.
// M12 galvanised: serrated 67.4 / 1.5 = 44.93; 8.8 grade table on 28/15 43.2 / 1.5 = 28.80.
TEST_F(TensionReport, BoltResistanceFromTheBoltSelection) {
    struct Case {
        int z4122, profile;
        const char* line;
    };
    const Case cases[] = {
        {1, 3, "= 67.40 kN / 1.50 = 44.93 kN"},
        {1, 1, "= 43.20 kN / 1.50 = 28.80 kN"},
        {0, 1, "= 43.20 kN / 1.50 = 28.80 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z4122 << " p" << c.profile);
        position(c.profile);
        m->input.z4122ChannelEnabled = c.z4122;
        m->input.channelMaterial = 1;
        build();
        EXPECT_EQ(at(block(heading(843)), 163), std::vector<std::string>{c.line});
    }
}

// A stored bolt value is printed as the calculation uses it, also above 1000: 1012.5 / 1.5 = 675.00.
TEST_F(TensionReport, BoltValueAsStored) {
    catalog.boltNRkSTable[1][3][1] = 1012.5f;
    build();
    EXPECT_EQ(at(block(heading(843)), 163), std::vector<std::string>{"= 1012.50 kN / 1.50 = 675.00 kN"});
}

// A profile without a valid bolt reads no table: action, the stored failing ratio and "nicht OK!"
// with " >", no resistance numbers; its trace record fails by definition.
TEST_F(TensionReport, BoltWithoutValidSize) {
    m->input.boltSizePerProfile[1] = 0;
    m->design.results.betaN4PerLoad[1][1] = 999;
    build();
    const auto bolt = block(heading(843));
    ASSERT_FALSE(bolt.empty());
    EXPECT_TRUE(has(bolt, "= 6.00 kN"));
    EXPECT_TRUE(at(bolt, 163).empty());
    EXPECT_FALSE(has(bolt, "g"));
    EXPECT_TRUE(has(bolt, "= N<sup>cb<sub>Ed</sub></sup> / N<sub>Rd,s,s</sub> = 999.00"));
    EXPECT_EQ(at(bolt, 220), std::vector<std::string>{" >"});
    EXPECT_TRUE(has(bolt, t(767)));
    bool found = false;
    for (const FormulaRecord& rec : trace)
        if (rec.block == t(843)) {
            found = true;
            EXPECT_TRUE(rec.failsByDefinition);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(faults(843), std::vector<std::string>{});
}

// The footnote: " **" after the bolt verdict, the designation and the closing note, for the
// combinations of the approval variant 2 only; a later build without it shows none.
TEST_F(TensionReport, BoltFootnoteMatrix) {
    struct Case {
        int profile, size, grade;
        const char* designation; // under variant 2
    };
    const Case cases[] = {
        {3, 3, 2, "VI 40/22 R12"},       {1, 3, 2, "ZO 28/15 R12"}, {4, 5, 4, "ZE 50/30 V20-O4-70"},
        {5, 5, 4, "ZE 50/30 V20-O4-70"}, {4, 5, 2, nullptr},        {1, 4, 2, nullptr},
    };
    const auto notes = [&](const std::string& designation) {
        int n = 0;
        for (auto& [pg, tx] : all())
            if (tx.text.find(designation) != std::string::npos) ++n;
        return n;
    };
    for (const Case& c : cases)
        for (int variant : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "p" << c.profile << " M" << c.size << " grade " << c.grade
                                            << " variant " << variant);
            position(c.profile);
            m->input.boltSizePerProfile[c.profile] = c.size;
            m->design.results.boltGradeIndexPerProfile[c.profile] = c.grade;
            m->design.calc.gammaMsBoltTensionByGrade[4] = 1.87f;
            builder.etaVariant = variant;
            build();
            const bool marked = variant == 2 && c.designation;
            const auto bolt = block(heading(843));
            EXPECT_TRUE(has(bolt, marked ? "OK **" : "OK"));
            EXPECT_FALSE(has(bolt, marked ? "OK" : "OK **"));
            EXPECT_EQ(builder.boltNoteRequired, marked ? 1 : 0);
            if (marked) {
                EXPECT_EQ(builder.text(907), c.designation);
                EXPECT_EQ(notes(t(905) + c.designation), 1);
            }
            // The next build without the footnote shows none.
            builder.etaVariant = 1;
            build();
            EXPECT_TRUE(has(block(heading(843)), "OK"));
            EXPECT_EQ(builder.boltNoteRequired, 0);
            if (c.designation) {
                EXPECT_EQ(notes(c.designation), 0);
            }
        }
}

// The footnote is the position's, whatever the bolt block prints: with the bolt's ratio 0 the note
// stands in the closing notes without a marked verdict; a later build of a position without it
// clears it.
TEST_F(TensionReport, BoltFootnoteWithTheZeroTest) {
    builder.etaVariant = 2;
    m->design.results.betaN4PerLoad[1][1] = 0;
    build();
    EXPECT_EQ(builder.boltNoteRequired, 1);
    EXPECT_EQ(block(heading(843)).back().text, t(766));
    int notes = 0;
    for (auto& [pg, tx] : all())
        if (tx.text.find(t(905) + "ZO 28/15 R12") != std::string::npos) ++notes;
    EXPECT_EQ(notes, 1);

    builder.etaVariant = 1;
    build();
    EXPECT_EQ(builder.boltNoteRequired, 0);
    for (auto& [pg, tx] : all())
        EXPECT_EQ(tx.text.find("ZO 28/15 R12"), std::string::npos) << tx.text;
}

// The footnote follows the failing verdict too, with " >".
TEST_F(TensionReport, BoltFootnoteOnAFailingVerdict) {
    builder.etaVariant = 2;
    m->design.results.betaN4PerLoad[1][1] = 1.2f;
    build();
    const auto bolt = block(heading(843));
    EXPECT_TRUE(has(bolt, t(767) + " **"));
    EXPECT_EQ(at(bolt, 220), std::vector<std::string>{" >"});
}

// Flexure: "ch" in the superscript under TR 047, an empty superscript under CEN/TS, in the action
// and the utilisation line alike.
TEST_F(TensionReport, FlexureSymbol) {
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        m->input.designRule = rule;
        build();
        const std::string symbol = rule == 1 ? "M<sup>ch<sub>Ed</sub></sup>" : "M<sup><sub>Ed</sub></sup>";
        const auto flexure = block(heading(844));
        EXPECT_TRUE(has(flexure, symbol));
        EXPECT_TRUE(has(flexure, "= 500.00 Nm"));
        EXPECT_TRUE(has(flexure, "= " + symbol + " / M<sub>Rd,s,flex</sub> = 0.50"));
        m->design.results.betaN5PerProfile[1] = 1.01f;
        build();
        EXPECT_EQ(at(block(heading(844)), 220).back(), " > ");
        m->design.results.betaN5PerProfile[1] = 0.5f;
    }
}

// Pull-out: gamma_Mc in the general format; 10 * 1.22 * 1 / 1.5 = 8.13; " >" when failing.
TEST_F(TensionReport, PullOut) {
    m->design.results.betaN6PerAnchor[1][1] = 1.5f;
    build();
    const auto pullOut = block(heading(846));
    EXPECT_EQ(at(pullOut, 216), std::vector<std::string>{"= 10.00 kN * 1.22 * 1.00 / 1.5 = 8.13 kN"});
    EXPECT_EQ(at(pullOut, 220), std::vector<std::string>{" >"});
    EXPECT_TRUE(has(pullOut, t(767)));
}

// ---- Concrete cone and blow-out ----------------------------------------------------------------------

// CEN/TS: the h_ef superscript and the closing memo move 5 further right from h_ef 100 on.
TEST_F(TensionReport, ConePositionsAtHef100) {
    m->input.designRule = 0;
    for (float hef : {99.9f, 100.0f}) {
        SCOPED_TRACE(hef);
        m->design.calc.hefPerProfile[1] = hef;
        build();
        const auto cone = block(heading(850));
        const double d = hef >= 100 ? 5 : 0;
        EXPECT_EQ(at(cone, 356 + d), std::vector<std::string>{"1,5"});
        ASSERT_EQ(at(cone, 370 + d).size(), 1u);
        EXPECT_EQ(at(cone, 370 + d).front().rfind(" = ", 0), 0u);
        EXPECT_TRUE(at(cone, hef >= 100 ? 356 : 361).empty());
    }
}

// N0_Rk,c and N_Rk,c by the rule's formulas; the decisive anchor's values kept also when the block
// prints "nicht maßgebend".
// CEN/TS: 8.5 * 0.8 * 37^0.5 * 45^1.5 / 1000 = 6.8 * 6.08276 * 301.869 / 1000 = 12.486;
//   N_Rk,c = 12.486 * 0.9 * 1 * 1 * 1 * 1.4 = 15.732; N_Rd,c = 15.732 / 1.5 = 10.488.
// TR 047: 7.7 * 30^0.5 * 45^1.5 / 1000 = 7.7 * 5.47723 * 301.869 / 1000 = 12.731;
//   N_Rk,c = 12.731 * 0.9 = 11.458; N_Rd,c = 7.639.
TEST_F(TensionReport, ConeValues) {
    struct Case {
        int rule;
        double n0, nRk;
        const char* basicEnd;
        const char* values;
    };
    const Case cases[] = {
        {0, 12.486, 15.732, " = 12.49 kN", "= 12.49 kN * 0.90 * 1.00 * 1.00 * 1.00 * 1.40 / 1.50 = 10.49 kN"},
        {1, 12.731, 11.458, nullptr, "= 12.73 kN * 0.90 * 1.00 * 1.00 * 1.00 / 1.50 = 7.64 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        m->input.designRule = c.rule;
        m->design.calc.psiUcrN = 1.4f;
        m->design.results.psiChSNPerProfile[1] = m->design.results.psiChSNCenTsPerProfile[1] = 0.9f;
        build();
        EXPECT_NEAR(cone.n0RkC, c.n0, 1e-3);
        EXPECT_NEAR(cone.nRkC, c.nRk, 1e-3);
        const auto block850 = block(heading(850));
        const std::string basic = c.basicEnd ? c.basicEnd
                                             : "= k<sub>1</sub> *  f<sub>ck<sup>0,5</sup></sub> * "
                                               "h<sub>ef<sup>1,5</sup></sub> =  7.70 * 30<sup>0,5</sup> * "
                                               "45<sup>1,5</sup> = 12.73 kN";
        EXPECT_TRUE(has(block850, basic));
        EXPECT_TRUE(has(block850, c.values));
        EXPECT_EQ(has(block850, "ucr,N"), c.rule == 0);

        m->design.results.betaN7PerAnchor[1][1] = 0;
        build();
        EXPECT_NEAR(cone.n0RkC, c.n0, 1e-3);
        EXPECT_NEAR(cone.nRkC, c.nRk, 1e-3);
        m->design.results.betaN7PerAnchor[1][1] = 0.5f;
    }
}

// Failing cone: the verdict code chooses the text; within the allowed value "OK" whatever the code.
TEST_F(TensionReport, ConeVerdictTexts) {
    struct Case {
        float beta;
        int code;
        std::string verdict;
    };
    const Case cases[] = {
        {1.2f, 0, t(767)}, {1.2f, 1, t(768)}, {1.2f, 2, t(770)}, {1.0f, 1, "OK"}, {0.9f, 2, "OK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beta << " code " << c.code);
        m->design.results.betaN7PerAnchor[1][1] = c.beta;
        m->design.results.coneVerdict[1][1] = c.code;
        build();
        const auto cone = block(heading(850));
        EXPECT_TRUE(has(cone, c.verdict));
        EXPECT_EQ(at(cone, 220).back(), c.verdict == "OK" ? " \xC2\xA3" : " >");
    }
}

// Blow-out (TR 047): 12.2 * 40 * 84.82^0.5 * 30^0.5 / 1000 = 12.2 * 40 * 9.20978 * 5.47723 / 1000 = 24.617;
// N_Rd,cb = 24.617 * 0.9 * 1 * 0.8 / 1.5 = 11.816.
TEST_F(TensionReport, BlowOut) {
    m->design.calc.k5 = 12.2f;
    m->design.results.blowOutEdgeDistancePerProfile[1] = 40;
    catalog.anchorHeadAreaPerProfile[1] = 84.82f;
    m->design.results.psiChSNPerProfile[1] = 0.9f;
    m->design.results.psiHNbPerProfile[1] = 0.8f;
    build();
    const auto blowOut = block(heading(851));
    EXPECT_TRUE(
        has(blowOut,
            "= k<sub>5</sub> * c<sub>1</sub> * A<sub>h<sup>0,5</sup></sub> * f<sub>ck<sup>0,5</sup></sub> = "
            "12.20 * 40 * 84.82<sup>0,5</sup> * 30<sup>0,5</sup> = 24.62 kN"));
    EXPECT_TRUE(has(blowOut, "= 24.62 kN * 0.90 * 1.00 * 0.80 / 1.50 = 11.82 kN"));
    m->input.designRule = 0;
    build();
    EXPECT_EQ(block(heading(851)).size(), 0u);
}

// ---- Hanger stirrups -------------------------------------------------------------------------------

struct HangerReport : TensionReport {
    void SetUp() override {
        TensionReport::SetUp();
        Document& s = *m;
        s.input.tensionReinforcementEnabled = 1;
        s.input.tensionStirrupCounts[1] = 2;
        s.input.tensionStirrupDiameters[1] = 8;
        s.input.reinforcementYieldStrength = 500;
        catalog.gammaMsRe = 1.15f;
        s.input.psi1Reinforcement = 0.5f;
        s.derived.fbdGood = 2.7f;
        s.derived.fbdPoor = 1.9f;
        s.input.tensionAnchorageFactor = 1;
        s.derived.tensionLegLengthsUsed[1] = 200;
        // 2 * 2 * 8^2 * pi / 4 * 500 = 100530.96 N.
        s.design.results.nRkReTension[1] = 100530.96f;
        // 2 * 2 * 8 * pi * 200 / 1 * 2.7 = 54286.72 N.
        s.design.results.nRdATension[1] = 54286.72f;
    }
};

// ds 8, n 2, f_yk 500: CEN/TS prints N_Rk,re 100.53 kN and n, ds, pi, f_yk as stored; TR 047 prints
// A_s,i = 8^2 * pi / 4 = 50.27.
TEST_F(HangerReport, SteelLines) {
    m->input.designRule = 0;
    build();
    auto steel = block(heading(847));
    EXPECT_EQ(at(steel, 204), std::vector<std::string>{"= 2 * 2 * 8\xC2\xB2 * 3.14 / 4 * 500 = 100.53 kN"});
    // 100.53 / 1.15 = 87.42, with "TR 047 A1 Gl.(5)" under CEN/TS too.
    EXPECT_EQ(at(steel, 168).front(), "= 100.53 kN  / 1.15 = 87.42 kN");
    EXPECT_EQ(at(steel, 550).back(), t(997));
    EXPECT_EQ(at(steel, 550).front(), t(996));

    m->input.designRule = 1;
    // 2 * 2 * 0.5 * 50.265 * 500 = 50265.5 N.
    m->design.results.nRkReTension[1] = 50265.5f;
    build();
    steel = block(heading(847));
    EXPECT_EQ(at(steel, 136).front(),
              "<sub>1</sub> * A <sub>s,i</sub> * f<sub>yk</sub> = 2 * 2 * 0.50 * 50.27 * 500 = 50.27 kN");
    EXPECT_EQ(at(steel, 550).front(), t(996));
}

// The anchorage: f_bd with 2 decimals under CEN/TS and 1 under TR 047; k 0.7 for the stirrup with an
// angle hook, 1.0 otherwise; the poor bond condition takes f_bd,poor.
TEST_F(HangerReport, AnchorageLines) {
    struct Case {
        int form;
        float condition;
        const char* line;
    };
    // 2 * 2 * 8 * pi * 200 / k * f_bd: k 1, 2.7 -> 54.29 kN; k 0.7 -> 77.55 kN; k 1, 1.9 -> 38.20 kN.
    const Case cases[] = {
        {0, 1, "= 2 * 2 * 8 * 3.14 * 200 / 1.0 * 2.70 = 54.29 kN"},
        {1, 1, "= 2 * 2 * 8 * 3.14 * 200 / 0.7 * 2.70 = 77.55 kN"},
        {0, 2, "= 2 * 2 * 8 * 3.14 * 200 / 1.0 * 1.90 = 38.20 kN"},
    };
    m->input.designRule = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m->input.tensionStirrupForms[1] = static_cast<float>(c.form);
        m->input.tensionAnchorageFactor = c.condition;
        m->design.results.nRdATension[1] =
            2 * 2 * 8 * 3.14159265f * 200 / (c.form == 1 ? 0.7f : 1.0f) * (c.condition == 2 ? 1.9f : 2.7f);
        build();
        const auto anchorage = block(heading(848));
        EXPECT_EQ(at(anchorage, 222), std::vector<std::string>{c.line});
        EXPECT_EQ(at(anchorage, 550).back(), t(998));
    }

    // TR 047: bond 2 * 2 * pi * 8 * 76 * 2.7 / 1000 * 1.15 = 20.629 * 1.15 = 23.72 kN (printed f_bd 2.7).
    m->input.designRule = 1;
    m->input.tensionAnchorageFactor = 1;
    m->design.results.bondTermTension[1] = 76;
    m->design.results.nRkBondTension[1] = 2 * 2 * 3.14159265f * 8 * 76 * 2.7f / 1000 * 1.15f;
    m->design.results.nRkHookTension[1] = 10;
    m->design.calc.crackedFactor = 0.7f;
    m->design.results.nRdHookBondTension[1] = (10 + m->design.results.nRkBondTension[1]) * 0.7f;
    build();
    const auto anchorage = block(heading(848));
    EXPECT_EQ(at(anchorage, 218),
              std::vector<std::string>{"<sub>Mc</sub> = 2 * 2 * 3.14 * 8 * 76 * 2.7 * 1.15 = 23.72 kN"});
    // 0.7 * (10 + 23.723) / 1.15 = 20.53.
    EXPECT_EQ(at(anchorage, 235),
              std::vector<std::string>{"<sub>Mc</sub> = 0.7 * (10.00 + 23.72) / 1.15 = 20.53 kN"});
    EXPECT_TRUE(has(anchorage, "/ N<sub>Rd,hook+bond</sub>"));
}

// The blocks print the decisive anchor's own ratios (not the profile's largest), beside its tension;
// beta_N10 = 0 with beta_N11 > 0 gives "nicht maßgebend" under the steel heading and the full
// anchorage block.
TEST_F(HangerReport, DecisiveAnchorsOwnRatios) {
    m->input.designRule = 0;
    ResultArrays& r = m->design.results;
    r.betaN10PerAnchor[1][1] = 0;
    r.betaN11PerAnchor[1][1] = 0.3f;
    r.betaN10[1] = 0.8f; // anchor 2's
    r.betaN11[1] = 0.9f;
    build();
    const auto steel = block(heading(847));
    ASSERT_EQ(steel.size(), 3u);
    EXPECT_EQ(steel[2].text, t(766));
    const auto anchorage = block(heading(848));
    EXPECT_TRUE(has(anchorage, "= 0.30"));
    EXPECT_FALSE(has(anchorage, "= 0.90"));
    EXPECT_TRUE(has(anchorage, "= 6.00 kN"));
}

// ---- Calculated scenarios ----------------------------------------------------------------------------

// Every scenario: the tension chapter's lines agree with their printed operands, and the cone
// values kept for later chapters are those the calculation used.
TEST(LongReportTensionScenarios, ConeValuesAgreeWithTheCalculation) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        auto m = Calculated(s);
        printdoc::PrintDocument doc;
        printdoc::FixedPitchTextMeasurer measurer;
        ReportPageEngine engine{doc, &measurer};
        ReportPanelValues panel = GermanPanel();
        ReportSlotReader de = reportTableReader(0);
        ReportBuilder builder{engine, *m, panel, de};
        LongReport report(builder);
        const FormulaTrace trace = report.BuildLongReport();
        const int p = m->input.profileIndex;
        const int a = m->design.results.decisiveAnchor[p];
        if (m->design.results.calcProfile != p)
            continue; // the per-anchor values belong to the last profile calculated
        // The kept values count where a block prints them: the cone, pry-out and fatigue cone blocks (a
        // position without any load, such as a new general bracket, prints none of them).
        const bool printed = std::any_of(trace.begin(), trace.end(), [&](const FormulaRecord& rec) {
            for (int slot : {850, 863, 864, 885})
                if (rec.block == de(slot)) return true;
            return false;
        });
        if (!printed) continue;
        EXPECT_NEAR(report.decisiveCone.n0RkC, m->design.results.n0RkCPerProfile[p],
                    1e-4 * m->design.results.n0RkCPerProfile[p]);
        EXPECT_NEAR(report.decisiveCone.nRkC, m->design.results.nRkCPerAnchor[a],
                    1e-4 * m->design.results.nRkCPerAnchor[a]);
    }
}

} // namespace
