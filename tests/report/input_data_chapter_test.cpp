#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReportBuilderSupport.h"

namespace {

using namespace reporttest;

struct InputDataChapter : BuilderFixture {
    std::string t(int slot) { return de(slot); }
};

// The default position: title at (13, 8), then one line every 18 units from 26 (channel) to 206 (edge
// reinforcement); the sketch starts 120 below the last line, the result stands at 905.
TEST_F(InputDataChapter, DefaultPositionLinesAndValues) {
    engine.layout.chapterCounter = 0;
    engine.layout.footerReserve = 30;
    builder.WriteInputDataChapter();
    const auto p = page();

    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(engine.layout.pageCount, 1);
    EXPECT_EQ(engine.layout.chapterCounter, 1);
    ASSERT_NE(textAt(p, 13, 8), nullptr);
    EXPECT_EQ(textAt(p, 13, 8)->text, "1. " + t(776));
    EXPECT_TRUE(textAt(p, 13, 8)->bold);
    EXPECT_EQ(textAt(p, 13, 8)->size, 10);
    // Design basis without fatigue and welded bars: 772 then 774.
    EXPECT_EQ(textAtOrEmpty(p, 263, 8), t(772) + t(774));

    const std::vector<std::pair<double, std::string>> labels = {
        {26, t(778)}, {44, t(782)},  {62, t(785)},           {80, t(787)},
        {98, t(793)}, {116, t(794)}, {134, "Randabstände:"},
    };
    for (const auto& [y, label] : labels) {
        SCOPED_TRACE(y);
        EXPECT_EQ(textAtOrEmpty(p, 13, y), label);
    }
    EXPECT_EQ(textAtOrEmpty(p, 11, 188), t(1041) + ":");
    EXPECT_EQ(textAtOrEmpty(p, 12, 206), "Randbewehrung:");
    EXPECT_EQ(builder.sketch.sketchTop, 326);

    // Channel: item 1 of the list, L = 150 with two anchors.
    // The slot pieces (" Anker ", " gem. ETA 19/9386", " Lagerware ", "Abstand ", ...) meet the text
    // around them with one blank.
    EXPECT_EQ(textAtOrEmpty(p, 263, 26), "VIRN-ZO 28/15, l = 150mm, 2 Anker gem. ETA 19/9386");
    // Bolt type 1 is "HS ", size 3 is M12, length 60, galvanised 8.8 (grade index 2).
    EXPECT_EQ(textAtOrEmpty(p, 263, 44), "HS M12 x 60, feuerverzinkt 8.8, Lagerware ");
    // h_ef of profile 1 is 45 mm; without the user option one blank follows.
    EXPECT_EQ(textAtOrEmpty(p, 263, 62), "h<sub>ef</sub> = 45 mm ");
    // No stand-off: slot 789 is a copy of 791.
    EXPECT_EQ(textAtOrEmpty(p, 263, 80), "Abstand = 0 mm (kein Abstand), Anbauteildicke = 10 mm");
    EXPECT_EQ(textAtOrEmpty(p, 263, 98),
              "C30/37; f<sub>ck</sub> = 30 N/mm², f<sub>ck,cube</sub> = 37 N/mm², gerissen, normal bewehrt");
    EXPECT_EQ(textAtOrEmpty(p, 263, 116), "d = 240 mm, c<sub>nom</sub> = 25 mm");
    // All four edges missing.
    EXPECT_EQ(textAtOrEmpty(p, 289, 134), "   " + t(765) + ", ");
    EXPECT_EQ(textAtOrEmpty(p, 457, 152), "-x " + t(765));
    EXPECT_EQ(textAtOrEmpty(p, 263, 170), "Schienenüberstand x = 25 mm,");
    EXPECT_EQ(textAtOrEmpty(p, 263, 188), t(765));
    EXPECT_EQ(textAtOrEmpty(p, 263, 206), t(765));

    // 0.85 passing: "OK (", slot 802, " 85.00%)".
    EXPECT_EQ(textAtOrEmpty(p, 13, 905), t(800));
    EXPECT_EQ(textAtOrEmpty(p, 263, 905), "OK (Maximale Auslastung 85.00%)");
    EXPECT_EQ(engine.layout.cursorY, 905);
}

TEST_F(InputDataChapter, FailingDesignPutsSlot801InFront) {
    m->design.results.designOkPerProfile[1] = 0;
    m->design.results.utilisationPerProfile[1] = 1.2345f; // 123.45 % at five significant digits
    builder.WriteInputDataChapter();
    EXPECT_EQ(textAtOrEmpty(page(), 263, 905), " Nachweis nicht OK (Maximale Auslastung 123.45%)");
}

// Page 1 in the report's language: the design basis and the approval of the rule applied (under
// CEN/TS the rule and the approval the closing notes name, never TR 047 and DIN EN 1992-4), the
// verdict word, the brackets of the result and the colon after a composed caption.
TEST(InputDataLanguages, BasisVerdictAndColons) {
    struct Case {
        int language, rule, ok;
        const char* basis;
        const char* result;
        const char* edges; // the caption of the edge distances (slot 1041 and the colon)
    };
    const Case cases[] = {
        {0, 1, 1, "Die Berechnung erfolgt nach EOTA TR 047 und DIN EN 1992-4",
         "OK (Maximale Auslastung 85.00%)", "Randabstände:"},
        {0, 0, 0, "Die Berechnung erfolgt nach CEN / TS 1992 - 4 - 3",
         " Nachweis nicht OK (Maximale Auslastung 85.00%)", "Randabstände:"},
        {1, 0, 1, "Calculation acc. CEN/TS 1992-4-3", "OK (Maximum utilisation 85.00%)", nullptr},
        {2, 1, 1, "计算依据 EOTA TR 047 和 DIN EN 1992-4", "验算满足要求（最大利用率 85.00%）", nullptr},
        {2, 0, 0, "计算依据 CEN/TS 1992-4-3", "验算不满足要求（最大利用率 85.00%）", nullptr},
        {3, 1, 1, "Calcul selon EOTA TR 047 et DIN EN 1992-4",
         " Vérification satisfaite (taux d'utilisation maximal 85.00%)", nullptr},
        {3, 0, 0, "Calcul selon CEN/TS 1992-4-3",
         " Vérification non satisfaite (taux d'utilisation maximal 85.00%)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", rule " << c.rule);
        printdoc::PrintDocument doc;
        printdoc::FixedPitchTextMeasurer measurer;
        ReportPageEngine engine(doc, &measurer);
        auto m = PositionWithResults();
        m->input.designRule = c.rule;
        m->design.results.designOkPerProfile[1] = c.ok;
        ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
        ReportBuilder builder(engine, *m, panel, reportTableReader(c.language));
        builder.words = reportWords(c.language);
        builder.WriteInputDataChapter();
        const auto p = contentTexts(doc);
        EXPECT_EQ(textAtOrEmpty(p, 263, 8), c.basis);
        EXPECT_EQ(textAtOrEmpty(p, 263, 905), c.result);
        const std::string colon = c.language == 2 ? "：" : c.language == 3 ? " :" : ":";
        std::string caption = reportSlotText(c.language, 1041);
        if (c.language == 3) caption.erase(caption.find_last_not_of(' ') + 1);
        EXPECT_EQ(textAtOrEmpty(p, 11, 188), caption + colon);
        if (c.edges) {
            EXPECT_EQ(textAtOrEmpty(p, 13, 134), c.edges);
        }
        // The channel line names the approval of the rule applied: ETA-19/9386 with TR 047, the
        // older ETA-15/6218 (as in the closing notes) under CEN/TS.
        const std::string channel = textAtOrEmpty(p, 263, 26);
        EXPECT_NE(channel.find(c.rule == 1 ? "ETA 19/9386" : "ETA 15/6218"), std::string::npos) << channel;
        EXPECT_EQ(channel.find(c.rule == 1 ? "15/6218" : "19/9386"), std::string::npos) << channel;
    }
}

// The sliding range's Δx stands at 533 after the caption at 433 (its x value 8 further right), and
// one blank (4 units) after a caption wider than that column: the French " Zone de glissement " is
// 19 letters (101 units at the fixed pitch of 16/3 a letter) and ran into the Δ. The Chinese caption
// 滑动区 is followed by Δx one blank after it, not across the gap to 533, and the value ends with
// the full-width stop.
TEST(InputDataLanguages, SlidingRangeClearOfItsCaption) {
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        printdoc::PrintDocument doc;
        printdoc::FixedPitchTextMeasurer measurer;
        ReportPageEngine engine(doc, &measurer);
        auto m = PositionWithResults();
        ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
        ReportBuilder builder(engine, *m, panel, reportTableReader(language));
        builder.words = reportWords(language);
        builder.WriteInputDataChapter();
        const auto p = contentTexts(doc);
        const bool chinese = language == 2;
        std::string caption = reportSlotText(language, 796);
        if (chinese) caption.erase(0, caption.find_first_not_of(' '));
        if (chinese) caption.erase(caption.find_last_not_of(' ') + 1);
        ASSERT_EQ(textAtOrEmpty(p, 433, 170), caption);
        caption.erase(caption.find_last_not_of(' ') + 1);
        const double captionEnd = 433 + measurer.measure("Arial", 8, false, caption).width;
        const auto delta = std::find_if(p.begin(), p.end(), [](const TextAt& t) {
            return t.top == 170 && t.font == "Symbol" && t.text == "D";
        });
        ASSERT_NE(delta, p.end());
        const double from = chinese ? captionEnd + 4 : std::max(533.0, captionEnd + 4);
        EXPECT_GE(delta->left, from);
        EXPECT_LE(delta->left, from + 1);
        EXPECT_EQ(textAtOrEmpty(p, delta->left + 8, 170), chinese ? "x = ±0 mm。" : "x = ±0 mm.");
    }
}

// A reset marker, NaN or minus infinity never prints as a number, nor with a percent sign after the
// words. (Plus infinity is the ratio of a check without resistance and prints as the infinity sign.)
TEST_F(InputDataChapter, UnprintableUtilisationPrintsNotDecisive) {
    for (float u : {kUtilisationStart, std::numeric_limits<float>::quiet_NaN(),
                    -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(u);
        doc.clear();
        m->design.results.utilisationPerProfile[1] = u;
        builder.WriteInputDataChapter();
        EXPECT_EQ(textAtOrEmpty(page(), 263, 905), "OK (Maximale Auslastung nicht maßgebend)");
    }
}

// Variants of the position, each changing the lines it names.
struct Variant {
    const char* name;
    std::function<void(Document&, ReportPanelValues&)> setUp;
    std::function<void(InputDataChapter&, const std::vector<TextAt>&)> check;
    int32_t tableMode = 0; // 1: the capacity-table printout
};

// Two 8 mm bars welded to a galvanised channel, with a hook, leg 150 and welded length 100.
void galvanisedWeldedBarWithHook(Document& m, ReportPanelValues& v) {
    m.input.edgeReinforcementKind = 4;
    m.input.channelMaterial = 1;
    m.input.shearBarDiameters[1] = 8;
    m.input.shearStirrupCounts[1] = 2;
    m.input.shearLegLengths[1] = 150;
    m.derived.weldedRebarLengthPerProfile[1] = 100;
    v.bugelform2Index = 1;
}

TEST_F(InputDataChapter, Variants) {
    const std::vector<Variant> variants = {
        {"stand-off 10 copies slot 790 into 789",
         [](Document& m, ReportPanelValues&) { m.input.standoffDistance = 10; },
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 263, 80),
                       "Abstand = 10 mm, Anbauteildicke = 10 mm"); // slot 790 is ", "
             EXPECT_EQ(f.builder.text(789), f.t(790));
         }},
        {"only c2,2 present",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeC22Present = 1;
             m.input.edgeDistanceC22 = 200;
         },
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 263, 152), "c");
             EXPECT_EQ(textAtOrEmpty(p, 271, 156), "2,1");
             EXPECT_EQ(textAtOrEmpty(p, 287, 152), "-x " + f.t(765) + ", ");
             EXPECT_EQ(textAtOrEmpty(p, 441, 156), "2,2");
             EXPECT_EQ(textAtOrEmpty(p, 457, 152), "-x = 200 mm");
         }},
        {"c1,1 present",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC11 = 60;
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 289, 134), "   = 60 mm,");
         }},
        {"user-defined h_ef",
         [this](Document& m, ReportPanelValues&) {
             m.input.userHefEnabled = 1;
             m.design.calc.hefPerProfile[1] = 60;
             catalog.anchorHeadThicknessPerProfile[1] = 3;
             catalog.hChPerProfile[1] = 15;
         },
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             // Special length 60 + 3 - 15 = 48 mm.
             EXPECT_EQ(textAtOrEmpty(p, 263, 26),
                       "VIRN-ZO 28/15, l = 150mm, 2 Anker (Sonderlänge 48 mm) gem. ETA 19/9386");
             EXPECT_EQ(textAtOrEmpty(p, 263, 62), "h<sub>ef</sub> = 60 mm       " + f.t(1037));
         }},
        {"welded bar with hook, galvanised", galvanisedWeldedBarWithHook,
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             // Hook of an 8 mm bar: 110 mm; L = 150 + 100 + 110 = 360 mm. The welded-bar line comes
             // right after the product lines and moves the rest down by 18.
             EXPECT_EQ(textAtOrEmpty(p, 13, 80), f.t(786));
             EXPECT_EQ(textAtOrEmpty(p, 263, 80),
                       "2x2 Ø8 mm, B500A verzinkt, a<sub>w</sub> = 3 mm, l<sub>b</sub> = "
                       "150 mm, L = 360 mm, " +
                           f.t(834) + "110 mm.");
             EXPECT_EQ(textAtOrEmpty(p, 263, 8), f.t(772) + f.t(775));
             EXPECT_EQ(textAtOrEmpty(p, 263, 224), f.t(765));
             EXPECT_EQ(f.m->geometry.barDrawLength, 110);
         }},
        // The Chinese suffix makes the line Chinese text: its commas are the full-width "，" with no
        // blank around them.
        {"welded bar with hook, galvanised, the suffix in Chinese",
         [](Document& m, ReportPanelValues& v) {
             galvanisedWeldedBarWithHook(m, v);
             v.texts["TForm00_Haupt.galvanisedSuffix"] = " 热镀锌";
         },
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 263, 80),
                       "2x2 Ø8 mm，B500A 热镀锌，a<sub>w</sub> = 3 mm，l<sub>b</sub> = "
                       "150 mm，L = 360 mm，" +
                           f.t(834) + "110 mm.");
         }},
        {"welded bar without hook, stainless",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeReinforcementKind = 4;
             m.input.channelMaterial = 2;
             m.input.shearBarDiameters[1] = 8;
             m.input.shearStirrupCounts[1] = 2;
             m.input.shearLegLengths[1] = 150;
             m.derived.weldedRebarLengthPerProfile[1] = 100;
             m.geometry.barDrawLength = 99;
         },
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             // The steel after the caption's colon, trimmed; L = 150 + 100.
             EXPECT_EQ(textAtOrEmpty(p, 263, 80),
                       "2x2 Ø8 mm, B500NR-1.4571, a<sub>w</sub> = 3 mm, l<sub>b</sub> = "
                       "150 mm, L = 250 mm");
             EXPECT_EQ(f.m->geometry.barDrawLength, 0);
         }},
        {"welded bar, stainless with B500A chosen",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeReinforcementKind = 4;
             m.input.channelMaterial = 2;
             m.input.choices.weldedRebarAChecked = 1;
             m.input.shearBarDiameters[1] = 8;
             m.input.shearStirrupCounts[1] = 2;
             m.input.shearLegLengths[1] = 150;
             m.derived.weldedRebarLengthPerProfile[1] = 100;
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             // the grade ticked is printed, not the stainless grade of the other button
             EXPECT_EQ(textAtOrEmpty(p, 263, 80),
                       "2x2 Ø8 mm, B500A, a<sub>w</sub> = 3 mm, l<sub>b</sub> = 150 mm, L = 250 mm");
         }},
        {"fire",
         [](Document& m, ReportPanelValues&) {
             m.input.fireDesignEnabled = 1;
             m.input.fireResistanceClass = 3;
             m.input.flameDirection = 2;
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 13, 224), "Brand:");
             EXPECT_EQ(textAtOrEmpty(p, 263, 224), "Feuerwiderstand = R90, Beflammung = mehrseitig");
         }},
        {"edge reinforcement kind 2",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeReinforcementKind = 2;
             m.input.reinforcementYieldStrength = 500;
             m.input.edgeBarDiameters[1] = 10;
             m.input.edgeStirrupDiameters[1] = 8;
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             // One blank after each comma, though the slot pieces bring a blank of their own.
             EXPECT_EQ(textAtOrEmpty(p, 277, 206),
                       " = 500 N/mm², gut, Randstab : Ø ≥ 10 mm, Bügel Ø8 mm a ≤ 100 mm.");
         }},
        // No bond condition chosen (an empty list text): the piece goes with its comma, no ", ,".
        {"edge reinforcement kind 2, no bond condition",
         [](Document& m, ReportPanelValues& v) {
             m.input.edgeReinforcementKind = 2;
             m.input.reinforcementYieldStrength = 500;
             m.input.edgeBarDiameters[1] = 10;
             m.input.edgeStirrupDiameters[1] = 8;
             v.items["TForm06_Randbewehrung.CB_Verbund2"] = {"", ""};
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 277, 206),
                       " = 500 N/mm², Randstab : Ø ≥ 10 mm, Bügel Ø8 mm a ≤ 100 mm.");
         }},
        // Kind 3 lists the stirrups per anchor, then e1: the comma closes up to the slot's words.
        {"edge reinforcement kind 3",
         [](Document& m, ReportPanelValues&) {
             m.input.edgeReinforcementKind = 3;
             m.input.reinforcementYieldStrength = 500;
             m.input.reinforcementE1 = 30;
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             const std::string line = textAtOrEmpty(p, 277, 206);
             EXPECT_NE(line.find(" pro Anker, e<sub>1</sub> ≤ 30 mm,"), std::string::npos) << line;
             EXPECT_EQ(line.find(" ,"), std::string::npos) << line;
         }},
        {"hanger stirrups, no bond condition",
         [](Document& m, ReportPanelValues& v) {
             m.input.tensionReinforcementEnabled = 1;
             m.input.reinforcementYieldStrength = 500;
             v.items["TForm05_Zulagebewehrung.CB_Verbund"] = {" ", " "};
         },
         [](InputDataChapter&, const std::vector<TextAt>& p) {
             const std::string line = textAtOrEmpty(p, 277, 188);
             EXPECT_EQ(line.rfind(" = 500 N/mm², Randstab : ", 0), 0u) << line;
             EXPECT_EQ(line.find(", ,"), std::string::npos) << line;
             EXPECT_NE(line.find(" pro Anker, e<sub>1</sub> ≤ "), std::string::npos) << line;
         }},
        {"table mode", [](Document&, ReportPanelValues&) {},
         [](InputDataChapter& f, const std::vector<TextAt>& p) {
             EXPECT_EQ(textAtOrEmpty(p, 13, 8), f.t(776));
             // The stand-off line follows the title; the last line stands at 206 - 3 × 18 = 152.
             EXPECT_EQ(textAtOrEmpty(p, 13, 26), f.t(787));
             EXPECT_EQ(f.builder.sketch.sketchTop, 152 + 80);
             EXPECT_EQ(textAt(p, 13, 905), nullptr);
             // The product lines are not printed; the capacity table takes them as texts.
             const ReportProductLines lines = f.builder.ProductLineTexts();
             EXPECT_EQ(lines.channel, "VIRN-ZO 28/15, l = 150mm, 2 Anker gem. ETA 19/9386");
             EXPECT_EQ(lines.bolt, "HS M12 x 60, feuerverzinkt 8.8, Lagerware ");
             EXPECT_EQ(lines.hef, "h<sub>ef</sub> = 45 mm ");
         },
         1},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        doc.clear();
        restart();
        panel = ScreenOfDefaultPosition(GermanPanel());
        v.setUp(*m, panel);
        engine.frame.reportTableMode = v.tableMode;
        builder.WriteInputDataChapter();
        v.check(*this, page());
    }
}

// Bolt lines by material and grade; any other grade index prints no grade.
TEST_F(InputDataChapter, BoltLineByMaterialAndGrade) {
    struct Case {
        int materialItem, grade, type, doubleSerrated;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 0, "HS M12 x 60, feuerverzinkt 4.6, Lagerware "},
        {0, 2, 2, 0, "HS/QOR M12 x 60, feuerverzinkt 8.8, Lagerware "},
        {1, 3, 1, 0, "HS M12 x 60, Edelstahl A4-50, Lagerware "},
        {1, 4, 1, 1, "HS M12 x 60, Edelstahl A4-70, Doppelkerbzahnschrauben "},
        {0, 4, 1, 0, "HS M12 x 60, feuerverzinkt, Lagerware "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        doc.clear();
        m->input.boltGrade = c.materialItem + 1;
        m->design.results.boltGradeIndexPerProfile[1] = c.grade;
        catalog.boltTypeTable[static_cast<size_t>(m->input.boltGrade)][3][1] = c.type;
        m->input.doubleSerratedBolts = c.doubleSerrated;
        builder.WriteInputDataChapter();
        EXPECT_EQ(textAtOrEmpty(page(), 263, 44), c.expected);
    }
}

// A list read at an index outside it gives an empty text.
TEST_F(InputDataChapter, ListIndexOutsideGivesEmptyText) {
    m->input.fireDesignEnabled = 1;
    m->input.fireResistanceClass = 9;
    m->input.flameDirection = 0;
    builder.WriteInputDataChapter();
    EXPECT_EQ(textAtOrEmpty(page(), 263, 224), "Feuerwiderstand =, Beflammung = ");
}

} // namespace

namespace {

// The text objects of page 1's content band, one dump line each.
std::string contentDump(const printdoc::PrintDocument& doc) {
    std::string out;
    for (const auto& band : doc.page(0).bands)
        if (band->kind == printdoc::BandKind::ColumnHeader)
            for (const auto& o : band->objects)
                out += printdoc::dumpObject(o) + "\n";
    return out;
}

// The input data of the default position, German and English, reviewed by hand: title at (13, 8),
// lines 18 apart from 26 to 206, the result at 905.
TEST(InputDataGolden, DefaultPosition) {
    for (const auto& [language, file] :
         {std::pair{0, "input_data_default_de.txt"}, std::pair{1, "input_data_default_en.txt"}}) {
        SCOPED_TRACE(file);
        printdoc::PrintDocument doc;
        printdoc::FixedPitchTextMeasurer measurer;
        ReportPageEngine engine(doc, &measurer);
        auto m = reporttest::PositionWithResults();
        ReportPanelValues panel = reporttest::ScreenOfDefaultPosition(reporttest::GermanPanel());
        ReportBuilder builder(engine, *m, panel, reportTableReader(language));
        builder.WriteInputDataChapter();
        sketchtest::ExpectGolden(contentDump(doc), file);
    }
}

} // namespace
