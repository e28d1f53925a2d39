// A profile that is not offered (the "xx/xx" items that keep the lists' numbering) is never
// selected, designed or printed: a profile change to such an item selects an offered one, and New
// and a new position select the offered item of a list whose first profile item is not offered.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/Form_Options.h"
#include "model/ProfileLists.h"

namespace placeholder_profile_tests {

using namespace program_run;

namespace {

constexpr const char* kPlaceholder = "xx/xx";

struct ListCase {
    const char* name;
    std::function<void(Program&)> set;
    bool keptByReset; // New and a new position keep the option, and with it the list
};

void chooseStainless(Program& p) {
    Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
}
void tickZ4122(Program& p) {
    p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
    ASSERT_EQ(p.m().input.z4122ChannelEnabled, 1);
}
void underCenTs(Program& p) {
    p.m().input.designRule = 0; // as a file of that rule holds it
    p.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
}

const std::vector<ListCase>& listCases() {
    static const std::vector<ListCase> cases = {
        {"Z41/22 galvanised", [](Program& p) { tickZ4122(p); }, true},
        {"Z41/22 stainless",
         [](Program& p) {
             chooseStainless(p);
             tickZ4122(p);
         },
         true},
        {"fatigue galvanised",
         [](Program& p) {
             p.fold(7);
             p.loads().get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
             p.enter(p.loads().get<ui::Edit>("E_Lastschwingbreite"), "0.1");
             p.fold(2);
         },
         false},
        {"Plus galvanised", [](Program& p) { p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").click(); }, true},
        {"Plus stainless",
         [](Program& p) {
             chooseStainless(p);
             p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").click();
         },
         true},
        {"double-serrated bolts", [](Program& p) { p.tickDoubleSerratedBolts(); }, false},
        {"CEN/TS galvanised", [](Program& p) { underCenTs(p); }, false},
        {"CEN/TS stainless",
         [](Program& p) {
             chooseStainless(p);
             underCenTs(p);
         },
         false},
    };
    return cases;
}

// The program with the list of the case, on 300 mm with a load of 3/1/0 (or the load given).
void listPosition(Program& p, const ListCase& c, const std::vector<std::string>& load = {"3", "1", "0"}) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    c.set(p);
    p.fold(7);
    p.typeLoad(1, load);
    p.fold(2);
}

std::string selectedText(Program& p) {
    return p.channel().get<ui::ComboBox>("CB_Schienenprofil").text();
}

// The list shows an offered item, the profile in hand is that item, and a calculation names no
// placeholder in the results window or the short report and leaves an offered profile in hand.
Shown expectNoPlaceholder(Program& p, bool calculate = true) {
    const auto& list = p.channel().get<ui::ComboBox>("CB_Schienenprofil");
    EXPECT_EQ(selectedText(p).find(kPlaceholder), std::string::npos) << selectedText(p);
    if (list.itemIndex() > 0) {
        EXPECT_EQ(p.m().input.profileIndex, list.itemIndex());
    }
    Shown shown;
    if (!calculate) return shown;
    if (!p.calculate(shown)) {
        ADD_FAILURE() << ::testing::PrintToString(p.messageList());
        return shown;
    }
    EXPECT_TRUE(ProfileListOffers(p.m().input, p.m().input.profileIndex)) << p.m().input.profileIndex;
    for (const std::string& row : shown.designations)
        EXPECT_EQ(row.find(kPlaceholder), std::string::npos) << row;
    EXPECT_EQ(shown.report.find(kPlaceholder), std::string::npos) << shown.productLine;
    EXPECT_TRUE(p.host.exceptions.empty());
    return shown;
}

} // namespace

// Every item of every list with placeholders, chosen by the user: an offered item stays, a
// placeholder gives way to an offered item, and what is selected designs and prints no placeholder.
TEST(PlaceholderProfile, APickedPlaceholderSelectsAnOfferedProfile) {
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        Program p(folder.path);
        listPosition(p, c);
        auto& list = p.channel().get<ui::ComboBox>("CB_Schienenprofil");
        const std::vector<std::string> items = list.items();
        for (int item = 0; item < static_cast<int>(items.size()); ++item) {
            SCOPED_TRACE("item " + std::to_string(item) + " " + items[static_cast<size_t>(item)]);
            p.fold(2);
            Program::choose(list, item);
            if (item > 0 && items[static_cast<size_t>(item)].find(kPlaceholder) == std::string::npos) {
                EXPECT_EQ(list.itemIndex(), item) << "an offered item stays";
            }
            expectNoPlaceholder(p);
        }
    }
}

// "Alle Schienen" with no load acting proposes nothing, and the profile in hand must still be one the
// list offers: on a list whose first profile is a placeholder the selection it kept was profile 1,
// whose "xx/xx" the short report printed with a bolt no calculation had chosen for it (opened again,
// the position showed another bolt). The position is designed, printed and stored with the first
// profile the list offers, and opens again as it was printed.
TEST(PlaceholderProfile, AllChannelsWithNoLoadShowsAnOfferedProfile) {
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "no-load.qor";
        Shown printed;
        {
            Program p(folder.path);
            listPosition(p, c, {"0", "0", "0"});
            Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
            printed = expectNoPlaceholder(p);
            ASSERT_FALSE(printed.report.empty());
            p.saveAs(file);
            p.quit();
        }
        Program p(folder.path, {file.string()});
        Shown reopened;
        ASSERT_TRUE(p.calculate(reopened));
        // stored with the profile in hand, the position comes back with that profile selected
        EXPECT_EQ(reopened.report, printed.report);
    }
}

// Under Z41/22 every pick but "Alle Schienen" is the Z41/22 profile.
TEST(PlaceholderProfile, UnderZ4122EveryProfilePickIsTheZ4122Profile) {
    ProgramFolder folder;
    Program p(folder.path);
    listPosition(p, listCases()[0]);
    auto& list = p.channel().get<ui::ComboBox>("CB_Schienenprofil");
    for (int item = 0; item <= 9; ++item) {
        SCOPED_TRACE(item);
        Program::choose(list, item);
        EXPECT_EQ(list.itemIndex(), item == 0 ? 0 : 3);
    }
}

// New and a new position after a position on each list that the reset keeps: the list selects its
// offered item, and it designs and prints that profile.
TEST(PlaceholderProfile, NewAndANewPositionSelectAnOfferedProfile) {
    for (const ListCase& c : listCases()) {
        if (!c.keptByReset) continue;
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        Program p(folder.path);
        listPosition(p, c);
        // the input typed went into the working copy: New asks first, answered "Nein"
        p.host.messageAnswers.push_back(ui::ModalResult::No);
        p.host.fileAnswers.push_back((folder.path / "Projects" / "New.qor").string());
        p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
        ASSERT_EQ(p.app->session().projectFilePath, (folder.path / "Projects" / "New.qor").string());
        {
            SCOPED_TRACE("New");
            expectNoPlaceholder(p);
        }
        p.addPosition("Added");
        {
            SCOPED_TRACE("a new position");
            expectNoPlaceholder(p);
        }
    }
}

// After New from a Z41/22 position the options window's disabled user h_ef shows the h_ef of the
// profile selected, and ticking its box takes that.
TEST(PlaceholderProfile, TheUserHefEditShowsTheSelectedProfilesHefAfterNew) {
    ProgramFolder folder;
    Program p(folder.path);
    listPosition(p, listCases()[0]);
    // the input typed went into the working copy: New asks first, answered "Nein"
    p.host.messageAnswers.push_back(ui::ModalResult::No);
    p.host.fileAnswers.push_back((folder.path / "Projects" / "New.qor").string());
    p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
    ASSERT_EQ(p.app->session().projectFilePath, (folder.path / "Projects" / "New.qor").string());
    const Document& m = p.m();
    const int selected = p.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex();
    ASSERT_GT(selected, 0);
    TFormOptions& o = p.app->window<TFormOptions>();
    EXPECT_FALSE(o.get<ui::Edit>("E_hefbenutzerdef").enabled());
    EXPECT_EQ(o.get<ui::Edit>("E_hefbenutzerdef").text(),
              std::to_string(static_cast<int>(m.catalog.hefTr047PerProfile[static_cast<size_t>(selected)])));
}

// A TR 047 position on 72/49 whose file is read under CEN/TS, where 72/49 is not offered: the list
// selects an offered profile, which the position then designs.
TEST(PlaceholderProfile, A7249PositionUnderCenTsSelectsAnOfferedProfile) {
    for (bool stainless : {false, true}) {
        SCOPED_TRACE(stainless ? "stainless" : "galvanised");
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(2);
        if (stainless) chooseStainless(p);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "72/49");
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "550");
        p.fold(7);
        p.typeLoad(1, {"3", "1", "0"});
        underCenTs(p);
        expectNoPlaceholder(p);
    }
}

} // namespace placeholder_profile_tests
