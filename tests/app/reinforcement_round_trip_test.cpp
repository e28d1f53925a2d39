// The reinforcement panels and the options window show what the document holds, and a file saved
// and opened in a fresh program brings back what the storing program showed and designed: the leg
// lengths, the user's h_ef, the welded rebar's grade, the stirrup shape list and its lock, the
// radio pairs, the edge stirrups' spacing and the edge bars' diameter. A text pasted into a
// whole-number edit of these windows never reaches the user as a programmer's message.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_09_Konsolenabmessungen.h"

namespace reinforcement_round_trip_tests {

using namespace program_run;

namespace {

auto& hanger(Program& p) {
    return p.app->window<TForm05_Zulagebewehrung>();
}
auto& options(Program& p) {
    return p.app->window<TFormOptions>();
}

void chooseKind(Program& p, int kind) {
    p.fold(6);
    Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), kind);
}

void chooseMaterial(Program& p, int item) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), item);
}

void chooseProfile(Program& p, const std::string& size) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), size);
}

// Something to do inside the options window, which is then closed.
void inOptions(Program& p, const std::function<void(TFormOptions&)>& steps) {
    TFormOptions& o = options(p);
    p.host.modalAnswers.push_back([&o, steps](ui::Form&) {
        steps(o);
        o.get<ui::Button>("BitBtn_Close").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Option").click();
}

// A typed text left in the edit: the focus moves to the next control of the window.
void typeAndLeave(ui::Edit& edit, ui::Control& next, const std::string& text) {
    edit.setFocus();
    edit.setText(text);
    next.setFocus();
}

void newProject(Program& p, const fs::path& file) {
    p.host.messageAnswers.push_back(ui::ModalResult::No); // the typed input not saved
    p.host.fileAnswers.push_back(file.string());
    p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
    ASSERT_EQ(p.app->session().projectFilePath, file.string());
}

// Legs typed for 28/15 (hanger 300, edge 200), a second position added, and the first shown again.
void typeLegsThenSwitchBack(Program& p) {
    chooseProfile(p, "28/15");
    p.fold(5);
    Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), true);
    p.enter(hanger(p).get<ui::Edit>("E_SchenkelLgZ"), "300");
    p.fold(6);
    p.enter(p.edge().get<ui::Edit>("E_SchenkelLgQ"), "200");
    p.addPosition("B");
    p.switchTo(1);
}

std::string whole(float v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

// What the edge reinforcement panel shows of its pairs, its shape list and its leg, and the
// hanger panel's leg.
std::string panels(Program& p) {
    auto& e = p.edge();
    std::ostringstream o;
    auto radio = [&](const char* name) {
        auto& r = e.get<ui::RadioButton>(name);
        o << name << (r.checked() ? " ticked" : " -") << (r.enabled() ? "" : " disabled")
          << (r.parent()->visible() ? "" : " hidden") << "; ";
    };
    for (const char* name :
         {"RB_SteckerBu", "RB_GeschloseneBu", "RB_AngeschweistBeVA", "RB_AngeschweistBeBlanko"})
        radio(name);
    auto& shape = e.get<ui::ComboBox>("CB_Bugelform2");
    o << "shape " << shape.itemIndex() << (shape.enabled() ? "" : " locked") << "; edge leg "
      << e.get<ui::Edit>("E_SchenkelLgQ").text() << "; hanger leg "
      << hanger(p).get<ui::Edit>("E_SchenkelLgZ").text();
    return o.str();
}

// The members these windows write, of the selected profile and of every profile where they hold
// one value for all.
std::string members(const Document& m) {
    const ProjectInput& in = m.input;
    const auto p = static_cast<size_t>(in.profileIndex);
    std::ostringstream o;
    o << "kind " << in.edgeReinforcementKind << " closed " << in.closedEdgeStirrups << " hairpins "
      << in.choices.plugStirrupsChecked << " grade " << in.choices.weldedRebarNrChecked << "/"
      << in.choices.weldedRebarAChecked << " shape " << in.shearStirrupForms[p] << " edge leg "
      << in.shearLegLengths[p] << " hanger leg " << in.tensionLegLengths[p] << " | spacing";
    for (size_t q = 1; q <= 10; ++q)
        o << " " << in.edgeStirrupSpacings[q];
    o << " | h_ef " << in.userHefEnabled << ":";
    for (size_t q = 1; q <= 10; ++q)
        o << " " << in.userHefPerProfile[q];
    return o.str();
}

struct RoundTripCase {
    const char* name;
    void (*steps)(Program&, const fs::path& folder);
};

const RoundTripCase kRoundTripCases[] = {
    // the disabled hanger leg edit shows the reset's leg after New
    {"hanger leg, Calculate, New",
     [](Program& p, const fs::path& folder) {
         p.fold(5);
         Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), true);
         p.enter(hanger(p).get<ui::Edit>("E_SchenkelLgZ"), "550");
         Shown shown;
         p.calculate(shown);
         newProject(p, folder / "Projects" / "New.qor");
     }},
    // the user's 45 stays the user's: the edit's working h_ef of a deeper channel is not stored
    {"user h_ef 45 ticked, then a deeper channel",
     [](Program& p, const fs::path&) {
         chooseProfile(p, "28/15");
         inOptions(p, [](TFormOptions& o) {
             o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
             typeAndLeave(o.get<ui::Edit>("E_hefbenutzerdef"), o.get<ui::Edit>("E_Streckgrenze"), "45");
         });
         chooseProfile(p, "72/49");
     }},
    // unticked, the edit shows the table's depth of the profile, which a tick takes up
    {"user h_ef ticked and unticked",
     [](Program& p, const fs::path&) {
         inOptions(p, [](TFormOptions& o) {
             o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
             typeAndLeave(o.get<ui::Edit>("E_hefbenutzerdef"), o.get<ui::Edit>("E_Streckgrenze"), "150");
             o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
         });
     }},
    // the leg of the profile in hand is stored, not the text left from the profile before
    {"reinforcement at the anchor, then another profile",
     [](Program& p, const fs::path&) {
         p.fold(3);
         Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
         chooseProfile(p, "28/15");
         chooseKind(p, 3);
         chooseProfile(p, "72/49");
     }},
    // legs typed for one profile, which a switch brings back for it alone, then the series changed
    // (the list takes another profile up): both leg edits show the legs of the profile in hand
    {"legs typed, a switch, then another series",
     [](Program& p, const fs::path&) {
         typeLegsThenSwitchBack(p);
         p.fold(2);
         Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), true);
     }},
    // the same, then another profile picked in the list
    {"legs typed, a switch, then another profile",
     [](Program& p, const fs::path&) {
         typeLegsThenSwitchBack(p);
         chooseProfile(p, "72/49");
     }},
    // the same, then the design rule's button (which takes profile 7 up)
    {"legs typed, a switch, then the other design rule",
     [](Program& p, const fs::path&) {
         typeLegsThenSwitchBack(p);
         p.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
     }},
    // the edge leg typed for Z41/22 (a profile of its own), which a switch brings back for it
    // alone, then "Alle Schienen" (which shows profile 1) designed: the design proposes Z41/22 and
    // leaves it in hand, and the panels show its legs
    {"Z41/22 leg typed, a switch, then all channels designed",
     [](Program& p, const fs::path&) {
         p.fold(2);
         Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122"), true);
         p.fold(6);
         p.enter(p.edge().get<ui::Edit>("E_SchenkelLgQ"), "400");
         p.addPosition("B");
         p.switchTo(1);
         p.fold(2);
         Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
         Shown shown;
         ASSERT_TRUE(p.calculate(shown));
         ASSERT_EQ(p.m().input.profileIndex, 3); // Z41/22 proposed
     }},
    // a leg typed with the hanger reinforcement (raised to the least it takes), which is then
    // unticked: the disabled edit keeps showing the leg, and the file keeps it
    {"hanger leg typed, then the hanger unticked",
     [](Program& p, const fs::path&) {
         p.fold(5);
         Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), true);
         p.enter(hanger(p).get<ui::Edit>("E_SchenkelLgZ"), "2");
         Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), false);
     }},
    // the spacing a straight edge bar set does not stay with welded rebar
    {"straight edge bar, then welded rebar",
     [](Program& p, const fs::path&) {
         chooseKind(p, 1);
         chooseKind(p, 4);
     }},
    // hooked in the list of no kind's pair, then stainless: the list stays on hooked
    {"hooked, then stainless",
     [](Program& p, const fs::path&) {
         p.fold(6);
         Program::choose(p.edge().get<ui::ComboBox>("CB_Bugelform2"), 1);
         chooseMaterial(p, 1);
     }},
    // closed stirrups keep their hooked, locked list when the material changes
    {"closed stirrups, then stainless",
     [](Program& p, const fs::path&) {
         chooseKind(p, 3);
         p.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
         chooseMaterial(p, 1);
     }},
    // B500A ticked on stainless is stored as ticked
    {"stainless welded rebar, B500A",
     [](Program& p, const fs::path&) {
         chooseMaterial(p, 1);
         chooseKind(p, 4);
         p.edge().get<ui::RadioButton>("RB_AngeschweistBeBlanko").click();
     }},
    // closed stirrups, then no edge reinforcement: the pair of no kind in force
    {"closed stirrups, then none",
     [](Program& p, const fs::path&) {
         chooseKind(p, 3);
         p.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
         chooseKind(p, 0);
     }},
    // welded rebar's radios after New: no kind's pair shown
    {"welded rebar, then New",
     [](Program& p, const fs::path& folder) {
         chooseKind(p, 4);
         newProject(p, folder / "Projects" / "New.qor");
     }},
    // the lock of one pair does not carry to the other kind
    {"galvanised welded rebar (B500A), then reinforcement at the anchor",
     [](Program& p, const fs::path&) {
         chooseKind(p, 4);
         chooseKind(p, 3);
     }},
    {"hairpins, then galvanised welded rebar (B500A)",
     [](Program& p, const fs::path&) {
         chooseKind(p, 3);
         chooseKind(p, 4);
     }},
};

} // namespace

// After the steps the panels show the members; Save as and Open in a fresh program show and hold
// the same, and design alike.
TEST(ReinforcementRoundTrip, OpenShowsAndHoldsWhatTheStoringProgramDid) {
    for (const RoundTripCase& c : kRoundTripCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Round.qor";
        std::string shownLive, heldLive;
        int row = 0;
        {
            Program p(folder.path);
            c.steps(p, folder.path);
            const Document& m = p.m();
            const auto sel = static_cast<size_t>(m.input.profileIndex);
            auto& e = p.edge();
            // the bound controls show their members
            EXPECT_EQ(e.get<ui::Edit>("E_SchenkelLgQ").text(), whole(m.input.shearLegLengths[sel]));
            EXPECT_EQ(hanger(p).get<ui::Edit>("E_SchenkelLgZ").text(), whole(m.input.tensionLegLengths[sel]));
            EXPECT_EQ(static_cast<float>(e.get<ui::ComboBox>("CB_Bugelform2").itemIndex()),
                      m.input.shearStirrupForms[sel]);
            // the shape list is locked on hooked by closed stirrups, or by B500A chosen on a
            // stainless channel, of the kind in force; nothing else locks it
            const bool locked = (m.input.edgeReinforcementKind == 3 && m.input.closedEdgeStirrups == 1) ||
                                (m.input.edgeReinforcementKind == 4 &&
                                 m.input.choices.weldedRebarAChecked == 1 && m.input.channelMaterial == 2);
            EXPECT_EQ(!e.get<ui::ComboBox>("CB_Bugelform2").enabled(), locked);
            if (locked) {
                EXPECT_EQ(e.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 1);
            }
            shownLive = panels(p);
            heldLive = members(m);
            row = p.tree().currentPositionRow;
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        // Open shows the last position: the one stored from is shown
        if (q.tree().currentPositionRow != row) q.switchTo(row);
        EXPECT_EQ(panels(q), shownLive);
        EXPECT_EQ(members(q.m()), heldLive);
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

namespace {

struct PasteCase {
    const char* name;
    // opens the edit's window as needed, pastes the text, leaves the edit; the edit's text after
    void (*paste)(Program&, const std::string& text, std::string& shown);
    float (*member)(const Document&);
};

float selected(const PerProfile& slots, const Document& m) {
    return slots[static_cast<size_t>(m.input.profileIndex)];
}

const PasteCase kPasteCases[] = {
    {"edge leg",
     [](Program& p, const std::string& text, std::string& shown) {
         chooseKind(p, 3);
         auto& edit = p.edge().get<ui::Edit>("E_SchenkelLgQ");
         p.enter(edit, text);
         shown = edit.text();
     },
     [](const Document& m) { return selected(m.input.shearLegLengths, m); }},
    {"hanger leg",
     [](Program& p, const std::string& text, std::string& shown) {
         p.fold(5);
         Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), true);
         auto& edit = hanger(p).get<ui::Edit>("E_SchenkelLgZ");
         p.enter(edit, text);
         shown = edit.text();
     },
     [](const Document& m) { return selected(m.input.tensionLegLengths, m); }},
    {"user h_ef",
     [](Program& p, const std::string& text, std::string& shown) {
         inOptions(p, [&](TFormOptions& o) {
             Program::tick(o.get<ui::CheckBox>("ChB_hefbenutzerdef"), true);
             typeAndLeave(o.get<ui::Edit>("E_hefbenutzerdef"), o.get<ui::Edit>("E_Streckgrenze"), text);
             shown = o.get<ui::Edit>("E_hefbenutzerdef").text();
         });
     },
     [](const Document& m) { return selected(m.input.userHefPerProfile, m); }},
    {"yield strength",
     [](Program& p, const std::string& text, std::string& shown) {
         inOptions(p, [&](TFormOptions& o) {
             typeAndLeave(o.get<ui::Edit>("E_Streckgrenze"), o.get<ui::CheckBox>("ChB_AuslastZul"), text);
             shown = o.get<ui::Edit>("E_Streckgrenze").text();
         });
     },
     [](const Document& m) { return m.input.reinforcementYieldStrength; }},
};

} // namespace

// A pasted text that is no whole number (the key filter keeps it out of a typed one) leaves the
// member as it was and the edit shows it again, as an emptied edit does; no box tells the user a
// conversion error.
TEST(ReinforcementRoundTrip, APastedTextThatIsNoWholeNumberKeepsTheMember) {
    for (const PasteCase& c : kPasteCases) {
        for (const char* text : {"-0.5", "12a", "1e3", "--"}) {
            SCOPED_TRACE(std::string(c.name) + " '" + text + "'");
            ProgramFolder folder;
            Program p(folder.path);
            std::string before;
            // the edit's own value first, committed unchanged
            c.paste(p, "", before);
            const float held = c.member(p.m());
            std::string shown;
            c.paste(p, text, shown);
            EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
            EXPECT_EQ(c.member(p.m()), held);
            EXPECT_EQ(shown, whole(held));
        }
    }
}

namespace {

struct BarDiameterCase {
    const char* name;
    void (*steps)(Program&, const fs::path& folder);
    float diameter; // mm, of the edge panel's bars after Calculate
};

// Edge C1,2 ticked (every kind but 0 asks for an edge), 28/15.
void edgeAndProfile(Program& p) {
    p.fold(3);
    Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
    chooseProfile(p, "28/15");
}

const BarDiameterCase kBarDiameterCases[] = {
    // "auto" gives welded rebar 8 mm and every other kind 6 mm: a kind without bars of its own
    // does not keep the welded 8
    {"welded rebar, then an edge bar with stirrups",
     [](Program& p, const fs::path&) {
         edgeAndProfile(p);
         chooseKind(p, 4);
         chooseKind(p, 2);
     },
     6},
    {"welded rebar, then a straight edge bar",
     [](Program& p, const fs::path&) {
         edgeAndProfile(p);
         chooseKind(p, 4);
         chooseKind(p, 1);
     },
     6},
    {"welded rebar, then none",
     [](Program& p, const fs::path&) {
         edgeAndProfile(p);
         chooseKind(p, 4);
         chooseKind(p, 0);
     },
     6},
    // a diameter chosen in the list stays the bars' diameter whatever kind follows
    {"welded rebar with 12 mm chosen, then an edge bar with stirrups",
     [](Program& p, const fs::path&) {
         edgeAndProfile(p);
         chooseKind(p, 4);
         Program::choose(p.edge().get<ui::ComboBox>("CB_DurchmesBug"), "12");
         chooseKind(p, 2);
     },
     12},
    // New puts the list back on "auto" and the bars on its 6 mm
    {"reinforcement at the anchor with 12 mm chosen, then New",
     [](Program& p, const fs::path& folder) {
         edgeAndProfile(p);
         chooseKind(p, 3);
         Program::choose(p.edge().get<ui::ComboBox>("CB_DurchmesBug"), "12");
         newProject(p, folder / "Projects" / "New.qor");
     },
     6},
};

} // namespace

// The edge panel's bar diameter is the document's alone: after the steps the design holds the
// diameter the kind and the list give, prints it, and a file saved and opened in a fresh program
// designs and prints the same.
TEST(ReinforcementRoundTrip, TheEdgeBarDiameterFollowsTheKindAndTheListAlone) {
    for (const BarDiameterCase& c : kBarDiameterCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Bars.qor";
        Shown live;
        {
            Program p(folder.path);
            c.steps(p, folder.path);
            ASSERT_TRUE(p.calculate(live));
            const auto sel = static_cast<size_t>(p.m().input.profileIndex);
            EXPECT_EQ(p.m().input.shearBarDiameters[sel], c.diameter);
            EXPECT_EQ(p.m().input.shearBarDiameters2[sel], c.diameter);
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        Shown reopened;
        ASSERT_TRUE(q.calculate(reopened));
        const auto sel = static_cast<size_t>(q.m().input.profileIndex);
        EXPECT_EQ(q.m().input.shearBarDiameters[sel], c.diameter);
        EXPECT_EQ(q.m().input.shearBarDiameters2[sel], c.diameter);
        EXPECT_EQ(reopened, live);
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

namespace {

// The automatic diameters after the steps' last Calculate, of the profile in hand.
struct AutomaticDiameters {
    float hanger = 0;
    float edgeBars = 0;
    float edgeBars2 = 0;
    bool operator==(const AutomaticDiameters&) const = default;
};

std::ostream& operator<<(std::ostream& os, const AutomaticDiameters& d) {
    return os << "hanger " << d.hanger << ", edge bars " << d.edgeBars << "/" << d.edgeBars2;
}

AutomaticDiameters automaticDiameters(const Document& m) {
    const auto p = static_cast<size_t>(m.input.profileIndex);
    return {m.input.tensionStirrupDiameters[p], m.input.shearBarDiameters[p], m.input.shearBarDiameters2[p]};
}

struct AutomaticDiameterCase {
    const char* name;
    void (*design)(Program&); // the steps up to a design that grows an automatic diameter
    AutomaticDiameters grown; // what that design settled on
    void (*change)(Program&); // an input change after it
    bool designed;            // whether the next Calculate designs (else the checks refuse it)
    AutomaticDiameters after; // the diameters after that Calculate
};

// Member thickness 100, hanger stirrups on "auto", Z41/22 (h_ef 70), bracket variant 1.
void thinMemberHangersZ4122Bracket(Program& p) {
    p.fold(3);
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "100");
    p.fold(5);
    Program::tick(hanger(p).get<ui::CheckBox>("ChB_Zbewehrung"), true);
    p.fold(2);
    p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
    p.switchVariant(1);
}

// Characteristic loads (design loads unticked), edge C1,2, reinforcement at the anchor (kind 3)
// with its bars on "auto", a Plus channel.
void edgeBarsAtThePlusChannel(Program& p) {
    p.fold(7);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
    p.fold(3);
    Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
    chooseKind(p, 3);
    p.fold(2);
    p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").click();
}

const AutomaticDiameterCase kAutomaticDiameterCases[] = {
    // The leg below the anchor head has h - h_ef - c = 100 - 70 - 25 = 5 mm of room; the bracket's
    // anchor tension needs 6 mm of it with 6 mm stirrups and, the length going with 1/d, 4 mm with
    // 8 mm: the search takes 8 mm. A bracket arm of 1 mm then leaves no load acting: no pass
    // searches, and "auto" holds its 6 mm as the list gives it and a file opens it.
    {"hanger grown by a design, then nothing acts",
     thinMemberHangersZ4122Bracket,
     {8, 6, 6},
     [](Program& p) {
         p.enter(p.app->window<TForm09_1_Konsolenabmessungen>().get<ui::Edit>("E_KonAr2"), "1");
     },
     true,
     {6, 6, 6}},
    // The edge bars at the Plus channel grow to 8 mm; a member of 50 mm is then refused by the
    // checks: no design is in force, and "auto" holds its 6 mm.
    {"edge bars grown by a design, then a refused calculation",
     edgeBarsAtThePlusChannel,
     {6, 8, 8},
     [](Program& p) {
         p.fold(3);
         p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "50");
     },
     false,
     {6, 6, 6}},
};

} // namespace

// An automatic diameter is what the design of the input in hand settles on, or what "auto" gives
// where no design searches it: the diameter an earlier design found does not outlive the input it
// was found for, and a file saved and opened in a fresh program calculates the same diameters.
TEST(ReinforcementRoundTrip, TheAutomaticDiametersFollowTheInputAlone) {
    for (const AutomaticDiameterCase& c : kAutomaticDiameterCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Auto.qor";
        Shown live;
        {
            Program p(folder.path);
            c.design(p);
            Shown first;
            ASSERT_TRUE(p.calculate(first));
            EXPECT_EQ(automaticDiameters(p.m()), c.grown) << first;
            c.change(p);
            ASSERT_EQ(p.calculate(live), c.designed);
            EXPECT_EQ(automaticDiameters(p.m()), c.after);
            if (!c.designed) {
                EXPECT_FALSE(p.main().get<ui::MenuItem>("Kurzform").enabled());
            }
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        Shown reopened;
        ASSERT_EQ(q.calculate(reopened), c.designed);
        EXPECT_EQ(automaticDiameters(q.m()), c.after);
        EXPECT_EQ(reopened, live);
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

// A leg typed after a design takes its minimum from the diameter the input gives ("auto": 6 mm),
// not from the one the design's search found: the program that designed and a fresh program that
// opened its file store the same leg for the same text.
TEST(ReinforcementRoundTrip, ATypedLegTakesTheDiameterTheInputGives) {
    struct LegCase {
        const char* name;
        void (*design)(Program&);
        int fold;
        const char* edit;
        const char* shown; // the leg shown after "50" is typed
    };
    // Hanger leg, straight stirrups: h_ef - max(c, h_ch) + 10 d = 70 - 25 + 10 * 6 = 105, with
    // Z41/22's h_ef of 70 (the design's 8 mm would give 125).
    // Edge leg, straight bars: 10 d + c1,2 - c = 10 * 6 + 150 - 25 = 185 (8 mm: 205).
    const LegCase cases[] = {
        {"hanger leg", thinMemberHangersZ4122Bracket, 5, "E_SchenkelLgZ", "105"},
        {"edge leg", edgeBarsAtThePlusChannel, 6, "E_SchenkelLgQ", "185"},
    };
    for (const LegCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Legs.qor";
        auto edit = [&](Program& p) -> ui::Edit& {
            p.fold(c.fold);
            return c.fold == 5 ? hanger(p).get<ui::Edit>(c.edit) : p.edge().get<ui::Edit>(c.edit);
        };
        {
            Program p(folder.path);
            c.design(p);
            Shown designed;
            ASSERT_TRUE(p.calculate(designed));
            p.saveAs(file);
            p.enter(edit(p), "50");
            EXPECT_EQ(edit(p).text(), c.shown);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        q.enter(edit(q), "50");
        EXPECT_EQ(edit(q).text(), c.shown);
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

} // namespace reinforcement_round_trip_tests

namespace reinforcement_round_trip_tests {

// The edge stirrups' diameter after Calculate is the input's alone: 8 mm for kinds 1 and 2, else the
// edge bars' diameter (closed stirrups of kinds 3 and 4 as their design sets them). What the reset
// or an earlier design under another kind left does not outlive it, so the program that calculated
// and a fresh one that opened its file hold the same diameter (the section and top views draw it).
TEST(ReinforcementRoundTrip, TheEdgeStirrupsFollowTheInputAlone) {
    struct Case {
        const char* name;
        void (*steps)(Program&);
    };
    const Case cases[] = {
        // the program's start: no edge reinforcement; the reset held 8 mm, a file opens 6 mm
        {"no edge reinforcement", [](Program&) {}},
        // closed stirrups at the Plus channel designed with 8 mm bars, then no edge reinforcement
        {"closed stirrups designed, then no edge reinforcement",
         [](Program& p) {
             edgeBarsAtThePlusChannel(p);
             p.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
             Shown grown;
             ASSERT_TRUE(p.calculate(grown));
             chooseKind(p, 0);
         }},
        // kind 1 (fixed 8 mm stirrups) after closed stirrups
        {"closed stirrups designed, then kind 1",
         [](Program& p) {
             edgeBarsAtThePlusChannel(p);
             p.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
             Shown grown;
             ASSERT_TRUE(p.calculate(grown));
             chooseKind(p, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Stirrups.qor";
        PerProfile live{};
        {
            Program p(folder.path);
            c.steps(p);
            Shown shown;
            p.calculate(shown);
            live = p.m().input.edgeStirrupDiameters;
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        Shown shown;
        q.calculate(shown);
        for (size_t k = 1; k < live.size(); ++k)
            EXPECT_EQ(q.m().input.edgeStirrupDiameters[k], live[k]) << "profile " << k;
    }
}

} // namespace reinforcement_round_trip_tests
