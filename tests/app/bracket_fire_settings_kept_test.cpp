// A bracket position keeps the fire resistance class and flame direction the user chose in the
// loads panel: the bracket load panels show what the position holds after an Open and a switch, so
// the bracket tables store it, and neither a second Open nor a switch away and back changes the
// class, the direction or the design.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_10_KonsolenBelastung.h"

namespace bracket_fire_tests {

using namespace program_run;

namespace {

BracketLoadPanel& loadPanel(Program& p, int variant) {
    if (variant == 1) return p.app->window<TForm10_1_KonsolenBelastung>();
    if (variant == 2) return p.app->window<TForm10_2_KonsolenBelastung>();
    return p.app->window<TForm10_3_KonsolenBelastung>();
}

// The fire settings the loads panel's lists give: class item 0 R30 .. 3 R120, direction item 0 one
// side, 1 several sides.
void chooseFire(Program& p, int classItem, int directionItem) {
    p.fold(7);
    Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
    Program::choose(p.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), classItem);
    Program::choose(p.loads().get<ui::ComboBox>("CB_BeflammRichtung"), directionItem);
}

// The position's fire settings in the model and on the panel of its bracket variant, and the
// utilisation a Calculate gives (no results window: the message list instead).
struct FireState {
    int32_t fireOn = 0, resistanceClass = 0, direction = 0;
    BracketLoadPanel::ShownFire panel;
    bool operator==(const FireState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const FireState& s) {
    return os << "fire " << s.fireOn << " class " << s.resistanceClass << " direction " << s.direction
              << " | panel " << s.panel.on << " " << s.panel.resistanceItem << " " << s.panel.exposureItem
              << " enabled " << s.panel.resistanceEnabled << " " << s.panel.exposureEnabled;
}

FireState fireState(Program& p, int variant) {
    const ProjectInput& in = p.m().input;
    return {in.fireDesignEnabled, in.fireResistanceClass, in.flameDirection,
            loadPanel(p, variant).ShownFireDesign()};
}

struct Design {
    bool designed = false;
    std::vector<std::string> messages;
    float utilisation = 0;
    bool operator==(const Design&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Design& d) {
    os << (d.designed ? "designed " : "refused ") << d.utilisation;
    for (const std::string& m : d.messages)
        os << " | " << m;
    return os;
}

Design calculate(Program& p) {
    Design d;
    p.host.modalAnswers.push_back([&d](ui::Form& form) {
        d.designed = true;
        static_cast<TFormErgebnis&>(form).get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!d.designed) p.host.modalAnswers.clear();
    d.messages = p.messageList();
    d.utilisation = p.m().design.results.utilisationPerProfile[static_cast<size_t>(p.m().input.profileIndex)];
    return d;
}

// R90 (class 3) from several sides (direction 2), as the user chose it in the loads panel; the
// panel's lists take input with the switch on.
constexpr FireState kR90SeveralSides{1, 3, 2, {true, 2, 1, true, true}};

class BracketFireKept : public ::testing::TestWithParam<int> {};

// Fire R90 from several sides chosen in the loads panel, saved, opened in a fresh program, the
// bracket variant chosen, calculated; saved and opened again: class, direction and utilisation are
// the same each time, and the bracket's panel shows them.
TEST_P(BracketFireKept, OpenedTwice) {
    const int variant = GetParam();
    ProgramFolder folder;
    const fs::path first = folder.path / "Projects" / "Fire.qor";
    const fs::path second = folder.path / "Projects" / "Fire again.qor";
    {
        Program p(folder.path);
        chooseFire(p, 2, 1);
        p.saveAs(first);
        p.quit();
    }
    Design designed;
    {
        Program p(folder.path, {first.string()});
        p.switchVariant(variant);
        EXPECT_EQ(fireState(p, variant), kR90SeveralSides);
        designed = calculate(p);
        p.saveAs(second);
        p.quit();
    }
    Program p(folder.path, {second.string()});
    ASSERT_EQ(p.m().input.bracketVariant, variant);
    EXPECT_EQ(fireState(p, variant), kR90SeveralSides);
    EXPECT_EQ(calculate(p), designed);
    EXPECT_TRUE(p.host.exceptions.empty());
}

// Position 1 with R90 from several sides, position 2 with R60 from one side (which every fire list
// then shows); back on position 1 the bracket variant is chosen, calculated, and the position left
// for position 2 and shown again: position 1 keeps R90 from several sides and its design.
TEST_P(BracketFireKept, SwitchedAwayAndBack) {
    const int variant = GetParam();
    ProgramFolder folder;
    Program p(folder.path);
    chooseFire(p, 2, 1);
    p.addPosition("Second");
    chooseFire(p, 1, 0);
    p.switchTo(1);
    ASSERT_EQ(p.m().input.fireResistanceClass, 3);
    p.switchVariant(variant);
    EXPECT_EQ(fireState(p, variant), kR90SeveralSides);
    const Design designed = calculate(p);
    p.switchTo(2);
    EXPECT_EQ(p.m().input.fireResistanceClass, 2);
    EXPECT_EQ(p.m().input.flameDirection, 1);
    p.switchTo(1);
    EXPECT_EQ(fireState(p, variant), kR90SeveralSides);
    EXPECT_EQ(calculate(p), designed);
    EXPECT_TRUE(p.host.exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(Variants, BracketFireKept, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Variant" + std::to_string(info.param);
                         });

} // namespace

} // namespace bracket_fire_tests
