// The least edge distances under fire are a function of the input and the catalogue as loaded: a
// fire position designs the same in the session that entered it, after Save and Open in a fresh
// program, after a switch to another position and back, after the Z41/22 box is ticked and cleared
// again, and when a new position (a reset) is given the same input. The Z41/22 channel takes its own
// minima in profile slot 3 only; every other profile keeps its own.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "model/RulesMember.h"
#include "panels/Form_04_Bewehrung.h"

namespace fire_minima_tests {

using namespace program_run;

namespace {

using Minima = std::array<float, 11>;

// The reset's h_ef row of profiles 1..10: 45 76 79 94 155 179 76 94 156 179.
// From one side c_min = 2 h_ef:              90 152 158 188 310 358 152 188 312 358.
// From several sides 2 h_ef, at least 300:   300 300 300 300 310 358 300 300 312 358.
// Neither depends on the h_ef the design rule, the Plus channel or a user h_ef puts in force.
constexpr Minima kOneSided = {0, 90, 152, 158, 188, 310, 358, 152, 188, 312, 358};
constexpr Minima kSeveralSides = {0, 300, 300, 300, 300, 310, 358, 300, 300, 312, 358};

struct Fire {
    const char* name;
    int classItem;     // 0 R30, 1 R60
    int directionItem; // 0 one side, 1 several sides
    // c1,1 at the least edge distance of 40/25 or above, so that the position designs: 200 against
    // 158 from one side, 300 against 300 from several sides.
    const char* c11;
    const Minima* minima;
};
const Fire kFires[] = {{"R30 one side", 0, 0, "200", &kOneSided},
                       {"R60 several sides", 1, 1, "300", &kSeveralSides}};

enum class Channel { Single, AllChannels, CenTs, Plus };
const char* nameOf(Channel c) {
    switch (c) {
    case Channel::Single:
        return "40/25";
    case Channel::AllChannels:
        return "all channels";
    case Channel::CenTs:
        return "CEN/TS 40/25";
    case Channel::Plus:
        return "Plus 40/26P";
    }
    return "";
}
const Channel kChannels[] = {Channel::Single, Channel::AllChannels, Channel::CenTs, Channel::Plus};

// 40/25 (40/26P under Plus, or all channels), L 300, M12, C30/37, h 200, c1,1 typed, the fire of the case,
// one load 0.5/0.5/0, entered as a user does.
void enterPosition(Program& p, Channel channel, const Fire& fire) {
    if (channel == Channel::CenTs) {
        p.m().input.designRule = 0;
        p.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
    }
    p.fold(2);
    if (channel == Channel::Plus) Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), true);
    // slot 3: 40/25, under Plus the Plus channel 40/26P
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"),
                    channel == Channel::Plus ? "40/26" : "40/25");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), "M12");
    if (channel == Channel::AllChannels)
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "Alle");
    p.fold(3);
    Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), "C30/37");
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "200");
    Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
    p.enter(p.concrete().get<ui::Edit>("E_Randabstand4"), fire.c11);
    p.fold(4);
    p.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
    p.fold(7);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
    Program::choose(p.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), fire.classItem);
    Program::choose(p.loads().get<ui::ComboBox>("CB_BeflammRichtung"), fire.directionItem);
    p.typeLoad(1, {"0.5", "0.5", "0"});
}

// What a Calculate gave: designed or refused with the message list, the least edge distances it
// designed with, the profile confirmed and the results.
struct Verdict {
    bool designed = false;
    std::vector<std::string> messages;
    Minima cMin{};
    int32_t profile = 0;
    ResultArrays results;
};

Verdict calculate(Program& p) {
    Verdict v;
    p.host.modalAnswers.push_back([&v](ui::Form& form) {
        v.designed = true;
        static_cast<TFormErgebnis&>(form).get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!v.designed) p.host.modalAnswers.clear();
    v.messages = p.messageList();
    v.cMin = p.m().derived.cMinPerProfile;
    v.profile = p.m().input.profileIndex;
    v.results = p.m().design.results;
    return v;
}

// The bolt the user chose on a single profile ends at the first design and is stored as the size
// in use, so the bound the next design starts from (maxBoltSize) may differ after a load: it is not
// compared.
ResultArrays withoutBoltBound(ResultArrays r) {
    r.maxBoltSize = 0;
    return r;
}

// A road against the session's Calculate. All channels is stored as the profile in use (kept as
// the storage gives it), so after Save-Open or a switch only that profile's design is compared.
void expectSame(const Verdict& session, const Verdict& again, bool storedAsInUse) {
    EXPECT_EQ(again.designed, session.designed);
    EXPECT_EQ(again.messages, session.messages);
    EXPECT_EQ(again.cMin, session.cMin);
    EXPECT_EQ(again.profile, session.profile);
    if (storedAsInUse) {
        const auto q = static_cast<size_t>(session.profile);
        EXPECT_EQ(again.results.utilisationPerProfile[q], session.results.utilisationPerProfile[q]);
    } else {
        EXPECT_TRUE(
            sameResults(withoutBoltBound(again.results), withoutBoltBound(session.results), session.profile));
    }
}

enum class Road { SaveOpen, SwitchBack, Z4122TickClear, Reset };
const char* nameOf(Road r) {
    switch (r) {
    case Road::SaveOpen:
        return "saved and opened";
    case Road::SwitchBack:
        return "switched away and back";
    case Road::Z4122TickClear:
        return "Z41/22 ticked and cleared";
    case Road::Reset:
        return "a new position given the same input";
    }
    return "";
}

struct Case {
    Fire fire;
    Channel channel;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Fire& f : kFires)
        for (Channel c : kChannels)
            all.push_back({f, c});
    return all;
}

class FireMinimaInForce : public ::testing::TestWithParam<Case> {};

TEST_P(FireMinimaInForce, EveryRoadDesignsWithTheSameLeastEdgeDistances) {
    const Case c = GetParam();
    const bool allChannels = c.channel == Channel::AllChannels;
    for (Road road : {Road::SaveOpen, Road::SwitchBack, Road::Z4122TickClear, Road::Reset}) {
        SCOPED_TRACE(nameOf(road));
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Fire.qor";
        Program p(folder.path);
        enterPosition(p, c.channel, c.fire);
        const Verdict session = calculate(p);
        // the session designs with the minima of the catalogue's h_ef row
        EXPECT_TRUE(session.designed) << ::testing::PrintToString(session.messages);
        EXPECT_EQ(session.cMin, *c.fire.minima);
        switch (road) {
        case Road::SaveOpen: {
            p.saveAs(file);
            p.quit();
            Program q(folder.path, {file.string()});
            expectSame(session, calculate(q), allChannels);
            EXPECT_TRUE(q.host.exceptions.empty());
            break;
        }
        case Road::SwitchBack:
            p.addPosition("Other");
            p.switchTo(1);
            expectSame(session, calculate(p), allChannels);
            break;
        case Road::Z4122TickClear:
            p.fold(2);
            p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
            ASSERT_EQ(p.m().input.z4122ChannelEnabled, 1);
            p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
            ASSERT_EQ(p.m().input.z4122ChannelEnabled, 0);
            // the tick took the Plus box off: the user ticks it again
            if (c.channel == Channel::Plus)
                Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), true);
            if (allChannels) Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "Alle");
            expectSame(session, calculate(p), false);
            break;
        case Road::Reset:
            p.addPosition("Again");
            enterPosition(p, c.channel, c.fire);
            expectSame(session, calculate(p), false);
            break;
        }
        EXPECT_TRUE(p.host.exceptions.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FireMinimaInForce, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name =
                                 std::string(info.param.fire.name) + " " + nameOf(info.param.channel);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Z41/22 ticked with fire: profile slot 3 takes the Z41/22 channel's minima (h_ef 70: 2 x 70 = 140
// from one side, 300 from several sides); 72/49 (slot 6, h_ef 179) keeps 2 x 179 = 358 in both
// directions, and so does every other profile keep its own.
TEST(FireMinimaInForceZ4122, OnlySlotThreeTakesTheZ4122Minima) {
    for (const Fire& fire : kFires) {
        SCOPED_TRACE(fire.name);
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
        Program::choose(p.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), fire.classItem);
        Program::choose(p.loads().get<ui::ComboBox>("CB_BeflammRichtung"), fire.directionItem);
        p.fold(2);
        p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        ASSERT_EQ(p.m().input.z4122ChannelEnabled, 1);
        Minima expected = *fire.minima;
        expected[3] = fire.directionItem == 0 ? 140 : 300;
        EXPECT_EQ(p.m().derived.cMinPerProfile, expected);
        EXPECT_EQ(p.m().derived.cMinPerProfile[6], 358);
        EXPECT_EQ(EdgeDistanceMinimaInForce(p.m().input, p.m().catalog), expected);
    }
}

} // namespace

} // namespace fire_minima_tests
