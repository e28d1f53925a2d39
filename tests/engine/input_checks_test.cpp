#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/InputChecks.h"
#include "rules/RulesFixture.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"

namespace {

// What a finding says: its message and the edge or error it names.
struct Said {
    InputMessage message;
    int32_t slot = 0;
    bool operator==(const Said&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Said& said) {
    return out << InputMessageTextId(said.message) << "[" << said.slot << "]";
}

// A new project whose derived values are in place (the refresh's anchor spacing of 28/15 on 150 mm:
// (150 - 2 * 25) / 1 = 100) passes every check.
class InputChecks : public RulesTest {
protected:
    InputChecks() {
        m.derived.anchorSpacingPerProfile[1] = 100;
        ApplyGermanTexts(german, m.input, 0);
    }

    using Messages = std::vector<Said>;
    // The checks' messages in their order (the last run's findings stay in `findings`), with what
    // they decided kept in the document as the program keeps it.
    Messages Run() {
        const InputCheck check = Check(m);
        KeepCheckedValues(m.derived, check);
        findings = check.findings;
        return Listed();
    }
    Messages Listed() const {
        Messages messages;
        for (const InputFinding& f : findings)
            messages.push_back({f.message, f.slot});
        return messages;
    }
    // A finding in the words of the German table.
    std::string German(const InputFinding& f) const {
        return german.text(kMainWindow, InputMessageTextId(f.message), f.slot);
    }
    InputFindings findings;
    TextStore german;
};

// Every message, with every slot it can name, has its words in each of the four languages: a
// wrong id would list an empty line.
TEST(InputMessages, EveryMessageHasItsTextInEveryLanguage) {
    Document m;
    constexpr InputMessage kLast = InputMessage::BracketInputError;
    for (int32_t language = 0; language < 4; ++language) {
        TextStore store;
        ASSERT_TRUE(applyLanguageIndex(language, store, m.input, 0));
        for (int32_t k = 0; k <= static_cast<int32_t>(kLast); ++k) {
            const auto message = static_cast<InputMessage>(k);
            const bool slotted = message == InputMessage::EdgeDistanceTooSmall ||
                                 message == InputMessage::EdgeDistanceOutsideApproval ||
                                 message == InputMessage::BracketInputError;
            for (int32_t slot = 0; slot < (slotted ? 4 : 1); ++slot)
                EXPECT_FALSE(store.text(kMainWindow, InputMessageTextId(message), slot).empty())
                    << "language " << language << ", " << Said{message, slot};
        }
    }
}

TEST_F(InputChecks, NewProjectHasNoFindings) {
    EXPECT_EQ(Run(), Messages{});
    EXPECT_EQ(m.derived.hasInputErrors, 0);
}

// The hairpins of the calculated edge reinforcement run between the edges C1,2 and C1,1: with both
// 150 + 225 - 2 x 25 = 325 mm of concrete hold a leg of 325 but not of 360. Without edge C1,1 the
// member goes on, and the distance C1,1 still holds (150) limits nothing.
TEST_F(InputChecks, ShearLegLongerThanTheConcreteBetweenTheEdges) {
    struct Case {
        bool c11Ticked;
        float leg;
        bool listed;
    };
    for (const Case& k : {Case{true, 325, false}, Case{true, 360, true}, Case{false, 360, false}}) {
        SCOPED_TRACE(testing::Message() << k.c11Ticked << " " << k.leg);
        m.input.choices.edgeReinforcementItem = 3;
        m.input.choices.plugStirrupsChecked = true;
        m.input.choices.edgeC12Ticked = true;
        m.input.choices.edgeC11Ticked = k.c11Ticked;
        m.input.edgeC12Present = 1;
        m.input.edgeC11Present = k.c11Ticked ? 1 : 0;
        m.input.edgeDistanceC11 = 150;
        m.input.edgeDistanceC12 = 225;
        m.input.concreteCover = 25;
        m.input.shearLegLengths[1] = k.leg;
        const Messages said = Run();
        EXPECT_EQ(std::count(said.begin(), said.end(), Said{InputMessage::ShearLegTooLong}),
                  k.listed ? 1 : 0);
    }
}

// Every check fails at once: the messages stand in the order of the checks.
TEST_F(InputChecks, MessagesInCheckOrder) {
    m.derived.anchorSpacingPerProfile[1] = 40; // below s_min 50
    m.input.anchorCountPerProfile[1] = 51;     // more than 50 anchors
    m.input.standoffDistance = 300;            // 300 - 10 - 2.2 - 17.3 = 270.5 < 300
    m.input.memberThickness = 40;              // 15 + 32 = 47 > 40
    m.input.choices.edgeC21Ticked = m.input.choices.edgeC22Ticked = m.input.choices.edgeC12Ticked =
        m.input.choices.edgeC11Ticked = true;
    m.input.edgeDistanceC11 = 30; // < c_min 40
    m.input.edgeDistanceC12 = 30;
    m.input.edgeC12MinOverrideEnabled = 1;                  // listed as a warning
    m.input.edgeDistanceC21 = m.input.edgeDistanceC22 = 10; // 40 - 25 = 15 > 10
    m.input.choices.edgeReinforcementItem = 3;              // no C1 edge present
    m.input.choices.plugStirrupsChecked = true;             // 30 + 30 - 50 < 185
    m.input.loadCount = 2;
    m.input.loadX[1] = 10; // before the first anchor
    m.input.loadX[2] = 20; // 10 apart < 40 (M8 on 28/15)
    m.input.fireDesignEnabled = 1;
    m.input.reinforcementType = 1;
    m.input.choices.standoffMountingTicked = true;
    m.input.loadVxEd[1] = 1;
    m.input.bracketVariant = 3;
    m.input.bracketBoltCount = 2;
    m.input.bracketBoltX[1] = 5; // < 4 + 10
    m.input.bracketBoltX[2] = 150;
    m.input.bracketB = 400;
    m.input.bracketX = -200; // 200 beyond C2,1 = 10; -200 + 400 > 150 + 10

    const Messages expected{
        Said{InputMessage::AnchorSpacingTooSmall},      Said{InputMessage::TooManyAnchors},
        Said{InputMessage::NoBoltForSpacingAndFixture}, Said{InputMessage::MemberTooThin},
        Said{InputMessage::EdgeDistanceTooSmall, 0},    Said{InputMessage::EdgeDistanceOutsideApproval, 1},
        Said{InputMessage::EdgeDistanceTooSmall, 2},    Said{InputMessage::EdgeDistanceTooSmall, 3},
        Said{InputMessage::EdgeReinforcementNeedsEdge}, Said{InputMessage::ShearLegTooLong},
        Said{InputMessage::LoadsOutsideChannelEnds},    Said{InputMessage::FireNeedsReinforcedConcrete},
        Said{InputMessage::FireNoStandoffMounting},     Said{InputMessage::NoBoltForLoadSpacing},
        Said{InputMessage::LoadsOutsideChannel},        Said{InputMessage::LongitudinalLoadNeedsOption},
        Said{InputMessage::FireNoLongitudinalLoads},    Said{InputMessage::BoltPositionIncorrect},
        Said{InputMessage::BracketBeyondMemberLeft},    Said{InputMessage::BracketBeyondMemberRight},
    };
    EXPECT_EQ(Run(), expected);
    EXPECT_EQ(m.derived.hasInputErrors, 1);
    // The message ids and slots lead to the language table's texts.
    EXPECT_EQ(German(findings[0]), " Der Abstand der Anker ist zu klein!");
    EXPECT_EQ(German(findings[5]), " Achtung! - Der Wert C1,2 liegt außer Zullassung!");
    // Each finding names the input it concerns; the one below c_min with the override on warns.
    using F = InputField;
    const std::vector<std::optional<InputField>> inputs{
        F::AnchorCount,         F::ChannelLength,   F::StandoffDistance,
        F::MemberThickness,     F::EdgeDistanceC11, F::EdgeDistanceC12,
        F::EdgeDistanceC21,     F::EdgeDistanceC22, F::EdgeReinforcementKind,
        F::EdgeLegLength,       F::ChannelLength,   F::FireDesign,
        F::StandoffGiven,       F::LoadSpacing,     F::ChannelLength,
        F::DoubleSerratedBolts, F::FireDesign,      std::nullopt,
        F::Bracket3X,           F::Bracket3X};
    ASSERT_EQ(findings.size(), inputs.size());
    for (size_t k = 0; k < findings.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(findings[k].input, inputs[k]);
        EXPECT_EQ(findings[k].severity, k == 5 ? FindingSeverity::Warning : FindingSeverity::Error);
    }
}

TEST_F(InputChecks, EachFindingAlone) {
    using M = Document;
    using Listed = std::function<Messages(const M&)>;
    const Listed none = [](const M&) { return Messages{}; };
    struct Case {
        const char* name;
        std::function<void(M&)> set;
        Listed listed;
        bool error;
    };
    const Case cases[] = {
        {"spacing too large", [](M& m) { m.derived.anchorSpacingPerProfile[1] = 201; },
         [](const M&) { return Messages{Said{InputMessage::AnchorSpacingTooLarge}}; }, true},
        {"spacing at s_min", [](M& m) { m.derived.anchorSpacingPerProfile[1] = 50; }, none, false},
        // Longest M12 on 28/15 is 300: 300 - 10 - 2.2 - 17.3 = 270.5 left for the stand-off.
        {"stand-off just fits", [](M& m) { m.input.standoffDistance = 270; }, none, false},
        {"stand-off too large", [](M& m) { m.input.standoffDistance = 271; },
         [](const M&) { return Messages{Said{InputMessage::NoBoltForSpacingAndFixture}}; }, true},
        {"member at the limit", [](M& m) { m.input.memberThickness = 47; }, none, false},
        {"member too thin", [](M& m) { m.input.memberThickness = 46; },
         [](const M&) { return Messages{Said{InputMessage::MemberTooThin}}; }, true},
        {"C1,1 below c_min with override",
         [](M& m) {
             m.input.choices.edgeC11Ticked = true;
             m.input.edgeDistanceC11 = 39;
             m.input.edgeC11MinOverrideEnabled = 1;
         },
         [](const M&) {
             return Messages{Said{InputMessage::EdgeDistanceOutsideApproval, 0}};
         },
         false},
        {"unticked edge is not tested",
         [](M& m) {
             m.input.edgeDistanceC11 = 1;
             m.input.edgeDistanceC22 = 1;
         },
         none, false},
        {"C2,2 at c_min - end distance",
         [](M& m) {
             m.input.choices.edgeC22Ticked = true;
             m.input.edgeDistanceC22 = 15;
         },
         none, false},
        {"C2,1 below c_min - end distance",
         [](M& m) {
             m.input.choices.edgeC21Ticked = true;
             m.input.edgeDistanceC21 = 14;
         },
         [](const M&) {
             return Messages{Said{InputMessage::EdgeDistanceTooSmall, 2}};
         },
         true},
        {"edge reinforcement with C1,2",
         [](M& m) {
             m.input.choices.edgeReinforcementItem = 1;
             m.input.edgeC12Present = 1;
         },
         none, false},
        {"load at the last anchor", [](M& m) { m.input.loadX[1] = 125; }, none, false},
        {"load beyond the last anchor", [](M& m) { m.input.loadX[1] = 126; },
         [](const M&) {
             return Messages{Said{InputMessage::LoadsOutsideChannelEnds},
                             Said{InputMessage::LoadsOutsideChannel}};
         },
         true},
        // Loads listed right to left: the outermost load is the last one, not load n.
        {"loads right to left, last beyond the first anchor",
         [](M& m) {
             m.input.loadCount = 2;
             m.input.loadX[1] = 100;
             m.input.loadX[2] = 24;
         },
         [](const M&) {
             return Messages{Said{InputMessage::LoadsOutsideChannelEnds},
                             Said{InputMessage::LoadsOutsideChannel}};
         },
         true},
        {"fire on normal reinforced concrete", [](M& m) { m.input.fireDesignEnabled = 1; }, none, false},
        {"longitudinal load with double-serrated bolts",
         [](M& m) {
             m.input.loadVxEd[1] = 2;
             m.input.doubleSerratedBolts = 1;
         },
         none, false},
        {"longitudinal load under fire with Z41/22",
         [](M& m) {
             m.input.loadVxEd[1] = 2;
             m.input.z4122ChannelEnabled = 1;
             m.input.fireDesignEnabled = 1;
         },
         none, false},
        {"longitudinal load under fire, double-serrated",
         [](M& m) {
             m.input.loadVxEd[1] = -2;
             m.input.doubleSerratedBolts = 1;
             m.input.fireDesignEnabled = 1;
         },
         [](const M&) { return Messages{Said{InputMessage::FireNoLongitudinalLoads}}; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m = Document{};
        InitialiseProjectData(m, nullptr);
        m.derived.anchorSpacingPerProfile[1] = 100;
        FillChannelProfileList(m.input, 1);
        k.set(m);
        EXPECT_EQ(Run(), k.listed(m));
        EXPECT_EQ(m.derived.hasInputErrors, k.error ? 1 : 0);
    }
}

TEST_F(InputChecks, WarningAloneDoesNotBlockButAnErrorBesideItDoes) {
    m.input.choices.edgeC11Ticked = true;
    m.input.edgeDistanceC11 = 30;
    m.input.edgeC11MinOverrideEnabled = 1;
    EXPECT_EQ(Run(), (Messages{Said{InputMessage::EdgeDistanceOutsideApproval, 0}}));
    EXPECT_EQ(m.derived.hasInputErrors, 0);

    m.input.memberThickness = 40;
    EXPECT_EQ(Run(), (Messages{Said{InputMessage::MemberTooThin},
                               Said{InputMessage::EdgeDistanceOutsideApproval, 0}}));
    EXPECT_EQ(m.derived.hasInputErrors, 1);
}

TEST_F(InputChecks, NothingAccumulatesAcrossRuns) {
    m.input.memberThickness = 40;
    Run();
    m.input.memberThickness = 240;
    EXPECT_EQ(Run(), Messages{});
    EXPECT_EQ(m.derived.hasInputErrors, 0);
}

TEST_F(InputChecks, SingleCheckAppendsToTheRunItIsGiven) {
    m.derived.anchorSpacingPerProfile[1] = 30;
    InputCheck check = Check(m);
    m.input.memberThickness = 40; // below 15 + (45 + 2 - 15) = 47
    CheckEdgeDistancesAndThickness(m, check);
    findings = check.findings;
    EXPECT_EQ(Listed(),
              (Messages{Said{InputMessage::AnchorSpacingTooSmall}, Said{InputMessage::MemberTooThin}}));
    EXPECT_EQ(check.hasInputErrors, 1);
}

// The anchor depth below the surface is h_ef + head thickness: 72/49 needs 179 + 3 = 182 mm, not the
// 49 + 118 = 167 mm of the table's anchor column.
TEST_F(InputChecks, MemberThicknessFollowsTheEffectiveDepth) {
    m.input.profileIndex = 6;
    m.input.choices.profileItem = 6;
    m.derived.anchorSpacingPerProfile[6] = 200;
    m.input.boltSizePerProfile[6] = 5;
    m.input.memberThickness = 170;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::MemberTooThin}});
    m.input.memberThickness = 181;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::MemberTooThin}});
    m.input.memberThickness = 182;
    EXPECT_EQ(Run(), Messages{});
}

// The checks read the document and change nothing in it: Check and every single check take it
// const (or the input alone, const, where that is all a check reads), so a write into it from a
// check does not compile; what they decide is their result.
using SingleCheck = void (*)(const Document&, InputCheck&);
using InputCheckOnly = void (*)(const ProjectInput&, InputCheck&);
static_assert(std::is_same_v<decltype(&Check), InputCheck (*)(const Document&)>);
static_assert(std::is_same_v<decltype(&CheckAnchorSpacing), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckAnchorCount), InputCheckOnly>);
static_assert(std::is_same_v<decltype(&CheckBoltLengthForStandOff), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckEdgeDistancesAndThickness), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckSupplementaryReinforcementFits), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckEdgeReinforcementNeedsEdge), InputCheckOnly>);
static_assert(std::is_same_v<decltype(&CheckEdgeReinforcementLegLength), InputCheckOnly>);
static_assert(std::is_same_v<decltype(&CheckLoadPositionsAndFireLimits), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckLoadSpacingAndRange), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckLongitudinalLoads), InputCheckOnly>);
static_assert(std::is_same_v<decltype(&CheckBracketBoltPositions), SingleCheck>);
static_assert(std::is_same_v<decltype(&CheckBracketAnalysisInputs), SingleCheck>);

// A position where each value a check once wrote on its way stands apart from what the checks
// decide: a stale error flag and stirrup flag, no least bolt spacing, a bolt length above the
// 28/15 M10 range and no anchor length below the channel. Run twice, the checks find the same, and
// the document stays as it was, byte for byte; the result carries what the program keeps.
TEST_F(InputChecks, RunTwiceFindsTheSameAndChangesNothing) {
    m.derived.anchorSpacingPerProfile[1] = 30; // error: below s_min
    m.input.choices.edgeC11Ticked = true;      // warning: C1,1 below c_min with its override on
    m.input.edgeDistanceC11 = 30;
    m.input.edgeC11MinOverrideEnabled = 1;
    m.input.choices.tensionReinforcementTicked = true; // 25 + 180 + max(25, 15) = 230 > 229
    m.input.memberThickness = 229;
    m.derived.hasInputErrors = 0;
    m.derived.tensionLegTooLong = 0;
    m.derived.minBoltSpacing = 0;
    m.derived.anchorLengthBelowChannelPerProfile[1] = 0;
    m.input.boltLength = 999;
    const Document before = m;

    const InputCheck first = Check(m);
    const InputCheck second = Check(m);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(m == before);
    findings = first.findings;
    EXPECT_EQ(Listed(), (Messages{Said{InputMessage::AnchorSpacingTooSmall},
                                  Said{InputMessage::EdgeDistanceOutsideApproval, 0}}));
    EXPECT_EQ(first.hasInputErrors, 1);
    EXPECT_EQ(first.tensionLegTooLong, 1);
    EXPECT_GT(first.minBoltSpacing, 0);
}

TEST_F(InputChecks, HangerStirrupTooLongOnlySetsTheFlag) {
    m.input.choices.tensionReinforcementTicked = true;
    m.input.memberThickness = 229; // 25 + 180 + max(25, 15) = 230 > 229
    EXPECT_EQ(Run(), Messages{});
    EXPECT_EQ(m.derived.tensionLegTooLong, 1);
    m.input.memberThickness = 230;
    Run();
    EXPECT_EQ(m.derived.tensionLegTooLong, 0);
}

TEST_F(InputChecks, LoadSpacingMessageOnceForManyClosePairs) {
    m.input.channelLength = 300;
    m.derived.anchorSpacingPerProfile[1] = 125;
    ChooseBolt(1); // M8 on 28/15: 40 mm
    m.input.loadCount = 4;
    m.input.loadX[1] = 60;
    m.input.loadX[2] = 99;
    m.input.loadX[3] = 138;
    m.input.loadX[4] = 177;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::NoBoltForLoadSpacing}});
    m.input.loadX[2] = 100;
    m.input.loadX[3] = 140;
    m.input.loadX[4] = 180;
    EXPECT_EQ(Run(), Messages{});
}

TEST_F(InputChecks, AllChannelsWithAutomaticBoltUsesProfile1AndM8) {
    // 45 mm passes M8 on 28/15 (40) but would fail the selected 49/30 with its smallest M12 (60).
    m.input.profileIndex = 4;
    m.input.choices.profileItem = 0;
    m.input.channelLength = 300;
    m.derived.anchorSpacingPerProfile[4] = 250;
    m.input.loadCount = 2;
    m.input.loadX[1] = 100;
    m.input.loadX[2] = 145;
    EXPECT_EQ(Run(), Messages{});
    m.input.choices.profileItem = 4;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::NoBoltForLoadSpacing}});
}

// Neighbouring loads are judged in position order: a bolt grid given right to left is no error.
TEST_F(InputChecks, LoadsInFallingOrder) {
    m.input.channelLength = 300;
    m.derived.anchorSpacingPerProfile[1] = 125;
    m.input.loadCount = 3;
    m.input.loadX[1] = 250;
    m.input.loadX[2] = 150;
    m.input.loadX[3] = 50;
    EXPECT_EQ(Run(), Messages{});
    m.input.loadX[2] = 215; // 35 from its right neighbour
    EXPECT_EQ(Run(), Messages{Said{InputMessage::NoBoltForLoadSpacing}});
}

// A channel long enough for more than 50 anchors cannot be calculated.
TEST_F(InputChecks, MoreThanFiftyAnchors) {
    struct Case {
        const char* name;
        int item, profile, countOfProfile;
        bool error;
    };
    const Case cases[] = {
        {"50 anchors", 1, 1, 50, false},
        {"51 anchors", 1, 1, 51, true},
        {"another profile's count does not matter", 1, 5, 0, false},
        {"all channels: any candidate counts", 0, 5, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.anchorCountPerProfile.fill(2);
        m.input.anchorCountPerProfile[k.profile] = k.countOfProfile == 0 ? 60 : k.countOfProfile;
        m.input.choices.profileItem = k.item;
        const Messages messages = Run();
        const bool listed =
            std::count(messages.begin(), messages.end(), Said{InputMessage::TooManyAnchors}) == 1;
        EXPECT_EQ(listed, k.error);
        if (k.error) {
            EXPECT_EQ(m.derived.hasInputErrors, 1);
        }
    }
}

TEST_F(InputChecks, LongitudinalLoadUnderFireWithoutOptions) {
    m.input.loadVxEd[1] = 3;
    m.input.fireDesignEnabled = 1;
    EXPECT_EQ(Run(), (Messages{Said{InputMessage::LongitudinalLoadNeedsOption},
                               Said{InputMessage::FireNoLongitudinalLoads}}));
}

class BracketChecks : public InputChecks {
protected:
    BracketChecks() {
        m.input.bracketVariant = 1;
        m.input.bracketBoltCount = 2;
        m.input.bracketB = 200;
        m.input.bracketBoltX[1] = 50;
        m.input.bracketBoltX[2] = 150;
    }
};

TEST_F(BracketChecks, BoltTooCloseToThePlateEnd) {
    // "auto": M8, clearance 4 + 10 = 14.
    m.input.bracketBoltX[1] = 13.9f;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::BoltPositionIncorrect}});
    m.input.bracketBoltX[1] = 14;
    EXPECT_EQ(Run(), Messages{});
    m.input.bracketBoltX[2] = 186.1f;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::BoltPositionIncorrect}});
    // A chosen M12 needs 6 + 10 = 16.
    m.input.bracketBoltX[2] = 150;
    m.input.bracketBoltX[1] = 15.9f;
    ChooseBolt(3);
    EXPECT_EQ(Run(), (Messages{Said{InputMessage::BoltPositionIncorrect}}));
}

TEST_F(BracketChecks, FrontFaceBracketBoltsBesideTheWebs) {
    // h = 100, d = 20, t = 5, c' = 7: bands (68, 92) and (118, 132), ends open.
    m.input.bracketVariant = 2;
    m.input.bracketA = 40;
    struct Case {
        float x;
        bool wrong;
    };
    const Case cases[] = {{68, false},  {68.5f, true}, {80, true},    {92, false},
                          {118, false}, {125, true},   {131.9f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        m.input.bracketBoltCount = 3;
        m.input.bracketBoltX[3] = 150;
        m.input.bracketBoltX[2] = k.x;
        m.input.bracketBoltX[1] = 30;
        EXPECT_EQ(Run(), k.wrong ? Messages{Said{InputMessage::BoltPositionIncorrect}} : Messages{});
    }
}

// The general bracket's grid may list its bolts right to left: the outermost bolts are checked.
TEST_F(BracketChecks, GeneralBracketBoltsInFallingOrder) {
    m.input.bracketVariant = 3;
    m.input.bracketBoltX[1] = 190;
    m.input.bracketBoltX[2] = 5;
    EXPECT_EQ(Run(), Messages{Said{InputMessage::BoltPositionIncorrect}});
}

TEST_F(BracketChecks, GeneralBracketBeyondTheMember) {
    m.input.bracketVariant = 3;
    m.input.bracketX = -151; // beyond C2,1 = 150 to the left
    EXPECT_EQ(Run(), Messages{Said{InputMessage::BracketBeyondMemberLeft}});
    m.input.bracketX = 101; // 101 + 200 > 150 + 150
    EXPECT_EQ(Run(), Messages{Said{InputMessage::BracketBeyondMemberRight}});
    m.input.displacementRangeEnabled = 1;
    m.input.bracketOffsetDx = 0;
    EXPECT_EQ(Run(), Messages{});
    EXPECT_EQ(m.derived.hasInputErrors, 0);
}

// The bracket analysis's own input errors are listed as errors, after the bracket messages, in the
// language's words.
TEST_F(BracketChecks, AnalysisInputErrorsAreErrors) {
    m.input.bracketBoltCount = 0;
    const Messages listed = Run();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), (Said{InputMessage::BracketInputError, 3}));
    EXPECT_EQ(German(findings.back()),
              " Die Anzahl der Konsolenschrauben liegt außerhalb des zulässigen Bereichs (höchstens 50)!");
    EXPECT_EQ(m.derived.hasInputErrors, 1);
    m.input.bracketVariant = 0; // without a bracket the analysis is not asked
    EXPECT_EQ(Run(), Messages{});
}

} // namespace
