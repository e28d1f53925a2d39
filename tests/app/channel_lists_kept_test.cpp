// The channel panel's profile and material lists show what the position designs, after a material
// change and after Save as and Open in a fresh program: a profile the new material's list lacks
// gives way to an offered one, a refused "Alle Schienen" position under Z41/22 opens on "Alle
// Schienen" (never on a placeholder), and the material list keeps out stainless steel while
// double-serrated bolts are on.

#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace channel_lists_kept_tests {

using namespace program_run;

namespace {

constexpr const char* kPlaceholder = "xx/xx";

ui::ComboBox& profileList(Program& p) {
    return p.channel().get<ui::ComboBox>("CB_Schienenprofil");
}

} // namespace

// 40/22, 50/30 and 52/34 are galvanised only: stainless steel takes the nearest stainless profile,
// 72/49 (item 6), shown, in hand and designed under its own name.
TEST(ChannelListsKept, StainlessTakesAnOfferedProfileForOneItLacks) {
    for (const char* size : {"40/22", "50/30", "52/34"}) {
        SCOPED_TRACE(size);
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "550");
        Program::choose(profileList(p), size);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
        EXPECT_EQ(profileList(p).itemIndex(), 6);
        EXPECT_NE(profileList(p).text().find("72/49-A4"), std::string::npos) << profileList(p).text();
        EXPECT_EQ(p.m().input.profileIndex, 6);
        p.fold(7);
        p.typeLoad(1, {"3", "1", "0"});
        Shown shown;
        ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
        ASSERT_EQ(shown.designations.size(), 1U);
        EXPECT_EQ(shown.designations[0].rfind("VIRN-CE 72/49-A4", 0), 0U) << shown.designations[0];
    }
}

// "Alle Schienen" under Z41/22 with a member too thin for any profile: the calculation is refused
// and proposes nothing; the opened position shows "Alle Schienen" as the storing program did.
TEST(ChannelListsKept, ARefusedAllChannelsPositionUnderZ4122OpensOnAllChannels) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "all.qor";
    int profile = 0;
    {
        Program p(folder.path);
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "40");
        p.fold(2);
        p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), 2);
        Program::choose(profileList(p), 0);
        Shown shown;
        ASSERT_FALSE(p.calculate(shown));
        ASSERT_EQ(profileList(p).itemIndex(), 0);
        profile = p.m().input.profileIndex;
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    EXPECT_EQ(profileList(q).itemIndex(), 0) << profileList(q).text();
    EXPECT_EQ(profileList(q).text().find(kPlaceholder), std::string::npos) << profileList(q).text();
    EXPECT_EQ(q.m().input.choices.profileItem, 0);
    EXPECT_EQ(q.m().input.profileIndex, profile);
}

// With double-serrated bolts the material list holds galvanised steel alone, in the program that
// ticked them and in the one that opens the position.
TEST(ChannelListsKept, DoubleSerratedBoltsKeepStainlessOutOfTheMaterialListAfterOpen) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "serrated.qor";
    {
        Program p(folder.path);
        p.tickDoubleSerratedBolts();
        EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Material").itemCount(), 1);
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    ASSERT_EQ(q.m().input.doubleSerratedBolts, 1);
    EXPECT_EQ(q.channel().get<ui::ComboBox>("CB_Material").itemCount(), 1);
    EXPECT_EQ(q.m().input.choices.materialItemCount, 1);
    EXPECT_EQ(q.channel().get<ui::ComboBox>("CB_Material").itemIndex(), 0);
}

// The fatigue design takes the double-serrated bolts off: the material list offers stainless steel
// again, as the fresh program opening the position shows it.
TEST(ChannelListsKept, FatigueAfterDoubleSerratedBoltsOffersStainlessAgain) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "fatigue.qor";
    {
        Program p(folder.path);
        p.tickDoubleSerratedBolts();
        p.fold(7);
        p.loads().get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
        ASSERT_EQ(p.m().input.doubleSerratedBolts, 0);
        EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Material").itemCount(), 2);
        EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Material").itemIndex(), 0);
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    EXPECT_EQ(q.channel().get<ui::ComboBox>("CB_Material").itemCount(), 2);
    EXPECT_EQ(q.m().input.choices.materialItemCount, 2);
}

// A position opened while the shown one designs for fatigue (whose list offers 40/26P alone among
// the small profiles) shows its own profile: 28/15, not a placeholder.
TEST(ChannelListsKept, APositionOpenedAfterAFatigueTickShowsItsOwnProfile) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "plain.qor";
    Program p(folder.path);
    p.saveAs(file);
    p.fold(7);
    p.loads().get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
    ASSERT_EQ(profileList(p).itemIndex(), 3);
    p.host.messageAnswers.push_back(ui::ModalResult::No); // the fatigue tick not saved
    p.host.fileAnswers.push_back(file.string());
    p.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
    ASSERT_EQ(p.m().input.fatigueEnabled, 0);
    EXPECT_EQ(profileList(p).itemIndex(), 1) << profileList(p).text();
    EXPECT_EQ(profileList(p).text().find(kPlaceholder), std::string::npos) << profileList(p).text();
    EXPECT_EQ(p.m().input.profileIndex, 1);
}

// A new position starts without the double-serrated bolts: its lists are those of the plain channel
// (stainless steel offered, 28/15 the first profile), as the fresh program opening it shows them.
TEST(ChannelListsKept, ANewPositionAfterDoubleSerratedBoltsShowsThePlainLists) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "added.qor";
    {
        Program p(folder.path);
        p.tickDoubleSerratedBolts();
        p.addPosition("P2");
        ASSERT_EQ(p.m().input.doubleSerratedBolts, 0);
        EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Material").itemCount(), 2);
        EXPECT_EQ(profileList(p).text().find(kPlaceholder), std::string::npos) << profileList(p).text();
        ASSERT_GE(profileList(p).itemCount(), 2);
        EXPECT_EQ(profileList(p).items()[1].find(kPlaceholder), std::string::npos)
            << profileList(p).items()[1];
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    EXPECT_EQ(q.channel().get<ui::ComboBox>("CB_Material").itemCount(), 2);
    ASSERT_GE(profileList(q).itemCount(), 2);
    EXPECT_EQ(profileList(q).items()[1].find(kPlaceholder), std::string::npos) << profileList(q).items()[1];
}

// Double-serrated bolts ticked in the options window move the channel to 40/22: the file the
// window's close writes into holds that profile with the bolts, and opening it again (the running
// program or a fresh one) shows 40/22, never the double-serrated list's placeholder at item 1.
TEST(ChannelListsKept, DoubleSerratedBoltsFromTheOptionsWindowOpenOnTheirProfile) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "serrated.qor";
    Program p(folder.path);
    p.saveAs(file);
    p.tickDoubleSerratedBolts();
    ASSERT_EQ(p.m().input.profileIndex, 7);
    p.host.messageAnswers.push_back(ui::ModalResult::No); // the rest not saved
    p.host.fileAnswers.push_back(file.string());
    p.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
    ASSERT_EQ(p.m().input.doubleSerratedBolts, 1);
    EXPECT_EQ(profileList(p).itemIndex(), 7) << profileList(p).text();
    EXPECT_EQ(profileList(p).text().find(kPlaceholder), std::string::npos) << profileList(p).text();
    EXPECT_EQ(p.m().input.profileIndex, 7);
    p.quit();
    Program q(folder.path, {file.string()});
    EXPECT_EQ(profileList(q).itemIndex(), 7) << profileList(q).text();
    EXPECT_EQ(q.m().input.profileIndex, 7);
}

// Fatigue ticks the Plus channel on; the user takes Plus off again and keeps fatigue: the list
// stays the fatigue list on 40/26P, and a fresh program opening the position shows the same.
TEST(ChannelListsKept, AFatiguePositionWithoutPlusOpensOnTheFatigueList) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "fatigue.qor";
    std::string shown;
    {
        Program p(folder.path);
        p.fold(7);
        p.loads().get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
        p.fold(2);
        ASSERT_EQ(p.m().input.plusChannelEnabled, 1);
        p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").toggleByUser(false);
        ASSERT_EQ(p.m().input.plusChannelEnabled, 0);
        ASSERT_EQ(p.m().input.fatigueEnabled, 1);
        shown = profileList(p).text();
        EXPECT_NE(shown.find("40/26P"), std::string::npos) << shown;
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    EXPECT_EQ(profileList(q).itemIndex(), 3);
    EXPECT_EQ(profileList(q).text(), shown);
    EXPECT_EQ(q.m().input.profileIndex, 3);
}

// The anchors a 900 mm channel took stay when a length of 100 mm is typed: the position stored so
// opens with its profile and length (a count beyond what 100 mm holds is the checks' to refuse),
// not as a damaged row in a fresh position.
TEST(ChannelListsKept, ATypedLengthShorterThanItsAnchorsTookOpensAsStored) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "short.qor";
    int32_t anchors = 0;
    {
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "900");
        p.channel().get<ui::CheckBox>("ChB_VIRN_Plus").toggleByUser(true);
        Program::choose(p.channel().get<ui::ComboBox>("CB_TypLange"), 1);
        p.enter(p.channel().get<ui::Edit>("E_Lange"), "2");
        ASSERT_EQ(p.m().input.channelLength, 100);
        anchors = p.m().input.anchorCountPerProfile[3];
        ASSERT_GT(anchors, 100 / 50 + 1);
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    EXPECT_TRUE(q.host.messages.empty()) << q.host.messages.front().text;
    EXPECT_EQ(q.m().input.channelLength, 100);
    EXPECT_EQ(q.m().input.anchorCountPerProfile[3], anchors);
    EXPECT_EQ(profileList(q).itemIndex(), 3);
    EXPECT_NE(profileList(q).text().find("40/26P"), std::string::npos) << profileList(q).text();
}

} // namespace channel_lists_kept_tests
