// The welded rebar's grade radios of the edge reinforcement show what the channel material gives,
// however the material was set: chosen, opened from a file, or reset by New or a new position. A
// stored tick of a welded-rebar position comes back as it was stored.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ProgramRun.h"

namespace welded_rebar_radios_tests {

using namespace program_run;
// (the program of this header, also where a test batched with this one names another)
using program_run::Program;

namespace {

// The two radios: B500 NR (stainless rebar) and B500A.
struct Radios {
    bool nrTicked, nrEnabled, aTicked, aEnabled;
    std::string aCaption;
    bool operator==(const Radios&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Radios& r) {
    return os << "NR " << (r.nrTicked ? "ticked" : "-") << (r.nrEnabled ? " enabled" : " disabled") << ", A "
              << (r.aTicked ? "ticked" : "-") << (r.aEnabled ? " enabled" : " disabled") << " '" << r.aCaption
              << "'";
}

Radios radios(Program& p) {
    auto& nr = p.edge().get<ui::RadioButton>("RB_AngeschweistBeVA");
    auto& a = p.edge().get<ui::RadioButton>("RB_AngeschweistBeBlanko");
    return {nr.checked(), nr.enabled(), a.checked(), a.enabled(), a.caption()};
}

// What the material gives: stainless offers both grades, NR ticked; galvanised channels take the
// galvanised B500A alone.
const Radios kStainless{true, true, false, true, "B500A"};
const Radios kGalvanised{false, false, true, false, "B500A fv"};

// 54/33 on 300 mm, c1,1 150, a load of 4/2/0, in the material given.
void position(Program& p, bool stainless) {
    p.fold(2);
    if (stainless) Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "54/33");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    p.fold(3);
    Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
    p.enter(p.concrete().get<ui::Edit>("E_Randabstand4"), "150");
    p.fold(7);
    p.typeLoad(1, {"4", "2", "0"});
}

void chooseWelded(Program& p) {
    p.fold(6);
    Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
}

struct OpenCase {
    const char* name;
    bool stainless;
    bool weldedStored; // the position is stored with welded rebar
    bool aTicked;      // and B500A ticked in it
};

const OpenCase kOpenCases[] = {
    {"stainless, stored without welded rebar", true, false, false},
    {"stainless, stored with B500 NR", true, true, false},
    {"stainless, stored with B500A", true, true, true},
    {"galvanised, stored without welded rebar", false, false, false},
    {"galvanised, stored with B500A", false, true, true},
};

} // namespace

// A file opened in a fresh program shows the radios as the program that stored it showed them
// (welded rebar chosen there after the Open where it was not stored), and designs alike.
TEST(WeldedRebarRadios, OpenShowsTheRadiosAsTheStoringProgram) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Welded.qor";
        Radios live;
        Shown designed;
        {
            Program p(folder.path);
            position(p, c.stainless);
            chooseWelded(p);
            EXPECT_EQ(radios(p), c.stainless ? kStainless : kGalvanised);
            if (c.aTicked && c.stainless) p.edge().get<ui::RadioButton>("RB_AngeschweistBeBlanko").click();
            live = radios(p);
            ASSERT_TRUE(p.calculate(designed)) << ::testing::PrintToString(p.messageList());
            if (!c.weldedStored) {
                p.fold(6);
                Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 0);
            }
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        if (c.weldedStored) {
            EXPECT_EQ(radios(q), live) << "as stored";
        } else {
            EXPECT_EQ(radios(q).aCaption, live.aCaption);
            chooseWelded(q);
            EXPECT_EQ(radios(q), live) << "welded rebar chosen after the Open";
        }
        Shown again;
        ASSERT_TRUE(q.calculate(again)) << ::testing::PrintToString(q.messageList());
        EXPECT_EQ(again.report, designed.report);
    }
}

namespace {

// The stirrup shape list and the shape of every profile.
struct Shape {
    int item;
    bool enabled;
    bool everyProfileAsShown;
    bool operator==(const Shape&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << "item " << s.item << (s.enabled ? " enabled" : " locked")
              << (s.everyProfileAsShown ? ", every profile as shown" : ", a profile's shape differs");
}

Shape shape(Program& p) {
    auto& list = p.edge().get<ui::ComboBox>("CB_Bugelform2");
    bool same = true;
    for (int q = 1; q <= 10; ++q)
        same = same &&
               p.m().input.shearStirrupForms[static_cast<size_t>(q)] == static_cast<float>(list.itemIndex());
    return {list.itemIndex(), list.enabled(), same};
}

struct GradeCase {
    const char* name;
    void (*steps)(Program&);
    Shape shown;     // the list after the steps, and the shape of every profile
    const char* leg; // the welded bar's leg of the short report
};

auto& gradeA(Program& p) {
    return p.edge().get<ui::RadioButton>("RB_AngeschweistBeBlanko");
}
auto& gradeNR(Program& p) {
    return p.edge().get<ui::RadioButton>("RB_AngeschweistBeVA");
}

// Welded rebar on a stainless channel, then a grade given by the user or by the material.
// The leg is the anchorage length alpha 0.25 d f_yk / (n f_bd) taken to the next 100 mm above:
// d 8 (the welded rebar's automatic bar), f_yk 500, n 1, f_bd = 2.25 f_ctk,0.05 / gamma_c
// = 2.25 x 2.0 / 1.5 = 3.0 for C30/37 in good bond. Straight (alpha 1.0): 1000 / 3.0 = 333 -> 400;
// hooked (alpha 0.7): 233 -> 300.
const GradeCase kGradeCases[] = {
    {"B500A ticked", [](Program& p) { gradeA(p).click(); }, {1, false, true}, "l<sub>b</sub> = 300 mm"},
    {"B500A, then B500 NR ticked",
     [](Program& p) {
         gradeA(p).click();
         gradeNR(p).click();
     },
     {0, true, true},
     "l<sub>b</sub> = 400 mm"},
    {"hooked chosen in the list, B500A, then B500 NR ticked",
     [](Program& p) {
         Program::choose(p.edge().get<ui::ComboBox>("CB_Bugelform2"), 1);
         gradeA(p).click();
         gradeNR(p).click();
     },
     {0, true, true},
     "l<sub>b</sub> = 400 mm"},
    // (galvanised B500A is no choice: the list stays open, as the position opens)
    {"the channel made galvanised",
     [](Program& p) {
         p.fold(2);
         Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 0);
     },
     {1, true, true},
     "l<sub>b</sub> = 300 mm"},
};

} // namespace

// A grade of the welded rebar that sets the stirrup shape sets it for the design as the list shows
// it: Calculate designs that shape, the store keeps it, and the file opened in a fresh program
// shows and designs the same.
TEST(WeldedRebarRadios, TheShapeAGradeShowsIsDesignedAndStored) {
    for (const GradeCase& c : kGradeCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Shape.qor";
        Shown designed;
        {
            Program p(folder.path);
            position(p, true);
            chooseWelded(p);
            c.steps(p);
            EXPECT_EQ(shape(p), c.shown);
            ASSERT_TRUE(p.calculate(designed)) << ::testing::PrintToString(p.messageList());
            // the welded bar's line names the hook exactly when the list shows it
            EXPECT_EQ(designed.report.find("mit Winkelhaken") != std::string::npos, c.shown.item == 1);
            EXPECT_NE(designed.report.find(c.leg), std::string::npos);
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        // (a galvanised file opened in a fresh program leaves the list open, as a fresh program's
        // B500A does: only the shape is compared)
        const Shape opened = shape(q);
        EXPECT_EQ(opened.item, c.shown.item) << "opened";
        EXPECT_TRUE(opened.everyProfileAsShown) << "opened";
        Shown again;
        ASSERT_TRUE(q.calculate(again)) << ::testing::PrintToString(q.messageList());
        EXPECT_EQ(again.report, designed.report);
    }
}

// New and a new position after a stainless position start galvanised: the radios show it; the
// material chosen again shows the stainless state.
TEST(WeldedRebarRadios, TheResetShowsTheRadiosOfItsMaterial) {
    for (bool added : {false, true}) {
        SCOPED_TRACE(added ? "a new position" : "New");
        ProgramFolder folder;
        Program p(folder.path);
        position(p, true);
        chooseWelded(p);
        ASSERT_EQ(radios(p), kStainless);
        if (added) {
            p.addPosition("Added");
        } else {
            // the input typed went into the working copy: New asks first, answered "Nein"
            p.host.messageAnswers.push_back(ui::ModalResult::No);
            p.host.fileAnswers.push_back((folder.path / "Projects" / "New.qor").string());
            p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
            ASSERT_EQ(p.app->session().projectFilePath, (folder.path / "Projects" / "New.qor").string());
        }
        ASSERT_EQ(p.m().input.channelMaterial, 1);
        EXPECT_EQ(radios(p), kGalvanised);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
        EXPECT_EQ(radios(p), kStainless);
    }
}

} // namespace welded_rebar_radios_tests
