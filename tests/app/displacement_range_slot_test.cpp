// The displacement range the loads panel shows is the one of the profile in hand: a profile picked
// on the list or in the results window shows its own range, Calculate designs with it, and Save as
// and Open in a fresh program give the same design. A file stores each profile's own range.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "platform/db/Database.h"

namespace displacement_range_slot_tests {

using namespace program_run;

namespace {

// 72/49 on 550 mm, M24, member 300, two arbitrary loads 3/1/0 at 100 and 300, the range ticked
// and `typed` entered (on 72/49 the panel shortens it to 65 at most).
void rangePosition(Program& p, const std::string& typed) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "72/49");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "550");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), "M24");
    p.fold(3);
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "300");
    p.fold(7);
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), "beliebige");
    p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    p.typeLoad(1, {"3", "1", "0", "100"});
    p.typeLoad(2, {"3", "1", "0", "300"});
    Program::tick(p.loads().get<ui::CheckBox>("ChB_VerschibDef"), true);
    p.enter(p.loads().get<ui::Edit>("E_VerschibDef"), typed);
}

// The range edit's number against the range of the profile in hand.
void expectShownSlot(Program& p) {
    const Document& m = p.m();
    const float slot = m.input.displacementRangePerProfile[static_cast<size_t>(m.input.profileIndex)];
    EXPECT_EQ(p.loads().get<ui::Edit>("E_VerschibDef").text(), std::to_string(static_cast<int>(slot)))
        << "profile " << m.input.profileIndex;
}

// Calculate with the results window's row of `profile` picked before Weiter.
bool calculatePicking(Program& p, const std::string& profile, Shown& shown) {
    bool results = false;
    p.host.modalAnswers.push_back([&](ui::Form& form) {
        results = true;
        auto& tree = form.get<ui::TreeView>("VST");
        for (const auto& root : tree.roots())
            if (tree.cellText(*root, 0).find(profile) != std::string::npos) tree.clickCell(*root, 0);
        for (const auto& root : tree.roots())
            shown.designations.push_back(tree.cellText(*root, 0) + " | " + tree.cellText(*root, 1));
        form.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!results) p.host.modalAnswers.clear();
    return results;
}

// The results window's row of the profile whose designation holds `profile`.
std::string rowOf(const Shown& shown, const std::string& profile) {
    for (const std::string& row : shown.designations)
        if (row.find(profile) != std::string::npos) return row;
    return "no row of " + profile;
}

struct RangeCase {
    const char* typed;
    bool byResultsWindow;
    bool loadsFoldOpen;
};

std::string name(const RangeCase& c) {
    return std::string("typed ") + c.typed +
           (c.byResultsWindow ? ", picked in the results window" : ", picked on the list") +
           (c.loadsFoldOpen ? ", loads fold open" : ", loads fold closed");
}

} // namespace

// {10, 40, 100} x {list, results window} x {loads fold open, closed at Calculate}: after 40/25 is
// picked the edit shows 40/25's own range; 40/25's design (the Calculate after the pick on the list,
// the one the pick was made in over all channels) and the same position's after Save as and Open in
// a fresh program are alike, with the same range in force.
TEST(DisplacementRangeSlot, ThePickedProfileShowsDesignsAndStoresItsOwnRange) {
    std::vector<RangeCase> cases;
    for (const char* typed : {"10", "40", "100"})
        for (bool results : {false, true})
            for (bool open : {false, true})
                cases.push_back({typed, results, open});
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(name(c));
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Range.qor";
        Shown first;
        float utilisation = 0;
        int32_t profile = 0;
        float range = 0;
        {
            Program p(folder.path);
            rangePosition(p, c.typed);
            expectShownSlot(p);
            Shown shown;
            ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
            p.fold(2);
            if (c.byResultsWindow) {
                // over all channels, 40/25 picked in the results window and confirmed
                Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
                expectShownSlot(p);
                p.fold(c.loadsFoldOpen ? 7 : 2);
                ASSERT_TRUE(calculatePicking(p, "40/25", first)) << ::testing::PrintToString(p.messageList());
                ASSERT_EQ(p.m().input.profileIndex, 3);
                expectShownSlot(p);
            } else {
                Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
                ASSERT_EQ(p.m().input.profileIndex, 3);
                expectShownSlot(p);
                p.fold(c.loadsFoldOpen ? 7 : 2);
                ASSERT_TRUE(p.calculate(first)) << ::testing::PrintToString(p.messageList());
                expectShownSlot(p);
            }
            utilisation = p.m().design.results.utilisationPerProfile[3];
            profile = p.m().input.profileIndex;
            range = p.m().input.displacementRangePerProfile[static_cast<size_t>(profile)];
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        ASSERT_EQ(q.m().input.profileIndex, profile);
        expectShownSlot(q);
        EXPECT_EQ(q.m().input.displacementRangePerProfile[static_cast<size_t>(profile)], range);
        Shown again;
        ASSERT_TRUE(q.calculate(again)) << ::testing::PrintToString(q.messageList());
        // the profile in hand's row (over all channels the running program lists every profile,
        // the file holds the profile in use) and what the short report prints
        EXPECT_EQ(rowOf(again, "40/25"), rowOf(first, "40/25"));
        EXPECT_EQ(q.m().design.results.utilisationPerProfile[3], utilisation);
        if (!c.byResultsWindow) {
            EXPECT_EQ(again.report, first.report);
        }
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

// A file that holds each profile's own range beside the shown one (as a store that writes every
// slot makes it) opens with the shown profile's range from the shown column, as a file that holds
// one range in both columns, and designs that profile as before; every other profile takes its own
// stored range; a row without one takes the shown range.
TEST(DisplacementRangeSlot, AFileGivesEveryProfileItsStoredRange) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Slots.qor";
    Shown stored;
    ResultArrays results;
    {
        Program p(folder.path);
        rangePosition(p, "40");
        ASSERT_TRUE(p.calculate(stored)) << ::testing::PrintToString(p.messageList());
        results = p.m().design.results;
        p.saveAs(file);
        p.quit();
    }
    {
        // slot k holds 20 + k, slot 9 none; the shown column keeps 40
        db::Database d(file.string(), db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed("UPDATE Menu07_deltaX SET deltaX = 20 + SchInd"));
        d.execute(db::Sql::composed("UPDATE Menu07_deltaX SET deltaX = NULL WHERE SchInd = 9"));
    }
    Program q(folder.path, {file.string()});
    ASSERT_EQ(q.m().input.profileIndex, 6);
    EXPECT_EQ(q.loads().get<ui::Edit>("E_VerschibDef").text(), "40");
    for (size_t k = 1; k <= 10; ++k) {
        const float expected = k == 6 || k == 9 ? 40.0f : 20.0f + static_cast<float>(k);
        EXPECT_EQ(q.m().input.displacementRangePerProfile[k], expected) << "slot " << k;
    }
    Shown again;
    ASSERT_TRUE(q.calculate(again)) << ::testing::PrintToString(q.messageList());
    EXPECT_EQ(again.designations, stored.designations);
    EXPECT_TRUE(sameResults(q.m().design.results, results, 6));
    // the profile list's 40/25 then shows and designs its stored 23
    q.fold(2);
    Program::choose(q.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
    EXPECT_EQ(q.loads().get<ui::Edit>("E_VerschibDef").text(), "23");
}

// A store writes each profile's own range beside the shown one.
TEST(DisplacementRangeSlot, TheStoreWritesEveryProfilesOwnRange) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Store.qor";
    Program p(folder.path);
    rangePosition(p, "40");
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
    std::vector<float> slots(p.m().input.displacementRangePerProfile.begin() + 1,
                             p.m().input.displacementRangePerProfile.end());
    p.saveAs(file);
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    const auto rows = d.query(db::Sql::composed("SELECT SchInd, E_VerschibDef, deltaX FROM Menu07_deltaX"));
    ASSERT_EQ(rows.size(), 10u);
    for (const db::Row& r : rows) {
        const auto k = static_cast<size_t>(r.integer("SchInd"));
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_EQ(r.real("E_VerschibDef"), slots[2]) << "the shown range: 40/25's";
        EXPECT_EQ(r.real("deltaX"), slots[k - 1]);
    }
    EXPECT_EQ(slots[5], 40.0f);
    EXPECT_NE(slots[2], 40.0f);
}

// An edge reinforcement kind that rebuilds the profile list onto another profile (the list follows
// the selected profile) leaves the derived range of the profile now in hand, as a profile taken up
// on the list does: the disabled range edit (the loads panel's, or a bracket's sliding range) shows
// after Save as and Open in a fresh program what it showed at the store. Before, the kind kept the
// range derived for the profile the list had left.
TEST(DisplacementRangeSlot, AKindThatMovesTheProfileShowsTheRangeOfTheProfileInHand) {
    struct KindCase {
        const char* name;
        std::function<void(Program&)> steps;          // up to the kind's choice
        std::function<ui::Edit&(Program&)> rangeEdit; // the disabled range edit
        int row;                                      // the position's row in the tree
    };
    const std::vector<KindCase> cases = {
        {"fatigue on a profile the kind's list moves, shown after a switch",
         [](Program& p) {
             p.addPosition("P4");
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
             Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 8);
             p.addPosition("P5");
             p.switchTo(2);
         },
         [](Program& p) -> ui::Edit& { return p.loads().get<ui::Edit>("E_VerschibDef"); }, 2},
        {"general bracket on the Plus list",
         [](Program& p) {
             p.switchVariant(3);
             Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), true);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 9);
         },
         [](Program& p) -> ui::Edit& {
             return p.app->window<TForm09_3_Konsolenabmessungen>().get<ui::Edit>("E_3_Kon_Dx");
         },
         1},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Kind.qor";
        std::string shown;
        int32_t profile = 0;
        {
            Program p(folder.path);
            c.steps(p);
            const int32_t before = p.m().input.profileIndex;
            Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 2);
            profile = p.m().input.profileIndex;
            ASSERT_NE(profile, before) << "the kind's list keeps the profile: the case shows nothing";
            ASSERT_FALSE(c.rangeEdit(p).enabled());
            shown = c.rangeEdit(p).text();
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        if (q.tree().currentPositionRow != c.row) q.switchTo(c.row);
        ASSERT_EQ(q.m().input.profileIndex, profile);
        EXPECT_EQ(c.rangeEdit(q).text(), shown);
        EXPECT_TRUE(q.host.exceptions.empty());
    }
}

} // namespace displacement_range_slot_tests
