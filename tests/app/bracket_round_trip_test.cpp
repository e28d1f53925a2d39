// What the bracket panels show is what the document holds, and what Save as and Open in a fresh
// program give back: the sliding-range box and the loads panel's range tick, the typed dimensions,
// the bracket loads, the bolt grid's names and the bolts after New.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/InputChangeAnswer.h"
#include "panels/BindingTable.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

ui::Form& dimensions(Program& p, int variant) {
    if (variant == 1) return p.app->window<TForm09_1_Konsolenabmessungen>();
    if (variant == 2) return p.app->window<TForm09_2_Konsolenabmessungen>();
    return p.app->window<TForm09_3_Konsolenabmessungen>();
}

ui::Form& loadPanel(Program& p, int variant) {
    if (variant == 1) return p.app->window<TForm10_1_KonsolenBelastung>();
    if (variant == 2) return p.app->window<TForm10_2_KonsolenBelastung>();
    return p.app->window<TForm10_3_KonsolenBelastung>();
}

const char* rangeBox(int variant) {
    return variant == 1 ? "ChB_Kon_Dx" : variant == 2 ? "ChB_2_Kon_Dx" : "ChB_3_Kon_Dx";
}

ui::CheckBox& rangeTick(Program& p) {
    return p.loads().get<ui::CheckBox>("ChB_VerschibDef");
}

// A program folder with the project file the running program saves as and the fresh one opens.
struct Reopen {
    ProgramFolder folder;
    fs::path file = folder.path / "Projects" / "Bracket.qor";
    // Saves the running program's project as the file and ends the program.
    void save(Program& p) {
        p.saveAs(file);
        p.quit();
    }
    Program open() { return Program(folder.path, {file.string()}); }
};

// The bracket's sliding-range box and the loads panel's range tick share the member: the box shows
// it after the bracket is chosen, with the loads panel's tick set before or not; Save as and Open
// give back both, and once the bracket is gone the fresh program's tick is the running one's.
TEST(BracketRoundTrip, SlidingRangeBoxShowsTheSharedMemberAndComesBack) {
    struct Case {
        int variant;
        bool tickedOnLoads; // the loads panel's range ticked before the bracket
        bool tickedOnBracket;
    };
    for (const Case c : {Case{1, true, false}, Case{2, true, false}, Case{3, true, false},
                         Case{1, false, true}, Case{2, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " loads " + std::to_string(c.tickedOnLoads) +
                     " bracket " + std::to_string(c.tickedOnBracket));
        Reopen r;
        std::int32_t member = -1;
        bool tickWithoutBracket = false;
        {
            Program p(r.folder.path);
            Program::tick(rangeTick(p), c.tickedOnLoads);
            p.switchVariant(c.variant);
            ui::CheckBox& box = dimensions(p, c.variant).get<ui::CheckBox>(rangeBox(c.variant));
            EXPECT_EQ(box.checked(), p.m().input.displacementRangeEnabled == 1);
            if (c.tickedOnBracket) Program::tick(box, true);
            EXPECT_EQ(box.checked(), p.m().input.displacementRangeEnabled == 1);
            member = p.m().input.displacementRangeEnabled;
            // the bracket taken away after the store, in a copy of the project
            p.saveAs(r.file);
            const fs::path copy = r.folder.path / "Projects" / "Copy.qor";
            p.saveAs(copy);
            p.switchVariant(0);
            tickWithoutBracket = rangeTick(p).checked();
            EXPECT_EQ(p.m().input.displacementRangeEnabled, tickWithoutBracket ? 1 : 0);
            p.quit();
        }
        Program q = r.open();
        EXPECT_EQ(q.m().input.displacementRangeEnabled, member);
        EXPECT_EQ(dimensions(q, c.variant).get<ui::CheckBox>(rangeBox(c.variant)).checked(), member == 1);
        // without the bracket the loads panel's tick is the channel's range again, as in the running
        // program
        q.switchVariant(0);
        EXPECT_EQ(rangeTick(q).checked(), tickWithoutBracket);
        EXPECT_EQ(q.m().input.displacementRangeEnabled, tickWithoutBracket ? 1 : 0);
    }
}

// A position's load shows its stored sliding range with the panel's events held: whatever the box
// showed before (the other position's range), no click of it runs (its change is never answered)
// and the box and the document hold the stored range.
TEST(BracketRoundTrip, ALoadedPositionShowsItsRangeWithoutTheBoxsClick) {
    struct Case {
        int variant;
        bool stored; // the range of the position loaded; the other position holds the other
    };
    for (const Case c :
         {Case{1, true}, Case{1, false}, Case{2, true}, Case{2, false}, Case{3, true}, Case{3, false}}) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " stored " + std::to_string(c.stored));
        ProgramFolder folder;
        Program p(folder.path);
        p.switchVariant(c.variant);
        ui::CheckBox& box = dimensions(p, c.variant).get<ui::CheckBox>(rangeBox(c.variant));
        Program::tick(box, c.stored);
        p.addPosition("Second");
        p.switchVariant(c.variant);
        Program::tick(box, !c.stored);
        std::vector<InputField> answered;
        p.app->inputChangeAnswer().answered = [&answered](InputField field, WhileCalculating,
                                                          const std::vector<InputStep>&) {
            answered.push_back(field);
        };
        p.switchTo(1);
        p.app->inputChangeAnswer().answered = nullptr;
        EXPECT_EQ(box.checked(), c.stored);
        EXPECT_EQ(p.m().input.displacementRangeEnabled, c.stored ? 1 : 0);
        for (InputField click :
             {InputField::BracketSlidingToleranceGiven, InputField::Bracket3SlidingToleranceGiven,
              InputField::CompressionPointGiven})
            EXPECT_EQ(std::count(answered.begin(), answered.end(), click), 0) << static_cast<int>(click);
        // what the load does answer: the stored tolerance and width, as their exits do
        EXPECT_NE(std::find(answered.begin(), answered.end(), InputField::BracketB), answered.end());
    }
}

// Every number edit of the bracket panels, left with a sign or a separator alone (as the keys can
// type it) or with a text that is no number (as a paste brings it): the first shows the member's
// value again without a word, the second is told in the interface language and the member keeps
// its value. No programmer's message reaches the user.
TEST(BracketRoundTrip, NumberEditsTellNoProgrammersMessage) {
    for (int variant : {1, 2, 3}) {
        ProgramFolder folder;
        Program p(folder.path);
        p.switchVariant(variant);
        const std::string told = p.app->texts().text("TForm00_Haupt", "msgGridCellNotANumber");
        for (ui::Form* window : {&dimensions(p, variant), &loadPanel(p, variant)}) {
            const BindingTable* table = bindingTableOf(window->name());
            ASSERT_NE(table, nullptr);
            for (const ControlBinding& row : table->rows) {
                if (row.kind != BindingKind::DecimalEdit && row.kind != BindingKind::WholeNumberEdit)
                    continue;
                ui::Edit& edit = window->get<ui::Edit>(row.control);
                if (!edit.enabled() || !edit.visible()) continue;
                for (const std::string text : {"-", "+", ",", "-.", "1-2", "x"}) {
                    SCOPED_TRACE(std::string(row.control) + " \"" + text + "\"");
                    p.host.exceptions.clear();
                    const double before = readBound(row, p.m());
                    p.enter(edit, text);
                    if (text.find_first_not_of("+-.,") == std::string::npos) {
                        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
                    } else {
                        ASSERT_EQ(p.host.exceptions.size(), 1u);
                        std::string expected = told;
                        expected.replace(expected.find("%1"), 2, text);
                        EXPECT_EQ(p.host.exceptions.front(), expected);
                    }
                    EXPECT_EQ(readBound(row, p.m()), before);
                }
            }
        }
    }
}

// A whole-number edit of a dimension panel shows the number its member takes ("05" as "5", "-05" as
// "-5"), as it shows it after Open.
TEST(BracketRoundTrip, WholeNumberEditsShowTheNumberTheyHold) {
    struct Case {
        int variant;
        const char* edit;
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{1, "E_KonAr2", "05", "5"}, Case{2, "E_2_KonAnz", "03", "3"},
                         Case{3, "E_3_KonX", "-05", "-5"}, Case{3, "E_3_KonAr2", "007", "7"}}) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        Reopen r;
        {
            Program p(r.folder.path);
            p.switchVariant(c.variant);
            ui::Edit& edit = dimensions(p, c.variant).get<ui::Edit>(c.edit);
            p.enter(edit, c.typed);
            EXPECT_EQ(edit.text(), c.shown);
            r.save(p);
        }
        Program q = r.open();
        EXPECT_EQ(dimensions(q, c.variant).get<ui::Edit>(c.edit).text(), c.shown);
    }
}

// New after a bracket of ten bolts: the bolts beyond the new bracket's two hold what a fresh
// program holds, so that Save as and Open give back the same document.
TEST(BracketRoundTrip, NewKeepsNoBoltOfThePreviousBracket) {
    Reopen r;
    PerLoad running{};
    {
        Program p(r.folder.path);
        p.switchVariant(1);
        p.enter(dimensions(p, 1).get<ui::Edit>("E_KonAnz"), "10");
        ASSERT_EQ(p.m().input.bracketBoltCount, 10);
        // New, the project left unsaved, the new project's file named in its dialog
        p.host.messageAnswers.push_back(ui::ModalResult::No);
        p.host.fileAnswers.push_back((r.folder.path / "Projects" / "New.qor").string());
        p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
        ASSERT_EQ(p.app->session().projectFilePath, (r.folder.path / "Projects" / "New.qor").string());
        p.switchVariant(1);
        running = p.m().input.bracketBoltX;
        for (size_t i = 3; i < running.size(); ++i)
            EXPECT_EQ(running[i], 0.0f) << i;
        r.save(p);
    }
    Program q = r.open();
    EXPECT_EQ(q.m().input.bracketBoltX, running);
}

// The general bracket's bolt names follow the interface language, in the running program as after
// Open, and the stored rows carry the language's prefix.
TEST(BracketRoundTrip, BoltNamesFollowTheLanguage) {
    Reopen r;
    {
        Program p(r.folder.path);
        p.addPosition("Second");
        p.switchVariant(3);
        ui::StringGrid& grid = dimensions(p, 3).get<ui::StringGrid>("StrGrid_3_Kon");
        EXPECT_EQ(grid.cell(0, 1), " Schrauben Nr.1");
        p.switchLanguage(1);
        EXPECT_EQ(grid.cell(0, 0), " Bolt number ");
        EXPECT_EQ(grid.cell(0, 2), " Bolt number 2");
        r.save(p);
    }
    bool stored = false;
    for (const auto& [table, row] : program_run::storedRows(r.file))
        if (table.rfind("Menu09_3_BoltGrid", 0) == 0 && table.find("Second") != std::string::npos) {
            EXPECT_NE(row.find("BoltNames=' Bolt number 1'"), std::string::npos) << row;
            stored = true;
        }
    EXPECT_TRUE(stored);
    Program q = r.open();
    EXPECT_EQ(dimensions(q, 3).get<ui::StringGrid>("StrGrid_3_Kon").cell(0, 2), " Bolt number 2");
}

// A position without a bracket shown after one with a bracket (by a switch or by removing the
// bracket's position) holds a new position's bracket, as the program holds it after Open: the
// bracket typed on the other position does not come back when the bracket is chosen here.
TEST(BracketRoundTrip, APositionWithoutABracketHoldsNoneOfAnothersBracket) {
    for (const bool removeIt : {true, false}) {
        SCOPED_TRACE(removeIt ? "the bracket's position removed" : "switched back");
        Reopen r;
        DocumentState running;
        {
            Program p(r.folder.path);
            p.addPosition("Bracket");
            p.switchVariant(3);
            p.enter(loadPanel(p, 3).get<ui::Edit>("E_3_KonNd"), "200");
            p.enter(dimensions(p, 3).get<ui::Edit>("E_3_KonAr2"), "90");
            if (removeIt)
                p.removePosition(2);
            else
                p.switchTo(1);
            ASSERT_EQ(p.m().input.bracketVariant, 0);
            EXPECT_EQ(p.m().input.bracketNd, 4.0f);
            EXPECT_EQ(p.m().input.bracketAr2, 140.0f);
            running = p.m();
            r.save(p);
        }
        Program q = r.open();
        if (!removeIt) q.switchTo(1);
        EXPECT_EQ(q.m().input.bracketNd, running.input.bracketNd);
        EXPECT_EQ(q.m().input.bracketAr2, running.input.bracketAr2);
        EXPECT_EQ(q.m().input.bracketOffsetDx, running.input.bracketOffsetDx);
    }
}

// A bracket the user takes away leaves none of its inputs in the position: the position holds a new
// position's bracket, as a fresh program holds it after Open (the file keeps no bracket for a
// position without one), and so does the channel panel's bracket rows. Chosen again, the bracket
// comes back from the file as the variant stored it.
TEST(BracketRoundTrip, ABracketTakenAwayLeavesNoneOfItsInputs) {
    struct Case {
        int variant;
        const char* ar2;  // the front projection's edit
        const char* load; // a load edit of the variant
    };
    for (const Case c : {Case{1, "E_KonAr2", "E_KonNd"}, Case{2, "E_2_KonAr2", "E_2_KonNd"},
                         Case{3, "E_3_KonAr2", "E_3_KonMzd"}}) {
        SCOPED_TRACE("variant " + std::to_string(c.variant));
        Reopen r;
        DocumentState running;
        {
            Program p(r.folder.path);
            p.switchVariant(c.variant);
            p.enter(dimensions(p, c.variant).get<ui::Edit>(c.ar2), "1");
            p.enter(loadPanel(p, c.variant).get<ui::Edit>(c.load), "5");
            Program::tick(p.channel().get<ui::CheckBox>("ChB_Langloch"), true);
            p.enter(p.channel().get<ui::Edit>("E_KonsoleEinspanngrad"), "1.7");
            p.enter(p.channel().get<ui::Edit>("E_Zahnschebendicke"), "8");
            ASSERT_EQ(p.m().input.bracketAr2, 1.0f);
            ASSERT_FLOAT_EQ(p.m().input.bracketRestraintFactor, 1.7f);
            p.switchVariant(0);
            // a new position's bracket (the defaults of a new position)
            const ProjectInput& in = p.m().input;
            EXPECT_EQ(in.bracketAr2, 140.0f);
            EXPECT_EQ(in.bracketNd, 4.0f);
            EXPECT_EQ(in.bracketMzd, 0.0f);
            EXPECT_EQ(in.bracketBoltCount, 2);
            EXPECT_EQ(in.bracketOffsetDx, 25.0f);
            EXPECT_EQ(in.bracketRestraintFactor, 1.0f);
            EXPECT_EQ(in.serratedWasherThickness, 5.0f);
            // the hidden bracket rows show them as a fresh program's Open shows them (before, the
            // typed "1.7" stayed in the edit the model no longer held)
            EXPECT_EQ(p.channel().get<ui::Edit>("E_KonsoleEinspanngrad").text(), "1.0");
            EXPECT_EQ(p.channel().get<ui::Edit>("E_Zahnschebendicke").text(), "5");
            running = p.m();
            p.saveAs(r.file);
            // chosen again (in a copy of the project), the bracket the file holds for the position
            p.saveAs(r.folder.path / "Projects" / "Copy.qor");
            p.switchVariant(c.variant);
            EXPECT_EQ(p.m().input.bracketAr2, 1.0f);
            EXPECT_EQ(dimensions(p, c.variant).get<ui::Edit>(c.ar2).text(), "1");
            p.quit();
        }
        Program q = r.open();
        const ProjectInput& a = running.input;
        const ProjectInput& b = q.m().input;
        EXPECT_EQ(b.bracketVariant, 0);
        EXPECT_EQ(b.bracketAr1, a.bracketAr1);
        EXPECT_EQ(b.bracketAr2, a.bracketAr2);
        EXPECT_EQ(b.bracketH, a.bracketH);
        EXPECT_EQ(b.bracketB, a.bracketB);
        EXPECT_EQ(b.bracketAy, a.bracketAy);
        EXPECT_EQ(b.bracketAz, a.bracketAz);
        EXPECT_EQ(b.bracketBoltCount, a.bracketBoltCount);
        EXPECT_EQ(b.bracketBoltX, a.bracketBoltX);
        EXPECT_EQ(b.bracketOffsetDx, a.bracketOffsetDx);
        EXPECT_EQ(b.bracketNd, a.bracketNd);
        EXPECT_EQ(b.bracketMzd, a.bracketMzd);
        EXPECT_EQ(b.bracketRestraintFactor, a.bracketRestraintFactor);
        EXPECT_EQ(b.serratedWasherThickness, a.serratedWasherThickness);
        EXPECT_EQ(q.channel().get<ui::Edit>("E_KonsoleEinspanngrad").text(), "1.0");
        EXPECT_EQ(q.channel().get<ui::Edit>("E_Zahnschebendicke").text(), "5");
    }
}

// A bracket whose bolts the channel cannot give a sliding range (a bolt group wider than the channel,
// a general bracket placed beyond its end) holds the range the running program cut, 0; Open in a
// fresh program shows that range as stored and tells no shortening: the box is for a range the user
// types, and the file holds none. Before, the load ran the edit's exit with its box on every Open.
TEST(BracketRoundTrip, AStoredSlidingRangeOpensWithoutTheShorteningBox) {
    struct Case {
        int variant;
        const char* edit; // the input that puts the bolts beyond the channel
        const char* typed;
    };
    const char* dxEdits[] = {nullptr, "E_Kon_Dx", "E_2_Kon_Dx", "E_3_Kon_Dx"};
    for (const Case c :
         {Case{1, "E_KonAnz", "10"}, Case{2, "E_2_KonAnz", "10"}, Case{3, "E_3_KonX", "550"}}) {
        SCOPED_TRACE("variant " + std::to_string(c.variant));
        Reopen r;
        float running = -1;
        std::string shown;
        {
            Program p(r.folder.path);
            p.switchVariant(c.variant);
            Program::tick(dimensions(p, c.variant).get<ui::CheckBox>(rangeBox(c.variant)), true);
            p.enter(dimensions(p, c.variant).get<ui::Edit>(c.edit), c.typed);
            running = p.m().input.bracketOffsetDx;
            shown = dimensions(p, c.variant).get<ui::Edit>(dxEdits[c.variant]).text();
            r.save(p);
        }
        Program q = r.open();
        const std::string shortened = q.app->texts().text(kMainWindow, "msgSlidingRangeTooLarge");
        for (const auto& message : q.host.messages)
            EXPECT_NE(message.text, shortened);
        EXPECT_EQ(q.m().input.displacementRangeEnabled, 1);
        EXPECT_EQ(q.m().input.bracketOffsetDx, running);
        EXPECT_EQ(dimensions(q, c.variant).get<ui::Edit>(dxEdits[c.variant]).text(), shown);
    }
}

// A plate width typed while the bolts fitted it stays what it was through Save as and Open after a
// larger bolt no longer fits it: the file gives back the width the running program designs with
// (the input checks tell both programs the same), never a width the load widened on its own. The
// width typed is the narrowest the smallest bolt takes ("1" is raised to it).
TEST(BracketRoundTrip, APlateWidthComesBackAsStoredWhenTheBoltsNoLongerFitIt) {
    const char* widths[] = {nullptr, "E_KonB", "E_2_KonB", "E_3_KonB"};
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        Reopen r;
        std::string narrowest;
        {
            Program p(r.folder.path);
            p.switchVariant(variant);
            Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 6);
            ui::ComboBox& bolt = p.channel().get<ui::ComboBox>("CB_Durchmesser");
            Program::choose(bolt, 1);
            ui::Edit& width = dimensions(p, variant).get<ui::Edit>(widths[variant]);
            p.enter(width, "1");
            narrowest = width.text();
            ASSERT_NE(narrowest, "1");
            // the largest bolt the list offers, which needs a wider plate
            Program::choose(bolt, bolt.itemCount() - 1);
            EXPECT_EQ(width.text(), narrowest);
            EXPECT_EQ(p.m().input.bracketB, std::stof(narrowest));
            r.save(p);
        }
        Program q = r.open();
        EXPECT_EQ(q.m().input.bracketB, std::stof(narrowest));
        EXPECT_EQ(dimensions(q, variant).get<ui::Edit>(widths[variant]).text(), narrowest);
    }
}

// Without a sliding range the bracket's Δx edit shows the range the channel leaves the bolt group,
// which the profile's end distance gives: a profile taken up by the list, by the Z41/22 box or by
// the design-rule button shows its own range at once, as Open in a fresh program shows it. The
// channel has a typed length of 1000, so no length change recomputes the range on the way; two
// bolts 100 apart (the new bracket's) leave Δx = (1000 - 100 - 2 e) / 2 = 450 - e, e the end
// distance of the profile taken up.
TEST(BracketRoundTrip, TheSlidingRangeFollowsTheProfileTakenUp) {
    const char* dxEdits[] = {nullptr, "E_Kon_Dx", "E_2_Kon_Dx", "E_3_Kon_Dx"};
    // the Plus box takes up the Plus list's one profile
    enum class Step { ProfileList, Z4122Box, DesignRule, PlusBox };
    for (int variant : {1, 2, 3})
        for (Step step : {Step::ProfileList, Step::Z4122Box, Step::DesignRule, Step::PlusBox}) {
            SCOPED_TRACE("variant " + std::to_string(variant) + " step " + std::to_string(int(step)));
            Reopen r;
            float running = 0;
            {
                Program p(r.folder.path);
                Program::choose(p.channel().get<ui::ComboBox>("CB_TypLange"), 1);
                p.enter(p.channel().get<ui::Edit>("E_Lange"), "1000");
                p.switchVariant(variant);
                if (step == Step::PlusBox)
                    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
                const std::int32_t profile = p.m().input.profileIndex;
                if (step == Step::ProfileList)
                    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
                if (step == Step::Z4122Box) p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
                if (step == Step::DesignRule) p.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
                if (step == Step::PlusBox) p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").click();
                ASSERT_NE(p.m().input.profileIndex, profile);
                ASSERT_EQ(p.m().input.channelLength, 1000.0f);
                const auto taken = static_cast<size_t>(p.m().input.profileIndex);
                const float e = p.m().catalog.profileTable[taken][ProfileColumn::AnchorEndDistance];
                running = p.m().input.bracketOffsetDx;
                EXPECT_EQ(running, 450 - e) << "profile " << taken;
                EXPECT_EQ(dimensions(p, variant).get<ui::Edit>(dxEdits[variant]).text(),
                          std::to_string(static_cast<int>(std::lround(running))));
                r.save(p);
            }
            Program q = r.open();
            EXPECT_EQ(q.m().input.bracketOffsetDx, running);
            EXPECT_EQ(dimensions(q, variant).get<ui::Edit>(dxEdits[variant]).text(),
                      std::to_string(static_cast<int>(std::lround(running))));
        }
}

// The bracket members one variant's panels show and store and another's do not (the upright's
// height and a_z of brackets 1 and 2, the front bracket's a, the general bracket's x and moments,
// the compression point of brackets 1 and 3) are a new position's once the position takes a variant
// without them, by the bracket menu or by a switch to a position that has it: the file keeps them
// only in the rows of the variant that shows them, so a fresh program opens the position with a new
// position's values. Before, the running program kept the values typed in the other variant: a
// general bracket drew and printed the height typed for a front bracket.
TEST(BracketRoundTrip, AVariantHoldsNoneOfTheMembersAnotherVariantAloneShows) {
    struct Typed {
        bool dimension; // in the dimension window, else in the loads window
        const char* edit;
        const char* text;
    };
    struct Case {
        int from, to;
        bool byPositionSwitch; // the other variant is another position's, reached by a switch
        std::vector<Typed> typed;
    };
    const std::vector<Case> cases = {
        {2, 3, false, {{true, "E_2_KonH", "12"}, {true, "E_2_KonA", "60"}, {true, "E_2_KonDS", "90"}}},
        {1, 3, false, {{true, "E_KonH", "70"}, {false, "E_KonAz", "20"}}},
        {3, 1, false, {{true, "E_3_KonX", "-20"}, {false, "E_3_KonAy", "60"}, {false, "E_3_KonMzd", "2"}}},
        {1, 2, false, {{true, "E_KonBp", "30"}, {true, "E_KonCp", "15"}, {false, "E_KonAx", "60"}}},
        {3, 2, false, {{true, "E_3_KonX", "15"}, {false, "E_3_KonMxd", "1.5"}, {false, "E_3_KonAx", "70"}}},
        {2, 1, false, {{true, "E_2_KonA", "60"}, {false, "E_2_KonAy", "90"}}},
        {2, 3, true, {{true, "E_2_KonH", "12"}, {true, "E_2_KonA", "60"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.from) + " to " + std::to_string(c.to) +
                     (c.byPositionSwitch ? " by a position switch" : ""));
        Reopen r;
        DocumentState running;
        {
            Program p(r.folder.path);
            if (c.byPositionSwitch) {
                // position 2 takes the variant first, then position 1 the other and the typing
                p.addPosition("Second");
                p.switchVariant(c.to);
                p.switchTo(1);
            }
            p.switchVariant(c.from);
            for (const Typed& t : c.typed) {
                ui::Form& w = t.dimension ? dimensions(p, c.from) : loadPanel(p, c.from);
                p.enter(w.get<ui::Edit>(t.edit), t.text);
            }
            if (c.byPositionSwitch)
                p.switchTo(2);
            else
                p.switchVariant(c.to);
            ASSERT_EQ(p.m().input.bracketVariant, c.to);
            running = p.m();
            r.save(p);
        }
        Program q = r.open();
        if (c.byPositionSwitch) q.switchTo(2);
        const ProjectInput& a = running.input;
        const ProjectInput& b = q.m().input;
        ASSERT_EQ(b.bracketVariant, c.to);
        EXPECT_EQ(b.bracketH, a.bracketH);
        EXPECT_EQ(b.bracketA, a.bracketA);
        EXPECT_EQ(b.bracketX, a.bracketX);
        EXPECT_EQ(b.bracketBp, a.bracketBp);
        EXPECT_EQ(b.bracketCp, a.bracketCp);
        EXPECT_EQ(b.bracketBoltSpacing, a.bracketBoltSpacing);
        EXPECT_EQ(b.bracketAx, a.bracketAx);
        EXPECT_EQ(b.bracketAy, a.bracketAy);
        EXPECT_EQ(b.bracketAz, a.bracketAz);
        EXPECT_EQ(b.bracketMzd, a.bracketMzd);
        EXPECT_EQ(b.bracketMxd, a.bracketMxd);
        EXPECT_EQ(b.bracketMyd, a.bracketMyd);
        EXPECT_EQ(b.compressionPointGiven, a.compressionPointGiven);
    }
}

} // namespace

// A bracket's bolts carry the tensions its analysis gives for the bolt size the profile takes: an
// input they hang on, changed after a calculation, leaves no tension of that calculation on a bolt, so
// the running program shows the bolts' tensions (loads grid, 3D labels) as a fresh program shows them
// after Open, where the file holds the grid's rows only. The bracket's tension load, fire design (which
// fixes the bolt size) and a typed concrete strength (the analysis takes the concrete's modulus; the
// edit redraws nothing of its own) each change the tensions.
TEST(BracketRoundTrip, TheBoltsTensionsFollowTheirInputsAfterACalculation) {
    struct Change {
        const char* name;
        std::function<void(Program&, int)> apply;
    };
    const Change changes[] = {
        {"tension load 4 -> 8 kN",
         [](Program& p, int variant) {
             p.fold(10); // the bracket's loads panel opened: the results are stale
             p.enter(loadPanel(p, variant).get<ui::Edit>(variant == 1 ? "E_KonNd" : "E_2_KonNd"), "8");
         }},
        {"fire design",
         [](Program& p, int variant) {
             p.fold(10);
             Program::tick(
                 loadPanel(p, variant)
                     .get<ui::CheckBox>(variant == 1 ? "ChB_Brandbelastung" : "ChB_2_Brandbelastung"),
                 true);
         }},
        {"typed concrete strength",
         [](Program& p, int) {
             p.fold(3);
             Program::tick(p.concrete().get<ui::CheckBox>("ChB_zusBeton"), true);
             p.enter(p.concrete().get<ui::Edit>("E_fckcube"), "100");
         }},
    };
    // (variant 3's new bracket is refused until its bolts are placed on the channel)
    for (int variant : {1, 2}) {
        for (const Change& change : changes) {
            SCOPED_TRACE("variant " + std::to_string(variant) + ", " + change.name);
            Reopen r;
            ProfileByLoad running{};
            int bolts = 0;
            {
                Program p(r.folder.path);
                p.switchVariant(variant);
                program_run::Shown shown;
                ASSERT_TRUE(p.calculate(shown))
                    << (p.host.messages.empty() ? "" : p.host.messages.back().text);
                const ProfileByLoad designed = p.m().input.loadNEdPerProfile;
                change.apply(p, variant);
                ASSERT_EQ(p.m().design.results.hasValidResults, 0);
                running = p.m().input.loadNEdPerProfile;
                bolts = p.m().input.loadCount;
                ASSERT_GE(bolts, 2);
                const auto pi = static_cast<size_t>(p.m().input.profileIndex);
                EXPECT_NE(running[pi][1], designed[pi][1]);
                r.save(p);
            }
            Program q = r.open();
            ASSERT_EQ(q.m().input.loadCount, bolts);
            const auto pi = static_cast<size_t>(q.m().input.profileIndex);
            for (size_t j = 1; j <= static_cast<size_t>(bolts); ++j)
                EXPECT_FLOAT_EQ(q.m().input.loadNEdPerProfile[pi][j], running[pi][j]) << "bolt " << j;
        }
    }
}

// A bracket under fatigue, with the hidden load grid on characteristic loads: a load pair of N_g 5 kN
// typed before (its second load takes the first's values in the session only; the file keeps no
// characteristic parts of a bracket's bolts). The bracket's bolt loads are design loads, so each
// anchor's least tension is its design tension (its share of the bolt tensions, as the least
// tension of loads entered as design loads) and the loads' least tension is the bolt's tension; the
// position saved and opened in a fresh program designs the same fatigue ratios and prints the same
// short report. The bracket is chosen as a user reaches it with fatigue on: the position shown
// again after a switch offers the bracket menu.
TEST(BracketRoundTrip, ABracketsFatigueRatiosComeBackFromItsFile) {
    Reopen r;
    ResultArrays running{};
    program_run::Shown runningShown;
    int profile = 0;
    {
        Program p(r.folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "450");
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "300");
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
        Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); // a load pair
        p.typeCell(5, 1, "5");
        ASSERT_FLOAT_EQ(p.m().input.loadNg[2], 5.0f);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
        p.enter(p.loads().get<ui::Edit>("E_Lastschwingbreite"), "2");
        p.addPosition("P2");
        p.switchTo(1);
        ASSERT_EQ(p.m().input.fatigueEnabled, 1);
        ASSERT_TRUE(p.main().get<ui::MenuItem>("KonsoleV1").enabled());
        p.switchVariant(1);
        ASSERT_EQ(p.m().input.fatigueEnabled, 1);
        ASSERT_EQ(p.m().input.designLoadsEntered, 0);
        ASSERT_TRUE(p.calculate(runningShown))
            << (p.host.messages.empty() ? "" : p.host.messages.back().text);
        const ProjectInput& in = p.m().input;
        const ResultArrays& res = p.m().design.results;
        profile = in.profileIndex;
        const auto pi = static_cast<size_t>(profile);
        ASSERT_GE(in.loadCount, 2);
        for (size_t i = 1; i <= static_cast<size_t>(in.anchorCountPerProfile[pi]); ++i)
            EXPECT_FLOAT_EQ(res.anchorNEdMin[i][pi], res.anchorNEd[i][pi]) << "anchor " << i;
        for (size_t j = 1; j <= static_cast<size_t>(in.loadCount); ++j)
            EXPECT_FLOAT_EQ(res.nEdMinPerLoad[pi][j], in.loadNEdPerProfile[pi][j]) << "bolt " << j;
        // the report's sketch labels the bolts with their design tension, not the hidden grid's
        // characteristic parts
        EXPECT_NE(runningShown.report.find("Nd1="), std::string::npos);
        EXPECT_EQ(runningShown.report.find("Ng1="), std::string::npos);
        EXPECT_EQ(runningShown.report.find("Ng2="), std::string::npos);
        running = res;
        r.save(p);
    }
    Program q = r.open();
    q.switchTo(1); // Open shows the last position
    ASSERT_EQ(q.m().input.bracketVariant, 1);
    program_run::Shown reopenedShown;
    ASSERT_TRUE(q.calculate(reopenedShown));
    ASSERT_EQ(q.m().input.profileIndex, profile);
    EXPECT_EQ(reopenedShown, runningShown);
    EXPECT_EQ(reopenedShown.report, runningShown.report);
    const ResultArrays& fresh = q.m().design.results;
    const auto pi = static_cast<size_t>(profile);
    for (size_t i = 1; i <= static_cast<size_t>(q.m().input.anchorCountPerProfile[pi]); ++i) {
        SCOPED_TRACE("anchor " + std::to_string(i));
        EXPECT_FLOAT_EQ(fresh.anchorNEdMin[i][pi], running.anchorNEdMin[i][pi]);
        EXPECT_FLOAT_EQ(fresh.betaNsFatPerAnchor[i][pi], running.betaNsFatPerAnchor[i][pi]);
        EXPECT_FLOAT_EQ(fresh.betaNpFatPerAnchor[i][pi], running.betaNpFatPerAnchor[i][pi]);
        EXPECT_FLOAT_EQ(fresh.betaNcFatPerAnchor[i][pi], running.betaNcFatPerAnchor[i][pi]);
    }
    for (size_t j = 1; j <= static_cast<size_t>(q.m().input.loadCount); ++j)
        EXPECT_FLOAT_EQ(fresh.betaNsFatPerLoad[j][pi], running.betaNsFatPerLoad[j][pi]) << "bolt " << j;
}

// Taking the bracket away after a calculation leaves its first bolt's loads to the channel's single
// load, which holds them as the loads grid shows them (two decimals): the design takes what the grid
// shows, and a reopened file the same.
TEST(BracketRoundTrip, TheSingleLoadAfterTheBracketHoldsWhatTheGridShows) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        Reopen r;
        Program p(r.folder.path);
        p.switchVariant(variant);
        program_run::Shown shown;
        ASSERT_TRUE(p.calculate(shown));
        p.switchVariant(0);
        const ProjectInput& in = p.m().input;
        ASSERT_EQ(in.loadCount, 1);
        ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
        const auto cell = [&grid](int col) { return std::stof(grid.cell(col, 1)); };
        const auto pi = static_cast<size_t>(in.profileIndex);
        EXPECT_FLOAT_EQ(in.loadNEdPerProfile[pi][1], cell(1));
        EXPECT_FLOAT_EQ(in.loadVyEd[1], cell(2));
        EXPECT_FLOAT_EQ(in.loadVxEd[1], cell(3));
        for (size_t q = 1; q <= 10; ++q)
            EXPECT_FLOAT_EQ(in.loadNEdPerProfile[q][1], in.loadNEdPerProfile[pi][1]) << "profile " << q;
        const float nEd = in.loadNEdPerProfile[pi][1];
        r.save(p);
        Program q = r.open();
        EXPECT_FLOAT_EQ(q.m().input.loadNEdPerProfile[pi][1], nEd);
    }
}

// The loads on the channel of a bracket on the floor are its bolts: a load spacing typed for loads
// alone (far beyond the channel) gives way to the bolt spacing when the bracket is chosen, so a plate
// width commit afterwards (refused as no number or taken) leaves the loads where Save as and Open in a
// fresh program put them, and both list the same messages. With the new bracket's two bolts 100 mm
// apart on the 150 mm channel the pair stands at (150 - 100) / 2 = 25 and 25 + 100 = 125.
TEST(BracketRoundTrip, TheBracketsLoadsStandAtItsBoltsAfterAPlateWidthCommit) {
    for (const char* typed : {"12a", "250"}) {
        SCOPED_TRACE(std::string("width ") + typed);
        Reopen r;
        ProjectInput running;
        std::vector<std::string> messages;
        {
            Program p(r.folder.path);
            Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); // a load pair
            p.enter(p.loads().get<ui::Edit>("E_Lastabst"), "99999");
            ASSERT_FALSE(p.messageList().empty()); // the pair lies outside the channel
            program_run::Shown shown;
            ASSERT_FALSE(p.calculate(shown)); // refused: remove the errors first
            p.switchVariant(1);
            EXPECT_EQ(std::stof(p.loads().get<ui::Edit>("E_Lastabst").text()), 100.0f); // the bolt spacing
            p.enter(dimensions(p, 1).get<ui::Edit>("E_KonB"), typed);
            running = p.m().input;
            messages = p.messageList();
            r.save(p);
        }
        EXPECT_EQ(running.channelLength, 150.0f);
        EXPECT_EQ(running.loadCount, 2);
        EXPECT_EQ(running.loadSpacing, 100.0f);
        EXPECT_EQ(running.loadX[1], 25.0f);
        EXPECT_EQ(running.loadX[2], 125.0f);
        Program q = r.open();
        EXPECT_EQ(q.m().input.loadSpacing, running.loadSpacing);
        EXPECT_EQ(q.m().input.loadX[1], running.loadX[1]);
        EXPECT_EQ(q.m().input.loadX[2], running.loadX[2]);
        EXPECT_EQ(q.messageList(), messages);
    }
}

// A bracket chosen again after "Keine Konsole" (or another bracket after it) shows the boxes a
// fresh choice of that bracket shows: the file then holds the position's rows, stored without a
// bracket, and their reload must not lay the channel panel out for no bracket (the stand-off box
// shown, the slotted-hole box hidden).

namespace bracket_variant_again_tests {

namespace {

struct Shown {
    bool visible = false; // seen: the control and every box around it up to its fold
    bool enabled = false;
    bool operator==(const Shown&) const = default;
};

using Boxes = std::map<std::string, Shown>;

void walk(const ui::Control& parent, bool parentVisible, Boxes& out) {
    for (const ui::Control* c : parent.children()) {
        const bool visible = parentVisible && c->visible();
        if (!c->name().empty()) out[c->name()] = {visible, c->enabled()};
        walk(*c, visible, out);
    }
}

// The channel panel's fold and the two bracket folds with every control docked into them, and the
// folds themselves.
Boxes boxes(program_run::Program& p) {
    Boxes out;
    for (int n : {2, 9, 10}) {
        const auto& fold = p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n));
        out[fold.name()] = {fold.visible(), fold.enabled()};
        walk(fold, fold.visible(), out);
    }
    // the loads fold, hidden under a bracket
    const auto& loads = p.main().get<ui::CategoryPanel>("CategoryPanel7");
    out[loads.name()] = {loads.visible(), loads.enabled()};
    return out;
}

// Every control a fresh choice shows is shown alike, with the same enabled state; a control the
// fresh program has not docked (another variant's, docked by an earlier choice) is not seen.
void expectSameBoxes(const Boxes& fresh, const Boxes& again) {
    for (const auto& [name, shown] : again) {
        const auto it = fresh.find(name);
        if (it == fresh.end()) {
            EXPECT_FALSE(shown.visible) << name << " is seen, and a fresh choice has no such control";
            continue;
        }
        EXPECT_EQ(shown.visible, it->second.visible) << name << " visible";
        EXPECT_EQ(shown.enabled, it->second.enabled) << name << " enabled";
    }
    for (const auto& [name, shown] : fresh)
        EXPECT_TRUE(again.count(name) == 1) << name << " missing";
}

} // namespace

TEST(BracketVariantAgain, ABracketChosenAfterNoBracketShowsTheBoxesOfAFreshChoice) {
    for (int first = 1; first <= 3; ++first)
        for (int then = 1; then <= 3; ++then) {
            SCOPED_TRACE("bracket " + std::to_string(first) + ", none, bracket " + std::to_string(then));
            ProgramFolder freshFolder;
            program_run::Program fresh(freshFolder.path);
            fresh.switchVariant(then);
            ASSERT_EQ(fresh.m().input.bracketVariant, then);
            const Boxes expected = boxes(fresh);
            // the fixture's point: a fresh bracket shows the slotted-hole box, not the stand-off box
            ASSERT_TRUE(expected.at("ChB_Langloch").visible);
            ASSERT_FALSE(expected.at("ChB_AbstMont").visible);

            ProgramFolder folder;
            program_run::Program p(folder.path);
            p.switchVariant(first);
            p.switchVariant(0);
            ASSERT_EQ(p.m().input.bracketVariant, 0);
            p.switchVariant(then);
            ASSERT_EQ(p.m().input.bracketVariant, then);
            expectSameBoxes(expected, boxes(p));
            // what the model holds follows what is shown: no stand-off under a bracket
            EXPECT_EQ(p.m().input.choices.standoffMountingTicked, 0);
            EXPECT_EQ(p.m().input.standoffDistance, 0.0f);
        }
}

// A stand-off typed while the position has no bracket is taken out of force by the bracket chosen
// again, as by a bracket chosen the first time.
TEST(BracketVariantAgain, AStandOffTickedWithoutABracketEndsWithTheBracketChosenAgain) {
    ProgramFolder folder;
    program_run::Program p(folder.path);
    p.switchVariant(2);
    p.switchVariant(0);
    p.fold(2);
    program_run::Program::tick(p.channel().get<ui::CheckBox>("ChB_AbstMont"), true);
    p.enter(p.channel().get<ui::Edit>("E_Abstand"), "20");
    ASSERT_EQ(p.m().input.standoffDistance, 20.0f);
    p.switchVariant(2);
    EXPECT_FALSE(p.channel().get<ui::CheckBox>("ChB_AbstMont").checked());
    EXPECT_FALSE(p.channel().get<ui::CheckBox>("ChB_AbstMont").visible());
    EXPECT_TRUE(p.channel().get<ui::CheckBox>("ChB_Langloch").visible());
    EXPECT_EQ(p.m().input.choices.standoffMountingTicked, 0);
    EXPECT_EQ(p.m().input.standoffDistance, 0.0f);
}

} // namespace bracket_variant_again_tests
