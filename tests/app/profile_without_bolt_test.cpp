// A design over all channels may leave a profile without a bolt: no size it takes spans the
// stand-off. Taking that profile up afterwards (its row in the results window, the profile list, a
// position switch, the position saved and opened again) shows it as every profile without a bolt
// is shown: the message list names the missing bolt, the views are drawn, nothing throws.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace profile_without_bolt {

namespace {

using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

constexpr int kWithoutBolt = 6; // 72/49

bool lists(Program& p, const char* id) {
    const std::vector<std::string> messages = p.messageList();
    return std::find(messages.begin(), messages.end(), p.app->texts().text(kMainWindow, id)) !=
           messages.end();
}

// Nothing reached the user as a programmer's message, and nothing escaped the handlers.
void expectNoError(Program& p) {
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
}

// Stand-off mounting 250 mm, "auto", all channels; Calculate with the results window confirmed by
// Weiter, the row of `pick` clicked first (0: the proposal stays). 72/49 takes M20, M24 and M30,
// whose longest bolts are 200, 250 and 300 mm: less the 10 mm fixture and the bolt's allowances in
// the channel and above the fixture, none spans 250 mm, and the design leaves the profile at no
// size (asserted here, so the case keeps showing the fault). Every other profile has a size with a
// 300 mm bolt that spans it.
void designOverAllChannels(Program& p, int pick) {
    p.fold(2);
    Program::tick(p.channel().get<ui::CheckBox>("ChB_AbstMont"), true);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
    p.enter(p.channel().get<ui::Edit>("E_Abstand"), "250");
    const std::string name = pick > 0 ? p.channel()
                                            .get<ui::ComboBox>("CB_Schienenprofil")
                                            .items()[static_cast<size_t>(pick)]
                                            .substr(8, 5)
                                      : std::string();
    bool designed = false;
    p.host.modalAnswers.push_back([&](ui::Form& form) {
        designed = true;
        auto& w = static_cast<TFormErgebnis&>(form);
        ui::TreeView& tree = w.get<ui::TreeView>("VST");
        if (!name.empty())
            for (const auto& root : tree.roots())
                if (TFormErgebnis::record(*root).name.find(name) != std::string::npos)
                    tree.clickCell(*root, 0);
        w.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    EXPECT_NO_THROW(p.main().get<ui::SpeedButton>("SpBtn_Calc").click());
    p.host.runPosted();
    ASSERT_TRUE(designed);
    for (int q = 1; q <= 9; ++q)
        ASSERT_EQ(p.m().input.boltSizePerProfile[static_cast<size_t>(q)] == 0, q == kWithoutBolt) << q;
}

} // namespace

// After the design the user opens the channel panel and takes up each profile in the list. The
// profile left without a bolt lists that no bolt spans the stand-off (on "auto" the checks judge
// its smallest size, M20); the others list nothing about their bolt.
TEST(ProfileWithoutBolt, EveryProfileTakenUpAfterTheDesignIsShownWithoutAnError) {
    for (int item = 1; item <= 9; ++item) {
        SCOPED_TRACE(item);
        ProgramFolder folder;
        Program p(folder.path);
        designOverAllChannels(p, 0);
        p.fold(2);
        EXPECT_NO_THROW(Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), item));
        p.host.runPosted();
        expectNoError(p);
        EXPECT_EQ(p.m().input.profileIndex, item);
        EXPECT_EQ(lists(p, "msgNoBoltForSpacingAndFixture"), item == kWithoutBolt);
        EXPECT_FALSE(lists(p, "msgNoBoltForProfile"));
    }
}

// The user clicks the row of the profile without a bolt in the results window and confirms it: the
// design's own checks list that the profile has no bolt and the reports stay disabled; the views
// (the bracket's too) are drawn. The position saved and opened in a fresh program, and there a
// switch to another position and back, show it too: with the results gone, the checks judge "auto"
// again.
TEST(ProfileWithoutBolt, TheRowOfAProfileWithoutABoltIsShownWithItsMessage) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "NoBolt.qor";
        {
            Program p(folder.path);
            if (variant > 0) p.switchVariant(variant);
            designOverAllChannels(p, kWithoutBolt);
            expectNoError(p);
            ASSERT_EQ(p.m().input.profileIndex, kWithoutBolt);
            EXPECT_TRUE(lists(p, "msgNoBoltForProfile"));
            EXPECT_FALSE(p.main().get<ui::MenuItem>("Kurzform").enabled());
            EXPECT_FALSE(p.main().get<ui::MenuItem>("Langform").enabled());
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        q.host.runPosted();
        auto shownWithoutBolt = [&q, variant] {
            expectNoError(q);
            EXPECT_EQ(q.m().input.profileIndex, kWithoutBolt);
            if (variant == 0) {
                EXPECT_TRUE(lists(q, "msgNoBoltForSpacingAndFixture"));
            }
        };
        shownWithoutBolt();
        q.addPosition("Pos 2");
        EXPECT_NO_THROW(q.switchTo(1));
        q.host.runPosted();
        shownWithoutBolt();
    }
}

} // namespace profile_without_bolt
