// A design the program lets the user print passes the program's own input checks for the profile,
// bolt size and length it took, and the position saved and opened again in a fresh program designs
// the same; a position no bolt size carries is refused in both programs with the message of the
// check the bolt fails, and shows no results. On "auto" the design takes only sizes whose longest
// bolt spans the fixture and, with a bracket, whose clearance the bracket's bolts keep from the plate
// ends. A Calculate with nothing acting prints no sliding range of an earlier run.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/InputChecks.h"
#include "model/RulesBolt.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"

namespace designed_bolt_checks {

namespace {

using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

// What a Calculate from the toolbar showed, with the results window confirmed by Weiter.
struct Calculated {
    bool designed = false;         // the results window came (else a message box)
    std::vector<std::string> rows; // the results tree's profile rows: designation | utilisation
    std::string box;               // the message box that came instead
    std::vector<std::string> messages;
    bool reports = false; // Kurzform and Langform enabled
    bool resultsFoldOpen = false;
    int profile = 0;
    int boltSize = 0;
    float boltLength = 0;
};

// In the results window the row of the profile whose name holds `pick` is clicked first (none: the
// proposal stays).
Calculated calculate(Program& p, const std::string& pick = {}) {
    Calculated c;
    const size_t boxes = p.host.messages.size();
    p.host.modalAnswers.push_back([&c, &pick](ui::Form& form) {
        c.designed = true;
        auto& w = static_cast<TFormErgebnis&>(form);
        ui::TreeView& tree = w.get<ui::TreeView>("VST");
        for (const auto& root : tree.roots())
            c.rows.push_back(tree.cellText(*root, 0) + " | " + tree.cellText(*root, 1));
        if (!pick.empty())
            for (const auto& root : tree.roots())
                if (TFormErgebnis::record(*root).name.find(pick) != std::string::npos)
                    tree.clickCell(*root, 0);
        w.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!c.designed) p.host.modalAnswers.clear();
    if (p.host.messages.size() > boxes) c.box = p.host.messages.back().text;
    c.messages = p.messageList();
    c.reports =
        p.main().get<ui::MenuItem>("Kurzform").enabled() && p.main().get<ui::MenuItem>("Langform").enabled();
    c.resultsFoldOpen = !p.main().get<ui::CategoryPanel>("CategoryPanel8").collapsed();
    c.profile = p.m().input.profileIndex;
    c.boltSize = p.m().input.boltSizePerProfile[static_cast<size_t>(c.profile)];
    c.boltLength = p.m().input.boltLength;
    return c;
}

// The position saved as a file, the program ended, the file opened in a fresh program there and
// calculated.
Calculated reopenedAndCalculated(Program& p, const ProgramFolder& folder) {
    const fs::path file = folder.path / "Projects" / "Reopened.qor";
    p.saveAs(file);
    p.quit();
    Program q(folder.path, {file.string()});
    return calculate(q);
}

bool lists(const std::vector<std::string>& messages, const std::string& message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

std::string text(Program& p, const char* id) {
    return p.app->texts().text(kMainWindow, id);
}

// The running and the reopened program agree: the same rows, bolt and length, or both refused with
// the same messages. A refusal shows no results: no results window, the results fold shut, the
// reports disabled.
void expectSameOutcome(const Calculated& running, const Calculated& reopened) {
    EXPECT_EQ(running.designed, reopened.designed);
    EXPECT_EQ(running.rows, reopened.rows);
    EXPECT_EQ(running.messages, reopened.messages);
    EXPECT_EQ(running.reports, reopened.reports);
    if (running.designed && reopened.designed) {
        EXPECT_EQ(running.boltSize, reopened.boltSize);
        EXPECT_EQ(running.boltLength, reopened.boltLength);
    }
    for (const Calculated* c : {&running, &reopened})
        if (!c->designed) {
            EXPECT_FALSE(c->reports);
            EXPECT_FALSE(c->resultsFoldOpen);
        }
}

// ---- The fixture thickness -------------------------------------------------------------------------

// The longest bolt of a size spans the fixture, the bolt's allowance inside the channel (a, the
// profile's) and above the fixture (k, the size's); the length the design takes is the required
// length rounded up to the next standard length. For 28/15 (a = 2.2): M8 (k = 11.3, longest 200)
// spans up to 186.5 mm, M10 (k = 13.9, longest 300) 283.9, M12 (k = 17.3, longest 300) 280.5. For
// 40/25 (a = 6, "auto" from M10): M8 spans 182.7, M10 280.1, M16 (k = 21.8, longest 300) 272.2.
TEST(DesignedBoltChecks, FixtureThicknessOnEveryBoltChoiceDesignsWhatTheFileDesigns) {
    struct Case {
        const char* profile;
        const char* bolt;
        const char* fixture;
        int size;                      // the size designed, 0 when refused
        int length;                    // the bolt length designed
        const char* tension = nullptr; // load 1's N_Ed (kN); the fresh program's load otherwise
    };
    const Case cases[] = {
        // 60 + 2.2 + 11.3 = 73.5 -> 75; 113.5 -> 125; 163.5 -> 200 (the controls: M8, 55.38 %)
        {"28/15", "auto", "60", 1, 75},
        {"28/15", "auto", "100", 1, 125},
        {"28/15", "auto", "150", 1, 200},
        // M8 cannot span 250: the smallest size that can, M10: 250 + 2.2 + 13.9 = 266.1 -> 300
        {"28/15", "auto", "250", 2, 300},
        // no size of 28/15 spans 290
        {"28/15", "auto", "290", 0, 0},
        {"28/15", "M8", "60", 1, 75},
        {"28/15", "M8", "250", 0, 0},
        {"28/15", "M10", "250", 2, 300},
        // 60 + 2.2 + 17.3 = 79.5 -> 80; 250 + 19.5 = 269.5 -> 300
        {"28/15", "M12", "60", 3, 80},
        {"28/15", "M12", "250", 3, 300},
        // 38/17 (a = 3, "auto" M10..M16): M12 spans 279.7, M16 275.2. A tension of 30 kN needs M16:
        // with 60, 60 + 3 + 21.8 = 84.8 -> 100; 278 leaves M10 and M12, so the load needs a size
        // the fixture refuses
        {"38/17", "auto", "60", 4, 100, "30"},
        {"38/17", "auto", "278", 0, 0, "30"},
        // 150 + 6 + 13.9 = 169.9 -> 200; 269.9 -> 300
        {"40/25", "auto", "150", 2, 200},
        {"40/25", "auto", "250", 2, 300},
        // 60 + 6 + 21.8 = 87.8 -> 100; 277.8 -> 300
        {"40/25", "M16", "60", 4, 100},
        {"40/25", "M16", "250", 4, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.bolt + " fixture " + c.fixture + " N " +
                     (c.tension ? c.tension : "-"));
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), c.profile);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), c.bolt);
        p.enter(p.channel().get<ui::Edit>("E_Anbauteildicke"), c.fixture);
        if (c.tension) {
            p.fold(7);
            p.typeLoad(1, {c.tension});
        }
        const Calculated running = calculate(p);
        const std::string refusal = text(p, "msgNoBoltForSpacingAndFixture");
        if (c.size == 0) {
            EXPECT_FALSE(running.designed);
            EXPECT_EQ(running.box, text(p, "msgRemoveErrors"));
            EXPECT_TRUE(lists(running.messages, refusal));
        } else {
            ASSERT_TRUE(running.designed) << running.box;
            EXPECT_TRUE(running.reports);
            EXPECT_FALSE(lists(running.messages, refusal));
            EXPECT_EQ(running.boltSize, c.size);
            EXPECT_EQ(running.boltLength, static_cast<float>(c.length));
        }
        if (std::string(c.profile) == "28/15" && c.size == 1 && !c.tension) {
            ASSERT_FALSE(running.rows.empty());
            EXPECT_NE(running.rows[0].find("55.38"), std::string::npos) << running.rows[0];
        }
        expectSameOutcome(running, reopenedAndCalculated(p, folder));
    }
}

// ---- The bracket's bolts at the plate ends ---------------------------------------------------------

// Bracket variant 1 with 2 bolts 100 apart on a plate b wide: the outer bolts stand at
// x = (b - 100) / 2 from each plate end. A bolt of size m needs half its diameter + 10 mm: M12 16,
// M16 18, M20 20. On 49/30 and 54/33 "auto" starts at M12: b = 130 (x = 15) leaves no size. 72/49's
// plate and bolt spacing are widened by the panel (its sizes start at M20): whatever it takes, the
// designed size's clearance holds, or both programs refuse.
TEST(DesignedBoltChecks, BracketBoltsKeepTheClearanceOfTheDesignedSize) {
    struct Case {
        const char* profile;
        int b;
        const char* nd;
        const char* ratio; // the design's utilisation (M12), "" when refused, nullptr: not fixed
    };
    std::vector<Case> cases;
    const char* loads[] = {"8", "30", "60"};
    // The controls: what the program designed for b = 132..136 before the bolt range was bounded by
    // the checks (M12 at every load, whose 16 mm these plates leave), by b and load.
    const char* ratios49[3][3] = {
        {"10.89", "36.82", "72.18"}, {"10.61", "35.76", "70.08"}, {"10.35", "34.77", "68.09"}};
    const char* ratios54[3][3] = {
        {"6.23", "15.80", "30.98"}, {"6.16", "15.35", "30.08"}, {"6.08", "14.92", "29.23"}};
    for (int b : {130, 132, 134, 136})
        for (int n = 0; n < 3; ++n) {
            const int k = (b - 132) / 2;
            cases.push_back({"49/30", b, loads[n], b == 130 ? "" : ratios49[k][n]});
            cases.push_back({"54/33", b, loads[n], b == 130 ? "" : ratios54[k][n]});
            cases.push_back({"72/49", b, loads[n], nullptr});
        }
    // a tension whose bracket bolt needs M16 (18 mm) on the plate of 134 (17 mm): refused
    cases.push_back({"49/30", 134, "300", ""});
    cases.push_back({"54/33", 134, "300", ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " b " + std::to_string(c.b) + " Nd " + c.nd);
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), c.profile);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "450");
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "300");
        p.switchVariant(1);
        auto& plate = p.app->window<TForm09_1_Konsolenabmessungen>();
        p.enter(plate.get<ui::Edit>("E_KonAnz"), "2");
        p.enter(plate.get<ui::Edit>("E_KonDS"), "100");
        p.enter(plate.get<ui::Edit>("E_KonB"), std::to_string(c.b));
        auto& loadsPanel = p.app->window<TForm10_1_KonsolenBelastung>();
        p.enter(loadsPanel.get<ui::Edit>("E_KonNd"), c.nd);
        p.enter(loadsPanel.get<ui::Edit>("E_KonVyd"), "2");
        if (c.ratio) {
            ASSERT_EQ(p.m().input.bracketBoltX[1], static_cast<float>(c.b - 100) / 2);
        }

        const Calculated running = calculate(p);
        if (c.ratio && *c.ratio == '\0') {
            EXPECT_FALSE(running.designed);
            EXPECT_TRUE(lists(running.messages, text(p, "msgBoltPositionIncorrect")));
        } else if (c.ratio) {
            ASSERT_TRUE(running.designed) << running.box;
            EXPECT_TRUE(running.reports);
            EXPECT_EQ(running.boltSize, 3);
            ASSERT_FALSE(running.rows.empty());
            EXPECT_NE(running.rows[0].find(c.ratio), std::string::npos) << running.rows[0];
        }
        if (running.designed) {
            // the designed size's clearance from both plate ends
            const float clearance = p.m().catalog.boltDimensionTable[static_cast<size_t>(running.boltSize)]
                                                                    [BoltColumn::HalfNominalDiameter] +
                                    10;
            EXPECT_GE(p.m().input.bracketBoltX[1], clearance);
            EXPECT_LE(p.m().input.bracketBoltX[2], p.m().input.bracketB - clearance);
        }
        expectSameOutcome(running, reopenedAndCalculated(p, folder));
    }
}

// Over every profile the list offers, with the plate of 130 (x = 15): a profile whose smallest size
// is M12 or more has no size whose clearance the bolts keep, so its row fails and the proposal passes
// it by; 28/15 (M8, 14 mm) takes the bolts.
TEST(DesignedBoltChecks, AllChannelsSkipsAProfileNoBoltSizeFits) {
    ProgramFolder folder;
    Program p(folder.path);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "450");
    p.fold(3);
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "300");
    p.switchVariant(1);
    auto& plate = p.app->window<TForm09_1_Konsolenabmessungen>();
    p.enter(plate.get<ui::Edit>("E_KonAnz"), "2");
    p.enter(plate.get<ui::Edit>("E_KonDS"), "100");
    p.enter(plate.get<ui::Edit>("E_KonB"), "130");
    auto& loadsPanel = p.app->window<TForm10_1_KonsolenBelastung>();
    p.enter(loadsPanel.get<ui::Edit>("E_KonNd"), "8");
    p.enter(loadsPanel.get<ui::Edit>("E_KonVyd"), "2");
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "Alle");

    const Calculated running = calculate(p);
    ASSERT_TRUE(running.designed) << running.box;
    const ResultArrays& r = p.m().design.results;
    for (int q : {4, 5, 6})
        EXPECT_EQ(r.designOkPerProfile[static_cast<size_t>(q)], 0) << q;
    const int proposed = p.m().input.profileIndex;
    EXPECT_FALSE(proposed == 4 || proposed == 5 || proposed == 6) << proposed;
    const int size = p.m().input.boltSizePerProfile[static_cast<size_t>(proposed)];
    ASSERT_GE(size, 1);
    EXPECT_GE(p.m().input.bracketBoltX[1],
              p.m().catalog.boltDimensionTable[static_cast<size_t>(size)][BoltColumn::HalfNominalDiameter] +
                  10);
    EXPECT_TRUE(running.reports);
}

// ---- The reports beside an error of the design's own checks ----------------------------------------

// Two loads 50 mm apart on 28/15 and "auto": the checks before the design judge the load spacing
// with M8 (least spacing 40). A tension of 25 kN a load needs M12 (least spacing 60): the design's
// own checks refuse the spacing, as the position stored with M12 and opened again refuses it, so
// the reports stay disabled.
TEST(DesignedBoltChecks, ReportsStayDisabledWhileTheDesignsOwnChecksListAnError) {
    ProgramFolder folder;
    Program p(folder.path);
    p.fold(7);
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); // a pair of loads
    p.enter(p.loads().get<ui::Edit>("E_Lastabst"), "50");
    p.typeLoad(1, {"25", "0", "0"});
    const Calculated running = calculate(p);
    ASSERT_TRUE(running.designed) << running.box;
    ASSERT_EQ(running.boltSize, 3) << "the tension is meant to need M12";
    EXPECT_FALSE(running.reports);
    // the position stored with M12 lists the spacing and is refused
    const Calculated reopened = reopenedAndCalculated(p, folder);
    EXPECT_FALSE(reopened.designed);
    // and the running program's message list says why its reports stay disabled: every message of
    // the refusal stands there too
    ASSERT_FALSE(reopened.messages.empty());
    for (const std::string& message : reopened.messages)
        EXPECT_NE(std::find(running.messages.begin(), running.messages.end(), message),
                  running.messages.end())
            << message;
}

// ---- A Calculate refused after a design its own checks fault ---------------------------------------

// All channels on the default channel of 150 mm: in the results window the user takes 52/34, whose
// anchors that channel cannot space, so the design's own checks list the spacing and the reports stay
// disabled. The next Calculate, nothing changed, is refused by the checks with the spacing listed:
// then no result of that design stays in force, as after any refusal (no results window, the results
// fold shut, the reports disabled, no valid results for the drawing, the file or the next checks).
TEST(DesignedBoltChecks, ACalculateRefusedAfterADesignWithAnErrorLeavesNoResults) {
    ProgramFolder folder;
    Program p(folder.path);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "Alle");
    const Calculated designed = calculate(p, "52/34");
    ASSERT_TRUE(designed.designed) << designed.box;
    ASSERT_TRUE(lists(designed.messages, text(p, "msgAnchorSpacingTooSmall")));
    ASSERT_FALSE(designed.reports);
    ASSERT_EQ(p.m().design.results.hasValidResults, 1);

    const Calculated refused = calculate(p);
    EXPECT_FALSE(refused.designed);
    EXPECT_EQ(refused.box, text(p, "msgRemoveErrors"));
    EXPECT_EQ(refused.messages, designed.messages);
    EXPECT_FALSE(refused.reports);
    EXPECT_FALSE(refused.resultsFoldOpen);
    EXPECT_EQ(p.m().design.results.hasValidResults, 0);
}

// A bracket load typed and still in its edit when Calculate is pressed: the Calculate commits it and,
// refused, the bolts take it; the message list names what they carry then, as the position opened
// again lists it. The general bracket as it starts stands off the channel (loads outside), and a
// V_xd of -5 kN gives its bolts loads along the channel, which 28/15 does not take.
TEST(DesignedBoltChecks, ARefusedCalculateListsTheBracketLoadItCommitted) {
    ProgramFolder folder;
    Program p(folder.path);
    p.switchVariant(3);
    ui::Edit& vxd = p.app->window<TForm10_3_KonsolenBelastung>().get<ui::Edit>("E_3_KonVxd");
    vxd.setFocus();
    vxd.setText("-5");
    const Calculated running = calculate(p);
    ASSERT_FALSE(running.designed);
    EXPECT_TRUE(lists(running.messages, text(p, "msgLongitudinalLoadNeedsOption")))
        << running.messages.size();
    expectSameOutcome(running, reopenedAndCalculated(p, folder));
}

// ---- Nothing acting after a design --------------------------------------------------------------------

// The short report of a Calculate with nothing acting, after a calculation with loads, is the one a
// fresh program prints for that position: no sliding range of the earlier run ("x = ±50 mm").
TEST(DesignedBoltChecks, ShortReportWithNothingActingHoldsNoEarlierSlidingRange) {
    auto loads = [](Program& p, const std::vector<std::string>& values) {
        p.fold(7);
        p.typeLoad(1, values);
    };
    program_run::Shown afterLoads;
    {
        ProgramFolder folder;
        Program p(folder.path);
        loads(p, {"8", "3", "0"});
        program_run::Shown loaded;
        ASSERT_TRUE(p.calculate(loaded));
        ASSERT_GT(p.m().derived.loadTravelPerProfile[1], 0.0f);
        loads(p, {"0", "0", "0"});
        ASSERT_TRUE(p.calculate(afterLoads));
        EXPECT_EQ(p.m().derived.loadTravelPerProfile[1], 0.0f);
    }
    ProgramFolder folder;
    Program fresh(folder.path);
    loads(fresh, {"0", "0", "0"});
    program_run::Shown freshShown;
    ASSERT_TRUE(fresh.calculate(freshShown));
    EXPECT_EQ(afterLoads.report, freshShown.report);
}

// ---- The capacity table's sliding range -------------------------------------------------------------

// The texts of the capacity table's printout, shown from the toolbar.
std::string capacityTablePrintout(Program& p) {
    std::string text;
    auto& report = p.app->window<TForm_FR>();
    p.host.modalAnswers.push_back([&](ui::Form&) {
        const printdoc::PrintDocument& doc = report.document();
        auto read = [&](const std::vector<printdoc::ReportObject>& objects) {
            for (const printdoc::ReportObject& o : objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) text += t->text + "\n";
        };
        for (int i = 0; i < doc.pageCount(); ++i) {
            for (const auto& band : doc.page(i).bands)
                read(band->objects);
            read(doc.page(i).objects);
        }
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_FRTabelle").click();
    p.host.modalAnswers.clear();
    return text;
}

// The capacity table's printout states the sliding range its own runs scan (each run has loads
// acting), whatever the last Calculate left: a fresh program opening the position prints the same.
// Default position: L = 150, e = 25, one load at 75.
//   no displacement range: 25 .. 125, half of it 50 mm;
//   range 10: left = right = 10 (75 - 10 >= 25, 75 + 10 <= 125), 65 .. 85, half of it 10 mm.
TEST(DesignedBoltChecks, CapacityTablePrintsTheSlidingRangeOfItsRuns) {
    struct Case {
        const char* what;
        std::function<void(Program&)> afterDesign;
        const char* travel;
    };
    const Case cases[] = {
        {"a Calculate with nothing acting after it",
         [](Program& p) {
             p.fold(7);
             p.typeLoad(1, {"0", "0", "0"});
             program_run::Shown shown;
             ASSERT_TRUE(p.calculate(shown));
             ASSERT_EQ(p.m().derived.loadTravelPerProfile[1], 0.0f);
         },
         "50"},
        {"a displacement range typed after it",
         [](Program& p) {
             p.fold(7);
             Program::tick(p.loads().get<ui::CheckBox>("ChB_VerschibDef"), true);
             p.enter(p.loads().get<ui::Edit>("E_VerschibDef"), "10");
         },
         "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "table.qor";
        {
            Program p(folder.path);
            p.fold(7);
            p.typeLoad(1, {"8", "3", "0"});
            program_run::Shown designed;
            ASSERT_TRUE(p.calculate(designed));
            ASSERT_EQ(p.m().derived.loadTravelPerProfile[1], 50.0f);
            c.afterDesign(p);
            const std::string stated = std::string("x = \xC2\xB1") + c.travel + " mm.";
            const std::string running = capacityTablePrintout(p);
            ASSERT_EQ(p.m().design.capacity.storedTableCount, 1) << p.host.messages.size();
            EXPECT_NE(running.find(stated), std::string::npos) << stated << "\n" << running;
            p.saveAs(file);
            p.quit();
            Program fresh(folder.path, {file.string()});
            const std::string opened = capacityTablePrintout(fresh);
            EXPECT_NE(opened.find(stated), std::string::npos) << stated << "\n" << opened;
        }
    }
}

// The capacity table's printout states the h_ef its runs take (its sketch's "hef=", as its product
// lines do), not one an earlier design took for other input: a fresh program opening the position
// prints the same. 40/25 under the default rules: h_ef 79, with the plus channel 94 (catalog rows).
TEST(DesignedBoltChecks, CapacityTablePrintsTheHefOfItsRuns) {
    struct Case {
        bool plusAtDesign;
        bool plusAtTable;
        const char* hef;
        const char* notHef;
    };
    const Case cases[] = {{true, false, "hef=79", "hef=94"}, {false, true, "hef=94", "hef=79"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("plus channel at the design ") + (c.plusAtDesign ? "on" : "off"));
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "hef.qor";
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
        Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), c.plusAtDesign);
        p.fold(7);
        p.typeLoad(1, {"8", "3", "0"});
        program_run::Shown designed;
        ASSERT_TRUE(p.calculate(designed));
        p.fold(2);
        Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), c.plusAtTable);
        const std::string running = capacityTablePrintout(p);
        ASSERT_EQ(p.m().design.capacity.storedTableCount, 1);
        EXPECT_NE(running.find(c.hef), std::string::npos) << running;
        EXPECT_EQ(running.find(c.notHef), std::string::npos) << running;
        p.saveAs(file);
        p.quit();
        Program fresh(folder.path, {file.string()});
        const std::string opened = capacityTablePrintout(fresh);
        EXPECT_NE(opened.find(c.hef), std::string::npos) << opened;
        EXPECT_EQ(opened.find(c.notHef), std::string::npos) << opened;
    }
}

// A channel with more anchors than a calculation holds (100 anchors typed on a typed length of
// 99999 mm: spaced 1010 mm, past the profile's largest spacing, so its count is raised to several
// hundred) is refused by the capacity table as by Calculate: the
// check's message in the list and the box, no programmer's message.
TEST(DesignedBoltChecks, CapacityTableRefusesAChannelWithMoreAnchorsThanACalculationHolds) {
    ProgramFolder folder;
    Program p(folder.path);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_TypLange"), 1);
    p.enter(p.channel().get<ui::Edit>("E_Lange"), "99999");
    Program::tick(p.channel().get<ui::CheckBox>("ChB_AnzahlAnker"), true);
    p.enter(p.channel().get<ui::Edit>("E_AnzahlAnker"), "100");
    ASSERT_GT(p.m().input.anchorCountPerProfile[static_cast<size_t>(p.m().input.profileIndex)], 50);
    const size_t boxes = p.host.messages.size();
    capacityTablePrintout(p);
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    ASSERT_EQ(p.host.messages.size(), boxes + 1);
    EXPECT_EQ(p.host.messages.back().text, p.app->texts().text(kMainWindow, "msgRemoveErrors"));
    const std::vector<std::string> listed = p.messageList();
    const std::string tooMany = p.app->texts().text(kMainWindow, "msgTooManyAnchors");
    EXPECT_NE(std::find(listed.begin(), listed.end(), tooMany), listed.end()) << tooMany;
}

} // namespace

} // namespace designed_bolt_checks
