#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "app/Form_Options.h"
#include "app/Form_ProgressBar.h"
#include "model/Document.h"
#include "model/NoResistanceRatio.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_Ergebnis.h"
#include "platform/ui/TreeView.h"
#include "texts/LanguageRoutines.h"

namespace {

struct Row {
    std::string name, utilisation, detail;
    ui::Color colour;
};

struct ResultsFixture : PanelFixture {
    using PanelFixture::PanelFixture;
    TFormErgebnis& results() { return app->window<TFormErgebnis>(); }
    ui::TreeView& tree() { return results().get<ui::TreeView>("VST"); }

    Row row(const ui::TreeNode& node) {
        return {tree().cellText(node, 0), tree().cellText(node, 1), tree().cellText(node, 2),
                tree().cellColor(node, 1)};
    }
    // Calculate from the toolbar; the script runs while the results window is shown.
    void calculate(std::function<void(TFormErgebnis&)> whileShown) {
        host.modalAnswers.push_back([whileShown](ui::Form& form) {
            whileShown(static_cast<TFormErgebnis&>(form));
            return ui::ModalResult::None;
        });
        main().get<ui::SpeedButton>("SpBtn_Calc").click();
    }
    // The tree built from result arrays the test sets, for the profile list's item.
    void build(int profileItem) {
        channel().get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(profileItem);
        results().shownProfileCount = profileItem == 0 ? m().input.profilesToEvaluate : 1;
        tree().clear();
        results().BuildResultTree();
    }
    const ui::TreeNode& line(const ui::TreeNode& parent, size_t i) { return *parent.children.at(i); }
};

} // namespace

// The default position (28/15, L = 150, anchors at 25 and 125, one load N = 4, V_y = 3), calculated
// from the toolbar. The loads govern over anchor 1 (x = 25):
//   anchor 1 takes N = 4 / 1.49011 = 2.68436 (weights 1 and 0.49011 for s = 100, l_i = 196.12);
//   beta_N2 = 2.68436 / (13 / 1.8) = 0.37168 -> "37.17 %", N_Rd,s,c = 7.2222 -> "7.22".
//   Bolt M8 8.8: beta_N4 = 4 / (27.9 / 1.5) = 0.21505 -> "21.51 %", N_Rd,s = 18.60;
//   beta_V1 = 3 / (14.6 / 1.25) = 0.25685 -> "25.68 %" (rounded once), V_Rd,s = 11.68.
//   Lips: beta_N3 = 4 / 7.2222 = 0.55385 -> "55.38 %"; beta_V4,y = 3 / 7.2222 = 0.41538 -> "41.54 %".
TEST(ResultsWindow, DefaultPositionTreeAfterCalculate) {
    ResultsFixture f;
    std::vector<Row> anchorLines, loadLines;
    size_t roots = 0, anchors = 0, loads = 0;
    bool profileRowFocused = false;
    f.calculate([&](TFormErgebnis& w) {
        roots = w.get<ui::TreeView>("VST").roots().size();
        const ui::TreeNode& profile = *w.get<ui::TreeView>("VST").roots().at(0);
        profileRowFocused = w.get<ui::TreeView>("VST").focusedNode() == &profile &&
                            w.get<ui::TreeView>("VST").selectedNode() == &profile;
        anchors = profile.children.at(0)->children.size();
        loads = profile.children.at(1)->children.size();
        for (const auto& n : profile.children.at(0)->children.at(0)->children)
            anchorLines.push_back(f.row(*n));
        for (const auto& n : profile.children.at(1)->children.at(0)->children)
            loadLines.push_back(f.row(*n));
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    ASSERT_EQ(f.host.modalForms, std::vector<std::string>{"FormErgebnis"});
    EXPECT_EQ(roots, 1u);
    EXPECT_TRUE(profileRowFocused);
    EXPECT_EQ(anchors, 2u);
    EXPECT_EQ(loads, 1u);
    // five verifications and two interactions per anchor (no edge present), six lines per load
    ASSERT_EQ(anchorLines.size(), 7u);
    ASSERT_EQ(loadLines.size(), 6u);
    EXPECT_EQ(anchorLines[0].name, " Zug - Verbindung zwischen Anker und Schiene ");
    EXPECT_EQ(anchorLines[0].utilisation, "37.17 %");
    EXPECT_EQ(anchorLines[0].detail, "NEd,a = 2.68 kN <=  NRd,s,c = 7.22 kN");
    EXPECT_EQ(anchorLines[0].colour, kResultGreen);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"55.38 %", "NEd = 4.00 kN <=  NRd,s,l = 7.22 kN"},
        {"21.51 %", "NEd = 4.00 kN <=  NRd,s = 18.60 kN"},
        {"25.68 %", "VEd,y = 3.00 kN <=  VRd,s = 11.68 kN"},
        {"41.54 %", "VEd,y = 3.00 kN <=  VRd,s,y = 7.22 kN"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loadLines[i].utilisation, expected[i].first);
        EXPECT_EQ(loadLines[i].detail, expected[i].second);
    }
    // confirmed: tree emptied, report items on, results valid
    EXPECT_TRUE(f.tree().roots().empty());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Kurzform").enabled());
    EXPECT_EQ(f.m().design.results.hasValidResults, 1);
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel8").collapsed() == false);
}

// Percentages and colours at the limit, a ratio of 0 (resistance 0, not a division by zero), large
// finite ratios (five significant digits, exponent form past five digits before the point) and the
// ratio of a check without resistance, the only one shown as unbounded. The sign between action and
// resistance goes with the colour: "<=" on a green line (up to 100 %), ">" on a red one, as the
// reports write it.
TEST(ResultsWindow, PercentagesAndColoursAtTheLimit) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profileIndex = 1;
    m.input.anchorCountPerProfile[1] = 2;
    m.input.loadCount = 1;
    m.input.loadNEdPerProfile[1][1] = 4;
    struct Case {
        float ratio;
        const char* text;
        ui::Color colour;
        const char* detail;
    };
    const Case cases[] = {
        {0.5f, "50.00 %", kResultGreen, "NEd = 4.00 kN <=  NRd,s = 8.00 kN"}, // 4 / 0.5 = 8
        {1.0f, "100.00 %", kResultGreen, "NEd = 4.00 kN <=  NRd,s = 4.00 kN"},
        // 4 / 1.0001 = 3.9996: the resistance rounds to 4.00, the sign says it is exceeded
        {1.0001f, "100.01 %", kResultRed, "NEd = 4.00 kN >  NRd,s = 4.00 kN"},
        {0.0f, "0.00 %", kResultGreen, "NEd = 4.00 kN <=  NRd,s = 0.00 kN"},
        {12.345678f, "1234.60 %", kResultRed, "NEd = 4.00 kN >  NRd,s = 0.32 kN"}, // 4 / 12.345678 = 0.324
        // 999 is a computed ratio like any other: 99900 %, five digits before the point.
        {999.0f, "99900.00 %", kResultRed, "NEd = 4.00 kN >  NRd,s = 0.00 kN"}, // 4 / 999 = 0.004
        // 1203.2 is 120320 %: six digits before the point, 1.2032 * 10^5.
        {1203.2f, "1.2032E+5 %", kResultRed, "NEd = 4.00 kN >  NRd,s = 0.00 kN"},
        // 1e5 is 1e7 %: 1.0000 * 10^7, the trailing zeros dropped.
        {1.0e5f, "1E+7 %", kResultRed, "NEd = 4.00 kN >  NRd,s = 0.00 kN"},
        // A check without resistance is no percentage: shown unbounded, its resistance 0.
        {kNoResistanceRatio, "\xE2\x88\x9E %", kResultRed, "NEd = 4.00 kN >  NRd,s = 0.00 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m.design.results.betaN4PerLoad[1][1] = c.ratio;
        f.build(1);
        const ui::TreeNode& bolt = f.line(*f.tree().roots()[0]->children[1]->children[0], 1);
        EXPECT_EQ(f.row(bolt).utilisation, c.text);
        EXPECT_EQ(f.row(bolt).colour, c.colour);
        EXPECT_EQ(f.tree().cellColor(bolt, 2), c.colour);
        EXPECT_EQ(f.tree().cellColor(bolt, 0), ui::colorDefault);
        EXPECT_EQ(f.row(bolt).detail, c.detail);
    }
}

// Every verification line of a calculated position states what its colour says: the 28/15 of the
// default position on L 150 with N = 3.5 and V_y = 1.0, c1,1 = 100 and fire R30 from one side has
// lines far beyond 100 % (the lips' N_Rd,s,l under fire is 0.90 kN, 3.5 / 0.9 = 389 %) beside lines
// within it; each red line reads ">", each green one "<=".
TEST(ResultsWindow, EveryLinesSignGoesWithItsColour) {
    ResultsFixture f;
    f.main().get<ui::CategoryPanel>("CategoryPanel3").expand();
    f.concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
    f.enter(f.concrete().get<ui::Edit>("E_Randabstand4"), "100");
    f.main().get<ui::CategoryPanel>("CategoryPanel4").expand();
    f.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    auto& loads = f.app->window<TForm07_Belastung>();
    loads.get<ui::CheckBox>("ChB_Brandbelastung07").click();
    f.choose(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer"), 0);
    f.choose(loads.get<ui::ComboBox>("CB_BeflammRichtung"), 0);
    for (const auto& [col, text] : {std::pair{1, "3.5"}, std::pair{2, "1.0"}}) {
        loads.get<ui::StringGrid>("StrGrid").selectCell(col, 1);
        loads.get<ui::StringGrid>("StrGrid").editCellByUser(col, 1, text);
        loads.get<ui::StringGrid>("StrGrid").keyDown(ui::keyReturn);
    }
    int red = 0, green = 0;
    f.calculate([&](TFormErgebnis& w) {
        w.get<ui::Button>("BitBtn_TreeC").click();
        std::function<void(const ui::TreeNode&)> visit = [&](const ui::TreeNode& node) {
            const std::string detail = w.get<ui::TreeView>("VST").cellText(node, 2);
            const bool inequality =
                detail.find(" kN <= ") != std::string::npos || detail.find(" kN > ") != std::string::npos;
            if (node.children.empty() && inequality) {
                SCOPED_TRACE(detail);
                const bool isRed = w.get<ui::TreeView>("VST").cellColor(node, 2) == kResultRed;
                (isRed ? red : green)++;
                EXPECT_NE(detail.find(isRed ? " kN > " : " kN <= "), std::string::npos);
                EXPECT_EQ(detail.find(isRed ? " kN <= " : " kN > "), std::string::npos);
            }
            for (const auto& child : node.children)
                visit(*child);
        };
        for (const auto& root : w.get<ui::TreeView>("VST").roots())
            visit(*root);
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);
}

// Geometry checks of a profile row: which lines it carries, and whether it keeps its subtree.
TEST(ResultsWindow, ProfileRowGeometryChecks) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profileIndex = 1;
    m.input.anchorCountPerProfile[1] = 2;
    m.input.loadCount = 1;
    m.derived.cMinPerProfile[1] = 50;
    ASSERT_EQ(m.catalog.anchorEndDistancePerProfile[1], 25); // 28/15
    m.design.results.utilisationPerProfile[1] = 0.5f;
    const std::string c11 = f.mainText("msgEdgeDistanceTooSmall", 0);
    const std::string c21 = f.mainText("msgEdgeDistanceTooSmall", 2);
    ASSERT_FALSE(c11.empty());
    struct Case {
        const char* what;
        float c11, c21;
        int overrideC11;
        float thickness;
        bool standOff;
        float spacing;
        std::string detail;
        int kind;
        bool subtree;
    };
    // channel height + the anchor length below the channel (h_ef + head - channel height)
    const float depth = m.design.calc.hefPerProfile[1] + m.catalog.anchorHeadThicknessPerProfile[1];
    const std::string thin = "- " + f.mainText("msgMemberTooThin") + "10 mm < " +
                             std::to_string(static_cast<int>(std::lround(depth))) + " mm\n";
    ASSERT_EQ(m.catalog.sMinPerProfile[1], 50);
    ASSERT_EQ(m.catalog.sMaxPerProfile[1], 200);
    const std::string tooClose = "- " + f.mainText("msgAnchorSpacingTooSmall") + "10 mm < 50 mm\n";
    const Case cases[] = {
        {"all fits", 100, 100, 0, 500, false, 100, "", 0, true},
        // c1,1 = 40 < c_min = 50: the message, then the comparison
        {"C1,1 below c_min", 40, 100, 0, 500, false, 100, c11 + "\n40 mm < 50 mm\n", 1, false},
        {"C1,1 below c_min, override on", 40, 100, 1, 500, false, 100, "", 0, true},
        // c2,1 = 20 < c_min - end distance = 50 - 25 = 25
        {"two failed edges", 40, 20, 0, 500, false, 100,
         c11 + "\n40 mm < 50 mm\n" + c21 + "\n20 mm < 25 mm\n", 1, false},
        {"thin member and an edge", 40, 100, 0, 10, false, 100, thin + c11 + "\n40 mm < 50 mm\n", 1, false},
        {"thin member alone keeps its rows", 100, 100, 0, 10, false, 100, thin, 3, true},
        // spacing 10 below s_min (50): listed with or without stand-off installation, as the input
        // checks refuse it for the selected profile either way; 260 above s_max (200) likewise
        {"spacing below s_min, no stand-off", 100, 100, 0, 500, false, 10, tooClose, 2, true},
        {"spacing below s_min, stand-off", 100, 100, 0, 500, true, 10, tooClose, 2, true},
        {"spacing above s_max, no stand-off", 100, 100, 0, 500, false, 260,
         "- " + f.mainText("msgAnchorSpacingTooLarge") + "260 mm > 200 mm\n", 2, true},
    };
    f.concrete().get<ui::CheckBox>("ChB_Randabstand4").toggleByUser(true); // the user ticks it
    f.concrete().get<ui::CheckBox>("ChB_Randabstand1").toggleByUser(true); // the user ticks it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.channel()
            .get<ui::CheckBox>("ChB_AbstMont")
            .toggleByUser(c.standOff); // its handler refreshes the derived values
        m.input.edgeDistanceC11 = c.c11;
        m.input.edgeDistanceC21 = c.c21;
        m.input.edgeC11MinOverrideEnabled = c.overrideC11;
        m.input.memberThickness = c.thickness;
        m.derived.anchorSpacingPerProfile[1] = c.spacing;
        m.derived.cMinPerProfile[1] = 50;
        f.build(1);
        const ui::TreeNode& profile = *f.tree().roots().at(0);
        const ResultNodeData& r = TFormErgebnis::record(profile);
        EXPECT_EQ(r.detail, c.detail);
        EXPECT_EQ(r.failureKind, c.kind);
        EXPECT_EQ(profile.multiLine, c.kind != 0);
        EXPECT_EQ(profile.children.size(), c.subtree ? 2u : 0u);
        // a failed edge empties the utilisation; any failure colours the row red
        EXPECT_EQ(r.utilisationText, c.kind == 1 ? "" : "50.00 %");
        EXPECT_EQ(f.tree().cellColor(profile, 1), c.kind != 0 ? kResultRed : kResultGreen);
    }
}

// Which line the bolt shear shows, edge lines by their flags, and each profile's own tension.
TEST(ResultsWindow, LinesFollowStandOffEdgeFlagsAndProfiles) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profileIndex = 1;
    m.input.anchorCountPerProfile[1] = 2;
    m.input.loadCount = 1;
    m.input.loadVyEd[1] = 3;
    m.design.results.betaV1PerLoad[1][1] = 0.25f;
    m.design.results.betaV5PerLoad[1][1] = 0.75f;
    for (float standoff : {0.0f, 20.0f}) {
        m.input.standoffDistance = standoff;
        f.build(1);
        const ui::TreeNode& shear = f.line(*f.tree().roots()[0]->children[1]->children[0], 2);
        // 3 / 0.25 = 12; 3 / 0.75 = 4
        EXPECT_EQ(f.row(shear).utilisation, standoff == 0 ? "25.00 %" : "75.00 %");
        EXPECT_EQ(f.row(shear).detail, standoff == 0 ? "VEd,y = 3.00 kN <=  VRd,s = 12.00 kN"
                                                     : "VEd,y = 3.00 kN <=  VRd,s = 4.00 kN");
    }
    // each profile's row lists the edges of its own pass
    m.design.results.edgeCheckC11RequiredPerProfile[1] = 1;
    m.design.results.edgeCheckC22RequiredPerProfile[1] = 1;
    m.design.results.edgeCheckC12RequiredPerProfile[2] = 1;
    f.build(1);
    for (const auto& anchor : f.tree().roots()[0]->children[0]->children) {
        ASSERT_EQ(anchor->children.size(), 9u);
        EXPECT_EQ(f.row(*anchor->children[5]).name, " Quer - Betonkantenbruch C1,1");
        EXPECT_EQ(f.row(*anchor->children[6]).name, " Quer - Betonkantenbruch C2,2");
    }

    // all channels: one row per offered profile in number order, each with its own tension per load
    m.design.results.edgeCheckC11RequiredPerProfile[1] = m.design.results.edgeCheckC22RequiredPerProfile[1] =
        0;
    m.design.results.edgeCheckC12RequiredPerProfile[2] = 0;
    m.input.profilesToEvaluate = 9;
    for (int p = 1; p <= 9; ++p) {
        m.input.anchorCountPerProfile[p] = 2;
        m.input.loadNEdPerProfile[p][1] = static_cast<float>(p);
    }
    const int messagesBefore = f.host.processMessagesCalls;
    f.build(0);
    ASSERT_EQ(f.tree().roots().size(), 9u);
    // the screen repaints once per profile while the tree is built (user input waits)
    EXPECT_EQ(f.host.processMessagesCalls - messagesBefore, 9);
    for (int p = 1; p <= 9; ++p) {
        const ui::TreeNode& profile = *f.tree().roots()[static_cast<size_t>(p - 1)];
        EXPECT_EQ(TFormErgebnis::record(profile).profile, p);
        EXPECT_EQ(f.row(profile).name,
                  f.channel().get<ui::ComboBox>("CB_Schienenprofil").items()[static_cast<size_t>(p)]);
        const std::string n = std::to_string(p) + ".00";
        EXPECT_EQ(f.row(f.line(*profile.children[1]->children[0], 0)).detail.substr(0, 6 + n.size()),
                  "NEd = " + n);
    }
}

// All channels: focusing a profile row chooses its profile; focusing a verification line goes back
// to the row selected when the tree was built.
TEST(ResultsWindow, FocusChoosesTheProfile) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profilesToEvaluate = 9;
    m.input.profileIndex = 2;
    for (int p = 1; p <= 9; ++p) {
        m.input.anchorCountPerProfile[p] = 2;
        m.input.boltSizePerProfile[p] = 1;
    }
    m.input.loadCount = 1;
    f.build(0);
    TFormErgebnis& w = f.results();
    ASSERT_EQ(w.selectedProfileRow, f.tree().roots()[1].get());
    f.tree().clickCell(*f.tree().roots()[3], 0);
    EXPECT_EQ(m.input.profileIndex, 4);
    EXPECT_NE(w.get<ui::Label>("L_Schiene_Bez").caption().find("49-"), std::string::npos)
        << w.get<ui::Label>("L_Schiene_Bez").caption();
    ui::TreeNode& verification = *f.tree().roots()[3]->children[0]->children[0]->children[0];
    f.tree().clickCell(verification, 0);
    EXPECT_EQ(f.tree().focusedNode(), f.tree().roots()[1].get());
    EXPECT_EQ(m.input.profileIndex, 2);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());

    // profiles the list does not offer get no row: the rows keep their profile numbers
    f.channel().get<ui::ComboBox>("CB_Schienenprofil").setItem(1, " xx/xx-");
    f.channel().get<ui::ComboBox>("CB_Schienenprofil").setItem(2, " xx/xx-");
    m.input.profileIndex = 4;
    f.build(0);
    ASSERT_EQ(f.tree().roots().size(), 7u);
    EXPECT_EQ(TFormErgebnis::record(*f.tree().roots()[0]).profile, 3);
    EXPECT_EQ(w.selectedProfileRow, f.tree().roots()[1].get()); // profile 4, found by its number
    f.tree().clickCell(*f.tree().roots()[0], 0);
    EXPECT_EQ(m.input.profileIndex, 3);

    // a single chosen profile: focusing never changes the profile
    m.input.profileIndex = 5;
    f.build(5);
    f.tree().clickCell(*f.tree().roots()[0]->children[0], 0);
    EXPECT_EQ(m.input.profileIndex, 5);
}

// All channels: each profile row is judged by the profile's own anchor length below the channel
// (h_ef + anchor head - channel height, under the channel's height: the member needs h_ef + head),
// whatever an earlier selection left in the derived slot of another profile. A member 1 mm thinner
// than 72/49 needs (its h_ef is the largest) marks that row alone, which keeps its subtree. The
// report items are offered only while the focused profile fits: focusing 72/49's row disables them,
// 49/30's enables them; Weiter on 72/49 leaves them disabled, on 49/30 enables them.
TEST(ResultsWindow, ReportsOnlyForAProfileThatFits) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profilesToEvaluate = 9;
    m.input.profileIndex = 4;
    m.input.loadCount = 1;
    for (int p = 1; p <= 9; ++p) {
        m.input.anchorCountPerProfile[p] = 2;
        m.input.boltSizePerProfile[p] = 3;
        m.design.results.utilisationPerProfile[p] = 0.5f;
        m.derived.anchorSpacingPerProfile[p] = 100;          // within every profile's limits
        m.derived.anchorLengthBelowChannelPerProfile[p] = 0; // as no selection has left it
    }
    const ProductCatalog& c = m.catalog;
    auto needs = [&](int p) { return m.design.calc.hefPerProfile[p] + c.anchorHeadThicknessPerProfile[p]; };
    m.input.memberThickness = needs(6) - 1;
    for (int p = 1; p <= 9; ++p) {
        if (p != 6) {
            ASSERT_LE(needs(p), m.input.memberThickness) << p;
        }
    }
    f.build(0);
    ui::TreeNode& row4 = *f.tree().roots()[3];
    ui::TreeNode& row6 = *f.tree().roots()[5];
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(TFormErgebnis::record(*f.tree().roots()[static_cast<size_t>(p - 1)]).failureKind,
                  p == 6 ? 3 : 0)
            << p;
    EXPECT_EQ(row6.children.size(), 2u);

    f.tree().clickCell(row6, 0);
    EXPECT_EQ(m.input.profileIndex, 6);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());
    f.tree().clickCell(row4, 0);
    EXPECT_EQ(m.input.profileIndex, 4);
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Kurzform").enabled());
    f.tree().clickCell(row6, 0);
    f.results().get<ui::Button>("BitBtn_Weiter").click();
    EXPECT_EQ(m.input.profileIndex, 6);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());

    m.input.profileIndex = 4;
    f.build(0);
    f.results().get<ui::Button>("BitBtn_Weiter").click();
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_TRUE(f.main().get<ui::MenuItem>("Kurzform").enabled());
}

// A proposal whose edge is below its own c_min: its row keeps only its failure lines, so focusing it
// returns to it as to a verification line, and Weiter confirms it with the report items disabled.
TEST(ResultsWindow, WeiterOnAProfileBelowItsEdgeMinimumOffersNoReport) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.profilesToEvaluate = 9;
    m.input.profileIndex = 4;
    m.input.loadCount = 1;
    for (int p = 1; p <= 9; ++p) {
        m.input.anchorCountPerProfile[p] = 2;
        m.input.boltSizePerProfile[p] = 3;
        m.derived.anchorSpacingPerProfile[p] = 100; // within every profile's limits
    }
    f.concrete().get<ui::CheckBox>("ChB_Randabstand4").toggleByUser(true); // the user ticks it
    m.input.edgeDistanceC11 = 100;
    m.input.edgeC11MinOverrideEnabled = 0;
    // fire from one side: 49/30's least edge distance is 2 h_ef = 2 x 94 = 188
    m.input.fireDesignEnabled = 1;
    m.input.flameDirection = 1;
    m.derived.cMinPerProfile = EdgeDistanceMinimaInForce(m.input, m.catalog);
    ASSERT_EQ(m.derived.cMinPerProfile[4], 188);
    f.build(0);
    ASSERT_EQ(TFormErgebnis::record(*f.results().selectedProfileRow).profile, 4);
    EXPECT_EQ(TFormErgebnis::record(*f.results().selectedProfileRow).failureKind, 1);
    f.main().get<ui::MenuItem>("Langform").setEnabled(true);
    f.main().get<ui::MenuItem>("Kurzform").setEnabled(true);
    f.results().get<ui::Button>("BitBtn_Weiter").click();
    EXPECT_EQ(m.input.profileIndex, 4);
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());
}

// Bolt length lists: the candidates at or above the length the profile in hand needs with its bolt,
// within the profile's range, that length selected; a length another profile left counts for nothing.
TEST(ResultsWindow, BoltLengthList) {
    ResultsFixture f;
    Document& m = f.m();
    struct Case {
        int profile, boltSize;
        float fixture;
        float needed;
        std::vector<std::string> items;
        int selected;
    };
    const Case cases[] = {
        // 28/15 with M8 (15 to 200), fixture 1: 1 + 2.2 + 11.3 = 14.5 -> 15; 15 is no candidate, so
        // nothing is selected
        {1,
         1,
         1,
         15,
         {"20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "100", "125", "150",
          "200"},
         -1},
        // 38/17 with M16 (30 to 300), fixture 35: 35 + 3 + 21.8 = 59.8 -> 60
        {2, 4, 35, 60, {"60", "65", "70", "75", "80", "100", "125", "150", "200", "250", "300"}, 0},
    };
    for (const Case& c : cases) {
        m.input.profileIndex = c.profile;
        m.input.boltSizePerProfile[static_cast<size_t>(c.profile)] = c.boltSize;
        m.input.fixtureThickness = c.fixture;
        m.input.boltLength = 25; // what another profile left
        f.results().FillBoltLengthList();
        EXPECT_FLOAT_EQ(m.input.boltLength, c.needed);
        EXPECT_EQ(f.results().get<ui::ComboBox>("CB_Lange").items(), c.items);
        EXPECT_EQ(f.results().get<ui::ComboBox>("CB_Lange").itemIndex(), c.selected);
    }
}

// Designations of the channel and the bolt, also written into the result summary panel.
TEST(ResultsWindow, Designations) {
    ProductCatalog catalog = StartCatalog(); // the bolt types are set by hand below
    ResultsFixture f{catalog};
    Document& m = f.m();
    auto& summary = f.app->window<TForm08_Ergebnis>();
    m.input.profileIndex = 1;
    m.input.anchorCountPerProfile[1] = 2;
    m.input.boltSizePerProfile[1] = 3;
    m.design.results.boltGradeIndexPerProfile[1] = 2;
    // a stainless channel ("VIRN-CE 28/15-A4") with galvanised bolts, chosen on the channel panel
    // (each choice derives the bolt length anew)
    f.channel().get<ui::ComboBox>("CB_Material").selectByUser(1);
    f.channel().get<ui::ComboBox>("CB_Werkstoffgute").selectByUser(0);
    ASSERT_EQ(m.input.profileIndex, 1);
    m.input.boltLength = 60;
    struct Case {
        float channelLength;
        int language, qor;
        const char* channel;
        const char* bolt;
        int optionLeft;
    };
    // the material word in the interface language (the German word was in every language but
    // English); the option number clears its caption
    const Case cases[] = {
        {300, 0, 1, "VIRN-CE 28-0300-2A-15-A4", "HS M12x60verzinkt 8.8", 184},
        {1050, 1, 2, "VIRN-CE 28-1050-2A-15-A4", "HS/QOR M12x60galvanised 8.8", 158},
        {300, 2, 1, "VIRN-CE 28-0300-2A-15-A4", "HS M12x60 镀锌 8.8", 106},
    };
    for (const Case& c : cases) {
        m.input.channelLength = c.channelLength;
        f.app->settings().languageIndex = c.language;
        applyLanguageIndex(c.language, f.app->texts(), m.input, f.app->settings().firmaNom);
        catalog.boltTypeTable[static_cast<size_t>(m.input.boltGrade)][3][1] = c.qor;
        f.results().UpdateDesignations();
        EXPECT_EQ(f.results().get<ui::Label>("L_Schiene_Bez").caption(), c.channel);
        EXPECT_EQ(f.results().get<ui::Label>("L_Schraube_Bez").caption(), c.bolt);
        EXPECT_EQ(summary.get<ui::Label>("L_Schiene_Bez").caption(), c.channel);
        EXPECT_EQ(summary.get<ui::Label>("L_Schraube_Bez").caption(), c.bolt);
        EXPECT_EQ(summary.get<ui::Label>("L_BerechnungOption_Bez").left(), c.optionLeft);
    }
    // stainless bolts: the English material word; a grade foreign to the material ends the text
    f.app->settings().languageIndex = 1;
    applyLanguageIndex(1, f.app->texts(), m.input, f.app->settings().firmaNom);
    f.channel().get<ui::ComboBox>("CB_Werkstoffgute").selectByUser(1);
    m.input.boltLength = 60;
    catalog.boltTypeTable[static_cast<size_t>(m.input.boltGrade)][3][1] = 2;
    m.design.results.boltGradeIndexPerProfile[1] = 4;
    f.results().UpdateDesignations();
    EXPECT_EQ(f.results().get<ui::Label>("L_Schraube_Bez").caption(), "HS/QOR M12x60Stainless steel A4-70");
    m.design.results.boltGradeIndexPerProfile[1] = 2;
    f.results().UpdateDesignations();
    EXPECT_EQ(f.results().get<ui::Label>("L_Schraube_Bez").caption(), "HS/QOR M12x60Stainless steel");
    // French leaves the option label where it is, and names the material in French
    f.app->settings().languageIndex = 3;
    applyLanguageIndex(3, f.app->texts(), m.input, f.app->settings().firmaNom);
    summary.get<ui::Label>("L_BerechnungOption_Bez").setLeft(99);
    m.design.results.boltGradeIndexPerProfile[1] = 4;
    f.results().UpdateDesignations();
    EXPECT_EQ(summary.get<ui::Label>("L_BerechnungOption_Bez").left(), 99);
    EXPECT_EQ(f.results().get<ui::Label>("L_Schraube_Bez").caption(), "HS/QOR M12x60 inox A4-70");
}

// Placement beside the task bar; centred in the work area at the first showing only.
TEST(ResultsWindow, Placement) {
    ResultsFixture f;
    TFormErgebnis& w = f.results();
    f.m().input.loadCount = 0;
    f.host.screen = {0, 0, 1920, 1080};
    // task bar along the bottom, its top at 1040: left 0, top 0, the full width, height 1040
    f.host.work = {0, 0, 1920, 1040};
    w.FormShow();
    EXPECT_EQ(w.bounds(), (ui::Rect{0, 0, 1920, 1040}));

    // no task bar recognised (an X server without panels): the whole work area, never the
    // design size of 840 x 595 that cuts the designations; at every showing
    ResultsFixture g;
    g.m().input.loadCount = 0;
    g.host.work = g.host.screen = {0, 0, 1280, 800};
    g.results().FormShow();
    EXPECT_EQ(g.results().bounds(), (ui::Rect{0, 0, 1280, 800}));
    g.host.work = {0, 27, 1280, 773}; // a top panel
    g.results().FormShow();
    EXPECT_EQ(g.results().bounds(), (ui::Rect{0, 27, 1280, 773}));
}

// Confirming: a fixed bolt size becomes the size the calculation used for the chosen profile,
// "auto" stays; the report items come on and the loads stand at the chosen profile's governing
// position.
TEST(ResultsWindow, WeiterAppliesTheChoice) {
    for (int boltItem : {0, 2}) {
        SCOPED_TRACE(boltItem);
        ResultsFixture f;
        Document& m = f.m();
        m.input.profileIndex = 1;
        m.input.boltSizePerProfile[1] = 3;
        m.design.results.governingLoadX[1] = 60;
        m.input.loadCount = 1;
        m.input.loadX[1] = 35;
        f.channel().get<ui::ComboBox>("CB_Durchmesser").setItemIndex(boltItem);
        f.main().get<ui::MenuItem>("Langform").setEnabled(false);
        f.results().get<ui::Button>("BitBtn_Weiter").click();
        EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex(), boltItem == 0 ? 0 : 3);
        EXPECT_TRUE(f.main().get<ui::MenuItem>("Langform").enabled());
        EXPECT_TRUE(f.main().get<ui::MenuItem>("Kurzform").enabled());
        EXPECT_FLOAT_EQ(m.input.loadX[1], 35); // the calculation's finish places the loads
        EXPECT_TRUE(f.results().get<ui::ComboBox>("CB_Lange").enabled());
        EXPECT_FALSE(f.results().get<ui::GroupBox>("GrB_Optim").enabled());
    }
}

// The grade list shows the two bolt materials, as the bolt designation names them, on the channel
// panel's bolt material.
TEST(ResultsWindow, GradeListFollowsTheBoltMaterial) {
    ResultsFixture f;
    f.m().input.loadCount = 0;
    f.channel().get<ui::ComboBox>("CB_Werkstoffgute").selectByUser(1);
    f.results().FormShow();
    EXPECT_EQ(f.results().get<ui::ComboBox>("CB_Gute").items(),
              (std::vector<std::string>{"verzinkt", "Edelstahl"}));
    EXPECT_EQ(f.results().get<ui::ComboBox>("CB_Gute").itemIndex(), 1);
    EXPECT_FALSE(f.results().get<ui::ComboBox>("CB_Gute").enabled());
}

// What the results window shows of the other windows' input, as the user gives it there: the
// group captions of the channel panel in each language, the edges ticked on the concrete panel,
// the calculation option of the options window in the results panel; the progress window runs
// over the tree's build, one step of 7 per profile row, and closes.
TEST(ResultsWindow, ShowsTheInputOfTheOtherWindows) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.loadCount = 0;
    TFormErgebnis& w = f.results();
    struct Caption {
        int language;
        const char* channel;
        const char* bolt;
    };
    for (const Caption& c : {Caption{0, " Schiene ", " Schraube "}, Caption{1, " Channel ", " T - bolts "},
                             Caption{2, "", ""}, Caption{3, " Rail ", " Boulon "}}) {
        SCOPED_TRACE(c.language);
        f.app->settings().languageIndex = c.language;
        applyLanguageIndex(c.language, f.app->texts(), m.input, f.app->settings().firmaNom);
        w.FormShow();
        EXPECT_EQ(w.get<ui::Label>("L_Schiene").caption(),
                  f.channel().get<ui::GroupBox>("GrB_Schiene").caption());
        EXPECT_EQ(w.get<ui::Label>("L_Schraube").caption(),
                  f.channel().get<ui::GroupBox>("GrB_Schraube").caption());
        EXPECT_FALSE(w.get<ui::Label>("L_Schiene").caption().empty());
        if (*c.channel) {
            EXPECT_EQ(w.get<ui::Label>("L_Schiene").caption(), c.channel);
            EXPECT_EQ(w.get<ui::Label>("L_Schraube").caption(), c.bolt);
        }
    }

    // the edge buttons: enabled for the edges ticked on the concrete panel, each by its own box
    f.concrete().get<ui::CheckBox>("ChB_Randabstand3").click(); // c1,2
    f.concrete().get<ui::CheckBox>("ChB_Randabstand1").click(); // c2,1
    w.FormShow();
    EXPECT_TRUE(w.get<ui::Button>("BitBtn_c12").enabled());
    EXPECT_TRUE(w.get<ui::Button>("BitBtn_c21").enabled());
    EXPECT_FALSE(w.get<ui::Button>("BitBtn_c11").enabled());
    EXPECT_FALSE(w.get<ui::Button>("BitBtn_c22").enabled());

    // the calculation option chosen in the options window, in the results panel
    auto& options = f.app->window<TFormOptions>();
    auto& summary = f.app->window<TForm08_Ergebnis>();
    for (auto [option, shown] : {std::pair{&options.get<ui::RadioButton>("RB_Options2"), "2"},
                                 std::pair{&options.get<ui::RadioButton>("RB_Options1"), "1"}}) {
        option->click();
        w.UpdateDesignations();
        EXPECT_EQ(summary.get<ui::Label>("L_BerechnungOption_Bez").caption(), shown);
    }

    // the progress window: 1 profile row, then the 9 rows of "all channels"
    auto& progress = f.app->window<TFormProgressBar>();
    m.input.profileIndex = 1;
    m.input.profilesToEvaluate = 9;
    for (auto [item, rows] : {std::pair{1, 1}, std::pair{0, 9}}) {
        f.channel().get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(item);
        w.FormShow();
        EXPECT_EQ(progress.get<ui::ProgressBar>("ProgressBar1").position(), 7 * rows);
        EXPECT_FALSE(progress.visible());
    }
}

// With hanger stirrups on a position whose concrete holds without them, the reinforced maxima keep
// their start values (-1000000): no cell shows them as a number.
TEST(ResultsWindow, NoStartValueShownWithHangerStirrups) {
    ResultsFixture f;
    f.m().input.tensionReinforcementEnabled = 1;
    std::vector<std::string> cells;
    f.calculate([&](TFormErgebnis& w) {
        std::function<void(const ui::TreeNode&)> walk = [&](const ui::TreeNode& n) {
            for (int c = 0; c < 3; ++c)
                cells.push_back(w.get<ui::TreeView>("VST").cellText(n, c));
            for (const auto& child : n.children)
                walk(*child);
        };
        for (const auto& root : w.get<ui::TreeView>("VST").roots())
            walk(*root);
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    ASSERT_GT(cells.size(), 30u);
    for (const std::string& text : cells) {
        EXPECT_EQ(text.find("-100000"), std::string::npos) << text;
        EXPECT_EQ(text.find("E+"), std::string::npos) << text;
        EXPECT_EQ(text.find("-1E"), std::string::npos) << text;
    }
}

// The length the user confirms in the results window is the length the finished calculation keeps:
// the refresh after Weiter and every later redraw leave it, so the views and the reports show the
// length the window showed. A new calculation derives the length afresh.
TEST(ResultsWindow, ConfirmedBoltLengthOutlastsTheFinishingRefresh) {
    ResultsFixture f;
    Document& m = f.m();
    std::string picked, shownBolt;
    f.calculate([&](TFormErgebnis& w) {
        ASSERT_GE(w.get<ui::ComboBox>("CB_Lange").itemCount(), 3);
        // two steps above the length the refresh derives (the list starts at it)
        w.get<ui::ComboBox>("CB_Lange").selectByUser(2);
        picked = w.get<ui::ComboBox>("CB_Lange").text();
        shownBolt = w.get<ui::Label>("L_Schraube_Bez").caption();
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    ASSERT_FALSE(picked.empty());
    EXPECT_FLOAT_EQ(m.input.boltLength, std::stof(picked));
    EXPECT_NE(shownBolt.find("x" + picked), std::string::npos) << shownBolt;
    EXPECT_EQ(f.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption(), shownBolt);
    f.main().FormPaint();
    EXPECT_FLOAT_EQ(m.input.boltLength, std::stof(picked));

    // confirmed without a pick, a second calculation shows and keeps the derived length again
    std::string first;
    f.calculate([&](TFormErgebnis& w) {
        first = w.get<ui::ComboBox>("CB_Lange").items().at(0);
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    EXPECT_FLOAT_EQ(m.input.boltLength, std::stof(first));
    EXPECT_LT(std::stof(first), std::stof(picked));
}

// 28/15 with its M8 bolt, N_d = 250.5 kN, V_y,d = 3 kN, a member 1000 thick: every check has its
// resistance, and the load point's interaction is a large finite ratio, shown as a number:
//   lips: N_Rd,s,l = 13 / 1.8 = 7.2222; beta_N3 = 250.5 / 7.2222 = 34.6846 -> "3468.50 %";
//   beta_V4,y = 3 / 7.2222 = 0.41538; eta_K2 = 34.6846^2 + 0.41538^2 = 1203.02 + 0.17254 = 1203.19
//   -> 120319 % -> five digits, six before the point: "1.2032E+5 %";
//   bolt (raised to the largest size, N_Rd,s = 28.80 kN, V_Rd,s = 26.96 kN): beta_N4 = 250.5 / 28.8
//   = 8.6979; beta_V1 = 3 / 26.96 = 0.11128; eta_K1 = 8.6979^2 + 0.11128^2 = 75.654 + 0.01238
//   = 75.666 -> 7566.6 % -> "7566.60 %".
// The load's row and the load points row take the largest, eta_K2. No row reads "∞".
TEST(ResultsWindow, LargeFiniteRatiosShowAsNumbers) {
    ResultsFixture f;
    Document& m = f.m();
    m.input.loadNEdPerProfile[m.input.profileIndex][1] = 250.5f;
    m.input.loadVyEd[1] = 3;
    m.input.memberThickness = 1000;
    std::vector<Row> loadLines;
    std::string profileRow, loadPointsRow, loadRow;
    f.calculate([&](TFormErgebnis& w) {
        const ui::TreeNode& profile = *w.get<ui::TreeView>("VST").roots().at(0);
        profileRow = f.row(profile).utilisation;
        loadPointsRow = f.row(*profile.children.at(1)).utilisation;
        loadRow = f.row(*profile.children.at(1)->children.at(0)).utilisation;
        for (const auto& n : profile.children.at(1)->children.at(0)->children)
            loadLines.push_back(f.row(*n));
        w.get<ui::Button>("BitBtn_Weiter").click();
    });
    ASSERT_EQ(loadLines.size(), 6u);
    EXPECT_EQ(loadLines[0].utilisation, "3468.50 %"); // 34.685 -> 3468.5 at five digits
    EXPECT_EQ(loadLines[4].name, " Interaktion am Lastangriffspunkt ");
    EXPECT_EQ(loadLines[4].utilisation, "1.2032E+5 %");
    EXPECT_EQ(loadLines[4].detail, "ßN^2 + ßVx^2 + ßVy^2 = 1.2032E+5 %");
    EXPECT_EQ(loadLines[5].utilisation, "7566.60 %");
    EXPECT_EQ(loadRow, "1.2032E+5 %");
    EXPECT_EQ(loadPointsRow, "1.2032E+5 %");
    EXPECT_EQ(profileRow.find("\xE2\x88\x9E"), std::string::npos) << profileRow;
}

// The results window shows the document as the calculation left it and writes nothing back: a
// length the document holds for the profile in hand (here a longer one than the bolt needs) stays
// the document's, and the length list offers it selected.
TEST(ResultsWindow, ShowingTheWindowWritesNothing) {
    ResultsFixture f;
    Document& m = f.m();
    const int p = m.input.profileIndex;
    ProjectInput bounds = m.input;
    const BoltLengthRange range =
        ClampBoltLength(bounds, p, m.input.boltSizePerProfile[static_cast<size_t>(p)]);
    // the next standard length (steps of 5 mm up to 100) beyond the one the bolt needs, within its
    // range
    const float longer = bounds.boltLength + 5;
    ASSERT_LE(longer, range.highest);
    m.input.boltLength = longer;
    const DocumentState before = m;
    f.results().show();
    EXPECT_TRUE(static_cast<const DocumentState&>(m) == before);
    EXPECT_EQ(m.input.boltLength, longer);
    const auto& lengths = f.results().get<ui::ComboBox>("CB_Lange");
    ASSERT_GE(lengths.itemIndex(), 0);
    EXPECT_EQ(lengths.text(), std::to_string(static_cast<int>(longer)));
    f.results().hide();
}
