// What the concrete panel shows is what a file gives back: the distance of an edge whose box is
// clear (which the fit to the edge reinforcement may have raised) and the class's designation.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_06_Randbewehrung.h"

namespace concrete_stored_as_shown_tests {

using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

struct EdgeState {
    std::string text;
    bool enabled = false;
    bool ticked = false;
    float distance = 0;
    bool operator==(const EdgeState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EdgeState& e) {
    return os << "\"" << e.text << "\" " << (e.enabled ? "enabled" : "disabled") << " "
              << (e.ticked ? "ticked" : "clear") << " " << e.distance;
}

// Edges 1 (c2,1), 2 (c2,2), 3 (c1,2), 4 (c1,1).
std::vector<EdgeState> edges(program_run::Program& p) {
    const ProjectInput& in = p.m().input;
    const float distance[] = {in.edgeDistanceC21, in.edgeDistanceC22, in.edgeDistanceC12, in.edgeDistanceC11};
    std::vector<EdgeState> out;
    for (int n = 1; n <= 4; ++n) {
        const auto& edit = p.concrete().get<ui::Edit>("E_Randabstand" + std::to_string(n));
        out.push_back({edit.text(), edit.enabled(),
                       p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)).checked(),
                       distance[n - 1]});
    }
    return out;
}

std::unique_ptr<program_run::Program> reopened(program_run::Program& p, ProgramFolder& folder) {
    const fs::path file = folder.path / "Projects" / "Edges.qor";
    p.saveAs(file);
    p.quit();
    return std::make_unique<program_run::Program>(folder.path, std::vector<std::string>{file.string()});
}

} // namespace

// Edge reinforcement kinds chosen with every edge clear: the fit raises c1,2 (kind 4: 425), a later
// kind leaves it raised. The edges' edits, boxes and distances are the same after Save as and Open,
// and ticking c1,2 then shows the raised distance in both programs.
TEST(ConcreteStoredAsShown, AClearEdgeKeepsItsDistanceThroughSaveAndOpen) {
    const std::vector<std::vector<int>> kinds = {{4}, {4, 1}, {3, 0}, {2}};
    for (const auto& chosen : kinds) {
        SCOPED_TRACE(::testing::PrintToString(chosen));
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(6);
        auto& kind = p.edge().get<ui::ComboBox>("CB_RandBewehrung");
        for (int k : chosen)
            program_run::Program::choose(kind, k);
        const std::vector<EdgeState> stored = edges(p);
        auto q = reopened(p, folder);
        EXPECT_EQ(edges(*q), stored);
        q->fold(3);
        program_run::Program::tick(q->concrete().get<ui::CheckBox>("ChB_Randabstand3"), true);
        EXPECT_EQ(q->concrete().get<ui::Edit>("E_Randabstand3").text(), stored[2].text);
    }
}

// Welded rebar (kind 4) fits the clear c1,1 and c1,2 to its leg across the channel, which the cover
// takes part of: a cover typed afterwards fits them again as a position opened with that cover does,
// so the edges show after Save as and Open what they showed at the store. Covers: the highest (a
// typed 99999 held to 100), 60, and the lowest, 20 (the distance fitted for 25 stays).
TEST(ConcreteStoredAsShown, ACoverTypedAfterTheWeldedRebarFitsTheClearEdgesAsOpenDoes) {
    for (const char* cover : {"99999", "60", "20"}) {
        SCOPED_TRACE(cover);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(6);
        program_run::Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
        const std::vector<EdgeState> fitted = edges(p);
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDeckung"), cover);
        const std::vector<EdgeState> stored = edges(p);
        // a larger cover never gives a shorter distance
        for (size_t k = 0; k < stored.size(); ++k)
            EXPECT_GE(stored[k].distance, fitted[k].distance) << "edge " << k + 1;
        auto q = reopened(p, folder);
        EXPECT_EQ(edges(*q), stored);
    }
}

// Welded rebar (kind 4) fits an edge across the channel when one of its steps runs (the kind chosen,
// an edge ticked, a distance, the leg or the cover typed); clearing an edge fits nothing. Open shows
// the distances as stored, fitting nothing either, so a cleared edge shows after Open what it showed
// at the store, and ticking it again gives both programs the same distance to design with.
// c1,1 and c1,2 ticked (150 each) and kind 4: c1,2 is fitted to leg + cover = 400 + 25 = 425 (leg:
// auto bar 8 mm, one bar, alpha 1, f_bd 3.04 of C30/37: 0.25 x 8 x 500 / 3.04 = 329, the next 100
// above); c1,1 then cleared stays 150. Only c1,2 ticked when kind 4 is chosen: the clear c1,1 is
// fitted to 425 and keeps it through a tick and a clear.
TEST(ConcreteStoredAsShown, AnEdgeClearedUnderWeldedRebarComesBackAsShown) {
    struct Step {
        int edge; // 3 c1,2, 4 c1,1, 0 the kind 4 chosen
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* c11; // c1,1 shown at the store, by hand
    };
    const std::vector<Case> cases = {
        {"c1,1 and c1,2 ticked, welded rebar, c1,1 cleared",
         {{4, true}, {3, true}, {0, true}, {4, false}},
         "150"},
        {"c1,2 ticked, welded rebar, c1,1 ticked and cleared",
         {{3, true}, {0, true}, {4, true}, {4, false}},
         "425"},
    };
    const auto play = [](program_run::Program& p, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.edge == 0) {
                p.fold(6);
                program_run::Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
            } else {
                p.fold(3);
                program_run::Program::tick(
                    p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(step.edge)), step.on);
            }
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        play(p, c.steps);
        const std::vector<EdgeState> stored = edges(p);
        EXPECT_EQ(stored[3].text, c.c11);
        EXPECT_EQ(stored[2].text, "425");
        auto q = reopened(p, folder);
        EXPECT_EQ(edges(*q), stored);
        // c1,1 ticked again in the reopened program and in a running one after the same steps
        ProgramFolder otherFolder;
        program_run::Program running(otherFolder.path);
        play(running, c.steps);
        for (program_run::Program* r : {&running, q.get()}) {
            r->fold(3);
            program_run::Program::tick(r->concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
        }
        EXPECT_EQ(edges(*q), edges(running));
        EXPECT_EQ(q->m().input.edgeDistanceC11, running.m().input.edgeDistanceC11);
    }
}

// The member thickness check asks for h_ef + anchor head (the anchor's depth below the channel back
// plus the channel height) with the h_ef the input puts in force, whatever an earlier calculation or
// the options window left as the working h_ef. On 40/25 (head 2 mm): TR 047 h_ef 79, Plus 94,
// Z41/22 70. The running program and the position opened in a fresh program list the same messages.
TEST(ConcreteStoredAsShown, TheMemberThicknessCheckTakesTheHefInForce) {
    struct Case {
        const char* name;
        bool z4122;
        bool plus;
        bool calculateFirst;
        const char* thickness;
        bool tooThin; // derived by hand
    };
    const std::vector<Case> cases = {
        // 79 + 2 = 81 > 80
        {"40/25, 80", false, false, false, "80", true},
        {"40/25, 81", false, false, false, "81", false},
        // Z41/22: 70 + 2 = 72 <= 75, before and after a calculation
        {"Z41/22, 75", true, false, false, "75", false},
        {"Z41/22, a calculation, then 75", true, false, true, "75", false},
        {"Z41/22, 71", true, false, true, "71", true},
        // Plus: 94 + 2 = 96 > 90
        {"Plus, 90", false, true, false, "90", true},
        {"Plus, a calculation, then 96", false, true, true, "96", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(2);
        program_run::Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 3);
        if (c.z4122) p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        if (c.plus) p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").click();
        ASSERT_EQ(p.m().input.profileIndex, 3);
        if (c.calculateFirst) {
            program_run::Shown shown;
            ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
        }
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), c.thickness);
        const std::string tooThin = p.app->texts().text(kMainWindow, "msgMemberTooThin", 0);
        const std::vector<std::string> messages = p.messageList();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), tooThin), c.tooThin ? 1 : 0)
            << ::testing::PrintToString(messages);
        auto q = reopened(p, folder);
        EXPECT_EQ(q->messageList(), messages);
    }
}

namespace {

// The position's row of the concrete table in a file, column by column as text.
std::string storedColumn(const fs::path& file, const std::string& column) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    const auto rows =
        d.query(db::Sql::composed("SELECT CAST(" + column + " AS TEXT) AS v FROM Menu03_Beton"));
    return rows.size() == 1 ? rows[0].text("v") : "rows: " + std::to_string(rows.size());
}

} // namespace

// The concrete's designation names the strengths the design takes: the panel shows it, the file
// stores it and the report prints it, the strengths chosen by class, typed, or opened from a file
// whose row names another class than its strengths hold (C25/30 over C30/37's values, as positions
// saved before they took a class of their own hold them: they design with 30 and 37).
TEST(ConcreteStoredAsShown, TheDesignationNamesTheStrengthsItIsStoredAndPrintedWith) {
    using program_run::Program;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Program>(ProgramFolder&)> enter;
        std::string designation;
        std::string another; // a designation the report must not print
    };
    const Case cases[] = {
        {"class C50/60 from the list",
         [](ProgramFolder& folder) {
             auto p = std::make_unique<Program>(folder.path);
             p->fold(3);
             Program::choose(p->concrete().get<ui::ComboBox>("CB_Beton"), "C50/60");
             return p;
         },
         "C50/60", "C30/37"},
        // fck 31 lies in C30/37 as fck,cube 37 does: fck,cube stays
        {"typed fck 31",
         [](ProgramFolder& folder) {
             auto p = std::make_unique<Program>(folder.path);
             p->fold(3);
             Program::tick(p->concrete().get<ui::CheckBox>("ChB_zusBeton"), true);
             p->enter(p->concrete().get<ui::Edit>("E_fck"), "31");
             return p;
         },
         "C31/37", "C30/37"},
        {"a file naming C25/30 over C30/37's strengths",
         [](ProgramFolder& folder) {
             const fs::path file = folder.path / "Projects" / "Named.qor";
             {
                 Program p(folder.path);
                 p.saveAs(file);
                 p.quit();
             }
             {
                 db::Database d(file.string(), db::OpenMode::ReadWrite);
                 d.execute(db::Sql::composed("UPDATE Menu03_Beton SET BInd = 4, Betongute = 'C25/30'"));
             }
             return std::make_unique<Program>(folder.path, std::vector<std::string>{file.string()});
         },
         "C30/37", "C25/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const std::unique_ptr<Program> p = c.enter(folder);
        EXPECT_EQ(p->m().input.fck, std::stof(c.designation.substr(1)));
        program_run::Shown shown;
        ASSERT_TRUE(p->calculate(shown));
        EXPECT_NE(shown.report.find(c.designation), std::string::npos);
        EXPECT_EQ(shown.report.find(c.another), std::string::npos);
        const fs::path file = folder.path / "Projects" / "Stored.qor";
        p->saveAs(file);
        EXPECT_EQ(storedColumn(file, "Betongute"), c.designation);
        p->quit();
        Program q(folder.path, {file.string()});
        EXPECT_EQ(q.concrete().get<ui::Edit>("E_Betongute").text(), c.designation);
    }
}

namespace {

// The class list's item and text and the class and strengths the document holds.
struct Concrete {
    int item;
    std::string shown;
    int32_t classIndex;
    float fck, fckCube;
    bool operator==(const Concrete&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Concrete& c) {
    return os << "item " << c.item << " \"" << c.shown << "\" class " << c.classIndex << " " << c.fck << "/"
              << c.fckCube;
}

} // namespace

// With typed strengths the hidden class list names the class the strengths fell in, as Open shows
// it, so clearing the box returns both programs to that class's table strengths. By hand (lower
// bounds of each class, fck and fck,cube): fck,cube 50 lies in C40/50 (50 <= 50 < 55) while fck 30
// lies in C30/37, so fck := 50 x 40/50 = 40; fck 31 with fck,cube 37 both lie in C30/37; fck 90
// lies in C90/105 while 37 does not, so fck,cube := 90 x 105/90 = 105.
TEST(ConcreteStoredAsShown, TheHiddenClassListFollowsTypedStrengthsThroughSaveAndOpen) {
    using program_run::Program;
    struct Case {
        const char* name;
        const char* chosenFirst; // a class chosen before the strengths are typed, or none
        const char* edit;
        const char* typed;
        int item; // the class list's item afterwards
        const char* className;
        float fck, fckCube; // the class's table strengths after the box is cleared
    };
    const Case cases[] = {
        {"fck,cube 50", nullptr, "E_fckcube", "50", 6, "C40/50", 40, 50},
        {"C50/60 chosen, then fck 31", "C50/60", "E_fck", "31", 4, "C30/37", 30, 37},
        {"fck 90", nullptr, "E_fck", "90", 13, "C90/105", 90, 105},
    };
    const auto concrete = [](Program& p) {
        const auto& list = p.concrete().get<ui::ComboBox>("CB_Beton");
        const ProjectInput& in = p.m().input;
        return Concrete{list.itemIndex(), list.text(), in.concreteClassIndex, in.fck, in.fckCube};
    };
    const auto untick = [](Program& p) {
        p.fold(3);
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_zusBeton"), false);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Typed.qor";
        Concrete stored, running;
        {
            Program p(folder.path);
            p.fold(3);
            if (c.chosenFirst) Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), c.chosenFirst);
            Program::tick(p.concrete().get<ui::CheckBox>("ChB_zusBeton"), true);
            p.enter(p.concrete().get<ui::Edit>(c.edit), c.typed);
            stored = concrete(p);
            EXPECT_EQ(stored.item, c.item);
            EXPECT_EQ(stored.shown, c.className);
            EXPECT_EQ(stored.classIndex, c.item + 1);
            p.saveAs(file);
            EXPECT_EQ(storedColumn(file, "BInd"), std::to_string(c.item + 1));
            untick(p);
            running = concrete(p);
            p.quit();
        }
        EXPECT_EQ(running, (Concrete{c.item, c.className, c.item + 1, c.fck, c.fckCube}));
        Program q(folder.path, {file.string()});
        EXPECT_EQ(concrete(q).item, stored.item);
        EXPECT_EQ(concrete(q).shown, stored.shown);
        untick(q);
        EXPECT_EQ(concrete(q), running);
    }
}

// The concrete type a file holds is the document's after Open, and the next store writes it again:
// a row without normal-weight concrete leaves both type radios unchecked.
TEST(ConcreteStoredAsShown, TheConcreteTypeComesBackThroughTheDocument) {
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Type.qor";
        {
            program_run::Program p(folder.path);
            p.saveAs(file);
            p.quit();
        }
        {
            db::Database d(file.string(), db::OpenMode::ReadWrite);
            d.execute(db::Sql::composed(std::string("UPDATE Menu03_Beton SET BetonNormal = '") +
                                        (normal ? "true" : "false") + "'"));
        }
        program_run::Program q(folder.path, {file.string()});
        EXPECT_EQ(q.m().input.choices.concreteNormalChecked, normal ? 1 : 0);
        EXPECT_EQ(q.concrete().get<ui::RadioButton>("RB_BetonNormal").checked(), normal);
        EXPECT_FALSE(q.concrete().get<ui::RadioButton>("RB_BetonLeicht").checked());
        const fs::path again = folder.path / "Projects" / "Again.qor";
        q.saveAs(again);
        EXPECT_EQ(storedColumn(again, "BetonNormal"), normal ? "true" : "false");
        EXPECT_EQ(storedColumn(again, "BetonLeicht"), "false");
        EXPECT_EQ(storedColumn(again, "BetonRohdichteEnable"), "false");
        EXPECT_EQ(storedColumn(again, "BetonRohdichte"), "-1");
    }
}

} // namespace concrete_stored_as_shown_tests
